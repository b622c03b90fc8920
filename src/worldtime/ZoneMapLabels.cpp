/*
 * Turns latitude and longitude into pixel positions on two pictures, measures label widths from a
 * per-character pixel table, and follows a drag of the zone map inside its panel. CalculateLabelXY
 * uses CityLabelWidth to choose which side of the place its caption goes. TZoneMapDrag expects
 * Press, then any number of Move steps, then Release; all three share Grab, Position, Offset and
 * Last.
 */
#include "worldtime/ZoneMapLabels.h"

#include <algorithm>
#include <cmath>

namespace {
// Half to even, as the label rules round.
int Round(double x) {
  // std::nearbyint rounds in the current floating-point mode, so this relies on the default
  // round-to-nearest mode: 2.5 gives 2, 3.5 gives 4.
  return int(std::nearbyint(x));
}
} // namespace

int CharWidthClass(QChar c) {
  switch (c.unicode()) {
  case '\'':
  case ':':
  case 'I':
  case 'i':
  case 'l':
    return 3;
  case '(':
  case ')':
  case '*':
  case 'f':
  case 'j':
  case 't':
    return 5;
  case 'J':
  case 'k':
  case 'q':
  case 'r':
    return 6;
  case 'A':
  case 'B':
  case 'C':
  case 'D':
  case 'G':
  case 'N':
  case 'R':
  case 'S':
  case 'U':
  case 'V':
    return 8;
  case 'O':
  case 'Q':
  case 'm':
  case 'w':
    return 9;
  case 'M':
    return 10;
  case 'W':
    return 14;
  default:
    break;
  }
  // Outside the switch, digits, '+' and the letters in sevens are 7 wide; anything else, such as a
  // space or '.', is 4.
  const ushort u = c.unicode();
  if ((u >= '0' && u <= '9') || u == '+')
    return 7;
  static const QString sevens = QStringLiteral("EFHKLPTXYZabcdeghnopsuvxyz");
  return sevens.contains(c) ? 7 : 4;
}

int CityLabelWidth(const QString &text) {
  // Example: "* Rome" is 6 + 5 + 4 + 8 + 7 + 9 + 7 = 46; an empty text is 6.
  int width = 6;
  for (const QChar c : text)
    width += CharWidthClass(c);
  return width;
}

TLabelPoint CalculateLabelXYZ(double latitude, double longitude) {
  TLabelPoint p;
  // North of the equator rows count down from 87° at 125; south of it they start at 264. Latitude
  // 45 gives (87 - 45) * 1.5444 + 125 = 189.86, so 190.
  p.Top = latitude >= 0 ? Round((87 - latitude) * 1.5444 + 125) : Round(-latitude * 1.5444 + 264);
  p.Left = longitude >= 0 ? Round((180 - longitude) * 1.068) : Round(-longitude * 1.068 + 195);
  return p;
}

TCityLabel CalculateLabelXY(const QString &city, double latitude, double longitude) {
  TCityLabel label;
  label.Top =
      latitude >= 0 ? Round((87 - latitude) * 1.40555 + 83) : Round(-latitude * 1.40555 + 209.5);
  label.Left =
      longitude >= 0 ? Round((180 - longitude) * 1.57222) : Round(-longitude * 1.57222 + 283);
  label.Width = CityLabelWidth(QStringLiteral("* ") + city);
  label.Top -= 2;
  label.Left -= 3;
  // A label that would end past x 566 goes to the place's left: Left 560 with Width 46 becomes 560
  // - 46 + 12 = 526, and the caption becomes "Rome'".
  if (label.Left + label.Width > 566) {
    label.Left = label.Left - label.Width + 12;
    label.Caption = city + QLatin1Char('\'');
  } else {
    label.Left -= 3;
    label.Caption = QStringLiteral("' ") + city;
  }
  return label;
}

void TZoneMapDrag::Press(QPoint pointer, bool leftHeld) {
  Dragging = leftHeld;
  Grab = pointer;
}

bool TZoneMapDrag::Move(QPoint pointer, QSize panel) {
  if (!Dragging)
    return false;
  const int dx = pointer.x() - Grab.x();
  const int dy = pointer.y() - Grab.y();
  if (Last != Grab) {
    // An axis moves only while the map's far edge still reaches the panel's far edge and the new
    // position stays below 0; dx and dy are measured from Grab, not from Last.
    if (Position.x() - panel.width() >= -MapSize.width() && Position.x() + dx < 0) {
      Position.rx() += dx;
      Offset.setX(Position.x());
    }
    if (Position.y() - panel.height() >= -MapSize.height() && Position.y() + dy < 0) {
      Position.ry() += dy;
      Offset.setY(Position.y());
    }
  }
  Last = pointer;
  return true;
}

void TZoneMapDrag::Release(QPoint pointer, QSize panel) {
  Dragging = false;
  const int dx = pointer.x() - Grab.x();
  const int dy = pointer.y() - Grab.y();
  int left = Position.x(), top = Position.y();
  if (left - panel.width() >= -MapSize.width()) {
    left = std::min(left + dx, 0);
    Offset.setX(left);
  }
  if (top - panel.height() >= -MapSize.height())
    top = std::min(top + dy, 0);
  // The map's right and bottom edges are kept at or beyond the panel's: with a map 800 wide in a
  // panel 500 wide, a left of -370 becomes -300.
  left = std::max(left, panel.width() - MapSize.width());
  top = std::max(top, panel.height() - MapSize.height());
  Position = QPoint(left, top);
  Offset = Position;
  Last = pointer;
}
