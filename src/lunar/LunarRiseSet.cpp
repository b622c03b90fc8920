#include "lunar/LunarRiseSet.h"

#include "astronomy/FastTrig.h"

#include "lunar/LunarCache.h"
#include "lunar/LunarMoon.h"
#include "lunar/LunarSun.h"
#include "lunar/LunarTime.h"

#include <atomic>
#include <bit>
#include <cmath>

namespace lunar {

double ClockOffsetHours(const ClockRule &rule, double standardHour) {
  if (rule.startDay)
    return standardHour < 2.0 ? 0.0 : 1.0;
  if (rule.endDay)
    return standardHour < 1.0 ? 1.0 : 0.0;
  return rule.dstAtNoon ? 1.0 : 0.0;
}

namespace {

// The body's place over one day, from three computed places by quadratic
// interpolation: Meeus, Astronomical Algorithms (2nd ed.), ch. 3 (eq. 3.3). The
// Moon's place is computed at three moments only, which keeps a day cheap; the
// interpolation error stays below a few arc seconds at half-day spacing.
class DayTrack {
public:
  DayTrack(Body body, double jdStartUt, double jdEndUt) {
    Mid = (jdStartUt + jdEndUt) / 2;
    Half = (jdEndUt - jdStartUt) / 2;
    const double deltaT = UtToTt(Mid) - Mid;
    double tt[3];
    for (int i = 0; i < 3; ++i)
      tt[i] = Mid + (i - 1) * Half + deltaT;
    if (body == Body::Sun) {
      for (int i = 0; i < 3; ++i) {
        const SunPlace s = SearchSunAt(tt[i]);
        Ra[i] = s.equatorial.rightAscension;
        Dec[i] = s.equatorial.declination;
        H0[i] = -0.8333;
        Dist[i] = s.distanceAu;
      }
    } else {
      // The Moon's series takes the three instants side by side, or two of them.
      MoonPlace m[3];
      if (!(WideLanes() && SearchMoonAtThree(tt, m))) {
        SearchMoonAtTwo(tt[0], tt[1], m[0], m[1]);
        m[2] = SearchMoonAt(tt[2]);
      }
      for (int i = 0; i < 3; ++i) {
        Ra[i] = m[i].equatorial.rightAscension;
        Dec[i] = m[i].equatorial.declination;
        H0[i] = 0.7275 * m[i].parallax - 0.5667;
        Dist[i] = m[i].distanceKm;
      }
    }
    // Right ascensions unwrapped around the middle one.
    Ra[0] = Ra[1] + Norm180(Ra[0] - Ra[1]);
    Ra[2] = Ra[1] + Norm180(Ra[2] - Ra[1]);
    SiderealMid = SearchApparentSiderealTime(Mid);
    // The Sun's rise altitude is one constant, and the interpolation of three
    // equal values gives that value exactly: its sine is taken once.
    ConstantRiseAltitude = H0[0] == H0[1] && H0[1] == H0[2];
    if (ConstantRiseAltitude) {
      // The Sun's, the same every day.
      static const double sinSunRiseAltitude = std::sin(-0.8333 * kDeg);
      SinConstantRiseAltitude = H0[1] == -0.8333 ? sinSunRiseAltitude : std::sin(H0[1] * kDeg);
    }
    RaCurve = Through(Ra);
    DecCurve = Through(Dec);
    H0Curve = Through(H0);
    DistCurve = Through(Dist);
  }

  template <class T> T RightAscension(T jd) const { return Interpolate(RaCurve, jd); }
  template <class T> T Declination(T jd) const { return Interpolate(DecCurve, jd); }
  template <class T> T RiseAltitude(T jd) const { return Interpolate(H0Curve, jd); }
  double Distance(double jd) const { return Interpolate(DistCurve, jd); }
  double SinRiseAltitude(double jd) const {
    return ConstantRiseAltitude ? SinConstantRiseAltitude : std::sin(RiseAltitude(jd) * kDeg);
  }
  double FastSinRiseAltitude(double jd) const {
    return ConstantRiseAltitude ? SinConstantRiseAltitude : fasttrig::Sin(RiseAltitude(jd) * kDeg);
  }
  template <class T> T Sidereal(T jd) const { return SiderealMid + 360.98564736629 * (jd - Mid); }
  // Hour angle west of the meridian, (-180, 180].
  double HourAngle(double jd, double longitudeWest) const {
    return Norm180(Sidereal(jd) - longitudeWest - RightAscension(jd));
  }
  // Degrees per day by which the hour angle grows.
  double HourAngleRate() const { return 360.98564736629 - (Ra[2] - Ra[0]) / (2 * Half); }

  bool ConstantRiseAltitude = false;
  double SinConstantRiseAltitude = 0;

private:
  // y1 + n/2 (a + b + n c) of the three values, its constants worked out once.
  struct Curve {
    double y1 = 0, ab = 0, c = 0;
  };
  static Curve Through(const double (&y)[3]) {
    const double a = y[1] - y[0], b = y[2] - y[1], c = b - a;
    return {y[1], a + b, c};
  }
  template <class T> T Interpolate(const Curve &curve, T jd) const {
    const T n = (jd - Mid) / Half;
    return curve.y1 + n / 2 * (curve.ab + n * curve.c);
  }

  double Mid = 0, Half = 0.5, SiderealMid = 0;
  double Ra[3] = {}, Dec[3] = {}, H0[3] = {}, Dist[3] = {};
  Curve RaCurve, DecCurve, H0Curve, DistCurve;
};

// Sine of the altitude minus sine of the rise altitude: positive while the upper
// limb is above the horizon. The search takes this some forty times per body and
// day, so its sines and cosines are the fast ones (within 2.3e-16 of the C
// library's, far below what moves a time by a minute).
double AboveRiseAltitude(const DayTrack &track, double jd, double sinLat, double cosLat,
                         double longitudeWest) {
  double sinD, cosD;
  fasttrig::SinCos(track.Declination(jd) * kDeg, sinD, cosD);
  const double h = track.HourAngle(jd, longitudeWest) * kDeg;
  return sinLat * sinD + cosLat * cosD * fasttrig::Cos(h) - track.FastSinRiseAltitude(jd);
}

// Altitude samples side by side, in the lanes of the compiler's vectors (two
// doubles on any x86-64, four where the processor has the wide instructions):
// the operations of AboveRiseAltitude in the same order, so each lane gets the
// very bits the scalar form gives. It covers the ranges the samples meet in
// practice (hour angle sums within two turns, declinations and rise altitudes
// below the fast kernels' reduction); false sends the lanes outside them to the
// scalar form. Always inlined, so that the wide copy is made of wide
// instructions throughout.
using Double2 = double __attribute__((vector_size(16)));
using Mask2 = long long __attribute__((vector_size(16)));
using Double4 = double __attribute__((vector_size(32)));
using Mask4 = long long __attribute__((vector_size(32)));

template <class V, class M, int N>
[[gnu::always_inline]] inline bool AboveRiseAltitudeLanes(const DayTrack &track, const V &jd,
                                                          double sinLat, double cosLat,
                                                          double longitudeWest, V &out) {
  const V dec = track.Declination(jd) * kDeg;
  // Norm360 within two turns, then Norm180, as selects.
  V r = track.Sidereal(jd) - longitudeWest - track.RightAscension(jd);
  V riseAltitude = {};
  if (!track.ConstantRiseAltitude)
    riseAltitude = track.RiseAltitude(jd) * kDeg;
  const V limits = dec < 0 ? -dec : dec;
  const V turns = r < 0 ? -r : r;
  const V small = riseAltitude < 0 ? -riseAltitude : riseAltitude;
  for (int lane = 0; lane < N; ++lane)
    if (!(limits[lane] < fasttrig::kUnreduced && turns[lane] < 720.0 &&
          small[lane] < fasttrig::kUnreduced))
      return false;
  const V zero = {}, minusZero = -zero;
  const V belowTurn = r == -360.0 ? minusZero : r + 360.0;
  r = r >= 360.0 ? r - 360.0 : (r <= -360.0 ? belowTurn : r);
  r = r < 0 ? r + 360.0 : r;
  r = r >= 360.0 ? zero : r;
  r = r > 180.0 ? r - 360.0 : r;
  const V h = r * kDeg;

  const V decZ = dec * dec;
  const V sinD = fasttrig::KernelSin(dec, decZ), cosD = fasttrig::KernelCos(decZ);
  const V cosH = fasttrig::CosLanes<V, M>(h);

  V sinRise;
  for (int lane = 0; lane < N; ++lane)
    sinRise[lane] = track.SinConstantRiseAltitude;
  if (!track.ConstantRiseAltitude)
    sinRise = fasttrig::KernelSin(riseAltitude, riseAltitude * riseAltitude);
  out = sinLat * sinD + cosLat * cosD * cosH - sinRise;
  return true;
}

// The day's 24 altitude samples at jdStart + i·step, i = 0..23; lanes outside
// the covered ranges are left to the caller (done[i] false).
void SamplesTwo(const DayTrack &track, double jdStart, double step, double sinLat, double cosLat,
                double longitudeWest, double *samples, bool *done) {
  for (int i = 0; i < 24; i += 2) {
    const Double2 jd = {jdStart + i * step, jdStart + (i + 1) * step};
    Double2 two;
    done[i] = done[i + 1] =
        AboveRiseAltitudeLanes<Double2, Mask2, 2>(track, jd, sinLat, cosLat, longitudeWest, two);
    if (done[i]) {
      samples[i] = two[0];
      samples[i + 1] = two[1];
    }
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define LUNAR_WIDE_LANES 1
// The same four at a time with the processor's wide vector instructions. Only
// those: no fused multiply-add, which would round differently.
__attribute__((target("avx2"))) void SamplesFour(const DayTrack &track, double jdStart, double step,
                                                 double sinLat, double cosLat, double longitudeWest,
                                                 double *samples, bool *done) {
  for (int i = 0; i < 24; i += 4) {
    const Double4 jd = {jdStart + i * step, jdStart + (i + 1) * step, jdStart + (i + 2) * step,
                        jdStart + (i + 3) * step};
    Double4 four;
    const bool ok =
        AboveRiseAltitudeLanes<Double4, Mask4, 4>(track, jd, sinLat, cosLat, longitudeWest, four);
    for (int lane = 0; lane < 4; ++lane) {
      done[i + lane] = ok;
      if (ok)
        samples[i + lane] = four[lane];
    }
  }
}

// Two secant refinements (those of ComputeRiseSet) side by side, a lane each:
// every lane that is still going takes refine's step, and a lane that stops
// keeps its values, so each ends where refine alone ends, to the bit.
__attribute__((target("avx2"))) void RefineTwo(const DayTrack &track, double a, double b,
                                               double sinLat, double cosLat, double longitudeWest,
                                               double &refinedA, double &refinedB) {
  auto g = [&](Double2 jd) {
    Double2 out;
    if (!AboveRiseAltitudeLanes<Double2, Mask2, 2>(track, jd, sinLat, cosLat, longitudeWest, out))
      out = Double2{AboveRiseAltitude(track, jd[0], sinLat, cosLat, longitudeWest),
                    AboveRiseAltitude(track, jd[1], sinLat, cosLat, longitudeWest)};
    return out;
  };
  Double2 x0 = {a, b}, x1 = x0 + 0.001;
  Double2 f0 = g(x0), f1 = g(x1);
  Mask2 going = f1 != f0;
  for (int i = 0; i < 8 && (going[0] || going[1]); ++i) {
    const Double2 x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
    x0 = going ? x1 : x0;
    f0 = going ? f1 : f0;
    x1 = going ? x2 : x1;
    const Double2 f = g(x1);
    f1 = going ? f : f1;
    const Double2 apart = x1 - x0;
    const Mask2 close = (apart < 0 ? -apart : apart) < 1e-7;
    going = going & ~close & (f1 != f0);
  }
  refinedA = x1[0];
  refinedB = x1[1];
}

bool ProcessorHasWideLanes() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
#endif

std::atomic<bool> &WideLanesSwitch() {
#ifdef LUNAR_WIDE_LANES
  static std::atomic<bool> on{ProcessorHasWideLanes()};
#else
  static std::atomic<bool> on{false};
#endif
  return on;
}

} // namespace

// Rise and set by quadratic interpolation of hourly altitudes, then refined by
// the secant method: Montenbruck and Pfleger, Astronomy on the Personal Computer,
// ch. 3 (the sunrise and moonrise search); transit by iteration on the hour angle.
RiseSetDay ComputeRiseSet(Body body, int year, int month, int day, double latitude,
                          double longitudeWest, const ClockRule &rule) {
  RiseSetDay out;
  const double standardMidnight = CalendarToJd(year, month, day) - rule.zone / 24.0;
  const double startOffset = rule.startDay ? 0.0 : rule.endDay ? 1.0 : (rule.dstAtNoon ? 1 : 0);
  const double endOffset = rule.startDay ? 1.0 : rule.endDay ? 0.0 : (rule.dstAtNoon ? 1 : 0);
  const double jdStart = standardMidnight - startOffset / 24.0;
  const double jdEnd = standardMidnight + (24.0 - endOffset) / 24.0;
  auto clockHours = [&](double jd) {
    const double h = (jd - standardMidnight) * 24.0;
    return h + ClockOffsetHours(rule, h);
  };

  const DayTrack track(body, jdStart, jdEnd);
  const double lat = std::fmax(-89.9999, std::fmin(89.9999, latitude));
  // A printed year asks for one place day after day: its latitude's sine and
  // cosine are kept by the latitude's bits (so −0 is not taken for +0).
  struct LatitudeTrig {
    double sin = 0, cos = 0;
  };
  thread_local LastAnswers<unsigned long long, LatitudeTrig, 2> keptHere;
  LastAnswers<unsigned long long, LatitudeTrig, 2> &kept = ThreadCopy(keptHere);
  const auto latitudeBits = std::bit_cast<unsigned long long>(lat);
  const LatitudeTrig *known = kept.Find(latitudeBits);
  if (!known)
    known = &kept.Keep(latitudeBits, {std::sin(lat * kDeg), std::cos(lat * kDeg)});
  const double sinLat = known->sin, cosLat = known->cos;
  auto g = [&](double jd) { return AboveRiseAltitude(track, jd, sinLat, cosLat, longitudeWest); };

  constexpr int kSteps = 24;
  const double step = (jdEnd - jdStart) / kSteps;
  double samples[kSteps + 1];
  bool done[kSteps];
  static_assert(kSteps == 24, "the lanes fill 24 samples");
#ifdef LUNAR_WIDE_LANES
  if (WideLanesSwitch().load(std::memory_order_relaxed))
    SamplesFour(track, jdStart, step, sinLat, cosLat, longitudeWest, samples, done);
  else
#endif
    SamplesTwo(track, jdStart, step, sinLat, cosLat, longitudeWest, samples, done);
  for (int i = 0; i < kSteps; ++i)
    if (!done[i])
      samples[i] = g(jdStart + i * step);
  samples[kSteps] = g(jdStart + kSteps * step);

  auto refine = [&](double jd) {
    double x0 = jd, x1 = jd + 0.001;
    double f0 = g(x0), f1 = g(x1);
    for (int i = 0; i < 8 && f1 != f0; ++i) {
      const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
      x0 = x1;
      f0 = f1;
      x1 = x2;
      f1 = g(x1);
      if (std::fabs(x1 - x0) < 1e-7)
        break;
    }
    return x1;
  };
  auto record = [&](Event &event, double jd) {
    if (event.happens || jd < jdStart || jd >= jdEnd)
      return;
    event.happens = true;
    event.jdUt = jd;
    event.clockHours = clockHours(jd);
    if (&event != &out.transit)
      event.azimuth = HorizontalAzimuth(track.HourAngle(jd, longitudeWest), track.Declination(jd),
                                        sinLat, cosLat);
  };

  // The roots of the intervals in order, each with its slope: refined, two at
  // a time with the wide lanes, then recorded in that order.
  struct Root {
    double jd = 0, slope = 0;
  };
  Root found[kSteps];
  int foundCount = 0;
  for (int i = 0; i + 2 <= kSteps; i += 2) {
    const double y0 = samples[i], y1 = samples[i + 1], y2 = samples[i + 2];
    const double a = (y0 + y2) / 2 - y1, b = (y2 - y0) / 2, c = y1;
    double roots[2];
    int count = 0;
    if (std::fabs(a) < 1e-15) {
      if (b != 0)
        roots[count++] = -c / b;
    } else {
      const double disc = b * b - 4 * a * c;
      if (disc >= 0) {
        const double q = std::sqrt(disc);
        roots[count++] = (-b - q) / (2 * a);
        roots[count++] = (-b + q) / (2 * a);
      }
    }
    if (count == 2 && roots[0] > roots[1])
      std::swap(roots[0], roots[1]);
    for (int r = 0; r < count; ++r) {
      const double x = roots[r];
      if (x < -1 || x > 1)
        continue;
      found[foundCount++] = {jdStart + (i + 1 + x) * step, 2 * a * x + b};
    }
  }
  double refined[kSteps];
  int next = 0;
#ifdef LUNAR_WIDE_LANES
  if (WideLanesSwitch().load(std::memory_order_relaxed))
    for (; next + 2 <= foundCount; next += 2)
      RefineTwo(track, found[next].jd, found[next + 1].jd, sinLat, cosLat, longitudeWest,
                refined[next], refined[next + 1]);
#endif
  for (; next < foundCount; ++next)
    refined[next] = refine(found[next].jd);
  for (int k = 0; k < foundCount; ++k) {
    if (found[k].slope > 0)
      record(out.rise, refined[k]);
    else if (found[k].slope < 0)
      record(out.set, refined[k]);
  }

  // Upper transit: the first moment in the day at which the hour angle is 0.
  const double rate = track.HourAngleRate();
  const double h0 = track.HourAngle(jdStart, longitudeWest);
  double jd = jdStart + (h0 <= 0 ? -h0 : 360.0 - h0) / rate;
  for (int i = 0; i < 4; ++i)
    jd -= track.HourAngle(jd, longitudeWest) / rate;
  record(out.transit, jd);

  const double reference = out.transit.happens ? out.transit.jdUt : (jdStart + jdEnd) / 2;
  out.declination = track.Declination(reference);
  out.transitAltitude = HorizontalAltitude(track.HourAngle(reference, longitudeWest),
                                           out.declination, sinLat, cosLat);
  out.middayJdUt = standardMidnight + (12.0 - ClockOffsetHours(rule, 12.0)) / 24.0;
  out.distance = track.Distance(out.middayJdUt);

  if (!out.rise.happens && !out.set.happens)
    out.alwaysAbove = samples[kSteps / 2] > 0;
  const double d = out.declination * kDeg;
  const double cosH =
      (track.SinRiseAltitude(reference) - sinLat * std::sin(d)) / (cosLat * std::cos(d));
  out.riseHourAngle = std::acos(std::fmax(-1.0, std::fmin(1.0, cosH))) / kDeg;
  return out;
}

bool WideLanes() {
  return WideLanesSwitch().load(std::memory_order_relaxed);
}

bool SetWideLanes(bool on) {
#ifdef LUNAR_WIDE_LANES
  on = on && ProcessorHasWideLanes();
#else
  on = false;
#endif
  WideLanesSwitch().store(on, std::memory_order_relaxed);
  return on;
}

} // namespace lunar
