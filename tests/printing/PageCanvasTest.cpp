#include "printing/preview/PageCanvas.h"
#include "printing/preview/PageReplay.h"

#include <QFontDatabase>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The shipped bold sans-serif face, so that replayed text does not depend on the
// fonts the machine happens to have.
QString ShippedSans() {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral(VELTRANO_TEST_DATA_DIR "/Windows/FONTS/LiberationSans-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QStringLiteral("Arial") : families.first();
  }();
  return family;
}

} // namespace

TEST(PageCanvas, MulDivRoundsHalfAwayFromZero) {
  struct Case {
    int a, b, c, want;
  } const cases[] = {{12, 300, 72, 50},   {24, 300, 72, 100}, {12, 360, 72, 60}, {10, 96, 72, 13},
                     {-12, 300, 72, -50}, {1, 1, 2, 1},       {-1, 1, 2, -1},    {5, 5, 0, 0}};
  for (const Case &c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.want) << c.a << " " << c.b << " " << c.c;
}

TEST(PageCanvas, LogCanvasWritesEveryOperationWithItsState) {
  TLogCanvas canvas;
  canvas.SetMapMode(TMapMode::LoMetric);
  canvas.Font.PixelsPerInch = 300;
  canvas.Font.Size = 24;
  canvas.Font.Name = QStringLiteral("Arial");
  canvas.Font.Bold = true;
  canvas.Brush.Style = TBrushStyle::Clear;
  // Fixed measure: 0.6 x 100 units per character.
  EXPECT_EQ(canvas.TextWidth(QStringLiteral("2024")), 240);
  canvas.TextOut(930, 0, QStringLiteral("2024"));
  canvas.Pen.Color = 0x800000;
  canvas.MoveTo(0, -130);
  canvas.LineTo(735, -130);
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Color = 0x0000FF;
  canvas.FillRect(0, 0, 10, -10);
  canvas.StretchDraw(0, 0, 100, -100, QImage());
  ASSERT_EQ(canvas.Lines.size(), 3);
  EXPECT_EQ(canvas.Lines[0],
            QStringLiteral("TextOut lo 930 0 \"2024\" font=\"Arial\" h=100 b color=000000 clear"));
  EXPECT_EQ(canvas.Lines[1], QStringLiteral("Line lo 0 -130 735 -130 pen=000080/1"));
  EXPECT_EQ(canvas.Lines[2], QStringLiteral("FillRect lo 0 0 10 -10 brush=FF0000"));
}

// A page of every operation, replayed without antialiasing onto a 300 ppi image
// of an A4 page, the layouts' own sheet; the text must stand upright and the
// pattern tile evenly.
class PageReplayTest : public ::testing::Test {
protected:
  static TPageMetafile TestPage() {
    TPageMetafile page;
    page.HorzRes = page.VertRes = 300;
    page.PhysWidth = 2480;
    page.PhysHeight = 3508;
    struct TRecorder : TPageCanvas {
      TPageMetafile &Page;
      explicit TRecorder(TPageMetafile &p) : TPageCanvas(TTextMeasure::Fixed), Page(p) {}
      void Emit(TPageOp &&op) override { Page.Ops.push_back(std::move(op)); }
    } canvas(page);
    canvas.SetMapMode(TMapMode::LoMetric);
    canvas.Font.PixelsPerInch = 300;
    canvas.Font.Size = 24;
    canvas.Font.Bold = true;
    canvas.Font.Name = ShippedSans();
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.Brush.Color = 0xFFFFFF;
    canvas.TextOut(100, -100, QStringLiteral("TTTT"));
    QImage pattern(2, 2, QImage::Format_RGB32);
    pattern.fill(Qt::white);
    pattern.setPixel(0, 0, qRgb(0, 0, 0));
    canvas.Brush.Style = TBrushStyle::Pattern;
    canvas.Brush.Pattern = pattern;
    canvas.FillRect(0, -1000, 600, -1600);
    QImage red(10, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    canvas.Draw(1000, -1000, red);
    canvas.StretchDraw(1200, -1000, 1400, -1400, red);
    return page;
  }
};

TEST_F(PageReplayTest, TextIsUprightAndPicturesKeepTheirPlaces) {
  const TPageMetafile page = TestPage();
  QImage image(2480, 3508, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PlayPage(painter, page, QRectF(0, 0, 2480, 3508)); // 1 unit = 300/254 pixels
  }
  const double px = 300.0 / 254.0;
  // "TTTT" 100 units high from 100 units down: the bars of the T's are near the
  // top of the text cell, so the upper part holds more ink than the lower part.
  int upper = 0, lower = 0;
  const int top = static_cast<int>(100 * px), height = static_cast<int>(100 * px);
  for (int y = top; y < top + height; ++y)
    for (int x = static_cast<int>(100 * px); x < static_cast<int>(400 * px); ++x)
      if (qGray(image.pixel(x, y)) < 128)
        (y < top + height / 3 ? upper : lower) += 1;
  EXPECT_GT(upper, 0);
  EXPECT_GT(upper * 3, lower) << "text looks upside down";
  // Draw: 10 x 20 units from (1000, -1000) upwards, i.e. page rows 980..1000.
  EXPECT_EQ(image.pixel(static_cast<int>(1005 * px), static_cast<int>(990 * px)), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(static_cast<int>(1005 * px), static_cast<int>(1010 * px)),
            qRgb(255, 255, 255));
  // StretchDraw fills its rectangle.
  EXPECT_EQ(image.pixel(static_cast<int>(1300 * px), static_cast<int>(1200 * px)), qRgb(255, 0, 0));
  // Pattern: one black pattern pixel in four, each 3 units square (3.5 pixels here).
  int black = 0, total = 0;
  for (int y = static_cast<int>(1100 * px); y < static_cast<int>(1500 * px); ++y)
    for (int x = static_cast<int>(50 * px); x < static_cast<int>(550 * px); ++x, ++total)
      black += qGray(image.pixel(x, y)) < 128;
  EXPECT_NEAR(static_cast<double>(black) / total, 0.25, 0.05);
}

// The layouts' sheet, an A4 page upright, lands whole on every paper: at its own
// size on A4, a little smaller from the corner on Letter, and upright in the middle
// of a lying page. The replayed ink stands where PageOpExtent says.
TEST(PageReplay, TheReportSheetLandsWholeOnEveryPaper) {
  struct Case {
    const char *paper;
    int width, height; // pixels at 100 ppi
    double scale;      // of the sheet on the frame
    bool centred;
  } const cases[] = {
      {"A4", 827, 1169, 1.0, false},
      {"Letter", 850, 1100, 2794.0 / 2970, false},
      {"A4 lying", 1169, 827, 2100.58 / 2970, true},
      {"Letter lying", 1100, 850, 2159.0 / 2970, true},
  };
  for (const Case &c : cases) {
    TPageMetafile page;
    page.HorzRes = page.VertRes = 100;
    page.PhysWidth = c.width;
    page.PhysHeight = c.height;
    TQuibMetaFileCanvas canvas(page, TTextMeasure::Fixed);
    canvas.SetMapMode(TMapMode::LoMetric);
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.Brush.Color = 0;
    // The sheet's whole area, filled black.
    canvas.FillRect(0, 0, 2100, -2970);
    const QSizeF frame = PageFrameSize(page);
    const QRectF sheet = PageOpExtent(page, page.Ops.front());
    EXPECT_NEAR(sheet.width(), 2100 * c.scale, 1.5) << c.paper;
    EXPECT_NEAR(sheet.height(), 2970 * c.scale, 1.5) << c.paper;
    EXPECT_NEAR(sheet.top(), 0, 0.5) << c.paper;
    EXPECT_LE(sheet.bottom(), frame.height() + 0.5) << c.paper;
    EXPECT_LE(sheet.right(), frame.width() + 0.5) << c.paper;
    EXPECT_NEAR(sheet.left(), c.centred ? frame.width() - sheet.right() : 0, 1) << c.paper;

    // Replayed at 1 pixel a unit: the black area is the extent.
    QImage image(static_cast<int>(frame.width()), static_cast<int>(frame.height()),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      PlayPage(painter, page, QRectF(0, 0, frame.width(), frame.height()));
    }
    const int midY = static_cast<int>(sheet.center().y());
    const int midX = static_cast<int>(sheet.center().x());
    EXPECT_EQ(qGray(image.pixel(static_cast<int>(sheet.left()) + 2, midY)), 0) << c.paper;
    EXPECT_EQ(qGray(image.pixel(static_cast<int>(sheet.right()) - 2, midY)), 0) << c.paper;
    EXPECT_EQ(qGray(image.pixel(midX, static_cast<int>(sheet.bottom()) - 2)), 0) << c.paper;
    if (c.centred) {
      EXPECT_EQ(qGray(image.pixel(static_cast<int>(sheet.left()) - 3, midY)), 255) << c.paper;
      EXPECT_EQ(qGray(image.pixel(static_cast<int>(sheet.right()) + 3, midY)), 255) << c.paper;
    }
  }
}

// What a text inks: its letters when it is clear or on white paper, its whole cell
// when it stands on a colour.
TEST(PageReplay, ATextInksItsLettersOrItsColouredCell) {
  TPageMetafile page;
  page.HorzRes = page.VertRes = 100;
  page.PhysWidth = 827;
  page.PhysHeight = 1169;
  TQuibMetaFileCanvas canvas(page, TTextMeasure::Font);
  canvas.SetMapMode(TMapMode::LoMetric);
  canvas.Font.PixelsPerInch = 300;
  canvas.Font.Size = 24; // 100 units
  canvas.Font.Name = ShippedSans();
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.TextOut(100, -100, QStringLiteral("MM"));
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Color = 0xFFFFFF;
  canvas.TextOut(100, -300, QStringLiteral("MM"));
  canvas.Brush.Color = 0xC0C0C0;
  canvas.TextOut(100, -500, QStringLiteral("MM"));
  const QRectF clear = PageOpExtent(page, page.Ops[0]);
  const QRectF onWhite = PageOpExtent(page, page.Ops[1]);
  const QRectF onSilver = PageOpExtent(page, page.Ops[2]);
  // Capitals stand on the baseline and reach about 0.7 of the height above it.
  EXPECT_GT(clear.top(), 100 + 5);
  EXPECT_LT(clear.bottom(), 200);
  EXPECT_NEAR(clear.height(), 72, 6);
  EXPECT_NEAR(onWhite.top() - 200, clear.top(), 0.1);
  EXPECT_NEAR(onWhite.height(), clear.height(), 0.1);
  EXPECT_NEAR(onWhite.width(), clear.width(), 0.1);
  // The silver cell is the text's whole line, from its top.
  EXPECT_NEAR(onSilver.top(), 500, 0.5);
  EXPECT_GE(onSilver.height(), 100);
  EXPECT_GE(onSilver.width(), clear.width());
}

TEST(PageReplay, TargetRectanglesRoundByTheirOwnAxis) {
  EXPECT_EQ(PageTargetRect(7.75, 10.25, false, 600, 600), QRect(0, 0, 4650, 6150));
  EXPECT_EQ(PageTargetRect(7.75, 10.25, true, 600, 600), QRect(0, 0, 6150, 4650));
  EXPECT_EQ(PageTargetRect(8.15, 10.75, false, 96, 96), QRect(0, 0, 782, 1032));
  EXPECT_EQ(PageTargetRect(8.15, 10.75, false, 300, 600), QRect(0, 0, 2445, 6450));
}
