// Checks the place files as shipped in the program folder against the layout the
// readers expect. A shipped file that is missing fails the test.
#include "support/TempProgramFolder.h"
#include "worldtime/HomeSettings.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/LocationStartup.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>

namespace {
std::string Std(const QString &s) {
  return s.toStdString();
}

// Returns an empty string when no shipped data folder is found, otherwise the folder with a
// trailing slash, so the path helpers below can take it as a prefix.
QString ShippedFolder() {
  const QString data = TempProgramFolder::ShippedData();
  return data.isEmpty() ? QString() : data + QLatin1Char('/');
}

// Checks the folder before the file, so a run without a shipped folder reports that rather than a
// missing file; both are ASSERTs, so the test stops at the first one that fails.
#define ASSERT_SHIPPED(path)                                                                       \
  ASSERT_FALSE(ShippedFolder().isEmpty()) << "no shipped program folder";                          \
  ASSERT_TRUE(QFileInfo::exists(path)) << "not shipped: " << Std(path)

// Accepts only a base-10 integer with no padding: the comparison with the trimmed text rejects "
// 5" or "5 ", so a record must hold the bare number.
bool StrictInt(const QString &text, int &value) {
  bool ok = false;
  value = text.toInt(&ok, 10);
  return ok && text == text.trimmed();
}

// Like StrictInt, but infinity and NaN are also refused, so the range checks that follow always
// compare real numbers.
bool StrictDouble(const QString &text, double &value) {
  bool ok = false;
  value = text.toDouble(&ok);
  return ok && std::isfinite(value) && text == text.trimmed();
}

// The result of ReadTimeZonesFile is not checked here; an unreadable file yields an empty list,
// which the count assertion in ZoneListOffsets catches.
TTimeZoneList ShippedZones() {
  TTimeZoneList zones;
  ReadTimeZonesFile(ShippedFolder(), zones);
  return zones;
}

TEST(ShippedLocations, ZoneListOffsets) {
  ASSERT_SHIPPED(TimeZonesPath(ShippedFolder()));
  const TTimeZoneList zones = ShippedZones();
  ASSERT_GT(zones.Count(), 0);
  // Zones are numbered from 1 up to Count.
  for (int z = 1; z <= zones.Count(); ++z) {
    double offset = 0;
    EXPECT_TRUE(StrictDouble(zones.ZoneOffsetText(z), offset))
        << "zone " << z << ": " << Std(zones.ZoneLine(z));
    EXPECT_GE(offset, -12.0) << "zone " << z;
    EXPECT_LE(offset, 14.0) << "zone " << z;
    // An offset is a whole number of quarter hours when four times it is an integer: 5.75 gives 23
    // and passes, 5.6 gives 22.4 and fails.
    EXPECT_DOUBLE_EQ(offset * 4, std::round(offset * 4))
        << "zone " << z << " is not a quarter hour";
    // A zone line of seven characters or fewer fails as having no name.
    EXPECT_GT(zones.ZoneLine(z).size(), 7) << "zone " << z << " has no name";
  }
}

// Every list: its count line matches its records, every record reads as a place
// with a zone of the zone list and a rule the readers understand, and no city
// name appears twice.
TEST(ShippedLocations, EveryListAndRecord) {
  ASSERT_SHIPPED(TimeZonesPath(ShippedFolder()));
  const TTimeZoneList zones = ShippedZones();
  for (int list = 0; list < LocationListCount; ++list) {
    const QString path = LocationListPath(ShippedFolder(), list);
    SCOPED_TRACE(Std(LocationListFile(list)));
    ASSERT_TRUE(QFileInfo::exists(path));
    QStringList lines;
    ASSERT_TRUE(ReadLocationListFile(ShippedFolder(), list, lines));
    int count = 0;
    ASSERT_FALSE(lines.isEmpty());
    // The first line holds the record count, and the second must be empty.
    ASSERT_TRUE(StrictInt(lines[0], count)) << "count line " << Std(lines[0]);
    EXPECT_GT(count, 0);
    EXPECT_TRUE(lines.value(1).isEmpty()) << "line 2 is written empty";
    const int span = LocationRecordSpan(list);
    // Each record takes span lines after the two header lines; for example, 3 records of 16 lines
    // need 2 + 48 = 50 lines.
    EXPECT_EQ(lines.size(), 2 + qsizetype(count) * span) << "records do not match the count";

    QSet<QString> cities;
    for (int k = 0; k < count; ++k) {
      const TLocationRecord r = ReadLocationRecord(lines, list, k);
      using namespace LocationLine;
      const std::string where = "record " + std::to_string(k) + " " + Std(r[City]);
      EXPECT_FALSE(r[City].isEmpty()) << where;
      EXPECT_FALSE(cities.contains(r[City])) << where << " appears twice";
      cities.insert(r[City]);
      EXPECT_FALSE(r[Country].isEmpty()) << where;
      double lat = 0, lon = 0;
      // Latitude and longitude are stored as unsigned magnitudes, and the hemisphere is given by
      // the N/S and W/E letters.
      EXPECT_TRUE(StrictDouble(r[Latitude], lat) && lat >= 0 && lat <= 90) << where;
      EXPECT_TRUE(StrictDouble(r[Longitude], lon) && lon >= 0 && lon <= 180) << where;
      EXPECT_TRUE(r[NorthSouth] == "N" || r[NorthSouth] == "S") << where;
      EXPECT_TRUE(r[WestEast] == "W" || r[WestEast] == "E") << where;
      int zone = 0;
      EXPECT_TRUE(StrictInt(r[Zone], zone) && zones.Contains(zone)) << where << " zone " << zone;
      EXPECT_TRUE(r[Daylight] == "Yes" || r[Daylight] == "No") << where;
      // The six rule lines from StartOrdinal are ordinal, weekday and month for the start, then
      // the same three for the end, as read at half offsets 0 and 3.
      int rule[6];
      for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(StrictInt(r[StartOrdinal + i], rule[i])) << where << " rule line " << i;
      if (r[Daylight] == "Yes") {
        for (int half : {0, 3}) {
          const int ordinal = rule[half], weekday = rule[half + 1], month = rule[half + 2];
          EXPECT_TRUE(month >= 1 && month <= 12) << where;
          EXPECT_TRUE(weekday >= 0 && weekday <= 7) << where;
          // Weekday 7 makes the ordinal a day of the month from 1 to 31; any other weekday allows
          // an ordinal only from 0 to 4.
          EXPECT_TRUE(weekday == 7 ? ordinal >= 1 && ordinal <= 31 : ordinal >= 0 && ordinal <= 4)
              << where;
        }
        // The rule must yield two distinct, nonzero days in a sample year.
        const TDaylightWindow w = DaylightWindowForYear(RuleFromRecord(r), 2024);
        EXPECT_NE(w.StartDay, 0) << where;
        EXPECT_NE(w.EndDay, 0) << where;
        EXPECT_NE(w.StartDay, w.EndDay) << where;
      } else {
        // Without daylight saving, all six rule values must be zero.
        for (int v : rule)
          EXPECT_EQ(v, 0) << where << ": no daylight saving, yet a rule";
      }
      int marker = 0;
      EXPECT_TRUE(StrictInt(r[Marker], marker)) << where << " marker " << Std(r[Marker]);
      if (span == 16) {
        EXPECT_TRUE(lines.value(2 + qsizetype(k) * 16 + 15).isEmpty())
            << where << ": the line after the record is not empty";
      }
    }
  }
}

TEST(ShippedLocations, FavouritesAndTheHomeKeysAgree) {
  const QString path = LocationListPath(ShippedFolder(), MemorisedList);
  ASSERT_SHIPPED(path);
  QStringList lines;
  ASSERT_TRUE(ReadLocationListFile(ShippedFolder(), MemorisedList, lines));
  ASSERT_EQ(LocationListDeclaredCount(lines), FavouriteCount);
  const QStringList cities = ReadLocationList(lines, MemorisedList);
  ASSERT_EQ(cities.size(), FavouriteCount);
  // Favourites must be strictly increasing by their Latin-1 bytes, which also rules out duplicate
  // cities.
  for (int i = 1; i < cities.size(); ++i)
    EXPECT_LT(cities[i - 1].toLatin1(), cities[i].toLatin1())
        << "favourites are kept sorted by city: " << Std(cities[i - 1]) << ", " << Std(cities[i]);

  int homeMarked = 0, homeMarks = 0, replaceMarks = 0;
  for (int k = 0; k < FavouriteCount; ++k) {
    const QString marker = ReadLocationRecord(lines, MemorisedList, k)[LocationLine::Marker];
    // Marker "8" flags the home favourite and "1" flags one to replace; homeMarked is 1-based.
    if (marker == "8") {
      ++homeMarks;
      homeMarked = k + 1;
    }
    replaceMarks += marker == "1";
  }
  EXPECT_EQ(homeMarks, 1) << "exactly one favourite is marked home";
  EXPECT_LE(replaceMarks, 1) << "more than one favourite marked for replacing";

  THomeKeys keys;
  ReadHomeKeys(ShippedFolder(), keys);
  EXPECT_EQ(keys.MemLocation, homeMarked) << "\"Mem Location: \" names another favourite";
  EXPECT_EQ(keys.Continent, MemorisedList);
  EXPECT_EQ(keys.MemContinent, MemorisedList);
  // LocationCode counts from 0 where MemLocation counts from 1.
  EXPECT_EQ(keys.LocationCode, keys.MemLocation - 1);
  EXPECT_EQ(keys.DaylightType, 0);
}

// Startup runs on a TempProgramFolder; FileError records a reported path only when that file does
// not exist, so errors about files that exist are not counted.
TEST(ShippedLocations, StartUpFindsTheHome) {
  ASSERT_SHIPPED(LocationListPath(ShippedFolder(), MemorisedList));
  TempProgramFolder folder;
  ASSERT_TRUE(folder.IsValid());
  TLocationStartupInput in;
  in.ProgramFolder = folder.Path();
  in.Year = 2024;
  in.Month = 7;
  in.Day = 1;
  in.Hour = 12;
  QStringList missing;
  in.FileError = [&missing](const QString &p) {
    if (!QFileInfo::exists(p))
      missing.append(p);
  };
  THomeLocation home;
  TTimeZoneList zones;
  TFavouriteTable favourites;
  int homeFavourite = 0;
  TSundialMarker marker;
  TNullLocationStartupView view;
  ASSERT_TRUE(LoadLocationsAtStartup(in, home, zones, favourites, homeFavourite, marker, view));
  EXPECT_TRUE(missing.isEmpty()) << Std(missing.join(", "));
  ASSERT_GE(homeFavourite, 1);
  // Favourite entries are indexed from 1.
  const TFavouriteEntry &favourite = favourites.Entry(homeFavourite);
  EXPECT_EQ(homeFavourite, home.MemLocation);
  EXPECT_EQ(Std(home.HomeRecord[LocationLine::City]), Std(favourite.City));
  // The home text begins with the city followed by ", " and carries a "], TZ: " part.
  EXPECT_TRUE(home.HomeLocationText.startsWith(home.HomeRecord[LocationLine::City] + ", "))
      << Std(home.HomeLocationText);
  EXPECT_TRUE(home.HomeLocationText.contains("], TZ: ")) << Std(home.HomeLocationText);
  EXPECT_DOUBLE_EQ(home.HomeTimeZone, favourite.ZoneOffset);
  for (int n = 1; n <= FavouriteCount; ++n)
    EXPECT_FALSE(favourites.Entry(n).ZoneOffsetText.isEmpty()) << n;
}
} // namespace
