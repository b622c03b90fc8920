// Shipped places on the clock of their zone in the system's zone database: the
// home on a PC in another zone and every world clock show what that zone shows,
// computed here from the zone database itself, so the test follows its updates
// (Morocco's Ramadan hour is a prediction that moves with it).
#include "worldtime/PlaceClock.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"
#include "support/PcZone.h"
#include "support/TempProgramFolder.h"
#include "worldtime/FavouriteTable.h"
#include "worldtime/HomeZone.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/WorldClocksLogic.h"

#include <QFile>
#include <QLocale>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

std::string Std(const QString &text) {
  return text.toStdString();
}

QString ShippedFolder() {
  const QString data = TempProgramFolder::ShippedData();
  return data.isEmpty() ? QString() : data + QLatin1Char('/');
}

// The zone list and the places' zones as a start reads them.
TTimeZoneList ShippedZones() {
  TTimeZoneList zones;
  ReadTimeZonesFile(ShippedFolder(), zones);
  zones.Places = ReadPlaceZonesFile(ShippedFolder()).Places;
  return zones;
}

// Every shipped record: the nine regions, the user-defined places and the favourites.
QList<TLocationRecord> ShippedRecords() {
  QList<TLocationRecord> records;
  for (int list = 0; list < LocationListCount; ++list) {
    QStringList lines;
    if (!ReadLocationListFile(ShippedFolder(), list, lines))
      continue;
    for (int k = 0; LocationRecordPresent(lines, list, k); ++k)
      records << ReadLocationRecord(lines, list, k);
  }
  return records;
}

std::optional<TLocationRecord> ShippedPlace(const QList<TLocationRecord> &records,
                                            const QString &city, const QString &country) {
  for (const TLocationRecord &r : records)
    if (r[LocationLine::City] == city && r[LocationLine::Country] == country)
      return r;
  return std::nullopt;
}

QDateTime Utc(int y, int m, int d, int h, int min) {
  return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}

// One record as the only favourite.
TFavouriteTable OneFavourite(const TLocationRecord &record, const TTimeZoneList &zones) {
  QStringList lines{QStringLiteral("1"), QString()};
  for (const QString &line : record)
    lines << line;
  lines << QString();
  TFavouriteTable table;
  int homeIndex = 1;
  LoadFavouriteTable(lines, zones, TFavouriteLoadInput{}, table, homeIndex);
  return table;
}

THomeLocation HomeAt(const TLocationRecord &record, const TTimeZoneList &zones) {
  THomeLocation home;
  home.HomeRecord = record;
  TSundialMarker marker;
  ApplyHomeRecord(record, zones, THomeApplyInput{}, home, marker);
  return home;
}

struct TPlaceCase {
  const char *City;
  const char *Country;
  const char *Zone;
  std::vector<QDateTime> Instants;
};

// The places whose law no yearly rule of the records can say, at the instants
// where the rule went wrong and at others of the same kinds, and controls.
const std::vector<TPlaceCase> &PlaceCases() {
  static const std::vector<TPlaceCase> cases = {
      {"Casablanca",
       "Morocco",
       "Africa/Casablanca",
       {Utc(2027, 3, 1, 12, 0), Utc(2026, 3, 1, 12, 0), Utc(2027, 7, 1, 12, 0)}},
      {"Ciudad Juárez",
       "Mexico",
       "America/Ciudad_Juarez",
       {Utc(2027, 1, 15, 12, 0), Utc(2027, 7, 15, 12, 0), Utc(2027, 3, 14, 9, 30)}},
      {"Jerusalem",
       "Israel",
       "Asia/Jerusalem",
       {Utc(2030, 3, 23, 12, 0), Utc(2027, 3, 26, 0, 30), Utc(2027, 10, 31, 0, 30)}},
      {"Cairo",
       "Egypt",
       "Africa/Cairo",
       {Utc(2030, 10, 28, 12, 0), Utc(2027, 4, 30, 12, 0), Utc(2027, 10, 29, 12, 0)}},
      {"Santiago",
       "Chile",
       "America/Santiago",
       {Utc(2029, 4, 5, 12, 0), Utc(2030, 4, 4, 12, 0), Utc(2027, 9, 5, 12, 0)}},
      {"Gaza",
       "Palestine",
       "Asia/Gaza",
       {Utc(2027, 10, 25, 12, 0), Utc(2027, 3, 28, 12, 0), Utc(2027, 4, 3, 12, 0)}},
      {"Havana",
       "Cuba",
       "America/Havana",
       {Utc(2027, 3, 14, 5, 30), Utc(2027, 11, 7, 4, 30), Utc(2027, 11, 7, 5, 30)}},
      {"Beirut",
       "Lebanon",
       "Asia/Beirut",
       {Utc(2027, 3, 27, 23, 30), Utc(2027, 10, 30, 21, 30), Utc(2027, 10, 30, 22, 30)}},
      {"London",
       "United Kingdom",
       "Europe/London",
       {Utc(2027, 3, 28, 0, 30), Utc(2027, 3, 28, 1, 30), Utc(2027, 10, 31, 0, 30),
        Utc(2027, 10, 31, 1, 30)}},
      {"Sydney",
       "Australia",
       "Australia/Sydney",
       {Utc(2027, 4, 3, 15, 30), Utc(2027, 4, 3, 16, 30), Utc(2027, 10, 2, 16, 30)}},
      {"Tokyo", "Japan", "Asia/Tokyo", {Utc(2027, 1, 15, 12, 0), Utc(2027, 7, 15, 23, 30)}},
      {"Kolkata", "India", "Asia/Kolkata", {Utc(2027, 1, 15, 12, 0), Utc(2027, 7, 15, 20, 45)}},
  };
  return cases;
}

// What a person in the place sees on their phone at `utc`.
QDateTime ZoneReading(const char *zone, const QDateTime &utc) {
  return utc.toTimeZone(QTimeZone(zone));
}

void ExpectWorldClock(const TFavouriteTable &loaded, const QDateTime &utc, const QDateTime &want,
                      const std::string &where) {
  TFavouriteTable table = loaded;
  ReevaluateFavouriteDaylightAt(table, 0, utc);
  const TPcClockReading at{utc.date().year(), utc.date().month(), utc.date().day(),
                           utc.time().hour(), utc.time().minute()};
  const TFavouriteClock clock = WorldClockRowsAt(at, at, table, 1, true)[0].Clock;
  EXPECT_EQ(QDate(clock.Year, clock.Month, clock.Day), want.date()) << where;
  EXPECT_EQ(QTime(clock.Hours, clock.Minutes), QTime(want.time().hour(), want.time().minute()))
      << where;
}

void ExpectHomeOnUtcPc(const THomeLocation &home, const QDateTime &utc, const QDateTime &want,
                       const std::string &where) {
  TFixedClock clock(utc);
  SetClock(&clock);
  SetHomeClock([&home](const QDateTime &at) { return HomeUtcOffsets(home, at); });
  const QDateTime now = HomeNow();
  EXPECT_FALSE(PcZoneIsHome()) << where;
  EXPECT_EQ(now.date(), want.date()) << where;
  EXPECT_EQ(now.time(), want.time()) << where;
  EXPECT_EQ(now.toUTC(), utc) << where;
  SetHomeClock({});
  SetClock(nullptr);
}

TEST(PlaceClock, ShippedPlacesShowTheirZonesTimeAsWorldClockAndAsHome) {
  TPcZone pc("UTC");
  const TTimeZoneList zones = ShippedZones();
  const QList<TLocationRecord> records = ShippedRecords();
  ASSERT_FALSE(records.isEmpty()) << "no shipped program folder";
  for (const TPlaceCase &c : PlaceCases()) {
    const std::optional<TLocationRecord> record =
        ShippedPlace(records, QString::fromUtf8(c.City), QString::fromUtf8(c.Country));
    ASSERT_TRUE(record) << c.City;
    ASSERT_TRUE(QTimeZone(c.Zone).isValid()) << c.Zone << " is not in this system's database";
    const TFavouriteTable favourite = OneFavourite(*record, zones);
    const THomeLocation home = HomeAt(*record, zones);
    for (const QDateTime &utc : c.Instants) {
      const QDateTime want = ZoneReading(c.Zone, utc);
      const std::string where = std::string(c.City) + " at " + Std(utc.toString(Qt::ISODate)) +
                                " (" + c.Zone + " " + Std(want.toString(Qt::ISODate)) + ")";
      ExpectWorldClock(favourite, utc, want, "world clock, " + where);
      ExpectHomeOnUtcPc(home, utc, want, "home on a UTC PC, " + where);
    }
  }
}

// A place on a half-hour zone: the zone's half hour, never the rule's whole hour.
TEST(PlaceClock, HalfHourZoneKeepsItsHalfHour) {
  TPcZone pc("UTC");
  TTimeZoneList zones;
  zones.Lines = {QStringLiteral("(+10.50) Lord Howe Island")};
  TLocationRecord lordHowe = {"Lord Howe Island",
                              "Australia",
                              "31.55",
                              "S",
                              "159.08",
                              "E",
                              "1",
                              "Yes",
                              "1",
                              "6",
                              "10",
                              "1",
                              "6",
                              "4",
                              "0"};
  zones.Places = ParsePlaceZones({PlaceZoneKey(lordHowe) + "\tAustralia/Lord_Howe"}).Places;
  const TFavouriteTable favourite = OneFavourite(lordHowe, zones);
  const THomeLocation home = HomeAt(lordHowe, zones);
  for (const QDateTime &utc : {Utc(2027, 1, 15, 12, 0), Utc(2027, 7, 15, 12, 0),
                               Utc(2027, 4, 3, 14, 45), Utc(2027, 10, 2, 15, 45)}) {
    const QDateTime want = ZoneReading("Australia/Lord_Howe", utc);
    const std::string where = Std(utc.toString(Qt::ISODate));
    ExpectWorldClock(favourite, utc, want, "world clock " + where);
    ExpectHomeOnUtcPc(home, utc, want, "home " + where);
  }
}

// A place the user defined keeps its own zone line and rule.
TEST(PlaceClock, UserDefinedPlaceKeepsItsRule) {
  TTimeZoneList zones;
  zones.Lines = {QStringLiteral("(+01.00) Home")};
  zones.Places = ShippedZones().Places;
  // Casablanca's lines, moved: it is not the shipped place any more.
  const TLocationRecord moved = {"Casablanca", "Morocco", "33.60", "N", "7.61", "W",  "1", "Yes",
                                 "0",          "6",       "3",     "0", "6",    "10", "0"};
  const TPlaceClock clock = PlaceClockOf(moved, zones);
  EXPECT_FALSE(clock.OnZoneClock());
  EXPECT_EQ(PlaceUtcOffset(clock, 0, Utc(2027, 3, 1, 12, 0)), 3600);
  EXPECT_EQ(PlaceUtcOffset(clock, 0, Utc(2027, 7, 1, 12, 0)), 7200);
}

// A shipped place on its zone's clock (`clock` gets it) whose summer time at
// `utc` is `active`, as its own clock and its world clock's mark both read it.
void ExpectZoneSummerTime(const TLocationRecord &record, const TTimeZoneList &zones,
                          const QDateTime &utc, bool active, const std::string &where,
                          TPlaceClock &clock) {
  clock = PlaceClockOf(record, zones);
  ASSERT_TRUE(clock.OnZoneClock()) << where;
  EXPECT_EQ(PlaceSummerTimeAt(clock, 0, utc), active) << where;
  TFavouriteTable favourite = OneFavourite(record, zones);
  ReevaluateFavouriteDaylightAt(favourite, 0, utc);
  EXPECT_EQ(favourite.Entry(1).InEffect, active) << "world clock, " << where;
}

// Summer time is an offset above the place's zone line; the zone's own flags call
// Dublin's winter and Morocco's Ramadan summer time.
TEST(PlaceClock, DaylightSavingIsAnOffsetAboveTheZoneLine) {
  TPcZone pc("UTC");
  const TTimeZoneList zones = ShippedZones();
  const QList<TLocationRecord> records = ShippedRecords();
  struct Case {
    const char *City, *Country;
    QDateTime Utc;
    bool Active;
  } const cases[] = {
      {"Dublin", "Ireland", Utc(2027, 1, 15, 12, 0), false},
      {"Dublin", "Ireland", Utc(2027, 7, 15, 12, 0), true},
      {"Casablanca", "Morocco", Utc(2027, 3, 1, 12, 0), false},
      {"Casablanca", "Morocco", Utc(2027, 7, 1, 12, 0), false},
      {"London", "United Kingdom", Utc(2027, 10, 31, 0, 59), true},
      {"London", "United Kingdom", Utc(2027, 10, 31, 1, 0), false},
  };
  for (const Case &c : cases) {
    const std::optional<TLocationRecord> record =
        ShippedPlace(records, QString::fromUtf8(c.City), QString::fromUtf8(c.Country));
    ASSERT_TRUE(record) << c.City;
    const std::string where = std::string(c.City) + " " + Std(c.Utc.toString(Qt::ISODate));
    TPlaceClock clock;
    ASSERT_NO_FATAL_FAILURE(ExpectZoneSummerTime(*record, zones, c.Utc, c.Active, where, clock));

    const THomeLocation home = HomeAt(*record, zones);
    TFixedClock now(c.Utc);
    SetClock(&now);
    SetHomeClock([&home](const QDateTime &at) { return HomeUtcOffsets(home, at); });
    EXPECT_EQ(HomeSummerTimeNow(), c.Active) << where;
    EXPECT_EQ(CaptionWithDaylight(home.HomeLocationZoneText, HomeSummerTimeNow())
                  .endsWith(c.Active ? "DST: Active" : "DST: Inactive"),
              true)
        << where;
    SetHomeClock({});
    SetClock(nullptr);
  }
}

// The zone question for shipped homes: a PC in the home's own zone keeps the
// home's clock, Morocco's Ramadan hour below its zone line included, so the
// question does not ask; "DST: Active" on that PC is the home's offset above its
// zone line.
TEST(PlaceClock, PcInTheHomesZoneMatchesItWhateverTheYearBrings) {
  const TTimeZoneList zones = ShippedZones();
  const QList<TLocationRecord> records = ShippedRecords();
  struct Case {
    const char *City, *Country, *PcZone;
    bool Match;
  } const cases[] = {
      {"Casablanca", "Morocco", "Africa/Casablanca", true},
      {"Casablanca", "Morocco", "UTC", false},
      {"Casablanca", "Morocco", "Africa/Lagos", false},
      {"London", "United Kingdom", "Europe/London", true},
      {"London", "United Kingdom", "UTC", false},
      {"Sydney", "Australia", "Australia/Sydney", true},
      {"Sydney", "Australia", "Australia/Brisbane", false},
  };
  // From before Ramadan and from the middle of it: each year ahead holds one.
  for (const QDateTime &from : {Utc(2026, 12, 14, 5, 47), Utc(2027, 3, 1, 12, 0)})
    for (const Case &c : cases) {
      const std::string where = std::string(c.City) + " on a PC in " + c.PcZone + " from " +
                                Std(from.toString(Qt::ISODate));
      const std::optional<TLocationRecord> record =
          ShippedPlace(records, QString::fromUtf8(c.City), QString::fromUtf8(c.Country));
      ASSERT_TRUE(record) << c.City;
      const QTimeZone pc(c.PcZone);
      ASSERT_TRUE(pc.isValid()) << c.PcZone;
      const THomeLocation home = HomeAt(*record, zones);
      const auto homeOffsets = [&home](const QDateTime &at) { return HomeUtcOffsets(home, at); };
      const auto pcOffset = [&pc](const QDateTime &utc) { return pc.offsetFromUtc(utc); };
      EXPECT_EQ(PcZoneMatchesHome(homeOffsets, pcOffset, from), c.Match) << where;
    }

  // On the Casablanca PC: in Ramadan and in July the home keeps no summer time,
  // and the clock is the PC's own.
  TPcZone pcZone("Africa/Casablanca");
  const std::optional<TLocationRecord> casablanca =
      ShippedPlace(records, QStringLiteral("Casablanca"), QStringLiteral("Morocco"));
  ASSERT_TRUE(casablanca);
  const THomeLocation home = HomeAt(*casablanca, zones);
  for (const QDateTime &utc : {Utc(2027, 3, 1, 12, 0), Utc(2027, 7, 1, 12, 0)}) {
    const std::string where = Std(utc.toString(Qt::ISODate));
    TFixedClock now(utc);
    SetClock(&now);
    SetHomeClock([&home](const QDateTime &at) { return HomeUtcOffsets(home, at); });
    EXPECT_TRUE(PcZoneIsHome()) << where;
    EXPECT_FALSE(PcZoneDiffersFromHome()) << where;
    EXPECT_FALSE(HomeSummerTimeNow()) << where;
    EXPECT_EQ(HomeNow().offsetFromUtc(), QTimeZone("Africa/Casablanca").offsetFromUtc(utc))
        << where;
    SetHomeClock({});
    SetClock(nullptr);
  }
}

// The year's window (the calendar's and the reports'): the days the zone goes
// above its zone line and back; none for Morocco, whose changes go below it.
TEST(PlaceClock, DaylightWindowOfAYearFollowsTheZone) {
  const TTimeZoneList zones = ShippedZones();
  const QList<TLocationRecord> records = ShippedRecords();
  const auto window = [&](const char *city, const char *country, int year, int daylightType = 0) {
    const std::optional<TLocationRecord> record =
        ShippedPlace(records, QString::fromUtf8(city), QString::fromUtf8(country));
    EXPECT_TRUE(record) << city;
    THomeLocation home = HomeAt(record.value_or(TLocationRecord{}), zones);
    home.DaylightType = daylightType;
    return HomeDaylightWindow(home, year);
  };
  // The day of the year of the first change in `year` that takes the zone from
  // `from` seconds to `to`.
  const auto changeDay = [](const char *zone, int year, int standard, bool up) {
    const QTimeZone z(zone);
    int before = z.offsetFromUtc(Utc(year - 1, 12, 31, 12, 0));
    for (const QTimeZone::OffsetData &d :
         z.transitions(Utc(year - 1, 12, 31, 12, 0), Utc(year + 1, 1, 1, 12, 0))) {
      const QDate day = d.atUtc.addSecs(before).date();
      const bool goesUp = before <= standard && d.offsetFromUtc > standard;
      const bool goesDown = before > standard && d.offsetFromUtc <= standard;
      before = d.offsetFromUtc;
      if (day.year() == year && (up ? goesUp : goesDown))
        return day.dayOfYear();
    }
    return 0;
  };
  EXPECT_EQ(window("Casablanca", "Morocco", 2027), TDaylightWindow{});
  EXPECT_EQ(window("Tokyo", "Japan", 2027), TDaylightWindow{});
  EXPECT_EQ(window("London", "United Kingdom", 2027),
            (TDaylightWindow{QDate(2027, 3, 28).dayOfYear(), QDate(2027, 10, 31).dayOfYear()}));
  const TDaylightWindow sydney = window("Sydney", "Australia", 2027);
  EXPECT_EQ(sydney, (TDaylightWindow{changeDay("Australia/Sydney", 2027, 36000, true),
                                     changeDay("Australia/Sydney", 2027, 36000, false)}));
  EXPECT_GT(sydney.StartDay, sydney.EndDay) << "a southern summer runs across the new year";
  EXPECT_EQ(window("London", "United Kingdom", 2027, 2), TDaylightWindow{})
      << "daylight saving switched off";
  const TDaylightWindow cairo = window("Cairo", "Egypt", 2030);
  EXPECT_EQ(cairo, (TDaylightWindow{changeDay("Africa/Cairo", 2030, 7200, true),
                                    changeDay("Africa/Cairo", 2030, 7200, false)}));
}

// A place is on its zone's clock only while its record is the one shipped: a
// place the user made with a shipped place's name and coordinates, or a shipped
// one whose zone line or rule the user changed, keeps its own zone line and rule,
// on the world clocks and as the home.
TEST(PlaceClock, OnlyTheShippedRecordKeepsItsZonesClock) {
  TPcZone pc("UTC");
  const TTimeZoneList zones = ShippedZones();
  const QList<TLocationRecord> records = ShippedRecords();
  const auto shipped = [&](const char *city, const char *country) {
    const std::optional<TLocationRecord> r =
        ShippedPlace(records, QString::fromUtf8(city), QString::fromUtf8(country));
    EXPECT_TRUE(r) << city;
    return r.value_or(TLocationRecord{});
  };
  using namespace LocationLine;
  // Line 23 of the zone list is +03.00.
  TLocationRecord parisAtThree = shipped("Paris", "France");
  parisAtThree[Zone] = "23";
  parisAtThree[Daylight] = "No";
  TLocationRecord parisMoreDigits = shipped("Paris", "France");
  parisMoreDigits[Latitude] = "48.850";
  // A shipped user-defined place (Reykjavik keeps no summer time) given the
  // European rule by its user.
  TLocationRecord reykjavikWithRule = shipped("Reykjavik", "Iceland");
  reykjavikWithRule[Daylight] = "Yes";
  for (const auto &[line, value] : {std::pair{StartOrdinal, "0"},
                                    {StartWeekday, "6"},
                                    {StartMonth, "3"},
                                    {EndOrdinal, "0"},
                                    {EndWeekday, "6"},
                                    {EndMonth, "10"}})
    reykjavikWithRule[line] = value;
  // Reykjavik moved to the zone line +01.00, its rule as shipped (none).
  TLocationRecord reykjavikAtOne = shipped("Reykjavik", "Iceland");
  reykjavikAtOne[Zone] = "18";
  // Tokyo's unused rule lines rewritten: a place without summer time has no rule.
  TLocationRecord tokyoOtherRuleLines = shipped("Tokyo", "Japan");
  tokyoOtherRuleLines[StartMonth] = "4";
  // New York's rule changed to end a month early.
  TLocationRecord newYorkEarlyEnd = shipped("New York", "USA");
  newYorkEarlyEnd[EndMonth] = "10";

  struct Case {
    const char *What;
    TLocationRecord Record;
    bool OnZoneClock;
    QDateTime Utc;
    int WantOffset; // seconds east at Utc
  } const cases[] = {
      {"shipped Paris", shipped("Paris", "France"), true, Utc(2026, 12, 15, 6, 59), 3600},
      {"user's Paris at +3", parisAtThree, false, Utc(2026, 12, 15, 6, 59), 3 * 3600},
      {"Paris with another spelling of its latitude", parisMoreDigits, true,
       Utc(2026, 12, 15, 6, 59), 3600},
      {"Reykjavik given a summer rule", reykjavikWithRule, false, Utc(2027, 7, 1, 12, 0), 3600},
      {"Reykjavik moved to +1", reykjavikAtOne, false, Utc(2027, 1, 15, 12, 0), 3600},
      {"Tokyo with other unused rule lines", tokyoOtherRuleLines, true, Utc(2027, 7, 1, 12, 0),
       9 * 3600},
      // The zone ends summer time on 7 November 2027, the user's rule on 3 October.
      {"New York ending in October", newYorkEarlyEnd, false, Utc(2027, 11, 3, 12, 0), -5 * 3600},
  };
  for (const Case &c : cases) {
    const TPlaceClock clock = PlaceClockOf(c.Record, zones);
    EXPECT_EQ(clock.OnZoneClock(), c.OnZoneClock) << c.What;
    const QDateTime want = c.Utc.toOffsetFromUtc(c.WantOffset);
    ExpectWorldClock(OneFavourite(c.Record, zones), c.Utc, want,
                     std::string("world clock, ") + c.What);
    ExpectHomeOnUtcPc(HomeAt(c.Record, zones), c.Utc, want, std::string("home, ") + c.What);
  }
}

// Summer time is an offset above the standard offset of its own day, which moves
// with the law: Almaty kept +6 all year until March 2024 and Paraguay kept -4 with
// summer time until October 2024, while their zone lines hold today's +5 and -3.
// Dublin's summer and Morocco's Ramadan stay as they are.
TEST(PlaceClock, SummerTimeIsMeasuredAgainstTheStandardOffsetOfItsDay) {
  TPcZone pc("UTC");
  TFixedClock today(Utc(2026, 12, 15, 12, 0));
  SetClock(&today);
  const TTimeZoneList zones = ShippedZones();
  const QList<TLocationRecord> records = ShippedRecords();
  const auto doy = [](int y, int m, int d) { return QDate(y, m, d).dayOfYear(); };
  struct Case {
    const char *City, *Country;
    QDateTime Utc;
    bool Active;
    TDaylightWindow Window; // of the year of Utc
  } const cases[] = {
      {"Almaty", "Kazakhstan", Utc(2023, 7, 1, 12, 0), false, {}},
      {"Almaty", "Kazakhstan", Utc(2023, 1, 15, 12, 0), false, {}},
      {"Almaty", "Kazakhstan", Utc(2024, 2, 15, 12, 0), false, {}},
      {"Almaty", "Kazakhstan", Utc(2026, 7, 1, 12, 0), false, {}},
      {"Asunción", "Paraguay", Utc(2023, 1, 15, 12, 0), true, {doy(2023, 10, 1), doy(2023, 3, 26)}},
      {"Asunción", "Paraguay", Utc(2023, 7, 1, 12, 0), false, {doy(2023, 10, 1), doy(2023, 3, 26)}},
      {"Asunción", "Paraguay", Utc(2026, 7, 1, 12, 0), false, {}},
      {"Dublin", "Ireland", Utc(2023, 7, 1, 12, 0), true, {doy(2023, 3, 26), doy(2023, 10, 29)}},
      {"Dublin", "Ireland", Utc(2023, 1, 15, 12, 0), false, {doy(2023, 3, 26), doy(2023, 10, 29)}},
      {"Casablanca", "Morocco", Utc(2023, 4, 1, 12, 0), false, {}},
      {"Casablanca", "Morocco", Utc(2023, 7, 1, 12, 0), false, {}},
  };
  for (const Case &c : cases) {
    const std::optional<TLocationRecord> record =
        ShippedPlace(records, QString::fromUtf8(c.City), QString::fromUtf8(c.Country));
    ASSERT_TRUE(record) << c.City;
    const std::string where = std::string(c.City) + " " + Std(c.Utc.toString(Qt::ISODate));
    TPlaceClock clock;
    ASSERT_NO_FATAL_FAILURE(ExpectZoneSummerTime(*record, zones, c.Utc, c.Active, where, clock));
    EXPECT_EQ(PlaceDaylightWindow(clock, 0, c.Utc.date().year()), c.Window) << where;

    // The home's caption for that date, as the start and the Location page make it.
    THomeLocation home;
    home.HomeRecord = *record;
    TSundialMarker marker;
    const QDateTime local = c.Utc.toTimeZone(clock.Zone);
    THomeApplyInput input;
    input.Year = local.date().year();
    input.Month = local.date().month();
    input.Day = local.date().day();
    input.Hour = local.time().hour();
    ApplyHomeRecord(*record, zones, input, home, marker);
    EXPECT_EQ(home.HomeDstActive, c.Active) << where;
    EXPECT_EQ((TDaylightWindow{home.ClockDstStartDay, home.ClockDstEndDay}), c.Window) << where;
  }
  SetClock(nullptr);
}

// A wall reading turned into an instant: in a repeated hour the first pass (summer
// time), in a skipped one the clock before the change, for a place's zone as for
// the home's clock.
TEST(PlaceClock, AReadingIsTakenAsTheHomesClockTakesIt) {
  struct Case {
    const char *Zone;
    QDate Date;
    int Hour;
    QDateTime Want;
  } const cases[] = {
      {"Europe/London", QDate(2026, 10, 25), 1, Utc(2026, 10, 25, 0, 0)},
      {"America/New_York", QDate(2026, 11, 1), 1, Utc(2026, 11, 1, 5, 0)},
      {"Australia/Sydney", QDate(2027, 4, 4), 2, Utc(2027, 4, 3, 15, 0)},
      {"Europe/London", QDate(2027, 3, 28), 1, Utc(2027, 3, 28, 1, 0)},
      {"America/New_York", QDate(2027, 3, 14), 2, Utc(2027, 3, 14, 7, 0)},
      {"Europe/London", QDate(2027, 7, 1), 12, Utc(2027, 7, 1, 11, 0)},
  };
  for (const Case &c : cases) {
    const std::string where = std::string(c.Zone) + " " + Std(c.Date.toString(Qt::ISODate));
    EXPECT_EQ(
        ZoneReadingInstant(QTimeZone(c.Zone), c.Date.year(), c.Date.month(), c.Date.day(), c.Hour),
        c.Want)
        << where;
    TPcZone pc(c.Zone);
    EXPECT_EQ(HomeDateTime(c.Date, QTime(c.Hour, 0)).toUTC(), c.Want) << where;
  }
}

// The zones of the places' file: a damaged line or a zone this system lacks leaves
// that place on its rule and is said; nothing leads out of the zone database.
TEST(PlaceZonesFile, DamagedLinesAndUnknownZonesKeepTheRule) {
  const QString rule = "\t16\tYes\t0\t6\t3\t0\t6\t10\t";
  const QString london = "London\tUnited Kingdom\t51.51\tN\t0.13\tW" + rule;
  const TPlaceZonesRead read = ParsePlaceZones({
      london + "Europe/London",
      "Paris\tFrance\t48.85\tN\t2.35\tE" + rule,                   // no zone
      "Rome\tItaly\t41.89\tN\t12.48\tE" + rule + "Europe/Nowhere", // unknown
      "Oslo\tNorway\t59.91\tN\t10.75\tE" + rule + "../../../etc/passwd",
      "Bern\tSwitzerland\t46.95\tN\t7.45\tE" + rule + "Europe/Zurich\textra",
      "Lisbon\tPortugal\t38.72\tN\t9.13\tW\tEurope/Lisbon", // no zone line or rule
      QString(),
  });
  EXPECT_EQ(read.Places.Count(), 1);
  TLocationRecord record = {"London", "United Kingdom",
                            "51.510", "N",
                            "0.13",   "W",
                            "16",     "Yes",
                            "0",      "6",
                            "3",      "0",
                            "6",      "10",
                            "8"};
  EXPECT_EQ(PlaceZoneId(read.Places, record), QByteArray("Europe/London"));
  record[LocationLine::NorthSouth] = "S";
  EXPECT_TRUE(PlaceZoneId(read.Places, record).isEmpty());
  EXPECT_TRUE(read.Problem.contains("4 damaged")) << Std(read.Problem);
  EXPECT_TRUE(read.Problem.contains("Europe/Nowhere")) << Std(read.Problem);

  EXPECT_TRUE(ParsePlaceZones({london + "Europe/London"}).Problem.isEmpty());
  const TPlaceZonesRead missing = ReadPlaceZonesFile(QStringLiteral("/nonexistent-folder/"));
  EXPECT_TRUE(missing.Places.IsEmpty());
  EXPECT_FALSE(missing.Problem.isEmpty());
}

// Every shipped place has a zone of this system in its own country, whose smaller
// offset of mid-January and mid-July is the place's zone line.
TEST(PlaceZonesFile, EveryShippedPlaceHasAZoneOfItsCountry) {
  const TTimeZoneList zones = ShippedZones();
  const QList<TLocationRecord> records = ShippedRecords();
  ASSERT_GT(records.size(), 1000);

  // The country codes of each zone, as the zone database's tables list them.
  QHash<QString, QSet<QString>> countriesOf;
  for (const char *table : {"/usr/share/zoneinfo/zone1970.tab", "/usr/share/zoneinfo/zone.tab"}) {
    QFile file(QString::fromLatin1(table));
    if (!file.open(QIODevice::ReadOnly))
      continue;
    while (!file.atEnd()) {
      const QString line = QString::fromUtf8(file.readLine()).trimmed();
      if (line.startsWith('#'))
        continue;
      const QStringList f = line.split('\t');
      if (f.size() >= 3)
        for (const QString &code : f[0].split(','))
          countriesOf[f[2]] << code;
    }
  }
  if (countriesOf.isEmpty())
    GTEST_SKIP() << "this system has no zone tables";
  // The records' country names that Qt's territory names do not give.
  const QHash<QString, QString> codeOfName = {
      {"USA", "US"},
      {"DR Congo", "CD"},
      {"Congo", "CG"},
      {"Palestine", "PS"},
      {"Hong Kong", "HK"},
      {"Macao", "MO"},
      {"Russia", "RU"},
      {"Ivory Coast", "CI"},
      {"Cabo Verde", "CV"},
      {"Czechia", "CZ"},
      {"Eswatini", "SZ"},
      {"Turkey", "TR"},
      {"Türkiye", "TR"},
      {"Micronesia", "FM"},
      {"Saint Vincent", "VC"},
      {"North Korea", "KP"},
      {"South Korea", "KR"},
      {"Laos", "LA"},
      {"Vietnam", "VN"},
      {"Syria", "SY"},
      {"Iran", "IR"},
      {"Bolivia", "BO"},
      {"Venezuela", "VE"},
      {"Tanzania", "TZ"},
      {"Moldova", "MD"},
      {"Taiwan", "TW"},
      {"Brunei", "BN"},
      {"Timor-Leste", "TL"},
      {"Myanmar", "MM"},
      {"North Macedonia", "MK"},
      {"Kosovo", "XK"},
      {"United Kingdom", "GB"},
      {"Sao Tome and Principe", "ST"},
      {"Vatican City", "VA"},
      {"Falkland Islands", "FK"},
      {"Curaçao", "CW"},
      {"Antigua and Barbuda", "AG"},
      {"Bosnia and Herzegovina", "BA"},
      {"Côte d'Ivoire", "CI"},
      {"Guinea-Bissau", "GW"},
      {"Isle of Man", "IM"},
      {"Réunion", "RE"},
      {"Saint Kitts and Nevis", "KN"},
      {"Saint Pierre and Miquelon", "PM"},
      {"Svalbard and Jan Mayen", "SJ"},
      {"Trinidad and Tobago", "TT"},
      {"US Virgin Islands", "VI"},
      {"Wallis and Futuna", "WF"},
      {"Åland Islands", "AX"},
  };
  QHash<QString, QString> codeOfTerritory;
  for (auto it = countriesOf.cbegin(); it != countriesOf.cend(); ++it)
    for (const QString &code : it.value())
      codeOfTerritory.insert(QLocale::territoryToString(QLocale::codeToTerritory(code)), code);

  // Kosovo's places keep Serbia's zone, which the tables list for Serbia only.
  const QHash<QString, QString> outsideTheirCountry = {{"Kosovo", "Europe/Belgrade"}};
  // Morocco's standard time is +01 and Ramadan puts its clocks back an hour, so in
  // the years Ramadan spans mid-January its zone line is the larger offset.
  const QSet<QString> belowTheirLine = {"Africa/Casablanca", "Africa/El_Aaiun"};

  const int year = QDate::currentDate().year();
  for (const TLocationRecord &r : records) {
    const QString country = r[LocationLine::Country];
    const std::string where = Std(r[LocationLine::City] + ", " + country);
    const QByteArray id = PlaceZoneId(zones.Places, r);
    ASSERT_FALSE(id.isEmpty()) << where << " has no zone";
    const QTimeZone zone(id);
    ASSERT_TRUE(zone.isValid()) << where << ": " << id.toStdString();
    const QString name = QString::fromLatin1(id);
    if (outsideTheirCountry.value(country) != name) {
      const QString code = codeOfName.value(country, codeOfTerritory.value(country));
      EXPECT_FALSE(code.isEmpty()) << where << ": no country code for " << Std(country);
      EXPECT_TRUE(countriesOf.value(name).contains(code))
          << where << ": " << id.toStdString() << " is not a zone of " << Std(code);
    }
    const int winter = zone.offsetFromUtc(Utc(year, 1, 15, 12, 0));
    const int summer = zone.offsetFromUtc(Utc(year, 7, 15, 12, 0));
    const int line =
        int(std::lround(zones.ZoneOffset(LocationLineInt(r[LocationLine::Zone])) * 3600));
    EXPECT_EQ(belowTheirLine.contains(name) ? std::max(winter, summer) : std::min(winter, summer),
              line)
        << where << ": " << id.toStdString();
  }

  const auto zoneOf = [&](const char *city, const char *country) {
    const std::optional<TLocationRecord> r =
        ShippedPlace(records, QString::fromUtf8(city), QString::fromUtf8(country));
    return r ? PlaceZoneId(zones.Places, *r) : QByteArray();
  };
  EXPECT_EQ(zoneOf("Paris", "France"), "Europe/Paris");
  EXPECT_EQ(zoneOf("Kolkata", "India"), "Asia/Kolkata");
  EXPECT_EQ(zoneOf("Sydney", "Australia"), "Australia/Sydney");
  EXPECT_EQ(zoneOf("Ciudad Juárez", "Mexico"), "America/Ciudad_Juarez");
}

} // namespace
