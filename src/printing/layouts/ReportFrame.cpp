/*
 * Turns the Reports page's settings into page positions and fonts. The margin texts become X and Y
 * origins in 0.1 mm units, and the title and fitted-text helpers place texts relative to them on a
 * sheet taken as 2100 units wide. TextOutCentredOnSheet leans on TextOutFitted for the final
 * shrink and cut, and both hand the font size back as they found it, so a layout may call them
 * between its own size changes.
 */
#include "printing/layouts/ReportFrame.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

const TReportColour ReportColourTable[kReportColourCount] = {
    {"Black", 0x000000},    {"Maroon", 0x000080},   {"Green", 0x008000},     {"Olive", 0x008080},
    {"Navy", 0x800000},     {"Purple", 0x800080},   {"Teal", 0x808000},      {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},   {"Red", 0x0000FF},      {"Lime", 0x00FF00},      {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},     {"Fuchsia", 0xFF00FF},  {"White", 0xFFFFFF},     {"L. Blue", 0xFF6830},
    {"L. Green", 0xC0DCC0}, {"D. Green", 0x609830}, {"Hot Light", 0xCB8B64}, {"Orange", 0x0098FF},
    {"Plum", 0x603090},     {"Pale Blue", 0xFFC890}};

// Any index outside 0..21 gets Navy instead of reading past the table.
TColor ReportColourAt(int index) {
  if (index < 0 || index >= kReportColourCount)
    return kReportNavy;
  return ReportColourTable[index].Colour;
}

double ReadOffsetCm(const QString &text) {
  // Every part of the pattern is optional, so it matches at the start of any text, even an empty
  // one; the captures are read without a hasMatch check, with the sign, the integer digits and the
  // decimal digits in groups 1 to 3.
  static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)(\\d*)(?:[.,](\\d*))?"));
  const QRegularExpressionMatch m = number.match(text);
  const QString whole = m.captured(2), fraction = m.captured(3);
  if (whole.isEmpty() && fraction.isEmpty())
    return 0;
  bool ok = false;
  // The leading and trailing 0 make every digit mix parseable: "-2,5" gives "02.50" = 2.5, negated
  // below to -2.5; ".5" gives "0.50"; "7." gives "07.0".
  double value =
      (QStringLiteral("0") + whole + QLatin1Char('.') + fraction + QLatin1Char('0')).toDouble(&ok);
  if (!ok || !std::isfinite(value))
    value = whole.isEmpty() ? 0 : 100; // too long to read: as far as the clamp allows
  if (m.captured(1) == QLatin1String("-"))
    value = -value;
  return std::clamp(value, -100.0, 100.0);
}

int ReportXOrigin(const TReportContext &context) {
  // 1 cm is 100 units, so "2.567" gives 256.7, truncated to 256; the Y origin is negated because y
  // grows upwards, so a 1 cm top margin puts rows at -100 and below.
  return static_cast<int>(std::trunc(ReadOffsetCm(context.XOffsetText) * 100));
}

int ReportYOrigin(const TReportContext &context) {
  return -static_cast<int>(std::trunc(ReadOffsetCm(context.YOffsetText) * 100));
}

void PrepareReportCanvas(TPageCanvas &canvas, int pixelsPerInch) {
  canvas.SetMapMode(TMapMode::LoMetric);
  canvas.Font.PixelsPerInch = pixelsPerInch;
}

void SetReportFont(TPageCanvas &canvas, const TReportContext &context, int size,
                   bool honourItalic) {
  canvas.Font.Size = size;
  if (!context.FontName.isEmpty())
    canvas.Font.Name = context.FontName;
  canvas.Font.Bold = true;
  canvas.Font.Italic = honourItalic && context.Italic;
}

int ReportTitleX(const TPageCanvas &canvas, const TReportContext &context, const QString &title,
                 bool centred) {
  const int x0 = ReportXOrigin(context);
  // Centred, a 600-unit title gets x0 + (2100 - 600) / 2 = x0 + 750.
  if (!centred)
    return x0;
  // div truncates towards zero, as the page's own arithmetic does.
  return x0 + (2100 - canvas.TextWidth(title)) / 2;
}

void DrawReportMonthTitle(TPageCanvas &canvas, const TReportContext &context, int y, int shift) {
  // (Month + 11) % 12 turns 1..12 into the name index 0..11: January gives 12 % 12 = 0, December
  // 23 % 12 = 11.
  const QString title = context.Names.LongMonthNames[static_cast<size_t>(context.Month + 11) % 12] +
                        QLatin1Char(' ') + QString::number(context.Year);
  int x = ReportXOrigin(context);
  // An 800-unit title with the default shift of 65 starts at x0 + 625 - 65 = x0 + 560.
  if (context.Centre)
    x += (2050 - canvas.TextWidth(title)) / 2 - shift; // div truncates towards zero
  canvas.TextOut(x, y, title);
}

int ReportRightEdge(const TReportContext &context) {
  // A negative X origin does not widen the sheet: -50 gives 2100, while 200 gives 1900.
  return 2100 - std::max(0, ReportXOrigin(context));
}

void TextOutFitted(TPageCanvas &canvas, int x, int y, const QString &text, int width,
                   int smallestSize) {
  const int size = canvas.Font.Size;
  // Stops at smallestSize even if the text still overflows, leaving the cut below to make it fit.
  while (canvas.Font.Size > smallestSize && canvas.TextWidth(text) > width)
    --canvas.Font.Size;
  QString shown = text;
  if (canvas.TextWidth(shown) > width) {
    const QString more = QStringLiteral("...");
    QString cut = text;
    // Characters come off the end until the trimmed remainder plus "..." fits; trimming keeps a
    // space from standing before the dots.
    while (!cut.isEmpty() && canvas.TextWidth(cut.trimmed() + more) > width)
      cut.chop(1);
    shown = cut.trimmed() + more;
  }
  // When even "..." alone is too wide, the cut ends empty and this check draws nothing.
  if (canvas.TextWidth(shown) <= width)
    canvas.TextOut(x, y, shown);
  canvas.Font.Size = size;
}

void TextOutCentredOnSheet(TPageCanvas &canvas, const TReportContext &context, int y,
                           const QString &text, int smallestSize) {
  const int size = canvas.Font.Size;
  // A positive left margin is taken off both sides: an X origin of 100 leaves 1860 units.
  const int width = 2060 - 2 * std::max(0, ReportXOrigin(context));
  while (canvas.Font.Size > smallestSize && canvas.TextWidth(text) > width)
    --canvas.Font.Size;
  // Clamping to the room keeps the start from falling left of the margin: with X origin 100, a
  // text still 2000 wide is placed at (2060 - 1860) / 2 = 100 and cut there by TextOutFitted,
  // which gets the shrunk size as its floor so it shrinks no further.
  const int shown = std::min(canvas.TextWidth(text), width);
  // div truncates towards zero, as the page's own arithmetic does.
  TextOutFitted(canvas, (2060 - shown) / 2, y, text, width, canvas.Font.Size);
  canvas.Font.Size = size;
}
