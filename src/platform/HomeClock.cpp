#include "platform/HomeClock.h"

#include "platform/Clock.h"

#include <QTimeZone>

namespace {
THomeUtcOffset gHomeOffset;
} // namespace

void SetHomeClock(THomeUtcOffset offset) {
  gHomeOffset = std::move(offset);
}

namespace {
// The PC's zone is the home's when their standard offsets agree at `utc`.
bool PcKeepsHomeZone(const THomeOffsets &home, const QDateTime &utc) {
  return QTimeZone::systemTimeZone().standardTimeOffset(utc) == home.Standard;
}
} // namespace

QDateTime HomeTimeOf(const QDateTime &reading) {
  if (!gHomeOffset || !reading.isValid())
    return reading;
  const QDateTime utc = reading.toUTC();
  const THomeOffsets home = gHomeOffset(utc);
  if (PcKeepsHomeZone(home, utc))
    return reading;
  return utc.toOffsetFromUtc(home.Total);
}

QDateTime HomeNow() {
  return HomeTimeOf(CurrentClock().Now());
}

QDateTime HomeDateTime(const QDate &date, const QTime &time) {
  const QDateTime local(date, time);
  if (!gHomeOffset || !local.isValid())
    return local;
  // The wall reading taken as UTC, less the home's offset; a second pass takes
  // the offset in force at the moment found, so the hour after a change is right.
  const QDateTime wall(date, time, Qt::UTC);
  THomeOffsets home = gHomeOffset(wall);
  home = gHomeOffset(wall.addSecs(-home.Total));
  const QDateTime utc = wall.addSecs(-home.Total);
  if (PcKeepsHomeZone(home, utc))
    return local;
  return utc.toOffsetFromUtc(home.Total);
}
