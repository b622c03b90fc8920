#pragma once

// Rise, transit and set of the Sun or the Moon on one local day.

namespace lunar {

enum class Body { Moon = 0, Sun = 1 };

// How the clock of the day relates to the zone's standard time. On the first day
// of daylight saving the clock reads standard time before 02:00 and daylight
// time after; on the last day it reads daylight time until 02:00 daylight time
// (01:00 standard) and standard time after. A start day is 23 clock hours long,
// an end day 25.
struct ClockRule {
  double zone = 0;        // hours east of Greenwich, standard time
  bool dstAtNoon = false; // daylight saving in force at noon (the rest of the day)
  bool startDay = false;
  bool endDay = false;
};

// Clock offset from standard time (0 or 1 hour) at a standard-time hour of the day.
double ClockOffsetHours(const ClockRule &rule, double standardHour);

struct Event {
  bool happens = false;
  double jdUt = 0;       // the moment, UT Julian day
  double clockHours = 0; // the clock reading, hours 0..24 from the day's 00:00
  double azimuth = 0;    // degrees from north through east (rise and set only)
};

struct RiseSetDay {
  Event rise, transit, set;
  bool alwaysAbove = false;   // neither rise nor set, and up all day
  double transitAltitude = 0; // geometric altitude at transit (or at midday), degrees
  double declination = 0;     // at transit (or at midday), degrees
  double riseHourAngle = 0;   // 0..180 degrees: half the arc above the rise altitude
  double middayJdUt = 0;      // the UT Julian day of the clock's 12:00
  double distance = 0;        // AU for the Sun, km for the Moon, at midday
};

// The events of the local date (year, month, day) at latitude (north positive)
// and longitude (WEST positive) under the clock rule. Rise and set are the
// moments the body's upper limb meets the horizon with standard refraction: the
// Sun's centre at -0.8333 degrees, the Moon's at 0.7275 x parallax - 0.5667
// degrees. The transit is the upper meridian passage. Only the first event of
// each kind within the clock day is reported.
RiseSetDay ComputeRiseSet(Body body, int year, int month, int day, double latitude,
                          double longitudeWest, const ClockRule &rule);

// Whether the search takes its altitude samples four at a time, the Moon's three
// places of a day at once and its refinements two at a time, which it does on
// processors with the wide vector instructions; the results are the same to the bit either way.
// SetWideLanes turns that off or back on (where the processor allows it) and
// returns what is now in force.
bool WideLanes();
bool SetWideLanes(bool on);

} // namespace lunar
