// Ten years of the sun and moon texts as the printed calendars ask for them: for
// each of 3653 days the home's sun text (compact layout) and moon texts, and for
// each month the phase panel's lines, through the loaded astronomy library.

#include "app/AstroLibrary.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/MoonPhaseTexts.h"
#include "astronomy/SunMoonTexts.h"

#include <QDate>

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

void TenYearsOfSunAndMoonTexts(benchmark::State &state) {
  const TLibraryAstroEntries lib(Library());
  if (!Library().IsLoaded()) {
    state.SkipWithError("the astronomy library did not load");
    return;
  }
  TAstroHome london;
  london.Latitude = 51.5074;
  london.Longitude = 0.1278;
  london.DstStartDay = 91;
  london.DstEndDay = 301;
  TPhaseSettings settings{london, 0, true};
  for (auto _ : state) {
    int spring = 0;
    qsizetype characters = 0;
    for (QDate d(2020, 1, 1); d < QDate(2030, 1, 1); d = d.addDays(1)) {
      characters += SunRiseSetText(lib, london, spring, 0, d.day(), d.month(), d.year(), 2, true)
                        .SunText.size();
      characters +=
          MoonRiseSetText(lib, london, spring, 0, d.day(), d.month(), d.year(), true).Short.size();
      if (d.day() == 1)
        characters += PhasePanelSlots(MonthPhases(lib, settings, d.month(), d.year()), d.month(),
                                      d.year(), settings)[0]
                          .Date.size();
    }
    benchmark::DoNotOptimize(characters);
  }
}
BENCHMARK(TenYearsOfSunAndMoonTexts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
