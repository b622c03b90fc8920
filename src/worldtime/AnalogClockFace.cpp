/*
 * Works out the dial's geometry, the hand angles and outlines, the offset reading and the tick
 * events, then paints the dial into a background image and the hands onto a painter.
 * PaintClockDial fills the back colour, draws the face circle or a keyed picture, then the seconds
 * marks and the twelve hour marks or digits on the ring at MarkRadius. PaintClockHands then draws
 * the hour and minute hands, each real or shadow, and the second hand if shown. Both read the same
 * TAnalogClockLook and TClockGeometry, so a dial drawn with stale geometry puts its marks on an
 * old ring.
 */
#include "worldtime/AnalogClockFace.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

TClockGeometry ClockGeometry(int width, int height, bool showDigits, int digitHalfWidth,
                             int largeTick) {
  TClockGeometry g;
  g.Width = width;
  g.Height = height;
  g.CX = width / 2;
  g.CY = height / 2;
  g.M0 = std::min(g.CX, g.CY);
  // Example: a 200 x 160 control gives CX 100, CY 80, M0 80, M (90)/8 = 11, and R 80 - 11 - 4 = 65
  // with LargeTick 4 and no digits; with M0 20, (30)/8 = 3 is raised to 6.
  g.M = std::max((g.M0 + 10) / 8, 6);
  // On a tiny control R can reach zero or below; PaintClockHands then draws nothing.
  g.R = g.M0 - g.M - (showDigits ? digitHalfWidth : largeTick);
  return g;
}

QPoint ClockPoint(int cx, int cy, double angle, double distance) {
  // Screen y grows downward, hence -cos: angle 0 at distance 50 is (cx, cy - 50).
  return {cx + static_cast<int>(std::trunc(std::sin(angle) * distance)),
          cy + static_cast<int>(std::trunc(-std::cos(angle) * distance))};
}

double MinuteAngle(int n) {
  return 2.0 * n * std::numbers::pi / 60.0;
}

double HourAngle(int hour, int minute, TFenwelAnalogClockMode mode) {
  const int hours = mode == acmHours24 ? 24 : 12;
  // Example: 15:30 on a 12-hour dial folds to 3, giving pi/2 plus MinuteAngle(30)/12 = pi/12.
  return 2.0 * std::numbers::pi * (hour % hours) / hours + MinuteAngle(minute) / hours;
}

TDigitBox DigitBox(int averageCharWidth, int height) {
  // nearbyint follows the default round-to-even mode. Example: width 5 gives 8; height 16 gives
  // (16 + 5.33)/2 = 10.67, so 11.
  return {static_cast<int>(std::nearbyint(1.6 * averageCharWidth)),
          static_cast<int>(std::nearbyint((height + height / 3.0) / 2.0))};
}

int StoredDifHour(int value, TFenwelAnalogClockMode mode) {
  // C++ % keeps the sign: -13 on a 12-hour dial is stored as -1.
  return value % (mode == acmHours24 ? 24 : 12);
}

int StoredDifMinute(int value) {
  return value % 60;
}

TClockReading DisplayedTime(int hour, int minute, int second, int difHour, int difMinute) {
  int total = difHour * 60 + difMinute + hour * 60 + minute;
  // With offsets kept below 12 h and 60 min, the total is never below -719, so one added day
  // always makes it non-negative.
  if (total < 0)
    total += 1440;
  // Hour may pass 23, e.g. +5 h at 22:30 gives 27:30; HourAngle folds it.
  return {total / 60, total % 60, second};
}

QString DialLabel(int position, TFenwelAnalogClockMode mode) {
  if (mode == acmHours24)
    return QString::number(2 * position);
  return position == 0 ? QStringLiteral("12") : QString::number(position);
}

QPolygon HandOutline(const TClockGeometry &g, double angle, double width, double length) {
  const double halfPi = std::numbers::pi / 2;
  const QPoint tip = ClockPoint(g.CX, g.CY, angle, length * g.R);
  if (width == 0)
    return QPolygon({QPoint(g.CX, g.CY), tip});
  return QPolygon({ClockPoint(g.CX, g.CY, angle - halfPi, width * g.R), tip,
                   ClockPoint(g.CX, g.CY, angle + halfPi, width * g.R),
                   ClockPoint(g.CX, g.CY, angle, -2.5 * width * g.R)});
}

TTickEvents TickEvents(const TClockReading &previous, const TClockReading &current) {
  TTickEvents events;
  // Each compare raises its event whenever the value goes down, so a wrap from 59 to 0 counts, and
  // so does an offset change that moves the minute back.
  events.Minute = previous.Second > current.Second;
  events.Hour = previous.Minute > current.Minute;
  return events;
}

namespace {

// A raised frame `width` pixels deep just inside the square whose fill covers
// left..right-1 and top..bottom-1: light top and left edges, dark bottom and right.
void Frame3D(QPainter &p, int left, int top, int right, int bottom, const QColor &light,
             const QColor &dark, int width) {
  // Makes right and bottom inclusive; each pass draws one 1-pixel ring and steps inward.
  --right;
  --bottom;
  for (; width > 0 && left <= right && top <= bottom; --width) {
    p.fillRect(left, top, 1, bottom - top + 1, light);
    // The top row stops short of the right column, and the dark bottom row is drawn last, so the
    // top-right and bottom-left corners end dark.
    p.fillRect(left, top, right - left, 1, light);
    p.fillRect(right, top, 1, bottom - top, dark);
    p.fillRect(left, bottom, right - left + 1, 1, dark);
    ++left;
    ++top;
    --right;
    --bottom;
  }
}

// A mark square of half-size `half` centred on `at`, filled and framed.
void Mark(QPainter &p, QPoint at, int half, const QColor &fill, int frame,
          const TAnalogClockLook &look) {
  // A half-size of 0 gives an empty square: nothing is filled and the frame loop never runs.
  const int left = at.x() - half, top = at.y() - half;
  const int right = at.x() + half, bottom = at.y() + half;
  if (right > left && bottom > top)
    p.fillRect(left, top, right - left, bottom - top, fill);
  Frame3D(p, left, top, right, bottom, look.ButtonHighlight, look.ButtonShadow, frame);
}

// The picture with its key colour (the top-left pixel) made transparent.
QImage KeyedPicture(const QImage &picture) {
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  // Every pixel matching the key becomes fully transparent, including ones inside the picture.
  const QRgb key = keyed.pixel(0, 0);
  for (int y = 0; y < keyed.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if (line[x] == key)
        line[x] = 0;
  }
  return keyed;
}

void Hand(QPainter &p, const TClockGeometry &g, double angle, double width, double length,
          const QColor &fill, const QColor &outline) {
  const QPolygon outlinePoints = HandOutline(g, angle, width, length);
  p.setPen(QPen(outline, 1));
  // A width-0 hand, the default second hand, is a plain outline-coloured line.
  if (outlinePoints.size() == 2) {
    p.drawLine(outlinePoints[0], outlinePoints[1]);
    return;
  }
  p.setBrush(fill);
  p.drawPolygon(outlinePoints);
}

} // namespace

void PaintClockDial(QImage &background, const TAnalogClockLook &look, const TClockGeometry &g,
                    const TDigitBox &digits, const TClockPicture *picture) {
  // The back colour is filled even for a zero-sized control, before the early return.
  background.fill(look.ColorBack);
  if (g.Width <= 0 || g.Height <= 0)
    return;
  QPainter p(&background);
  p.setRenderHint(QPainter::Antialiasing, look.Antialiased);
  p.setRenderHint(QPainter::TextAntialiasing, look.Antialiased);

  if (picture && !picture->Picture.isNull()) {
    const QImage keyed = KeyedPicture(picture->Picture);
    const int x = picture->X == -1 ? g.Width / 2 - keyed.width() / 2 : picture->X;
    const int y = picture->Y == -1 ? g.Height / 2 - keyed.height() / 2 : picture->Y;
    p.drawImage(x, y, keyed);
  } else if (g.M0 > 0) {
    p.setPen(QPen(look.ColorFaceOutline, 1));
    p.setBrush(look.ColorFace);
    // Width and height 2*M0 - 1 keep the circle within the control.
    p.drawEllipse(QRect(g.CX - g.M0, g.CY - g.M0, 2 * g.M0 - 1, 2 * g.M0 - 1));
  }

  const int ring = g.MarkRadius();
  // Multiples of 5 are skipped because the hour marks sit there.
  if (look.ShowSecondsTick)
    for (int i = 1; i < 60; ++i)
      if (i % 5 != 0)
        Mark(p, ClockPoint(g.CX, g.CY, MinuteAngle(i), ring), look.SecondsTick,
             look.ColorSecondsTick, 1, look);

  // k runs over the twelve hour positions; 0, 15, 30 and 45 are the quarters.
  for (int k = 0; k < 60; k += 5) {
    const bool quarter = k % 15 == 0;
    // Digits obey the same show switches as the marks they replace.
    if (quarter ? !look.ShowLargeTick : !look.ShowSmallTick)
      continue;
    const QPoint at = ClockPoint(g.CX, g.CY, MinuteAngle(k), ring);
    if (look.ShowDigitsOnClock) {
      // Centred across the box and set from its top edge, as a multi-line text.
      p.setFont(look.TextFont);
      p.setPen(look.TextColor);
      p.setBrush(Qt::NoBrush);
      const QRect box(at.x() - digits.HalfWidth, at.y() - digits.HalfHeight, 2 * digits.HalfWidth,
                      2 * digits.HalfHeight);
      p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, DialLabel(k / 5, look.Mode));
    } else if (quarter) {
      Mark(p, at, look.LargeTick, look.ColorLargeTick, 2, look);
    } else {
      Mark(p, at, look.SmallTick, look.ColorSmallTick, 1, look);
    }
  }
}

void PaintClockHands(QPainter &p, const TAnalogClockLook &look, const TClockGeometry &g,
                     const TClockReading &shown) {
  if (g.R <= 0)
    return;
  p.setRenderHint(QPainter::Antialiasing, look.Antialiased);
  const QColor grey(128, 128, 128);
  // A shadow hour still takes the shown minute's share of its angle.
  if (look.ShadowHour == -1)
    Hand(p, g, HourAngle(shown.Hour, shown.Minute, look.Mode), look.HourHandWidth, look.ScaleHour,
         look.ColorHour, look.ColorHourOutline);
  else
    Hand(p, g, HourAngle(look.ShadowHour, shown.Minute, look.Mode), look.HourHandWidth,
         look.ScaleHour, look.ButtonFace, grey);
  if (look.ShadowMinute == -1)
    Hand(p, g, MinuteAngle(shown.Minute), look.MinuteHandWidth, look.ScaleMinute, look.ColorMinute,
         look.ColorMinuteOutline);
  else
    Hand(p, g, MinuteAngle(look.ShadowMinute), look.MinuteHandWidth, look.ScaleMinute, grey, grey);
  // Only ShowSeconds decides this hand; no shadow second is drawn.
  if (look.ShowSeconds)
    Hand(p, g, MinuteAngle(shown.Second), look.SecondHandWidth, look.ScaleSecond, look.ColorSecond,
         look.ColorSecondOutline);
}
