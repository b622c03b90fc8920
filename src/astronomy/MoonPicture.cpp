/*
 * Builds the moon picture in three steps. A terminator ellipse is drawn onto a black-and-white
 * mask. The lit picture then takes the dark picture's pixels wherever the mask is black. Finally
 * the result is turned by the tilt. ComposeMoonPicture keeps this order, because the darkening
 * step reads the mask that the first step has drawn.
 */
#include "astronomy/MoonPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void DrawTerminator(QImage &Mask, double LitPercent) {
  if (Mask.format() != QImage::Format_RGB32)
    Mask = Mask.convertToFormat(QImage::Format_RGB32);
  if (!std::isfinite(LitPercent))
    LitPercent = 0;
  // The lit percentage is rounded to whole pixels. At 30 the ellipse spans x 30..73; at 70 the
  // corners cross and the normalized ellipse spans 33..70.
  const double p = std::nearbyint(std::clamp(LitPercent, 0.0, 100.0));
  const QColor colour = LitPercent > 50 ? Qt::white : Qt::black;
  QPainter painter(&Mask);
  // Antialiasing is off so the mask holds only pure black and white. DarkenUnlitPart tests for
  // exact black.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  // Corners (p, 0) and (103 - p, 103): beyond 50 % they cross over, which
  // gives the narrowing white ellipse of a gibbous Moon.
  painter.drawEllipse(
      QRectF(QPointF(p, 0), QPointF(kMoonPictureSize - p, kMoonPictureSize)).normalized());
}

void DarkenUnlitPart(QImage &Lit, const QImage &Mask, const QImage &Dark) {
  if (Lit.format() != QImage::Format_RGB32)
    Lit = Lit.convertToFormat(QImage::Format_RGB32);
  // Rows are read and written in place: pixel() and setPixel() check the
  // format and the sharing at every pixel, which made this the costliest part
  // of a minute's work.
  const QImage mask =
      Mask.format() == QImage::Format_RGB32 ? Mask : Mask.convertToFormat(QImage::Format_RGB32);
  const bool darkDirect =
      Dark.format() == QImage::Format_RGB32 || Dark.format() == QImage::Format_ARGB32;
  // Only columns and rows 0..101 are processed, and fewer if any of the three images is smaller.
  const int last = kMoonPictureSize - 2; // 0..101
  const int rows = std::min({last + 1, Lit.height(), mask.height(), Dark.height()});
  const int columns = std::min({last + 1, Lit.width(), mask.width(), Dark.width()});
  for (int y = 0; y < rows; ++y) {
    const auto *m = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
    const auto *d = reinterpret_cast<const QRgb *>(Dark.constScanLine(y));
    auto *l = reinterpret_cast<QRgb *>(Lit.scanLine(y));
    for (int x = 0; x < columns; ++x)
      if ((m[x] & 0xFFFFFF) == 0)
        l[x] = 0xFF000000u | (darkDirect ? d[x] : Dark.pixel(x, y));
  }
}

QImage TurnMoonPicture(const QImage &Lit, double Tilt) {
  if (!std::isfinite(Tilt))
    Tilt = 0;
  const double whole = std::trunc(Tilt);
  // The whole part of the tilt is taken as degrees and the fraction is divided by 100, so 12.30
  // gives 12.003. The sign is flipped before the sine and cosine are taken.
  const double degrees = -(whole + (Tilt - whole) / 100.0);
  const double theta = degrees * M_PI / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);
  QImage result(kMoonPictureSize, kMoonPictureSize, QImage::Format_RGB32);
  const QRgb background = kMoonPictureBackground.rgb();
  const bool direct = Lit.format() == QImage::Format_RGB32 || Lit.format() == QImage::Format_ARGB32;
  // The source rows by address, not by a call per pixel.
  const uchar *bits = Lit.constBits();
  const qsizetype stride = Lit.bytesPerLine();
  const int width = Lit.width(), height = Lit.height();
  for (int y = 0; y < kMoonPictureSize; ++y) {
    auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
    for (int x = 0; x < kMoonPictureSize; ++x) {
      // Coordinates are doubled and measured from the edge between columns 50 and 51, so each
      // pixel centre is odd. With a tilt of 0, u equals dx and sx maps back to x.
      const int dx = 2 * (x - 51) + 1, dy = 2 * (y - 51) + 1;
      const int u = static_cast<int>(std::nearbyint(dx * c - dy * s));
      const int v = static_cast<int>(std::nearbyint(dx * s + dy * c));
      const int sx = (u - 1) / 2 + 51, sy = (v - 1) / 2 + 51;
      QRgb p = background;
      // Rotated source points outside Lit take the background colour, which fills the corners.
      if (sx >= 0 && sx < width && sy >= 0 && sy < height)
        p = direct ? reinterpret_cast<const QRgb *>(bits + sy * stride)[sx] : Lit.pixel(sx, sy);
      out[x] = 0xFF000000u | p;
    }
  }
  return result;
}

// Mask and Lit are taken by value, so the caller's images are not changed by the drawing and
// darkening.
QImage ComposeMoonPicture(QImage Mask, QImage Lit, const QImage &Dark, double LitPercent,
                          double Tilt) {
  DrawTerminator(Mask, LitPercent);
  DarkenUnlitPart(Lit, Mask, Dark);
  return TurnMoonPicture(Lit, Tilt);
}
