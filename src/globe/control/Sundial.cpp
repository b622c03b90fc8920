#include "globe/control/Sundial.h"

#include "globe/canvas/GlobeCanvas.h"
#include "globe/canvas/RenderBands.h"
#include "globe/geometry/PointBuffer.h"
#include "globe/objects/Layers.h"
#include "globe/projections/GlobeProjection.h"
#include "globe/projections/ProjectionModels.h"

#include <array>
#include <cmath>
#include <typeinfo>
#include <vector>

double DateTimeToDays(const QDateTime &moment) {
  static const QDate epoch(1899, 12, 30);
  const QTime t = moment.time();
  return double(epoch.daysTo(moment.date())) + t.msecsSinceStartOfDay() / 86'400'000.0;
}

GlobePoint SubSolarPoint(double utcDays) {
  // Declination from the days since the previous December solstice, a cosine of
  // the tropical year (amplitude 23.44°); longitude from the time of day.
  static const QDate epoch(1899, 12, 30);
  const int64_t day = int64_t(std::floor(utcDays));
  const QDate date = epoch.addDays(day);
  const int64_t n = day - epoch.daysTo(QDate(date.year() - 1, 12, 21));
  const double d = std::atan(0.4333823 * std::cos(2 * M_PI * double(n) / 365.24225)) * 180 / M_PI;
  const int64_t s = GRound64((utcDays - std::floor(utcDays)) * 86400);
  const int64_t m = GRound64(s * 0.25) % 21600;
  return MakeGlobePoint(int32_t((10800 - m) * GU_MINUTE), -GRound(d * GU_DEGREE));
}

namespace {
// Pixel classes: 0 off the globe, 1 day, 2 night, 3 twilight.
constexpr double kTwilightLimit = -64'800'000;

int ClassOf(double d) {
  return d > 0 ? 1 : d >= kTwilightLimit ? 3 : 2;
}

// Whether a product with the sun taken without the rounding to whole globe
// units (a few units at most) could lie in another class than the rounded one;
// a product that is not a number counts as near.
bool NearAClassLimit(double d) {
  constexpr double kMargin = 64;
  return !(std::fabs(d) >= kMargin && std::fabs(d - kTwilightLimit) >= kMargin);
}

// The sun vector: the sphere point under the sun scaled to length 2.
std::array<double, 3> SunVector(const GlobePoint &sun) {
  const TSpherePoint s = SpherePoint(sun.Longitude, sun.Latitude, 0);
  const double k = 6.464181983788284e-09;
  return {s.X * k, s.Y * k, s.Z * k};
}

double SunDot(const TSpherePoint &p, const std::array<double, 3> &sun) {
  return p.X * sun[0] + p.Y * sun[1] + p.Z * sun[2];
}

// What each class does to a channel, c + MulDiv(1, t - c, divisor), for every c:
// the same rounding as the arithmetic, looked up.
struct TShadeTables {
  TShadeTables(TColor night, TColor twilight) {
    const QColor n = ToQColor(night), t = ToQColor(twilight);
    const int targets[2][3] = {{n.red(), n.green(), n.blue()}, {t.red(), t.green(), t.blue()}};
    for (int k = 0; k < 2; ++k)
      for (int channel = 0; channel < 3; ++channel)
        for (int c = 0; c < 256; ++c)
          Move[k][channel][c] = uint8_t(c + MulDiv(1, targets[k][channel] - c, k == 0 ? 2 : 4));
  }
  void Shade(QRgb &pixel, int cls) const {
    const auto &m = Move[cls == 2 ? 0 : 1];
    pixel = 0xFF000000u | uint32_t(m[0][qRed(pixel)]) << 16 | uint32_t(m[1][qGreen(pixel)]) << 8 |
            m[2][qBlue(pixel)];
  }
  uint8_t Move[2][3][256]; // night, twilight; red, green, blue
};

// Classifies through the projection's own screen-to-globe conversion, as any
// model allows, through the shared point buffer.
struct TProjectionClassifier {
  TProjectionClassifier(TCustomProjectionModel &model, const GlobePoint &sun)
      : Model(model), Sun(SunVector(sun)) {}
  int operator()(int x, int y) const {
    if (!Model.ScreenToLonLat(x, y, 0))
      return 0;
    return ClassOf(SunDot(SpherePoint(PointBuffer[0].X, PointBuffer[0].Y, 0), Sun));
  }
  TCustomProjectionModel &Model;
  std::array<double, 3> Sun;
};

// The orthographic globe inverted directly: the point under a pixel is the
// inverse rotation of (dx, dy, -sqrt(r² - dx² - dy²)), so its product with the
// sun is linear in those three without any angle. The conversion through
// longitude and latitude rounds them and the sphere point to whole globe units,
// which moves the product by a few units at most; a pixel whose product lies
// that near a class limit is classified the way the conversion does it.
struct TSphereClassifier {
  TSphereClassifier(const TSphericalPrj &model, const GlobePoint &sun)
      : Model(model), Sun(SunVector(sun)), XOrigin(model.Projection->XOrigin),
        YOrigin(model.Projection->YOrigin) {
    for (int i = 0; i < 3; ++i)
      W[i] = double(model.Inverse.M[0][i]) * Sun[0] + double(model.Inverse.M[1][i]) * Sun[1] +
             double(model.Inverse.M[2][i]) * Sun[2];
  }
  int operator()(int x, int y) const {
    const long double dx = (long double)x - XOrigin, dy = (long double)y - YOrigin;
    const long double c2 = Model.ScreenRadius2 - dx * dx - dy * dy;
    if (c2 < 0)
      return 0;
    const double d = W[0] * double(dx) + W[1] * double(dy) - W[2] * std::sqrt(double(c2));
    if (NearAClassLimit(d))
      return Exact(dx, dy, c2);
    return ClassOf(d);
  }
  int Exact(long double dx, long double dy, long double c2) const {
    const Vector3 v = MatrixTimesVectorRaw(Model.Inverse, {dx, dy, -std::sqrt(c2)});
    const int32_t lon = GRound(ArcTan2(v.X, v.Z) * GlobeUnitsPerRadian);
    const int32_t lat = GRound(ArcSin(v.Y / SphereRadius) * GlobeUnitsPerRadian);
    return ClassOf(SunDot(SpherePoint(lon, lat, 0), Sun));
  }
  const TSphericalPrj &Model;
  std::array<double, 3> Sun;
  double W[3];
  int32_t XOrigin, YOrigin;
};

// The flat maps whose longitude follows the column and latitude the row alone:
// the conversion is asked once per column (on the equator's row) and once per
// row (on the central meridian's column). The product with the sun is put
// together from their sines and cosines; near a class limit (where SpherePoint's
// rounding to whole units could matter) it is taken from SpherePoint itself.
struct TSeparableClassifier {
  TSeparableClassifier(TCustomProjectionModel &model, const GlobePoint &sun, int width, int height)
      : Sun(SunVector(sun)), Columns(size_t(width)), Rows(size_t(height)) {
    const int32_t x0 = model.Projection->XOrigin, y0 = model.Projection->YOrigin;
    const double r = double(SphereRadius);
    for (int x = 0; x < width; ++x)
      if (model.ScreenToLonLat(x, y0, 0)) {
        const int32_t lon = PointBuffer[0].X;
        const double a = double(lon * GU_TORADIANS);
        Columns[size_t(x)] = {true, lon, Sun[0] * std::sin(a) + Sun[2] * std::cos(a)};
      }
    for (int y = 0; y < height; ++y)
      if (model.ScreenToLonLat(x0, y, 0)) {
        const int32_t lat = PointBuffer[0].Y;
        const double a = double(lat * GU_TORADIANS);
        Rows[size_t(y)] = {true, lat, r * std::cos(a), r * std::sin(a) * Sun[1]};
      }
  }
  static bool Applies(const TCustomProjectionModel &model) {
    return typeid(model) == typeid(TCartesianPrj) || typeid(model) == typeid(TMercatorPrj);
  }
  int operator()(int x, int y) const {
    const TColumn &c = Columns[size_t(x)];
    const TRow &r = Rows[size_t(y)];
    if (!c.OnMap || !r.OnMap)
      return 0;
    const double d = r.RadiusCos * c.Across + r.Along;
    if (NearAClassLimit(d))
      return ClassOf(SunDot(SpherePoint(c.Longitude, r.Latitude, 0), Sun));
    return ClassOf(d);
  }
  struct TColumn {
    bool OnMap = false;
    int32_t Longitude = 0;
    double Across = 0; // the sun's part along the parallel through this meridian
  };
  struct TRow {
    bool OnMap = false;
    int32_t Latitude = 0;
    double RadiusCos = 0, Along = 0; // the parallel's radius; the sun's part along the axis
  };
  std::array<double, 3> Sun;
  std::vector<TColumn> Columns;
  std::vector<TRow> Rows;
};

// One row of the sampled scan: the first pixel classified, then one in 16, the
// skipped pixels classified again where the class changed between samples and
// shaded with the samples' class where it did not, the rest of the row pixel by
// pixel. Every pixel is shaded at most once.
template <class Classify>
void ScanRow(const Classify &classify, const TShadeTables &tables, QRgb *line, int y, int row,
             int p, int width) {
  auto classifyAndShade = [&](int x) {
    const int c = classify(x, y);
    if (c >= 2)
      tables.Shade(line[x], c);
    return c;
  };
  const int x0 = row % 2 == 0 ? 0 : p / 2;
  if (x0 >= width)
    return;
  int previous = classifyAndShade(x0);
  int last = x0;
  for (int x = x0 + 16 * p; x < width; x += 16 * p) {
    const int c = classifyAndShade(x);
    if (c != previous) {
      for (int k = 1; k <= 15; ++k)
        classifyAndShade(x - k * p);
    } else if (c >= 2) {
      for (int k = 1; k <= 15; ++k)
        tables.Shade(line[x - k * p], c);
    }
    previous = c;
    last = x;
  }
  for (int x = last + p; x < width; x += p)
    classifyAndShade(x);
}

struct TShadeTarget {
  uchar *Bits;
  qsizetype Stride;
  int Width, Height;
  QRgb *Line(int y) const { return reinterpret_cast<QRgb *>(Bits + y * Stride); }
};

// The scan of the rows [top, bottom) that the whole scan visits.
template <class Classify>
void ScanRows(const Classify &classify, const TShadeTables &tables, const TShadeTarget &t, int p,
              int top, int bottom) {
  for (int row = (top + p - 1) / p, y = row * p; y < bottom; y += p, ++row)
    ScanRow(classify, tables, t.Line(y), y, row, p, t.Width);
}

template <class Classify>
void ScanRows(const Classify &classify, const TShadeTables &tables, const TShadeTarget &t, int p) {
  ScanRows(classify, tables, t, p, 0, t.Height);
}

// The same scan with the rows split into bands worked at the same time; only
// for classifiers that read nothing shared while they run.
template <class Classify>
void ScanRowsInBands(const Classify &classify, const TShadeTables &tables, const TShadeTarget &t,
                     int p) {
  const int count = RenderBandCount(t.Height);
  RunRenderBands(count, [&](int band) {
    int top = 0, bottom = 0;
    RenderBandRows(band, count, t.Height, top, bottom);
    ScanRows(classify, tables, t, p, top, bottom);
  });
}

// The picture's pixels ready for direct writing, within the canvas's size.
TShadeTarget ShadeTarget(TGlobeCanvas &canvas) {
  QImage &picture = canvas.Bitmap();
  uchar *bits = picture.bits();
  return {bits, picture.bytesPerLine(), std::max(0, std::min(canvas.Width, picture.width())),
          std::max(0, std::min(canvas.Height, picture.height()))};
}
} // namespace

GlobePoint ShadeDayAndNight(TCustomGlobe4 &globe, TColor night, TColor twilight, int step,
                            double utcDays) {
  const GlobePoint sun = SubSolarPoint(utcDays);
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  canvas.BeginDirectPixels();
  const TShadeTarget target = ShadeTarget(canvas);
  const TShadeTables tables(night, twilight);
  const int p = std::max(step, 1);
  TCustomProjectionModel &model = *globe.Projection().Model;
  if (typeid(model) == typeid(TSphericalPrj))
    ScanRowsInBands(TSphereClassifier(static_cast<TSphericalPrj &>(model), sun), tables, target, p);
  else if (TSeparableClassifier::Applies(model))
    ScanRowsInBands(TSeparableClassifier(model, sun, target.Width, target.Height), tables, target,
                    p);
  else
    ScanRows(TProjectionClassifier(model, sun), tables, target, p);
  canvas.EndDirectPixels();
  return sun;
}

void ShadeDayAndNightByProjection(TCustomGlobe4 &globe, TColor night, TColor twilight, int step,
                                  double utcDays) {
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  canvas.BeginDirectPixels();
  const TShadeTarget target = ShadeTarget(canvas);
  ScanRows(TProjectionClassifier(*globe.Projection().Model, SubSolarPoint(utcDays)),
           TShadeTables(night, twilight), target, std::max(step, 1));
  canvas.EndDirectPixels();
}

void ShadeDayAndNightEveryPixel(TCustomGlobe4 &globe, TColor night, TColor twilight,
                                double utcDays) {
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  canvas.BeginDirectPixels();
  const TShadeTarget target = ShadeTarget(canvas);
  const TShadeTables tables(night, twilight);
  const TProjectionClassifier classify(*globe.Projection().Model, SubSolarPoint(utcDays));
  for (int y = 0; y < target.Height; ++y)
    for (int x = 0; x < target.Width; ++x)
      if (const int c = classify(x, y); c >= 2)
        tables.Shade(target.Line(y)[x], c);
  canvas.EndDirectPixels();
}

TScaleBar ScaleBarFor(const TCustomGlobe4 &globe) {
  TScaleBar bar;
  const int32_t inch = globe.Projection().GlobeUnitsPerInch();
  if (inch < DistanceToGlobeUnits(Kilometer, 10))
    bar.Unit = inch < DistanceToGlobeUnits(Meter, 10) ? CentiMeter : Meter;
  bar.Length = GRound(GlobeUnitsToDistance(inch, bar.Unit));
  bar.Text = QStringLiteral("%1 %2").arg(bar.Length).arg(DistanceUnitName(bar.Unit));
  return bar;
}

void DrawScaleBar(TCustomGlobe4 &globe) {
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  const int ppi = canvas.ScreenResolution;
  const int x = canvas.Width - (ppi + 50), y = canvas.Height - 25;
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  canvas.SelectFont(font, 0);
  canvas.SetTextColor(Qt::white);
  canvas.TextOut(x, y, QStringLiteral("0"), taCentreH, taTopEdge);
  canvas.TextOut(x + ppi, y, ScaleBarFor(globe).Text, taCentreH, taTopEdge);
  canvas.SelectPen(QPen(Qt::white, 0));
  const TScreenPoint line[4] = {{x, y + 16}, {x, y + 20}, {x + ppi, y + 20}, {x + ppi, y + 15}};
  canvas.Polyline(line, 4);
}

namespace {
void DrawMarkerText(TCustomGlobe4 &globe, double latitude, double longitudeEast,
                    const QString &text, TColor colour, int32_t size, TGlobeUnitTypes unit) {
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  canvas.CanvasFont = {QStringLiteral("Arial"), size, colour};
  globe.DrawTextAt(DegreesToGlobeUnits(longitudeEast), DegreesToGlobeUnits(latitude), text, unit);
}
} // namespace

bool DrawSundialOverlay(TCustomGlobe4 &globe, const TSundialOverlay &state) {
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  canvas.SelectPen(QPen(Qt::white, 0));
  canvas.SelectBrush(Qt::NoBrush);
  const GlobePoint marker = MakeGlobePoint(DegreesToGlobeUnits(-state.MarkerLongitudeWest),
                                           DegreesToGlobeUnits(state.MarkerLatitude));
  globe.DrawCircle(marker, DistanceToGlobeUnits(Kilometer, 150), 25);
  globe.DrawCircle(marker, DistanceToGlobeUnits(Kilometer, 10), 1);
  DrawMarkerText(globe, state.MarkerLatitude, -state.MarkerLongitudeWest + 0.3, state.MarkerName,
                 0xFFFFFF, 20, Pixel);
  bool shaded = false;
  auto shadeAndMark = [&](double utc) {
    const GlobePoint sun = ShadeDayAndNight(globe, 0, 0, 1, utc);
    canvas.CanvasFont = {QStringLiteral("Arial"), 20, 0xFFFFFF};
    globe.DrawTextAt(sun.Longitude, sun.Latitude, QStringLiteral("S"), Pixel);
    shaded = true;
  };
  if (state.ShowSun && !state.Prediction && !state.DisableSundial)
    shadeAndMark(state.LiveUtcDays);
  DrawScaleBar(globe);
  if (state.Prediction) {
    if (!state.DisableSundial)
      shadeAndMark(state.PredictionUtcDays);
    // The "Date" and "Time" captions stand beside the scroll bars, which lie
    // off the globe: the page shows them, not the globe.
    canvas.CanvasFont.Size = 9;
  }
  return shaded;
}

void DrawLocationOverlay(TCustomGlobe4 &globe, double latitude, double longitudeWest,
                         const QString &name, bool maximised) {
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  canvas.SelectPen(QPen(QColor(255, 0, 0), 0));
  canvas.SelectBrush(Qt::NoBrush);
  const GlobePoint p =
      MakeGlobePoint(DegreesToGlobeUnits(-longitudeWest), DegreesToGlobeUnits(latitude));
  globe.DrawCircle(p, DistanceToGlobeUnits(Kilometer, 200), 25);
  globe.DrawCircle(p, DistanceToGlobeUnits(Kilometer, 20), 4);
  if (maximised)
    DrawMarkerText(globe, latitude, -longitudeWest + 0.3, name, 0xFFFFFF, canvas.CanvasFont.Size,
                   Degree);
  else
    DrawMarkerText(globe, latitude, -longitudeWest + 0.3, name, 0x000000, 20, Pixel);
}

QString CapitaliseWords(const QString &text) {
  QString s = text.toLower();
  for (int i = 0; i < s.size(); ++i)
    if (i == 0 || s[i - 1] == QLatin1Char(' '))
      s[i] = s[i].toUpper();
  return s;
}

QString CursorReadout(TCustomGlobe4 &globe, int x, int y) {
  GlobePoint q;
  // Off the globe there is no place to name (the marker point reads 180°).
  if (!globe.Projection().ScreenToGlobePoint(x, y, q))
    return QString();
  const QString pattern = QString::fromUtf8("%d\u00B0 %m' %s\" %");
  QString text = GlobeAngleText(q.Latitude, pattern + QLatin1Char('N')) + QStringLiteral(", ") +
                 GlobeAngleText(q.Longitude, pattern + QLatin1Char('E'));
  if (TGlobeObject *o = globe.Layers().ObjectAtScreenPoint(x, y))
    text += QStringLiteral(" - ") + CapitaliseWords(o->Title);
  return text;
}
