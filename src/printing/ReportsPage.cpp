// The Reports page's dispatches, the frame every report layout runs in, and the
// twelve-month layouts.
#include "printing/ReportsPage.h"
#include "app/PagesF.h"
#include "astronomy/MoonPage.h"
#include "calendar/CalendarPage.h"
#include "organiser/EventsPage.h"

#include "calendar/DayView.h"
#include "calendar/DayViewDrawing.h"
#include "organiser/EventEditorPage.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/KeyState.h"
#include "platform/OSVersion.h"
#include "platform/ProcessEnd.h"
#include "printing/ReportLayouts.h"
#include "printing/ReportMargins.h"
#include "printing/layouts/YearCalendar.h"
#include "printing/preview/PrevForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include <stdexcept>

using DayViewDrawing::SetQuietly;

namespace {

// A drawing error of a layout, carried out of the frame after the page was shown.
class EReportDrawing : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The calendar page's print grid made the grid of ShownMonth and ShownYear when it
// holds another month's days: the Reports page's year, and a date stepped on
// another page, move the date without a day-view refresh. A grid that already has
// the month's days keeps its colours (the pages recolour it in place).
void BringPrintGridToShownMonth(TForm1 &form) {
  const int month = std::clamp(form.ShownMonth, 1, 12);
  const int day = std::clamp(form.ShownDay, 1, CalDaysInMonth(month, form.ShownYear));
  TDayView view;
  BuildDayView(form.ShownYear, month, day, form.Settings().WeekStartsSunday(), HomeToday(),
               TCalendarMode{form.CalendarMode, form.Changeover1752}, view);
  for (std::size_t i = 0; i < view.Grid.size(); ++i)
    if (view.Grid[i].DayText != form.PrintDayGrid[i].DayText) {
      form.PrintDayGrid = view.Grid;
      return;
    }
}

} // namespace

TReportsPage::TReportsPage(TForm1 &form) : Form(form) {}

void TReportsPage::InstallPreviewHooks() {
  // The preview window switches the main window's "Always On Top" off while it
  // shows, through the Options page's own check box.
  TPreviewForm::SetMainWindowOnTopOff([form = QPointer<TForm1>(&Form)] {
    if (form)
      form->SwitchOffAlwaysOnTop();
  });
}

TReportContext TReportsPage::ReportContext() const {
  // The report reads the moon-phase and quarter pictures, which may still wait
  // to be decoded.
  Form.DecodePendingPictures();
  TReportContext c;
  c.Dpi = Form.ReportDpi;
  c.Year = Form.ShownYear;
  c.Month = std::clamp(Form.ShownMonth, 1, 12);
  c.WeekStartsSunday = Form.Settings().WeekStartsSunday();
  c.MiniCalendarMode = Form.CalendarPanelMode;
  c.Changeover1752 = Form.Changeover1752;
  c.MiniViewYear = Form.MiniViewYear;
  c.EventsYear = Form.Events().EventsPageYear();
  c.Italic = ToolButton17->isChecked();
  c.Centre = ToolButton18->isChecked();
  // The font box's name wins; else the hidden list's selection; else the page's font.
  c.FontName = ReportFontName();
  if (c.FontName.isEmpty() && ComboBox7->currentIndex() >= 0)
    c.FontName = ComboBox7->currentText();
  c.XOffsetText = MarginForPages(XOffset->text());
  c.YOffsetText = MarginForPages(YOffset->text());
  c.ReportColour = ReportColourAt(ComboBox4->currentIndex());
  c.StyleFlag = ReportStyleFlag;
  c.PrintFlag = ReportPrintFlag;
  c.Use24HourClock = Form.Settings().Use24HourClock();
  c.Names = ProgramFormatSettings();
  c.Home = Form.AstroHome();
  c.SpringChangeFlag = Form.HomeLocation.HomeUkFlag;
  c.HomeCaption = Form.HomeLocation.HomeLocationZoneText;
  c.HomeDstCaption = Form.HomeLocation.HomeLocationText;
  c.MoonPhasePicture = Form.Moon().MoonPageShownPicture();
  c.Grid = Form.PrintDayGrid;
  c.MonthPicture = Form.Calendar().ShownMonthPicture();
  c.PhaseMarks = Form.QuarterPictures;
  c.SchemeName = Form.SchemeNames.value(Form.EventEditor().SchemeShownIndex());
  c.Events = Form.ActiveEvents;
  c.OSVersion = OSVersionCode();
  return c;
}

void TReportsPage::RunReportFrame(
    int pixelsPerInch, bool alwaysPreview,
    const std::function<void(TPageCanvas &, const TReportContext &)> &draw) {
  // The page prints the month in force, whatever control last moved the date.
  BringPrintGridToShownMonth(Form);
  const TReportContext context = ReportContext();
  PreviewPrinter1.BeginDoc();
  QString failure;
  try {
    TPageCanvas &canvas = PreviewPrinter1.Canvas();
    PrepareReportCanvas(canvas, pixelsPerInch > 0 ? pixelsPerInch : context.Dpi);
    draw(canvas, context);
  } catch (const EProcessEnded &) {
    throw; // a missing data file ended the program: no page to show
  } catch (const std::exception &e) {
    failure = QString::fromLocal8Bit(e.what());
  }
  // What was drawn is shown or printed also when drawing failed.
  PreviewPrinter1.EndDoc();
  if (context.PrintFlag && !alwaysPreview)
    PrintOrSavePdf(PreviewPrinter1);
  else
    PreviewPrinter1.Preview();
  if (!failure.isEmpty())
    throw EReportDrawing(failure.toStdString());
}

void TReportsPage::RunReportLayout(TReportLayout layout, bool threeMonthRule) {
  if (layout == TReportLayout::None)
    return;
  const TReportLayoutMethod method = ReportLayoutMethod(layout);
  if (!method) {
    const TReportRow *row = ChosenReportRow();
    MessageDlg(QStringLiteral("The report \"%1\" is not available in this version of Veltrano.")
                   .arg(row ? QString::fromLatin1(row->Caption) : QString()),
               TMsgKind::Information, TMsgButtons::Ok);
    return;
  }
  const int savedMode = Form.CalendarPanelMode;
  if (threeMonthRule && savedMode != 1 && savedMode != 2)
    Form.CalendarPanelMode = 2;
  try {
    (this->*method)();
  } catch (...) {
    Form.CalendarPanelMode = savedMode;
    throw;
  }
  Form.CalendarPanelMode = savedMode;
}

// The dispatches' common steps around one layout: the report year shown, the
// layout run, the month and year put back (also after a drawing error, which is
// then reported with its text).
template <typename Run> void TReportsPage::Dispatch(Run run) {
  const int month = Form.ShownMonth, year = Form.ShownYear;
  SetQuietly(UpDown12, Form.ShownYear);
  {
    const QSignalBlocker block(ReportYearEdit);
    ReportYearEdit->setText(QString::number(Form.ShownYear));
  }
  ReportYearEditChange();
  QString failure;
  try {
    run();
  } catch (const EProcessEnded &) {
    throw; // the program has ended: nothing to put back or report
  } catch (const std::exception &e) {
    failure = QString::fromLocal8Bit(e.what());
  }
  Form.ShownMonth = month;
  Form.ShownYear = year;
  Form.Calendar().ShowMonthQuietly(month);
  Form.Calendar().ShowYearQuietly(year);
  if (!failure.isEmpty())
    MessageDlg(QStringLiteral("The report could not be drawn completely:\r") + failure,
               TMsgKind::Warning, TMsgButtons::Ok);
}

void TReportsPage::SpeedButton37Click() {
  if (!CheckReportMargins(XOffset, YOffset) || !CheckReportYear())
    return;
  ReportPrintFlag = false;
  const bool shift = IsShiftDown();
  ReportStyleFlag = shift ? 1 : 0;
  Dispatch([&] {
    if (const TReportRow *row = ChosenReportRow()) {
      NameReport(*row);
      RunReportLayout(ChooseLayout(row->Preview, Form.ReportDpi, shift),
                      row->Preview.ThreeMonthRule);
    }
  });
}

void TReportsPage::SpeedButton14Click() {
  if (!CheckReportMargins(XOffset, YOffset) || !CheckReportYear())
    return;
  ReportPrintFlag = true;
  const bool shift = IsShiftDown();
  ReportStyleFlag = shift ? 0 : 1;
  Dispatch([&] {
    Form.SwitchOffAlwaysOnTop();
    if (const TReportRow *row = ChosenReportRow()) {
      NameReport(*row);
      RunReportLayout(ChooseLayout(row->Print, Form.ReportDpi, shift), row->Print.ThreeMonthRule);
    }
  });
}

void TReportsPage::OneYearCalendarClick() {
  RunReportFrame(0, false, [](TPageCanvas &canvas, const TReportContext &context) {
    DrawYearCalendar(canvas, context, TYearPage::At300);
  });
}

void TReportsPage::OneYearCalendar360Click() {
  RunReportFrame(0, false, [](TPageCanvas &canvas, const TReportContext &context) {
    DrawYearCalendar(canvas, context, TYearPage::At360);
  });
}

void TReportsPage::NameReport(const TReportRow &row) {
  // The printer's queue, the preview window's print and a page saved as PDF
  // carry the report's name.
  PreviewPrinter1.Title = QString::fromLatin1(row.Caption);
}

void TReportsPage::OneYearJulianCalendar360Click() {
  PreviewPrinter1.Title = QStringLiteral("12 Month Julian Calendar");
  // Run from the Mini-View, which has no Print: it always previews.
  RunReportFrame(0, true, [](TPageCanvas &canvas, const TReportContext &context) {
    DrawYearCalendar(canvas, context, TYearPage::Julian);
  });
}

bool TReportsPage::ReportsPageShowsWholeYear() const {
  for (const QToolButton *button :
       {SpeedButton28, SpeedButton35, SpeedButton63, SpeedButton64, SpeedButton4})
    if (button && button->isChecked())
      return true;
  return false;
}
