// The day view's pure parts: which months the mini calendars show, their weekday
// headings for the user's language, and where the markers go.
#include "calendar/DayView.h"
#include "calendar/MiniCalendar.h"

#include <gtest/gtest.h>

namespace {

// One case of MiniCalendarMonths: the shown month and year, the mode, and the months with years
// expected in the left and right calendars.
struct TMonthsCase {
  int ShownMonth, ShownYear, Mode;
  int LeftMonth, LeftYear, RightMonth, RightYear;
};

// Mode 1 gives the months either side of the shown one; every other mode here gives the two months
// after it, e.g. 11/2024 in mode 2 gives 12/2024 and 1/2025. Years roll over in both directions
// with no clamp to the calendar's range: 12/2150 gives 1/2151 and 2/2151.
const TMonthsCase kMonthsCases[] = {
    {1, 2024, 1, 12, 2023, 2, 2024}, {12, 2024, 1, 11, 2024, 1, 2025},
    {6, 2024, 1, 5, 2024, 7, 2024},  {11, 2024, 2, 12, 2024, 1, 2025},
    {12, 2024, 2, 1, 2025, 2, 2025}, {10, 2024, 0, 11, 2024, 12, 2024},
    {12, 2150, 3, 1, 2151, 2, 2151}, {1, 1753, 4, 2, 1753, 3, 1753},
    {5, 2024, 99, 6, 2024, 7, 2024}, // any mode but 1 shows the two months after
};

// Column1Left is only checked when MoveColumn1 is set.
struct THeadingsCase {
  const char *Language;
  bool SundayFirst;
  std::array<const char *, 7> Texts;
  int Column0Left;
  bool MoveColumn1;
  int Column1Left;
};

// French and FYRO Macedonian in a Monday-first week expect "Mo " with a trailing space and column
// 1 moved; French in a Sunday-first week expects column 1 at 18; Polish puts column 0 at 1 in
// either week start.
const THeadingsCase kHeadingsCases[] = {
    {"English", true, {"Su", "M", "Tu", "W", "Th", "Fr", "Sa"}, 2, false, 20},
    {"English", false, {"Mo", "Tu", "W", "Th", "Fr", "Sa", "Su"}, 4, false, 20},
    {"French", true, {"Su", "M", "Tu", "W", "Th", "Fr", "Sa"}, 2, true, 18},
    {"French", false, {"Mo ", "Tu", "W", "Th", "Fr", "Sa", "Su"}, 4, true, 20},
    {"FYRO Macedonian", false, {"Mo ", "Tu", "W", "Th", "Fr", "Sa", "Su"}, 4, true, 20},
    {"Polish", true, {"Su", "M", "Tu", "W", "Th", "Fr", "Sa"}, 1, false, 20},
    {"Polish", false, {"Mo", "Tu", "W", "Th", "Fr", "Sa", "Su"}, 1, false, 20},
    // The names are compared exactly, case included.
    {"french", false, {"Mo", "Tu", "W", "Th", "Fr", "Sa", "Su"}, 4, false, 20},
};

} // namespace

TEST(MiniCalendar, MonthsOfTheTwoCalendars) {
  for (const TMonthsCase &c : kMonthsCases) {
    int lm = 0, ly = 0, rm = 0, ry = 0;
    // The results come back through the four out-parameters, so they start at zero to show any
    // that are left unset.
    MiniCalendarMonths(c.ShownMonth, c.ShownYear, c.Mode, lm, ly, rm, ry);
    EXPECT_EQ(lm, c.LeftMonth) << c.ShownMonth << "/" << c.ShownYear << " mode " << c.Mode;
    EXPECT_EQ(ly, c.LeftYear) << c.ShownMonth << "/" << c.ShownYear << " mode " << c.Mode;
    EXPECT_EQ(rm, c.RightMonth) << c.ShownMonth << "/" << c.ShownYear << " mode " << c.Mode;
    EXPECT_EQ(ry, c.RightYear) << c.ShownMonth << "/" << c.ShownYear << " mode " << c.Mode;
  }
}

TEST(MiniCalendar, HeadingsForTheUsersLanguage) {
  const TFormatSettings english; // English short day names
  for (const THeadingsCase &c : kHeadingsCases) {
    SCOPED_TRACE(std::string(c.Language) + (c.SundayFirst ? " Sunday" : " Monday"));
    const TMiniHeadings h =
        MiniCalendarHeadings(QString::fromLatin1(c.Language), c.SundayFirst, english);
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(h.Texts[i].toStdString(), c.Texts[i]) << i;
    EXPECT_EQ(h.Column0Left, c.Column0Left);
    EXPECT_EQ(h.MoveColumn1, c.MoveColumn1);
    if (c.MoveColumn1) {
      EXPECT_EQ(h.Column1Left, c.Column1Left);
    }
  }
}

TEST(MiniCalendar, WeekendDaysAreRedInEitherWeekStart) {
  for (const bool sundayFirst : {false, true}) {
    TDayGrid grid;
    std::array<int, 6> weeks{};
    // 2016 is a leap year, so February has 29 days; Monday-first puts day 1 in cell 0, and
    // Sunday-first puts it in cell 1.
    BuildMiniMonth(2, 2016, sundayFirst, kGregorianView, grid, weeks); // 1 Feb 2016: Monday
    const int first = sundayFirst ? 1 : 0;
    for (int d = 1; d <= 29; ++d) {
      const QDate date(2016, 2, d);
      const bool weekend = date.dayOfWeek() >= 6;
      const TDayCell &cell = grid[first + d - 1];
      EXPECT_EQ(cell.DayText, QString::number(d));
      EXPECT_EQ(cell.TextColour, weekend ? kDayColourRed : kDayColourBlack)
          << d << (sundayFirst ? " Sunday-first" : " Monday-first");
    }
    // The cell after 29 February holds 1 March, drawn silver as a day outside the month.
    EXPECT_EQ(grid[first + 29].DayText.toStdString(), "1");
    EXPECT_EQ(grid[first + 29].TextColour, kDayColourSilver);
    if (sundayFirst) {
      // Sunday-first has one leading cell, holding 31 January.
      EXPECT_EQ(grid[0].DayText.toStdString(), "31");
    }
  }
}

TEST(DayView, MarkerPlacesOfBothGrids) {
  // From these cases, the Calendar grid's x is the second argument times 32 plus 297, and its y is
  // the first times 19 plus 97 plus the last two. The Mini-View grid uses 30 across, 20 down and a
  // base of 2 for both x and y.
  EXPECT_EQ(CalendarMarkerPlace(1, 0, 0, 0), (TMarkerPlace{297, 116}));
  EXPECT_EQ(CalendarMarkerPlace(6, 6, 0, 0), (TMarkerPlace{6 * 32 + 297, 6 * 19 + 97}));
  EXPECT_EQ(CalendarMarkerPlace(1, 0, 20, 2), (TMarkerPlace{297, 19 + 97 + 20 + 2}));
  EXPECT_EQ(MiniViewMarkerPlace(1, 0, 0, 0), (TMarkerPlace{2, 22}));
  EXPECT_EQ(MiniViewMarkerPlace(5, 6, 20, 1), (TMarkerPlace{6 * 30 + 2, 5 * 20 + 20 + 2 + 1}));
}

TEST(DayView, TodayMarkerFollowsTodayWithinTheShownMonth) {
  // 1 March 2024 is a Friday, so a Monday-first grid has 4 leading cells. Day 20 lands in cell 23,
  // which is row 4 counted from 1 and column 2 counted from 0. Day 2 lands in cell 5, which is row
  // 1, column 5.
  TDayView view;
  // Shown: Wednesday 20 March 2024; today: Saturday 2 March 2024.
  BuildDayView(2024, 3, 20, false, QDate(2024, 3, 2), kGregorianView, view, TFormatSettings());
  EXPECT_TRUE(view.ShowsTodayMonth);
  EXPECT_FALSE(view.ShowsToday);
  EXPECT_EQ(view.MarkerRow, 4);
  EXPECT_EQ(view.MarkerColumn, 2);
  EXPECT_EQ(view.TodayMarkerRow, 1);
  EXPECT_EQ(view.TodayMarkerColumn, 5);
  // Sunday-first adds a fifth leading cell, which moves day 20 to column 3 and day 2 to column 6.
  BuildDayView(2024, 3, 20, true, QDate(2024, 3, 2), kGregorianView, view, TFormatSettings());
  EXPECT_EQ(view.TodayMarkerColumn, 6);
  EXPECT_EQ(view.MarkerColumn, 3);
  // With April shown, today's March is outside the shown month.
  BuildDayView(2024, 4, 20, true, QDate(2024, 3, 2), kGregorianView, view, TFormatSettings());
  EXPECT_FALSE(view.ShowsTodayMonth);
}
