// What the real-time astronomy texts wait for: one Sun position (the full VSOP87D
// Earth series), one Moon distance, a year of new moons, and the refinement of one
// perihelion and one perigee time by the texts' hourly-then-minute distance scan.

#include "astronomy/moon.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

const TDateTime Start = EncodeCalendarDate(2024, 1, 1);

void BM_SunPosition(benchmark::State &state) {
  TDateTime t = Start;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SunPosition(t));
    t += 0.37;
  }
}
BENCHMARK(BM_SunPosition);

void BM_MoonDistanceKm(benchmark::State &state) {
  TDateTime t = Start;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoonDistanceKm(t));
    t += 0.37;
  }
}
BENCHMARK(BM_MoonDistanceKm);

void BM_NewMoonsOfOneYear(benchmark::State &state) {
  for (auto _ : state) {
    TDateTime t = Start;
    int count = 0;
    while (t < Start + 365) {
      t = *NextNewMoon(t) + 1;
      ++count;
    }
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_NewMoonsOfOneYear)->Unit(benchmark::kMicrosecond);

template <class Distance> TDateTime RefineMinimum(Distance distance, TDateTime t0) {
  long double best = 9e8L;
  TDateTime bestTime = t0;
  TDateTime x = std::floor(t0) - 2;
  for (int i = 0; i < 120; ++i, x += 1.0 / 24) {
    const long double d = distance(x);
    if (d >= best)
      break;
    best = d;
    bestTime = x;
  }
  best = 9e8L;
  x = bestTime - 1.0 / 24;
  for (int i = 0; i < 180; ++i, x += 1.0 / 1440) {
    const long double d = distance(x);
    if (d >= best)
      break;
    best = d;
    bestTime = x;
  }
  return bestTime;
}

void BM_RefinePerihelion(benchmark::State &state) {
  const TDateTime t0 = *NextPerihelion(Start);
  for (auto _ : state)
    benchmark::DoNotOptimize(RefineMinimum(SunDistanceAU, t0));
}
BENCHMARK(BM_RefinePerihelion)->Unit(benchmark::kMillisecond);

void BM_RefinePerigee(benchmark::State &state) {
  const TDateTime t0 = *NextPerigee(Start);
  for (auto _ : state)
    benchmark::DoNotOptimize(RefineMinimum(MoonDistanceKm, t0));
}
BENCHMARK(BM_RefinePerigee)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
