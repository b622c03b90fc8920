#include "platform/HomeClock.h"

#include "platform/Clock.h"

namespace {
THomeUtcOffset gHomeOffset;
} // namespace

void SetHomeClock(THomeUtcOffset offset) { gHomeOffset = std::move(offset); }

QDateTime HomeTimeOf(const QDateTime &reading) {
  if (!gHomeOffset || !reading.isValid())
    return reading;
  const QDateTime utc = reading.toUTC();
  const int home = gHomeOffset(utc);
  if (home == reading.offsetFromUtc())
    return reading;
  return utc.toOffsetFromUtc(home);
}

QDateTime HomeNow() { return HomeTimeOf(CurrentClock().Now()); }

QDateTime HomeDateTime(const QDate &date, const QTime &time) {
  const QDateTime local(date, time);
  if (!gHomeOffset || !local.isValid())
    return local;
  // The wall reading taken as UTC, less the home's offset; a second pass takes
  // the offset in force at the moment found, so the hour after a change is right.
  const QDateTime wall(date, time, Qt::UTC);
  int offset = gHomeOffset(wall);
  offset = gHomeOffset(wall.addSecs(-offset));
  const QDateTime utc = wall.addSecs(-offset);
  if (local.toUTC() == utc)
    return local;
  return utc.toOffsetFromUtc(offset);
}
