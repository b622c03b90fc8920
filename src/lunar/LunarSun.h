#pragma once

// The Sun's apparent place, the Earth's orientation (nutation, obliquity,
// sidereal time) and the conversions to the local horizon that both bodies use.
// Angles in degrees, Julian days as noted (TT for positions, UT for the Earth's
// rotation).

namespace lunar {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDeg = kPi / 180.0;
inline constexpr double kAuKm = 149597870.7;
inline constexpr double kEarthRadiusKm = 6378.14;

// Angle reduced into [0, 360).
double Norm360(double degrees);
// Angle reduced into (-180, 180].
double Norm180(double degrees);

struct Nutation {
  double longitude = 0; // delta psi, degrees
  double obliquity = 0; // delta epsilon, degrees
};
Nutation NutationAt(double jdTt);
// Mean obliquity of the ecliptic, degrees.
double MeanObliquity(double jdTt);

// Greenwich apparent sidereal time in degrees at a UT Julian day.
double ApparentSiderealTime(double jdUt);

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

struct Horizontal {
  double altitude = 0; // degrees, geometric (no refraction)
  double azimuth = 0;  // degrees from north through east, [0, 360)
};
// Hour angle H (degrees, west of the meridian), declination and the observer's
// latitude to altitude and azimuth.
Horizontal ToHorizontal(double hourAngle, double declination, double latitude);

} // namespace lunar
