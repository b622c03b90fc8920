#include "globe/canvas/BandedPainting.h"

#include "globe/canvas/RenderBands.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

namespace {
// Rows in int, kept far from overflow for shapes far off the picture.
int ClampRow(int64_t y) {
  return int(std::clamp<int64_t>(y, INT_MIN / 4, INT_MAX / 4));
}

// The rows of a rectangle given either way up, with `reach` more on each side.
std::pair<int, int> RowsOf(const QRect &rect, int reach) {
  const int64_t a = rect.top(), b = rect.bottom();
  return {ClampRow(std::min(a, b) - reach), ClampRow(std::max(a, b) + reach)};
}
} // namespace

void TBandedPainting::State(const QPen &pen, const QBrush &brush, bool transparent,
                            const QColor &background) {
  Ops.push_back({kState, INT_MIN, INT_MAX, int(States.size()), 0, QRect()});
  States.push_back({pen, brush, transparent, background});
}

// How far beyond its points the current pen can paint: half its width at a
// corner (more at a mitred one), a pixel for a cosmetic pen, with a margin.
int TBandedPainting::PenReach() const {
  if (States.empty())
    return 2;
  const QPen &pen = States.back().Pen;
  if (pen.style() == Qt::NoPen)
    return 2;
  const double width = std::max(pen.widthF(), 1.0);
  return int(std::ceil(width * (std::max(pen.miterLimit(), 1.0) + 1))) + 2;
}

void TBandedPainting::Shape(TKind kind, int top, int bottom, int index, int count,
                            const QRect &rect) {
  Ops.push_back({kind, top, bottom, index, count, rect});
  ++Drawn;
}

void TBandedPainting::Polygon(const QPoint *points, int count) {
  int64_t top = INT64_MAX, bottom = INT64_MIN;
  for (int i = 0; i < count; ++i) {
    top = std::min<int64_t>(top, points[i].y());
    bottom = std::max<int64_t>(bottom, points[i].y());
  }
  const int reach = PenReach();
  Shape(kPolygon, ClampRow(top - reach), ClampRow(bottom + reach), int(Points.size()), count);
  Points.insert(Points.end(), points, points + count);
}

void TBandedPainting::Polyline(const QPoint *points, int count) {
  Polygon(points, count);
  Ops.back().Kind = kPolyline;
}

void TBandedPainting::Ellipse(const QRect &rect) {
  const auto [top, bottom] = RowsOf(rect, PenReach());
  Shape(kEllipse, top, bottom, 0, 0, rect);
}

void TBandedPainting::Rectangle(const QRect &rect) {
  Ellipse(rect);
  Ops.back().Kind = kRectangle;
}

void TBandedPainting::Pixel(int x, int y, const QColor &colour) {
  Shape(kPixel, y - 1, y + 1, int(Colours.size()), 0, QRect(x, y, 1, 1));
  Colours.push_back(colour);
}

void TBandedPainting::FillRect(const QRect &rect, const QColor &colour) {
  const auto [top, bottom] = RowsOf(rect, 1);
  Shape(kFill, top, bottom, int(Colours.size()), 0, rect);
  Colours.push_back(colour);
}

void TBandedPainting::Image(const QRect &target, const QImage &image) {
  const auto [top, bottom] = RowsOf(target, 1);
  Shape(kImage, top, bottom, int(Images.size()), 0, target);
  Images.push_back(image);
}

void TBandedPainting::Text(int x, int y, int dx, int dy, const QString &text, const QFont &font,
                           int angleTenths, const QColor &colour, int top, int bottom) {
  if (angleTenths != 0) {
    top = INT_MIN;
    bottom = INT_MAX;
  }
  Shape(kText, top, bottom, int(Texts.size()), 0);
  Texts.push_back({x, y, dx, dy, angleTenths, text, font, colour});
}

void TBandedPainting::PaintBand(const QImage &picture, uchar *bits, int top, int bottom) const {
  // A picture of its own over the same pixels, so that each band has its own
  // painter; the same size, so that every shape is laid out as on the whole.
  QImage view(bits, picture.width(), picture.height(), picture.bytesPerLine(), picture.format());
  view.setDotsPerMeterX(picture.dotsPerMeterX());
  view.setDotsPerMeterY(picture.dotsPerMeterY());
  view.setDevicePixelRatio(picture.devicePixelRatio());
  QPainter painter(&view);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setClipRect(QRect(0, top, picture.width(), bottom - top));
  int wanted = -1, applied = -1;
  for (const TOp &op : Ops) {
    if (op.Kind == kState) {
      wanted = op.Index;
      continue;
    }
    if (op.Bottom < top || op.Top >= bottom)
      continue;
    const bool usesState = op.Kind <= kRectangle;
    if (usesState && wanted != applied && wanted >= 0) {
      const TState &s = States[size_t(wanted)];
      painter.setPen(s.Pen);
      painter.setBrush(s.Brush);
      painter.setBackgroundMode(s.Transparent ? Qt::TransparentMode : Qt::OpaqueMode);
      painter.setBackground(s.Background);
      applied = wanted;
    }
    switch (op.Kind) {
    case kPolygon:
      painter.drawPolygon(&Points[size_t(op.Index)], op.Count);
      break;
    case kPolyline:
      painter.drawPolyline(&Points[size_t(op.Index)], op.Count);
      break;
    case kEllipse:
      painter.drawEllipse(op.Rect);
      break;
    case kRectangle:
      painter.drawRect(op.Rect);
      break;
    case kPixel:
      painter.save();
      painter.setPen(QPen(Colours[size_t(op.Index)], 0));
      painter.drawPoint(op.Rect.topLeft());
      painter.restore();
      break;
    case kFill:
      painter.fillRect(op.Rect, Colours[size_t(op.Index)]);
      break;
    case kImage:
      painter.drawImage(op.Rect, Images[size_t(op.Index)]);
      break;
    case kText: {
      const TText &t = Texts[size_t(op.Index)];
      painter.save();
      painter.setFont(t.Font);
      painter.setPen(t.Colour);
      painter.setBackgroundMode(Qt::TransparentMode);
      painter.translate(t.X, t.Y);
      if (t.Angle != 0)
        painter.rotate(-t.Angle / 10.0);
      painter.drawText(t.Dx, t.Dy, t.Text);
      painter.restore();
      break;
    }
    case kState:
      break;
    }
  }
}

void TBandedPainting::PaintInto(QImage &picture) {
  if (Drawn > 0 && !picture.isNull()) {
    uchar *bits = picture.bits(); // detached here, before the bands share its pixels
    // A dashed pen works out its pattern the first time it is asked, into data
    // that every copy of the pen shares: asked here, the bands only read it.
    for (const TState &s : States)
      (void)s.Pen.dashPattern();
    const int height = picture.height();
    const int count = RenderBandCount(height);
    RunRenderBands(count, [&](int band) {
      int top = 0, bottom = 0;
      RenderBandRows(band, count, height, top, bottom);
      PaintBand(picture, bits, top, bottom);
    });
  }
  // Drawing goes on with the state it had.
  std::optional<TState> last;
  if (!States.empty())
    last = std::move(States.back());
  Ops.clear();
  Drawn = 0;
  Points.clear();
  States.clear();
  Colours.clear();
  Images.clear();
  Texts.clear();
  if (last)
    State(last->Pen, last->Brush, last->Transparent, last->Background);
}
