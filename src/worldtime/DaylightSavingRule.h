#pragma once

#include "worldtime/LocationRecord.h"

// A place's daylight-saving rule: lines 9 to 14 of its record as six integers.
// Each half names a day as the n-th (1..4, anything above 4 counts as the fourth)
// or last (0) given weekday (0 Monday .. 6 Sunday) of a month, or, with weekday 7,
// as the fixed day `Ordinal` of the month.
struct TDaylightSavingRule {
  int StartOrdinal = 0;
  int StartWeekday = 0;
  int StartMonth = 0;
  int EndOrdinal = 0;
  int EndWeekday = 0;
  int EndMonth = 0;

  friend bool operator==(const TDaylightSavingRule &, const TDaylightSavingRule &) = default;
};

// The window of one year in days of the year; 0 in either day means no window.
struct TDaylightWindow {
  int StartDay = 0;
  int EndDay = 0;

  friend bool operator==(const TDaylightWindow &, const TDaylightWindow &) = default;
};

// The rule of a record (lines 9 to 14; lines that are not numbers read as 0).
TDaylightSavingRule RuleFromRecord(const TLocationRecord &record);

// The day of the year one rule half names in `year`, in the Gregorian reckoning.
// A month outside 1..12 or a weekday outside 0..7 names no day (0).
int RuleHalfDayOfYear(int ordinal, int weekday, int month, int year);

// Both halves evaluated for `year`.
TDaylightWindow DaylightWindowForYear(const TDaylightSavingRule &rule, int year);

// Whether daylight saving is in force at the given local date and hour: the
// window moves the hour on (see ApplyDaylightSavingHour) and `daylightType`
// ("Daylight Type: ", 0 automatic, 2 none) is below 2.
bool DaylightInEffect(const TDaylightWindow &window, int daylightType, int year, int month, int day,
                      int hour);
