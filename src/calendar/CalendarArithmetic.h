#pragma once

// Integer date arithmetic for every page and layout: leap years, month lengths,
// weekdays, days of the year, the facts a six-row month grid needs, Easter, Advent
// and the feasts that move with Easter.
//
// Conventions shared by every routine here and by their callers:
// - Dates are plain integers: day of month 1..31, month 1..12, year > 0.
// - Weekdays count 0 Monday, 1 Tuesday .. 5 Saturday, 6 Sunday. A weekday that a
//   routine returns is always 0..6, whatever the input.
// - Day of year: 1 for 1 January up to 365 or 366.
// - The routines are pure: every input, the calendar mode included, is an argument.
//   Callers pass the Jan1Weekday and StartWeekday that this unit computed for the
//   same year and month under the same mode.
//
// The arithmetic does not know the days the reform removed (5 to 14 October 1582,
// 3 to 13 September 1752): the month grid lays those months out (MonthGrid.h).

#include <array>
#include <cstdint>

// Which reckoning the arithmetic follows.
struct TCalendarMode {
  // 0: Gregorian reckoning for every year (the normal state of the program).
  // 1 (any non-zero value): Julian reckoning before the reform year R and Gregorian
  //    from R on; this is the Mini-View's Julian view and the month-grid builder.
  std::uint8_t CalendarMode = 0;
  // Read only when CalendarMode is 1. 0: the reform of 1582, R = 1583 (the first year
  // reckoned wholly Gregorian). Non-zero: the reform of 1752, R = 1753.
  std::uint8_t Changeover1752 = 0;
};

// The normal Gregorian view; the default of every routine below.
inline constexpr TCalendarMode kGregorianView{0, 0};
// The Julian view with the reform of 1582 or of 1752.
inline constexpr TCalendarMode kJulianView1582{1, 0};
inline constexpr TCalendarMode kJulianView1752{1, 1};

// The first year reckoned Gregorian under Mode: 1583, or 1753 with Changeover1752
// in the Julian view. In the Gregorian view every year is Gregorian and this is 1.
int CalReformYear(TCalendarMode Mode = kGregorianView);

// True when Year has 366 days under Mode. Gregorian rule: divisible by 400, or by 4
// and not by 100. Julian rule: divisible by 4. The Julian view uses the Julian rule
// before the reform year, so 1700 is a leap year only in the Julian view of 1752.
bool CalIsLeapYear(int Year, TCalendarMode Mode = kGregorianView);

// 28, 29, 30 or 31 for Month 1..12. A Month outside 1..12 yields Year itself (the
// unit's long-standing result; callers always pass 1..12).
int CalDaysInMonth(int Month, int Year, TCalendarMode Mode = kGregorianView);

// Weekday 0..6 of 1 January of Year. Counted from a base year whose 1 January is
// fixed: 1990 (Monday) for 1990 on, 1753 (Monday) for 1753..1989, and before that
// 1583 (Saturday) in the Gregorian view, year 1 (Saturday, Julian) in the Julian view
// (with the reform of 1582, 1583..1752 count from 1583). A year at or below its base
// yields the base weekday: in the Gregorian view every year up to 1583 gives 5, so
// that view is right only from 1583 on.
int CalJan1Weekday(int Year, TCalendarMode Mode = kGregorianView);

// Weekday 0..6 of the first of Month: Jan1Weekday advanced by the lengths of months
// 1 .. Month-1 of Year.
int CalMonthStartWeekday(int Month, int Year, int Jan1Weekday, TCalendarMode Mode = kGregorianView);

// Day plus the lengths of months 1 .. Month-1 of Year (1 January is 1). A Month
// above 12 counts the whole year (month 13 day 1 of a common year is 366, the day
// CalDateFromDayOfYear gives back); a Month below 1 gives Day.
int CalDayOfYear(int Day, int Month, int Year, TCalendarMode Mode = kGregorianView);

// Days of the year after DayOfYear: 366 or 365 minus DayOfYear (0 on 31 December).
int CalDaysLeftInYear(int DayOfYear, int Year, TCalendarMode Mode = kGregorianView);

// The previous month's days shown before the first of Month in a six-row grid.
// PreviousMonthLength is the length of Month-1 (December of Year-1 for January).
// Monday-first grids show StartWeekday days (0..6): FirstShownDay = length -
// StartWeekday + 1 (one past the length when none is shown). Sunday-first grids
// show StartWeekday + 1 days (1..7): FirstShownDay = length - StartWeekday, so a
// month beginning on a Sunday is preceded by a whole row.
void CalPreviousMonthTail(int Month, int Year, int StartWeekday, bool SundayFirst,
                          int &FirstShownDay, int &PreviousMonthLength,
                          TCalendarMode Mode = kGregorianView);

// Week numbers of the six rows of a Monday-first grid whose first row holds the
// first of Month. Weeks begin on Monday and week 1 holds the year's first Thursday;
// in the Gregorian view these are the ISO 8601 week numbers of the rows' Mondays
// (January 2021: 53, 1, 2, 3, 4, 5; December 2015: 49, 50, 51, 52, 53, 1).
void CalWeekNumbers(int Year, int Month, int Jan1Weekday, int StartWeekday, int DaysInMonth,
                    std::array<int, 6> &Weeks, TCalendarMode Mode = kGregorianView);

// Everything a month display needs, computed in this order by CalJan1Weekday,
// CalMonthStartWeekday, CalDaysInMonth, CalPreviousMonthTail and CalWeekNumbers.
void CalMonthGridInfo(int Month, int Year, bool SundayFirst, int &Jan1Weekday, int &StartWeekday,
                      int &DaysInMonth, int &FirstShownDay, int &PreviousMonthLength,
                      std::array<int, 6> &Weeks, TCalendarMode Mode = kGregorianView);

// Easter Sunday of Year by the Gregorian computus, whatever the mode: Month is 3 or
// 4 and the date lies from 22 March to 25 April (2024: 31 March).
void CalGregorianEaster(int Year, int &Day, int &Month);

// The date of a day of the year: Month and Day, and its Weekday 0..6. A DayOfYear
// beyond the year's length runs on into month 13 (day 366 of a common year is day 1
// of month 13) and stops there; a DayOfYear below 1 gives that value as the day of
// January.
void CalDateFromDayOfYear(int DayOfYear, int Jan1Weekday, int Year, int &Weekday, int &Day,
                          int &Month, TCalendarMode Mode = kGregorianView);

// The first Sunday of Advent, the fourth Sunday before Christmas Day (27 November to
// 3 December); Weekday is always 6.
void CalAdventSunday(int Jan1Weekday, int Year, int &Weekday, int &Day, int &Month,
                     TCalendarMode Mode = kGregorianView);

// Offsets in days from Easter Sunday of the fourteen movable feasts, in the order
// CalMovableFeasts returns them (not sorted by date):
//  [0] -47 Tuesday    [1] -46 Wednesday  [2] -21 Sunday   [3] -7 Sunday
//  [4]  -2 Friday     [5]   0 Easter Sunday              [6] +1 Monday
//  [7] +39 Thursday   [8] +49 Sunday     [9] +56 Sunday   [10] +60 Thursday
//  [11] -3 Thursday   [12] +50 Monday    [13] -1 Saturday
inline constexpr std::array<int, 14> kMovableFeastOffsets = {-47, -46, -21, -7, -2, 0,  1,
                                                             39,  49,  56,  60, -3, 50, -1};

// The fourteen movable feasts of Year as dates, element k for kMovableFeastOffsets[k]
// (EasterDayOfYear is the day of year of Easter Sunday).
void CalMovableFeasts(int EasterDayOfYear, int Year, int Jan1Weekday, std::array<int, 14> &Weekdays,
                      std::array<int, 14> &Days, std::array<int, 14> &Months,
                      TCalendarMode Mode = kGregorianView);
