#pragma once

// Time scales and calendar dates of the astronomy library. All Julian days here
// are plain doubles; "UT" marks universal time, "TT" dynamical time.

#include <cstdint>

namespace lunar {

inline constexpr double kJ2000 = 2451545.0;

// Julian day of a calendar date, Day carrying the fraction of the day. Gregorian
// dates from 15 October 1582, Julian-calendar dates before it. Out-of-range days
// and months count on arithmetically (31 February is 3 March); nothing overflows.
double CalendarToJd(int64_t year, int64_t month, double day);

// The calendar date of a Julian day under the same rule; Day has the fraction.
void JdToCalendar(double jd, int32_t &year, int32_t &month, double &day);

// Whole days from the first date to the second (second minus first).
int64_t DaysBetween(int64_t y1, int64_t m1, int64_t d1, int64_t y2, int64_t m2, int64_t d2);

// Days in a month under the same calendar rule (February 29 in Julian leap
// years before 1583). Month must be 1..12.
int DaysInMonth(int year, int month);

// TT minus UT in seconds for a decimal year.
double DeltaTSeconds(double decimalYear);

// UT Julian day to TT and back.
double UtToTt(double jdUt);
double TtToUt(double jdTt);

// The years the library answers for; outside them every entry gives its
// "no result" answer.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;
bool IsSupportedDate(int64_t year, int64_t month, int64_t day);

} // namespace lunar
