#include "platform/HomeClock.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace {
THomeUtcOffset gHomeOffset;
// The held answer to "is the PC's zone the home's?".
bool gPcZoneIsHome = false;

// The PC's whole offset from UTC at that instant, as its local clock shows it.
int PcUtcOffset(const QDateTime &utc) {
  return utc.toLocalTime().offsetFromUtc();
}

// The home's whole offset at an instant: the PC's while its zone is the home's
// (or no home is set), otherwise the home's rule.
int HomeOffsetAt(const QDateTime &utc) {
  if (!gHomeOffset || gPcZoneIsHome)
    return PcUtcOffset(utc);
  return gHomeOffset(utc).Total;
}

// The PC's offset at the instants of one second, read once: every reader of the
// present within a tick asks for the same second, and the C library reads the
// zone's file again at each local conversion when TZ names no zone.
// A zone named by TZ is part of the key: a change of it is seen at once.
struct TPcOffsetOfSecond {
  qint64 Second = std::numeric_limits<qint64>::min();
  std::string Zone;
  int Offset = 0;
};
TPcOffsetOfSecond gPcOffsetOfSecond;

int PcUtcOffsetOfSecond(const QDateTime &utc) {
  const qint64 second = utc.toSecsSinceEpoch();
  const char *named = std::getenv("TZ");
  const std::string zone = named ? std::string("=") + named : std::string();
  if (second == gPcOffsetOfSecond.Second && zone == gPcOffsetOfSecond.Zone)
    return gPcOffsetOfSecond.Offset;
  // tzset looks at the zone again (a change of the PC's zone is seen within a
  // second); localtime_r then works from what it found.
  tzset();
  const time_t at = time_t(second);
  struct tm parts {};
  const int offset = localtime_r(&at, &parts) ? int(parts.tm_gmtoff) : 0;
  gPcOffsetOfSecond = {second, zone, offset};
  return offset;
}

// While the zones agree (or no home is set) the PC's own reading stands, its
// changes included; otherwise the instant on the home's clock by the home's rule.
// Either way the result carries its offset, so that no later use of it reads the
// zone again.
QDateTime OnHomeClock(const QDateTime &utc) {
  if (!gHomeOffset || gPcZoneIsHome)
    return utc.toOffsetFromUtc(PcUtcOffsetOfSecond(utc));
  return utc.toOffsetFromUtc(gHomeOffset(utc).Total);
}
} // namespace

void ForgetPcZoneReading() {
  gPcOffsetOfSecond = {};
}

void SetHomeClock(THomeUtcOffset offset) {
  gHomeOffset = std::move(offset);
  RefreshHomeZoneMatch();
}

void RefreshHomeZoneMatch() {
  ForgetPcZoneReading();
  gPcZoneIsHome = false;
  if (!gHomeOffset)
    return;
  gPcZoneIsHome = PcZoneMatchesHome(gHomeOffset, &PcUtcOffset, CurrentClock().Now());
}

bool PcZoneIsHome() {
  return gHomeOffset && gPcZoneIsHome;
}

bool HomeClockIsSet() {
  return bool(gHomeOffset);
}

bool HomeSummerTimeNow() {
  const QDateTime now = HomeNow();
  if (!gHomeOffset)
    return false;
  return now.offsetFromUtc() > gHomeOffset(now.toUTC()).Standard;
}

QDateTime HomeTimeOf(const QDateTime &reading) {
  if (!reading.isValid())
    return reading;
  return OnHomeClock(reading.toUTC());
}

QDateTime HomeNow() {
  const QDateTime utc = CurrentClock().NowUtc();
  return utc.isValid() ? OnHomeClock(utc) : utc;
}

QDate HomeToday() {
  return HomeNow().date();
}

QDateTime HomeDateTime(const QDate &date, const QTime &time) {
  if (!date.isValid() || !time.isValid())
    return QDateTime(date, time);
  return OnHomeClock(ClockReadingInstant(&HomeOffsetAt, date, time));
}

QDateTime ClockReadingInstant(const TUtcOffsetAt &offsetAt, const QDate &date, const QTime &time) {
  if (!offsetAt || !date.isValid() || !time.isValid())
    return {};
  // The reading taken as UTC less each offset in force a day either side of it:
  // no clock changes twice within two days. A moment is the reading's when its
  // own offset is the one taken off.
  const QDateTime wall(date, time, Qt::UTC);
  const int before = offsetAt(wall.addDays(-1));
  const int after = offsetAt(wall.addDays(1));
  const QDateTime byBefore = wall.addSecs(-before);
  const QDateTime byAfter = wall.addSecs(-after);
  const bool beforeFits = offsetAt(byBefore) == before;
  const bool afterFits = offsetAt(byAfter) == after;
  // A reading the clock shows twice, when it is put back, is the first of the
  // two; one it skips, when it is put forward, is the moment it would have been
  // by the clock before the change.
  QDateTime utc = byBefore;
  if (afterFits && (!beforeFits || byAfter < byBefore))
    utc = byAfter;
  return utc;
}

QTime OnClockInForceAt(const QDate &date, const QTime &time, const QDateTime &now) {
  if (!time.isValid() || !date.isValid() || !now.isValid())
    return time;
  const int shift = HomeDateTime(date, time).offsetFromUtc() - now.offsetFromUtc();
  const int seconds = std::clamp(time.msecsSinceStartOfDay() / 1000 - shift, 0, 86399);
  return QTime(0, 0).addSecs(seconds);
}

bool PcZoneMatchesHome(const THomeUtcOffset &home, const TPcUtcOffset &pcOffset,
                       const QDateTime &utc, int *pcStandard) {
  if (!home || !pcOffset || !utc.isValid())
    return false;
  const QDateTime instant = utc.toUTC();
  const THomeOffsets nowAtHome = home(instant);
  const QDate today = instant.addSecs(nowAtHome.Total).date();
  int smallest = 0;
  bool same = true;
  for (int n = 0; n < 366; ++n) {
    // Noon of that day at home, by its standard time.
    const QDateTime noon =
        QDateTime(today.addDays(n), QTime(12, 0), Qt::UTC).addSecs(-nowAtHome.Standard);
    const THomeOffsets atHome = home(noon);
    const int pc = pcOffset(noon);
    smallest = n == 0 ? pc : std::min(smallest, pc);
    // On a summer day any larger offset will do (the amount may differ); on
    // the others the PC keeps the home's whole offset, which lies below its
    // standard one where a clock goes back for a season (Morocco's Ramadan).
    const bool summer = atHome.Total > atHome.Standard;
    if (summer ? pc <= atHome.Standard : pc != atHome.Total)
      same = false;
  }
  if (pcStandard)
    *pcStandard = smallest;
  return same;
}

bool PcZoneDiffersFromHome() {
  return gHomeOffset && !PcZoneMatchesHome(gHomeOffset, &PcUtcOffset, CurrentClock().Now());
}
