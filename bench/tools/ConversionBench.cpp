// What the user waits for on the Convert page: one keystroke in the Distance
// group, which recomputes and writes its eight outputs at precision 8 through
// DistanceEditChange. The target is under 1 ms. Also a keystroke in the conversion
// window's value box (23 currency lines) and a 30-year mortgage schedule.
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "tools/ConvertItUnit.h"
#include "tools/EuroConv.h"
#include "tools/FinCalc.h"
#include "tools/StdConvs.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

TForm1 *Window = nullptr;

// A Convert page's box by its name on the page.
QLineEdit *ConversionEdit(const char *name) {
  return Window->ConversionTabSheet->findChild<QLineEdit *>(QString::fromLatin1(name));
}

void BM_DistanceKeystroke(benchmark::State &state) {
  const QString texts[2] = {QStringLiteral("1234.5"), QStringLiteral("1234.56")};
  int i = 0;
  for (auto _ : state) {
    // The edit's change signal runs DistanceEditChange, as a typed key does.
    ConversionEdit("DistanceEdit")->setText(texts[i ^= 1]);
  }
  benchmark::DoNotOptimize(ConversionEdit("CmEdit1")->text());
}
BENCHMARK(BM_DistanceKeystroke)->Unit(benchmark::kMicrosecond);

void BM_ConversionWindowKeystroke(benchmark::State &state) {
  const TEuroFamilyRegistration euro;
  const TStandardFamiliesRegistration standard;
  TConvertForm1 form;
  form.FormShow();
  const QString texts[2] = {QStringLiteral("1234.5"), QStringLiteral("1234.56")};
  int i = 0;
  for (auto _ : state)
    form.ConvValue->setText(texts[i ^= 1]);
  benchmark::DoNotOptimize(form.ConvResults->count());
}
BENCHMARK(BM_ConversionWindowKeystroke)->Unit(benchmark::kMicrosecond);

void BM_MortgageSchedule360(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(ProcessMortgage(150000, 6.5, 360).Lines.size());
}
BENCHMARK(BM_MortgageSchedule360)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The page is made on its own; its outputs need no creation run.
  auto window = std::make_unique<TForm1>();
  Window = window.get();
  EnsurePageBuilt(*Window, TForm1::ConversionPage);
  Window->ConversionPrecision = 8;
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
