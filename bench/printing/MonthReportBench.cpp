// The moon-phase, one-month and gazette reports as the user waits for them in the
// real main window, with the built astronomy library: from "Preview" to the
// preview's page painted (target under 150 ms), and from "Print" with no printer
// to the PDF file written (target under 300 ms). One pair of rows per report.
#include "ReportBenchSupport.h"

#include <QRadioButton>
#include <QToolButton>

namespace {

TFixedKeyState Keys;

struct TReportCase {
  const char *Button; // the report's selector on the Reports page
  bool Shift;         // held at the click: the Shift variant
  bool Dpi360;
};

void Select(TForm1 &form, const TReportCase &report) {
  form.FormCreate();
  form.ShownYear = 2024;
  form.ShownMonth = 3;
  (report.Dpi360 ? ReportControl<QRadioButton>(form, "DPIBut2")
                 : ReportControl<QRadioButton>(form, "DPIBut1"))
      ->click();
  form.findChild<QToolButton *>(report.Button)->click();
  Keys.Held = report.Shift ? Qt::ShiftModifier : Qt::NoModifier;
}

void Preview(benchmark::State &state, TReportCase report) {
  TForm1 form;
  Select(form, report);
  TimePreviews(state, form);
  Keys.Held = Qt::NoModifier;
}

void PrintToPdf(benchmark::State &state, TReportCase report) {
  TForm1 form;
  Select(form, report);
  TimePrintsToPdf(state, form);
  Keys.Held = Qt::NoModifier;
}

#define REPORT_ROWS(name, ...)                                                                     \
  BENCHMARK_CAPTURE(Preview, name, TReportCase{__VA_ARGS__})                                       \
      ->Unit(benchmark::kMillisecond)                                                              \
      ->UseRealTime();                                                                             \
  BENCHMARK_CAPTURE(PrintToPdf, name, TReportCase{__VA_ARGS__})                                    \
      ->Unit(benchmark::kMillisecond)                                                              \
      ->UseRealTime()

REPORT_ROWS(YearlyMoonPhases, "SpeedButton35", false, false);
REPORT_ROWS(YearlyMoonPhasesShift, "SpeedButton35", true, true);
REPORT_ROWS(OneMonthWithEvents, "SpeedButton34", false, false);
REPORT_ROWS(OneMonthWithEventsAndView, "SpeedButton52", false, true);
REPORT_ROWS(ViewAndOneMonth, "SpeedButton19", false, false);
REPORT_ROWS(OneMonthWithAstro, "SpeedButton36", false, false);
REPORT_ROWS(MonthlyGazette, "SpeedButton55", false, false);
REPORT_ROWS(MonthlyGazette360, "SpeedButton55", false, true);
REPORT_ROWS(MonthlyDiary, "SpeedButton3", false, false);
REPORT_ROWS(MonthlyGazetteWithView, "SpeedButton22", false, true);
REPORT_ROWS(MonthlyGazetteWithEvents, "SpeedButton24", false, false);
REPORT_ROWS(OneMonthWithPlanets, "SpeedButton20", false, false);

} // namespace

int main(int argc, char **argv) {
  return RunReportBenchmarks(argc, argv, &Keys);
}
