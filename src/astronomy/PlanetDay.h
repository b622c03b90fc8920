#pragma once

// A planet's day at home: its rise, transit and set on one date of the home's
// clock, each worked out as the instant it happens and shown on the clock in force
// at that instant, whatever changes the clock makes that day. The Planets page and
// the "1 Month + Planets" report both ask this.

#include "astronomy/U_Astronomy.h"

#include <QDateTime>
#include <QTime>

#include <functional>

// A clock's reading at a UTC instant: its date, time and offset from UTC (the
// home's clock for the page and the report).
using TClockAt = std::function<QDateTime(const QDateTime &utc)>;

// The astronomy object set to the instant that `reading` names (a clock reading
// with its offset from UTC): the reading's date, its offset as the zone and its
// time of day, so that no summer-time hours are added again.
void SetAstronomyReading(TAstronomy &astronomy, const QDateTime &reading);

// One event of the day: its instant (UTC) and its time on the clock in force then.
// An event the clock shows on the next date (on the day the clock goes forward,
// the method's day by the date's first offset runs an hour into the next date)
// belongs to that date: OnDate is false, and the date shows none.
struct TPlanetDayEvent {
  QDateTime Instant;
  QTime Shown;
  bool OnDate = true;
};

struct TPlanetDay {
  TPlanetDayEvent Rise, Transit, Set;
  long double AzimuthRise = 0, AzimuthSet = 0; // degrees, as the rise-and-set method gives them
  TCoordinate TransitHorizon; // azimuth and altitude at the transit's instant, degrees
};

// Planet 0..7 (Mercury to Pluto) on the date of `dayStart`, the clock's first
// reading of that date (its midnight, or the reading after a skipped one), at the
// astronomy object's location; `clockAt` shows each event's instant. The object is
// left at the transit's instant.
TPlanetDay PlanetDayEvents(TAstronomy &astronomy, int planet, const QDateTime &dayStart,
                           const TClockAt &clockAt);
