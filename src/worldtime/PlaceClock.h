#pragma once

#include "worldtime/DaylightSavingRule.h"
#include "worldtime/LocationRecord.h"
#include "worldtime/TimeZoneList.h"

#include <QDateTime>
#include <QTimeZone>

// How a place's clock runs. A shipped place, while its record is the one shipped
// (the same zone line and rule), keeps the clock of its zone in the system's zone
// database: its offset at every instant, every change at the instant the database
// gives (Morocco's Ramadan hour, Lord Howe Island's half hour, Cuba's midnight
// change). Any other place (one the user defined, even with a shipped place's
// name and coordinates, a shipped one whose zone line or rule the user changed,
// or one whose zone this system lacks) keeps its record's zone line and rule,
// changing by one hour at the hour its region's law sets.
struct TPlaceClock {
  int StandardSeconds = 0; // the record's zone line, seconds east of Greenwich
  QTimeZone Zone;          // the shipped place's zone; invalid: the rule below
  bool KeepsDaylightSaving = false;
  TDaylightSavingRule Rule; // all 0 without daylight saving
  TChangeHour ChangeHour = TChangeHour::StandardTwo;

  bool OnZoneClock() const { return Zone.isValid(); }

  friend bool operator==(const TPlaceClock &, const TPlaceClock &) = default;
};

// The clock of a record: the zone the zone list's shipped places give it, else
// its zone line and rule. Only here is a place's zone read, when its clock is
// first needed.
TPlaceClock PlaceClockOf(const TLocationRecord &record, const TTimeZoneList &zones);

// How far the place's clock runs ahead of UTC at the instant `utc`, in seconds.
// `daylightType` is the "Daylight Type: " choice: 0 takes the zone's offset or
// the rule's window, 1 always adds the hour to the zone line, 2 or more keeps the
// zone line all year.
int PlaceUtcOffset(const TPlaceClock &clock, int daylightType, const QDateTime &utc);

// The place's standard offset at `utc`, seconds east: its record's zone line,
// for a place on its zone's clock moved by the change in the zone's standard
// offset between `utc` and now (Almaty's +6 of 2023 where its line is +5 today,
// Asuncion's -4 where it is -3; Dublin and Casablanca unchanged). Only that change
// is taken from the database, never its standard offset itself, which follows
// its daylight flags and would call Dublin's summer its standard time.
int PlaceStandardSecondsAt(const TPlaceClock &clock, const QDateTime &utc);

// Whether the place keeps summer time at `utc`: its offset then is above its
// standard offset then (PlaceStandardSecondsAt). The zone database's own daylight
// flags are never read: they call Dublin's winter and Morocco's Ramadan summer
// time, when the clock is at or below its standard time.
bool PlaceSummerTimeAt(const TPlaceClock &clock, int daylightType, const QDateTime &utc);

// The place's daylight-saving window of `year` in days of the year: for a zone,
// the day its clock goes above its standard offset of the day (PlaceStandardSecondsAt)
// and the day it comes back (the
// first of each in the year; a start after the end is a southern summer across
// the new year); no window (0 and 0) for a zone never above its zone line that
// year (Morocco), for a place without a rule and for `daylightType` 2 or more.
TDaylightWindow PlaceDaylightWindow(const TPlaceClock &clock, int daylightType, int year);

// The instant a zone's clock reads the start of `hour` (0..23) on the given date
// (an invalid date reads as 1 January 2000): as every wall reading is taken
// (ClockReadingInstant), the first of two in a repeated hour and by the clock
// before the change in a skipped one.
QDateTime ZoneReadingInstant(const QTimeZone &zone, int year, int month, int day, int hour);
