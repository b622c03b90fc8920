// Every report stays on its sheet: each layout the Reports page runs (Preview and
// Print, with Shift and without), at 300 and 360 dpi, on Letter and on A4 paper,
// upright and lying, draws nothing outside the page frame that the printer, the
// PDF file and the preview window stretch onto the paper's printable area. With
// VELTRANO_SCREENSHOT_DIR set each page is kept there as PDF and PNG
// ("sheet-<paper>-<orientation>-<dpi>-<report>"), for scripts/report-pdfs.
#include "ReportWindowFixture.h"
#include "app/AstroLibrary.h"
#include "organiser/DiaryFiles.h"
#include "organiser/EventEditorPage.h"
#include "printing/ReportTable.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "support/PdfPrinters.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace CalendarControls;

namespace {

struct TPaper {
  QPageSize::PageSizeId Id;
  const char *Name;
};
constexpr TPaper kPapers[] = {{QPageSize::Letter, "Letter"}, {QPageSize::A4, "A4"}};

// What a run drew off the frame: the number of operations and the first of them.
struct TOffSheet {
  int Count = 0;
  QString First;
};

TOffSheet OffSheet(const TPageMetafile &page) {
  // Half a unit (0.05 mm) for the rounding of pen widths and text boxes.
  constexpr double kSlack = 0.5;
  const QSizeF frame = PageFrameSize(page);
  TOffSheet off;
  for (const TPageOp &op : page.Ops) {
    const QRectF box = PageOpExtent(page, op);
    if (box.left() >= -kSlack && box.top() >= -kSlack && box.right() <= frame.width() + kSlack &&
        box.bottom() <= frame.height() + kSlack)
      continue;
    if (off.Count++ == 0)
      off.First = PageOpLogLine(op) + QStringLiteral("  lands on %1,%2 .. %3,%4 of %5 x %6")
                                          .arg(box.left(), 0, 'f', 0)
                                          .arg(box.top(), 0, 'f', 0)
                                          .arg(box.right(), 0, 'f', 0)
                                          .arg(box.bottom(), 0, 'f', 0)
                                          .arg(frame.width(), 0, 'f', 0)
                                          .arg(frame.height(), 0, 'f', 0);
  }
  return off;
}

class PaperFitTest : public ReportWindowFixture {
protected:
  void Start() {
    ReportWindowFixture::Start();
    if (HasFatalFailure())
      return;
    ASSERT_TRUE(AstroLibHandle().IsLoaded()) << AstroLibHandle().ErrorString().toStdString();
    // Pages are measured with the fonts they print in.
    Form->Reports().Printer().TextMeasure = TTextMeasure::Font;
    // A month of 31 days over six weeks: the longest tables and grids.
    DateTimePicker1(*Form)->setDate(QDate(2025, 3, 2));
    Form->DateTimePicker1Change();
  }

  // Runs the chosen report and checks the page it leaves in the preview printer.
  void Check(QAbstractButton *button, Qt::KeyboardModifiers keys, const QString &what) {
    if (LongTexts)
      LengthenTexts();
    Keys.Held = keys;
    button->click();
    Keys.Held = Qt::NoModifier;
    const TPreviewPrinter &printer = Form->Reports().Printer();
    ASSERT_EQ(printer.PageCount(), 1) << what.toStdString();
    const TOffSheet off = OffSheet(printer.GetPage(0));
    EXPECT_EQ(off.Count, 0) << what.toStdString() << ": " << off.First.toStdString();
    KeepPage(printer, what);
  }

  void KeepPage(const TPreviewPrinter &printer, const QString &what) {
    if (qEnvironmentVariableIsEmpty("VELTRANO_SCREENSHOT_DIR"))
      return;
    QString name = QStringLiteral("sheet-") + what.toLower();
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    const QString pdf = KeptDir.path() + QStringLiteral("/") + name + QStringLiteral(".pdf");
    ASSERT_TRUE(SavePagesAsPdf(printer, pdf));
    KeepPdfPages(pdf, name);
  }
  QTemporaryDir KeptDir;

  // Every text a report takes from the user or the data as long as its store lets
  // it be, in the widest letters, and the longer 12-hour times. Set again before
  // each report, since "View + 1 Month" reads the events scheme afresh.
  void LengthenTexts() {
    Form->Settings().SetUse24HourClock(false);
    Form->Home().Update([](THomeLocation &h) {
      h.HomeLocationZoneText =
          QStringLiteral("Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch, "
                         "United Kingdom of Great Britain [53.22\u00B0 N, 4.20\u00B0 W], "
                         "TZ: +00.00");
    });
    Form->SchemeNames[Form->EventEditor().SchemeShownIndex()] = QString(60, QLatin1Char('W'));
    for (size_t k = 1; k <= static_cast<size_t>(kMaxActiveEvents); ++k)
      Form->ActiveEvents.Records[k] = {
          QString(80, QLatin1Char('W')),
          QStringLiteral("Wed"),
          k % 5 ? QStringLiteral("%1").arg(k % 28 + 1, 2, 10, QLatin1Char('0'))
                : QStringLiteral(">>"),
          k % 5 ? QStringLiteral("Mar") : QStringLiteral("2030"),
          k % 5 ? static_cast<int>(k % 28 + 1) : 32,
          k % 5 ? 3 : 12,
          0};
  }

  // Every report of the Reports page on the paper in use, at both resolutions.
  void CheckEveryReport(const QString &sheet) {
    QToolButton *preview = PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37");
    QToolButton *print = PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14");
    for (const int dpi : {300, 360}) {
      PageControl<QRadioButton>(*Form, TForm1::ReportsPage, dpi == 300 ? "DPIBut1" : "DPIBut2")
          ->click();
      for (const TReportRow &row : ReportTable()) {
        Choose(row.Button);
        const QString what = QStringLiteral("\"%1\" at %2 dpi on %3")
                                 .arg(QString::fromLatin1(row.Caption))
                                 .arg(dpi)
                                 .arg(sheet);
        Check(preview, Qt::NoModifier, what);
        if (row.Preview.Shift != TReportLayout::None)
          Check(preview, Qt::ShiftModifier, what + QStringLiteral(", Shift"));
        if (row.Print.Shift != TReportLayout::None)
          Check(print, Qt::ShiftModifier, what + QStringLiteral(", printed with Shift"));
      }
    }
  }

  bool LongTexts = false;
};

} // namespace

TEST_F(PaperFitTest, EveryReportStaysOnLetterAndA4UprightAndLying) {
  Start();
  QTemporaryDir dir;
  for (const TPaper &paper : kPapers) {
    TPdfPrinters printers(dir.path(), 600, paper.Id);
    for (const TPrinterOrientation orientation : {poPortrait, poLandscape}) {
      Form->Reports().Printer().Orientation = orientation;
      CheckEveryReport(QStringLiteral("%1 %2").arg(
          QString::fromLatin1(paper.Name),
          orientation == poPortrait ? QStringLiteral("portrait") : QStringLiteral("landscape")));
    }
  }
  Form->Reports().Printer().Orientation = poPortrait;
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
}

TEST_F(PaperFitTest, TheLongestTextsStayOnTheSheet) {
  Start();
  LongTexts = true;
  DiaryYear days;
  days.fill(QString(kDiaryEntryLength, QLatin1Char('W')));
  ASSERT_TRUE(WriteDiaryFile(Form->ProgramFolder + DiaryYearFileName(2025), FormatDiaryYear(days)));
  QTemporaryDir dir;
  for (const TPaper &paper : kPapers) {
    TPdfPrinters printers(dir.path(), 600, paper.Id);
    CheckEveryReport(QStringLiteral("%1 with long texts").arg(QString::fromLatin1(paper.Name)));
  }
  EXPECT_EQ(Dialogs.Shown.size(), ShownBefore);
}
