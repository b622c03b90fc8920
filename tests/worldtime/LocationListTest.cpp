/*
 * Tests the parsing of place lists and time-zone lines in memory, with no files. Lines are built
 * in the layout the files use and passed straight to ReadLocationList, ReadLocationRecord,
 * LocationRecordPresent, the line-number readers and TTimeZoneList. Several tests fix how damaged
 * input reads: short records shift the ones after them, unusable counts read nothing, and
 * over-long lines are cut. Any change to how tolerant the readers are will show here.
 */
#include "worldtime/LocationRecord.h"
#include "worldtime/TimeZoneList.h"

#include <gtest/gtest.h>

namespace {
std::string Std(const QString &s) {
  return s.toStdString();
}

// One record's 15 lines in file order: city, country, latitude, N/S, longitude, W/E, eight fixed
// lines, then the marker. Only the city, the country and the marker vary.
QStringList Record(const char *city, const char *country, const char *marker = "0") {
  return {QString::fromUtf8(city),
          QString::fromUtf8(country),
          "51.50",
          "N",
          "0.12",
          "W",
          "21",
          "Yes",
          "0",
          "6",
          "3",
          "0",
          "6",
          "10",
          QString::fromLatin1(marker)};
}

// A list file as lines: the count, an empty line, then the records (followed by an
// empty line each in the user-defined and favourites lists).
QStringList ListFile(const QString &count, const std::vector<QStringList> &records, bool blank) {
  QStringList lines{count, QString()};
  for (const QStringList &r : records) {
    lines += r;
    // The extra empty line after each record makes the span 16 instead of 15, which matches
    // LocationRecordSpan(9) and LocationRecordSpan(10).
    if (blank)
      lines.append(QString());
  }
  return lines;
}

TEST(LocationLists, FilesCaptionsAndSpans) {
  EXPECT_EQ(Std(LocationListFile(0)), "Data\\UK.TXT");
  EXPECT_EQ(Std(LocationListFile(8)), "Data\\Caribbean.TXT");
  EXPECT_EQ(Std(LocationListFile(9)), "Data\\User Defined.TXT");
  EXPECT_EQ(Std(LocationListFile(10)), "Data\\Memorised Locations.TXT");
  // Numbers above 10 or below 0 name no file.
  EXPECT_TRUE(LocationListFile(11).isEmpty());
  EXPECT_TRUE(LocationListFile(-1).isEmpty());
  EXPECT_EQ(Std(LocationListCaption(0)), "United Kingdom");
  EXPECT_EQ(Std(LocationListCaption(9)), "USER-DEFINED");
  EXPECT_EQ(Std(LocationListCaption(10)), "MEMORISED");
  // The nine regions, 0 to 8, all use 15-line records with no blank line between them.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(LocationRecordSpan(i), 15);
  EXPECT_EQ(LocationRecordSpan(9), 16);
  EXPECT_EQ(LocationRecordSpan(10), 16);
}

TEST(LocationLists, RegionAndFavouriteLayouts) {
  const std::vector<QStringList> records{Record("Aberdeen", "Scotland"), Record("Bath", "England"),
                                         Record("Cardiff", "Wales")};
  const QStringList region = ListFile("3", records, false);
  const QStringList favourites = ListFile("3", records, true);
  EXPECT_EQ(ReadLocationList(region, 0), (QStringList{"Aberdeen", "Bath", "Cardiff"}));
  EXPECT_EQ(ReadLocationList(favourites, 10), (QStringList{"Aberdeen", "Bath", "Cardiff"}));
  // The list number picks the span. Region 4 reads 15-line records and list 9 reads 16-line
  // records, so the same index 2 finds Cardiff in each layout.
  EXPECT_EQ(Std(ReadLocationRecord(region, 4, 2)[LocationLine::City]), "Cardiff");
  EXPECT_EQ(Std(ReadLocationRecord(favourites, 9, 2)[LocationLine::City]), "Cardiff");
  EXPECT_EQ(Std(ReadLocationRecord(favourites, 10, 1)[LocationLine::Country]), "England");
  // The same lines read with the wrong span shift the records.
  EXPECT_EQ(Std(ReadLocationRecord(favourites, 0, 1)[LocationLine::City]), "");
  EXPECT_EQ(Std(ReadLocationRecord(favourites, 0, 2)[LocationLine::City]), "0");
}

TEST(LocationLists, CountLargerThanRecordsReadsWhatIsThere) {
  const QStringList file =
      ListFile("9", {Record("Aberdeen", "Scotland"), Record("Bath", "England")}, false);
  // The list stops at the records actually present, not at the count of 9.
  EXPECT_EQ(ReadLocationList(file, 0), (QStringList{"Aberdeen", "Bath"}));
  EXPECT_TRUE(LocationRecordPresent(file, 0, 1));
  // LocationRecordPresent counts from 0: record 1 is Bath, and there is no record 2.
  EXPECT_FALSE(LocationRecordPresent(file, 0, 2));
  // A record far past the end reads as a default, all-empty record.
  const TLocationRecord past = ReadLocationRecord(file, 0, 5);
  EXPECT_EQ(past, TLocationRecord{});
}

TEST(LocationLists, RecordWithMissingLinesShiftsTheRest) {
  QStringList shortRecord = Record("Aberdeen", "Scotland");
  shortRecord.removeLast(); // no marker line
  const QStringList file = ListFile("3", {shortRecord, Record("Bath", "England")}, false);
  // The second record's first line slides into the first record's marker line.
  EXPECT_EQ(Std(ReadLocationRecord(file, 0, 0)[LocationLine::Marker]), "Bath");
  EXPECT_EQ(Std(ReadLocationRecord(file, 0, 1)[LocationLine::City]), "England");
  // The last record is cut by the end of the file: its tail reads empty.
  const TLocationRecord last = ReadLocationRecord(file, 0, 1);
  EXPECT_EQ(Std(last[LocationLine::Marker]), "");
  EXPECT_EQ(ReadLocationList(file, 0), (QStringList{"Aberdeen", "England"}));
}

TEST(LocationLists, DamagedCountLines) {
  const std::vector<QStringList> one{Record("Aberdeen", "Scotland")};
  // Empty, non-numeric, negative, zero and too-large counts all give an empty list, even though a
  // full record follows.
  for (const char *count : {"", "x", "-4", "0", "99999999999999"})
    EXPECT_TRUE(ReadLocationList(ListFile(count, one, false), 0).isEmpty()) << count;
  // Spaces around the count are accepted.
  EXPECT_EQ(ReadLocationList(ListFile(" 1 ", one, false), 0), (QStringList{"Aberdeen"}));
  EXPECT_TRUE(ReadLocationList({}, 0).isEmpty());
  // An empty line list, or a negative index, reads a default record instead of failing.
  EXPECT_EQ(ReadLocationRecord({}, 10, 0), TLocationRecord{});
  EXPECT_EQ(ReadLocationRecord(ListFile("1", one, false), 0, -1), TLocationRecord{});
}

TEST(LocationLists, LinesAreShortTexts) {
  const QString longCity(300, QLatin1Char('x'));
  const QStringList file = ListFile("1", {Record("x", "y")}, false);
  QStringList damaged = file;
  damaged[2] = longCity;
  // A 300-character line is cut to 255 characters, both as a list name and as a record's city.
  EXPECT_EQ(ReadLocationList(damaged, 0).first().size(), 255);
  EXPECT_EQ(ReadLocationRecord(damaged, 0, 0)[LocationLine::City].size(), 255);
}

TEST(LocationLines, NumbersThatAreNotNumbersReadAsZero) {
  struct Row {
    const char *text;
    int asInt;
    double asDouble;
  };
  // Each row gives the text and its expected int and double readings. "12.5" and "99999999999" are
  // numbers only as doubles. "1,5", "nan", "inf" and the overflowing "1e400" read as zero both
  // ways.
  const Row rows[] = {
      {"21", 21, 21.0},
      {" 7 ", 7, 7.0},
      {"", 0, 0.0},
      {"abc", 0, 0.0},
      {"12.5", 0, 12.5},
      {"-3", -3, -3.0},
      {"1,5", 0, 0.0},
      {"nan", 0, 0.0},
      {"inf", 0, 0.0},
      {"1e400", 0, 0.0},
      {"99999999999", 0, 99999999999.0},
  };
  for (const Row &r : rows) {
    EXPECT_EQ(LocationLineInt(QString::fromLatin1(r.text)), r.asInt) << r.text;
    EXPECT_DOUBLE_EQ(LocationLineDouble(QString::fromLatin1(r.text)), r.asDouble) << r.text;
  }
}

TEST(LocationLines, SignedCoordinates) {
  TLocationRecord r;
  // South and east both read as negative.
  r = {"Sydney", "Australia", "33.87", "S", "151.21", "E"};
  EXPECT_DOUBLE_EQ(RecordLatitude(r), -33.87);
  EXPECT_DOUBLE_EQ(RecordLongitude(r), -151.21);
  r[LocationLine::NorthSouth] = "s"; // only an exact "S" is south
  // "W" leaves the longitude positive.
  r[LocationLine::WestEast] = "W";
  EXPECT_DOUBLE_EQ(RecordLatitude(r), 33.87);
  EXPECT_DOUBLE_EQ(RecordLongitude(r), 151.21);
}

TEST(TimeZoneList, OffsetComesFromCharactersTwoToSeven) {
  TTimeZoneList zones;
  zones.Lines = {
      "(+00.00) London", "(-05.00) New York", "(+05.50) India", "X+05.50Y anything", "(+1)", ""};
  // Characters 2 to 7 of "(+00.00) London" are "+00.00".
  EXPECT_EQ(Std(zones.ZoneOffsetText(1)), "+00.00");
  EXPECT_DOUBLE_EQ(zones.ZoneOffset(2), -5.0);
  EXPECT_DOUBLE_EQ(zones.ZoneOffset(3), 5.5);
  // Changing the first character or anything after the seventh leaves the offset.
  EXPECT_DOUBLE_EQ(zones.ZoneOffset(4), 5.5);
  EXPECT_EQ(Std(zones.ZoneLine(4)), "X+05.50Y anything");
  // "(+1)" has only three characters after the first, and "+1)" does not read as a number, so the
  // offset below is 0.
  EXPECT_EQ(Std(zones.ZoneOffsetText(5)), "+1)");
  EXPECT_DOUBLE_EQ(zones.ZoneOffset(5), 0.0);
  // An empty zone line gives offset 0.
  EXPECT_DOUBLE_EQ(zones.ZoneOffset(6), 0.0);
  // Numbers outside the list give an empty zone and offset 0.
  for (int z : {0, -1, 7, 1000}) {
    EXPECT_TRUE(zones.ZoneLine(z).isEmpty()) << z;
    EXPECT_TRUE(zones.ZoneOffsetText(z).isEmpty()) << z;
    EXPECT_DOUBLE_EQ(zones.ZoneOffset(z), 0.0) << z;
  }
}
} // namespace
