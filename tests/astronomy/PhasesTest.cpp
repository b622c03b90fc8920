// New moons from the lunation number. Reference: PyEphem's new moons 1900-2100
// converted to TT (tests/data/astronomy/new_moons.csv, see the README there).

#include "ReferenceTable.h"

#include "astronomy/moon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

std::vector<TDateTime> ReferenceNewMoons() {
  std::vector<TDateTime> times;
  for (const auto &row : ReadReferenceTable("new_moons.csv").Rows)
    times.push_back(std::stod(row[0]));
  std::sort(times.begin(), times.end());
  return times;
}

TEST(NewMoon, FirstLunationOf2000) {
  const TMeanPhase p = MeanPhase(pkNewMoon, EncodeCalendarDate(2000, 1, 3));
  EXPECT_EQ(p.k, 0);
  EXPECT_EQ(p.T, 0);
  EXPECT_NEAR(p.JDE, 2451550.09765L, 1e-9L);
  EXPECT_EQ(MeanPhase(pkFullMoon, EncodeCalendarDate(2000, 1, 3)).k, 0.5L);
  // 6 January 2000 near 18:15 TD, JDE 2451550.260.
  const TDateTime nm = NewMoon(EncodeCalendarDate(2000, 1, 3));
  EXPECT_NEAR(nm + JDOffset, 2451550.260L, 0.0005L);
  EXPECT_EQ(DecodeCalendarDate(nm), (TCalendarDate{2000, 1, 6}));
  // The eccentricity factor is that of the lunation, whatever t it was asked from.
  const TMeanPhase century = MeanPhase(pkNewMoon, Epoch2000 + 36525);
  EXPECT_EQ(century.k, 1237);
  EXPECT_NEAR(century.E, 1 - 0.002516L * century.T - 0.0000074L * century.T * century.T, 1e-18L);
  EXPECT_EQ(MeanPhase(pkNewMoon, Epoch2000 + 36525 - 10).E, century.E);
}

// The lunation series reach their largest errors at the ends of 1900-2100, just
// over a minute; from 1905 to 2094 they stay under one.
TEST(NewMoon, WithinAMinuteOfEphem1900To2100) {
  const std::vector<TDateTime> reference = ReferenceNewMoons();
  ASSERT_GT(reference.size(), 2400u);
  const long double toleranceMinutes = 1.2L;
  long double worst = 0;
  for (TDateTime truth : reference) {
    const long double minutes = std::fabs(NewMoon(truth) - truth) * 1440;
    worst = std::max(worst, minutes);
    EXPECT_LT(minutes, toleranceMinutes) << "new moon at " << truth;
  }
  std::printf("New moons, largest error against PyEphem: %.3Lf min\n", worst);
}

// Walking with NextNewMoon from just after each result visits every new moon of
// the reference in turn; LastNewMoon walks back the same way.
TEST(NewMoon, SearchesVisitEveryLunation) {
  const std::vector<TDateTime> reference = ReferenceNewMoons();
  ASSERT_FALSE(reference.empty());
  TDateTime t = reference.front() - 3;
  for (TDateTime truth : reference) {
    const std::optional<TDateTime> next = NextNewMoon(t);
    ASSERT_TRUE(next.has_value());
    ASSERT_GE(*next, t);
    ASSERT_NEAR(*next, truth, 1.2 / 1440) << "after " << t;
    t = *next + 1.0 / 86400;
  }
  t = reference.back() + 3;
  for (auto it = reference.rbegin(); it != reference.rend(); ++it) {
    const std::optional<TDateTime> last = LastNewMoon(t);
    ASSERT_TRUE(last.has_value());
    ASSERT_LE(*last, t);
    ASSERT_NEAR(*last, *it, 1.2 / 1440) << "before " << t;
    t = *last - 1.0 / 86400;
  }
}

TEST(NewMoon, SearchesFromANewMoonReturnIt) {
  for (TDateTime t = EncodeCalendarDate(1990, 1, 1); t < EncodeCalendarDate(2010, 1, 1); t += 91) {
    const TDateTime nm = NewMoon(t);
    EXPECT_EQ(LastNewMoon(nm), nm);
    EXPECT_EQ(NextNewMoon(nm), nm);
  }
}

TEST(NewMoon, SearchesOutsideTheirRangeReportNotFound) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double t : {nan, inf, -inf, 1e300, SearchRangeEnd + 1.0, SearchRangeStart - 1.0}) {
    EXPECT_FALSE(NextNewMoon(t).has_value()) << t;
    EXPECT_FALSE(LastNewMoon(t).has_value()) << t;
  }
}

} // namespace
