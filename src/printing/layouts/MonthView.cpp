/*
 * Prints the month pages that reuse grids the day view has already filled: one month with picture,
 * three months with or without picture, and picture plus three months. Each page sets the report
 * font and title, stretches the picture where it has one, and then prints the 42-cell large grid.
 * The three-month pages also print two mini grids under titles that come from MiniMonthTitles and
 * the context's panel mode. The large grid is reached through the input's non-const pointer and
 * recoloured in place, so the caller's grid keeps the new colours. A null grid prints nothing.
 */
#include "printing/layouts/MonthView.h"

#include "calendar/DateTexts.h"

namespace {

constexpr TColor kReportWhite = 0xFFFFFF;

// The locale's two-letter day names in the grid's week order.
QString LocaleHeading(const TReportContext &context, int column) {
  // With Sunday first, column 0 maps to 6 (Sunday) and column 1 to 0 (Monday); otherwise a column
  // is its own weekday.
  const int weekday = context.WeekStartsSunday ? (column + 6) % 7 : column; // 0 Monday
  return context.Names.ShortDayNames[static_cast<std::size_t>(weekday)].left(2);
}

// The fixed "Mo" .. "Su" in the grid's week order.
QString FixedHeading(const TReportContext &context, int column) {
  QString text;
  WeekdayAbbrev2(context.WeekStartsSunday ? (column + 6) % 7 : column, text);
  return text;
}

QString MonthYearText(const TReportContext &context, int month, int year) {
  // Month is 1-based: month 3 reads LongMonthNames[2].
  return context.Names.LongMonthNames[static_cast<std::size_t>(month - 1)] + QLatin1Char(' ') +
         QString::number(year);
}

// A mini month's 42 cells in their stored colours, seven to a row.
void DrawMiniGrid(TPageCanvas &canvas, const TDayGrid *grid, int x, int y, int step) {
  if (!grid)
    return;
  // Seven cells to a row, 130 units apart: cell 8 lands in column 1 of row 1, one step below y.
  for (int i = 0; i < 42; ++i) {
    const TDayCell &cell = (*grid)[static_cast<std::size_t>(i)];
    canvas.Font.Color = cell.TextColour;
    canvas.TextOut(x + 130 * (i % 7), y - step * (i / 7), cell.DayText);
  }
}

} // namespace

bool IsReportWeekendColumn(int column, bool weekStartsSunday) {
  // Sunday-first grids have their weekend in columns 0 and 6; Monday-first grids in columns 5 and
  // 6.
  return weekStartsSunday ? column == 0 || column == 6 : column == 5 || column == 6;
}

TColor MapViewCellColour(TColor colour, int column, bool weekStartsSunday) {
  // Black is set first so that the weekend test can turn it red. Silver always stays silver, and
  // red stays red, so a second mapping changes nothing.
  if (colour == kReportWhite || colour == kReportNavy)
    colour = kReportBlack;
  if (colour != kReportSilver && IsReportWeekendColumn(column, weekStartsSunday))
    colour = kReportRed;
  return colour;
}

namespace {

// The big grid under or over the picture, 272 to a column and `step` to a row from
// firstY: each cell recoloured in the calendar page's copy, then printed so.
void DrawViewGridCells(TPageCanvas &canvas, const TReportContext &context, TDayGrid *grid, int x0,
                       int firstY, int step) {
  if (!grid)
    return;
  for (int i = 0; i < 42; ++i) {
    TDayCell &cell = (*grid)[static_cast<std::size_t>(i)];
    const int row = i / 7, column = i % 7;
    // The new colour is written back into the grid, so the caller's copy keeps it.
    cell.TextColour = MapViewCellColour(cell.TextColour, column, context.WeekStartsSunday);
    canvas.Font.Color = cell.TextColour;
    canvas.TextOut(x0 + 272 * column, firstY - step * row, cell.DayText);
  }
}

} // namespace

TMiniMonthTitles MiniMonthTitles(int month, int year, int panelMode) {
  const bool previous = panelMode == 1;
  // A month out of range is moved by 12 once, with the year adjusted. In mode 1, January gives
  // December of year-1 and February. In other modes, November gives December and January of
  // year+1.
  const auto roll = [year](int m, int &outMonth, int &outYear) {
    outYear = year;
    if (m < 1) {
      m += 12;
      --outYear;
    } else if (m > 12) {
      m -= 12;
      ++outYear;
    }
    outMonth = m;
  };
  TMiniMonthTitles t{};
  roll(previous ? month - 1 : month + 1, t.Month1, t.Year1);
  roll(previous ? month + 1 : month + 2, t.Month2, t.Year2);
  return t;
}

void DrawOneMonthWithView(TPageCanvas &canvas, const TReportContext &context,
                          TMonthViewInput &input) {
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  // The large grid's rows are 110 units apart at 300 dpi, else 140.
  const int rowStep = context.Dpi == 300 ? 110 : 140;

  SetReportFont(canvas, context, 36);
  DrawReportMonthTitle(canvas, context, y0, 95);
  canvas.StretchDraw(x0, y0 - 225, x0 + 1850, y0 - 1750, input.Picture);

  canvas.Font.Size = 34;
  canvas.Font.Color = kReportNavy;
  for (int k = 0; k < 7; ++k)
    canvas.TextOut(x0 + 272 * k, y0 - 1780, LocaleHeading(context, k));
  // The first row sits one row step below y0-1810, under the headings at y0-1780.
  DrawViewGridCells(canvas, context, input.Grid, x0, y0 - 1810 - rowStep, rowStep);
}

void DrawThreeMonths(TPageCanvas &canvas, const TReportContext &context, TThreeMonthPage page,
                     TMonthViewInput &input) {
  const bool view = page == TThreeMonthPage::WithView;
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);

  // The picture covers exactly the ruled area: 1770 units tall, which is six rows of 295.
  if (view)
    canvas.StretchDraw(x0, y0 - 270, x0 + 1905, y0 - 2040, input.Picture);

  SetReportFont(canvas, context, 36);
  DrawReportMonthTitle(canvas, context, view ? y0 + 35 : y0, 65);

  // Six rows of 295 by seven columns of 272; over the picture each line is drawn
  // three strokes wide so that it stands out.
  canvas.Pen.Color = view ? kReportWhite : kReportBlack;
  const auto line = [&](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  // Seven horizontal rules bound six rows. Over the picture, each rule gets two more strokes, one
  // unit above and one below.
  for (int k = 0; k <= 6; ++k) {
    const int y = y0 - 270 - 295 * k;
    line(x0, y, x0 + 1904, y);
    if (view) {
      line(x0, y + 1, x0 + 1904, y + 1);
      line(x0, y - 1, x0 + 1904, y - 1);
    }
  }
  // Eight vertical rules 272 apart, the last at x0+1904, where the horizontal rules end.
  for (int k = 0; k <= 7; ++k) {
    const int x = x0 + 272 * k;
    line(x, y0 - 270, x, y0 - 2040);
    if (view) {
      line(x - 1, y0 - 270, x - 1, y0 - 2040);
      line(x + 1, y0 - 270, x + 1, y0 - 2040);
    }
  }

  canvas.Font.Size = 18;
  canvas.Font.Color = kReportNavy;
  for (int k = 0; k < 7; ++k)
    canvas.TextOut(x0 + 60 + 272 * k, view ? y0 - 169 : y0 - 175, LocaleHeading(context, k));

  canvas.Font.Size = 16;
  if (input.Grid) {
    for (int i = 0; i < 42; ++i) {
      TDayCell &cell = (*input.Grid)[static_cast<std::size_t>(i)];
      const int row = i / 7, column = i % 7;
      // Only the weekend columns change in the grid; white and navy days keep their
      // colour there and print black on paper, white over the picture.
      if (cell.TextColour != kReportSilver &&
          IsReportWeekendColumn(column, context.WeekStartsSunday))
        cell.TextColour = kReportRed;
      // Red and silver print as stored; every other colour prints black on paper and white over
      // the picture.
      const bool kept = cell.TextColour == kReportRed || cell.TextColour == kReportSilver;
      canvas.Font.Color = kept ? cell.TextColour : view ? kReportWhite : kReportBlack;
      canvas.TextOut(x0 + 15 + 272 * column, y0 - 270 - 295 * row, cell.DayText);
    }
  }

  // The mini grids start at y0-2250 at 360 dpi, else at y0-2220; their rows are 60 apart at 300
  // dpi, else 90.
  const int miniTop = context.Dpi == 360 ? y0 - 2250 : y0 - 2220;
  const int miniStep = context.Dpi == 300 ? 60 : 90;
  DrawMiniGrid(canvas, input.Mini1, x0 + 5, miniTop, miniStep);
  DrawMiniGrid(canvas, input.Mini2, x0 + 990, miniTop, miniStep);

  canvas.Font.Color = kReportNavy;
  for (int k = 0; k < 7; ++k) {
    canvas.TextOut(x0 + 5 + 130 * k, y0 - 2160, LocaleHeading(context, k));
    canvas.TextOut(x0 + 990 + 130 * k, y0 - 2160, LocaleHeading(context, k));
  }

  const TMiniMonthTitles t = MiniMonthTitles(context.Month, context.Year, context.MiniCalendarMode);
  const int titleY = view ? y0 - 2070 : y0 - 2080;
  canvas.Font.Color = kReportBlack;
  canvas.TextOut(x0 + 5, titleY, MonthYearText(context, t.Month1, t.Year1));
  canvas.TextOut(x0 + 990, titleY, MonthYearText(context, t.Month2, t.Year2));
}

void DrawViewAndThreeMonths(TPageCanvas &canvas, const TReportContext &context,
                            TMonthViewInput &input) {
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  // p is the large grid's row step and q half of it. Every later item is placed in half-steps
  // below o.
  const int p = context.Dpi == 300 ? 95 : 116;
  const int q = p / 2;

  SetReportFont(canvas, context, 36);
  DrawReportMonthTitle(canvas, context, y0, 95);
  canvas.StretchDraw(x0, y0 - 225, x0 + 1850, y0 - 1500, input.Picture);

  canvas.Font.Size = 28;
  canvas.Font.Color = kReportNavy;
  for (int k = 0; k < 7; ++k)
    canvas.TextOut(x0 + 272 * k, y0 - 1520, FixedHeading(context, k));

  // At 300 dpi p is 95 and q is 47. The large rows run from o down to o-475, the mini titles stand
  // at o-611, the headings at o-658, and the mini grids start at o-705.
  const int o = y0 - 1520 - p;
  DrawViewGridCells(canvas, context, input.Grid, x0, o, p);

  canvas.Font.Size = 12;
  canvas.Font.Color = kReportBlack;
  const TMiniMonthTitles t = MiniMonthTitles(context.Month, context.Year, context.MiniCalendarMode);
  canvas.TextOut(x0 + 5, o - 13 * q, MonthYearText(context, t.Month1, t.Year1));
  canvas.TextOut(x0 + 990, o - 13 * q, MonthYearText(context, t.Month2, t.Year2));

  canvas.Font.Color = kReportNavy;
  for (int k = 0; k < 7; ++k) {
    canvas.TextOut(x0 + 5 + 130 * k, o - 14 * q, FixedHeading(context, k));
    canvas.TextOut(x0 + 990 + 130 * k, o - 14 * q, FixedHeading(context, k));
  }

  DrawMiniGrid(canvas, input.Mini1, x0 + 5, o - 15 * q, q);
  DrawMiniGrid(canvas, input.Mini2, x0 + 990, o - 15 * q, q);
}
