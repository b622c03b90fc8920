/*
 * Turns the layouts' canvas calls into TPageOp records and hands each one to Emit, where a
 * subclass stores or logs it. Each record carries the mapping mode, pen, brush and font that were
 * current at the call. The pen position is shared state: MoveTo, LineTo and TextOut set it, and
 * LineTo draws from it. The file also renders operations as the text lines of the page log.
 */
#include "printing/preview/PageCanvas.h"

#include "printing/preview/PageReplay.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>
#include <cstdlib>

// Rounds half away from zero by adding half the divisor to the magnitude. MulDiv(10, 96, 72) is
// (960 + 36) / 72 = 13, and MulDiv(-3, 1, 2) is -((3 + 1) / 2) = -2.
int MulDiv(int a, int b, int c) {
  if (c == 0)
    return 0;
  const long long product = static_cast<long long>(a) * b;
  const long long half = std::llabs(static_cast<long long>(c)) / 2;
  const bool negative = (product < 0) != (c < 0);
  const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
  return static_cast<int>(negative ? -magnitude : magnitude);
}

TPageOp TPageCanvas::Op(TPageOpKind kind, int x1, int y1, int x2, int y2) const {
  TPageOp op;
  op.Kind = kind;
  op.Mode = Mode;
  op.X1 = x1;
  op.Y1 = y1;
  op.X2 = x2;
  op.Y2 = y2;
  return op;
}

void TPageCanvas::TextOut(int x, int y, const QString &text) {
  TPageOp op = Op(TPageOpKind::TextOut, x, y, x, y);
  op.Text = text;
  op.Font = Font;
  op.Brush = Brush;
  op.Brush.Pattern = QImage(); // text is only ever opaque in a solid colour
  Emit(std::move(op));
  // The pen ends at the text's right edge.
  PenX = x + TextWidth(text);
  PenY = y;
}

int TPageCanvas::TextWidth(const QString &text) const {
  const int height = Font.Height();
  if (Measure == TTextMeasure::Fixed || !qGuiApp)
    return static_cast<int>(std::lround(0.6 * std::abs(height) * text.size()));
  // Measured with the same QFont that the replay builds, at |height| pixels.
  const QFontMetricsF metrics(PageQFont(Font, std::abs(height)));
  return static_cast<int>(std::lround(metrics.horizontalAdvance(text)));
}

int TPageCanvas::TextHeight(const QString &text) const {
  Q_UNUSED(text);
  // The text is ignored: every string is one font height tall.
  return std::abs(Font.Height());
}

void TPageCanvas::MoveTo(int x, int y) {
  PenX = x;
  PenY = y;
}

void TPageCanvas::LineTo(int x, int y) {
  // Draws from the pen position and leaves the pen at the line's end, so chained LineTo calls make
  // a polyline.
  TPageOp op = Op(TPageOpKind::Line, PenX, PenY, x, y);
  op.Pen = Pen;
  Emit(std::move(op));
  PenX = x;
  PenY = y;
}

void TPageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  TPageOp op = Op(TPageOpKind::Rectangle, x1, y1, x2, y2);
  op.Pen = Pen;
  op.Brush = Brush;
  Emit(std::move(op));
}

void TPageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  TPageOp op = Op(TPageOpKind::Ellipse, x1, y1, x2, y2);
  op.Pen = Pen;
  op.Brush = Brush;
  Emit(std::move(op));
}

void TPageCanvas::FillRect(int x1, int y1, int x2, int y2) {
  // A clear brush records nothing here, while Rectangle and Ellipse still record their outline.
  if (Brush.Style == TBrushStyle::Clear)
    return;
  TPageOp op = Op(TPageOpKind::FillRect, x1, y1, x2, y2);
  op.Brush = Brush;
  Emit(std::move(op));
}

void TPageCanvas::Draw(int x, int y, const QImage &picture) {
  if (picture.isNull())
    return;
  // The far corner comes from the picture's pixel size, one pixel per logical unit.
  TPageOp op = Op(TPageOpKind::Draw, x, y, x + picture.width(), y + picture.height());
  op.Picture = picture;
  Emit(std::move(op));
}

void TPageCanvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage &picture) {
  if (picture.isNull())
    return;
  TPageOp op = Op(TPageOpKind::StretchDraw, x1, y1, x2, y2);
  op.Picture = picture;
  Emit(std::move(op));
}

void TLogCanvas::Emit(TPageOp &&op) {
  Lines << PageOpLogLine(op);
}

namespace {

QString Hex(TColor c) {
  // TColor keeps red in its low byte, so 0x000080 prints as "800000".
  return QStringLiteral("%1%2%3")
      .arg(ColorRed(c), 2, 16, QLatin1Char('0'))
      .arg(ColorGreen(c), 2, 16, QLatin1Char('0'))
      .arg(ColorBlue(c), 2, 16, QLatin1Char('0'))
      .toUpper();
}

QString BrushText(const TPageBrush &brush) {
  switch (brush.Style) {
  case TBrushStyle::Solid:
    return QStringLiteral("brush=") + Hex(brush.Color);
  case TBrushStyle::Clear:
    return QStringLiteral("brush=clear");
  case TBrushStyle::Pattern:
    // Patterns are logged by their size only, not their content.
    return QStringLiteral("brush=pattern/%1x%2")
        .arg(brush.Pattern.width())
        .arg(brush.Pattern.height());
  }
  return QString();
}

QString Quoted(const QString &text) {
  QString out = text;
  // Backslashes are doubled before quotes are escaped, so the backslashes added for quotes are not
  // doubled again: a"b becomes "a\"b".
  out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
      .replace(QLatin1Char('"'), QStringLiteral("\\\""));
  return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace

QString PageOpLogLine(const TPageOp &op) {
  const QString mode = op.Mode == TMapMode::LoMetric ? QStringLiteral("lo") : QStringLiteral("tx");
  const QString pen = QStringLiteral("pen=%1/%2").arg(Hex(op.Pen.Color)).arg(op.Pen.Width);
  auto corners = [&] {
    return QStringLiteral("%1 %2 %3 %4").arg(op.X1).arg(op.Y1).arg(op.X2).arg(op.Y2);
  };
  switch (op.Kind) {
  case TPageOpKind::TextOut: {
    // Style letters come in the order b, i, u, with "-" when there are none.
    QString style;
    if (op.Font.Bold)
      style += QLatin1Char('b');
    if (op.Font.Italic)
      style += QLatin1Char('i');
    if (op.Font.Underline)
      style += QLatin1Char('u');
    if (style.isEmpty())
      style = QStringLiteral("-");
    return QStringLiteral("TextOut %1 %2 %3 %4 font=%5 h=%6 %7 color=%8 %9")
        .arg(mode)
        .arg(op.X1)
        .arg(op.Y1)
        .arg(Quoted(op.Text), Quoted(op.Font.Name))
        .arg(op.Font.Height())
        .arg(style, Hex(op.Font.Color),
             op.Brush.Style == TBrushStyle::Solid ? QStringLiteral("opaque=") + Hex(op.Brush.Color)
                                                  : QStringLiteral("clear"));
  }
  case TPageOpKind::Line:
    return QStringLiteral("Line %1 %2 %3").arg(mode, corners(), pen);
  case TPageOpKind::Rectangle:
    return QStringLiteral("Rectangle %1 %2 %3 %4").arg(mode, corners(), pen, BrushText(op.Brush));
  case TPageOpKind::Ellipse:
    return QStringLiteral("Ellipse %1 %2 %3 %4").arg(mode, corners(), pen, BrushText(op.Brush));
  case TPageOpKind::FillRect:
    return QStringLiteral("FillRect %1 %2 %3").arg(mode, corners(), BrushText(op.Brush));
  case TPageOpKind::Draw:
    // Draw logs its origin and the picture's size instead of both corners.
    return QStringLiteral("Draw %1 %2 %3 picture=%4x%5")
        .arg(mode)
        .arg(op.X1)
        .arg(op.Y1)
        .arg(op.Picture.width())
        .arg(op.Picture.height());
  case TPageOpKind::StretchDraw:
    return QStringLiteral("StretchDraw %1 %2 picture=%3x%4")
        .arg(mode, corners())
        .arg(op.Picture.width())
        .arg(op.Picture.height());
  }
  return QString();
}

QStringList PageLog(const TPageMetafile &page) {
  QStringList lines;
  lines.reserve(static_cast<int>(page.Ops.size()));
  // One line per operation, in recording order.
  for (const TPageOp &op : page.Ops)
    lines << PageOpLogLine(op);
  return lines;
}
