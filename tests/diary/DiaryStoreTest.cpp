// The diary store on its own, on an empty program folder: what it writes comes
// back, a missing year reads empty, the 2010 file is asked for at the load, and a
// write that fails leaves the old file exactly as it was.
#include "organiser/DiaryStore.h"

#include "platform/PathResolver.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class DiaryStoreTest : public ::testing::Test {
protected:
  TempProgramFolder Folder{false};
  QString ProgramFolder = Folder.Path();
  QStringList Required;
  TDiaryStore Store{ProgramFolder, [this](const QString &path) { Required << path; }};

  QString Real(const char *relative) const {
    return ResolvePath(ProgramFolder + QString::fromLatin1(relative));
  }
  QString RealYear(int year) const { return ResolvePath(ProgramFolder + DiaryYearFileName(year)); }
};

} // namespace

TEST_F(DiaryStoreTest, AYearWrittenReadsBackAndAFreshStoreSeesIt) {
  DiaryYear year;
  year[0] = QStringLiteral("Neujahr \u20ac");
  year[1] = QStringLiteral("two\r\nlines");
  year[365] = QString(300, QLatin1Char('x'));
  ASSERT_TRUE(Store.WriteDiaryYear(2030, year));

  const TDiaryStore fresh(ProgramFolder);
  DiaryYear back;
  bool found = false;
  fresh.LoadDiaryYear(2030, back, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(back[0], year[0]);
  EXPECT_EQ(back[1], QStringLiteral("two lines"));
  EXPECT_EQ(back[365], QString(kDiaryEntryLength, QLatin1Char('x')));
  EXPECT_EQ(fresh.DiaryYearEntries(2030), back);
}

TEST_F(DiaryStoreTest, AMissingYearReadsEmptyAndMayBeSavedOver) {
  DiaryYear days;
  days[3] = QStringLiteral("left from before");
  bool found = true;
  Store.LoadDiaryYear(2031, days, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(days, DiaryYear());
  EXPECT_EQ(Store.DiaryYearEntries(2031), DiaryYear());
  EXPECT_EQ(Store.LoadDiaryDay(2031, 4), QString());
  // Nothing is there to lose, so a save may make the file.
  EXPECT_TRUE(Store.ReloadDiaryYear(2031, days));
  EXPECT_FALSE(QFileInfo::exists(RealYear(2031)));
}

TEST_F(DiaryStoreTest, TheLoadAsksForThe2010FileAndReadsTheYearsAroundThePickedOne) {
  ASSERT_TRUE(WriteAll(Folder.FilePath("DATA/DIARY_2010.TXT"), "first of 2010\r\n"));
  ASSERT_TRUE(WriteAll(Folder.FilePath("DATA/DIARIES/DIARY_2041.TXT"), "1 Jan 2041\r\n"));
  Store.LoadDiaryStore(2040);
  ASSERT_EQ(Required.size(), 1);
  EXPECT_EQ(ResolvePath(Required[0]), Real("DATA\\DIARY_2010.TXT"));
  EXPECT_EQ(Store.Diary2010Year[0], QStringLiteral("first of 2010"));
  EXPECT_EQ(Store.DiaryWindow.Next[0], QStringLiteral("1 Jan 2041"));
  EXPECT_EQ(Store.DiaryWindow.Current, DiaryYear());
}

TEST_F(DiaryStoreTest, ASavedDayReachesItsFileAndTheOtherDaysStay) {
  ASSERT_TRUE(WriteAll(Folder.FilePath("DATA/DIARIES/DIARY_2024.TXT"), "1 Jan\r\n2 Jan\r\n"));
  ASSERT_TRUE(Store.SaveDiaryDays(QDate(2024, 1, 2), 3, {QStringLiteral("second of January")}));
  DiaryYear back;
  bool found = false;
  Store.LoadDiaryYear(2024, back, found);
  ASSERT_TRUE(found);
  EXPECT_EQ(back[0], QStringLiteral("1 Jan"));
  EXPECT_EQ(back[1], QStringLiteral("second of January"));
  // A day of 2005 goes to the ten-year file.
  ASSERT_TRUE(Store.SaveDiaryDays(QDate(2005, 1, 1), 3, {QStringLiteral("2005 begins")}));
  TDiaryStore fresh(ProgramFolder);
  fresh.LoadDiaryStore(2005);
  EXPECT_EQ(fresh.LoadDiaryDay(2005, 1), QStringLiteral("2005 begins"));
  EXPECT_EQ(fresh.LoadDiaryDay(2006, 1), QString());
}

TEST_F(DiaryStoreTest, AFailedWriteLeavesTheOldFileByteForByte) {
  const QByteArray old = "old text of the year\r\nsecond day\r\n";
  ASSERT_TRUE(WriteAll(Folder.FilePath("DATA/DIARIES/DIARY_2033.TXT"), old));
  DiaryYear year;
  year.fill(QString(200, QLatin1Char('n')));
  // A file size limit makes the write fail, also for the super-user.
  ClearDiaryWriteFailure();
  const bool written = [&] {
    const TFileSizeLimit limit(4096);
    return Store.WriteDiaryYear(2033, year);
  }();
  EXPECT_FALSE(written);
  EXPECT_FALSE(DiaryWriteFailure().isEmpty());
  EXPECT_EQ(ReadAll(RealYear(2033)), old);
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(QFileInfo(RealYear(2033)).absolutePath()).entryList(QDir::Files).size(), 1);
}
