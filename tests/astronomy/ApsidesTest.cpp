// Lunar perigee and apogee, the Earth's perihelion and aphelion, and the searches
// for the next one. The real-time texts refine each returned time by scanning the
// distance hourly from two days before it (at most 120 hourly steps), then by the
// minute; the returned time must put the true event inside that scan.
// References (tests/data/astronomy/README.md): lunar apsides 2000-2030 from
// PyEphem distances, the Earth's apsides 1900-2100 from ERFA eraEpv00 distances.

#include "ReferenceTable.h"

#include "astronomy/moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>

namespace {

constexpr long double KmPerAU = 149597869;

struct TRefined {
  TDateTime Time = 0;
  long double Distance = 0;
  bool HourlyScanCapped = false; // ran all 120 steps without turning
};

// The real-time texts' refinement, for a minimum or a maximum of the distance.
TRefined RefineApsis(const std::function<long double(TDateTime)> &distance, TDateTime t0,
                     bool minimum) {
  auto better = [minimum](long double d, long double best) {
    return minimum ? d < best : d > best;
  };
  TRefined r;
  long double best = minimum ? 9e8L : 0;
  TDateTime x = std::floor(t0) - 2;
  int steps = 0;
  for (; steps < 120; ++steps, x += 1.0 / 24) {
    const long double d = distance(x);
    if (!better(d, best))
      break;
    best = d;
    r.Time = x;
  }
  r.HourlyScanCapped = steps == 120;
  best = minimum ? 9e8L : 0;
  x = r.Time - 1.0 / 24;
  for (int i = 0; i < 180; ++i, x += 1.0 / 1440) {
    const long double d = distance(x);
    if (!better(d, best))
      break;
    best = d;
    r.Time = x;
  }
  r.Distance = best;
  return r;
}

TEST(Apsides, WorkedApogeeOfOctober1988) {
  // Astronomical Algorithms, example 50.a: apogee 1988 October 7, 20h30m TD
  // (JDE 2447442.3543).
  const TDateTime apogee = PerigeeOrApogee(true, EncodeCalendarDate(1988, 10, 1));
  EXPECT_NEAR(apogee + JDOffset, 2447442.3543L, 0.0001L);
}

TEST(Apsides, MeanPerihelionOfTheEpoch) {
  // k = 0: JDE 2451547.507, 3 January 2000; the aphelion k = 0.5 half a year on.
  EXPECT_NEAR(PerihelionOrAphelion(false, Epoch2000) + JDOffset, 2451547.507L, 1e-6L);
  EXPECT_NEAR(PerihelionOrAphelion(true, Epoch2000 + 182) + JDOffset,
              2451547.507L + 365.2596358L / 2 + 0.0000000158L * 0.25L, 1e-6L);
}

TEST(Apsides, SearchesReturnTheFirstEventAtOrAfterT) {
  using TSearch = std::optional<TDateTime> (*)(TDateTime);
  const struct {
    TSearch next;
    TDateTime (*event)(bool, TDateTime);
    bool second;
    long double period;
    const char *name;
  } searches[] = {
      {NextPerigee, PerigeeOrApogee, false, 27.5545L, "perigee"},
      {NextApogee, PerigeeOrApogee, true, 27.5545L, "apogee"},
      {NextPerihelion, PerihelionOrAphelion, false, 365.2596L, "perihelion"},
      {NextAphelion, PerihelionOrAphelion, true, 365.2596L, "aphelion"},
  };
  const TDateTime from = -20000, to = 75000;
  for (const auto &s : searches) {
    SCOPED_TRACE(s.name);
    // Every event of the series around the range, from a dense set of times.
    std::set<TDateTime> events;
    for (TDateTime x = from - 2 * s.period; x < to + 2 * s.period; x += s.period / 5)
      events.insert(s.event(s.second, x));
    for (TDateTime t = from; t < to; t += s.period / 7.3) {
      const std::optional<TDateTime> r = s.next(t);
      ASSERT_TRUE(r.has_value());
      ASSERT_EQ(*r, *events.lower_bound(t)) << "t = " << t;
    }
  }
}

TEST(Apsides, SearchFromAnEventTimeReturnsThatTime) {
  const TDateTime perihelion = PerihelionOrAphelion(false, EncodeCalendarDate(2020, 1, 1));
  EXPECT_EQ(NextPerihelion(perihelion), perihelion);
  const std::optional<TDateTime> later = NextPerihelion(perihelion + 1.0 / 86400);
  ASSERT_TRUE(later.has_value());
  EXPECT_NEAR(*later - perihelion, 365.26, 0.01);
  const TDateTime perigee = PerigeeOrApogee(false, EncodeCalendarDate(2020, 1, 1));
  EXPECT_EQ(NextPerigee(perigee), perigee);
  EXPECT_GT(*NextPerigee(perigee + 1.0 / 86400), perigee + 20);
}

TEST(Apsides, SearchesOutsideTheirRangeReportNotFound) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double t : {nan, inf, -inf, 1e300, -1e300, SearchRangeEnd + 1.0, SearchRangeStart - 1.0}) {
    EXPECT_FALSE(NextPerigee(t).has_value()) << t;
    EXPECT_FALSE(NextApogee(t).has_value()) << t;
    EXPECT_FALSE(NextPerihelion(t).has_value()) << t;
    EXPECT_FALSE(NextAphelion(t).has_value()) << t;
  }
  EXPECT_TRUE(NextPerigee(SearchRangeStart).has_value());
  EXPECT_TRUE(NextAphelion(SearchRangeEnd).has_value());
}

// Every lunar apsis 1900-2100: the hourly scan from two days before the returned
// time turns (the distance stops falling, or rising) before its 120 steps run out,
// and not at its first step.
TEST(Apsides, LunarScanWindowHolds1900To2100) {
  for (bool apogee : {false, true}) {
    TDateTime t = EncodeCalendarDate(1900, 1, 1);
    const TDateTime end = EncodeCalendarDate(2101, 1, 1);
    int outside = 0;
    while (t < end) {
      const TDateTime t0 = *(apogee ? NextApogee(t) : NextPerigee(t));
      const TDateTime start = std::floor(t0) - 2;
      long double previous = MoonDistanceKm(start);
      int step = 1;
      for (; step < 120; ++step) {
        const long double d = MoonDistanceKm(start + step / 24.0);
        if (apogee ? d <= previous : d >= previous)
          break;
        previous = d;
      }
      if (step == 1 || step == 120)
        ++outside;
      t = t0 + 1;
    }
    EXPECT_EQ(outside, 0) << (apogee ? "apogee" : "perigee");
  }
}

TEST(Apsides, LunarApsidesAgainstEphem2000To2030) {
  const TReferenceTable table = ReadReferenceTable("lunar_apsides.csv");
  ASSERT_TRUE(table.Loaded);
  const long double toleranceKm = 50;
  const long double toleranceMinutes = 60;
  long double worstKm = 0, worstMinutes = 0;
  for (const auto &row : table.Rows) {
    const bool apogee = row[0] == "apogee";
    const TDateTime truth = std::stod(row[1]);
    // The search from two weeks before finds this apsis, and the scan from its
    // returned time lands on it.
    const std::optional<TDateTime> t0 = apogee ? NextApogee(truth - 10) : NextPerigee(truth - 10);
    ASSERT_TRUE(t0.has_value());
    const TDateTime windowStart = std::floor(*t0) - 2;
    EXPECT_GT(truth, windowStart) << row[1];
    EXPECT_LT(truth, windowStart + 5) << row[1];
    const TRefined r = RefineApsis(MoonDistanceKm, *t0, !apogee);
    const long double minutes = std::fabs(r.Time - truth) * 1440;
    const long double km = std::fabs(r.Distance - std::stold(row[2]));
    worstMinutes = std::max(worstMinutes, minutes);
    worstKm = std::max(worstKm, km);
    EXPECT_LT(minutes, toleranceMinutes) << row[0] << " " << row[1];
    EXPECT_LT(km, toleranceKm) << row[0] << " " << row[1];
  }
  std::printf("Lunar apsides, largest errors against PyEphem: %.1Lf min, %.2Lf km\n", worstMinutes,
              worstKm);
}

// The true perihelion or aphelion lies inside the scan window of the returned
// mean time in every year 1900-2100 (the Moon moves the Earth's own apsides up to
// a day and a half from the mean); refined as the texts do, the times and
// distances of 1995-2030 match ERFA's.
TEST(Apsides, EarthApsidesAgainstErfa1900To2100) {
  const TReferenceTable table = ReadReferenceTable("earth_apsides.csv");
  ASSERT_TRUE(table.Loaded);
  const long double toleranceKm = 50;
  const long double toleranceMinutes = 60;
  const TDateTime refineFrom = EncodeCalendarDate(1995, 1, 1);
  const TDateTime refineTo = EncodeCalendarDate(2031, 1, 1);
  long double worstKm = 0, worstMinutes = 0, worstOffset = 0;
  for (const auto &row : table.Rows) {
    const bool aphelion = row[0] == "aphelion";
    const TDateTime truth = std::stod(row[1]);
    const std::optional<TDateTime> t0 =
        aphelion ? NextAphelion(truth - 100) : NextPerihelion(truth - 100);
    ASSERT_TRUE(t0.has_value());
    const TDateTime windowStart = std::floor(*t0) - 2;
    EXPECT_GT(truth, windowStart + 1.0 / 24) << row[0] << " " << row[1];
    EXPECT_LT(truth, windowStart + 5) << row[0] << " " << row[1];
    worstOffset = std::max(worstOffset, static_cast<long double>(std::fabs(truth - *t0)));
    if (truth < refineFrom || truth >= refineTo)
      continue;
    const TRefined r = RefineApsis(SunDistanceAU, *t0, !aphelion);
    EXPECT_FALSE(r.HourlyScanCapped) << row[0] << " " << row[1];
    const long double minutes = std::fabs(r.Time - truth) * 1440;
    const long double km = std::fabs(r.Distance - std::stold(row[2])) * KmPerAU;
    worstMinutes = std::max(worstMinutes, minutes);
    worstKm = std::max(worstKm, km);
    EXPECT_LT(minutes, toleranceMinutes) << row[0] << " " << row[1];
    EXPECT_LT(km, toleranceKm) << row[0] << " " << row[1];
  }
  std::printf("Earth apsides: mean time up to %.2Lf days from the true one; refined, "
              "largest errors against ERFA %.1Lf min, %.2Lf km\n",
              worstOffset, worstMinutes, worstKm);
}

} // namespace
