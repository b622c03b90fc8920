#pragma once

// Keys typed as the keyboard sends them: a press and a release to the widget.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void Key(QWidget *target, int key, const QString &text = {},
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

// Each character as its key: "\r" is Enter and "\b" Backspace.
inline void Type(QWidget *target, const QString &text) {
  for (const QChar c : text) {
    if (c == QLatin1Char('\r'))
      Key(target, Qt::Key_Return, QStringLiteral("\r"));
    else if (c == QLatin1Char('\b'))
      Key(target, Qt::Key_Backspace, QStringLiteral("\b"));
    else
      Key(target, c.toUpper().unicode(), QString(c));
  }
}
