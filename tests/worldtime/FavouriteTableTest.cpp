/*
 * Tests LoadFavouriteTable, which turns the lines of a favourites file and a list of time zones
 * into a table of favourite places. The table holds up to eight entries, each with coordinates,
 * labels, a zone offset and a daylight-saving window and state. The tests also cover how the home
 * record is chosen and how ReevaluateFavouriteDaylight later recomputes the daylight state. The
 * file is built from Place rows by RecordLines and FavouritesFile. July supplies the date and the
 * options for the load.
 */
#include "worldtime/FavouriteTable.h"

#include <gtest/gtest.h>

namespace {
std::string Std(const QString &s) {
  return s.toStdString();
}

struct Place {
  const char *city, *country, *lat, *ns, *lon, *we, *zone, *dst;
  TDaylightSavingRule rule;
  const char *marker;
};

// Each record is fifteen lines: city, country, latitude, N/S, longitude, E/W, zone number,
// daylight flag, the six rule numbers in TDaylightSavingRule order, and the marker.
QStringList RecordLines(const Place &p) {
  const TDaylightSavingRule &r = p.rule;
  QStringList lines{QString::fromUtf8(p.city),
                    QString::fromUtf8(p.country),
                    p.lat,
                    p.ns,
                    p.lon,
                    p.we,
                    p.zone,
                    p.dst};
  for (int v :
       {r.StartOrdinal, r.StartWeekday, r.StartMonth, r.EndOrdinal, r.EndWeekday, r.EndMonth})
    lines.append(QString::number(v));
  lines.append(p.marker);
  return lines;
}

// The favourites file as lines: count, an empty line, records each followed by an
// empty line.
QStringList FavouritesFile(const QString &count, const std::vector<Place> &places) {
  // The count line and its following empty line come first, which is why record lines start at
  // index 2.
  QStringList lines{count, QString()};
  for (const Place &p : places)
    lines += RecordLines(p) + QStringList{QString()};
  return lines;
}

const TDaylightSavingRule kEurope{0, 6, 3, 0, 6, 10};
const TDaylightSavingRule kNone{};
// Rule {0, 6, 9, 1, 6, 4} runs from the last Sunday of September to the first Sunday of April,
// giving the 2024 window {273, 98}. S and E make the coordinates negative here (-36.85, -174.76),
// while W stays positive.
const Place kAuckland{"Auckland", "New Zealand",      "36.85", "S", "174.76", "E", "4",
                      "Yes",      {0, 6, 9, 1, 6, 4}, "3"};
// Marker "8" marks London as the home favourite. Zone "2" picks the second line of Zones(),
// "(+00.00) London", so zone numbers count from 1.
const Place kLondon{"London", "United Kingdom", "51.5072", "N", "0.1276", "W", "2",
                    "Yes",    kEurope,          "8"};
const Place kParis{"Paris", "France", "48.86", "N", "2.35", "E", "3", "Yes", kEurope, "1"};
// The "No" daylight flag with an all-zero rule gives an empty window and never puts Tokyo into
// daylight saving.
const Place kTokyo{"Tokyo", "Japan", "35.68", "N", "139.69", "E", "5", "No", kNone, "4"};

TTimeZoneList Zones() {
  TTimeZoneList zones;
  zones.Lines = {"(-05.00) Eastern", "(+00.00) London", "(+01.00) Paris", "(+12.00) Auckland",
                 "(+09.00) Tokyo"};
  return zones;
}

// 1 July 2024 at noon: summer in the north, winter in the south.
TFavouriteLoadInput July(int memLocation, int daylightType = 0) {
  TFavouriteLoadInput in;
  in.MemLocation = memLocation;
  in.DaylightType = daylightType;
  in.Year = 2024;
  in.Month = 7;
  in.Day = 1;
  in.Hour = 12;
  return in;
}

TEST(FavouriteTable, EntriesFromTheRecords) {
  TFavouriteTable table;
  int homeFavourite = 0;
  const auto result = LoadFavouriteTable(FavouritesFile("4", {kAuckland, kLondon, kParis, kTokyo}),
                                         Zones(), July(2), table, homeFavourite);
  EXPECT_EQ(result.RecordsRead, 4);
  EXPECT_EQ(table.Count, 4);
  EXPECT_EQ(homeFavourite, 2);
  // ReplaceSlot keeps its initial 0 unless the input sets SetReplaceSlot.
  EXPECT_EQ(table.ReplaceSlot, 0) << "the start-up load leaves the replace slot alone";

  const TFavouriteEntry &london = table.Entry(2);
  EXPECT_EQ(Std(london.City), "London");
  EXPECT_EQ(Std(london.SearchKey), "LondonUnited Kingdom");
  EXPECT_EQ(Std(london.FavouriteLabel), "London, UK");
  // Decimals are rounded (0.1276 shows as 0.13). Minutes are cut, not rounded: 0.5072 × 60 = 30.43
  // gives 30', and 0.1276 × 60 = 7.66 gives 07'.
  EXPECT_EQ(Std(london.DecimalText), "51.51° N, 0.13° W");
  EXPECT_EQ(Std(london.DegreesMinutesText), "51°30' N, 0°07' W");
  EXPECT_EQ(Std(london.ZoneOffsetText), "+00.00");
  EXPECT_DOUBLE_EQ(london.ZoneOffset, 0.0);
  EXPECT_DOUBLE_EQ(london.Latitude, 51.5072);
  EXPECT_DOUBLE_EQ(london.Longitude, 0.1276);
  EXPECT_EQ(london.Window, (TDaylightWindow{91, 301}));
  EXPECT_TRUE(london.InEffect);

  const TFavouriteEntry &auckland = table.Entry(1);
  EXPECT_EQ(Std(auckland.FavouriteLabel), "Auckland, NZ");
  EXPECT_DOUBLE_EQ(auckland.Latitude, -36.85);
  EXPECT_DOUBLE_EQ(auckland.Longitude, -174.76);
  EXPECT_DOUBLE_EQ(auckland.ZoneOffset, 12.0);
  // On 1 July the date lies outside the southern window 273..98, so daylight saving is not in
  // effect.
  EXPECT_EQ(auckland.Window, (TDaylightWindow{273, 98})); // 29 September .. 7 April
  EXPECT_FALSE(auckland.InEffect);

  const TFavouriteEntry &tokyo = table.Entry(4);
  EXPECT_EQ(tokyo.Window, TDaylightWindow{});
  EXPECT_FALSE(tokyo.InEffect);

  // The home's own lines, with the coordinates cut to two decimals.
  ASSERT_TRUE(result.HomeRecordRead);
  EXPECT_EQ(result.HomeNumber, 2);
  EXPECT_EQ(Std(result.HomeRecord[LocationLine::City]), "London");
  EXPECT_EQ(Std(result.HomeRecord[LocationLine::Latitude]), "51.51");
  EXPECT_EQ(Std(result.HomeRecord[LocationLine::Longitude]), "0.13");
  EXPECT_EQ(Std(result.HomeRecord[LocationLine::Marker]), "8");
}

TEST(FavouriteTable, DaylightTypeNoneKeepsEveryPlaceOutOfDaylightSaving) {
  TFavouriteTable table;
  int homeFavourite = 0;
  LoadFavouriteTable(FavouritesFile("3", {kLondon, kParis, kAuckland}), Zones(), July(1, 2), table,
                     homeFavourite);
  for (int n = 1; n <= 3; ++n)
    EXPECT_FALSE(table.Entry(n).InEffect) << n;
  EXPECT_EQ(table.Entry(1).Window, (TDaylightWindow{91, 301})) << "the window is still kept";
}

TEST(FavouriteTable, ReplaceSlotAfterStoreAndUse) {
  TFavouriteTable table;
  int homeFavourite = 0;
  TFavouriteLoadInput in = July(1);
  in.SetReplaceSlot = true;
  LoadFavouriteTable(FavouritesFile("3", {kLondon, kParis, kTokyo}), Zones(), in, table,
                     homeFavourite);
  // With three records and MemLocation 1, the load leaves the replace slot at 2.
  EXPECT_EQ(table.ReplaceSlot, 2);
}

TEST(FavouriteTable, CountLargerThanRecordsReadsWhatIsThere) {
  TFavouriteTable table;
  // These entries are filled in advance to show that a load overwrites only the entries it
  // actually reads.
  table.Entry(4).City = "Earlier";
  table.Entry(8).City = "Earlier too";
  int homeFavourite = 0;
  const auto result = LoadFavouriteTable(FavouritesFile("8", {kAuckland, kLondon, kParis}), Zones(),
                                         July(2), table, homeFavourite);
  EXPECT_EQ(result.RecordsRead, 3);
  // Count keeps the number from the file's first line, even when fewer records follow.
  EXPECT_EQ(table.Count, 8);
  EXPECT_EQ(Std(table.Entry(3).City), "Paris");
  EXPECT_EQ(Std(table.Entry(4).City), "Earlier")
      << "entries beyond the records keep their contents";
  EXPECT_EQ(Std(table.Entry(8).City), "Earlier too");
}

TEST(FavouriteTable, CountAboveEightReadsEight) {
  // The file has nine records, with London first and eight copies of Tokyo.
  std::vector<Place> places(9, kTokyo);
  places[0] = kLondon;
  TFavouriteTable table;
  int homeFavourite = 0;
  const auto result =
      LoadFavouriteTable(FavouritesFile("9", places), Zones(), July(1), table, homeFavourite);
  EXPECT_EQ(result.RecordsRead, 8);
  EXPECT_EQ(table.Count, 9);
}

TEST(FavouriteTable, HomeNumberOutsideTheRecordsFallsBackToTheMarkedHome) {
  struct Row {
    int memLocation;
    int home;
  };
  // London (favourite 2) carries marker "8".
  for (const Row r : {Row{0, 2}, Row{-3, 2}, Row{9, 2}, Row{4, 2}, Row{3, 3}}) {
    TFavouriteTable table;
    int homeFavourite = 0;
    const auto result = LoadFavouriteTable(FavouritesFile("3", {kAuckland, kLondon, kParis}),
                                           Zones(), July(r.memLocation), table, homeFavourite);
    EXPECT_EQ(result.HomeNumber, r.home) << r.memLocation;
    EXPECT_TRUE(result.HomeRecordRead);
    EXPECT_EQ(homeFavourite, 2);
  }
}

TEST(FavouriteTable, NoMarkedHomeAndNoRecords) {
  Place unmarked = kLondon;
  unmarked.marker = "2";
  TFavouriteTable table;
  int homeFavourite = 0;
  auto result = LoadFavouriteTable(FavouritesFile("2", {kParis, unmarked}), Zones(), July(7), table,
                                   homeFavourite);
  // With no "8" marker and MemLocation 7 beyond the two records, both the home number and
  // homeFavourite become 1.
  EXPECT_EQ(result.HomeNumber, 1);
  EXPECT_EQ(homeFavourite, 1) << "a home favourite outside 1..8 never survives a load";

  TFavouriteTable empty;
  homeFavourite = 5;
  // An empty file, a zero count and an unreadable count all read no records. They report home
  // number 8 and leave homeFavourite at 5.
  for (const QStringList &lines : {QStringList{}, QStringList{"0", ""}, QStringList{"x", ""}}) {
    result = LoadFavouriteTable(lines, Zones(), July(12), empty, homeFavourite);
    EXPECT_EQ(result.RecordsRead, 0);
    EXPECT_FALSE(result.HomeRecordRead);
    EXPECT_EQ(result.HomeNumber, 8);
    EXPECT_EQ(homeFavourite, 5);
  }
}

TEST(FavouriteTable, DamagedNumbersReadAsZero) {
  Place damaged{"Nowhere", "Land", "abc", "N", "", "W", "zone", "Yes", kEurope, "8"};
  QStringList lines = FavouritesFile("1", {damaged});
  // Index 2 skips the count line and the blank line, so this replaces the first record's start
  // month with text.
  lines[2 + LocationLine::StartMonth] = "March";
  TFavouriteTable table;
  int homeFavourite = 0;
  const auto result = LoadFavouriteTable(lines, Zones(), July(1), table, homeFavourite);
  const TFavouriteEntry &e = table.Entry(1);
  EXPECT_DOUBLE_EQ(e.Latitude, 0.0);
  EXPECT_DOUBLE_EQ(e.Longitude, 0.0);
  // "abc" and "" read as 0, so both coordinates show as 0.00 with their hemisphere letters. A
  // non-numeric zone leaves the offset text empty.
  EXPECT_EQ(Std(e.DecimalText), "0.00° N, 0.00° W");
  EXPECT_TRUE(e.ZoneOffsetText.isEmpty());
  EXPECT_DOUBLE_EQ(e.ZoneOffset, 0.0);
  // The unreadable start month gives a start day of 0, while the end keeps 301 (27 October).
  EXPECT_EQ(e.Window, (TDaylightWindow{0, 301}));
  EXPECT_FALSE(e.InEffect);
  EXPECT_EQ(Std(result.HomeRecord[LocationLine::Latitude]), "0.00");
}

TEST(FavouriteTable, EntryNumbersOutsideTheTableGiveTheFirst) {
  TFavouriteTable table;
  table.Entry(1).City = "First";
  // Zero, negative and too-large entry numbers all return entry 1 instead of failing.
  for (int n : {0, -1, 9, 1000})
    EXPECT_EQ(Std(table.Entry(n).City), "First") << n;
}

TEST(FavouriteTable, DailyReevaluation) {
  TFavouriteTable table;
  int homeFavourite = 0;
  LoadFavouriteTable(FavouritesFile("3", {kAuckland, kLondon, kTokyo}), Zones(), July(2), table,
                     homeFavourite);
  // On 1 December at noon with type 0, Auckland's southern window is in effect and London's
  // northern one is not.
  ReevaluateFavouriteDaylight(table, 0, 2024, 12, 1, 12);
  EXPECT_TRUE(table.Entry(1).InEffect);
  EXPECT_FALSE(table.Entry(2).InEffect);
  EXPECT_FALSE(table.Entry(3).InEffect);
  // "Always add the hour" never puts a place without daylight saving into it.
  ReevaluateFavouriteDaylight(table, 1, 2024, 12, 1, 12);
  EXPECT_FALSE(table.Entry(3).InEffect);
}
} // namespace
