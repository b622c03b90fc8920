#include "globe/control/Sundial.h"

#include "globe/canvas/GlobeCanvas.h"
#include "globe/geometry/PointBuffer.h"
#include "globe/objects/Layers.h"

#include <cmath>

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
// 0 off the globe, 1 day, 2 night, 3 twilight.
struct TShader {
  TShader(TCustomGlobe4 &globe, TColor night, TColor twilight, const GlobePoint &sun)
      : Globe(globe), Model(*globe.Projection().Model), Picture(globe.GlobeCanvas().Bitmap()),
        Night(ToQColor(night)), Twilight(ToQColor(twilight)) {
    const TSpherePoint s = SpherePoint(sun.Longitude, sun.Latitude, 0);
    const double k = 6.464181983788284e-09;
    Sun[0] = s.X * k;
    Sun[1] = s.Y * k;
    Sun[2] = s.Z * k;
    Width = std::min(globe.GlobeCanvas().Width, Picture.width());
    Height = std::min(globe.GlobeCanvas().Height, Picture.height());
  }
  int Classify(int x, int y) {
    if (!Model.ScreenToLonLat(x, y, 0))
      return 0;
    const TSpherePoint p = SpherePoint(PointBuffer[0].X, PointBuffer[0].Y, 0);
    const double d = p.X * Sun[0] + p.Y * Sun[1] + p.Z * Sun[2];
    return d > 0 ? 1 : d >= -64'800'000 ? 3 : 2;
  }
  void Shade(int x, int y, int cls) {
    if (cls < 2 || x < 0 || x >= Width)
      return;
    const QColor &t = cls == 2 ? Night : Twilight;
    const int divisor = cls == 2 ? 2 : 4;
    QRgb &pixel = reinterpret_cast<QRgb *>(Picture.scanLine(y))[x];
    auto move = [divisor](int c, int target) { return c + MulDiv(1, target - c, divisor); };
    pixel = qRgb(move(qRed(pixel), t.red()), move(qGreen(pixel), t.green()), move(qBlue(pixel), t.blue()));
  }
  int ClassifyAndShade(int x, int y) {
    const int c = Classify(x, y);
    Shade(x, y, c);
    return c;
  }
  TCustomGlobe4 &Globe;
  TCustomProjectionModel &Model;
  QImage &Picture;
  QColor Night, Twilight;
  double Sun[3];
  int Width, Height;
};
} // namespace

GlobePoint ShadeDayAndNight(TCustomGlobe4 &globe, TColor night, TColor twilight, int step,
                            double utcDays) {
  const GlobePoint sun = SubSolarPoint(utcDays);
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  canvas.BeginDirectPixels();
  TShader shader(globe, night, twilight, sun);
  const int p = std::max(step, 1);
  int row = 0;
  for (int y = 0; y < shader.Height; y += p, ++row) {
    const int x0 = row % 2 == 0 ? 0 : p / 2;
    if (x0 >= shader.Width)
      continue;
    int previous = shader.ClassifyAndShade(x0, y);
    int last = x0;
    for (int x = x0 + 16 * p; x < shader.Width; x += 16 * p) {
      const int c = shader.ClassifyAndShade(x, y);
      if (c != previous) {
        for (int k = 1; k <= 15; ++k)
          shader.ClassifyAndShade(x - k * p, y);
      } else if (c >= 2) {
        for (int k = 1; k <= 15; ++k)
          shader.Shade(x - k * p, y, c);
      }
      previous = c;
      last = x;
    }
    for (int x = last + p; x < shader.Width; x += p)
      shader.ClassifyAndShade(x, y);
  }
  canvas.EndDirectPixels();
  return sun;
}

void ShadeDayAndNightEveryPixel(TCustomGlobe4 &globe, TColor night, TColor twilight, double utcDays) {
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  canvas.BeginDirectPixels();
  TShader shader(globe, night, twilight, SubSolarPoint(utcDays));
  for (int y = 0; y < shader.Height; ++y)
    for (int x = 0; x < shader.Width; ++x)
      shader.ClassifyAndShade(x, y);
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
void DrawMarkerText(TCustomGlobe4 &globe, double latitude, double longitudeEast, const QString &text,
                    TColor colour, int32_t size, TGlobeUnitTypes unit) {
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  canvas.CanvasFont = {QStringLiteral("Arial"), size, colour};
  globe.DrawTextAt(DegreesToGlobeUnits(longitudeEast), DegreesToGlobeUnits(latitude), text, unit);
}
} // namespace

bool DrawSundialOverlay(TCustomGlobe4 &globe, const TSundialOverlay &state) {
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  canvas.SelectPen(QPen(Qt::white, 0));
  canvas.SelectBrush(Qt::NoBrush);
  const GlobePoint marker =
      MakeGlobePoint(DegreesToGlobeUnits(-state.MarkerLongitudeWest), DegreesToGlobeUnits(state.MarkerLatitude));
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

void DrawLocationOverlay(TCustomGlobe4 &globe, double latitude, double longitudeWest, const QString &name,
                         bool maximised) {
  TGlobeCanvas &canvas = globe.GlobeCanvas();
  canvas.SelectPen(QPen(QColor(255, 0, 0), 0));
  canvas.SelectBrush(Qt::NoBrush);
  const GlobePoint p = MakeGlobePoint(DegreesToGlobeUnits(-longitudeWest), DegreesToGlobeUnits(latitude));
  globe.DrawCircle(p, DistanceToGlobeUnits(Kilometer, 200), 25);
  globe.DrawCircle(p, DistanceToGlobeUnits(Kilometer, 20), 4);
  if (maximised)
    DrawMarkerText(globe, latitude, -longitudeWest + 0.3, name, 0xFFFFFF, canvas.CanvasFont.Size, Degree);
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
