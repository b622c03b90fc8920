#include "tools/EditUpDown.h"

#include "app/GuardedSlot.h"
#include "platform/TypedNumber.h"
#include "ui/components/VtCalc.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <optional>

TEditUpDown::TEditUpDown(QWidget *parent) : QSpinBox(parent) {
  // Only the arrows show: the number is the edit's.
  lineEdit()->hide();
  setFocusPolicy(Qt::NoFocus);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  ConnectGuarded(this, &QSpinBox::valueChanged, this, [this](int value) {
    if (Edit)
      Edit->setText(QString::number(value));
  });
}

void TEditUpDown::Associate(QLineEdit *edit) {
  Edit = edit;
  if (Edit)
    Edit->installEventFilter(this);
}

namespace {
// Where a step from a number lands within [min, max]. A number beyond the range
// stepped towards it comes in at its nearer end; stepped further away it has
// nowhere to go (nullopt): the typed number is never swapped for the far end.
std::optional<double> StepTarget(double from, int steps, double min, double max) {
  if ((from > max && steps > 0) || (from < min && steps < 0))
    return std::nullopt;
  return std::clamp(from + steps, min, max);
}
} // namespace

double TEditUpDown::StepOrigin() const {
  // The step starts from what the edit reads (in the user's locale, "." as a
  // decimal point too); a text that is no number steps from the position.
  const TTypedNumber read = ReadTypedNumber(Edit->text());
  return read.Ok() && std::isfinite(read.Value) ? read.Value : static_cast<double>(value());
}

void TEditUpDown::stepBy(int steps) {
  GuardedHandlerCall([&] {
    if (!Edit) {
      QSpinBox::stepBy(steps);
      return;
    }
    const std::optional<double> to = StepTarget(StepOrigin(), steps, minimum(), maximum());
    if (!to) {
      ComponentBeep();
      return;
    }
    {
      const QSignalBlocker quiet(this);
      setValue(static_cast<int>(std::trunc(*to)));
    }
    // The new value goes back as plain digits, without thousands separators, so
    // the edit reads it back as the same number in every locale; with as many
    // decimals as the edit takes: a longer text would be cut short, and the edit
    // would read a number no step made.
    QString text = LocaleNumberText(*to, 10);
    for (int decimals = 9; decimals >= 0 && text.size() > Edit->maxLength(); --decimals)
      text = LocaleNumberText(*to, decimals);
    Edit->setText(text);
  });
}

TEditUpDown::StepEnabled TEditUpDown::stepEnabled() const {
  if (!Edit || !isEnabled())
    return QSpinBox::stepEnabled();
  // The arrows' own position is only where their last step left them: the edit
  // may have been typed over since, so what it reads decides. An arrow that
  // leads further out of the range stays live, to say with its beep that the
  // number is beyond it.
  StepEnabled enabled = StepNone;
  GuardedHandlerCall([&] {
    const double from = StepOrigin();
    const auto moves = [&](int step) {
      const std::optional<double> to = StepTarget(from, step, minimum(), maximum());
      return !to || *to != from;
    };
    if (moves(1))
      enabled |= StepUpEnabled;
    if (moves(-1))
      enabled |= StepDownEnabled;
  });
  return enabled;
}

void TEditUpDown::mousePressEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    // The left button steps first and is reported after, so a handler sees the new
    // position; the others only report.
    if (event->button() == Qt::LeftButton)
      QSpinBox::mousePressEvent(event);
    else
      event->accept();
    emit MouseDown(event->button());
  });
}

void TEditUpDown::contextMenuEvent(QContextMenuEvent *event) {
  event->accept();
}

bool TEditUpDown::eventFilter(QObject *watched, QEvent *event) {
  return GuardedFilterCall([&] {
    if (watched == Edit && event->type() == QEvent::KeyPress && isEnabled()) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        stepBy(key == Qt::Key_Up ? 1 : -1);
        emit MouseDown(Qt::LeftButton); // a key step is a press on the arrows
        return true;
      }
    }
    return QSpinBox::eventFilter(watched, event);
  });
}
