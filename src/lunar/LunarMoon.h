#pragma once

// The Moon's apparent geocentric place, distance and lit fraction, and the angle
// of its bright limb as an observer sees it.

#include "lunar/LunarSun.h"

namespace lunar {

struct MoonPlace {
  Ecliptic ecliptic;     // apparent, of date, degrees
  Equatorial equatorial; // apparent, of date, degrees
  double distanceKm = 0; // centre of the Earth to centre of the Moon
  double parallax = 0;   // equatorial horizontal parallax, degrees
};
// The Moon at a TT Julian day, good to about 10" in longitude and 4" in latitude.
MoonPlace MoonAt(double jdTt);
// The same with the fast sines and cosines (within two ulps of the C library's),
// for the places the rise and set search interpolates.
MoonPlace SearchMoonAt(double jdTt);
// SearchMoonAt of two instants at once, each place to the bit as SearchMoonAt
// gives it.
void SearchMoonAtTwo(double jdTt0, double jdTt1, MoonPlace &place0, MoonPlace &place1);
// SearchMoonAt of three instants at once with the processor's wide vector
// instructions, each place to the bit as SearchMoonAt gives it; false (and
// nothing done) where the processor lacks them.
bool SearchMoonAtThree(const double (&jdTt)[3], MoonPlace (&places)[3]);

// Phase angle (degrees, 0 at full moon) and lit fraction 0..1 from the two
// geocentric places.
double PhaseAngle(const MoonPlace &moon, const SunPlace &sun);
double IlluminatedFraction(const MoonPlace &moon, const SunPlace &sun);
// The Moon's lit fraction 0..1 at a TT Julian day.
double IlluminatedFractionAt(double jdTt);

// Position angle of the Moon's bright limb, degrees from the north point of the
// disk through east, [0, 360).
double BrightLimbAngle(const MoonPlace &moon, const SunPlace &sun);

// The Moon's topocentric altitude (no refraction) from its geocentric altitude
// and distance.
double TopocentricAltitude(double geocentricAltitude, double distanceKm);

} // namespace lunar
