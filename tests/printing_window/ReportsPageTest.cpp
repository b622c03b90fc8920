// The Reports page in the real main window: the selectors, the settings controls,
// "Save Margins", the start-up's reading, and Preview and Print of the
// twelve-month pages through the preview seam and the no-printer PDF path.
#include "ReportWindowFixture.h"
#include "app/OptionsPage.h"
#include "app/SettingsCatalogue.h"
#include "organiser/EventsPage.h"
#include "support/CalendarPageControls.h"
#include "support/OptionsPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "support/PdfPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace CalendarControls;
using namespace OptionsControls;
using namespace EventsControls;

namespace {

// Records the shown month and the calendar panel mode at the moment each preview is caught, so
// tests can check what a layout saw and that the window puts both back afterwards.
class ReportsPageTest : public ReportWindowFixture {
protected:
  // Called by the fixture's preview opener while the layout's changes to the window are still in
  // place.
  void Previewed() override {
    MonthDuringLayout = Form->ShownMonth;
    ModeDuringLayout = Form->CalendarPanelMode;
  }
  QToolButton *Button(const char *name) { return Form->findChild<QToolButton *>(name); }
  // Reads an INI file from the test data folder as Latin-1; an unopenable file reads as an empty
  // string, so a contains() check on it fails.
  QString Ini(const char *file) {
    QFile f(Folder.Path() + QString::fromLatin1(file));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }

  int MonthDuringLayout = 0;
  // -1 is no panel mode, so a test can tell that no preview ran since the last reset.
  int ModeDuringLayout = -1;
};

} // namespace

// Selects each report in turn and checks the report number, settings slot, month count and its
// enabling, start month, planet list visibility, sample picture and font sample that it brings up.
TEST_F(ReportsPageTest, EverySelectorShowsItsSampleAndSettings) {
  Start();
  Form->ShownMonth = 3;
  struct Case {
    const char *button;
    int number, slot;
    QString months;
    bool monthsEnabled;
    // -1 expects the start-month index set just before the click to remain, 7 in this loop.
    int starts; // -1: unchanged
    bool startsEnabled;
    bool planets;
  } const cases[] = {
      {"SpeedButton28", 1, 1, "12", false, 0, false, false},
      {"SpeedButton34", 2, 2, "1", false, 2, true, false},
      {"SpeedButton52", 3, 12, "1", false, 2, true, false},
      {"SpeedButton35", 4, 3, "12", false, 0, false, false},
      {"SpeedButton36", 5, 4, "1", false, 2, true, false},
      {"SpeedButton21", 6, 9, "1", false, 2, true, false},
      {"SpeedButton61", 7, 5, "1", false, 2, true, false},
      {"SpeedButton43", 8, 6, "1", false, 2, true, false},
      {"SpeedButton62", 9, 7, "1", false, 2, true, false},
      {"SpeedButton4", 10, 10, "12", false, 0, false, false},
      {"SpeedButton63", 11, 8, "36", false, 0, false, false},
      {"SpeedButton66", 13, 11, "12", true, -1, true, false},
      {"SpeedButton3", 14, 14, "1", false, 2, true, false},
      {"SpeedButton12", 15, 15, "1", false, 2, true, false},
      {"SpeedButton10", 16, 16, "1", false, 2, true, false},
      {"SpeedButton11", 17, 17, "1", false, 2, true, false},
      {"SpeedButton64", 18, 18, "36", false, 0, false, false},
      {"SpeedButton20", 19, 19, "1", false, 2, true, true},
      {"SpeedButton55", 20, 20, "1", false, 2, true, false},
      {"SpeedButton19", 21, 21, "1", false, 2, true, false},
      {"SpeedButton22", 22, 22, "1", false, 2, true, false},
      {"SpeedButton24", 23, 23, "1", false, 2, true, false},
  };
  for (const Case &c : cases) {
    // The start month is reset to index 7 before every click, so a report that leaves it unchanged
    // is told apart from one that sets it to 0 or 2.
    PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox2")->setCurrentIndex(7);
    Choose(c.button);
    EXPECT_EQ(Form->FavouriteReport, c.number) << c.button;
    EXPECT_EQ(Form->Reports().ReportSlot(), c.slot) << c.button;
    EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox5")->currentText(),
              c.months)
        << c.button;
    EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox5")->isEnabled(),
              c.monthsEnabled)
        << c.button;
    EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox2")->currentIndex(),
              c.starts < 0 ? 7 : c.starts)
        << c.button;
    EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox2")->isEnabled(),
              c.startsEnabled)
        << c.button;
    EXPECT_EQ(!PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox12")->isHidden(),
              c.planets)
        << c.button;
    // A pixmap with a cache key of 0 is a null pixmap, so a non-zero key means a sample picture
    // was set.
    EXPECT_NE(PageControl<QLabel>(*Form, TForm1::ReportsPage, "PreviewImg")->pixmap().cacheKey(), 0)
        << c.button;
    EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::ReportsPage, "Label260")->text(),
              QStringLiteral("Example Font!"));
  }
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox12")->pos(),
            QPoint(199, 320));
  Choose("SpeedButton20"); // "1 Month + Planets" disables the colour; the others leave it
  // After "1 Month + Planets" the colour list is disabled, and selecting "12 Month Calendar" next
  // leaves it so; "View + 3 Months" enables it again.
  EXPECT_FALSE(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox4")->isEnabled());
  Choose("SpeedButton28");
  EXPECT_FALSE(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox4")->isEnabled());
  Choose("SpeedButton3");
  // Selecting "1 Year + View" sets the font sample's point size to 12.
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::ReportsPage, "Label260")->font().pointSize(), 12);
  Choose("SpeedButton21");
  EXPECT_TRUE(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox4")->isEnabled());
  // None of the selections may show a message.
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
  const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    Choose("SpeedButton20");
    Form->PageControl1->setCurrentIndex(TForm1::ReportsPage);
    Form->show();
    Settle();
    Form->grab().save(folder + "/reports-page.png");
  }
}

// Checks the default margins and font for empty stored values, which slot the italic and centre
// toggles store into, and what "Save Margins" writes to the two INI files and reads back.
TEST_F(ReportsPageTest, SlotDefaultsTogglesAndSaveMarginsRoundTrip) {
  for (const char *key :
       {"X Offset 1:", "Y Offset 1:", "X Offset 16:", "Y Offset 16:", "FontName 16:"})
    SetKey("QZ2003.INI", "Print Preview", key, "");
  Start();
  // "1 Year + View" with empty stored texts shows 0.75, 0.75 and "Arial".
  Choose("SpeedButton10");
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset")->text(),
            QStringLiteral("0.75"));
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "YOffset")->text(),
            QStringLiteral("0.75"));
  EXPECT_EQ(Form->Reports().ReportFontName(), QStringLiteral("Arial"));
  // "12 Month Calendar" with empty texts shows empty edits.
  Choose("SpeedButton28");
  // Unlike slot 16, slot 1 has no defaults, so its empty stored texts show as empty edits.
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset")->text(), QString());
  // The italic toggle stores into slot 1; with "View + 3 Months" it stores nothing.
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "ToolButton17")->click();
  EXPECT_TRUE(Form->ReportPrintSettings[1].Italic);
  Choose("SpeedButton21");
  // A copy of slot 9, so the toggles below can be shown to have left it unchanged.
  const auto slot9 = Form->ReportPrintSettings[9];
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "ToolButton17")->click();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "ToolButton18")->click();
  EXPECT_EQ(Form->ReportPrintSettings[9].Italic, slot9.Italic);
  EXPECT_EQ(Form->ReportPrintSettings[9].Centre, slot9.Centre);
  // Save Margins: "2" becomes "2.00", "12" stays, size "3" stores font bit 4.
  Choose("SpeedButton28");
  PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset")->setText(QStringLiteral("2"));
  PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "YOffset")->setText(QStringLiteral("12"));
  // Index 2 of the font size list is "3", which is stored as font bit 4.
  PageControl<QComboBox>(*Form, TForm1::ReportsPage, "FontCombo")->setCurrentIndex(2);
  // The second resolution button stands for 360 dpi, as the saved "DPI:=360" shows.
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")->click();
  PageControl<QPushButton>(*Form, TForm1::ReportsPage, "BitBtn1")->click();
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset")->text(),
            QStringLiteral("2.00"));
  const QString qz2003 = Ini("QZ2003.INI");
  EXPECT_TRUE(qz2003.contains(QStringLiteral("X Offset 1:=2.00")));
  EXPECT_TRUE(qz2003.contains(QStringLiteral("Y Offset 1:=12")));
  EXPECT_TRUE(qz2003.contains(QStringLiteral("Font Bit 1:=4")));
  // The save also writes slots that were not edited, as slot 13's empty X offset shows.
  EXPECT_TRUE(qz2003.contains(QStringLiteral("X Offset 13:=")));
  EXPECT_TRUE(qz2003.contains(QStringLiteral("DPI:=360")));
  EXPECT_TRUE(qz2003.contains(QStringLiteral("[Prefs 2003]"))); // other sections kept
  EXPECT_TRUE(Ini("QZ2006.INI").contains(QStringLiteral("Italic 1:=1")));
  // Selecting the report again shows "3".
  Choose("SpeedButton34");
  Choose("SpeedButton28");
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "FontCombo")->currentText(),
            QStringLiteral("3"));
  EXPECT_TRUE(PageControl<QToolButton>(*Form, TForm1::ReportsPage, "ToolButton17")->isChecked());
}

TEST_F(ReportsPageTest, StartUpRestoresTheStoredReportAndResolution) {
  // Stored report 9 is "3 Month With View", which uses settings slot 7, so its stored X offset
  // must appear in the margin edit.
  SetKey("QZ2003.INI", "Prefs 2003", "Favourite Report: ", "9");
  SetKey("QZ2003.INI", "Print Preview", "DPI:", "600");
  SetKey("QZ2003.INI", "Print Preview", "X Offset 7:", "1.25");
  Start();
  EXPECT_TRUE(Button("SpeedButton62")->isChecked()); // "3 Month With View"
  EXPECT_EQ(Form->Reports().ReportSlot(), 7);
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset")->text(),
            QStringLiteral("1.25"));
  // A stored resolution of 600 is taken as 300, with the 300 dpi button checked.
  EXPECT_EQ(Form->ReportDpi, 300);
  EXPECT_TRUE(PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")->isChecked());
  EXPECT_EQ(Form->Reports().ReportStyle(), 1);
}

// Types years into the Reports page's year field and checks which are taken, how the other year
// controls follow and what a refused year does to Preview; then checks the up-down and the Shift
// rule of the start month.
TEST_F(ReportsPageTest, YearFieldAndUpDown) {
  Start();
  // A year outside the calendar's years, or no year, changes nothing and the
  // field says why; it is never taken as another year.
  struct Case {
    const char *text;
    int want;
    bool refused;
  } const cases[] = {{"2030", 2030, false}, {"1700", 2030, true},   {"2150", 2150, false},
                     {"2500", 2150, true},  {"", 2150, true},       {"abc", 2150, true},
                     {"0", 2150, true},     {"2.03e3", 2030, false}};
  // Each case starts from whatever year the previous case left, so a refused year must keep that
  // one: "1700" keeps 2030 and "2500" keeps 2150.
  for (const Case &c : cases) {
    PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "ReportYearEdit")
        ->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(Form->ShownYear, c.want) << c.text;
    EXPECT_EQ(DateTimePicker1(*Form)->date().year(), c.want) << c.text;
    EXPECT_EQ(UpDown5(*Form)->value(), c.want) << c.text;
    const QString tip =
        PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "ReportYearEdit")->toolTip();
    EXPECT_EQ(!tip.isEmpty(), c.refused) << c.text;
    // The empty text and "abc" are refused with a tip too, but only an out-of-range number is
    // checked for naming the range.
    if (c.refused && *c.text && QByteArray(c.text) != "abc") {
      EXPECT_TRUE(tip.contains("between 1753 and 2150")) << tip.toStdString();
    }
  }
  // Preview with a refused year: the message names the range, the field shows the
  // report year again and no page is drawn.
  PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "ReportYearEdit")
      ->setText(QStringLiteral("3000"));
  const qsizetype shown = Dialogs.Shown.size();
  // SpeedButton37 is Preview; with the refused "3000" still in the field, it shows one message,
  // puts the report year back and catches no preview.
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  ASSERT_EQ(Dialogs.Shown.size(), shown + 1);
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains("between 1753 and 2150"));
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "ReportYearEdit")->text(),
            QStringLiteral("2030"));
  // Changing the Reports page up-down moves the shown year and both other year controls.
  PageControl<QSpinBox>(*Form, TForm1::ReportsPage, "UpDown12")->setValue(2031);
  EXPECT_EQ(Form->ShownYear, 2031);
  EXPECT_EQ(UpDown5(*Form)->value(), 2031);
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "ReportYearEdit")->text(),
            QStringLiteral("2031"));
  // "Starts" = March with Shift held selects "10" months.
  Keys.Held = Qt::ShiftModifier;
  Choose("SpeedButton34");
  PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox2")->setCurrentIndex(2);
  // Index 2 is March, so the shown month becomes 3; with Shift held, the month count becomes the
  // 10 months from March to December.
  Form->Reports().ComboBox2Change();
  EXPECT_EQ(Form->ShownMonth, 3);
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox5")->currentText(),
            QStringLiteral("10"));
}

// Previews "12 Month Calendar" at 300 and at 360 dpi, checks the title's text and font height in
// the first line of the caught page, and checks that the shown month and year come back
// afterwards.
TEST_F(ReportsPageTest, PreviewRunsTheTwelveMonthPageAndPutsTheDateBack) {
  Start();
  Form->ShownMonth = 5;
  Form->ShownYear = 2024;
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")->click();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_EQ(Previews, 1);
  ASSERT_FALSE(LastPage.isEmpty());
  EXPECT_TRUE(LastPage[0].contains(QStringLiteral("\"2024\" font=")));
  // 24 pt at 300 dpi is 24 / 72 * 300 = 100 units high; at 360 dpi the same size is 120.
  EXPECT_TRUE(LastPage[0].contains(QStringLiteral("h=100"))); // 24 pt at 300 dpi
  // A preview leaves the print flag false; the Print button sets it true, as the no-printer test
  // shows.
  EXPECT_EQ(Form->Reports().ReportPrints(), false);
  EXPECT_EQ(Form->Reports().ReportStyle(), 0);
  EXPECT_EQ(Form->ShownMonth, 5);
  EXPECT_EQ(UpDown10(*Form)->value(), 5);
  EXPECT_EQ(UpDown7(*Form)->value(), 2024);
  // 360 dpi runs the other layout; Shift sets the style flag.
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")->click();
  Keys.Held = Qt::ShiftModifier;
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_EQ(Previews, 2);
  EXPECT_TRUE(LastPage[0].contains(QStringLiteral("h=120")));
  EXPECT_EQ(Form->Reports().ReportStyle(), 1);
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
}

// Runs the one-year layout for each panel mode with and without the three-month rule and checks
// the mode the layout saw and that the panel's own mode comes back; then asks for a layout that
// has no drawing routine.
TEST_F(ReportsPageTest, ThreeMonthRuleAndUnbuiltLayouts) {
  Start();
  Choose("SpeedButton62");
  // Under the rule a layout draws with the three months shown (mode 2) unless the
  // panel already shows months (1 or 2); the panel's own mode is back afterwards.
  // Without the rule the layout sees the panel as it is.
  struct Case {
    int Before;
    bool Rule;
    int During;
  } const cases[] = {{0, true, 2}, {1, true, 1},  {2, true, 2}, {3, true, 2},
                     {4, true, 2}, {0, false, 0}, {3, false, 3}};
  // Turning printing off sends each run to the preview seam, where Previewed records the mode.
  Form->Reports().SetReportPrints(false);
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.Before << (c.Rule ? " with" : " without"));
    Form->CalendarPanelMode = c.Before;
    // Reset before each run, so a run that never reaches the preview fails the check instead of
    // passing with the previous case's mode.
    ModeDuringLayout = -1;
    Form->Reports().RunReportLayout(TReportLayout::OneYearCalendar, c.Rule);
    EXPECT_EQ(ModeDuringLayout, c.During);
    EXPECT_EQ(Form->CalendarPanelMode, c.Before);
  }
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
  // A layout without a drawing routine is said plainly and leaves the mode alone.
  Form->CalendarPanelMode = 3;
  // Count names no drawing routine, so it must give one "not available" message and leave the mode
  // at 3.
  Form->Reports().RunReportLayout(TReportLayout::Count, true);
  EXPECT_EQ(Form->CalendarPanelMode, 3);
  ASSERT_EQ(Dialogs.Shown.size(), ShownBefore + 1);
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains(QStringLiteral("not available")));
}

// Prints with no printer, so the page is saved as the PDF the user names; then previews the
// Mini-View's Julian 1752 year and prints it once the PDF printers are in place.
TEST_F(ReportsPageTest, PrintWithoutPrinterSavesThePageAsPdf) {
  Start();
  OnTopCheckBox(*Form)->setChecked(true);
  // The handler is called directly, so "stay on top" is on before printing; printing must leave
  // the box unchecked.
  Form->Options().OnTopCheckBoxClick();
  QTemporaryDir dir;
  const QString pdf = dir.path() + QStringLiteral("/year.pdf");
  Dialogs.AnswerSave(pdf);
  Form->ShownYear = 2024;
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "ToolButton18")->setChecked(true);
  // SpeedButton14 is Print; with ToolButton18 checked, the report style reads 1 afterwards.
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
  EXPECT_FALSE(OnTopCheckBox(*Form)->isChecked());
  EXPECT_EQ(Form->Reports().ReportPrints(), true);
  EXPECT_EQ(Form->Reports().ReportStyle(), 1);
  EXPECT_EQ(Previews, 0);
  ASSERT_GE(Dialogs.Shown.size(), ShownBefore + 2);
  // The warning is the first message after start-up, followed by at least one more, with the PDF
  // saved to the queued path.
  EXPECT_EQ(Dialogs.Shown[ShownBefore].Text, QString::fromLatin1(kNoPrinterWarning));
  EXPECT_EQ(PdfPageCount(pdf), 1);
  KeepPdfPages(pdf, QStringLiteral("report-12-month"), 100);
  // The Julian page of the Mini-View always previews, even after a Print.
  Form->MiniViewYear = 1752;
  Form->Changeover1752 = 1;
  // The Julian page previews even though the Print above left the print flag set.
  Form->Reports().OneYearJulianCalendar360Click();
  EXPECT_EQ(Previews, 1);
  EXPECT_TRUE(LastPage[0].contains(QStringLiteral("\"Year 1752\"")));
  // And on a printer the same page prints as a PDF job.
  TPdfPrinters printers(dir.path());
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
  ASSERT_EQ(printers.Jobs.size(), 1);
  EXPECT_EQ(PdfPageCount(printers.Jobs[0]), 1);
  // Save it at 360 dpi, in Julian 1752, for looking at.
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")->click();
  const QString julian = dir.path() + QStringLiteral("/julian.pdf");
  Form->Reports().Printer().BeginDoc();
  Form->Reports().Printer().EndDoc();
  Form->Reports().OneYearJulianCalendar360Click();
  // SavePagesAsPdf writes the printer's current pages to the file and must report success.
  ASSERT_TRUE(SavePagesAsPdf(Form->Reports().Printer(), julian));
  KeepPdfPages(julian, QStringLiteral("report-julian-1752"), 100);
}

// Each print job carries the report's name, as the printer's queue shows it; so
// does a preview, which the preview window prints from and saves as PDF.
TEST_F(ReportsPageTest, EachPrintJobIsNamedAfterItsReport) {
  Start();
  QTemporaryDir dir;
  TPdfPrinters printers(dir.path());
  const struct {
    const char *Button, *Name;
  } reports[] = {{"SpeedButton28", "12 Month Calendar"},
                 {"SpeedButton35", "Yearly Moon Phases"},
                 {"SpeedButton34", "1 Month + Events"}};
  for (const auto &report : reports) {
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, report.Button)->click();
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
    ASSERT_FALSE(printers.Titles.isEmpty()) << report.Name;
    EXPECT_EQ(printers.Titles.last(), QString::fromLatin1(report.Name));
    const int previews = Previews;
    // The title is cleared before the preview, so its check below shows that the preview set the
    // title itself.
    Form->Reports().Printer().Title.clear();
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
    EXPECT_EQ(Previews, previews + 1);
    EXPECT_EQ(Form->Reports().Printer().Title, QString::fromLatin1(report.Name));
  }
  // One job per report, with no extra jobs from the previews.
  EXPECT_EQ(printers.Titles.size(), 3);
  // The Mini-View's Julian year, whichever report the Reports page has chosen.
  Form->MiniViewYear = 1752;
  Form->Reports().OneYearJulianCalendar360Click();
  // The Julian title is set whichever report is chosen, here still the last one in the list.
  EXPECT_EQ(Form->Reports().Printer().Title, QStringLiteral("12 Month Julian Calendar"));
}

TEST_F(ReportsPageTest, ADrawingErrorShowsThePageAndKeepsTheProgramGoing) {
  Start();
  // The drawing throws after writing half a page; the exception must reach the caller, but the
  // partial page is still previewed once and the printer is left not busy.
  EXPECT_THROW(Form->Reports().RunReportFrame(0, false,
                                              [](TPageCanvas &canvas, const TReportContext &) {
                                                canvas.TextOut(0, 0, QStringLiteral("half a page"));
                                                throw std::runtime_error("bad month");
                                              }),
               std::runtime_error);
  EXPECT_EQ(Previews, 1);
  EXPECT_FALSE(Form->Reports().Printer().Busy());
  // The caught page holds the single text the drawing wrote before it threw.
  ASSERT_EQ(LastPage.size(), 1);
}

TEST_F(ReportsPageTest, TheReportButtonsStandInTheirGroupBox) {
  Start();
  const auto boxes = Form->ReportsTabSheet->findChildren<QGroupBox *>();
  const QGroupBox *reports = nullptr;
  // The group box is found by its title; if two boxes share the title, the last found is kept.
  for (const QGroupBox *box : boxes)
    if (box->title() == QLatin1String("Available Calendar Reports"))
      reports = box;
  ASSERT_NE(reports, nullptr);
  // Only the box's direct child buttons are counted; all 22 must lie inside its rectangle.
  const auto buttons = reports->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
  EXPECT_EQ(buttons.size(), 22);
  for (const QToolButton *b : buttons)
    EXPECT_TRUE(reports->rect().contains(b->geometry())) << b->objectName().toStdString();
  EXPECT_EQ(Button("SpeedButton43")->parentWidget(), reports);
}

// Checks that a margin that is not a number is refused with a warning that names it, both on
// leaving the edit and on Preview, and that the edit reverts to its last accepted value.
TEST_F(ReportsPageTest, AMarginThatIsNoNumberIsRefusedWithAMessage) {
  // Numbers are read in the locale: "," is no decimal point in British English.
  const QLocale saved;
  QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
  // The guard restores the default locale even when an ASSERT ends the test early, so later tests
  // keep their own locale.
  const auto restore = qScopeGuard([&saved] { QLocale::setDefault(saved); });
  Start();
  Choose("SpeedButton28");
  PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset")->setText(QStringLiteral("1.5"));
  PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "YOffset")->setText(QStringLiteral("-0.5"));
  emit PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset")->editingFinished();
  emit PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "YOffset")->editingFinished();
  // "1.5" and "-0.5" are accepted without a message, so these become the values refused texts
  // revert to.
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
  struct Case {
    const char *text;
  } const cases[] = {{"abc"}, {"2 cm"}, {"1.2.3"}, {"--1"}, {"1e3"}, {"6,5"}};
  for (const Case &c : cases) {
    // Leaving the edit.
    PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset")
        ->setText(QString::fromLatin1(c.text));
    const qsizetype before = Dialogs.Shown.size();
    emit PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset")->editingFinished();
    ASSERT_EQ(Dialogs.Shown.size(), before + 1) << c.text;
    EXPECT_EQ(Dialogs.Shown.last().Kind, TMsgKind::Warning);
    EXPECT_TRUE(Dialogs.Shown.last().Text.contains(QString::fromLatin1(c.text))) << c.text;
    EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset")->text(),
              QStringLiteral("1.5"))
        << c.text;
    // Preview while the edit still holds it: the message, the old value, no page.
    PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "YOffset")
        ->setText(QString::fromLatin1(c.text));
    const int previews = Previews;
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
    EXPECT_EQ(Previews, previews) << c.text;
    // Two messages since before: one for leaving the X edit and one for the Preview with the bad Y
    // value.
    EXPECT_EQ(Dialogs.Shown.size(), before + 2) << c.text;
    EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "YOffset")->text(),
              QStringLiteral("-0.5"))
        << c.text;
  }
  // The page then runs with the margins kept.
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  // The fixture's counter is still 1 here because every Preview in the loop was refused.
  EXPECT_EQ(Previews, 1);
}

// Checks that a report covering a whole year keeps its start month when a new date is picked,
// while the others start from the month that was shown.
TEST_F(ReportsPageTest, AWholeYearReportKeepsItsStartMonthWhenTheDateMoves) {
  Start();
  const struct {
    const char *button;
    bool wholeYear;
  } cases[] = {{"SpeedButton28", true},  {"SpeedButton35", true},  {"SpeedButton4", true},
               {"SpeedButton63", true},  {"SpeedButton64", true},  {"SpeedButton34", false},
               {"SpeedButton21", false}, {"SpeedButton66", false}, {"SpeedButton20", false}};
  for (const auto &c : cases) {
    Choose(c.button);
    const int start =
        PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox2")->currentIndex();
    // April shown, then a day of September picked: the other reports start from
    // the month that was shown.
    Form->ShownMonth = 4;
    {
      // Blocking the picker's signals lets the change handler be called once, below, after the
      // date is set, with April still the shown month.
      const QSignalBlocker quiet(DateTimePicker1(*Form));
      DateTimePicker1(*Form)->setDate(QDate(Form->ShownYear, 9, 10));
    }
    Form->DateTimePicker1Change();
    EXPECT_EQ(Form->Reports().ReportsPageShowsWholeYear(), c.wholeYear) << c.button;
    // Index 3 is April, the month shown before September was picked.
    EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox2")->currentIndex(),
              c.wholeYear ? start : 3)
        << c.button;
  }
}
