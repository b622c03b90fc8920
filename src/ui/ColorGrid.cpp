/*
 * Shows the 16 colours of StandardColours in a grid of Columns columns and lets the mouse or the
 * keyboard pick one as the foreground colour. CellRect splits the widget's current size into cells
 * with integer arithmetic. CellAt, painting and the mouse handler all use it, so clicks land on
 * the cells drawn. Every pick goes through SetForegroundIndex, which clamps the index and
 * repaints. OnClick runs after a left click on a cell, or on Enter or Space. Each event handler
 * runs inside GuardedHandlerCall.
 */
#include "ui/ColorGrid.h"
#include "app/GuardedSlot.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TColorGrid::TColorGrid(int columns, QWidget *parent)
    : QWidget(parent), Columns(std::clamp(columns, 1, 16)) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

const std::array<QColor, 16> &TColorGrid::StandardColours() {
  static const std::array<QColor, 16> colours = {
      QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
      QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 128),
      QColor(192, 192, 192), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
      QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)};
  return colours;
}

void TColorGrid::SetForegroundIndex(int index) {
  Foreground = std::clamp(index, 0, 15);
  update();
}

QRect TColorGrid::CellRect(int index) const {
  // The row count rounds up: with 5 columns there are 4 rows, and the last row holds only cell 15.
  const int rows = (16 + Columns - 1) / Columns;
  const int column = index % Columns, row = index / Columns;
  // Edges come from products divided by the count, so the cells tile the width with no gap. For
  // example, width 100 with 3 columns gives edges 0, 33, 66, 100.
  const int left = column * width() / Columns, right = (column + 1) * width() / Columns;
  const int top = row * height() / rows, bottom = (row + 1) * height() / rows;
  return QRect(left, top, right - left, bottom - top);
}

// Returns -1 for points outside the widget and for the empty part of a last row that is not full.
int TColorGrid::CellAt(const QPoint &point) const {
  for (int i = 0; i < 16; ++i)
    if (CellRect(i).contains(point))
      return i;
  return -1;
}

void TColorGrid::paintEvent(QPaintEvent *) {
  GuardedHandlerCall([&] {
    QPainter p(this);
    for (int i = 0; i < 16; ++i) {
      const QRect cell = CellRect(i);
      p.fillRect(cell, StandardColours()[i]);
      p.setPen(QColor(128, 128, 128));
      p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    // The picked colour is framed black and white, so the frame shows on any colour.
    const QRect picked = CellRect(Foreground).adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(picked);
    // The dotted line over the white one is black when focused and dark grey otherwise, so focus
    // shows on the picked cell.
    p.setPen(QPen(hasFocus() ? Qt::black : QColor(64, 64, 64), 1, Qt::DotLine));
    p.drawRect(picked);
  });
}

void TColorGrid::mousePressEvent(QMouseEvent *event) {
  GuardedHandlerCall([&] {
    // Focus is taken before the button test, so any mouse button focuses the grid; only the left
    // one picks.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
      return;
    const int cell = CellAt(event->position().toPoint());
    if (cell < 0)
      return;
    SetForegroundIndex(cell);
    if (OnClick)
      OnClick();
  });
}

void TColorGrid::keyPressEvent(QKeyEvent *event) {
  GuardedHandlerCall([&] {
    int index = Foreground;
    switch (event->key()) {
    case Qt::Key_Left:
      // Left and Right run through the cells in order across row ends (with 4 columns, Right from
      // 3 goes to 4) and stop at 0 and 15. Up and Down stay put when they would leave 0..15.
      index = std::max(0, index - 1);
      break;
    case Qt::Key_Right:
      index = std::min(15, index + 1);
      break;
    case Qt::Key_Up:
      index = index - Columns >= 0 ? index - Columns : index;
      break;
    case Qt::Key_Down:
      index = index + Columns <= 15 ? index + Columns : index;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // These keys run OnClick with the current pick and do not move it.
    case Qt::Key_Space:
      if (OnClick)
        OnClick();
      return;
    default:
      // Keys the grid does not use go to QWidget, so they can reach the parent.
      QWidget::keyPressEvent(event);
      return;
    }
    SetForegroundIndex(index);
  });
}
