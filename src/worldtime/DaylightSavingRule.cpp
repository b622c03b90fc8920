#include "worldtime/DaylightSavingRule.h"

#include "calendar/DaylightSaving.h"

TDaylightSavingRule RuleFromRecord(const TLocationRecord &record) {
  using namespace LocationLine;
  const auto n = [&record](int line) { return LocationLineInt(record[line]); };
  return {n(StartOrdinal), n(StartWeekday), n(StartMonth),
          n(EndOrdinal),   n(EndWeekday),   n(EndMonth)};
}

int RuleHalfDayOfYear(int ordinal, int weekday, int month, int year) {
  // A damaged rule names no day rather than a day of some other month.
  if (month < 1 || month > 12 || weekday < 0 || weekday > 7)
    return 0;
  return DaylightSavingRuleDay(ordinal, weekday, month, year);
}

TDaylightWindow DaylightWindowForYear(const TDaylightSavingRule &rule, int year) {
  return {RuleHalfDayOfYear(rule.StartOrdinal, rule.StartWeekday, rule.StartMonth, year),
          RuleHalfDayOfYear(rule.EndOrdinal, rule.EndWeekday, rule.EndMonth, year)};
}

bool DaylightInEffect(const TDaylightWindow &window, int daylightType, int year, int month, int day,
                      int hour) {
  const int before = hour;
  bool rolled = false;
  ApplyDaylightSavingHour(window.StartDay, window.EndDay, daylightType, hour, day, month, year,
                          rolled);
  return hour != before && daylightType < 2;
}
