#pragma once

// The program's date-time value and its conversions. Every subsystem that stores,
// compares or formats a moment uses these; write no second copy.
//
// TDateTime is a day count from 30 December 1899 00:00 with the time of day as its
// fraction: 0.0 is 30 December 1899 00:00, 1.5 is 31 December 1899 12:00, 45383.75
// is 1 April 2024 18:00. Dates are read in the proleptic Gregorian calendar, years
// 1 to 9999 (kMinDateTime .. kMaxDateTime). It is a wall-clock reading: it carries
// no time zone and no daylight-saving flag.
//
// Before 30 December 1899 the integral part counts the days and the absolute value
// of the fraction is the time of day: -1.25 is 29 December 1899 06:00 and -2.25 is
// 28 December 1899 06:00. ComposeDateTime, EncodeDateTime and the decoders follow
// this, so stored values keep their meaning. Plain arithmetic (adding hours) across
// that boundary is the caller's concern; DateTimeAddDays below is safe for days.
//
// Astronomy keeps its own historical (Julian before 15 October 1582) calendar
// reading of the same count; these helpers are the platform's proleptic reading.

#include <QDate>
#include <QDateTime>
#include <QTime>

using TDateTime = double;

inline constexpr double kHoursPerDay = 24.0;
inline constexpr double kMinutesPerDay = 24.0 * 60.0;
inline constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;
inline constexpr double kMSecsPerDay = 24.0 * 60.0 * 60.0 * 1000.0;

// 1 January 0001 00:00 and 31 December 9999 00:00 (the last whole day).
inline constexpr TDateTime kMinDateTime = -693593.0;
inline constexpr TDateTime kMaxDateTime = 2958465.0;

// True for a real Gregorian date with Year 1..9999.
bool IsValidDate(int Year, int Month, int Day);
// True for Hour 0..23, Minute 0..59, Second 0..59, MSec 0..999.
bool IsValidTime(int Hour, int Minute, int Second, int MSec = 0);

// The date at 00:00. False, with Result untouched, for an impossible date
// (31 April, 29 February 2023, year 0) so that a date typed by hand gets a clear
// answer instead of a wrong day.
bool TryEncodeDate(int Year, int Month, int Day, TDateTime &Result);
// The time of day as a fraction 0 <= Result < 1. False for an invalid time.
bool TryEncodeTime(int Hour, int Minute, int Second, int MSec, TDateTime &Result);
// As above for callers whose values are known good. An invalid date gives 0
// (30 December 1899) and an invalid time 0 (midnight) rather than any error.
TDateTime EncodeDate(int Year, int Month, int Day);
TDateTime EncodeTime(int Hour, int Minute, int Second = 0, int MSec = 0);
// Date and time together; an invalid part counts as in EncodeDate/EncodeTime.
TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Minute, int Second = 0,
                         int MSec = 0);
// The whole days of Date joined with the time of day of Time, following the sign
// convention above (a date before 30 December 1899 subtracts the time).
TDateTime ComposeDateTime(TDateTime Date, TDateTime Time);

// Calendar date of Value. Values outside kMinDateTime .. kMaxDateTime (and NaN) are
// clamped to the nearest supported day, so Month is always 1..12 and Day 1..31.
// A time of day that rounds to 24:00:00.000 belongs to the next day.
void DecodeDate(TDateTime Value, int &Year, int &Month, int &Day);
// Time of day of Value rounded to the millisecond: Hour 0..23, Minute and Second
// 0..59, MSec 0..999 (a fraction that rounds to a whole day gives 00:00:00.000).
void DecodeTime(TDateTime Value, int &Hour, int &Minute, int &Second, int &MSec);
void DecodeDateTime(TDateTime Value, int &Year, int &Month, int &Day, int &Hour, int &Minute,
                    int &Second, int &MSec);

// The date alone (00:00 of the same day) and the time of day alone (0 <= t < 1).
TDateTime DateOf(TDateTime Value);
TDateTime TimeOf(TDateTime Value);
// The same time of day Days calendar days later (or earlier), across 30 December
// 1899 too.
TDateTime DateTimeAddDays(TDateTime Value, int Days);

// Weekday of Value in the program's numbering: 0 Monday .. 6 Sunday.
int DateTimeWeekday(TDateTime Value);
// Weekday in the run-time numbering 1 Sunday .. 7 Saturday; (DayOfWeek + 5) mod 7
// turns it into the program's numbering.
int DayOfWeek(TDateTime Value);

// Conversions to and from Qt's types, reading both as wall-clock values. An invalid
// QDate or QDateTime gives 0; dates outside years 1..9999 are clamped.
QDate DateTimeToQDate(TDateTime Value);
TDateTime QDateToDateTime(const QDate &Date);
QTime DateTimeToQTime(TDateTime Value);
TDateTime QTimeToDateTime(const QTime &Time);
// The QDateTime is in local time (Qt::LocalTime), as the PC clock shows it.
QDateTime DateTimeToQDateTime(TDateTime Value);
// The wall-clock reading of DateTime in its own time spec (no zone conversion).
TDateTime QDateTimeToDateTime(const QDateTime &DateTime);
// "Now" from a clock reading: the reading converted to local time and taken as a
// date-time value. Callers pass the PC clock (QDateTime::currentDateTime()) or, in
// tests, any fixed moment; nothing here reads the clock itself.
TDateTime DateTimeNow(const QDateTime &ClockReading);
