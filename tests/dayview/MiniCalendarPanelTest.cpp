// The two mini months under the grid, the view chosen on the Options page and the
// title bar's switch, on the real main window.
#include "DayViewFixture.h"
#include "calendar/CalendarPage.h"
#include "support/CalendarPageControls.h"
#include "support/OptionsPageControls.h"

#include <QComboBox>
#include <QToolButton>

using namespace CalendarControls;
using namespace OptionsControls;

namespace {

// One scenario for the mini-month titles: the date given to Show, the value put in
// CalendarPanelMode, and the titles the left and right mini months must then carry.
struct TPanelCase {
  const char *Name;
  QDate Shown;
  int Mode;
  const char *LeftTitle, *RightTitle;
};

// In these rows, mode 1 puts the month before the shown one on the left and the month after on the
// right, and every other mode shows the next two months; the January and November/December rows
// check that the year rolls back and forward, as in January 2024 giving December 2023.
const TPanelCase kPanelCases[] = {
    {"PreviousMonthOfJanuary", QDate(2024, 1, 10), 1, "December 2023", "February 2024"},
    {"NextTwoMonthsOfNovember", QDate(2024, 11, 10), 2, "December 2024", "January 2025"},
    {"NextTwoMonthsOfDecember", QDate(2024, 12, 10), 2, "January 2025", "February 2025"},
    // The hidden mini months of the other views hold the two months after.
    {"MoonPhasesView", QDate(2024, 12, 10), 0, "January 2025", "February 2025"},
    {"DailyDiaryView", QDate(2024, 6, 10), 3, "July 2024", "August 2024"},
    {"WeeklyDiaryView", QDate(2024, 6, 10), 4, "July 2024", "August 2024"},
};

// Reuses DayViewWindow's real main window, with gtest handing each TPanelCase in turn to GetParam.
class PanelCases : public DayViewWindow, public ::testing::WithParamInterface<TPanelCase> {};

// Joins the texts of count consecutive day cells from index from with single spaces, e.g. from 0
// and count 8 give eight day numbers; the 42 cells are six rows of seven, and from + count must
// stay within 42 because operator[] does no bounds check.
QString Texts(const std::array<QLabel *, 42> &cells, int from, int count) {
  QStringList texts;
  for (int i = from; i < from + count; ++i)
    texts << cells[i]->text();
  return texts.join(' ');
}

} // namespace

// The mode is set after Show, so CalcMiniCalendar is called again to redraw the titles for the new
// mode rather than the one Show used.
TEST_P(PanelCases, MonthsOfTheTwoMiniCalendars) {
  const TPanelCase &c = GetParam();
  Show(c.Shown);
  Form->CalendarPanelMode = c.Mode;
  Form->Calendar().CalcMiniCalendar();
  EXPECT_EQ(MiniMonthTitles(*Form)[0]->text().toStdString(), c.LeftTitle);
  EXPECT_EQ(MiniMonthTitles(*Form)[1]->text().toStdString(), c.RightTitle);
}

// Each case's Name becomes the test's name suffix, so names must be unique and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, PanelCases, ::testing::ValuesIn(kPanelCases),
                         [](const ::testing::TestParamInfo<TPanelCase> &info) {
                           return std::string(info.param.Name);
                         });

// With Sunday as the first weekday, September 2024 starts in cell 7 after a full silver row of
// late August, and Saturdays and Sundays are red. October, which starts on a Tuesday, puts its 1st
// at cell 2, after Sunday 29 and Monday 30 September.
TEST_F(DayViewWindow, MiniMonthStartingOnSundayWithTheWeekStartingOnSunday) {
  Form->Settings().SetWeekStartsSunday(true);
  Form->CalendarPanelMode = 2;
  Show(QDate(2024, 8, 10)); // left: September 2024, which begins on a Sunday
  Form->Calendar().CalcMiniCalendar();
  EXPECT_EQ(Texts(MiniMonthCells(*Form)[0], 0, 8).toStdString(), "25 26 27 28 29 30 31 1");
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(ColourOf(MiniMonthCells(*Form)[0][i]), kSilver) << i;
  EXPECT_EQ(ColourOf(MiniMonthCells(*Form)[0][7]), kRed);   // Sunday 1st
  EXPECT_EQ(ColourOf(MiniMonthCells(*Form)[0][8]), kBlack); // Monday 2nd
  EXPECT_EQ(ColourOf(MiniMonthCells(*Form)[0][13]), kRed);  // Saturday 7th
  // The week-number column stays empty on both sides when the week starts on Sunday.
  for (int side = 0; side < 2; ++side)
    for (int r = 0; r < 6; ++r)
      EXPECT_TRUE(MiniMonthWeeks(*Form)[side][r]->text().isEmpty());
  // The print layouts read the same cells.
  EXPECT_EQ(Form->MiniMonthGrid1[0].DayText.toStdString(), "25");
  EXPECT_EQ(Form->MiniMonthGrid1[0].TextColour, kDayColourSilver);
  EXPECT_EQ(Form->MiniMonthGrid2[2].DayText.toStdString(), "1"); // October 2024, a Tuesday
}

// With Monday first, April 2024 starts at cell 0 with no leading row, unlike the Sunday case. Cell
// 5 is Saturday the 6th, and cell 30 is 1 May, since April fills cells 0 to 29. Six week numbers,
// 14 to 19, are shown.
TEST_F(DayViewWindow, MiniMonthStartingOnMondayWithTheWeekStartingOnMonday) {
  Form->Settings().SetWeekStartsSunday(false);
  Form->CalendarPanelMode = 2;
  Show(QDate(2024, 3, 10)); // left: April 2024, which begins on a Monday
  Form->Calendar().CalcMiniCalendar();
  EXPECT_EQ(Texts(MiniMonthCells(*Form)[0], 0, 7).toStdString(), "1 2 3 4 5 6 7");
  EXPECT_EQ(ColourOf(MiniMonthCells(*Form)[0][0]), kBlack);
  EXPECT_EQ(ColourOf(MiniMonthCells(*Form)[0][5]), kRed);
  EXPECT_EQ(ColourOf(MiniMonthCells(*Form)[0][30]), kSilver); // 1 May
  EXPECT_EQ(MiniMonthWeeks(*Form)[0][0]->text().toStdString(), "14");
  EXPECT_EQ(MiniMonthWeeks(*Form)[0][5]->text().toStdString(), "19");
  EXPECT_EQ(MiniMonthHeadings(*Form)[0][0]->text().toStdString().substr(0, 2), "Mo");
}

// No CalcMiniCalendar call here: Show alone must redraw the mini months for the mode already set.
TEST_F(DayViewWindow, RefreshFillsTheMiniMonthsForTheMonthItShows) {
  Form->CalendarPanelMode = 2;
  Show(QDate(2024, 3, 10));
  // A date typed straight into the picker: the mini months follow it at once, so
  // that with the grid they show three months in a row.
  Show(QDate(2024, 7, 10));
  EXPECT_EQ(MiniMonthTitles(*Form)[0]->text().toStdString(), "August 2024");
  EXPECT_EQ(MiniMonthTitles(*Form)[1]->text().toStdString(), "September 2024");
  Form->CalendarPanelMode = 1;
  Show(QDate(2025, 1, 5));
  EXPECT_EQ(MiniMonthTitles(*Form)[0]->text().toStdString(), "December 2024");
  EXPECT_EQ(MiniMonthTitles(*Form)[1]->text().toStdString(), "February 2025");
}

// Right-clicking Label3 moves the mode from 3 to 1 and then to 2, and left-clicking moves it from
// 2 to 0. Each switch also sets the Options combo, shows Panel17 for the mini months or Panel19
// for the moon phases, and checks the matching tool button.
TEST_F(DayViewWindow, TitleBarSwitchesTheLowerPanel) {
  Show(QDate(2024, 4, 10));
  Form->CalendarPanelMode = 3; // the daily diary
  Press(Label3(*Form), Qt::RightButton);
  EXPECT_EQ(Form->CalendarPanelMode, 1); // "Previous Month"
  EXPECT_EQ(MiniCalendarBox(*Form)->currentIndex(), 1);
  EXPECT_TRUE(Panel17(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_FALSE(Panel19(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_TRUE(ToolButton57(*Form)->isChecked());
  EXPECT_EQ(MiniMonthTitles(*Form)[0]->text().toStdString(), "March 2024");

  Press(Label3(*Form), Qt::RightButton);
  EXPECT_EQ(Form->CalendarPanelMode, 2);
  EXPECT_EQ(MiniMonthTitles(*Form)[0]->text().toStdString(), "May 2024");

  Press(Label3(*Form), Qt::LeftButton);
  EXPECT_EQ(Form->CalendarPanelMode, 0);
  EXPECT_EQ(MiniCalendarBox(*Form)->currentIndex(), 0);
  EXPECT_FALSE(Panel17(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_TRUE(Panel19(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_TRUE(ToolButton56(*Form)->isChecked());

  Press(Label3(*Form), Qt::LeftButton); // already the moon phases: nothing
  Press(Label3(*Form), Qt::MiddleButton);
  EXPECT_EQ(Form->CalendarPanelMode, 0);
}

// QComboBox::setCurrentIndex does not emit activated, so only an activated signal, which the test
// emits directly as a user's pick would, changes CalendarPanelMode and the panels.
TEST_F(DayViewWindow, OptionsListChoosesTheViewOnlyWhenTheUserChooses) {
  Show(QDate(2024, 4, 10));
  Form->CalendarPanelMode = 0;
  MiniCalendarBox(*Form)->setCurrentIndex(1); // from code: no switch
  EXPECT_EQ(Form->CalendarPanelMode, 0);

  emit MiniCalendarBox(*Form)->activated(1); // the user's choice of item 1
  EXPECT_EQ(Form->CalendarPanelMode, 1);
  EXPECT_TRUE(ToolButton57(*Form)->isChecked());
  EXPECT_TRUE(Panel17(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_EQ(MiniMonthTitles(*Form)[0]->text().toStdString(), "March 2024");

  MiniCalendarBox(*Form)->setCurrentIndex(0);
  emit MiniCalendarBox(*Form)->activated(0);
  EXPECT_EQ(Form->CalendarPanelMode, 0);
  EXPECT_TRUE(ToolButton56(*Form)->isChecked());
  EXPECT_TRUE(Panel19(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_FALSE(Panel17(*Form)->isVisibleTo(Form->CalendarTabSheet));
}
