#include "lunar/LunarSun.h"

#include "lunar/LunarCache.h"
#include "lunar/LunarTime.h"
#include "lunar/LunarTrig.h"

#include <cmath>
#include <type_traits>

namespace lunar {

namespace {
double Centuries(double jd) {
  return (jd - kJ2000) / 36525.0;
}
} // namespace

namespace {

// Nutation to about 0.5": Meeus, Astronomical Algorithms (2nd ed.), ch. 22, the
// four leading terms of the IAU 1980 theory.
template <class Trig> Nutation ComputeNutation(double jdTt) {
  const double t = Centuries(jdTt);
  const double omega = (125.04452 - 1934.136261 * t) * kDeg;
  const double l = (280.4665 + 36000.7698 * t) * kDeg;
  const double lm = (218.3165 + 481267.8813 * t) * kDeg;
  double sinO, cosO, sin2L, cos2L, sin2Lm, cos2Lm, sin2O, cos2O;
  Trig::SinCosTwo(omega, 2 * l, sinO, cosO, sin2L, cos2L);
  Trig::SinCosTwo(2 * lm, 2 * omega, sin2Lm, cos2Lm, sin2O, cos2O);
  Nutation n;
  n.longitude = (-17.20 * sinO - 1.32 * sin2L - 0.23 * sin2Lm + 0.21 * sin2O) / 3600.0;
  n.obliquity = (9.20 * cosO + 0.57 * cos2L + 0.10 * cos2Lm - 0.09 * cos2O) / 3600.0;
  return n;
}

template <class Trig> Nutation NutationOf(double jdTt) {
  if constexpr (std::is_same_v<Trig, SearchTrig>)
    return SearchNutationAt(jdTt);
  else
    return NutationAt(jdTt);
}

// Each kind of trigonometry keeps its own last answers.
template <class Trig> Nutation KeptNutationAt(double jdTt) {
  thread_local LastAnswers<double, Nutation> keptHere;
  LastAnswers<double, Nutation> &kept = ThreadCopy(keptHere);
  if (const Nutation *known = kept.Find(jdTt))
    return *known;
  return kept.Keep(jdTt, ComputeNutation<Trig>(jdTt));
}

} // namespace

Nutation NutationAt(double jdTt) {
  return KeptNutationAt<LibraryTrig>(jdTt);
}

Nutation SearchNutationAt(double jdTt) {
  return KeptNutationAt<SearchTrig>(jdTt);
}

// Mean obliquity: Meeus, Astronomical Algorithms (2nd ed.), eq. 22.2 (IAU 1980).
double MeanObliquity(double jdTt) {
  const double t = Centuries(jdTt);
  return 23.4392911111 + (-46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t) / 3600.0;
}

namespace {

// Sidereal time: Meeus, Astronomical Algorithms (2nd ed.), eq. 12.4, plus the
// equation of the equinoxes for the apparent value.
template <class Trig> double ComputeSiderealTime(double jdUt) {
  const double t = Centuries(jdUt);
  const double mean = 280.46061837 + 360.98564736629 * (jdUt - kJ2000) + 0.000387933 * t * t -
                      t * t * t / 38710000.0;
  // The equation of the equinoxes changes by milliseconds between UT and TT.
  const Nutation n = NutationOf<Trig>(jdUt);
  const double eps = (MeanObliquity(jdUt) + n.obliquity) * kDeg;
  return Norm360(mean + n.longitude * Trig::Cos(eps));
}

template <class Trig> double KeptSiderealTime(double jdUt) {
  thread_local LastAnswers<double, double, 2> keptHere;
  LastAnswers<double, double, 2> &kept = ThreadCopy(keptHere);
  if (const double *known = kept.Find(jdUt))
    return *known;
  return kept.Keep(jdUt, ComputeSiderealTime<Trig>(jdUt));
}

} // namespace

double ApparentSiderealTime(double jdUt) {
  return KeptSiderealTime<LibraryTrig>(jdUt);
}

double SearchApparentSiderealTime(double jdUt) {
  return KeptSiderealTime<SearchTrig>(jdUt);
}

namespace {

// Ecliptic to equatorial: Meeus, Astronomical Algorithms (2nd ed.), eq. 13.3, 13.4.
template <class Trig> Equatorial ToEquatorial(const Ecliptic &ecliptic, double trueObliquity) {
  const double l = ecliptic.longitude * kDeg, b = ecliptic.latitude * kDeg;
  const double e = trueObliquity * kDeg;
  double sinL, cosL, sinE, cosE, sinB, cosB;
  Trig::SinCosTwo(l, e, sinL, cosL, sinE, cosE);
  Trig::SinCos(b, sinB, cosB);
  Equatorial q;
  q.rightAscension = Norm360(std::atan2(sinL * cosE - std::tan(b) * sinE, cosL) / kDeg);
  q.declination = std::asin(sinB * cosE + cosB * sinE * sinL) / kDeg;
  return q;
}

// The Sun to 0.01°: Meeus, Astronomical Algorithms (2nd ed.), ch. 25, low accuracy
// method, with the correction to apparent place of that chapter.
template <class Trig> SunPlace SunPlaceAt(double jdTt) {
  const double t = Centuries(jdTt);
  const double l0 = 280.46646 + t * (36000.76983 + t * 0.0003032);
  const double m = (357.52911 + t * (35999.05029 - t * 0.0001537)) * kDeg;
  const double e = 0.016708634 - t * (0.000042037 + t * 0.0000001267);
  double sinM, sin2M;
  Trig::SinTwo(m, 2 * m, sinM, sin2M);
  const double c = (1.914602 - t * (0.004817 + t * 0.000014)) * sinM +
                   (0.019993 - t * 0.000101) * sin2M + 0.000289 * Trig::Sin(3 * m);
  const double trueLongitude = l0 + c;
  const double nu = m + c * kDeg;
  const double r = 1.000001018 * (1 - e * e) / (1 + e * Trig::Cos(nu));
  const Nutation n = NutationOf<Trig>(jdTt);
  SunPlace s;
  // Aberration -20.4898"/R.
  s.ecliptic.longitude = Norm360(trueLongitude + n.longitude - 20.4898 / 3600.0 / r);
  s.ecliptic.latitude = 0;
  s.distanceAu = r;
  s.equatorial = ToEquatorial<Trig>(s.ecliptic, MeanObliquity(jdTt) + n.obliquity);
  return s;
}

} // namespace

Equatorial EclipticToEquatorial(const Ecliptic &ecliptic, double trueObliquity) {
  return ToEquatorial<LibraryTrig>(ecliptic, trueObliquity);
}

Equatorial SearchEclipticToEquatorial(const Ecliptic &ecliptic, double trueObliquity) {
  return ToEquatorial<SearchTrig>(ecliptic, trueObliquity);
}

SunPlace SunAt(double jdTt) {
  return SunPlaceAt<LibraryTrig>(jdTt);
}

SunPlace SearchSunAt(double jdTt) {
  return SunPlaceAt<SearchTrig>(jdTt);
}

// Horizontal coordinates: Meeus, Astronomical Algorithms (2nd ed.), eq. 13.5, 13.6,
// with the azimuth counted from north.
Horizontal ToHorizontal(double hourAngle, double declination, double latitude) {
  const double p = latitude * kDeg;
  const double sinP = std::sin(p), cosP = std::cos(p);
  return {HorizontalAltitude(hourAngle, declination, sinP, cosP),
          HorizontalAzimuth(hourAngle, declination, sinP, cosP)};
}

double HorizontalAltitude(double hourAngle, double declination, double sinLatitude,
                          double cosLatitude) {
  const double h = hourAngle * kDeg, d = declination * kDeg;
  const double s = sinLatitude * std::sin(d) + cosLatitude * std::cos(d) * std::cos(h);
  return std::asin(std::fmax(-1.0, std::fmin(1.0, s))) / kDeg;
}

double HorizontalAzimuth(double hourAngle, double declination, double sinLatitude,
                         double cosLatitude) {
  const double h = hourAngle * kDeg, d = declination * kDeg;
  const double az =
      std::atan2(std::sin(h), std::cos(h) * sinLatitude - std::tan(d) * cosLatitude) / kDeg;
  return Norm360(az + 180.0);
}

} // namespace lunar
