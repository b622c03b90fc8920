/*
 * Draws one month of the diary on the page canvas in a fixed order: weekend shading, the grid's
 * rules, the month name and weekday labels, the patterned rows before the 1st, each day's number
 * and text, the patterned rows after the last day, the frame again and the title. Rows are 70
 * units deep and y falls as rows go down, so row r spans y0 - 260 - 70r to y0 - 330 - 70r.
 * FillBlankCells wraps both pattern passes so the canvas brush is back to solid after each.
 */
#include "printing/layouts/Diary360.h"

#include "calendar/CalendarArithmetic.h"
#include "organiser/DiaryFiles.h"
#include "printing/layouts/DiaryText.h"

#include <stdexcept>

namespace {

constexpr TColor kReportWhite = 0xFFFFFF;

// One pass of blank-cell fills with its own brush: a pattern loaded for the pass
// and released after it (also when a fill fails), or solid black on the oldest
// systems. The pattern is loaded even when the pass fills no row.
template <typename Fill>
void FillBlankCells(TPageCanvas &canvas, const TReportContext &context,
                    const TPatternLoader &loadPattern, Fill fill) {
  // Below version 3 no loader is called, so an empty loadPattern is accepted here; the brush stays
  // solid black after the pass.
  if (context.OSVersion < 3) {
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.Brush.Color = kReportBlack;
    fill();
    return;
  }
  if (!loadPattern)
    throw std::runtime_error("no loader for the diary's fill pattern");
  canvas.Brush.Pattern = loadPattern(
      QString::fromLatin1(context.StyleFlag ? kPlannerPatternDark : kPlannerPatternLight));
  canvas.Brush.Style = TBrushStyle::Pattern;
  const auto release = [&canvas] {
    canvas.Brush.Pattern = QImage();
    canvas.Brush.Style = TBrushStyle::Solid;
  };
  // The pattern is cleared on both the normal and the throwing path, so later fills on the canvas
  // never pick it up.
  try {
    fill();
  } catch (...) {
    release();
    throw;
  }
  release();
}

} // namespace

void DrawDiary360(TPageCanvas &canvas, const TReportContext &context, const DiaryYear &texts,
                  const TPatternLoader &loadPattern) {
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  const int month = context.Month;
  const int pageYear = context.EventsYear;
  const int textYear = context.Year;
  SetReportFont(canvas, context, 10);

  const auto line = [&canvas](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  const auto fill = [&canvas](TColor colour, int x1, int y1, int x2, int y2) {
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.Brush.Color = colour;
    canvas.FillRect(x1, y1, x2, y2);
  };
  const auto whiteBrush = [&canvas] {
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.Brush.Color = kReportWhite;
  };

  // Saturday rows silver; Sunday rows silver too, or grey on the darker style.
  for (int b = 0; b <= 4; ++b) {
    // t - 1 is y0 - 610 - 490b, the top of row 5 + 7b: b = 0 shades rows 5 and 6, and b = 4 shades
    // rows 33 and 34.
    const int t = y0 - 609 - 490 * b;
    fill(kReportSilver, x0 + 85, t - 1, x0 + 1885, t - 71);
    fill(context.StyleFlag ? kReportGrey : kReportSilver, x0 + 85, t - 71, x0 + 1885, t - 140);
  }

  whiteBrush();
  canvas.Pen.Color = kReportBlack;
  line(x0, y0 - 190, x0, y0 - 2850);
  line(x0 + 85, y0 - 190, x0 + 85, y0 - 2850);
  for (int i = 1; i <= 39; ++i) {
    // Rule i lies at the top of row i - 2: i = 1 is the header's top at y0 - 190, i = 39 is the
    // bottom of row 36 at y0 - 2850, and the thick rules i = 9, 16, 23, 30 and 37 sit under rows
    // 6, 13, 20, 27 and 34.
    const int y = y0 - 190 - 70 * (i - 1);
    // The lines under the Sunday rows are three strokes, so the weeks stand apart.
    const bool thick = i >= 9 && (i - 9) % 7 == 0 && i <= 37;
    if (thick)
      line(x0, y - 1, x0 + 1975, y - 1);
    line(x0, y, x0 + 1975, y);
    if (thick)
      line(x0, y + 1, x0 + 1975, y + 1);
  }

  canvas.Font.Size = 10;
  canvas.Font.Color = kReportNavy;
  const QString monthName = context.Names.LongMonthNames[static_cast<std::size_t>(month - 1)];
  canvas.TextOut(x0 + (1985 - canvas.TextWidth(monthName)) / 2, y0 - 195, monthName);

  canvas.Font.Size = 9;
  for (int r = 0; r <= 36; ++r) {
    const QString label = context.Names.ShortDayNames[static_cast<std::size_t>(r % 7)].left(2);
    canvas.TextOut(x0 + 10, y0 - 270 - 70 * r, label);
    canvas.TextOut(x0 + 1896, y0 - 270 - 70 * r, label);
  }

  const int jan1 = CalJan1Weekday(pageYear);
  const int s = CalMonthStartWeekday(month, pageYear, jan1);
  const int d = CalDaysInMonth(month, pageYear);

  FillBlankCells(canvas, context, loadPattern, [&] {
    for (int k = 0; k < s; ++k)
      canvas.FillRect(x0 + 86, y0 - 260 - 70 * k, x0 + 1885, y0 - 330 - 70 * k);
  });
  whiteBrush();

  const bool hasTexts = IsDiaryYear(textYear);
  for (int n = 1; n <= d; ++n) {
    // The 1st is in row s and day n in row s + n - 1. With s = 3 and d = 31 the days fill rows 3
    // to 33, rows 0 to 2 are leading blanks and rows 34 to 36 are trailing ones.
    const int r = s + n - 1;
    canvas.Font.Size = 7;
    whiteBrush();
    canvas.Font.Color = context.ReportColour;
    canvas.TextOut(x0 + 92, y0 - 275 - 70 * r, QString::number(n));

    canvas.Font.Size = 5;
    canvas.Font.Color = kReportBlack;
    // The grid follows EventsYear, but the text comes from day n of the month in Year, and a
    // non-diary Year gives each day a single space.
    const QString text =
        hasTexts ? DiaryDayText(texts, CalDayOfYear(n, month, textYear)) : QStringLiteral(" ");
    const TDiaryLines lines = SplitDiaryText(text);
    TextOutFitted(canvas, x0 + 152, y0 - 264 - 70 * r, lines.First, kDiaryLineWidth,
                  kSmallestDiarySize);
    if (lines.TwoLines)
      TextOutFitted(canvas, x0 + 152, y0 - 296 - 70 * r, lines.Second, kDiaryLineWidth,
                    kSmallestDiarySize);
  }

  FillBlankCells(canvas, context, loadPattern, [&] {
    for (int r = s + d; r <= 36; ++r)
      canvas.FillRect(x0 + 85, y0 - 260 - 70 * r, x0 + 1885, y0 - 330 - 70 * r);
  });
  // A rule at the top of the first trailing row, drawn after the fill, marks where the days end:
  // y0 - 2640 when s + d is 34.
  line(x0 + 84, y0 - 260 - 70 * (s + d), x0 + 1975, y0 - 260 - 70 * (s + d));
  whiteBrush();

  // The frame is drawn again because the fills above paint over the rules drawn before them.
  canvas.Pen.Color = kReportBlack;
  line(x0, y0 - 190, x0, y0 - 2850);
  line(x0 + 85, y0 - 190, x0 + 85, y0 - 2850);
  line(x0, y0 - 190, x0 + 1975, y0 - 190);
  line(x0, y0 - 260, x0 + 1975, y0 - 260);
  line(x0 + 1885, y0 - 190, x0 + 1885, y0 - 2850);
  line(x0 + 1975, y0 - 190, x0 + 1975, y0 - 2850);

  canvas.Font.Size = 24;
  canvas.Font.Color = kReportBlack;
  const QString title = QStringLiteral("Diary ") + QString::number(pageYear);
  int x = x0;
  if (context.Centre)
    x += (2100 - canvas.TextWidth(title)) / 2 - 65;
  canvas.TextOut(x, y0, title);
}
