// Globe units, the point and chain stores, textures, the projection models and
// the projection object.
#include "GlobeTestSupport.h"

#include "globe/geometry/PointBuffer.h"
#include "globe/geometry/TextureData.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// D is one degree in globe units. The cases below put it at 5,400,000: 0.5/3600 of a degree gives
// 750 units, and 750 × 7200 = 5,400,000.
constexpr int32_t D = GU_DEGREE;

// Whole turns are removed, but the result is not folded into ±180°. So 400° gives 40°
// (216,000,000), 720.5° gives 0.5°, and 359.5° stays 1,941,300,000. Negative input keeps its sign.
TEST(GlobeUnits, DegreesToGlobeUnitsKeepsSignAndFoldsWholeTurns) {
  struct {
    long double Degrees;
    int32_t Units;
  } cases[] = {{-30.5L, -164'700'000}, {400, 216'000'000}, {360, 0},
               {720.5L, 2'700'000},    {0.5L / 3600, 750}, {-0.25L, -1'350'000},
               {359.5L, 1'941'300'000}};
  for (const auto &c : cases)
    EXPECT_EQ(DegreesToGlobeUnits(c.Degrees), c.Units) << double(c.Degrees);
  // Just under a full turn stays just under 360 × 5,400,000 = 1,944,000,000 rather than wrapping
  // to zero.
  EXPECT_GT(DegreesToGlobeUnits(359.999L), 1'943'000'000);
  EXPECT_LT(DegreesToGlobeUnits(-359.999L), -1'943'000'000);
  EXPECT_EQ(DegreesToGlobeUnits(1e300L), 0); // no overflow on hostile input
}

// Upper-case fields print the magnitude with an N/S hemisphere letter, or a sign when there is no
// letter. 182,000,250 units is 33.7037°, read as 33° 42' 13". Lower-case fields give -1 00 for
// -5,400,000 unless %n or %e adds S or W. %% prints a percent sign, and 100 units rounds down to 0
// degrees.
TEST(GlobeUnits, AngleTextWithAndWithoutHemisphere) {
  struct {
    int32_t Value;
    const char *Pattern, *Text;
  } cases[] = {{182'000'250, "%D %M %S %N", "33 42 13 N"},
               {-182'000'250, "%D %M %S %N", "33 42 13 S"},
               {-182'000'250, "%D %M %S", "-33 42 13"},
               {-5'400'000, "%d %m", "-1 00"},
               {-5'400'000, "%d %m %n", "1 00 S"},
               {-5'400'000, "%d %m %e", "1 00 W"},
               {100, "%d%%", "0%"}};
  for (const auto &c : cases)
    EXPECT_EQ(GlobeAngleText(c.Value, QString::fromLatin1(c.Pattern)), QString::fromLatin1(c.Text))
        << c.Pattern;
}

// 180° is 972,000,000 units. One unit past it is still kept; two units past it are moved by a
// whole turn of 1,944,000,000, so 972,000,002 becomes -971,999,998.
TEST(GlobeUnits, WrapLongitudeFoldsOnceIntoRange) {
  EXPECT_EQ(WrapLongitude(972'000'001), 972'000'001);
  EXPECT_EQ(WrapLongitude(972'000'002), -971'999'998);
  EXPECT_EQ(WrapLongitude(-972'000'002), 971'999'998);
  // Values far outside one turn, such as INT32_MAX, must still land within the same ±972,000,001
  // bound.
  for (int64_t v : {int64_t(INT32_MAX), int64_t(INT32_MIN), int64_t(0), int64_t(1'500'000'000)}) {
    const int32_t w = WrapLongitude(v);
    EXPECT_LE(std::abs(int64_t(w)), 972'000'001) << v;
  }
  // A span from a longitude to itself counts as 1. From 170° to -170° it runs east across the date
  // line, giving 20° rather than 340°.
  EXPECT_EQ(LongitudeSpan(5, 5), 1);
  EXPECT_EQ(LongitudeSpan(170 * D, -170 * D), 20 * D);
}

// Unit names map to enum values, and unknown or empty names raise. Number parsing takes only a
// plain decimal with a point, so comma decimals, trailing text, nan, inf and a doubled sign all
// raise.
TEST(GlobeUnits, UnitsAndHostileText) {
  EXPECT_EQ(StrToUnits("km"), Kilometer);
  EXPECT_EQ(StrToUnits("T"), Third);
  EXPECT_THROW(StrToUnits("furlong"), EGlobeException);
  EXPECT_THROW(StrToUnits(""), EGlobeException);
  EXPECT_DOUBLE_EQ(double(StrToExtended("-12.5")), -12.5);
  for (const char *bad : {"1,5", "", "abc", "1.5x", "nan", "inf", "--1"})
    EXPECT_THROW(StrToExtended(QString::fromLatin1(bad)), EGlobeException) << bad;
  // A nautical mile is 90,000 units, one sixtieth of the 5,400,000-unit degree; pixel distances
  // pass through unchanged.
  EXPECT_EQ(DistanceToGlobeUnits(NauticalMile, 1), 90'000);
  EXPECT_EQ(GlobeUnitsToDistance(12345, Pixel), 12345.0L);
}

// Boxes at 170°..175° and -175°..-170° join into a 20° box starting at 170°. It covers -178° but
// not 0°. Joining with an empty GRect returns the other box unchanged.
TEST(GlobeUnits, UnionAcrossTheDateLineTakesTheNarrowSpan) {
  const GRect east = MakeGRect(170 * D, 0, 5 * D, D), west = MakeGRect(-175 * D, 0, 5 * D, D);
  const GRect u = UnionGRect(east, west);
  EXPECT_EQ(u.Left, 170 * D);
  EXPECT_EQ(u.Width, 20 * D);
  EXPECT_TRUE(GRectContainsPoint(MakeGlobePoint(-178 * D, D / 2), u));
  EXPECT_FALSE(GRectContainsPoint(MakeGlobePoint(0, D / 2), u));
  EXPECT_EQ(UnionGRect(GRect(), east), east);
}

// The point must lie within the tolerance of the segment between its ends. (11,0) lies one past
// the end of (0,0)-(10,0) and misses even with a tolerance of 5. A zero-length segment matches
// nothing, even at a distance of about 4.24 with a tolerance of 5.
TEST(GlobeUnits, PointNearSegmentIgnoresPointsBeyondTheEnds) {
  EXPECT_TRUE(PointNearSegment(5, 1, 0, 0, 10, 0, 2));
  EXPECT_FALSE(PointNearSegment(11, 0, 0, 0, 10, 0, 5));
  EXPECT_FALSE(PointNearSegment(0, 0, 3, 3, 3, 3, 5));
}

// Builds a chain from (longitude, latitude) pairs in degrees, in the given order.
TPointStore Chain(std::initializer_list<std::pair<double, double>> degrees) {
  TPointStore s;
  for (auto [lon, lat] : degrees)
    s.AddPoint(DegreesToGlobePoint(lon, lat));
  return s;
}

// Points circling the pole span every longitude, so the bounds take the full width from just
// inside -180° instead of a narrow span. The square across the date line gets a 20° box from 170°
// and a centroid near ±180°, 15°. A two-point chain has zero area, and its centroid falls back to
// the midpoint, (D + 2D)/2 in longitude.
TEST(PointStore, BoundsAroundAPoleAndAcrossTheDateLine) {
  TPointStore ring;
  for (int lon = -180; lon < 180; lon += 30)
    ring.AddPoint(DegreesToGlobePoint(lon, 80));
  EXPECT_EQ(ring.Bounds().Left, -971'999'999);
  EXPECT_EQ(ring.Bounds().Width, 1'943'999'998);
  TPointStore square = Chain({{170, 10}, {-170, 10}, {-170, 20}, {170, 20}});
  EXPECT_EQ(square.Bounds().Left, 170 * D);
  EXPECT_EQ(square.Bounds().Width, 20 * D);
  long double area;
  GlobePoint c;
  square.Centroid(area, c);
  EXPECT_NEAR(std::abs(c.Longitude), 180.0 * D, D / 100.0);
  EXPECT_NEAR(c.Latitude, 15.0 * D, D / 10.0);
  TPointStore two = Chain({{1, 1}, {2, 4}});
  two.Centroid(area, c);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(c.Longitude, (D + 2 * D) / 2);
}

// Switching height storage off drops the heights, so turning it back on reads 0 rather than 77.
// Asking for chain 5 grows the store to six entries and leaves slots 0 to 4 empty.
TEST(PointStore, HeightsAndChainsGrowAsTold) {
  TPointStore s;
  s.SetStoreHeight(true);
  s.AddPoint({D, D, 77});
  EXPECT_EQ(s.GetPoint(0).Height, 77);
  s.SetStoreHeight(false);
  s.SetStoreHeight(true);
  EXPECT_EQ(s.GetPoint(0).Height, 0);
  TChainStore chains;
  chains.Chain(5);
  EXPECT_EQ(chains.Count(), 6);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(chains.ChainAt(i), nullptr) << i;
  // The 3D cache is shared with keep and dropped by any change.
  auto kept = s.Get3DPoints(true);
  EXPECT_EQ(s.Get3DPoints(true), kept);
  s.OffsetPoints(1, 1, 0);
  EXPECT_FALSE(s.Has3DCache());
}

TEST(PointStore, PointInPolygonVertexRule) {
  // A vertex exactly on the test latitude counts for the edge going north of it.
  TPointStore tri = Chain({{0, 0}, {10, 10}, {20, 0}});
  EXPECT_TRUE(tri.PointInPolygon(10 * D, 5 * D, 3));
  EXPECT_FALSE(tri.PointInPolygon(30 * D, 5 * D, 3));
  // Test latitude through the apex: the two edges end there going south, so the
  // point left of the apex is outside.
  EXPECT_FALSE(tri.PointInPolygon(5 * D, 10 * D, 3));
  // An edge along the test latitude never counts: the bottom edge at 0.
  EXPECT_TRUE(tri.PointInPolygon(10 * D, 0, 3));
  EXPECT_FALSE(tri.PointInPolygon(-5 * D, 0, 3));
}

// MakeBmp8 fills texel (x, row) with x + 10 × row, so (3, 1) holds 13. Column 4 lies past the
// four-texel row and reads -1, and a palette index of 300 reads as black.
TEST(Texture, LoadsAnEightBitBitmapAndRefusesOthers) {
  TTextureData t;
  t.LoadFromBytes(MakeBmp8(4, 2, [](int x, int row) { return x + 10 * row; }));
  ASSERT_TRUE(t.HasTexture());
  EXPECT_EQ(t.RowBytes(), 4);
  EXPECT_EQ(t.TexelAt(3, 1), 13);
  EXPECT_EQ(t.TexelAt(4, 0), -1);
  EXPECT_EQ(t.PaletteIndex(qRgb(13, 242, 6)), 13);
  EXPECT_EQ(t.PaletteColor(300), qRgb(0, 0, 0));
  // A 24-bit bitmap, a bad size and a truncated file raise and leave no texture.
  QByteArray bits24 = MakeBmp8(4, 2, [](int, int) { return 0; });
  // In the standard bitmap header, byte 28 is the bit count, byte 18 the low byte of the width and
  // byte 23 the top byte of the height.
  bits24[28] = 24;
  QByteArray zeroWidth = MakeBmp8(4, 2, [](int, int) { return 0; });
  zeroWidth[18] = 0;
  QByteArray hugeHeight = MakeBmp8(4, 2, [](int, int) { return 0; });
  hugeHeight[23] = 0x7F;
  // Each bad image must raise and also clear the texture loaded before it, so an earlier good load
  // does not survive a failed one.
  for (const QByteArray &bad :
       {bits24, zeroWidth, hugeHeight, MakeBmp8(4, 2, [](int, int) { return 0; }).left(1000)}) {
    EXPECT_THROW(t.LoadFromBytes(bad), EGlobeException);
    EXPECT_FALSE(t.HasTexture());
  }
  // A missing file does not raise here; it only leaves no texture.
  t.LoadFromFile("/nonexistent/texture.bmp");
  EXPECT_FALSE(t.HasTexture());
}

// Projections.

TEST(Projection, ScaleAndValueRules) {
  // The scale is clamped to the zoom range: 5 drops to 3 by default, and once the range is
  // 1e-7..1e-6 a request of 1e-5 lands on 1e-6. Maximum latitude caps at 90, a zero minimum zoom
  // becomes 3e-8, Y rotation wraps 190 to -170 and X rotation caps at 90.
  TTestGlobe g;
  TGlobeProjection &p = g.Globe.Projection();
  p.SetScaleFactor(5);
  EXPECT_EQ(p.ScaleFactor, 3);
  p.SetValue(ppMinZoom, 1e-7L);
  p.SetValue(ppMaxZoom, 1e-6L);
  p.SetScaleFactor(1e-5L);
  EXPECT_NEAR(double(p.ScaleFactor), 1e-6, 1e-15);
  p.SetValue(ppMaxLatitude, 100);
  EXPECT_EQ(p.MaxLatitude, 90);
  p.SetValue(ppMinZoom, 0);
  EXPECT_NEAR(double(p.MinZoom), 3e-8, 1e-20);
  p.SetValue(ppYRotation, 190);
  EXPECT_EQ(p.YRotation, -170);
  p.SetValue(ppXRotation, 120);
  EXPECT_EQ(p.XRotation, 90);
  // Naming a class that is not a projection, or an unknown class, raises and keeps the spherical
  // model. Names match without regard to case, and naming the current class keeps the same model
  // object.
  EXPECT_THROW(p.SetProjectionClass("TGlobeLayer"), EGlobeException);
  EXPECT_THROW(p.SetProjectionClass("TNoSuchPrj"), EGlobeException);
  EXPECT_EQ(p.ProjectionClass(), "TSphericalPrj");
  auto *model = p.Model.get();
  p.SetProjectionClass("tsphericalprj");
  EXPECT_EQ(p.Model.get(), model);
}

// A scale of zero fits the globe. The origin moves to the centre of the 400 × 300 view, and the
// scale makes the sphere's diameter 300 pixels. The altitude then follows as 1 / (scale × tan
// 50°).
TEST(Projection, FitCentresTheWholeModel) {
  TTestGlobe g(400, 300);
  TGlobeProjection &p = g.Globe.Projection();
  p.SetScaleFactor(1e-7L);
  p.SetScaleFactor(0);
  EXPECT_EQ(p.XOrigin, 200);
  EXPECT_EQ(p.YOrigin, 150);
  EXPECT_NEAR(double(p.ScaleFactor), 300.0 / (2.0 * SphereRadius), 1e-15);
  EXPECT_EQ(p.Altitude, GRound(1 / (p.ScaleFactor * std::tan(50.0L * GlobePi / 180))));
}

// Every pixel on a 37 × 29 grid that hits the globe must map back within one pixel. Misses are
// skipped, and more than 50 hits are required, so a model that rejects most points still fails.
TEST(Projection, ScreenAndGlobePointsRoundTripOnEveryModel) {
  for (const char *model :
       {"TSphericalPrj", "TCartesianPrj", "TMercatorPrj", "TTestCartesianPrj"}) {
    TTestGlobe g(500, 400);
    TGlobeProjection &p = g.Globe.Projection();
    p.SetProjectionClass(model);
    p.SetScaleFactor(1e-6L);
    if (QLatin1String(model) == QLatin1String("TTestCartesianPrj"))
      p.SetValue(ppZRotation, 30);
    int checked = 0;
    for (int x = 10; x < 500; x += 37)
      for (int y = 10; y < 400; y += 29) {
        GlobePoint q;
        if (!p.ScreenToGlobePoint(x, y, q))
          continue;
        TScreenPoint s;
        p.GlobePointToScreen(q, s);
        EXPECT_LE(std::abs(s.X - x), 1) << model << " " << x << "," << y;
        EXPECT_LE(std::abs(s.Y - y), 1) << model << " " << x << "," << y;
        ++checked;
      }
    EXPECT_GT(checked, 50) << model;
  }
}

// The centre longitude set on each projection model must read back within 0.01°.
TEST(Projection, CentreSettersReadBackOnEveryModel) {
  for (const char *model :
       {"TSphericalPrj", "TCartesianPrj", "TMercatorPrj", "TTestCartesianPrj"}) {
    TTestGlobe g(500, 400);
    TGlobeProjection &p = g.Globe.Projection();
    p.SetProjectionClass(model);
    p.SetScaleFactor(2e-7L);
    p.SetCenterLongitude(10);
    EXPECT_NEAR(double(p.CenterLongitude()), 10.0, 0.01) << model;
  }
}

// Switching from spherical to Mercator keeps the centre longitude within 0.01° and the latitude
// within a looser 0.2°.
TEST(Projection, ModelChangeKeepsThePointUnderTheCentre) {
  TTestGlobe g(500, 400);
  TGlobeProjection &p = g.Globe.Projection();
  p.SetScaleFactor(1e-6L);
  p.SetCenterLongitude(25);
  p.SetCenterLatitude(40);
  const long double lon = p.CenterLongitude(), lat = p.CenterLatitude();
  p.SetProjectionClass("TMercatorPrj");
  EXPECT_NEAR(double(p.CenterLongitude()), double(lon), 0.01);
  EXPECT_NEAR(double(p.CenterLatitude()), double(lat), 0.2);
}

// With no X rotation, longitude 0 on the equator sits at the origin and 90° east sits on the limb,
// one screen radius to the right. 180° lies on the far side and gets no screen point.
TEST(Projection, OffGlobeCentreAndOrthographicCases) {
  TTestGlobe g(400, 400);
  TGlobeProjection &p = g.Globe.Projection();
  p.SetValue(ppXRotation, 0);
  auto &sphere = static_cast<TSphericalPrj &>(*p.Model);
  TScreenPoint s;
  EXPECT_TRUE(p.GlobePointToScreen(MakeGlobePoint(0, 0), s));
  EXPECT_EQ(s, (TScreenPoint{p.XOrigin, p.YOrigin}));
  EXPECT_TRUE(p.GlobePointToScreen(MakeGlobePoint(90 * D, 0), s));
  EXPECT_EQ(s.X, p.XOrigin + GRound(sphere.ScreenRadius));
  EXPECT_FALSE(p.GlobePointToScreen(MakeGlobePoint(180 * D, 0), s));
  // A point 10 km up just behind the limb shows beyond the disc.
  EXPECT_TRUE(p.GlobePointToScreen(
      MakeGlobePointH(90 * D + D / 50, 0, DistanceToGlobeUnits(Kilometer, 10)), s));
  GlobePoint q;
  // A pixel at the floored radius still hits the disc; two pixels further out it misses.
  const int r = int(std::floor(double(sphere.ScreenRadius)));
  EXPECT_TRUE(p.ScreenToGlobePoint(p.XOrigin + r, p.YOrigin, q));
  EXPECT_FALSE(p.ScreenToGlobePoint(p.XOrigin + r + 2, p.YOrigin, q));
  EXPECT_EQ(q.Latitude, 972'000'000);
  // Zoomed and panned into space: the centre reads as no place.
  p.SetScaleFactor(1e-5L);
  // With the origin panned 100,000 pixels away at high zoom, no globe point lies under the centre,
  // and both centre readings return INT32_MAX.
  p.SetOrigin(ppXOrigin, -100'000);
  EXPECT_EQ(p.CenterLatitude(), 2147483647);
  EXPECT_EQ(p.CenterLongitude(), 2147483647);
}

// The inverse must undo a 40° Z turn on the test cartesian model. At scale 1e-6 a pixel covers
// 1,000,000 units, so the 2 / 1e-6 tolerance is two pixels.
TEST(Projection, TurnedCartesianInverseUndoesTheTurn) {
  TTestGlobe g(400, 400);
  TGlobeProjection &p = g.Globe.Projection();
  p.SetProjectionClass("TTestCartesianPrj");
  p.SetValue(ppZRotation, 40);
  p.SetScaleFactor(1e-6L);
  const GlobePoint in = MakeGlobePoint(3 * D, 2 * D);
  TScreenPoint s;
  ASSERT_TRUE(p.GlobePointToScreen(in, s));
  GlobePoint out;
  ASSERT_TRUE(p.ScreenToGlobePoint(s.X, s.Y, out));
  EXPECT_NEAR(out.Longitude, in.Longitude, 2 / 1e-6);
  EXPECT_NEAR(out.Latitude, in.Latitude, 2 / 1e-6);
}

// At latitude 90°, Mercator must still give a finite Y instead of one running toward minus
// infinity.
TEST(Projection, MercatorClampsThePoleAndRectVisibilityTriesBothSides) {
  TTestGlobe g(400, 400);
  TGlobeProjection &p = g.Globe.Projection();
  p.SetProjectionClass("TMercatorPrj");
  p.SetScaleFactor(1e-7L);
  TScreenPoint s;
  EXPECT_TRUE(p.LonLatToScreenPoint(0, GU_90DEGREE, s));
  EXPECT_GT(s.Y, -100000);
  // A rectangle from 170°E 20° wide is seen through its part beyond 180°.
  p.SetCenterLongitude(-175);
  p.SetScaleFactor(2e-6L);
  p.SetCenterLongitude(-175);
  p.SetCenterLatitude(0);
  TGlobeObjectStateSet state = 0;
  EXPECT_TRUE(p.Model->RectVisibility(MakeGRect(170 * D, 0, 20 * D, D), state));
  EXPECT_TRUE(state & osFace);
}

// The model's own drawing, through a recording canvas.

TEST(ProjectionDrawing, SurfaceOutlinesAndOctahedronDepth) {
  // The third argument gives the globe a recording canvas, so drawing calls can be counted.
  // Without a texture, the sphere's outline is one 90-point polygon and the cartesian frame is one
  // 108-point polygon.
  TTestGlobe g(400, 300, true);
  TGlobeProjection &p = g.Globe.Projection();
  p.Model->PaintSurface();
  ASSERT_EQ(g.Recorder().Count(TRecordedOp::Polygon), 1);
  EXPECT_EQ(g.Recorder().Ops[0].Points.size(), 90u);
  g.Recorder().Ops.clear();
  p.SetProjectionClass("TCartesianPrj");
  p.SetScaleFactor(1e-7L);
  p.Model->PaintSurface();
  ASSERT_EQ(g.Recorder().Count(TRecordedOp::Polygon), 1);
  EXPECT_EQ(g.Recorder().Ops[0].Points.size(), 108u);
  // With a texture the sphere is cut into triangles, deeper as the scale grows;
  // only the visible half is subdivided to the end.
  p.SetProjectionClass("TSphericalPrj");
  g.Globe.SurfaceTexture.LoadFromBytes(MakeBmp8(16, 8, [](int x, int) { return x; }));
  int previous = 0;
  // Each larger scale must give strictly more triangles than the one before it.
  for (long double scale : {1e-7L, 1e-6L, 5e-6L}) {
    g.Recorder().Ops.clear();
    p.SetScaleFactor(scale);
    p.Model->PaintSurface();
    const int triangles = g.Recorder().Count(TRecordedOp::Triangle);
    EXPECT_GT(triangles, previous) << double(scale);
    previous = triangles;
  }
  g.Recorder().Ops.clear();
  p.SetScaleFactor(1e-7L);
  p.Model->PaintSurface();
  // Depth 3 on the near hemisphere: at most 8 × 4³ triangles.
  EXPECT_LE(g.Recorder().Count(TRecordedOp::Triangle), 8 * 64);
  // The floor is 128, half of the 4 × 64 = 256 triangles on four faces at depth 3.
  EXPECT_GE(g.Recorder().Count(TRecordedOp::Triangle), 4 * 64 / 2);
}

// A 30° step gives 360 / 30 = 12 meridians.
TEST(ProjectionDrawing, GraticuleDrawsMeridiansAndParallels) {
  TTestGlobe g(400, 300, true);
  TGlobeProjection &p = g.Globe.Projection();
  p.SetProjectionClass("TCartesianPrj");
  p.SetScaleFactor(0);
  g.Globe.SetGraticuleLongitudeStep(30);
  g.Globe.SetGraticuleLatitudeStep(30);
  p.Model->PaintGraticule();
  // 12 meridians, then 0, 30, 60 degrees each drawn north and south in two halves.
  EXPECT_EQ(g.Recorder().Count(TRecordedOp::Polyline), 12 + 3 * 2 * 2);
  // A 90° latitude step is refused, so the step stays 30. A step of zero drops the parallels and
  // leaves only the 12 meridians.
  g.Globe.SetGraticuleLatitudeStep(90);
  EXPECT_EQ(g.Globe.GraticuleLatitudeStep(), 30);
  g.Globe.SetGraticuleLatitudeStep(0);
  g.Recorder().Ops.clear();
  p.Model->PaintGraticule();
  EXPECT_EQ(g.Recorder().Count(TRecordedOp::Polyline), 12);
}
} // namespace

namespace {
// At scale 2.9e-7 a degree is 2.9e-7 × 5,400,000 ≈ 1.566 pixels, so the half-pixel tolerance is
// about 0.32° of latitude.
TEST(Projection, MercatorCentreLatitudeReadsBack) {
  TTestGlobe g(528, 253);
  TGlobeProjection &p = g.Globe.Projection();
  p.SetProjectionClass("TMercatorPrj");
  p.SetScaleFactor(2.9e-7L);
  p.SetCenterLongitude(0);
  // The origin is a whole pixel: at this scale a pixel is 0.64° of longitude.
  const double halfPixel = 0.5 / (2.9e-7 * GU_DEGREE);
  p.SetCenterLatitude(16);
  EXPECT_NEAR(double(p.CenterLatitude()), 16.0, halfPixel);
  // Far from the equator one turn misses by degrees; the turns are repeated.
  p.SetCenterLatitude(70);
  EXPECT_NEAR(double(p.CenterLatitude()), 70.0, halfPixel);
}
} // namespace
