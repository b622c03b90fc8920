// The diary's file formats, the ten-year table with its mirror slots and the week
// mapping, without a window.
#include "organiser/DiaryFiles.h"
#include "platform/Cp1252.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Latin-1 turns each byte into exactly one character, so the pieces match the file's lines byte
// for byte; e.g. "a\r\nb\r\n" splits to a, b and an empty piece, which is dropped. A file without
// a final CR LF only fails the EXPECT and loses its last line.
QStringList FileLines(const QByteArray &bytes) {
  // Every line ends in CR LF; splitting leaves one empty piece after the last.
  QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
  EXPECT_TRUE(lines.last().isEmpty());
  lines.removeLast();
  return lines;
}

// Encodes each line to Windows-1252 and appends ending, which is CR LF unless a test passes "\n"
// to build an LF-only file.
QByteArray LinesToBytes(const QStringList &lines, const char *ending = "\r\n") {
  QByteArray bytes;
  for (const QString &line : lines)
    bytes += Cp1252Encode(line) + ending;
  return bytes;
}

} // namespace

// Each line break becomes one space: a CR LF pair, a lone LF or CR, and the Unicode paragraph and
// line separators alike. Two LFs give two spaces, text is cut to 255 characters, and empty stays
// empty.
TEST(DiaryEntry, LineBreaksBecomeOneBlankAndLongTextsAreCut) {
  const struct {
    QString Typed;
    QString Stored;
  } cases[] = {
      {QStringLiteral("Dentist\r\n10 am"), QStringLiteral("Dentist 10 am")},
      {QStringLiteral("Dentist\n10 am"), QStringLiteral("Dentist 10 am")},
      {QStringLiteral("Dentist\r10 am"), QStringLiteral("Dentist 10 am")},
      {QStringLiteral("a\n\nb"), QStringLiteral("a  b")},
      {QStringLiteral("a") + QChar(QChar::ParagraphSeparator) + QStringLiteral("b"),
       QStringLiteral("a b")},
      {QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b"),
       QStringLiteral("a b")},
      {QString(300, QLatin1Char('x')), QString(255, QLatin1Char('x'))},
      {QString(), QString()},
  };
  for (const auto &c : cases)
    EXPECT_EQ(MakeDiaryEntry(c.Typed), c.Stored) << c.Typed.toStdString();
}

// A break kept inside an entry would split it over several file lines and move every later day
// down; the file stays at one line for each of the 366 slots.
TEST(DiaryYearFile, ALineBreakInAnEntryNeverShiftsTheLaterDays) {
  DiaryYear year;
  year[0] = QStringLiteral("first line\r\nsecond line\nthird");
  year[1] = QStringLiteral("2 January");
  year[365] = QStringLiteral("slot 366");
  const QByteArray bytes = FormatDiaryYear(year);
  EXPECT_EQ(FileLines(bytes).size(), 366);
  const DiaryYear back = ParseDiaryYear(bytes);
  EXPECT_EQ(back[0], QStringLiteral("first line second line third"));
  EXPECT_EQ(back[1], QStringLiteral("2 January"));
  EXPECT_EQ(back[365], QStringLiteral("slot 366"));
}

TEST(DiaryYearFile, RoundTripKeepsWindows1252TextEmptyDaysAndTheLongestEntry) {
  DiaryYear year;
  year[0] = QStringLiteral("Caf\u00e9 \u2013 \u20ac5, \u00abna\u00efve\u00bb \u2122");
  year[1] = QString();
  year[2] = QString(255, QChar(0x00e9));
  const QByteArray bytes = FormatDiaryYear(year);
  // One byte per character in Windows-1252, and CR LF after every line.
  EXPECT_TRUE(bytes.startsWith("Caf\xe9 \x96 \x80"
                               "5, \xabna\xefve\xbb \x99\r\n\r\n"));
  // The size counts one byte for each character of year[0], 255 for year[2], and CR LF on each of
  // the 366 lines, empty ones included.
  EXPECT_EQ(bytes.size(), qsizetype(year[0].size() + 255 + 2 * 366));
  const DiaryYear back = ParseDiaryYear(bytes);
  EXPECT_EQ(back, year);
}

// Both endings are read alike; the fourth line of 300 characters is cut to 255, and slots past the
// tenth line stay empty.
TEST(DiaryYearFile, ShortLongAndLfOnlyFilesRead) {
  QStringList ten;
  for (int i = 1; i <= 10; ++i)
    ten << QStringLiteral("day %1").arg(i);
  ten[3] = QString(300, QLatin1Char('y'));
  for (const char *ending : {"\r\n", "\n"}) {
    const DiaryYear year = ParseDiaryYear(LinesToBytes(ten, ending));
    EXPECT_EQ(year[0], QStringLiteral("day 1"));
    EXPECT_EQ(year[9], QStringLiteral("day 10"));
    EXPECT_EQ(year[3], QString(255, QLatin1Char('y')));
    for (int i = 10; i < 366; ++i)
      ASSERT_TRUE(year[static_cast<std::size_t>(i)].isEmpty()) << i;
  }
  // Lines past 366 are not days; no line at all is an empty year.
  QStringList many;
  for (int i = 1; i <= 400; ++i)
    many << QString::number(i);
  EXPECT_EQ(ParseDiaryYear(LinesToBytes(many))[365], QStringLiteral("366"));
  EXPECT_EQ(ParseDiaryYear(QByteArray()), DiaryYear());
  // NUL and high bytes are kept as characters rather than ending the line: three bytes give three
  // characters.
  EXPECT_EQ(ParseDiaryYear(QByteArray("\0\0\xff", 3))[0].size(), 3);
}

TEST(DiaryYearFile, NameHoldsTheYearInDigits) {
  EXPECT_EQ(DiaryYearFileName(2011), QStringLiteral("DATA\\DIARIES\\DIARY_2011.TXT"));
  EXPECT_EQ(DiaryYearFileName(2013), QStringLiteral("DATA\\DIARIES\\DIARY_2013.TXT"));
}

// The line of the ten-year file that holds a day: (slot - 1) * 10 + (year - 2000) + 1.
TEST(LegacyDiaryFile, EachDayHasItsLine) {
  const struct {
    int Year, Slot, Line;
  } cases[] = {
      {2004, 60, 595},                      // 29 February 2004
      {2005, 60, 596},                      // 1 March 2005
      {2008, 366, 3659},                    // 31 December 2008
      {2000, 1, 1},      {2009, 365, 3650}, // 31 December 2009
  };
  // Traced through the formula: 2004 slot 60 gives 59 * 10 + 4 + 1 = 595, and 2008 slot 366 gives
  // 3659. The file has 366 * 10 = 3660 lines, and indexOf counts from 0, hence Line - 1.
  for (const auto &c : cases) {
    TLegacyDiaryTable table;
    table.StoreLegacyEntry(c.Year, c.Slot, QStringLiteral("entry"));
    const QStringList lines = FileLines(table.Format());
    ASSERT_EQ(lines.size(), 3660);
    EXPECT_EQ(lines.indexOf(QStringLiteral("entry")), c.Line - 1) << c.Year << " " << c.Slot;

    // The reverse direction: a file with text only on that line must give it back through At.
    QStringList file(3660, QString());
    file[c.Line - 1] = QStringLiteral("read");
    TLegacyDiaryTable read;
    read.Read(LinesToBytes(file));
    EXPECT_EQ(read.At(c.Year, c.Slot), QStringLiteral("read"));
  }
}

TEST(LegacyDiaryFile, MirrorSlotsSurviveARestart) {
  TLegacyDiaryTable table;
  table.StoreLegacyEntry(2000, 366, QStringLiteral("31 Dec 2000"));
  table.StoreLegacyEntry(2002, 1, QStringLiteral("1 Jan 2002"));
  for (int k = 1; k <= 7; ++k) {
    table.StoreLegacyEntry(2005, k, QStringLiteral("2005-%1").arg(k));
    table.StoreLegacyEntry(2006, k, QStringLiteral("2006-%1").arg(k));
  }
  table.StoreLegacyEntry(2009, 365, QStringLiteral("31 Dec 2009"));
  const QByteArray written = table.Format();
  const QStringList lines = FileLines(written);
  // Slot 366 of 2001 (a 365-day year) carries 1 January 2002; the last line, slot
  // 366 of 2009, is empty.
  EXPECT_EQ(lines[3651], QStringLiteral("1 Jan 2002"));
  EXPECT_TRUE(lines[3659].isEmpty());

  TLegacyDiaryTable restarted;
  restarted.Read(written);
  restarted.FillMirrorSlots();
  EXPECT_EQ(restarted.At(2000, 366), QStringLiteral("31 Dec 2000"));
  EXPECT_EQ(restarted.At(2001, 366), QStringLiteral("1 Jan 2002"));
  EXPECT_EQ(restarted.At(2002, 1), QStringLiteral("1 Jan 2002"));
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(restarted.At(2004, 366 + k), QStringLiteral("2005-%1").arg(k));
    EXPECT_EQ(restarted.At(2005, 365 + k), QStringLiteral("2006-%1").arg(k));
    EXPECT_TRUE(restarted.At(2009, 365 + k).isEmpty());
  }
  EXPECT_EQ(restarted.At(2009, 365), QStringLiteral("31 Dec 2009"));
  EXPECT_EQ(restarted.Format(), written);
}

TEST(LegacyDiaryFile, MissingAndShortFilesLeaveEntriesEmpty) {
  TLegacyDiaryTable table;
  table.Read(QByteArray("a\r\nb\nc"));
  EXPECT_EQ(table.At(2000, 1), QStringLiteral("a"));
  EXPECT_EQ(table.At(2001, 1), QStringLiteral("b"));
  EXPECT_EQ(table.At(2002, 1), QStringLiteral("c"));
  EXPECT_TRUE(table.At(2003, 1).isEmpty());
  table.Clear();
  EXPECT_TRUE(table.At(2000, 1).isEmpty());
  // Outside the table there is nothing, and nothing to break.
  EXPECT_TRUE(table.At(1999, 1).isEmpty());
  EXPECT_TRUE(table.At(2000, 0).isEmpty());
  EXPECT_TRUE(table.At(2000, 374).isEmpty());
}

// Store writes both places a day has: 2004 is a leap year, so slot 369 is 366 + 3, 3 January 2005.
// 2008's slot 373 is 366 + 7, 7 January 2009. Stored text is flattened and cut as MakeDiaryEntry
// does.
TEST(LegacyDiaryTable, StoringKeepsBothCopiesOfADayEqual) {
  TLegacyDiaryTable table;
  // A mirror slot carries the day on into the next year's column ...
  table.StoreLegacyEntry(2001, 366, QStringLiteral("from the week of 31 Dec 2001"));
  EXPECT_EQ(table.At(2002, 1), QStringLiteral("from the week of 31 Dec 2001"));
  // ... and a first-week slot back into the previous column's mirror.
  table.StoreLegacyEntry(2005, 3, QStringLiteral("3 Jan 2005\nnote"));
  EXPECT_EQ(table.At(2004, 369), QStringLiteral("3 Jan 2005 note"));
  EXPECT_EQ(table.At(2005, 3), QStringLiteral("3 Jan 2005 note"));
  table.StoreLegacyEntry(2008, 373, QString(300, QLatin1Char('z')));
  EXPECT_EQ(table.At(2009, 7), QString(255, QLatin1Char('z')));
  // 2000 has no previous column; an eighth day is no mirror.
  table.StoreLegacyEntry(2000, 1, QStringLiteral("1 Jan 2000"));
  EXPECT_EQ(table.At(2000, 1), QStringLiteral("1 Jan 2000"));
  table.StoreLegacyEntry(2002, 8, QStringLiteral("8 Jan 2002"));
  EXPECT_TRUE(table.At(2001, 373).isEmpty());
  // 2009's mirror slots are days of 2010, held elsewhere; outside the table nothing
  // is stored.
  table.StoreLegacyEntry(2009, 366, QStringLiteral("1 Jan 2010"));
  EXPECT_TRUE(table.At(2009, 366).isEmpty());
  EXPECT_TRUE(FileLines(table.Format())[3659].isEmpty());
  table.StoreLegacyEntry(2003, 373, QStringLiteral("no such entry"));
  EXPECT_TRUE(table.At(2003, 373).isEmpty());
  EXPECT_TRUE(table.At(2004, 8).isEmpty());
  // A year after the table and an entry before a year's first change nothing.
  const QByteArray before = table.Format();
  table.StoreLegacyEntry(2010, 1, QStringLiteral("not here"));
  table.StoreLegacyEntry(2001, 0, QStringLiteral("not here"));
  EXPECT_EQ(table.Format(), before);
}

// Weekday 0 is Monday and 6 Sunday. The result lists the Monday-to-Sunday week as pairs of a year
// offset and a slot; e.g. Saturday 1 January 2011 is five days after Monday, so the week starts at
// slot 361 of 2010, a 365-day year.
TEST(DiaryWeek, DaysCrossIntoTheNeighbouringYears) {
  const auto days = [](std::initializer_list<TDiaryWeekDay> list) {
    TDiaryWeek week;
    std::copy(list.begin(), list.end(), week.begin());
    return week;
  };
  const struct {
    const char *Name;
    int Year, Slot, Weekday;
    TDiaryWeek Week;
  } cases[] = {
      {"Saturday 1 January 2011", 2011, 1, 5,
       days({{-1, 361}, {-1, 362}, {-1, 363}, {-1, 364}, {-1, 365}, {0, 1}, {0, 2}})},
      {"Monday 31 December 2012", 2012, 366, 0,
       days({{0, 366}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}})},
      {"Sunday 1 January 2012", 2012, 1, 6,
       days({{-1, 360}, {-1, 361}, {-1, 362}, {-1, 363}, {-1, 364}, {-1, 365}, {0, 1}})},
      {"Wednesday 2 January 2002", 2002, 2, 2,
       days({{-1, 365}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}})},
      {"Saturday 1 January 2005 after a leap year", 2005, 1, 5,
       days({{-1, 362}, {-1, 363}, {-1, 364}, {-1, 365}, {-1, 366}, {0, 1}, {0, 2}})},
      {"Wednesday 15 June 2011", 2011, 166, 2,
       days({{0, 164}, {0, 165}, {0, 166}, {0, 167}, {0, 168}, {0, 169}, {0, 170}})},
      {"Thursday 31 December 2009", 2009, 365, 3,
       days({{0, 362}, {0, 363}, {0, 364}, {0, 365}, {1, 1}, {1, 2}, {1, 3}})},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DiaryWeek(c.Year, c.Slot, c.Weekday), c.Week) << c.Name;
  // Nonsense in is a valid week out.
  for (const TDiaryWeekDay &d : DiaryWeek(2011, 900, -3))
    EXPECT_TRUE(d.Slot >= 1 && d.Slot <= 366);
}

// For days of 2000 to 2009 the ten-year table holds the week, 2010 has its own store, and other
// years have none. Days of the next year go to the mirror slots of the looked-up year, as 2002's
// days do at 2001 slots 366 to 371. From 2009, though, January 2010 days have no place.
TEST(DiaryWeek, StoresOfTheDaysOf2000To2010) {
  using K = TDiaryStoreKind;
  const TDiaryPlace none{};
  const struct {
    const char *Name;
    int Year, Slot, Weekday;
    std::array<TDiaryPlace, 7> Places;
  } cases[] = {
      {"Saturday 1 January 2000",
       2000,
       1,
       5,
       {none, none, none, none, none, {K::Legacy, 2000, 1}, {K::Legacy, 2000, 2}}},
      {"Thursday 31 December 2009",
       2009,
       365,
       3,
       {TDiaryPlace{K::Legacy, 2009, 362},
        {K::Legacy, 2009, 363},
        {K::Legacy, 2009, 364},
        {K::Legacy, 2009, 365},
        none,
        none,
        none}},
      {"Monday 27 December 2010",
       2010,
       361,
       0,
       {TDiaryPlace{K::Year2010, 2010, 361},
        {K::Year2010, 2010, 362},
        {K::Year2010, 2010, 363},
        {K::Year2010, 2010, 364},
        {K::Year2010, 2010, 365},
        none,
        none}},
      {"Friday 1 January 2010",
       2010,
       1,
       4,
       {TDiaryPlace{K::Legacy, 2009, 362},
        {K::Legacy, 2009, 363},
        {K::Legacy, 2009, 364},
        {K::Legacy, 2009, 365},
        {K::Year2010, 2010, 1},
        {K::Year2010, 2010, 2},
        {K::Year2010, 2010, 3}}},
      {"Monday 31 December 2001",
       2001,
       365,
       0,
       {TDiaryPlace{K::Legacy, 2001, 365},
        {K::Legacy, 2001, 366},
        {K::Legacy, 2001, 367},
        {K::Legacy, 2001, 368},
        {K::Legacy, 2001, 369},
        {K::Legacy, 2001, 370},
        {K::Legacy, 2001, 371}}},
      {"Wednesday 2 January 2002",
       2002,
       2,
       2,
       {TDiaryPlace{K::Legacy, 2001, 365},
        {K::Legacy, 2002, 1},
        {K::Legacy, 2002, 2},
        {K::Legacy, 2002, 3},
        {K::Legacy, 2002, 4},
        {K::Legacy, 2002, 5},
        {K::Legacy, 2002, 6}}},
  };
  for (const auto &c : cases) {
    const TDiaryWeek week = DiaryWeek(c.Year, c.Slot, c.Weekday);
    for (int k = 0; k < 7; ++k) {
      const TDiaryPlace place = LegacyWeekPlace(c.Year, week[static_cast<std::size_t>(k)]);
      EXPECT_EQ(place, c.Places[static_cast<std::size_t>(k)]) << c.Name << ", day " << k;
    }
  }
  // A week day of 2011 or 1999 has no store.
  EXPECT_EQ(LegacyWeekPlace(2011, {0, 1}), none);
  EXPECT_EQ(LegacyWeekPlace(1999, {0, 1}), none);
}
