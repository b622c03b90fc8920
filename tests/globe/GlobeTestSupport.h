#pragma once

// Doubles and helpers of the globe library tests: a canvas that records what
// is drawn, small 8-bit bitmaps, and a globe of a given size.

#include "globe/canvas/GlobeCanvas.h"
#include "globe/control/GlobeControl.h"

#include <QByteArray>
#include <QtEndian>

#include <vector>

struct TRecordedOp {
  enum TKind { Polygon, Polyline, Ellipse, Rectangle, Pixel, TextOut, Triangle } Kind;
  std::vector<TScreenPoint> Points;
  QString Text;
  QPen Pen;
  QColor TextColour;
  std::vector<GlobePoint> Corners;
};

// Records every primitive with its screen points; draws nothing.
class TRecordingCanvas : public TGlobeCanvas {
public:
  using TGlobeCanvas::TGlobeCanvas;
  void Polygon(const TScreenPoint *p, int n) override { Add(TRecordedOp::Polygon, p, n); }
  void Polyline(const TScreenPoint *p, int n) override { Add(TRecordedOp::Polyline, p, n); }
  void Ellipse(int l, int t, int r, int b) override {
    const TScreenPoint p[2] = {{l, t}, {r, b}};
    Add(TRecordedOp::Ellipse, p, 2);
  }
  void Rectangle(int l, int t, int r, int b) override {
    const TScreenPoint p[2] = {{l, t}, {r, b}};
    Add(TRecordedOp::Rectangle, p, 2);
  }
  void SetPixel(int x, int y, const QColor &) override {
    const TScreenPoint p{x, y};
    Add(TRecordedOp::Pixel, &p, 1);
  }
  void TextOut(int x, int y, const QString &text, TTextAnchorH, TTextAnchorV) override {
    const TScreenPoint p{x, y};
    Add(TRecordedOp::TextOut, &p, 1);
    Ops.back().Text = text;
    Ops.back().TextColour = TextColor();
  }
  void DrawTexturedTriangle(const GlobePoint &a, const GlobePoint &b, const GlobePoint &c,
                            const TTextureData &) override {
    Ops.push_back({TRecordedOp::Triangle, {}, {}, Pen(), {}, {a, b, c}});
  }
  int Count(TRecordedOp::TKind kind) const {
    int n = 0;
    for (const auto &op : Ops)
      n += op.Kind == kind;
    return n;
  }
  std::vector<TRecordedOp> Ops;

private:
  void Add(TRecordedOp::TKind kind, const TScreenPoint *p, int n) {
    Ops.push_back({kind, std::vector<TScreenPoint>(p, p + n), {}, Pen(), {}, {}});
  }
};

// A globe whose canvas is w × h pixels, optionally recording.
struct TTestGlobe {
  explicit TTestGlobe(int w = 400, int h = 300, bool recording = false) {
    if (recording)
      Globe.ReplaceCanvas(std::make_unique<TRecordingCanvas>(&Globe));
    Globe.GlobeCanvas().DeviceResolution = Globe.GlobeCanvas().ScreenResolution = 96;
    Globe.Resize(w, h);
    Globe.Projection().SetScaleFactor(0);
  }
  TRecordingCanvas &Recorder() { return static_cast<TRecordingCanvas &>(Globe.GlobeCanvas()); }
  TCustomGlobe4 Globe;
};

// An uncompressed 8-bit BMP of w × h pixels: palette entry i is (i, 255 - i, i / 2)
// and the pixel at (x, rowFromBottom) holds pixel(x, row).
template <class F> QByteArray MakeBmp8(int w, int h, F pixel) {
  const int stride = ((w * 8 + 31) / 32) * 4;
  const int offset = 14 + 40 + 1024;
  QByteArray b(offset + stride * h, '\0');
  auto *d = reinterpret_cast<uchar *>(b.data());
  d[0] = 'B';
  d[1] = 'M';
  qToLittleEndian<quint32>(quint32(b.size()), d + 2);
  qToLittleEndian<quint32>(offset, d + 10);
  qToLittleEndian<quint32>(40, d + 14);
  qToLittleEndian<qint32>(w, d + 18);
  qToLittleEndian<qint32>(h, d + 22);
  qToLittleEndian<quint16>(1, d + 26);
  qToLittleEndian<quint16>(8, d + 28);
  qToLittleEndian<quint32>(0, d + 30);
  qToLittleEndian<quint32>(quint32(stride * h), d + 34);
  for (int i = 0; i < 256; ++i) {
    d[54 + 4 * i] = uchar(i / 2);       // blue
    d[54 + 4 * i + 1] = uchar(255 - i); // green
    d[54 + 4 * i + 2] = uchar(i);       // red
  }
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x)
      d[offset + row * stride + x] = uchar(pixel(x, row));
  return b;
}
