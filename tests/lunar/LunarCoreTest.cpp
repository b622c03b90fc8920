// The computations inside the astronomy library, checked to the second against
// the worked examples of Meeus, Astronomical Algorithms (2nd ed.), and against
// the reference tables in dynamical time, free of clock rounding and of the
// uncertain future Delta T.

#include "LunarTable.h"

#include "astronomy/FastTrig.h"

#include "lunar/LunarMoon.h"
#include "lunar/LunarPhases.h"
#include "lunar/LunarRiseSet.h"
#include "lunar/LunarSeasons.h"
#include "lunar/LunarSun.h"
#include "lunar/LunarTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <vector>

using namespace lunar;

TEST(LunarCore, MoonPlaceOfExample47a) {
  const MoonPlace m = MoonAt(2448724.5);
  // Meeus takes the full nutation; ours keeps its four largest terms (0.5").
  EXPECT_NEAR(m.ecliptic.longitude, 133.167265, 0.0001);
  EXPECT_NEAR(m.ecliptic.latitude, -3.229126, 0.000005);
  EXPECT_NEAR(m.distanceKm, 368409.7, 0.1);
  EXPECT_NEAR(m.parallax, 0.991990, 0.000005);
  EXPECT_NEAR(m.equatorial.rightAscension, 134.688470, 0.0003);
  EXPECT_NEAR(m.equatorial.declination, 13.768368, 0.0003);
}

// The angle reduction takes shortcuts; its results must be those of fmod to the
// last bit (signed zeros included), or rise and set times would move.
TEST(LunarCore, Norm360GivesFmodsResultsBitForBit) {
  const auto reference = [](double x) {
    double r = std::fmod(x, 360.0);
    if (r < 0)
      r += 360.0;
    return r >= 360.0 ? 0.0 : r;
  };
  std::vector<double> values = {0.0,
                                -0.0,
                                359.9999999,
                                360.0,
                                -360.0,
                                720.0,
                                -720.0,
                                1e-300,
                                -1e-300,
                                0x1p50,
                                -0x1p50,
                                0x1p60,
                                1e300,
                                std::nextafter(720.0, 0.0),
                                std::nextafter(-720.0, 0.0)};
  for (double turns : {2.0, 3.0, 1000.0, 2451545.0, 1e9, 3e12})
    for (double sign : {1.0, -1.0}) {
      double x = sign * turns * 360.0;
      for (int step = 0; step < 4; ++step) {
        values.push_back(x);
        x = std::nextafter(x, 0.0);
      }
      x = sign * turns * 360.0;
      for (int step = 0; step < 4; ++step) {
        x = std::nextafter(x, sign * 1e308);
        values.push_back(x);
      }
    }
  // Sidereal-time-like values over two centuries of days, and a wide spread.
  for (double day = -36525; day <= 36525; day += 0.37)
    values.push_back(280.46061837 + 360.98564736629 * day);
  for (double x = 1e-3; x < 1e16; x *= 1.0007)
    for (double sign : {1.0, -1.0})
      values.push_back(sign * x);
  for (const double x : values) {
    const double got = Norm360(x), want = reference(x);
    ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << std::hexfloat << x;
  }
}

// The rise and set search takes its sines and cosines from the fast kernels: they
// must stay within an ulp or two of the C library's over every angle the search
// meets (and the series' much larger ones), or times could move.
TEST(LunarCore, FastSinesAndCosinesStayWithinTwoUlpsOfTheCLibrary) {
  std::mt19937_64 random(24);
  for (const double range : {0.8, 3.2, 13.0, 1e3, 1e5, 1.5e6}) {
    std::uniform_real_distribution<double> angle(-range, range);
    double worst = 0;
    for (int i = 0; i < 1000000; ++i) {
      const double x = angle(random);
      double s = 0, c = 0;
      fasttrig::SinCos(x, s, c);
      ASSERT_EQ(s, fasttrig::Sin(x)) << std::hexfloat << x;
      ASSERT_EQ(c, fasttrig::Cos(x)) << std::hexfloat << x;
      worst = std::fmax(worst, std::fmax(std::fabs(s - std::sin(x)), std::fabs(c - std::cos(x))));
    }
    EXPECT_LE(worst, 2 * 0x1p-52) << range;
  }
  // Small angles (rise altitudes of a fraction of a degree) keep their relative
  // accuracy.
  for (double x = 1e-12; x < 0.78; x *= 1.001)
    for (const double sign : {1.0, -1.0})
      ASSERT_LE(std::fabs(fasttrig::Sin(sign * x) - std::sin(sign * x)),
                2 * 0x1p-52 * std::fabs(std::sin(x)))
          << x;
  // Whole quarter turns and their neighbours, where the quadrant changes.
  for (int k = -40; k <= 40; ++k) {
    double x = k * (kPi / 2);
    for (int step = 0; step < 3; ++step, x = std::nextafter(x, 1e9)) {
      EXPECT_NEAR(fasttrig::Sin(x), std::sin(x), 2 * 0x1p-52) << k;
      EXPECT_NEAR(fasttrig::Cos(x), std::cos(x), 2 * 0x1p-52) << k;
    }
  }
}

// The search's places take the fast kernels; they must stay with the reported
// places to rounding level over the library's whole span of years.
TEST(LunarCore, SearchPlacesStayWithTheReportedPlaces) {
  for (double jd = 1721423.5; jd < 5373484.5; jd += 97.31) {
    const SunPlace sun = SunAt(jd), searchSun = SearchSunAt(jd);
    const MoonPlace moon = MoonAt(jd), searchMoon = SearchMoonAt(jd);
    const auto apart = [](double a, double b) { return std::fabs(Norm180(a - b)); };
    ASSERT_LE(apart(sun.equatorial.rightAscension, searchSun.equatorial.rightAscension), 1e-12)
        << jd;
    ASSERT_LE(apart(sun.equatorial.declination, searchSun.equatorial.declination), 1e-12) << jd;
    ASSERT_LE(std::fabs(sun.distanceAu - searchSun.distanceAu), 2e-15) << jd;
    ASSERT_LE(apart(moon.equatorial.rightAscension, searchMoon.equatorial.rightAscension), 1e-12)
        << jd;
    ASSERT_LE(apart(moon.equatorial.declination, searchMoon.equatorial.declination), 1e-12) << jd;
    ASSERT_LE(std::fabs(moon.distanceKm - searchMoon.distanceKm), 1e-9) << jd;
    ASSERT_LE(std::fabs(moon.parallax - searchMoon.parallax), 2e-15) << jd;
    const Nutation nutation = NutationAt(jd), searchNutation = SearchNutationAt(jd);
    ASSERT_LE(std::fabs(nutation.longitude - searchNutation.longitude), 1e-16) << jd;
    ASSERT_LE(std::fabs(nutation.obliquity - searchNutation.obliquity), 1e-16) << jd;
    ASSERT_LE(apart(ApparentSiderealTime(jd), SearchApparentSiderealTime(jd)), 1e-12) << jd;
  }
}

// Below the threshold Sin and SinCos skip the reduction; the reduction would have
// found no quarter turn there, so both ways must agree to the bit.
TEST(LunarCore, FastSmallAnglesSkipTheReductionWithTheSameResult) {
  for (double x = -fasttrig::kUnreduced; x <= fasttrig::kUnreduced; x += 1.3e-5) {
    const fasttrig::Reduced r = fasttrig::Reduce(x);
    ASSERT_EQ(r.quadrant, 0) << x;
    double s = 0, c = 0;
    fasttrig::SinCos(x, s, c);
    ASSERT_EQ(s, r.sinR) << std::hexfloat << x;
    ASSERT_EQ(c, r.cosR) << std::hexfloat << x;
  }
}

// The two-lane forms must give each lane the scalar form's very bits: the Moon's
// search places are worked out two at a time, and a time a minute apart could
// follow from a last bit that differs.
TEST(LunarCore, TwoLanesGiveTheBitsOfOne) {
  const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  std::mt19937_64 random(11);
  for (const double range : {0.78, 0.8, 3.2, 7.0, 1e3, 1e5}) {
    std::uniform_real_distribution<double> angle(-range, range);
    for (int i = 0; i < 100000; ++i) {
      const fasttrig::Double2 x = {angle(random), angle(random)};
      fasttrig::Double2 s2, c2;
      fasttrig::SinCos2(x, s2, c2);
      const fasttrig::Double2 sin2 = fasttrig::Sin2(x);
      for (int lane = 0; lane < 2; ++lane) {
        double s = 0, c = 0;
        fasttrig::SinCos(x[lane], s, c);
        ASSERT_TRUE(same(s2[lane], s) && same(c2[lane], c) && same(sin2[lane], s))
            << std::hexfloat << x[lane];
      }
    }
  }
  for (const double x : {0.0, -0.0, fasttrig::kUnreduced, -fasttrig::kUnreduced, kPi / 4, kPi / 2,
                         -kPi / 2, kPi, 3 * kPi / 2, 2 * kPi}) {
    fasttrig::Double2 s2, c2;
    fasttrig::SinCos2(fasttrig::Double2{x, -x}, s2, c2);
    for (int lane = 0; lane < 2; ++lane) {
      double s = 0, c = 0;
      fasttrig::SinCos(lane == 0 ? x : -x, s, c);
      EXPECT_TRUE(same(s2[lane], s) && same(c2[lane], c)) << x;
    }
  }
  // The Moon's places in pairs over the library's span of years, the two
  // instants of a pair a day apart as in the search, and also far apart.
  for (double jd = 1721423.5; jd < 5373484.5; jd += 97.31) {
    for (const double other : {jd + 0.5, jd - 2000.25}) {
      MoonPlace a, b;
      SearchMoonAtTwo(jd, other, a, b);
      // Three at once where the processor has the wide instructions.
      const double instants[3] = {other, jd, jd + 0.25};
      MoonPlace three[3];
      if (!SearchMoonAtThree(instants, three))
        for (int i = 0; i < 3; ++i)
          three[i] = SearchMoonAt(instants[i]);
      for (const auto &[pair, one] :
           {std::pair{a, SearchMoonAt(jd)}, std::pair{b, SearchMoonAt(other)},
            std::pair{three[0], SearchMoonAt(other)}, std::pair{three[1], SearchMoonAt(jd)},
            std::pair{three[2], SearchMoonAt(jd + 0.25)}}) {
        ASSERT_TRUE(same(pair.ecliptic.longitude, one.ecliptic.longitude) &&
                    same(pair.ecliptic.latitude, one.ecliptic.latitude) &&
                    same(pair.equatorial.rightAscension, one.equatorial.rightAscension) &&
                    same(pair.equatorial.declination, one.equatorial.declination) &&
                    same(pair.distanceKm, one.distanceKm) && same(pair.parallax, one.parallax))
            << std::hexfloat << jd;
      }
    }
  }
}

// Where the processor has the wide vector instructions the search takes its
// altitude samples four at a time, the Moon's three places at once and its
// refinements two at a time; every result must be the very one the narrow forms
// give, or a time could move by a minute between machines.
TEST(LunarCore, WideLanesGiveTheBitsOfTwoLanes) {
  const bool wide = WideLanes();
  if (!SetWideLanes(true)) {
    SetWideLanes(wide);
    GTEST_SKIP() << "this processor has no wide vector instructions";
  }
  const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  const auto sameEvent = [&](const Event &a, const Event &b) {
    return a.happens == b.happens && same(a.jdUt, b.jdUt) && same(a.clockHours, b.clockHours) &&
           same(a.azimuth, b.azimuth);
  };
  struct Place {
    double latitude, longitudeWest;
    ClockRule rule;
  };
  const Place places[] = {
      {51.5, 0.1, {0, true, false, false}},    {-33.9, -151.2, {10, false, false, false}},
      {69.6, -18.9, {1, false, true, false}},  {-54.8, 68.3, {-3, false, false, true}},
      {78.2, -15.6, {1, false, false, false}}, {-0.2, 78.5, {-5, false, false, false}},
      {89.9, 0, {0, false, false, false}}};
  for (const Place &place : places)
    for (int year : {1753, 2024, 2150})
      for (int dayOfYear = 0; dayOfYear < 366; dayOfYear += 3) {
        const int month = 1 + dayOfYear / 31, day = 1 + dayOfYear % 28;
        for (const Body body : {Body::Sun, Body::Moon}) {
          SetWideLanes(true);
          const RiseSetDay a = ComputeRiseSet(body, year, month, day, place.latitude,
                                              place.longitudeWest, place.rule);
          SetWideLanes(false);
          const RiseSetDay b = ComputeRiseSet(body, year, month, day, place.latitude,
                                              place.longitudeWest, place.rule);
          ASSERT_TRUE(sameEvent(a.rise, b.rise) && sameEvent(a.transit, b.transit) &&
                      sameEvent(a.set, b.set) && a.alwaysAbove == b.alwaysAbove &&
                      same(a.transitAltitude, b.transitAltitude) &&
                      same(a.declination, b.declination) &&
                      same(a.riseHourAngle, b.riseHourAngle) && same(a.distance, b.distance))
              << place.latitude << " " << year << "-" << month << "-" << day;
        }
      }
  SetWideLanes(wide);
}

// The search hands the latitude's sine and cosine, taken together, to the
// horizon conversion, which took them one by one: the C library must give the
// same bits either way (the compiler joins a sin and a cos of one angle).
TEST(LunarCore, SinCosGivesTheBitsOfSinAndCos) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> angle(-1e4, 1e4);
  // Called through pointers, so that no compiler joins these two as well.
  double (*volatile const sinOf)(double) = ::sin;
  double (*volatile const cosOf)(double) = ::cos;
  for (int i = 0; i < 3000000; ++i) {
    const double x = i < 1000000 ? angle(random) * 1e-4 : angle(random);
    double s = 0, c = 0;
    ::sincos(x, &s, &c);
    const double want[2] = {sinOf(x), cosOf(x)};
    ASSERT_EQ(std::memcmp(&s, &want[0], sizeof s), 0) << std::hexfloat << x;
    ASSERT_EQ(std::memcmp(&c, &want[1], sizeof c), 0) << std::hexfloat << x;
  }
  // And the azimuth and altitude apart are those of the whole conversion.
  for (double lat = -89.5; lat <= 89.5; lat += 7.3)
    for (double h = -180; h <= 180; h += 11.7)
      for (double d = -28.5; d <= 28.5; d += 4.1) {
        const Horizontal whole = ToHorizontal(h, d, lat);
        const double sinLat = std::sin(lat * kDeg), cosLat = std::cos(lat * kDeg);
        ASSERT_EQ(whole.altitude, HorizontalAltitude(h, d, sinLat, cosLat));
        ASSERT_EQ(whole.azimuth, HorizontalAzimuth(h, d, sinLat, cosLat));
      }
}

TEST(LunarCore, SunPlaceOfExample25a) {
  // 13 October 1992 0h TT: apparent longitude 199.90895 (low accuracy method),
  // right ascension 198.38083, declination -7.78507.
  const SunPlace s = SunAt(2448908.5);
  EXPECT_NEAR(s.ecliptic.longitude, 199.90895, 0.0005);
  EXPECT_NEAR(s.equatorial.rightAscension, 198.38083, 0.0005);
  EXPECT_NEAR(s.equatorial.declination, -7.78507, 0.0005);
  EXPECT_NEAR(s.distanceAu, 0.99766, 0.00001);
}

TEST(LunarCore, PhasesOfExamples49) {
  // 49.a: the new moon of February 1977; 49.b: the first last quarter of 2044.
  EXPECT_NEAR(PhaseJde(-283, PhaseKind::NewMoon), 2443192.65118, 0.00001);
  EXPECT_NEAR(PhaseJde(544, PhaseKind::LastQuarter), 2467636.49186, 0.00001);
  EXPECT_EQ(LunationAtOrBefore(2443192.66), -283);
  EXPECT_EQ(LunationAtOrBefore(2443192.64), -284);
}

TEST(LunarCore, SiderealTimeOfExample12a) {
  // 10 April 1987 0h UT: apparent sidereal time 13h10m46.1351s.
  EXPECT_NEAR(ApparentSiderealTime(2446895.5), (13 + 10 / 60.0 + 46.1351 / 3600) * 15, 0.0002);
}

TEST(LunarCore, DeltaT) {
  EXPECT_NEAR(DeltaTSeconds(1900.0), -2.79, 0.01);
  EXPECT_NEAR(DeltaTSeconds(2000.0), 63.86, 0.01);
  EXPECT_NEAR(DeltaTSeconds(2010.0), 66.9, 0.5);
  // The pieces meet without jumps.
  for (double y : {1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0})
    EXPECT_NEAR(DeltaTSeconds(y - 1e-6), DeltaTSeconds(y), 1.0) << y;
}

// Phase and season times against the reference in dynamical time.
TEST(LunarCore, PhasesAndSeasonsInDynamicalTime) {
  double worstPhase = 0, worstSeason = 0;
  TLunarTable phases("phases.tsv");
  std::map<std::string, int> seen;
  for (const auto &row : phases.Rows) {
    int y, m, d;
    SplitDate(row.Text("month"), y, m, d);
    const double jdTt = CalendarToJd(y, m, 1.0) +
                        (row.Number("seconds_from_month_start") + row.Number("delta_t")) / 86400;
    const auto kind = static_cast<PhaseKind>(static_cast<int>(row.Number("kind")));
    const long k =
        std::lround((jdTt - static_cast<int>(kind) * 7.3826 - 2451550.09766) / 29.530588861);
    const double error = (PhaseJde(k, kind) - jdTt) * 86400;
    worstPhase = std::fmax(worstPhase, std::fabs(error));
    EXPECT_LE(std::fabs(error), 30.0) << row.Text("month") << " kind " << row.Text("kind");
  }
  TLunarTable seasons("seasons.tsv");
  for (const auto &row : seasons.Rows) {
    const int year = static_cast<int>(row.Number("year"));
    const double jdTt = CalendarToJd(year, 1, 1.0) +
                        (row.Number("seconds_from_year_start") + row.Number("delta_t")) / 86400;
    const double error = (SeasonJde(year, static_cast<int>(row.Number("season"))) - jdTt) * 86400;
    worstSeason = std::fmax(worstSeason, std::fabs(error));
    // PyEphem's solstices differ from the apparent longitude of 90 and 270 degrees
    // by up to about 10 s (ours agree with the published 2020 December solstice,
    // 10:02:19 UT, to a second).
    EXPECT_LE(std::fabs(error), 20.0) << year;
  }
  std::printf("largest phase error %.1f s, season error %.1f s (dynamical time)\n", worstPhase,
              worstSeason);
}

TEST(LunarCore, ClockOffsetsOfChangeoverDays) {
  ClockRule start{0, true, true, false}, end{0, false, false, true}, summer{0, true, false, false};
  EXPECT_EQ(ClockOffsetHours(start, 1.99), 0.0);
  EXPECT_EQ(ClockOffsetHours(start, 2.0), 1.0);
  EXPECT_EQ(ClockOffsetHours(end, 0.99), 1.0);
  EXPECT_EQ(ClockOffsetHours(end, 1.0), 0.0);
  EXPECT_EQ(ClockOffsetHours(summer, 0.0), 1.0);
  EXPECT_EQ(ClockOffsetHours(ClockRule{}, 12.0), 0.0);
}
