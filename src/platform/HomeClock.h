#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <functional>

// The home location's clock. The PC's clock (platform/Clock.h) gives the instant;
// the home may lie in another zone than the PC, and then every clock, the live sky,
// the Sundial and the alarms show that instant on the home's clock.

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

// "Now at home": the current clock's reading while the PC's zone is the home's
// (the same standard offset, the test the zone question makes); otherwise the
// same instant, taken from the PC's UTC, on the home's clock. Its date() and time() are the home's
// wall clock and its toUTC() the true instant, so every reader of the present time asks this.
QDateTime HomeNow();
// The same for any clock reading.
QDateTime HomeTimeOf(const QDateTime &reading);

// The moment the home's clock reads `date` `time`: a local time while the PC's
// zone is the home's, otherwise that moment at the home's offset.
QDateTime HomeDateTime(const QDate &date, const QTime &time);
