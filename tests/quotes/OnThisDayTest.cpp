// On This Day: day numbers and day-file names, the split of the source, Save with
// its backup and Restore, and the portrait links.
#include "calendar/OnThisDayFiles.h"
#include "calendar/OnThisDayLinks.h"
#include "platform/BulkWriter.h"

#include "platform/PathResolver.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <set>

namespace {

// Day numbers count from 1 January as day 1 and always give 29 February number 060, so a common
// year skips 060 and shares every other number with a leap year: 1 March is 061 in both 2007 and
// 2008, and 31 December is 366 in both. The month folder is named by the first and last numbers of
// its month.
TEST(OnThisDayNames, DayFilesAreNumberedAsInALeapYear) {
  struct {
    int Day, Month, Year;
    const char *Base;
  } cases[] = {
      {1, 1, 2007, "On This Day\\001 - 031 January\\001JAN01"},
      {28, 2, 2007, "On This Day\\032 - 060 February\\059FEB28"},
      {28, 2, 2008, "On This Day\\032 - 060 February\\059FEB28"},
      {29, 2, 2008, "On This Day\\032 - 060 February\\060FEB29"},
      {29, 2, 2000, "On This Day\\032 - 060 February\\060FEB29"},
      {1, 3, 2007, "On This Day\\061 - 091 March\\061MAR01"},
      {1, 3, 2008, "On This Day\\061 - 091 March\\061MAR01"},
      {2, 3, 2007, "On This Day\\061 - 091 March\\062MAR02"},
      {30, 9, 1753, "On This Day\\245 - 274 September\\274SEP30"},
      {31, 12, 2007, "On This Day\\336 - 366 December\\366DEC31"},
      {31, 12, 2008, "On This Day\\336 - 366 December\\366DEC31"},
      // Dates that do not exist have no file.
      {29, 2, 2007, ""},
      {29, 2, 1900, ""},
      {31, 4, 2008, ""},
      {0, 1, 2008, ""},
      {1, 13, 2008, ""},
  };
  // Each row prints its date when it fails. The last five rows expect an empty base: 29 February
  // in 2007 and in 1900 (a century year not divisible by 400, unlike 2000 above), 31 April, day 0
  // and month 13.
  for (const auto &c : cases)
    EXPECT_EQ(OnThisDayRelativeBase(c.Day, c.Month, c.Year), QString::fromLatin1(c.Base))
        << c.Day << "/" << c.Month << "/" << c.Year;
  // Numbers outside 1 to 366 name no file, so both ends of the range are checked one step outside
  // it.
  EXPECT_EQ(OnThisDayRelativeBaseOfNumber(0), "");
  EXPECT_EQ(OnThisDayRelativeBaseOfNumber(367), "");
}

// Every number from 1 to 366 must name a file that exists in the shipped data, and collecting the
// names in a set shows that no two numbers share one.
TEST(OnThisDayNames, EveryDayNumberNamesAShippedDayFile) {
  const QString shipped = TempProgramFolder::ShippedData() + "/";
  ASSERT_FALSE(shipped.isEmpty());
  std::set<QString> names;
  for (int n = 1; n <= 366; ++n) {
    const QString base = OnThisDayRelativeBaseOfNumber(n);
    // The base uses backslashes between folders and is passed through ResolvePath before the file
    // is looked up.
    EXPECT_TRUE(QFileInfo(ResolvePath(shipped + base + ".TXT")).isFile()) << base.toStdString();
    names.insert(base);
  }
  // 366 distinct names means the mapping from number to file is one to one.
  EXPECT_EQ(names.size(), 366u);
}

// Splitting the shipped source must rebuild all 366 shipped day files exactly. The ASSERT inside
// the loop stops at the first file that differs, and names it.
TEST(OnThisDaySplit, ShippedSourceSplitsIntoTheShippedDayFilesByteForByte) {
  TempProgramFolder folder({"Data/OTHISDAY.TXT"});
  ASSERT_TRUE(folder.IsValid());
  // SplitOnThisDay returns how many day files it wrote.
  ASSERT_EQ(SplitOnThisDay(folder.Path()), 366);
  const QString shipped = TempProgramFolder::ShippedData() + "/";
  for (int n = 1; n <= 366; ++n) {
    const QString base = OnThisDayRelativeBaseOfNumber(n) + ".TXT";
    const QByteArray made = ReadAll(ResolvePath(folder.Path() + base));
    ASSERT_EQ(made, ReadAll(ResolvePath(shipped + base))) << base.toStdString();
  }
}

// Completion is tracked by a TBulkWriter marker. A folder that was never split does not count as
// unfinished. A split that ran to the end leaves the marker complete.
TEST(OnThisDaySplit, SplitIsMarkedCompleteAndAnInterruptedOneIsUnfinished) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(folder.IsValid());
  EXPECT_FALSE(OnThisDaySplitUnfinished(folder.Path()));
  ASSERT_EQ(SplitOnThisDay(folder.Path()), 366);
  EXPECT_TRUE(TBulkWriter::Complete(OnThisDaySplitMarker(folder.Path())));
  EXPECT_FALSE(OnThisDaySplitUnfinished(folder.Path()));
  // A split ended after it began and before its marker was written.
  TBulkWriter interrupted(OnThisDaySplitMarker(folder.Path()));
  ASSERT_TRUE(interrupted.Begin());
  EXPECT_TRUE(OnThisDaySplitUnfinished(folder.Path()));
}

// Each day file takes ten lines of the source, in day order, and always ends its lines with CR LF.
// A source of 15 lines fills day 1 and half of day 2. Every later day is padded with empty lines,
// and the count is still 366.
TEST(OnThisDaySplit, ShortSourceGivesEmptyLinesForWhatIsMissing) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(folder.IsValid());
  QByteArray source;
  for (int i = 1; i <= 15; ++i)
    source += "line " + QByteArray::number(i) + (i % 2 ? "\r\n" : "\n"); // CR LF or LF
  WriteAll(folder.FilePath("Data/OTHISDAY.TXT"), source);

  EXPECT_EQ(SplitOnThisDay(folder.Path()), 366);
  QByteArray first, second;
  for (int i = 1; i <= 10; ++i)
    first += "line " + QByteArray::number(i) + "\r\n";
  for (int i = 11; i <= 15; ++i)
    second += "line " + QByteArray::number(i) + "\r\n";
  second += QByteArray("\r\n").repeated(5);
  EXPECT_EQ(ReadAll(folder.FilePath("On This Day/001 - 031 January/001JAN01.TXT")), first);
  EXPECT_EQ(ReadAll(folder.FilePath("On This Day/001 - 031 January/002JAN02.TXT")), second);
  // By day 3 the source is used up, so the file is ten empty lines.
  EXPECT_EQ(ReadAll(folder.FilePath("On This Day/001 - 031 January/003JAN03.TXT")),
            QByteArray("\r\n").repeated(10));
}

// The split of a first start wrote every day file whatever was there: texts the
// user kept from another machine and put back before the first start were
// replaced by the shipped ones. Only a file the split itself left unfinished
// (missing, empty, or the start of its text) is written now.
TEST(OnThisDaySplit, WritesOnlyDayFilesThatAreMissingEmptyOrCutShort) {
  TempProgramFolder folder({"Data/OTHISDAY.TXT"});
  ASSERT_TRUE(folder.IsValid());
  const QString shipped = TempProgramFolder::ShippedData() + "/";
  const auto dayFile = [](const QString &root, int n) {
    return ResolvePath(root + OnThisDayRelativeBaseOfNumber(n) + ".TXT");
  };
  // The shipped text of day 3 serves both as the prefix of a cut-short file and as the base of a
  // longer one.
  const QByteArray day3 = ReadAll(dayFile(shipped, 3));
  // More than 20 bytes ensures that the 17-byte prefix used for day 3 is shorter than the whole
  // text.
  ASSERT_GT(day3.size(), 20);
  struct {
    int Day;
    QByteArray Held; // null: no file
    bool Kept;
  } cases[] = {
      {1, QByteArray(), false},
      {2, QByteArray(""), false},
      {3, day3.left(17), false},           // cut short by a split that was ended
      {4, "1965 - MY OWN NOTE\r\n", true}, // the user's own
      {5, day3 + "more\r\n", true},        // longer than the split's text
      {6, day3, true},                     // another day's text put here by the user
  };
  // All six cases are days 1 to 6, so only the January folder has to exist before the files are
  // put in place.
  ASSERT_TRUE(QDir().mkpath(folder.FilePath("On This Day/001 - 031 January")));
  for (const auto &c : cases) {
    // A null Held leaves the file absent. QByteArray("") is empty but not null, so it writes a
    // file of zero bytes, which is the case for day 2.
    if (!c.Held.isNull()) {
      ASSERT_TRUE(WriteAll(dayFile(folder.Path(), c.Day), c.Held));
    }
  }
  // The three kept files are not written, so the count of files written drops from 366 to 363.
  EXPECT_EQ(SplitOnThisDay(folder.Path()), 366 - 3);
  for (const auto &c : cases) {
    const QByteArray now = ReadAll(dayFile(folder.Path(), c.Day));
    // A kept file must hold exactly what was put there, and every other file must now match the
    // shipped text of its own day.
    EXPECT_EQ(now, c.Kept ? c.Held : ReadAll(dayFile(shipped, c.Day))) << c.Day;
  }
  // The marker is completed even when some files were skipped.
  EXPECT_TRUE(TBulkWriter::Complete(OnThisDaySplitMarker(folder.Path())));
}

// With no source, every one of the 366 files is ten CR LF lines, spread over twelve month folders.
TEST(OnThisDaySplit, WithoutASourceEveryDayHoldsTenEmptyLines) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(folder.IsValid());
  EXPECT_EQ(SplitOnThisDay(folder.Path()), 366);
  int files = 0;
  // Only files are listed, taken from all the month subfolders, so the count covers every day
  // file.
  QDirIterator it(folder.FilePath("On This Day"), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    EXPECT_EQ(ReadAll(it.next()), QByteArray("\r\n").repeated(10)) << it.fileName().toStdString();
    ++files;
  }
  EXPECT_EQ(files, 366);
  // Dirs together with NoDotAndDotDot counts only the month folders themselves.
  EXPECT_EQ(
      QDir(folder.FilePath("On This Day")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 12);
}

// Each Save test starts from a folder without shipped data, holding a single day file for 1 March
// 2008 that reads "original".
class OnThisDaySaveTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.IsValid());
    // Base is the absolute path of the day without the .TXT extension. Save, Restore and the
    // backup name all take that form.
    Base = Folder.Path() + OnThisDayRelativeBase(1, 3, 2008);
    WriteAll(ResolvePath(Base + ".TXT"), "original\r\n");
  }
  QByteArray Day() const { return ReadAll(ResolvePath(Base + ".TXT")); }
  bool HasBackup() const { return QFileInfo::exists(OnThisDayBackupFile(Base)); }

  TempProgramFolder Folder{false};
  QString Base;
};

// The backup keeps the text from before the first Save, and a second Save does not replace it.
// Restore hands back the lines without their endings, writes them to the day file and deletes the
// backup.
TEST_F(OnThisDaySaveTest, SavingTwiceThenRestoringBringsBackTheTextBeforeTheFirstSave) {
  ASSERT_TRUE(SaveOnThisDay(Base, {"first", "edit"}));
  EXPECT_EQ(Day(), "first\r\nedit\r\n");
  ASSERT_TRUE(SaveOnThisDay(Base, {"second"}));
  EXPECT_EQ(Day(), "second\r\n");
  EXPECT_EQ(ReadAll(OnThisDayBackupFile(Base)), "original\r\n");

  QStringList lines;
  // Restore fills the lines it is given from the backup and reports the outcome as a
  // TOnThisDayRestore value.
  ASSERT_EQ(RestoreOnThisDay(Base, lines), TOnThisDayRestore::Restored);
  EXPECT_EQ(lines, QStringList{"original"});
  EXPECT_EQ(Day(), "original\r\n");
  EXPECT_FALSE(HasBackup());

  // The next Save starts a new backup from the restored text.
  ASSERT_TRUE(SaveOnThisDay(Base, {"third"}));
  EXPECT_EQ(ReadAll(OnThisDayBackupFile(Base)), "original\r\n");
}

// With no backup, Restore reports NoBackup and leaves both the given lines and the day file as
// they were.
TEST_F(OnThisDaySaveTest, RestoreWithoutABackupChangesNothing) {
  QStringList lines{"kept"};
  EXPECT_EQ(RestoreOnThisDay(Base, lines), TOnThisDayRestore::NoBackup);
  EXPECT_EQ(lines, QStringList{"kept"});
  EXPECT_EQ(Day(), "original\r\n");
}

// Save reports failure when the day file is a directory and when its month folder does not exist.
// In neither case does the fixture's day change.
TEST_F(OnThisDaySaveTest, SaveThatCannotWriteSaysSoAndLeavesTheDayAlone) {
  // A day whose file cannot be replaced (a folder stands in its place).
  const QString blocked = Folder.Path() + OnThisDayRelativeBase(2, 3, 2008);
  // A directory carrying the day file's own name takes the place of the file.
  QDir().mkpath(ResolvePath(blocked + ".TXT"));
  EXPECT_FALSE(SaveOnThisDay(blocked, {"text"}));
  EXPECT_TRUE(QFileInfo(ResolvePath(blocked + ".TXT")).isDir());

  // A day file in a month folder that is gone.
  EXPECT_FALSE(SaveOnThisDay(Folder.Path() + "On This Day\\Gone\\001JAN01", {"text"}));
  EXPECT_EQ(Day(), "original\r\n");
}

// Each portrait is a rectangle, and both of its edges belong to it. Link 1 answers from (0,0) to
// (68,102), while (69,50) and (30,103) fall in the gaps next to it. Link numbers run from 1 to 17,
// and 0 means no portrait.
TEST(OnThisDayLinks, PressesFindThePortraitInLinkOrderAndTheGapsFindNothing) {
  struct {
    int X, Y, Link;
  } cases[] = {
      {0, 0, 1},      {68, 102, 1},   {69, 50, 0},    {30, 103, 0},   {70, 0, 2},
      {135, 102, 2},  {136, 50, 0},   {137, 0, 3},    {204, 102, 3},  {205, 50, 0},
      {364, 50, 0},   {365, 0, 4},    {432, 0, 4},    {433, 0, 5},    {500, 0, 5},
      {501, 50, 0},   {503, 0, 6},    {570, 102, 6},  {571, 50, 0},   {503, 104, 7},
      {570, 193, 7},  {503, 194, 0},  {503, 195, 8},  {570, 284, 8},  {503, 285, 0},
      {0, 104, 9},    {68, 193, 9},   {0, 195, 10},   {68, 284, 10},  {0, 306, 0},
      {0, 307, 11},   {110, 408, 11}, {111, 307, 0},  {113, 307, 12}, {180, 307, 12},
      {181, 307, 13}, {248, 307, 13}, {249, 307, 0},  {251, 307, 14}, {321, 307, 14},
      {338, 408, 14}, {339, 307, 15}, {388, 307, 15}, {389, 307, 0},  {390, 307, 16},
      {457, 307, 16}, {458, 307, 0},  {459, 307, 17}, {570, 408, 17}, {300, 200, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(OnThisDayLinkAt(c.X, c.Y), c.Link) << c.X << "," << c.Y;
}

TEST(OnThisDayLinks, EachPortraitHasItsOwnArticle) {
  std::set<QString> addresses;
  // Each address must start with the same article prefix and be different from all the others, so
  // no two portraits open the same article.
  for (int link = 1; link <= kOnThisDayLinkCount; ++link) {
    const QString address = OnThisDayLinkAddress(link);
    EXPECT_TRUE(address.startsWith("https://en.wikipedia.org/wiki/")) << link;
    addresses.insert(address);
  }
  EXPECT_EQ(addresses.size(), std::size_t(kOnThisDayLinkCount));
  EXPECT_EQ(OnThisDayLinkAddress(1), "https://en.wikipedia.org/wiki/Albert_Einstein");
  EXPECT_EQ(OnThisDayLinkAddress(11), "https://en.wikipedia.org/wiki/Queen_Victoria");
  EXPECT_EQ(OnThisDayLinkAddress(17), "https://en.wikipedia.org/wiki/Napoleon");
  // Link 0 and link 18, one past the highest link the presses above reach, have no address.
  EXPECT_EQ(OnThisDayLinkAddress(0), "");
  EXPECT_EQ(OnThisDayLinkAddress(18), "");
}

} // namespace
