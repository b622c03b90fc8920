#pragma once

// Numbers into the short texts every page and layout shows: day and month names
// (fixed English abbreviations, or the user's locale names in Sunday-first and
// Monday-first numbering), clock times, the am/pm suffix, two-digit numbers, Roman
// numerals and the date of a day of the year.
//
// Name routines write into the caller's text and leave it as it was when the index
// is outside their range, so a caller's previous text (or default) stays on show.
// Results are cut to kShortTextCapacity characters, the size of the program's short
// text fields.

#include "calendar/FormatDateTime.h"

#include <QString>

inline constexpr int kShortTextCapacity = 255;

// Fixed English: 0 Monday .. 6 Sunday -> "Mo", "Tu", "We", "Th", "Fr", "Sa", "Su".
void WeekdayAbbrev2(int Index, QString &Text);
// Fixed English: 0 Sunday .. 6 Saturday -> "Sun", "Mon", ... "Sat".
void WeekdayAbbrev3(int Index, QString &Text);
// Fixed English: 1..12 -> "Jan" .. "Dec".
void MonthAbbrev3(int Month, QString &Text);

// The locale's names (Settings defaults to this run's locale). "Sun" routines take
// 0 Sunday .. 6 Saturday, "Mon" routines 0 Monday .. 6 Sunday, month routines 1..12.
void LongDayNameSun(int Index, QString &Text,
                    const TFormatSettings &Settings = ProgramFormatSettings());
void LongDayNameMon(int Index, QString &Text,
                    const TFormatSettings &Settings = ProgramFormatSettings());
void ShortDayNameSun(int Index, QString &Text,
                     const TFormatSettings &Settings = ProgramFormatSettings());
void ShortDayNameMon(int Index, QString &Text,
                     const TFormatSettings &Settings = ProgramFormatSettings());
// The first two characters of the short day name (all of it when it is shorter).
void ShortDayName2Mon(int Index, QString &Text,
                      const TFormatSettings &Settings = ProgramFormatSettings());
void ShortMonthNameText(int Month, QString &Text,
                        const TFormatSettings &Settings = ProgramFormatSettings());
void LongMonthNameText(int Month, QString &Text,
                       const TFormatSettings &Settings = ProgramFormatSettings());

// The clock time with the time separator: "09:05" when Use24Hour is exactly 1, else
// "9:05 am", "12:00 pm", "12:30 am". An hour or minute outside 0..23 / 0..59 is read
// as that many minutes from midnight, wrapped into the day (12:60 is 13:00, 24:00 is
// 00:00), never an error.
void ClockTimeText(int Hour, int Minute, int Use24Hour, QString &Text,
                   const TFormatSettings &Settings = ProgramFormatSettings());
// The same from the texts of the numbers ("09", "05"); any non-zero Use24Hour is the
// 24-hour clock. Text that is not a whole number gives an empty text.
QString ClockTimeTextFromStrings(const QString &HourText, const QString &MinuteText, int Use24Hour,
                                 const TFormatSettings &Settings = ProgramFormatSettings());

// 12-hour clock (Use24Hour 0): Suffix " am" for Hour 0..11 and " pm" above, and Hour
// folded into 1..12 (0 -> 12, 13 -> 1). 24-hour clock (non-zero): Suffix empty, Hour
// untouched.
void AmPmSuffix(int Use24Hour, int &Hour, QString &Suffix);

// Decimal text with a "0" in front below 10: 7 -> "07", 10 -> "10", 123 -> "123".
void TwoDigitText(int Value, QString &Text);

// Roman numerals with no upper limit (4000 -> "MMMM"); below 1 an empty text.
void RomanNumeral(int Value, QString &Text);

// Month and day of a day of the year. Outside the year the months run on: day 366 of
// a common year is 1 of month 13, day 0 is 0 of month 1.
void DayOfYearToDate(bool IsLeapYear, int DayOfYear, int &Day, int &Month);
