#include "calendar/DayViewControls.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

TUserDateEdit::TUserDateEdit(QWidget *parent) : QDateEdit(parent) {
  connect(this, &QDateEdit::dateChanged, this, [this] {
    if (UserEditing > 0 && OnUserChange)
      OnUserChange();
  });
}

void TUserDateEdit::stepBy(int steps) {
  ++UserEditing;
  QDateEdit::stepBy(steps);
  --UserEditing;
}

void TUserDateEdit::keyPressEvent(QKeyEvent *event) {
  ++UserEditing;
  QDateEdit::keyPressEvent(event);
  --UserEditing;
}

void TUserDateEdit::focusOutEvent(QFocusEvent *event) {
  // Leaving the box completes a date typed only in part.
  ++UserEditing;
  QDateEdit::focusOutEvent(event);
  --UserEditing;
}

TUserSpinBox::TUserSpinBox(QWidget *parent) : QSpinBox(parent) {
  lineEdit()->setReadOnly(true);
}

void TUserSpinBox::stepBy(int steps) {
  const int before = value();
  QSpinBox::stepBy(steps);
  if (value() != before && OnUserChange)
    OnUserChange();
}

TMouseDownFilter::TMouseDownFilter(QWidget *watched, THandler onPress, bool onlyBare)
    : QObject(watched), OnPress(std::move(onPress)), OnlyBare(onlyBare) {
  watched->installEventFilter(this);
  // An up-down's text part takes the presses on most of its face.
  if (auto *spin = qobject_cast<QAbstractSpinBox *>(watched))
    if (QLineEdit *text = spin->findChild<QLineEdit *>())
      text->installEventFilter(this);
}

bool TMouseDownFilter::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress) {
    auto *press = static_cast<QMouseEvent *>(event);
    if (OnlyBare) {
      auto *widget = static_cast<QWidget *>(watched);
      if (widget->childAt(press->position().toPoint()))
        return false;
    }
    return OnPress && OnPress(press);
  }
  // The right button belongs to the handlers here, not to a context menu.
  if (type == QEvent::ContextMenu && !OnlyBare)
    return true;
  return QObject::eventFilter(watched, event);
}

void TFittingLabel::paintEvent(QPaintEvent *event) {
  const QRect area = contentsRect();
  QFont font = this->font();
  // The smallest size that still reads comfortably on the page.
  constexpr qreal kFloorPoints = 7.0;
  while (QFontMetricsF(font).horizontalAdvance(text()) > area.width() &&
         font.pointSizeF() - 0.5 >= kFloorPoints)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  if (font == this->font() && QFontMetricsF(font).horizontalAdvance(text()) <= area.width()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(font);
  painter.setPen(palette().color(foregroundRole()));
  const QString shown = QFontMetrics(font).elidedText(text(), Qt::ElideRight, area.width());
  painter.drawText(area, static_cast<int>(alignment()), shown);
}
