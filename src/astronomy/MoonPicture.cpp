#include "astronomy/MoonPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void DrawTerminator(QImage &Mask, double LitPercent) {
  if (Mask.format() != QImage::Format_RGB32)
    Mask = Mask.convertToFormat(QImage::Format_RGB32);
  if (!std::isfinite(LitPercent))
    LitPercent = 0;
  const double p = std::nearbyint(std::clamp(LitPercent, 0.0, 100.0));
  const QColor colour = LitPercent > 50 ? Qt::white : Qt::black;
  QPainter painter(&Mask);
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
  const int last = kMoonPictureSize - 2; // 0..101
  for (int y = 0; y <= last; ++y)
    for (int x = 0; x <= last; ++x) {
      if (!Mask.valid(x, y) || !Lit.valid(x, y) || !Dark.valid(x, y))
        continue;
      if ((Mask.pixel(x, y) & 0xFFFFFF) == 0)
        Lit.setPixel(x, y, Dark.pixel(x, y));
    }
}

QImage TurnMoonPicture(const QImage &Lit, double Tilt) {
  if (!std::isfinite(Tilt))
    Tilt = 0;
  const double whole = std::trunc(Tilt);
  const double degrees = -(whole + (Tilt - whole) / 100.0);
  const double theta = degrees * M_PI / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);
  QImage result(kMoonPictureSize, kMoonPictureSize, QImage::Format_RGB32);
  const QRgb background = kMoonPictureBackground.rgb();
  for (int y = 0; y < kMoonPictureSize; ++y)
    for (int x = 0; x < kMoonPictureSize; ++x) {
      const int dx = 2 * (x - 51) + 1, dy = 2 * (y - 51) + 1;
      const int u = static_cast<int>(std::nearbyint(dx * c - dy * s));
      const int v = static_cast<int>(std::nearbyint(dx * s + dy * c));
      const int sx = (u - 1) / 2 + 51, sy = (v - 1) / 2 + 51;
      result.setPixel(x, y, Lit.valid(sx, sy) ? Lit.pixel(sx, sy) : background);
    }
  return result;
}

QImage ComposeMoonPicture(QImage Mask, QImage Lit, const QImage &Dark, double LitPercent,
                          double Tilt) {
  DrawTerminator(Mask, LitPercent);
  DarkenUnlitPart(Lit, Mask, Dark);
  return TurnMoonPicture(Lit, Tilt);
}
