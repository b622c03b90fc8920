#pragma once

// What the seeded session tests share: dates as text and cut to their month, the
// user's typing into a date picker and stepping one of its parts, and the trail
// of the last steps that a failure names.

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>
#include <string>

// Dates compared as text, so that a failure names them.
inline std::string Iso(const QDate &date) {
  return date.toString(Qt::ISODate).toStdString();
}

// A date with its day cut to the month's length.
inline QDate Cut(int year, int month, int day) {
  return QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
}

// Types text into a box's own line and presses Enter on the box.
inline void TypeAndEnter(QAbstractSpinBox *box, const QString &text) {
  QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(box, &focus);
  box->findChild<QLineEdit *>()->setText(text);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &enter);
}

// The user's arrow on one part (0 day, 1 month, 2 year) of a picker whose parts
// stand apart by spaces: the caret put inside the part, as a click puts it, then
// the up or down key. (The box's own choice of part by code reads the parts'
// places of the text it showed before a date set from code, so the caret is what
// counts.)
inline void StepPart(QDateEdit *picker, int part, int step) {
  QLineEdit *line = picker->findChild<QLineEdit *>();
  const QString text = line->text();
  int start = 0;
  for (int k = 0, at = 0; k <= part; ++k) {
    while (at < text.size() && text[at] == ' ')
      ++at;
    start = at;
    while (at < text.size() && text[at] != ' ')
      ++at;
  }
  line->setCursorPosition(int(text.size()));
  line->setCursorPosition(start + 1);
  QKeyEvent arrow(QEvent::KeyPress, step > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(picker, &arrow);
}

// The last steps of a session, for the message of a failure.
class TSessionTrail {
public:
  void Add(int step, const QString &log) {
    Steps.append(QString::number(step) + ":" + log);
    if (Steps.size() > 12)
      Steps.removeFirst();
  }
  std::string Where(int step) const {
    return "step " + std::to_string(step) + ", after:\n  " + Steps.join("\n  ").toStdString();
  }

private:
  QStringList Steps;
};
