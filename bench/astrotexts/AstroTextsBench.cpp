// Ten years of the sun and moon texts as the printed calendars ask for them: for
// each of 3653 days the home's sun text (compact layout) and moon texts (the
// About page's own benchmark routine), and for each month the phase panel's
// lines, through the loaded astronomy library.

#include "app/AstroLibrary.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/MoonPhaseTexts.h"
#include "astronomy/SunMoonTexts.h"
#include "astronomy/TenYearBenchmark.h"

#include <benchmark/benchmark.h>

namespace {

const TAstroLibrary &Library() {
  static TAstroLibrary library;
  if (!library.IsLoaded()) {
    QString dir = qEnvironmentVariable("VELTRANO_BIN_DIR");
    if (dir.isEmpty())
      dir = QStringLiteral(LUNAR_LIBRARY_DIR);
    library.Load(dir + "/" + QString::fromLatin1(kAstroLibraryFile));
  }
  return library;
}

// London with its summer-time window, the home both benchmarks compute for.
TAstroHome London() {
  TAstroHome london;
  london.Latitude = 51.5074;
  london.Longitude = 0.1278;
  london.DstStartDay = 91;
  london.DstEndDay = 301;
  return london;
}

void TenYearsOfSunAndMoonTexts(benchmark::State &state) {
  const TLibraryAstroEntries lib(Library());
  if (!Library().IsLoaded()) {
    state.SkipWithError("the astronomy library did not load");
    return;
  }
  const TAstroHome london = London();
  TPhaseSettings settings{london, 0, true};
  for (auto _ : state) {
    int spring = 0;
    // The About page's benchmark routine, then the phase panel of each month.
    qsizetype characters =
        ::TenYearsOfSunAndMoonTexts(lib, london, spring, 2020, true, kGregorianView);
    for (int year = 2020; year < 2030; ++year)
      for (int month = 1; month <= 12; ++month)
        characters +=
            PhasePanelSlots(MonthPhases(lib, settings, month, year), month, year, settings)[0]
                .Date.size();
    benchmark::DoNotOptimize(characters);
  }
}
BENCHMARK(TenYearsOfSunAndMoonTexts)->Unit(benchmark::kMillisecond);

// The About page's benchmark as the user runs it: 2000 to 2009, sun and moon only.
void AboutPageBenchmark(benchmark::State &state) {
  const TLibraryAstroEntries lib(Library());
  if (!Library().IsLoaded()) {
    state.SkipWithError("the astronomy library did not load");
    return;
  }
  const TAstroHome london = London();
  for (auto _ : state) {
    int spring = 0;
    benchmark::DoNotOptimize(
        ::TenYearsOfSunAndMoonTexts(lib, london, spring, 2000, false, kGregorianView));
  }
}
BENCHMARK(AboutPageBenchmark)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
