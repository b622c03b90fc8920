/*
 * Computes the TT Julian day of a lunation's new moon, quarters or full moon, and finds the
 * lunation in force at an instant. PhaseJde turns the lunation and kind into k and evaluates the
 * mean phase polynomial. It adds the corrections of one of three tables through Sum, then the
 * fourteen planetary terms. Answers are kept per thread by lunation and kind, so repeated requests
 * skip the series. LunationAtOrBefore starts from a mean-month estimate and steps with PhaseJde
 * until two new moons bracket the instant.
 */
#include "lunar/LunarPhases.h"

#include "lunar/LunarCache.h"
#include "lunar/LunarSun.h"

#include <cmath>
#include <iterator>

namespace lunar {

namespace {

// One periodic correction: coefficient (days), power of E, and the multiples of
// M (the Sun's anomaly), M' (the Moon's anomaly), F and Omega.
struct Correction {
  // Amplitude of the term in days, before any E factor.
  double c;
  // e is the power of E (0, 1 or 2 in the tables); the other four are whole multiples of M, M', F
  // and Omega, summed in radians.
  int e, m, mp, f, om;
};

// Corrections of the mean phases: Meeus, Astronomical Algorithms (2nd ed.), ch. 49.
constexpr Correction kNewMoon[] = {
    {-0.40720, 0, 0, 1, 0, 0}, {0.17241, 1, 1, 0, 0, 0},    {0.01608, 0, 0, 2, 0, 0},
    {0.01039, 0, 0, 0, 2, 0},  {0.00739, 1, -1, 1, 0, 0},   {-0.00514, 1, 1, 1, 0, 0},
    {0.00208, 2, 2, 0, 0, 0},  {-0.00111, 0, 0, 1, -2, 0},  {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},  {-0.00042, 0, 0, 3, 0, 0},   {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0},  {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0},   {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0},    {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};
constexpr Correction kFullMoon[] = {
    {-0.40614, 0, 0, 1, 0, 0}, {0.17302, 1, 1, 0, 0, 0},    {0.01614, 0, 0, 2, 0, 0},
    {0.01043, 0, 0, 0, 2, 0},  {0.00734, 1, -1, 1, 0, 0},   {-0.00515, 1, 1, 1, 0, 0},
    {0.00209, 2, 2, 0, 0, 0},  {-0.00111, 0, 0, 1, -2, 0},  {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},  {-0.00042, 0, 0, 3, 0, 0},   {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0},  {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0},   {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0},    {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};
// Shared by first and last quarter; the W term in PhaseJde tells them apart by its sign.
constexpr Correction kQuarter[] = {
    {-0.62801, 0, 0, 1, 0, 0}, {0.17172, 1, 1, 0, 0, 0},    {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},  {0.00804, 0, 0, 0, 2, 0},    {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},  {-0.00180, 0, 0, 1, -2, 0},  {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0}, {-0.00034, 1, -1, 2, 0, 0},  {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0}, {-0.00028, 2, 2, 1, 0, 0},   {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1}, {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0}, {0.00004, 0, -2, 1, 0, 0},   {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0},  {0.00002, 0, 0, 2, -2, 0},   {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};

// The fourteen planetary arguments: a + b k (degrees) with coefficient c (days).
struct Planetary {
  // a and b in degrees give the argument at k; c is the amplitude in days.
  double a, b, c;
};
constexpr Planetary kPlanetary[] = {
    {299.77, 0.107408, 0.000325},  {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
};

// Adds, over one table, c times E to the term's power times the sine of its combined argument; all
// four angles arrive in radians.
template <std::size_t N>
double Sum(const Correction (&terms)[N], double e, double m, double mp, double f, double om) {
  double s = 0;
  for (const Correction &t : terms) {
    const double arg = t.m * m + t.mp * mp + t.f * f + t.om * om;
    // Any power other than 1 or 2 counts as E to the zero.
    const double factor = t.e == 1 ? e : t.e == 2 ? e * e : 1.0;
    s += t.c * factor * std::sin(arg);
  }
  return s;
}

} // namespace

// Mean phase and its corrections: Meeus, Astronomical Algorithms (2nd ed.), ch. 49.
double PhaseJde(long lunation, PhaseKind kind) {
  // A month's phases and the next month's overlap, and the search for the
  // lunation asks for the same new moons again.
  struct Key {
    long lunation = 0;
    PhaseKind kind = PhaseKind::NewMoon;
    bool operator==(const Key &) const = default;
  };
  // Up to 16 recent answers per thread, searched before the series runs and filled by Keep at the
  // end.
  thread_local LastAnswers<Key, double, 16> keptHere;
  LastAnswers<Key, double, 16> &kept = ThreadCopy(keptHere);
  const Key key{lunation, kind};
  if (const double *known = kept.Find(key))
    return *known;
  // Each kind adds a quarter lunation, from the enum's values 0 to 3: lunation 3 with FullMoon (2)
  // gives k = 3.5.
  const double k = static_cast<double>(lunation) + static_cast<int>(kind) * 0.25;
  // t is k measured in units of 1236.85 lunations, the time argument of the polynomial terms.
  const double t = k / 1236.85, t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  double jde =
      2451550.09766 + 29.530588861 * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
  // E multiplies only the terms in the Sun's anomaly, once per power the table gives.
  const double e = 1 - 0.002516 * t - 0.0000074 * t2;
  // Each angle is reduced in degrees, then turned into radians for std::sin and std::cos.
  const double m = Norm360(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3) * kDeg;
  const double mp =
      Norm360(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4) *
      kDeg;
  const double f =
      Norm360(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4) *
      kDeg;
  const double om = Norm360(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3) * kDeg;

  switch (kind) {
  case PhaseKind::NewMoon:
    jde += Sum(kNewMoon, e, m, mp, f, om);
    break;
  case PhaseKind::FullMoon:
    jde += Sum(kFullMoon, e, m, mp, f, om);
    break;
  case PhaseKind::FirstQuarter:
  case PhaseKind::LastQuarter: {
    jde += Sum(kQuarter, e, m, mp, f, om);
    const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mp) -
                     0.00002 * std::cos(mp - m) + 0.00002 * std::cos(mp + m) +
                     0.00002 * std::cos(2 * f);
    // W is added for the first quarter and subtracted for the last.
    jde += kind == PhaseKind::FirstQuarter ? w : -w;
    break;
  }
  }
  for (std::size_t i = 0; i < std::size(kPlanetary); ++i) {
    double arg = kPlanetary[i].a + kPlanetary[i].b * k;
    // Only the first planetary argument has a t-squared term.
    if (i == 0)
      arg -= 0.009173 * t2;
    jde += kPlanetary[i].c * std::sin(Norm360(arg) * kDeg);
  }
  // Stores the result under this lunation and kind and returns it.
  return kept.Keep(key, jde);
}

long LunationAtOrBefore(double jdTt) {
  // Mean-month estimate, floored so that instants before the epoch give negative k: an instant 2.5
  // mean months after the epoch starts at k = 2.
  long k = static_cast<long>(std::floor((jdTt - 2451550.09766) / 29.530588861));
  // The corrections move a new moon by up to about 14 hours: step to the right one.
  while (PhaseJde(k + 1, PhaseKind::NewMoon) <= jdTt)
    ++k;
  // Once both loops end, PhaseJde(k) <= jdTt < PhaseJde(k + 1): each step down moves onto a new
  // moon already known to lie after jdTt.
  while (PhaseJde(k, PhaseKind::NewMoon) > jdTt)
    --k;
  return k;
}

} // namespace lunar
