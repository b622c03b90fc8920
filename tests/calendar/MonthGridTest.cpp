// Month grids: the worked examples drawn out row by row, and every month of years
// 1..9999 checked cell by cell against the historical calendar of each reform.

#include "calendar/MonthGrid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A row as "26s 27s 28s 29s 1 2r 3r": s silver, r red, no mark black.
std::vector<std::string> Render(const TDayGrid &Grid) {
  // The grid is read as six rows of seven cells, at index row * 7 + column. A colour other than
  // the three known ones is marked '?', so it fails the comparison visibly.
  std::vector<std::string> rows;
  for (int row = 0; row < 6; ++row) {
    std::string text;
    for (int column = 0; column < 7; ++column) {
      const TDayCell &cell = Grid[row * 7 + column];
      if (column > 0)
        text += ' ';
      text += cell.DayText.toStdString();
      if (cell.TextColour == kDayColourSilver)
        text += 's';
      else if (cell.TextColour == kDayColourRed)
        text += 'r';
      else if (cell.TextColour != kDayColourBlack)
        text += '?';
    }
    rows.push_back(text);
  }
  return rows;
}

// A worked example holds the grid options, the six expected rows and, for Monday-first grids, the
// week numbers. Sunday-first cases leave Weeks zero-filled and it is never compared.
struct TGridCase {
  const char *Name;
  bool SundayFirst, Reform1752;
  int Month, Year;
  std::vector<std::string> Rows;
  std::array<int, 6> Weeks; // checked for Monday-first grids
};

} // namespace

TEST(MonthGrid, WorkedExamples) {
  // The cases cover the reform gaps inside a row: October 1582 runs 4 then 15, and September 1752
  // runs 2 then 14, a gap that shows again in August 1752's silver tail. February 1700 has a 29th
  // only while it is still Julian.
  const TGridCase cases[] = {
      {.Name = "March 2024, Monday-first",
       .SundayFirst = false,
       .Reform1752 = true,
       .Month = 3,
       .Year = 2024,
       .Rows = {"26s 27s 28s 29s 1 2r 3r", "4 5 6 7 8 9r 10r", "11 12 13 14 15 16r 17r",
                "18 19 20 21 22 23r 24r", "25 26 27 28 29 30r 31r", "1s 2s 3s 4s 5s 6s 7s"},
       .Weeks = {9, 10, 11, 12, 13, 14}},
      {.Name = "March 2024, Sunday-first",
       .SundayFirst = true,
       .Reform1752 = true,
       .Month = 3,
       .Year = 2024,
       .Rows = {"25s 26s 27s 28s 29s 1 2r", "3r 4 5 6 7 8 9r", "10r 11 12 13 14 15 16r",
                "17r 18 19 20 21 22 23r", "24r 25 26 27 28 29 30r", "31r 1s 2s 3s 4s 5s 6s"},
       .Weeks = {}},
      {.Name = "September 2024, Sunday-first",
       .SundayFirst = true,
       .Reform1752 = false,
       .Month = 9,
       .Year = 2024,
       .Rows = {"25s 26s 27s 28s 29s 30s 31s", "1r 2 3 4 5 6 7r", "8r 9 10 11 12 13 14r",
                "15r 16 17 18 19 20 21r", "22r 23 24 25 26 27 28r", "29r 30 1s 2s 3s 4s 5s"},
       .Weeks = {}},
      {.Name = "October 1582, Monday-first",
       .SundayFirst = false,
       .Reform1752 = false,
       .Month = 10,
       .Year = 1582,
       .Rows = {"1 2 3 4 15 16r 17r", "18 19 20 21 22 23r 24r", "25 26 27 28 29 30r 31r",
                "1s 2s 3s 4s 5s 6s 7s", "8s 9s 10s 11s 12s 13s 14s", "15s 16s 17s 18s 19s 20s 21s"},
       .Weeks = {40, 41, 42, 43, 44, 45}},
      {.Name = "September 1582, Monday-first",
       .SundayFirst = false,
       .Reform1752 = false,
       .Month = 9,
       .Year = 1582,
       .Rows = {"27s 28s 29s 30s 31s 1r 2r", "3 4 5 6 7 8r 9r", "10 11 12 13 14 15r 16r",
                "17 18 19 20 21 22r 23r", "24 25 26 27 28 29r 30r", "1s 2s 3s 4s 15s 16s 17s"},
       .Weeks = {35, 36, 37, 38, 39, 40}},
      {.Name = "September 1752, Monday-first",
       .SundayFirst = false,
       .Reform1752 = true,
       .Month = 9,
       .Year = 1752,
       .Rows = {"31s 1 2 14 15 16r 17r", "18 19 20 21 22 23r 24r", "25 26 27 28 29 30r 1s",
                "2s 3s 4s 5s 6s 7s 8s", "9s 10s 11s 12s 13s 14s 15s",
                "16s 17s 18s 19s 20s 21s 22s"},
       .Weeks = {36, 37, 38, 39, 40, 41}},
      {.Name = "August 1752, Monday-first",
       .SundayFirst = false,
       .Reform1752 = true,
       .Month = 8,
       .Year = 1752,
       .Rows = {"27s 28s 29s 30s 31s 1r 2r", "3 4 5 6 7 8r 9r", "10 11 12 13 14 15r 16r",
                "17 18 19 20 21 22r 23r", "24 25 26 27 28 29r 30r", "31 1s 2s 14s 15s 16s 17s"},
       .Weeks = {31, 32, 33, 34, 35, 36}},
      {.Name = "October 1752 of the 1752 reform, Sunday-first",
       .SundayFirst = true,
       .Reform1752 = true,
       .Month = 10,
       .Year = 1752,
       .Rows = {"1r 2 3 4 5 6 7r", "8r 9 10 11 12 13 14r", "15r 16 17 18 19 20 21r",
                "22r 23 24 25 26 27 28r", "29r 30 31 1s 2s 3s 4s", "5s 6s 7s 8s 9s 10s 11s"},
       .Weeks = {}},
      {.Name = "October 1752 of the 1582 reform, Sunday-first",
       .SundayFirst = true,
       .Reform1752 = false,
       .Month = 10,
       .Year = 1752,
       .Rows = {"24s 25s 26s 27s 28s 29s 30s", "1r 2 3 4 5 6 7r", "8r 9 10 11 12 13 14r",
                "15r 16 17 18 19 20 21r", "22r 23 24 25 26 27 28r", "29r 30 31 1s 2s 3s 4s"},
       .Weeks = {}},
      {.Name = "November 1582, Monday-first",
       .SundayFirst = false,
       .Reform1752 = false,
       .Month = 11,
       .Year = 1582,
       .Rows = {"1 2 3 4 5 6r 7r", "8 9 10 11 12 13r 14r", "15 16 17 18 19 20r 21r",
                "22 23 24 25 26 27r 28r", "29 30 1s 2s 3s 4s 5s", "6s 7s 8s 9s 10s 11s 12s"},
       .Weeks = {43, 44, 45, 46, 47, 48}},
      {.Name = "February 1700, Julian under the 1752 reform",
       .SundayFirst = false,
       .Reform1752 = true,
       .Month = 2,
       .Year = 1700,
       .Rows = {"29s 30s 31s 1 2 3r 4r", "5 6 7 8 9 10r 11r", "12 13 14 15 16 17r 18r",
                "19 20 21 22 23 24r 25r", "26 27 28 29 1s 2s 3s", "4s 5s 6s 7s 8s 9s 10s"},
       .Weeks = {5, 6, 7, 8, 9, 10}},
      {.Name = "February 1700, Gregorian under the 1582 reform",
       .SundayFirst = false,
       .Reform1752 = false,
       .Month = 2,
       .Year = 1700,
       .Rows = {"1 2 3 4 5 6r 7r", "8 9 10 11 12 13r 14r", "15 16 17 18 19 20r 21r",
                "22 23 24 25 26 27r 28r", "1s 2s 3s 4s 5s 6s 7s", "8s 9s 10s 11s 12s 13s 14s"},
       .Weeks = {5, 6, 7, 8, 9, 10}},
  };
  for (const TGridCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TDayGrid grid;
    std::array<int, 6> weeks{};
    int start = -1;
    BuildMonthGrid(c.SundayFirst, c.Reform1752, c.Month, c.Year, start, grid, weeks);
    EXPECT_EQ(Render(grid), c.Rows);
    if (!c.SundayFirst) {
      EXPECT_EQ(weeks, c.Weeks);
    }
  }
}

// Monday-first grids of the reform months give fixed week lists, such as December 1752 ending in
// week 1. The same months drawn Sunday-first must equal what CalMonthGridInfo computes for that
// reform.
TEST(MonthGrid, FixedWeekNumbersOfTheReformMonths) {
  struct Row {
    bool Reform1752;
    int Month, Year;
    std::array<int, 6> Weeks;
  };
  const Row rows[] = {
      {true, 9, 1752, {36, 37, 38, 39, 40, 41}},   {true, 10, 1752, {38, 39, 40, 41, 42, 43}},
      {true, 11, 1752, {43, 44, 45, 46, 47, 48}},  {true, 12, 1752, {47, 48, 49, 50, 51, 1}},
      {false, 10, 1582, {40, 41, 42, 43, 44, 45}}, {false, 11, 1582, {43, 44, 45, 46, 47, 48}},
      {false, 12, 1582, {47, 48, 49, 50, 51, 1}},  {false, 1, 1583, {51, 1, 2, 3, 4, 5}},
  };
  for (const Row &r : rows) {
    TDayGrid grid;
    std::array<int, 6> weeks{};
    int start = -1;
    BuildMonthGrid(false, r.Reform1752, r.Month, r.Year, start, grid, weeks);
    EXPECT_EQ(weeks, r.Weeks) << r.Month << "/" << r.Year;
    // Sunday-first grids keep the computed numbers.
    std::array<int, 6> sundayWeeks{};
    BuildMonthGrid(true, r.Reform1752, r.Month, r.Year, start, grid, sundayWeeks);
    int jan1, s, days, first, previous;
    std::array<int, 6> computed{};
    CalMonthGridInfo(r.Month, r.Year, true, jan1, s, days, first, previous, computed,
                     TCalendarMode{1, static_cast<std::uint8_t>(r.Reform1752)});
    EXPECT_EQ(sundayWeeks, computed) << r.Month << "/" << r.Year;
  }
  // The fixed numbers belong to their reform only: October 1582 under the reform of
  // 1752 is an ordinary Julian month.
  TDayGrid grid;
  std::array<int, 6> weeks{};
  int start = -1;
  BuildMonthGrid(false, true, 10, 1582, start, grid, weeks);
  // Under the 1752 reform, October 1582 runs from 4 to 5 with no gap, starts in the Monday column
  // and still carries weeks 40 to 45.
  EXPECT_EQ(Render(grid)[0], "1 2 3 4 5 6r 7r");
  EXPECT_EQ(Render(grid)[1], "8 9 10 11 12 13r 14r");
  EXPECT_EQ(start, 0);
  EXPECT_EQ(weeks, (std::array<int, 6>{40, 41, 42, 43, 44, 45}));
}

TEST(MonthGrid, StartWeekdayIsTheArithmeticsAlsoAfterTheRemovedDays) {
  TDayGrid grid;
  std::array<int, 6> weeks{};
  int start = -1;
  // For November 1582 the grid puts the 1st in column 0, yet start reports 3, the column it would
  // have without the ten removed days (10 mod 7 = 3). March 2024 has no such shift, so its start
  // of 4 matches its 1st's column.
  BuildMonthGrid(false, false, 11, 1582, start, grid, weeks);
  EXPECT_EQ(start, 3);
  EXPECT_EQ(grid[0].DayText, "1"); // the grid itself begins on the true Monday
  BuildMonthGrid(false, false, 3, 2024, start, grid, weeks);
  EXPECT_EQ(start, 4);
}

// BuildMonthGrid must leave MonthName and YearText of every cell as the caller set them, even for
// September 1752 with its removed days.
TEST(MonthGrid, MonthNameAndYearTextAreLeftAlone) {
  TDayGrid grid;
  for (TDayCell &cell : grid) {
    cell.MonthName = "Keep";
    cell.YearText = "1999";
  }
  std::array<int, 6> weeks{};
  int start = -1;
  BuildMonthGrid(false, true, 9, 1752, start, grid, weeks);
  for (const TDayCell &cell : grid) {
    EXPECT_EQ(cell.MonthName, "Keep");
    EXPECT_EQ(cell.YearText, "1999");
  }
}

namespace {

// Converts a Julian-calendar date to its day number. a is 1 for January and February, so the
// reckoning year starts in March and any leap day falls last. For 1 December of year 0: a = 0, yy
// = 4800, mm = 9, so 1 + 275 + 1752000 + 1200 - 32083 = 1721393.
std::int64_t JulianJdn(std::int64_t y, std::int64_t m, std::int64_t d) {
  const std::int64_t a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
}
// Does the same count in the Gregorian calendar, which also drops the century years not divisible
// by 400; 1 March 2024 gives 2460371.
std::int64_t GregorianJdn(std::int64_t y, std::int64_t m, std::int64_t d) {
  const std::int64_t a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

// The historical calendar of a reform as a list of days: for each Julian day number
// its (year, month, day), built by walking the dates themselves.
struct TTimeline {
  // FirstJdn is the day number of Dates[0]. A date's index is its day number minus FirstJdn,
  // because the walk pushes one entry per day.
  std::int64_t FirstJdn = 0;
  std::vector<std::array<int, 3>> Dates;

  // Walks day by day from 1 December of year 0 through the end of year 10000. This puts both the
  // leading cells of January of year 1 and the trailing cells of December 9999 inside Dates.
  TTimeline(bool Reform1752) {
    const int lastJulianDay = Reform1752 ? 2 : 4;
    const int lastJulianMonth = Reform1752 ? 9 : 10;
    const int reformYear = Reform1752 ? 1752 : 1582;
    FirstJdn = JulianJdn(0, 12, 1);
    int y = 0, m = 12, d = 1;
    // The lambda is true up to and including the reform's last Julian day. That decides both the
    // leap rule and where the jump happens.
    auto julian = [&](int yy, int mm, int dd) {
      return yy < reformYear ||
             (yy == reformYear &&
              (mm < lastJulianMonth || (mm == lastJulianMonth && dd <= lastJulianDay)));
    };
    while (y <= 10000) {
      Dates.push_back({y, m, d});
      const bool isJulian = julian(y, m, d);
      // Under the 1752 reform, 1700 is still Julian and so a leap year; under the 1582 reform it
      // is Gregorian and not.
      const bool leap = isJulian ? y % 4 == 0 : (y % 400 == 0 || (y % 4 == 0 && y % 100 != 0));
      static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      const int length = kLengths[m - 1] + (m == 2 && leap ? 1 : 0);
      // From the last Julian day the date jumps within the month, 4 to 15 or 2 to 14, yet the next
      // entry still gets the next day number.
      if (isJulian && y == reformYear && m == lastJulianMonth && d == lastJulianDay) {
        d = Reform1752 ? 14 : 15; // the removed days
      } else if (++d > length) {
        d = 1;
        if (++m > 12) {
          m = 1;
          ++y;
        }
      }
    }
  }

  // A date whose Julian number lies below the switch value is read as Julian; otherwise the
  // Gregorian formula numbers it. For example, 4 October 1582 gives 2299160 and stays Julian,
  // while 15 October gives 2299171 and becomes Gregorian.
  std::int64_t JdnOf(int y, int m, int d, bool Reform1752) const {
    const std::int64_t switchJdn = Reform1752 ? 2361222 : 2299161;
    const std::int64_t j = JulianJdn(y, m, d);
    return j < switchJdn ? j : GregorianJdn(y, m, d);
  }
};

} // namespace

// Every month of years 1..9999, both reforms, both week starts: the cells are
// consecutive days of the historical calendar, the first of the month under its true
// weekday column, and the colours follow the month and the weekend columns.
TEST(MonthGrid, EveryMonthFollowsTheHistoricalCalendar) {
  // Day texts 0 to 31 are built once, so the cell loop over millions of cells compares without
  // making a string each time.
  std::array<QString, 32> numbers;
  for (int i = 0; i < 32; ++i)
    numbers[i] = QString::number(i);
  for (bool reform1752 : {false, true}) {
    const TTimeline timeline(reform1752);
    for (bool sundayFirst : {false, true}) {
      SCOPED_TRACE(std::string(reform1752 ? "1752" : "1582") +
                   (sundayFirst ? " Sunday-first" : " Monday-first"));
      TDayGrid grid;
      std::array<int, 6> weeks{};
      for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
          int start = -1;
          BuildMonthGrid(sundayFirst, reform1752, month, year, start, grid, weeks);
          const std::int64_t first = timeline.JdnOf(year, month, 1, reform1752);
          // Example: 2460371 % 7 = 4, so 1 March 2024 falls on a Friday, matching start 4 and the
          // four silver cells before it.
          const int weekday = static_cast<int>(first % 7); // 0 Monday
          // Sunday-first moves each weekday one column right. A 1st on a Sunday would leave no
          // leading cells, so a whole previous-month row is shown instead, as in September 2024.
          // October 1752 under its own reform is the exception: its 1st stands in cell 0.
          int leading = sundayFirst ? (weekday + 1) % 7 : weekday;
          if (sundayFirst && leading == 0 && !(reform1752 && year == 1752 && month == 10))
            leading = 7; // a whole row of the previous month
          for (int cell = 0; cell < 42; ++cell) {
            // Cells are consecutive day numbers starting leading days before the 1st, so each
            // cell's historical date, gaps included, comes straight from the timeline.
            const auto &date = timeline.Dates[first - leading + cell - timeline.FirstJdn];
            const bool inMonth = date[0] == year && date[1] == month;
            const int column = cell % 7;
            const bool weekend = sundayFirst ? (column == 0 || column == 6) : column >= 5;
            const std::uint32_t colour = !inMonth  ? kDayColourSilver
                                         : weekend ? kDayColourRed
                                                   : kDayColourBlack;
            // FAIL ends the test at the first wrong cell, so one systematic error is reported
            // once.
            if (grid[cell].DayText != numbers[date[2]] || grid[cell].TextColour != colour)
              FAIL() << year << "-" << month << " cell " << cell << ": "
                     << grid[cell].DayText.toStdString() << " colour " << grid[cell].TextColour
                     << ", expected " << date[2] << " colour " << colour;
          }
        }
      }
    }
  }
}

TEST(MonthGrid, MonthsOutsideTheYearStillGiveAFullBoundedGrid) {
  // Months outside 1 to 12 must still yield a start column from 0 to 6 and text in all 42 cells.
  for (int month : {0, 13, -1, 100}) {
    TDayGrid grid;
    std::array<int, 6> weeks{};
    int start = -1;
    BuildMonthGrid(false, false, month, 2024, start, grid, weeks);
    EXPECT_TRUE(start >= 0 && start <= 6) << month;
    for (const TDayCell &cell : grid)
      EXPECT_FALSE(cell.DayText.isEmpty()) << month;
  }
}
