/*
 * Draws the yearly planner: up to twelve month columns side by side, each with 37 day rows laid
 * out Monday first, so that every month's days line up by weekday. The page is built in layers:
 * optional weekend bands, month names, row labels on both sides, then for each column the pattern
 * fills before and after its days and the day numbers, and last the grid lines and title over
 * them. Geometry holds the two variants' depths below the Y origin. PlannerColumnWidth and
 * PlannerTitle clamp the month count and first month the same way the drawing does.
 */
#include "printing/layouts/YearlyPlanner.h"

#include "calendar/CalendarArithmetic.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// A 31-day month opening on Sunday (start 6) ends in row 6 + 31 - 1 = 36, the last row.
constexpr int kRows = 37;        // five weeks and a sixth Monday and Tuesday
constexpr int kLabelColumn = 85; // the left label column's width
constexpr int kGridWidth = 1975;
constexpr int kMonthsWidth = 1800; // the month columns together
constexpr TColor kWhite = 0xFFFFFF;

// Depths below the Y origin, in 0.1 mm, of the two variants.
struct TPlannerGeometry {
  int H;          // row height
  // T is one row below LineTop in both variants (170 + 63, 190 + 70), so the header row stands
  // just above row 0.
  int T;          // top of row 0
  int LineTop;    // the header row's top line, where the vertical lines start
  int MonthDepth; // month names
  int LabelLeft, LabelRight;
  std::array<int, 7> FirstWeek; // weekday labels of the first week, Monday first
  int WeekStep;
  int SixthMonday, SixthTuesday;
  int DayDepth; // the day number of row 0
  // The edges of the first week's Saturday and Sunday bands; BandStep moves them a week down.
  int SaturdayTop, SundayTop, SundayBottom, BandStep;
  TColor SundayColour;
  int TitleDepth;
};

const TPlannerGeometry &Geometry(TPlannerVariant variant) {
  static const TPlannerGeometry at300{.H = 63,
                                      .T = 233,
                                      .LineTop = 170,
                                      .MonthDepth = 176,
                                      .LabelLeft = 14,
                                      .LabelRight = 1900,
                                      .FirstWeek = {243, 306, 368, 432, 495, 558, 620},
                                      .WeekStep = 441,
                                      .SixthMonday = 2448,
                                      .SixthTuesday = 2511,
                                      .DayDepth = 257,
                                      .SaturdayTop = 548,
                                      .SundayTop = 611,
                                      .SundayBottom = 673,
                                      .BandStep = 441,
                                      .SundayColour = kReportGrey,
                                      .TitleDepth = 25};
  static const TPlannerGeometry at360{.H = 70,
                                      .T = 260,
                                      .LineTop = 190,
                                      .MonthDepth = 195,
                                      .LabelLeft = 10,
                                      .LabelRight = 1896,
                                      .FirstWeek = {270, 340, 410, 480, 550, 620, 690},
                                      .WeekStep = 490,
                                      .SixthMonday = 2720,
                                      .SixthTuesday = 2790,
                                      .DayDepth = 275,
                                      .SaturdayTop = 610,
                                      .SundayTop = 680,
                                      .SundayBottom = 749,
                                      .BandStep = 490,
                                      .SundayColour = kReportSilver,
                                      .TitleDepth = 0};
  // Any variant other than At300 gets the 360 geometry.
  return variant == TPlannerVariant::At300 ? at300 : at360;
}

void SolidBrush(TPageCanvas &canvas, TColor colour) {
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Color = colour;
  canvas.Brush.Pattern = QImage();
}

// Leaves the brush without its pattern however the fill run ends.
class TPatternRun {
public:
  explicit TPatternRun(TPageCanvas &canvas) : Canvas(canvas) {}
  // Also runs when the throw below leaves a fill run, so the pattern does not stay on the brush.
  ~TPatternRun() { SolidBrush(Canvas, kWhite); }
  TPatternRun(const TPatternRun &) = delete;
  TPatternRun &operator=(const TPatternRun &) = delete;

private:
  TPageCanvas &Canvas;
};

} // namespace

int PlannerColumnWidth(int months) {
  // Months outside 1..12 are clamped first; 5 months give 360 units, 7 give 257, one unit short of
  // 1800 in all.
  return kMonthsWidth / std::clamp(months, 1, 12);
}

QString PlannerTitle(const TPlannerInputs &inputs) {
  const int first = std::clamp(inputs.FirstMonth, 1, 12);
  const int count = std::clamp(inputs.MonthCount, 1, 12);
  // The span runs past December when first + count exceeds 13: November for 3 months gives 14 and
  // two years, January for 12 gives 13 and one.
  if (first + count > 13)
    return QStringLiteral("Planner %1 - %2").arg(inputs.FirstYear).arg(inputs.FirstYear + 1);
  return QStringLiteral("Planner %1").arg(inputs.FirstYear);
}

void DrawPlanner(TPageCanvas &canvas, const TReportContext &context, TPlannerVariant variant,
                 const TPlannerInputs &inputs, const TPatternLoader &loadPattern) {
  const TPlannerGeometry &g = Geometry(variant);
  const int count = std::clamp(inputs.MonthCount, 1, 12);
  const int w = PlannerColumnWidth(count);
  const int x0 = ReportXOrigin(context);
  const int y0 = ReportYOrigin(context);
  const auto y = [y0](int depth) { return y0 - depth; };
  const auto rowTop = [&g](int row) { return g.T + g.H * row; };

  SetReportFont(canvas, context, 10);
  // Every text stands on a white box, also on the weekend bands.
  SolidBrush(canvas, kWhite);

  if (inputs.Bands) {
    for (int k = 0; k < 5; ++k) {
      SolidBrush(canvas, kReportSilver);
      // The bands cover only the month columns, from the label column's edge for 1800 units; week
      // k moves them k x BandStep down, 441 = 7 x 63 at 300 dpi.
      canvas.FillRect(x0 + kLabelColumn, y(g.SaturdayTop + g.BandStep * k),
                      x0 + kLabelColumn + kMonthsWidth, y(g.SundayTop + g.BandStep * k));
      SolidBrush(canvas, g.SundayColour);
      canvas.FillRect(x0 + kLabelColumn, y(g.SundayTop + g.BandStep * k),
                      x0 + kLabelColumn + kMonthsWidth, y(g.SundayBottom + g.BandStep * k));
    }
    SolidBrush(canvas, kWhite);
  }

  canvas.Font.Size = 10;
  canvas.Font.Color = kReportNavy;
  const int firstMonth = std::clamp(inputs.FirstMonth, 1, 12);
  for (int c = 1; c <= count; ++c)
    canvas.TextOut(x0 + 30 + w / 2 + (c - 1) * w, y(g.MonthDepth),
                   context.Names.ShortMonthNames[(firstMonth - 1 + c - 1) % 12]);

  canvas.Font.Size = 9;
  for (int row = 0; row < kRows; ++row) {
    // Rows 0..34 are five weeks of seven, and 35 and 36 take their own depths; row 9 at 300 dpi is
    // FirstWeek[2] + 441 = 809.
    const int depth = row < 35 ? g.FirstWeek[row % 7] + g.WeekStep * (row / 7)
                               : (row == 35 ? g.SixthMonday : g.SixthTuesday);
    // The labels follow the row index, Monday in row 0, whatever the week-start setting.
    const QString label = context.Names.ShortDayNames[row % 7].left(2);
    canvas.TextOut(x0 + g.LabelLeft, y(depth), label);
    canvas.TextOut(x0 + g.LabelRight, y(depth), label);
  }

  const QString patternName =
      QString::fromLatin1(inputs.Bands ? kPlannerPatternDark : kPlannerPatternLight);
  // Narrower columns get smaller day numbers: 8 points up to four months, 7 up to eight, 6 beyond.
  canvas.Font.Size = count <= 4 ? 8 : (count <= 8 ? 7 : 6);
  canvas.Font.Color = context.ReportColour;
  int month = firstMonth, year = inputs.FirstYear;
  for (int c = 1; c <= count; ++c) {
    const int left = x0 + kLabelColumn + (c - 1) * w;
    const int right = x0 + kLabelColumn + c * w;
    // The pattern is loaded afresh for each run of filled cells and let go after it.
    const auto fillRows = [&](int firstRow, int lastRow) {
      if (firstRow > lastRow)
        return;
      TPatternRun run(canvas);
      QImage pattern = loadPattern(patternName);
      // A missing pattern stops the whole page with an exception.
      if (pattern.isNull())
        throw std::runtime_error(QStringLiteral("The fill pattern %1 could not be read.")
                                     .arg(patternName)
                                     .toStdString());
      canvas.Brush.Style = TBrushStyle::Pattern;
      canvas.Brush.Pattern = pattern;
      for (int row = firstRow; row <= lastRow; ++row)
        canvas.FillRect(left, y(rowTop(row)), right, y(rowTop(row + 1)));
    };
    // A month opening on Thursday (start 3) with 30 days fills rows 0..2, puts days 1..30 in rows
    // 3..32 and fills rows 33..36; a Sunday start with 31 days ends at row 36 and the second fill
    // gets an empty range.
    const int start = CalMonthStartWeekday(month, year, CalJan1Weekday(year)); // 0 Monday
    const int days = CalDaysInMonth(month, year);
    fillRows(0, start - 1);
    for (int day = 1; day <= days; ++day)
      canvas.TextOut(x0 + 90 + (c - 1) * w, y(g.DayDepth + g.H * (start + day - 1)),
                     QString::number(day));
    fillRows(start + days, kRows - 1);
    SolidBrush(canvas, kWhite);
    // The year used for the weekday and month length advances with the month, so a run into
    // January reads the next year.
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }

  // The grid over the fills; a heavier line closes each week under its Sunday.
  canvas.Pen.Color = kReportBlack;
  // 38 rows below LineTop cover the header row and the 37 day rows.
  const int bottom = g.LineTop + g.H * (kRows + 1);
  const auto vertical = [&](int x) {
    canvas.MoveTo(x0 + x, y(g.LineTop));
    canvas.LineTo(x0 + x, y(bottom));
  };
  vertical(0);
  vertical(kLabelColumn);
  for (int k = 1; k <= count; ++k)
    vertical(kLabelColumn + k * w);
  // The line at 1975 closes the right label column, beyond the last month line at 85 + count x w.
  vertical(kGridWidth);
  const auto horizontal = [&](int depth) {
    canvas.MoveTo(x0, y(depth));
    canvas.LineTo(x0 + kGridWidth, y(depth));
  };
  // 39 horizontals, one for each row edge from LineTop down to the bottom.
  for (int i = 1; i <= kRows + 2; ++i) {
    const int depth = g.LineTop + g.H * (i - 1);
    horizontal(depth);
    // i = 9, 16, ..., 37 are the lines under rows 6, 13, ..., 34, the Sundays; each is thickened
    // by a line one unit to either side.
    if (i >= 9 && i <= 37 && (i - 9) % 7 == 0) {
      horizontal(depth - 1);
      horizontal(depth + 1);
    }
  }

  canvas.Font.Size = 24;
  canvas.Font.Color = kReportBlack;
  const QString title = PlannerTitle(inputs);
  // Centred over the grid rather than the page: 65 units left of the page's centre.
  const int x = context.Centre ? (2100 - canvas.TextWidth(title)) / 2 - 65 : 0;
  // With the centre toggle down, a 700-unit title starts at (2100 - 700) / 2 - 65 = 635 right of
  // the X origin; otherwise it starts at the origin.
  canvas.TextOut(x0 + x, y(g.TitleDepth), title);
}
