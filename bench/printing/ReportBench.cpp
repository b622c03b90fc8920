// "12 Month Calendar" as the user waits for it in the real main window: from
// "Preview" to the preview's page painted (target under 150 ms), and from "Print"
// with no printer to the PDF file written (target under 300 ms).
#include "ReportBenchSupport.h"

#include <QToolButton>

namespace {

void BM_PreviewTwelveMonthCalendar(benchmark::State &state) {
  TForm1 form;
  form.FormCreate();
  ReportControl<QToolButton>(form, "SpeedButton28")->click();
  TimePreviews(state, form);
}
BENCHMARK(BM_PreviewTwelveMonthCalendar)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintTwelveMonthCalendarToPdf(benchmark::State &state) {
  TForm1 form;
  form.FormCreate();
  ReportControl<QToolButton>(form, "SpeedButton28")->click();
  TimePrintsToPdf(state, form);
}
BENCHMARK(BM_PrintTwelveMonthCalendarToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  return RunReportBenchmarks(argc, argv);
}
