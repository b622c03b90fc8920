// The moon-phase and one-month reports from the real main window, with the built
// astronomy library: Preview through the preview seam, Print through the
// no-printer PDF path.
#include "ReportWindowFixture.h"
#include "app/AstroLibrary.h"
#include "astronomy/LibraryAstroEntries.h"
#include "printing/layouts/MoonPhaseYear.h"
#include "support/CalendarPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "support/PdfPrinters.h"

#include <QDateEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

using namespace CalendarControls;
using namespace EventEditorControls;
using namespace EventsControls;

namespace {

int Count(const QStringList &log, const QString &part) {
  int n = 0;
  for (const QString &line : log)
    n += line.contains(part) ? 1 : 0;
  return n;
}

class MonthReportsTest : public ReportWindowFixture {
protected:
  // The real screen's pixels per inch.
  MonthReportsTest() : ReportWindowFixture(0) {}

  void Start() {
    ReportWindowFixture::Start();
    if (HasFatalFailure())
      return;
    ASSERT_TRUE(AstroLibHandle().IsLoaded()) << AstroLibHandle().ErrorString().toStdString();
  }
  // Prints the chosen report with no printer: the warning, then the page saved as PDF.
  void PrintToPdf(const QString &name) {
    const QString pdf = Dir.path() + "/" + name + ".pdf";
    Dialogs.AnswerSave(pdf);
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
    EXPECT_EQ(PdfPageCount(pdf), 1) << name.toStdString();
    KeepPdfPages(pdf, name);
  }

  QTemporaryDir Dir;
};

} // namespace

TEST_F(MonthReportsTest, LibraryEntriesHoldWhatTheLayoutsRelyOn) {
  Start();
  const TLibraryAstroEntries library(AstroLibHandle());
  for (int month = 1; month <= 12; ++month) {
    const TMoonPhaseList list = library.CalcNextMoonPhases(0, month, 2024, 0, 0.0, 2, true);
    ASSERT_GE(list.Count, 3) << month;
    ASSERT_LE(list.Count, 5) << month;
    for (int i = 1; i < list.Count; ++i)
      EXPECT_LT(list.Days[i - 1], list.Days[i]) << month; // date order
    for (int i = list.Count; i < 6; ++i)
      EXPECT_EQ(list.Days[i], 0) << month;
    for (int i = 0; i < list.Count; ++i) {
      EXPECT_GE(list.Kinds[i], 0);
      EXPECT_LE(list.Kinds[i], 3);
      EXPECT_LT(list.Hours[i], 24);
    }
  }
  EXPECT_DOUBLE_EQ(library.GregToJul(1, 2000, 1.5), 2451545.0);
  for (int day = 1; day <= 31; ++day) {
    const double f = library.CalcMoonsFraction(library.GregToJul(3, 2024, day));
    EXPECT_GE(f, 0.0);
    EXPECT_LE(f, 1.0);
  }
  // A library without the entries (here: none loaded) gives no phases and no crash.
  const TAstroLibrary none;
  const TLibraryAstroEntries missing(none);
  EXPECT_EQ(missing.CalcNextMoonPhases(0, 3, 2024, 0, 0.0, 2, true).Count, 0);
  EXPECT_EQ(missing.CalcMoonsFraction(2451545.0), 0.0);
  TReportContext context;
  EXPECT_EQ(BuildYearPhaseList(missing, context).size(), 11u); // the markers alone
  // A real year fits the 64 entries with room to spare.
  context.Year = 2024;
  const auto year = BuildYearPhaseList(library, context);
  EXPECT_GE(year.size(), 11u + 48u);
  EXPECT_LE(year.size(), 64u);
}

TEST_F(MonthReportsTest, YearlyMoonPhasesPreviewAndPrint) {
  Start();
  Form->ShownYear = 2024;
  Form->ShownMonth = 3;
  Choose("SpeedButton35");
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")->click();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "ToolButton18")->setChecked(true);
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  ASSERT_EQ(Previews, 1);
  ASSERT_FALSE(LastPage.isEmpty());
  EXPECT_TRUE(LastPage[0].contains(QStringLiteral("\"Moon Phases 2024\"")));
  EXPECT_FALSE(LastPage[0].contains(QStringLiteral("TextOut lo 50 "))); // centred
  // Every phase of 2024: twelve or thirteen of each kind.
  for (const char *name : {"- New Moon", "- First Quarter", "- Full Moon", "- Last Quarter"}) {
    const int n = Count(LastPage, QString::fromLatin1(name));
    EXPECT_GE(n, 12) << name;
    EXPECT_LE(n, 13) << name;
  }
  EXPECT_EQ(Count(LastPage, Form->HomeLocation.HomeLocationZoneText), 1);
  // Shift: the title at the origin and the caption with the daylight-saving state.
  Keys.Held = Qt::ShiftModifier;
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  ASSERT_EQ(Previews, 2);
  EXPECT_EQ(Count(LastPage, QStringLiteral("\"") + Form->HomeLocation.HomeLocationText + "\""), 1);
  Keys.Held = Qt::NoModifier;
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")->click();
  PrintToPdf(QStringLiteral("report-moon-phases-2024"));
  EXPECT_EQ(Form->ShownYear, 2024);
}

TEST_F(MonthReportsTest, OneMonthEventPagesPreviewAndPrint) {
  Start();
  // March 2024 shown: the day view's grid is the one the pages take.
  DateTimePicker1(*Form)->setDate(QDate(2024, 3, 2));
  Form->DateTimePicker1Change();
  ASSERT_EQ(Form->PrintDayGrid[4].DayText.trimmed(), QStringLiteral("1"));
  const QString scheme = Form->SchemeNames.value(SchemeBox(*Form)->currentIndex());
  ASSERT_FALSE(scheme.isEmpty());
  struct Case {
    const char *button, *file;
    bool events, marks, picture;
  } const cases[] = {{"SpeedButton34", "report-month-events", true, true, false},
                     {"SpeedButton52", "report-month-events-view", true, false, true},
                     {"SpeedButton19", "report-view-month", false, true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.button);
    Choose(c.button);
    PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")->click();
    const int before = Previews;
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
    ASSERT_EQ(Previews, before + 1);
    EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
    EXPECT_EQ(Count(LastPage, QStringLiteral("\"March 2024\"")), 1);
    EXPECT_EQ(Count(LastPage, QStringLiteral("\"Scheme: ") + scheme + "\""), c.events ? 1 : 0);
    // The built library's four or five phases of March 2024, each marked once.
    const int marks = static_cast<int>(LastPage.filter(QRegularExpression("^Draw lo")).size());
    if (c.marks) {
      EXPECT_GE(marks, 4);
      EXPECT_LE(marks, 5);
    } else {
      EXPECT_EQ(marks, 0);
    }
    EXPECT_EQ(Count(LastPage, QStringLiteral("StretchDraw lo")), c.picture ? 1 : 0);
    // The weekend columns stay red in the calendar page's copy.
    EXPECT_EQ(Form->PrintDayGrid[12].TextColour, kDayColourRed); // Sunday 10 March
    PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")->click();
    PrintToPdf(QString::fromLatin1(c.file));
    EXPECT_EQ(Form->ShownMonth, 3);
    ShownBefore = Dialogs.Shown.size();
  }
}

namespace {

// "DATA\DIARY.TXT" with texts for March 2005: line (slot - 1) x 10 + (year - 2000).
QByteArray DiaryFileWithMarch2005() {
  QByteArray bytes;
  for (int slot = 1; slot <= 366; ++slot) {
    for (int year = 2000; year <= 2009; ++year) {
      if (year == 2005 && slot >= 60 && slot <= 90)
        bytes += QByteArray("Day ") + QByteArray::number(slot - 59) +
                 (slot % 3 == 0
                      ? QByteArray(": a long walk along the harbour wall, then lunch at the inn "
                                   "by the bridge and home again before the rain set in "
                                   "over the hills")
                      : QByteArray(": walked to the harbour and back"));
      bytes += "\r\n";
    }
  }
  return bytes;
}

} // namespace

TEST_F(MonthReportsTest, AstronomyGazetteAndDiaryPreviewAndPrint) {
  NotTheFirstStart();
  {
    QFile diary(Folder.Path() + "Data/DIARY.TXT");
    ASSERT_TRUE(diary.open(QIODevice::WriteOnly));
    diary.write(DiaryFileWithMarch2005());
  }
  ASSERT_EQ(Create(), -1);
  Form->Reports().Printer().TextMeasure = TTextMeasure::Fixed;
  ShownBefore = Dialogs.Shown.size();
  DateTimePicker1(*Form)->setDate(QDate(2005, 3, 2));
  Form->DateTimePicker1Change();
  ASSERT_EQ(UpDown5(*Form)->value(), 2005);
  struct Case {
    const char *button;
    bool at360;
    const char *file, *mustShow;
  } const cases[] = {
      {"SpeedButton36", false, "report-month-astro-300", "\"March 2005\""},
      {"SpeedButton36", true, "report-month-astro-360", "\"March 2005\""},
      {"SpeedButton55", false, "report-gazette-300", "\"APR\""},
      {"SpeedButton55", true, "report-gazette-360", "\"FEB\""},
      {"SpeedButton3", false, "report-diary-300", "walked to the harbour"},
      {"SpeedButton22", true, "report-gazette-view", "\"APR\""},
      {"SpeedButton24", false, "report-gazette-events", "\"Scheme: "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    Choose(c.button);
    (c.at360 ? PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")
             : PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1"))
        ->click();
    const int before = Previews;
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
    ASSERT_EQ(Previews, before + 1);
    EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
    EXPECT_GE(Count(LastPage, QString::fromLatin1(c.mustShow)), 1);
    PrintToPdf(QString::fromLatin1(c.file));
    ShownBefore = Dialogs.Shown.size();
    EXPECT_EQ(Form->ShownMonth, 3);
  }
  // The astronomy page: one line a day with the Moon's lit percentage.
  Choose("SpeedButton36");
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")->click();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_EQ(LastPage.filter(QRegularExpression("\"( \\d| \\d\\d|\\d\\d\\d|  \\d)%\"")).size(), 31);
  EXPECT_EQ(Count(LastPage, Form->HomeLocation.HomeLocationZoneText), 1);
  // The diary is laid out at 360 pixels per inch at either setting: 5 points are 25
  // units, and 4 points 20 for a line too wide for its row at 5.
  Choose("SpeedButton3");
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_EQ(Count(LastPage, QStringLiteral("h=25 ")) + Count(LastPage, QStringLiteral("h=20 ")),
            31 + 11); // eleven texts on two lines
}

TEST_F(MonthReportsTest, ADiaryPatternThatDoesNotLoadIsReportedAndTheProgramGoesOn) {
  Start();
  DateTimePicker1(*Form)->setDate(QDate(2005, 3, 2));
  Form->DateTimePicker1Change();
  {
    QFile pattern(Folder.Path() + "Backgrounds/MyBrushBitmap2.bmp");
    ASSERT_TRUE(pattern.open(QIODevice::WriteOnly | QIODevice::Truncate));
    pattern.write("BM not a picture");
  }
  Choose("SpeedButton3");
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")->click();
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_EQ(Previews, 1); // the page as far as it was drawn
  ASSERT_EQ(Dialogs.Shown.size(), ShownBefore + 1);
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains(QStringLiteral("MyBrushBitmap2.bmp")))
      << Dialogs.Shown.last().Text.toStdString();
  EXPECT_EQ(Form->ShownMonth, 3);
  // A missing pattern file ends the program as every missing data file does.
  ASSERT_TRUE(QFile::remove(Folder.Path() + "Backgrounds/MyBrushBitmap2.bmp"));
  // (Here the test's process end stands in and the frame carries it out.)
  try {
    Form->Reports().ViewDiary();
    ADD_FAILURE() << "the program went on without its pattern file";
  } catch (const std::exception &e) {
    EXPECT_STREQ(e.what(), "process ended");
  }
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains(QStringLiteral("MyBrushBitmap2.bmp")));
}

TEST_F(MonthReportsTest, OneMonthWithPlanetsPreviewAndPrint) {
  Start();
  DateTimePicker1(*Form)->setDate(QDate(2025, 3, 2));
  Form->DateTimePicker1Change();
  Choose("SpeedButton20");
  PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox12")
      ->setCurrentIndex(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox12")
                            ->findText(QStringLiteral("Uranus")));
  for (const bool at360 : {false, true}) {
    (at360 ? PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2")
           : PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1"))
        ->click();
    const int before = Previews;
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
    ASSERT_EQ(Previews, before + 1);
    EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
    EXPECT_EQ(Count(LastPage, QStringLiteral(" - Uranus\"")), 1);
    const QStringList rows = LastPage.filter(QRegularExpression(
        QStringLiteral("\" \\d{3}\u00B0  R: \\d\\d:\\d\\d T: .* S: .*\u00B0\"")));
    EXPECT_EQ(rows.size(), 31);
    // The Planets page's pickers are left at the last day.
    EXPECT_EQ(PageControl<QDateEdit>(*Form, TForm1::PlanetsPage, "DateTimePicker6")->date(),
              QDate(2025, 3, 31));
  }
  // "Saturn" is the list's sixth entry and the astronomy object's planet 4.
  PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox12")
      ->setCurrentIndex(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox12")
                            ->findText(QStringLiteral("Saturn")));
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  EXPECT_EQ(Count(LastPage, QStringLiteral(" - Saturn\"")), 1);
  PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")->click();
  PrintToPdf(QStringLiteral("report-month-planets"));
}
