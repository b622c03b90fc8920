// The home's own clock (its offset from UTC with its daylight saving) and the
// system zone that runs like it.
#include "worldtime/HomeZone.h"

#include "platform/Clock.h"
#include "support/PcZone.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

TLocationRecord Record(std::initializer_list<const char *> lines) {
  TLocationRecord r;
  int i = 0;
  for (const char *line : lines)
    r[i++] = QString::fromUtf8(line);
  return r;
}

THomeLocation Home(const TLocationRecord &record, const char *zoneLine, int daylightType = 0) {
  TTimeZoneList zones;
  zones.Lines = {QString::fromLatin1(zoneLine)};
  THomeLocation home;
  home.HomeRecord = record;
  home.DaylightType = daylightType;
  THomeApplyInput in;
  in.Year = 2024;
  TSundialMarker marker;
  ApplyHomeRecord(record, zones, in, home, marker);
  return home;
}

// Last Sunday of March to last Sunday of October, as the shipped European places.
const TLocationRecord kParis = Record(
    {"Paris", "France", "48.86", "N", "2.35", "E", "1", "Yes", "0", "6", "3", "0", "6", "10", "0"});
const TLocationRecord kTokyo = Record(
    {"Tokyo", "Japan", "35.68", "N", "139.69", "E", "1", "No", "0", "0", "0", "0", "0", "0", "0"});
const TLocationRecord kKathmandu = Record(
    {"Kathmandu", "Nepal", "27.7", "N", "85.3", "E", "1", "No", "0", "0", "0", "0", "0", "0", "0"});

QDateTime Utc(int y, int m, int d, int h) {
  return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::UTC);
}

TEST(HomeClock, OffsetFollowsTheHomesRuleWhateverThePc) {
  const THomeLocation paris = Home(kParis, "(+01.00) Paris");
  const THomeLocation noSummer = Home(kParis, "(+01.00) Paris", 2);
  const THomeLocation tokyo = Home(kTokyo, "(+09.00) Tokyo");
  const THomeLocation kathmandu = Home(kKathmandu, "(+05.75) Kathmandu");
  struct Case {
    const THomeLocation *Home;
    QDateTime Utc;
    int Seconds;
  } const cases[] = {
      {&paris, Utc(2024, 1, 15, 12), 3600},
      {&paris, Utc(2024, 7, 15, 12), 7200},
      {&paris, Utc(2026, 12, 13, 4), 3600},
      {&noSummer, Utc(2024, 7, 15, 12), 3600},
      {&tokyo, Utc(2024, 7, 15, 12), 9 * 3600},
      // Late in the UTC day the home's date is already the next one.
      {&tokyo, Utc(2024, 12, 31, 23), 9 * 3600},
      {&kathmandu, Utc(2024, 7, 15, 12), 5 * 3600 + 45 * 60},
  };
  for (const Case &c : cases)
    EXPECT_EQ(HomeUtcOffsetSeconds(*c.Home, c.Utc), c.Seconds)
        << c.Home->HomeRecord[0].toStdString() << " " << c.Utc.toString(Qt::ISODate).toStdString();
}

TEST(HomeClock, SystemZoneThatRunsLikeTheHome) {
  const QDateTime at = Utc(2024, 6, 1, 12);
  struct Case {
    const char *City, *Country;
    double Hours;
    bool Summer;
    const char *Zone;
  } const cases[] = {
      {"Paris", "France", 1, true, "Europe/Paris"},
      {"Tokyo", "Japan", 9, false, "Asia/Tokyo"},
      {"Hong Kong", "Hong Kong", 8, false, "Asia/Hong_Kong"},
      {"New York", "USA", -5, true, "America/New_York"},
      // The database calls Dublin's winter its summer time.
      {"Dublin", "Ireland", 0, true, "Europe/Dublin"},
      // A city of its own: a zone of the country, else a fixed offset.
      {"Lyon", "France", 1, true, "Europe/Paris"},
      {"Outpost", "Nowhere", -3, false, "Etc/GMT+3"},
      {"Outpost", "Nowhere", 0, false, "Etc/UTC"},
      // The city's zone is not taken when it does not run like the home.
      {"Paris", "France", 2, true, ""},
      {"Outpost", "Nowhere", 5.75, true, ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(HomeZoneId(c.City, c.Country, c.Hours, c.Summer, at), c.Zone) << c.City;
}

// Homes as the shipped favourites keep them, each with its own summer-time rule
// (changes at 02:00 of its standard time).
const TLocationRecord kSydney = Record({"Sydney", "Australia", "33.87", "S", "151.21", "E", "1",
                                        "Yes", "1", "6", "10", "1", "6", "4", "0"});
const TLocationRecord kLondon = Record({"London", "United Kingdom", "51.51", "N", "0.13", "W", "1",
                                        "Yes", "0", "6", "3", "0", "6", "10", "0"});
const TLocationRecord kLosAngeles = Record({"Los Angeles", "USA", "34.05", "N", "118.24", "W", "1",
                                            "Yes", "2", "6", "3", "1", "6", "11", "0"});

QDateTime Utc(int y, int m, int d, int h, int min) {
  return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}

THomeUtcOffset ClockOf(const THomeLocation &home) {
  return [&home](const QDateTime &utc) { return HomeUtcOffsets(home, utc); };
}

// The zone database this machine keeps: the tables below read it.
void ExpectZoneDatabase() {
  ASSERT_EQ(QTimeZone("Europe/London").offsetFromUtc(Utc(2026, 7, 1, 12, 0)), 3600);
  ASSERT_EQ(QTimeZone("Australia/Lord_Howe").offsetFromUtc(Utc(2027, 1, 1, 12, 0)), 11 * 3600);
}

const TLocationRecord kNewYork = Record({"New York", "USA", "40.71", "N", "74.01", "W", "1", "Yes",
                                         "2", "6", "3", "1", "6", "11", "0"});
const TLocationRecord kDublin = Record({"Dublin", "Ireland", "53.35", "N", "6.26", "W", "1", "Yes",
                                        "0", "6", "3", "0", "6", "10", "0"});
const TLocationRecord kChisinau = Record({"Chisinau", "Moldova", "47.01", "N", "28.86", "E", "1",
                                          "Yes", "0", "6", "3", "0", "6", "10", "0"});
// A user-defined place: half an hour ahead of Sydney, with the Australian rule.
const TLocationRecord kLordHowe = Record({"Lord Howe Island", "Australia", "31.55", "S", "159.08",
                                          "E", "1", "Yes", "1", "6", "10", "1", "6", "4", "0"});
const TLocationRecord kBrisbane = Record({"Brisbane", "Australia", "27.47", "S", "153.03", "E", "1",
                                          "No", "0", "0", "0", "0", "0", "0", "0"});

// Each rule changes at the hour its region's law sets: the European rule at 01:00
// UTC (Moldova at 02:00 of its standard time), the North American one at 02:00 by
// the clock before the change, any other at 02:00 standard time.
TEST(HomeClock, RulesChangeAtTheirRegionsHour) {
  ASSERT_NO_FATAL_FAILURE(ExpectZoneDatabase());
  const THomeLocation london = Home(kLondon, "(+00.00) London");
  const THomeLocation paris = Home(kParis, "(+01.00) Paris");
  const THomeLocation newYork = Home(kNewYork, "(-05.00) New York");
  const THomeLocation sydney = Home(kSydney, "(+10.00) Sydney");
  const THomeLocation chisinau = Home(kChisinau, "(+02.00) Chisinau");
  struct Case {
    const THomeLocation *Home;
    QDateTime Change;  // the change's instant
    int Before, After; // the whole offset a minute before it and at it, in hours
  } const cases[] = {
      {&london, Utc(2027, 3, 28, 1, 0), 0, 1},    {&london, Utc(2026, 10, 25, 1, 0), 1, 0},
      {&paris, Utc(2027, 3, 28, 1, 0), 1, 2},     {&paris, Utc(2026, 10, 25, 1, 0), 2, 1},
      {&newYork, Utc(2027, 3, 14, 7, 0), -5, -4}, {&newYork, Utc(2026, 11, 1, 6, 0), -4, -5},
      {&sydney, Utc(2026, 10, 3, 16, 0), 10, 11}, {&sydney, Utc(2027, 4, 3, 16, 0), 11, 10},
      {&chisinau, Utc(2027, 3, 28, 0, 0), 2, 3},  {&chisinau, Utc(2026, 10, 25, 0, 0), 3, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Home->HomeRecord[0].toStdString() + " at " +
                 c.Change.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(HomeUtcOffsetSeconds(*c.Home, c.Change.addSecs(-60)), c.Before * 3600);
    EXPECT_EQ(HomeUtcOffsetSeconds(*c.Home, c.Change), c.After * 3600);
  }
}

// The zone question asks when the PC's zone is not the home's: at the home's noon
// of each day of the coming year the PC keeps the home's standard offset on the
// days without summer time and a larger one on the days with it, whatever the
// hour or the amount of the change.
TEST(HomeClock, ZonesDifferWhenTheirClocksPartWithinTheYear) {
  ASSERT_NO_FATAL_FAILURE(ExpectZoneDatabase());
  const THomeLocation sydney = Home(kSydney, "(+10.00) Sydney");
  const THomeLocation london = Home(kLondon, "(+00.00) London");
  const THomeLocation losAngeles = Home(kLosAngeles, "(-08.00) Los Angeles");
  const THomeLocation paris = Home(kParis, "(+01.00) Paris");
  const THomeLocation tokyo = Home(kTokyo, "(+09.00) Tokyo");
  const THomeLocation newYork = Home(kNewYork, "(-05.00) New York");
  const THomeLocation dublin = Home(kDublin, "(+00.00) Dublin");
  const THomeLocation lordHowe = Home(kLordHowe, "(+10.50) Lord Howe");
  const THomeLocation brisbane = Home(kBrisbane, "(+10.00) Brisbane");
  struct Case {
    const THomeLocation *Home;
    const char *PcZone;
    bool Differ;
  } const cases[] = {
      // The same standard time, but only one of them keeps summer time.
      {&sydney, "Australia/Brisbane", true},
      {&london, "UTC", true},
      {&losAngeles, "America/Phoenix", true},
      {&brisbane, "Australia/Sydney", true},
      // Another standard time.
      {&tokyo, "America/Los_Angeles", true},
      {&paris, "Europe/London", true},
      {&lordHowe, "Australia/Sydney", true},
      // The home's own zone, or one that runs like it all year.
      {&sydney, "Australia/Sydney", false},
      {&london, "Europe/London", false},
      {&london, "Europe/Lisbon", false},
      {&losAngeles, "America/Los_Angeles", false},
      {&newYork, "America/New_York", false},
      {&paris, "Europe/Berlin", false},
      {&tokyo, "Asia/Seoul", false},
      {&brisbane, "Australia/Brisbane", false},
      // The database calls Dublin's winter its summer time; the noon offsets do not.
      {&dublin, "Europe/Dublin", false},
      // Half an hour of summer time is summer time all the same.
      {&lordHowe, "Australia/Lord_Howe", false},
  };
  // From the middle of December and from the middle of June: the question does
  // not depend on the season it is asked in.
  for (const QDateTime &from : {Utc(2026, 12, 14, 5, 47), Utc(2027, 6, 14, 5, 47)})
    for (const Case &c : cases) {
      const QTimeZone pc(c.PcZone);
      ASSERT_TRUE(pc.isValid()) << c.PcZone;
      const auto pcOffset = [&pc](const QDateTime &utc) { return pc.offsetFromUtc(utc); };
      EXPECT_EQ(!PcZoneMatchesHome(ClockOf(*c.Home), pcOffset, from), c.Differ)
          << c.Home->HomeRecord[0].toStdString() << " on a PC in " << c.PcZone << " from "
          << from.toString(Qt::ISODate).toStdString();
    }
}

// "Now at home" is the PC's own reading while the PC's zone is the home's, its
// changes included; otherwise the instant on the home's clock by the home's rule.
TEST(HomeClock, NowAtHomeIsThePcsReadingWhileThePcKeepsTheHomesZone) {
  ASSERT_NO_FATAL_FAILURE(ExpectZoneDatabase());
  const THomeLocation sydney = Home(kSydney, "(+10.00) Sydney");
  const THomeLocation london = Home(kLondon, "(+00.00) London");
  const THomeLocation losAngeles = Home(kLosAngeles, "(-08.00) Los Angeles");
  const THomeLocation tokyo = Home(kTokyo, "(+09.00) Tokyo");
  struct Case {
    const THomeLocation *Home;
    const char *PcZone;
    QDateTime Utc;
    const char *AtHome; // the home's wall clock
    bool PcReading;     // the PC's own local reading stands
  } const cases[] = {
      {&sydney, "Australia/Brisbane", Utc(2026, 1, 15, 5, 47), "2026-01-15 16:47", false},
      {&sydney, "Australia/Brisbane", Utc(2026, 7, 15, 6, 47), "2026-07-15 16:47", false},
      {&london, "UTC", Utc(2026, 7, 15, 15, 47), "2026-07-15 16:47", false},
      {&london, "UTC", Utc(2026, 1, 15, 16, 47), "2026-01-15 16:47", false},
      {&losAngeles, "UTC", Utc(2026, 12, 14, 5, 47), "2026-12-13 21:47", false},
      {&tokyo, "America/Los_Angeles", Utc(2026, 12, 13, 16, 0), "2026-12-14 01:00", false},
      {&london, "Europe/London", Utc(2026, 7, 15, 15, 47), "2026-07-15 16:47", true},
      // Half an hour after the PC's change at 01:00 UTC.
      {&london, "Europe/London", Utc(2026, 3, 29, 1, 30), "2026-03-29 02:30", true},
      // The home's own rule on another PC changes at the same hour.
      {&london, "UTC", Utc(2026, 3, 29, 1, 30), "2026-03-29 02:30", false},
  };
  TFixedClock clock{QDateTime()};
  SetClock(&clock);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Home->HomeRecord[0].toStdString() + " on a PC in " + c.PcZone + " at " +
                 c.Utc.toString(Qt::ISODate).toStdString());
    TPcZone zone(c.PcZone);
    clock.Set(c.Utc.toLocalTime());
    SetHomeClock(ClockOf(*c.Home));
    const QDateTime now = HomeNow();
    EXPECT_EQ(now.toString("yyyy-MM-dd HH:mm").toStdString(), c.AtHome);
    EXPECT_EQ(now.toUTC(), c.Utc);
    // Which clock stands: the PC's own reading or the home's rule; the reading
    // carries its offset either way.
    EXPECT_EQ(PcZoneIsHome(), c.PcReading);
    if (c.PcReading) {
      EXPECT_EQ(now.offsetFromUtc(), now.toLocalTime().offsetFromUtc());
    }
    EXPECT_EQ(HomeToday(), now.date());
    // The moment the home's clock reads that wall time is the same instant.
    EXPECT_EQ(HomeDateTime(now.date(), now.time()).toUTC(), c.Utc);
  }
  // A reading the clock skips: 01:30 on London's spring change day, on the PC's
  // zone and on the home's rule, is 01:30 UTC.
  for (const char *pcZone : {"Europe/London", "UTC"}) {
    SCOPED_TRACE(pcZone);
    TPcZone zone(pcZone);
    clock.Set(Utc(2027, 3, 28, 0, 0).toLocalTime());
    SetHomeClock(ClockOf(london));
    const QDateTime skipped = HomeDateTime(QDate(2027, 3, 28), QTime(1, 30));
    ASSERT_TRUE(skipped.isValid());
    EXPECT_EQ(skipped.toUTC(), Utc(2027, 3, 28, 1, 30));
  }
  SetHomeClock({});
  SetClock(nullptr);
}

} // namespace
