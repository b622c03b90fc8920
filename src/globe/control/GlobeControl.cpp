/*
 * Runs one globe control, which owns a drawing canvas, a projection and a layer store. Property
 * setters store a value and call RequestRedraw, which marks the picture stale and invalidates the
 * window. Paint draws the backdrop, the surface, the graticule and the layers into the off-screen
 * picture or straight onto the window, then draws the overlay layers and the application's hooks.
 * RenderToCanvas draws onto any device using clones of the projection and canvas, so the on-screen
 * view is left unchanged. The drawing helpers turn globe geometry into chains and curves for the
 * canvas, the cache accounting discards the least recently used object data, and the mouse
 * handlers implement zoom-rectangle dragging, rotation dragging and selection.
 */
#include "globe/control/GlobeControl.h"

#include "globe/canvas/GlobeCanvas.h"
#include "globe/geometry/GlobeUnits.h"
#include "globe/geometry/PointBuffer.h"
#include "globe/objects/Layers.h"
#include "globe/readers/GlobeXML.h"
#include "platform/PathResolver.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

// Any other button value maps to Qt::NoButton.
Qt::MouseButton GlobeMouseButton(TGlobeMouseButton button) {
  switch (button) {
  case mzbLeft:
    return Qt::LeftButton;
  case mzbRight:
    return Qt::RightButton;
  case mzbMiddle:
    return Qt::MiddleButton;
  default:
    return Qt::NoButton;
  }
}

// The canvas must exist before ViewRect is set. ViewRect is the visible area in globe units: the
// canvas size in pixels divided by the projection's scale factor.
TCustomGlobe4::TCustomGlobe4() {
  RegisterGlobeClasses();
  Canvas = std::make_unique<TGlobeCanvas>(this);
  ProjectionObject = std::make_unique<TGlobeProjection>(this);
  LayerStore = std::make_unique<TGlobeLayerStore>(this);
  LayerStore->AddDefaultPresenters();
  SelectedPen.Define(0x0000FF, psSolid, 0, Pixel);
  SelectedBrush.Define(0x00FFFF, bsSolid);
  TransparentPen.Define(0x808080, psSolid, 0, Pixel);
  TransparentBrush.Define(0xC0C0C0, bsSolid);
  GraticulePen.Define(0xC0C0C0, psSolid, 0, Pixel);
  SurfaceBrush.Define(Surface, bsSolid);
  const long double s = ProjectionObject->ScaleFactor;
  ViewRect = QRect(0, 0, GRound(Canvas->Width / s), GRound(Canvas->Height / s));
}

// The new canvas takes its settings from the current one before the current one is released. It
// must not be null.
void TCustomGlobe4::ReplaceCanvas(std::unique_ptr<TGlobeCanvas> canvas) {
  canvas->CopyFrom(*Canvas);
  Canvas = std::move(canvas);
}

TCustomGlobe4::~TCustomGlobe4() {
  // Destroying is set first so that object sources freed while the layer store is torn down do not
  // raise the application's source events (Notify codes 2 to 4 check it).
  Destroying = true;
  LayerStore.reset();
  Sources.clear();
}

// Properties.

void TCustomGlobe4::SetGlobeOptions(TGlobeOptions options) {
  // Turning the transparent background off drops the backdrop image. A change in either direction
  // recreates the window.
  const bool transparencyChanged = (options ^ Options) & goTransparentBackground;
  if (transparencyChanged && (Options & goTransparentBackground))
    Backdrop = QImage();
  Options = options;
  if (transparencyChanged && Window)
    Window->RecreateWindow();
  UpdateScrollBars();
  RequestRedraw();
}

void TCustomGlobe4::SetDataDirectory(const QString &text) {
  // A NUL would cut the path short where the system reads it, and the globe
  // would write its indexes into whatever folder the part before it names.
  if (text.contains(QChar(0)))
    throw EGlobeException(
        QStringLiteral("The data directory holds a character that no file name can hold"));
  // A trailing separator is appended so that file names can be joined directly: "C:\Maps" becomes
  // "C:\Maps\". A folder that does not exist is only reported to the handler and is stored all the
  // same.
  QString dir = text.trimmed();
  if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('\\')) && !dir.endsWith(QLatin1Char('/')))
    dir += QLatin1Char('\\');
  if (!dir.isEmpty() && !IsExistingDirectory(ResolvePath(dir)) && OnDirectoryNotFound)
    OnDirectoryNotFound(this, dir);
  DataDir = dir;
}

void TCustomGlobe4::SetGraticuleLatitudeStep(int32_t step) {
  // Out-of-range steps are ignored without notice, and 0 is accepted.
  if (step < 0 || step > 89)
    return;
  LatitudeStep = step;
  RequestRedraw();
}

void TCustomGlobe4::SetGraticuleLongitudeStep(int32_t step) {
  if (step < 0 || step > 179)
    return;
  LongitudeStep = step;
  RequestRedraw();
}

int32_t TCustomGlobe4::MaxTextHeight() const {
  // The limit is kept in screen pixels and scaled to the device: 20 at 96 dpi becomes 125 on a 600
  // dpi printer.
  return MulDiv(MaxText, Canvas->DeviceResolution, Canvas->ScreenResolution);
}

int32_t TCustomGlobe4::MinTextHeight() const {
  return MulDiv(MinText, Canvas->DeviceResolution, Canvas->ScreenResolution);
}

void TCustomGlobe4::SetMaxTextHeight(int32_t v) {
  // A redraw is requested only when the value actually changes.
  if (v != MaxText) {
    MaxText = v;
    RequestRedraw();
  }
}

void TCustomGlobe4::SetMinTextHeight(int32_t v) {
  if (v != MinText) {
    MinText = v;
    RequestRedraw();
  }
}

void TCustomGlobe4::SetScrollBars(TScrollStyle style) {
  // Setting the same style again does not recreate the window.
  if (style == Scroll)
    return;
  Scroll = style;
  if (Window)
    Window->RecreateWindow();
  UpdateScrollBars();
}

void TCustomGlobe4::SetSurfaceColor(TColor colour) {
  Surface = colour;
  SurfaceBrush.Define(colour, bsSolid);
  RequestRedraw();
}

void TCustomGlobe4::SetColor(TColor colour) {
  Background = colour;
  RequestRedraw();
}

void TCustomGlobe4::SetGraticuleDrawMode(TGraticuleDraw mode) {
  if (mode == GraticuleMode)
    return;
  GraticuleMode = mode;
  RequestRedraw();
}

void TCustomGlobe4::SetBackgroundImage(const QImage &image) {
  Backdrop = image;
  RequestRedraw();
}

void TCustomGlobe4::SetSurfaceTextureName(const QString &name) {
  // The old texture is cleared first so that a failed load leaves none. The name is kept only when
  // a texture was actually loaded.
  const QString resolved = ResolveFileName(name);
  SurfaceTexture.Clear();
  if (!resolved.isEmpty())
    SurfaceTexture.LoadFromFile(resolved);
  TextureName = SurfaceTexture.HasTexture() ? name : QString();
  RequestRedraw();
}

void TCustomGlobe4::SetEnvironmentFile(const QString &name) {
  // The globe is cleared before the file is read, so a file that fails to load leaves an empty
  // globe with the previous environment name cleared.
  Clear();
  TGXML_Document doc;
  const QString path = ResolvePath(name);
  if (!doc.LoadFromFile(path))
    return;
  if (const TGXML_Element *e = FindElement(doc.Root.get(), QStringLiteral("TGlobe"), 0)) {
    QString dir = AttributeValue(e, QStringLiteral("DataDirectory"), DataDir).trimmed();
    // A relative data directory is relative to the environment file.
    if (!dir.isEmpty() &&
        QFileInfo(QString(dir).replace(QLatin1Char('\\'), QLatin1Char('/'))).isRelative())
      dir = QFileInfo(path).absolutePath() + QLatin1Char('/') + dir;
    // The data directory is set before the texture name so that the texture resolves against it.
    SetDataDirectory(dir);
    SetSurfaceColor(AttributeColor(e, QStringLiteral("SurfaceColor"), Surface));
    const QString texture = AttributeValue(e, QStringLiteral("SurfaceTextureName"), QString());
    if (!texture.isEmpty())
      SetSurfaceTextureName(texture);
    SetMaxTextHeight(AttributeInt(e, QStringLiteral("MaxTextHeight"), MaxText));
    SetMinTextHeight(AttributeInt(e, QStringLiteral("MinTextHeight"), MinText));
    if (const TGXML_Element *p = FindElement(e, QStringLiteral("Projection"), 0))
      ProjectionObject->LoadEnvironment(p);
    if (const TGXML_Element *l = FindElement(e, QStringLiteral("LayerStore"), 0))
      LayerStore->LoadEnvironment(l);
    UpdateScrollBars();
  }
  // OnLoadEnvironment receives the parsed document even when it has no TGlobe element.
  EnvironmentName = name;
  if (OnLoadEnvironment)
    OnLoadEnvironment(this, &doc);
  RequestRedraw();
}

// Operations.

void TCustomGlobe4::RequestRedraw() {
  // Paint reads RedrawNeeded: in double-buffered mode it repaints the layers only when this is
  // set, and otherwise reuses the picture.
  RedrawNeeded = true;
  if (Window)
    Window->InvalidateWindow();
}

QSize TCustomGlobe4::SurfaceSize() const {
  return {Canvas->Width, Canvas->Height};
}

int32_t TCustomGlobe4::SurfaceResolution() const {
  return Canvas->DeviceResolution;
}

void TCustomGlobe4::ProjectionPanned(void *sender) {
  // Pan and zoom events are not raised while Loading is set.
  if (!Loading && OnPanned)
    OnPanned(sender);
}

void TCustomGlobe4::ProjectionZoomed(void *sender) {
  if (!Loading && OnZoomed)
    OnZoomed(sender);
}

void TCustomGlobe4::DrawBufferedPoints(int count, TGlobeObjectStateSet state, int margin) {
  Canvas->DrawPoints(count, state, margin);
}

void TCustomGlobe4::DrawSurfaceTexture() {
  Canvas->DrawTexture(SurfaceTexture);
}

void TCustomGlobe4::DrawSurfaceTriangle(const GlobePoint &t0, const GlobePoint &t1,
                                        const GlobePoint &t2) {
  Canvas->DrawTexturedTriangle(t0, t1, t2, SurfaceTexture);
}

void TCustomGlobe4::Notify(int code, void *object) {
  // Until the layer store exists, notifications are ignored and cause no redraw. After that every
  // code, including unknown ones, ends with a redraw.
  if (!LayerStore)
    return;
  switch (code) {
  case 0: {
    auto *layer = static_cast<TGlobeLayer *>(object);
    LayerStore->AddLayer(layer);
    if (OnLayerCreate)
      OnLayerCreate(this, layer);
    break;
  }
  case 1: {
    auto *layer = static_cast<TGlobeLayer *>(object);
    // The free event is raised before the layer leaves the store, so the handler still finds it
    // there. New layers and sources are added before their create events.
    if (OnLayerFree)
      OnLayerFree(this, layer);
    LayerStore->RemoveLayer(layer);
    break;
  }
  case 2:
    Sources.push_back(static_cast<TGlobeObjectSource *>(object));
    if (!Destroying && OnObjectSourceCreate)
      OnObjectSourceCreate(this, static_cast<TGlobeObjectSource *>(object));
    break;
  case 3:
    if (!Destroying && OnObjectSourceActiveChange)
      OnObjectSourceActiveChange(this, static_cast<TGlobeObjectSource *>(object));
    break;
  case 4:
    if (!Destroying && OnObjectSourceFree)
      OnObjectSourceFree(this, static_cast<TGlobeObjectSource *>(object));
    // Object sources are removed from the cache list after their event.
    Sources.erase(std::remove(Sources.begin(), Sources.end(), object), Sources.end());
    break;
  case 5:
    if (OnObjectFree)
      OnObjectFree(this, static_cast<TGlobeObject *>(object));
    break;
  case 6:
    if (OnObjectSelectChange)
      OnObjectSelectChange(this, static_cast<TGlobeObject *>(object));
    break;
  default:
    break;
  }
  RequestRedraw();
}

void TCustomGlobe4::ZoomToRect(const GRect &r) {
  TGlobeProjection &p = *ProjectionObject;
  // A rectangle with no width or height sets the scale to 0.
  if (r.Width == 0 || r.Height == 0) {
    p.SetScaleFactor(0);
    return;
  }
  const long double w = Canvas->Width, h = Canvas->Height;
  // The scale fits the rectangle inside the canvas, is capped at 3, and is clamped to the zoom
  // limits when they form a range. A 400×300 canvas and a 4000×1000 rectangle give min(0.3, 0.1) =
  // 0.1.
  long double s = std::min(h / r.Height, w / r.Width);
  if (s > 3)
    s = 3;
  if (p.MaxZoom > p.MinZoom)
    s = std::clamp(s, p.MinZoom, p.MaxZoom);
  if (s <= 0)
    return;
  // The origins place the rectangle's centre at the canvas centre at the new scale. They are
  // derived from the current origin and scale.
  const int32_t y0 =
      GRound(s * (p.YOrigin / p.ScaleFactor - (r.Top + r.Height / 2))) + int32_t(h) / 2;
  const int32_t x0 =
      GRound(s * (p.XOrigin / p.ScaleFactor - (r.Left + r.Width / 2))) + int32_t(w) / 2;
  if (std::max(w, h) / s > 2147483647.0L)
    s = std::max(w, h) / 2147483647.0L;
  if (s != p.ScaleFactor) {
    // Exceptions while applying the new view are swallowed, and the scroll bars are updated in any
    // case.
    try {
      ViewRect = QRect(0, 0, GRound(w / s), GRound(h / s));
      p.SetScaleFactor(s);
      p.SetOrigin(ppXOrigin, x0);
      p.SetOrigin(ppYOrigin, y0);
      if (!Loading && OnZoomed)
        OnZoomed(this);
    } catch (...) {
    }
  }
  UpdateScrollBars();
}

void TCustomGlobe4::UpdateScrollBars() {
  // Does nothing while RenderToCanvas is drawing or while the scale is not positive.
  if (RenderToCanvasGuard)
    return;
  TGlobeProjection &p = *ProjectionObject;
  if (p.ScaleFactor <= 0)
    return;
  const TModelExtents e = p.Extents();
  auto cap = [](int64_t v) { return std::clamp<int64_t>(v, -1'073'741'823, 1'073'741'823); };
  const int64_t w = Canvas->Width, h = Canvas->Height;
  // Vertical.
  int64_t lower = e.Top, upper = e.Bottom;
  if (p.UseMinMaxLimits) {
    lower = std::max<int64_t>(GRound64(p.MinLatitude * GU_DEGREE), e.Top);
    upper = std::min<int64_t>(GRound64(p.MaxLatitude * GU_DEGREE), e.Bottom);
  }
  // The range is cut to ±90° of latitude, and the page is the visible height in globe units, at
  // most 180°. The view centre is clamped so the page stays within the range. With the range at
  // ±90° and a 60° page, the centre stays within ±60°.
  int64_t nMin = lower < -GU_90DEGREE ? -GU_90DEGREE : cap(lower);
  int64_t nMax = upper > GU_90DEGREE ? GU_90DEGREE : cap(upper);
  int64_t page = std::min<int64_t>(GU_180DEGREE, ViewRect.height());
  long double v = (p.YOrigin - h / 2) / p.ScaleFactor;
  v = std::max<long double>(std::min<long double>(v, nMax - page / 2.0L), nMin + page / 2.0L);
  if (p.UseMinMaxLimits) {
    // With limits on, a range smaller than one page raises the scale until the range fills the
    // canvas, and the method returns early. Otherwise the origin is moved to the clamped centre.
    if (nMax - nMin < page) {
      p.SetScaleFactor((long double)h / std::max<int64_t>(nMax - nMin, 1));
      return;
    }
    p.SetOrigin(ppYOrigin, int32_t(h / 2 + GRound64(v * p.ScaleFactor)));
  }
  if (Window && (Scroll == ssVertical || Scroll == ssBoth))
    Window->SetScrollBar(true, int(nMin), int(nMax), int(page),
                         int(nMax + nMin - GRound64(page / 2.0L + v)), nMax - nMin > page);
  // Horizontal.
  int64_t left = e.Left, right = e.Right;
  if (p.UseMinMaxLimits) {
    left = std::max<int64_t>(e.Left, GRound64(p.MinLongitude * GU_DEGREE));
    right = std::min<int64_t>(e.Right, GRound64(p.MaxLongitude * GU_DEGREE));
  }
  // The horizontal pass works the same way over ±180° of longitude, with a page of at most 360°.
  nMin = left < -GU_180DEGREE ? -GU_180DEGREE : cap(left);
  nMax = right > GU_180DEGREE ? GU_180DEGREE : cap(right);
  page = std::min<int64_t>(GU_360DEGREE, ViewRect.width());
  long double u = (w / 2 - p.XOrigin) / p.ScaleFactor;
  u = std::max<long double>(std::min<long double>(u, nMax - page / 2.0L), nMin + page / 2.0L);
  if (p.UseMinMaxLimits) {
    if (nMax - nMin < page) {
      p.SetScaleFactor((long double)w / std::max<int64_t>(nMax - nMin, 1));
      return;
    }
    p.SetOrigin(ppXOrigin, int32_t(w / 2 - GRound64(u * p.ScaleFactor)));
  }
  if (Window && (Scroll == ssHorizontal || Scroll == ssBoth))
    Window->SetScrollBar(false, int(nMin), int(nMax), int(std::min<int64_t>(page, INT32_MAX)),
                         int(-GRound64(page / 2.0L - u)), nMax - nMin > page);
}

void TCustomGlobe4::SetCenter(int32_t longitude, int32_t latitude) {
  // Longitude is wrapped, and both values are converted to degrees for the projection.
  ProjectionObject->SetCenterLongitude((long double)WrapLongitude(longitude) / GU_DEGREE);
  ProjectionObject->SetCenterLatitude((long double)latitude / GU_DEGREE);
}

void TCustomGlobe4::CenterOnObject(TGlobeObject *object) {
  if (!object)
    return;
  const GRect m = object->GetMER();
  // The sums are widened to 64 bits so that a box near the edge of the range cannot overflow
  // before it is halved.
  SetCenter(int32_t(int64_t(m.Left) + m.Width / 2), int32_t(int64_t(m.Top) + m.Height / 2));
}

void TCustomGlobe4::Pan(int32_t dx, int32_t dy) {
  TGlobeProjection &p = *ProjectionObject;
  if (dx != 0 || dy != 0) {
    // dx and dy are in globe units and are turned into pixels by the scale. At scale 0.01, dx =
    // 1000 moves the origin 10 pixels left.
    p.SetOrigin(ppXOrigin, int32_t(p.XOrigin - GRound64(dx * p.ScaleFactor)));
    p.SetOrigin(ppYOrigin, int32_t(p.YOrigin - GRound64(dy * p.ScaleFactor)));
    if (!Loading && OnPanned)
      OnPanned(this);
  }
  UpdateScrollBars();
  RequestRedraw();
}

void TCustomGlobe4::GetViewState(TGlobeViewState &state) const {
  const TGlobeProjection &p = *ProjectionObject;
  state.ScaleFactor = p.ScaleFactor;
  state.Origin = p.Origin();
  // Rotations are stored as rounded globe units, so SetViewState restores them to that precision.
  state.XRotation = GRound(p.XRotation * GU_DEGREE);
  state.YRotation = GRound(p.YRotation * GU_DEGREE);
  state.ZRotation = GRound(p.ZRotation * GU_DEGREE);
}

void TCustomGlobe4::SetViewState(const TGlobeViewState &state) {
  TGlobeProjection &p = *ProjectionObject;
  // The scale is set first, then the rotations, then the origins.
  p.SetScaleFactor(state.ScaleFactor);
  p.SetValue(ppXRotation, (long double)state.XRotation / GU_DEGREE);
  p.SetValue(ppYRotation, (long double)state.YRotation / GU_DEGREE);
  p.SetValue(ppZRotation, (long double)state.ZRotation / GU_DEGREE);
  p.SetOrigins(state.Origin);
}

void TCustomGlobe4::Clear() {
  EnvironmentName.clear();
  LayerStore->Clear();
}

QString TCustomGlobe4::ResolveFileName(const QString &name) {
  // Tries, in order: the name as given, the data directory (or the program folder) joined with the
  // name, and then that folder with only the file name. For "maps\world.bmp" and "D:/data/", it
  // tries "D:/data/maps\world.bmp" and then "D:/data/world.bmp".
  if (name.trimmed().isEmpty())
    return QString();
  const QString asGiven = ResolvePath(name);
  if (QFileInfo(asGiven).isFile())
    return asGiven;
  QString dir = DataDir.trimmed();
  if (dir.isEmpty())
    dir = ProgramFolder;
  if (!dir.isEmpty()) {
    if (!dir.endsWith(QLatin1Char('/')) && !dir.endsWith(QLatin1Char('\\')))
      dir += QLatin1Char('/');
    const QString inDir = ResolvePath(dir + name);
    if (QFileInfo(inDir).isFile())
      return inDir;
    const QString bare = ResolvePath(
        dir + QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName());
    if (QFileInfo(bare).isFile())
      return bare;
  }
  // The handler is asked at most 16 times for one name, so a handler that keeps
  // offering names cannot make the resolution endless.
  if (OnFileNotFound && ++FileNotFoundAsks[name] <= 16) {
    QString offered = name;
    bool tryAgain = false;
    OnFileNotFound(this, offered, tryAgain);
    // A name offered by the handler goes through the whole search again.
    if (tryAgain)
      return ResolveFileName(offered);
  }
  return QString();
}

bool TCustomGlobe4::Progress(TProgressMessage type, const QString &text) {
  bool abort = false;
  if (OnProgress)
    OnProgress(this, type, text, abort);
  // Returns true when the handler asked for the work to stop.
  return abort;
}

void TCustomGlobe4::SetPageGlobeDefaults(int xOrigin, int yOrigin) {
  // The capacity is in kilobytes (AddCacheMemory multiplies it by 1024), so this is 10 MiB.
  CacheCapacity = 10240;
  SetGlobeOptions(goCache3DPoints | goDoubleBuffered);
  SetMaxTextHeight(0);
  SetScrollBars(ssNone);
  SelectedBrush.Define(0x00FFFF, bsSolid);
  SelectedPen.Define(0x0000FF, psSolid, 0, Pixel);
  TransparentBrush.Define(0xC0C0C0, bsSolid);
  TransparentPen.Define(0x808080, psSolid, 0, Pixel);
  GraticulePen.Define(0xC0C0C0, psSolid, 0, Pixel);
  SaveMetaDataLocation = smdInDataDirectory;
  SetSurfaceColor(0xFF0000);
  Projection().SetOrigin(ppXOrigin, xOrigin);
  Projection().SetOrigin(ppYOrigin, yOrigin);
}

void TCustomGlobe4::Resize(int width, int height) {
  ClientWidth = width;
  ClientHeight = height;
  // The off-screen picture is resized at screen resolution.
  Canvas->SetBitmapSize(width, height, Canvas->ScreenResolution);
  RequestRedraw();
}

// Painting.

void TCustomGlobe4::Paint(QPaintDevice *window) {
  // Returns at once while printing or while a paint is already running.
  if (Printing || PaintInProgress)
    return;
  const bool doubleBuffered = Options & goDoubleBuffered;
  // On a screen with more device pixels than logical ones (a scale of 2) the
  // globe is drawn at the device's pixels, as a print is at the printer's, not at
  // its logical size and then enlarged.
  const qreal ratio = window ? window->devicePixelRatioF() : 1.0;
  // The high-DPI path draws through RenderToCanvas at device pixels, with the resolution scaled by
  // the same ratio. Setting the picture's device pixel ratio makes drawImage show it at logical
  // size. The guard keeps this path from being taken inside RenderToCanvas.
  if (doubleBuffered && ratio > 1.0 && !RenderToCanvasGuard) {
    const QSize device(qCeil(Canvas->Width * ratio), qCeil(Canvas->Height * ratio));
    QImage picture(device, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // A paint asked for meanwhile (a progress picture) waits for this one.
    PaintInProgress = true;
    try {
      RenderToCanvas(&picture, QRect(QPoint(0, 0), device), true,
                     qRound(Canvas->ScreenResolution * ratio));
    } catch (...) {
      // PaintInProgress is cleared before the exception passes on, so later paints are not
      // blocked.
      PaintInProgress = false;
      throw;
    }
    PaintInProgress = false;
    picture.setDevicePixelRatio(ratio);
    {
      QPainter painter(window);
      painter.drawImage(QPoint(0, 0), picture);
    }
    if (ZoomDrag && Window)
      Window->DrawFocusRect(ZoomRect);
    RedrawNeeded = false;
    return;
  }
  PaintInProgress = true;
  // Drawing starts with no pending interrupt. Mouse drags set one, which stops layer drawing
  // early.
  InterruptRequested = false;
  if (window) {
    if (doubleBuffered)
      Canvas->AttachMemoryDC();
    else
      Canvas->AttachDC(window);
  }
  Canvas->ResetState();
  std::exception_ptr failure;
  // When double-buffered and the picture is not stale, the layers are not drawn again and the
  // previous picture is reused.
  if (RedrawNeeded || !doubleBuffered) {
    try {
      DrawBackground();
      DrawLayers();
      if (!InterruptRequested && OnRender) {
        Canvas->ResetState();
        OnRender(this);
        Canvas->ResetState();
      }
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // The finished picture is then copied onto the window.
  if (window && doubleBuffered) {
    Canvas->Detach();
    Canvas->AttachDC(window);
    Canvas->DrawImage(QRect(0, 0, Canvas->Width, Canvas->Height), Canvas->Bitmap());
  }
  if (ZoomDrag && Window)
    Window->DrawFocusRect(ZoomRect);
  // Overlay layers and OnPaint are drawn onto the window on every paint, on top of the copied
  // picture. The first exception from either stage is kept and rethrown only after the canvas is
  // detached and the flags are reset.
  try {
    Canvas->ResetState();
    LayerStore->RenderLayers(true);
    if (!InterruptRequested && OnPaint) {
      Canvas->ResetState();
      OnPaint(this);
      Canvas->ResetState();
    }
  } catch (...) {
    if (!failure)
      failure = std::current_exception();
  }
  if (window)
    Canvas->Detach();
  RedrawNeeded = false;
  PaintInProgress = false;
  // An interrupted paint leaves the picture incomplete, so another redraw is requested. Otherwise
  // the cache size is recounted.
  if (!InterruptRequested)
    RecountCacheMemory();
  else
    RequestRedraw();
  if (failure)
    std::rethrow_exception(failure);
}

void TCustomGlobe4::DrawBackground() {
  if (Backdrop.isNull()) {
    Canvas->FillRect(QRect(0, 0, Canvas->Width, Canvas->Height), ToQColor(Background));
  } else {
    const int w = Backdrop.width(), h = Backdrop.height();
    // The backdrop is tiled from the top left. The bounds include a last partial tile: with a
    // height of 300 and a 128-row image, rows start at 0, 128 and 256.
    for (int y = 0; y <= (Canvas->Height / h) * h; y += h)
      for (int x = 0; x <= (Canvas->Width / w) * w; x += w)
        Canvas->DrawImage(QRect(x, y, w, h), Backdrop);
  }
  // A transparent globe has no surface fill.
  if (Options & goTransparentGlobe)
    return;
  SurfaceBrush.ApplyTo(*Canvas, false);
  Canvas->SelectPen(QPen(ToQColor(Surface), 0));
  ProjectionObject->Model->PaintSurface();
}

void TCustomGlobe4::DrawLayers() {
  TGlobeProjection &p = *ProjectionObject;
  // On a transparent globe the back side is drawn first, including its graticule in any graticule
  // mode, so the front layers are drawn over it.
  if (Options & goTransparentGlobe) {
    p.BackSidePass = true;
    LayerStore->RenderLayers(false);
    if (GraticuleMode != gdNone)
      DrawGraticule();
    p.BackSidePass = false;
  }
  if (GraticuleMode == gdBehind)
    DrawGraticule();
  LayerStore->RenderLayers(false);
  if (GraticuleMode == gdInFront)
    DrawGraticule();
}

void TCustomGlobe4::DrawGraticule() {
  const bool back = ProjectionObject->BackSidePass;
  // Back-side lines use the transparent pen.
  Canvas->SelectPen((back ? TransparentPen : GraticulePen).MakeQPen(*Canvas));
  Canvas->SetBkTransparent(true);
  if (OnPaintGraticule) {
    OnPaintGraticule(this);
    Canvas->ResetState();
  } else {
    ProjectionObject->Model->PaintGraticule();
  }
}

void TCustomGlobe4::RenderToCanvas(QPaintDevice *target, const QRect &r, bool doubleBuffered,
                                   int resolution) {
  // The guard prevents nested renders and stops UpdateScrollBars from changing the real
  // projection. The projection and canvas are cloned so the on-screen state can be restored
  // afterward. The interruptible option is cleared so the render always finishes.
  if (RenderToCanvasGuard || !target)
    return;
  RenderToCanvasGuard = true;
  std::unique_ptr<TGlobeProjection> savedProjection = std::move(ProjectionObject);
  ProjectionObject = savedProjection->Clone();
  std::unique_ptr<TGlobeCanvas> savedCanvas = std::move(Canvas);
  Canvas = savedCanvas->Clone();
  const TGlobeOptions savedOptions = Options;
  const QRect savedView = ViewRect;
  Options = TGlobeOptions(Options & ~goInterruptable);
  std::exception_ptr failure;
  try {
    if (doubleBuffered) {
      Options |= goDoubleBuffered;
      // In double-buffered mode the picture is sized to r and copied to r's top left after
      // drawing. Otherwise drawing goes straight onto the target at the given resolution.
      Canvas->SetBitmapSize(r.width(), r.height(), resolution);
      Canvas->AttachMemoryDC();
    } else {
      Options = TGlobeOptions(Options & ~goDoubleBuffered);
      Canvas->SetViewportSize(r.width(), r.height());
      Canvas->DeviceResolution = resolution;
      Canvas->AttachDC(target);
    }
    Canvas->ResetState();
    DrawBackground();
    DrawLayers();
    if (OnRender)
      OnRender(this);
    LayerStore->RenderLayers(true);
    if (OnPaint)
      OnPaint(this);
  } catch (...) {
    failure = std::current_exception();
  }
  Canvas->Detach();
  if (doubleBuffered) {
    QPainter painter(target);
    painter.drawImage(r.topLeft(), Canvas->Bitmap());
  }
  // Everything is restored even after an exception. SetGlobeOptions then updates the scroll bars
  // and requests a redraw before the exception is rethrown.
  Canvas = std::move(savedCanvas);
  ProjectionObject = std::move(savedProjection);
  ViewRect = savedView;
  RenderToCanvasGuard = false;
  SetGlobeOptions(savedOptions);
  if (failure)
    std::rethrow_exception(failure);
}

// Drawing operations.

void TCustomGlobe4::DrawPolygon(const std::vector<GlobePoint> &points) {
  TChainStore store;
  store.SetStoreHeight(true);
  TPointStore *chain = store.Chain(0);
  for (const GlobePoint &p : points)
    chain->AddPoint(p);
  // The pen width is passed as the margin so that lines just outside the canvas still get their
  // visible edge drawn.
  Canvas->DrawChains(store, osClosed | osClipAll, Canvas->Pen().width());
}

void TCustomGlobe4::DrawPolyline(const std::vector<GlobePoint> &points) {
  TChainStore store;
  store.SetStoreHeight(true);
  TPointStore *chain = store.Chain(0);
  for (const GlobePoint &p : points)
    chain->AddPoint(p);
  Canvas->DrawChains(store, osClipAll, Canvas->Pen().width());
}

void TCustomGlobe4::DrawTextAt(int32_t longitude, int32_t latitude, const QString &text,
                               TGlobeUnitTypes unit) {
  // Text whose point does not project is skipped, as is text smaller than the minimum text height.
  if (!ProjectionObject->Model->LonLatToScreen(longitude, latitude, 0))
    return;
  const TScreenPoint s = PointBuffer[0];
  const auto &font = Canvas->CanvasFont;
  WorkFont.Define(font.Name, font.Color, 0, 0, unit, font.Size);
  const int32_t height = Canvas->FontSizeToPixels(font.Size, unit);
  if (height < MinTextHeight())
    return;
  WorkFont.ApplyTo(*Canvas, false);
  if (!WorkFont.HasHandle())
    return;
  Canvas->SetBkTransparent(true);
  Canvas->TextOut(s.X, s.Y, text);
}

void TCustomGlobe4::DrawCircle(const GlobePoint &centre, int32_t radius, int segments) {
  // A segment count outside 3 to 360 falls back to 36, which gives 10° steps.
  if (segments < 3 || segments > 360)
    segments = 36;
  const Vector3 v = UnitVectorOf(centre);
  const Matrix3 m = QuaternionToMatrix(QuaternionFromAxisAngle(v, 2 * GlobePi / segments));
  // The curve starts at the point radius globe units north of the centre and is rotated about the
  // centre's axis by 2π/segments per step. The latitude is clamped so the sum cannot overflow.
  const Vector3 start = UnitVectorOf(
      {centre.Longitude,
       int32_t(std::clamp<int64_t>(int64_t(centre.Latitude) + radius, INT32_MIN, INT32_MAX)),
       centre.Height});
  Canvas->DrawCurve(start, m, segments, centre.Height);
}

void TCustomGlobe4::DrawSegmentedLine(const GlobePoint &from, const GlobePoint &to, int n) {
  if (n <= 0)
    n = 1;
  TGlobeObjectStateSet state = osBackFace | osFace;
  TChainStore store;
  store.SetStoreHeight(from.Height != 0 || to.Height != 0);
  TPointStore *chain = store.Chain(0);
  const int64_t dLat = int64_t(to.Latitude) - from.Latitude;
  int64_t dLon = int64_t(to.Longitude) - from.Longitude;
  // When the endpoints lie in opposite quadrant groups, the line goes the other way round the
  // globe. From 100° to -100°, dLon becomes (360° − 200°) × 1 = +160°, crossing the antimeridian.
  const int q = from.Longitude / GU_90DEGREE;
  if (q != 0 && to.Longitude / GU_90DEGREE == -q)
    dLon = (GU_360DEGREE - std::llabs(dLon)) * q;
  for (int i = 0; i <= n; ++i)
    chain->AddPoint(MakeGlobePoint(int32_t(from.Longitude + int64_t(MulDiv(dLon, i, n))),
                                   int32_t(from.Latitude + int64_t(MulDiv(dLat, i, n)))));
  // The chain is drawn only if its bounding box is visible.
  if (ProjectionObject->Model->RectVisibility(chain->Bounds(), state))
    Canvas->DrawChains(store, state, Canvas->Pen().width());
}

void TCustomGlobe4::DrawGreatCircleArc(const GlobePoint &from, const GlobePoint &to, int mode) {
  const Vector3 P = UnitVectorOf(from), Q = UnitVectorOf(to);
  const long double between = ArcCos(std::clamp(Dot(P, Q), -1.0L, 1.0L));
  // Mode 0 draws the short arc, mode 1 the long arc starting from Q, and any other mode the full
  // circle. There is one step per whole degree: points 45° apart give 45 steps in mode 0 and 315
  // steps in mode 1.
  const long double angle = mode == 0 ? between : mode == 1 ? 2 * GlobePi - between : 2 * GlobePi;
  const int c = int(std::trunc(angle * 180 / GlobePi));
  // An arc under one degree is drawn as a straight line.
  if (c < 1) {
    DrawSegmentedLine(from, to, 1);
    return;
  }
  const Vector3 axis = Cross(P, Q);
  const Matrix3 m = QuaternionToMatrix(QuaternionFromAxisAngle(axis, -angle / c));
  Canvas->DrawCurve(mode == 1 ? Q : P, m, c, 0);
}

// Object-cache accounting.

int64_t TCustomGlobe4::AddCacheMemory(int64_t bytes) {
  CacheMemory += bytes;
  // A capacity of 0 or less means no limit. Going over it raises the handler and then discards
  // data down to 75% of the capacity: 10240 KB gives a target of 7864320 bytes.
  if (CacheCapacity > 0 && CacheMemory > int64_t(CacheCapacity) * 1024) {
    if (OnReduceCacheMemory)
      OnReduceCacheMemory(this);
    const int64_t c = int64_t(CacheCapacity) * 1024;
    CacheMemory = ReduceCacheMemory(c - MulDiv(c, 25, 100));
  }
  return CacheMemory;
}

int64_t TCustomGlobe4::RecountCacheMemory() {
  CacheMemory = 0;
  for (TGlobeObjectSource *s : Sources)
    CacheMemory += s->CachedMemory();
  return AddCacheMemory(0);
}

// Gathers every discardable cached object, sorts them by last use (the sort is stable, so ties
// keep source order), and replaces the oldest ones with a plain data copy until the total is under
// target. Returns the total that remains.
int64_t TCustomGlobe4::ReduceCacheMemory(int64_t target) {
  int64_t sum = 0;
  struct TCached {
    int32_t Stamp;
    TGlobeObjectSource *Source;
    int Index;
  };
  std::vector<TCached> cached;
  for (TGlobeObjectSource *s : Sources) {
    sum += s->CachedMemory();
    for (int i = 0; i < s->Count(); ++i)
      if (auto *o = dynamic_cast<TGlobeObject *>(s->EntryIfAny(i)); o && (o->State & osDiscardable))
        cached.push_back({o->LastUse, s, i});
  }
  std::stable_sort(cached.begin(), cached.end(),
                   [](const TCached &a, const TCached &b) { return a.Stamp < b.Stamp; });
  for (const TCached &c : cached) {
    if (sum < target)
      break;
    auto *o = static_cast<TGlobeObject *>(c.Source->EntryIfAny(c.Index));
    sum -= o->DataSize();
    // An object is deselected before its data is swapped out.
    if (o->Selected())
      o->SetSelected(false);
    auto copy = std::make_unique<TGlobeObjectData>();
    copy->TGlobeObjectData::CopyFrom(*o);
    copy->Index = c.Index;
    c.Source->SetObjectData(c.Index, std::move(copy));
  }
  return sum;
}

// Mouse input.

void TCustomGlobe4::MouseDown(Qt::MouseButton button, const TMouseShift &shift, int x, int y) {
  // Any press during a zoom drag cancels the drag and does nothing else.
  if (ZoomDrag) {
    ZoomDrag = false;
    if (Window)
      Window->InvalidateWindow();
    return;
  }
  if (OnMouseDown)
    OnMouseDown(button, shift, x, y);
  // With a modifier key held, no drag starts.
  if (shift.Held())
    return;
  if (button == GlobeMouseButton(MouseZoomButton)) {
    ZoomDrag = true;
    ZoomRect = QRect(QPoint(x, y), QPoint(x + 1, y + 1));
  } else if (button == GlobeMouseButton(MouseRotateButton)) {
    GlobePoint p;
    // A rotation drag starts only when the press lands on the globe. The globe point under the
    // press becomes the anchor.
    if (ProjectionObject->ScreenToGlobePoint(x, y, p)) {
      RotateDrag = true;
      RotateAnchor = p;
    }
  }
}

void TCustomGlobe4::MouseMove(const TMouseShift &shift, int x, int y) {
  if (ZoomDrag) {
    ZoomRect.setBottomRight(QPoint(x, y));
    if (Window)
      Window->InvalidateWindow();
    // Each drag step sets an interrupt, so a slow paint yields to the next one.
    if (Options & goInterruptable)
      InterruptRequested = true;
  } else if (RotateDrag) {
    GlobePoint p;
    if (ProjectionObject->ScreenToGlobePoint(x, y, p)) {
      TGlobeProjection &pr = *ProjectionObject;
      // The latitude difference from the anchor is added to the X rotation, and the wrapped
      // longitude difference to the Y rotation.
      pr.SetValue(ppXRotation,
                  pr.XRotation + ((long double)RotateAnchor.Latitude - p.Latitude) / GU_DEGREE);
      pr.SetValue(ppYRotation, pr.YRotation + (long double)WrapLongitude(
                                                  int64_t(RotateAnchor.Longitude) - p.Longitude) /
                                                  GU_DEGREE);
    }
    if (Options & goInterruptable)
      InterruptRequested = true;
  }
  if (OnMouseMove)
    OnMouseMove(shift, x, y);
}

void TCustomGlobe4::MouseUp(Qt::MouseButton button, const TMouseShift &shift, int x, int y) {
  if (ZoomDrag) {
    ZoomDrag = false;
    const QRect r = ZoomRect.normalized();
    // Rectangles smaller than 10 pixels in either direction are discarded. Otherwise screen pixels
    // are divided by the scale to get globe units. One is added to right and bottom because
    // QRect's edges are inclusive.
    if (r.width() < 10 || r.height() < 10) {
      if (Window)
        Window->InvalidateWindow();
    } else {
      const long double s = ProjectionObject->ScaleFactor;
      const int32_t left = GRound(r.left() / s), top = GRound(r.top() / s);
      ZoomToRect(
          {left, top, GRound((r.right() + 1) / s) - left, GRound((r.bottom() + 1) / s) - top});
      RequestRedraw();
    }
  }
  RotateDrag = false;
  TGlobeObject *object = LayerStore->ObjectAtScreenPoint(x, y);
  const Qt::MouseButton select = GlobeMouseButton(MouseSelectButton);
  // An unmodified release of the select button selects whatever is under the pointer, which may be
  // nothing. Ctrl with multi-select toggles the object instead.
  if (!shift.Held() && button == select)
    LayerStore->SelectObject(object);
  if (object) {
    if ((Options & goMultiSelect) && shift.Ctrl && button == select)
      object->SetSelected(!object->Selected());
    if (button == Qt::LeftButton && OnObjectClick)
      OnObjectClick(this, object);
  }
  if (OnMouseUp)
    OnMouseUp(button, shift, x, y);
  if (OnClick && button == Qt::LeftButton)
    OnClick();
}

void TCustomGlobe4::ScrollAction(bool vertical, int action, int page, int position,
                                 int trackPosition) {
  int delta = 0;
  // Actions 0 and 1 move a twentieth of a page, 2 and 3 half a page, and 4 follows the thumb.
  // Other actions are ignored. With a page of 1000, a line step is 50.
  switch (action) {
  case 0:
    delta = -page / 20;
    break;
  case 1:
    delta = page / 20;
    break;
  case 2:
    delta = -page / 2;
    break;
  case 3:
    delta = page / 2;
    break;
  case 4:
    delta = trackPosition - position;
    break;
  default:
    return;
  }
  if (vertical)
    Pan(0, delta);
  else
    Pan(delta, 0);
}
