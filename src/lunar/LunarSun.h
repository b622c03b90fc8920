#pragma once

// The Sun's apparent place, the Earth's orientation (nutation, obliquity,
// sidereal time) and the conversions to the local horizon that both bodies use.
// Angles in degrees, Julian days as noted (TT for positions, UT for the Earth's
// rotation).

#include <cmath>

namespace lunar {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDeg = kPi / 180.0;
inline constexpr double kAuKm = 149597870.7;
inline constexpr double kEarthRadiusKm = 6378.14;

// Angle reduced into [0, 360).
inline double Norm360(double degrees) {
  // Within two turns one subtraction is exact and gives what fmod gives; fmod
  // itself is slow and this runs hundreds of times for every rise and set
  // (inline here for that reason).
  double r;
  if (degrees > -720.0 && degrees < 720.0) {
    r = degrees;
    if (r >= 360.0)
      r -= 360.0;
    else if (r <= -360.0)
      r = r == -360.0 ? -0.0 : r + 360.0;
  } else if (std::fabs(degrees) < 0x1p50) {
    // Sidereal times run to hundreds of thousands of degrees. x - 360k, with k
    // the whole turns, is exact: 360k is a whole number, x a multiple of its last
    // place (an eighth or less here), and the difference is smaller than x. A k
    // one turn too many (x / 360 rounded up to a whole number) is put right by
    // one turn, exactly too, since the result is fmod's, which is exact.
    const double turns = std::trunc(degrees / 360.0);
    r = degrees - turns * 360.0;
    if (degrees > 0 ? r < 0 : r > 0)
      r += degrees > 0 ? 360.0 : -360.0;
    if (r == 0)
      r = std::copysign(0.0, degrees);
  } else {
    r = std::fmod(degrees, 360.0);
  }
  if (r < 0)
    r += 360.0;
  return r >= 360.0 ? 0.0 : r;
}

// Angle reduced into (-180, 180].
inline double Norm180(double degrees) {
  const double r = Norm360(degrees);
  return r > 180.0 ? r - 360.0 : r;
}

struct Nutation {
  double longitude = 0; // delta psi, degrees
  double obliquity = 0; // delta epsilon, degrees
};
Nutation NutationAt(double jdTt);
// Mean obliquity of the ecliptic, degrees.
double MeanObliquity(double jdTt);

// Greenwich apparent sidereal time in degrees at a UT Julian day.
double ApparentSiderealTime(double jdUt);

// The same two with the fast sines and cosines (within two ulps of the C
// library's), for the rise and set search.
Nutation SearchNutationAt(double jdTt);
double SearchApparentSiderealTime(double jdUt);

struct Ecliptic {
  double longitude = 0; // degrees
  double latitude = 0;  // degrees
};
struct Equatorial {
  double rightAscension = 0; // degrees, [0, 360)
  double declination = 0;    // degrees
};
// Apparent ecliptic to apparent equatorial place with the true obliquity.
Equatorial EclipticToEquatorial(const Ecliptic &ecliptic, double trueObliquity);

struct SunPlace {
  Ecliptic ecliptic;     // apparent, of date
  Equatorial equatorial; // apparent, of date
  double distanceAu = 0;
};
// The Sun's apparent geocentric place at a TT Julian day, good to about 0.01°.
SunPlace SunAt(double jdTt);

// The same conversion and place with the fast sines and cosines (within two ulps
// of the C library's), for the places the rise and set search interpolates.
Equatorial SearchEclipticToEquatorial(const Ecliptic &ecliptic, double trueObliquity);
SunPlace SearchSunAt(double jdTt);

struct Horizontal {
  double altitude = 0; // degrees, geometric (no refraction)
  double azimuth = 0;  // degrees from north through east, [0, 360)
};
// Hour angle H (degrees, west of the meridian), declination and the observer's
// latitude to altitude and azimuth.
Horizontal ToHorizontal(double hourAngle, double declination, double latitude);
// Its altitude and its azimuth apart, with the sine and cosine of the latitude
// given, for a search at one place: with std::sin and std::cos of latitude·kDeg
// they are ToHorizontal's to the bit.
double HorizontalAltitude(double hourAngle, double declination, double sinLatitude,
                          double cosLatitude);
double HorizontalAzimuth(double hourAngle, double declination, double sinLatitude,
                         double cosLatitude);

} // namespace lunar
