/*
 * Draws a year as twelve month blocks in six rows of two, and builds the 42-cell Gregorian month
 * grid that those blocks print. DrawYearCalendar sets the page title, then for each month its
 * title, headings and six week rows. The rows come from GenerateCalendar, or from BuildMonthGrid
 * on the Julian page. y moves down the page in steps taken from the page's geometry and the dpi
 * row pitch.
 */
#include "printing/layouts/YearCalendar.h"

#include "calendar/MonthGrid.h"

void GenerateCalendar(int month, int year, bool weekStartsSunday, TDayGrid &cells,
                      std::array<int, 6> &weekNumbers) {
  int jan1 = 0, start = 0, days = 0, first = 0, previousLength = 0;
  // start is the weekday of day 1, 0 Monday .. 6 Sunday, as the colouring below reads it.
  CalMonthGridInfo(month, year, weekStartsSunday, jan1, start, days, first, previousLength,
                   weekNumbers);
  int cell = 0;
  // Sunday-first weeks push every day one column right: a month opening on Wednesday (start 2)
  // gets two silver cells with Monday first and three with Sunday first, and one opening on Sunday
  // gets a whole silver row.
  const int leading = weekStartsSunday ? start + 1 : start;
  for (int i = 0; i < leading && cell < 42; ++i, ++cell)
    cells[cell] = {QStringLiteral("%1").arg(first + i, 2), kDayColourSilver, {}, {}};
  for (int day = 1; day <= days && cell < 42; ++day, ++cell) {
    const int weekday = (start + day - 1) % 7; // 0 Monday .. 6 Sunday
    // Weekdays 5 and 6, Saturday and Sunday, are red in whichever column they fall.
    cells[cell] = {QString::number(day), weekday >= 5 ? kDayColourRed : kDayColourBlack, {}, {}};
  }
  // The cells after the last day are numbered 1, 2, ... up to cell 41, so every one of the 42
  // cells is set.
  for (int next = 1; cell < 42; ++next, ++cell)
    cells[cell] = {QString::number(next), kDayColourSilver, {}, {}};
}

namespace {

struct TYearGeometry {
  int FirstMonthBelowTitle; // from the page title to the first month title
  int TitleToHeadings;      // added to the row height
  int HeadingsToRows;       // added to the row height
  int RowGap;               // between rows of month blocks
};

// The return after the switch covers a value outside the three enumerators.
TYearGeometry Geometry(TYearPage page) {
  switch (page) {
  case TYearPage::At300:
    return {130, 3, 3, 20};
  case TYearPage::At360:
    return {175, 6, 6, 30};
  case TYearPage::Julian:
    return {175, 0, 0, 30};
  }
  return {130, 3, 3, 20};
}

} // namespace

void DrawYearCalendar(TPageCanvas &canvas, const TReportContext &context, TYearPage page) {
  const bool julian = page == TYearPage::Julian;
  // q is both the row pitch and the drop from a month title to its headings: 48 at 300 dpi, 50 at
  // any other setting.
  const int q = context.Dpi == 300 ? 48 : 50;
  const TYearGeometry g = Geometry(page);
  const int year = julian ? context.MiniViewYear : context.Year;
  const QString title = julian ? QStringLiteral("Year %1").arg(year) : QString::number(year);

  // The Julian page never sets italic and is always centred, whatever the toggles say.
  SetReportFont(canvas, context, 24, !julian);
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  canvas.Font.Color = kReportBlack;
  canvas.TextOut(ReportTitleX(canvas, context, title, julian || context.Centre), y0, title);

  canvas.Font.Size = 12;
  int x = x0;
  int y = y0 - g.FirstMonthBelowTitle;
  for (int month = 1; month <= 12; ++month) {
    canvas.Font.Color = kReportBlack;
    canvas.TextOut(
        x, y, context.Names.LongMonthNames[month - 1] + QLatin1Char(' ') + QString::number(year));
    y -= q + g.TitleToHeadings;
    canvas.Font.Color = kReportNavy;
    for (int column = 0; column < 7; ++column) {
      const int weekday = context.WeekStartsSunday ? (column + 6) % 7 : column; // 0 Monday
      canvas.TextOut(x + 105 * column, y, context.Names.ShortDayNames[weekday].left(2));
    }
    y -= q;
    TDayGrid cells;
    std::array<int, 6> weeks{};
    if (julian) {
      int start = 0;
      BuildMonthGrid(context.WeekStartsSunday, context.Changeover1752 != 0, month, year, start,
                     cells, weeks);
    } else {
      GenerateCalendar(month, year, context.WeekStartsSunday, cells, weeks);
    }
    y -= g.HeadingsToRows;
    for (int cell = 0; cell < 42; ++cell) {
      const int column = cell % 7;
      canvas.Font.Color = cells[cell].TextColour;
      canvas.TextOut(x + 105 * column, y, cells[cell].DayText);
      if (column == 6) {
        canvas.Font.Color = kReportNavy;
        // The row's week number stands one column past the seventh, at 7 x 105 = 735.
        canvas.TextOut(x + 735, y, QStringLiteral("(%1)").arg(weeks[cell / 7]));
        y -= q;
      }
    }
    // Each block descends 8q plus the two gaps, so going back up only 8q puts the right title the
    // gaps lower: at At300, 8 x 48 + 6 = 390 down and 384 back up, 6 units below the left title.
    if (month % 2 == 1) {
      // The right-hand block starts eight rows above where the left one ended.
      x = x0 + 1010;
      y += 8 * q;
    } else {
      x = x0;
      // The next row starts RowGap below the right block's end, the lower of the pair.
      y -= g.RowGap;
    }
  }
}
