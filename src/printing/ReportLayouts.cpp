// The table of report layouts: which TForm1 method draws each layout of the report
// table. A layout built later adds its case here; a layout without one tells the
// user it is not available instead of doing nothing.
#include "app/PagesF.h"

#include "printing/ReportLayouts.h"

TReportLayoutMethod ReportLayoutMethod(TReportLayout layout) {
  switch (layout) {
  case TReportLayout::OneMonthWithViewClick:
    return &TForm1::OneMonthWithViewClick;
  case TReportLayout::ThreeMonthNoView:
    return &TForm1::ThreeMonthNoViewClick;
  case TReportLayout::ThreeMonthWithViewB:
    return &TForm1::ThreeMonthWithViewBClick;
  case TReportLayout::OneMonthWithViewClick2:
    return &TForm1::OneMonthWithViewClick2;
  case TReportLayout::ViewDiary360:
    return &TForm1::ViewDiary360;
  case TReportLayout::OneYearCalendar:
    return &TForm1::OneYearCalendarClick;
  case TReportLayout::OneYearCalendar360:
    return &TForm1::OneYearCalendar360Click;
  case TReportLayout::OneYearJulianCalendar360:
    return &TForm1::OneYearJulianCalendar360Click;
  case TReportLayout::MoonPhaseCalendar:
    return &TForm1::MoonPhaseCalendarClick;
  case TReportLayout::MoonPhaseCalendar3:
    return &TForm1::MoonPhaseCalendarClick3;
  case TReportLayout::ThreeYearHorizontal:
    return &TForm1::ThreeYearHorizontalClick;
  case TReportLayout::ThreeYearVertical:
    return &TForm1::ThreeYearVerticalClick;
  case TReportLayout::TwoYearCalendarB:
    return &TForm1::TwoYearCalendarBClick;
  case TReportLayout::TwoYearCalendarB2:
    return &TForm1::TwoYearCalendarBClick2;
  case TReportLayout::ViewPlanner:
    return &TForm1::ViewPlanner;
  case TReportLayout::ViewPlanner360:
    return &TForm1::ViewPlanner360;
  case TReportLayout::TwoYearCalendarB3:
    return &TForm1::TwoYearCalendarBClick3;
  case TReportLayout::TwoYearCalendarB4:
    return &TForm1::TwoYearCalendarBClick4;
  case TReportLayout::OneMonthWithEvents:
    return &TForm1::OneMonthWithEvents;
  case TReportLayout::OneMonthWithEventsAndView:
    return &TForm1::OneMonthWithEventsAndView;
  case TReportLayout::OneMonthWithEventsAndView2:
    return &TForm1::OneMonthWithEventsAndView2;
  case TReportLayout::OneMonthWithAstro:
    return &TForm1::OneMonthWithAstro;
  case TReportLayout::ViewGazette:
    return &TForm1::ViewGazette;
  case TReportLayout::ViewGazette360:
    return &TForm1::ViewGazette360;
  case TReportLayout::ViewGazette360b:
    return &TForm1::ViewGazette360b;
  case TReportLayout::ViewGazette360e:
    return &TForm1::ViewGazette360e;
  case TReportLayout::ViewDiary:
    return &TForm1::ViewDiary;
  case TReportLayout::OneMonthWithAstroPlanets:
    return &TForm1::OneMonthWithAstroPlanets;
  default:
    return nullptr;
  }
}
