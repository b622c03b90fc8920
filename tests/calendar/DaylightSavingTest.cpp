// The daylight-saving window: the weekday occurrences its rules name and the hour
// it adds, north and south.

#include "calendar/DaylightSaving.h"

#include <QDate>
#include <gtest/gtest.h>

struct TOccurrences {
  int Day1, Day2, Day3, Day4, DayLast, Doy1, Doy2, Doy3, Doy4, DoyLast;
};

static TOccurrences Occurrences(int Weekday, int Month, int Year) {
  TOccurrences o{};
  WeekdayOccurrencesInMonth(Weekday, Month, Year, o.Day1, o.Day2, o.Day3, o.Day4, o.DayLast, o.Doy1,
                            o.Doy2, o.Doy3, o.Doy4, o.DoyLast);
  return o;
}

TEST(DaylightSaving, SundaysOfMarch2024) {
  const TOccurrences o = Occurrences(6, 3, 2024);
  EXPECT_EQ(o.Day1, 3);
  EXPECT_EQ(o.Day2, 10);
  EXPECT_EQ(o.Day3, 17);
  EXPECT_EQ(o.Day4, 24);
  EXPECT_EQ(o.DayLast, 31);
  EXPECT_EQ(o.Doy1, 63);
  EXPECT_EQ(o.Doy2, 70);
  EXPECT_EQ(o.Doy3, 77);
  EXPECT_EQ(o.Doy4, 84);
  EXPECT_EQ(o.DoyLast, 91);
}

// Every weekday of every month of a span of years: the first and the last
// occurrence are that weekday and nothing of it lies before or after them.
TEST(DaylightSaving, OccurrencesAreTheRightWeekdays) {
  for (int year = 1990; year <= 2060; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int weekday = 0; weekday <= 6; ++weekday) {
        const TOccurrences o = Occurrences(weekday, month, year);
        const QDate first(year, month, o.Day1), last(year, month, o.DayLast);
        ASSERT_TRUE(first.isValid() && last.isValid());
        ASSERT_EQ(first.dayOfWeek() - 1, weekday);
        ASSERT_EQ(last.dayOfWeek() - 1, weekday);
        ASSERT_LE(o.Day1, 7);
        ASSERT_GT(o.DayLast + 7, first.daysInMonth());
        ASSERT_TRUE(o.Day4 >= 22 && o.Day4 <= 28);
        ASSERT_EQ(o.Doy1, first.dayOfYear());
        ASSERT_EQ(o.DoyLast, last.dayOfYear());
      }
    }
  }
}

TEST(DaylightSaving, RuleDays) {
  // Europe 2024: last Sunday of March (31st, day 91) to last Sunday of October (27th).
  EXPECT_EQ(DaylightSavingRuleDay(0, 6, 3, 2024), 91);
  EXPECT_EQ(DaylightSavingRuleDay(0, 6, 10, 2024), QDate(2024, 10, 27).dayOfYear());
  // North America 2024: second Sunday of March, first Sunday of November.
  EXPECT_EQ(DaylightSavingRuleDay(2, 6, 3, 2024), QDate(2024, 3, 10).dayOfYear());
  EXPECT_EQ(DaylightSavingRuleDay(1, 6, 11, 2024), QDate(2024, 11, 3).dayOfYear());
  // Any choice beyond 3 is the fourth; weekday 7 is a fixed day of the month.
  EXPECT_EQ(DaylightSavingRuleDay(9, 6, 3, 2024), 84);
  EXPECT_EQ(DaylightSavingRuleDay(15, 7, 4, 2024), QDate(2024, 4, 15).dayOfYear());
}

namespace {
struct TShift {
  int Hour, Day, Month, Year;
  bool DayChanged;
};

TShift Shift(int StartDay, int EndDay, int Mode, int Hour, int Day, int Month, int Year) {
  TShift s{Hour, Day, Month, Year, true};
  ApplyDaylightSavingHour(StartDay, EndDay, Mode, s.Hour, s.Day, s.Month, s.Year, s.DayChanged);
  return s;
}

// Days of year of 2024 (a leap year).
int Doy(int Month, int Day) {
  return QDate(2024, Month, Day).dayOfYear();
}
} // namespace

TEST(DaylightSaving, NorthernWindow) {
  const int start = 91, end = Doy(10, 27);
  struct Row {
    int Month, Day, Hour, Expected;
  };
  const Row rows[] = {
      {3, 31, 1, 1},  // start day before 02:00
      {3, 31, 2, 3},  // start day from 02:00
      {6, 1, 12, 13}, // inside
      {10, 27, 1, 2}, // end day before 02:00
      {10, 27, 2, 2}, // end day from 02:00
      {1, 15, 12, 12}, {12, 1, 12, 12},
  };
  for (const Row &r : rows) {
    const TShift s = Shift(start, end, 0, r.Hour, r.Day, r.Month, 2024);
    EXPECT_EQ(s.Hour, r.Expected) << r.Month << "/" << r.Day << " " << r.Hour;
    EXPECT_FALSE(s.DayChanged);
  }
}

TEST(DaylightSaving, SouthernWindow) {
  struct Row {
    int DayOfYear, Hour;
    bool Added;
  };
  const Row rows[] = {
      {50, 12, true},  {150, 12, false}, {280, 1, false}, {280, 5, true},
      {300, 12, true}, {97, 1, true},    {97, 2, false},  {1, 0, true},
  };
  for (const Row &r : rows) {
    int d = 0, m = 0;
    // Turn the day of year of 2023 (common) into a date.
    const QDate date = QDate(2023, 1, 1).addDays(r.DayOfYear - 1);
    d = date.day();
    m = date.month();
    const TShift s = Shift(280, 97, 0, r.Hour, d, m, 2023);
    EXPECT_EQ(s.Hour, r.Hour + (r.Added ? 1 : 0)) << r.DayOfYear << " " << r.Hour;
  }
  // A start equal to the end: the end-day rule decides that day.
  EXPECT_EQ(Shift(100, 100, 0, 1, 10, 4, 2023).Hour, 2);
  EXPECT_EQ(Shift(100, 100, 0, 5, 10, 4, 2023).Hour, 5);
}

TEST(DaylightSaving, ModesAndMissingWindow) {
  EXPECT_EQ(Shift(0, 300, 1, 12, 1, 1, 2024).Hour, 13); // mode 1 adds every day
  EXPECT_EQ(Shift(0, 0, 1, 12, 1, 7, 2024).Hour, 13);
  EXPECT_EQ(Shift(0, 300, 0, 12, 1, 7, 2024).Hour, 12);  // no window, nothing added
  EXPECT_EQ(Shift(91, 301, 2, 12, 1, 7, 2024).Hour, 12); // other modes never add
  EXPECT_EQ(Shift(91, 301, -1, 12, 1, 7, 2024).Hour, 12);
  EXPECT_EQ(Shift(91, 301, 1, 12, 1, 1, 2024).Hour, 13); // mode 1 outside the window too
}

TEST(DaylightSaving, MidnightRollsTheDateOn) {
  struct Row {
    int Day, Month, Year;
    int NewDay, NewMonth, NewYear;
  };
  const Row rows[] = {
      {31, 12, 2024, 1, 1, 2025}, {30, 6, 2024, 1, 7, 2024}, {28, 2, 2024, 29, 2, 2024},
      {29, 2, 2024, 1, 3, 2024},  {28, 2, 2023, 1, 3, 2023},
  };
  for (const Row &r : rows) {
    const TShift s = Shift(0, 0, 1, 23, r.Day, r.Month, r.Year);
    EXPECT_EQ(s.Hour, 0);
    EXPECT_TRUE(s.DayChanged);
    EXPECT_EQ(s.Day, r.NewDay);
    EXPECT_EQ(s.Month, r.NewMonth);
    EXPECT_EQ(s.Year, r.NewYear);
  }
  // Southern summer: 23:00 on 31 December inside the window.
  const TShift s = Shift(280, 97, 0, 23, 31, 12, 2024);
  EXPECT_EQ(s.Hour, 0);
  EXPECT_EQ(s.Day, 1);
  EXPECT_EQ(s.Month, 1);
  EXPECT_EQ(s.Year, 2025);
  EXPECT_TRUE(s.DayChanged);
  // An hour of 24 or more on entry rolls once; hours that stay below 24 do not.
  EXPECT_EQ(Shift(0, 0, 2, 30, 5, 5, 2024).Day, 6);
  EXPECT_FALSE(Shift(0, 0, 2, 22, 5, 5, 2024).DayChanged);
}
