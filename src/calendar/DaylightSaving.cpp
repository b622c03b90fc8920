/*
 * Turns a daylight-saving rule into days of the year and applies the extra hour to a local time.
 * DaylightSavingRuleDay resolves one end of a rule through WeekdayOccurrencesInMonth, and callers
 * pair two such days as StartDay and EndDay. ApplyDaylightSavingHour tests the moment against that
 * window with InWindow, adds the hour and carries any overflow into the next day.
 */
#include "calendar/DaylightSaving.h"

#include <cstdint>

namespace {

// Gives a remainder in 0..6 even for a negative Value, since % keeps the dividend's sign: -3 gives
// 4.
int FloorMod7(std::int64_t Value) {
  const std::int64_t r = Value % 7;
  return static_cast<int>(r < 0 ? r + 7 : r);
}

// With StartDay 80 and EndDay 300, hour 1 of day 80 is outside the window and hour 1 of day 300 is
// inside.
bool InWindow(int StartDay, int EndDay, int DayOfYear, int Hour) {
  if (StartDay < EndDay)
    return (DayOfYear == StartDay && Hour >= 2) || (DayOfYear > StartDay && DayOfYear < EndDay) ||
           (DayOfYear == EndDay && Hour < 2);
  // Across the new year; tested in this order so that a start equal to the end lets
  // the end-day rule decide that day.
  if (DayOfYear < EndDay)
    return true;
  if (DayOfYear == EndDay)
    return Hour < 2;
  if (DayOfYear == StartDay)
    return Hour >= 2;
  return DayOfYear > StartDay;
}

} // namespace

void WeekdayOccurrencesInMonth(int Weekday, int Month, int Year, int &Day1, int &Day2, int &Day3,
                               int &Day4, int &DayLast, int &DayOfYear1, int &DayOfYear2,
                               int &DayOfYear3, int &DayOfYear4, int &DayOfYearLast,
                               TCalendarMode Mode) {
  const int jan1 = CalJan1Weekday(Year, Mode);
  const int length = CalDaysInMonth(Month, Year, Mode);
  const int start = CalMonthStartWeekday(Month, Year, jan1, Mode);
  Day1 = Weekday - start + 1;
  if (Day1 <= 0)
    Day1 += 7;
  Day2 = Day1 + 7;
  Day3 = Day1 + 14;
  Day4 = Day1 + 21;
  // The days from the last such weekday to the month's last day.
  DayLast = length - FloorMod7(static_cast<std::int64_t>(start) - FloorMod7(Weekday + 8) + length);
  DayOfYear1 = CalDayOfYear(Day1, Month, Year, Mode);
  // Adding whole weeks stays inside the month because Day1 is at most 7, so Day4 is at most 28.
  DayOfYear2 = DayOfYear1 + 7;
  DayOfYear3 = DayOfYear1 + 14;
  DayOfYear4 = DayOfYear1 + 21;
  DayOfYearLast = CalDayOfYear(DayLast, Month, Year, Mode);
}

int DaylightSavingRuleDay(int DayChoice, int Weekday, int Month, int Year, TCalendarMode Mode) {
  if (Weekday == 7)
    return CalDayOfYear(DayChoice, Month, Year, Mode);
  int d1, d2, d3, d4, dLast, doy1, doy2, doy3, doy4, doyLast;
  WeekdayOccurrencesInMonth(Weekday, Month, Year, d1, d2, d3, d4, dLast, doy1, doy2, doy3, doy4,
                            doyLast, Mode);
  switch (DayChoice) {
  case 0:
    return doyLast;
  case 1:
    return doy1;
  case 2:
    return doy2;
  case 3:
    return doy3;
  default:
    return doy4;
  }
}

void ApplyDaylightSavingHour(int StartDay, int EndDay, int DaylightMode, int &Hour, int &Day,
                             int &Month, int &Year, bool &DayChanged, TCalendarMode Mode) {
  DayChanged = false;
  bool add = false;
  if (StartDay == 0 || EndDay == 0 || DaylightMode != kDaylightApplyWindow)
    add = DaylightMode == kDaylightAlways;
  else
    add = InWindow(StartDay, EndDay, CalDayOfYear(Day, Month, Year, Mode), Hour);
  if (add && Hour < 1000000)
    ++Hour;
  // From a 0..23 input only 24 can reach here, and it becomes midnight of the next day: hour 23 on
  // 31 December 2024 becomes 0 on 1 January 2025.
  if (Hour > 23) {
    DayChanged = true;
    Hour = 0;
    ++Day;
    if (Day > CalDaysInMonth(Month, Year, Mode)) {
      Day = 1;
      ++Month;
      if (Month == 13) {
        Month = 1;
        ++Year;
      }
    }
  }
}
