#pragma once

// The astronomy unit: Julian day numbers and calendar dates, the Sun's and the
// Moon's positions and distances, apsides, new moons and eclipses.
//
// Time is one continuous count, the date-time value: days since 30 December 1899
// 00:00 with the time of day as the fraction. The whole unit reads it as
// dynamical time (TT); no difference from universal time is applied anywhere.
// Julian day numbers are JD = date-time value + JDOffset. Angles are degrees.

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

using TDateTime = double;

// ------------------------------------------------------------------ errors

// The conversion error of the date routines. Messages: "Invalid year",
// "Invalid month", "Invalid day", "Date invalid due to calendar change",
// "Negative julian dates not supported".
class EConvertError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The unit's own error, carrying only its message ("Out of range of the algorithm").
class E_OutOfAlgorithmRange : public std::exception {
public:
  explicit E_OutOfAlgorithmRange(std::string Message) : FMessage(std::move(Message)) {}
  const char *what() const noexcept override { return FMessage.c_str(); }

private:
  std::string FMessage;
};

// ------------------------------------------------------------------ constants

// 2451544.5 minus the date-time value of 1 January 2000.
inline constexpr long double JDOffset = 2415018.5L;
// JD of 15 October 1582, the first Gregorian day.
inline constexpr long double ReformJD = 2299160.5L;
// 1 January 2000 00:00 and 1 January 1999 00:00 as date-time values.
inline constexpr TDateTime Epoch2000 = 36526;
inline constexpr TDateTime Epoch1999 = 36161;
// The platform reads the time of day of a negative date-time from the absolute
// value of its fraction (−1.25 is 29 December 1899 06:00).
inline constexpr bool NegativeTimeRule = true;

// The searches (next perigee, new moon, eclipse, ...) accept times of the years
// 1 to 9999: from 1 January 1 (Julian calendar) to 1 January 10000.
inline constexpr TDateTime SearchRangeStart = -693595; // JD 1721423.5
inline constexpr TDateTime SearchRangeEnd = 2958466;   // JD 5373484.5

// ------------------------------------------------------------------ calendar dates

// Years 1..9999; dates from 15 October 1582 are Gregorian, earlier ones Julian.
struct TCalendarDate {
  uint16_t Year = 0;
  uint16_t Month = 0;
  uint16_t Day = 0;
  friend bool operator==(const TCalendarDate &, const TCalendarDate &) = default;
};

// JD at 00:00 (ends in .5) of a date of the Julian / the Gregorian calendar.
// Raise EConvertError for a year outside 1..9999, a month outside 1..12 or a day
// that the month does not have in that calendar.
long double JulianCalendarToJD(uint16_t Year, uint16_t Month, uint16_t Day);
long double GregorianCalendarToJD(uint16_t Year, uint16_t Month, uint16_t Day);
// Julian calendar before Reform, Gregorian from it; a date in the gap raises
// "Date invalid due to calendar change".
long double CalendarDateToJD(uint16_t Year, uint16_t Month, uint16_t Day, long double Reform);

// The calendar date of a JD (the fraction of the day is dropped). A negative JD
// raises "Negative julian dates not supported"; a JD whose year lies outside
// 1..9999 (or that is not a number) raises "Invalid year".
TCalendarDate JDToJulianCalendar(long double JD);
TCalendarDate JDToGregorianCalendar(long double JD);
TCalendarDate JDToCalendarDate(long double JD, long double Reform);

// Calendar dates under ReformJD to and from date-time values.
TDateTime EncodeCalendarDate(uint16_t Year, uint16_t Month, uint16_t Day);
TCalendarDate DecodeCalendarDate(TDateTime Value);

// The platform date-time (proleptic Gregorian, negative values with the absolute
// fraction as the time of day) whose calendar reading is the unit's date and time
// of Value. Raises EConvertError where the platform has no such date (29 February
// of a Julian leap year that the Gregorian calendar skips).
TDateTime JulianDayToDateTime(TDateTime Value);

// ------------------------------------------------------------------ Sun and Moon

// Nutation in longitude Δψ, degrees (IAU 1980, the 31 largest terms).
long double NutationInLongitude(TDateTime t);

struct TSunPosition {
  long double Longitude = 0; // apparent geocentric longitude, degrees in [0, 360)
  long double Distance = 0;  // km
};

// The Sun's apparent geocentric longitude (VSOP87D with FK5 correction,
// aberration and nutation) and its distance.
TSunPosition SunPosition(TDateTime t);
long double SunDistanceAU(TDateTime t);

// Distance between the centres of the Earth and the Moon, km.
long double MoonDistanceKm(TDateTime t);

// The mean time (date-time) of the perigee (Apogee false) or apogee of the
// anomalistic month nearest t.
TDateTime PerigeeOrApogee(bool Apogee, TDateTime t);
// The mean time of the Earth's perihelion (Aphelion false) or aphelion nearest t,
// without planetary corrections.
TDateTime PerihelionOrAphelion(bool Aphelion, TDateTime t);

// The first event at or after t. Empty ("not found") for a t that is not a
// number or lies outside SearchRangeStart..SearchRangeEnd; the caller shows "N/A".
std::optional<TDateTime> NextPerigee(TDateTime t);
std::optional<TDateTime> NextApogee(TDateTime t);
std::optional<TDateTime> NextPerihelion(TDateTime t);
std::optional<TDateTime> NextAphelion(TDateTime t);

// ------------------------------------------------------------------ phases and eclipses

enum TPhaseKind : int { pkNewMoon = 0, pkFullMoon = 4 };

// The mean elements of the lunation nearest t (k = 0: new moon of 6 January 2000).
// Angles in degrees, not reduced.
struct TMeanPhase {
  long double k = 0;      // lunation number, + 0.5 for a full moon
  long double T = 0;      // k / 1236.85
  long double JDE = 0;    // mean phase time, JD
  long double M = 0;      // Sun's mean anomaly
  long double MPrime = 0; // Moon's mean anomaly
  long double F = 0;      // Moon's argument of latitude
  long double Omega = 0;  // longitude of the ascending node
  long double E = 0;      // eccentricity factor of the lunation (from T)
};

TMeanPhase MeanPhase(TPhaseKind Kind, TDateTime t);

// The new moon of the lunation nearest t.
TDateTime NewMoon(TDateTime t);
// The latest new moon at or before t / the first at or after t; empty for a t
// outside the search range.
std::optional<TDateTime> LastNewMoon(TDateTime t);
std::optional<TDateTime> NextNewMoon(TDateTime t);

enum TEclipseKind : int {
  ekNone = 0,
  ekPartial = 1,
  ekNonCentral = 2,   // solar only
  ekAnnular = 3,      // solar only
  ekAnnularTotal = 4, // solar only
  ekTotal = 5,
  ekPenumbral = 6, // lunar only
};

// The eclipse at the new moon (Solar) or full moon of the lunation that the
// rounded count picks from t; t becomes the time of that new or full moon (the
// uncorrected mean time when the Moon is too far from its node for an eclipse).
TEclipseKind EclipseAtLunation(TDateTime &t, bool Solar);

// The eclipse kind of the first new moon (Solar) or full moon at or after t;
// t becomes its time. Empty, t unchanged, for a t outside the search range.
// Callers that want the next real eclipse call again from the returned time
// plus 28 days until a kind they want comes back.
std::optional<TEclipseKind> NextEclipse(TDateTime &t, bool Solar);
