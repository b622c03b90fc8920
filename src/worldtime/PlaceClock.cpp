#include "worldtime/PlaceClock.h"

#include "calendar/DaylightSaving.h"
#include "worldtime/PlaceZones.h"

#include <algorithm>
#include <cmath>

TPlaceClock PlaceClockOf(const TLocationRecord &record, const TTimeZoneList &zones) {
  TPlaceClock clock;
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

int PlaceUtcOffset(const TPlaceClock &clock, int daylightType, const QDateTime &utc) {
  if (clock.OnZoneClock() && daylightType == kDaylightApplyWindow && utc.isValid())
    return clock.Zone.offsetFromUtc(utc);
  if (clock.OnZoneClock())
    return clock.StandardSeconds + (daylightType == kDaylightAlways ? 3600 : 0);
  const bool summer =
      clock.KeepsDaylightSaving &&
      SummerTimeAt(clock.Rule, clock.ChangeHour, daylightType, clock.StandardSeconds, utc);
  return clock.StandardSeconds + (summer ? 3600 : 0);
}

bool PlaceSummerTimeAt(const TPlaceClock &clock, int daylightType, const QDateTime &utc) {
  return PlaceUtcOffset(clock, daylightType, utc) > clock.StandardSeconds;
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
  int before = clock.Zone.offsetFromUtc(from.addSecs(-14 * 3600));
  for (const QTimeZone::OffsetData &change :
       clock.Zone.transitions(from.addSecs(-14 * 3600), to.addSecs(14 * 3600))) {
    const int after = change.offsetFromUtc;
    const QDate day = change.atUtc.addSecs(before).date();
    const bool up = before <= clock.StandardSeconds && after > clock.StandardSeconds;
    const bool down = before > clock.StandardSeconds && after <= clock.StandardSeconds;
    before = after;
    if (day.year() != year)
      continue;
    if (up && window.StartDay == 0)
      window.StartDay = day.dayOfYear();
    if (down && window.EndDay == 0)
      window.EndDay = day.dayOfYear();
  }
  if (window.StartDay == 0 || window.EndDay == 0)
    return {};
  return window;
}

QDateTime ZoneReadingInstant(const QTimeZone &zone, int year, int month, int day, int hour) {
  QDate date(year, month, day);
  if (!date.isValid())
    date = QDate(2000, 1, 1);
  const QDateTime wall(date, QTime(std::clamp(hour, 0, 23), 0), Qt::UTC);
  if (!zone.isValid())
    return wall;
  // The offset at the wall reading taken as UTC, then at the instant that gives.
  int offset = zone.offsetFromUtc(wall);
  offset = zone.offsetFromUtc(wall.addSecs(-offset));
  return wall.addSecs(-offset);
}
