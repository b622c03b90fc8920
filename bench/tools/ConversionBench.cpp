// What the user waits for on the Convert page: one keystroke in the Distance
// group, which recomputes and writes its eight outputs at precision 8 through
// DistanceEditChange. The target is under 1 ms.
#include "app/PagesF.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

TForm1 *Window = nullptr;

void BM_DistanceKeystroke(benchmark::State &state) {
  const QString texts[2] = {QStringLiteral("1234.5"), QStringLiteral("1234.56")};
  int i = 0;
  for (auto _ : state) {
    // The edit's change signal runs DistanceEditChange, as a typed key does.
    Window->DistanceEdit->setText(texts[i ^= 1]);
  }
  benchmark::DoNotOptimize(Window->CmEdit1->text());
}
BENCHMARK(BM_DistanceKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The page is made with the window; its outputs need no creation run.
  auto window = std::make_unique<TForm1>();
  Window = window.get();
  Window->ConversionPrecision = 8;
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
