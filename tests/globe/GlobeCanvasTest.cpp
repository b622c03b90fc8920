// The globe canvas: units, clipping, the split at the map edge, attributes,
// pattern brushes and texture mapping, on a QImage with antialiasing off.
#include "GlobeTestSupport.h"

#include "globe/geometry/PointBuffer.h"
#include "globe/objects/Layers.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {
// One degree in globe units, so coordinates below can be written as whole degrees times D.
constexpr int32_t D = GU_DEGREE;

// SizeToPixels and pen widths scale pixel sizes by DeviceResolution against 96: at 600, 4 pixels
// become 4 × 600 / 96 = 25, and a 1-pixel pen 6.25, rounded to 6.
TEST(Canvas, UnitConversionsFollowTheResolutions) {
  TTestGlobe g;
  TGlobeCanvas &c = g.Globe.GlobeCanvas();
  c.DeviceResolution = 600;
  EXPECT_EQ(c.SizeToPixels(4, Pixel), 25);
  EXPECT_EQ(c.FontSizeToPixels(5, CentiMeter), 0);
  TGlobePen pen(0, psSolid, 1, Pixel);
  EXPECT_EQ(pen.MakeQPen(c).width(), 6);
  c.DeviceResolution = 96;
  // ScaleFactor is read back after SetScaleFactor(0), so the expectation holds for whatever scale
  // the projection settles on for 0; one pixel in globe units is its rounded reciprocal.
  g.Globe.Projection().SetScaleFactor(0);
  EXPECT_EQ(c.ToGlobeUnits(Pixel, 1), GRound(1 / g.Globe.Projection().ScaleFactor));
}

// With no adjust target set, AdjustColor returns the colour unchanged; the target blends in by the
// percent, so black at 50% toward 0x0000FF gives 0xFF × 0.5 ≈ 0x80 in that byte.
TEST(Canvas, ColourAdjustAndGenerations) {
  TTestGlobe g;
  TGlobeCanvas &c = g.Globe.GlobeCanvas();
  EXPECT_EQ(c.AdjustColor(0x123456), 0x123456u);
  const uint32_t generation = c.AttributeGeneration();
  c.SetColorAdjustTarget(0x0000FF);
  c.SetColorAdjustPercent(100);
  EXPECT_EQ(c.AdjustColor(0x123456), 0x0000FFu);
  c.SetColorAdjustPercent(50);
  EXPECT_EQ(c.AdjustColor(0x000000), 0x000080u);
  // Each of the three setter calls that changed a value raised the generation by one; setting 50
  // again changes nothing and leaves the generation as it was.
  EXPECT_EQ(c.AttributeGeneration(), generation + 3);
  c.SetColorAdjustPercent(50);
  EXPECT_EQ(c.AttributeGeneration(), generation + 3);
}

TEST(Canvas, ARingInsideTheWindowIsDrawnUnchangedUnderEveryClipFlag) {
  TTestGlobe g(100, 100, true);
  const TScreenPoint ring[4] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}};
  for (TGlobeObjectStateSet clip : {TGlobeObjectStateSet(0), TGlobeObjectStateSet(osClipTop),
                                    TGlobeObjectStateSet(osClipAll)}) {
    // DrawPoints reads its input from the shared PointBuffer, so the ring is copied in before
    // every call, and Ops is cleared so the single recorded op is this call's own.
    g.Recorder().Ops.clear();
    std::copy(ring, ring + 4, PointBuffer.begin());
    g.Globe.GlobeCanvas().DrawPoints(4, osClosed | clip, 1);
    ASSERT_EQ(g.Recorder().Ops.size(), 1u);
    EXPECT_EQ(g.Recorder().Ops[0].Points, std::vector<TScreenPoint>(ring, ring + 4));
  }
  // A ring half outside is cut at the window edge.
  const TScreenPoint wide[4] = {{-50, 10}, {50, 10}, {50, 90}, {-50, 90}};
  g.Recorder().Ops.clear();
  std::copy(wide, wide + 4, PointBuffer.begin());
  g.Globe.GlobeCanvas().DrawPoints(4, osClosed | osClipAll, 0);
  for (const TScreenPoint &p : g.Recorder().Ops.at(0).Points)
    EXPECT_GE(p.X, 0);
}

// Each point alternates between x = 110 and x = -10, both outside the 100-pixel window, so every
// segment is cut twice and the clipped chain ends up with more points than the n it started with,
// beyond PointBufferInitialSize.
TEST(Canvas, ClippingAHugeChainGrowsTheBuffers) {
  TTestGlobe g(100, 100, true);
  const int n = PointBufferInitialSize + 10;
  // Makes room for the n input points themselves before they are written into PointBuffer.
  EnsurePointBuffers(size_t(n) + 1);
  for (int i = 0; i < n; ++i)
    PointBuffer[size_t(i)] = {(i % 2) ? -10 : 110, i % 100};
  g.Globe.GlobeCanvas().DrawPoints(n, osClipAll, 0);
  ASSERT_EQ(g.Recorder().Ops.size(), 1u);
  EXPECT_GT(g.Recorder().Ops[0].Points.size(), size_t(n));
}

// The chain runs from 170° to -170° across the 180° meridian; latitude goes from 0 to 10° over
// that 20° span, so at the crossing it is 5°. Each piece stops 2 globe units short of ±180°.
TEST(Canvas, AnOpenChainAcrossTheEdgeMeridianSplitsTwoUnitsFromIt) {
  TTestGlobe g(400, 200, true);
  TGlobeProjection &p = g.Globe.Projection();
  p.SetProjectionClass("TCartesianPrj");
  p.SetScaleFactor(0);
  TChainStore chains;
  TPointStore *c = chains.Chain(0);
  c->AddPoint(MakeGlobePoint(170 * D, 0));
  c->AddPoint(MakeGlobePoint(-170 * D, 10 * D));
  g.Globe.GlobeCanvas().DrawChains(chains, 0, 0);
  ASSERT_EQ(g.Recorder().Count(TRecordedOp::Polyline), 2);
  const auto &first = g.Recorder().Ops[0].Points, &second = g.Recorder().Ops[1].Points;
  // The first ends at the right edge, the second starts at the left one, both at
  // the interpolated latitude 5°.
  TScreenPoint edgeEast, edgeWest;
  p.LonLatToScreenPoint(GU_180DEGREE - 2, 5 * D, edgeEast);
  p.LonLatToScreenPoint(-GU_180DEGREE + 2, 5 * D, edgeWest);
  EXPECT_EQ(first.back(), edgeEast);
  EXPECT_EQ(second.front(), edgeWest);
  // A chain of one point draws nothing.
  g.Recorder().Ops.clear();
  TChainStore single;
  single.Chain(0)->AddPoint(MakeGlobePoint(0, 0));
  g.Globe.GlobeCanvas().DrawChains(single, osClosed | osClipAll, 0);
  EXPECT_TRUE(g.Recorder().Ops.empty());
}

// Fills the attached memory bitmap white, runs the drawing, detaches, and returns a deep copy so
// the image outlives later drawing on the same canvas.
QImage Render(TCustomGlobe4 &globe, const std::function<void()> &draw) {
  TGlobeCanvas &c = globe.GlobeCanvas();
  c.AttachMemoryDC();
  c.FillRect(QRect(0, 0, c.Width, c.Height), Qt::white);
  draw();
  c.Detach();
  return c.Bitmap().copy();
}

// A ring of 18 points at -60° latitude, every 20° of longitude, encloses the south pole. Flipping
// the sign of each longitude reverses the winding, and both windings must fill the cap below the
// ring. Row 150 is the vertical origin and lies north of the ring, so it stays white.
TEST(Canvas, APolygonRoundTheSouthPoleIsFilledToTheBottomEdge) {
  TTestGlobe g(360, 300);
  TGlobeProjection &p = g.Globe.Projection();
  p.SetProjectionClass("TMercatorPrj");
  p.SetScaleFactor(1.0L / (GU_DEGREE));
  p.SetOrigins({180, 150});
  p.SetCenterLongitude(0);
  // Both windings of a ring round the south pole fill down to the bottom edge.
  for (int direction : {1, -1}) {
    TChainStore chains;
    TPointStore *c = chains.Chain(0);
    for (int lon = -180; lon < 180; lon += 20)
      c->AddPoint(MakeGlobePoint(direction * lon * D, -60 * D));
    TGlobeCanvas &canvas = g.Globe.GlobeCanvas();
    const QImage image = Render(g.Globe, [&] {
      canvas.SelectPen(QPen(Qt::red, 0));
      canvas.SelectBrush(QBrush(Qt::red));
      canvas.DrawChains(chains, osClosed | osClipAll, 1);
    });
    TScreenPoint s;
    // A point at -70°, inside the cap, is clamped to the last row in case Mercator puts it below
    // the 300-row image.
    p.LonLatToScreenPoint(0, -70 * D, s);
    for (int x : {10, 180, 350}) {
      EXPECT_EQ(image.pixelColor(x, std::min(s.Y, 299)), QColor(Qt::red)) << x << " " << direction;
      EXPECT_EQ(image.pixelColor(x, 299), QColor(Qt::red)) << x << " " << direction;
      EXPECT_EQ(image.pixelColor(x, 150), QColor(Qt::white)) << x << " " << direction;
    }
  }
}

// Paints the whole 16×16 image with one brush, so each pattern is seen tiled twice in each
// direction.
QImage FillWith(const QBrush &brush) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.fillRect(QRect(0, 0, 16, 16), brush);
  return image;
}

TEST(Attributes, EveryPatternTilesItsRowBytes) {
  TTestGlobe g(16, 16);
  TGlobeCanvas &c = g.Globe.GlobeCanvas();
  for (int pattern = 1; pattern <= 50; ++pattern) {
    // Pattern n is brush style 7 + n. Colours are given with red in the low byte, so 0x0000FF
    // shows as QColor(255, 0, 0).
    TGlobeBrush brush(0x0000FF, TGlobeBrushStyle(7 + pattern));
    brush.SetBrushBkColor(0x00FF00);
    const QImage image = FillWith(brush.MakeQBrush(c));
    const uint8_t *rows = GlobeBrushPattern(pattern);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // Bit 0x80 >> (x mod 8) of row byte y mod 8 picks the colour: a 1 bit shows the background
        // colour (green), a 0 bit the brush colour (red). For a row byte 0xF0 at x = 1, 0x40 is
        // set, so the pixel is green.
        const bool one = rows[y % 8] & (0x80 >> (x % 8));
        ASSERT_EQ(image.pixelColor(x, y), one ? QColor(0, 255, 0) : QColor(255, 0, 0))
            << "pattern " << pattern << " at " << x << "," << y;
      }
  }
  // bsPattern5 with equal colours leaves its 1 bits unpainted.
  const TGlobeBrush same(0x0000FF, TGlobeBrushStyle(7 + 5));
  const QImage image = FillWith(same.MakeQBrush(c));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0)); // rows 0 and 1 are 00
  EXPECT_EQ(image.pixelColor(0, 2), QColor(Qt::white)); // rows 2 and 3 are FF
}

TEST(Attributes, AMetrePenFollowsTheZoomAndFontsIgnoreCase) {
  TTestGlobe g(400, 300);
  TGlobeCanvas &c = g.Globe.GlobeCanvas();
  // A pen sized in metres is converted through the projection, so doubling ScaleFactor from 1e-3
  // to 2e-3 must widen the QPen that ApplyTo selects.
  TGlobePen pen(0, psSolid, 100, Meter);
  TGlobeProjection &p = g.Globe.Projection();
  p.SetScaleFactor(1e-3L);
  pen.ApplyTo(c, false);
  const int before = c.Pen().width();
  p.SetScaleFactor(2e-3L);
  pen.ApplyTo(c, false);
  EXPECT_GT(c.Pen().width(), before);
  TGlobeFont a, b;
  a.Define("Arial", 0, 0, 0, Pixel, 9);
  b.Define("ARIAL", 0, 0, 0, Pixel, 9);
  // Font names compare without regard to case, but a different size makes the fonts unequal.
  EXPECT_TRUE(a.Equals(b));
  b.SetFontSize(10);
  EXPECT_FALSE(a.Equals(b));
}

// The object names presenter 5, whose pen is blue with a black title, but once selected it must be
// outlined with the globe's green, 3-pixel SelectedPen, and its title drawn in that green.
TEST(Attributes, ASelectedObjectUsesTheGlobesSelectionPenAndTitleColour) {
  TTestGlobe g(400, 300, true);
  auto *layer = new TGlobeLayer(&g.Globe);
  auto presenter = std::make_unique<TPolygonPresenter>(&g.Globe, 5);
  presenter->PolyPen.Define(0x0000FF, psSolid, 1, Pixel);
  presenter->TitleAlignment = TTitleAlignment::taCenter;
  presenter->TitleFont.Define("Arial", 0x000000, 0, 0, Pixel, 12);
  layer->Presenters.Add(std::move(presenter));
  g.Globe.SelectedPen.Define(0x00FF00, psSolid, 3, Pixel);
  auto object = std::make_unique<TGeoDataObject>(layer->Source());
  TPointStore *ring = object->Chains.Chain(0);
  for (auto [lon, lat] : {std::pair{-10, -10}, {10, -10}, {10, 10}, {-10, 10}})
    ring->AddPoint(MakeGlobePoint(lon * D, lat * D));
  object->Title = "Box";
  object->SetPresenterID(5);
  TGlobeObject *o = layer->Source()->AddObject(std::move(object));
  o->SetSelected(true);
  g.Globe.Projection().SetValue(ppXRotation, 0);
  layer->Render();
  bool outlined = false, titled = false;
  // Each flag keeps the result of the last recorded op of its kind.
  for (const auto &op : g.Recorder().Ops) {
    if (op.Kind == TRecordedOp::Polygon)
      outlined = op.Pen.color() == QColor(0, 255, 0) && op.Pen.width() == 3;
    if (op.Kind == TRecordedOp::TextOut)
      titled = op.Text == "Box" && op.TextColour == QColor(0, 255, 0);
  }
  EXPECT_TRUE(outlined);
  EXPECT_TRUE(titled);
}

// Texture mapping.

struct TTextured {
  // A ScaleFactor of 0 is set, as in the other tests, and the globe is left to fit the map to the
  // window.
  TTextured(const char *model, int w = 200, int h = 100) : G(w, h) {
    G.Globe.Projection().SetProjectionClass(model);
    G.Globe.Projection().SetScaleFactor(0);
  }
  // The white fill is made under an attached memory DC, which is detached again before the
  // callback draws; the copy returned holds both.
  QImage Draw(const std::function<void(TGlobeCanvas &)> &draw) {
    TGlobeCanvas &c = G.Globe.GlobeCanvas();
    c.AttachMemoryDC();
    c.FillRect(QRect(0, 0, c.Width, c.Height), Qt::white);
    c.Detach();
    draw(c);
    return c.Bitmap().copy();
  }
  TTestGlobe G;
};

int CountNot(const QImage &image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += image.pixelColor(x, y) != colour;
  return n;
}

TEST(TextureMapping, AWholeTextureCoversTheFlatMap) {
  TTextured t("TCartesianPrj");
  TTextureData texture;
  // A 36×18 texture whose colour index in each column is 10 + x, so indices run from 10 to 45.
  texture.LoadFromBytes(MakeBmp8(36, 18, [](int x, int) { return 10 + x; }));
  const QImage image = t.Draw([&](TGlobeCanvas &c) { c.DrawTexture(texture); });
  EXPECT_GT(CountNot(image, Qt::white), image.width() * image.height() * 8 / 10);
  // With a transparent index, those texels leave the picture as it was.
  texture.TransparentIndex = 10 + 18;
  const QImage holed = t.Draw([&](TGlobeCanvas &c) { c.DrawTexture(texture); });
  EXPECT_LT(CountNot(holed, Qt::white), CountNot(image, Qt::white));
  EXPECT_EQ(holed.pixelColor(100, 50), QColor(Qt::white));
}

TEST(TextureMapping, ATextureAcrossTheDateLineIsDrawn) {
  TTextured t("TCartesianPrj");
  TTextureData texture;
  texture.LoadFromBytes(MakeBmp8(8, 8, [](int, int) { return 200; }));
  // Tie points put texel (0,0) at 170°E 20°N and texel (7,7) at 170°W 20°S, so the 8×8 texture
  // spans the date line.
  texture.SetTiePoint(170 * D, 20 * D, 0, 0);
  texture.SetTiePoint(-170 * D, -20 * D, 7, 7);
  const QImage image = t.Draw([&](TGlobeCanvas &c) { c.DrawTexture(texture); });
  // Both sides of the map show it; the middle does not.
  EXPECT_NE(image.pixelColor(198, 50), QColor(Qt::white));
  EXPECT_NE(image.pixelColor(1, 50), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::white));
}

TEST(TextureMapping, TriangleEdgeCases) {
  TTextureData texture;
  texture.LoadFromBytes(MakeBmp8(8, 8, [](int, int) { return 100; }));
  {
    // A flat triangle across the map's edge is not drawn.
    TTextured t("TCartesianPrj");
    const QImage image = t.Draw([&](TGlobeCanvas &c) {
      // Two corners at 170° and one at -170° would join across the map's edge, so the triangle is
      // skipped rather than drawn across the whole map.
      c.DrawTexturedTriangle(MakeGlobePoint(170 * D, 10 * D), MakeGlobePoint(-170 * D, 10 * D),
                             MakeGlobePoint(170 * D, -10 * D), texture);
    });
    EXPECT_EQ(CountNot(image, Qt::white), 0);
  }
  {
    // A corner on the far side of the globe: nothing drawn.
    TTextured t("TSphericalPrj");
    // With no rotation, 170° longitude lies on the hidden hemisphere, and one hidden corner stops
    // the whole triangle.
    t.G.Globe.Projection().SetValue(ppXRotation, 0);
    const QImage image = t.Draw([&](TGlobeCanvas &c) {
      c.DrawTexturedTriangle(MakeGlobePoint(0, 0), MakeGlobePoint(10 * D, 0),
                             MakeGlobePoint(170 * D, 0), texture);
    });
    EXPECT_EQ(CountNot(image, Qt::white), 0);
  }
  {
    // A horizontal top edge: drawn from the top row, the lowest row left out.
    TTextured t("TCartesianPrj");
    TGlobeProjection &p = t.G.Globe.Projection();
    // With the view centred on 0,0 and the origin at pixel (100, 50), each corner's pixel follows
    // from its degrees; the tie points spread the texture over ±20°, which contains the triangle.
    p.SetScaleFactor(1.0L / D);
    p.SetOrigins({100, 50});
    p.SetCenterLongitude(0);
    p.SetCenterLatitude(0);
    texture.SetTiePoint(-20 * D, 20 * D, 0, 0);
    texture.SetTiePoint(20 * D, -20 * D, 7, 7);
    const QImage image = t.Draw([&](TGlobeCanvas &c) {
      c.DrawTexturedTriangle(MakeGlobePoint(-10 * D, 10 * D), MakeGlobePoint(10 * D, 10 * D),
                             MakeGlobePoint(0, -10 * D), texture);
    });
    TScreenPoint top, bottom;
    p.LonLatToScreenPoint(0, 10 * D, top);
    p.LonLatToScreenPoint(0, -10 * D, bottom);
    // The top edge at 10°N is drawn, the apex pixel at 10°S is left out, and two rows above the
    // apex the triangle is drawn again.
    EXPECT_NE(image.pixelColor(top.X, top.Y), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(bottom.X, bottom.Y), QColor(Qt::white));
    EXPECT_NE(image.pixelColor(bottom.X, bottom.Y - 2), QColor(Qt::white));
  }
}
} // namespace
