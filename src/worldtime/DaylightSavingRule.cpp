/*
 * Turns a location record's six rule lines into day-of-year windows and decides whether summer
 * time is kept. DaylightInEffect asks the calendar code whether it shifts a local hour, while
 * SummerTimeAt compares a UTC instant with two change instants built from the year's window and
 * the change hour ChangeHourFor picks, falling back to DaylightInEffect when both halves land on
 * one day.
 */
#include "worldtime/DaylightSavingRule.h"

#include "calendar/DaylightSaving.h"

#include <QDateTime>
#include <QString>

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
  // The hour is compared before and after the call, so a window that shifts nothing, or any type
  // of 2 and above, reads as not in force.
  return hour != before && daylightType < 2;
}

namespace {
// The instant a change on day of the year `day` of `year` happens, `utcMinutes`
// after that date's UTC midnight.
QDateTime ChangeInstant(int year, int day, int utcMinutes) {
  // Day 1 is 1 January, so day 60 of 2024 is 29 February; a negative utcMinutes lands on the
  // previous UTC day.
  return QDateTime(QDate(year, 1, 1).addDays(day - 1), QTime(0, 0), Qt::UTC)
      .addSecs(qint64(utcMinutes) * 60);
}
} // namespace

TChangeHour ChangeHourFor(const TDaylightSavingRule &rule, const QString &country) {
  const TDaylightSavingRule european{0, 6, 3, 0, 6, 10};
  const TDaylightSavingRule northAmerican{2, 6, 3, 1, 6, 11};
  if (rule == european) {
    const QString c = country.trimmed();
    if (c.compare(QLatin1String("Moldova"), Qt::CaseInsensitive) == 0 ||
        c.compare(QLatin1String("Lebanon"), Qt::CaseInsensitive) == 0)
      return TChangeHour::StandardTwo;
    return TChangeHour::UtcOne;
  }
  if (rule == northAmerican)
    return TChangeHour::BeforeChangeTwo;
  return TChangeHour::StandardTwo;
}

bool SummerTimeAt(const TDaylightSavingRule &rule, TChangeHour hour, int daylightType,
                  int standardSeconds, const QDateTime &utc) {
  if (daylightType == kDaylightAlways)
    return true;
  if (daylightType != kDaylightApplyWindow || !utc.isValid())
    return false;
  const QDateTime instant = utc.toUTC();
  // The year comes from the standard-time date, so at UTC-5 an instant of 02:00 UTC on 1 January
  // still uses the previous year's window.
  const QDateTime local = instant.addSecs(standardSeconds);
  const int year = local.date().year();
  const TDaylightWindow window = DaylightWindowForYear(rule, year);
  if (window.StartDay == 0 || window.EndDay == 0)
    return false;
  // A window that starts and ends on the same day keeps the calendar's reading.
  if (window.StartDay == window.EndDay)
    return DaylightInEffect(window, daylightType, year, local.date().month(), local.date().day(),
                            local.time().hour());
  const int standardMinutes = standardSeconds / 60;
  // A 02:00 standard change is 120 minus the offset in minutes after UTC midnight: at UTC+10 that
  // is 120 - 600 = -480, i.e. 16:00 UTC the day before; BeforeChangeTwo ends an hour earlier,
  // since 02:00 summer time is 01:00 standard.
  int startMinutes = 120 - standardMinutes, endMinutes = 120 - standardMinutes;
  if (hour == TChangeHour::UtcOne)
    startMinutes = endMinutes = 60;
  else if (hour == TChangeHour::BeforeChangeTwo)
    endMinutes -= 60;
  const QDateTime start = ChangeInstant(year, window.StartDay, startMinutes);
  const QDateTime end = ChangeInstant(year, window.EndDay, endMinutes);
  // A start before the end is a mid-year window; otherwise the window wraps the year's end and
  // summer time is everything outside the gap between end and start.
  if (window.StartDay < window.EndDay)
    return instant >= start && instant < end;
  return instant < end || instant >= start;
}
