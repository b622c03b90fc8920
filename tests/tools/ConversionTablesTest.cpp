#include "tools/ConversionTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using G = TConversionGroup;

TEST(ConversionTables, HundredCentigradeAtPrecisionEight) {
  const auto v = ConvertGroupValues(G::Temperature, 0, 100.0L);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(FormatConversionOutput(v[0], 8), "100.00000000");
  EXPECT_EQ(FormatConversionOutput(v[1], 8), "212.00000000");
  EXPECT_EQ(FormatConversionOutput(v[2], 8), "373.15000000");
}

TEST(ConversionTables, TemperatureFormulasFromEachScale) {
  struct Row {
    int chosen;
    long double x;
    double c, f, k;
  } const rows[] = {
      {0, 0, 0, 32, 273.15},
      {1, 212, 100, 212, 373.15},
      {1, -40, -40, -40, 233.15},
      {2, 0, -273.15, -459.67, 0},
  };
  for (const Row &r : rows) {
    const auto v = ConvertGroupValues(G::Temperature, r.chosen, r.x);
    EXPECT_NEAR(v[0], r.c, 1e-9) << r.chosen;
    EXPECT_NEAR(v[1], r.f, 1e-9) << r.chosen;
    EXPECT_NEAR(v[2], r.k, 1e-9) << r.chosen;
  }
}

// One row per unit: 1 of that unit in one other unit, with the factor as the
// page's table prints it (divisions where the table divides).
TEST(ConversionTables, OneFactorPerUnitAsTabled) {
  struct Row {
    G group;
    int chosen, target;
    double expected;
  } const rows[] = {
      {G::Volume, 0, 1, 0.56826125},
      {G::Volume, 1, 2, 1 / 4.54609},
      {G::Volume, 2, 0, 8},
      {G::Distance, 0, 7, 160934.4},
      {G::Distance, 1, 0, 1 / 1.609344},
      {G::Distance, 2, 3, 1 / 12.0},
      {G::Distance, 3, 4, 0.33333333},
      {G::Distance, 4, 0, 0.0005681818},
      {G::Distance, 5, 1, 1e-6},
      {G::Distance, 6, 2, 39.3701},
      {G::Distance, 7, 0, 6.2137e-6},
      {G::Weight, 0, 5, 1 / 224.0},
      {G::Weight, 1, 5, 1 / 6350.29318},
      {G::Weight, 2, 1, 1 / 0.00220462262},
      {G::Weight, 3, 2, 2.20462262},
      {G::Weight, 4, 0, 35273.96584},
      {G::Weight, 5, 1, 6350.29318},
      {G::Velocity, 0, 5, 0.0013487},
      {G::Velocity, 1, 3, 0.277778},
      {G::Velocity, 2, 4, 0.592484},
      {G::Velocity, 3, 1, 3.6},
      {G::Velocity, 4, 1, 1.852},
      {G::Velocity, 5, 3, 331.46},
      {G::Area, 0, 6, 640},
      {G::Area, 1, 7, 100},
      {G::Area, 2, 4, 144},
      {G::Area, 3, 2, 10.7639},
      {G::Area, 4, 3, 6.4516e-4},
      {G::Area, 5, 2, 9},
      {G::Area, 6, 2, 43560},
      {G::Area, 7, 6, 2.47105381},
  };
  for (const Row &r : rows) {
    const auto v = ConvertGroupValues(r.group, r.chosen, 1.0L);
    ASSERT_EQ(int(v.size()), ConversionUnitCount(r.group));
    EXPECT_DOUBLE_EQ(v[std::size_t(r.chosen)], 1.0) << int(r.group) << "/" << r.chosen;
    EXPECT_NEAR(v[std::size_t(r.target)], r.expected, std::abs(r.expected) * 1e-12)
        << int(r.group) << "/" << r.chosen << "->" << r.target;
  }
}

// Every unit's size in the group's base unit, from the legal definitions: the
// international yard of 0.9144 m, the avoirdupois pound of 453.59237 g, the
// imperial gallon of 4.54609 L, the nautical mile of 1852 m; Mach 1 is taken as
// 331.46 m/s. Every factor the page uses must agree with the ratio of two of
// these: to eight figures where the ratio is a short decimal (a mile is 160934.4 cm, a
// square mile 640 acres, a pound 16 ounces), to six figures otherwise.
TEST(ConversionTables, EveryFactorAgreesWithTheExactDefinitions) {
  const long double mile = 1609.344L, inch = 0.0254L, foot = 0.3048L, yard = 0.9144L;
  const long double acre = 4840 * yard * yard;
  const std::vector<std::pair<G, std::vector<long double>>> units = {
      {G::Volume, {4.54609L / 8, 1, 4.54609L}},
      {G::Distance, {mile, 1000, inch, foot, yard, 0.001L, 1, 0.01L}},
      {G::Weight, {453.59237L / 16, 1, 453.59237L, 1000, 1e6L, 14 * 453.59237L}},
      {G::Velocity, {mile / 3600, 1000 / 3600.0L, foot, 1, 1852 / 3600.0L, 331.46L}},
      {G::Area, {mile * mile, 1e6L, foot * foot, 1, inch * inch, yard * yard, acre, 1e4L}},
  };
  // A ratio that is a decimal of at most eight significant figures is exact.
  const auto isShort = [](long double ratio) {
    for (long double scale = 1e-12L; scale <= 1e12L; scale *= 10) {
      const long double digits = ratio / scale;
      if (digits >= 1 && digits < 1e8L && std::abs(digits - std::round(digits)) < 1e-6L)
        return true;
    }
    return false;
  };
  for (const auto &[group, size] : units) {
    const int count = ConversionUnitCount(group);
    ASSERT_EQ(int(size.size()), count);
    for (int from = 0; from < count; ++from) {
      const auto v = ConvertGroupValues(group, from, 1.0L);
      for (int to = 0; to < count; ++to) {
        const long double exact = size[std::size_t(from)] / size[std::size_t(to)];
        const double tolerance = isShort(exact) ? 1e-8 : 5e-6;
        EXPECT_NEAR(v[std::size_t(to)] / double(exact), 1.0, tolerance)
            << "group " << int(group) << " unit " << from << " -> " << to << ": "
            << v[std::size_t(to)] << " instead of " << double(exact);
      }
    }
  }
}

TEST(ConversionTables, AnUnknownChoiceCountsAsTheLastUnit) {
  EXPECT_EQ(ConvertGroupValues(G::Volume, 7, 1.0L), ConvertGroupValues(G::Volume, 2, 1.0L));
  EXPECT_EQ(ConvertGroupValues(G::Area, -1, 2.0L), ConvertGroupValues(G::Area, 7, 2.0L));
}

TEST(ConversionTables, OutputsAreFixedPointAtLeastThreeWide) {
  struct Row {
    double value;
    int precision;
    const char *text;
  } const rows[] = {
      {5, 0, "  5"},
      {5, 2, "5.00"},
      {-1, 0, " -1"},
      {1234.5678, 2, "1234.57"},
      {0.125, 1, "0.1"},
      {1, 40, "1.000000000000000000"},
      {1e20, 0, "100000000000000000000"},
  };
  for (const Row &r : rows)
    EXPECT_EQ(FormatConversionOutput(r.value, r.precision), r.text) << r.value;
}

} // namespace
