// The Reports page's many-month pages: three years, two years, one year with the
// events list or the month picture, the perpetual calendar and the yearly planner.
// Each method hands what the page needs from the window to its drawing routine.
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "organiser/EventEditorPage.h"
#include "organiser/EventsPage.h"
#include "printing/ReportsPage.h"

#include "printing/layouts/MultiYearCalendar.h"
#include "printing/layouts/PerpetualCalendar.h"
#include "printing/layouts/YearlyPlanner.h"

#include <QComboBox>
#include <QSpinBox>

namespace {

void RunMultiYear(TReportsPage &form, TMultiYearPage page, const TMultiYearExtras &extras = {}) {
  form.RunReportFrame(0, false,
                      [page, &extras](TPageCanvas &canvas, const TReportContext &context) {
                        DrawMultiYearCalendar(canvas, context, page, extras);
                      });
}

} // namespace

void TReportsPage::ThreeYearHorizontalClick() {
  RunMultiYear(*this, TMultiYearPage::ThreeYearHorizontal);
}

void TReportsPage::ThreeYearVerticalClick() {
  RunMultiYear(*this, TMultiYearPage::ThreeYearVertical);
}

void TReportsPage::TwoYearCalendarBClick() {
  RunMultiYear(*this, TMultiYearPage::TwentyFourMonths);
}

void TReportsPage::TwoYearCalendarBClick3() {
  TMultiYearExtras extras;
  const int scheme = Form.EventEditor().SchemeShownIndex();
  if (scheme >= 0 && scheme < Form.SchemeNames.size())
    extras.SchemeName = Form.SchemeNames[scheme];
  // The table as the organiser last built it, slots 1 to 50.
  for (int slot = 1; slot <= kYearEventSlots; ++slot) {
    const TActiveEventRecord &record = Form.ActiveEvents.Records[slot];
    extras.Events.push_back({record.WeekdayText, record.DayText, record.MonthText, record.Name});
  }
  RunMultiYear(*this, TMultiYearPage::YearWithEvents, extras);
}

void TReportsPage::TwoYearCalendarBClick4() {
  TMultiYearExtras extras;
  extras.MonthPicture = Form.Calendar().ShownMonthPicture();
  RunMultiYear(*this, TMultiYearPage::YearWithView, extras);
}

void TReportsPage::TwoYearCalendarBClick2() {
  RunReportFrame(0, false, [](TPageCanvas &canvas, const TReportContext &context) {
    DrawPerpetualCalendar(canvas, context);
  });
}

// The planner's inputs, read once: the Events page's year, the start month and
// the number of months (which the planner's selector fills with 1 to 12).
TPlannerInputs TReportsPage::PlannerInputs(int styleFlag) const {
  TPlannerInputs inputs;
  inputs.FirstYear = Form.Events().EventsPageYear();
  inputs.FirstMonth = std::clamp(ComboBox2->currentIndex() + 1, 1, 12);
  inputs.MonthCount = std::clamp(ComboBox5->currentIndex() + 1, 1, 12);
  inputs.Bands = styleFlag == 1;
  return inputs;
}

void TReportsPage::ViewPlanner() {
  const TPlannerInputs inputs = PlannerInputs(ReportStyleFlag);
  RunReportFrame(0, false, [this, &inputs](TPageCanvas &canvas, const TReportContext &context) {
    // A missing pattern file ends the program as every missing data file does; one
    // that does not load is a drawing error.
    DrawPlanner(canvas, context, TPlannerVariant::At300, inputs,
                [this](const QString &name) { return Form.LoadRequiredPicture(name); });
  });
}

void TReportsPage::ViewPlanner360() {
  // The taller planner reads the style switch the other way round, and leaves the
  // flag turned; each dispatch sets it again before the next report.
  ReportStyleFlag = ReportStyleFlag == 0 ? 1 : 0;
  const TPlannerInputs inputs = PlannerInputs(ReportStyleFlag);
  RunReportFrame(0, false, [this, &inputs](TPageCanvas &canvas, const TReportContext &context) {
    DrawPlanner(canvas, context, TPlannerVariant::At360, inputs,
                [this](const QString &name) { return Form.LoadRequiredPicture(name); });
  });
}
