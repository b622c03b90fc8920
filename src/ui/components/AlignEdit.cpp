#include "ui/components/AlignEdit.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>

TAlignEdit::TAlignEdit(QWidget *parent) : QLineEdit(parent) {
  const QPalette system = QGuiApplication::palette();
  FColorNormal = system.color(QPalette::Base);
  FColorFocused = system.color(QPalette::ToolTipBase);
  SetBackground(FColorNormal);
}

QColor TAlignEdit::Background() const {
  return palette().color(QPalette::Base);
}

void TAlignEdit::SetBackground(const QColor &colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, colour);
  setPalette(pal);
}

void TAlignEdit::SetColorNormal(const QColor &colour) {
  SetBackground(colour);
  FColorNormal = colour;
}

void TAlignEdit::SetColorFocused(const QColor &colour) {
  SetBackground(colour);
  FColorFocused = colour;
}

void TAlignEdit::SetAlignment(Qt::Alignment alignment) {
  if (alignment == FAlignment)
    return;
  FAlignment = alignment;
  setAlignment(alignment | Qt::AlignVCenter);
}

void TAlignEdit::SetFocused(bool focused) {
  if (focused == FFocused)
    return;
  FFocused = focused;
  SetBackground(focused ? FColorFocused : FColorNormal);
  if (FAlignment != Qt::AlignLeft)
    update();
}

void TAlignEdit::focusInEvent(QFocusEvent *event) {
  SetFocused(true);
  QLineEdit::focusInEvent(event);
  // A click places the caret; any other way in selects the whole text.
  if (event->reason() == Qt::MouseFocusReason)
    deselect();
  else if (AutoSelect && event->reason() != Qt::PopupFocusReason &&
           event->reason() != Qt::ActiveWindowFocusReason)
    selectAll();
  SetBackground(FColorFocused);
}

void TAlignEdit::focusOutEvent(QFocusEvent *event) {
  SetFocused(false);
  QLineEdit::focusOutEvent(event);
  SetBackground(FColorNormal);
}

void TAlignEdit::keyPressEvent(QKeyEvent *event) {
  if (RealValueOnly) {
    const QString text = event->text();
    const bool backspace = event->key() == Qt::Key_Backspace;
    bool allowed = backspace;
    if (!allowed && text.size() == 1) {
      const QChar c = text.at(0);
      allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
                c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('e') ||
                c == QLatin1Char('E');
    }
    // Keys without a character (arrows, Home, Delete, Tab, Enter) are not
    // characters and go on; every character key other than those is dropped,
    // the clipboard shortcuts among them.
    const bool character = !text.isEmpty() || event->matches(QKeySequence::Paste) ||
                           event->matches(QKeySequence::Copy) ||
                           event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo);
    const bool navigation = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab ||
                            event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                            event->key() == Qt::Key_Escape || event->key() == Qt::Key_Delete;
    if (character && !allowed && !navigation) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}
