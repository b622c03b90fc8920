// Ten years of the day view's sun and moon work through the astronomy library,
// loaded and entered by name as the program does: for each of 3653 days the
// Sun's and the Moon's rise, transit and set and the Moon's lit fraction, and for
// each month its phase list. Target: under 50 ms for the ten years.

#include "lunar/LunarApi.h"

#include <QLibrary>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

struct TEntries {
  TRiseAndSet RiseAndSet = nullptr;
  TCalcNextMoonPhases CalcNextMoonPhases = nullptr;
  TCalcMoonsFraction CalcMoonsFraction = nullptr;
  TGregToJul GregToJul = nullptr;
};

TEntries LoadEntries() {
  static QLibrary library;
  TEntries e;
  if (!library.isLoaded()) {
    QString dir = qEnvironmentVariable("VELTRANO_BIN_DIR");
    if (dir.isEmpty())
      dir = QStringLiteral(LUNAR_LIBRARY_DIR);
    library.setFileName(dir + QStringLiteral("/LUNAR_DX_32B.so"));
    if (!library.load()) {
      std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
      return e;
    }
  }
  e.RiseAndSet = reinterpret_cast<TRiseAndSet>(library.resolve("RiseAndSet"));
  e.CalcNextMoonPhases =
      reinterpret_cast<TCalcNextMoonPhases>(library.resolve("CalcNextMoonPhases"));
  e.CalcMoonsFraction = reinterpret_cast<TCalcMoonsFraction>(library.resolve("CalcMoonsFraction"));
  e.GregToJul = reinterpret_cast<TGregToJul>(library.resolve("GregToJul"));
  return e;
}

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

void TenYearsOfSunAndMoon(benchmark::State &state) {
  const TEntries e = LoadEntries();
  if (!e.RiseAndSet || !e.CalcNextMoonPhases || !e.CalcMoonsFraction || !e.GregToJul) {
    state.SkipWithError("the astronomy library or one of its entries is missing");
    return;
  }
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // London with European daylight saving in the summer months.
  const double latitude = 51.5074, longitude = 0.1278, zone = 0.0;
  int days = 0;
  for (auto _ : state) {
    days = 0;
    double checksum = 0;
    for (int year = 2020; year < 2030; ++year) {
      for (int month = 1; month <= 12; ++month) {
        int32_t d[6], k[6], h[6], m[6], count, nd, nm, ny;
        LunarShortText times[6];
        e.CalcNextMoonPhases(0, month, year, 0, zone, 0, 0, 1, d, k, h, m, &count, &nd, &nm, &ny,
                             times);
        checksum += count;
        const int length = kDays[month - 1] + (month == 2 && IsLeap(year));
        for (int day = 1; day <= length; ++day) {
          const uint8_t summer = month > 3 && month < 11;
          for (int body : {1, 0}) {
            int32_t ints[6], status;
            double dd[9];
            char text[256];
            uint8_t above;
            e.RiseAndSet(body, 0, 0, day, month, year, latitude, longitude, zone, 0, 0, summer, 0,
                         0, 0, &ints[0], &ints[1], &ints[2], &ints[3], &ints[4], &ints[5], &dd[0],
                         &dd[1], &dd[2], &dd[3], &dd[4], &dd[5], &dd[6], &dd[7], &dd[8], text,
                         &status, &above);
            checksum += ints[0] + ints[4];
          }
          double jd = 0, fraction = 0;
          e.GregToJul(month, year, &jd, day);
          e.CalcMoonsFraction(&fraction, jd);
          checksum += fraction;
          ++days;
        }
      }
    }
    benchmark::DoNotOptimize(checksum);
  }
  state.counters["days"] = days;
}

} // namespace

BENCHMARK(TenYearsOfSunAndMoon)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
