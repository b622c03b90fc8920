// The preview printer of the real main window, its no-printer path to PDF, and the
// preview window opened through its seam.
#include "ReportWindowFixture.h"
#include "printing/GoldenLog.h"
#include "printing/preview/PrevForm.h"
#include "support/PdfPrinters.h"

#include "platform/KeyStore.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>

namespace {

// Saves a grab of the widget as <name>.png in the folder named by VELTRANO_SCREENSHOT_DIR; when
// the variable is unset or empty, nothing is written and the test behaves the same.
void KeepShot(QWidget *w, const QString &name) {
  const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
  if (!folder.isEmpty())
    w->grab().save(folder + "/" + name + ".png");
}

// Builds on WindowFixture directly rather than ReportWindowFixture, so no preview opener is
// installed by default; each test that previews sets its own and TearDown clears it.
class PreviewWindowTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // Fixes the preview's screen resolution at 96 pixels per inch, so the zoom and pixel-size
    // expectations below (for example 96 * 2.0 * 8.5 = 1632 pixels at 200%) do not depend on the
    // machine's screen.
    SetScreenPixelsPerInch(96);
  }
  void TearDown() override {
    // The opener and the resolution are reset before the base TearDown, so a lambda that captures
    // this test's locals is never left installed for a later test; 0 returns to the real screen's
    // resolution.
    SetPreviewWindowOpener(nullptr);
    SetScreenPixelsPerInch(0);
    WindowFixture::TearDown();
  }

  // Every kind of operation a layout uses, in tenths of a millimetre at 300 ppi.
  void DrawTestPage(TPreviewPrinter &printer) {
    // Fixed measuring makes TextWidth independent of installed fonts, which keeps the centred
    // title's position, and so the golden log, stable.
    printer.TextMeasure = TTextMeasure::Fixed;
    printer.BeginDoc();
    TPageCanvas &c = printer.Canvas();
    // In this mode y grows upwards, so the negative y values below move down the page; -100 is 10
    // mm below the top.
    c.SetMapMode(TMapMode::LoMetric);
    c.Font.PixelsPerInch = 300;
    c.Font.Name = QStringLiteral("Arial");
    c.Font.Size = 24;
    c.Font.Bold = true;
    const QString title = QStringLiteral("Canvas Test Page");
    // Centres the title in the 2100-unit band that starts at x = 100: a title 900 units wide
    // starts at 100 + (2100 - 900) / 2 = 700.
    c.TextOut(100 + (2100 - c.TextWidth(title)) / 2, -100, title);
    c.Font.Size = 12;
    c.Font.Bold = false;
    c.Font.Color = 0x800000;
    c.TextOut(100, -300, QStringLiteral("Clear text, navy"));
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = 0x00FFFF;
    c.Font.Color = 0x0000FF;
    c.TextOut(100, -400, QStringLiteral("Opaque text on yellow"));
    c.Pen.Color = 0x000000;
    c.Pen.Width = 3;
    c.MoveTo(100, -550);
    c.LineTo(2000, -550);
    c.Pen.Color = 0xC0C0C0;
    c.MoveTo(100, -600);
    c.LineTo(100, -1200);
    // The picture files come from the fixture's data folder, whose Path() already ends with a
    // separator.
    QImage pattern(QStringLiteral("%1Backgrounds/MyBrushBitmap.bmp").arg(Folder.Path()));
    c.Brush.Style = TBrushStyle::Pattern;
    c.Brush.Pattern = pattern;
    c.FillRect(200, -650, 1000, -1200);
    QImage moon(QStringLiteral("%1Backgrounds/FM3.BMP").arg(Folder.Path()));
    c.Draw(1100, -1200, moon);
    c.StretchDraw(1100, -1300, 1900, -2100, moon);
    c.StretchDraw(0, 0, 10, 10, QImage()); // an empty picture draws nothing
    // The brush goes back to clear before the rectangle, so the pattern set above is not used for
    // it.
    c.Brush.Style = TBrushStyle::Clear;
    c.Pen.Width = 1;
    c.Pen.Color = 0x800000;
    c.Rectangle(100, -2200, 2000, -2400);
    printer.EndDoc();
  }
};

} // namespace

// The landscape choice is written to the key store before Create, so the window's start-up reads
// it.
TEST_F(PreviewWindowTest, MainWindowsPrinterHasItsStoredPropertiesAndTheStoredPageSetup) {
  ASSERT_TRUE(TKeyStore(TRegRoot::CurrentUser)
                  .WriteString(QStringLiteral("Software\\Veltrano 2008\\PageSetupForm\\Values"),
                               QStringLiteral("LandBut"), QStringLiteral("1")));
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  const TPreviewPrinter &p = Form->Reports().Printer();
  EXPECT_TRUE(p.BundlePrint);
  EXPECT_EQ(p.Units, unInches);
  EXPECT_FALSE(p.ShowGrid);
  EXPECT_EQ(p.ZoomOption, zoFitToPage);
  EXPECT_EQ(p.ZoomVal, 100);
  // The stored landscape choice holds for the whole run.
  EXPECT_EQ(p.Orientation, poLandscape);
}

// Draws the test page, compares its operations with a golden log, replays them onto an image and
// checks two pixels, then prints with no printer so the page is saved as a PDF instead.
TEST_F(PreviewWindowTest, CanvasTestPageMatchesItsLogReplaysAndSavesAsPdf) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  TPreviewPrinter &printer = Form->Reports().Printer();
  DrawTestPage(printer);
  ASSERT_EQ(printer.PageCount(), 1);
  ExpectGoldenLog(PageLog(printer.GetPage(0)), QStringLiteral("canvas-test-page.log"));

  // 12 pt at 300 ppi is 50 units: 5 mm, 59 pixels on a 300 ppi image of the page.
  EXPECT_EQ(printer.GetPage(0).Ops[1].Font.Height(), 50);
  // 2550 by 3300 pixels is an 8.5 by 11 inch letter page at 300 pixels per inch, the target the
  // page is replayed into.
  QImage image(2550, 3300, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PlayPage(painter, printer.GetPage(0), QRectF(0, 0, 2550, 3300));
  }
  // The layouts' A4 sheet fitted onto the letter page: a little smaller.
  const double px = 300.0 / 254.0 *
                    std::min(1.0, PageFrameSize(printer.GetPage(0)).height() / kReportSheetHeight);
  // The opaque text's yellow background and the thick black rule.
  EXPECT_EQ(image.pixel(static_cast<int>(102 * px), static_cast<int>(402 * px)), qRgb(255, 255, 0));
  // Tenth-millimetre coordinates become pixels by 300 / 254 times the fit factor: x = 1000 gives
  // about 1181 pixels at a factor of 1, and y = 551 lands inside the 3-unit-wide rule drawn at
  // 550.
  EXPECT_EQ(image.pixel(static_cast<int>(1000 * px), static_cast<int>(551 * px)), qRgb(0, 0, 0));

  // No printer: the warning, then the PDF the user names.
  QTemporaryDir dir;
  const QString pdf = dir.path() + QStringLiteral("/canvas.pdf");
  // Queues the path the next save dialog returns, so the PDF step runs without a user.
  Dialogs.AnswerSave(pdf);
  EXPECT_TRUE(PrintOrSavePdf(printer));
  ASSERT_GE(Dialogs.Shown.size(), 2);
  // The no-printer warning must be the next-to-last message shown, so at least one more message
  // follows it.
  EXPECT_EQ(Dialogs.Shown[Dialogs.Shown.size() - 2].Text, QString::fromLatin1(kNoPrinterWarning));
  EXPECT_EQ(PdfPageCount(pdf), 1);
  KeepPdfPages(pdf, QStringLiteral("canvas-test-page"), 100);
}

// Opens the real preview window through the seam and checks its start state, a fixed zoom, the
// grid, the limits of the zoom tool and a rubber band larger than the page.
TEST_F(PreviewWindowTest, PreviewWindowZoomsNavigatesAndDrawsTheGrid) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  TPreviewPrinter &printer = Form->Reports().Printer();
  DrawTestPage(printer);
  int opened = 0;
  // Preview() calls this lambda instead of opening a modal window; it runs synchronously, so the
  // local form lives only while the lambda runs.
  SetPreviewWindowOpener([&](TPreviewPrinter &p) {
    ++opened;
    TPreviewForm form(p);
    form.setWindowState(Qt::WindowNoState);
    form.resize(900, 800);
    form.ApplyPrinterOptions();
    form.show();
    // Lets pending layout and paint events run so the viewport height read below is the final one.
    Settle();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Print Preview"));
    EXPECT_EQ(form.CurPageLabel->text(), QStringLiteral("Page 1 of 1"));
    EXPECT_FALSE(form.NextPageBut->isEnabled());
    EXPECT_FALSE(form.PrevPageBut->isEnabled());
    EXPECT_FALSE(form.PageNumSpeed->isEnabled());
    EXPECT_EQ(form.ZoomBox->currentText(), QStringLiteral("Fit To Page"));
    EXPECT_TRUE(form.FitPageBut->isChecked());
    const int client = form.ScrollBox1->viewport()->height();
    // Fit to page divides the viewport height less 20 pixels by the 11-inch page at 96 pixels per
    // inch: a 780-pixel viewport gives 760 / 1056, about 0.72.
    EXPECT_NEAR(form.ZoomFactor(), (client - 20) / 96.0 / 11.0, 1e-9);
    KeepShot(&form, QStringLiteral("preview-fit-to-page"));

    form.ZoomBox->setCurrentIndex(9); // "200%"
    // The change handler is called directly, so the new zoom is in force before the next check.
    form.ZoomBoxChange();
    EXPECT_DOUBLE_EQ(form.ZoomFactor(), 2.0);
    EXPECT_EQ(form.ZoomLabel->text(), QStringLiteral("200%"));
    EXPECT_FALSE(form.FitPageBut->isChecked());
    // At 200% the page view is 96 * 2.0 * 8.5 = 1632 pixels wide, the letter page's width.
    EXPECT_EQ(form.PB1->width(), static_cast<int>(96 * 2.0 * 8.5));
    KeepShot(&form, QStringLiteral("preview-200"));

    // Back to fit-to-page before the grid is switched on, so the grab below holds the whole page
    // at a known zoom.
    form.FitPageButClick();
    form.GridBut->setChecked(true);
    form.GridButClick();
    Settle();
    KeepShot(&form, QStringLiteral("preview-grid"));
    // The grid is silver on the page view.
    const QImage view = form.PB1->grab().toImage();
    // One inch at the current zoom is the x of the first vertical grid line, checked 5 pixels
    // below the top.
    const int x = static_cast<int>(96 * form.ZoomFactor() * 1); // one inch
    EXPECT_EQ(view.pixel(x, 5), qRgb(192, 192, 192));

    // Clicks of the zoom tool stop at 2000% and 15%.
    for (int i = 0; i < 12; ++i)
      form.PB1MouseDown(Qt::LeftButton, QPoint(10, 10));
    // Twelve left clicks from fit-to-page reach the upper limit and stay there; the label shows
    // the limit with a group separator.
    EXPECT_DOUBLE_EQ(form.ZoomFactor(), 20.0);
    EXPECT_EQ(form.ZoomLabel->text(), QStringLiteral("2,000%"));
    for (int i = 0; i < 20; ++i)
      form.PB1MouseDown(Qt::RightButton, QPoint(10, 10));
    // Twenty right clicks are enough to reach the lower limit of 0.15 from 20.0.
    EXPECT_DOUBLE_EQ(form.ZoomFactor(), 0.15);
    // A rubber band far larger than the area magnifies nothing: the zoom in force stays.
    form.spdNewZoom->click();
    form.PB1MouseDown(Qt::LeftButton, QPoint(0, 0));
    form.PB1MouseMove(QPoint(30000, 30000));
    form.PB1MouseUp(Qt::LeftButton, QPoint(30000, 30000));
    EXPECT_DOUBLE_EQ(form.ZoomFactor(), 0.15);
    form.close();
    return true;
  });
  const auto shownBefore = Dialogs.Shown.size();
  // The lambda must run once, and the preview must add no message.
  printer.Preview();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Dialogs.Shown.size(), shownBefore);
}

// Printing from the preview with the PDF printers in place must produce one job of one page, print
// page 0 and offer a page selection in the print request.
TEST_F(PreviewWindowTest, PrintFromThePreviewPrintsTheShownPageOnAPrinter) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  QTemporaryDir dir;
  TPdfPrinters printers(dir.path());
  TPreviewPrinter &printer = Form->Reports().Printer();
  DrawTestPage(printer);
  TPreviewForm form(printer);
  form.ApplyPrinterOptions();
  form.PrintButClick();
  EXPECT_EQ(printer.SelectedPage, 0);
  ASSERT_EQ(printers.Jobs.size(), 1);
  EXPECT_EQ(PdfPageCount(printers.Jobs[0]), 1);
  EXPECT_TRUE(printers.Requests[0].SelectionEnabled);
  KeepPdfPages(printers.Jobs[0], QStringLiteral("canvas-test-page-printed"), 100);
}

// For each dragged rectangle, the view must end up magnified at least 1.5 times, with the
// rectangle inside the viewport, and centred on it when it lies far from the page edges.
TEST_F(PreviewWindowTest, RubberBandBringsTheDraggedRectangleIntoViewMagnified) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  TPreviewPrinter &printer = Form->Reports().Printer();
  DrawTestPage(printer);
  SetPreviewWindowOpener([&](TPreviewPrinter &p) {
    TPreviewForm form(p);
    form.setWindowState(Qt::WindowNoState);
    form.resize(900, 800);
    form.ApplyPrinterOptions();
    form.show();
    Settle();
    form.spdNewZoom->click();
    // Rectangles as fractions of the page view: around the title at the top, one
    // in the middle of the page and one near its bottom right.
    struct Case {
      QPointF from, to;
      // The first and last cases lie against the page edges, where scrolling stops before the
      // rectangle can be centred, so only containment is checked for them.
      bool centred; // far enough from the edges for the view to centre it
    } const cases[] = {
        {{0.30, 0.02}, {0.70, 0.08}, false},
        {{0.40, 0.45}, {0.55, 0.52}, true},
        {{0.75, 0.85}, {0.95, 0.97}, false},
    };
    for (const Case &c : cases) {
      // Each case starts again from fit-to-page, so every magnification is measured against the
      // same zoom.
      form.FitPageButClick();
      Settle();
      const double before = form.ZoomFactor();
      const QSize view = form.PB1->size();
      // Fractions of the page view become pixel points; with a view 700 pixels wide, 0.30 gives x
      // = 210.
      const QPoint from(static_cast<int>(c.from.x() * view.width()),
                        static_cast<int>(c.from.y() * view.height()));
      const QPoint to(static_cast<int>(c.to.x() * view.width()),
                      static_cast<int>(c.to.y() * view.height()));
      form.PB1MouseDown(Qt::LeftButton, from);
      form.PB1MouseMove(to);
      form.PB1MouseUp(Qt::LeftButton, to);
      Settle();
      const QSize client = form.ScrollBox1->viewport()->size();
      // The rectangle is magnified from what the view showed.
      const double magnification = form.ZoomFactor() / before;
      EXPECT_GT(magnification, 1.5) << c.from.x();
      // The dragged width, scaled up, must fit in the viewport, with 1 pixel allowed for rounding.
      EXPECT_LE((to.x() - from.x()) * magnification, client.width() + 1) << c.from.x();
      // The part of the page now in view, as fractions of the page.
      const double left = (form.ScrollBox1->horizontalScrollBar()->value() - form.PagePanel->x()) /
                          static_cast<double>(form.PB1->width());
      const double top = (form.ScrollBox1->verticalScrollBar()->value() - form.PagePanel->y()) /
                         static_cast<double>(form.PB1->height());
      const double right = left + client.width() / static_cast<double>(form.PB1->width());
      const double bottom = top + client.height() / static_cast<double>(form.PB1->height());
      // 0.003 of the page allows for whole-pixel scrolling and rounding.
      const double slack = 0.003;
      EXPECT_LE(left, c.from.x() + slack) << c.from.x();
      EXPECT_GE(right, c.to.x() - slack) << c.from.x();
      EXPECT_LE(top, c.from.y() + slack) << c.from.y();
      EXPECT_GE(bottom, c.to.y() - slack) << c.from.y();
      if (c.centred) {
        EXPECT_NEAR((left + right) / 2, (c.from.x() + c.to.x()) / 2, 0.003);
        EXPECT_NEAR((top + bottom) / 2, (c.from.y() + c.to.y()) / 2, 0.003);
      }
      KeepShot(&form,
               QStringLiteral("preview-rubber-band-%1").arg(static_cast<int>(c.from.y() * 100)));
    }
    form.close();
    return true;
  });
  // The lambda runs inside this call, so every expectation above is checked before the test ends.
  printer.Preview();
}
