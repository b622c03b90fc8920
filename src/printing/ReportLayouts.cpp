// The table of report layouts: which Reports page method draws each layout of the report
// table. A layout built later adds its case here; a layout without one tells the
// user it is not available instead of doing nothing.
#include "app/PagesF.h"
#include "printing/ReportsPage.h"

#include "printing/ReportLayouts.h"

// Gives the Reports page method that draws a layout, as a pointer to member that is then called on
// the page. The case list, not the names, says which method runs: a method's name often differs
// from its caption, and layouts and methods are paired here one by one. For example
// TwoYearCalendarB3 returns TwoYearCalendarBClick3, which prints one year with the events list.
TReportLayoutMethod ReportLayoutMethod(TReportLayout layout) {
  switch (layout) {
  // Prints the calendar page's grid, its two small months and its month picture.
  case TReportLayout::OneMonthWithViewClick:
    return &TReportsPage::OneMonthWithViewClick;
  case TReportLayout::ThreeMonthNoView:
    return &TReportsPage::ThreeMonthNoViewClick;
  case TReportLayout::ThreeMonthWithViewB:
    return &TReportsPage::ThreeMonthWithViewBClick;
  // Despite its name, this draws "View + 3 Months".
  case TReportLayout::OneMonthWithViewClick2:
    return &TReportsPage::OneMonthWithViewClick2;
  case TReportLayout::ViewDiary360:
    return &TReportsPage::ViewDiary360;
  case TReportLayout::OneYearCalendar:
    return &TReportsPage::OneYearCalendarClick;
  case TReportLayout::OneYearCalendar360:
    return &TReportsPage::OneYearCalendar360Click;
  case TReportLayout::OneYearJulianCalendar360:
    return &TReportsPage::OneYearJulianCalendar360Click;
  case TReportLayout::MoonPhaseCalendar:
    return &TReportsPage::MoonPhaseCalendarClick;
  case TReportLayout::MoonPhaseCalendar3:
    return &TReportsPage::MoonPhaseCalendarClick3;
  case TReportLayout::ThreeYearHorizontal:
    return &TReportsPage::ThreeYearHorizontalClick;
  case TReportLayout::ThreeYearVertical:
    return &TReportsPage::ThreeYearVerticalClick;
  case TReportLayout::TwoYearCalendarB:
    return &TReportsPage::TwoYearCalendarBClick;
  // TwoYearCalendarBClick2 draws the perpetual calendar, not a two-year page.
  case TReportLayout::TwoYearCalendarB2:
    return &TReportsPage::TwoYearCalendarBClick2;
  case TReportLayout::ViewPlanner:
    return &TReportsPage::ViewPlanner;
  case TReportLayout::ViewPlanner360:
    return &TReportsPage::ViewPlanner360;
  case TReportLayout::TwoYearCalendarB3:
    return &TReportsPage::TwoYearCalendarBClick3;
  // One year with the month picture that the calendar page shows.
  case TReportLayout::TwoYearCalendarB4:
    return &TReportsPage::TwoYearCalendarBClick4;
  case TReportLayout::OneMonthWithEvents:
    return &TReportsPage::OneMonthWithEvents;
  case TReportLayout::OneMonthWithEventsAndView:
    return &TReportsPage::OneMonthWithEventsAndView;
  case TReportLayout::OneMonthWithEventsAndView2:
    return &TReportsPage::OneMonthWithEventsAndView2;
  case TReportLayout::OneMonthWithAstro:
    return &TReportsPage::OneMonthWithAstro;
  case TReportLayout::ViewGazette:
    return &TReportsPage::ViewGazette;
  case TReportLayout::ViewGazette360:
    return &TReportsPage::ViewGazette360;
  case TReportLayout::ViewGazette360b:
    return &TReportsPage::ViewGazette360b;
  case TReportLayout::ViewGazette360e:
    return &TReportsPage::ViewGazette360e;
  case TReportLayout::ViewDiary:
    return &TReportsPage::ViewDiary;
  case TReportLayout::OneMonthWithAstroPlanets:
    return &TReportsPage::OneMonthWithAstroPlanets;
  // A layout with no case returns nullptr, so the caller has to test the result before calling
  // through it, because calling a null pointer to member is undefined behaviour.
  default:
    return nullptr;
  }
}
