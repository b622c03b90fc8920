#include "tools/EditUpDown.h"

#include "app/GuardedSlot.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>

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
  if (Edit) {
    // The edit may hold what the user typed; step from it when it is a number.
    QString text = Edit->text().trimmed();
    text.remove(QLocale::system().groupSeparator());
    bool ok = false;
    const int typed = text.toInt(&ok);
    if (ok) {
      const QSignalBlocker quiet(this);
      setValue(typed);
    }
  }
  const int before = value();
  QSpinBox::stepBy(steps);
  // At a limit the position does not move, and the edit shows it anyway.
  if (value() == before && Edit)
    Edit->setText(QString::number(before));
}

void TEditUpDown::mousePressEvent(QMouseEvent *event) {
  // The left button steps first and is reported after, so a handler sees the new
  // position; the others only report.
  if (event->button() == Qt::LeftButton)
    QSpinBox::mousePressEvent(event);
  else
    event->accept();
  emit MouseDown(event->button());
}

void TEditUpDown::contextMenuEvent(QContextMenuEvent *event) {
  event->accept();
}

bool TEditUpDown::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Edit && event->type() == QEvent::KeyPress && isEnabled()) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      stepBy(key == Qt::Key_Up ? 1 : -1);
      emit MouseDown(Qt::LeftButton); // a key step is a press on the arrows
      return true;
    }
  }
  return QSpinBox::eventFilter(watched, event);
}
