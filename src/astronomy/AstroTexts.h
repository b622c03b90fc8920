#pragma once

// Astronomical numbers into the words the day view, the one-second tick, the
// Astronomy and Planets pages show: the star sign of a date, the compass point of
// an azimuth, the Sun's and the Moon's distances with their unit, right
// ascension and declination, the solar terms of the equation of time, and the
// length of twilight. Pure routines: every input is an argument.

#include "calendar/CalendarArithmetic.h"

#include <QString>

// The distance units (DistanceUnit): 0 miles, 1 kilometres, 2 Earth radii,
// 3 astronomical units.
inline constexpr int kDistanceMiles = 0;
inline constexpr int kDistanceKilometres = 1;
inline constexpr int kDistanceEarthRadii = 2;
inline constexpr int kDistanceAstronomicalUnits = 3;

// The star sign of day DayOfYear (1..366) of Year: "Capricorn" .. "Sagittarius".
// The ranges follow the calendar dates, so leap years shift them by one from
// 1 March on. A day outside the year leaves Text as it was.
void StarSignName(int Year, int DayOfYear, QString &Text, TCalendarMode Mode = kGregorianView);

// One of the 16 compass points for an azimuth in degrees: "N" from 348.75 up and
// below 11.25 (negative values and NaN too), "NNE" from 11.25, ... "NNW" from
// 326.25. Each lower bound belongs to its sector.
QString CompassPointName(double Azimuth);

// Solar terms (a classical almanac's low-precision solar theory; no reduction
// to 0..360):
// T: Julian centuries since 1900 January 0.5, with its square and cube.
void CenturiesSince1900(double JD, double &T, double &T2, double &T3);
// The obliquity of the ecliptic in degrees.
double MeanObliquity(double T, double T2, double T3);
// The Sun's mean longitude L and mean anomaly M in degrees.
void SolarMeanElements(double T, double T2, double T3, double &L, double &M);
// The three above in order.
void EclipticTerms(double JD, double &T, double &T2, double &T3, double &Epsilon, double &L,
                   double &M);

// The Sun's distance, already in DistanceUnit: miles and kilometres with two
// decimals and the integer part grouped in thousands ("92,955,807.27 miles"),
// Earth radii with 8 decimals, astronomical units with 9; then the unit text.
QString FormatAstroDistance(double Distance, int DistanceUnit);
// The Moon's distance likewise: miles and kilometres with two decimals, grouped
// ("238,855.00 miles"); Earth radii with 8 decimals; any other unit 10 decimals.
QString FormatDistanceWithUnit(double Distance, int DistanceUnit);

// DayLengthText's results. EquationOfTime in hours (signed); TwilightLength in
// hours, 0 when the Sun stays up all day (status 1) or never reaches the
// twilight's zenith distance at that latitude and declination.
struct TDayLength {
  double EquationOfTime = 0;
  double TwilightLength = 0;
};

// The equation of time at JD and the length of twilight of TwilightKind (0 civil,
// 1 nautical, 2 astronomical: zenith distances 96, 102, 108 degrees) for a Sun
// of Declination rising with hour angle RiseHourAngle at Latitude. When there is
// a twilight, Text becomes "(1h 23m)"; otherwise Text is left as it was.
TDayLength DayLengthText(int Status, int TwilightKind, double Latitude, double Declination,
                         double RiseHourAngle, double JD, QString &Text);

// Right ascension in degrees as "  5h 12.34m"; declination as "-23° 30.00'".
QString RightAscensionText(double Degrees);
QString DeclinationText(double Degrees);

// The right ascension and declination message: the date line, then the Sun's
// and the Moon's lines, separated by blank lines ("\r" is a line break).
QString SunMoonRaDecMessage(const QString &DateLine, double SunRA, double SunDec, double MoonRA,
                            double MoonDec);
