// The many-month pages as the user waits for them in the real main window, one
// row per layout: from "Preview" to the preview's page painted (target under
// 150 ms), and from "Print" with no printer to the PDF file written (target under
// 300 ms). Runs inside report_bench, whose main prepares the program folder and
// answers the save dialog.
#include "ReportBenchSupport.h"

#include <QRadioButton>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

struct TLayoutCase {
  const char *Button;
  int Dpi;
  const char *Label;
};

const TLayoutCase kLayouts[] = {
    {"SpeedButton64", 300, "ThreeYearHorizontalClick"},
    {"SpeedButton63", 300, "ThreeYearVerticalClick"},
    {"SpeedButton4", 300, "TwoYearCalendarBClick"},
    {"SpeedButton11", 300, "TwoYearCalendarBClick2"},
    {"SpeedButton12", 300, "TwoYearCalendarBClick3"},
    {"SpeedButton10", 300, "TwoYearCalendarBClick4"},
    {"SpeedButton66", 300, "ViewPlanner"},
    {"SpeedButton66", 360, "ViewPlanner360"},
};

void Choose(TForm1 &form, const TLayoutCase &layout) {
  form.findChild<QToolButton *>(layout.Button)->click();
  (layout.Dpi == 300 ? ReportControl<QRadioButton>(form, "DPIBut1")
                     : ReportControl<QRadioButton>(form, "DPIBut2"))
      ->click();
}

void BM_PreviewManyMonthPage(benchmark::State &state) {
  const TLayoutCase &layout = kLayouts[state.range(0)];
  TForm1 form;
  form.FormCreate();
  Choose(form, layout);
  state.SetLabel(layout.Label);
  TimePreviews(state, form);
}
BENCHMARK(BM_PreviewManyMonthPage)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintManyMonthPageToPdf(benchmark::State &state) {
  const TLayoutCase &layout = kLayouts[state.range(0)];
  TForm1 form;
  form.FormCreate();
  Choose(form, layout);
  state.SetLabel(layout.Label);
  TimePrintsToPdf(state, form);
}
BENCHMARK(BM_PrintManyMonthPageToPdf)
    ->DenseRange(0, 7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
