// The diary store and the day view's diary panel in the real main window, on a
// fresh program folder: the start-up load, the year files, the weekly mapping and
// what the Daily and Weekly Diary views show and leave read-only.
#include "calendar/CalendarPage.h"
#include "organiser/DiaryStore.h"
#include "timer/TimerFixture.h"

#include "platform/Cp1252.h"
#include "support/AsOrdinaryUser.h"
#include "support/CalendarPageControls.h"
#include "support/FileSizeLimit.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <unistd.h>

#include <map>

using namespace CalendarControls;

namespace {

// Fixture on the main window built by TimerTest, created on 2 March 2024; a load keyed on the
// picker's year then reads 2023, 2024 and 2025 as the previous, current and next years of
// DiaryWindow.
class DiaryTest : public TimerTest {
protected:
  void SetUp() override {
    TimerTest::SetUp();
    // The fixed clock sets the picked date, and the tests that call LoadDiaryStore pass
    // PickerDate().year(), so this date decides which year files fill the window.
    CreateAt(QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0)));
  }

  // Writes a diary file (relative, the program's way) of `count` lines, empty but
  // for the given ones (1-based).
  void WriteDiary(const QString &relative, int count, const std::map<int, QString> &lines) {
    // Every line starts empty and only the mapped 1-based lines get text, so each key must lie in
    // 1..count; a count below a year's length writes a short file.
    QStringList all(count, QString());
    for (const auto &[line, text] : lines)
      all[line - 1] = text;
    // Real gives the real path of the backslash path under the program folder; mkpath first lets a
    // file under DATA\DIARIES be written after a test has removed that folder.
    const QString path = Real(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(WriteTextLines(path, all));
  }
  // The line of DATA\DIARY.TXT that holds a day of 2000..2009.
  static int LegacyLine(int year, int slot) { return (slot - 1) * 10 + (year - 2000) + 1; }

  // The file must end in CR LF unless it is empty; the checks are EXPECTs, so a missing file gives
  // an empty list and the caller's size assertion reports it.
  QStringList ReadLines(const QString &relative) {
    QFile f(Real(relative));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
    return TextFileLines(bytes);
  }

  // Shows a date in the day view as the date picker does.
  void ShowDate(const QDate &date) { CalendarControls::ShowDate(*Form, date); }
  // Mode 3 is the Daily Diary; asserting it stops the test before its checks if the switch did not
  // happen.
  void ShowDaily(const QDate &date) {
    CalendarControls::ShowDaily(*Form, date);
    ASSERT_EQ(Form->CalendarPanelMode, 3);
  }
  // Mode 4 is the Weekly Diary, asserted for the same reason.
  void ShowWeekly(const QDate &date) {
    CalendarControls::ShowWeekly(*Form, date);
    ASSERT_EQ(Form->CalendarPanelMode, 4);
  }

  // Memo5 to Memo11 are Monday to Sunday of the shown week, in the order of the titles in
  // WeekTitles, so index k names the same day in all four helpers.
  std::array<QPlainTextEdit *, 7> Week() const {
    return {Memo5(*Form), Memo6(*Form),  Memo7(*Form), Memo8(*Form),
            Memo9(*Form), Memo10(*Form), Memo11(*Form)};
  }
  std::array<QString, 7> WeekTexts() const {
    std::array<QString, 7> texts;
    for (int k = 0; k < 7; ++k)
      texts[static_cast<std::size_t>(k)] = Week()[static_cast<std::size_t>(k)]->toPlainText();
    return texts;
  }
  // A default std::array<bool, 7>{} is all false, which the tests compare against for a week whose
  // seven boxes all take edits.
  std::array<bool, 7> WeekReadOnly() const {
    std::array<bool, 7> readOnly;
    for (int k = 0; k < 7; ++k)
      readOnly[static_cast<std::size_t>(k)] = Week()[static_cast<std::size_t>(k)]->isReadOnly();
    return readOnly;
  }
  std::array<QString, 7> WeekTitles() const {
    const QLabel *titles[7] = {TextMonday(*Form),   TextTuesday(*Form), TextWednesday(*Form),
                               TextThursday(*Form), TextFriday(*Form),  TextSaturday(*Form),
                               TextSunday(*Form)};
    std::array<QString, 7> texts;
    for (int k = 0; k < 7; ++k)
      texts[static_cast<std::size_t>(k)] = titles[k]->text();
    return texts;
  }
};

// The ten-year file of 2000 to 2009 and the single file of 2010; later years have their own files
// named by DiaryYearFileName.
const QString kLegacy = QStringLiteral("DATA\\DIARY.TXT");
const QString k2010 = QStringLiteral("DATA\\DIARY_2010.TXT");

} // namespace

// ------------------------------------------------------------------ the store

TEST_F(DiaryTest, StartUpLoadFillsTheTablesAndTheirMirrorSlots) {
  WriteDiary(kLegacy, 3660,
             {{LegacyLine(2004, 60), "29 Feb 2004"},
              {LegacyLine(2000, 366), "31 Dec 2000"},
              {LegacyLine(2005, 1), "1 Jan 2005"},
              {LegacyLine(2005, 7), "7 Jan 2005"},
              {LegacyLine(2002, 1), "1 Jan 2002"},
              {3660, "stray text on the line of slot 366 of 2009"}});
  WriteDiary(k2010, 366, {{1, "1 Jan 2010"}, {366, "kept as read"}});
  WriteDiary(DiaryYearFileName(2023), 366, {{365, "31 Dec 2023"}});
  // Only ten lines for 2025, so a short year file must still load its first line.
  WriteDiary(DiaryYearFileName(2025), 10, {{1, "1 Jan 2025"}});
  // The creation has set the picked date to today before the load.
  DateTimePicker1(*Form)->setDate(QDate(2024, 3, 2));
  // The load takes the picker's year, which is set explicitly just before.
  Form->Diary().LoadDiaryStore(Form->Calendar().PickerDate().year());

  EXPECT_EQ(Form->Diary().LegacyDiaryTable.At(2004, 60), QStringLiteral("29 Feb 2004"));
  EXPECT_EQ(Form->Diary().LegacyDiaryTable.At(2000, 366), QStringLiteral("31 Dec 2000"));
  // Slots 367 to 373 of a year carry the first seven days of the next: 2005's slot 1 reaches
  // At(2004, 367) and its slot 7 reaches At(2004, 373).
  EXPECT_EQ(Form->Diary().LegacyDiaryTable.At(2004, 367), QStringLiteral("1 Jan 2005"));
  EXPECT_EQ(Form->Diary().LegacyDiaryTable.At(2004, 373), QStringLiteral("7 Jan 2005"));
  EXPECT_TRUE(Form->Diary().LegacyDiaryTable.At(2009, 366).isEmpty());
  EXPECT_EQ(Form->Diary().Diary2010Year[0], QStringLiteral("1 Jan 2010"));
  // The years around today (2 March 2024).
  EXPECT_EQ(Form->Diary().DiaryWindow.Previous[364], QStringLiteral("31 Dec 2023"));
  // No 2024 file exists, so the current year is an empty DiaryYear.
  EXPECT_EQ(Form->Diary().DiaryWindow.Current, DiaryYear());
  EXPECT_EQ(Form->Diary().DiaryWindow.Next[0], QStringLiteral("1 Jan 2025"));

  // Written back: slot 366 of 2010 as it was read, the 2009 mirror line empty.
  ASSERT_TRUE(Form->Diary().WriteLegacyDiaryFiles());
  // WriteLegacyDiaryFiles rewrites both the ten-year file and the 2010 file; both are read back,
  // and no dialog may appear.
  const QStringList legacy = ReadLines(kLegacy);
  ASSERT_EQ(legacy.size(), 3660);
  EXPECT_EQ(legacy[LegacyLine(2004, 60) - 1], QStringLiteral("29 Feb 2004"));
  // Slot 366 of 2001, a 365-day year, carries 1 January 2002.
  EXPECT_EQ(legacy[3651], QStringLiteral("1 Jan 2002"));
  EXPECT_TRUE(legacy[3659].isEmpty());
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  const QStringList year2010 = ReadLines(k2010);
  ASSERT_EQ(year2010.size(), 366);
  EXPECT_EQ(year2010[365], QStringLiteral("kept as read"));
}

TEST_F(DiaryTest, MissingTenYearFileGivesEmptyYearsWithoutAMessage) {
  // An entry stored before the load shows that the load empties the table instead of keeping old
  // slots.
  Form->Diary().LegacyDiaryTable.StoreLegacyEntry(2003, 5, QStringLiteral("left from before"));
  ASSERT_TRUE(QFile::remove(Real(kLegacy)) || !QFileInfo::exists(Real(kLegacy)));
  Form->Diary().LoadDiaryStore(Form->Calendar().PickerDate().year());
  // All 373 slots of all ten years, the next-year slots included, must be empty.
  for (int year = 2000; year <= 2009; ++year)
    for (int entry = 1; entry <= 373; ++entry)
      ASSERT_TRUE(Form->Diary().LegacyDiaryTable.At(year, entry).isEmpty()) << year << " " << entry;
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  // The next save creates it.
  Form->Diary().StoreLegacyEntry(2003, 5, QStringLiteral("new"));
  ASSERT_TRUE(Form->Diary().WriteLegacyDiaryFiles());
  EXPECT_EQ(ReadLines(kLegacy)[LegacyLine(2003, 5) - 1], QStringLiteral("new"));
}

TEST_F(DiaryTest, Missing2010FileEndsTheProgramWithTheMissingFileMessage) {
  ASSERT_TRUE(QFile::remove(Real(k2010)));
  // The end of the program arrives as a thrown EProcessEnded whose code must be 1; a load that
  // returns fails the test.
  try {
    Form->Diary().LoadDiaryStore(Form->Calendar().PickerDate().year());
    FAIL() << "the load went on without DATA\\DIARY_2010.TXT";
  } catch (const EProcessEnded &ended) {
    EXPECT_EQ(ended.Code, 1);
  }
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains(QStringLiteral("DIARY_2010.TXT")));
}

TEST_F(DiaryTest, LoadDiaryYearOfAMissingYearEmptiesTheArray) {
  WriteDiary(DiaryYearFileName(2011), 366, {{5, "5 Jan 2011"}});
  DiaryYear year;
  bool found = false;
  // found says whether the year file exists; reusing the array for the missing 2012 shows that a
  // miss clears the 2011 text rather than leaving it.
  Form->Diary().LoadDiaryYear(2011, year, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(year[4], QStringLiteral("5 Jan 2011"));
  Form->Diary().LoadDiaryYear(2012, year, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(year, DiaryYear());
  EXPECT_TRUE(Form->Diary().DoesDiaryExist(Form->ProgramFolder + DiaryYearFileName(2011)));
  EXPECT_FALSE(Form->Diary().DoesDiaryExist(Form->ProgramFolder + DiaryYearFileName(2012)));
  // DoesDiaryExist is false for the folder itself, not only for absent files.
  EXPECT_FALSE(Form->Diary().DoesDiaryExist(Form->ProgramFolder + "DATA\\DIARIES"));
}

TEST_F(DiaryTest, WriteDiaryYearMakesTheMissingFolderAndReadsBack) {
  // With the year folder gone, WriteDiaryYear has to make it again.
  ASSERT_TRUE(QDir(Real("DATA\\DIARIES")).removeRecursively());
  DiaryYear year;
  year[0] = QStringLiteral("Neujahr \u20ac \u00fc");
  // A line break is written as a space, as each day is one line of a 366-line file; the
  // 255-character entry is kept whole.
  year[1] = QStringLiteral("typed\nwith a break");
  year[2] = QString(255, QLatin1Char('m'));
  const DiaryYear copy = year;
  ASSERT_TRUE(Form->Diary().WriteDiaryYear(2012, year));
  // Only the written text is converted; the caller's array keeps its line break.
  EXPECT_EQ(year, copy); // the array itself is not touched
  const QStringList lines = ReadLines(DiaryYearFileName(2012));
  ASSERT_EQ(lines.size(), 366);
  EXPECT_EQ(lines[1], QStringLiteral("typed with a break"));
  DiaryYear back;
  bool found = false;
  Form->Diary().LoadDiaryYear(2012, back, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(back[0], year[0]);
  EXPECT_EQ(back[1], QStringLiteral("typed with a break"));
  EXPECT_EQ(back[2], year[2]);
  EXPECT_EQ(back[3], QString());
}

TEST_F(DiaryTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  WriteDiary(DiaryYearFileName(2011), 366, {{1, "old"}});
  DiaryYear year;
  // 366 entries of 200 characters come to over 73,000 bytes, far above the 4096-byte limit, so
  // both writes inside the block fail.
  year.fill(QString(200, QLatin1Char('n')));
  // A file size limit makes every write fail, also for the super-user.
  bool yearWritten = true, legacyWritten = true;
  {
    // The limit lasts only for this block and is gone before the files are read back.
    const TFileSizeLimit limit(4096);
    yearWritten = Form->Diary().WriteDiaryYear(2011, year);
    Form->Diary().Diary2010Year.fill(QString(200, QLatin1Char('t')));
    legacyWritten = Form->Diary().WriteLegacyDiaryFiles();
  }
  EXPECT_FALSE(yearWritten);
  EXPECT_FALSE(legacyWritten);
  // The old 2011 file and the 2010 file, 366 lines with the first empty, must be unchanged by the
  // failed writes.
  EXPECT_EQ(ReadLines(DiaryYearFileName(2011))[0], QStringLiteral("old"));
  EXPECT_EQ(ReadLines(k2010).size(), 366);
  EXPECT_TRUE(ReadLines(k2010)[0].isEmpty());
  // No temporary file is left beside them.
  EXPECT_EQ(QDir(Real("DATA\\DIARIES")).entryList(QDir::Files).size(), 1);

  // A DATA\DIARIES that is a file, not a folder, cannot take a year file.
  ASSERT_TRUE(QDir(Real("DATA\\DIARIES")).removeRecursively());
  // WriteDiary on the folder's own path leaves a one-line file where DATA\DIARIES should be.
  WriteDiary("DATA\\DIARIES", 1, {{1, "in the way"}});
  EXPECT_FALSE(Form->Diary().WriteDiaryYear(2011, year));
}

TEST_F(DiaryTest, AReadOnlyFolderIsAReportedFailure) {
  // The super-user is not stopped by a folder's missing write permission, so this check needs an
  // ordinary user.
  RUN_AS_AN_ORDINARY_USER();
  WriteDiary(DiaryYearFileName(2012), 366, {{1, "old"}});
  const QString folder = Real("DATA\\DIARIES");
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  const bool written = Form->Diary().WriteDiaryYear(2012, DiaryYear());
  // Write permission is restored before the checks so a failing check cannot leave an unwritable
  // folder behind.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadLines(DiaryYearFileName(2012))[0], QStringLiteral("old"));
}

TEST_F(DiaryTest, WeekPositionsActOnlyInTheWeeklyView) {
  WriteDiary(DiaryYearFileName(2012), 366, {{366, "31 Dec 2012"}});
  WriteDiary(DiaryYearFileName(2013), 366, {{1, "1 Jan 2013"}, {6, "6 Jan 2013"}});
  // Monday 31 December 2012 starts the week, so Memo6 to Memo11 are 1 to 6 January 2013, held in
  // DiaryWindow.Next while 2012 is picked.
  ShowWeekly(QDate(2012, 12, 31));
  EXPECT_EQ(WeekTexts(),
            (std::array<QString, 7>{"31 Dec 2012", "1 Jan 2013", "", "", "", "", "6 Jan 2013"}));
  Memo6(*Form)->setPlainText(QStringLiteral("new year's day\nparty"));
  Memo11(*Form)->setPlainText(QString(300, QLatin1Char('s')));
  // SaveDiaryPosition copies the weekly boxes into DiaryWindow, turning the break into a space and
  // cutting 300 characters to 255; it writes no file, hence the WriteDiaryYear that follows.
  Form->Calendar().SaveDiaryPosition();
  EXPECT_EQ(Form->Diary().DiaryWindow.Next[0], QStringLiteral("new year's day party"));
  EXPECT_EQ(Form->Diary().DiaryWindow.Next[5], QString(255, QLatin1Char('s')));
  ASSERT_TRUE(Form->Diary().WriteDiaryYear(2013, Form->Diary().DiaryWindow.Next));
  EXPECT_EQ(ReadLines(DiaryYearFileName(2013))[0], QStringLiteral("new year's day party"));

  // In another view neither the memos nor the entries change.
  Form->CalendarPanelMode = 3;
  Memo6(*Form)->setPlainText(QStringLiteral("not stored"));
  // In mode 3, SaveDiaryPosition and LoadDiaryPosition must leave both the entries and the boxes
  // as they are.
  Form->Calendar().SaveDiaryPosition();
  EXPECT_EQ(Form->Diary().DiaryWindow.Next[0], QStringLiteral("new year's day party"));
  Form->Diary().DiaryWindow.Next[0] = QStringLiteral("not shown");
  Form->Calendar().LoadDiaryPosition();
  EXPECT_EQ(Memo6(*Form)->toPlainText(), QStringLiteral("not stored"));
}

// ------------------------------------------------------------------ the panel

TEST_F(DiaryTest, DailyDiaryShowsTheRealDayOfTheYear) {
  // 2004 is a leap year, so slot 60 is 29 February and slot 61 is 1 March.
  WriteDiary(kLegacy, 3660,
             {{LegacyLine(2004, 60), "29 Feb 2004"}, {LegacyLine(2004, 61), "1 Mar 2004"}});
  Form->Diary().LoadDiaryStore(Form->Calendar().PickerDate().year());
  ShowDaily(QDate(2004, 2, 29));
  // TransMemo2 and Memo4 both show the day, and Label347 repeats TextDiary's title.
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), QStringLiteral("29 Feb 2004"));
  EXPECT_EQ(Memo4(*Form)->toPlainText(), QStringLiteral("29 Feb 2004"));
  EXPECT_EQ(TextDiary(*Form)->text(), QStringLiteral("Sunday 29 February 2004"));
  EXPECT_EQ(Label347(*Form)->text(), TextDiary(*Form)->text());
  EXPECT_FALSE(TransMemo2(*Form)->isReadOnly());
  ShowDate(QDate(2004, 3, 1));
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), QStringLiteral("1 Mar 2004"));
  EXPECT_EQ(Label347(*Form)->text(), QStringLiteral("Monday 1 March 2004"));
  // Typing shows the counter after the title.
  TransMemo2(*Form)->setPlainText(QStringLiteral("12345"));
  // An edit adds the box's length against the 255-character limit to the title.
  EXPECT_EQ(Label347(*Form)->text(), QStringLiteral("Monday 1 March 2004 (5/255)"));

  // 1999: both boxes read-only and unchanged.
  ShowDate(QDate(1999, 6, 1));
  // Before 2000 there is no diary: both boxes turn read-only and keep the text they had, and going
  // back to 2004 makes the entry box writable again.
  EXPECT_TRUE(TransMemo2(*Form)->isReadOnly());
  EXPECT_TRUE(Memo4(*Form)->isReadOnly());
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), QStringLiteral("12345"));
  EXPECT_EQ(Memo4(*Form)->toPlainText(), QStringLiteral("1 Mar 2004"));
  ShowDate(QDate(2004, 3, 1));
  EXPECT_FALSE(TransMemo2(*Form)->isReadOnly());
}

TEST_F(DiaryTest, DailyDiaryOf2010ChangesOnlyTheVisibleBox) {
  WriteDiary(kLegacy, 3660, {{LegacyLine(2009, 100), "10 Apr 2009"}});
  // 10 April is day 100 of 2010 (31 + 28 + 31 + 10) and 27 December is day 361.
  WriteDiary(k2010, 366, {{100, "10 Apr 2010"}, {361, "27 Dec 2010"}});
  Form->Diary().LoadDiaryStore(Form->Calendar().PickerDate().year());
  ShowDaily(QDate(2009, 4, 10));
  EXPECT_EQ(Memo4(*Form)->toPlainText(), QStringLiteral("10 Apr 2009"));
  ShowDate(QDate(2010, 4, 10));
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), QStringLiteral("10 Apr 2010"));
  // A 2010 day changes only TransMemo2; Memo4 keeps the 2009 text.
  EXPECT_EQ(Memo4(*Form)->toPlainText(), QStringLiteral("10 Apr 2009"));
  ShowDate(QDate(2010, 12, 27));
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), QStringLiteral("27 Dec 2010"));
}

TEST_F(DiaryTest, DailyDiaryOf2011ReadsTheYearFileEachTime) {
  WriteDiary(DiaryYearFileName(2011), 366, {{32, "1 Feb 2011"}});
  ShowDaily(QDate(2011, 2, 1));
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), QStringLiteral("1 Feb 2011"));
  EXPECT_EQ(Memo4(*Form)->toPlainText(), QStringLiteral("1 Feb 2011"));
  // Rewriting the file, then leaving the day and coming back, shows that each showing of a 2011
  // day reads the file again.
  WriteDiary(DiaryYearFileName(2011), 366, {{32, "changed on disk"}});
  ShowDate(QDate(2011, 2, 2));
  ShowDate(QDate(2011, 2, 1));
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), QStringLiteral("changed on disk"));
  // A year without a file shows empty days, not the last year's.
  ShowDate(QDate(2012, 2, 1));
  // 2012 has no file, so the box is empty instead of holding 2011's day.
  EXPECT_TRUE(TransMemo2(*Form)->toPlainText().isEmpty());
}

TEST_F(DiaryTest, WeeklyDiaryOfAWeekAcrossTheNewYear) {
  WriteDiary(kLegacy, 3660,
             {{LegacyLine(2001, 365), "31 Dec 2001"},
              {LegacyLine(2002, 1), "1 Jan 2002"},
              {LegacyLine(2002, 6), "6 Jan 2002"}});
  Form->Diary().LoadDiaryStore(Form->Calendar().PickerDate().year());
  // Wednesday 2 January 2002 lies in the week from Monday 31 December 2001, one week across two
  // years of the ten-year file.
  ShowWeekly(QDate(2002, 1, 2));
  EXPECT_EQ(WeekTitles(),
            (std::array<QString, 7>{"Monday, 31 December 2001", "Tuesday, 1 January 2002",
                                    "Wednesday, 2 January 2002", "Thursday, 3 January 2002",
                                    "Friday, 4 January 2002", "Saturday, 5 January 2002",
                                    "Sunday, 6 January 2002"}));
  EXPECT_EQ(WeekTexts(),
            (std::array<QString, 7>{"31 Dec 2001", "1 Jan 2002", "", "", "", "", "6 Jan 2002"}));
  EXPECT_EQ(WeekReadOnly(), (std::array<bool, 7>{}));
  // The same day from the year before: its mirror slots.
  ShowDate(QDate(2001, 12, 31));
  // From the 2001 side the same week must show the same texts, reached through 2001's slots for
  // the next year.
  EXPECT_EQ(WeekTexts(),
            (std::array<QString, 7>{"31 Dec 2001", "1 Jan 2002", "", "", "", "", "6 Jan 2002"}));
}

TEST_F(DiaryTest, WeeklyDiaryBefore2000IsEmptyAndReadOnlyUntilALaterWeek) {
  WriteDiary(kLegacy, 3660, {{LegacyLine(2000, 1), "1 Jan 2000"}, {LegacyLine(2000, 2), "2 Jan"}});
  Form->Diary().LoadDiaryStore(Form->Calendar().PickerDate().year());
  // Text typed into this week must not carry over to the week shown next; the texts checked below
  // come from the store.
  ShowWeekly(QDate(2000, 1, 12));
  for (QPlainTextEdit *memo : Week())
    memo->setPlainText(QStringLiteral("unsaved"));
  ShowDate(QDate(2000, 1, 1));
  // Saturday 1 January 2000: Monday to Friday are 27 to 31 December 1999, empty and read-only,
  // while Saturday and Sunday show their entries.
  EXPECT_EQ(WeekTexts(), (std::array<QString, 7>{"", "", "", "", "", "1 Jan 2000", "2 Jan"}));
  EXPECT_EQ(WeekReadOnly(), (std::array<bool, 7>{true, true, true, true, true, false, false}));
  EXPECT_EQ(WeekTitles()[0], QStringLiteral("Monday, 27 December 1999"));
  // Any later week is writable again.
  ShowDate(QDate(2000, 1, 3));
  EXPECT_EQ(WeekReadOnly(), (std::array<bool, 7>{}));
}

TEST_F(DiaryTest, WeeklyDiaryLeavesTheDaysNoStoreHoldsReadOnly) {
  WriteDiary(kLegacy, 3660, {{LegacyLine(2009, 362), "28 Dec 2009"}});
  WriteDiary(k2010, 366, {{1, "1 Jan 2010 (2010 file)"}, {365, "31 Dec 2010"}});
  Form->Diary().LoadDiaryStore(Form->Calendar().PickerDate().year());
  // Thursday 31 December 2009: Friday to Sunday are 1 to 3 January 2010, empty and read-only
  // although the 2010 file has text for 1 January.
  ShowWeekly(QDate(2009, 12, 31));
  EXPECT_EQ(WeekTexts(), (std::array<QString, 7>{"28 Dec 2009", "", "", "", "", "", ""}));
  EXPECT_EQ(WeekReadOnly(), (std::array<bool, 7>{false, false, false, false, true, true, true}));
  // 2010's week of the new year: 2011 is no store of these views, whichever day of
  // it is picked.
  for (int day = 27; day <= 31; ++day) {
    // Monday 27 December 2010 starts each of these weeks, so Friday is 31 December, slot 365 of
    // 2010, and Saturday and Sunday fall in 2011.
    ShowDate(QDate(2010, 12, day));
    EXPECT_EQ(WeekReadOnly(), (std::array<bool, 7>{false, false, false, false, false, true, true}))
        << day;
    EXPECT_EQ(WeekTexts()[4], QStringLiteral("31 Dec 2010"));
  }
  // Friday 1 January 2010: Monday to Thursday from the 2009 column.
  ShowDate(QDate(2010, 1, 1));
  // Friday 1 January 2010's week takes Monday 28 December 2009 from the ten-year file, and all
  // seven boxes are writable.
  EXPECT_EQ(WeekTexts(),
            (std::array<QString, 7>{"28 Dec 2009", "", "", "", "1 Jan 2010 (2010 file)", "", ""}));
  EXPECT_EQ(WeekReadOnly(), (std::array<bool, 7>{}));
}

// The days of 2010 in the first week of 2011 come from the 2010 store, the one the
// views of 2010 read; the days of 2011 from its year file.
TEST_F(DiaryTest, WeeklyDiaryOf2011ReadsThe2010StoreAndTheYearFile) {
  // Slot 361 of 2010 is Monday 27 December, the first day of the week of Saturday 1 January 2011.
  WriteDiary(k2010, 366, {{361, "27 Dec 2010 (2010 file)"}});
  WriteDiary(DiaryYearFileName(2011), 366, {{1, "1 Jan 2011"}, {2, "2 Jan 2011"}});
  Form->Diary().LoadDiaryStore(Form->Calendar().PickerDate().year());
  ShowWeekly(QDate(2011, 1, 1));
  EXPECT_EQ(WeekTexts(), (std::array<QString, 7>{"27 Dec 2010 (2010 file)", "", "", "", "",
                                                 "1 Jan 2011", "2 Jan 2011"}));
  EXPECT_EQ(WeekReadOnly(), (std::array<bool, 7>{}));
  ShowDaily(QDate(2010, 12, 27));
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), QStringLiteral("27 Dec 2010 (2010 file)"));
}
