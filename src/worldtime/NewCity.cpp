#include "worldtime/NewCity.h"

#include "platform/TypedNumber.h"
#include "worldtime/Favourites.h"

#include <cmath>

namespace {
constexpr int kUserRecords = 8;

// A box's number as the user typed it (the locale's decimal point or "."), or
// nothing when the box is empty or not a number.
bool Number(const QString &text, double &value) {
  const TTypedNumber read = ReadTypedNumber(text);
  value = read.Value;
  return read.Ok() && std::isfinite(value);
}

double NumberOrZero(const QString &text) {
  double value = 0;
  return Number(text, value) ? value : 0;
}

// The file's form of a coordinate: the C locale's point, whatever the user's.
QString FiveDecimals(double value) {
  return QString::number(value, 'f', 5);
}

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

// Why the eight records do not hold each age rank 1 to 8 once, or nothing.
QString RanksProblem(const std::array<TLocationRecord, kUserRecords> &records) {
  QStringList found;
  std::array<int, kUserRecords + 1> seen{};
  bool sound = true;
  for (const TLocationRecord &r : records) {
    const QString rank = r[LocationLine::Marker].trimmed();
    found << (rank.isEmpty() ? QStringLiteral("none") : rank);
    bool number = false;
    const int n = rank.toInt(&number);
    if (!number || n < 1 || n > kUserRecords || ++seen[n] > 1)
      sound = false;
  }
  if (sound)
    return QString();
  return QStringLiteral("Your user defined locations must each hold a different age from 1 to "
                        "8, but they hold ") +
         found.join(QStringLiteral(", ")) +
         QStringLiteral(", so nothing was saved.\rPlease restore your locations from the "
                        "Options page.");
}

TUserPlacesResult Refused(const QString &why) {
  TUserPlacesResult refused;
  refused.Error = why;
  return refused;
}

TUserPlacesResult Written(const TUserPlaces &places, const TLocationRecord &place) {
  // The last guard before the file: a rank twice or missing would make a later
  // addition replace the wrong place, or none.
  const QString problem = RanksProblem(places.Records);
  if (!problem.isEmpty())
    return Refused(problem);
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
  // An empty degrees or minutes box is refused: taken as 0 it would store a place
  // the user never gave.
  const auto outside = [&in](const QString &box, double high) {
    double value = 0;
    return in.DegreesMinutes && (!Number(box, value) || value < 0 || value > high);
  };
  if (outside(in.LatitudeMinutes, 59))
    return QStringLiteral("Latitude minutes must be in range 0 to 59!");
  if (outside(in.LongitudeMinutes, 59))
    return QStringLiteral("Longitude minutes must be in range 0 to 59!");
  if (outside(in.LatitudeDegrees, 90))
    return QStringLiteral("Latitude must be in range 0 to 90!");
  if (outside(in.LongitudeDegrees, 180))
    return QStringLiteral("Longitude minutes must be in the range 0 to 180!");
  if (in.Rule) {
    // A month of "N/A" would be stored as month 13, which no rule can use.
    const bool valid = in.Begin[0] >= 0 && in.Begin[1] >= 0 && in.Begin[2] >= 0 &&
                       in.Begin[2] <= 11 && in.End[0] >= 0 && in.End[1] >= 0 && in.End[2] >= 0 &&
                       in.End[2] <= 11;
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
  // The numbers the checks read, in the file's own form: never the text as
  // typed ("1e1", " 0,5 "), which another locale or reader would take otherwise.
  double latitude = 0, longitude = 0;
  r[Latitude] = Number(in.LatitudeText, latitude) ? CNumberText(latitude, 5) : in.LatitudeText;
  r[NorthSouth] = in.NorthSouth == 0 ? QStringLiteral("N") : QStringLiteral("S");
  r[Longitude] = Number(in.LongitudeText, longitude) ? CNumberText(longitude, 5) : in.LongitudeText;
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
  if (const QString problem = RanksProblem(places.Records); !problem.isEmpty())
    return Refused(problem);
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

TUserPlacesResult EditUserPlace(const QStringList &file, const TLocationRecord &place) {
  TUserPlaces places = ReadUserPlaces(file);
  if (const QString problem = RanksProblem(places.Records); !problem.isEmpty())
    return Refused(problem);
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
  // The amended place keeps its own age, whatever the Location page shows by now.
  const QString rank = places.Records[target][LocationLine::Marker];
  places.Records[target] = place;
  places.Records[target][LocationLine::Marker] = rank;
  places.CountLine = QStringLiteral("8");
  return Written(places, place);
}

bool DegreesMinutesBoxes(const QString &decimal, QString &degrees, QString &minutes) {
  double value = 0;
  if (!Number(decimal, value))
    return false;
  double whole = std::trunc(value);
  // Six decimals of a minute are finer than the five decimals of a degree that Save
  // writes, so the place comes back as it was.
  double minutesValue = std::round(std::abs(value - whole) * 60 * 1e6) / 1e6;
  if (minutesValue >= 60) {
    whole += value < 0 ? -1 : 1;
    minutesValue = 0;
  }
  QString m = QString::number(minutesValue, 'f', 6);
  while (m.endsWith(QLatin1Char('0')))
    m.chop(1);
  if (m.endsWith(QLatin1Char('.')))
    m.chop(1);
  if (m.indexOf(QLatin1Char('.')) == 1 || m.size() == 1)
    m.prepend(QLatin1Char('0'));
  degrees = QString::number(whole, 'f', 0);
  minutes = m;
  return true;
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
