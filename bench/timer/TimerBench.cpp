// The main timer's tick, which runs every second for as long as the program runs:
// an ordinary tick (clock texts, day of the year, Julian day, tray picture, alarm
// tests) should stay under 0.2 ms; a minute tick adds the once-a-minute work. The
// window is created once on a copy of the staged program folder; a fixed clock
// steps between two readings so that every tick writes new texts.
#include "app/PagesF.h"
#include "platform/Clock.h"
#include "platform/KeyStore.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "../support/ProgramFolderCopy.h"

#include <cstdio>
#include <iterator>
#include <memory>

namespace {

QTemporaryDir *Root = nullptr;
TForm1 *Form = nullptr;
TFixedClock Clock(QDateTime(QDate(2024, 3, 2), QTime(10, 0, 30)));

// Nothing sounds and no box opens while the ticks are timed.
class TSilence : public TSoundPlayer {
public:
  void Play(const QString &) override {}
};

bool PrepareBenchFolder() {
  return CopyProgramFolderForBench(QStringLiteral(VELTRANO_BIN_DIR), Root->path());
}

// Two readings of one minute, a second apart: no minute work, no jump.
void BM_OrdinaryTick(benchmark::State &state) {
  const QDateTime a(QDate(2024, 3, 2), QTime(10, 0, 30)), b = a.addSecs(1);
  Clock.Set(a);
  Form->Timer1Timer();
  bool second = true;
  for (auto _ : state) {
    Clock.Set(second ? b : a);
    second = !second;
    Form->Timer1Timer();
  }
}
BENCHMARK(BM_OrdinaryTick)->Unit(benchmark::kMicrosecond);

// An ordinary tick while real-time astronomy is on and the Calendar page shows
// its real-time line: the Sun's and the Moon's distances every second.
void BM_OrdinaryTickRealTimeLine(benchmark::State &state) {
  const bool wasOn = Form->RealTimeAstronomy;
  Form->RealTimeAstronomy = true;
  Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
  const QDateTime a(QDate(2024, 3, 2), QTime(10, 0, 30)), b = a.addSecs(1);
  Clock.Set(a);
  Form->Timer1Timer();
  bool second = true;
  for (auto _ : state) {
    Clock.Set(second ? b : a);
    second = !second;
    Form->Timer1Timer();
  }
  Form->RealTimeAstronomy = wasOn;
}
BENCHMARK(BM_OrdinaryTickRealTimeLine)->Unit(benchmark::kMicrosecond);

// Minute ticks as a running clock gives them: each reading a minute from the one
// before, so every tick does the minute work and none counts as a jump of the
// clock (that would force a full refresh). The minutes go 0..5 and back, so the
// Moon's picture, drawn at every fifth minute, comes on one tick in five as it
// does on a real clock.
void BM_MinuteTick(benchmark::State &state) {
  static const int minutes[] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1};
  const QDate day(2024, 3, 2);
  Clock.Set(QDateTime(day, QTime(10, 1, 0)));
  Form->Timer1Timer();
  std::size_t next = 0;
  for (auto _ : state) {
    Clock.Set(QDateTime(day, QTime(10, minutes[next], 0)));
    next = (next + 1) % std::size(minutes);
    Form->Timer1Timer();
  }
}
BENCHMARK(BM_MinuteTick)->Unit(benchmark::kMicrosecond);

// A tick with ForceRefresh set (start-up, a clock jump, a new day, applied
// options): everything, the apsides found again and the eclipses searched.
void BM_ForcedTick(benchmark::State &state) {
  const QDateTime a(QDate(2024, 3, 2), QTime(10, 0, 30)), b = a.addSecs(1);
  bool second = true;
  for (auto _ : state) {
    Clock.Set(second ? b : a);
    second = !second;
    Form->ForceRefresh = true;
    Form->Timer1Timer();
  }
}
BENCHMARK(BM_ForcedTick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir root;
  Root = &root;
  if (!PrepareBenchFolder()) {
    std::fprintf(stderr, "cannot prepare a program folder from %s\n", VELTRANO_BIN_DIR);
    return 1;
  }
  QApplication app(argc, argv);
  TSilence silence;
  SetSoundPlayer(&silence);
  SetClock(&Clock);
  auto form = std::make_unique<TForm1>();
  form->FormCreate();
  // The ticks timed are ordinary ones, not the first that runs the start's leftovers.
  form->RunFirstFrameWork();
  Form = form.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Form = nullptr;
  form.reset();
  SetClock(nullptr);
  SetSoundPlayer(nullptr);
  return 0;
}
