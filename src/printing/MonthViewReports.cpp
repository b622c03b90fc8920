// The month pages that print the calendar page's grids and month picture: "1 Month
// Calendar + View", "3 Month No View", "3 Month With View" and "View + 3 Months";
// and the "Monthly Diary" at 360 dpi. The small months are built for the month the
// page prints, never taken from what the calendar page showed last.
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"
#include "organiser/DiaryStore.h"
#include "printing/ReportsPage.h"

#include "calendar/MiniCalendar.h"
#include "printing/layouts/Diary360.h"
#include "printing/layouts/MonthView.h"

namespace {

// The two small months for ShownMonth, ShownYear and the panel mode in force (the
// dispatch has made it 1 or 2), built afresh for the page.
std::pair<TDayGrid, TDayGrid> ReportMiniGrids(const TForm1 &form) {
  const TMiniMonthTitles months =
      MiniMonthTitles(std::clamp(form.ShownMonth, 1, 12), form.ShownYear, form.CalendarPanelMode);
  const TCalendarMode mode{form.CalendarMode, form.Changeover1752};
  std::pair<TDayGrid, TDayGrid> grids;
  std::array<int, 6> weeks{};
  BuildMiniMonth(months.Month1, months.Year1, form.Settings().WeekStartsSunday(), mode, grids.first,
                 weeks);
  BuildMiniMonth(months.Month2, months.Year2, form.Settings().WeekStartsSunday(), mode,
                 grids.second, weeks);
  return grids;
}

} // namespace

void TReportsPage::OneMonthWithViewClick() {
  TMonthViewInput input{&Form.PrintDayGrid, &Form.MiniMonthGrid1, &Form.MiniMonthGrid2,
                        Form.Calendar().ShownMonthPicture()};
  RunReportFrame(0, false, [&input](TPageCanvas &canvas, const TReportContext &context) {
    DrawOneMonthWithView(canvas, context, input);
  });
}

void TReportsPage::ThreeMonthNoViewClick() {
  // Its text keeps one size at both resolutions.
  const auto minis = ReportMiniGrids(Form);
  TMonthViewInput input{&Form.PrintDayGrid, &minis.first, &minis.second, {}};
  RunReportFrame(300, false, [&input](TPageCanvas &canvas, const TReportContext &context) {
    DrawThreeMonths(canvas, context, TThreeMonthPage::NoView, input);
  });
}

void TReportsPage::ThreeMonthWithViewBClick() {
  const auto minis = ReportMiniGrids(Form);
  TMonthViewInput input{&Form.PrintDayGrid, &minis.first, &minis.second,
                        Form.Calendar().ShownMonthPicture()};
  RunReportFrame(0, false, [&input](TPageCanvas &canvas, const TReportContext &context) {
    DrawThreeMonths(canvas, context, TThreeMonthPage::WithView, input);
  });
}

void TReportsPage::OneMonthWithViewClick2() {
  const auto minis = ReportMiniGrids(Form);
  TMonthViewInput input{&Form.PrintDayGrid, &minis.first, &minis.second,
                        Form.Calendar().ShownMonthPicture()};
  RunReportFrame(0, false, [&input](TPageCanvas &canvas, const TReportContext &context) {
    DrawViewAndThreeMonths(canvas, context, input);
  });
}

void TReportsPage::ViewDiary360() {
  RunReportFrame(360, false, [this](TPageCanvas &canvas, const TReportContext &context) {
    DrawDiary360(canvas, context, Form.Diary().DiaryYearEntries(context.Year),
                 [this](const QString &name) { return Form.LoadRequiredPicture(name); });
  });
}
