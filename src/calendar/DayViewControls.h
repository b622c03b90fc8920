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
#include <memory>
#include <optional>

class QMouseEvent;

// A date picker whose OnUserChange runs after each change the user makes (arrows,
// keys, mouse wheel, typing). setDate from code does not run it.
class TUserDateEdit : public QDateEdit {
public:
  explicit TUserDateEdit(QWidget *parent = nullptr);
  void stepBy(int steps) override;

  std::function<void()> OnUserChange;
  // The dates the user may pick: one outside, typed or stepped to, is given to
  // OnRefused and the picker shows its last date again. Without it the picker's
  // own range holds and stops the keys silently.
  void SetAllowedRange(const QDate &first, const QDate &last);
  std::function<void()> OnRefused;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  // The date to go back to when a typed one is refused, taken when the user
  // starts on the picker (dates set by code change it quietly).
  void RememberDate();
  int UserEditing = 0;
  QDate AllowedFirst, AllowedLast, LastGoodDate;
};

// An up-down: a number box moved by its arrows, the keyboard or the wheel.
// OnUserChange runs after each move the user makes; setValue from code does not
// run it. Its text cannot be typed over until AllowTyping.
class TUserSpinBox : public QSpinBox {
public:
  explicit TUserSpinBox(QWidget *parent = nullptr);
  void stepBy(int steps) override;

  std::function<void()> OnUserChange;

  // Typing: the text typed is taken on Enter or when the box loses the focus.
  // parse turns it into a value (nullopt: not one); a value outside minimum..
  // maximum, or a text parse refuses, is given to onRefused (after the box shows
  // its own value again) and changes nothing.
  using TParse = std::function<std::optional<int>(const QString &)>;
  void AllowTyping(TParse parse, int minimum, int maximum, std::function<void()> onRefused);

protected:
  QValidator::State validate(QString &input, int &pos) const override;
  int valueFromText(const QString &text) const override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  void TakeTyped();
  TParse Parse;
  int TypedMinimum = 0, TypedMaximum = 0;
  std::function<void()> OnRefused;
};

// What may be typed into the month up-down: 1 to 12, or a month's name in
// English or the user's language, whole or its first three letters or more.
std::optional<int> MonthFromText(const QString &text);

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
// always the whole text, and a cut text shows whole as the label's tip.
class TFittingLabel : public QLabel {
public:
  using QLabel::QLabel;
  ~TFittingLabel() override;

protected:
  void paintEvent(QPaintEvent *event) override;
  bool event(QEvent *event) override;

private:
  // Finds the font the text is drawn in at this width and whether it is cut.
  void Fit(int width);
  // Whether a line that fits is drawn from the layout Fit measured it with.
  bool DrawsItsOwnLine() const;
  void DrawOwnLine();

  bool Cut = false;
  // The fit last found, and the text, label font and width it was found for.
  QString FittedText;
  QFont FittedBase;
  int FittedWidth = -1;
  QFont FittedFont;
  // The fitted line laid out in the label's font, when it fits and is drawn from
  // it (shaping the line once for both measuring and drawing).
  struct TLineDeleter {
    void operator()(class QTextLayout *line) const;
  };
  std::unique_ptr<class QTextLayout, TLineDeleter> Line;
};

// An area of a page repainted as one piece when many of the labels in it change
// together (a new month in the day grid). Qt keeps every updated widget as a
// piece of its own to repaint, and for some fifty small labels that bookkeeping
// costs more than their painting; once the area is marked, the labels' own
// updates inside it add nothing. Marking shows and hides this bare widget,
// which is otherwise hidden and never painted or pressed.
class TRepaintArea : public QWidget {
public:
  TRepaintArea(QWidget *parent, const QRect &area);
  // The whole area is painted again with the page's next painting.
  void Mark();
};

// The daylight-saving clock picture (hidden until summer time is in force at
// home), 18 x 17 pixels at left/top of parent.
QLabel *DaylightClockImage(QWidget *parent, const char *name, int left, int top);
