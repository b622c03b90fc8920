/*
 * Builds a place's clock from its location record and answers, for any UTC instant, its offset,
 * its standard offset, whether it is on summer time and its yearly daylight-saving window.
 * PlaceClockOf fills the zone line and, only when the record keeps daylight saving, its rule and
 * change hour; it sets a database zone only when the shipped place list names one this system has.
 * Every other function branches on OnZoneClock: a valid zone is read from the database, otherwise
 * the record's rule moves the zone line by one hour.
 */
#include "worldtime/PlaceClock.h"

#include "calendar/DaylightSaving.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"
#include "worldtime/PlaceZones.h"

#include <algorithm>
#include <cmath>

TPlaceClock PlaceClockOf(const TLocationRecord &record, const TTimeZoneList &zones) {
  TPlaceClock clock;
  // The zone list gives hours, so 5.5 becomes 19800 seconds; lround keeps a fraction such as 5.75
  // from being cut by truncation.
  clock.StandardSeconds =
      int(std::lround(zones.ZoneOffset(LocationLineInt(record[LocationLine::Zone])) * 3600));
  clock.KeepsDaylightSaving = KeepsDaylightSaving(record);
  if (clock.KeepsDaylightSaving) {
    clock.Rule = RuleFromRecord(record);
    clock.ChangeHour = ChangeHourFor(clock.Rule, record[LocationLine::Country]);
  }
  const QByteArray zone = PlaceZoneId(zones.Places, record);
  if (!zone.isEmpty())
    clock.Zone = QTimeZone(zone);
  return clock;
}

int PlaceStandardSecondsAt(const TPlaceClock &clock, const QDateTime &utc) {
  if (!clock.OnZoneClock() || !utc.isValid())
    return clock.StandardSeconds;
  const QDateTime now = CurrentClock().NowUtc();
  if (!now.isValid())
    return clock.StandardSeconds;
  // Almaty with a +5 line at a 2023 instant: 18000 + 21600 - 18000 = 21600, the +6 of then.
  return clock.StandardSeconds + clock.Zone.standardTimeOffset(utc) -
         clock.Zone.standardTimeOffset(now);
}

int PlaceUtcOffset(const TPlaceClock &clock, int daylightType, const QDateTime &utc) {
  if (clock.OnZoneClock() && daylightType == kDaylightApplyWindow && utc.isValid())
    return clock.Zone.offsetFromUtc(utc);
  // Type 1 adds the hour to the standard offset of that instant; type 2 or more, or an invalid
  // instant, keeps the standard offset alone.
  if (clock.OnZoneClock())
    return PlaceStandardSecondsAt(clock, utc) + (daylightType == kDaylightAlways ? 3600 : 0);
  const bool summer =
      clock.KeepsDaylightSaving &&
      SummerTimeAt(clock.Rule, clock.ChangeHour, daylightType, clock.StandardSeconds, utc);
  return clock.StandardSeconds + (summer ? 3600 : 0);
}

bool PlaceSummerTimeAt(const TPlaceClock &clock, int daylightType, const QDateTime &utc) {
  return PlaceUtcOffset(clock, daylightType, utc) > PlaceStandardSecondsAt(clock, utc);
}

TDaylightWindow PlaceDaylightWindow(const TPlaceClock &clock, int daylightType, int year) {
  if (daylightType >= 2)
    return {};
  if (!clock.OnZoneClock())
    return clock.KeepsDaylightSaving ? DaylightWindowForYear(clock.Rule, year) : TDaylightWindow{};
  // Every change of the year, read as the date the clock shows just before it.
  const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
  const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
  TDaylightWindow window;
  // The range starts and ends 14 hours outside the UTC year so that changes whose wall date, at
  // offsets up to 14 hours, falls in the year are still seen.
  int before = clock.Zone.offsetFromUtc(from.addSecs(-14 * 3600));
  for (const QTimeZone::OffsetData &change :
       clock.Zone.transitions(from.addSecs(-14 * 3600), to.addSecs(14 * 3600))) {
    const int after = change.offsetFromUtc;
    // The wall date is read by the offset before the change, so a change at 01:00 UTC from offset
    // 0 falls on that UTC date.
    const QDate day = change.atUtc.addSecs(before).date();
    // Each side against the standard offset of its own law: a change of the
    // standard offset alone (Almaty's in 2024) is no start or end of summer time.
    const int standardBefore = PlaceStandardSecondsAt(clock, change.atUtc.addSecs(-1));
    const int standardAfter = PlaceStandardSecondsAt(clock, change.atUtc);
    const bool up = before <= standardBefore && after > standardAfter;
    const bool down = before > standardBefore && after <= standardAfter;
    // Updated before the year check so that the change after a skipped one still compares against
    // the right previous offset.
    before = after;
    if (day.year() != year)
      continue;
    if (up && window.StartDay == 0)
      window.StartDay = day.dayOfYear();
    if (down && window.EndDay == 0)
      window.EndDay = day.dayOfYear();
  }
  // A window needs both a start and an end in the year; either one alone gives none.
  if (window.StartDay == 0 || window.EndDay == 0)
    return {};
  return window;
}

QDateTime ZoneReadingInstant(const QTimeZone &zone, int year, int month, int day, int hour) {
  QDate date(year, month, day);
  if (!date.isValid())
    date = QDate(2000, 1, 1);
  // An hour outside 0..23 is clamped, so 25 reads as 23.
  const QTime time(std::clamp(hour, 0, 23), 0);
  if (!zone.isValid())
    return QDateTime(date, time, Qt::UTC);
  return ClockReadingInstant([&zone](const QDateTime &utc) { return zone.offsetFromUtc(utc); },
                             date, time);
}
