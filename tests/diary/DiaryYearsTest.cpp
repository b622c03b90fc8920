// The diary of every year from 2000 to 2150 on the real main window, on the clock
// of 13 December 2026: the year files of 2011 on, made with their first entry and
// never replaced by a read; the diary buttons and the boxes' read-only rules; the
// week across a new year; each view showing only its own boxes; unsaved text
// asked about before a view, a date or a year takes it away; and the printed
// monthly diaries of any year.
#include "calendar/CalendarPage.h"
#include "diary/ChooseMiniCalendarView.h"
#include "diary/DiaryOnScreen.h"
#include "organiser/DiaryFiles.h"
#include "timer/TimerFixture.h"

#include "platform/Cp1252.h"
#include "printing/preview/PageCanvas.h"
#include "printing/preview/PrevPrinter.h"
#include "support/AsOrdinaryUser.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "support/PdfPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolButton>

#include <unistd.h>

#include <functional>

using namespace CalendarControls;

namespace {

const QDateTime kNow(QDate(2026, 12, 13), QTime(10, 0, 0));

class DiaryYearsTest : public TimerTest {
protected:
  void SetUp() override {
    TimerTest::SetUp();
    CreateAt(kNow);
    SetPreviewWindowOpener([this](TPreviewPrinter &printer) {
      ++Previews;
      PrintedTexts.clear();
      if (printer.PageCount() > 0)
        for (const TPageOp &op : printer.GetPage(0).Ops)
          if (op.Kind == TPageOpKind::TextOut)
            PrintedTexts.append(op.Text);
      return true;
    });
  }
  void TearDown() override {
    SetPreviewWindowOpener(nullptr);
    TimerTest::TearDown();
  }

  void Restart() {
    Form.reset();
    CreateAt(kNow);
  }

  void ShowDate(const QDate &date) {
    DateTimePicker1(*Form)->setDate(date);
    Form->DateTimePicker1Change();
  }
  // The diary buttons as the user presses them.
  void PressDaily() {
    ToolButton55(*Form)->click();
    ASSERT_EQ(Form->CalendarPanelMode, 3);
  }
  void PressWeekly() {
    ToolButton58(*Form)->click();
    ASSERT_EQ(Form->CalendarPanelMode, 4);
  }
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

  bool Exists(const QString &relative) const { return QFileInfo(Real(relative)).isFile(); }
  QByteArray Bytes(const QString &relative) const {
    QFile f(Real(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList Lines(const QString &relative) const { return TextFileLines(Bytes(relative)); }
  void WriteBytes(const QString &relative, const QByteArray &bytes) {
    const QString path = Real(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }

  // Previews the Monthly Diary of the shown month at 300 or 360 dpi and gives the
  // texts of its page.
  QStringList PrintedDiary(bool at360) {
    Form->PageControl1->setCurrentIndex(TForm1::ReportsPage);
    Form->findChild<QToolButton *>("SpeedButton3")->click();
    (at360 ? PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")
           : PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1"))
        ->click();
    const int before = Previews;
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
    EXPECT_EQ(Previews, before + 1);
    Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
    return PrintedTexts;
  }

  void ChooseView(int item) { ChooseMiniCalendarView(*Form, item); }

  QWidget *Page() const { return Form->CalendarTabSheet; }
  // What the user sees where the daily view's entry box stands, and where the
  // weekly view's box of day k (0 Monday) stands.
  TSeenText SeenDaily() const {
    return DiaryOnScreen::SeenAt(Page(), DiaryOnScreen::CentreOn(TransMemo2(*Form), Page()));
  }
  TSeenText SeenWeekly(int k) const {
    return DiaryOnScreen::SeenAt(Page(), DiaryOnScreen::CentreOn(Day(k), Page()));
  }
  // One box shown there, legible, holding `text`.
  static void ExpectOneLegibleBox(const TSeenText &seen, const QString &text,
                                  const std::string &where) {
    ASSERT_NE(seen.Box, nullptr) << where << ": no text box is seen";
    EXPECT_EQ(seen.Boxes, 1) << where << ": text boxes over one another";
    EXPECT_TRUE(seen.Legible()) << where << ": ink " << seen.Ink.name().toStdString() << " on "
                                << seen.Paper.name().toStdString();
    EXPECT_EQ(seen.Text.toStdString(), text.toStdString()) << where;
  }
  // Replaces what a box holds, as typing over all of it does.
  static void Retype(QPlainTextEdit *box, const QString &text) {
    box->selectAll();
    box->insertPlainText(text);
  }

  int Previews = 0;
  QStringList PrintedTexts;
};

} // namespace

TEST_F(DiaryYearsTest, ANewUserWritesTodayReadsItBackAfterARestartAndPrintsIt) {
  // Today is a diary year: both buttons work and say no more than their names.
  EXPECT_TRUE(ToolButton55(*Form)->isEnabled());
  EXPECT_TRUE(ToolButton58(*Form)->isEnabled());
  EXPECT_EQ(ToolButton55(*Form)->toolTip(), QStringLiteral("Diary"));
  EXPECT_EQ(ToolButton58(*Form)->toolTip(), QStringLiteral("Weekly Diary"));
  PressDaily();
  EXPECT_FALSE(TransMemo2(*Form)->isReadOnly());
  EXPECT_EQ(TextDiary(*Form)->text(), QStringLiteral("Sunday 13 December 2026"));
  Type(TransMemo2(*Form), QStringLiteral("Carol concert at St Mary's, 6 pm"));
  ToolButton53(*Form)->click();
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  // 13 December 2026 is day 347; only its own year's file is made.
  EXPECT_EQ(Lines(DiaryYearFileName(2026)).size(), 366);
  EXPECT_EQ(Lines(DiaryYearFileName(2026)).value(346),
            QStringLiteral("Carol concert at St Mary's, 6 pm"));
  EXPECT_FALSE(Exists(DiaryYearFileName(2025)));
  EXPECT_FALSE(Exists(DiaryYearFileName(2027)));

  Restart();
  PressDaily();
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), QStringLiteral("Carol concert at St Mary's, 6 pm"));
  for (const bool at360 : {false, true})
    EXPECT_TRUE(PrintedDiary(at360).contains(QStringLiteral("Carol concert at St Mary's, 6 pm")))
        << at360;
  EXPECT_TRUE(PrintedTexts.contains(QStringLiteral("Diary 2026")));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  // Printed with no printer: the warning, then the page saved as a PDF (kept, with
  // its picture, in VELTRANO_SCREENSHOT_DIR when that is set).
  QTemporaryDir dir;
  for (const bool at360 : {false, true}) {
    const QString name = at360 ? "diary-2026-12-360" : "diary-2026-12-300";
    const QString pdf = dir.path() + "/" + name + ".pdf";
    Dialogs.AnswerSave(pdf);
    Form->PageControl1->setCurrentIndex(TForm1::ReportsPage);
    (at360 ? PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")
           : PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1"))
        ->click();
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
    EXPECT_EQ(PdfPageCount(pdf), 1) << name.toStdString();
    const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
      QFile::remove(folder + "/" + name + ".pdf");
      QFile::copy(pdf, folder + "/" + name + ".pdf");
    }
  }
}

TEST_F(DiaryYearsTest, EntriesOfLaterYearsAndAcrossTheNewYearAreKeptAndPrinted) {
  struct TEntry {
    QDate Date;
    QString Text;
  };
  const TEntry daily[] = {
      {QDate(2013, 7, 4), "Picnic by the river"},
      {QDate(2150, 12, 31), "The last day the calendar shows"},
  };
  for (const TEntry &e : daily) {
    ShowDate(e.Date);
    PressDaily();
    Type(TransMemo2(*Form), e.Text);
    ToolButton53(*Form)->click();
  }
  // Monday 28 December 2026: Monday to Thursday in 2026, Friday to Sunday 1 to 3
  // January 2027.
  ShowDate(QDate(2026, 12, 30));
  PressWeekly();
  EXPECT_EQ(TextMonday(*Form)->text(), QStringLiteral("Monday, 28 December 2026"));
  EXPECT_EQ(TextFriday(*Form)->text(), QStringLiteral("Friday, 1 January 2027"));
  for (int k = 0; k < 7; ++k)
    EXPECT_FALSE(Day(k)->isReadOnly()) << k;
  Type(Day(3), "Thursday 31 December 2026");
  Type(Day(4), "Friday 1 January 2027");
  ToolButton53(*Form)->click();
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(Lines(DiaryYearFileName(2026)).value(364), "Thursday 31 December 2026");
  EXPECT_EQ(Lines(DiaryYearFileName(2027)).value(0), "Friday 1 January 2027");
  EXPECT_EQ(Lines(DiaryYearFileName(2013)).value(184), "Picnic by the river");
  EXPECT_EQ(Lines(DiaryYearFileName(2150)).value(364), "The last day the calendar shows");

  Restart();
  // The same week from its days in the other year.
  ShowDate(QDate(2027, 1, 2));
  PressWeekly();
  EXPECT_EQ(Day(3)->toPlainText(), "Thursday 31 December 2026");
  EXPECT_EQ(Day(4)->toPlainText(), "Friday 1 January 2027");
  for (const TEntry &e : daily) {
    ShowDate(e.Date);
    PressDaily();
    EXPECT_EQ(TransMemo2(*Form)->toPlainText(), e.Text);
  }
  const TEntry printed[] = {
      {QDate(2013, 7, 4), "Picnic by the river"},
      {QDate(2150, 12, 31), "The last day the calendar shows"},
      {QDate(2026, 12, 31), "Thursday 31 December 2026"},
      {QDate(2027, 1, 1), "Friday 1 January 2027"},
  };
  for (const TEntry &e : printed) {
    ShowDate(e.Date);
    for (const bool at360 : {false, true}) {
      EXPECT_TRUE(PrintedDiary(at360).contains(e.Text)) << e.Text.toStdString() << " " << at360;
      EXPECT_TRUE(PrintedTexts.contains(QStringLiteral("Diary %1").arg(e.Date.year())));
    }
  }
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(DiaryYearsTest, TheDaysAfter2150TakeNoText) {
  // Thursday 31 December 2150 ends the calendar: Friday to Sunday are 2151.
  WriteBytes(DiaryYearFileName(2151), "not a diary year\r\n");
  ShowDate(QDate(2150, 12, 31));
  PressWeekly();
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(Day(k)->isReadOnly(), k >= 4) << k;
    if (k >= 4) {
      EXPECT_TRUE(Day(k)->toPlainText().isEmpty()) << k;
    }
  }
  Type(Day(0), "Monday 28 December 2150");
  ToolButton53(*Form)->click();
  EXPECT_EQ(Lines(DiaryYearFileName(2150)).value(361), "Monday 28 December 2150");
  EXPECT_EQ(Bytes(DiaryYearFileName(2151)), QByteArray("not a diary year\r\n"));
  // The week before is writable all through again.
  ShowDate(QDate(2150, 12, 27));
  for (int k = 0; k < 7; ++k)
    EXPECT_FALSE(Day(k)->isReadOnly()) << k;
}

TEST_F(DiaryYearsTest, TheButtonsFollowTheDiaryYears) {
  const struct {
    QDate Date;
    bool Diary;
  } rows[] = {{QDate(1999, 12, 31), false},
              {QDate(2000, 1, 1), true},
              {QDate(2013, 6, 1), true},
              {QDate(2150, 12, 31), true},
              {QDate(1753, 1, 1), false}};
  const auto check = [this](bool diary, const char *how) {
    for (QToolButton *button : {ToolButton55(*Form), ToolButton58(*Form)}) {
      EXPECT_EQ(button->isEnabled(), diary) << how;
      // A greyed button says which years the diary covers.
      EXPECT_EQ(button->toolTip().contains(QStringLiteral("2000 to 2150")), !diary) << how;
    }
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Date.toString(Qt::ISODate).toStdString());
    ShowDate(r.Date);
    check(r.Diary, "picker");
    ShowDate(QDate(2026, 6, 1));
    UpDown7(*Form)->setValue(r.Date.year());
    Form->Calendar().UpDown7Click();
    check(r.Diary, "year up-down");
    ShowDate(QDate(r.Date.year(), 6, 1));
    UpDown10(*Form)->setValue(r.Date.month() == 12 ? 12 : 1);
    Form->Calendar().UpDown10Click();
    check(r.Diary, "month up-down");
  }
  // Today from a year without a diary.
  ShowDate(QDate(1999, 6, 1));
  Form->Calendar().RightButtonCal();
  check(true, "today");
}

TEST_F(DiaryYearsTest, WeeklyThenDailyShowsTheDailyBoxesAlone) {
  PressWeekly();
  EXPECT_FALSE(Panel50(*Form)->isHidden());
  EXPECT_FALSE(Panel51(*Form)->isHidden());
  PressDaily();
  EXPECT_TRUE(Panel50(*Form)->isHidden());
  EXPECT_TRUE(Panel51(*Form)->isHidden());
  EXPECT_FALSE(Panel30(*Form)->isHidden());
  PressWeekly();
  EXPECT_TRUE(Panel30(*Form)->isHidden());
  // The moon-phase panel's title bar switches away from the weekly view too.
  Form->Calendar().Label3MouseDown(Qt::LeftButton);
  EXPECT_EQ(Form->CalendarPanelMode, 0);
  EXPECT_TRUE(Panel50(*Form)->isHidden());
  EXPECT_TRUE(Panel51(*Form)->isHidden());
}

TEST_F(DiaryYearsTest, ChangingTheViewAsksAboutUnsavedText) {
  PressWeekly();
  Type(Day(2), "Wednesday's note");
  // Cancel keeps the weekly view with its text.
  Dialogs.Answer(TMsgResult::Cancel);
  ToolButton55(*Form)->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, QStringLiteral("Save diary changes?"));
  EXPECT_EQ(Form->CalendarPanelMode, 4);
  EXPECT_TRUE(ToolButton58(*Form)->isChecked());
  EXPECT_FALSE(ToolButton55(*Form)->isChecked());
  EXPECT_FALSE(Panel50(*Form)->isHidden());
  EXPECT_EQ(Day(2)->toPlainText(), "Wednesday's note");
  // Yes saves it to its day, then the daily view shows.
  Dialogs.Answer(TMsgResult::Yes);
  ToolButton55(*Form)->click();
  EXPECT_EQ(Form->CalendarPanelMode, 3);
  EXPECT_TRUE(Panel50(*Form)->isHidden());
  EXPECT_EQ(Lines(DiaryYearFileName(2026)).value(CalDayOfYear(9, 12, 2026) - 1),
            "Wednesday's note");

  // Moon Phases and Mini-Calendars ask too; No drops the text.
  for (QToolButton *away : {ToolButton56(*Form), ToolButton57(*Form)}) {
    PressDaily();
    Type(TransMemo2(*Form), " and more");
    Dialogs.Shown.clear();
    Dialogs.Answer(TMsgResult::Cancel);
    away->click();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Form->CalendarPanelMode, 3);
    EXPECT_TRUE(ToolButton55(*Form)->isChecked());
    Dialogs.Answer(TMsgResult::No);
    away->click();
    EXPECT_NE(Form->CalendarPanelMode, 3);
    EXPECT_FALSE(Form->Calendar().DiaryHasUnsavedEdits());
  }
  EXPECT_TRUE(Lines(DiaryYearFileName(2026)).value(346).isEmpty());
}

TEST_F(DiaryYearsTest, TheSpinnersAskBeforeAYearWithoutDiaryEmptiesTheBox) {
  ShowDate(QDate(2000, 3, 15));
  PressDaily();
  Type(TransMemo2(*Form), "Typed in 2000");
  Dialogs.Answer(TMsgResult::Yes);
  UpDown7(*Form)->setValue(1999);
  Form->Calendar().UpDown7Click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, QStringLiteral("Save diary changes?"));
  // Saved to the day it was typed for: 15 March 2000 is slot 75 of the ten-year file.
  EXPECT_EQ(Lines("DATA\\DIARY.TXT").value((75 - 1) * 10), "Typed in 2000");
  EXPECT_TRUE(TransMemo2(*Form)->isReadOnly());

  // The month spinner likewise, from January 2000 back into December 1999.
  ShowDate(QDate(2000, 1, 20));
  ASSERT_FALSE(TransMemo2(*Form)->isReadOnly());
  Type(TransMemo2(*Form), "Typed in January");
  Dialogs.Shown.clear();
  Dialogs.Answer(TMsgResult::Yes);
  UpDown10(*Form)->setValue(0);
  Form->Calendar().UpDown10Click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Form->ShownYear, 1999);
  EXPECT_EQ(Lines("DATA\\DIARY.TXT").value((20 - 1) * 10), "Typed in January");
}

// A week picked before 2000 belongs to no store: its seven boxes are empty and
// take no edits, under the titles of its own days, whichever way the date got
// there; they never show the texts of the week shown before.
TEST_F(DiaryYearsTest, TheWeeklyBoxesBefore2000AreEmptyAndReadOnlyUnderTheirDays) {
  const struct {
    const char *Route;
    std::function<void()> Go;
    QDate Monday;
  } routes[] = {
      {"year spinner to 1999",
       [this] {
         UpDown7(*Form)->setValue(1999);
         Form->Calendar().UpDown7Click();
       },
       QDate(1998, 12, 28)},
      {"picker to Saturday 25 December 1999", [this] { ShowDate(QDate(1999, 12, 25)); },
       QDate(1999, 12, 20)},
      {"-D to Friday 31 December 1999", [this] { DayLessButton(*Form)->click(); },
       QDate(1999, 12, 27)},
  };
  for (const auto &route : routes) {
    SCOPED_TRACE(route.Route);
    // The weekly view of Saturday 1 January 2000 with the Saturday's entry saved.
    ShowDate(QDate(2000, 1, 1));
    PressWeekly();
    Retype(Day(5), "New Year's Day 2000");
    ToolButton53(*Form)->click();
    ASSERT_FALSE(Form->Calendar().DiaryHasUnsavedEdits());
    ASSERT_EQ(Day(5)->toPlainText(), "New Year's Day 2000");

    route.Go();
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    QLabel *const titles[7] = {TextMonday(*Form),   TextTuesday(*Form), TextWednesday(*Form),
                               TextThursday(*Form), TextFriday(*Form),  TextSaturday(*Form),
                               TextSunday(*Form)};
    static const char *const names[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
    for (int k = 0; k < 7; ++k) {
      const QDate day = route.Monday.addDays(k);
      static const char *const months[13] = {
          "",     "January", "February",  "March",   "April",    "May",     "June",
          "July", "August",  "September", "October", "November", "December"};
      EXPECT_EQ(titles[k]->text().toStdString(), QStringLiteral("%1, %2 %3 %4")
                                                     .arg(names[k])
                                                     .arg(day.day())
                                                     .arg(months[day.month()])
                                                     .arg(day.year())
                                                     .toStdString());
      EXPECT_EQ(Day(k)->toPlainText().toStdString(), "") << names[k];
      EXPECT_TRUE(Day(k)->isReadOnly()) << names[k];
    }
    // The entry stays where it was saved.
    ShowDate(QDate(2000, 1, 1));
    EXPECT_EQ(Day(5)->toPlainText(), "New Year's Day 2000");
    EXPECT_FALSE(Day(5)->isReadOnly());
  }
}

// "Daily Diary" and "Weekly Diary" chosen in the Options page's combo in a year
// the diary does not cover say why there is no diary, as the greyed buttons do,
// and the panel keeps the view it had.
TEST_F(DiaryYearsTest, ADiaryViewChosenInTheComboBefore2000SaysWhyThereIsNone) {
  for (const int item : {3, 4}) {
    SCOPED_TRACE(item);
    ShowDate(QDate(1999, 6, 1));
    ChooseView(1); // "Previous Month"
    ASSERT_EQ(Form->CalendarPanelMode, 1);
    Dialogs.Shown.clear();
    ChooseView(item);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown[0].Text,
              QStringLiteral("No diary for 1999.\rThe diary covers the years 2000 to 2150."));
    EXPECT_TRUE(ToolButton55(*Form)->toolTip().contains(
        QStringLiteral("The diary covers the years 2000 to 2150.")));
    EXPECT_EQ(Form->CalendarPanelMode, 1);
    EXPECT_EQ(OptionsControls::MiniCalendarBox(*Form)->currentIndex(), 1);
    EXPECT_TRUE(ToolButton57(*Form)->isChecked());
  }
  // In a diary year the combo shows the diary, asking nothing.
  ShowDate(QDate(2000, 6, 1));
  Dialogs.Shown.clear();
  ChooseView(3);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(Form->CalendarPanelMode, 3);
}

TEST_F(DiaryYearsTest, YearFilesAreMadeWithTheirFirstEntry) {
  // A week wholly in 2026 makes no file for its neighbours.
  ShowDate(QDate(2026, 6, 10));
  PressWeekly();
  Type(Day(0), "June");
  ToolButton53(*Form)->click();
  EXPECT_TRUE(Exists(DiaryYearFileName(2026)));
  EXPECT_FALSE(Exists(DiaryYearFileName(2025)));
  EXPECT_FALSE(Exists(DiaryYearFileName(2027)));
  // The week into 2027 makes 2027's file once one of its days is written.
  ShowDate(QDate(2026, 12, 28));
  Type(Day(0), "Monday");
  ToolButton53(*Form)->click();
  EXPECT_FALSE(Exists(DiaryYearFileName(2027)));
  Type(Day(6), "Sunday 3 January");
  ToolButton53(*Form)->click();
  EXPECT_EQ(Lines(DiaryYearFileName(2027)).value(2), "Sunday 3 January");
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(DiaryYearsTest, AMissingEmptyOrCutYearFileIsAnEmptyYearAndNoReadReplacesIt) {
  const QByteArray cut = "1 Jan 2024\r\n2 Jan 2024\r\n3 Jan 20"; // cut inside its third line
  WriteBytes(DiaryYearFileName(2024), cut);
  WriteBytes(DiaryYearFileName(2025), QByteArray());
  ASSERT_FALSE(Exists(DiaryYearFileName(2023)));
  ShowDate(QDate(2024, 1, 1));
  PressWeekly(); // Monday 1 January 2024
  EXPECT_EQ(Day(0)->toPlainText(), "1 Jan 2024");
  EXPECT_EQ(Day(2)->toPlainText(), "3 Jan 20");
  EXPECT_TRUE(Day(3)->toPlainText().isEmpty());
  for (const QDate date : {QDate(2023, 12, 31), QDate(2024, 12, 31), QDate(2025, 1, 1),
                           QDate(2025, 6, 1), QDate(2023, 3, 3)}) {
    ShowDate(date);
    PressWeekly();
    PressDaily();
    EXPECT_TRUE(date.year() == 2024 || TransMemo2(*Form)->toPlainText().isEmpty());
  }
  // A save in a week next to them that changes none of their days.
  ShowDate(QDate(2024, 12, 30)); // Monday: Wednesday on is 2025
  PressWeekly();
  Type(Day(0), "30 Dec 2024");
  ShowDate(QDate(2026, 1, 1)); // into 2025's neighbour, with Yes to the question
  Dialogs.Answer(TMsgResult::Yes);
  ShowDate(QDate(2026, 1, 2));
  Type(Day(6), "Sunday 4 January 2026");
  ToolButton53(*Form)->click();
  EXPECT_EQ(Bytes(DiaryYearFileName(2025)), QByteArray());
  EXPECT_FALSE(Exists(DiaryYearFileName(2023)));
  // The cut file changed only in the day that was written.
  const QStringList lines = Lines(DiaryYearFileName(2024));
  ASSERT_EQ(lines.size(), 366);
  EXPECT_EQ(lines[0], "1 Jan 2024");
  EXPECT_EQ(lines[2], "3 Jan 20");
  EXPECT_EQ(lines[364], "30 Dec 2024");
}

TEST_F(DiaryYearsTest, AYearFileThatCannotBeReadIsNeverReplaced) {
  RUN_AS_AN_ORDINARY_USER();
  WriteBytes(DiaryYearFileName(2026), "kept\r\n");
  QFile::setPermissions(Real(DiaryYearFileName(2026)), QFile::WriteOwner);
  PressDaily();
  Type(TransMemo2(*Form), "new");
  EXPECT_FALSE(Form->Calendar().SaveDiaryPage());
  QFile::setPermissions(Real(DiaryYearFileName(2026)), QFile::ReadOwner | QFile::WriteOwner);
  EXPECT_EQ(Bytes(DiaryYearFileName(2026)), QByteArray("kept\r\n"));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Veltrano could not save the diary!"));
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), "new");
}

// Whichever control turns the daily view on, the user types into the one box seen
// at its place, reads what is typed, and S stores exactly that.
TEST_F(DiaryYearsTest, EveryRouteToTheDailyViewShowsOneLegibleBoxHoldingWhatIsSaved) {
  const struct {
    const char *Route;
    std::function<void()> Go;
  } routes[] = {
      {"the Diary button", [this] { PressDaily(); }},
      {"the combo's Daily Diary", [this] { ChooseView(3); }},
      {"the combo's Weekly then Daily Diary",
       [this] {
         ChooseView(4);
         ChooseView(3);
       }},
      {"Weekly Diary then Diary buttons",
       [this] {
         PressWeekly();
         PressDaily();
       }},
      {"the stored view at start",
       [this] {
         SetKey("QZ2003.INI", "Prefs 2003", "Mini Calendar: ", "3");
         Restart();
       }},
  };
  int n = 0;
  for (const auto &route : routes) {
    SCOPED_TRACE(route.Route);
    ToolButton56(*Form)->click();
    const QString before = Lines(DiaryYearFileName(2026)).value(346);
    route.Go();
    ASSERT_EQ(Form->CalendarPanelMode, 3);
    ASSERT_NO_FATAL_FAILURE(ExpectOneLegibleBox(SeenDaily(), before, "before typing"));
    const QString text = QStringLiteral("entry %1").arg(++n);
    Retype(SeenDaily().Box, text);
    ExpectOneLegibleBox(SeenDaily(), text, "typed");
    ToolButton53(*Form)->click();
    EXPECT_EQ(Lines(DiaryYearFileName(2026)).value(346), text);
    ExpectOneLegibleBox(SeenDaily(), text, "saved");
    // The page as the user sees it, kept in VELTRANO_SCREENSHOT_DIR when that is set.
    const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
      Page()->grab().save(folder + QStringLiteral("/diary-daily-route-%1.png").arg(n));
  }
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(DiaryYearsTest, TheWeeklyViewShowsSevenLegibleBoxesHoldingWhatIsSaved) {
  for (const bool combo : {false, true}) {
    SCOPED_TRACE(combo ? "combo" : "button");
    ToolButton56(*Form)->click();
    if (combo)
      ChooseView(4);
    else
      PressWeekly();
    ASSERT_EQ(Form->CalendarPanelMode, 4);
    for (int k = 0; k < 7; ++k) {
      QPlainTextEdit *box = SeenWeekly(k).Box;
      ASSERT_NE(box, nullptr) << k;
      Retype(box, QStringLiteral("day %1 %2").arg(k).arg(combo));
    }
    ToolButton53(*Form)->click();
    // The week of Sunday 13 December 2026: Monday 7 December is day 341.
    for (int k = 0; k < 7; ++k) {
      const QString text = QStringLiteral("day %1 %2").arg(k).arg(combo);
      EXPECT_EQ(Lines(DiaryYearFileName(2026)).value(340 + k), text) << k;
      ExpectOneLegibleBox(SeenWeekly(k), text, "day " + std::to_string(k));
    }
  }
}

// A day has one store: 31 December 2010 typed in the week of 1 January 2011 is the
// entry the 2010 daily view and the printed December 2010 show.
TEST_F(DiaryYearsTest, TheDaysOf2010InTheFirstWeekOf2011AreThe2010Entries) {
  ShowDate(QDate(2011, 1, 1));
  PressWeekly();
  EXPECT_EQ(TextFriday(*Form)->text(), QStringLiteral("Friday, 31 December 2010"));
  Type(SeenWeekly(4).Box, QStringLiteral("Hogmanay party"));
  Type(SeenWeekly(5).Box, QStringLiteral("New Year's Day walk"));
  ToolButton53(*Form)->click();
  EXPECT_EQ(Lines("DATA\\DIARY_2010.TXT").value(364), QStringLiteral("Hogmanay party"));
  EXPECT_EQ(Lines(DiaryYearFileName(2011)).value(0), QStringLiteral("New Year's Day walk"));
  EXPECT_FALSE(Exists(DiaryYearFileName(2010)));

  ShowDate(QDate(2010, 12, 31));
  PressDaily();
  ExpectOneLegibleBox(SeenDaily(), QStringLiteral("Hogmanay party"), "daily 31 December 2010");
  EXPECT_TRUE(PrintedDiary(false).contains(QStringLiteral("Hogmanay party")));
  EXPECT_TRUE(PrintedDiary(true).contains(QStringLiteral("Hogmanay party")));
  // The daily view's change shows in the week of 2011 too, after a restart.
  Retype(SeenDaily().Box, QStringLiteral("Hogmanay at the Smiths'"));
  ToolButton53(*Form)->click();
  Restart();
  ShowDate(QDate(2011, 1, 2));
  PressWeekly();
  ExpectOneLegibleBox(SeenWeekly(4), QStringLiteral("Hogmanay at the Smiths'"), "week of 2011");
  ExpectOneLegibleBox(SeenWeekly(5), QStringLiteral("New Year's Day walk"), "week of 2011");
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// What earlier versions saved for those days in a year file of 2010 joins the
// 2010 store once, and is not lost.
TEST_F(DiaryYearsTest, EntriesOf2010SavedInAYearFileJoinThe2010Store) {
  QStringList stray(366), own(366);
  stray[360] = "27 Dec, year file";
  stray[361] = "28 Dec";
  own[360] = "27 Dec, 2010 file";
  WriteBytes(DiaryYearFileName(2010), Cp1252Encode(stray.join("\r\n") + "\r\n"));
  WriteBytes("DATA\\DIARY_2010.TXT", Cp1252Encode(own.join("\r\n") + "\r\n"));
  Restart();
  EXPECT_EQ(Lines("DATA\\DIARY_2010.TXT").value(360), "27 Dec, 2010 file 27 Dec, year file");
  EXPECT_EQ(Lines("DATA\\DIARY_2010.TXT").value(361), "28 Dec");
  EXPECT_FALSE(Exists(DiaryYearFileName(2010)));
  ShowDate(QDate(2010, 12, 28));
  PressDaily();
  EXPECT_EQ(SeenDaily().Text, "28 Dec");
  // Deleted in the 2010 view, it stays deleted after a restart.
  SeenDaily().Box->clear();
  ToolButton53(*Form)->click();
  Restart();
  ShowDate(QDate(2010, 12, 28));
  PressDaily();
  EXPECT_EQ(SeenDaily().Text, "");
}

// The stored diary view comes back at start and stays across midnight in a year
// after 2010.
TEST_F(DiaryYearsTest, TheStoredDiaryViewIsKeptAtStartAndAcrossMidnight) {
  for (const int mode : {3, 4}) {
    SCOPED_TRACE(mode);
    SetKey("QZ2003.INI", "Prefs 2003", "Mini Calendar: ", QString::number(mode));
    Form.reset();
    CreateAt(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59)));
    EXPECT_EQ(Form->CalendarPanelMode, mode);
    EXPECT_TRUE((mode == 3 ? ToolButton55(*Form) : ToolButton58(*Form))->isChecked());
    const auto seen = [&] { return mode == 3 ? SeenDaily() : SeenWeekly(0); };
    EXPECT_NE(seen().Box, nullptr);
    TickAt(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59)));
    TickAt(QDateTime(QDate(2026, 12, 14), QTime(0, 0, 0)));
    EXPECT_EQ(Form->CalendarPanelMode, mode);
    EXPECT_NE(seen().Box, nullptr);
    if (mode == 3)
      EXPECT_EQ(TextDiary(*Form)->text(), QStringLiteral("Monday 14 December 2026"));
    else
      EXPECT_EQ(TextMonday(*Form)->text(), QStringLiteral("Monday, 14 December 2026"));
  }
}

// Tab in a diary box moves the focus on and types nothing.
TEST_F(DiaryYearsTest, TabLeavesADiaryBoxAndTypesNothing) {
  Form->show();
  QApplication::setActiveWindow(Form.get());
  for (const bool weekly : {false, true}) {
    SCOPED_TRACE(weekly ? "weekly" : "daily");
    if (weekly)
      PressWeekly();
    else
      PressDaily();
    QPlainTextEdit *box = weekly ? SeenWeekly(2).Box : SeenDaily().Box;
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    const QString before = box->toPlainText();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(box, &tab);
    QApplication::processEvents();
    EXPECT_EQ(box->toPlainText(), before);
    EXPECT_FALSE(box->document()->isModified());
    EXPECT_FALSE(box->hasFocus());
  }
}
