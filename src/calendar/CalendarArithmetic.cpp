#include "calendar/CalendarArithmetic.h"

#include <algorithm>

namespace {

// Weekdays and remainders that stay in 0..Divisor-1 for negative operands too, so
// that no result can index a name table from below.
int FloorMod(std::int64_t Value, int Divisor) {
  const std::int64_t r = Value % Divisor;
  return static_cast<int>(r < 0 ? r + Divisor : r);
}

bool IsJulianView(TCalendarMode Mode) {
  return Mode.CalendarMode != 0;
}

bool GregorianLeap(int Year) {
  return (Year % 400 == 0) || (Year % 4 == 0 && Year % 100 != 0);
}

bool JulianLeap(int Year) {
  return Year % 4 == 0;
}

// Leap years among 1..N (N >= 0) under each rule.
std::int64_t GregorianLeapsUpTo(std::int64_t N) {
  return N / 4 - N / 100 + N / 400;
}
std::int64_t JulianLeapsUpTo(std::int64_t N) {
  return N / 4;
}

// Leap years among First..Last (1 <= First) under Mode: the Julian rule below the
// reform year, the Gregorian rule from it.
std::int64_t LeapYearsBetween(int First, int Last, TCalendarMode Mode) {
  if (Last < First)
    return 0;
  const int reform = CalReformYear(Mode);
  std::int64_t count = 0;
  const int julianLast = std::min(Last, reform - 1);
  if (julianLast >= First)
    count += JulianLeapsUpTo(julianLast) - JulianLeapsUpTo(First - 1);
  const int gregorianFirst = std::max(First, reform);
  if (Last >= gregorianFirst)
    count += GregorianLeapsUpTo(Last) - GregorianLeapsUpTo(gregorianFirst - 1);
  return count;
}

// Lengths of months 1..Count of Year (Count clamped to 0..12).
std::int64_t LengthOfMonthsBefore(int Count, int Year, TCalendarMode Mode) {
  static constexpr int kCommonBefore[13] = {0,   31,  59,  90,  120, 151, 181,
                                            212, 243, 273, 304, 334, 365};
  Count = std::clamp(Count, 0, 12);
  std::int64_t days = kCommonBefore[Count];
  if (Count >= 2 && CalIsLeapYear(Year, Mode))
    ++days;
  return days;
}

} // namespace

int CalReformYear(TCalendarMode Mode) {
  if (!IsJulianView(Mode))
    return 1;
  return Mode.Changeover1752 != 0 ? 1753 : 1583;
}

bool CalIsLeapYear(int Year, TCalendarMode Mode) {
  if (IsJulianView(Mode) && Year < CalReformYear(Mode))
    return JulianLeap(Year);
  return GregorianLeap(Year);
}

int CalDaysInMonth(int Month, int Year, TCalendarMode Mode) {
  switch (Month) {
  case 4:
  case 6:
  case 9:
  case 11:
    return 30;
  case 2:
    return CalIsLeapYear(Year, Mode) ? 29 : 28;
  case 1:
  case 3:
  case 5:
  case 7:
  case 8:
  case 10:
  case 12:
    return 31;
  default:
    return Year;
  }
}

// The year-by-year walk from the base year, done in closed form: each year moves the
// weekday on by one, each leap year by one more.
int CalJan1Weekday(int Year, TCalendarMode Mode) {
  int base = 1;
  int baseWeekday = 5;
  if (Year >= 1990) {
    base = 1990;
    baseWeekday = 0;
  } else if (Year >= 1753) {
    base = 1753;
    baseWeekday = 0;
  } else if (!IsJulianView(Mode)) {
    base = 1583;
    baseWeekday = 5;
  } else if (Mode.Changeover1752 == 0 && Year >= 1583) {
    base = 1583;
    baseWeekday = 5;
  }
  if (Year <= base)
    return baseWeekday;
  const std::int64_t years = static_cast<std::int64_t>(Year) - base;
  return FloorMod(baseWeekday + years + LeapYearsBetween(base, Year - 1, Mode), 7);
}

int CalMonthStartWeekday(int Month, int Year, int Jan1Weekday, TCalendarMode Mode) {
  std::int64_t days = LengthOfMonthsBefore(Month - 1, Year, Mode);
  // Months past December have the length CalDaysInMonth gives them: Year.
  if (Month > 13)
    days += static_cast<std::int64_t>(Month - 13) * Year;
  return FloorMod(static_cast<std::int64_t>(Jan1Weekday) + days, 7);
}

int CalDayOfYear(int Day, int Month, int Year, TCalendarMode Mode) {
  return static_cast<int>(Day + LengthOfMonthsBefore(Month - 1, Year, Mode));
}

int CalDaysLeftInYear(int DayOfYear, int Year, TCalendarMode Mode) {
  return (CalIsLeapYear(Year, Mode) ? 366 : 365) - DayOfYear;
}

void CalPreviousMonthTail(int Month, int Year, int StartWeekday, bool SundayFirst,
                          int &FirstShownDay, int &PreviousMonthLength, TCalendarMode Mode) {
  PreviousMonthLength =
      Month == 1 ? CalDaysInMonth(12, Year - 1, Mode) : CalDaysInMonth(Month - 1, Year, Mode);
  FirstShownDay =
      SundayFirst ? PreviousMonthLength - StartWeekday : PreviousMonthLength - StartWeekday + 1;
}

void CalWeekNumbers(int Year, int Month, int Jan1Weekday, int StartWeekday, int DaysInMonth,
                    std::array<int, 6> &Weeks, TCalendarMode Mode) {
  // First row: the week of the first of the month.
  std::int64_t first = 1;
  if (Month == 1) {
    if (Jan1Weekday >= 4 && Jan1Weekday <= 6) {
      // 1 January falls on Friday..Sunday: the row is the previous year's last week.
      const std::int64_t p = CalJan1Weekday(Year - 1, Mode);
      const std::int64_t length = CalIsLeapYear(Year - 1, Mode) ? 366 : 365;
      first = (length - 7 + p) / 7 + (p > 3 ? 1 : 2);
    }
  } else {
    // The row's Sunday ends a week, so its day of year plus Jan1Weekday counts whole
    // weeks from the Monday on or before 1 January.
    const int sunday = 7 - StartWeekday;
    const std::int64_t t =
        static_cast<std::int64_t>(CalDayOfYear(sunday, Month, Year, Mode)) + Jan1Weekday;
    first = t / 7 + (t % 7 != 0 ? 1 : 0);
    if (Jan1Weekday > 3)
      --first;
  }

  // Row of the month's last day.
  const std::int64_t cells = static_cast<std::int64_t>(DaysInMonth) + StartWeekday;
  const std::int64_t rows = cells / 7 + (cells % 7 != 0 ? 1 : 0);
  const std::int64_t tailCells = cells % 7;
  std::int64_t last = first + rows - 1;
  if (last > 53)
    last -= first; // a January whose first row is the previous year's week
  if (last == 53 && tailCells >= 1 && tailCells <= 3)
    last = 1; // the month ends Monday..Wednesday: that week is the next year's first

  // Only rows 0..5 exist; input that would put the last row elsewhere writes none.
  Weeks[0] = static_cast<int>(first);
  if (rows >= 1 && rows <= 6)
    Weeks[rows - 1] = static_cast<int>(last);
  std::int64_t between = first + 1 > 52 ? 1 : first + 1;
  for (std::int64_t row = 1; row <= std::min<std::int64_t>(rows - 2, 5); ++row)
    Weeks[row] = static_cast<int>(between++);
  std::int64_t after = last + 1 > 52 ? 1 : last + 1;
  for (std::int64_t row = std::max<std::int64_t>(rows, 1); row <= 5; ++row)
    Weeks[row] = static_cast<int>(after++);
}

void CalMonthGridInfo(int Month, int Year, bool SundayFirst, int &Jan1Weekday, int &StartWeekday,
                      int &DaysInMonth, int &FirstShownDay, int &PreviousMonthLength,
                      std::array<int, 6> &Weeks, TCalendarMode Mode) {
  Jan1Weekday = CalJan1Weekday(Year, Mode);
  StartWeekday = CalMonthStartWeekday(Month, Year, Jan1Weekday, Mode);
  DaysInMonth = CalDaysInMonth(Month, Year, Mode);
  CalPreviousMonthTail(Month, Year, StartWeekday, SundayFirst, FirstShownDay, PreviousMonthLength,
                       Mode);
  CalWeekNumbers(Year, Month, Jan1Weekday, StartWeekday, DaysInMonth, Weeks, Mode);
}

// Gregorian computus as given by D. E. Knuth, The Art of Computer Programming,
// vol. 1, 1.3.2 exercise 14 (golden number, century corrections, epact).
void CalGregorianEaster(int Year, int &Day, int &Month) {
  const std::int64_t y = Year;
  const std::int64_t golden = FloorMod(y, 19) + 1;
  const std::int64_t century = y / 100 + 1;
  const std::int64_t skippedLeaps = (3 * century) / 4 - 12;
  const std::int64_t moonCorrection = (8 * century + 5) / 25 - 5;
  const std::int64_t sunday = (5 * y) / 4 - skippedLeaps - 10;
  std::int64_t epact = FloorMod(11 * golden + 20 + moonCorrection - skippedLeaps, 30);
  if ((epact == 25 && golden > 11) || epact == 24)
    ++epact;
  std::int64_t n = 44 - epact;
  if (n < 21)
    n += 30;
  n = n + 7 - FloorMod(sunday + n, 7);
  if (n > 31) {
    Day = static_cast<int>(n - 31);
    Month = 4;
  } else {
    Day = static_cast<int>(n);
    Month = 3;
  }
}

void CalDateFromDayOfYear(int DayOfYear, int Jan1Weekday, int Year, int &Weekday, int &Day,
                          int &Month, TCalendarMode Mode) {
  int month = 1;
  std::int64_t rest = DayOfYear;
  while (month <= 12) {
    const int length = CalDaysInMonth(month, Year, Mode);
    if (rest - length <= 0)
      break;
    rest -= length;
    ++month;
  }
  Day = static_cast<int>(rest);
  Month = month;
  Weekday = FloorMod(
      static_cast<std::int64_t>(CalMonthStartWeekday(month, Year, Jan1Weekday, Mode)) + rest - 1,
      7);
}

void CalAdventSunday(int Jan1Weekday, int Year, int &Weekday, int &Day, int &Month,
                     TCalendarMode Mode) {
  const int christmasWeekday = (CalMonthStartWeekday(12, Year, Jan1Weekday, Mode) + 24) % 7;
  const int advent = CalDayOfYear(25, 12, Year, Mode) - christmasWeekday - 22;
  CalDateFromDayOfYear(advent, Jan1Weekday, Year, Weekday, Day, Month, Mode);
}

void CalMovableFeasts(int EasterDayOfYear, int Year, int Jan1Weekday, std::array<int, 14> &Weekdays,
                      std::array<int, 14> &Days, std::array<int, 14> &Months, TCalendarMode Mode) {
  for (std::size_t k = 0; k < kMovableFeastOffsets.size(); ++k)
    CalDateFromDayOfYear(EasterDayOfYear + kMovableFeastOffsets[k], Jan1Weekday, Year, Weekdays[k],
                         Days[k], Months[k], Mode);
}
