/*
 * Draws the gazette page at either resolution from one routine that picks a table of vertical
 * measures. The page has a strip for the previous month on the left, the shown month's days in two
 * columns of up to sixteen rows, and a strip for the next month on the right. Each day row gets
 * its number, weekday name, that day's events and any phase mark, and rules and boxes go on last.
 * The canvas brush, pen and font are shared between steps, so steps set what they draw with, and
 * DrawStrip relies on its caller for the font size.
 */
#include "printing/layouts/Gazette.h"

namespace {

// The smallest size an event line is set in to fit its cell.
constexpr int kSmallestEventSize = 4;

TGazetteMonth MonthOf(int month, int year) {
  TGazetteMonth m;
  m.Month = month;
  m.Year = year;
  m.First = CalMonthStartWeekday(month, year, CalJan1Weekday(year));
  m.Days = CalDaysInMonth(month, year);
  return m;
}

// The two pages' vertical measures.
struct TGazetteMeasures {
  int StripRow, DayRow, Bottom;
  int TitleY, TitleTop, TitleBottom, NameBoxBottom;
  int Shade;
  int NumberDy, NameDy1, NameDy2, NameSize1, NameSize2, EventDy1, EventDy2, MarkDy;
  int EventLine; // the height of a 6-point line, free above the events' line
};

// Initialisers follow field order. Bottom is 190 plus sixteen day rows: 190 + 16 × 150 = 2590
// here, and 190 + 16 × 168 = 2878 at 360. A day row is two strip rows.
constexpr TGazetteMeasures kAt300{75,  150, 2590, -10, 0,   -150, -150, 75, 3,
                                  -15, -15, 14,   13,  -95, -95,  -120, 26};
// At 360 dpi the rows are a little shorter than the 85 and 170 units whose last
// row would end past the foot of the sheet.
constexpr TGazetteMeasures kAt360{84, 168, 2878, 10, 10,   -160, -160, 85, 20,
                                  -2, -6,  14,   14, -118, -113, -150, 31};

// A strip of a neighbouring month: weekend rows shaded silver with red text, the
// two-letter weekday names, then the day numbers, each text opaque on its row.
void DrawStrip(TPageCanvas &canvas, const TReportContext &context, const TGazetteMonth &m, int x,
               int y0, const TGazetteMeasures &g) {
  // Pass 0 shades the weekend rows and writes weekday names, and pass 1 writes the numbers. Both
  // passes set the row's brush and font colours, so a weekend number gets red text on silver. Row
  // d's top is y0 - 190 - (d - 1) × StripRow, which is y0 - 340 for day 3 at 300 dpi.
  for (int pass = 0; pass < 2; ++pass) {
    for (int d = 1; d <= m.Days; ++d) {
      const int top = y0 - 190 - (d - 1) * g.StripRow;
      if (m.Weekend(d)) {
        canvas.Brush.Color = kReportSilver;
        canvas.Font.Color = kReportRed;
        if (pass == 0)
          canvas.FillRect(x, top, x + 200, top - g.Shade);
      } else {
        canvas.Brush.Color = 0xFFFFFF;
        canvas.Font.Color = kReportBlack;
      }
      if (pass == 0)
        canvas.TextOut(x + 7, top - 8,
                       context.Names.ShortDayNames[static_cast<size_t>(m.Weekday(d))].left(2));
      else
        canvas.TextOut(x + 122, top - 8, QString::number(d));
    }
  }
}

void StripLines(TPageCanvas &canvas, int x, int y0, const TGazetteMeasures &g) {
  // Always 33 rules, whatever the month's length: the 33rd lies at y0 - 190 - 32 × StripRow, which
  // is y0 - 2590 at 300 dpi, level with the day columns' bottom.
  for (int k = 1; k <= 33; ++k) {
    canvas.MoveTo(x, y0 - 190 - (k - 1) * g.StripRow);
    canvas.LineTo(x + 200, y0 - 190 - (k - 1) * g.StripRow);
  }
}

} // namespace

TGazetteMonths GazetteMonths(int month, int year) {
  TGazetteMonths months;
  months.Shown = MonthOf(month, year);
  // January's previous month is December of the year before, and December's next is January of the
  // year after.
  months.Previous = month == 1 ? MonthOf(12, year - 1) : MonthOf(month - 1, year);
  months.Next = month == 12 ? MonthOf(1, year + 1) : MonthOf(month + 1, year);
  return months;
}

void DrawGazetteTitle(TPageCanvas &canvas, const TReportContext &context, const TGazetteMonth &m,
                      int y) {
  SetReportFont(canvas, context, 28, false);
  canvas.Font.Color = kReportBlack;
  const QString title = context.Names.LongMonthNames[static_cast<size_t>(m.Month - 1)] +
                        QLatin1Char(' ') + QString::number(m.Year);
  canvas.TextOut(ReportXOrigin(context) + (2050 - canvas.TextWidth(title)) / 2 - 65, y, title);
}

void DrawGazetteDayMarks(TPageCanvas &canvas, const TReportContext &context,
                         const TMonthPhaseMarks &marks, const TGazetteMonth &m, int day, int eventX,
                         int eventY, int eventSize, int markX, int markY, int lineAbove) {
  // Two events of one day printed at one point would hide each other: they share
  // the row's one line instead.
  QStringList names;
  // Records are read from index 1 to kMaxActiveEvents and matched on month and day only, skipping
  // those with no name.
  for (int k = 1; k <= kMaxActiveEvents; ++k) {
    const TActiveEventRecord &event = context.Events.Records[static_cast<size_t>(k)];
    if (event.Month == m.Month && event.Day == day && !event.Name.isEmpty())
      names << event.Name;
  }
  if (!names.isEmpty()) {
    canvas.Font.Size = eventSize;
    canvas.Font.Color = kReportNavy;
    // The line may run from eventX to 10 units short of the mark's x; shrinking stops at
    // kSmallestEventSize.
    const int width = markX - eventX - 10;
    // A line a little too long is set a point or so smaller before it is cut.
    const auto line = [&](int y, const QStringList &shown) {
      canvas.Font.Size = eventSize;
      const QString whole = shown.join(QStringLiteral(", "));
      while (canvas.Font.Size > kSmallestEventSize && canvas.TextWidth(whole) > width)
        --canvas.Font.Size;
      canvas.TextOut(eventX, y, GazetteEventLine(canvas, shown, width));
    };
    // y grows upwards here, so with more than one name the first goes alone on the line lineAbove
    // higher and the rest share the row's line: three names give one above and two joined below.
    if (names.size() > 1 && lineAbove > 0) {
      line(eventY + lineAbove, {names.front()});
      names.removeFirst();
    }
    line(eventY, names);
  }
  // Only the first of the five slots whose day matches counts, and a kind outside 0 to 3 draws no
  // mark.
  for (size_t slot = 0; slot < 5; ++slot) {
    if (marks.Days[slot] != day)
      continue;
    const int kind = marks.Kinds[slot];
    if (kind >= 0 && kind <= 3)
      canvas.Draw(markX, markY, context.PhaseMarks[static_cast<size_t>(kind)]);
    break;
  }
}

QString GazetteEventLine(const TPageCanvas &canvas, const QStringList &names, int width) {
  const QString whole = names.join(QStringLiteral(", "));
  // Uses the canvas's current font. Characters are chopped from the end until the trimmed rest
  // plus "..." fits, so a width too small for any text gives "..." alone.
  if (canvas.TextWidth(whole) <= width)
    return whole;
  const QString more = QStringLiteral("...");
  QString cut = whole;
  while (!cut.isEmpty() && canvas.TextWidth(cut.trimmed() + more) > width)
    cut.chop(1);
  return cut.trimmed() + more;
}

void GazetteBox(TPageCanvas &canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y1);
  canvas.LineTo(x2, y2);
  canvas.LineTo(x1, y2);
  canvas.LineTo(x1, y1);
}

QString AsciiCapitals(const QString &text) {
  // Only a to z change, so letters outside ASCII stay as they are: "déc" gives "DéC".
  QString out = text;
  for (QChar &c : out)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
      c = QChar(c.unicode() - 'a' + 'A');
  return out;
}

void DrawGazette(TPageCanvas &canvas, const TReportContext &context, const TAstroEntries &library,
                 bool at360) {
  const TGazetteMeasures &g = at360 ? kAt360 : kAt300;
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  const TGazetteMonths months = GazetteMonths(context.Month, context.Year);
  const TGazetteMonth &m = months.Shown;
  const TMonthPhaseMarks marks = MonthPhaseMarks(library, context);

  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Color = 0xFFFFFF;
  canvas.Pen.Color = kReportBlack;

  DrawGazetteTitle(canvas, context, m, y0 + g.TitleY);

  canvas.Font.Size = 13;
  const QString before =
      AsciiCapitals(context.Names.ShortMonthNames[static_cast<size_t>(months.Previous.Month - 1)]);
  const QString after =
      AsciiCapitals(context.Names.ShortMonthNames[static_cast<size_t>(months.Next.Month - 1)]);
  canvas.TextOut(x0 + (200 - canvas.TextWidth(before)) / 2 - 2, y0 - 82, before);
  canvas.TextOut(x0 + 1740 + (200 - canvas.TextWidth(after)) / 2, y0 - 82, after);

  DrawStrip(canvas, context, months.Previous, x0, y0, g);

  // The two day columns: big numbers first, then weekday names, events and marks.
  canvas.Brush.Color = 0xFFFFFF;
  struct TColumn {
    int FirstDay, LastDay, NumberX, NameX, MarkX, NameDy, NameSize, EventDy;
  };
  // Column 1 holds days 1 to 16 and column 2 holds day 17 to the month's end, so February's second
  // column has 12 or 13 rows; a day's row is d - FirstDay.
  const TColumn columns[2] = {
      {1, 16, x0 + 247, x0 + 457, x0 + 885, g.NameDy1, g.NameSize1, g.EventDy1},
      {17, m.Days, x0 + 997, x0 + 1207, x0 + 1635, g.NameDy2, g.NameSize2, g.EventDy2}};
  for (const TColumn &column : columns) {
    // Numbers get their own loop because size 36 is set once per column, while the names loop
    // changes the size for each row.
    canvas.Font.Size = 36;
    for (int d = column.FirstDay; d <= column.LastDay; ++d) {
      const int top = y0 - 190 - (d - column.FirstDay) * g.DayRow;
      canvas.Font.Color = m.Weekend(d) ? kReportRed : kReportBlack;
      canvas.TextOut(column.NumberX, top + g.NumberDy, QString::number(d));
    }
    for (int d = column.FirstDay; d <= column.LastDay; ++d) {
      const int rowY = y0 - 190 - (d - column.FirstDay) * g.DayRow + column.NameDy;
      canvas.Font.Size = column.NameSize;
      canvas.Font.Color = m.Weekend(d) ? kReportRed : kReportBlack;
      canvas.TextOut(column.NameX, rowY,
                     context.Names.LongDayNames[static_cast<size_t>(m.Weekday(d))]);
      // The tall rows have a free line between the weekday name and the events.
      DrawGazetteDayMarks(canvas, context, marks, m, d, column.NameX, rowY + column.EventDy, 6,
                          column.MarkX, rowY + g.MarkDy, g.EventLine);
    }
  }

  // The rules go over the texts and the shading, so they stay visible.
  canvas.Pen.Color = kReportBlack;
  const int bottom = y0 - g.Bottom;
  for (const int x : {x0, x0 + 200, x0 + 230, x0 + 955, x0 + 985, x0 + 1710}) {
    canvas.MoveTo(x, y0 - 190);
    canvas.LineTo(x, bottom);
  }
  StripLines(canvas, x0, y0, g);
  for (const int left : {x0 + 230, x0 + 985}) {
    // 17 rules bound sixteen rows per column, drawn even where the second column has fewer days.
    for (int r = 1; r <= 17; ++r) {
      canvas.MoveTo(left, y0 - 190 - (r - 1) * g.DayRow);
      canvas.LineTo(left + 725, y0 - 190 - (r - 1) * g.DayRow);
    }
  }

  // Size 13 is set again because the column loops changed the font size after the first strip was
  // drawn.
  canvas.Font.Size = 13;
  DrawStrip(canvas, context, months.Next, x0 + 1740, y0, g);
  StripLines(canvas, x0 + 1740, y0, g);

  GazetteBox(canvas, x0, y0 - 75, x0 + 200, y0 + g.NameBoxBottom);
  GazetteBox(canvas, x0 + 230, y0 + g.TitleTop, x0 + 1710, y0 + g.TitleBottom);
  GazetteBox(canvas, x0 + 1740, y0 - 75, x0 + 1940, y0 + g.NameBoxBottom);
  // These are the right strip's verticals, which the earlier loop over x positions does not
  // include.
  for (const int x : {x0 + 1740, x0 + 1940}) {
    canvas.MoveTo(x, y0 - 190);
    canvas.LineTo(x, bottom);
  }
}
