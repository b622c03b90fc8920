// What the real-time astronomy texts wait for: one Sun position (the full VSOP87D
// Earth series), one Moon distance, a year of new moons, and the refinement of one
// perihelion and one perigee time as the real-time texts refine them.

#include "astronomy/RealTimeTexts.h"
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

// The refinement the real-time texts run at the first tick, from successive
// predicted times so that no position is found already worked out.
template <class Distance>
void RefineFromSuccessive(benchmark::State &state, std::optional<TDateTime> (*next)(TDateTime),
                          Distance distance, double period) {
  TDateTime from = Start;
  for (auto _ : state) {
    const TDateTime t0 = *next(from);
    benchmark::DoNotOptimize(RefineApsis(distance, t0, false));
    from = t0 + period / 2;
  }
}

void BM_RefinePerihelion(benchmark::State &state) {
  RefineFromSuccessive(
      state, &NextPerihelion, [](TDateTime t) { return double(SunDistanceAU(t)) * 92955807.0; },
      365.25);
}
BENCHMARK(BM_RefinePerihelion)->Unit(benchmark::kMillisecond);

void BM_RefinePerigee(benchmark::State &state) {
  RefineFromSuccessive(
      state, &NextPerigee, [](TDateTime t) { return double(MoonDistanceKm(t)); }, 27.5);
}
BENCHMARK(BM_RefinePerigee)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
