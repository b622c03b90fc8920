#include "worldtime/DaylightSavingRule.h"

#include <gtest/gtest.h>

namespace {
// Rules as the place files hold them, evaluated for 2024 (a leap year) and 2025.
TEST(DaylightSavingRule, WindowsOfTheRuleKinds) {
  struct Row {
    const char *name;
    TDaylightSavingRule rule;
    int year;
    TDaylightWindow window;
  };
  const Row rows[] = {
      // Last Sunday of March to last Sunday of October: 31 March, 27 October.
      {"north, last Sundays", {0, 6, 3, 0, 6, 10}, 2024, {91, 301}},
      {"north, last Sundays", {0, 6, 3, 0, 6, 10}, 2025, {89, 299}},
      // Second Sunday of March to first Sunday of November: 10 March, 3 November.
      {"north, n-th Sundays", {2, 6, 3, 1, 6, 11}, 2024, {70, 308}},
      // First Sunday of October to first Sunday of April: the start after the end.
      {"south", {1, 6, 10, 1, 6, 4}, 2024, {280, 98}},
      // Weekday 7: the ordinal is a day of the month (21 March, 21 September).
      {"fixed days", {21, 7, 3, 21, 7, 9}, 2024, {81, 265}},
      {"fixed days", {21, 7, 3, 21, 7, 9}, 2025, {80, 264}},
      // Ordinals 4 to 31 with a weekday all take the fourth occurrence (24 March),
      // the third takes the third (17 March).
      {"ordinal 5 is the fourth", {5, 6, 3, 3, 6, 3}, 2024, {84, 77}},
      {"ordinal 31 is the fourth", {31, 4, 3, 4, 4, 3}, 2024, {82, 82}},
      // No daylight saving: the six lines hold 0.
      {"none", {0, 0, 0, 0, 0, 0}, 2024, {0, 0}},
      // A damaged rule names no day rather than a day of another month.
      {"month 13", {0, 6, 13, 0, 6, 10}, 2024, {0, 301}},
      {"weekday 9", {0, 9, 3, 0, 6, 10}, 2024, {0, 301}},
      {"negative month", {0, 6, -3, 0, -1, 10}, 2024, {0, 0}},
  };
  for (const Row &r : rows)
    EXPECT_EQ(DaylightWindowForYear(r.rule, r.year), r.window) << r.name << " " << r.year;
}

TEST(DaylightSavingRule, RuleLinesOfARecord) {
  TLocationRecord record;
  record[LocationLine::Daylight] = "Yes";
  const char *lines[] = {"0", "6", "3", "x", "", " 10 "};
  for (int i = 0; i < 6; ++i)
    record[LocationLine::StartOrdinal + i] = lines[i];
  EXPECT_EQ(RuleFromRecord(record), (TDaylightSavingRule{0, 6, 3, 0, 0, 10}));
}

TEST(DaylightSavingRule, InEffectByDateHourAndMode) {
  const TDaylightWindow north{91, 301}; // 31 March .. 27 October 2024
  const TDaylightWindow south{280, 98}; // 6 October 2024 .. 7 April
  struct Row {
    const char *name;
    TDaylightWindow window;
    int type, month, day, hour;
    bool inEffect;
  };
  const Row rows[] = {
      {"north, start day before 02:00", north, 0, 3, 31, 1, false},
      {"north, start day from 02:00", north, 0, 3, 31, 2, true},
      {"north, end day before 02:00", north, 0, 10, 27, 1, true},
      {"north, end day from 02:00", north, 0, 10, 27, 2, false},
      {"north, summer", north, 0, 7, 1, 12, true},
      {"north, winter", north, 0, 1, 15, 12, false},
      {"north, late evening rolls the day", north, 0, 7, 1, 23, true},
      {"north, type 2 never", north, 2, 7, 1, 12, false},
      {"north, type 3 never", north, 3, 7, 1, 12, false},
      {"south, January", south, 0, 1, 15, 12, true},
      {"south, July", south, 0, 7, 1, 12, false},
      {"south, start day before 02:00", south, 0, 10, 6, 1, false},
      {"south, start day later", south, 0, 10, 6, 5, true},
      {"south, December", south, 0, 12, 31, 23, true},
      {"no window", TDaylightWindow{}, 0, 7, 1, 12, false},
  };
  for (const Row &r : rows)
    EXPECT_EQ(DaylightInEffect(r.window, r.type, 2024, r.month, r.day, r.hour), r.inEffect)
        << r.name;
}
} // namespace
