#pragma once

#include "printing/ReportTable.h"
#include "printing/layouts/ReportFrame.h"
#include "printing/preview/PrevPrinter.h"

#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>

class QToolButton;
class TForm1;
struct TPlannerInputs;

// The Reports page: its controls, its state and its handlers. The window owns one
// (TForm1::Reports()); the page reads and writes the window's shared state
// (the date on show, the report settings, the pictures) through Form. Only the
// sources that use the page include this header.
class TReportsPage {
public:
  explicit TReportsPage(TForm1 &form);
  TReportsPage(const TReportsPage &) = delete;
  TReportsPage &operator=(const TReportsPage &) = delete;

  // Makes the page's controls on the window's page (ReportsPageBuild.cpp).
  void BuildReportsPage();
  // Asked by other pages instead of reading the buttons: whether the chosen report
  // covers a whole year (such a report keeps its own start month).
  bool ReportsPageShowsWholeYear() const;

  // The page recorder every report draws through (portrait, inches, no grid,
  // fit to page, bundled printing); the start readies it (ReportsPage.cpp).
  TPreviewPrinter &Printer() { return PreviewPrinter1; }
  void PrepareReportPrinter();
  // The report state: the running layout prints (true) or previews, the layouts'
  // darker shading (1) or lighter colouring (0), and the settings slot the
  // controls show.
  bool ReportPrints() const { return ReportPrintFlag; }
  void SetReportPrints(bool prints) { ReportPrintFlag = prints; }
  int ReportStyle() const { return ReportStyleFlag; }
  int ReportSlot() const { return CurrentReportSlot; }

  // What the start and the other pages set on the page (ReportsPage.cpp).
  // "24 Month Calendar" and "1 Year + Events" to their rows of the first column.
  void PlaceLongReportButtons();
  // The report colour's list, and the colour chosen in it.
  void SetColourNames(const QStringList &names);
  void ShowReportColour(int index);
  // The span in months, which the start leaves disabled.
  void EnableReportSpan(bool enabled);
  // The start month's and the span's entries.
  void ShowReportMonths(int startIndex, int spanIndex);
  // The report font box's list again, keeping its font, once the shipped fonts
  // are registered.
  void RefreshReportFontList();
  // The report year (its field and its arrows) and the start month's list follow
  // the date on show, without running their own change.
  void ShowReportYear(int year);
  void ShowReportStartMonth(int index);
  // The report sample's picture, decoded as the start's other pictures are.
  void ShowSampleLater(const QString &relativeName);
  // The pictures of "Preview", "Print" and "Save Margins".
  void GiveButtonPictures();
  // Selects the report of a row as its button's click does, with the button down;
  // false when the row has no button.
  bool ChooseReport(const TReportRow &row);

  // The dispatches: "Preview" and "Print" run the layout of the report button
  // that is down.
  void SpeedButton37Click();
  void SpeedButton14Click();
  // Runs one layout of the report table (nothing for None); a drawing error is
  // warned about with its text and the program goes on.
  void RunReportLayout(TReportLayout layout, bool threeMonthRule);
  // The snapshot of the Reports page and shared state that a layout reads.
  TReportContext ReportContext() const;
  // The frame every layout shares: begins the page at the resolution (0: the DPI
  // setting), draws, ends, then previews or prints (always previews when asked).
  void RunReportFrame(int pixelsPerInch, bool alwaysPreview,
                      const std::function<void(TPageCanvas &, const TReportContext &)> &draw);

  // The page layouts (one per TReportLayout; the table in ReportLayouts.cpp).
  // The month pages over the calendar page's grids and picture (MonthViewReports.cpp).
  void OneMonthWithViewClick();
  void ThreeMonthNoViewClick();
  void ThreeMonthWithViewBClick();
  void OneMonthWithViewClick2();
  // "Monthly Diary" at any DPI setting but 300.
  void ViewDiary360();
  void OneYearCalendarClick();
  void OneYearCalendar360Click();
  // The twelve-month Julian calendar of MiniViewYear (always previews).
  void OneYearJulianCalendar360Click();
  // "Yearly Moon Phases", and its variant run with Shift held (MoonPhaseReport.cpp).
  void MoonPhaseCalendarClick();
  void MoonPhaseCalendarClick3();
  // The many-month pages (MultiYearReports.cpp): three years in rows or columns,
  // 24 months, one year with the events or the month picture, the perpetual
  // calendar, and the yearly planner at 300 dpi or any other setting.
  void ThreeYearHorizontalClick();
  void ThreeYearVerticalClick();
  void TwoYearCalendarBClick();
  void TwoYearCalendarBClick2();
  void TwoYearCalendarBClick3();
  void TwoYearCalendarBClick4();
  void ViewPlanner();
  void ViewPlanner360();
  // "1 Month + Events", "1 Month + Events + View" and "View + 1 Month"; each
  // writes the grid's report colours back into PrintDayGrid (MonthEventsReport.cpp).
  void OneMonthWithEvents();
  void OneMonthWithEventsAndView();
  void OneMonthWithEventsAndView2();
  // "1 Month + Astronomy", the monthly gazettes at 300 dpi and any other setting,
  // the gazettes with view or events, and the monthly diary at 300 dpi
  // (MonthAstroReports.cpp); "1 Month + Planets" (MonthPlanetsReport.cpp).
  void OneMonthWithAstro();
  void ViewGazette();
  void ViewGazette360();
  void ViewGazette360b();
  void ViewGazette360e();
  void ViewDiary();
  void OneMonthWithAstroPlanets();

  // The report selection routines: each selects its report and shows its sample
  // and settings (ReportSelection.cpp).
  void SelectReport(const TReportRow &row);
  void SpeedButton28Click(), SpeedButton34Click(), SpeedButton52Click(), SpeedButton35Click(),
      SpeedButton36Click(), SpeedButton21Click(), SpeedButton61Click(), SpeedButton43Click(),
      SpeedButton12Click(), SpeedButton4Click(), SpeedButton63Click(), SpeedButton66Click(),
      SpeedButton3Click(), SpeedButton10Click(), SpeedButton11Click(), SpeedButton64Click(),
      SpeedButton20Click(), SpeedButton55Click(), SpeedButton19Click(), SpeedButton22Click(),
      SpeedButton24Click(), SpeedButton62Click();
  // The report button that is down (its row), or nullptr.
  const TReportRow *ChosenReportRow() const;
  // The print job and the preview are named after the report about to be drawn.
  void NameReport(const TReportRow &row);
  void ToolButton17Click();
  void ToolButton18Click();
  void DPIBut1Click();
  void DPIBut2Click();
  void ComboBox2Change();
  void ReportYearEditChange();
  // A year field that holds no year of the calendar is refused with a message
  // naming the range and shows the report year again; false then.
  bool CheckReportYear();
  void UpDown12Click();
  void UpDown12MouseDown(Qt::MouseButton button);
  void fxFontBox2Change();
  void ComboBox7Change();
  void BitBtn1Click(); // "Save Margins"
  // The start-up's reading of the report settings and the Reports page's controls.
  void ReadReportSettings();
  // The report font box's name, and giving it a name.
  QString ReportFontName() const;
  void SetReportFontName(const QString &name);
  // The font sample: size, the hidden list's then the font box's name, "Example Font!".
  void ShowReportFontSample(int size);

private:
  void InstallPreviewHooks();
  // The dispatches' common steps around one layout: the report year shown, the
  // layout run, the month and year put back (also after a drawing error, which is
  // then reported with its text).
  template <typename Run> void Dispatch(Run run);
  // The planner's inputs, read once: the Events page's year, the start month and
  // the number of months.
  TPlannerInputs PlannerInputs(int styleFlag) const;
  QToolButton *ReportButton(const TReportRow &row) const;

  TForm1 &Form;
  class QToolButton *SpeedButton28 = nullptr, *SpeedButton34 = nullptr, *SpeedButton52 = nullptr,
                    *SpeedButton35 = nullptr, *SpeedButton36 = nullptr, *SpeedButton21 = nullptr,
                    *SpeedButton61 = nullptr, *SpeedButton12 = nullptr, *SpeedButton43 = nullptr,
                    *SpeedButton4 = nullptr, *SpeedButton62 = nullptr, *SpeedButton63 = nullptr,
                    *SpeedButton66 = nullptr, *SpeedButton3 = nullptr, *SpeedButton10 = nullptr,
                    *SpeedButton11 = nullptr, *SpeedButton64 = nullptr, *SpeedButton20 = nullptr,
                    *SpeedButton55 = nullptr, *SpeedButton19 = nullptr, *SpeedButton22 = nullptr,
                    *SpeedButton24 = nullptr;
  class QToolButton *SpeedButton37 = nullptr; // "Preview"
  class QToolButton *SpeedButton14 = nullptr; // "Print"
  class QComboBox *ComboBox2 = nullptr;       // report start month
  class QComboBox *ComboBox5 = nullptr;       // report span in months
  class QLineEdit *ReportYearEdit = nullptr;
  class QSpinBox *UpDown12 = nullptr;
  class QLineEdit *XOffset = nullptr, *YOffset = nullptr;
  class TfxFontNameComboBox *fxFontBox2 = nullptr;
  class QComboBox *FontCombo = nullptr;
  class QComboBox *ComboBox7 = nullptr; // hidden: the screen's fonts
  class QToolButton *ToolButton17 = nullptr, *ToolButton18 = nullptr;
  class QComboBox *ComboBox4 = nullptr; // report colour
  class QRadioButton *DPIBut1 = nullptr, *DPIBut2 = nullptr;
  class QLabel *Label260 = nullptr; // font sample
  class QComboBox *ComboBox12 = nullptr;
  class QLabel *PreviewImg = nullptr;
  class QPushButton *BitBtn1 = nullptr; // "Save Margins"

  TPreviewPrinter PreviewPrinter1;
  // The report state (ReportsPage.cpp).
  bool ReportPrintFlag = false; // the running layout prints (true) or previews
  int ReportStyleFlag = 0;      // the layouts' darker shading (1) or lighter colouring (0)
  int CurrentReportSlot = 1;    // the settings slot the controls show
};
