/*
 * Prints the "1 Month + Astronomy" page. On a recoloured copy of the context's grid it draws the
 * compact ruled grid, the day headings, each cell's number and phase mark, and the home caption.
 * Under that it writes one line for each day of the month: weekday, date, sun text, moon text and
 * lit percentage. The compact grid's rules, its cells and the day-line colour are separate
 * functions so that other pages can share them. The context's grid is never changed here.
 */
#include "printing/layouts/MonthWithAstro.h"

#include "astronomy/SunMoonTexts.h"

#include <algorithm>
#include <cmath>

QString LitPercentText(double fraction, bool available) {
  // Example: 0.125 becomes 12.5, nearbyint makes that 12 under the default rounding, and the text
  // is " 12%". Any value outside 0..1 is clamped first, so 1.2 prints "100%".
  if (!available || !std::isfinite(fraction))
    return QStringLiteral("N/A");
  const int percent = static_cast<int>(std::nearbyint(std::clamp(fraction, 0.0, 1.0) * 100.0));
  return QStringLiteral("%1%").arg(percent, 3);
}

void DrawCompactGridRules(TPageCanvas &canvas, int x0, int top) {
  canvas.Pen.Color = kReportBlack;
  // Seven rules 170 apart bound six rows, 1020 units in all; eight verticals 272 apart bound seven
  // columns.
  for (int k = 0; k <= 6; ++k) {
    canvas.MoveTo(x0, top - 170 * k);
    canvas.LineTo(x0 + 1907, top - 170 * k);
  }
  for (int k = 0; k <= 7; ++k) {
    canvas.MoveTo(x0 + 272 * k, top);
    canvas.LineTo(x0 + 272 * k, top - 1020);
  }
}

void DrawCompactGridCells(TPageCanvas &canvas, const TReportContext &context,
                          const TMonthPhaseMarks &marks, const TDayGrid &grid, int x0, int top) {
  for (int n = 1; n <= 42; ++n) {
    const TDayCell &cell = grid[static_cast<size_t>(n - 1)];
    // Cell 8 is in column 0 of row 1: its number at top-170, its phase time at 117 and its picture
    // 160 below that.
    const int x = x0 + 15 + 272 * ((n - 1) % 7), y = top - 170 * ((n - 1) / 7);
    canvas.Font.Size = 12;
    canvas.Font.Color = cell.TextColour;
    canvas.TextOut(x, y, cell.DayText);
    DrawPhaseMark(canvas, context, marks, cell, x, y - 117, y - 160);
  }
}

TColor DayLineColour(const TReportContext &context, int d) {
  // Example: day 3 with style flag 0 takes the report colour; day 4 is black whatever the flag.
  return d % 2 == 0 ? kReportBlack : context.StyleFlag == 1 ? kReportNavy : context.ReportColour;
}

void DrawMonthWithAstro(TPageCanvas &canvas, const TReportContext &context,
                        const TAstroEntries &library, bool fractionAvailable) {
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  const int month = context.Month, year = context.Year;
  const TMonthPhaseMarks marks = MonthPhaseMarks(library, context);
  TDayGrid grid = context.Grid;
  RecolourReportGrid(grid, context.WeekStartsSunday);

  SetReportFont(canvas, context, 36);
  DrawReportMonthTitle(canvas, context, y0 + 35);

  const int top = y0 - 260;
  DrawCompactGridRules(canvas, x0, top);

  canvas.Font.Size = 18;
  canvas.Font.Color = kReportNavy;
  for (int k = 0; k < 7; ++k) {
    const int weekday = context.WeekStartsSunday ? (k + 6) % 7 : k; // 0 Monday
    // The headings stand 106 units above the grid's top rule.
    canvas.TextOut(x0 + 50 + 272 * k, top + 106,
                   context.Names.ShortDayNames[static_cast<size_t>(weekday)].left(2));
  }

  DrawCompactGridCells(canvas, context, marks, grid, x0, top);

  canvas.Font.Size = 11;
  canvas.Font.Color = kReportBlack;
  // Centred on the sheet, not on the shifted page.
  TextOutCentredOnSheet(canvas, context, top - 1055, context.HomeCaption, kSmallestCaptionSize);

  canvas.Font.Size = 10;
  const int lineX = x0 + 15;
  const int step = context.Dpi == 300 ? 38 : 45;
  const int jan1 = CalJan1Weekday(year);
  // first counts from 0 for Monday. For a month that starts on a Wednesday (2), day 6 reads
  // ShortDayNames[7 % 7], which is Monday.
  const int first = CalMonthStartWeekday(month, year, jan1); // 0 Monday
  // % 12 keeps the index within 0..11.
  const QString monthName = context.Names.ShortMonthNames[static_cast<size_t>(month - 1) % 12];
  const QString yearText = QString::number(year) + QStringLiteral(" - ");
  for (int d = 1; d <= CalDaysInMonth(month, year); ++d) {
    // The day lines begin 125 units under the grid's bottom rule and go down one step a day: 38
    // units at 300 dpi, else 45.
    const int y = top - 1145 - (d - 1) * step;
    canvas.Font.Color = DayLineColour(context, d);
    // The flag is reset from the context before each call, so whatever one call leaves in it never
    // reaches the next call or the next day.
    int flag = context.SpringChangeFlag;
    const QString sun = SunRiseSetText(library, context.Home, flag, jan1, d, month, year,
                                       kSunTextCompact, context.Use24HourClock)
                            .SunText;
    flag = context.SpringChangeFlag;
    const QString moon =
        MoonRiseSetText(library, context.Home, flag, jan1, d, month, year, true).Short;
    // Without the entry the fraction stays 0.0, and LitPercentText prints "N/A" for it.
    const double fraction =
        fractionAvailable ? library.CalcMoonsFraction(library.GregToJul(month, year, d)) : 0.0;
    QString day;
    // The day is padded to two digits, so 7 prints as "07".
    day = QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    canvas.TextOut(lineX, y, context.Names.ShortDayNames[static_cast<size_t>(first + d - 1) % 7]);
    canvas.TextOut(lineX + 115, y, day);
    canvas.TextOut(lineX + 185, y, monthName);
    canvas.TextOut(lineX + 285, y, yearText);
    canvas.TextOut(lineX + 445, y, sun);
    canvas.TextOut(lineX + 1120, y, moon);
    canvas.TextOut(lineX + 1765, y, LitPercentText(fraction, fractionAvailable));
  }
}
