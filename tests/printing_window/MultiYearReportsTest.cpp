// The many-month reports in the real main window: each button's Preview and Print,
// the Print dispatch's Shift variants, and what the pages take from the window
// (the events table and scheme, the month picture, the planner's controls).
#include "ReportWindowFixture.h"
#include "organiser/EventEditorPage.h"
#include "organiser/EventsPage.h"
#include "support/CalendarPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "support/PdfPrinters.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

using namespace CalendarControls;
using namespace EventEditorControls;
using namespace EventsControls;

namespace {

class MultiYearReportsTest : public ReportWindowFixture {
protected:
  // Looks for the text as a substring of each line of LastPage, so a match may be part of a longer
  // line; when LastPage is empty the answer is false.
  bool PageHas(const QString &text) const {
    for (const QString &line : LastPage)
      if (line.contains(text))
        return true;
    return false;
  }
};

} // namespace

// Both resolutions run over five report buttons. Each Preview must add exactly one preview holding
// that page's own text, and each Print must add exactly one printer job.
TEST_F(MultiYearReportsTest, EachButtonPreviewsAndPrintsItsPage) {
  Start();
  struct Case {
    const char *button;
    const char *text; // a text only that page draws
    // Stem of the kept PDF pages; the dpi is added to it, so for example "24-month" becomes
    // "24-month-360".
    const char *file;
  } const cases[] = {
      {"SpeedButton64", "\"January 2023\"", "three-year-horizontal"},
      {"SpeedButton63", "\"December 2025\"", "three-year-vertical"},
      {"SpeedButton4", "\"December 2025\"", "24-month"},
      {"SpeedButton12", "\"Scheme: ", "year-events"},
      {"SpeedButton10", "\"December 2024\"", "year-view"},
  };
  QTemporaryDir dir;
  // Print jobs land in Jobs, backed by the temporary directory, which lives until the end of the
  // test.
  TPdfPrinters printers(dir.path());
  // The resolution is picked through the page's radio buttons: DPIBut1 for 300 and DPIBut2 for
  // 360.
  for (int dpi : {300, 360}) {
    (dpi == 300 ? PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")
                : PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2"))
        ->click();
    for (const Case &c : cases) {
      // Set again before each button so every page starts from 2024, which the expected month
      // captions such as "December 2024" depend on.
      Form->ShownYear = 2024;
      Choose(c.button);
      // The count taken before the click lets the assertion demand exactly one new preview, not
      // just any.
      const int previews = Previews;
      PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
      ASSERT_EQ(Previews, previews + 1) << c.button;
      EXPECT_TRUE(PageHas(QString::fromLatin1(c.text))) << c.button;
      // Either of two row heights is accepted, each scaled by the resolution: 38 at 300 becomes 45
      // at 360, and 25 becomes 30, about 360/300 of the lower value.
      EXPECT_TRUE(PageHas(QStringLiteral(" h=%1 ").arg(dpi == 300 ? 38 : 45)) ||
                  PageHas(QStringLiteral(" h=%1 ").arg(dpi == 300 ? 25 : 30)))
          << c.button;
      // Same before-and-after count as for previews, but on the printer's job list.
      const qsizetype jobs = printers.Jobs.size();
      PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
      ASSERT_EQ(printers.Jobs.size(), jobs + 1) << c.button;
      KeepPdfPages(printers.Jobs.last(), QStringLiteral("%1-%2").arg(c.file).arg(dpi));
    }
  }
  // No dialog may appear across all ten previews and prints.
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
}

TEST_F(MultiYearReportsTest, ShiftPrintRunsTheYearPages) {
  Start();
  QTemporaryDir dir;
  TPdfPrinters printers(dir.path());
  struct Case {
    const char *button;
    const char *text;
  } const cases[] = {
      {"SpeedButton34", "\"Scheme: "},        // "1 Month + Events": "1 Year + Events"
      {"SpeedButton52", "\"December 2024\""}, // "1 Month + Events + View": "1 Year + View"
  };
  // Printed pages are caught at the printer; the preview seam sees none.
  for (const Case &c : cases) {
    Form->ShownYear = 2024;
    Choose(c.button);
    // Shift is held only around the Print click and then released, so the next case's Choose and
    // click are not read as shifted.
    Keys.Held = Qt::ShiftModifier;
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
    Keys.Held = Qt::NoModifier;
    ASSERT_FALSE(printers.Jobs.isEmpty());
    // The text check reads page 0 of the window's own printer log, not the PDF job.
    const QStringList log = PageLog(Form->Reports().Printer().GetPage(0));
    EXPECT_TRUE(log.join('\n').contains(QString::fromLatin1(c.text))) << c.button;
  }
  // Across both shifted prints, no page reached the preview.
  EXPECT_EQ(Previews, 0);
}

// Writes two records straight into ActiveEvents and checks that the year-with-events page prints
// them together with the chosen scheme's name.
TEST_F(MultiYearReportsTest, YearWithEventsReadsTheTableAndScheme) {
  Start();
  Form->ShownYear = 2024;
  // The table as the organiser last built it: its first slots and the scheme.
  Form->ActiveEvents.Records[1] = {QStringLiteral("Party"),
                                   QStringLiteral("Sat"),
                                   QStringLiteral("02"),
                                   QStringLiteral("Mar"),
                                   2,
                                   3,
                                   0};
  // This record's day and month fields are ">>" and "2030"; the page is expected to show ">2030"
  // for it.
  Form->ActiveEvents.Records[2] = {QStringLiteral("Reunion"),
                                   QStringLiteral("N/A"),
                                   QStringLiteral(">>"),
                                   QStringLiteral("2030"),
                                   32,
                                   12,
                                   0};
  // The scheme box must have entries before index 0 is chosen; otherwise the expected name would
  // not come from a real choice.
  ASSERT_GT(SchemeBox(*Form)->count(), 0);
  SchemeBox(*Form)->setCurrentIndex(0);
  // The expected title is built from the same list entry the box was set to, for example "Scheme:
  // <name>".
  const QString scheme = Form->SchemeNames.value(0);
  Choose("SpeedButton12");
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_TRUE(PageHas(QStringLiteral("\"Scheme: %1\"").arg(scheme)));
  EXPECT_TRUE(PageHas(QStringLiteral("\"Party\"")));
  EXPECT_TRUE(PageHas(QStringLiteral("\">2030\"")));
  EXPECT_TRUE(PageHas(QStringLiteral("\"Reunion\"")));
}

TEST_F(MultiYearReportsTest, YearWithViewDrawsTheMonthPicture) {
  Start();
  Form->ShownYear = 2024;
  Choose("SpeedButton10");
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  // Whether a month picture is present depends on the running setup, so the StretchDraw
  // expectation follows it in both directions.
  const bool hasPicture = !StarSignImage(*Form)->pixmap().isNull();
  EXPECT_EQ(PageHas(QStringLiteral("StretchDraw lo ")), hasPicture);
  // Without a month picture the area stays empty and the months still print.
  StarSignImage(*Form)->clear();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_FALSE(PageHas(QStringLiteral("StretchDraw")));
  EXPECT_TRUE(PageHas(QStringLiteral("\"December 2024\"")));
}

// The perpetual calendar is tested from its own button at both resolutions, then through
// Shift+Print on the 24-month button.
TEST_F(MultiYearReportsTest, PerpetualCalendarFromItsButtonAndShiftPrint) {
  Start();
  QTemporaryDir dir;
  TPdfPrinters printers(dir.path());
  for (int dpi : {300, 360}) {
    (dpi == 300 ? PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")
                : PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2"))
        ->click();
    Choose("SpeedButton11");
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
    EXPECT_TRUE(PageHas(QStringLiteral("\"1889\"")));
    EXPECT_TRUE(PageHas(QStringLiteral("\"2102\"")));
    EXPECT_TRUE(PageHas(QStringLiteral("\"28/9\"")));
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
    ASSERT_FALSE(printers.Jobs.isEmpty());
    KeepPdfPages(printers.Jobs.last(), QStringLiteral("perpetual-%1").arg(dpi));
  }
  // Print with Shift on "24 Month Calendar" prints the perpetual calendar.
  Choose("SpeedButton4");
  // Shift is released again right after the click, as in the other shifted prints.
  Keys.Held = Qt::ShiftModifier;
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
  Keys.Held = Qt::NoModifier;
  // Finding "1889" on page 0 shows that the shifted print drew the perpetual calendar, not the
  // 24-month page.
  EXPECT_TRUE(PageLog(Form->Reports().Printer().GetPage(0)).join('\n').contains("\"1889\""));
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
}

// Checks that the planner takes months, start month, offsets and resolution from the page's
// controls, and that the style flag ReportStyle follows the resolution.
TEST_F(MultiYearReportsTest, PlannerReadsItsControlsOnce) {
  Start();
  Form->ShownYear = 2024;
  Choose("SpeedButton66");
  // Twelve entries, one per month count: entry i gives i+1 months.
  ASSERT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox5")->count(), 12);
  EXPECT_TRUE(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox5")->isEnabled());
  PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "XOffset")->setText(QStringLiteral("0"));
  PageControl<QLineEdit>(*Form, TForm1::ReportsPage, "YOffset")->setText(QStringLiteral("0"));
  PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox2")->setCurrentIndex(1); // February
  // Index 11 means twelve months from February 2024, which run into 2025; hence the title "Planner
  // 2024 - 2025".
  PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox5")->setCurrentIndex(11);
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")->click();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  ASSERT_EQ(Previews, 1);
  EXPECT_TRUE(PageHas(QStringLiteral("\"Planner 2024 - 2025\"")));
  // Without Shift the flag is 0 at 300 dpi: no bands, the second pattern.
  EXPECT_FALSE(PageHas(QStringLiteral("brush=808080")));
  EXPECT_TRUE(PageHas(QStringLiteral("brush=pattern/")));
  // The flag is checked after the preview so that the value the page read is the one being tested.
  EXPECT_EQ(Form->Reports().ReportStyle(), 0);
  // At 360 dpi the flag is turned and stays turned: bands, both rows silver.
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")->click();
  PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox2")->setCurrentIndex(0);
  PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox5")->setCurrentIndex(0);
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  ASSERT_EQ(Previews, 2);
  EXPECT_TRUE(PageHas(QStringLiteral("\"Planner 2024\"")));
  // The exact fill, with its coordinates and silver brush, is one of the bands drawn at 360 dpi.
  EXPECT_TRUE(PageHas(QStringLiteral("FillRect lo 85 -610 1885 -680 brush=C0C0C0")));
  EXPECT_EQ(Form->Reports().ReportStyle(), 1);
  // Calling ViewPlanner360 directly sets the flag back to 0, and the redrawn page then has no
  // silver fill.
  Form->Reports().ViewPlanner360();
  EXPECT_EQ(Form->Reports().ReportStyle(), 0);
  EXPECT_FALSE(PageHas(QStringLiteral("brush=C0C0C0")));
  // The first year is the Events page's, not the calendar's.
  UpDown5(*Form)->setValue(2031);
  Form->ShownYear = 2024;
  // ViewPlanner is called directly, so the page is drawn without the button's path; the title must
  // still follow UpDown5's 2031.
  Form->Reports().ViewPlanner();
  EXPECT_TRUE(PageHas(QStringLiteral("\"Planner 2031\"")));
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
}

TEST_F(MultiYearReportsTest, PlannerPagesWithOneSevenAndTwelveMonths) {
  Start();
  QTemporaryDir dir;
  TPdfPrinters printers(dir.path());
  Choose("SpeedButton66");
  UpDown5(*Form)->setValue(2024);
  PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox2")->setCurrentIndex(0);
  struct Case {
    int dpi, months;
    bool shift;
  } const cases[] = {{300, 1, false}, {300, 7, false}, {300, 12, true},
                     {360, 1, true},  {360, 7, false}, {360, 12, false}};
  // Each case picks the resolution, the month count and the Shift state, then prints once.
  for (const Case &c : cases) {
    (c.dpi == 300 ? PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")
                  : PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2"))
        ->click();
    // The month count maps to an index by subtracting one: 1, 7 and 12 become 0, 6 and 11.
    PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox5")->setCurrentIndex(c.months - 1);
    Keys.Held = c.shift ? Qt::ShiftModifier : Qt::NoModifier;
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
    Keys.Held = Qt::NoModifier;
    ASSERT_FALSE(printers.Jobs.isEmpty());
    KeepPdfPages(printers.Jobs.last(), QStringLiteral("planner-%1-%2").arg(c.dpi).arg(c.months));
  }
  // Six cases on one fresh printer must leave exactly six jobs, one per Print click.
  EXPECT_EQ(printers.Jobs.size(), 6);
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
}

TEST_F(MultiYearReportsTest, APatternThatDoesNotLoadIsADrawingError) {
  Start();
  Choose("SpeedButton66");
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")->click();
  // A pattern file that is there but is no picture.
  QFile broken(Folder.Path() + "Backgrounds/MyBrushBitmap2.bmp");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The file starts with "BM" but holds no real picture, so it exists yet fails to load.
  broken.write("BM not a bitmap");
  broken.close();
  // Set beforehand so the test can show that the failed drawing leaves ShownMonth untouched.
  Form->ShownMonth = 7;
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  // The page as far as it was drawn is shown, then the warning; the program goes on.
  EXPECT_EQ(Previews, 1);
  EXPECT_TRUE(PageHas(QStringLiteral("\"Jan\"")));
  // After the error the printer must not be left Busy, or later prints would stall.
  EXPECT_FALSE(Form->Reports().Printer().Busy());
  ASSERT_EQ(Dialogs.Shown.size(), ShownBefore + 1);
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains(QStringLiteral("MyBrushBitmap2.bmp")));
  EXPECT_EQ(Form->ShownMonth, 7);
  // A missing pattern file is a missing data file: the program ends with its message.
  QFile::remove(Folder.Path() + "Backgrounds/MyBrushBitmap2.bmp");
  // The handler is called directly because it ends the process by throwing EProcessEnded, which a
  // button click would not pass back to the test.
  EXPECT_THROW(Form->Reports().SpeedButton37Click(), EProcessEnded);
  ASSERT_EQ(Dialogs.Shown.size(), ShownBefore + 2);
  EXPECT_TRUE(
      Dialogs.Shown[ShownBefore + 1].Text.startsWith(QStringLiteral("Veltrano file missing!")));
}

TEST_F(MultiYearReportsTest, ThePreviewWindowShowsThePages) {
  Start();
  // The real preview window over each page: its page painted with ink on it.
  OpenPreviewWindows();
  Form->ShownYear = 2024;
  UpDown5(*Form)->setValue(2024);
  for (const char *button : {"SpeedButton66", "SpeedButton11", "SpeedButton63"}) {
    // PreviewName is set before each click so that each preview window carries the button's name.
    PreviewName = QString::fromLatin1(button);
    Choose(button);
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  }
  // One window per button: three clicks, three windows.
  EXPECT_EQ(WindowsShown, 3);
}
