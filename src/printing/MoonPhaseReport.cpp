// The "Yearly Moon Phases" layouts of the main window.
#include "app/PagesF.h"
#include "printing/ReportsPage.h"

#include "app/AstroLibrary.h"
#include "astronomy/LibraryAstroEntries.h"
#include "printing/layouts/MoonPhaseYear.h"

// Draws the yearly moon phases through the report frame, passing the astronomy library's entries
// to the layout; the closing false picks the one layout of the two that MoonPhaseCalendarClick3
// does not.
void TReportsPage::MoonPhaseCalendarClick() {
  const TLibraryAstroEntries library(AstroLibHandle());
  RunReportFrame(0, false, [&library](TPageCanvas &canvas, const TReportContext &context) {
    DrawYearlyMoonPhases(canvas, context, library, false);
  });
}

// The same page with true, the other moon-phase layout; everything else matches
// MoonPhaseCalendarClick.
void TReportsPage::MoonPhaseCalendarClick3() {
  const TLibraryAstroEntries library(AstroLibHandle());
  RunReportFrame(0, false, [&library](TPageCanvas &canvas, const TReportContext &context) {
    DrawYearlyMoonPhases(canvas, context, library, true);
  });
}
