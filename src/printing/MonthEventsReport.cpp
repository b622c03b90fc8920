// The one-month report layouts with a six-row grid: the page is drawn from the
// report snapshot, then the grid's report colours are kept in PrintDayGrid, as the
// calendar page's copy keeps them until the next day-view refresh.
#include "app/PagesF.h"
#include "printing/ReportsPage.h"

#include "app/AstroLibrary.h"
#include "astronomy/LibraryAstroEntries.h"
#include "printing/layouts/MonthWithEvents.h"

namespace {

void RunMonthPage(TReportsPage &form, TMonthEventsPage page) {
  const TLibraryAstroEntries library(AstroLibHandle());
  form.RunReportFrame(0, false,
                      [&library, page](TPageCanvas &canvas, const TReportContext &context) {
                        DrawMonthWithEvents(canvas, context, library, page);
                      });
}

} // namespace

void TReportsPage::OneMonthWithEvents() {
  RecolourReportGrid(Form.PrintDayGrid, Form.Settings().WeekStartsSunday());
  RunMonthPage(*this, TMonthEventsPage::Events);
}

void TReportsPage::OneMonthWithEventsAndView() {
  RecolourReportGrid(Form.PrintDayGrid, Form.Settings().WeekStartsSunday());
  RunMonthPage(*this, TMonthEventsPage::EventsAndView);
}

void TReportsPage::OneMonthWithEventsAndView2() {
  // The scheme is read again and sorted by date, and the Events page's list shown
  // afresh, before the page: nothing of it is printed.
  Form.EventDisplay2(Form.ForceRefresh, true, false, true);
  RecolourReportGrid(Form.PrintDayGrid, Form.Settings().WeekStartsSunday());
  RunMonthPage(*this, TMonthEventsPage::ViewAndMonth);
}
