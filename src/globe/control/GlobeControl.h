#pragma once

// The globe control's logic: its projection, canvas, layers, surface texture,
// pens and brushes, options and events, the zoom, pan and scroll-bar rules, file
// name resolution, the render passes and the object-cache accounting. TGlobe4
// (the window) derives from it and turns Qt's paint, mouse, resize and scroll
// events into these operations; tests drive it without a window.

#include "globe/canvas/GlobeAttributes.h"
#include "globe/geometry/TextureData.h"
#include "globe/projections/GlobeProjection.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TGlobeCanvas;
class TGlobeLayerStore;
class TGlobeLayer;
class TGlobeObject;
class TGlobeObjectSource;
class TGXML_Document;
class QPaintDevice;

enum TGlobeOption : uint8_t {
  goCache3DPoints = 1u << 0,
  goDoubleBuffered = 1u << 1,
  goInterruptable = 1u << 2,
  goMultiSelect = 1u << 3,
  goTransparentGlobe = 1u << 4,
  goTransparentBackground = 1u << 5,
  goConstantScaleOnResize = 1u << 6,
  goFixedCenterXYOnResize = 1u << 7,
};
using TGlobeOptions = uint8_t;
enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TSaveMetaDataLocation : uint8_t {
  smdInDataDirectory,
  smdWithDataFile,
  smdWithExeFile,
  smdDiscard
};
enum TGlobeMouseButton : uint8_t { mzbLeft, mzbRight, mzbMiddle, mzbNone };
enum TGraticuleDraw : uint8_t { gdNone, gdBehind, gdInFront };
enum TProgressMessage : uint8_t { pmMessage, pmStart, pmEnd, pmPercent, pmError };

// Shift state of a mouse event: a state counts as held with any of these.
struct TMouseShift {
  bool Shift = false, Alt = false, Ctrl = false, Double = false;
  bool Held() const { return Shift || Alt || Ctrl || Double; }
};

// What the globe asks of the window it is shown in.
class IGlobeWindow {
public:
  virtual ~IGlobeWindow() = default;
  virtual void InvalidateWindow() = 0;
  // Range, page and position of one of the control's scroll bars; shown only
  // when the scroll style has it, disabled when not needed.
  virtual void SetScrollBar(bool vertical, int min, int max, int page, int position,
                            bool shown) = 0;
  // Copies the off-screen picture to the window at once (progress of a long pass).
  virtual void ShowProgressPicture() = 0;
  virtual void DrawFocusRect(const QRect &rect) = 0;
  virtual void RecreateWindow() {}
};

struct TGlobeViewState {
  long double ScaleFactor = 0;
  TScreenPoint Origin;
  int32_t XRotation = 0, YRotation = 0, ZRotation = 0;
};

class TCustomGlobe4 : public TProjectionHost {
public:
  TCustomGlobe4();
  ~TCustomGlobe4() override;
  TCustomGlobe4(const TCustomGlobe4 &) = delete;
  TCustomGlobe4 &operator=(const TCustomGlobe4 &) = delete;

  // The objects the globe owns.
  TGlobeProjection &Projection() { return *ProjectionObject; }
  const TGlobeProjection &Projection() const { return *ProjectionObject; }
  TGlobeCanvas &GlobeCanvas() { return *Canvas; }
  const TGlobeCanvas &GlobeCanvas() const { return *Canvas; }
  TGlobeLayerStore &Layers() { return *LayerStore; }
  // Puts another kind of canvas in place (a recording one in tests), sized like
  // the old one.
  void ReplaceCanvas(std::unique_ptr<TGlobeCanvas> canvas);
  bool HasLayerStore() const { return bool(LayerStore); }
  TTextureData SurfaceTexture;

  // Properties with their setters.
  int32_t CacheCapacity = 10240; // kilobytes; 0 or less: no limit
  TGlobeOptions GlobeOptions() const { return Options; }
  void SetGlobeOptions(TGlobeOptions options);
  QString DataDirectory() const { return DataDir; }
  void SetDataDirectory(const QString &text);
  int32_t GraticuleLatitudeStep() const override { return LatitudeStep; }
  int32_t GraticuleLongitudeStep() const override { return LongitudeStep; }
  void SetGraticuleLatitudeStep(int32_t step);
  void SetGraticuleLongitudeStep(int32_t step);
  // Scaled by DeviceResolution / ScreenResolution while printing.
  int32_t MaxTextHeight() const;
  int32_t MinTextHeight() const;
  void SetMaxTextHeight(int32_t v);
  void SetMinTextHeight(int32_t v);
  int32_t PeriodicUpdateTime = 0;
  TScrollStyle ScrollBars() const { return Scroll; }
  void SetScrollBars(TScrollStyle style);
  // The settings both page globes are designed with: no scroll bars, a blue
  // sea, the selection and far-side colours, and the origin at (x, y).
  void SetPageGlobeDefaults(int xOrigin, int yOrigin);
  TColor SurfaceColor() const { return Surface; }
  void SetSurfaceColor(TColor colour);
  TColor Color() const { return Background; }
  void SetColor(TColor colour);
  TGraticuleDraw GraticuleDrawMode() const { return GraticuleMode; }
  void SetGraticuleDrawMode(TGraticuleDraw mode);
  void SetBackgroundImage(const QImage &image);
  const QImage &BackgroundImage() const { return Backdrop; }
  QString SurfaceTextureName() const { return TextureName; }
  void SetSurfaceTextureName(const QString &name);
  QString EnvironmentFile() const { return EnvironmentName; }
  // Clears the globe, then loads the document; the name stays empty when the
  // document does not load.
  void SetEnvironmentFile(const QString &name);
  TSaveMetaDataLocation SaveMetaDataLocation = smdInDataDirectory;
  TGlobeMouseButton MouseZoomButton = mzbRight, MouseSelectButton = mzbLeft,
                    MouseRotateButton = mzbLeft;

  TGlobePen SelectedPen, TransparentPen, GraticulePen;
  TGlobeBrush SelectedBrush, TransparentBrush, SurfaceBrush;
  // The view rectangle: the visible area in globe units.
  QRect ViewRect;
  // The size of the window's client area (the canvas size without a window).
  int ClientWidth = 150, ClientHeight = 150;
  bool Loading = false; // while the globe is being set up (no pan/zoom events)
  bool Destroying = false;
  bool InterruptRequested = false;
  bool RedrawNeeded = true;
  bool Printing = false;
  IGlobeWindow *Window = nullptr;
  // The folder of the program; ResolveFileName looks there when the data
  // directory is empty.
  QString ProgramFolder;

  // Events.
  std::function<void(TCustomGlobe4 *)> OnRender, OnPaint, OnPaintGraticule, OnReduceCacheMemory,
      OnMouseEnter, OnMouseLeave;
  std::function<void(void *sender)> OnZoomed, OnPanned;
  std::function<void(TCustomGlobe4 *, TGlobeLayer *)> OnLayerCreate, OnLayerFree;
  std::function<void(TCustomGlobe4 *, TGlobeObject *)> OnObjectSelectChange, OnObjectClick,
      OnObjectCreate, OnObjectFree;
  std::function<void(TCustomGlobe4 *, TGlobeObject *, TGlobeObjectStateSet)> OnObjectRender;
  std::function<void(TCustomGlobe4 *, TGlobeObjectSource *)> OnObjectSourceCreate,
      OnObjectSourceActiveChange, OnObjectSourceFree;
  std::function<void(TCustomGlobe4 *, TProgressMessage, const QString &, bool &abort)> OnProgress;
  std::function<void(TCustomGlobe4 *, TGXML_Document *)> OnLoadEnvironment, OnSaveEnvironment;
  std::function<void(TCustomGlobe4 *, QString &)> OnDirectoryNotFound;
  std::function<void(TCustomGlobe4 *, QString &fileName, bool &tryFileName)> OnFileNotFound;
  // A map file that could not be read as a layer, or whose objects turned out
  // damaged when read (once per object source): the file as given and the
  // reader's error. The globe goes on without what it could not read.
  std::function<void(TCustomGlobe4 *, const QString &fileName, const QString &error)> OnDamagedFile;
  // The window's own mouse events, after the globe's handling.
  std::function<void(Qt::MouseButton, const TMouseShift &, int, int)> OnMouseDown, OnMouseUp;
  std::function<void(const TMouseShift &, int, int)> OnMouseMove;
  std::function<void()> OnClick;

  // Operations.
  void RequestRedraw() override;
  void Notify(int code, void *object);
  void ZoomToRect(const GRect &r) override;
  void UpdateScrollBars() override;
  void SetCenter(int32_t longitude, int32_t latitude) override;
  void CenterOnObject(TGlobeObject *object);
  void Pan(int32_t dx, int32_t dy);
  void GetViewState(TGlobeViewState &state) const;
  void SetViewState(const TGlobeViewState &state);
  void Clear();
  QString ResolveFileName(const QString &name);
  bool Progress(TProgressMessage type, const QString &text);
  // The object sources of the globe, kept by Notify.
  const std::vector<TGlobeObjectSource *> &ObjectSources() const { return Sources; }

  // Painting (the two passes) and printing.
  void Paint(QPaintDevice *window);
  void RenderToCanvas(QPaintDevice *target, const QRect &r, bool doubleBuffered, int resolution);
  virtual void DrawBackground();
  virtual void DrawLayers();
  virtual void DrawGraticule();
  // Resizes the canvas to the window's new client size.
  void Resize(int width, int height);

  // What the projection asks of its globe.
  QSize SurfaceSize() const override;
  int32_t SurfaceResolution() const override;
  QSize ClientArea() const override { return {ClientWidth, ClientHeight}; }
  void SetViewRectangle(const QRect &rect) override { ViewRect = rect; }
  QRect ViewRectangle() const override { return ViewRect; }
  bool CachesProjectedPoints() const override { return Options & goCache3DPoints; }
  // Passed on to OnPanned and OnZoomed, except while the globe is being set up.
  void ProjectionPanned(void *sender) override;
  void ProjectionZoomed(void *sender) override;
  void DrawBufferedPoints(int count, TGlobeObjectStateSet state, int margin) override;
  bool HasSurfaceTexture() const override { return SurfaceTexture.HasTexture(); }
  void DrawSurfaceTexture() override;
  void DrawSurfaceTriangle(const GlobePoint &t0, const GlobePoint &t1,
                           const GlobePoint &t2) override;

  // Drawing operations for the render and paint hooks, in globe units.
  void DrawPolygon(const std::vector<GlobePoint> &points);
  void DrawPolyline(const std::vector<GlobePoint> &points);
  void DrawTextAt(int32_t longitude, int32_t latitude, const QString &text, TGlobeUnitTypes unit);
  void DrawCircle(const GlobePoint &centre, int32_t radius, int segments);
  void DrawSegmentedLine(const GlobePoint &from, const GlobePoint &to, int segments) override;
  void DrawGreatCircleArc(const GlobePoint &from, const GlobePoint &to, int mode);

  // Object-cache accounting.
  int32_t NextTick() { return ++TickCounter; }
  int64_t AddCacheMemory(int64_t bytes);
  int64_t RecountCacheMemory();
  int64_t ReduceCacheMemory(int64_t target);
  int64_t CachedMemory() const { return CacheMemory; }

  // Mouse input in client pixels (the window's handlers call these).
  void MouseDown(Qt::MouseButton button, const TMouseShift &shift, int x, int y);
  void MouseMove(const TMouseShift &shift, int x, int y);
  void MouseUp(Qt::MouseButton button, const TMouseShift &shift, int x, int y);
  bool ZoomDragging() const { return ZoomDrag; }
  bool RotateDragging() const { return RotateDrag; }
  QRect ZoomRectangle() const { return ZoomRect; }
  // A scroll-bar action: dx or dy for Pan from the bar's page and positions.
  void ScrollAction(bool vertical, int action, int page, int position, int trackPosition);

private:
  void ApplyLimitsAndBars();

  TGlobeOptions Options = goCache3DPoints | goDoubleBuffered;
  QString DataDir;
  int32_t LatitudeStep = 15, LongitudeStep = 15;
  int32_t MaxText = 0, MinText = 5;
  TScrollStyle Scroll = ssBoth;
  TColor Surface = 0xFFFF00; // aqua
  TColor Background = 0x000000;
  TGraticuleDraw GraticuleMode = gdBehind;
  QImage Backdrop;
  QString TextureName, EnvironmentName;
  std::unique_ptr<TGlobeCanvas> Canvas;
  std::unique_ptr<TGlobeProjection> ProjectionObject;
  std::unique_ptr<TGlobeLayerStore> LayerStore;
  std::vector<TGlobeObjectSource *> Sources;
  int32_t TickCounter = 0;
  int64_t CacheMemory = 0;
  bool PaintInProgress = false, RenderToCanvasGuard = false;
  bool RotateDrag = false, ZoomDrag = false;
  QRect ZoomRect;
  GlobePoint RotateAnchor;
  TGlobeFont WorkFont;
  std::map<QString, int> FileNotFoundAsks;

  friend class TGlobeCanvas;
};

// Qt's mouse button of a globe mouse-button setting.
Qt::MouseButton GlobeMouseButton(TGlobeMouseButton button);
