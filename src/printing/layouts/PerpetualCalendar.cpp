#include "printing/layouts/PerpetualCalendar.h"

#include "calendar/CalendarArithmetic.h"
#include "printing/layouts/YearCalendar.h"

namespace {

constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The dpi-dependent steps: panel row height q, month-table row height r, the year
// texts' shifts t (down) and u (right) inside their cells, and s, by which the long
// lines stop short of the bottom when the month table is the shorter one.
struct TPerpetualSteps {
  int Q, R, T, S, U;
};

TPerpetualSteps Steps(int dpi) {
  if (dpi == 360)
    return {45, 60, -6, 0, 5};
  return {39, 40, -10, 240, 10};
}

void Line(TPageCanvas &canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void LetterPanels(TPageCanvas &canvas, const TReportContext &context, int q) {
  const int x0 = ReportXOrigin(context);
  // The headings sit over the days a little unevenly, as the panels were set.
  static constexpr std::array<int, 7> kMondayHeadings = {0, 75, 145, 225, 300, 375, 450};
  static constexpr std::array<int, 7> kSundayHeadings = {0, 75, 150, 220, 300, 375, 450};
  const std::array<int, 7> &headings = context.WeekStartsSunday ? kSundayHeadings : kMondayHeadings;
  int y = ReportYOrigin(context);
  for (int panel = 0; panel < 7; ++panel) {
    // Panels that spill into a sixth week row get a little more room.
    if (context.WeekStartsSunday && panel >= 5)
      y -= 40;
    else if (!context.WeekStartsSunday && panel == 6)
      y -= 32;
    canvas.Font.Size = 16;
    canvas.Font.Color = kReportBlack;
    canvas.TextOut(x0, y, QString(QChar('A' + panel)));
    canvas.Font.Size = 10;
    y -= 72;
    canvas.Font.Color = kReportNavy;
    for (int column = 0; column < 7; ++column) {
      const int weekday = context.WeekStartsSunday ? (column + 6) % 7 : column; // 0 Monday
      canvas.TextOut(x0 + headings[column], y, context.Names.ShortDayNames[weekday].left(2));
    }
    y -= q;
    canvas.Font.Color = kReportBlack;
    TDayGrid cells;
    std::array<int, 6> weeks{};
    GenerateCalendar(1, kPerpetualSampleYears[panel], context.WeekStartsSunday, cells, weeks);
    // A Sunday month in Sunday weeks opens with a whole row of December: dropped,
    // so that day 1 stands in the panel's first row.
    const int first = context.WeekStartsSunday && panel == 6 ? 7 : 0;
    for (int cell = first; cell < 42; ++cell) {
      const int column = cell % 7;
      // The days of December and February keep their places but are not shown.
      if (cells[cell].TextColour != kDayColourSilver) {
        canvas.Font.Color = cells[cell].TextColour;
        canvas.TextOut(x0 + 75 * column, y, cells[cell].DayText);
      }
      if (column == 6)
        y -= q;
    }
    y -= 5;
  }
}

} // namespace

int PerpetualYearType(int year) {
  return 2 * CalJan1Weekday(year) + (CalIsLeapYear(year) ? 1 : 0);
}

QChar PerpetualMonthLetter(int type, int month) {
  const bool leap = type % 2 == 1;
  int weekday = type / 2;
  for (int m = 1; m < month && m <= 12; ++m)
    weekday += kMonthLengths[m - 1] + (m == 2 && leap ? 1 : 0);
  return QChar('A' + weekday % 7);
}

std::vector<TPerpetualRow> PerpetualYearTable() {
  std::vector<TPerpetualRow> rows;
  int previous = kPerpetualTypes; // so that the first year opens a row
  for (int year = kPerpetualFirstYear; year <= kPerpetualLastYear; ++year) {
    const int type = PerpetualYearType(year);
    if (type <= previous)
      rows.push_back(TPerpetualRow{});
    rows.back()[type] = year;
    previous = type;
  }
  return rows;
}

void DrawPerpetualCalendar(TPageCanvas &canvas, const TReportContext &context) {
  const TPerpetualSteps k = Steps(context.Dpi);
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  canvas.Font.Name = QStringLiteral("Arial");
  SetReportFont(canvas, context, 9);

  LetterPanels(canvas, context, k.Q);

  // The year table's grid, the leap-year columns shaded.
  canvas.Pen.Color = kReportBlack;
  const int bottom = y0 - 2787 + k.S;
  for (int column = 0; column <= kPerpetualTypes; ++column)
    Line(canvas, x0 + 635 + 90 * column, y0 - 17, x0 + 635 + 90 * column, bottom);
  const TPageBrush saved = canvas.Brush;
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Color = kReportSilver;
  for (int j = 0; j < 7; ++j)
    canvas.FillRect(x0 + 726 + 180 * j, y0 - 18, x0 + 814 + 180 * j, y0 - 2067);
  // The texts that follow stay clear of a box in the fill's colour.
  canvas.Brush = saved;
  for (int n = 0; n < 38; ++n)
    Line(canvas, x0 + 635, y0 - 17 - 54 * n, x0 + 1895, y0 - 17 - 54 * n);

  // The month table's frame, month names and lengths.
  Line(canvas, x0 + 545, y0 - 2067, x0 + 545, bottom);
  Line(canvas, x0 + 1985, y0 - 2067, x0 + 1985, bottom);
  static const char *const kLengths[12] = {"31", "28/9", "31", "30", "31", "30",
                                           "31", "31",   "30", "31", "30", "31"};
  canvas.Font.Size = 8;
  canvas.Font.Color = kReportBlack;
  for (int m = 1; m <= 12; ++m) {
    const int y = y0 - 2069 - k.R * (m - 1);
    canvas.TextOut(x0 + 551, y, context.Names.ShortMonthNames[m - 1]);
    canvas.TextOut(x0 + 1900, y, QString::fromLatin1(kLengths[m - 1]));
  }

  canvas.Font.Size = 7;
  const std::vector<TPerpetualRow> table = PerpetualYearTable();
  for (int n = 0; n < static_cast<int>(table.size()); ++n)
    for (int c = 0; c < kPerpetualTypes; ++c)
      if (table[n][c] != 0)
        canvas.TextOut(x0 + 635 + 90 * c + k.U, y0 - 17 + k.T - 54 * n,
                       QString::number(table[n][c]));

  canvas.Font.Size = 8;
  canvas.Font.Color = kReportNavy;
  for (int c = 0; c < kPerpetualTypes; ++c)
    for (int m = 1; m <= 12; ++m)
      canvas.TextOut(x0 + 665 + 90 * c, y0 - 2069 - k.R * (m - 1),
                     QString(PerpetualMonthLetter(c, m)));

  canvas.Pen.Color = kReportBlack;
  for (int row = 0; row <= 12; ++row)
    Line(canvas, x0 + 545, y0 - 2067 - k.R * row, x0 + 1985, y0 - 2067 - k.R * row);
}
