// Writing the diagnostics report for the shipped program folder: the settings
// files copied, 24 folders listed, and the file written through a temporary
// file. Target: under 100 ms.

#include "app/DiagnosticsReport.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_DiagnosticsReport(benchmark::State &state) {
  const QString shipped = QStringLiteral(VELTRANO_DATA_DIR) + QLatin1Char('/');
  QTemporaryDir out;
  const QString file = out.path() + "/DIAGNOSE.TXT";
  TDiagnosticFacts facts;
  facts.SystemName = QStringLiteral("Bench");
  facts.Drives = {{QStringLiteral("/"), 1, 2}};
  qsizetype size = 0;
  for (auto _ : state) {
    const QByteArray report = DiagnosticsReportText(facts, shipped, shipped, shipped + "veltrano");
    size = report.size();
    if (!WriteFileAtomically(file, report))
      state.SkipWithError("the report could not be written");
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_DiagnosticsReport)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
