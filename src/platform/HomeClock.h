#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <functional>

// The home location's clock: the one answer to "the time at home now" and "the
// date at home today". The PC's clock (platform/Clock.h) gives the instant; the
// home may lie in another zone than the PC, or keep another summer time, and then
// every clock, the live sky, the Sundial, the alarms and the calendar's today show
// that instant on the home's clock.

// How far the home's clock runs ahead of UTC at a UTC instant, in seconds: its
// zone's standard offset, and the whole offset with its daylight saving when that
// is in force.
struct THomeOffsets {
  int Standard = 0;
  int Total = 0;
};
using THomeUtcOffset = std::function<THomeOffsets(const QDateTime &utc)>;

// The home's clock, set once the home location is known (an empty function: none,
// so home time is the PC's local time). The caller keeps what the function reads.
void SetHomeClock(THomeUtcOffset offset);

// "Now at home": the PC's local reading while the PC's whole offset from UTC at
// that instant (standard time and summer time) equals the home's by the home's own
// rule; otherwise the same instant, taken from the PC's UTC, on the home's clock.
// Its date() and time() are the home's wall clock and its toUTC() the true instant,
// so every reader of the present time asks this.
QDateTime HomeNow();
// "Today at home": HomeNow()'s date. Every reader of today's date asks this.
QDate HomeToday();
// The same as HomeNow() for any clock reading.
QDateTime HomeTimeOf(const QDateTime &reading);

// The moment the home's clock reads `date` `time`: the PC's local time while the
// PC's zone agrees with the home's at that moment, otherwise that moment at the
// home's offset.
QDateTime HomeDateTime(const QDate &date, const QTime &time);

// Whether the PC's clock and the home's read differently at any time of the year
// from `utc` on: their offsets from UTC are compared now and after every change of
// either within the coming year. Two changes less than a day apart count as one
// (a home whose rule changes at 02:00 of its standard time beside a PC zone that
// changes at 01:00 UTC on the same day is the same zone). `pcOffset` gives the PC's
// whole offset in seconds at a UTC instant; the home's comes from `home`.
using TPcUtcOffset = std::function<int(const QDateTime &utc)>;
bool ZonesDifferWithinYear(const THomeUtcOffset &home, const TPcUtcOffset &pcOffset,
                           const QDateTime &utc);
// The same for the home clock in use and the PC's own zone, from now on. False
// while no home clock is set.
bool PcZoneDiffersFromHome();
