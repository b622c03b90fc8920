#pragma once

// The words of the real-time sun and moon block of the one-second tick, and the
// twilight of the day view: twilight times with their day fractions, the
// equation of time, distances in the chosen unit, the next perihelion, aphelion,
// perigee and apogee refined to the minute, the next solar and lunar eclipse with
// the days to go, and the week and day count of today. Pure routines: the clock,
// the home and the options are arguments.

#include "astronomy/moon.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// ----------------------------------------------------------- twilight

// Twilight of Length hours before a rise at RiseHours and after a set at SetHours
// (clock hours with minutes as fractions). Length 0 means no twilight (None).
// A start before midnight or an end after 23:59 is "N/A" and has no fraction.
struct TTwilightTimes {
  bool None = true;
  QString Start, End;
  bool StartValid = false, EndValid = false;
  double StartFraction = 0, EndFraction = 0; // (hours + minutes / 60) / 24
};
TTwilightTimes TwilightTimes(double RiseHours, double SetHours, double Length, bool Use24Hour);
// The same on the home's clock of Date, each end read at its own instant: the
// rise's and the set's instants moved by the twilight's length (an invalid
// instant: the clock hours given). On a day the home's clock changes, the change
// may fall between an end of the twilight and its event.
TTwilightTimes TwilightTimesOnHomeClock(const QDate &Date, const QDateTime &RiseInstant,
                                        const QDateTime &SetInstant, double RiseHours,
                                        double SetHours, double Length, bool Use24Hour);

// The day view's twilight: "Twilight: 05:12, 21:03", "Twilight: N/A, 21:03", or
// "Twilight: N/A" when there is none.
QString DayViewTwilightText(const TTwilightTimes &Times);

// The Astronomy page's twilight line: "Twilight Start: s, Civil Twilight: (1h 2m),
// Twilight End: e", or "Twilight Start: N/A, Twilight End: N/A" when there is none.
// KindText is the day length routine's text, TwilightKind 0 civil .. 2 astronomical.
QString TwilightStartEndText(const TTwilightTimes &Times, int TwilightKind,
                             const QString &KindText);

// ----------------------------------------------------------- numbers

// Value's decimal text of at least Width characters with Decimals decimals
// (right-aligned): FixedText(5.25, 3, 1) is "5.3"... as the run-time library rounds.
QString FixedText(double Value, int Width, int Decimals);

// ", Time Eq: -3 mins 5 secs" from the equation of time in hours: the whole minutes
// with their sign and the absolute whole seconds of the rest.
QString EquationOfTimeText(double Hours);

// The Sun's distance (astronomical units) and the Moon's (kilometres) in
// DistanceUnit: 0 miles, 1 kilometres, 2 Earth radii, 3 astronomical units.
double SunDistanceInUnit(double AU, int DistanceUnit);
double MoonDistanceInUnit(double Km, int DistanceUnit);

// ----------------------------------------------------------- moments

// "Wednesday, 8 April 2026 at 14:05" (Use24Hour) or "... at 2:05 pm": the moment
// read through the astronomy unit's calendar. A moment the calendar cannot hold
// gives "N/A".
QString EventDateTimeText(bool Use24Hour, TDateTime Moment);

// The extreme of Distance near T0, to the minute: hourly steps from the whole
// day of T0 minus two days while the distance keeps falling (Greatest: rising),
// at most 120; then steps of a minute from an hour before the best, at most 180.
// The step where that scan stops is found by halving, which gives the same step
// wherever the distance has one extreme in the window, with at most 16 and 18
// distances for the two stages instead of one per step.
TDateTime RefineApsis(const std::function<double(TDateTime)> &Distance, TDateTime T0,
                      bool Greatest);

// The home's clock reading at the universal time Ut, on the clock in force at
// that instant (HomeTimeOf): the moment's own year and change, the home's own
// amount of summer time, a season below its zone line.
TDateTime HomeClockTimeAt(TDateTime Ut);

// "Next Perigee: Wed, 8 April 2026 at 14:05, Distance: <text>"; Name is
// "Perihelion", "Aphelion", "Perigee" or "Apogee". No moment gives "... N/A".
QString ApsisText(const QString &Name, std::optional<TDateTime> Moment, bool Use24Hour,
                  const QString &DistanceText);

// ----------------------------------------------------------- eclipses

struct TComingEclipse {
  int Kind = 0;         // 1..6 as the astronomy unit numbers them
  TDateTime Moment = 0; // home clock time, the summer hour added when in force
  int Days = 0;         // from Today to the eclipse's date, 0 or more
};

// The first solar (Solar) or lunar eclipse whose home-clock date is Today or
// later, searched from 1 January of Today's year in steps of at least 28 days,
// each moment put on the home's clock by `ToClock` (a universal time to the
// clock's reading, as HomeClockTimeAt). `Search` is the lunation search
// (NextEclipse's contract: the kind at the first new or full moon at or after
// t, t moved to its time; empty when t is out of range). Whatever it answers,
// it is asked at most kEclipseSearchSteps times (about nine years), and no
// eclipse found gives an empty result.
using TEclipseSearch = std::function<std::optional<TEclipseKind>(TDateTime &, bool)>;
inline constexpr int kEclipseSearchSteps = 120;
using TUtToClock = std::function<TDateTime(TDateTime Ut)>;
std::optional<TComingEclipse> FindComingEclipse(bool Solar, TDateTime Today,
                                                const TUtToClock &ToClock,
                                                const TEclipseSearch &Search);

// "Total Solar Eclipse: Monday, 12 August 2026 at 18:46 (126 days)", " (1 day)",
// " (Today)"; no eclipse gives "Solar Eclipse: N/A" / "Lunar Eclipse: N/A".
QString EclipseText(bool Solar, const std::optional<TComingEclipse> &Eclipse, bool Use24Hour);

// ----------------------------------------------------------- today

// "Week: 15, Days Gone: 98, Days Left: 267; Star Sign: Aries" for a date.
QString WeekAndDayCountText(int Day, int Month, int Year, bool WeekStartsSunday);

// ----------------------------------------------------------- the sky now

// "123.4° SE": an azimuth written 3.1 with its compass point.
QString AzimuthCompassText(double Azimuth);
// "38.5° Up" / "-4.0° Down": an altitude written 3.1 and whether it grows.
QString AltitudeTrendText(double Altitude, bool Up);
// "Sun's Azimuth: 123.4° SE, Sun's Altitude: 38.5° (Up)"; Body "Sun" or "Moon".
QString SkyPositionText(const QString &Body, double Azimuth, double Altitude, bool Up);
// The Mini-View's line of both bodies: "Az: 123.4°, Alt: 38.5°, MAz: ..., MAlt: ...°".
QString MiniViewPositionText(double SunAzimuth, double SunAltitude, double MoonAzimuth,
                             double MoonAltitude);
// "Moon's Illuminated Fraction: 72.50%, Moon's Angle Of Tilt: 30.00°".
QString IlluminationText(double LitPercent, double Tilt);
// A tilt from the library brought below 360 (one turn off when above 360).
double TiltBelow360(double Tilt);

// The Sun's altitude at today's transit, "Sun's Altitude at Transit: 61.2° (180.0°)",
// empty without a transit; the Moon's likewise, "Altitude at Transit: N/A" without.
QString SunTransitAltitudeText(std::optional<double> Altitude);
QString MoonTransitAltitudeText(std::optional<double> Altitude);

// "Azimuth at rise: 87.2° E, Azimuth at set: 272.8° W"; NoRiseOrSet gives
// "Azimuth at rise: N/A, Azimuth at set: N/A".
QString SunRiseSetAzimuthText(bool NoRiseOrSet, double RiseAzimuth, double SetAzimuth);
// The Moon's azimuths at its first and second event of the day in the library's
// order: status 1 "... N/A, ... N/A"; status 2 or 4 (the set first) "Azimuth at
// set: ..., Azimuth at rise: ..."; otherwise rise first. An event that does not
// happen that day (empty) reads "N/A".
QString MoonRiseSetAzimuthText(int Status, std::optional<double> FirstAzimuth,
                               std::optional<double> SecondAzimuth);

// The Sun's lines of a day without rise or set (status 1 or 2): the long form
// "The Sun is constantly above the horizon!" and the short "Sun constantly above
// the horizon!", "below" when it stays down.
QString SunConstantLongText(bool Above);
QString SunConstantShortText(bool Above);
// "Sunrise: 06:12, Transit: 12:04 <note>, Sunset: 18:01", the note being the
// library's text.
QString SunRiseTransitSetText(const QString &Rise, const QString &Transit, const QString &Set,
                              const QString &LibraryNote);

// The Calendar page's real-time line: "JD: 2460371.916667, Sun: <text>, Moon: <text>".
QString RealTimeDistanceText(double NowJD, const QString &SunText, const QString &MoonText);
