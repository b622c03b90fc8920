// The Reports page's many-month pages: three years, two years, one year with the
// events list or the month picture, the perpetual calendar and the yearly planner.
// Each method hands what the page needs from the window to its drawing routine.
#include "app/PagesF.h"

#include "printing/layouts/MultiYearCalendar.h"

#include <QComboBox>
#include <QLabel>

namespace {

void RunMultiYear(TForm1 &form, TMultiYearPage page, const TMultiYearExtras &extras = {}) {
  form.RunReportFrame(0, false, [page, &extras](TPageCanvas &canvas, const TReportContext &context) {
    DrawMultiYearCalendar(canvas, context, page, extras);
  });
}

} // namespace

void TForm1::ThreeYearHorizontalClick() { RunMultiYear(*this, TMultiYearPage::ThreeYearHorizontal); }

void TForm1::ThreeYearVerticalClick() { RunMultiYear(*this, TMultiYearPage::ThreeYearVertical); }

void TForm1::TwoYearCalendarBClick() { RunMultiYear(*this, TMultiYearPage::TwentyFourMonths); }

void TForm1::TwoYearCalendarBClick3() {
  TMultiYearExtras extras;
  const int scheme = SchemeBox ? SchemeBox->currentIndex() : -1;
  if (scheme >= 0 && scheme < SchemeNames.size())
    extras.SchemeName = SchemeNames[scheme];
  // The table as the organiser last built it, slots 1 to 50.
  for (int slot = 1; slot <= kYearEventSlots; ++slot) {
    const TActiveEventRecord &record = ActiveEvents.Records[slot];
    extras.Events.push_back({record.WeekdayText, record.DayText, record.MonthText, record.Name});
  }
  RunMultiYear(*this, TMultiYearPage::YearWithEvents, extras);
}

void TForm1::TwoYearCalendarBClick4() {
  TMultiYearExtras extras;
  if (StarSignImage)
    extras.MonthPicture = StarSignImage->pixmap().toImage();
  RunMultiYear(*this, TMultiYearPage::YearWithView, extras);
}
