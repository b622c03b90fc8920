/*
 * Replays a recorded page onto a QPainter and works out where pages land on paper. TPageMapping
 * takes every coordinate to tenths of a millimetre on the frame from PageFrameSize. PlayPage then
 * stretches that frame into the target rectangle, so one recording serves any zoom or device.
 * PageOpExtent uses the same mapping and fonts to find the area an operation inks, and
 * PlacedPageRect chooses the target rectangle on a printer sheet.
 */
#include "printing/preview/PageReplay.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

QColor ToQColor(TColor c) {
  return QColor(ColorRed(c), ColorGreen(c), ColorBlue(c));
}

// Logical units of the op's mode to tenths of a millimetre on the page's frame,
// y down the page. Text-mode units are the reference device's pixels. The metric
// units of the layouts are laid on the report sheet, which is fitted whole onto
// the frame with one scale (so letters keep their shape): no larger than drawn,
// from the frame's corner when it stands upright, and in the middle of its width
// when it lies.
struct TPageMapping {
  explicit TPageMapping(const TPageMetafile &page) : Page(page) {
    const QSizeF frame = PageFrameSize(page);
    // A frame with no area keeps Scale 1 and no offset.
    if (frame.width() <= 0 || frame.height() <= 0)
      return;
    // Capped at 1, so the sheet is shrunk to fit but never enlarged; taking the smaller factor
    // keeps its shape.
    Scale = std::min({1.0, frame.width() / kReportSheetWidth, frame.height() / kReportSheetHeight});
    if (frame.width() > frame.height())
      OffsetX = (frame.width() - kReportSheetWidth * Scale) / 2;
  }
  const TPageMetafile &Page;
  double Scale = 1, OffsetX = 0;

  QPointF Point(TMapMode mode, int x, int y) const {
    if (mode == TMapMode::LoMetric)
      return QPointF(OffsetX + x * Scale, -y * Scale);
    // A reference pixel is 254 / resolution tenths of a millimetre, so 96 pixels at 96 dpi make
    // 254, one inch.
    return QPointF(x * 254.0 / Page.HorzRes, y * 254.0 / Page.VertRes);
  }
  double Height(TMapMode mode, int h) const {
    return mode == TMapMode::LoMetric ? h * Scale : h * 254.0 / Page.VertRes;
  }
  double Width(TMapMode mode, int w) const {
    return mode == TMapMode::LoMetric ? w * Scale : w * 254.0 / Page.HorzRes;
  }
  QRectF Rect(const TPageOp &op) const {
    return QRectF(Point(op.Mode, op.X1, op.Y1), Point(op.Mode, op.X2, op.Y2)).normalized();
  }
};

QPen PagePen(const TPagePen &pen, const TPageMapping &map, TMapMode mode, double scale) {
  QPen qpen(ToQColor(pen.Color));
  // Widths 0 and 1 both count as one unit. A line under one device pixel after the painter's scale
  // gets a cosmetic one-pixel pen. For example, a 96-dpi text-mode pen is 2.65 units wide; shown
  // on a 2159-wide frame drawn 408 pixels wide (scale 0.19), that is about half a pixel.
  const double width = map.Width(mode, std::max(pen.Width, 1));
  if (width * scale < 1.0) {
    qpen.setCosmetic(true);
    qpen.setWidth(1);
  } else {
    qpen.setWidthF(width);
  }
  return qpen;
}

QBrush PageBrush(const TPageBrush &brush) {
  switch (brush.Style) {
  case TBrushStyle::Solid:
    return QBrush(ToQColor(brush.Color));
  case TBrushStyle::Clear:
    return Qt::NoBrush;
  case TBrushStyle::Pattern: {
    if (brush.Pattern.isNull())
      return Qt::NoBrush;
    QBrush pattern(brush.Pattern);
    // The factor of 3 is in frame units, and PlayPage sets the brush origin to 0, 0, so each
    // pattern pixel covers 3 units and the tiles start at the page origin.
    pattern.setTransform(QTransform::fromScale(3, 3));
    return pattern;
  }
  }
  return Qt::NoBrush;
}

} // namespace

QFont PageQFont(const TPageFont &font, int pixelHeight) {
  // TPageCanvas::TextWidth builds its font here too, so measuring and replay use the same
  // settings. The pixel size is at least 1.
  QFont qfont(font.Name.isEmpty() ? QStringLiteral("Arial") : font.Name);
  qfont.setPixelSize(std::max(1, pixelHeight));
  qfont.setBold(font.Bold);
  qfont.setItalic(font.Italic);
  qfont.setUnderline(font.Underline);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  qfont.setKerning(false);
  return qfont;
}

QSizeF PageFrameSize(const TPageMetafile &page) {
  // A resolution of 0 or less counts as 96. The defaults, 816 x 1056 pixels at 96 dpi, give 2159 x
  // 2794.
  const int h = page.HorzRes > 0 ? page.HorzRes : 96;
  const int v = page.VertRes > 0 ? page.VertRes : 96;
  return QSizeF(page.PhysWidth * 254.0 / h, page.PhysHeight * 254.0 / v);
}

QRect PageTargetRect(double widthInches, double heightInches, bool landscape, int horzRes,
                     int vertRes) {
  // Landscape swaps the sides: 8.5 x 11 inches at 300 dpi is 2550 x 3300 upright and 3300 x 2550
  // lying.
  const double w = landscape ? heightInches : widthInches;
  const double h = landscape ? widthInches : heightInches;
  return QRect(0, 0, static_cast<int>(std::lround(w * horzRes)),
               static_cast<int>(std::lround(h * vertRes)));
}

QRect PrintedPageRect(bool landscape, int horzRes, int vertRes) {
  return PageTargetRect(7.75, 10.25, landscape, horzRes, vertRes);
}

QRectF PlacedPageRect(const TPageMetafile &page, bool landscape, const TDeviceMetrics &sheet) {
  const int h = sheet.HorzRes > 0 ? sheet.HorzRes : 96;
  const int v = sheet.VertRes > 0 ? sheet.VertRes : 96;
  const QRectF printed = PrintedPageRect(landscape, h, v);
  const QSizeF frame = PageFrameSize(page) / 254.0; // inches
  if (frame.width() <= 0 || frame.height() <= 0)
    return printed;
  const auto fitted = [&](double halfWidth, double halfHeight, QPointF centre) {
    // The frame's shape in inches, fitted into the box by one scale.
    const double scale =
        std::min(2 * halfWidth / h / frame.width(), 2 * halfHeight / v / frame.height());
    const QSizeF size(frame.width() * scale * h, frame.height() * scale * v);
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                  size.height());
  };
  if (!landscape) {
    // An upright frame is stretched over the whole printed area; only a wider-than-tall frame is
    // fitted. For example, an 11 x 8.5 inch frame at 300 dpi takes min(7.75/11, 10.25/8.5) =
    // 0.7045, giving 2325 x 1796.6 centred on (1162.5, 1537.5).
    if (frame.width() <= frame.height())
      return printed;
    return fitted(printed.width() / 2, printed.height() / 2, printed.center());
  }
  // The sheet's middle, from the printable corner, and the room around it that
  // stays on the printable area.
  const double wide = sheet.PrintableWidth > 0 ? sheet.PrintableWidth : sheet.PhysWidth;
  const double high = sheet.PrintableHeight > 0 ? sheet.PrintableHeight : sheet.PhysHeight;
  const QPointF centre(sheet.PhysWidth / 2.0 - sheet.PrintableLeft,
                       sheet.PhysHeight / 2.0 - sheet.PrintableTop);
  // Each half size is capped by the printed page and by the distance to the printable edges, so
  // the fitted page stays centred on the sheet.
  const double halfWidth =
      std::max(0.0, std::min({printed.width() / 2, centre.x(), wide - centre.x()}));
  const double halfHeight =
      std::max(0.0, std::min({printed.height() / 2, centre.y(), high - centre.y()}));
  // Missing sheet metrics, or a centre outside the printable area, fall back to fitting into the
  // printed rectangle.
  if (sheet.PhysWidth <= 0 || sheet.PhysHeight <= 0 || halfWidth <= 0 || halfHeight <= 0)
    return fitted(printed.width() / 2, printed.height() / 2, printed.center());
  return fitted(halfWidth, halfHeight, centre);
}

QRectF PageOpExtent(const TPageMetafile &page, const TPageOp &op) {
  const TPageMapping map(page);
  switch (op.Kind) {
  case TPageOpKind::TextOut: {
    if (op.Text.isEmpty())
      return QRectF();
    const int height =
        static_cast<int>(std::lround(map.Height(op.Mode, std::abs(op.Font.Height()))));
    const QFontMetricsF metrics(PageQFont(op.Font, height));
    const QPointF topLeft = map.Point(op.Mode, op.X1, op.Y1);
    // A text on a colour fills its whole cell; a clear one, or one on white (the
    // paper's own colour), inks only its letters.
    if (op.Brush.Style == TBrushStyle::Solid && op.Brush.Color != 0xFFFFFF)
      return QRectF(topLeft, QSizeF(metrics.horizontalAdvance(op.Text), metrics.height()));
    return metrics.tightBoundingRect(op.Text).translated(topLeft.x(),
                                                         topLeft.y() + metrics.ascent());
  }
  case TPageOpKind::Line:
  case TPageOpKind::Rectangle:
  case TPageOpKind::Ellipse: {
    // Lines and outlines reach half the pen width beyond their corners.
    const double half = map.Width(op.Mode, std::max(op.Pen.Width, 1)) / 2;
    return map.Rect(op).adjusted(-half, -half, half, half);
  }
  case TPageOpKind::FillRect:
  case TPageOpKind::Draw:
  case TPageOpKind::StretchDraw:
    return map.Rect(op);
  }
  return QRectF();
}

void PlayPage(QPainter &painter, const TPageMetafile &page, const QRectF &target) {
  const QSizeF frame = PageFrameSize(page);
  if (frame.width() <= 0 || frame.height() <= 0 || target.isEmpty())
    return;
  painter.save();
  // The frame is stretched separately along each axis to fill the target, and save and restore
  // keep the caller's painter state.
  painter.translate(target.topLeft());
  const double sx = target.width() / frame.width();
  const double sy = target.height() / frame.height();
  painter.scale(sx, sy);
  painter.setBrushOrigin(0, 0);
  // The smaller factor decides in PagePen whether a line is thinner than a device pixel.
  const double scale = std::min(sx, sy);
  const TPageMapping map(page);
  for (const TPageOp &op : page.Ops) {
    switch (op.Kind) {
    case TPageOpKind::TextOut: {
      const int height =
          static_cast<int>(std::lround(map.Height(op.Mode, std::abs(op.Font.Height()))));
      const QFont font = PageQFont(op.Font, height);
      const QFontMetricsF metrics(font);
      const QPointF topLeft = map.Point(op.Mode, op.X1, op.Y1);
      // A solid brush fills the text's advance width by the font's line height, behind the
      // letters.
      if (op.Brush.Style == TBrushStyle::Solid)
        painter.fillRect(
            QRectF(topLeft, QSizeF(metrics.horizontalAdvance(op.Text), metrics.height())),
            ToQColor(op.Brush.Color));
      painter.setFont(font);
      painter.setPen(ToQColor(op.Font.Color));
      // QPainter draws text from the baseline, so the recorded top edge is moved down by the
      // ascent.
      painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), op.Text);
      break;
    }
    case TPageOpKind::Line:
      painter.setPen(PagePen(op.Pen, map, op.Mode, scale));
      painter.drawLine(map.Point(op.Mode, op.X1, op.Y1), map.Point(op.Mode, op.X2, op.Y2));
      break;
    case TPageOpKind::Rectangle:
      painter.setPen(PagePen(op.Pen, map, op.Mode, scale));
      painter.setBrush(PageBrush(op.Brush));
      painter.drawRect(map.Rect(op));
      break;
    case TPageOpKind::Ellipse:
      painter.setPen(PagePen(op.Pen, map, op.Mode, scale));
      painter.setBrush(PageBrush(op.Brush));
      painter.drawEllipse(map.Rect(op));
      break;
    case TPageOpKind::FillRect:
      painter.fillRect(map.Rect(op), PageBrush(op.Brush));
      break;
    case TPageOpKind::Draw:
    case TPageOpKind::StretchDraw:
      // Both kinds stretch the picture into the operation's rectangle; for Draw, that rectangle
      // came from the picture's own size.
      painter.drawImage(map.Rect(op), op.Picture);
      break;
    }
  }
  painter.restore();
}
