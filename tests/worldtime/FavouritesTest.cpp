/*
 * Checks the favourites list: reading the count-headed file and writing it back, sorting by city,
 * storing a page's place over a chosen slot, making a favourite the home with Use, the globe zoom
 * of each location list and the replace dialog's texts. Place builds a record in which only city,
 * country, marker and position vary, FileOf lays records out as the file does, and Shipped gives
 * eight places in alphabetical order with London marked "8" as home and Los Angeles marked "1".
 * FindCity, FindHomeMark, Record and MemLocation count from 1, while Records[i] counts from 0.
 */
#include "worldtime/Favourites.h"

#include <gtest/gtest.h>

namespace {
using namespace LocationLine;

TLocationRecord Place(const QString &city, const QString &country, const QString &marker,
                      const QString &latitude = "10.5", const QString &longitude = "20.25") {
  TLocationRecord r;
  r[City] = city;
  r[Country] = country;
  r[Latitude] = latitude;
  r[NorthSouth] = "N";
  r[Longitude] = longitude;
  r[WestEast] = "W";
  r[Zone] = "16";
  r[Daylight] = "No";
  // Every line from StartOrdinal through EndMonth is set to "0", so no test record carries a
  // daylight rule.
  for (int i = StartOrdinal; i <= EndMonth; ++i)
    r[i] = "0";
  r[Marker] = marker;
  return r;
}

// A favourites file as the program writes it: the count, a blank line, then eight
// records of fifteen lines each followed by a blank line.
QStringList FileOf(const std::vector<TLocationRecord> &records, const QString &count = "8") {
  // The first line is the count exactly as given, so a test can claim more records than actually
  // follow.
  QStringList lines{count, QString()};
  for (const TLocationRecord &r : records) {
    for (const QString &line : r)
      lines << line;
    // Each record ends in a blank line, so eight fifteen-line records plus the two head lines make
    // 2 + 8 × 16 = 130 lines.
    lines << QString();
  }
  return lines;
}

std::vector<TLocationRecord> Shipped() {
  // London is the only record marked "8", and Los Angeles carries "1", a mark that the Use and
  // store tests move.
  return {Place("Hong Kong", "Hong Kong", "0"), Place("London", "United Kingdom", "8"),
          Place("Los Angeles", "USA", "1"),     Place("Moscow", "Russia", "0"),
          Place("New York", "USA", "0"),        Place("Paris", "France", "0"),
          Place("Sydney", "Australia", "0"),    Place("Tokyo", "Japan", "0")};
}

QStringList Cities(const TFavouriteRecords &records) {
  QStringList cities;
  for (const TLocationRecord &r : records.Records)
    cities << r[City];
  return cities;
}

TEST(Favourites, ReadAndWriteRoundTripTheFile) {
  const QStringList file = FileOf(Shipped());
  const TFavouriteRecords records = ReadFavouriteRecords(file);
  EXPECT_EQ(records.Read, 8);
  // Moscow is the fourth record, so FindCity counts from 1; FindHomeMark gives 2, the position of
  // London and its "8".
  EXPECT_EQ(records.FindCity("Moscow"), 4);
  EXPECT_EQ(records.FindHomeMark(), 2);
  // Writing gives back the very lines that were read, blank lines and count included.
  EXPECT_EQ(FavouriteFileLines(records), file);
}

TEST(Favourites, ACountBeyondTheFileReadsOnlyWhatIsThereAndWritesEightRecords) {
  const std::vector<TLocationRecord> shipped = Shipped();
  const std::vector<TLocationRecord> three(shipped.begin(), shipped.begin() + 3);
  // The head says 8 but only three records follow, so Read stops at 3 and the other five slots
  // stay empty.
  const TFavouriteRecords records = ReadFavouriteRecords(FileOf(three, "8"));
  EXPECT_EQ(records.Read, 3);
  EXPECT_EQ(records.FindCity(""), 0) << "empty slots are no favourites";
  const QStringList written = FavouriteFileLines(records);
  // Writing always fills eight slots, so the five empty ones still take 16 lines each.
  EXPECT_EQ(written.size(), 2 + 8 * 16);
  EXPECT_EQ(written.first(), "8");
  EXPECT_EQ(ReadFavouriteRecords(QStringList{}).Read, 0);
}

TEST(Favourites, SortIsByCityInByteOrderAndKeepsEqualCitiesInOrder) {
  TFavouriteRecords records;
  // Mixed case, a duplicate "a" and É (U+00C9) beside a plain E test the comparison: byte order
  // puts capitals before small letters and É after every ASCII letter.
  const QString names[8] = {"b", "a", "Z", "a", "\u00C9vora", "Evora", "c", "B"};
  for (int i = 0; i < 8; ++i)
    records.Records[i] = Place(names[i], QString::number(i), "0");
  SortFavouriteRecords(records);
  EXPECT_EQ(Cities(records), (QStringList{"B", "Evora", "Z", "a", "a", "b", "c", "\u00C9vora"}));
  EXPECT_EQ(records.Records[3][Country], "1");
  // The "a" from index 1 stays ahead of the one from index 3, which shows the sort keeps equal
  // cities in their original order.
  EXPECT_EQ(records.Records[4][Country], "3");
}

TEST(Favourites, StoreOverASlotKeepsItsMarkerAndSortsTheFile) {
  const TFavouriteRecords read = ReadFavouriteRecords(FileOf(Shipped()));
  TStoreOverInput input;
  input.PageRecord = Place("Manila", "Philippines", "0", "14.6", "120.98333");
  input.ReplaceSlot = 3; // Los Angeles, marked "1"
  input.HomeCity = "London";
  input.MemLocation = 2;
  input.LocationCode = 1;
  input.Continent = 10;
  input.MemContinent = 10;
  // Manila overwrites slot 3 and the file is sorted again; Manila lands third, between London and
  // Moscow, so London stays second and MemLocation and LocationCode are unchanged.
  const TStoreOverResult stored = StoreOverFavourite(read, input);
  ASSERT_FALSE(stored.AlreadyFavourite);
  EXPECT_EQ(Cities(stored.Records), (QStringList{"Hong Kong", "London", "Manila", "Moscow",
                                                 "New York", "Paris", "Sydney", "Tokyo"}));
  const TLocationRecord &manila = stored.Records.Record(3);
  EXPECT_EQ(manila[Marker], "1") << "the new favourite keeps the replaced one's mark";
  EXPECT_EQ(manila[Longitude], "120.98333") << "the stored place keeps its lines";
  // Hong Kong was read as "10.5"; the records around the stored place are rewritten with
  // two-decimal latitudes, while the stored place keeps its lines as given.
  EXPECT_EQ(stored.Records.Record(1)[Latitude], "10.50") << "the others take two decimals";
  EXPECT_EQ(stored.MemLocation, 2);
  EXPECT_EQ(stored.LocationCode, 1);
}

TEST(Favourites, StoreFollowsTheHomeToItsNewPositionAndRefusesAFavourite) {
  const TFavouriteRecords read = ReadFavouriteRecords(FileOf(Shipped()));
  TStoreOverInput input;
  input.PageRecord = Place("Aberdeen", "United Kingdom", "0");
  input.ReplaceSlot = 8;
  input.HomeCity = "London";
  input.MemLocation = 2;
  input.Continent = 10;
  input.MemContinent = 10;
  // Aberdeen replaces Tokyo and sorts first, which pushes London from 2 to 3; the result follows
  // the home there, and LocationCode becomes 2 while the continent matches the memorised one.
  const TStoreOverResult stored = StoreOverFavourite(read, input);
  EXPECT_EQ(stored.Records.Record(1)[City], "Aberdeen");
  EXPECT_EQ(stored.MemLocation, 3);
  EXPECT_EQ(stored.LocationCode, 2);
  // With the home taken from another list, the record number stays as it was.
  input.Continent = 1;
  EXPECT_EQ(StoreOverFavourite(read, input).LocationCode, 0);

  input.PageRecord = Place("Paris", "France", "0");
  // Paris is already in the file, so the store is refused as a duplicate.
  EXPECT_TRUE(StoreOverFavourite(read, input).AlreadyFavourite);
}

TEST(Favourites, StoreNeverReplacesTheHomeFavourite) {
  const TFavouriteRecords read = ReadFavouriteRecords(FileOf(Shipped()));
  TStoreOverInput input;
  input.PageRecord = Place("Manila", "Philippines", "0");
  input.HomeCity = "London";
  input.MemLocation = 2;
  input.Continent = 10;
  input.MemContinent = 10;
  input.ReplaceSlot = 2; // London, marked "8"
  // Slot 2 holds London, the home both by city and by mark, so the store is refused with HomeSlot.
  EXPECT_TRUE(StoreOverFavourite(read, input).HomeSlot);
  // The home city in a slot not marked "8" is the home all the same.
  std::vector<TLocationRecord> unmarked = Shipped();
  unmarked[1][Marker] = "0";
  EXPECT_TRUE(StoreOverFavourite(ReadFavouriteRecords(FileOf(unmarked)), input).HomeSlot);
  // A home the file no longer names by city is found by its mark.
  input.ReplaceSlot = 4;
  input.HomeCity = "Leeds";
  // Slot 4 is Moscow; with no record named Leeds, the home is the record marked "8", and after the
  // sort MemLocation points at it.
  const TStoreOverResult stored = StoreOverFavourite(read, input);
  EXPECT_FALSE(stored.HomeSlot);
  EXPECT_EQ(stored.Records.Record(stored.MemLocation)[Marker], "8");
  EXPECT_EQ(stored.Records.Record(stored.MemLocation)[City], "London");
}

TEST(Favourites, UseRefusesTheHomeAndPlacesThatAreNoFavourites) {
  const TFavouriteRecords read = ReadFavouriteRecords(FileOf(Shipped()));
  // The home is refused even when it is not among the favourites' records.
  EXPECT_EQ(UseFavourite(read, Place("Leeds", "UK", "0"), "Leeds").Refusal,
            TUseRefusal::AlreadyHome);
  // When the home is London, Leeds is not among the records and so is not a favourite.
  EXPECT_EQ(UseFavourite(read, Place("Leeds", "UK", "0"), "London").Refusal,
            TUseRefusal::NotAFavourite);
}

TEST(Favourites, UseSwapsTheHomeMarkWithTheChosenRecordsMark) {
  const TFavouriteRecords read = ReadFavouriteRecords(FileOf(Shipped()));
  // Los Angeles in slot 3 becomes home: the marks "8" and "1" trade places and MemLocation moves
  // to 3.
  const TUseResult use = UseFavourite(read, Place("Los Angeles", "USA", "1"), "London");
  ASSERT_EQ(use.Refusal, TUseRefusal::None);
  EXPECT_EQ(use.Records.Record(2)[Marker], "1") << "London takes Los Angeles' former mark";
  EXPECT_EQ(use.Records.Record(3)[Marker], "8");
  EXPECT_EQ(use.MemLocation, 3);

  // A chosen record already marked 8 keeps the marks as they are.
  std::vector<TLocationRecord> twoHomes = Shipped();
  // Paris, the sixth record, is also marked "8", so two records carry the home mark.
  twoHomes[5][Marker] = "8";
  const TUseResult again =
      UseFavourite(ReadFavouriteRecords(FileOf(twoHomes)), twoHomes[1], "Paris");
  EXPECT_EQ(again.Records.Record(2)[Marker], "8");
  EXPECT_EQ(again.Records.Record(6)[Marker], "8");
}

TEST(Favourites, LocationGlobeZoomPerList) {
  struct Case {
    int List;
    double Scale;
  };
  // Lists 0 to 10 are checked; EXPECT_DOUBLE_EQ allows only four units in the last place, so each
  // factor must match as written.
  const Case cases[] = {{0, 4.2438e-06},  {1, 4.2438e-06},  {2, 1.73286e-06}, {3, 7.7889e-07},
                        {4, 7.1199e-07},  {5, 1.11248e-06}, {6, 1.3906e-06},  {7, 1.11248e-06},
                        {8, 1.38626e-06}, {9, 4.2438e-06},  {10, 4.2438e-06}};
  for (const Case &c : cases)
    EXPECT_DOUBLE_EQ(LocationListScaleFactor(c.List), c.Scale) << c.List;
}

TEST(Favourites, ReplaceDialogTexts) {
  TLocationRecord r = Place("Sydney", "Australia", "0", "33.87", "151.21");
  r[NorthSouth] = "S";
  r[WestEast] = "E";
  const TReplaceSlotTexts slot = ReplaceSlotTexts(r, "+10.00", false);
  EXPECT_EQ(slot.Name, "Sydney, Australia");
  EXPECT_EQ(slot.Position, "33.87° S, 151.21° E; TZ: +10.00");
  // The degrees-minutes form drops the fraction of a minute: 0.87° × 60 = 52.2 gives 52', and
  // 0.21° × 60 = 12.6 gives 12'.
  EXPECT_EQ(ReplaceSlotTexts(r, "+10.00", true).Position, "33°52' S, 151°12' E; TZ: +10.00");
  // In degrees-minutes, the place form puts two spaces before the first letter; in decimal form it
  // matches the slot form.
  EXPECT_EQ(ReplacePlaceTexts(r, "+10.00", true).Position, "33°52'  S, 151°12' E; TZ: +10.00");
  EXPECT_EQ(ReplacePlaceTexts(r, "+10.00", false).Position, slot.Position);
}
} // namespace
