// One whole Planets page: for each of the eight planets, its rise and set at
// midnight, its transit and its place now (three positions each), with the
// horizon conversions the page makes.
#include "astronomy/U_Astronomy.h"
#include "calendar/DateTime.h"

#include <benchmark/benchmark.h>

static void PlanetsPage(benchmark::State &state) {
  TAstronomy a;
  const double date = QDateTimeToDateTime(QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
  for (auto _ : state) {
    for (int p = 0; p < 8; ++p) {
      for (double time : {0.0, 0.5, 0.42}) {
        a.SetDate(date);
        a.ZoneHours = 0;
        a.DaylightHours = 0;
        a.SetLocation(-0.13, 51.51);
        a.SetLCT(time);
        TPlanetLocRec r;
        a.CalcPlanetPosition(p, r);
        r.Ecliptic.Kind = 2;
        benchmark::DoNotOptimize(a.ConvertCoordinates(2, 1, r.Ecliptic));
        double value = 0;
        benchmark::DoNotOptimize(a.EventTimeText(3, 0, double(r.Rise), false, value));
      }
    }
  }
}
BENCHMARK(PlanetsPage)->Unit(benchmark::kMicrosecond);
