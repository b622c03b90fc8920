#include "ui/components/VtControlSupport.h"

#include <QApplication>
#include <QCursor>
#include <QMap>
#include <QPainter>
#include <QWidget>

void PaintParentBackground(QWidget *control, QPainter &painter) {
  QWidget *parent = control ? control->parentWidget() : nullptr;
  if (!parent)
    return;
  const QRect place = control->geometry();
  painter.save();
  painter.translate(-place.topLeft());
  painter.setClipRect(parent->rect());
  // The parent's background and its own painting, without its children.
  painter.fillRect(place, parent->palette().color(parent->backgroundRole()));
  parent->render(&painter, place.topLeft(), QRegion(place), QWidget::DrawWindowBackground);
  for (QObject *child : parent->children()) {
    if (child == control)
      break;
    auto *sibling = qobject_cast<QWidget *>(child);
    if (!sibling || !sibling->isVisible() || sibling->isWindow() ||
        !sibling->geometry().intersects(place))
      continue;
    painter.save();
    painter.setClipRect(sibling->geometry());
    sibling->render(&painter, sibling->pos(), QRegion(), QWidget::DrawWindowBackground);
    painter.restore();
  }
  painter.restore();
}

void DropPendingMessage(QObject *receiver, QEvent::Type type) {
  // A quit request taken out would have to be posted again at once: the program
  // must still end. Leaving it where it is does the same.
  if (type == QEvent::Quit)
    return;
  QCoreApplication::removePostedEvents(receiver, type);
}

bool IsForegroundApp() {
  return QApplication::activeWindow() != nullptr;
}

namespace {
QMap<int, QCursor> &CursorTable() {
  static QMap<int, QCursor> table;
  return table;
}
} // namespace

void RegisterComponentCursors() {
  CursorTable().insert(crVtHand, QCursor(Qt::PointingHandCursor));
  CursorTable().insert(crVtDragHand, QCursor(Qt::ClosedHandCursor));
}

QCursor ComponentCursor(int number) {
  return CursorTable().value(number, QCursor(Qt::ArrowCursor));
}
