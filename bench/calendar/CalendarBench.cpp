// What the day view and the print layouts wait for: month grids (the pages build
// several per date change, the year layouts twelve per page) and a year's feasts.
// Target: under 1 microsecond per grid.

#include "calendar/CalendarArithmetic.h"
#include "calendar/MonthGrid.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildMonthGrid(benchmark::State &State) {
  const int year = static_cast<int>(State.range(0));
  TDayGrid grid;
  std::array<int, 6> weeks{};
  int start = 0;
  int month = 1;
  for (auto _ : State) {
    BuildMonthGrid(false, true, month, year, start, grid, weeks);
    benchmark::DoNotOptimize(grid);
    benchmark::DoNotOptimize(weeks);
    month = month == 12 ? 1 : month + 1;
  }
}
// A present-day year, a Julian year of the Mini-View and the last supported year.
BENCHMARK(BM_BuildMonthGrid)->Arg(2024)->Arg(1700)->Arg(9999);

void BM_ReformMonthGrid(benchmark::State &State) {
  TDayGrid grid;
  std::array<int, 6> weeks{};
  int start = 0;
  for (auto _ : State) {
    BuildMonthGrid(true, true, 9, 1752, start, grid, weeks);
    benchmark::DoNotOptimize(grid);
  }
}
BENCHMARK(BM_ReformMonthGrid);

void BM_MovableFeastsOfAYear(benchmark::State &State) {
  std::array<int, 14> weekdays{}, days{}, months{};
  int year = 1990;
  for (auto _ : State) {
    const int jan1 = CalJan1Weekday(year);
    int easterDay = 0, easterMonth = 0;
    CalGregorianEaster(year, easterDay, easterMonth);
    CalMovableFeasts(CalDayOfYear(easterDay, easterMonth, year), year, jan1, weekdays, days,
                     months);
    int adventWeekday = 0, adventDay = 0, adventMonth = 0;
    CalAdventSunday(jan1, year, adventWeekday, adventDay, adventMonth);
    benchmark::DoNotOptimize(days);
    benchmark::DoNotOptimize(adventDay);
    year = year == 2150 ? 1990 : year + 1;
  }
}
BENCHMARK(BM_MovableFeastsOfAYear);

} // namespace

BENCHMARK_MAIN();
