// The series compiled into the program hold the rows the published tables give
// (Astronomical Algorithms, J. Meeus, 2nd ed.: Tables 22.A, 47.A and 50.A), in
// their order, with the program's own perigee term 2D + F.

#include "astronomy/moon_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// The size is asserted first so that indexes 29 and 30 are in range. Only the first six rows and
// the last two are compared, field by field.
TEST(SeriesTables, NutationTermsAreTheFirst31OfTheIau1980Table) {
  ASSERT_EQ(std::size(NutationTerms), 31u);
  // This flattens a term into one tuple so that one EXPECT_EQ compares the whole row and prints
  // every field on failure. S and SPrime are cast to double to match the double literals of the
  // expected tuples.
  auto row = [](const TNutationTerm &t) {
    return std::make_tuple(t.D, t.M, t.MPrime, t.F, t.Omega, static_cast<double>(t.S),
                           static_cast<double>(t.SPrime));
  };
  EXPECT_EQ(row(NutationTerms[0]), std::make_tuple(0, 0, 0, 0, 1, -171996.0, -174.2));
  EXPECT_EQ(row(NutationTerms[1]), std::make_tuple(-2, 0, 0, 2, 2, -13187.0, -1.6));
  EXPECT_EQ(row(NutationTerms[2]), std::make_tuple(0, 0, 0, 2, 2, -2274.0, -0.2));
  EXPECT_EQ(row(NutationTerms[3]), std::make_tuple(0, 0, 0, 0, 2, 2062.0, 0.2));
  EXPECT_EQ(row(NutationTerms[4]), std::make_tuple(0, 1, 0, 0, 0, 1426.0, -3.4));
  EXPECT_EQ(row(NutationTerms[5]), std::make_tuple(0, 0, 1, 0, 0, 712.0, 0.1));
  EXPECT_EQ(row(NutationTerms[29]), std::make_tuple(-2, 2, 0, 2, 2, -16.0, 0.1));
  EXPECT_EQ(row(NutationTerms[30]), std::make_tuple(0, 1, 0, 0, 1, -15.0, 0.0));
}

// The 60-row size is asserted first so that index 59 is in range.
TEST(SeriesTables, MoonDistanceTermsAreTheSixtyRowsOfTheLunarTable) {
  ASSERT_EQ(std::size(MoonDistanceTerms), 60u);
  auto row = [](const TMoonDistanceTerm &t) {
    return std::make_tuple(t.D, t.M, t.MPrime, t.F, t.Coefficient);
  };
  EXPECT_EQ(row(MoonDistanceTerms[0]), std::make_tuple(0, 0, 1, 0, -20905355L));
  EXPECT_EQ(row(MoonDistanceTerms[1]), std::make_tuple(2, 0, -1, 0, -3699111L));
  EXPECT_EQ(row(MoonDistanceTerms[2]), std::make_tuple(2, 0, 0, 0, -2955968L));
  EXPECT_EQ(row(MoonDistanceTerms[3]), std::make_tuple(0, 0, 2, 0, -569925L));
  EXPECT_EQ(row(MoonDistanceTerms[4]), std::make_tuple(0, 1, 0, 0, 48888L));
  EXPECT_EQ(row(MoonDistanceTerms[5]), std::make_tuple(0, 0, 0, 2, -3149L));
  EXPECT_EQ(row(MoonDistanceTerms[59]), std::make_tuple(2, 0, -1, -2, 8752L));
  // Rows whose coefficient is 0 still count among the 60, 14 of them. Dropping them would change
  // both this count and the size above.
  EXPECT_EQ(std::count_if(std::begin(MoonDistanceTerms), std::end(MoonDistanceTerms),
                          [](const TMoonDistanceTerm &t) { return t.Coefficient == 0; }),
            14);
}

// The apsis terms are compared in the order D, F, M, C, CT. Here F comes before M, unlike the
// nutation and distance rows.
TEST(SeriesTables, ApsisTermsAsTheProgramHoldsThem) {
  ASSERT_EQ(std::size(PerigeeTerms), 60u);
  ASSERT_EQ(std::size(ApogeeTerms), 32u);
  auto row = [](const TApsisTerm &t) { return std::make_tuple(t.D, t.F, t.M, t.C, t.CT); };
  EXPECT_EQ(row(ApogeeTerms[0]), std::make_tuple(2, 0, 0, 4392, 0));
  EXPECT_EQ(row(ApogeeTerms[1]), std::make_tuple(4, 0, 0, 684, 0));
  EXPECT_EQ(row(ApogeeTerms[2]), std::make_tuple(0, 0, 1, 456, -11));
  EXPECT_EQ(row(ApogeeTerms[3]), std::make_tuple(2, 0, -1, 426, -11));
  EXPECT_EQ(row(ApogeeTerms[4]), std::make_tuple(0, 2, 0, 212, 0));
  EXPECT_EQ(row(ApogeeTerms[5]), std::make_tuple(1, 0, 0, -189, 0));
  EXPECT_EQ(row(ApogeeTerms[31]), std::make_tuple(1, 0, -1, -3, 0));
  EXPECT_EQ(row(PerigeeTerms[0]), std::make_tuple(2, 0, 0, -16769, 0));
  EXPECT_EQ(row(PerigeeTerms[1]), std::make_tuple(4, 0, 0, 4589, 0));
  EXPECT_EQ(row(PerigeeTerms[2]), std::make_tuple(6, 0, 0, -1856, 0));
  EXPECT_EQ(row(PerigeeTerms[3]), std::make_tuple(8, 0, 0, 883, 0));
  EXPECT_EQ(row(PerigeeTerms[4]), std::make_tuple(2, 0, -1, -773, 19));
  EXPECT_EQ(row(PerigeeTerms[5]), std::make_tuple(0, 0, 1, 502, -13));
  EXPECT_EQ(row(PerigeeTerms[59]), std::make_tuple(1, 0, -1, -4, 0));
  // Only the presence of the 2D + F perigee row is checked, not its position among the 60.
  EXPECT_TRUE(
      std::any_of(std::begin(PerigeeTerms), std::end(PerigeeTerms),
                  [&](const TApsisTerm &t) { return row(t) == std::make_tuple(2, 1, 0, 40, 0); }));
}

} // namespace
