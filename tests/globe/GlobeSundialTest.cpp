// Day and night over the globe, the sub-solar point, the scale bar and the
// readouts of the Sundial and Location pages' globes.
#include "GlobeTestSupport.h"

#include "globe/control/Sundial.h"

#include <QPainter>
#include <gtest/gtest.h>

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
