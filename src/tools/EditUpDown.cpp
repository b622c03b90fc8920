#include "tools/EditUpDown.h"

#include "app/GuardedSlot.h"
#include "platform/TypedNumber.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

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

void TEditUpDown::stepBy(int steps) {
  GuardedHandlerCall([&] {
    if (!Edit) {
      QSpinBox::stepBy(steps);
      return;
    }
    // The step starts from what the edit reads (in the user's locale, "." as a
    // decimal point too); a text that is no number steps from the position. The new
    // value goes back as plain digits, without thousands separators, so the edit
    // reads it back as the same number in every locale.
    const TTypedNumber read = ReadTypedNumber(Edit->text());
    const double from =
        read.Ok() && std::isfinite(read.Value) ? read.Value : static_cast<double>(value());
    const double to =
        std::clamp(from + steps, static_cast<double>(minimum()), static_cast<double>(maximum()));
    {
      const QSignalBlocker quiet(this);
      setValue(static_cast<int>(std::trunc(to)));
    }
    // As many decimals as the edit takes: a longer text would be cut short, and the
    // edit would read a number no step made.
    QString text = LocaleNumberText(to, 10);
    for (int decimals = 9; decimals >= 0 && text.size() > Edit->maxLength(); --decimals)
      text = LocaleNumberText(to, decimals);
    Edit->setText(text);
  });
}

TEditUpDown::StepEnabled TEditUpDown::stepEnabled() const {
  if (!Edit || !isEnabled())
    return QSpinBox::stepEnabled();
  // The arrows' own position is only where their last step left them: the edit
  // may have been typed over since, so what it reads decides.
  StepEnabled enabled = StepNone;
  GuardedHandlerCall([&] {
    const TTypedNumber read = ReadTypedNumber(Edit->text());
    const double from =
        read.Ok() && std::isfinite(read.Value) ? read.Value : static_cast<double>(value());
    const auto moves = [&](int step) {
      return std::clamp(from + step, static_cast<double>(minimum()),
                        static_cast<double>(maximum())) != from;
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
