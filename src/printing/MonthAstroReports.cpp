// The one-month astronomy page, the monthly gazettes and the monthly diary of the
// Reports page.
#include "app/PagesF.h"
#include "organiser/DiaryStore.h"
#include "printing/ReportsPage.h"

#include "app/AstroLibrary.h"
#include "astronomy/LibraryAstroEntries.h"
#include "printing/layouts/Gazette.h"
#include "printing/layouts/GazetteWithView.h"
#include "printing/layouts/MonthWithAstro.h"
#include "printing/layouts/MonthWithEvents.h"
#include "printing/layouts/MonthlyDiary.h"

void TReportsPage::OneMonthWithAstro() {
  RecolourReportGrid(Form.PrintDayGrid, Form.Settings().WeekStartsSunday());
  const TLibraryAstroEntries library(AstroLibHandle());
  const bool fraction = AstroLibHandle().Entry<TCalcMoonsFraction>("CalcMoonsFraction") != nullptr;
  RunReportFrame(0, false, [&](TPageCanvas &canvas, const TReportContext &context) {
    DrawMonthWithAstro(canvas, context, library, fraction);
  });
}

void TReportsPage::ViewGazette() {
  const TLibraryAstroEntries library(AstroLibHandle());
  RunReportFrame(0, false, [&](TPageCanvas &canvas, const TReportContext &context) {
    DrawGazette(canvas, context, library, false);
  });
}

void TReportsPage::ViewGazette360() {
  const TLibraryAstroEntries library(AstroLibHandle());
  RunReportFrame(0, false, [&](TPageCanvas &canvas, const TReportContext &context) {
    DrawGazette(canvas, context, library, true);
  });
}

void TReportsPage::ViewGazette360b() {
  const TLibraryAstroEntries library(AstroLibHandle());
  RunReportFrame(0, false, [&](TPageCanvas &canvas, const TReportContext &context) {
    DrawGazetteWithView(canvas, context, library, TGazetteLower::View);
  });
}

void TReportsPage::ViewGazette360e() {
  const TLibraryAstroEntries library(AstroLibHandle());
  RunReportFrame(0, false, [&](TPageCanvas &canvas, const TReportContext &context) {
    DrawGazetteWithView(canvas, context, library, TGazetteLower::Events);
  });
}

void TReportsPage::ViewDiary() {
  // The diary's small type is laid out for 360 pixels per inch whatever the DPI
  // setting. Each fill pass checks its pattern file (a missing one ends the program
  // as every missing data file does) and loads it; one that does not load is
  // reported by the dispatch with the page shown.
  RunReportFrame(360, false, [this](TPageCanvas &canvas, const TReportContext &context) {
    DrawMonthlyDiary(
        canvas, context, Form.Diary().DiaryYearEntries(context.Year),
        [this, &context] { return Form.LoadRequiredPicture(DiaryPatternFile(context.StyleFlag)); });
  });
}
