/*
 * Pure integer arithmetic for the label and the drop-down box, with no widget state.
 * FittedLabelBox centres the caption with LabelStartPoint and shifts it by EffectOffset. The
 * pop-up list is placed on screen by PlacePopup. PopupCornerType turns that placement into a
 * corner type. CornerBarOnTop and CornerGripLeft read the corner type, and the grip, close-button
 * and hover tests all depend on them.
 */
#include "ui/components/fxGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
int Nearest(double v) {
  return static_cast<int>(std::nearbyint(v));
}
} // namespace

// Example: a 100 x 20 label, angle 0, caption 41 x 10: cx 50, cy 10, x0 = 50 - Nearest(20.5) = 30,
// y0 = 10 - Nearest(5) = 5. At 90 degrees the caption's width moves onto y instead: y0 = cy +
// Nearest(tw / 2).
QPoint LabelStartPoint(int width, int height, int angle, int tw, int th) {
  const int cx = width / 2, cy = height / 2;
  const double a = angle * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  // cos 90 is not exactly 0 in floating point; a tiny remainder must not tip a half.
  const auto clean = [](double v) { return std::abs(v) < 1e-12 ? 0.0 : v; };
  const int x0 = cx - Nearest(clean(c) * tw / 2.0) - Nearest(clean(s) * th / 2.0);
  const int y0 = cy + Nearest(clean(s) * tw / 2.0) - Nearest(clean(c) * th / 2.0);
  return {x0, y0};
}

// Diagonal orientations set both axes, so depth 3 toward fxLeftBottom gives (-3, 3).
QPoint EffectOffset(int depth, TfxOrientation o) {
  using O = TfxOrientation;
  int dx = 0, dy = 0;
  if (o == O::fxLeft || o == O::fxLeftTop || o == O::fxLeftBottom)
    dx = -depth;
  else if (o == O::fxRight || o == O::fxRightTop || o == O::fxRightBottom)
    dx = depth;
  if (o == O::fxTop || o == O::fxLeftTop || o == O::fxRightTop)
    dy = -depth;
  else if (o == O::fxBottom || o == O::fxLeftBottom || o == O::fxRightBottom)
    dy = depth;
  return {dx, dy};
}

// Example: tw 41 with an offset of (1, 0) starts at width 42. cx 21 puts x0 at 1, and 1 + 41 + 1 =
// 43 > 42, so width grows to 43. cx stays 21, and 43 <= 43 fits.
QRect FittedLabelBox(const QRect &box, TLabelAnchor anchor, int tw, int th, int depth,
                     TfxOrientation orientation, int maxWidth) {
  tw = std::max(0, tw);
  th = std::max(0, th);
  const QPoint offset = EffectOffset(depth, orientation);
  // The caption is centred with halves going to the even neighbour, so the
  // plain sum can leave it a pixel off one side: grow until both sides fit.
  int width = tw + std::abs(offset.x());
  for (int x0 = LabelStartPoint(width, 1, 0, tw, 0).x();
       x0 + std::min(0, offset.x()) < 0 || x0 + tw + std::max(0, offset.x()) > width;
       x0 = LabelStartPoint(width, 1, 0, tw, 0).x())
    ++width;
  int height = th + std::abs(offset.y());
  for (int y0 = LabelStartPoint(1, height, 0, 0, th).y();
       y0 + std::min(0, offset.y()) < 0 || y0 + th + std::max(0, offset.y()) > height;
       y0 = LabelStartPoint(1, height, 0, 0, th).y())
    ++height;
  // A maxWidth below 1 counts as 1, and a wider fit is clipped to maxWidth.
  width = std::clamp(width, 1, std::max(1, maxWidth));
  height = std::max(1, height);
  int left = box.x();
  if (anchor == TLabelAnchor::Right)
    left = box.x() + box.width() - width;
  else if (anchor == TLabelAnchor::Centre)
    left = box.x() + box.width() / 2 - width / 2;
  return {left, box.y(), width, height};
}

// The result is always opaque, because c1's alpha is dropped. Example: channel 200 toward 100 with
// m 1, d 3 gives trunc(-33.3 + 200) = 166.
QRgb BlendColour(QRgb c1, QRgb c2, int m, int d) {
  if (d == 0)
    return qRgb(qRed(c1), qGreen(c1), qBlue(c1));
  const auto mix = [m, d](int a, int b) {
    return static_cast<int>(std::trunc(static_cast<double>(b - a) * m / d + a));
  };
  return qRgb(mix(qRed(c1), qRed(c2)), mix(qGreen(c1), qGreen(c2)), mix(qBlue(c1), qBlue(c2)));
}

// The picture is at most boxHeight - 8 high and keeps its aspect ratio. Example: boxHeight 21 with
// a 16 x 16 image gives s 13, w 13, c 4. The inclusive-corner constructor then yields the 13 x 13
// square at (2, 2).
QRect ComboImageRect(int boxHeight, int imageWidth, int imageHeight) {
  if (imageWidth <= 0 || imageHeight <= 0)
    return {};
  const int s = std::min(imageHeight, boxHeight - 8);
  const int w = imageWidth * s / imageHeight;
  const int c = (boxHeight - s) / 2;
  return QRect(QPoint(2, c - 2), QPoint(w + 2 - 1, c - 2 + s - 1));
}

// With border 1 the area is textHeight + 2 high. Example: textHeight 13 in a 21-high box gives e
// 15 and top (21 - 6 - 15) / 2 + 2 = 2. Beside a 13-wide picture at x 2, left is 17.
QRect ComboTextArea(int boxWidth, int boxHeight, int textHeight, int buttonWidth,
                    const QRect &imageRect, bool imageShown, int border) {
  const int e = textHeight + 8 * border - 6;
  const int top = (boxHeight - 6 - e) / 2 + 2;
  const int left = imageShown ? imageRect.left() + imageRect.width() + 2 : 2;
  const int right = boxWidth - buttonWidth - 6;
  return QRect(left, top, right - left, e);
}

// Example: a 150-high list for a box at y 700 (h 21) on a 768-high screen would end at 871, so it
// goes above: 550..700.
QRect PlacePopup(QPoint p, int h, QSize popup, QSize screen) {
  const int W = popup.width(), H = popup.height();
  int left = p.x(), right = p.x() + W;
  int top = p.y() + h, bottom = p.y() + h + H;
  if (bottom > screen.height()) {
    top = p.y() - H;
    bottom = p.y();
    // Neither side has room: the list is cut at the screen's top or bottom, on whichever side
    // offers more space.
    if (top < 0) {
      if (screen.height() - h - p.y() < p.y()) {
        top = 0;
      } else {
        top = p.y() + h;
        bottom = screen.height();
      }
    }
  }
  if (right > screen.width()) {
    const int excess = right - screen.width();
    left -= excess;
    right -= excess;
  }
  // After a right-edge shift pushed left below 0, the list moves right by the same amount and
  // keeps its width.
  if (left < 0) {
    right -= left;
    left = 0;
  }
  return QRect(left, top, right - left, bottom - top);
}

// a: the list reaches right of the box's left edge. d: the list ends lower than the box, so it is
// below.
int PopupCornerType(const QRect &box, const QRect &placement, int screenWidth) {
  const int placementRight = placement.x() + placement.width();
  const bool a = placementRight > box.x();
  const bool d = box.y() + box.height() < placement.y() + placement.height();
  int type = a ? (d ? 3 : 1) : (d ? 2 : 0);
  if (placementRight == screenWidth) {
    if (type == 1)
      type = 0;
    else if (type == 3)
      type = 2;
  }
  return type;
}

// Example: Wg height 15 with 16-pixel images gives 18; the last recent row gets 21.
int PopupRowHeight(int wgHeight, int imagesHeight, bool lastRecent) {
  int height = wgHeight;
  if (imagesHeight > 0 && imagesHeight + 2 > height)
    height = imagesHeight + 2;
  return lastRecent ? height + 3 : height;
}

// Rows that start in the top 19 pixels, or end in the bottom 21, do not highlight on hover. Which
// test applies depends on where the bar is.
bool PopupRowHoverable(int corner, int rowTop, int rowBottom, int windowHeight) {
  return CornerBarOnTop(corner) ? rowTop >= 19 : rowBottom <= windowHeight - 21;
}

QRect PopupGripRect(int corner, const QRect &bar, QSize grip) {
  const bool left = CornerGripLeft(corner);
  const bool top = CornerBarOnTop(corner);
  int x = left ? bar.left() + 2 : bar.left() + bar.width() - grip.width() - 2;
  int y = top ? bar.top() + 2 : bar.top() + bar.height() - grip.height() - 2;
  return QRect(x, y, grip.width(), grip.height());
}

// The square sits at the bar's end opposite the grip and is one pixel wider than the bar is high.
QRect PopupCloseRect(int corner, const QRect &bar) {
  const int side = bar.height() + 1;
  const bool atLeft = !CornerGripLeft(corner);
  QRect r(atLeft ? bar.left() : bar.left() + bar.width() - side, bar.top(), side, bar.height());
  // The edge facing the list moves one pixel inward, then one pixel all round.
  if (CornerBarOnTop(corner))
    r.setBottom(r.bottom() - 1);
  else
    r.setTop(r.top() + 1);
  return r.adjusted(1, 1, -1, -1);
}
