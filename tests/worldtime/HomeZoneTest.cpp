// The home's own clock (its offset from UTC with its daylight saving) and the
// system zone that runs like it.
#include "worldtime/HomeZone.h"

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

} // namespace
