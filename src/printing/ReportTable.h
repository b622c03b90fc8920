#pragma once

// The Reports page's one table of reports: for each report button its caption,
// report number, settings slot, sample picture, the selector's settings, and the
// layouts that "Preview" and "Print" run. Rows stand in the order the dispatches
// test the buttons. A layout issue adds its layout to TReportLayout and to the
// window's layout table (ReportLayouts.cpp); the rows already name every layout.

#include <QString>

#include <array>

enum class TReportLayout {
  None,
  OneYearCalendar,
  OneYearCalendar360,
  OneYearJulianCalendar360,
  ViewGazette,
  ViewGazette360,
  ViewDiary,
  ViewDiary360,
  ViewGazette360b,
  ViewGazette360e,
  OneMonthWithEvents,
  OneMonthWithAstroPlanets,
  OneMonthWithViewClick2,
  OneMonthWithEventsAndView,
  OneMonthWithEventsAndView2,
  MoonPhaseCalendar,
  MoonPhaseCalendar3,
  OneMonthWithAstro,
  OneMonthWithViewClick,
  ThreeMonthWithViewB,
  ThreeMonthNoView,
  ThreeYearVertical,
  ThreeYearHorizontal,
  TwoYearCalendarB,
  TwoYearCalendarB2,
  TwoYearCalendarB3,
  TwoYearCalendarB4,
  ViewPlanner,
  ViewPlanner360,
  Count
};

// The layouts of one dispatch column: At300 for a DPI setting of 300, Other for
// any other value, Shift instead of both while a Shift key is held (None: no Shift
// variant); the three-month rule forces the lower panel's mode to 2 around the
// layout unless it is 1 or 2.
struct TLayoutChoice {
  TReportLayout At300 = TReportLayout::None;
  TReportLayout Other = TReportLayout::None;
  TReportLayout Shift = TReportLayout::None;
  bool ThreeMonthRule = false;
};

enum class TStartsChoice { JanuaryDisabled, CurrentMonthEnabled, UnchangedEnabled };
enum class TColourChoice { Unchanged, Enabled, Disabled };

struct TReportRow {
  const char *Caption;
  const char *Button;           // the report button's name
  int Number;                   // FavouriteReport
  int Slot;                     // settings slot 1..23
  int Sample;                   // "Backgrounds\Type-NN.bmp"
  bool ThreeYearMonths = false; // "Months" also offers "24" and "36"
  int MonthsIndex = 0;          // the "Months" row selected
  TStartsChoice Starts = TStartsChoice::CurrentMonthEnabled;
  TColourChoice Colour = TColourChoice::Unchanged;
  int SampleSize = 11;        // the font sample's size
  bool StoresToggles = true;  // the italic and centre toggles store into its slot
  bool KeepsToggles = false;  // selecting it leaves the toggles as they are
  bool SlotDefaults = false;  // empty margins become "0.75" and the font "Arial"
  bool MonthsEnabled = false; // the "Months" list stays usable
  bool ShowsPlanets = false;  // the planet list is shown
  TLayoutChoice Preview, Print;
};

inline constexpr int kReportCount = 22;
// The rows in dispatch order.
const std::array<TReportRow, kReportCount> &ReportTable();
// The row of a stored report number; nullptr for 12, 0 and numbers outside 1..23.
const TReportRow *ReportByNumber(int number);
// The layout a column runs for the DPI setting and Shift state.
TReportLayout ChooseLayout(const TLayoutChoice &choice, int dpi, bool shift);
// "Backgrounds\Type-NN.bmp" of a row.
QString SampleFile(const TReportRow &row);
