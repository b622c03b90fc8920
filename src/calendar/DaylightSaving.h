#pragma once

// A location's daylight-saving window and the hour it adds. A rule names its start
// and its end as the first .. fourth or last given weekday of a month, or a fixed day
// of a month; the window of one year is the pair of days of the year (StartDay,
// EndDay), 0 in either meaning no window. Read here the clock changes at 02:00 local
// time on both days: 02:00 belongs to summer time on the start day and to standard
// time on the end day. The calendar's day readings take this; the clocks change at
// the hour their region's law sets (SummerTimeAt). A start later in the year than
// the end is a southern window that runs across the new year.

#include "calendar/CalendarArithmetic.h"

// The daylight-saving modes the callers pass (DaylightType).
inline constexpr int kDaylightApplyWindow = 0; // add the hour inside the window
inline constexpr int kDaylightAlways = 1;      // always add the hour
// Any other mode never adds it.

// The days of the month of the first to fourth and of the last Weekday (0 Monday ..
// 6 Sunday) of Month, and the same five as days of the year. Day4 is 22..28.
// (Sundays of March 2024: 3, 10, 17, 24 and 31; days of the year 63 .. 91.)
void WeekdayOccurrencesInMonth(int Weekday, int Month, int Year, int &Day1, int &Day2, int &Day3,
                               int &Day4, int &DayLast, int &DayOfYear1, int &DayOfYear2,
                               int &DayOfYear3, int &DayOfYear4, int &DayOfYearLast,
                               TCalendarMode Mode = kGregorianView);

// The day of the year one end of a rule gives in Year, as the day view and the clock
// form the window. Weekday 7 ("N/A") means DayChoice is a day of the month; else
// DayChoice 0 is the last such weekday, 1..3 the first to third, anything else the
// fourth.
int DaylightSavingRuleDay(int DayChoice, int Weekday, int Month, int Year,
                          TCalendarMode Mode = kGregorianView);

// Adds the daylight-saving hour to Hour (0..23) on Day/Month/Year when DaylightMode
// asks for it: mode 1 always; mode 0 when both StartDay and EndDay are set and the
// moment lies in the window; never otherwise. When the hour passes 23 it becomes 0
// and the date moves on one day (DayChanged true), across month and year ends.
// Callers compare the hour before and after to learn whether summer time is in force.
void ApplyDaylightSavingHour(int StartDay, int EndDay, int DaylightMode, int &Hour, int &Day,
                             int &Month, int &Year, bool &DayChanged,
                             TCalendarMode Mode = kGregorianView);
