#include "worldtime/NewCity.h"

#include "worldtime/Favourites.h"

#include <cmath>

namespace {
constexpr int kUserRecords = 8;

// A box's number, or nothing when the box is empty or not a number.
bool Number(const QString &text, double &value) {
  bool ok = false;
  value = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(value);
}

double NumberOrZero(const QString &text) {
  double value = 0;
  return Number(text, value) ? value : 0;
}

QString FiveDecimals(double value) { return QString::number(value, 'f', 5); }

// The user list read as eight records; ranks are line 15.
struct TUserPlaces {
  QString CountLine;
  std::array<TLocationRecord, kUserRecords> Records{};
  int Read = 0;
};

TUserPlaces ReadUserPlaces(const QStringList &file) {
  TUserPlaces places;
  places.CountLine = file.isEmpty() ? QStringLiteral("8") : file.first();
  for (int i = 0; i < kUserRecords && LocationRecordPresent(file, UserDefinedList, i); ++i) {
    places.Records[i] = ReadLocationRecord(file, UserDefinedList, i);
    places.Read = i + 1;
  }
  return places;
}

TUserPlacesResult Written(const TUserPlaces &places, const TLocationRecord &place) {
  TUserPlacesResult result;
  result.Ok = true;
  result.Lines << places.CountLine << QString();
  for (int i = 0; i < kUserRecords; ++i) {
    const TLocationRecord &r = places.Records[i];
    for (const QString &line : r)
      result.Lines << line;
    result.Lines << QString();
    if (r[LocationLine::City] == place[LocationLine::City] &&
        r[LocationLine::Country] == place[LocationLine::Country])
      result.NewPosition = i;
  }
  return result;
}
} // namespace

void ApplyDegreesMinutes(TNewCityInput &input) {
  if (!input.DegreesMinutes)
    return;
  input.LatitudeText =
      FiveDecimals(NumberOrZero(input.LatitudeDegrees) + NumberOrZero(input.LatitudeMinutes) / 60);
  input.LongitudeText = FiveDecimals(NumberOrZero(input.LongitudeDegrees) +
                                     NumberOrZero(input.LongitudeMinutes) / 60);
}

QString NewCityCheckMessage(const TNewCityInput &in) {
  if (in.City.isEmpty())
    return QStringLiteral("You must enter a city name!");
  if (in.Country.isEmpty())
    return QStringLiteral("You must enter a country name!");
  if (in.City == in.Country)
    return QStringLiteral("Please ensure the name of your city and country differ!");
  double latitude = 0, longitude = 0;
  const QString latitudeRange = QStringLiteral("Latitude must be between 0 and 90");
  const QString longitudeRange = QStringLiteral("Longitude must be between 0 and 180");
  if (!Number(in.LatitudeText, latitude))
    return latitudeRange;
  if (!Number(in.LongitudeText, longitude))
    return longitudeRange;
  if (latitude < 0 || latitude > 90)
    return latitudeRange;
  if (longitude < 0 || longitude > 180)
    return longitudeRange;
  if (in.NorthSouth < 0)
    return QStringLiteral("Latitude must be North or South!");
  if (in.WestEast < 0)
    return QStringLiteral("Longitude must be West or East!");
  const double dm[4] = {
      in.DegreesMinutes ? NumberOrZero(in.LatitudeMinutes) : 0,
      in.DegreesMinutes ? NumberOrZero(in.LongitudeMinutes) : 0,
      in.DegreesMinutes ? NumberOrZero(in.LatitudeDegrees) : 0,
      in.DegreesMinutes ? NumberOrZero(in.LongitudeDegrees) : 0};
  if (dm[0] < 0 || dm[0] > 59)
    return QStringLiteral("Latitude minutes must be in range 0 to 59!");
  if (dm[1] < 0 || dm[1] > 59)
    return QStringLiteral("Longitude minutes must be in range 0 to 59!");
  if (dm[2] < 0 || dm[2] > 90)
    return QStringLiteral("Latitude must be in range 0 to 90!");
  if (dm[3] < 0 || dm[3] > 180)
    return QStringLiteral("Longitude minutes must be in the range 0 to 180!");
  if (in.Rule) {
    // A month of "N/A" would be stored as month 13, which no rule can use.
    const bool valid = in.Begin[0] >= 0 && in.Begin[1] >= 0 && in.Begin[2] >= 0 &&
                       in.Begin[2] <= 11 && in.End[0] >= 0 && in.End[1] >= 0 &&
                       in.End[2] >= 0 && in.End[2] <= 11;
    if (!valid)
      return QStringLiteral("You have not selected valid dates for Daylight Saving Time!");
  }
  return QString();
}

TLocationRecord BuildNewCityRecord(const TNewCityInput &in) {
  using namespace LocationLine;
  TLocationRecord r;
  r[City] = in.City;
  r[Country] = in.Country;
  r[Latitude] = in.LatitudeText;
  r[NorthSouth] = in.NorthSouth == 0 ? QStringLiteral("N") : QStringLiteral("S");
  r[Longitude] = in.LongitudeText;
  r[WestEast] = in.WestEast == 0 ? QStringLiteral("W") : QStringLiteral("E");
  r[Zone] = QString::number(in.Zone + 1);
  if (in.Rule) {
    r[Daylight] = QStringLiteral("Yes");
    r[StartOrdinal] = QString::number(in.Begin[0]);
    r[StartWeekday] = QString::number(in.Begin[1]);
    r[StartMonth] = QString::number(in.Begin[2] + 1);
    r[EndOrdinal] = QString::number(in.End[0]);
    r[EndWeekday] = QString::number(in.End[1]);
    r[EndMonth] = QString::number(in.End[2] + 1);
  } else {
    r[Daylight] = QStringLiteral("No");
    for (int line = StartOrdinal; line <= EndMonth; ++line)
      r[line] = QStringLiteral("0");
  }
  return r;
}

TUserPlacesResult AddUserPlace(const QStringList &file, const TLocationRecord &place) {
  TUserPlaces places = ReadUserPlaces(file);
  int oldest = -1;
  for (int i = 0; i < kUserRecords; ++i)
    if (LocationLineInt(places.Records[i][LocationLine::Marker]) == 1 && oldest < 0)
      oldest = i;
  if (oldest < 0) {
    TUserPlacesResult refused;
    refused.Error = QStringLiteral(
        "Your user defined locations file has no oldest entry to replace, so nothing was "
        "saved.\rPlease restore your locations from the Options page.");
    return refused;
  }
  for (int i = 0; i < kUserRecords; ++i) {
    QString &rank = places.Records[i][LocationLine::Marker];
    if (i == oldest)
      continue;
    rank = QString::number((LocationLineInt(rank) + 7) % 8);
  }
  places.Records[oldest] = place;
  places.Records[oldest][LocationLine::Marker] = QStringLiteral("8");
  // Sorting by city uses the favourites' rule: seven passes of neighbour swaps.
  TFavouriteRecords sortable;
  sortable.Records = places.Records;
  SortFavouriteRecords(sortable);
  places.Records = sortable.Records;
  // The list always holds eight places: its count says so.
  places.CountLine = QStringLiteral("8");
  return Written(places, place);
}

TUserPlacesResult EditUserPlace(const QStringList &file, const TLocationRecord &place,
                                const QString &editRank) {
  TUserPlaces places = ReadUserPlaces(file);
  int target = -1;
  for (int i = 0; i < kUserRecords; ++i)
    if (places.Records[i][LocationLine::City] == place[LocationLine::City])
      target = i;
  if (target < 0) {
    TUserPlacesResult refused;
    refused.Error = QStringLiteral(
        "The location to amend is no longer in your user defined locations, so nothing was "
        "saved.");
    return refused;
  }
  places.Records[target] = place;
  places.Records[target][LocationLine::Marker] = editRank;
  places.CountLine = QStringLiteral("8");
  return Written(places, place);
}

std::array<std::array<int, 3>, 2> DaylightPreset(int preset) {
  // Weekday 6 is Sunday; months count from 0.
  switch (preset) {
  case 1:
    return {{{2, 6, 2}, {1, 6, 10}}};
  case 2:
    return {{{1, 6, 9}, {1, 6, 3}}};
  default:
    return {{{0, 6, 2}, {0, 6, 9}}};
  }
}
