// What the user waits for when the date changes: one day-view refresh from the
// main date picker to the painted page, on the real main window created on a copy
// of the shipped program folder. The targets are 1 ms for a date within the shown
// month and 2 ms for another month, the next one or a jump, whose pictures the page
// decoded and scaled ahead while the previous month was shown. A jump before the
// pictures are ready (just after the start) decodes the picture at the change and
// leaves its scaling to the picture box, partly on Qt's worker threads; that is
// timed on its own too. The event loop paints only what changed ("ChangedOnly");
// the whole page repainted is the figure compared with earlier measurements.
#include "app/PagesF.h"
#include "platform/KeyStore.h"
#include "platform/ProgramFolder.h"
#include "support/TempProgramFolder.h"
#include "ui/JpegReader.h"
#include "ui/MonthPictureCache.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QSignalBlocker>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

TForm1 *Window = nullptr;
// The main date picker, found by its name on the Calendar page once.
QDateEdit *Picker = nullptr;
QString Folder;

// Sets the picker as the callers of the refresh do, runs it and paints the page:
// the whole page, or, as the event loop does after a date change, only what the
// refresh changed.
void ShowDate(const QDate &date, bool wholePage = true) {
  {
    const QSignalBlocker block(Picker);
    Picker->setDate(date);
  }
  Window->DateTimePicker1Change();
  if (wholePage)
    Window->CalendarTabSheet->repaint();
  else
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Days of one month in turn: the month picture stays as it is.
void BM_DateChangeWithinTheMonth(benchmark::State &state) {
  ShowDate(QDate(2024, 5, 1));
  int day = 1;
  for (auto _ : state) {
    day = day % 31 + 1;
    ShowDate(QDate(2024, 5, day));
  }
  benchmark::DoNotOptimize(Window->ShownCell);
}
BENCHMARK(BM_DateChangeWithinTheMonth)->Unit(benchmark::kMillisecond);

// The same, painting only the controls the refresh changed.
void BM_DateChangeWithinTheMonthChangedOnly(benchmark::State &state) {
  ShowDate(QDate(2024, 5, 1), false);
  int day = 1;
  for (auto _ : state) {
    day = day % 31 + 1;
    ShowDate(QDate(2024, 5, day), false);
  }
  benchmark::DoNotOptimize(Window->ShownCell);
}
BENCHMARK(BM_DateChangeWithinTheMonthChangedOnly)->Unit(benchmark::kMillisecond);

// The month pictures the page decodes ahead of a change are made ready
// between two changes, as while a user looks at a month; the waiting is not
// timed.
void AwaitPicturesAhead(benchmark::State &state) {
  state.PauseTiming();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  if (Window->MonthPictures)
    Window->MonthPictures->Wait();
  state.ResumeTiming();
}

// The next month each time: its picture was decoded and scaled ahead.
void BM_DateChangeToAnotherMonth(benchmark::State &state) {
  int month = 0;
  for (auto _ : state) {
    month = month % 12 + 1;
    ShowDate(QDate(2024, month, 15));
    AwaitPicturesAhead(state);
  }
  benchmark::DoNotOptimize(Window->MonthPictureLoads);
}
BENCHMARK(BM_DateChangeToAnotherMonth)->Unit(benchmark::kMillisecond);

// The same, painting only the controls the refresh changed.
void BM_DateChangeToAnotherMonthChangedOnly(benchmark::State &state) {
  int month = 0;
  for (auto _ : state) {
    month = month % 12 + 1;
    ShowDate(QDate(2024, month, 15), false);
    AwaitPicturesAhead(state);
  }
  benchmark::DoNotOptimize(Window->MonthPictureLoads);
}
BENCHMARK(BM_DateChangeToAnotherMonthChangedOnly)->Unit(benchmark::kMillisecond);

// Five months on each time, as a typed date jumps: the picture was decoded ahead
// as well.
void BM_DateJumpToAnotherMonth(benchmark::State &state) {
  int month = 0;
  for (auto _ : state) {
    month = (month + 4) % 12 + 1;
    ShowDate(QDate(2024, month, 15));
    AwaitPicturesAhead(state);
  }
  benchmark::DoNotOptimize(Window->MonthPictureLoads);
}
BENCHMARK(BM_DateJumpToAnotherMonth)->Unit(benchmark::kMillisecond);

// The same, painting only the controls the refresh changed.
void BM_DateJumpToAnotherMonthChangedOnly(benchmark::State &state) {
  int month = 0;
  for (auto _ : state) {
    month = (month + 4) % 12 + 1;
    ShowDate(QDate(2024, month, 15), false);
    AwaitPicturesAhead(state);
  }
  benchmark::DoNotOptimize(Window->MonthPictureLoads);
}
BENCHMARK(BM_DateJumpToAnotherMonthChangedOnly)->Unit(benchmark::kMillisecond);

// A jump before any picture is ready: the pictures decoded ahead are dropped
// between changes (not timed), so the picture is decoded at the change and
// scaled by the picture box.
void BM_DateJumpBeforePicturesAreReady(benchmark::State &state) {
  int month = 0;
  for (auto _ : state) {
    month = (month + 4) % 12 + 1;
    ShowDate(QDate(2024, month, 15), false);
    AwaitPicturesAhead(state);
    state.PauseTiming();
    if (Window->MonthPictures)
      Window->MonthPictures->KeepOnly({});
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(Window->MonthPictureLoads);
}
BENCHMARK(BM_DateJumpBeforePicturesAreReady)->Unit(benchmark::kMillisecond);

// The month picture's decoding alone, into the format the page shows it from.
void BM_MonthPictureDecoding(benchmark::State &state) {
  QFile file(Folder + "Seasons_Nature_01/January.JPG");
  file.open(QIODevice::ReadOnly);
  const QByteArray data = file.readAll();
  for (auto _ : state) {
    QImage image;
    QString error;
    benchmark::DoNotOptimize(ReadJpegData(data, image, error, QImage::Format_RGB32));
  }
}
BENCHMARK(BM_MonthPictureDecoding)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("VELTRANO_DATA_DIR", VELTRANO_DATA_DIR);
  QApplication app(argc, argv);
  TempProgramFolder folder;
  Folder = folder.Path();
  SetShippedFolder(QStringLiteral(VELTRANO_BIN_DIR));
  if (!folder.IsValid() ||
      !TKeyStore(TRegRoot::LocalMachine)
           .WriteString("Software\\Veltrano", "Path", ProgramPathValue(folder.Path()))) {
    std::fprintf(stderr, "cannot prepare a program folder from %s\n", VELTRANO_DATA_DIR);
    return 1;
  }
  auto window = std::make_unique<TForm1>();
  window->FormCreate();
  Window = window.get();
  Window->PageControl1->setCurrentIndex(TForm1::CalendarPage);
  Picker =
      Window->Page(TForm1::CalendarPage)->findChild<QDateEdit *>(QStringLiteral("DateTimePicker1"));
  if (!Picker) {
    std::fprintf(stderr, "the Calendar page has no date picker DateTimePicker1\n");
    return 1;
  }
  Window->show();
  QCoreApplication::processEvents();
  // The month pictures decoded ahead after the first month is shown are made
  // before anything is timed, so that their threads do not share the core.
  if (Window->MonthPictures)
    Window->MonthPictures->Wait();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
