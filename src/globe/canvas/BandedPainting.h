#pragma once

// Drawing into the globe's off-screen picture, recorded as it comes and
// painted at once in horizontal bands that run at the same time. Each band
// paints every operation that reaches its rows, in the recorded order, through
// a painter clipped to those rows on a full-size picture: the pixels are the
// ones one painter would have put there.

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>

#include <vector>

class TBandedPainting {
public:
  // Whether nothing but the state is recorded.
  bool Empty() const { return Drawn == 0; }
  // The pen, brush and background the following shapes are drawn with.
  void State(const QPen &pen, const QBrush &brush, bool transparent, const QColor &background);
  // Shapes in device pixels with the current state.
  void Polygon(const QPoint *points, int count);
  void Polyline(const QPoint *points, int count);
  void Ellipse(const QRect &rect);
  void Rectangle(const QRect &rect);
  // Operations that bring their own colours.
  void Pixel(int x, int y, const QColor &colour);
  void FillRect(const QRect &rect, const QColor &colour);
  void Image(const QRect &target, const QImage &image);
  // Text drawn at (x, y) turned by angle (tenths of a degree), then moved by
  // (dx, dy); rows [top, bottom] hold all of it when the angle is 0.
  void Text(int x, int y, int dx, int dy, const QString &text, const QFont &font, int angleTenths,
            const QColor &colour, int top, int bottom);
  // Paints everything recorded into the picture and forgets it.
  void PaintInto(QImage &picture);

private:
  enum TKind : uint8_t {
    kState,
    kPolygon,
    kPolyline,
    kEllipse,
    kRectangle,
    kPixel,
    kFill,
    kImage,
    kText
  };
  struct TOp {
    TKind Kind;
    int Top, Bottom; // the rows the operation can touch, inclusive
    int Index;       // into the points, states, colours, images or texts
    int Count;
    QRect Rect;
  };
  struct TState {
    QPen Pen;
    QBrush Brush;
    bool Transparent;
    QColor Background;
  };
  struct TText {
    int X, Y, Dx, Dy, Angle;
    QString Text;
    QFont Font;
    QColor Colour;
  };
  void Shape(TKind kind, int top, int bottom, int index, int count, const QRect &rect = QRect());
  int PenReach() const;
  void PaintBand(const QImage &picture, uchar *bits, int top, int bottom) const;

  std::vector<TOp> Ops;
  int Drawn = 0; // operations other than states
  std::vector<QPoint> Points;
  std::vector<TState> States;
  std::vector<QColor> Colours;
  std::vector<QImage> Images;
  std::vector<TText> Texts;
};
