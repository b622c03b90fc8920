/*
 * Builds the Reports page's table of report rows, hands it out and answers lookups on it. Each row
 * is first made from its caption, button, numbers and two layout choices by the small constexpr
 * helpers. MakeTable's loop then adjusts the selector settings by caption and by slot. ReportTable
 * builds the array once, on its first call, and every later lookup returns pointers into that
 * single array. ChooseLayout turns a row's column into one layout, and SampleFile turns a row into
 * its sample picture's path.
 */
#include "printing/ReportTable.h"

namespace {

using L = TReportLayout;
using S = TStartsChoice;
using C = TColourChoice;

// Both takes one layout for a DPI setting of 300 and another for every other setting, with no
// Shift variant.
constexpr TLayoutChoice Both(L at300, L other) {
  return {at300, other, L::None, false};
}
// Gives the same layout at every DPI setting.
constexpr TLayoutChoice One(L layout) {
  return {layout, layout, L::None, false};
}
// The Shift layout replaces the DPI choice only while Shift is held (see ChooseLayout).
constexpr TLayoutChoice WithShift(L layout, L shift) {
  return {layout, layout, shift, false};
}
// Sets ThreeMonthRule, so RunReportLayout sets the calendar panel mode to 2 while the layout runs
// unless the mode is already 1 or 2.
constexpr TLayoutChoice ThreeMonths(L layout) {
  return {layout, layout, L::None, true};
}

// Every report's Print column is its Preview column but for the Shift variants:
// "1 Year + Events" prints its own page and the reports without a print layout of
// their own print what they preview.
TReportRow Row(const char *caption, const char *button, int number, int slot, int sample,
               TLayoutChoice preview, TLayoutChoice print) {
  // The braces zero the fields that have no default. The others keep the header's defaults until
  // MakeTable's loop changes them.
  TReportRow row{};
  row.Caption = caption;
  row.Button = button;
  row.Number = number;
  row.Slot = slot;
  row.Sample = sample;
  row.Preview = preview;
  row.Print = print;
  return row;
}

std::array<TReportRow, kReportCount> MakeTable() {
  // With fewer than kReportCount rows, the rest would be zeroed rows with Number 0. With more
  // rows, the array would not compile.
  std::array<TReportRow, kReportCount> t = {
      Row("12 Month Calendar", "SpeedButton28", 1, 1, 1,
          Both(L::OneYearCalendar, L::OneYearCalendar360),
          Both(L::OneYearCalendar, L::OneYearCalendar360)),
      Row("Monthly Gazette", "SpeedButton55", 20, 20, 22, Both(L::ViewGazette, L::ViewGazette360),
          Both(L::ViewGazette, L::ViewGazette360)),
      Row("Monthly Diary", "SpeedButton3", 14, 14, 16, Both(L::ViewDiary, L::ViewDiary360),
          Both(L::ViewDiary, L::ViewDiary360)),
      Row("Monthly Gazette + View", "SpeedButton22", 22, 22, 24, One(L::ViewGazette360b),
          One(L::ViewGazette360b)),
      Row("Monthly Gazette + Events", "SpeedButton24", 23, 23, 25, One(L::ViewGazette360e),
          One(L::ViewGazette360e)),
      Row("1 Month + Events", "SpeedButton34", 2, 2, 11, One(L::OneMonthWithEvents),
          WithShift(L::OneMonthWithEvents, L::TwoYearCalendarB3)),
      Row("1 Month + Planets", "SpeedButton20", 19, 19, 26, One(L::OneMonthWithAstroPlanets),
          One(L::OneMonthWithAstroPlanets)),
      Row("View + 3 Months", "SpeedButton21", 6, 9, 21, One(L::OneMonthWithViewClick2),
          One(L::OneMonthWithViewClick2)),
      Row("1 Month + Events + View", "SpeedButton52", 3, 12, 14, One(L::OneMonthWithEventsAndView),
          WithShift(L::OneMonthWithEventsAndView, L::TwoYearCalendarB4)),
      Row("View + 1 Month", "SpeedButton19", 21, 21, 23, One(L::OneMonthWithEventsAndView2),
          One(L::OneMonthWithEventsAndView2)),
      Row("Yearly Moon Phases", "SpeedButton35", 4, 3, 6,
          WithShift(L::MoonPhaseCalendar, L::MoonPhaseCalendar3),
          WithShift(L::MoonPhaseCalendar, L::MoonPhaseCalendar3)),
      Row("1 Month + Astronomy", "SpeedButton36", 5, 4, 10, One(L::OneMonthWithAstro),
          One(L::OneMonthWithAstro)),
      Row("1 Month Calendar + View", "SpeedButton61", 7, 5, 3, One(L::OneMonthWithViewClick),
          One(L::OneMonthWithViewClick)),
      Row("3 Month With View", "SpeedButton62", 9, 7, 4, ThreeMonths(L::ThreeMonthWithViewB),
          ThreeMonths(L::ThreeMonthWithViewB)),
      Row("3 Month No View", "SpeedButton43", 8, 6, 5, ThreeMonths(L::ThreeMonthNoView),
          ThreeMonths(L::ThreeMonthNoView)),
      Row("3 Year Vertical", "SpeedButton63", 11, 8, 7, One(L::ThreeYearVertical),
          One(L::ThreeYearVertical)),
      Row("3 Year Horizontal", "SpeedButton64", 18, 18, 20, One(L::ThreeYearHorizontal),
          One(L::ThreeYearHorizontal)),
      Row("24 Month Calendar", "SpeedButton4", 10, 10, 2, One(L::TwoYearCalendarB),
          WithShift(L::TwoYearCalendarB, L::TwoYearCalendarB2)),
      Row("Yearly Planner", "SpeedButton66", 13, 11, 13, Both(L::ViewPlanner, L::ViewPlanner360),
          Both(L::ViewPlanner, L::ViewPlanner360)),
      Row("1 Year + Events", "SpeedButton12", 15, 15, 17, One(L::TwoYearCalendarB3),
          One(L::TwoYearCalendarB3)),
      Row("1 Year + View", "SpeedButton10", 16, 16, 18, One(L::TwoYearCalendarB4),
          One(L::TwoYearCalendarB4)),
      Row("200 Year Calendar", "SpeedButton11", 17, 17, 19, One(L::TwoYearCalendarB2),
          One(L::TwoYearCalendarB2)),
  };
  // These settings are keyed on the exact caption text, so a renamed caption quietly loses them.
  for (TReportRow &row : t) {
    const QString caption = QString::fromLatin1(row.Caption);
    // The whole-year reports start in January and cannot be moved.
    if (caption == QLatin1String("12 Month Calendar") ||
        caption == QLatin1String("Yearly Moon Phases") ||
        caption == QLatin1String("24 Month Calendar")) {
      row.Starts = S::JanuaryDisabled;
      row.MonthsIndex = 11;
    }
    if (caption == QLatin1String("3 Year Vertical") ||
        caption == QLatin1String("3 Year Horizontal")) {
      row.Starts = S::JanuaryDisabled;
      row.ThreeYearMonths = true;
      row.MonthsIndex = 13;
    }
    if (caption == QLatin1String("Yearly Planner")) {
      row.Starts = S::UnchangedEnabled;
      row.MonthsIndex = 11;
      row.MonthsEnabled = true;
    }
    if (caption == QLatin1String("Monthly Diary"))
      row.SampleSize = 12;
    // Slots 15 to 18 are "1 Year + Events", "1 Year + View", "200 Year Calendar" and "3 Year
    // Horizontal".
    if (row.Slot >= 15 && row.Slot <= 18)
      row.SlotDefaults = true;
    // The view and gazette reports take the report colour; the planets report
    // uses its own colours.
    switch (row.Slot) {
    // Slot 9 is "View + 3 Months"; slots 20 to 23 are the gazettes and "View + 1 Month"; slot 19
    // is "1 Month + Planets".
    case 9:
    case 20:
    case 21:
    case 22:
    case 23:
      row.Colour = C::Enabled;
      row.StoresToggles = false;
      break;
    case 19:
      row.Colour = C::Disabled;
      row.StoresToggles = false;
      row.ShowsPlanets = true;
      break;
    default:
      break;
    }
    // Of the report-colour rows, only "Monthly Gazette" also leaves the toggles as they are.
    if (row.Slot == 20)
      row.KeepsToggles = true;
  }
  return t;
}

} // namespace

const std::array<TReportRow, kReportCount> &ReportTable() {
  // The function-local static is built once, on the first call, and lives to the program's end, so
  // the returned reference and row pointers stay valid.
  static const std::array<TReportRow, kReportCount> table = MakeTable();
  return table;
}

// Linear search; the first row with the number wins. No row has the number 12, so 12 gives
// nullptr.
const TReportRow *ReportByNumber(int number) {
  for (const TReportRow &row : ReportTable())
    if (row.Number == number)
      return &row;
  return nullptr;
}

TReportLayout ChooseLayout(const TLayoutChoice &choice, int dpi, bool shift) {
  // Shift wins only for rows with a Shift variant. For example, Print of "24 Month Calendar" with
  // Shift held runs TwoYearCalendarB2, and without Shift it runs TwoYearCalendarB.
  if (shift && choice.Shift != TReportLayout::None)
    return choice.Shift;
  // Only exactly 300 takes At300; 299 and 600 both take Other.
  return dpi == 300 ? choice.At300 : choice.Other;
}

QString SampleFile(const TReportRow &row) {
  // The field width 2 with fill '0' turns Sample 6 into "Backgrounds\Type-06.bmp". A three-digit
  // value would print in full.
  return QStringLiteral("Backgrounds\\Type-%1.bmp").arg(row.Sample, 2, 10, QLatin1Char('0'));
}
