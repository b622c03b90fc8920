/*
 * Draws globe geometry onto a Qt paint device, which is either its own image or an attached
 * device. The canvas also converts sizes between units and pixels and tints colours toward a
 * target. Chains of globe points are split at the map's edge meridian, projected into PointBuffer,
 * clipped edge by edge against the view, and drawn as polygons or polylines. Drawing goes either
 * straight through a QPainter or, with banded painting on the own image, into a recording that is
 * flushed into the image on SuspendPainter or Bitmap. Attach and Resume start painting, Detach and
 * Suspend end it, and every device or image change is bracketed by them.
 */
#include "globe/canvas/GlobeCanvas.h"

#include "globe/canvas/BandedPainting.h"
#include "globe/control/GlobeControl.h"
#include "globe/geometry/PointBuffer.h"

#include <QGuiApplication>
#include <QScreen>

#include <cassert>
#include <cmath>

// Computed once per process. The primary screen is asked only when the application is a
// QGuiApplication, and the value falls back to 96 when there is no screen or it reports no
// positive DPI.
int ReadScreenResolution() {
  static const int resolution = [] {
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
      if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const int dpi = qRound(screen->logicalDotsPerInchY());
        if (dpi > 0)
          return dpi;
      }
    return 96;
  }();
  return resolution;
}

TGlobeCanvas::TGlobeCanvas(TCustomGlobe4 *globe) : Parent(globe) {
  assert(globe && "TGlobeCanvas.Create passed nil Parent");
  // Starting with device and screen resolutions equal makes pixel sizes map one to one until a
  // printer or bitmap resolution is set.
  DeviceResolution = ScreenResolution = ReadScreenResolution();
  GlobePen.Define(0x000000, psSolid, 1, Pixel);
  GlobeBrush.Define(0xFFFFFF, bsSolid);
  SymbolFont.Define(QStringLiteral("WingDings"), 0x000000, 0, 0, Pixel, 9);
  TextFont.Define(QStringLiteral("Arial"), 0x000000, 0, 0, Pixel, 9);
  Picture = QImage(Width, Height, QImage::Format_RGB32);
  Picture.fill(Qt::black);
}

TGlobeCanvas::~TGlobeCanvas() {
  Detach();
}

TGlobeProjection &TGlobeCanvas::Projection() const {
  return Parent->Projection();
}

// Builds a canvas on the same globe and copies sizes, attributes and resolutions into it. The
// copy's image is newly allocated, not shared.
std::unique_ptr<TGlobeCanvas> TGlobeCanvas::Clone() const {
  auto copy = std::make_unique<TGlobeCanvas>(Parent);
  copy->CopyFrom(*this);
  return copy;
}

void TGlobeCanvas::CopyFrom(const TGlobeCanvas &source) {
  Width = source.Width;
  Height = source.Height;
  GlobePen.CopyFrom(source.GlobePen);
  GlobeBrush.CopyFrom(source.GlobeBrush);
  SymbolFont.CopyFrom(source.SymbolFont);
  TextFont.CopyFrom(source.TextFont);
  DeviceResolution = source.DeviceResolution;
  ScreenResolution = source.ScreenResolution;
  // The image is replaced only when the size differs. Detach first ends any painter still bound to
  // the old image. A zero width or height still gets a 1 × 1 image.
  if (Picture.size() != QSize(Width, Height)) {
    Detach();
    Picture = QImage(std::max(Width, 1), std::max(Height, 1), QImage::Format_RGB32);
  }
}

// Non-pixel units scale by their unit factor. Pixels divide by the projection's scale factor, and
// a zero scale factor is treated as 1.
int32_t TGlobeCanvas::ToGlobeUnits(TGlobeUnitTypes unit, long double value) const {
  if (unit != Pixel)
    return GRound(value * GlobeUnitFactor(unit));
  const long double s = Projection().ScaleFactor;
  return s != 0 ? GRound(value / s) : GRound(value);
}

int32_t TGlobeCanvas::SizeToPixels(int32_t value, TGlobeUnitTypes unit) const {
  // Pixel sizes are scaled from screen to device resolution, so 3 pixels on a 192 DPI device with
  // a 96 DPI screen become 6.
  if (unit == Pixel)
    return MulDiv(value, DeviceResolution, ScreenResolution);
  // Other units are converted to globe units first and then multiplied by the current scale, so
  // they grow as the view zooms in.
  return GRound((long double)ToGlobeUnits(unit, value) * Projection().ScaleFactor);
}

int32_t TGlobeCanvas::FontSizeToPixels(int32_t value, TGlobeUnitTypes unit) const {
  if (unit == Pixel)
    return MulDiv(value, DeviceResolution, ScreenResolution);
  // Converts a single unit first and then multiplies by the size, so the unit factor is rounded
  // once per unit rather than once for the whole size.
  return GRound((long double)value * ToGlobeUnits(unit, 1.0L) * Projection().ScaleFactor);
}

TColor TGlobeCanvas::AdjustColor(TColor colour) const {
  // At 0 percent colours pass through untouched.
  if (AdjustPercent == 0)
    return colour;
  TColor result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int c = int((colour >> shift) & 0xFF), t = int((AdjustTarget >> shift) & 0xFF);
    // Each channel moves the given percentage toward the target. A channel of 200 with a target of
    // 0 at 25 percent becomes 200 − 50 = 150, and the result is clamped to 0..255.
    const int v = std::clamp(int(GRound(c + (t - c) * (long double)AdjustPercent / 100)), 0, 255);
    result |= TColor(v) << shift;
  }
  return result;
}

void TGlobeCanvas::SetColorAdjustPercent(int32_t v) {
  // The generation is bumped only on a real change, so setting the same value keeps every
  // attribute handle that is already built.
  if (v != AdjustPercent) {
    AdjustPercent = v;
    ++Generation;
  }
}

void TGlobeCanvas::SetColorAdjustTarget(TColor v) {
  if (v != AdjustTarget) {
    AdjustTarget = v;
    ++Generation;
  }
}

// Clipping.

int TGlobeCanvas::ClipPoints(int count, TGlobeObjectStateSet state, int margin) {
  // Runs one Sutherland–Hodgman pass per edge flag, switching between PointBuffer and ClipBuffer.
  // For example, a closed triangle (10,10), (20,−10), (30,10) clipped at the top keeps (10,10),
  // adds two crossing points, and keeps (30,10), giving four points.
  if (!(state & osClipAll))
    return count;
  TPointBuffer *in = &PointBuffer, *out = &ClipBuffer;
  struct TPass {
    TGlobeObjectState Flag;
    int Edge; // 0 top, 1 right, 2 bottom, 3 left
  };
  const TPass passes[4] = {{osClipTop, 0}, {osClipRight, 1}, {osClipBottom, 2}, {osClipLeft, 3}};
  const bool closed = state & osClosed;
  for (const TPass &pass : passes) {
    if (!(state & pass.Flag) || count <= 1)
      continue;
    // A pass adds at most one point per edge.
    EnsurePointBuffers(size_t(count) * 2 + 2);
    TPointBuffer &src = *in, &dst = *out;
    // The slot after the last point holds the closing point: the first point for a ring, or the
    // last point repeated for an open line, which makes the final segment empty.
    src[size_t(count)] = closed ? src[0] : src[size_t(count) - 1];
    int64_t boundary = 0;
    switch (pass.Edge) {
    case 0:
      boundary = -margin;
      break;
    case 1:
      boundary = int64_t(Width) + margin;
      break;
    case 2:
      boundary = int64_t(Height) + margin;
      break;
    default:
      boundary = -margin;
      break;
    }
    // The inside test uses the bare view edge, while the crossing points are placed on the
    // boundary that is moved out by the margin.
    auto outside = [&](const TScreenPoint &p) {
      switch (pass.Edge) {
      case 0:
        return p.Y < 0;
      case 1:
        return p.X > Width;
      case 2:
        return p.Y > Height;
      default:
        return p.X < 0;
      }
    };
    auto intersect = [&](const TScreenPoint &prev, const TScreenPoint &cur) {
      if (pass.Edge == 0 || pass.Edge == 2) {
        const int64_t d = int64_t(prev.Y) - cur.Y;
        // Interpolates x where the segment meets the horizontal boundary. A horizontal segment,
        // where d is 0, keeps the current point's x.
        const int64_t x = d ? cur.X + MulDiv(boundary - cur.Y, int64_t(prev.X) - cur.X, d) : cur.X;
        return TScreenPoint{int32_t(x), int32_t(boundary)};
      }
      const int64_t d = int64_t(prev.X) - cur.X;
      const int64_t y = d ? cur.Y + MulDiv(boundary - cur.X, int64_t(prev.Y) - cur.Y, d) : cur.Y;
      return TScreenPoint{int32_t(boundary), int32_t(y)};
    };
    int n = 0;
    TScreenPoint prev = src[0];
    for (int j = 0; j < count; ++j) {
      const TScreenPoint cur = src[size_t(j) + 1];
      const bool prevOut = outside(prev), curOut = outside(cur);
      if (!prevOut)
        dst[size_t(n++)] = prev;
      if (prevOut != curOut)
        dst[size_t(n++)] = intersect(prev, cur);
      prev = cur;
    }
    // A pass with no points inside leaves count at 0, and every later pass is then skipped by the
    // count <= 1 test.
    count = n;
    std::swap(in, out);
  }
  // After an odd number of passes the result lies in ClipBuffer and is copied back, so callers
  // always find it in PointBuffer.
  if (in != &PointBuffer)
    std::copy(ClipBuffer.begin(), ClipBuffer.begin() + count, PointBuffer.begin());
  return count;
}

void TGlobeCanvas::DrawPoints(int count, TGlobeObjectStateSet state, int margin) {
  // Single points are neither clipped nor drawn; a result of one point or fewer draws nothing.
  if (count > 1)
    count = ClipPoints(count, state, margin);
  if (count <= 1)
    return;
  if (state & osClosed)
    Polygon(PointBuffer.data(), count);
  else
    Polyline(PointBuffer.data(), count);
}

void TGlobeCanvas::DrawChains(TChainStore &chains, TGlobeObjectStateSet state, int margin) {
  TGlobeProjection &projection = Projection();
  TCustomProjectionModel &model = *projection.Model;
  // The back-side pass draws with the globe's transparent pen and brush, whatever was selected
  // before.
  if (projection.BackSidePass) {
    SelectBrush(Parent->TransparentBrush.MakeQBrush(*this));
    SelectPen(Parent->TransparentPen.MakeQPen(*this));
  }
  const bool closed = state & osClosed;
  // When this projection flag is set, closed chains are projected whole and clipped on every edge,
  // with no splitting at the edge meridian.
  if ((projection.ModelFlags & 1) && closed) {
    for (int c = 0; c < chains.Count(); ++c)
      if (TPointStore *chain = chains.ChainAt(c)) {
        const int n = model.ProjectChain(*chain, 0, true);
        DrawPoints(n, state | osClipAll, margin);
      }
    return;
  }
  const int32_t cm = GRound(projection.CentralMeridian * GU_DEGREE);
  // The edge meridian is the central meridian plus 180 degrees, wrapped.
  const int32_t edge = WrapLongitude(int64_t(cm) + GU_180DEGREE);
  for (int c = 0; c < chains.Count(); ++c) {
    TPointStore *chain = chains.ChainAt(c);
    if (!chain || chain->Count() < 2)
      continue;
    // Integer division sends every point less than GU_90DEGREE from the central meridian to 0. A
    // change of sign between points beyond that on opposite sides is a crossing of the edge
    // meridian, not of the central one.
    auto side = [cm](const GlobePoint &p) {
      return WrapLongitude(int64_t(p.Longitude) - cm) / GU_90DEGREE;
    };
    const int n = chain->Count();
    bool crosses = false;
    {
      // For a ring the last point comes before the first, so the closing segment is also tested.
      // An open chain starts from its own first point.
      int previous = side(chain->GetPoint(closed ? n - 1 : 0));
      for (int i = 0; i < n && !crosses; ++i) {
        const int s = side(chain->GetPoint(i));
        crosses = (s < 0 && previous > 0) || (s > 0 && previous < 0);
        previous = s;
      }
    }
    // A chain that never crosses the edge meridian is one part: it is projected
    // as it stands, from the points the projection keeps for it.
    if (closed && !crosses) {
      DrawPoints(model.ProjectChain(*chain, 0, true), state, margin);
      continue;
    }
    if (!closed && (projection.ModelFlags & 1)) {
      auto *sphere = dynamic_cast<TSphericalPrj *>(&model);
      // An open chain on a spherical model that never crosses is projected point by point. Each
      // run of visible points is drawn as its own polyline, and a point that cannot be shown ends
      // the run.
      if (!crosses && sphere) {
        const auto points = chain->Get3DPoints(Parent->GlobeOptions() & goCache3DPoints);
        EnsurePointBuffers(size_t(n) + 1);
        int m = 0;
        for (int i = 0; i < n; ++i) {
          if (sphere->SphereToScreen((*points)[size_t(i)], chain->GetPoint(i).Height, m)) {
            ++m;
          } else {
            if (m > 1)
              DrawPoints(m, state, margin);
            m = 0;
          }
        }
        if (m > 1)
          DrawPoints(m, state, margin);
        continue;
      }
    }
    // Split where the chain crosses the map's edge meridian.
    TChainStore parts;
    parts.SetStoreHeight(chain->StoreHeight());
    int prevSide = side(chain->GetPoint(closed ? n - 1 : 0));
    int k = 0;
    for (int i = 0; i < n; ++i) {
      const GlobePoint p = chain->GetPoint(i);
      const int s = side(p);
      if ((s < 0 && prevSide > 0) || (s > 0 && prevSide < 0)) {
        const GlobePoint r = chain->GetPoint(i == 0 ? n - 1 : i - 1);
        // The crossing latitude is interpolated at the fraction of the longitude span from p
        // toward the previous point r. At i == 0 the previous point is the last one, which only a
        // ring can reach.
        const int32_t lat = p.Latitude + GRound((long double)LongitudeSpan(edge, p.Longitude) /
                                                LongitudeSpan(r.Longitude, p.Longitude) *
                                                ((long double)r.Latitude - p.Latitude));
        // The part ends two units off the edge meridian on the side it came from, and the next
        // part starts two units off on the other side, both at the crossing latitude.
        parts.Chain(k)->AddPoint({int32_t(int64_t(edge) - 2 * prevSide), lat, 0});
        ++k;
        parts.Chain(k)->AddPoint({int32_t(int64_t(edge) + 2 * prevSide), lat, 0});
      }
      parts.Chain(k)->AddPoint(p);
      prevSide = s;
    }
    // Open chains draw each part on its own, breaking a part wherever a point fails to project.
    if (!closed) {
      for (int part = 0; part < parts.Count(); ++part) {
        TPointStore *run = parts.ChainAt(part);
        int m = 0;
        EnsurePointBuffers(size_t(run->Count()) + 1);
        for (int i = 0; i < run->Count(); ++i) {
          if (model.PointToScreen(run->GetPoint(i), m)) {
            ++m;
          } else {
            if (m > 1)
              DrawPoints(m, state, margin);
            m = 0;
          }
        }
        if (m > 1)
          DrawPoints(m, state, margin);
      }
      continue;
    }
    const int partCount = parts.Count();
    int m = 0;
    // Even-numbered parts lie on one side of the edge meridian and are joined into one outline.
    // With an odd part count the odd-numbered parts form a second outline on the other side.
    for (int part = 0; part < partCount; part += 2)
      m = model.ProjectChain(*parts.ChainAt(part), m, true);
    if (partCount % 2 == 1) {
      DrawPoints(m, state, margin);
      m = 0;
      for (int part = 1; part < partCount; part += 2)
        m = model.ProjectChain(*parts.ChainAt(part), m, true);
      DrawPoints(m, state, margin);
      continue;
    }
    // An even number of parts: the ring encloses a pole. It is closed along the
    // edge meridian through the south pole.
    const TPointStore *lastEven = parts.ChainAt(partCount - 2);
    const GlobePoint startPoint = lastEven->GetPoint(lastEven->Count() - 1);
    TPointStore path;
    GlobePoint q = startPoint;
    // Walks from the end of the last even part down the edge meridian one GU_MINUTE at a time.
    // Each step is a projected point, so the boundary follows the meridian's curve.
    while (q.Latitude > -GU_90DEGREE) {
      q.Latitude = std::max(q.Latitude - GU_MINUTE, -GU_90DEGREE);
      path.AddPoint(q);
    }
    path.AddPoint({q.Longitude, -485'999'999, 0});
    // Back up on the other side of the edge meridian from where the descent ran,
    // so that rings wound either way enclose the pole.
    const int startSide = WrapLongitude(int64_t(startPoint.Longitude) - cm) / GU_90DEGREE;
    // The ascent runs two units off the edge meridian, with the sign chosen from the start point's
    // side.
    const int32_t ascent = int32_t(startSide < 0 ? int64_t(edge) - 2 : int64_t(edge) + 2);
    q.Longitude = ascent;
    q.Latitude = -485'999'999;
    while (q.Latitude < startPoint.Latitude) {
      q.Latitude = std::min(q.Latitude + GU_MINUTE, startPoint.Latitude);
      path.AddPoint(q);
    }
    path.AddPoint({ascent, startPoint.Latitude, 0});
    // The joined even parts, the path around the pole and the odd parts together make one polygon.
    m = model.ProjectChain(path, m, true);
    for (int part = 1; part < partCount; part += 2)
      m = model.ProjectChain(*parts.ChainAt(part), m, true);
    DrawPoints(m, state, margin);
  }
}

void TGlobeCanvas::DrawCurve(const Vector3 &start, const Matrix3 &rotation, int steps,
                             int32_t height) {
  TChainStore store;
  store.SetStoreHeight(true);
  TPointStore *chain = store.Chain(0);
  GlobePoint p;
  Vector3 v = start;
  // Produces steps + 1 points, because the start is included and each step rotates the vector once
  // more.
  for (int k = 0; k <= steps; ++k) {
    VectorToGlobePoint(v, p);
    p.Height = height;
    chain->AddPoint(p);
    v = MatrixTimesVector(rotation, v);
  }
  // The pen width is the clipping margin, so a thick curve's ends fall outside the view instead of
  // showing at its edges.
  DrawChains(store, osClipAll | osBackFace | osFace, CurrentPen.width());
}

// Sizes and devices.

bool TGlobeCanvas::SetViewportSize(int w, int h) {
  // A size below 1 × 1 is refused, and nothing changes.
  if (w < 1 || h < 1)
    return false;
  TGlobeProjection &p = Projection();
  GlobePoint centre;
  // The globe point under the old view centre is found before anything moves, so it can be placed
  // under the new centre.
  const bool onGlobe = p.ScreenToGlobePoint(Width / 2, Height / 2, centre);
  // Scales by the ratio of the diagonals: going from 800 × 600 to 1600 × 1200 doubles the scale,
  // up to a cap of 3. A minimum scale keeps max(w, h) / s within the 32-bit range.
  const long double ratio = Hypot(w, h) / Hypot(Width, Height);
  long double x0 = MulDiv(p.XOrigin, w, Width), y0 = MulDiv(p.YOrigin, h, Height);
  if (!(Parent->GlobeOptions() & goConstantScaleOnResize)) {
    long double s = std::min(p.ScaleFactor * ratio, 3.0L);
    if (std::max(w, h) / s > 2147483647.0L)
      s = std::max(w, h) / 2147483647.0L;
    // Offsets from the old centre are rescaled and moved to the new centre, so the view keeps the
    // same point at its middle.
    p.XOrigin = GRound((p.XOrigin - Width / 2.0L) / p.ScaleFactor * s + w / 2.0L);
    p.YOrigin = GRound((p.YOrigin - Height / 2.0L) / p.ScaleFactor * s + h / 2.0L);
    p.Altitude = GRound(1 / (std::tan(50.0L * GlobePi / 180) * s));
    Parent->ViewRect = QRect(0, 0, GRound(w / s), GRound(h / s));
    p.ScaleFactor = s;
    p.Model->PropertyChanged(ppScaleFactor);
  }
  if (!(Parent->GlobeOptions() & goFixedCenterXYOnResize)) {
    if (onGlobe) {
      // When the old centre lay on the globe, the origin is shifted so that point lands at the new
      // centre. Otherwise the origin is simply scaled by the size ratio.
      TScreenPoint screen;
      p.GlobePointToScreen(centre, screen);
      x0 = w / 2 - screen.X + p.XOrigin;
      y0 = h / 2 - screen.Y + p.YOrigin;
    }
    p.XOrigin = GRound(x0);
    p.YOrigin = GRound(y0);
  }
  // Width and Height change last because every step above still reads the old size.
  Width = w;
  Height = h;
  return true;
}

void TGlobeCanvas::SetBitmapSize(int w, int h, int resolution) {
  if (!SetViewportSize(w, h))
    return;
  DeviceResolution = resolution;
  // A painter or recording bound to the image must end before the image is replaced, and it
  // resumes on the new image afterwards.
  const bool wasDrawing = Device == &Picture && Drawing();
  if (wasDrawing)
    SuspendPainter();
  Picture = QImage(w, h, QImage::Format_RGB32);
  Picture.fill(Qt::black);
  if (wasDrawing)
    ResumePainter();
}

void TGlobeCanvas::AttachMemoryDC() {
  Detach();
  Device = &Picture;
  // Painting starts immediately. With banded painting on, this starts a recording instead of a
  // QPainter.
  ResumePainter();
}

void TGlobeCanvas::AttachDC(QPaintDevice *device) {
  Detach();
  Device = device;
  ResumePainter();
}

void TGlobeCanvas::Detach() {
  // Flushes any recording into the image and ends the painter before the device is cleared.
  SuspendPainter();
  Device = nullptr;
}

void TGlobeCanvas::SuspendPainter() {
  if (Recording) {
    // Recorded drawing reaches the image only here. Until this flush, Picture does not yet show
    // it.
    PaintRecorded();
    Recording = false;
  }
  if (Painter.isActive())
    Painter.end();
}

void TGlobeCanvas::ResumePainter() {
  // No device, or drawing already active, means nothing to start.
  if (!Device || Drawing())
    return;
  if (Banded && Device == &Picture) {
    // The recording is created on first use and kept for later banded sessions.
    if (!Recorded)
      Recorded = std::make_unique<TBandedPainting>();
    Recording = true;
    // The new recording or painter starts from the canvas's current pen, brush and background.
    Sync();
    return;
  }
  Painter.begin(Device);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Sync();
}

void TGlobeCanvas::ResetState() {
  CurrentPen = QPen(Qt::black, 0);
  CurrentBrush = QBrush(Qt::white);
  CurrentFont = QFont();
  FontAngle = 0;
  TextColour = Qt::black;
  BkColour = Qt::white;
  BkTransparent = false;
  // Attributes built for the old state make themselves current again.
  GlobePen.ReleaseHandle();
  GlobeBrush.ReleaseHandle();
  Sync();
}

void TGlobeCanvas::PaintRecorded() {
  if (Recorded && !Recorded->Empty())
    Recorded->PaintInto(Picture);
}

QImage &TGlobeCanvas::Bitmap() {
  PaintRecorded();
  return Picture;
}

// Flushes any pending recording first, so the caller sees every recorded primitive in the image.
const QImage &TGlobeCanvas::Bitmap() const {
  // Painting what was recorded changes no state the caller can see but the pixels.
  const_cast<TGlobeCanvas *>(this)->PaintRecorded();
  return Picture;
}

void TGlobeCanvas::SetBandedPainting(bool on) {
  if (on == Banded)
    return;
  const bool wasDrawing = Drawing();
  // Painting ends under the old mode and, if it was active, restarts under the new one. Suspending
  // flushes any recording made so far.
  SuspendPainter();
  Banded = on;
  if (wasDrawing)
    ResumePainter();
}

void TGlobeCanvas::Sync() {
  // While recording, the state is stored in the recording instead of in a painter.
  if (Recording) {
    Recorded->State(CurrentPen, CurrentBrush, BkTransparent, BkColour);
    return;
  }
  if (!Painter.isActive())
    return;
  Painter.setPen(CurrentPen);
  Painter.setBrush(CurrentBrush);
  Painter.setBackgroundMode(BkTransparent ? Qt::TransparentMode : Qt::OpaqueMode);
  Painter.setBackground(BkColour);
}

// Primitives.

void TGlobeCanvas::Polygon(const TScreenPoint *points, int count) {
  if (!Drawing() || count < 2)
    return;
  // Screen points are copied into a QPolygon for both the recording and the painter. Fewer than
  // two points draw nothing.
  QPolygon polygon(count);
  for (int i = 0; i < count; ++i)
    polygon.setPoint(i, points[i].X, points[i].Y);
  if (Recording)
    Recorded->Polygon(polygon.constData(), count);
  else
    Painter.drawPolygon(polygon);
}

void TGlobeCanvas::Polyline(const TScreenPoint *points, int count) {
  if (!Drawing() || count < 2)
    return;
  QPolygon polygon(count);
  for (int i = 0; i < count; ++i)
    polygon.setPoint(i, points[i].X, points[i].Y);
  if (Recording)
    Recorded->Polyline(polygon.constData(), count);
  else
    Painter.drawPolyline(polygon);
}

void TGlobeCanvas::Ellipse(int left, int top, int right, int bottom) {
  // Right and bottom are exclusive bounds, so 10, 10, 20, 20 becomes a 10 × 10 QRect at 10, 10.
  const QRect rect(left, top, right - left, bottom - top);
  if (Recording)
    Recorded->Ellipse(rect);
  else if (Painter.isActive())
    Painter.drawEllipse(rect);
}

void TGlobeCanvas::Rectangle(int left, int top, int right, int bottom) {
  // One is taken off the width and height here, so 10, 10, 20, 20 becomes a 9 × 9 QRect.
  const QRect rect(left, top, right - left - 1, bottom - top - 1);
  if (Recording)
    Recorded->Rectangle(rect);
  else if (Painter.isActive())
    Painter.drawRect(rect);
}

void TGlobeCanvas::SetPixel(int x, int y, const QColor &colour) {
  if (Recording) {
    Recorded->Pixel(x, y, colour);
    return;
  }
  if (!Painter.isActive())
    return;
  // The drawing pen is saved and restored, so the canvas pen survives a pixel drawn in another
  // colour.
  Painter.save();
  Painter.setPen(QPen(colour, 0));
  Painter.drawPoint(x, y);
  Painter.restore();
}

void TGlobeCanvas::FillRect(const QRect &rect, const QColor &colour) {
  if (Recording)
    Recorded->FillRect(rect, colour);
  else if (Painter.isActive())
    Painter.fillRect(rect, colour);
}

void TGlobeCanvas::DrawImage(const QRect &target, const QImage &image) {
  if (Recording)
    Recorded->Image(target, image);
  else if (Painter.isActive())
    Painter.drawImage(target, image);
}

void TGlobeCanvas::TextOut(int x, int y, const QString &text, TTextAnchorH h, TTextAnchorV v) {
  if (!Drawing() || text.isEmpty())
    return;
  // Metrics are taken for the device, so text offsets match the device's resolution.
  const QFontMetrics metrics(CurrentFont, Device);
  int dx = 0, dy = 0;
  // Horizontal anchors shift the start left by half or all of the text advance. Vertical anchors
  // move the baseline down by the ascent for the top edge, or up by the descent for the bottom
  // edge.
  if (h == taCentreH)
    dx = -metrics.horizontalAdvance(text) / 2;
  else if (h == taRightEnd)
    dx = -metrics.horizontalAdvance(text);
  if (v == taTopEdge)
    dy = metrics.ascent();
  else if (v == taBottomEdge)
    dy = -metrics.descent();
  if (Recording) {
    // Rows of the text unturned: its line about the baseline, with a line's
    // height to spare each way for marks above and below.
    const int baseline = y + dy, spare = metrics.height() + 2;
    Recorded->Text(x, y, dx, dy, text, CurrentFont, FontAngle, TextColour,
                   baseline - metrics.ascent() - spare, baseline + metrics.descent() + spare);
    return;
  }
  Painter.save();
  Painter.setFont(CurrentFont);
  Painter.setPen(TextColour);
  Painter.setBackgroundMode(Qt::TransparentMode);
  Painter.translate(x, y);
  if (FontAngle != 0)
    Painter.rotate(-FontAngle / 10.0);
  Painter.drawText(dx, dy, text);
  Painter.restore();
}

QSize TGlobeCanvas::TextExtent(const QString &text) const {
  // Unlike TextOut, these metrics are not tied to a device.
  const QFontMetrics metrics(CurrentFont);
  return QSize(metrics.horizontalAdvance(text), metrics.height());
}
