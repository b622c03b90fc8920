#pragma once

// A report page is recorded as our own list of drawing operations, so that the
// preview can replay it at any zoom and the printer at its own resolution without
// running the layout again, and fonts keep their size between devices.
//
// Coordinates are the logical units of the canvas's mapping mode at the time of
// the call: device pixels of the reference device in the text mode, tenths of a
// millimetre with y growing upwards in the metric mode (every point on the page
// then has y of 0 or less). Each operation keeps the mode it was drawn in.

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

using TColor = std::uint32_t; // 0x00BBGGRR

enum class TMapMode { Text = 1, LoMetric = 2 };
enum class TBrushStyle { Solid, Clear, Pattern };
// How a canvas measures text: with the font itself, or as 0.6 x the font height
// per character so that recorded logs do not depend on the installed fonts.
enum class TTextMeasure { Font, Fixed };

// Windows' MulDiv: a * b / c with a 64-bit product, rounded half away from zero;
// 0 when c is 0.
int MulDiv(int a, int b, int c);

struct TPageFont {
  QString Name = QStringLiteral("Arial");
  int Size = 10; // points
  int PixelsPerInch = 96;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  TColor Color = 0;
  // Character height in logical units: Size x PixelsPerInch / 72, rounded.
  int Height() const { return MulDiv(Size, PixelsPerInch, 72); }
};

struct TPageBrush {
  TBrushStyle Style = TBrushStyle::Solid;
  TColor Color = 0xFFFFFF;
  QImage Pattern; // Pattern style: one pattern pixel is 3 units, tiled from the page origin
};

struct TPagePen {
  TColor Color = 0;
  int Width = 1; // logical units; 0 or 1 is the thinnest line the device draws
};

enum class TPageOpKind { TextOut, Line, Rectangle, Ellipse, FillRect, Draw, StretchDraw };

struct TPageOp {
  TPageOpKind Kind = TPageOpKind::TextOut;
  TMapMode Mode = TMapMode::Text;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // TextOut and Draw use X1, Y1 only
  QString Text;
  TPageFont Font;   // TextOut
  TPageBrush Brush; // TextOut (opaque when solid), Rectangle, Ellipse, FillRect
  TPagePen Pen;     // Line, Rectangle, Ellipse
  QImage Picture;   // Draw, StretchDraw
};

// One recorded page with the reference device it was recorded against: its
// resolution and its whole physical page in device pixels, which is the frame the
// page is stretched from when it is replayed.
struct TPageMetafile {
  std::vector<TPageOp> Ops;
  int HorzRes = 96, VertRes = 96;
  int PhysWidth = 816, PhysHeight = 1056;
};

// The page canvas every layout draws on. It keeps the mapping mode, font, brush,
// pen and pen position as a drawing canvas does, and hands each operation to
// Emit with the state it was drawn with.
class TPageCanvas {
public:
  explicit TPageCanvas(TTextMeasure measure = TTextMeasure::Font) : Measure(measure) {}
  virtual ~TPageCanvas() = default;

  TMapMode MapMode() const { return Mode; }
  void SetMapMode(TMapMode mode) { Mode = mode; }
  TPageFont Font;
  TPageBrush Brush;
  TPagePen Pen;

  // Text with its top-left corner at (x, y); opaque when the brush is solid.
  void TextOut(int x, int y, const QString &text);
  int TextWidth(const QString &text) const;
  int TextHeight(const QString &text) const;
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void FillRect(int x1, int y1, int x2, int y2);
  // The picture at its own size in logical units, upright, from (x, y) to
  // (x + width, y + height).
  void Draw(int x, int y, const QImage &picture);
  // The picture stretched upright into the rectangle; an empty picture draws nothing.
  void StretchDraw(int x1, int y1, int x2, int y2, const QImage &picture);

protected:
  virtual void Emit(TPageOp &&op) = 0;

private:
  TPageOp Op(TPageOpKind kind, int x1, int y1, int x2, int y2) const;
  TTextMeasure Measure;
  TMapMode Mode = TMapMode::Text;
  int PenX = 0, PenY = 0;
};

// The canvas that records into a page.
class TQuibMetaFileCanvas : public TPageCanvas {
public:
  TQuibMetaFileCanvas(TPageMetafile &page, TTextMeasure measure)
      : TPageCanvas(measure), Page(page) {}

protected:
  void Emit(TPageOp &&op) override { Page.Ops.push_back(std::move(op)); }

private:
  TPageMetafile &Page;
};

// The canvas that writes each operation as a line of text (see PageOpLogLine),
// measuring text the fixed way. It starts as the preview printer's first page
// does: "Arial" 10 pt and a clear brush.
class TLogCanvas : public TPageCanvas {
public:
  TLogCanvas() : TPageCanvas(TTextMeasure::Fixed) { Brush.Style = TBrushStyle::Clear; }
  QStringList Lines;

protected:
  void Emit(TPageOp &&op) override;
};

// One operation as a line of the page log, for example
//   TextOut lo 850 0 "2024" font="Arial" h=100 b color=000000 clear
//   Line lo 0 -130 735 -130 pen=800000/1
// Mode "lo" or "tx"; colours as RRGGBB; pictures by their size. The format is
// described in tests/data/printing/README.md beside the golden logs.
QString PageOpLogLine(const TPageOp &op);
QStringList PageLog(const TPageMetafile &page);

// A TColor as a Qt colour.
inline unsigned ColorRed(TColor c) {
  return c & 0xFF;
}
inline unsigned ColorGreen(TColor c) {
  return (c >> 8) & 0xFF;
}
inline unsigned ColorBlue(TColor c) {
  return (c >> 16) & 0xFF;
}
