#include "platform/HomeClock.h"

#include "platform/Clock.h"

#include <algorithm>
#include <vector>

namespace {
THomeUtcOffset gHomeOffset;

// The PC's whole offset from UTC at that instant, as its local clock shows it.
int PcUtcOffset(const QDateTime &utc) {
  return utc.toLocalTime().offsetFromUtc();
}

// The PC's local reading stands while its offset is the home's; otherwise the
// instant on the home's clock.
QDateTime OnHomeClock(const QDateTime &utc, const THomeOffsets &home) {
  const QDateTime local = utc.toLocalTime();
  if (local.offsetFromUtc() == home.Total)
    return local;
  return utc.toOffsetFromUtc(home.Total);
}
} // namespace

void SetHomeClock(THomeUtcOffset offset) {
  gHomeOffset = std::move(offset);
}

QDateTime HomeTimeOf(const QDateTime &reading) {
  if (!reading.isValid())
    return reading;
  if (!gHomeOffset)
    return reading.toLocalTime();
  const QDateTime utc = reading.toUTC();
  return OnHomeClock(utc, gHomeOffset(utc));
}

QDateTime HomeNow() {
  return HomeTimeOf(CurrentClock().Now());
}

QDate HomeToday() {
  return HomeNow().date();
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
  return OnHomeClock(wall.addSecs(-home.Total), home);
}

namespace {
// The instants within [from, to) at which `offset` changes, to the minute: found
// day by day, then halved down to the minute.
template <typename TOffset>
void AddChanges(const TOffset &offset, const QDateTime &from, const QDateTime &to,
                std::vector<QDateTime> &changes) {
  constexpr qint64 kDay = 86400;
  QDateTime before = from;
  int was = offset(before);
  while (before < to) {
    const QDateTime after = std::min(before.addSecs(kDay), to);
    const int now = offset(after);
    if (now != was) {
      QDateTime low = before, high = after;
      while (low.secsTo(high) > 60) {
        const QDateTime middle = low.addSecs(low.secsTo(high) / 2);
        (offset(middle) == was ? low : high) = middle;
      }
      changes.push_back(high);
      // The search goes on from the change; two changes within one day that
      // cancel out are not seen, but no zone keeps a summer time that short.
      was = offset(high);
      before = high;
      continue;
    }
    before = after;
  }
}
} // namespace

bool ZonesDifferWithinYear(const THomeUtcOffset &home, const TPcUtcOffset &pcOffset,
                           const QDateTime &utc) {
  if (!home || !pcOffset || !utc.isValid())
    return false;
  const QDateTime from = utc.toUTC();
  const QDateTime to = from.addYears(1);
  const auto homeTotal = [&home](const QDateTime &at) { return home(at).Total; };
  std::vector<QDateTime> bounds{from, to};
  AddChanges(homeTotal, from, to, bounds);
  AddChanges(pcOffset, from, to, bounds);
  std::sort(bounds.begin(), bounds.end());
  // Between two neighbouring changes neither zone changes: one look in the middle
  // of each stretch settles it. Stretches under a day lie between two changes of
  // the same day, which count as one.
  constexpr qint64 kDay = 86400;
  for (size_t i = 0; i + 1 < bounds.size(); ++i) {
    const qint64 length = bounds[i].secsTo(bounds[i + 1]);
    if (length < kDay)
      continue;
    const QDateTime middle = bounds[i].addSecs(length / 2);
    if (homeTotal(middle) != pcOffset(middle))
      return true;
  }
  return false;
}

bool PcZoneDiffersFromHome() {
  return ZonesDifferWithinYear(gHomeOffset, &PcUtcOffset, CurrentClock().Now());
}
