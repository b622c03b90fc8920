// The Sun's apparent longitude and distance, nutation and the Moon's distance.
// References (tests/data/astronomy/README.md): ERFA for the Sun (eraEpv00 with
// light time, aberration and IAU 2006/2000A precession-nutation) and for the
// nutation (eraNut80, all 106 terms); PyEphem for the Moon's distance. All in TT.

#include "ReferenceTable.h"

#include "astronomy/moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// Signed difference of two longitudes in arc seconds, across 0°/360°.
long double ArcSecondsBetween(long double a, long double b) {
  long double d = std::fmod(a - b, 360.0L);
  if (d > 180)
    d -= 360;
  if (d < -180)
    d += 360;
  return d * 3600;
}

TEST(Sun, ApparentLongitudeWithinOneArcSecondOfErfa1900To2100) {
  const TReferenceTable table = ReadReferenceTable("sun_longitude.csv");
  ASSERT_TRUE(table.Loaded);
  const long double toleranceArcSec = 1.0L;
  long double worst = 0;
  for (const auto &row : table.Rows) {
    const TDateTime t = std::stod(row[0]);
    const TSunPosition sun = SunPosition(t);
    ASSERT_GE(sun.Longitude, 0);
    ASSERT_LT(sun.Longitude, 360);
    const long double error = std::fabs(ArcSecondsBetween(sun.Longitude, std::stold(row[1])));
    worst = std::max(worst, error);
    EXPECT_LT(error, toleranceArcSec) << "t = " << row[0];
  }
  std::printf("Sun apparent longitude, largest error against ERFA: %.3Lf\"\n", worst);
}

TEST(Sun, WorkedExampleOfOctober1992) {
  // 13 October 1992 0h TD (Astronomical Algorithms, example 25.b): 199°54'21.82"
  // from the complete theory. The program applies the FK5 shift twice (−0.09").
  const TSunPosition sun = SunPosition(EncodeCalendarDate(1992, 10, 13));
  EXPECT_NEAR(ArcSecondsBetween(sun.Longitude, 199 + 54 / 60.0L + 21.818L / 3600), 0, 0.5L);
  EXPECT_NEAR(sun.Distance / 149597869, 0.99760775L, 2e-6L);
}

TEST(Sun, DistanceNearPerihelionAndAphelion) {
  struct Case {
    uint16_t year, month, day;
    long double au;
  } cases[] = {
      {.year = 2024, .month = 1, .day = 3, .au = 0.983},
      {.year = 2024, .month = 7, .day = 5, .au = 1.017},
      {.year = 1950, .month = 1, .day = 3, .au = 0.983},
      {.year = 2090, .month = 7, .day = 4, .au = 1.017},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(SunDistanceAU(EncodeCalendarDate(c.year, c.month, c.day)), c.au, 0.0005L)
        << c.year << "-" << c.month << "-" << c.day;
  const TDateTime t = EncodeCalendarDate(2010, 5, 5);
  EXPECT_EQ(SunDistanceAU(t), SunPosition(t).Distance / 149597869);
}

TEST(Nutation, ThirtyOneTermsStayWithinTwentyMilliArcSecondsOfTheFullTheory) {
  const TReferenceTable table = ReadReferenceTable("nutation.csv");
  ASSERT_TRUE(table.Loaded);
  const long double toleranceArcSec = 0.02L;
  long double worst = 0;
  for (const auto &row : table.Rows) {
    const long double dpsi = NutationInLongitude(std::stod(row[0])) * 3600;
    const long double error = std::fabs(dpsi - std::stold(row[1]));
    worst = std::max(worst, error);
    EXPECT_LT(error, toleranceArcSec) << "t = " << row[0];
  }
  std::printf("Nutation in longitude, largest error against ERFA: %.4Lf\"\n", worst);
  // 10 April 1987 0h TD (Astronomical Algorithms, example 22.a): −3.788".
  EXPECT_NEAR(NutationInLongitude(EncodeCalendarDate(1987, 4, 10)) * 3600, -3.788L, 0.005L);
}

TEST(Moon, DistanceWithinTwentyKilometresOfEphem1900To2100) {
  const TReferenceTable table = ReadReferenceTable("moon_distance.csv");
  ASSERT_TRUE(table.Loaded);
  const long double toleranceKm = 20;
  long double worst = 0;
  for (const auto &row : table.Rows) {
    const TDateTime t = std::stod(row[0]);
    const long double error = std::fabs(MoonDistanceKm(t) - std::stold(row[1]));
    worst = std::max(worst, error);
    EXPECT_LT(error, toleranceKm) << "t = " << row[0];
  }
  std::printf("Moon distance, largest error against PyEphem: %.2Lf km\n", worst);
  // 12 April 1992 0h TD (Astronomical Algorithms, example 47.a): 368409.7 km.
  EXPECT_NEAR(MoonDistanceKm(EncodeCalendarDate(1992, 4, 12)), 368409.7L, 0.05L);
}

} // namespace
