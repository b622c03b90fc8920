// VSOP87D Earth: the shipped tables, the series sum and the FK5 step. The
// reference for the Earth-Sun distance is ERFA's eraEpv00 (tests/data/astronomy/
// sun_longitude.csv, see the README there).

#include "ReferenceTable.h"

#include "astronomy/ah_math.h"
#include "astronomy/vsop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

int CountTerms(TVSOPTerm (TVSOPEarth::*accessor)(int, int) const, int power) {
  TVSOPEarth earth;
  int n = 0;
  while ((earth.*accessor)(n, power).A != 0)
    ++n;
  return n;
}

TEST(Vsop, EarthTablesAreTheUntruncatedSeries) {
  const int longitude[] = {559, 341, 142, 22, 11, 5};
  const int latitude[] = {184, 99, 49, 11, 5, 0};
  const int radius[] = {526, 292, 139, 27, 10, 3};
  int totals[3] = {};
  for (int p = 0; p < 6; ++p) {
    EXPECT_EQ(CountTerms(&TVSOPEarth::LongitudeTerm, p), longitude[p]) << "L" << p;
    EXPECT_EQ(CountTerms(&TVSOPEarth::LatitudeTerm, p), latitude[p]) << "B" << p;
    EXPECT_EQ(CountTerms(&TVSOPEarth::RadiusTerm, p), radius[p]) << "R" << p;
    totals[0] += longitude[p];
    totals[1] += latitude[p];
    totals[2] += radius[p];
  }
  EXPECT_EQ(totals[0] + totals[1] + totals[2], 2425);

  TVSOPEarth earth;
  const TVSOPTerm l0 = earth.LongitudeTerm(0, 0);
  EXPECT_EQ(l0.A, 175347045.673L);
  EXPECT_EQ(l0.B, 0);
  EXPECT_EQ(l0.C, 0);
  const TVSOPTerm l1 = earth.LongitudeTerm(1, 0);
  EXPECT_EQ(l1.A, 3341656.456L);
  EXPECT_EQ(l1.B, 4.66925680417L);
  EXPECT_EQ(l1.C, 6283.0758499914L);
  EXPECT_EQ(earth.RadiusTerm(0, 0).A, 100013988.799L);
}

TEST(Vsop, TermsOutsideTheTablesAreEmpty) {
  TVSOPEarth earth;
  const struct {
    TVSOPTerm term;
    const char *what;
  } cases[] = {
      {earth.LongitudeTerm(-1, 0), "negative index"},
      {earth.LongitudeTerm(559, 0), "index at the end"},
      {earth.RadiusTerm(100000, 1), "index far past the end"},
      {earth.LatitudeTerm(0, 5), "latitude power 5"},
      {earth.LongitudeTerm(0, 6), "power 6"},
      {earth.RadiusTerm(0, -1), "negative power"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(c.term.A, 0) << c.what;
    EXPECT_EQ(c.term.B, 0) << c.what;
    EXPECT_EQ(c.term.C, 0) << c.what;
  }
}

TEST(Vsop, SumsAtJ2000BeforeTheFK5Step) {
  TVSOPEarth earth;
  earth.Date = Epoch2000 + 0.5; // 1 January 2000 12:00, τ = 0
  EXPECT_EQ(earth.JulianMillennia(), 0);
  EXPECT_NEAR(RadToDeg(earth.Longitude()), 100.3778L, 0.00005L);
  EXPECT_NEAR(RadToDeg(earth.Latitude()), -0.000227L, 0.0000005L);
  EXPECT_NEAR(earth.Radius(), 0.983328L, 0.0000005L);
}

// One term per power with A = (p + 1)·10^8 and B = C = 0 sums to Σ (p + 1)·τ^p: every
// power is read, in the right order, and each table ends at its empty term.
class TPolynomialSeries : public TVSOP {
public:
  TVSOPTerm LongitudeTerm(int Index, int Power) const override {
    if (Index == 0 && Power >= 0 && Power < 6)
      return {1e8L * (Power + 1), 0, 0};
    return {};
  }
  TVSOPTerm LatitudeTerm(int, int) const override { return {}; }
  TVSOPTerm RadiusTerm(int Index, int Power) const override {
    return Index < 3 && Power == 0 ? TVSOPTerm{1e8L, 0, 0} : TVSOPTerm{};
  }
};

TEST(Vsop, SeriesSumIsAPolynomialInTau) {
  TPolynomialSeries series;
  series.Date = Epoch2000 + 0.5 + 365250 * 0.1; // τ = 0.1
  const long double tau = series.JulianMillennia();
  EXPECT_NEAR(tau, 0.1L, 1e-15L);
  long double expected = 0;
  for (int p = 5; p >= 0; --p)
    expected = expected * tau + (p + 1);
  EXPECT_NEAR(series.Longitude(), expected, 1e-15L);
  EXPECT_NEAR(series.Radius(), 3, 1e-15L);
  EXPECT_EQ(series.Latitude(), 0);
}

TEST(Vsop, CoordinatesComeFromTheSeriesClassPassedIn) {
  const TVSOPClass polynomial = []() -> std::unique_ptr<TVSOP> {
    return std::make_unique<TPolynomialSeries>();
  };
  const TEclipticCoordinates c = VSOPCoordinates(polynomial, Epoch2000 + 0.5);
  // L = 1 rad before the FK5 step, which moves it by −0.09033" plus a term in tan B = 0.
  EXPECT_NEAR(c.L, RadToDeg(1) - 0.09033L / 3600, 1e-9L);
  EXPECT_NEAR(c.R, 3, 1e-15L);
  // B gets 0.03916"·(cos L' − sin L') with L' = 1 rad at T = 0.
  EXPECT_NEAR(c.B, 0.03916L / 3600 * (std::cos(1.0L) - std::sin(1.0L)), 1e-12L);
}

TEST(Vsop, EarthDistanceAgreesWithErfa) {
  const TReferenceTable table = ReadReferenceTable("sun_longitude.csv");
  ASSERT_TRUE(table.Loaded);
  const long double toleranceAU = 1e-7L; // 15 km
  long double worst = 0;
  for (const auto &row : table.Rows) {
    const TDateTime t = std::stod(row[0]);
    const long double r = EarthCoordinates(t).R;
    const long double error = std::fabs(r - std::stold(row[2]));
    worst = std::max(worst, error);
    EXPECT_LT(error, toleranceAU) << "t = " << row[0];
  }
  std::printf("Earth-Sun distance, largest error against ERFA: %.3Lg au (%.2Lf km)\n", worst,
              worst * 149597870.7L);
}

TEST(Vsop, EarthLongitudeIsReducedAndLatitudeSmall) {
  for (TDateTime t = -10000; t < 80000; t += 997.3) {
    const TEclipticCoordinates c = EarthCoordinates(t);
    EXPECT_GE(c.L, 0);
    EXPECT_LT(c.L, 360);
    EXPECT_LT(std::fabs(c.B), 0.0004L); // the Earth stays within about 1.2" of the ecliptic
  }
}

// The series summed term by term through the accessors, every step in long
// double: what the sum in double-precision cosines must stay within 1 mas of.
long double LongDoubleSum(const TVSOPEarth &earth, TVSOP::TTermAccessor accessor) {
  const long double tau = earth.JulianMillennia();
  long double value = 0;
  for (int power = VSOPPowers - 1; power >= 0; --power) {
    long double sum = 0;
    for (int i = 0;; ++i) {
      const TVSOPTerm term = (earth.*accessor)(i, power);
      if (term.A == 0 && term.B == 0 && term.C == 0)
        break;
      sum += term.A * std::cos(term.B + term.C * tau);
    }
    value = value * tau + sum;
  }
  return value * 1e-8L;
}

TEST(Vsop, SumsWithinOneMilliarcsecondOfTheLongDoubleSums1900To2100) {
  constexpr long double kMasPerRad = 180 / 3.14159265358979323846L * 3600 * 1000;
  constexpr long double kToleranceMas = 1;
  long double worstL = 0, worstB = 0, worstR = 0;
  TVSOPEarth earth;
  // Every 9.7 days from 1900 to 2100: 7530 dates.
  for (TDateTime t = EncodeCalendarDate(1900, 1, 1); t < EncodeCalendarDate(2100, 12, 31);
       t += 9.7) {
    earth.Date = t;
    worstL = std::max(worstL,
                      std::fabs(earth.Longitude() - LongDoubleSum(earth, &TVSOP::LongitudeTerm)));
    worstB =
        std::max(worstB, std::fabs(earth.Latitude() - LongDoubleSum(earth, &TVSOP::LatitudeTerm)));
    // The distance against the 1 mas of an angle seen at 1 au.
    worstR = std::max(worstR, std::fabs(earth.Radius() - LongDoubleSum(earth, &TVSOP::RadiusTerm)));
  }
  std::printf("VSOP87 sums against long double: L %.3Lg mas, B %.3Lg mas, R %.3Lg au\n",
              worstL * kMasPerRad, worstB * kMasPerRad, worstR);
  EXPECT_LT(worstL * kMasPerRad, kToleranceMas);
  EXPECT_LT(worstB * kMasPerRad, kToleranceMas);
  EXPECT_LT(worstR * kMasPerRad, kToleranceMas);
}

} // namespace
