// The Sun's apparent longitude and distance from VSOP87D (Astronomical Algorithms,
// J. Meeus, 2nd ed., ch. 25 and 32), nutation in longitude after the IAU 1980
// theory (ch. 22), the Moon's distance from the truncated ELP-2000/82 series
// (ch. 47), mean lunar apsides (ch. 50) and the Earth's mean perihelion and
// aphelion (ch. 38).

#include "astronomy/ah_math.h"
#include "astronomy/moon.h"
#include "astronomy/moon_tables.h"
#include "astronomy/vsop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr long double KmPerAU = 149597869;

// Julian centuries of dynamical time from 1 January 2000 12:00.
long double CenturiesFromJ2000(TDateTime t) {
  return (static_cast<long double>(t) + JDOffset - 2451545) / 36525;
}

bool InSearchRange(TDateTime t) {
  return t >= SearchRangeStart && t <= SearchRangeEnd;
}

// s = t − back, then the event nearest s, stepping s on until the event is at or
// after t. A step shorter than the events' period never steps over one. Three
// rounds suffice for any t; the cap only guards the bound.
template <class Event>
std::optional<TDateTime> FirstAtOrAfter(TDateTime t, long double back, long double step,
                                        Event event) {
  if (!InSearchRange(t))
    return std::nullopt;
  long double s = t - back;
  TDateTime r = static_cast<TDateTime>(s);
  for (int round = 0; r < t; ++round) {
    if (round == 8)
      return std::nullopt;
    r = event(static_cast<TDateTime>(s));
    s += step;
  }
  return r;
}

// The last few positions worked out, by instant. One refresh or one tick asks
// for the Sun and the Moon at the same moment from several places (the
// distance texts, an apsis found and then its distance, a season's moment and
// its text); the answer depends on the instant alone.
template <class Value> class TInstantCache {
public:
  const Value *Find(TDateTime t) const {
    for (std::size_t i = 0; i < Used; ++i)
      if (Keys[i] == t)
        return &Values[i];
    return nullptr;
  }
  const Value &Keep(TDateTime t, const Value &v) {
    const std::size_t slot = Next;
    Keys[slot] = t;
    Values[slot] = v;
    Next = (Next + 1) % kSize;
    Used = std::min(Used + 1, kSize);
    return Values[slot];
  }

private:
  static constexpr std::size_t kSize = 8;
  std::array<TDateTime, kSize> Keys{};
  std::array<Value, kSize> Values{};
  std::size_t Used = 0, Next = 0;
};

TSunPosition ComputeSunPosition(TDateTime t);
long double ComputeMoonDistanceKm(TDateTime t);

} // namespace

long double NutationInLongitude(TDateTime t) {
  const long double T = CenturiesFromJ2000(t);
  const long double T2 = T * T;
  const long double T3 = T2 * T;
  const long double D = PutIn360(297.85036L + 445267.11148L * T - 0.0019142L * T2 + T3 / 189474);
  const long double M = PutIn360(357.52772L + 35999.05034L * T - 0.0001603L * T2 - T3 / 300000);
  const long double MPrime =
      PutIn360(134.96298L + 477198.867398L * T + 0.0086972L * T2 + T3 / 56250);
  const long double F = PutIn360(93.27191L + 483202.017538L * T - 0.0036825L * T2 + T3 / 327270);
  const long double Omega = PutIn360(125.04452L - 1934.136261L * T + 0.0020708L * T2 + T3 / 450000);
  long double sum = 0;
  for (const TNutationTerm &term : NutationTerms) {
    const long double argument =
        term.D * D + term.M * M + term.MPrime * MPrime + term.F * F + term.Omega * Omega;
    sum += (term.S + term.SPrime * T) * SinDeg(argument);
  }
  return sum * 0.0001L / 3600;
}

TSunPosition SunPosition(TDateTime t) {
  thread_local TInstantCache<TSunPosition> kept;
  if (const TSunPosition *found = kept.Find(t))
    return *found;
  return kept.Keep(t, ComputeSunPosition(t));
}

long double MoonDistanceKm(TDateTime t) {
  thread_local TInstantCache<long double> kept;
  if (const long double *found = kept.Find(t))
    return *found;
  return kept.Keep(t, ComputeMoonDistanceKm(t));
}

namespace {

TSunPosition ComputeSunPosition(TDateTime t) {
  const TEclipticCoordinates earth = EarthCoordinates(t);
  long double lambda = earth.L + 180;
  // The FK5 correction is taken again on the geocentric longitude, on top of the
  // one EarthCoordinates applies (the latitude it would also move is not used).
  lambda -= 0.09033L / 3600;
  // Aberration.
  lambda -= (20.4898L / 3600) / earth.R;
  TSunPosition p;
  p.Longitude = PutIn360(PutIn360(lambda) + NutationInLongitude(t));
  p.Distance = earth.R * KmPerAU;
  return p;
}

long double ComputeMoonDistanceKm(TDateTime t) {
  const long double T = CenturiesFromJ2000(t);
  const long double T2 = T * T;
  const long double T3 = T2 * T;
  const long double T4 = T3 * T;
  const long double D =
      297.8502042L + 445267.1115168L * T - 0.00163L * T2 + T3 / 545868 - T4 / 113065000;
  const long double M = 357.5291092L + 35999.0502909L * T - 0.0001536L * T2 + T3 / 24490000;
  const long double MPrime =
      134.9634114L + 477198.8676313L * T + 0.008997L * T2 + T3 / 69699 - T4 / 1471200;
  const long double F =
      93.2720993L + 483202.0175273L * T - 0.0034029L * T2 - T3 / 3526000 + T4 / 863310000;
  const long double E = 1 - 0.002516L * T - 0.0000074L * T2;
  long double sum = 0;
  for (const TMoonDistanceTerm &term : MoonDistanceTerms) {
    long double c = term.Coefficient;
    if (std::abs(term.M) == 1)
      c *= E;
    else if (std::abs(term.M) == 2)
      c *= E * E;
    sum += c * CosDeg(term.D * D + term.M * M + term.MPrime * MPrime + term.F * F);
  }
  return 385000.56L + sum / 1000;
}

} // namespace

long double SunDistanceAU(TDateTime t) {
  return SunPosition(t).Distance / KmPerAU;
}

TDateTime PerigeeOrApogee(bool Apogee, TDateTime t) {
  long double k = RoundHalfEven(((t - Epoch1999) / 365.25L - 0.97L) * 13.2555L);
  if (Apogee)
    k += 0.5L;
  const long double T = k / 1325.55L;
  const long double T2 = T * T;
  const long double T3 = T2 * T;
  const long double T4 = T3 * T;
  long double JDE =
      2451534.6698L + 27.55454988L * k - 0.0006886L * T2 - 0.000001098L * T3 + 0.0000000052L * T4;
  const long double D =
      171.9179L + 335.9106046L * k - 0.010025L * T2 - 0.00001156L * T3 + 0.000000055L * T4;
  const long double M = 347.3477L + 27.1577721L * k - 0.0008323L * T2 - 0.000001L * T3;
  const long double F = 316.6109L + 364.5287911L * k - 0.0125131L * T2 - 0.0000148L * T3;
  auto add = [&](const TApsisTerm &term) {
    JDE += (term.C * 1e-4L + term.CT * 1e-5L * T) * SinDeg(term.D * D + term.F * F + term.M * M);
  };
  if (Apogee) {
    for (const TApsisTerm &term : ApogeeTerms)
      add(term);
  } else {
    for (const TApsisTerm &term : PerigeeTerms)
      add(term);
  }
  return static_cast<TDateTime>(JDE - JDOffset);
}

TDateTime PerihelionOrAphelion(bool Aphelion, TDateTime t) {
  long double k = RoundHalfEven(((t - Epoch2000) / 365.25L - 0.01L) * 0.99997L);
  if (Aphelion)
    k += 0.5L;
  const long double JDE = 2451547.507L + 365.2596358L * k + 0.0000000158L * k * k;
  return static_cast<TDateTime>(JDE - JDOffset);
}

// The lunar searches start 28 days back but step by 27 days: a step of 28 days,
// longer than the anomalistic month (27.55 days), lets the rounded count jump a
// month now and then and return the apsis after the next one.
std::optional<TDateTime> NextPerigee(TDateTime t) {
  return FirstAtOrAfter(t, 28, 27, [](TDateTime s) { return PerigeeOrApogee(false, s); });
}

std::optional<TDateTime> NextApogee(TDateTime t) {
  return FirstAtOrAfter(t, 28, 27, [](TDateTime s) { return PerigeeOrApogee(true, s); });
}

std::optional<TDateTime> NextPerihelion(TDateTime t) {
  return FirstAtOrAfter(t, 365.25L, 365.25L,
                        [](TDateTime s) { return PerihelionOrAphelion(false, s); });
}

std::optional<TDateTime> NextAphelion(TDateTime t) {
  return FirstAtOrAfter(t, 365.25L, 365.25L,
                        [](TDateTime s) { return PerihelionOrAphelion(true, s); });
}
