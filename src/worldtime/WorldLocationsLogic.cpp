/*
 * Works out which part of the day a favourite's clock is in by comparing the clock's fraction of
 * the day with that favourite's sun fractions, picks the display colours for that day part, and
 * builds the distance, zone and position texts the location displays show.
 */
#include "worldtime/WorldLocationsLogic.h"

#include <cmath>

TDayPart DayPartOf(int hours, int minutes, const TSunFractions &sun) {
  // The clock time as a fraction of the day, on the same scale as the sun fractions: 18:30 gives
  // 18.5 / 24 ≈ 0.771.
  const double t = (hours + minutes / 60.0) / 24.0;
  // Night is tested first, so a time outside the twilight span is night before sunrise or sunset
  // are compared.
  if (t < sun.TwilightStart || t > sun.TwilightEnd)
    return DayPartNight;
  if (t < sun.Sunrise)
    return DayPartMorningTwilight;
  if (t <= sun.Sunset)
    return DayPartDay;
  return DayPartEveningTwilight;
}

TDayPartColours DayPartColours(TDayPart part, bool homeFavourite) {
  const QColor black(0, 0, 0), white(255, 255, 255), grey(128, 128, 128);
  const QColor navy(0, 0, 128), maroon(128, 0, 0);
  switch (part) {
  case DayPartDay:
    // The braces give background first, then text: the home favourite always keeps a grey
    // background.
    return homeFavourite ? TDayPartColours{grey, white} : TDayPartColours{white, black};
  case DayPartMorningTwilight:
    return homeFavourite ? TDayPartColours{grey, navy} : TDayPartColours{navy, white};
  case DayPartEveningTwilight:
    return homeFavourite ? TDayPartColours{grey, maroon} : TDayPartColours{maroon, white};
  case DayPartNight:
  default:
    return homeFavourite ? TDayPartColours{grey, black} : TDayPartColours{black, white};
  }
}

double LibraryDistanceUnit(int distanceType) {
  return distanceType >= 0 && distanceType <= 3 ? double(distanceType) : 1.0;
}

QString DistanceUnitText(int distanceType) {
  switch (distanceType) {
  case 0:
    return QStringLiteral(" miles");
  case 2:
    return QStringLiteral(" Earth radii");
  case 3:
    return QStringLiteral(" AU");
  default:
    return QStringLiteral(" km");
  }
}

QString DistanceText(double distance, int distanceType) {
  // A non-finite distance reads "0" rather than printing an infinity or NaN.
  if (!std::isfinite(distance))
    return QStringLiteral("0");
  if (distanceType == 2)
    return QString::number(distance, 'f', 2);
  if (distanceType == 3)
    return QString::number(distance, 'f', 6);
  // std::nearbyint rounds in the current floating-point mode; under the default mode 1234.5 gives
  // 1234.
  return QString::number(static_cast<qint64>(std::nearbyint(distance)));
}

QString ZoneAndDistanceText(const QString &zoneOffsetText, const QString &distanceText,
                            const QString &unitText) {
  return QStringLiteral("TZ: ") + zoneOffsetText + QStringLiteral(", ") + distanceText + unitText;
}

QString PositionText(const TFavouriteEntry &favourite, bool degreesMinutes) {
  return degreesMinutes ? favourite.DegreesMinutesText : favourite.DecimalText;
}
