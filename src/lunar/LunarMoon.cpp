#include "lunar/LunarMoon.h"

#include "lunar/LunarTime.h"
#include "lunar/LunarTrig.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace lunar {

namespace {

// Periodic terms of the Moon's longitude (1e-6 degree) and distance (1e-3 km) and
// of its latitude (1e-6 degree): Meeus, Astronomical Algorithms (2nd ed.), tables
// 47.A and 47.B (the truncated ELP-2000/82 theory).
struct LongitudeTerm {
  int8_t d, m, mp, f;
  int32_t sl, sr;
};
constexpr LongitudeTerm kLongitudeTerms[] = {
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
};

struct LatitudeTerm {
  int8_t d, m, mp, f;
  int32_t sb;
};
constexpr LatitudeTerm kLatitudeTerms[] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
};

// cos and sin of an angle as one value, for building the terms' arguments from
// the multiples of four fundamental angles by products instead of calling the
// sine for each of the 120 terms.
// T is a double, or a vector of two whose lanes are two places worked out side
// by side with the very operations of one. No default value: the table of
// products below is written before it is read, and filling it first cost as
// much as a fifth of the products.
template <class T> struct Rotation { T c, s; };
template <class T>
[[gnu::always_inline]] inline Rotation<T> operator*(Rotation<T> a, Rotation<T> b) {
  return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}

// The multiples -4..4 of an angle (radians), index k + 4.
template <class T> struct Multiples {
  Rotation<T> k[9];
  // From the angle's sine and cosine.
  [[gnu::always_inline]] Multiples(T sine, T cosine) {
    k[4] = {T{} + 1.0, T{}};
    k[5] = {cosine, sine};
    for (int i = 6; i < 9; ++i)
      k[i] = k[i - 1] * k[5];
    for (int i = 0; i < 4; ++i)
      k[i] = {k[8 - i].c, -k[8 - i].s};
  }
};

// A term's argument is D·d turned on by M·m, then M'·mp, then F·f, leaving out
// the factors whose multiple is 0. Many terms share the start of that chain
// (2D − M' is the start of eight of them), so the products are made once each,
// in a plan worked out at compile time: the values 0..8 are the multiples of D,
// each step after them turns an earlier value on by one multiple of M, M' or F.
// Every argument comes out of the very same products as term by term.
struct ProductStep {
  uint8_t from = 0;  // index of the value turned on
  uint8_t angle = 0; // 0 M, 1 M', 2 F
  uint8_t index = 0; // the multiple + 4
};

constexpr int kLongitudeCount = sizeof kLongitudeTerms / sizeof kLongitudeTerms[0];
constexpr int kLatitudeCount = sizeof kLatitudeTerms / sizeof kLatitudeTerms[0];
constexpr int kMaxSteps = 3 * (kLongitudeCount + kLatitudeCount);

struct ProductPlan {
  ProductStep steps[kMaxSteps] = {};
  int stepCount = 0;
  uint8_t longitudeValue[kLongitudeCount] = {}; // the value that is each term's argument
  uint8_t latitudeValue[kLatitudeCount] = {};

  constexpr int Chain(int d, int m, int mp, int f) {
    int value = d + 4;
    const int multiples[3] = {m, mp, f};
    for (int angle = 0; angle < 3; ++angle) {
      if (multiples[angle] == 0)
        continue;
      const ProductStep step{static_cast<uint8_t>(value), static_cast<uint8_t>(angle),
                             static_cast<uint8_t>(multiples[angle] + 4)};
      int found = -1;
      for (int i = 0; i < stepCount && found < 0; ++i)
        if (steps[i].from == step.from && steps[i].angle == step.angle &&
            steps[i].index == step.index)
          found = i;
      if (found < 0) {
        found = stepCount;
        steps[stepCount++] = step;
      }
      value = 9 + found;
    }
    return value;
  }
};

constexpr ProductPlan MakePlan() {
  ProductPlan plan;
  for (int i = 0; i < kLongitudeCount; ++i) {
    const LongitudeTerm &t = kLongitudeTerms[i];
    plan.longitudeValue[i] = static_cast<uint8_t>(plan.Chain(t.d, t.m, t.mp, t.f));
  }
  for (int i = 0; i < kLatitudeCount; ++i) {
    const LatitudeTerm &t = kLatitudeTerms[i];
    plan.latitudeValue[i] = static_cast<uint8_t>(plan.Chain(t.d, t.m, t.mp, t.f));
  }
  return plan;
}

constexpr ProductPlan kPlan = MakePlan();
static_assert(9 + kPlan.stepCount <= 255, "the values are indexed by a byte");

// The eccentricity factor of a term: 1, E or E² by |m| (0, 1, 2), index into
// the three factors computed once per place.
constexpr int EccentricityIndex(int m) {
  const int a = m < 0 ? -m : m;
  return a == 1 ? 1 : a == 2 ? 2 : 0;
}

} // namespace

namespace {

using fasttrig::Double2;

// Norm360 of each lane.
double Norm360Lanes(double x) {
  return Norm360(x);
}
Double2 Norm360Lanes(Double2 x) {
  return Double2{Norm360(x[0]), Norm360(x[1])};
}
// Norm360 of each lane of a wide vector, with the operations Norm360 takes in
// its two exact branches (an angle within two turns, and one below 2^50 in size
// with its whole turns taken off) and the same tail, so every lane gets
// Norm360's bits; the truncation is the nearest whole number stepped down where
// it came out above, which is exact below 2^52. A lane that is larger or not a
// number sends all of them to Norm360 itself.
[[gnu::always_inline]] inline fasttrig::Double4 Norm360Lanes(fasttrig::Double4 x) {
  using V = fasttrig::Double4;
  using M = fasttrig::Mask4;
  const V size = x < 0 ? -x : x;
  for (int lane = 0; lane < 4; ++lane)
    if (!(size[lane] < 0x1p50))
      return V{Norm360(x[0]), Norm360(x[1]), Norm360(x[2]), Norm360(x[3])};
  const V zero = {}, minusZero = -zero;
  const M signBit = std::bit_cast<M>(x) & std::bit_cast<M>(minusZero);
  const V signedZero = std::bit_cast<V>(signBit);
  // Within two turns.
  const V belowTurn = x == -360.0 ? minusZero : x + 360.0;
  const V small = x >= 360.0 ? x - 360.0 : (x <= -360.0 ? belowTurn : x);
  // Larger: x − 360·trunc(x / 360), put right by a turn, and a zero signed as x.
  const V q = x / 360.0;
  const V qSize = q < 0 ? -q : q;
  V whole = (qSize + 0x1p52) - 0x1p52;
  whole = whole > qSize ? whole - 1.0 : whole;
  const V turns = std::bit_cast<V>(std::bit_cast<M>(whole) | signBit);
  V large = x - turns * 360.0;
  const M positive = x > 0;
  const M wrongSide = positive ? (large < 0) : (large > 0);
  large = wrongSide ? large + (positive ? zero + 360.0 : zero - 360.0) : large;
  large = large == 0 ? signedZero : large;
  V r = ((x > -720.0) & (x < 720.0)) ? small : large;
  r = r < 0 ? r + 360.0 : r;
  return r >= 360.0 ? zero : r;
}

// The Moon's series at t (Julian centuries from J2000, TT), before nutation.
template <class T> struct MoonSums {
  T lp;         // mean longitude, degrees, not reduced
  T sl, sr, sb; // the sums of the periodic terms
};

// The Moon's place: Meeus, Astronomical Algorithms (2nd ed.), ch. 47.
template <class T, class Trig> [[gnu::always_inline]] inline MoonSums<T> MoonSeries(const T &t) {
  const T t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  const T lp = 218.3164477 + 481267.88123421 * t - 0.0015786 * t2 + t3 / 538841.0 - t4 / 65194000.0;
  const T d = 297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868.0 - t4 / 113065000.0;
  const T m = 357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0;
  const T mp = 134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699.0 - t4 / 14712000.0;
  const T f = 93.2720950 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000.0 + t4 / 863310000.0;
  const T a1 = 119.75 + 131.849 * t;
  const T a2 = 53.09 + 479264.290 * t;
  const T a3 = 313.45 + 481266.484 * t;
  const T e = 1.0 - 0.002516 * t - 0.0000074 * t2;

  const T dr = Norm360Lanes(d) * kDeg, mr = Norm360Lanes(m) * kDeg, mpr = Norm360Lanes(mp) * kDeg,
          fr = Norm360Lanes(f) * kDeg;
  T sinD, cosD, sinM, cosM, sinMp, cosMp, sinF, cosF;
  Trig::SinCosTwo(dr, mr, sinD, cosD, sinM, cosM);
  Trig::SinCosTwo(mpr, fr, sinMp, cosMp, sinF, cosF);
  const Multiples<T> md(sinD, cosD), mm(sinM, cosM), mmp(sinMp, cosMp), mf(sinF, cosF);
  Rotation<T> values[9 + kPlan.stepCount];
  for (int i = 0; i < 9; ++i)
    values[i] = md.k[i];
  const Rotation<T> *const turns[3] = {mm.k, mmp.k, mf.k};
  // Unrolled, the plan's indices become constants and each step a handful of
  // instructions.
#pragma GCC unroll 256
  for (int i = 0; i < kPlan.stepCount; ++i) {
    const ProductStep &step = kPlan.steps[i];
    values[9 + i] = values[step.from] * turns[step.angle][step.index];
  }
  // Each coefficient times its factor, then times the argument's sine or cosine,
  // summed in the tables' order.
  const T factors[3] = {T{} + 1.0, e, e * e};
  T sl{}, sr{}, sb{};
#pragma GCC unroll 64
  for (int i = 0; i < kLongitudeCount; ++i) {
    const LongitudeTerm &term = kLongitudeTerms[i];
    const Rotation<T> &arg = values[kPlan.longitudeValue[i]];
    const T k = factors[EccentricityIndex(term.m)];
    sl += static_cast<double>(term.sl) * k * arg.s;
    sr += static_cast<double>(term.sr) * k * arg.c;
  }
#pragma GCC unroll 64
  for (int i = 0; i < kLatitudeCount; ++i) {
    const LatitudeTerm &term = kLatitudeTerms[i];
    sb += static_cast<double>(term.sb) * factors[EccentricityIndex(term.m)] *
          values[kPlan.latitudeValue[i]].s;
  }
  const T lpr = Norm360Lanes(lp) * kDeg, a1r = Norm360Lanes(a1) * kDeg;
  // The nine further sines, two at a time where the lanes allow.
  T s1, s2, s3, s4, s5, s6, s7, s8;
  Trig::SinTwo(a1r, lpr - fr, s1, s2);
  Trig::SinTwo(Norm360Lanes(a2) * kDeg, lpr, s3, s4);
  Trig::SinTwo(Norm360Lanes(a3) * kDeg, a1r - fr, s5, s6);
  Trig::SinTwo(a1r + fr, lpr - mpr, s7, s8);
  sl += 3958.0 * s1 + 1962.0 * s2 + 318.0 * s3;
  sb += -2235.0 * s4 + 382.0 * s5 + 175.0 * s6 + 175.0 * s7 + 127.0 * s8 -
        115.0 * Trig::Sin(lpr + mpr);
  return {lp, sl, sr, sb};
}

// The place from the series' sums: nutation, distance, parallax and the
// equatorial place.
template <class Trig>
MoonPlace MoonPlaceFrom(double jdTt, double lp, double sl, double sr, double sb) {
  Nutation n;
  if constexpr (std::is_same_v<Trig, SearchTrig>)
    n = SearchNutationAt(jdTt);
  else
    n = NutationAt(jdTt);
  MoonPlace place;
  place.ecliptic.longitude = Norm360(lp + sl / 1e6 + n.longitude);
  place.ecliptic.latitude = sb / 1e6;
  place.distanceKm = 385000.56 + sr / 1000.0;
  place.parallax = std::asin(kEarthRadiusKm / place.distanceKm) / kDeg;
  const double obliquity = MeanObliquity(jdTt) + n.obliquity;
  if constexpr (std::is_same_v<Trig, SearchTrig>)
    place.equatorial = SearchEclipticToEquatorial(place.ecliptic, obliquity);
  else
    place.equatorial = EclipticToEquatorial(place.ecliptic, obliquity);
  return place;
}

template <class Trig> MoonPlace MoonPlaceAt(double jdTt) {
  const MoonSums<double> sums = MoonSeries<double, Trig>((jdTt - kJ2000) / 36525.0);
  return MoonPlaceFrom<Trig>(jdTt, sums.lp, sums.sl, sums.sr, sums.sb);
}

} // namespace

MoonPlace MoonAt(double jdTt) {
  return MoonPlaceAt<LibraryTrig>(jdTt);
}

MoonPlace SearchMoonAt(double jdTt) {
  return MoonPlaceAt<SearchTrig>(jdTt);
}

#if defined(__x86_64__) && defined(__GNUC__)
namespace {
// SearchTrig on four lanes, for code built for the wide vector instructions
// only.
struct SearchTrig4 {
  using V = fasttrig::Double4;
  [[gnu::always_inline]] static V Sin(V x) {
    V s, c;
    fasttrig::SinCosLanes<V, fasttrig::Mask4>(x, s, c);
    return s;
  }
  [[gnu::always_inline]] static void SinCos(V x, V &s, V &c) {
    fasttrig::SinCosLanes<V, fasttrig::Mask4>(x, s, c);
  }
  [[gnu::always_inline]] static void SinCosTwo(V a, V b, V &sa, V &ca, V &sb, V &cb) {
    SinCos(a, sa, ca);
    SinCos(b, sb, cb);
  }
  [[gnu::always_inline]] static void SinTwo(V a, V b, V &sa, V &sb) {
    sa = Sin(a);
    sb = Sin(b);
  }
};

// The series of three instants in the lanes of the wide vectors (the fourth lane
// repeats the third), built for those instructions only: no fused
// multiply-add, which would round differently.
__attribute__((target("avx2"))) void MoonSeriesThree(const double (&jdTt)[3], double (&lp)[3],
                                                     double (&sl)[3], double (&sr)[3],
                                                     double (&sb)[3]) {
  using fasttrig::Double4;
  const Double4 t = (Double4{jdTt[0], jdTt[1], jdTt[2], jdTt[2]} - kJ2000) / 36525.0;
  const MoonSums<Double4> sums = MoonSeries<Double4, SearchTrig4>(t);
  for (int i = 0; i < 3; ++i) {
    lp[i] = sums.lp[i];
    sl[i] = sums.sl[i];
    sr[i] = sums.sr[i];
    sb[i] = sums.sb[i];
  }
}
} // namespace

bool SearchMoonAtThree(const double (&jdTt)[3], MoonPlace (&places)[3]) {
  static const bool wide = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  if (!wide)
    return false;
  double lp[3], sl[3], sr[3], sb[3];
  MoonSeriesThree(jdTt, lp, sl, sr, sb);
  for (int i = 0; i < 3; ++i)
    places[i] = MoonPlaceFrom<SearchTrig>(jdTt[i], lp[i], sl[i], sr[i], sb[i]);
  return true;
}
#else
bool SearchMoonAtThree(const double (&)[3], MoonPlace (&)[3]) {
  return false;
}
#endif

void SearchMoonAtTwo(double jdTt0, double jdTt1, MoonPlace &place0, MoonPlace &place1) {
  const Double2 t = (Double2{jdTt0, jdTt1} - kJ2000) / 36525.0;
  const MoonSums<Double2> sums = MoonSeries<Double2, SearchTrig2>(t);
  place0 = MoonPlaceFrom<SearchTrig>(jdTt0, sums.lp[0], sums.sl[0], sums.sr[0], sums.sb[0]);
  place1 = MoonPlaceFrom<SearchTrig>(jdTt1, sums.lp[1], sums.sl[1], sums.sr[1], sums.sb[1]);
}

// Phase angle and lit fraction: Meeus, Astronomical Algorithms (2nd ed.), ch. 48,
// eq. 48.2, 48.3 and 48.1.
double PhaseAngle(const MoonPlace &moon, const SunPlace &sun) {
  const double b = moon.ecliptic.latitude * kDeg;
  const double dl = (moon.ecliptic.longitude - sun.ecliptic.longitude) * kDeg;
  const double cosPsi = std::cos(b) * std::cos(dl);
  const double psi = std::acos(std::fmax(-1.0, std::fmin(1.0, cosPsi)));
  const double r = sun.distanceAu * kAuKm;
  return std::atan2(r * std::sin(psi), moon.distanceKm - r * std::cos(psi)) / kDeg;
}

double IlluminatedFraction(const MoonPlace &moon, const SunPlace &sun) {
  return (1 + std::cos(PhaseAngle(moon, sun) * kDeg)) / 2;
}

double IlluminatedFractionAt(double jdTt) {
  return IlluminatedFraction(MoonAt(jdTt), SunAt(jdTt));
}

// Bright limb: Meeus, Astronomical Algorithms (2nd ed.), eq. 48.5.
double BrightLimbAngle(const MoonPlace &moon, const SunPlace &sun) {
  const double a0 = sun.equatorial.rightAscension * kDeg, d0 = sun.equatorial.declination * kDeg;
  const double a = moon.equatorial.rightAscension * kDeg, d = moon.equatorial.declination * kDeg;
  const double y = std::cos(d0) * std::sin(a0 - a);
  const double x = std::sin(d0) * std::cos(d) - std::cos(d0) * std::sin(d) * std::cos(a0 - a);
  return Norm360(std::atan2(y, x) / kDeg);
}

// Parallax in altitude: Meeus, Astronomical Algorithms (2nd ed.), ch. 40, for an
// observer on the spherical Earth (the flattening moves the Moon by under 0.2').
double TopocentricAltitude(double geocentricAltitude, double distanceKm) {
  const double h = geocentricAltitude * kDeg;
  const double rho = kEarthRadiusKm / distanceKm;
  return std::atan2(std::sin(h) - rho, std::cos(h)) / kDeg;
}

} // namespace lunar
