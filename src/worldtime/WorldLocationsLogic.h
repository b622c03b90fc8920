#pragma once

// The location side of the world-clock displays: which part of the day a
// favourite's clock is in, the colours that part of the day gives its displays,
// and the zone-and-distance text.

#include "worldtime/FavouriteTable.h"

#include <QColor>
#include <QString>

#include <array>

// The day-part codes every display and the compare window share.
enum TDayPart : int {
  DayPartNight = 0,
  DayPartDay = 1,
  DayPartMorningTwilight = 2,
  DayPartEveningTwilight = 3,
};

// A favourite's sun times as fractions of its clock day (hours / 24).
struct TSunFractions {
  double Sunrise = 0, Sunset = 0, TwilightStart = 0, TwilightEnd = 0;
};

// The day part of clock time hours:minutes. Before the twilight start or after its
// end: night; from the twilight start up to (not including) sunrise: morning
// twilight; sunrise to sunset, both included: day; after sunset up to and
// including the twilight end: evening twilight.
TDayPart DayPartOf(int hours, int minutes, const TSunFractions &sun);

// The colours of a day part: the home favourite's displays stay grey and carry
// the day part in their text colour (white by day, black at night).
struct TDayPartColours {
  QColor Background, Text;
};
TDayPartColours DayPartColours(TDayPart part, bool homeFavourite);

// The unit the library measures a distance type in: the type itself (0 miles,
// 1 kilometres, 2 Earth radii, 3 astronomical units); anything else is kilometres.
double LibraryDistanceUnit(int distanceType);
// " miles", " km", " Earth radii" or " AU": the labels name the unit measured in.
QString DistanceUnitText(int distanceType);
// The distance without a unit: miles and kilometres to the nearest whole number
// (halves to even); Earth radii with two decimals and astronomical units with six,
// since places on Earth are a few radii and a ten-thousandth of an AU apart.
QString DistanceText(double distance, int distanceType = 1);
// "TZ: +05.50, 4168 miles".
QString ZoneAndDistanceText(const QString &zoneOffsetText, const QString &distanceText,
                            const QString &unitText);
// The favourite's ready-made position text in the chosen form.
QString PositionText(const TFavouriteEntry &favourite, bool degreesMinutes);

// The texts one refresh of the world locations works out for a favourite; the
// compare-locations window reads them within the same refresh.
struct TWorldLocationTexts {
  QString DistanceText; // from home, without unit
  QString UnitText;     // " miles" or " km"
  QString SunText;      // rise, transit and set
  QString TwilightText;
  QString PositionText; // decimal or degrees-minutes, as the option says
};

struct TWorldLocationsRun {
  std::array<TWorldLocationTexts, FavouriteCount> Favourites; // favourite n at n - 1
};
