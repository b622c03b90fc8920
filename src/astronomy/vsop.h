#pragma once

// The VSOP87 planetary theory, version D, for the Earth: heliocentric ecliptic
// longitude, latitude and distance referred to the mean equinox of date.

#include "astronomy/moon.h"
#include "astronomy/vsop_earth_tables.h"

#include <memory>

// A series evaluated at one date; the date is set before any series is read.
class TVSOP {
public:
  TDateTime Date = 0;

  TVSOP() = default;
  TVSOP(const TVSOP &) = default;
  TVSOP &operator=(const TVSOP &) = default;
  virtual ~TVSOP() = default;

  // The term at Index of the series of that power of τ; the empty term (all zero)
  // for a negative index, an index at or past the end, or a power without a table.
  virtual TVSOPTerm LongitudeTerm(int Index, int Power) const = 0;
  virtual TVSOPTerm LatitudeTerm(int Index, int Power) const = 0;
  virtual TVSOPTerm RadiusTerm(int Index, int Power) const = 0;

  using TTermAccessor = TVSOPTerm (TVSOP::*)(int Index, int Power) const;

  // τ: Julian millennia from JD 2451545.0 (1 January 2000 12:00).
  long double JulianMillennia() const;
  // Σ over the powers 0..5 of τ^p · Σ A·cos(B + C·τ), × 10^-8: radians for the
  // longitude and latitude, astronomical units for the radius. A series whose
  // Tables gives its tables is summed from them with each cosine in double
  // precision (within 0.01 mas of the long double sum over 1900–2100, the sums
  // kept in long double); any other series is read term by term.
  long double SumSeries(TTermAccessor Accessor) const;

  // The tables behind one of the three accessors, powers 0..5, when the series
  // holds its terms as tables; nullptr to be read through the accessor.
  virtual const TVSOPTable *Tables(TTermAccessor Accessor) const;
  long double Longitude() const { return SumSeries(&TVSOP::LongitudeTerm); }
  long double Latitude() const { return SumSeries(&TVSOP::LatitudeTerm); }
  long double Radius() const { return SumSeries(&TVSOP::RadiusTerm); }

  // From the dynamical ecliptic to the FK5 system; L and B in radians.
  void ToFK5(long double &L, long double &B) const;
};

class TVSOPEarth : public TVSOP {
public:
  TVSOPTerm LongitudeTerm(int Index, int Power) const override;
  TVSOPTerm LatitudeTerm(int Index, int Power) const override;
  TVSOPTerm RadiusTerm(int Index, int Power) const override;
  const TVSOPTable *Tables(TTermAccessor Accessor) const override;
};

struct TEclipticCoordinates {
  long double L = 0; // longitude, degrees in [0, 360)
  long double B = 0; // latitude, degrees
  long double R = 0; // distance, astronomical units
};

// A series class, as the factory that makes one.
using TVSOPClass = std::unique_ptr<TVSOP> (*)();

// The coordinates of a series at a date, FK5-corrected.
TEclipticCoordinates VSOPCoordinates(TVSOPClass SeriesClass, TDateTime Date);

// The Earth's heliocentric coordinates at a date (dynamical time).
TEclipticCoordinates EarthCoordinates(TDateTime Date);
