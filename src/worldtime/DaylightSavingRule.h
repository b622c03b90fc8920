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

class QDateTime;
class QString;

// The hour a rule's clocks change at, as its region's law sets it.
enum class TChangeHour {
  // 02:00 standard time on both days (03:00 summer time on the end day).
  StandardTwo,
  // The European rule: 01:00 UTC on both days.
  UtcOne,
  // The North American rule: 02:00 by the clock in force before the change.
  BeforeChangeTwo,
};

// The change hour of a place keeping `rule` in `country`: the European rule (last
// Sunday of March to last Sunday of October) changes at 01:00 UTC except in
// Moldova and Lebanon, the North American rule (second Sunday of March to first
// Sunday of November) at 02:00 by the clock before the change, any other at
// 02:00 standard time.
TChangeHour ChangeHourFor(const TDaylightSavingRule &rule, const QString &country);

// Whether a place whose standard time runs `standardSeconds` ahead of UTC keeps
// its summer hour at the instant `utc`, its window being that of the year its
// standard-time date falls in. `daylightType` as for DaylightInEffect.
bool SummerTimeAt(const TDaylightSavingRule &rule, TChangeHour hour, int daylightType,
                  int standardSeconds, const QDateTime &utc);
