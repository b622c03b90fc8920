// Moving the shown date on the Calendar page: the day and month steps with their
// ends, the month menu, the up-downs, the day cells, the headings, "Today", and
// the rule that a value set by code never runs a handler while the user's change
// always does.
#include "DayViewFixture.h"
#include "calendar/CalendarPage.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayPage.h"
#include "organiser/EventsPage.h"
#include "printing/ReportsPage.h"
#include "support/CalendarPageControls.h"
#include "support/MiniViewControls.h"
#include "support/OptionsPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>

#include <cmath>

using namespace CalendarControls;
using namespace OptionsControls;
using namespace EventsControls;

namespace {

// The test indexes its button array by this enum's value, so PlusDay, MinusDay, PlusMonth and
// MinusMonth pick SpeedButton1, DayLessButton, SpeedButton13 and SpeedButton2 in that order;
// reordering either list would click the wrong button.
enum class TStep { PlusDay, MinusDay, PlusMonth, MinusMonth };

// One row of the table: a start date, a single step, and the date every date control must show
// afterwards; Name becomes the instance's suffix.
struct TStepCase {
  const char *Name;
  QDate From;
  TStep Step;
  QDate To;
};

// A month step keeps the day when the target month has it and cuts it to that month's last day
// otherwise, so 31 March 2024 plus a month is 30 April and minus a month is 29 February. At 1
// January 1753, at 31 December 2150, and in the first and last months, a step that would leave the
// range leaves the date as it was.
const TStepCase kStepCases[] = {
    {"PlusMonthCutsTheDay", QDate(2024, 3, 31), TStep::PlusMonth, QDate(2024, 4, 30)},
    {"MinusMonthIntoThePreviousYear", QDate(2024, 1, 31), TStep::MinusMonth, QDate(2023, 12, 31)},
    {"PlusMonthIntoTheNextYear", QDate(2023, 12, 31), TStep::PlusMonth, QDate(2024, 1, 31)},
    {"MinusMonthIntoALeapFebruary", QDate(2024, 3, 31), TStep::MinusMonth, QDate(2024, 2, 29)},
    {"PlusDayIntoTheNextMonth", QDate(2024, 2, 29), TStep::PlusDay, QDate(2024, 3, 1)},
    {"PlusDayIntoTheNextYear", QDate(2023, 12, 31), TStep::PlusDay, QDate(2024, 1, 1)},
    {"MinusDayIntoTheLastDayOfFebruary", QDate(2023, 3, 1), TStep::MinusDay, QDate(2023, 2, 28)},
    {"MinusDayIntoThePreviousYear", QDate(2024, 1, 1), TStep::MinusDay, QDate(2023, 12, 31)},
    {"PlusDayHoldsAtTheLastDay", QDate(2150, 12, 31), TStep::PlusDay, QDate(2150, 12, 31)},
    {"MinusDayHoldsAtTheFirstDay", QDate(1753, 1, 1), TStep::MinusDay, QDate(1753, 1, 1)},
    {"PlusMonthHoldsAtTheLastMonth", QDate(2150, 12, 15), TStep::PlusMonth, QDate(2150, 12, 15)},
    {"MinusMonthHoldsAtTheFirstMonth", QDate(1753, 1, 15), TStep::MinusMonth, QDate(1753, 1, 15)},
};

// Runs the DayViewWindow fixture once for each TStepCase in kStepCases.
class StepCases : public DayViewWindow, public ::testing::WithParamInterface<TStepCase> {};

} // namespace

TEST_P(StepCases, StepsEndOnTheRightDate) {
  const TStepCase &c = GetParam();
  Show(c.From);
  QToolButton *buttons[] = {SpeedButton1(*Form), DayLessButton(*Form), SpeedButton13(*Form),
                            SpeedButton2(*Form)};
  // Clicks only the one button that the case's step names; static_cast turns the enum into its
  // array index.
  buttons[static_cast<int>(c.Step)]->click();
  EXPECT_EQ(Shown(), c.To);
  EXPECT_EQ(DateTimePicker1(*Form)->date(), c.To);
  // The step must reach every view that shows the date: the picker, the mini view and the On This
  // Day page.
  EXPECT_EQ(Form->MiniView().PickedDate(), c.To);
  EXPECT_EQ(Form->OnThisDay().PickedDate(), c.To);
  // The refresh ran for the new date.
  EXPECT_EQ(Form->LastShownDate, QDateToDateTime(c.To));
  // ShownCell counts from one while DayGrid is indexed from zero, hence the minus one; the shown
  // cell must carry the new day's number.
  EXPECT_EQ(Form->DayGrid[Form->ShownCell - 1].DayText, QString::number(c.To.day()));
  // Only the forward month step is checked against the month up-down.
  if (c.Step == TStep::PlusMonth) {
    EXPECT_EQ(UpDown10(*Form)->value(), c.To.month());
  }
}

// The lambda names each instance after its Name field, so a failure reads, for example, as
// Steps/StepCases.PlusMonthCutsTheDay.
INSTANTIATE_TEST_SUITE_P(Steps, StepCases, ::testing::ValuesIn(kStepCases),
                         [](const ::testing::TestParamInfo<TStepCase> &info) {
                           return std::string(info.param.Name);
                         });

TEST_F(DayViewWindow, MonthMenuCutsTheDayToTheChosenMonth) {
  Show(QDate(2024, 3, 30));
  // MonthItems counts from zero; choosing February from 30 March cuts the day to 29, the last day
  // of February 2024, and the month up-down follows to 2.
  MonthItems(*Form)[1]->trigger(); // February
  EXPECT_EQ(Shown(), QDate(2024, 2, 29));
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2024, 2, 29));
  EXPECT_EQ(Form->MiniView().PickedDate(), QDate(2024, 2, 29));
  EXPECT_EQ(UpDown10(*Form)->value(), 2);
  // With a Monday-first week, Thursday is the fourth column, three cells after the first, so day
  // 29 lands in cell 29 + 3 = 32, counted from one.
  EXPECT_EQ(Form->ShownCell, 29 + 3); // 1 February 2024 was a Thursday
  MonthItems(*Form)[6]->trigger();    // July keeps the 29th
  EXPECT_EQ(Shown(), QDate(2024, 7, 29));
}

TEST_F(DayViewWindow, MonthMenuInTheJulianViewDrawsTheMiniViewMonth) {
  Show(QDate(2024, 3, 30));
  // In calendar mode 1 with Changeover1752 at 0, the month menu moves the mini view instead; the
  // mode is put back to 0 straight after the trigger so the checks below run in the normal mode.
  Form->CalendarMode = 1;
  Form->Changeover1752 = 0;
  Form->MiniViewYear = 1582;
  MonthItems(*Form)[9]->trigger(); // October
  Form->CalendarMode = 0;
  EXPECT_EQ(Shown(), QDate(2024, 3, 30)); // the main date stays
  EXPECT_EQ(Form->MiniViewMonth, 10);
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "JulLabel")->text().toStdString(),
            "October");
  EXPECT_EQ(
      PageControl<QLineEdit>(*Form, TForm1::QZOriginalPage, "JulYearEdit2")->text().toStdString(),
      "1582");
  // In this view October 1582 runs from the 4th straight to the 15th, the ten days dropped at the
  // Gregorian reform, so neighbouring cells 3 and 4 hold 4 and 15, and the cell widget for index 4
  // shows the same.
  EXPECT_EQ(Form->MiniView().JulianCells()[3].DayText.toStdString(), "4");
  EXPECT_EQ(Form->MiniView().JulianCells()[4].DayText.toStdString(), "15");
  EXPECT_EQ(MiniViewCell(*Form, 4)->text().toStdString(), "15");
}

TEST_F(DayViewWindow, MonthUpDownRollsIntoTheNextYearAndHoldsAtTheFirstMonth) {
  Show(QDate(2024, 12, 15));
  // The month up-down rolls from December into January of the next year, carrying the year with
  // it.
  SetMonthUpDown(12);
  UpDown10(*Form)->stepBy(1); // the user's arrow: 12 to 13
  EXPECT_EQ(Shown(), QDate(2025, 1, 15));
  EXPECT_EQ(UpDown10(*Form)->value(), 1);

  Show(QDate(1753, 1, 15));
  SetMonthUpDown(1);
  // Below January 1753 there is nowhere to go, so the date holds and the up-down goes back from 0
  // to 1.
  UpDown10(*Form)->stepBy(-1); // 1 to 0
  EXPECT_EQ(Shown(), QDate(1753, 1, 15));
  EXPECT_EQ(UpDown10(*Form)->value(), 1);

  Show(QDate(2150, 12, 15));
  SetMonthUpDown(12);
  // In 2150 the roll into the next year would leave the range, so the date holds and the value
  // returns to 12.
  UpDown10(*Form)->stepBy(1); // 12 to 13 in the last year
  EXPECT_EQ(Shown(), QDate(2150, 12, 15));
  EXPECT_EQ(UpDown10(*Form)->value(), 12);
}

TEST_F(DayViewWindow, YearUpDownCutsTheDayAndMovesTheReportsYear) {
  Show(QDate(2024, 2, 29));
  ASSERT_EQ(UpDown7(*Form)->value(), 2024);
  // Stepping the year from the leap day 29 February 2024 cuts the day to 28 February 2025, and the
  // Reports page's UpDown12 follows the new year.
  UpDown7(*Form)->stepBy(1);
  EXPECT_EQ(Shown(), QDate(2025, 2, 28));
  EXPECT_EQ(PageControl<QSpinBox>(*Form, TForm1::ReportsPage, "UpDown12")->value(), 2025);
  EXPECT_EQ(UpDown7(*Form)->value(), 2025);
}

TEST_F(DayViewWindow, ValuesSetByCodeRunNoHandlerButTheUsersChangesDo) {
  Show(QDate(2024, 4, 10));
  const TDateTime shown = Form->LastShownDate;
  // setDate and setValue are changes made by code, so none of the three may move the shown date or
  // rerun the refresh that sets LastShownDate.
  DateTimePicker1(*Form)->setDate(QDate(2024, 6, 1));
  UpDown7(*Form)->setValue(2030);
  UpDown10(*Form)->setValue(8);
  EXPECT_EQ(Shown(), QDate(2024, 4, 10));
  EXPECT_EQ(Form->LastShownDate, shown);

  // The user's arrow on the picker's day section, then the up key.
  Show(QDate(2024, 4, 10));
  // The picker steps whichever section is current, so the day section is chosen first to make
  // stepBy(1) add exactly one day.
  DateTimePicker1(*Form)->setCurrentSection(QDateTimeEdit::DaySection);
  DateTimePicker1(*Form)->stepBy(1);
  EXPECT_EQ(Shown(), QDate(2024, 4, 11));
  // The Up key sent to the picker is a second user step on the same section, taking 11 April to 12
  // April.
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::sendEvent(DateTimePicker1(*Form), &up);
  EXPECT_EQ(Shown(), QDate(2024, 4, 12));
  // A value typed into an up-down is the user's change too.
  Show(QDate(2024, 4, 10));
  // Text typed into the spin box's own line edit is committed by Return on the box, so the year
  // 2025 is taken and 10 April kept.
  UpDown7(*Form)->findChild<QLineEdit *>()->setText("2025");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(UpDown7(*Form), &enter);
  EXPECT_EQ(Shown(), QDate(2025, 4, 10));
}

TEST_F(DayViewWindow, DayCellsPickTheirDayAndTheRightButtonShowsToday) {
  Show(QDate(2024, 4, 10)); // Monday-first April 2024: cell n is day n
  // A left click on a day of the shown month picks it, clears ShowingToday and reaches the mini
  // view and the On This Day page.
  Press(Cell(15), Qt::LeftButton);
  EXPECT_EQ(Shown(), QDate(2024, 4, 15));
  EXPECT_FALSE(Form->ShowingToday);
  EXPECT_EQ(Form->MiniView().PickedDate(), QDate(2024, 4, 15));
  EXPECT_EQ(Form->OnThisDay().PickedDate(), QDate(2024, 4, 15));

  // April has 30 days, so cell 42 is 42 - 30 = 12 May, a day of the next month; a left click there
  // changes nothing, while the right button on the same cell jumps to today, which these checks
  // expect to be 2 March 2024, and sets ShowingToday.
  Press(Cell(42), Qt::LeftButton); // 12 May, silver: nothing
  EXPECT_EQ(Shown(), QDate(2024, 4, 15));
  Press(Cell(42), Qt::RightButton); // today
  EXPECT_EQ(Shown(), QDate(2024, 3, 2));
  EXPECT_TRUE(Form->ShowingToday);

  Form->Settings().SetWeekStartsSunday(true);
  Show(QDate(2024, 9, 10)); // the first row is all August
  // 1 September 2024 is a Sunday, yet the grid keeps a whole row of August before it, so cell 3 is
  // an August day and ignored, while cell 9 is 2 September, one after the 1st in cell 8.
  Press(Cell(3), Qt::LeftButton);
  EXPECT_EQ(Shown(), QDate(2024, 9, 10));
  Press(Cell(9), Qt::LeftButton);
  EXPECT_EQ(Shown(), QDate(2024, 9, 2));
}

TEST_F(DayViewWindow, TheSampleMonthHasItsHeadingsFromTheStart) {
  // The expected headings for each week start; the test chooses between them by the setting as it
  // stands when the page is first built, with no Show call.
  const char *monday[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
  const char *sunday[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
  for (int c = 0; c < 7; ++c)
    EXPECT_EQ(SampleHeading(*Form, c)->text().toStdString(),
              (Form->Settings().WeekStartsSunday() ? sunday : monday)[c]);
}

TEST_F(DayViewWindow, RightClickOnAHeadingSwitchesTheWeekStartAndShowsToday) {
  // The box and the setting both start at a Monday week so the right click has a known state to
  // switch from; a left click on a heading must change neither the week start nor the date.
  SunMonCheckBox(*Form)->setChecked(false);
  Form->Settings().SetWeekStartsSunday(false);
  Show(QDate(2024, 4, 10));
  Press(WeekdayHeadings(*Form)[3], Qt::LeftButton);
  EXPECT_FALSE(Form->Settings().WeekStartsSunday());
  EXPECT_EQ(Shown(), QDate(2024, 4, 10));

  // A right click on any heading flips the week start, ticks SunMonCheckBox to match, shows today,
  // and redraws both the headings and the sample month.
  Press(WeekdayHeadings(*Form)[3], Qt::RightButton);
  EXPECT_TRUE(Form->Settings().WeekStartsSunday());
  EXPECT_TRUE(SunMonCheckBox(*Form)->isChecked());
  EXPECT_EQ(Shown(), QDate(2024, 3, 2));
  EXPECT_EQ(WeekdayHeadings(*Form)[0]->text().toStdString(), "Su");
  EXPECT_EQ(SampleHeading(*Form, 0)->text().toStdString(), "Su");
  EXPECT_EQ(SampleHeading(*Form, 6)->text().toStdString(), "Sa");
  // The sample month was redrawn for the new week start: 1 March 2024 a Friday.
  EXPECT_EQ(SampleCell(*Form, 5)->text().toStdString(), "1");
  // With a Sunday-first week, each of the six week-number labels is expected to be blank.
  for (int r = 0; r < 6; ++r)
    EXPECT_TRUE(WeekNumberLabels(*Form)[r]->text().isEmpty());

  // A second right click, here on the first heading, flips back to Monday: the box is unticked,
  // and Friday 1 March moves from index 5 to index 4 of the sample month.
  Press(WeekdayHeadings(*Form)[0], Qt::RightButton);
  EXPECT_FALSE(Form->Settings().WeekStartsSunday());
  EXPECT_FALSE(SunMonCheckBox(*Form)->isChecked());
  EXPECT_EQ(WeekdayHeadings(*Form)[0]->text().toStdString(), "Mo");
  EXPECT_EQ(SampleCell(*Form, 4)->text().toStdString(), "1");
}

TEST_F(DayViewWindow, RightClickOnThePageShowsTodayAndALeftClickNothing) {
  Show(QDate(2024, 4, 10));
  // The ASSERT makes sure the point hits the tab sheet itself and no child widget, so the presses
  // land on the page and not on a cell or the picture.
  const QPoint bare(288, 150); // between the picture and the grid
  ASSERT_EQ(Form->CalendarTabSheet->childAt(bare), nullptr);
  Press(Form->CalendarTabSheet, Qt::LeftButton, bare);
  EXPECT_EQ(Shown(), QDate(2024, 4, 10));
  Press(Form->CalendarTabSheet, Qt::RightButton, bare);
  EXPECT_EQ(Shown(), QDate(2024, 3, 2));
}

TEST_F(DayViewWindow, TodayWritesTheQuotationLinesAndKeepsTheJulianViewsDate) {
  Show(QDate(2024, 4, 10));
  // With ShowQuotations on, going to today copies the On This Day memo into Label109 wrapped in
  // double quotes and the author into Label102, and moves the UpDown5 year and UpDown10 month to
  // today's.
  Form->ShowQuotations = true;
  PageControl<QPlainTextEdit>(*Form, TForm1::OnThisDayPage, "Memo3")
      ->setPlainText("Time is the wisest counsellor.");
  PageControl<QLineEdit>(*Form, TForm1::OnThisDayPage, "AuthorEdit")->setText("Pericles");
  Form->Calendar().RightButtonCal();
  EXPECT_EQ(Shown(), QDate(2024, 3, 2));
  EXPECT_EQ(Label109(*Form)->text().toStdString(), "\"Time is the wisest counsellor.\"");
  EXPECT_EQ(Label102(*Form)->text().toStdString(), "Pericles");
  EXPECT_EQ(UpDown5(*Form)->value(), 2024);
  EXPECT_EQ(UpDown10(*Form)->value(), 3);

  Show(QDate(2024, 4, 10));
  // In calendar mode 1, RightButtonCal leaves the main date where it was.
  Form->CalendarMode = 1;
  Form->Calendar().RightButtonCal();
  Form->CalendarMode = 0;
  EXPECT_EQ(Shown(), QDate(2024, 4, 10));
}

TEST_F(DayViewWindow, ChangingTheYearOutsideTheDiaryYearsLocksTheDiaryBoxes) {
  Show(QDate(1999, 6, 15));
  Form->CalendarPanelMode = 4; // the weekly diary
  TransMemo2(*Form)->setPlainText("a day page");
  // Stepping the year from 1999 back to 1998 empties TransMemo2, makes all four diary memos
  // read-only and disables ToolButton55 and ToolButton58; stepping from 2004 to 2005 below makes
  // them editable and enabled again.
  UpDown7(*Form)->stepBy(-1);
  EXPECT_EQ(Shown(), QDate(1998, 6, 15));
  EXPECT_TRUE(TransMemo2(*Form)->toPlainText().isEmpty());
  for (QPlainTextEdit *memo : {TransMemo2(*Form), Memo5(*Form), Memo8(*Form), Memo11(*Form)})
    EXPECT_TRUE(memo->isReadOnly()) << memo->objectName().toStdString();
  EXPECT_FALSE(ToolButton55(*Form)->isEnabled());
  EXPECT_FALSE(ToolButton58(*Form)->isEnabled());

  Show(QDate(2004, 6, 15));
  UpDown7(*Form)->stepBy(1);
  for (QPlainTextEdit *memo : {TransMemo2(*Form), Memo5(*Form), Memo8(*Form), Memo11(*Form)})
    EXPECT_FALSE(memo->isReadOnly()) << memo->objectName().toStdString();
  EXPECT_TRUE(ToolButton55(*Form)->isEnabled());
  EXPECT_TRUE(ToolButton58(*Form)->isEnabled());
}

TEST_F(DayViewWindow, PanelButtonsSwitchBetweenMoonPhasesAndMiniCalendars) {
  Show(QDate(2024, 4, 10));
  // ToolButton57 sets panel mode 2, shows Panel17, hides Panel19 and selects index 2 in the mini
  // calendar box; the first mini month is titled May 2024, the month after the shown April.
  ToolButton57(*Form)->click();
  EXPECT_EQ(Form->CalendarPanelMode, 2);
  // isVisibleTo asks whether the panel would show whenever the tab sheet does, so the check holds
  // whether or not the window is on screen.
  EXPECT_TRUE(Panel17(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_FALSE(Panel19(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_EQ(MiniCalendarBox(*Form)->currentIndex(), 2);
  EXPECT_EQ(MiniMonthTitles(*Form)[0]->text().toStdString(), "May 2024");

  // ToolButton56 returns to mode 0, swaps the panels back and stays checked.
  ToolButton56(*Form)->click();
  EXPECT_EQ(Form->CalendarPanelMode, 0);
  EXPECT_FALSE(Panel17(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_TRUE(Panel19(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_EQ(MiniCalendarBox(*Form)->currentIndex(), 0);
  EXPECT_TRUE(ToolButton56(*Form)->isChecked());
}

TEST_F(DayViewWindow, ReformBoxSetsTheMiniViewToTheReformMonth) {
  {
    // The blocker keeps the unticking from running the box's handler, so the start state is set
    // without moving the mini view, and the next setChecked(true) is a real change that emits
    // toggled.
    const QSignalBlocker block(CheckBox22(*Form));
    CheckBox22(*Form)->setChecked(false);
  }
  Form->MiniViewMonth = 3;
  Form->MiniViewYear = 1200;
  // Ticking the box sets Changeover1752 to 1 and moves the mini view to September 1752 whatever it
  // showed before; unticking sets it to 0 and moves it to October 1582.
  CheckBox22(*Form)->setChecked(true);
  EXPECT_EQ(Form->Changeover1752, 1);
  EXPECT_EQ(Form->MiniViewMonth, 9);
  EXPECT_EQ(Form->MiniViewYear, 1752);
  Form->MiniViewMonth = 5;
  CheckBox22(*Form)->setChecked(false);
  EXPECT_EQ(Form->Changeover1752, 0);
  EXPECT_EQ(Form->MiniViewMonth, 10);
  EXPECT_EQ(Form->MiniViewYear, 1582);
}

TEST_F(DayViewWindow, MonthMenuOpensBesideItsPicture) {
  // A press on Image2 opens the MonthSelector menu; it is hidden again afterwards so the open
  // popup does not outlast the test.
  Press(Image2(*Form), Qt::LeftButton);
  EXPECT_TRUE(MonthSelector(*Form)->isVisible());
  MonthSelector(*Form)->hide();
}

namespace {
// Types text into a box's own line and presses Enter on the box.
void TypeAndEnter(QAbstractSpinBox *box, const QString &text) {
  QLineEdit *line = box->findChild<QLineEdit *>();
  ASSERT_NE(line, nullptr);
  // The focus-in comes before the text so the box sees the entry as begun by the user on it;
  // Return then commits whatever the line holds.
  QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason); // the user starts on the box
  QCoreApplication::sendEvent(box, &focus);
  line->setText(text);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &enter);
}

// Sends one key press, with optional modifiers, straight to the widget, whether or not it has
// focus.
void Key(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(widget, &press);
}
} // namespace

TEST_F(DayViewWindow, TypedYearsAndMonthsAreTakenAndOutOfRangeOnesRefused) {
  Show(QDate(2024, 4, 10));
  TypeAndEnter(UpDown7(*Form), "1999");
  EXPECT_EQ(Shown(), QDate(1999, 4, 10));
  struct Case {
    const char *typed;
    int month; // 0: refused
  };
  // A month may be typed as a number or as a full or short name in any case; 13, 0 and text naming
  // no month are refused.
  const Case months[] = {{"2", 2},  {"march", 3}, {"Sep", 9}, {"December", 12},
                         {"13", 0}, {"0", 0},     {"xyz", 0}};
  for (const Case &c : months) {
    // Dialogs.Shown records each message shown, so it is cleared before each case to count only
    // that case's dialog.
    Dialogs.Shown.clear();
    Show(QDate(1999, 4, 10));
    TypeAndEnter(UpDown10(*Form), c.typed);
    if (c.month) {
      EXPECT_EQ(Shown(), QDate(1999, c.month, 10)) << c.typed;
      EXPECT_TRUE(Dialogs.Shown.isEmpty()) << c.typed;
    } else {
      EXPECT_EQ(Shown(), QDate(1999, 4, 10)) << c.typed;
      // A refused month leaves the date at 10 April 1999, shows exactly one message and puts the
      // box's text back to 4, the shown month.
      ASSERT_EQ(Dialogs.Shown.size(), 1) << c.typed;
      EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(),
                "Please enter a month from 1 to 12, or its name.");
      EXPECT_EQ(UpDown10(*Form)->findChild<QLineEdit *>()->text().toStdString(), "4");
    }
  }
  // 1700 lies below the range, 2151 one year above it, and abc is no number; each leaves ShownYear
  // at 1999 and shows one message.
  for (const char *year : {"1700", "2151", "abc"}) {
    Dialogs.Shown.clear();
    TypeAndEnter(UpDown7(*Form), year);
    EXPECT_EQ(Form->ShownYear, 1999) << year;
    ASSERT_EQ(Dialogs.Shown.size(), 1) << year;
    EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(), "Please enter a year from 1753 to 2150.");
  }
}

TEST_F(DayViewWindow, ATypedDateOutsideTheCalendarIsRefusedWithItsRange) {
  Show(QDate(2024, 4, 10));
  // A typed date before 1753 is refused: the picker goes back to the shown date and one message
  // names the range.
  TypeAndEnter(DateTimePicker1(*Form), "10 April 1700");
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(2024, 4, 10));
  EXPECT_EQ(Shown(), QDate(2024, 4, 10));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(), "Please enter a date from the year 1753 to 2150.");
  // A date inside is taken.
  Dialogs.Shown.clear();
  TypeAndEnter(DateTimePicker1(*Form), "05 June 1990");
  EXPECT_EQ(Shown(), QDate(1990, 6, 5));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(DayViewWindow, TheDayGridMovesTheDateByKeyboard) {
  Show(QDate(2024, 4, 10));
  Press(Cell(10), Qt::LeftButton); // a click gives the grid the keys
  // After the click the tab sheet takes focus by both click and Tab, so the keys sent below reach
  // the grid.
  EXPECT_EQ(Form->CalendarTabSheet->focusPolicy(), Qt::StrongFocus);
  struct Case {
    int key;
    QDate to;
  };
  // Each key starts from the date the one before it left: Right and Left move a day, Down and Up a
  // week, Page Down and Page Up a month, and Home goes to the clock's today.
  const Case cases[] = {
      {Qt::Key_Right, QDate(2024, 4, 11)},    {Qt::Key_Down, QDate(2024, 4, 18)},
      {Qt::Key_Left, QDate(2024, 4, 17)},     {Qt::Key_Up, QDate(2024, 4, 10)},
      {Qt::Key_PageDown, QDate(2024, 5, 10)}, {Qt::Key_PageUp, QDate(2024, 4, 10)},
      {Qt::Key_Home, Clock.Today()}};
  for (const Case &c : cases) {
    Key(Form->CalendarTabSheet, c.key);
    EXPECT_EQ(Shown(), c.to) << c.key;
    EXPECT_EQ(DateTimePicker1(*Form)->date(), c.to) << c.key;
  }
  // The calendar's first day holds.
  Show(QDate(1753, 1, 1));
  // Left from the first day of the range would leave it, so the picker keeps 1 January 1753.
  Key(Form->CalendarTabSheet, Qt::Key_Left);
  EXPECT_EQ(DateTimePicker1(*Form)->date(), QDate(1753, 1, 1));
}

TEST_F(DayViewWindow, CtrlTabAndCtrlPageDownChangeThePage) {
  // Ctrl+Tab and Ctrl+Page Down move to the next page and Ctrl+Page Up to the previous one, each
  // key going to the sheet of the page then current: Calendar to Moon, Moon to Events, and back to
  // Moon.
  Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
  Key(Form->CalendarTabSheet, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::MoonPage);
  Key(Form->MoonTabSheet, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::EventsPage);
  Key(Form->EventsTabSheet, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::MoonPage);
}

TEST(FittingLabel, ALongLineIsFittedAndShowsWholeAsItsTip) {
  // The Calendar page's quotation line: as wide as the page's text lines.
  TFittingLabel label;
  // 558 by 15 matches the width that the pixel tests below use for the page's text lines.
  label.resize(558, 15);
  // Eight repeats of the phrase make a line far wider than 558 pixels, even once drawn smaller.
  const QString quotation =
      QString("\"%1\"").arg(QString("a long and winding thought ").repeated(8));
  label.setText(quotation);
  label.show();
  label.grab(); // paints it: too long, so drawn smaller and then cut
  // Fitting changes only how the line is drawn: text() still returns the whole quotation, and a
  // tooltip event shows it in full.
  EXPECT_EQ(label.text(), quotation);
  QHelpEvent tip(QEvent::ToolTip, QPoint(4, 4), label.mapToGlobal(QPoint(4, 4)));
  QCoreApplication::sendEvent(&label, &tip);
  EXPECT_EQ(QToolTip::text(), quotation);
  QToolTip::hideText();
  // A line that fits has no tip of its own.
  label.setText("\"Short.\"");
  label.grab();
  QHelpEvent noTip(QEvent::ToolTip, QPoint(4, 4), label.mapToGlobal(QPoint(4, 4)));
  QCoreApplication::sendEvent(&label, &noTip);
  // A line that fits leaves the tooltip event unaccepted, so no tip appears.
  EXPECT_FALSE(noTip.isAccepted());
  // The fit found for a text is kept only while text, font and width stay: the same
  // short text in a narrower label is cut again.
  const auto tipShown = [&label] {
    label.grab();
    QHelpEvent event(QEvent::ToolTip, QPoint(4, 4), label.mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(&label, &event);
    const bool shown = event.isAccepted() && QToolTip::text() == label.text();
    QToolTip::hideText();
    return shown;
  };
  // At 20 pixels the short line no longer fits and gets a tip; back at 558 the tip goes, so a fit
  // found at one width is not reused at another.
  label.resize(20, 15);
  EXPECT_TRUE(tipShown());
  label.resize(558, 15);
  EXPECT_FALSE(tipShown());
}

TEST(FittingLabel, ALineThatFitsLooksAsAPlainLabelDrawsIt) {
  // A line that fits is laid out once, measured and drawn from that layout; it
  // must come out pixel for pixel as QLabel draws it, and be judged to fit exactly
  // when its measured width fits.
  const QString texts[] = {
      "Sunrise: 07:58, Transit: 11:55 (Daylight 7h 53m), Sunset: 15:51",
      "Rise: 11:04, Transit: 15:28, Set: 20:03",
      "Next event in 8 days >> Winter Begins (20:50): Mon, 21 Dec, 2026",
      "Event - N/A; Saint: Lucy ",
      "\"Café, Zürich — 1°\"",
      "W",
  };
  // One look for both labels: PixelSize and Bold set the font, Height and Vertical place the line
  // within the label, and Enabled tests the greyed drawing.
  struct TLook {
    int PixelSize; // 0: the label's own font
    bool Bold;
    int Height;
    Qt::Alignment Vertical;
    bool Enabled;
  } const looks[] = {
      {0, false, 17, Qt::AlignVCenter, true},  {12, true, 15, Qt::AlignVCenter, true},
      {11, false, 10, Qt::AlignVCenter, true}, {13, false, 17, Qt::AlignTop, true},
      {12, false, 17, Qt::AlignBottom, false},
  };
  for (const TLook &look : looks)
    for (const QString &text : texts) {
      // Each text and look gets a fresh parent with a navy background and white text, which both
      // labels inherit, so any difference in drawing shows in the pixels.
      QWidget parent;
      parent.resize(600, 40);
      QPalette colours = parent.palette();
      colours.setColor(QPalette::Window, QColor(0, 0, 128));
      colours.setColor(QPalette::WindowText, Qt::white);
      parent.setPalette(colours);
      parent.setAutoFillBackground(true);
      QLabel plain(&parent);
      TFittingLabel fitted(&parent);
      QFont font = parent.font();
      if (look.PixelSize)
        font.setPixelSize(look.PixelSize);
      font.setBold(look.Bold);
      // Both labels get the same font, alignment, geometry, enabled state and text, so only their
      // drawing can differ.
      for (QLabel *label : {&plain, static_cast<QLabel *>(&fitted)}) {
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | look.Vertical);
        label->setGeometry(0, 0, 558, look.Height);
        label->setEnabled(look.Enabled);
        label->setText(text);
      }
      const qreal width = QFontMetricsF(fitted.font()).horizontalAdvance(text);
      // Each text must fit 558 pixels; if one did not, the pixel match would be testing the shrunk
      // drawing instead.
      ASSERT_LE(width, 558) << text.toStdString();
      parent.show();
      const QImage expected = plain.grab().toImage();
      const QImage drawn = fitted.grab().toImage();
      EXPECT_TRUE(drawn == expected) << text.toStdString() << " at " << look.PixelSize;
      // Judged as before: whole in a label as wide as its measured width, made
      // smaller in one a pixel narrower.
      const int own = static_cast<int>(std::ceil(width));
      const QImage whole = plain.grab(QRect(0, 0, own - 1, look.Height)).toImage();
      fitted.resize(own, look.Height);
      EXPECT_TRUE(fitted.grab(QRect(0, 0, own - 1, look.Height)).toImage() == whole)
          << text.toStdString() << " in its own width";
      fitted.resize(own - 1, look.Height);
      EXPECT_FALSE(fitted.grab().toImage() == whole) << text.toStdString() << " narrower";
    }
}

TEST(FittingLabel, ALastLetterReachingPastItsAdvanceStillFits) {
  // A sloping last letter reaches past the line's advance on every font set; the
  // line is as wide as its advance, so in a label of that width it is whole (drawn
  // and clipped as a plain label draws it, with no tip), not made smaller.
  for (const int pixelSize : {11, 12, 15}) {
    // An italic last letter makes the layout's natural width exceed the rounded-up advance; the
    // ASSERT makes sure that holds at each size before checking that the label still counts the
    // line as fitting.
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setItalic(true);
    const QString text = QStringLiteral("Half-staff");
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    const int own = static_cast<int>(std::ceil(advance));
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    ASSERT_GT(layout.lineAt(0).naturalTextWidth(), own)
        << "the letter reaches past at " << pixelSize;
    QLabel plain;
    TFittingLabel fitted;
    for (QLabel *label : {&plain, static_cast<QLabel *>(&fitted)}) {
      label->setFont(font);
      label->resize(own, 15);
      label->setText(text);
    }
    // In a label exactly own wide, the fitted label must draw as the plain one does and accept no
    // tip.
    EXPECT_TRUE(fitted.grab().toImage() == plain.grab().toImage()) << pixelSize;
    QHelpEvent tip(QEvent::ToolTip, QPoint(4, 4), fitted.mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(&fitted, &tip);
    EXPECT_FALSE(tip.isAccepted()) << pixelSize;
  }
}
