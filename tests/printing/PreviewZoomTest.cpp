#include "printing/preview/PreviewZoom.h"

#include <gtest/gtest.h>

namespace {
const TDeviceMetrics kLetter600{600, 600, 5100, 6600};
}

TEST(PreviewZoom, FitToPageOfALetterPageOnAn800PixelArea) {
  const TPreviewLayout layout =
      LayoutPreview(zrFitToPage, 1.0, QSize(1000, 800), 96, kLetter600, false);
  EXPECT_NEAR(layout.Zoom, (780.0 / 96) / 11, 1e-9);
  EXPECT_NEAR(layout.Zoom, 0.7386, 1e-4);
  EXPECT_EQ(ZoomLabelText(layout.Zoom), QStringLiteral("74%"));
  // The page fills the height with its 10-pixel edges and is centred across.
  EXPECT_EQ(layout.PageHeight, 780);
  EXPECT_EQ(layout.ContainerHeight, 800);
  EXPECT_EQ(layout.PageTop, 10);
  EXPECT_EQ(layout.ContainerWidth, 999);
  EXPECT_EQ(layout.PageLeft, 999 / 2 - layout.PageWidth / 2);
  // A lower page is centred vertically too.
  const TPreviewLayout half = LayoutPreview(zr50, 1.0, QSize(1000, 800), 96, kLetter600, false);
  EXPECT_EQ(half.PageHeight, 528);
  EXPECT_EQ(half.PageTop, 799 / 2 - 528 / 2);
}

TEST(PreviewZoom, RowsAndClamps) {
  struct Case {
    int row;
    double last, want;
  } const cases[] = {{zrCustom, 0.01, 0.15}, {zrCustom, 55, 20},
                     {zrCustom, 2.5, 2.5},   {zr25, 1, 0.25},
                     {zr400, 1, 4.0},        {6, 1, 1.0},
                     {99, 3, 1.0},           {zrFitToWidth, 1, (980.0 / 96) / 8.5}};
  for (const Case &c : cases)
    EXPECT_NEAR(LayoutPreview(c.row, c.last, QSize(1000, 800), 96, kLetter600, false).Zoom, c.want,
                1e-9)
        << c.row;
}

TEST(PreviewZoom, LargePagesSitTenPixelsFromTheCornerAndTwoPagesOnlyFitToPage) {
  const TPreviewLayout big = LayoutPreview(zr400, 1, QSize(1000, 800), 96, kLetter600, true);
  EXPECT_EQ(big.PageLeft, 10);
  EXPECT_EQ(big.PageTop, 10);
  EXPECT_FALSE(big.TwoPages);
  EXPECT_EQ(big.ContainerWidth, big.PageWidth + 20);
  const TPreviewLayout two = LayoutPreview(zrFitToPage, 1, QSize(1000, 800), 96, kLetter600, true);
  EXPECT_TRUE(two.TwoPages);
  EXPECT_EQ(two.Page2Left, two.PageLeft + two.PageWidth + 20);
}

TEST(PreviewZoom, RubberBandZoomsToTheRectangleAndNeverDividesByZero) {
  const QSize client(800, 600);
  // A quarter of the area's width magnifies four times what the view shows, at
  // the zoom in force.
  struct Case {
    QPoint start, end;
    double zoomNow, zoom;
  } const cases[] = {
      {{100, 100}, {300, 250}, 1.0, 4.0},
      {{300, 250}, {100, 100}, 0.74, 2.96},
      {{100, 100}, {300, 250}, 0.5, 2.0},
      // Larger than the area in both directions: the area itself, no magnification.
      {{0, 0}, {5000, 4000}, 1.0, 1.0},
      {{0, 0}, {5000, 4000}, 0.15, 0.15},
      // No drag at all.
      {{10, 10}, {10, 10}, 1.0, 1.0},
      // Never past the largest zoom.
      {{10, 10}, {12, 12}, 5.0, 20.0},
  };
  for (const Case &c : cases) {
    const TRubberBandZoom z = RubberBandZoom(c.start, c.end, client, c.zoomNow);
    EXPECT_NEAR(z.Zoom, c.zoom, 1e-9) << c.start.x() << "," << c.end.x() << " at " << c.zoomNow;
    EXPECT_EQ(z.Centre, QPointF((c.start.x() + c.end.x()) / 2.0, (c.start.y() + c.end.y()) / 2.0));
  }
}

TEST(PreviewZoom, ScrollBringsThePagePointToTheMiddleOfTheArea) {
  TPreviewLayout layout;
  layout.PageLeft = 10;
  layout.PageTop = 10;
  layout.PageWidth = 2000;
  layout.PageHeight = 2600;
  // A point a quarter across and a tenth down the page comes to the middle of an
  // 800 x 600 area.
  EXPECT_EQ(ScrollToPagePoint(layout, QPointF(0.25, 0.1), QSize(800, 600)),
            QPoint(10 + 500 - 400, 10 + 260 - 300));
}
