// Day and night over the globe, the sub-solar point, the scale bar and the
// readouts of the Sundial and Location pages' globes.
#include "GlobeTestSupport.h"

#include "globe/control/Sundial.h"
#include "globe/geometry/PointBuffer.h"
#include "globe/projections/GlobeProjection.h"
#include "globe/projections/ProjectionModels.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace {
constexpr int32_t D = GU_DEGREE;

double Utc(int year, int month, int day, int hour, int minute = 0) {
  return DateTimeToDays(QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC));
}

TEST(Sundial, SubSolarPointAtTheSolstice) {
  const GlobePoint noon = SubSolarPoint(Utc(2024, 12, 21, 12));
  EXPECT_EQ(noon.Longitude, 0);
  EXPECT_NEAR(double(noon.Latitude) / D, -23.44, 0.02); // 366 days after the last solstice
  const GlobePoint midnight = SubSolarPoint(Utc(2024, 12, 21, 0));
  EXPECT_EQ(std::abs(midnight.Longitude), GU_180DEGREE);
  // An hour later the sun stands 15° further west.
  EXPECT_EQ(SubSolarPoint(Utc(2024, 6, 1, 13)).Longitude, -15 * D);
}

// A grey globe shaded at one instant; every pixel checked against its angular
// distance from the sub-solar point.
struct TShadedGlobe {
  explicit TShadedGlobe(int step = 1, bool everyPixel = false) : G(300, 300) {
    G.Globe.Projection().SetValue(ppXRotation, 10);
    TGlobeCanvas &c = G.Globe.GlobeCanvas();
    c.Bitmap().fill(QColor(200, 200, 200));
    Sun = SubSolarPoint(When);
    if (everyPixel)
      ShadeDayAndNightEveryPixel(G.Globe, 0, 0, When);
    else
      EXPECT_EQ(ShadeDayAndNight(G.Globe, 0, 0, step, When), Sun);
  }
  double When = Utc(2024, 3, 2, 10, 30);
  GlobePoint Sun;
  TTestGlobe G;
};

TEST(Sundial, DayTwilightAndNightByTheSunsDistance) {
  TShadedGlobe s;
  const Vector3 sun = UnitVectorOf(s.Sun);
  const QImage &image = s.G.Globe.GlobeCanvas().Bitmap();
  int checked[3] = {0, 0, 0};
  for (int y = 0; y < 300; y += 3)
    for (int x = 0; x < 300; x += 3) {
      GlobePoint q;
      if (!s.G.Globe.Projection().ScreenToGlobePoint(x, y, q)) {
        EXPECT_EQ(image.pixelColor(x, y), QColor(200, 200, 200));
        continue;
      }
      const double angle = double(ArcCos(Dot(UnitVectorOf(q), sun))) * 180 / M_PI;
      const QColor c = image.pixelColor(x, y);
      if (angle < 89.8) {
        EXPECT_EQ(c, QColor(200, 200, 200)) << angle;
        ++checked[0];
      } else if (angle > 90.2 && angle < 95.8) {
        EXPECT_EQ(c, QColor(150, 150, 150)) << angle; // a quarter toward black
        ++checked[1];
      } else if (angle > 96.2) {
        EXPECT_EQ(c, QColor(100, 100, 100)) << angle; // half way
        ++checked[2];
      }
    }
  for (int n : checked)
    EXPECT_GT(n, 20);
}

TEST(Sundial, TheSampledScanEqualsAPixelByPixelPass) {
  TShadedGlobe sampled, every(1, true);
  EXPECT_EQ(sampled.G.Globe.GlobeCanvas().Bitmap(), every.G.Globe.GlobeCanvas().Bitmap());
}

// The shading as it was first written, slow and plain: the sampled scan with
// every sample taken through the model's own screen-to-globe conversion (long
// double angles), the sphere point of the rounded longitude and latitude, and
// each channel moved with MulDiv.
void ShadeLikeTheFirstVersion(TCustomGlobe4 &globe, TColor night, TColor twilight, int step,
                              double utc) {
  TCustomProjectionModel &model = *globe.Projection().Model;
  QImage &picture = globe.GlobeCanvas().Bitmap();
  const TSpherePoint s = SpherePoint(SubSolarPoint(utc).Longitude, SubSolarPoint(utc).Latitude, 0);
  const double k = 6.464181983788284e-09, sun[3] = {s.X * k, s.Y * k, s.Z * k};
  const int width = std::min(globe.GlobeCanvas().Width, picture.width());
  const int height = std::min(globe.GlobeCanvas().Height, picture.height());
  auto classify = [&](int x, int y) {
    if (!model.ScreenToLonLat(x, y, 0))
      return 0;
    const TSpherePoint p = SpherePoint(PointBuffer[0].X, PointBuffer[0].Y, 0);
    const double d = p.X * sun[0] + p.Y * sun[1] + p.Z * sun[2];
    return d > 0 ? 1 : d >= -64'800'000 ? 3 : 2;
  };
  auto shade = [&](int x, int y, int cls) {
    if (cls < 2)
      return;
    const QColor t = ToQColor(cls == 2 ? night : twilight);
    const int divisor = cls == 2 ? 2 : 4;
    QRgb &pixel = reinterpret_cast<QRgb *>(picture.scanLine(y))[x];
    auto move = [divisor](int c, int target) { return c + MulDiv(1, target - c, divisor); };
    pixel = qRgb(move(qRed(pixel), t.red()), move(qGreen(pixel), t.green()),
                 move(qBlue(pixel), t.blue()));
  };
  auto both = [&](int x, int y) {
    const int c = classify(x, y);
    shade(x, y, c);
    return c;
  };
  const int p = std::max(step, 1);
  for (int y = 0, row = 0; y < height; y += p, ++row) {
    const int x0 = row % 2 == 0 ? 0 : p / 2;
    if (x0 >= width)
      continue;
    int previous = both(x0, y), last = x0;
    for (int x = x0 + 16 * p; x < width; x += 16 * p) {
      const int c = both(x, y);
      for (int k = 1; k <= 15; ++k)
        if (c != previous)
          both(x - k * p, y);
        else
          shade(x - k * p, y, c);
      previous = c;
      last = x;
    }
    for (int x = last + p; x < width; x += p)
      both(x, y);
  }
}

// A picture in which every channel takes many values, so that each one's move
// toward the night and twilight colours is checked.
void FillWithColours(TCustomGlobe4 &globe) {
  QImage &picture = globe.GlobeCanvas().Bitmap();
  for (int y = 0; y < picture.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      line[x] = qRgb((x * 7 + y * 3) & 255, ((x * 13) ^ (y * 5)) & 255, (x + y * 11) & 255);
  }
}

struct TShadingView {
  const char *Name;
  int Width, Height;
  const char *Model;
  long double Scale; // 0 fits the whole globe or map
  double CentreLatitude, CentreLongitude, Utc;
  TColor Night = 0, Twilight = 0;
  int Step = 1;
};

// The fast shading paints the very pixels of the first version (not merely
// within the one colour unit the render path is allowed).
struct TComparison {
  int Largest = 0;   // channel difference between the fast shading and the first version's
  int Differing = 0; // pixels that differ at all
  int Shaded = 0;    // pixels the first version changed
};

TComparison CompareWithFirstVersion(const TShadingView &v) {
  TTestGlobe g(v.Width, v.Height);
  TGlobeProjection &p = g.Globe.Projection();
  p.SetProjectionClass(QString::fromLatin1(v.Model));
  p.SetScaleFactor(v.Scale);
  p.SetCenterLongitude(v.CentreLongitude);
  p.SetCenterLatitude(v.CentreLatitude);
  FillWithColours(g.Globe);
  const QImage before = g.Globe.GlobeCanvas().Bitmap().copy();
  ShadeDayAndNight(g.Globe, v.Night, v.Twilight, v.Step, v.Utc);
  const QImage fast = g.Globe.GlobeCanvas().Bitmap().copy();
  g.Globe.GlobeCanvas().Bitmap() = before.copy();
  ShadeLikeTheFirstVersion(g.Globe, v.Night, v.Twilight, v.Step, v.Utc);
  const QImage &slow = g.Globe.GlobeCanvas().Bitmap();
  TComparison r;
  for (int y = 0; y < slow.height(); ++y)
    for (int x = 0; x < slow.width(); ++x) {
      const QRgb a = fast.pixel(x, y), b = slow.pixel(x, y);
      r.Shaded += b != before.pixel(x, y);
      const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
      r.Largest = std::max(r.Largest, d);
      r.Differing += d > 0;
    }
  return r;
}

TEST(Sundial, TheFastShadingPaintsWhatTheFirstVersionPainted) {
  const TShadingView views[] = {
      {"page globe", 528, 253, "TSphericalPrj", 0, 51.5, -0.12, Utc(2024, 3, 2, 10, 30)},
      {"page map", 528, 253, "TMercatorPrj", 2.9e-07L, 16, 0, Utc(2024, 7, 15, 6, 45)},
      {"full-screen globe", 1920, 1080, "TSphericalPrj", 0, 30, 140, Utc(2024, 12, 21, 18, 0)},
      {"full-screen map", 1920, 1080, "TMercatorPrj", 7.3209637e-07L, 16, 0,
       Utc(2024, 9, 22, 23, 59)},
      {"polar day over the pole", 600, 400, "TSphericalPrj", 0, 88, 20, Utc(2024, 6, 21, 3, 10)},
      {"polar night on the map", 640, 480, "TMercatorPrj", 4e-07L, 60, -100,
       Utc(2024, 12, 22, 15, 0)},
      {"equinox", 400, 300, "TSphericalPrj", 0, 0, -75, Utc(2025, 3, 20, 9, 1)},
      {"zoomed into the twilight", 500, 400, "TSphericalPrj", 2e-05L, 52, -82,
       Utc(2025, 3, 20, 0, 0)},
      {"plain map in colours", 700, 360, "TCartesianPrj", 3.5e-07L, 0, 170, Utc(2030, 1, 5, 4, 20),
       0x204080, 0xF0E0D0},
      {"globe in colours, step 3", 420, 420, "TSphericalPrj", 0, -35, 20, Utc(2001, 10, 31, 20, 5),
       0x00FF00, 0x123456, 3},
  };
  for (const TShadingView &v : views) {
    const TComparison c = CompareWithFirstVersion(v);
    EXPECT_EQ(c.Differing, 0) << v.Name << ": channels differ by up to " << c.Largest;
    EXPECT_GT(c.Shaded, 1000) << v.Name << ": too little shaded to show anything";
  }
}

// Views, sizes, moments and colours drawn at random; the seed is printed so a
// failure can be repeated.
TEST(Sundial, TheFastShadingMatchesTheFirstVersionInRandomViews) {
  const unsigned seed = unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
  std::mt19937 rng(seed);
  auto uniform = [&rng](double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(rng);
  };
  const char *models[] = {"TSphericalPrj", "TMercatorPrj", "TCartesianPrj", "TTestCartesianPrj"};
  int shadedViews = 0;
  for (int i = 0; i < 40; ++i) {
    TShadingView v{"random", int(uniform(1, 360)), int(uniform(1, 260)), models[rng() % 4],
                   0,        uniform(-90, 90),     uniform(-180, 180),   uniform(0, 73'000)};
    v.Scale = rng() % 3 == 0 ? 0.0L : (long double)(uniform(1e-7, 5e-6));
    v.Night = TColor(rng() & 0xFFFFFF);
    v.Twilight = TColor(rng() & 0xFFFFFF);
    v.Step = 1 + int(rng() % 3);
    const TComparison c = CompareWithFirstVersion(v);
    ASSERT_EQ(c.Differing, 0) << "seed " << seed << ", view " << i << " (" << v.Model << " "
                              << v.Width << "x" << v.Height << "): channels differ by up to "
                              << c.Largest;
    shadedViews += c.Shaded > 0;
  }
  EXPECT_GT(shadedViews, 10) << "seed " << seed;
}

TEST(Sundial, TheScaleBarChoosesItsUnit) {
  TTestGlobe g(400, 300);
  TGlobeProjection &p = g.Globe.Projection();
  struct {
    long double Scale;
    const char *Unit;
  } cases[] = {{1e-7L, "KM"}, {1e-3L, "M"}, {1.0L, "CM"}};
  for (const auto &c : cases) {
    p.SetScaleFactor(c.Scale);
    const TScaleBar bar = ScaleBarFor(g.Globe);
    EXPECT_TRUE(bar.Text.endsWith(QLatin1String(c.Unit))) << bar.Text.toStdString();
    EXPECT_EQ(DistanceUnitName(bar.Unit), QLatin1String(c.Unit));
  }
}

TEST(Sundial, ReadoutsAndCapitals) {
  EXPECT_EQ(CapitaliseWords("UNITED kingdom of GREAT britain"), "United Kingdom Of Great Britain");
  TTestGlobe g(200, 200);
  g.Globe.Projection().SetValue(ppXRotation, 0);
  const QString centre = CursorReadout(g.Globe, 100, 100);
  EXPECT_TRUE(centre.startsWith(QString::fromUtf8("0\u00B0 00' 00\" N"))) << centre.toStdString();
  // Off the globe there is nothing to read.
  EXPECT_TRUE(CursorReadout(g.Globe, 0, 0).isEmpty());
}
} // namespace
