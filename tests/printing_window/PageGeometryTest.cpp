// One page geometry for the preview window, the PDF file and the printer: the
// page a report shows in the preview is the page that comes out, in portrait and
// in landscape, with or without a printer; a printer places it from the corner
// of its printable area.
#include "ReportWindowFixture.h"
#include "app/AstroLibrary.h"
#include "printing/preview/PageReplay.h"
#include "printing/preview/SystemPrinters.h"
#include "support/PageControls.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The extent of the ink (pixels darker than mid grey) on a page picture.
struct TInk {
  int Left = -1, Top = -1, Right = -1, Bottom = -1;
  bool Found() const { return Left >= 0; }
};

TInk InkOf(const QImage &page) {
  TInk ink;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) >= 140)
        continue;
      if (!ink.Found()) {
        ink = {x, y, x, y};
        continue;
      }
      ink.Left = std::min(ink.Left, x);
      ink.Right = std::max(ink.Right, x);
      ink.Top = std::min(ink.Top, y);
      ink.Bottom = std::max(ink.Bottom, y);
    }
  return ink;
}

bool HavePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The first page of a PDF file as a picture at `dpi` pixels per inch.
QImage PdfPicture(const QString &pdf, int dpi) {
  const QString stem = pdf + QStringLiteral("-picture");
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), pdf, stem});
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The first word of a PDF page and its box in points from the paper's corner.
struct TWordBox {
  QString Word;
  double XMin = -1, YMin = -1, XMax = -1, YMax = -1;
};

TWordBox FirstWord(const QString &pdf) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  text.waitForFinished(30000);
  const QString out = QString::fromUtf8(text.readAllStandardOutput());
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                     "yMax=\"([\\d.]+)\">([^<]*)</word>"));
  const QRegularExpressionMatch m = word.match(out);
  if (!m.hasMatch())
    return {};
  return {m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
          m.captured(3).toDouble(), m.captured(4).toDouble()};
}

class PageGeometryTest : public ReportWindowFixture {
protected:
  // The preview window at 100% shows the page at the screen's 60 pixels per inch,
  // the scale the PDF pictures are made at.
  PageGeometryTest() : ReportWindowFixture(kPpi) {}
  static constexpr int kPpi = 60;

  void Start() {
    ReportWindowFixture::Start();
    if (HasFatalFailure())
      return;
    ASSERT_TRUE(AstroLibHandle().IsLoaded()) << AstroLibHandle().ErrorString().toStdString();
  }
  // Previews the chosen report; then the page as the preview window paints it at
  // 100% and as the PDF file carries it, at the same scale.
  void PreviewAndPdf(const char *button, int dpi, QImage &preview, QImage &pdf,
                     const QString &name) {
    Choose(button);
    (dpi == 300 ? PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut1")
                : PageControl<QRadioButton>(*Form, TForm1::ReportsPage, "DPIBut2"))
        ->click();
    PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
    TPreviewPrinter &printer = Form->Reports().Printer();
    ASSERT_EQ(printer.PageCount(), 1) << name.toStdString();
    printer.ZoomOption = zoCustom;
    printer.ZoomVal = 100;
    {
      TPreviewForm form(printer);
      form.setWindowState(Qt::WindowNoState);
      form.resize(900, 900);
      form.ApplyPrinterOptions();
      form.show();
      Settle();
      preview = form.PB1->grab().toImage().convertToFormat(QImage::Format_RGB32);
      form.close();
    }
    printer.ZoomOption = zoFitToPage;
    const QString file = Dir.path() + QStringLiteral("/") + name + QStringLiteral(".pdf");
    ASSERT_TRUE(SavePagesAsPdf(printer, file));
    KeepPdfPages(file, name, kPpi);
    pdf = PdfPicture(file, kPpi);
    const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
      preview.save(folder + QStringLiteral("/preview-page-") + name + QStringLiteral(".png"));
  }
  // The two pictures have one size and their ink the same extent, to a pixel or two
  // of rasterising.
  static void ExpectSamePage(const QImage &preview, const QImage &pdf, const QString &name) {
    ASSERT_FALSE(pdf.isNull()) << name.toStdString();
    EXPECT_NEAR(preview.width(), pdf.width(), 1) << name.toStdString();
    EXPECT_NEAR(preview.height(), pdf.height(), 1) << name.toStdString();
    const TInk a = InkOf(preview), b = InkOf(pdf);
    ASSERT_TRUE(a.Found() && b.Found()) << name.toStdString();
    EXPECT_NEAR(a.Left, b.Left, 2) << name.toStdString();
    EXPECT_NEAR(a.Top, b.Top, 2) << name.toStdString();
    EXPECT_NEAR(a.Right, b.Right, 2) << name.toStdString();
    EXPECT_NEAR(a.Bottom, b.Bottom, 2) << name.toStdString();
  }

  QTemporaryDir Dir;
};

} // namespace

TEST_F(PageGeometryTest, ThePreviewShowsThePageAsThePdfHasItAtBothResolutions) {
  if (!HavePoppler())
    GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
  Start();
  // The monthly diary and "1 Month + Planets" run to the foot of the page at 360 dpi.
  struct Case {
    const char *button;
    int dpi;
    const char *name;
  } const cases[] = {
      {"SpeedButton3", 300, "geometry-diary-300"},
      {"SpeedButton3", 360, "geometry-diary-360"},
      {"SpeedButton20", 360, "geometry-planets-360"},
  };
  for (const Case &c : cases) {
    QImage preview, pdf;
    PreviewAndPdf(c.button, c.dpi, preview, pdf, QString::fromLatin1(c.name));
    ExpectSamePage(preview, pdf, QString::fromLatin1(c.name));
    // The last row is on the page, clear of its foot.
    EXPECT_LT(InkOf(preview).Bottom, preview.height() - 5) << c.name;
  }
}

TEST_F(PageGeometryTest, LandscapeWithoutAPrinterIsALandscapePageInPreviewAndPdf) {
  if (!HavePoppler())
    GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
  Start();
  QImage portraitPreview, portraitPdf, preview, pdf;
  PreviewAndPdf("SpeedButton28", 300, portraitPreview, portraitPdf,
                QStringLiteral("geometry-year-portrait"));
  // A stored landscape page setup.
  Form->Reports().Printer().Orientation = poLandscape;
  PreviewAndPdf("SpeedButton28", 300, preview, pdf, QStringLiteral("geometry-year-landscape"));
  Form->Reports().Printer().Orientation = poPortrait;
  EXPECT_EQ(preview.width(), static_cast<int>(kPpi * 11.0));
  EXPECT_EQ(preview.height(), static_cast<int>(kPpi * 8.5));
  ExpectSamePage(preview, pdf, QStringLiteral("landscape"));
  // The whole upright page stands on the lying one, clear of its foot, in the
  // middle of its width.
  const TInk ink = InkOf(preview);
  EXPECT_LT(ink.Bottom, preview.height() - 5);
  EXPECT_GT(ink.Left, preview.width() / 5);
  EXPECT_LT(ink.Right, preview.width() * 4 / 5);
  // The letters keep their shape, smaller by the page's height against the upright
  // page's (8.5 against 11 inches).
  const TWordBox upright = FirstWord(Dir.path() + QStringLiteral("/geometry-year-portrait.pdf"));
  const TWordBox lying = FirstWord(Dir.path() + QStringLiteral("/geometry-year-landscape.pdf"));
  ASSERT_FALSE(upright.Word.isEmpty());
  ASSERT_EQ(lying.Word, upright.Word);
  const double wide = (lying.XMax - lying.XMin) / (upright.XMax - upright.XMin);
  const double high = (lying.YMax - lying.YMin) / (upright.YMax - upright.YMin);
  EXPECT_NEAR(wide, 8.5 / 11, 0.05);
  EXPECT_NEAR(high, 8.5 / 11, 0.05);
}

namespace {

// A printer as the system reports it, writing PDF: `printable` points at every
// edge it cannot print on, and the margins Qt keeps of its own on top of them.
std::unique_ptr<QPrinter> PdfPrinter(const QString &file, QPageSize::PageSizeId paper,
                                     double printable, double margins) {
  auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  device->setOutputFormat(QPrinter::PdfFormat);
  device->setOutputFileName(file);
  const QMarginsF least(printable, printable, printable, printable);
  device->setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                    QMarginsF(margins, margins, margins, margins),
                                    QPageLayout::Point, least));
  return device;
}

} // namespace

TEST_F(PageGeometryTest, APrinterPlacesThePageFromItsPrintableAreaAndThePdfFromThePaper) {
  if (!HavePoppler())
    GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
  Start();
  // "1 Month + Planets" starts its title 3.4 mm from the paper's left edge.
  Choose("SpeedButton20");
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton37")->click();
  TPreviewPrinter &pages = Form->Reports().Printer();
  ASSERT_EQ(pages.PageCount(), 1);
  const QString paper = Dir.path() + QStringLiteral("/placement-pdf.pdf");
  ASSERT_TRUE(SavePagesAsPdf(pages, paper));
  const TWordBox onPaper = FirstWord(paper);
  ASSERT_FALSE(onPaper.Word.isEmpty());

  struct TCase {
    const char *Name;
    double Printable, Margins; // points
  } const cases[] = {
      // A queue whose printer cannot print the outer 10 points, with Qt's
      // default 10 points on top; one that prints to the edge; a quarter inch.
      {"printable-10", 10, 20},
      {"printable-0", 0, 10},
      {"printable-18", 18, 18},
  };
  for (const TCase &c : cases) {
    const QString printed = Dir.path() + QStringLiteral("/placement-%1.pdf").arg(c.Name);
    TSystemPrinters printers(PdfPrinter(printed, QPageSize::Letter, c.Printable, c.Margins));
    TPrinters *before = &CurrentPrinters();
    SetPrinters(&printers);
    pages.PrintRange(0, 0);
    SetPrinters(before);
    const TWordBox onPrinter = FirstWord(printed);
    ASSERT_EQ(onPrinter.Word, onPaper.Word) << c.Name;
    // The whole page moves to the printable area's corner, no further.
    EXPECT_NEAR(onPrinter.XMin - onPaper.XMin, c.Printable, 0.5) << c.Name;
    EXPECT_NEAR(onPrinter.YMin - onPaper.YMin, c.Printable, 0.5) << c.Name;
    KeepPdfPages(printed, QStringLiteral("placement-%1").arg(c.Name));
  }
}

// A lying sheet has the page in its middle: a page recorded lying (a stored
// landscape page setup) and an upright page printed on a lying sheet (the print
// dialog's choice) alike, on a printer with an unprintable edge.
TEST_F(PageGeometryTest, ALyingSheetHasThePageInItsMiddle) {
  if (!HavePoppler())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  struct TCase {
    const char *Name;
    TPrinterOrientation Recorded;
  } const cases[] = {{"lying-page", poLandscape}, {"upright-page", poPortrait}};
  constexpr int kPointsPpi = 144; // two pixels a point
  for (const TCase &c : cases) {
    const QString printed = Dir.path() + QStringLiteral("/%1.pdf").arg(c.Name);
    TSystemPrinters printers(PdfPrinter(printed, QPageSize::A4, 10, 20));
    TPrinters *before = &CurrentPrinters();
    SetPrinters(&printers);
    TPreviewPrinter pages;
    pages.Orientation = c.Recorded;
    pages.BeginDoc();
    // A frame round the layouts' whole sheet.
    TPageCanvas &canvas = pages.Canvas();
    canvas.SetMapMode(TMapMode::LoMetric);
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.Pen.Width = 5;
    canvas.Rectangle(0, 0, static_cast<int>(kReportSheetWidth),
                     -static_cast<int>(kReportSheetHeight));
    pages.EndDoc();
    pages.Orientation = poLandscape;
    pages.PrintRange(0, 0);
    SetPrinters(before);
    const QImage sheet = PdfPicture(printed, kPointsPpi);
    ASSERT_FALSE(sheet.isNull()) << c.Name;
    KeepPdfPages(printed, QString::fromLatin1(c.Name));
    EXPECT_EQ(sheet.width(), std::lround(841.89 * 2)) << c.Name;
    const TInk ink = InkOf(sheet);
    ASSERT_TRUE(ink.Found()) << c.Name;
    const int left = ink.Left, right = sheet.width() - 1 - ink.Right;
    const int top = ink.Top, bottom = sheet.height() - 1 - ink.Bottom;
    EXPECT_NEAR(left, right, 2) << c.Name; // within a point
    EXPECT_NEAR(top, bottom, 2) << c.Name;
    // Within the printable area.
    EXPECT_GE(std::min({left, right, top, bottom}), 2 * 10) << c.Name;
  }
}

// Landscape picked in the system's print dialog prints a lying sheet with the
// upright report in the middle of it, named after the report; the next print
// offers the report's own upright page again.
TEST_F(PageGeometryTest, LandscapeChosenInThePrintDialogPrintsALyingSheet) {
  if (!HavePoppler())
    GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
  Start();
  const QString printed = Dir.path() + QStringLiteral("/dialog-landscape.pdf");
  auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  device->setOutputFormat(QPrinter::PdfFormat);
  device->setOutputFileName(printed);
  device->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  QPrinter *printer = device.get();
  TSystemPrinters printers(std::move(device));
  TPrinters *before = &CurrentPrinters();
  SetPrinters(&printers);
  // The user's hand in the dialog: Landscape among its page settings, then Print.
  bool offeredUpright = false, chosen = false;
  auto answer = [&](bool landscape) {
    QTimer::singleShot(0, [&, landscape] {
      auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr) << "no print dialog";
      // The page settings open from "Properties" in a dialog of their own.
      QTimer::singleShot(0, [&, landscape] {
        QWidget *settings = QApplication::activeModalWidget();
        ASSERT_NE(settings, nullptr);
        auto *lying = settings->findChild<QRadioButton *>(QStringLiteral("landscape"));
        auto *upright = settings->findChild<QRadioButton *>(QStringLiteral("portrait"));
        if (lying && upright) {
          offeredUpright = upright->isChecked();
          (landscape ? lying : upright)->click();
          chosen = true;
        }
        if (auto *box = qobject_cast<QDialog *>(settings); box && box != dialog)
          box->accept();
      });
      if (auto *properties = dialog->findChild<QPushButton *>(QStringLiteral("properties")))
        properties->click();
      dialog->accept();
    });
  };
  answer(true);
  Choose("SpeedButton28");
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
  SetPrinters(before);
  ASSERT_TRUE(chosen) << "the print dialog offers no orientation";
  EXPECT_TRUE(offeredUpright);
  EXPECT_EQ(printer->docName(), QStringLiteral("12 Month Calendar"));
  const QImage page = PdfPicture(printed, kPpi);
  ASSERT_FALSE(page.isNull());
  KeepPdfPages(printed, QStringLiteral("dialog-landscape"));
  EXPECT_EQ(page.width(), static_cast<int>(kPpi * 11.0));
  EXPECT_EQ(page.height(), static_cast<int>(kPpi * 8.5));
  const TInk ink = InkOf(page);
  ASSERT_TRUE(ink.Found());
  EXPECT_LT(ink.Bottom, page.height() - 5);
  EXPECT_GT(ink.Left, page.width() / 5);
  EXPECT_LT(ink.Right, page.width() * 4 / 5);
  // The report's own orientation is offered again the next time.
  EXPECT_EQ(Form->Reports().Printer().Orientation, poPortrait);
  SetPrinters(&printers);
  offeredUpright = chosen = false;
  QFile::remove(printed);
  answer(false);
  PageControl<QToolButton>(*Form, TForm1::ReportsPage, "SpeedButton14")->click();
  SetPrinters(before);
  EXPECT_TRUE(offeredUpright);
  const QImage upright = PdfPicture(printed, kPpi);
  EXPECT_EQ(upright.width(), static_cast<int>(kPpi * 8.5));
  EXPECT_EQ(upright.height(), static_cast<int>(kPpi * 11.0));
}
