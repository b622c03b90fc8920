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

// The unit a distance type is measured in for the labels, which name every type
// but miles as kilometres: 0 gives miles, 1, 2 and 3 kilometres.
double LibraryDistanceUnit(int distanceType);
// " miles" for type 0, " km" for the others.
QString DistanceUnitText(int distanceType);
// The distance to the nearest whole number (halves to even), without a unit.
QString DistanceText(double distance);
// "TZ: +05.50, 4168 miles".
QString ZoneAndDistanceText(const QString &zoneOffsetText, const QString &distanceText,
                            const QString &unitText);
// The favourite's ready-made position text in the chosen form.
QString PositionText(const TFavouriteEntry &favourite, bool degreesMinutes);

// The texts one refresh of the world locations works out for a favourite; the
// compare-locations window reads them within the same refresh.
struct TWorldLocationTexts {
  QString DistanceText; // from home, a whole number without unit
  QString UnitText;     // " miles" or " km"
  QString SunText;      // rise, transit and set
  QString TwilightText;
  QString PositionText; // decimal or degrees-minutes, as the option says
};

struct TWorldLocationsRun {
  std::array<TWorldLocationTexts, FavouriteCount> Favourites; // favourite n at n - 1
};
