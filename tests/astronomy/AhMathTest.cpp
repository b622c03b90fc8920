// Degree helpers: reduction into one turn, degree sine and cosine, the 1..b
// remainder. Expected values are exact by construction.

#include "astronomy/ah_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Values are reduced in both directions: -30 gives 330, and a whole number of turns gives 0, never
// 360. Since 2777 × 360 = 999720, 1e6 + 0.25 leaves 280.25, and its negative leaves 360 - 280.25 =
// 79.75.
TEST(AhMath, PutIn360ReducesIntoOneTurn) {
  struct Case {
    long double x, expected;
  } cases[] = {
      {.x = -30, .expected = 330},
      {.x = 720, .expected = 0},
      {.x = 540, .expected = 180},
      {.x = 359.9999L, .expected = 359.9999L},
      {.x = 0, .expected = 0},
      {.x = 360, .expected = 0},
      {.x = -360, .expected = 0},
      {.x = -180, .expected = 180},
      {.x = 180, .expected = 180},
      {.x = 1e6L + 0.25L, .expected = 280.25L},
      {.x = -1e6L - 0.25L, .expected = 79.75L},
      {.x = 900, .expected = 180},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(PutIn360(c.x), c.expected, 1e-12L) << "x = " << static_cast<double>(c.x);
}

// Inputs too small or too large for exact reduction are only checked for range. Infinite and NaN
// inputs come back as NaN, not as a number in range.
TEST(AhMath, PutIn360StaysBelow360AndRefusesNonNumbers) {
  // A tiny negative angle plus 360 rounds to 360 itself: it must read 0.
  const long double tiny = PutIn360(-1e-30L);
  EXPECT_GE(tiny, 0);
  EXPECT_LT(tiny, 360);
  const long double huge = PutIn360(1e30L);
  EXPECT_GE(huge, 0);
  EXPECT_LT(huge, 360);
  EXPECT_TRUE(std::isnan(PutIn360(std::numeric_limits<long double>::infinity())));
  EXPECT_TRUE(std::isnan(PutIn360(-std::numeric_limits<long double>::infinity())));
  EXPECT_TRUE(std::isnan(PutIn360(std::numeric_limits<long double>::quiet_NaN())));
}

// A tie goes to the even neighbour for either sign: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
TEST(AhMath, RoundHalfEven) {
  EXPECT_EQ(RoundHalfEven(2.5L), 2);
  EXPECT_EQ(RoundHalfEven(3.5L), 4);
  EXPECT_EQ(RoundHalfEven(-2.5L), -2);
  EXPECT_EQ(RoundHalfEven(-3.5L), -4);
  EXPECT_EQ(RoundHalfEven(2.4999L), 2);
}

// Angles outside one turn give the same results after reduction: 390 and -330 both act as 30.
// 36000270 is 100000 × 360 + 270, so its sine is -1.
TEST(AhMath, DegreeSineAndCosine) {
  struct Case {
    long double x, sine, cosine;
  } cases[] = {
      {.x = 30, .sine = 0.5L, .cosine = std::sqrt(3.0L) / 2},
      {.x = 390, .sine = 0.5L, .cosine = std::sqrt(3.0L) / 2},
      {.x = -330, .sine = 0.5L, .cosine = std::sqrt(3.0L) / 2},
      {.x = 90, .sine = 1, .cosine = 0},
      {.x = 180, .sine = 0, .cosine = -1},
      {.x = 36000270, .sine = -1, .cosine = 0},
  };
  for (const Case &c : cases) {
    EXPECT_NEAR(SinDeg(c.x), c.sine, 1e-15L) << static_cast<double>(c.x);
    EXPECT_NEAR(CosDeg(c.x), c.cosine, 1e-15L) << static_cast<double>(c.x);
  }
  EXPECT_NEAR(DegToRad(180), 3.14159265358979323846L, 1e-18L);
  EXPECT_NEAR(RadToDeg(DegToRad(123.456L)), 123.456L, 1e-15L);
  EXPECT_NEAR(TanRad(DegToRad(45)), 1, 1e-15L);
}

// Results fall in 1..b instead of 0..b-1. A multiple of b gives b, so 0 mod 60 is 60 and 24 mod 12
// is 12; -61 mod 60 is 59, and anything mod 1 is 1.
TEST(AhMath, AdjustedModLiftsIntoOneToB) {
  struct Case {
    int a, b, expected;
  } cases[] = {
      {.a = -1, .b = 12, .expected = 11},  {.a = 13, .b = 12, .expected = 1},
      {.a = 24, .b = 12, .expected = 12},  {.a = 0, .b = 60, .expected = 60},
      {.a = 60, .b = 60, .expected = 60},  {.a = 61, .b = 60, .expected = 1},
      {.a = -60, .b = 60, .expected = 60}, {.a = -61, .b = 60, .expected = 59},
      {.a = 5, .b = 1, .expected = 1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(AdjustedMod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
}

// A zero or negative divisor gives 0. INT_MIN with -1 is one of the cases because the built-in %
// overflows on that pair.
TEST(AhMath, AdjustedModWithoutPositiveDivisorGivesZeroInsteadOfHanging) {
  EXPECT_EQ(AdjustedMod(5, 0), 0);
  EXPECT_EQ(AdjustedMod(-5, -12), 0);
  EXPECT_EQ(AdjustedMod(std::numeric_limits<int>::min(), -1), 0);
}

} // namespace
