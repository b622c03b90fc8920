#pragma once

// Small control classes of the Calendar page. The date picker and the up-downs
// tell their owner about the user's own changes only: a date or position set by
// code changes the control and nothing else, as the pages expect when they move
// the shown date themselves. Mouse presses on labels, pictures and shapes reach
// their handlers through a filter.

#include <QDateEdit>
#include <QLabel>
#include <QObject>
#include <QSpinBox>

#include <functional>

class QMouseEvent;

// A date picker whose OnUserChange runs after each change the user makes (arrows,
// keys, mouse wheel, typing). setDate from code does not run it.
class TUserDateEdit : public QDateEdit {
public:
  explicit TUserDateEdit(QWidget *parent = nullptr);
  void stepBy(int steps) override;

  std::function<void()> OnUserChange;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  int UserEditing = 0;
};

// An up-down: a number box moved by its arrows, the keyboard or the wheel. Its
// text cannot be typed over. OnUserChange runs after each move the user makes;
// setValue from code does not run it.
class TUserSpinBox : public QSpinBox {
public:
  explicit TUserSpinBox(QWidget *parent = nullptr);
  void stepBy(int steps) override;

  std::function<void()> OnUserChange;
};

// Hands every mouse press on the watched widget (and, for an up-down, on its text
// part) to OnPress, which answers whether it took the press; a press it took goes
// no further. When OnlyBare is set only presses on the widget's own background
// count (not on a child control), and the others pass on untouched.
class TMouseDownFilter : public QObject {
public:
  using THandler = std::function<bool(QMouseEvent *)>;
  TMouseDownFilter(QWidget *watched, THandler onPress, bool onlyBare = false);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  THandler OnPress;
  bool OnlyBare;
};

// A one-line label whose text, when it is wider than the label, is drawn in a
// smaller font (down to a readable floor) and only then cut with an ellipsis, so
// the day view's long sun line stays whole under the month picture. text() is
// always the whole text.
class TFittingLabel : public QLabel {
public:
  using QLabel::QLabel;

protected:
  void paintEvent(QPaintEvent *event) override;
};

// The daylight-saving clock picture (hidden until summer time is in force at
// home), 18 x 17 pixels at left/top of parent.
QLabel *DaylightClockImage(QWidget *parent, const char *name, int left, int top);
