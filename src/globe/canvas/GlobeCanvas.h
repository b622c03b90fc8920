#pragma once

// The drawing surface of one globe: sizes in any distance unit turned into
// pixels, chains of globe points projected, split at the map edge, clipped and
// drawn, 256-colour textures mapped straight into the off-screen picture, and
// the colour filter the attributes apply. Drawing goes to an off-screen QImage
// or to any other paint device through a QPainter; the primitive operations are
// virtual so that a recording canvas can stand in for tests.

#include "globe/canvas/GlobeAttributes.h"
#include "globe/geometry/ObjectState.h"
#include "globe/geometry/PointStore.h"
#include "globe/geometry/TextureData.h"

#include <QImage>
#include <QPainter>

class TBandedPainting;
class TCustomGlobe4;
class TGlobeProjection;

// Text anchors of TextOut (the reference point of the text at the given point).
enum TTextAnchorH : uint8_t { taLeftEnd, taCentreH, taRightEnd };
enum TTextAnchorV : uint8_t { taTopEdge, taBaseline, taBottomEdge };

class TGlobeCanvas {
public:
  explicit TGlobeCanvas(TCustomGlobe4 *globe);
  virtual ~TGlobeCanvas();

  TGlobeProjection &Projection() const;
  TCustomGlobe4 *Globe() const { return Parent; }
  std::unique_ptr<TGlobeCanvas> Clone() const;
  void CopyFrom(const TGlobeCanvas &source);

  int32_t ToGlobeUnits(TGlobeUnitTypes unit, long double value) const;
  int32_t SizeToPixels(int32_t value, TGlobeUnitTypes unit) const;
  int32_t FontSizeToPixels(int32_t value, TGlobeUnitTypes unit) const;
  TColor AdjustColor(TColor colour) const;
  void SetColorAdjustPercent(int32_t v);
  void SetColorAdjustTarget(TColor v);
  int32_t ColorAdjustPercent() const { return AdjustPercent; }
  TColor ColorAdjustTarget() const { return AdjustTarget; }
  uint32_t AttributeGeneration() const { return Generation; }

  void DrawPoints(int count, TGlobeObjectStateSet state, int margin);
  int ClipPoints(int count, TGlobeObjectStateSet state, int margin);
  void DrawChains(TChainStore &chains, TGlobeObjectStateSet state, int margin);
  void DrawCurve(const Vector3 &start, const Matrix3 &rotation, int steps, int32_t height);
  void DrawTexture(const TTextureData &texture);
  void DrawTextureCell(const GlobePoint &a, const GlobePoint &b, const TTextureData &texture);
  virtual void DrawTexturedTriangle(const GlobePoint &t0, const GlobePoint &t1,
                                    const GlobePoint &t2, const TTextureData &texture);

  bool SetViewportSize(int w, int h);
  void SetBitmapSize(int w, int h, int resolution);
  // Drawing goes into the off-screen picture.
  void AttachMemoryDC();
  // Drawing goes straight onto a device (a window, an image, a printer).
  void AttachDC(QPaintDevice *device);
  void Detach();
  void ResetState();
  // The picture with everything drawn so far.
  QImage &Bitmap();
  const QImage &Bitmap() const;
  bool DrawsIntoBitmap() const { return Device == &Picture; }
  // Whether drawing into the off-screen picture is painted in bands at the same
  // time when the picture is next needed (the default) or as it comes.
  void SetBandedPainting(bool on);
  // Around writing the picture's pixels directly (no painter may be active on it).
  void BeginDirectPixels() {
    DirectPainting = Drawing();
    SuspendPainter();
  }
  void EndDirectPixels() {
    if (DirectPainting)
      ResumePainter();
  }

  // The current drawing state (what Windows kept selected in a device context).
  void SelectPen(const QPen &pen) {
    CurrentPen = pen;
    Sync();
  }
  void SelectBrush(const QBrush &brush) {
    CurrentBrush = brush;
    Sync();
  }
  void SelectFont(const QFont &font, int32_t angleTenths) {
    CurrentFont = font;
    FontAngle = angleTenths;
  }
  void SetTextColor(const QColor &c) { TextColour = c; }
  void SetBkTransparent(bool transparent) {
    BkTransparent = transparent;
    Sync();
  }
  void SetBkColor(const QColor &c) {
    BkColour = c;
    Sync();
  }
  const QPen &Pen() const { return CurrentPen; }
  const QBrush &Brush() const { return CurrentBrush; }
  const QFont &Font() const { return CurrentFont; }
  QColor TextColor() const { return TextColour; }

  // Primitives in device pixels.
  virtual void Polygon(const TScreenPoint *points, int count);
  virtual void Polyline(const TScreenPoint *points, int count);
  virtual void Ellipse(int left, int top, int right, int bottom);
  virtual void Rectangle(int left, int top, int right, int bottom);
  virtual void SetPixel(int x, int y, const QColor &colour);
  virtual void FillRect(const QRect &rect, const QColor &colour);
  virtual void DrawImage(const QRect &target, const QImage &image);
  // Text at a point with the current font, its angle and text colour.
  virtual void TextOut(int x, int y, const QString &text, TTextAnchorH h = taLeftEnd,
                       TTextAnchorV v = taTopEdge);
  QSize TextExtent(const QString &text) const;

  // The canvas font that the application's hooks set for DrawTextAt (points).
  struct TCanvasFont {
    QString Name = QStringLiteral("Arial");
    int32_t Size = 9;
    TColor Color = 0;
  } CanvasFont;

  int32_t Width = 150, Height = 150;
  int32_t DeviceResolution = 96;
  int32_t ScreenResolution = 96;
  TGlobePen GlobePen;
  TGlobeBrush GlobeBrush;
  TGlobeFont SymbolFont, TextFont;

protected:
  // Whether drawing goes anywhere: to a painter, or recorded for the bands.
  bool Drawing() const { return Recording || Painter.isActive(); }
  void PaintRecorded();
  void Sync();
  void SuspendPainter();
  void ResumePainter();
  void DrawTextureSpan(int y, long double x0, long double u0, long double v0, long double x1,
                       long double u1, long double v1, const TTextureData &texture);

  TCustomGlobe4 *Parent;
  QImage Picture;
  QPaintDevice *Device = nullptr;
  QPainter Painter;
  QPen CurrentPen;
  QBrush CurrentBrush;
  QFont CurrentFont;
  int32_t FontAngle = 0;
  QColor TextColour = Qt::black, BkColour = Qt::white;
  bool BkTransparent = false;
  bool DirectPainting = false;
  bool Banded = true, Recording = false;
  std::unique_ptr<TBandedPainting> Recorded;
  uint32_t Generation = 1;
  int32_t AdjustPercent = 0;
  TColor AdjustTarget = 0xC0C0C0;
};

// The screen's vertical pixels per inch, read once (96 without a screen).
int ReadScreenResolution();
