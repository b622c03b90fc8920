// The month pages over the calendar page's grids and the "Monthly Diary" at 360 dpi
// as the user waits for them: from "Preview" to the preview's page painted (target
// under 150 ms) and from "Print" with no printer to the PDF file written (target
// under 300 ms). The program folder, the dialogs and the application come from
// ReportBench.cpp's main.
#include "ReportBenchSupport.h"

#include <QRadioButton>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

QToolButton *ReportButton(TForm1 &form, const char *name) {
  return form.findChild<QToolButton *>(QString::fromLatin1(name));
}

void ChooseReport(TForm1 &form, const char *button, bool dpi360) {
  ReportButton(form, button)->click();
  (dpi360 ? ReportControl<QRadioButton>(form, "DPIBut2")
          : ReportControl<QRadioButton>(form, "DPIBut1"))
      ->click();
}

void PreviewReport(benchmark::State &state, const char *button, bool dpi360 = false) {
  TForm1 form;
  form.FormCreate();
  ChooseReport(form, button, dpi360);
  TimePreviews(state, form);
}

void PrintReportToPdf(benchmark::State &state, const char *button, bool dpi360 = false) {
  TForm1 form;
  form.FormCreate();
  ChooseReport(form, button, dpi360);
  TimePrintsToPdf(state, form);
}

BENCHMARK_CAPTURE(PreviewReport, OneMonthWithView, "SpeedButton61")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PrintReportToPdf, OneMonthWithView, "SpeedButton61")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PreviewReport, ThreeMonthNoView, "SpeedButton43")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PrintReportToPdf, ThreeMonthNoView, "SpeedButton43")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PreviewReport, ThreeMonthWithView, "SpeedButton62")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PrintReportToPdf, ThreeMonthWithView, "SpeedButton62")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PreviewReport, ViewAndThreeMonths, "SpeedButton21")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PrintReportToPdf, ViewAndThreeMonths, "SpeedButton21")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PreviewReport, Diary360, "SpeedButton3", true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PrintReportToPdf, Diary360, "SpeedButton3", true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
