// The "Yearly Moon Phases" layouts of the main window.
#include "app/PagesF.h"

#include "app/AstroLibrary.h"
#include "astronomy/LibraryAstroEntries.h"
#include "printing/layouts/MoonPhaseYear.h"

void TForm1::MoonPhaseCalendarClick() {
  const TLibraryAstroEntries library(AstroLibHandle());
  RunReportFrame(0, false, [&library](TPageCanvas &canvas, const TReportContext &context) {
    DrawYearlyMoonPhases(canvas, context, library, false);
  });
}

void TForm1::MoonPhaseCalendarClick3() {
  const TLibraryAstroEntries library(AstroLibHandle());
  RunReportFrame(0, false, [&library](TPageCanvas &canvas, const TReportContext &context) {
    DrawYearlyMoonPhases(canvas, context, library, true);
  });
}
