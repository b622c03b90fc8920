// The calendar arithmetic against the worked examples and, for every day and month
// of the supported years, against reckonings written here independently of it
// (Julian day numbers, Qt's ISO week numbers, a second Easter algorithm).

#include "calendar/CalendarArithmetic.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct TModeCase {
  const char *Name;
  TCalendarMode Mode;
};

const TModeCase kModes[] = {
    {"Gregorian", kGregorianView},
    {"Julian1582", kJulianView1582},
    {"Julian1752", kJulianView1752},
};

// Julian day numbers (noon) of a date, Fliegel-Van Flandern style integer formulas.
std::int64_t GregorianJdn(std::int64_t y, std::int64_t m, std::int64_t d) {
  const std::int64_t a = (14 - m) / 12;
  const std::int64_t yy = y + 4800 - a;
  const std::int64_t mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

std::int64_t JulianJdn(std::int64_t y, std::int64_t m, std::int64_t d) {
  const std::int64_t a = (14 - m) / 12;
  const std::int64_t yy = y + 4800 - a;
  const std::int64_t mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
}

// The date as the mode reckons it: Julian before its reform year, else Gregorian.
std::int64_t ModeJdn(TCalendarMode Mode, int y, int m, int d) {
  return y < CalReformYear(Mode) ? JulianJdn(y, m, d) : GregorianJdn(y, m, d);
}

// JDN mod 7 is 0 on a Monday.
int ModeWeekday(TCalendarMode Mode, int y, int m, int d) {
  return static_cast<int>(ModeJdn(Mode, y, m, d) % 7);
}

// Lengths within one year's own reckoning (the arithmetic never sees the removed
// days, so 1582 has 365 days in it).
std::int64_t SameReckoningJdn(TCalendarMode Mode, int ReckonedYear, int y, int m, int d) {
  return ReckonedYear < CalReformYear(Mode) ? JulianJdn(y, m, d) : GregorianJdn(y, m, d);
}

int ModeYearLength(TCalendarMode Mode, int y) {
  return static_cast<int>(SameReckoningJdn(Mode, y, y + 1, 1, 1) -
                          SameReckoningJdn(Mode, y, y, 1, 1));
}

int ModeMonthLength(TCalendarMode Mode, int y, int m) {
  const int ny = m == 12 ? y + 1 : y;
  const int nm = m == 12 ? 1 : m + 1;
  return static_cast<int>(SameReckoningJdn(Mode, y, ny, nm, 1) -
                          SameReckoningJdn(Mode, y, y, m, 1));
}

} // namespace

TEST(CalendarArithmetic, LeapYearsInEachMode) {
  struct Row {
    int Year;
    bool Gregorian, Julian1582, Julian1752;
  };
  const Row rows[] = {
      {.Year = 2000, .Gregorian = true, .Julian1582 = true, .Julian1752 = true},
      {.Year = 1600, .Gregorian = true, .Julian1582 = true, .Julian1752 = true},
      {.Year = 1900, .Gregorian = false, .Julian1582 = false, .Julian1752 = false},
      {.Year = 1800, .Gregorian = false, .Julian1582 = false, .Julian1752 = false},
      {.Year = 1700, .Gregorian = false, .Julian1582 = false, .Julian1752 = true},
      {.Year = 1500, .Gregorian = false, .Julian1582 = true, .Julian1752 = true},
      {.Year = 2024, .Gregorian = true, .Julian1582 = true, .Julian1752 = true},
      {.Year = 2023, .Gregorian = false, .Julian1582 = false, .Julian1752 = false},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.Year);
    EXPECT_EQ(CalIsLeapYear(r.Year, kGregorianView), r.Gregorian);
    EXPECT_EQ(CalIsLeapYear(r.Year, kJulianView1582), r.Julian1582);
    EXPECT_EQ(CalIsLeapYear(r.Year, kJulianView1752), r.Julian1752);
  }
  EXPECT_EQ(CalDaysInMonth(2, 1700, kJulianView1752), 29);
  EXPECT_EQ(CalDaysInMonth(2, 1700, kJulianView1582), 28);
}

TEST(CalendarArithmetic, FirstOfJanuaryWeekdays) {
  struct Row {
    int Year;
    TCalendarMode Mode;
    int Weekday;
  };
  const Row rows[] = {
      {.Year = 2024, .Mode = kGregorianView, .Weekday = 0},
      {.Year = 2026, .Mode = kGregorianView, .Weekday = 3},
      {.Year = 1753, .Mode = kGregorianView, .Weekday = 0},
      {.Year = 1753, .Mode = kJulianView1582, .Weekday = 0},
      {.Year = 1753, .Mode = kJulianView1752, .Weekday = 0},
      {.Year = 1990, .Mode = kGregorianView, .Weekday = 0},
      {.Year = 1990, .Mode = kJulianView1582, .Weekday = 0},
      {.Year = 1990, .Mode = kJulianView1752, .Weekday = 0},
      {.Year = 1583, .Mode = kGregorianView, .Weekday = 5},
      {.Year = 1583, .Mode = kJulianView1582, .Weekday = 5},
      {.Year = 1583, .Mode = kJulianView1752, .Weekday = 1},
      {.Year = 1582, .Mode = kJulianView1582, .Weekday = 0},
      {.Year = 1752, .Mode = kJulianView1752, .Weekday = 2},
      // The Gregorian view is not meant for years before 1583: it answers Saturday.
      {.Year = 1000, .Mode = kGregorianView, .Weekday = 5},
      {.Year = 1, .Mode = kJulianView1582, .Weekday = 5},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.Year);
    EXPECT_EQ(CalJan1Weekday(r.Year, r.Mode), r.Weekday);
  }
}

// Past the years the day-by-day test walks, 1 January still falls on the weekday
// the day count gives; before a view's first year the answer is the fixed
// Saturday; and no year at all gives anything but a weekday.
TEST(CalendarArithmetic, Jan1WeekdayBeyondTheWalkedYears) {
  for (const TModeCase &m : kModes) {
    SCOPED_TRACE(m.Name);
    const int firstYear = m.Mode.CalendarMode == 0 ? 1583 : 1;
    for (int year = -5; year < firstYear; ++year)
      ASSERT_EQ(CalJan1Weekday(year, m.Mode), 5) << year;
    for (int year = 10000; year <= 100000; ++year)
      ASSERT_EQ(CalJan1Weekday(year, m.Mode), ModeWeekday(m.Mode, year, 1, 1)) << year;
    for (int year : {-2147483647 - 1, -1000000, 1000000, 2147483647}) {
      const int weekday = CalJan1Weekday(year, m.Mode);
      EXPECT_TRUE(weekday >= 0 && weekday <= 6) << year << ": " << weekday;
    }
  }
}

// Every day: day of year, the date back from it, its weekday and the days left, for
// 1583..9999 in the Gregorian view and 1..9999 in both Julian views.
TEST(CalendarArithmetic, EveryDayRoundTripsWithItsTrueWeekday) {
  for (const TModeCase &m : kModes) {
    SCOPED_TRACE(m.Name);
    const int firstYear = m.Mode.CalendarMode == 0 ? 1583 : 1;
    for (int year = firstYear; year <= 9999; ++year) {
      const int jan1 = CalJan1Weekday(year, m.Mode);
      ASSERT_EQ(jan1, ModeWeekday(m.Mode, year, 1, 1)) << year;
      const int yearLength = ModeYearLength(m.Mode, year);
      ASSERT_EQ(CalIsLeapYear(year, m.Mode), yearLength == 366) << year;
      int expectedDoy = 0;
      for (int month = 1; month <= 12; ++month) {
        const int length = CalDaysInMonth(month, year, m.Mode);
        ASSERT_EQ(length, ModeMonthLength(m.Mode, year, month)) << year << "-" << month;
        const int start = CalMonthStartWeekday(month, year, jan1, m.Mode);
        ASSERT_EQ(start, ModeWeekday(m.Mode, year, month, 1)) << year << "-" << month;
        for (int day = 1; day <= length; ++day) {
          ++expectedDoy;
          const int doy = CalDayOfYear(day, month, year, m.Mode);
          int weekday = -1, d = -1, mo = -1;
          CalDateFromDayOfYear(doy, jan1, year, weekday, d, mo, m.Mode);
          if (doy != expectedDoy || d != day || mo != month || weekday != (start + day - 1) % 7 ||
              CalDaysLeftInYear(doy, year, m.Mode) != yearLength - doy)
            FAIL() << year << "-" << month << "-" << day << ": doy " << doy << " back " << d << "/"
                   << mo << " weekday " << weekday;
        }
      }
      ASSERT_EQ(expectedDoy, yearLength);
    }
  }
}

TEST(CalendarArithmetic, DaysLeftInYear) {
  EXPECT_EQ(CalDaysLeftInYear(366, 2024), 0);
  EXPECT_EQ(CalDaysLeftInYear(1, 2024), 365);
  EXPECT_EQ(CalDaysLeftInYear(365, 2023), 0);
}

TEST(CalendarArithmetic, PreviousMonthTail) {
  struct Row {
    int Month, Year;
    bool SundayFirst;
    int FirstShownDay, PreviousMonthLength;
  };
  // clang-format off
  const Row rows[] = {
      // January 2024 begins on a Monday: nothing shown Monday-first, one day Sunday-first.
      {.Month = 1, .Year = 2024, .SundayFirst = false, .FirstShownDay = 32, .PreviousMonthLength = 31},
      {.Month = 1, .Year = 2024, .SundayFirst = true, .FirstShownDay = 31, .PreviousMonthLength = 31},
      // September 2024 begins on a Sunday: a whole row of August Sunday-first.
      {.Month = 9, .Year = 2024, .SundayFirst = false, .FirstShownDay = 26, .PreviousMonthLength = 31},
      {.Month = 9, .Year = 2024, .SundayFirst = true, .FirstShownDay = 25, .PreviousMonthLength = 31},
      {.Month = 3, .Year = 2024, .SundayFirst = false, .FirstShownDay = 26, .PreviousMonthLength = 29},
      {.Month = 3, .Year = 2023, .SundayFirst = false, .FirstShownDay = 27, .PreviousMonthLength = 28},
  };
  // clang-format on
  for (const Row &r : rows) {
    SCOPED_TRACE(std::to_string(r.Month) + "/" + std::to_string(r.Year) +
                 (r.SundayFirst ? " Sunday-first" : " Monday-first"));
    const int start = CalMonthStartWeekday(r.Month, r.Year, CalJan1Weekday(r.Year));
    int first = 0, length = 0;
    CalPreviousMonthTail(r.Month, r.Year, start, r.SundayFirst, first, length);
    EXPECT_EQ(first, r.FirstShownDay);
    EXPECT_EQ(length, r.PreviousMonthLength);
  }
}

namespace {
std::array<int, 6> WeeksOf(int Month, int Year, TCalendarMode Mode = kGregorianView) {
  int jan1, start, days, first, previous;
  std::array<int, 6> weeks{};
  CalMonthGridInfo(Month, Year, false, jan1, start, days, first, previous, weeks, Mode);
  return weeks;
}
} // namespace

TEST(CalendarArithmetic, WeekNumbersAcrossYearEnds) {
  struct Row {
    int Month, Year;
    std::array<int, 6> Weeks;
  };
  const Row rows[] = {
      {.Month = 1, .Year = 2021, .Weeks = {53, 1, 2, 3, 4, 5}},
      {.Month = 1, .Year = 2023, .Weeks = {52, 1, 2, 3, 4, 5}},
      {.Month = 12, .Year = 2014, .Weeks = {49, 50, 51, 52, 1, 2}},
      {.Month = 12, .Year = 2015, .Weeks = {49, 50, 51, 52, 53, 1}},
      {.Month = 1, .Year = 2026, .Weeks = {1, 2, 3, 4, 5, 6}},
      {.Month = 3, .Year = 2024, .Weeks = {9, 10, 11, 12, 13, 14}},
      {.Month = 12, .Year = 2024, .Weeks = {48, 49, 50, 51, 52, 1}},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(std::to_string(r.Month) + "/" + std::to_string(r.Year));
    EXPECT_EQ(WeeksOf(r.Month, r.Year), r.Weeks);
  }
}

// In the Gregorian view every row is the ISO 8601 week of its Monday (Qt's
// QDate::weekNumber is the reference), for every month of 1584..9999.
TEST(CalendarArithmetic, GregorianWeekNumbersAreIsoWeeks) {
  for (int year = 1584; year <= 9999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const std::array<int, 6> weeks = WeeksOf(month, year);
      const QDate first(year, month, 1);
      const int start = first.dayOfWeek() - 1;
      for (int row = 0; row < 6; ++row) {
        const int iso = first.addDays(7 * row - start).weekNumber();
        if (weeks[row] != iso)
          FAIL() << year << "-" << month << " row " << row << ": " << weeks[row] << ", ISO " << iso;
      }
    }
  }
}

// The Julian view follows the same rule in its own reckoning: week 1 holds the
// year's first Thursday. Checked for every month away from the reform year's end,
// where the arithmetic does not see the removed days (the month grid fixes those).
TEST(CalendarArithmetic, JulianViewWeekNumbersFollowTheFirstThursdayRule) {
  for (const TModeCase &m : {kModes[1], kModes[2]}) {
    SCOPED_TRACE(m.Name);
    const int reform = CalReformYear(m.Mode);
    for (int year = 2; year <= 9999; ++year) {
      if (year == reform - 1 || year == reform)
        continue;
      for (int month = 1; month <= 12; ++month) {
        const std::array<int, 6> weeks = WeeksOf(month, year, m.Mode);
        const std::int64_t first = ModeJdn(m.Mode, year, month, 1);
        for (int row = 0; row < 6; ++row) {
          const std::int64_t thursday = first - first % 7 + 7 * row + 3;
          int y = year + 1;
          while (ModeJdn(m.Mode, y, 1, 1) > thursday)
            --y;
          const int expected = static_cast<int>((thursday - ModeJdn(m.Mode, y, 1, 1)) / 7 + 1);
          if (weeks[row] != expected)
            FAIL() << year << "-" << month << " row " << row << ": " << weeks[row] << ", expected "
                   << expected;
        }
      }
    }
  }
}

// Anonymous Gregorian algorithm (Meeus, Astronomical Algorithms, ch. 8): a different
// route from the code's computus.
static void ReferenceEaster(int y, int &day, int &month) {
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int mm = (a + 11 * h + 22 * l) / 451;
  month = (h + l - 7 * mm + 114) / 31;
  day = (h + l - 7 * mm + 114) % 31 + 1;
}

TEST(CalendarArithmetic, EasterExamples) {
  struct Row {
    int Year, Day, Month;
  };
  const Row rows[] = {{2024, 31, 3}, {2000, 23, 4}, {1818, 22, 3}, {1943, 25, 4}, {2025, 20, 4}};
  for (const Row &r : rows) {
    int day = 0, month = 0;
    CalGregorianEaster(r.Year, day, month);
    EXPECT_EQ(day, r.Day) << r.Year;
    EXPECT_EQ(month, r.Month) << r.Year;
  }
}

TEST(CalendarArithmetic, EasterIsASundayBetween22MarchAnd25AprilAndMatchesMeeus) {
  for (int year = 1583; year <= 9999; ++year) {
    int day = 0, month = 0, refDay = 0, refMonth = 0;
    CalGregorianEaster(year, day, month);
    ReferenceEaster(year, refDay, refMonth);
    ASSERT_EQ(day, refDay) << year;
    ASSERT_EQ(month, refMonth) << year;
    ASSERT_TRUE((month == 3 && day >= 22 && day <= 31) || (month == 4 && day >= 1 && day <= 25))
        << year;
    ASSERT_EQ(GregorianJdn(year, month, day) % 7, 6) << year;
  }
}

TEST(CalendarArithmetic, EasterOfYearsNobodyPassesStaysInMarchOrApril) {
  for (int year : {0, -1, -400, -2147483647, 10000, 2147483647}) {
    int day = 0, month = 0;
    CalGregorianEaster(year, day, month);
    EXPECT_TRUE(month == 3 || month == 4) << year;
    EXPECT_TRUE(day >= 1 && day <= 31) << year;
  }
}

TEST(CalendarArithmetic, AdventSunday) {
  struct Row {
    int Year, Day, Month;
  };
  const Row rows[] = {{2023, 3, 12}, {2024, 1, 12}, {2022, 27, 11}, {2021, 28, 11}};
  for (const Row &r : rows) {
    int weekday = -1, day = 0, month = 0;
    CalAdventSunday(CalJan1Weekday(r.Year), r.Year, weekday, day, month);
    EXPECT_EQ(weekday, 6) << r.Year;
    EXPECT_EQ(day, r.Day) << r.Year;
    EXPECT_EQ(month, r.Month) << r.Year;
  }
  // Every year: a Sunday, the fourth before Christmas Day.
  for (int year = 1583; year <= 9999; ++year) {
    int weekday = -1, day = 0, month = 0;
    CalAdventSunday(CalJan1Weekday(year), year, weekday, day, month);
    ASSERT_EQ(weekday, 6) << year;
    ASSERT_EQ(GregorianJdn(year, 12, 25) - GregorianJdn(year, month, day) >= 22, true) << year;
    ASSERT_EQ(GregorianJdn(year, 12, 25) - GregorianJdn(year, month, day) <= 28, true) << year;
  }
}

TEST(CalendarArithmetic, MovableFeastsOf2024) {
  int easterDay = 0, easterMonth = 0;
  CalGregorianEaster(2024, easterDay, easterMonth);
  const int easter = CalDayOfYear(easterDay, easterMonth, 2024);
  ASSERT_EQ(easter, 91);
  std::array<int, 14> weekdays{}, days{}, months{};
  CalMovableFeasts(easter, 2024, CalJan1Weekday(2024), weekdays, days, months);
  const std::array<int, 14> expectedDays = {13, 14, 10, 24, 29, 31, 1, 9, 19, 26, 30, 28, 20, 30};
  const std::array<int, 14> expectedMonths = {2, 2, 3, 3, 3, 3, 4, 5, 5, 5, 5, 3, 5, 3};
  const std::array<int, 14> expectedWeekdays = {1, 2, 6, 6, 4, 6, 0, 3, 6, 6, 3, 3, 0, 5};
  EXPECT_EQ(days, expectedDays);
  EXPECT_EQ(months, expectedMonths);
  EXPECT_EQ(weekdays, expectedWeekdays);
}

// The feasts keep their weekdays in every year, and they are the right days
// counted from Easter.
TEST(CalendarArithmetic, MovableFeastsKeepTheirWeekdaysEveryYear) {
  const std::array<int, 14> expectedWeekdays = {1, 2, 6, 6, 4, 6, 0, 3, 6, 6, 3, 3, 0, 5};
  for (int year = 1583; year <= 9999; ++year) {
    int easterDay = 0, easterMonth = 0;
    CalGregorianEaster(year, easterDay, easterMonth);
    std::array<int, 14> weekdays{}, days{}, months{};
    CalMovableFeasts(CalDayOfYear(easterDay, easterMonth, year), year, CalJan1Weekday(year),
                     weekdays, days, months);
    ASSERT_EQ(weekdays, expectedWeekdays) << year;
    const std::int64_t easterJdn = GregorianJdn(year, easterMonth, easterDay);
    for (std::size_t k = 0; k < 14; ++k)
      ASSERT_EQ(GregorianJdn(year, months[k], days[k]) - easterJdn, kMovableFeastOffsets[k])
          << year << " feast " << k;
  }
}

TEST(CalendarArithmetic, DateFromDayOfYearExample) {
  int weekday = -1, day = 0, month = 0;
  CalDateFromDayOfYear(60, CalJan1Weekday(2024), 2024, weekday, day, month);
  EXPECT_EQ(day, 29);
  EXPECT_EQ(month, 2);
  EXPECT_EQ(weekday, 3);
}

// Out-of-range input keeps the stated results and never leaves its tables.
TEST(CalendarArithmetic, OutOfRangeInputKeepsTheStatedResults) {
  EXPECT_EQ(CalDaysInMonth(13, 2024), 2024);
  EXPECT_EQ(CalDaysInMonth(0, 1999), 1999);

  int weekday = -1, day = 0, month = 0;
  CalDateFromDayOfYear(366, CalJan1Weekday(2023), 2023, weekday, day, month);
  EXPECT_EQ(day, 1);
  EXPECT_EQ(month, 13);
  EXPECT_EQ(weekday, 0); // 1 January 2024 was a Monday
  EXPECT_EQ(CalDayOfYear(1, 13, 2023), 366);

  for (int doy : {0, -1, -400, -2147483647}) {
    CalDateFromDayOfYear(doy, CalJan1Weekday(2024), 2024, weekday, day, month);
    EXPECT_EQ(month, 1) << doy;
    EXPECT_EQ(day, doy);
    EXPECT_TRUE(weekday >= 0 && weekday <= 6) << doy;
  }
  CalDateFromDayOfYear(2147483647, 0, 2024, weekday, day, month);
  EXPECT_EQ(month, 13);
  EXPECT_TRUE(weekday >= 0 && weekday <= 6);

  EXPECT_TRUE(CalMonthStartWeekday(100000, 2024, 0) >= 0);
  EXPECT_TRUE(CalMonthStartWeekday(5, -7, -3) >= 0);

  // Month displays asked for month 0 or 13 still get six rows and a bounded answer.
  for (int m : {0, 13, -5}) {
    int jan1, start, days, first, previous;
    std::array<int, 6> weeks{};
    CalMonthGridInfo(m, 2024, false, jan1, start, days, first, previous, weeks);
    EXPECT_TRUE(start >= 0 && start <= 6) << m;
  }
  // Lengths that put the last row outside the six: only rows 0..5 are written
  // (a sanitizer build catches a stray write).
  std::array<int, 6> weeks{-1, -1, -1, -1, -1, -1};
  CalWeekNumbers(2024, 5, 0, 2, -100, weeks);
  EXPECT_EQ(weeks[0], 18);
  CalWeekNumbers(2024, 5, 0, 2, 100000, weeks);
  EXPECT_EQ(weeks[0], 18);
  EXPECT_EQ(weeks[5], 23);
}
