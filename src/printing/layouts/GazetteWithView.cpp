/*
 * Draws the gazette page whose lower half is either the month picture or the active events list.
 * It puts down the title and the neighbour months' captions, fills the previous month's side list,
 * and prints the shown month as two columns of 16 day rows with weekday names, events and phase
 * marks. Then it rules the grid, fills the next month's side list and boxes the strips; the events
 * variant adds the scheme caption and the list. Fills come before the rules that cross them, so
 * the lines stay on top. Brush, pen and font are canvas state that each step sets before it draws.
 */
#include "printing/layouts/GazetteWithView.h"

#include "calendar/DateTexts.h"
#include "printing/layouts/Gazette.h"
#include "printing/layouts/MonthWithEvents.h"

namespace {

constexpr TColor kWhite = 0xFFFFFF;

// A side list of a neighbouring month: 42-unit rows, Saturdays silver and Sundays
// grey with red text, the fixed two-letter weekday names, then the day numbers. The
// events page whitens the row after the last day.
void DrawSideList(TPageCanvas &canvas, const TGazetteMonth &m, int x, int y0, bool whiteAfter) {
  // Pass 0 fills the weekend rows and writes the weekday names at x+7; pass 1 writes the day
  // numbers at x+145. Colours are set again on every row of both passes, because each row's
  // weekday decides them.
  for (int pass = 0; pass < 2; ++pass) {
    for (int d = 1; d <= m.Days; ++d) {
      // Rows go down 42 units a day: day 1's top is y0-170 and day 31's top is y0-1430.
      const int top = y0 - 170 - 42 * (d - 1);
      const int weekday = m.Weekday(d);
      // Weekday 5 takes the silver brush and weekday 6 the grey one; both print red text.
      if (weekday >= 5) {
        canvas.Brush.Color = weekday == 5 ? kReportSilver : kReportGrey;
        canvas.Font.Color = kReportRed;
        if (pass == 0)
          canvas.FillRect(x, top, x + 200, top - 42);
      } else {
        canvas.Brush.Color = kWhite;
        canvas.Font.Color = kReportBlack;
      }
      QString text;
      if (pass == 0)
        WeekdayAbbrev2(weekday, text);
      else
        text = QString::number(d);
      canvas.TextOut(x + (pass == 0 ? 7 : 145), top, text);
    }
  }
  // For a 30-day month this whitens the band from y0-1430 down to y0-1472.
  if (whiteAfter) {
    const int top = y0 - 170 - 42 * m.Days;
    canvas.Brush.Color = kWhite;
    canvas.FillRect(x, top, x + 200, top - 42);
  }
  // The texts that follow stand on white, whatever the list's last row was.
  canvas.Brush.Color = kWhite;
}

// Draws 33 rules 42 apart, from y0-170 down to y0-1514, enough to bound 32 rows: a 31-day month
// plus the whitened row.
void SideListLines(TPageCanvas &canvas, int x, int y0) {
  for (int k = 0; k <= 32; ++k) {
    canvas.MoveTo(x, y0 - 170 - 42 * k);
    canvas.LineTo(x + 200, y0 - 170 - 42 * k);
  }
}

} // namespace

void DrawGazetteWithView(TPageCanvas &canvas, const TReportContext &context,
                         const TAstroEntries &library, TGazetteLower lower) {
  const bool events = lower == TGazetteLower::Events;
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  const TGazetteMonths months = GazetteMonths(context.Month, context.Year);
  const TGazetteMonth &m = months.Shown;
  const TMonthPhaseMarks marks = MonthPhaseMarks(library, context);

  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Color = kWhite;
  canvas.Pen.Color = kReportBlack;
  // The picture is stretched from y0-1575 down to y0-2850 at 360 dpi, else down to y0-2600.
  if (!events)
    canvas.StretchDraw(x0, y0 - 1575, x0 + 1950, y0 - (context.Dpi == 360 ? 2850 : 2600),
                       context.MonthPicture);

  DrawGazetteTitle(canvas, context, m, y0 + (events ? 16 : 20));

  canvas.Font.Size = 8;
  // The previous month's caption always comes from the locale's short names; the next month's
  // comes from them only on the events page, otherwise from MonthAbbrev3.
  const QString before =
      AsciiCapitals(context.Names.ShortMonthNames[static_cast<size_t>(months.Previous.Month - 1)]);
  QString after;
  if (events)
    after = context.Names.ShortMonthNames[static_cast<size_t>(months.Next.Month - 1)];
  else
    MonthAbbrev3(months.Next.Month, after);
  after = AsciiCapitals(after);
  // Each caption is centred in its 200-unit strip; the left one is moved 2 units further left.
  canvas.TextOut(x0 + (200 - canvas.TextWidth(before)) / 2 - 2, y0 - 97, before);
  canvas.TextOut(x0 + 1740 + (200 - canvas.TextWidth(after)) / 2, y0 - 97, after);

  DrawSideList(canvas, months.Previous, x0, y0, events);

  canvas.Font.Size = 18;
  for (int n = 1; n <= m.Days; ++n) {
    canvas.Font.Color = m.Weekend(n) ? kReportRed : kReportBlack;
    // Days 1 to 16 go in the left column and 17 onward in the right, 84 units apart: day 17 starts
    // the right column, and day 31 lands in row 14, at y0-1336.
    const int x = n <= 16 ? x0 + 247 : x0 + 997;
    canvas.TextOut(x, y0 - 160 - 84 * ((n - 1) % 16), QString::number(n));
  }

  for (int n = 1; n <= m.Days; ++n) {
    const bool left = n <= 16;
    const int c = x0 + (left ? 350 : 1100);
    const int top = y0 - 172 - 84 * ((n - 1) % 16);
    canvas.Font.Size = 8;
    canvas.Font.Color = m.Weekend(n) ? kReportRed : kReportBlack;
    canvas.TextOut(c + 7, top, context.Names.LongDayNames[static_cast<size_t>(m.Weekday(n))]);
    // The event line sits 49 units under the weekday name in the left column and 50 in the right;
    // the phase mark goes 535 units right of the column's edge.
    DrawGazetteDayMarks(canvas, context, marks, m, n, c + 7, top - (left ? 49 : 50), 5, c + 535,
                        top - 65);
  }

  // On the events page the bottom is y0-1514, the side lists' last rule.
  const int bottom = y0 + (events ? -1514 : -1515);
  canvas.Pen.Color = kReportBlack;
  for (const int x : {0, 200, 230, 955, 985, 1710}) {
    canvas.MoveTo(x0 + x, y0 - 170);
    canvas.LineTo(x0 + x, bottom);
  }
  SideListLines(canvas, x0, y0);
  // Seventeen rules 84 apart per day column bound its 16 rows and end at y0-1514.
  for (const int left : {230, 985}) {
    for (int k = 0; k <= 16; ++k) {
      canvas.MoveTo(x0 + left, y0 - 170 - 84 * k);
      canvas.LineTo(x0 + left + 725, y0 - 170 - 84 * k);
    }
  }

  canvas.Font.Size = 8;
  DrawSideList(canvas, months.Next, x0 + 1740, y0, events);
  SideListLines(canvas, x0 + 1740, y0);

  GazetteBox(canvas, x0, y0 - 98, x0 + 200, y0 - 140);
  GazetteBox(canvas, x0 + 230, y0 + 10, x0 + 1710, y0 - 140);
  GazetteBox(canvas, x0 + 1740, y0 - 98, x0 + 1940, y0 - 140);
  // The right strip's vertical edges follow its list, so that list's weekend fills cannot cover
  // them.
  for (const int x : {1740, 1940}) {
    canvas.MoveTo(x0 + x, y0 - 170);
    canvas.LineTo(x0 + x, bottom);
  }

  if (events) {
    canvas.Font.Size = 11;
    canvas.Font.Color = kReportBlack;
    // Centred on the sheet, not on the shifted page.
    TextOutCentredOnSheet(canvas, context, y0 - 1530,
                          QStringLiteral("Scheme: ") + context.SchemeName, kSmallestSchemeSize);
    // The list rows are 38 units apart at 300 dpi, else 46.
    DrawActiveEventsList(canvas, context, x0, y0 - 1610, context.Dpi == 300 ? 38 : 46);
  }
}
