/*
 * Draws the tray's time-of-day pictures in code. A table matches each resource name, exactly and
 * case included, to a sky and to whether the prevented mark is added. DrawSky then paints the
 * night, day or twilight disc on a transparent, antialiased 32 x 32 image.
 */
#include "app/TrayPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {
enum class TSky { Night, Day, Twilight };

void DrawSky(QPainter &p, TSky sky) {
  p.setPen(Qt::NoPen);
  switch (sky) {
  case TSky::Night:
    p.setBrush(QColor(0, 0, 128));
    p.drawEllipse(1, 1, 30, 30);
    // A crescent: a pale disc with the sky's colour bitten out of its side.
    p.setBrush(QColor(255, 255, 224));
    p.drawEllipse(8, 6, 18, 18);
    p.setBrush(QColor(0, 0, 128));
    // The second disc sits 5 right and 3 up from the pale one and covers most of it, which leaves
    // a crescent on the pale disc's lower left.
    p.drawEllipse(13, 3, 18, 18);
    break;
  case TSky::Day:
    p.setBrush(QColor(96, 160, 240));
    p.drawEllipse(1, 1, 30, 30);
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(9, 9, 14, 14);
    break;
  case TSky::Twilight: {
    QLinearGradient glow(0, 1, 0, 31);
    glow.setColorAt(0.0, QColor(0, 0, 128));
    glow.setColorAt(1.0, QColor(255, 140, 0));
    p.setBrush(glow);
    p.drawEllipse(1, 1, 30, 30);
    // The sun half under the horizon.
    QPainterPath disc;
    disc.addEllipse(9, 14, 14, 14);
    QPainterPath above;
    // The sun's centre is at y 21 and this rectangle ends there, so only the disc's upper half is
    // drawn.
    above.addRect(0, 0, 32, 21);
    p.setBrush(QColor(255, 215, 0));
    p.drawPath(disc.intersected(above));
    p.setBrush(QColor(64, 32, 0));
    // The horizon: a 2-pixel brown bar from x 4 to 28, just under the half sun.
    p.drawRect(4, 21, 24, 2);
    break;
  }
  }
}
} // namespace

QImage DrawTrayPicture(const QString &name) {
  struct TRow {
    const char *Name;
    TSky Sky;
    bool Prevented;
  };
  static const TRow rows[] = {{"NQZICON", TSky::Night, false},   {"PQZDAY", TSky::Day, false},
                              {"PQZTWI", TSky::Twilight, false}, {"ZNIGHT", TSky::Night, true},
                              {"ZDAY", TSky::Day, true},         {"ZTWI", TSky::Twilight, true}};
  for (const TRow &row : rows) {
    if (name != QLatin1String(row.Name))
      continue;
    QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSky(p, row.Sky);
    if (row.Prevented) {
      // A red bar across the lower right: the screen saver is held off.
      p.setPen(QPen(QColor(220, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
      // The bar runs corner to corner from (18, 29) to (29, 18), over the lower right of the disc.
      p.drawLine(18, 29, 29, 18);
    }
    return picture;
  }
  // A name that matches no row gives a null image.
  return QImage();
}
