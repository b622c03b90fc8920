/*
 * Works out the screen area a magnifier copies around the pointer and the crosshair lines drawn
 * over its enlarged picture.
 */
#include "ui/ZoomStep.h"

#include <cmath>

QRect ZoomSourceRect(QPoint pointer, QSize picture, int p, QSize screen) {
  p = std::max(1, p);
  // For a 200×100 picture at p 2: hx = 25 and hy = 12, since 12.5 rounds to even under the default
  // rounding mode.
  const int hx = static_cast<int>(std::nearbyint(picture.width() / (4.0 * p)));
  const int hy = static_cast<int>(std::nearbyint(picture.height() / (4.0 * p)));
  int left = pointer.x() - hx, top = pointer.y() - hy;
  int right = pointer.x() + hx, bottom = pointer.y() + hy;
  // The left and top edges are fixed first, so a source wider than the screen ends flush with the
  // right edge and its left edge can be negative.
  if (left < 0) {
    right -= left;
    left = 0;
  }
  if (top < 0) {
    bottom -= top;
    top = 0;
  }
  if (right > screen.width()) {
    left -= right - screen.width();
    right = screen.width();
  }
  if (bottom > screen.height()) {
    top -= bottom - screen.height();
    bottom = screen.height();
  }
  return QRect(left, top, right - left, bottom - top);
}

TCrosshair ZoomCrosshair(QPoint pointer, const QRect &source, QSize picture, int p) {
  // Each screen pixel becomes 2p picture pixels.
  const int cx = 2 * p * (pointer.x() - source.left());
  const int cy = 2 * p * (pointer.y() - source.top());
  const int w4 = picture.width() / 4, h4 = picture.height() / 4;
  return {QLine(cx - w4, cy, cx + w4, cy), QLine(cx, cy - h4, cx, cy + h4)};
}
