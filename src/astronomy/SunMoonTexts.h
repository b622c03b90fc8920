#pragma once

// The library's sun and moon results turned into the texts of the day view, the
// Mini-View, the favourite panels, the one-second tick and the printed
// calendars: sunrise, transit and sunset; moonrise, transit and moonset; the
// twilight of a favourite; the dates of the equinoxes and solstices.
//
// The routines take the library (TAstroEntries) and the home's values as
// arguments. SpringChangeFlag is the home's shared flag: the home routines
// recompute it for their date whenever daylight saving is in force at noon of
// that date and leave it as it was otherwise; every library call passes its
// current value.

#include "astronomy/AstroEntries.h"
#include "calendar/CalendarArithmetic.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>

// The home location as these routines read it.
struct TAstroHome {
  double Latitude = 0;  // degrees, north positive
  double Longitude = 0; // degrees, WEST positive
  double Zone = 0;      // hours east of Greenwich, standard time
  int DaylightType = 0; // 0 apply the window, 1 always, 2 or more never
  int DstStartDay = 0;  // the daylight-saving window of the shown year (days of
  int DstEndDay = 0;    // the year; 0 when there is none)
};

// ----------------------------------------------------------- season dates

// The four seasons' numbers for FirstEquinox.
inline constexpr int kMarchEquinox = 0;
inline constexpr int kJuneSolstice = 1;
inline constexpr int kSeptemberEquinox = 2;
inline constexpr int kDecemberSolstice = 3;

struct TSeasonDate {
  int Day = 0, Month = 0, Year = 0;
  int Weekday = 0; // 0 Monday
  int Hour = 0, Minute = 0;
};

// The moment of a season of Year in the zone's standard time: the library's day,
// hour and minute, the season's month (3, 6, 9, 12) and the year asked for.
TSeasonDate SeasonDate(const TAstroEntries &Lib, int Season, int DaylightType, int Jan1Weekday,
                       int Year, double Zone);
TSeasonDate MarchEquinoxDate(const TAstroEntries &Lib, int DaylightType, int Jan1Weekday, int Year,
                             double Zone);
TSeasonDate JuneSolsticeDate(const TAstroEntries &Lib, int DaylightType, int Jan1Weekday, int Year,
                             double Zone);
TSeasonDate SeptemberEquinoxDate(const TAstroEntries &Lib, int DaylightType, int Jan1Weekday,
                                 int Year, double Zone);
TSeasonDate DecemberSolsticeDate(const TAstroEntries &Lib, int DaylightType, int Jan1Weekday,
                                 int Year, double Zone);

// ----------------------------------------------------------- daylight saving

// Daylight saving of one date of the home clock: in force at noon, and whether
// the date is the window's first or last day.
struct THomeDaylight {
  bool AtNoon = false, StartDay = false, EndDay = false;
};

// Works out the date's daylight-saving bytes and, when daylight saving is in
// force at noon, recomputes SpringChangeFlag: 1 on the first day of the window
// in a zone of exactly 0 hours strictly between 49 and 62 degrees north, else 0.
THomeDaylight HomeDaylightOfDate(const TAstroHome &Home, int Day, int Month, int Year,
                                 int &SpringChangeFlag, TCalendarMode Mode = kGregorianView);

// The library's rise-and-set question for a body (1 Sun, 0 Moon) on a date at home.
TRiseSetQuery HomeQuery(int Body, const TAstroHome &Home, int SpringChangeFlag, int Weekday,
                        int Day, int Month, int Year, const THomeDaylight &Dst);

// The library's rise, transit and set of a body (1 Sun, 0 Moon) on a date at
// home, on the home's clock. On the day the home's clock changes each event is
// shown at the reading of its own instant, whatever the hour of the change.
TRiseSetResult HomeRiseAndSet(const TAstroEntries &Lib, int Body, const TAstroHome &Home,
                              int &SpringChangeFlag, int Weekday, int Day, int Month, int Year,
                              TCalendarMode Mode = kGregorianView);

// A clock's whole offset from UTC at a UTC instant, in seconds.
using TUtcOffsetAt = std::function<int(const QDateTime &utc)>;

// A body's rise, transit and set on one date of a clock, each with its instant.
struct TClockDayEvents {
  TRiseSetResult Asked; // the library's answer for the date in standard time
  TRiseSetResult Shown; // the library's slots and order, hours on the clock
  // The UTC instants of Shown's first event, transit and second event; invalid
  // where that slot holds no event.
  std::array<QDateTime, 3> Instants;
};

// The body's rise, transit and set on the date that `Standard` asks for, shown on
// the clock `OffsetAt` at each event's instant: the library is asked in the
// standard time `Standard.Zone` (no summer time) for that date and, while the
// clock's day reaches past the standard one, for the dates either side, and the
// first event of each kind that the clock shows on the date is kept. So an event
// just before the clock's midnight that standard time puts on the next date
// (Morocco's Ramadan hour), or one just after it that standard time puts on the
// date before (summer time), is shown on its own date, and none on the other.
TClockDayEvents RiseAndSetOnClock(const TAstroEntries &Lib, const TRiseSetQuery &Standard,
                                  const TUtcOffsetAt &OffsetAt);

// HomeRiseAndSet's answer with the library's answer it came from, before its
// events were put on the home's clock, and the zone (hours east, summer time
// included) whose clock that answer reads, and the instant of each shown event.
// A quantity at an event is computed at its instant (Instants, in Shown's slots)
// without reading the home's clock back.
struct THomeRiseSet {
  TRiseSetResult Shown, Asked;
  double AskedZone = 0;
  std::array<QDateTime, 3> Instants; // Shown's first event, transit, second event
  bool ReadOnHomeClock = false;      // the events were read on the home's clock
};
THomeRiseSet HomeRiseAndSetWithInstants(const TAstroEntries &Lib, int Body, const TAstroHome &Home,
                                        int &SpringChangeFlag, int Weekday, int Day, int Month,
                                        int Year, TCalendarMode Mode = kGregorianView);

// A moment of the home's standard time (an hour and minute of a date, as the
// library gives a moon phase) on the home's clock: the date and time it reads
// there. Moved by the daylight-saving window of its own date; on the day the
// home's clock changes, and where its summer time is not one hour, read from
// the home's clock at the moment's instant.
struct THomeClockMoment {
  int Day, Month, Year, Hour, Minute;
};
THomeClockMoment StandardMomentOnHomeClock(const TAstroHome &Home, int Hour, int Minute, int Day,
                                           int Month, int Year);

// ----------------------------------------------------------- the Sun

// The sun text layouts.
inline constexpr int kSunTextFull = 1;    // "Sunrise: r, Transit: t, Sunset: s"
inline constexpr int kSunTextCompact = 2; // "r  t  s", or "Above"/"Below"
inline constexpr int kSunTextRiseSet = 3; // "Sunrise: r, Sunset: s"
// Any other kind: "Sunrise: r, Transit: t <library note>, Sunset: s".

struct TSunTexts {
  bool Normal = false; // rise, transit and set all given
  QString SunText, RiseAzimuthText, SetAzimuthText;
  TRiseSetResult Raw; // the library's answer, for callers that need its numbers
  // The instants (UTC) of Raw's rise, transit and set when SunRiseSetText made
  // it; invalid for an event that day lacks.
  std::array<QDateTime, 3> Instants;
};

// The sun text of a RiseAndSet answer. CompactLeadingZero: in the compact layout
// with the 12-hour clock a one-digit transit hour gets a "0" in front, so the
// three times line up in the printed columns.
TSunTexts SunTextsFromResult(const TRiseSetResult &Result, int LayoutKind, bool Use24Hour,
                             bool CompactLeadingZero);

// Sunrise, transit and set at home on a date.
TSunTexts SunRiseSetText(const TAstroEntries &Lib, const TAstroHome &Home, int &SpringChangeFlag,
                         int Weekday, int Day, int Month, int Year, int LayoutKind, bool Use24Hour,
                         TCalendarMode Mode = kGregorianView);

// ----------------------------------------------------------- the Moon

struct TMoonTexts {
  QString Short, Long, Medium;
  int Status = 1;      // the library's status
  bool Normal = false; // the Moon rises or sets and transits that day
  TRiseSetResult Raw;
};

// Where the Moon crosses the meridian at a transit: the azimuth expected there.
// It culminates due south (180) while its declination is below the latitude and
// due north (0) when it is above (southern hemisphere, tropics).
double MeridianAzimuth(double Latitude, double MoonDeclination);

// Is a transit at azimuth MoonAzimuth a real crossing of that meridian? True
// when the rounded azimuth lies within 20 degrees of MeridianAzimuth.
bool TransitOnMeridian(double MoonAzimuth, double Latitude, double MoonDeclination);

// The three moon texts of a RiseAndSet answer. TransitRejected: a midnight
// transit that the azimuth check threw away (statuses 3 and 4 only).
TMoonTexts MoonTextsFromResult(const TRiseSetResult &Result, bool Use24Hour, bool TransitRejected);

// Moonrise, transit and moonset at home on a date. A transit at 00:xx with a
// rise and set later in the day is checked against the Moon's azimuth at that
// moment (NowTimes) and dropped when the Moon is not on its meridian then.
TMoonTexts MoonRiseSetText(const TAstroEntries &Lib, const TAstroHome &Home, int &SpringChangeFlag,
                           int Weekday, int Day, int Month, int Year, bool Use24Hour,
                           TCalendarMode Mode = kGregorianView);

// ----------------------------------------------------------- favourites

struct TLocationSunTexts {
  bool Normal = false;
  QString SunText, TwilightText, RiseAzimuthText, SetAzimuthText;
  // Day fractions (hours / 24) in the place's clock time. The twilight
  // fractions are given only when that end of the twilight falls inside the day.
  double SunriseFraction = 0, SunsetFraction = 0;
  bool TwilightStartValid = false, TwilightEndValid = false;
  double TwilightStartFraction = 0, TwilightEndFraction = 0;
};

// One end of a twilight, at Hours (clock hours, may lie outside 0..24): "N/A"
// when it falls before midnight (Start) or after 23:59 (!Start); else the time
// as "h:mm am" or "hh:mm", and its day fraction.
QString TwilightEndText(double Hours, bool Start, bool Use24Hour, bool &Valid, double &Fraction);

// A favourite's sun text, twilight text and azimuths for a date, on the place's
// own clock: StandardZone is its zone line (hours east), and each event, each
// end of the twilight and each day fraction is read on the clock `OffsetAt` at
// its own instant, whatever changes the clock makes that day. An end of the
// twilight the clock shows on another date is "N/A".
// NowJD: the Julian day of the present moment, for the equation of time.
TLocationSunTexts LocationSunTimesOnClock(const TAstroEntries &Lib, int DaylightType,
                                          int TwilightKind, bool Use24Hour, double NowJD,
                                          int Weekday, int Day, int Month, int Year,
                                          double Latitude, double Longitude, double StandardZone,
                                          const TUtcOffsetAt &OffsetAt, int LayoutKind);

// ----------------------------------------------------------- Mini-View

// The weekday value the Mini-View passes for a day of its month.
int MiniViewWeekdayValue(int Day, int Month, int Year, TCalendarMode Mode);

// The Mini-View's sun line: "Rise: r, Transit: t, Set: s", or "Sun constantly
// above horizon!" / "Sun constantly below horizon!".
QString MiniViewSunText(const TRiseSetResult &Result, bool Use24Hour);
