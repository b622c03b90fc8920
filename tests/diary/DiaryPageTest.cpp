// The diary views' save on the real main window: typed text goes to the year files
// and comes back after a restart, weeks across year ends go to the right stores,
// the boxes hold 255 characters, unsaved text is never dropped without asking, and
// a failed save keeps the text and plays no sound.
#include "calendar/CalendarPage.h"
#include "organiser/DiaryFiles.h"
#include "support/FileSizeLimit.h"
#include "support/PageControls.h"
#include "timer/TimerFixture.h"

#include "platform/Cp1252.h"
#include "support/CalendarPageControls.h"

#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

using namespace CalendarControls;

namespace {

const QString kLegacy = QStringLiteral("DATA\\DIARY.TXT");
const QString k2010 = QStringLiteral("DATA\\DIARY_2010.TXT");
int LegacyLine(int year, int slot) {
  return (slot - 1) * 10 + (year - 2000) + 1;
}

class DiaryPageTest : public TimerTest {
protected:
  void SetUp() override {
    TimerTest::SetUp();
    CreateAt(QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0)));
  }

  void Restart() {
    Form.reset();
    CreateAt(QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0)));
  }

  void ShowDate(const QDate &date) { CalendarControls::ShowDate(*Form, date); }
  void ShowDaily(const QDate &date) {
    CalendarControls::ShowDaily(*Form, date);
    ASSERT_EQ(Form->CalendarPanelMode, 3);
  }
  void ShowWeekly(const QDate &date) {
    CalendarControls::ShowWeekly(*Form, date);
    ASSERT_EQ(Form->CalendarPanelMode, 4);
  }
  // Types at the end of a box, as the keyboard does.
  static void Type(QPlainTextEdit *box, const QString &text) {
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(QTextCursor::End);
    box->setTextCursor(cursor);
    box->insertPlainText(text);
  }
  QPlainTextEdit *Day(int k) const {
    return PageControl<QPlainTextEdit>(*Form, TForm1::CalendarPage,
                                       ("Memo" + QByteArray::number(5 + k)).constData());
  }

  QStringList Lines(const QString &relative) const {
    QFile f(Real(relative));
    if (!f.open(QIODevice::ReadOnly))
      return {};
    return TextFileLines(f.readAll());
  }
  int Snaps() const { return int(Sound.Calls.filter("SNAP.WAV", Qt::CaseInsensitive).size()); }
  // The page saved while no file larger than `bytes` may be written, as on a
  // full disk; the limit is lifted again before it returns.
  void SaveWithFileSizeLimit(rlim_t bytes, bool &savedOk) {
    const TFileSizeLimit limit(bytes);
    savedOk = Form->Calendar().SaveDiaryPage();
  }
};

} // namespace

TEST_F(DiaryPageTest, DailyTextIsSavedAndReadBackAfterARestart) {
  const struct {
    QDate Date;
    QString File;
    int Line; // 1-based
  } rows[] = {
      {QDate(2002, 5, 20), kLegacy, LegacyLine(2002, 140)},
      {QDate(2004, 2, 29), kLegacy, LegacyLine(2004, 60)},
      {QDate(2010, 12, 31), k2010, 365},
      {QDate(2012, 12, 31), DiaryYearFileName(2012), 366},
  };
  for (const auto &r : rows) {
    ShowDaily(r.Date);
    EXPECT_FALSE(TransMemo2(*Form)->isReadOnly());
    const QString text = QStringLiteral("Day ") + r.Date.toString(Qt::ISODate);
    Type(TransMemo2(*Form), text);
    EXPECT_TRUE(Form->Calendar().DiaryHasUnsavedEdits());
    const int before = Snaps();
    ToolButton53(*Form)->click();
    EXPECT_EQ(Snaps(), before + 1);
    EXPECT_FALSE(Form->Calendar().DiaryHasUnsavedEdits());
    EXPECT_EQ(Lines(r.File).value(r.Line - 1), text) << r.File.toStdString();
  }
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  Restart();
  for (const auto &r : rows) {
    ShowDaily(r.Date);
    EXPECT_EQ(TransMemo2(*Form)->toPlainText(),
              QStringLiteral("Day ") + r.Date.toString(Qt::ISODate));
  }
}

TEST_F(DiaryPageTest, WeeksAcrossYearEndsGoToTheStoresOfTheirDays) {
  // Monday 31 December 2001: Tuesday is 1 January 2002, kept in the mirror slot of
  // 2001 and carried on into 2002.
  ShowWeekly(QDate(2001, 12, 31));
  Type(Day(0), "Mon 31 Dec 2001");
  Type(Day(1), "Tue 1 Jan 2002");
  Form->Calendar().ToolButton53Click();
  EXPECT_EQ(Lines(kLegacy).value(LegacyLine(2001, 365) - 1), "Mon 31 Dec 2001");
  EXPECT_EQ(Lines(kLegacy).value(LegacyLine(2002, 1) - 1), "Tue 1 Jan 2002");
  ShowDaily(QDate(2002, 1, 1));
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), "Tue 1 Jan 2002");
  ShowWeekly(QDate(2002, 1, 3));
  EXPECT_EQ(Day(1)->toPlainText(), "Tue 1 Jan 2002");

  // Saturday 1 January 2000: Monday to Friday (1999) are read-only and not stored.
  ShowWeekly(QDate(2000, 1, 1));
  for (int k = 0; k < 5; ++k)
    EXPECT_TRUE(Day(k)->isReadOnly()) << k;
  Type(Day(5), "Sat 1 Jan 2000");
  Type(Day(6), "Sun 2 Jan 2000");
  Form->Calendar().ToolButton53Click();
  EXPECT_EQ(Lines(kLegacy).value(LegacyLine(2000, 1) - 1), "Sat 1 Jan 2000");
  EXPECT_EQ(Lines(kLegacy).value(LegacyLine(2000, 2) - 1), "Sun 2 Jan 2000");

  // Thursday 31 December 2009: Friday to Sunday (2010) are read-only in 2009.
  ShowWeekly(QDate(2009, 12, 31));
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(Day(k)->isReadOnly(), k >= 4) << k;

  // Friday 1 January 2010: Monday to Thursday are 2009's, written to DIARY.TXT.
  ShowWeekly(QDate(2010, 1, 1));
  Type(Day(0), "Mon 28 Dec 2009");
  Type(Day(4), "Fri 1 Jan 2010");
  Form->Calendar().ToolButton53Click();
  EXPECT_EQ(Lines(kLegacy).value(LegacyLine(2009, 362) - 1), "Mon 28 Dec 2009");
  EXPECT_EQ(Lines(k2010).value(0), "Fri 1 Jan 2010");

  // Saturday 1 January 2011: Monday to Friday are days of 2010, kept in
  // DATA\DIARY_2010.TXT with the rest of 2010; no year file of 2010 is made.
  ShowWeekly(QDate(2011, 1, 1));
  Type(Day(0), "Mon 27 Dec 2010");
  Type(Day(6), "Sun 2 Jan 2011");
  Form->Calendar().ToolButton53Click();
  EXPECT_EQ(Lines(k2010).value(360), "Mon 27 Dec 2010");
  EXPECT_EQ(Lines(DiaryYearFileName(2011)).value(1), "Sun 2 Jan 2011");
  EXPECT_FALSE(QFileInfo(Real(DiaryYearFileName(2010))).exists());
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  Restart();
  ShowWeekly(QDate(2011, 1, 1));
  EXPECT_EQ(Day(0)->toPlainText(), "Mon 27 Dec 2010");
  EXPECT_EQ(Day(6)->toPlainText(), "Sun 2 Jan 2011");
  ShowWeekly(QDate(2001, 12, 31));
  EXPECT_EQ(Day(1)->toPlainText(), "Tue 1 Jan 2002");
}

TEST_F(DiaryPageTest, BoxesHoldAShortTextAndBreaksAreStoredAsBlanks) {
  ShowDaily(QDate(2003, 6, 1));
  Type(TransMemo2(*Form), QString(300, QLatin1Char('x')));
  EXPECT_EQ(TransMemo2(*Form)->toPlainText().size(), 255);
  EXPECT_TRUE(Label347(*Form)->text().endsWith("(255/255)"))
      << Label347(*Form)->text().toStdString();
  // Saved before the view changes: unsaved text would be asked about.
  Form->Calendar().ToolButton53Click();
  ShowWeekly(QDate(2003, 6, 2));
  Type(Day(0), QString(254, QLatin1Char('a')));
  Type(Day(0), "bcd");
  EXPECT_EQ(Day(0)->toPlainText(), QString(254, QLatin1Char('a')) + "b");
  Form->Calendar().ToolButton53Click();

  ShowDaily(QDate(2003, 6, 3));
  Type(TransMemo2(*Form), "first line\nsecond line");
  Form->Calendar().ToolButton53Click();
  EXPECT_EQ(Lines(kLegacy).value(LegacyLine(2003, 154) - 1), "first line second line");
  EXPECT_EQ(Lines(kLegacy).size(), 3660);
}

TEST_F(DiaryPageTest, UnsavedTextIsNotDroppedWithoutAsking) {
  ShowDaily(QDate(2005, 3, 10));
  Type(TransMemo2(*Form), "kept");
  // The same day shown again keeps the text without a question.
  ShowDate(QDate(2005, 3, 10));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), "kept");

  // Another day: Cancel keeps the text and its day.
  Dialogs.Answer(TMsgResult::Cancel);
  ShowDate(QDate(2005, 3, 11));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Save diary changes?");
  EXPECT_EQ(Dialogs.Shown[0].Buttons, TMsgButtons::YesNoCancel);
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), "kept");
  EXPECT_EQ(Form->Calendar().DiaryShownDate(), QDate(2005, 3, 10));

  // Yes saves it to the day it was typed for, then the new day is shown.
  Dialogs.Answer(TMsgResult::Yes);
  ShowDate(QDate(2005, 3, 12));
  EXPECT_EQ(Lines(kLegacy).value(LegacyLine(2005, 69) - 1), "kept");
  EXPECT_TRUE(TransMemo2(*Form)->toPlainText().isEmpty());

  // No drops it.
  Type(TransMemo2(*Form), "dropped");
  Dialogs.Answer(TMsgResult::No);
  ShowDate(QDate(2005, 3, 13));
  EXPECT_TRUE(Lines(kLegacy).value(LegacyLine(2005, 71) - 1).isEmpty());

  // Leaving the page asks, and so does Exit; Cancel stays.
  Type(TransMemo2(*Form), "again");
  Dialogs.Shown.clear();
  Dialogs.Answer(TMsgResult::Cancel);
  Form->About1Click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Save diary changes?");
  Dialogs.Answer(TMsgResult::Yes);
  EXPECT_THROW(Form->About1Click(), EProcessEnded);
  EXPECT_EQ(Lines(kLegacy).value(LegacyLine(2005, 72) - 1), "again");
}

TEST_F(DiaryPageTest, AFailedSaveKeepsTheTextAndPlaysNoSound) {
  ShowDaily(QDate(2011, 4, 5));
  Type(TransMemo2(*Form), QString(200, QLatin1Char('w')));
  const int before = Snaps();
  bool savedOk = true;
  ASSERT_NO_FATAL_FAILURE(SaveWithFileSizeLimit(512, savedOk)); // less than the year file needs
  EXPECT_FALSE(savedOk);
  // Nothing was written: no ten-year file is made.
  EXPECT_FALSE(QFileInfo::exists(Real(kLegacy)));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Veltrano could not save the diary!"));
  EXPECT_EQ(Snaps(), before);
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), QString(200, QLatin1Char('w')));
  EXPECT_TRUE(Form->Calendar().DiaryHasUnsavedEdits());
  // The same button saves it once files can be written.
  Form->Calendar().ToolButton53Click();
  EXPECT_EQ(Snaps(), before + 1);
  EXPECT_EQ(Lines(DiaryYearFileName(2011)).value(94), QString(200, QLatin1Char('w')));
}

// With a little room left, a save of one day rewrote the ten-year file it had not
// changed: that write failed, and the message said the diary was not saved
// though the day's text was stored.
TEST_F(DiaryPageTest, ASaveThatStoredTheTextSaysNothingFailed) {
  ShowDaily(QDate(2005, 3, 10));
  Type(TransMemo2(*Form), "a day of 2005");
  ASSERT_TRUE(Form->Calendar().SaveDiaryPage());
  ASSERT_GT(QFileInfo(Real(kLegacy)).size(), 4096);
  const QByteArray legacy = [&] {
    QFile f(Real(kLegacy));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ShowDaily(QDate(2011, 4, 5));
  Type(TransMemo2(*Form), "a day of 2011");
  Dialogs.Shown.clear();
  const int before = Snaps();
  bool savedOk = false;
  // Room for the year file, not for the ten-year one.
  ASSERT_NO_FATAL_FAILURE(SaveWithFileSizeLimit(4096, savedOk));
  EXPECT_TRUE(savedOk);
  EXPECT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Shown.value(0).Text.toStdString();
  EXPECT_EQ(Snaps(), before + 1);
  EXPECT_EQ(Lines(DiaryYearFileName(2011)).value(94), "a day of 2011");
  QFile f(Real(kLegacy));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), legacy);
  // A save that does fail names the file and the reason.
  ShowDaily(QDate(2005, 3, 11));
  Type(TransMemo2(*Form), "another day of 2005");
  ASSERT_NO_FATAL_FAILURE(SaveWithFileSizeLimit(4096, savedOk));
  EXPECT_FALSE(savedOk);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains(QDir::toNativeSeparators(Real(kLegacy)) +
                                             " could not be saved: File too large."))
      << Dialogs.Shown[0].Text.toStdString();
}
