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
// Setting it works out whether the PC's zone is the home's (RefreshHomeZoneMatch).
void SetHomeClock(THomeUtcOffset offset);

// Works out again whether the PC's zone is the home's and holds the answer until
// the next call: at start-up, when the home changes, at each new home day and
// after the program changes the PC's zone. No reader of the present asks again.
void RefreshHomeZoneMatch();
// The held answer: true while a home clock is set and the PC keeps its zone.
bool PcZoneIsHome();
// Whether a home clock is set (SetHomeClock with a function).
bool HomeClockIsSet();

// "Now at home": while the PC's zone is the home's, the PC's own reading, its
// offset at each instant and so its changes at the PC's hour; otherwise the same
// instant, taken from the PC's UTC, on the home's clock by the home's rule. Its
// date() and time() are the home's wall clock and its toUTC() the true instant,
// so every reader of the present time asks this.
QDateTime HomeNow();
// "Today at home": HomeNow()'s date. Every reader of today's date asks this.
QDate HomeToday();
// The same as HomeNow() for any clock reading.
QDateTime HomeTimeOf(const QDateTime &reading);
// The next reading of the present reads the PC's zone again (after the program
// changed it).
void ForgetPcZoneReading();
// Whether the home's clock keeps summer time now: its offset is above its
// standard one (its zone line), whichever clock gives the offset.
bool HomeSummerTimeNow();

// The moment the home's clock reads `date` `time`, on the home's clock as
// HomeTimeOf() shows it: one answer whether the PC's zone is the home's or not. A
// reading the clock skips at the start of summer time is taken by the clock before
// the change (01:30 on London's spring change day is 02:30 summer time); one it
// shows twice when summer time ends is the first, summer-time one. For a clock
// reading the user gives; the present and the day's events travel as instants.
QDateTime HomeDateTime(const QDate &date, const QTime &time);

// The same rule for any clock whose whole offset at each UTC instant `offsetAt`
// gives (seconds east): the UTC instant it reads `date` `time`, the first of two
// in a repeated hour and by the clock before the change in a skipped one. Every
// wall reading turned into an instant, the home's and any place's, goes through
// here, so that two windows never take different passes of one hour. An invalid
// date or time gives an invalid result.
using TUtcOffsetAt = std::function<int(const QDateTime &utc)>;
QDateTime ClockReadingInstant(const TUtcOffsetAt &offsetAt, const QDate &date, const QTime &time);

// The reading `time` of `date` on the home's clock moved onto the clock in force
// at `now` (a HomeNow() value), so that a countdown taken as the difference of two
// readings counts real time across a change of the clock; kept within the day.
// An invalid time comes back as it is.
QTime OnClockInForceAt(const QDate &date, const QTime &time, const QDateTime &now);

// Whether the PC's zone is the home's: on each of the 366 days from the home's
// today, at the home's noon, the PC's offset (`pcOffset`, seconds at a UTC
// instant) is the home's whole offset on the days the home keeps no summer time
// (at or below its standard offset: a clock put back for a season counts) and
// larger than its standard one on the days it does, whatever the hour or the
// amount of the change. The zone database's own standard and summer-time flags
// are not read. `pcStandard`, when given, receives the smallest of the PC's noon offsets.
using TPcUtcOffset = std::function<int(const QDateTime &utc)>;
bool PcZoneMatchesHome(const THomeUtcOffset &home, const TPcUtcOffset &pcOffset,
                       const QDateTime &utc, int *pcStandard = nullptr);
// The zone question's test, worked out afresh for the home clock in use and the
// PC's own zone from now on. False while no home clock is set.
bool PcZoneDiffersFromHome();
