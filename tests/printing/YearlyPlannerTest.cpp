/*
 * Draws the yearly planner onto a logging canvas at 300 or 360 dpi and checks the logged
 * operations: column widths, titles, month and day texts, pattern and band fills, grid lines,
 * weekday labels, a failing pattern load and two whole golden pages. Draw prepares the canvas and
 * context for the variant, runs DrawPlanner with a counting loader, and hands back both the log
 * lines and the pattern names asked for. Matching, TextLine and Field then pick lines out of the
 * log and read its space-separated numbers.
 */
#include "printing/layouts/YearlyPlanner.h"

#include "GoldenLog.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A pattern loader that hands out an 8 x 8 picture and counts what it was asked.
struct TLoads {
  // Every name the loader is called with, in call order, so a test can count loads and check which
  // pattern each one asked for.
  QStringList Names;
  bool Fail = false;
  // The lambda captures this, so the TLoads must outlive every call; Draw keeps it alive until
  // DrawPlanner has returned.
  TPatternLoader Loader() {
    return [this](const QString &name) {
      Names << name;
      if (Fail)
        throw std::runtime_error("Unable to read the picture");
      // Fills logged with this picture show up as "pattern/8x8", which the fill tests filter on.
      QImage pattern(8, 8, QImage::Format_RGB32);
      pattern.fill(Qt::gray);
      return pattern;
    };
  }
};

struct TPage {
  QStringList Lines;
  QStringList Loads;
};

// The dpi follows from the variant: At300 gives 300 and any other variant 360, and the canvas and
// context.Dpi are both set to it so that they agree.
TPage Draw(TPlannerVariant variant, const TPlannerInputs &inputs, bool centre = false) {
  TLogCanvas canvas;
  const int dpi = variant == TPlannerVariant::At300 ? 300 : 360;
  PrepareReportCanvas(canvas, dpi);
  TReportContext context;
  context.Dpi = dpi;
  context.Centre = centre;
  // The day-number tests find this value in the log as color=FF0000.
  context.ReportColour = 0x0000FF; // red days
  TLoads loads;
  DrawPlanner(canvas, context, variant, inputs, loads.Loader());
  return {canvas.Lines, loads.Names};
}

QStringList Matching(const QStringList &lines, const QString &start) {
  QStringList found;
  for (const QString &line : lines)
    if (line.startsWith(start))
      found << line;
  return found;
}

// Splits at single spaces, so in "TextOut lo 10 -20 ..." index 2 reads 10 and index 3 reads -20;
// an empty line or a non-number gives 0.
int Field(const QString &line, int index) {
  return line.section(' ', index, index).toInt();
}

// The TextOut line of a text (the first one), or empty.
QString TextLine(const QStringList &lines, const QString &text) {
  // Matching the quoted text whole keeps "1" from matching "15" or "31".
  for (const QString &line : lines)
    if (line.startsWith(QLatin1String("TextOut")) &&
        line.contains(QLatin1Char('"') + text + QLatin1Char('"')))
      return line;
  return {};
}

} // namespace

TEST(YearlyPlanner, ColumnWidths) {
  // 1800 / n with integer division: 1800 / 7 = 257 and 1800 / 11 = 163.
  const int widths[] = {1800, 900, 600, 450, 360, 300, 257, 225, 200, 180, 163, 150};
  for (int n = 1; n <= 12; ++n)
    EXPECT_EQ(PlannerColumnWidth(n), widths[n - 1]) << n;
  // Counts below 1 and above 12 give the widths of 1 and 12 columns.
  EXPECT_EQ(PlannerColumnWidth(0), 1800);
  EXPECT_EQ(PlannerColumnWidth(40), 150);
}

// The title names two years once the months run past December: 2 with 12 months ends in January
// 2025, while 6 with 7 months ends in December.
TEST(YearlyPlanner, TitleAndMonthsAcrossTheYearEnd) {
  struct Case {
    int first, count;
    const char *title;
    const char *lastMonth;
  } const cases[] = {{1, 12, "Planner 2024", "Dec"},
                     {2, 12, "Planner 2024 - 2025", "Jan"},
                     {12, 1, "Planner 2024", "Dec"},
                     {12, 2, "Planner 2024 - 2025", "Jan"},
                     {6, 7, "Planner 2024", "Dec"}};
  for (const Case &c : cases) {
    TPlannerInputs inputs{2024, c.first, c.count, false};
    const TPage page = Draw(TPlannerVariant::At300, inputs);
    EXPECT_EQ(PlannerTitle(inputs), QString::fromLatin1(c.title));
    EXPECT_TRUE(page.Lines.last().contains(QStringLiteral("\"%1\"").arg(c.title))) << c.title;
    // Month titles are the only texts at height 42 here, so their number equals the month count.
    const QStringList months = Matching(page.Lines, QStringLiteral("TextOut lo ")).filter(" h=42 ");
    ASSERT_EQ(months.size(), c.count);
    EXPECT_TRUE(months.last().contains(QStringLiteral("\"%1\"").arg(c.lastMonth)));
  }
  // A February start: the last column is January of the next year, whose 1st is
  // a Wednesday (row 2).
  const TPage page = Draw(TPlannerVariant::At300, {2024, 2, 12, false});
  // Each column holds one day "1": the twelfth column starts at 90 + 11 x 150, and January 2025
  // opens on a Wednesday, row 2 of the Monday-first rows at 257 + 63 per row.
  const QStringList ones = Matching(page.Lines, QStringLiteral("TextOut")).filter("\"1\"");
  ASSERT_EQ(ones.size(), 12);
  EXPECT_EQ(Field(ones.last(), 2), 90 + 11 * 150);
  EXPECT_EQ(Field(ones.last(), 3), -(257 + 63 * 2));
  // Title centred 65 units left of the page's centre, at depth 25.
  const TPage centred = Draw(TPlannerVariant::At300, {2024, 2, 12, false}, true);
  const QString title = centred.Lines.last();
  // "Planner 2024 - 2025" is 19 characters of 60 units, 1140 in all: (2100 - 1140) / 2 - 65 = 415.
  EXPECT_EQ(Field(title, 2), (2100 - 19 * 60) / 2 - 65); // 24 pt: 100 units high
  EXPECT_EQ(Field(title, 3), -25);
  EXPECT_EQ(Field(Draw(TPlannerVariant::At360, {2024, 1, 12, false}).Lines.last(), 3), 0);
}

TEST(YearlyPlanner, OneMonthAndDayNumberSizes) {
  const TPage one = Draw(TPlannerVariant::At300, {2024, 3, 1, false});
  const QString march = TextLine(one.Lines, QStringLiteral("Mar"));
  EXPECT_EQ(Field(march, 2), 930);
  EXPECT_EQ(Field(march, 3), -176);
  EXPECT_TRUE(march.contains(QStringLiteral("color=000080")));
  // Day numbers: size 8 for 1 to 4 months, 7 for 5 to 8, 6 for 9 to 12; red.
  struct Case {
    int count, height;
  } const cases[] = {{1, 33}, {4, 33}, {5, 29}, {8, 29}, {9, 25}, {12, 25}};
  for (const Case &c : cases) {
    const TPage page = Draw(TPlannerVariant::At300, {2024, 1, c.count, false});
    const QString day = TextLine(page.Lines, QStringLiteral("15"));
    EXPECT_TRUE(day.contains(QStringLiteral(" h=%1 ").arg(c.height))) << c.count;
    EXPECT_TRUE(day.contains(QStringLiteral("color=FF0000")));
  }
}

TEST(YearlyPlanner, SevenMonthsEndShortOfTheLabelColumn) {
  const TPage page = Draw(TPlannerVariant::At300, {2024, 1, 7, true});
  QList<int> verticals;
  for (const QString &line : Matching(page.Lines, QStringLiteral("Line")))
    if (Field(line, 2) == Field(line, 4)) {
      verticals << Field(line, 2);
      EXPECT_EQ(Field(line, 3), -170);
      EXPECT_EQ(Field(line, 5), -2564);
    }
  // The edges step by 257, the seven-column width, from 85 to 85 + 7 x 257 = 1884; 1975 closes the
  // label column.
  EXPECT_EQ(verticals, (QList<int>{0, 85, 342, 599, 856, 1113, 1370, 1627, 1884, 1975}));
  // The bands still reach 1885.
  const QStringList fills = Matching(page.Lines, QStringLiteral("FillRect")).filter("brush=C0C0C0");
  ASSERT_FALSE(fills.isEmpty());
  EXPECT_EQ(Field(fills.first(), 2), 85);
  // Band fills still span the whole twelve-column width, 85 + 1800.
  EXPECT_EQ(Field(fills.first(), 4), 1885);
}

TEST(YearlyPlanner, FilledCellsBeforeAndAfterTheDays) {
  struct Case {
    int year, month;
    QList<int> filledRows;
    int lastDay, lastDayRow;
  } const cases[] = {
      // December 2024: 31 days from a Sunday; six leading cells, none after.
      {2024, 12, {0, 1, 2, 3, 4, 5}, 31, 36},
      // February 2021: 28 days from a Monday; rows 28 to 36 filled.
      {2021, 2, {28, 29, 30, 31, 32, 33, 34, 35, 36}, 28, 27},
  };
  for (const Case &c : cases) {
    const TPage page = Draw(TPlannerVariant::At300, {c.year, c.month, 1, false});
    QList<int> rows;
    for (const QString &fill :
         Matching(page.Lines, QStringLiteral("FillRect")).filter("pattern/8x8")) {
      EXPECT_EQ(Field(fill, 2), 85);
      EXPECT_EQ(Field(fill, 4), 1885);
      EXPECT_EQ(Field(fill, 3) - Field(fill, 5), 63);
      // Cells start 233 units down, 63 apiece, so a fill with top -233 is row 0 and one with top
      // -296 is row 1.
      rows << (-Field(fill, 3) - 233) / 63;
    }
    EXPECT_EQ(rows, c.filledRows);
    // One load for each run of filled cells.
    EXPECT_EQ(page.Loads.size(), 1) << c.month;
    const QString last = TextLine(page.Lines, QString::number(c.lastDay));
    // A day's text sits 24 units below its cell top: row r is written at 257 + 63 r.
    EXPECT_EQ(Field(last, 3), -(257 + 63 * c.lastDayRow));
  }
  // A month with cells on both sides loads the pattern twice.
  EXPECT_EQ(Draw(TPlannerVariant::At300, {2024, 3, 1, false}).Loads.size(), 2);
}

TEST(YearlyPlanner, BandsAndPatternBySwitchAtBothSettings) {
  struct Case {
    TPlannerVariant variant;
    bool bands;
    QStringList bandColours; // Saturday, Sunday
    const char *pattern;
    int firstSaturdayTop;
  } const cases[] = {
      {TPlannerVariant::At300, true, {"C0C0C0", "808080"}, kPlannerPatternDark, 548},
      {TPlannerVariant::At300, false, {}, kPlannerPatternLight, 0},
      {TPlannerVariant::At360, true, {"C0C0C0", "C0C0C0"}, kPlannerPatternDark, 610},
      {TPlannerVariant::At360, false, {}, kPlannerPatternLight, 0},
  };
  for (const Case &c : cases) {
    const TPage page = Draw(c.variant, {2024, 1, 12, c.bands});
    // Only solid brushes end in six hex digits, so pattern fills drop out.
    const QStringList solid = Matching(page.Lines, QStringLiteral("FillRect"))
                                  .filter(QRegularExpression("brush=[0-9A-F]{6}$"));
    // Saturdays fall on rows 5, 12, 19, 26 and 33 and Sundays on the row after, ten bands in all,
    // e.g. 233 + 5 x 63 = 548 for the first Saturday at 300 dpi.
    ASSERT_EQ(solid.size(), c.bands ? 10 : 0);
    if (c.bands) {
      EXPECT_TRUE(solid[0].endsWith(c.bandColours[0]));
      EXPECT_TRUE(solid[1].endsWith(c.bandColours[1]));
      EXPECT_EQ(Field(solid[0], 3), -c.firstSaturdayTop);
      // The Sunday band begins where the Saturday band ends.
      EXPECT_EQ(Field(solid[1], 3), Field(solid[0], 5));
      // Rows 33 and 34 are the last banded.
      const int h = c.variant == TPlannerVariant::At300 ? 63 : 70;
      const int t = c.variant == TPlannerVariant::At300 ? 233 : 260;
      // The last banded row, 34, ends at the start of row 35, allowed one unit of rounding.
      EXPECT_NEAR(-Field(solid[9], 5), t + 35 * h, 1);
    }
    ASSERT_FALSE(page.Loads.isEmpty());
    for (const QString &name : page.Loads)
      EXPECT_EQ(name, QString::fromLatin1(c.pattern));
    // Every text on a white box: also a Saturday (6 January 2024, row 5).
    const QString saturday = TextLine(page.Lines, QStringLiteral("6"));
    EXPECT_TRUE(saturday.endsWith(QStringLiteral("opaque=FFFFFF"))) << saturday.toStdString();
    for (const QString &line : Matching(page.Lines, QStringLiteral("TextOut")))
      ASSERT_TRUE(line.endsWith(QStringLiteral("opaque=FFFFFF"))) << line.toStdString();
  }
}

TEST(YearlyPlanner, GridOverTheFillsWithHeavyWeekLines) {
  for (TPlannerVariant variant : {TPlannerVariant::At300, TPlannerVariant::At360}) {
    const int h = variant == TPlannerVariant::At300 ? 63 : 70;
    const int top = variant == TPlannerVariant::At300 ? 170 : 190;
    const TPage page = Draw(variant, {2024, 1, 12, true});
    // The lines come after every fill.
    int lastFill = 0, firstLine = page.Lines.size();
    for (int i = 0; i < page.Lines.size(); ++i) {
      if (page.Lines[i].startsWith(QLatin1String("FillRect")))
        lastFill = i;
      if (page.Lines[i].startsWith(QLatin1String("Line")))
        firstLine = std::min(firstLine, i);
    }
    EXPECT_LT(lastFill, firstLine);
    QList<int> depths;
    for (const QString &line : Matching(page.Lines, QStringLiteral("Line")))
      if (Field(line, 3) == Field(line, 5)) {
        EXPECT_EQ(Field(line, 2), 0);
        EXPECT_EQ(Field(line, 4), 1975);
        depths << -Field(line, 3);
      }
    // 37 day rows plus the heading row give 39 edges; the five Sunday-row bottoms gain one extra
    // line above and one below.
    ASSERT_EQ(depths.size(), 39 + 5 * 2);
    EXPECT_EQ(depths.first(), top);
    EXPECT_EQ(depths.last(), top + 38 * h);
    // Line 9 (under the first Sunday row) three times over.
    const int nine = top + 8 * h;
    EXPECT_EQ(depths.count(nine), 1);
    EXPECT_EQ(depths.count(nine - 1), 1);
    EXPECT_EQ(depths.count(nine + 1), 1);
    // The edge under the next row stays single.
    EXPECT_EQ(depths.count(top + 9 * h + 1), 0);
  }
}

TEST(YearlyPlanner, WeekdayLabelsDownBothSides) {
  const TPage page = Draw(TPlannerVariant::At360, {2024, 1, 12, false});
  const QStringList labels = Matching(page.Lines, QStringLiteral("TextOut")).filter(" h=45 ");
  // One label on each side for each of the 37 rows.
  ASSERT_EQ(labels.size(), 2 * 37);
  EXPECT_TRUE(labels[0].startsWith(QStringLiteral("TextOut lo 10 -270 \"Mo\"")));
  EXPECT_TRUE(labels[1].startsWith(QStringLiteral("TextOut lo 1896 -270 \"Mo\"")));
  // Label 70 is row 35, a Monday: 270 + 35 x 70 = 2720 at 360 dpi.
  EXPECT_TRUE(labels[70].startsWith(QStringLiteral("TextOut lo 10 -2720 \"Mo\"")));
  EXPECT_TRUE(labels[73].startsWith(QStringLiteral("TextOut lo 1896 -2790 \"Tu\"")));
  const TPage at300 = Draw(TPlannerVariant::At300, {2024, 1, 12, false});
  const QStringList labels300 = Matching(at300.Lines, QStringLiteral("TextOut")).filter(" h=38 ");
  ASSERT_EQ(labels300.size(), 2 * 37);
  // Row 13 is the second Sunday, 7 rows of 63 units (441) below the first one at 620.
  EXPECT_EQ(Field(labels300[2 * 13], 3), -(620 + 441)); // the second Sunday
  EXPECT_EQ(Field(labels300[2 * 36 + 1], 2), 1900);
}

TEST(YearlyPlanner, APatternThatDoesNotLoadStopsTheDrawing) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, 300);
  TReportContext context;
  TLoads loads;
  loads.Fail = true;
  // The loader throws on its first call, so no pattern fill may be logged and the brush must be
  // left solid with no picture.
  EXPECT_THROW(
      DrawPlanner(canvas, context, TPlannerVariant::At300, {2024, 3, 1, true}, loads.Loader()),
      std::runtime_error);
  // Nothing was filled, and the brush carries no pattern.
  EXPECT_TRUE(Matching(canvas.Lines, QStringLiteral("FillRect")).filter("pattern").isEmpty());
  EXPECT_EQ(canvas.Brush.Style, TBrushStyle::Solid);
  EXPECT_TRUE(canvas.Brush.Pattern.isNull());
  // A loader that hands back no picture counts as a failure too.
  TLogCanvas again;
  PrepareReportCanvas(again, 300);
  // A null picture from the loader fails the drawing with the same exception type.
  EXPECT_THROW(DrawPlanner(again, context, TPlannerVariant::At300, {2024, 3, 1, true},
                           [](const QString &) { return QImage(); }),
               std::runtime_error);
}

TEST(YearlyPlanner, GoldenPages) {
  struct Case {
    const char *file;
    TPlannerVariant variant;
    TPlannerInputs inputs;
    bool centre;
  } const cases[] = {
      {"planner-300.log", TPlannerVariant::At300, {2024, 2, 12, true}, true},
      {"planner-360.log", TPlannerVariant::At360, {2024, 1, 7, false}, false},
  };
  for (const Case &c : cases) {
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, c.variant == TPlannerVariant::At300 ? 300 : 360);
    TReportContext context;
    context.Dpi = c.variant == TPlannerVariant::At300 ? 300 : 360;
    context.Centre = c.centre;
    // Non-zero offsets move the whole page, so the golden logs also cover the origin shift.
    context.XOffsetText = QStringLiteral("0.6");
    context.YOffsetText = QStringLiteral("0.8");
    TLoads loads;
    DrawPlanner(canvas, context, c.variant, c.inputs, loads.Loader());
    ExpectGoldenLog(canvas.Lines, QString::fromLatin1(c.file));
  }
}
