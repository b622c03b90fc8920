/*
 * Tests the month page that prints one line per day with Sun and Moon times and the Moon's lit
 * percentage under a month grid. Each test draws the page onto a logging canvas and reads back the
 * logged texts and draw operations. The astronomy answers come from a scripted library, so only
 * layout, formatting and colour are checked. Helpers build the context, the scripted day and the
 * page, and pick out the day lines by column and point size. The golden logs fix whole pages at
 * 300 and 360 dpi.
 */
#include "printing/layouts/MonthWithAstro.h"
#include "AstroReportSupport.h"
#include "astrotexts/ScriptedAstroEntries.h"
#include "printing/layouts/YearCalendar.h"

#include <gtest/gtest.h>

namespace {

using astroreport::Texts;
using astroreport::TText;

// The fourth argument is the week-start flag that PlanetContext passes as sunday, so these pages
// use Monday weeks unless a test rebuilds the grid.
TReportContext AstroContext(int month, int year, int dpi = 300) {
  return astroreport::DayLinesContext(month, year, dpi, false);
}

// A day with the Sun up at 06:05, south at 12:10 and down at 18:20, and the Moon
// the same way (the scripted library answers both alike).
TScriptedAstroEntries DayLibrary() {
  TScriptedAstroEntries lib;
  lib.RiseSet.Status = 0;
  lib.RiseSet.RiseHour = 6;
  lib.RiseSet.RiseMinute = 5;
  lib.RiseSet.TransitHour = 12;
  lib.RiseSet.TransitMinute = 10;
  lib.RiseSet.SetHour = 18;
  lib.RiseSet.SetMinute = 20;
  // The argument is ignored, so every day reads " 50%" in the lit column unless a test swaps the
  // lambda.
  lib.Fraction = [](double) { return 0.5; };
  return lib;
}

// The canvas is prepared at the context's own dpi before drawing. The fraction flag goes straight
// to DrawMonthWithAstro, and with false the lit column prints "N/A".
std::vector<TText> Page(const TReportContext &c, const TScriptedAstroEntries &lib,
                        bool fraction = true) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, c.Dpi);
  DrawMonthWithAstro(canvas, c, lib, fraction);
  return Texts(canvas.Lines);
}

// The day lines: the texts at the weekday column of the lines (x = X + 15, 10 pt).
std::vector<TText> DayLines(const std::vector<TText> &texts, int at, int dpi = 300) {
  // The height check is 10 pt in device units: MulDiv(10, 300, 72) rounds to 42 and at 360 dpi it
  // gives 50. It keeps headings and captions that share an x out of the result.
  std::vector<TText> lines;
  for (const TText &t : texts)
    if (t.X == 50 + 15 + at && t.Height == MulDiv(10, dpi, 72))
      lines.push_back(t);
  return lines;
}

} // namespace

// Half-to-even rounding: 0.125 is 12.5, giving " 12%", and 0.135 gives " 14%". Values above 1
// print as "100%". NaN or an unavailable fraction gives "N/A" rather than a number.
TEST(MonthWithAstro, LitPercentRoundsHalfToEvenInThreeCharacters) {
  struct Case {
    double fraction;
    bool available;
    const char *text;
  } const cases[] = {{1.0, true, "100%"},  {0.004, true, "  0%"},       {0.07, true, "  7%"},
                     {0.45, true, " 45%"}, {0.125, true, " 12%"},       {0.135, true, " 14%"},
                     {0.5, false, "N/A"},  {std::nan(""), true, "N/A"}, {7.0, true, "100%"}};
  // The fraction is streamed so a failure names its case.
  for (const Case &c : cases)
    EXPECT_EQ(LitPercentText(c.fraction, c.available), QString::fromLatin1(c.text)) << c.fraction;
}

// The row step follows from lastBelowFirst: 1140 over 30 gaps is 38 at 300 dpi, and 1350 over 30
// is 45 at 360 dpi. February 2024 has 29 lines and 28 gaps of 38.
TEST(MonthWithAstro, OneLineADayAtTheRowStep) {
  struct Case {
    int month, year, dpi, lines, lastBelowFirst;
  } const cases[] = {{2, 2024, 300, 29, 28 * 38},
                     {3, 2024, 300, 31, 1140},
                     {3, 2024, 360, 31, 1350},
                     {2, 2023, 360, 28, 27 * 45}};
  for (const Case &c : cases) {
    const auto lines = DayLines(Page(AstroContext(c.month, c.year, c.dpi), DayLibrary()), 0, c.dpi);
    ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << c.month;
    // The first line sits at the same Y at both resolutions; only the step scales.
    EXPECT_EQ(lines.front().Y, -50 - 260 - 1145);
    EXPECT_EQ(lines.front().Y - lines.back().Y, c.lastBelowFirst);
  }
  // 1 March 2024 is a Friday; the date, month and year columns.
  const auto texts = Page(AstroContext(3, 2024), DayLibrary());
  EXPECT_EQ(DayLines(texts, 0)[0].Text, QStringLiteral("Fri"));
  EXPECT_EQ(DayLines(texts, 115)[0].Text, QStringLiteral("01"));
  EXPECT_EQ(DayLines(texts, 185)[0].Text, QStringLiteral("Mar"));
  EXPECT_EQ(DayLines(texts, 285)[0].Text, QStringLiteral("2024 - "));
  // The offsets 115, 185, 285 and 1765 from the weekday column select the date, month, year and
  // lit-percentage texts of the first line.
  EXPECT_EQ(DayLines(texts, 1765)[0].Text, QStringLiteral(" 50%"));
}

TEST(MonthWithAstro, SunFollowsTheClockSettingMoonIsAlways24Hour) {
  TReportContext c = AstroContext(3, 2024);
  c.Use24HourClock = false;
  const auto texts = Page(c, DayLibrary());
  // Column 445 holds the Sun's times and column 1120 the Moon's. Only the Sun switches to am/pm
  // when the 12-hour clock is set.
  const QString sun = DayLines(texts, 445)[0].Text;
  const QString moon = DayLines(texts, 1120)[0].Text;
  EXPECT_TRUE(sun.contains(QStringLiteral("pm"))) << sun.toStdString();
  EXPECT_TRUE(moon.contains(QStringLiteral("18:20"))) << moon.toStdString();
  EXPECT_FALSE(moon.contains(QStringLiteral("pm")));
  c.Use24HourClock = true;
  EXPECT_TRUE(DayLines(Page(c, DayLibrary()), 445)[0].Text.contains(QStringLiteral("18:20")));
}

TEST(MonthWithAstro, FractionAtMidnightOfEachDayAndMissingEntry) {
  TScriptedAstroEntries lib = DayLibrary();
  lib.Fraction = [](double) { return 1.0; };
  const auto full = DayLines(Page(AstroContext(3, 2024), lib), 1765);
  EXPECT_EQ(full[0].Text, QStringLiteral("100%"));
  // Checked before indexing: the first Julian conversion must be 1 March 2024 at day 1.0, which is
  // midnight, not noon.
  ASSERT_FALSE(lib.GregToJulCalls.empty());
  EXPECT_EQ(lib.GregToJulCalls[0].Month, 3);
  EXPECT_EQ(lib.GregToJulCalls[0].Year, 2024);
  EXPECT_DOUBLE_EQ(lib.GregToJulCalls[0].Day, 1.0);
  // The library still answers 1.0, but with the fraction flag off the column prints "N/A".
  const auto missing = DayLines(Page(AstroContext(3, 2024), lib, false), 1765);
  EXPECT_EQ(missing[0].Text, QStringLiteral("N/A"));
}

// With StyleFlag 0 the odd lines take ReportColour, with 1 they take navy 000080, and the lines
// between stay black.
TEST(MonthWithAstro, OddLinesInTheReportColourOrNavy) {
  struct Case {
    int style;
    const char *odd;
  } const cases[] = {{0, "008000"}, {1, "000080"}};
  for (const Case &c : cases) {
    TReportContext context = AstroContext(3, 2024);
    context.StyleFlag = c.style;
    context.ReportColour = 0x008000; // Green
    const auto lines = DayLines(Page(context, DayLibrary()), 0);
    EXPECT_EQ(lines[0].Colour, QString::fromLatin1(c.odd));
    EXPECT_EQ(lines[1].Colour, QStringLiteral("000000"));
    EXPECT_EQ(lines[2].Colour, QString::fromLatin1(c.odd));
  }
}

TEST(MonthWithAstro, GridHeadingsCaptionAndMarks) {
  TScriptedAstroEntries lib = DayLibrary();
  TMoonPhaseList list;
  list.Count = 1;
  list.Days[0] = 17;
  list.Kinds[0] = 1;
  list.Hours[0] = 4;
  list.Minutes[0] = 11;
  lib.Phases[{2024, 3}] = list;
  TReportContext c = AstroContext(3, 2024);
  c.WeekStartsSunday = true;
  std::array<int, 6> weeks{};
  // WeekStartsSunday alone does not change the grid the context already holds. GenerateCalendar
  // refills c.Grid with Sunday weeks, and the weeks array is not used afterwards.
  GenerateCalendar(3, 2024, true, c.Grid, weeks);
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, 300);
  DrawMonthWithAstro(canvas, c, lib, true);
  const auto texts = Texts(canvas.Lines);
  EXPECT_EQ(texts[0].Text, QStringLiteral("March 2024"));
  EXPECT_EQ(texts[0].Y, -50 + 35);
  EXPECT_EQ(texts[1].Text, QStringLiteral("Su"));
  EXPECT_EQ(texts[1].Y, -50 - 260 + 106);
  // The weekday headings are 272 units apart.
  EXPECT_EQ(texts[2].X - texts[1].X, 272);
  // Sunday weeks: 17 March is cell 22 (row 3, column 0), 170 units a row.
  const QStringList draws = astroreport::Ops(canvas.Lines, QStringLiteral("Draw"));
  ASSERT_EQ(draws.size(), 1);
  // The mark sits 160 below its row's top at the cell's left, x 65, and is an 18 by 18 picture.
  EXPECT_EQ(draws[0], QStringLiteral("Draw lo 65 %1 picture=18x18").arg(-50 - 260 - 3 * 170 - 160));
  bool time = false;
  for (const TText &t : texts)
    if (t.Text == QLatin1String("04:11")) {
      time = true;
      // The phase time is printed 65 to the right of the mark and 117 below the row top.
      EXPECT_EQ(t.X, 65 + 65);
      EXPECT_EQ(t.Y, -50 - 260 - 3 * 170 - 117);
    }
  EXPECT_TRUE(time);
  // The caption centred on the sheet without the X origin, 35 below the grid.
  for (const TText &t : texts)
    if (t.Text == c.HomeCaption) {
      EXPECT_EQ(t.Y, -50 - 260 - 1055);
      // The expected width is estimated as 0.6 of the text height per character and centred across
      // 2060.
      EXPECT_EQ(t.X, (2060 - static_cast<int>(0.6 * t.Height * t.Text.size())) / 2);
    }
  // 15 line operations draw the grid.
  EXPECT_EQ(astroreport::Ops(canvas.Lines, QStringLiteral("Line")).size(), 15u);
}

TEST(MonthWithAstro, GoldenPages) {
  for (const int dpi : {300, 360}) {
    TScriptedAstroEntries lib = DayLibrary();
    lib.Phases[{2024, 2}] = MakePhases(
        {{2, 3, 23, 18}, {9, 0, 22, 59}, {16, 1, 15, 1}, {24, 2, 12, 30}}, {3, 3, 15, 23}, 3, 2024);
    TReportContext c = AstroContext(2, 2024, dpi);
    // The two resolutions also differ in centring, clock and style, so each golden log covers a
    // different combination of settings.
    c.Centre = dpi == 360;
    c.Use24HourClock = dpi == 360;
    c.StyleFlag = dpi == 360 ? 0 : 1;
    c.ReportColour = 0x000080;
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, dpi);
    DrawMonthWithAstro(canvas, c, lib, true);
    ExpectGoldenLog(canvas.Lines, QStringLiteral("month-astro-%1.log").arg(dpi));
  }
}
