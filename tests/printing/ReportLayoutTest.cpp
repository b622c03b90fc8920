#include "printing/ReportTable.h"
#include "printing/layouts/ReportFrame.h"
#include "printing/layouts/YearCalendar.h"

#include "GoldenLog.h"

#include <gtest/gtest.h>

TEST(ReportTable, RowsFollowTheSettingsTable) {
  struct Case {
    const char *caption;
    int number, slot, sample;
  } const cases[] = {
      {"12 Month Calendar", 1, 1, 1},         {"1 Month + Events", 2, 2, 11},
      {"Yearly Moon Phases", 4, 3, 6},        {"1 Month + Astronomy", 5, 4, 10},
      {"1 Month Calendar + View", 7, 5, 3},   {"3 Month No View", 8, 6, 5},
      {"3 Month With View", 9, 7, 4},         {"3 Year Vertical", 11, 8, 7},
      {"View + 3 Months", 6, 9, 21},          {"24 Month Calendar", 10, 10, 2},
      {"Yearly Planner", 13, 11, 13},         {"1 Month + Events + View", 3, 12, 14},
      {"Monthly Diary", 14, 14, 16},          {"1 Year + Events", 15, 15, 17},
      {"1 Year + View", 16, 16, 18},          {"200 Year Calendar", 17, 17, 19},
      {"3 Year Horizontal", 18, 18, 20},      {"1 Month + Planets", 19, 19, 26},
      {"Monthly Gazette", 20, 20, 22},        {"View + 1 Month", 21, 21, 23},
      {"Monthly Gazette + View", 22, 22, 24}, {"Monthly Gazette + Events", 23, 23, 25}};
  ASSERT_EQ(std::size(cases), ReportTable().size());
  for (const Case &c : cases) {
    const TReportRow *row = ReportByNumber(c.number);
    ASSERT_NE(row, nullptr) << c.caption;
    EXPECT_STREQ(row->Caption, c.caption);
    EXPECT_EQ(row->Slot, c.slot) << c.caption;
    EXPECT_EQ(SampleFile(*row),
              QStringLiteral("Backgrounds\\Type-%1.bmp").arg(c.sample, 2, 10, QChar('0')));
  }
  EXPECT_EQ(ReportByNumber(12), nullptr);
  EXPECT_EQ(ReportByNumber(0), nullptr);
  EXPECT_EQ(ReportByNumber(24), nullptr);
  // Stored 9 restores "3 Month With View", whose selector stores 9.
  EXPECT_STREQ(ReportByNumber(9)->Caption, "3 Month With View");
  EXPECT_STREQ(ReportTable().front().Caption, "12 Month Calendar");
}

TEST(ReportTable, DispatchColumns) {
  using L = TReportLayout;
  struct Case {
    const char *caption;
    bool print, shift;
    int dpi;
    L want;
    bool threeMonth;
  } const cases[] = {
      {"12 Month Calendar", false, false, 300, L::OneYearCalendar, false},
      {"12 Month Calendar", false, false, 360, L::OneYearCalendar360, false},
      {"12 Month Calendar", true, false, 600, L::OneYearCalendar360, false},
      {"24 Month Calendar", true, true, 300, L::TwoYearCalendarB2, false},
      {"24 Month Calendar", false, true, 300, L::TwoYearCalendarB, false},
      {"Yearly Moon Phases", false, true, 300, L::MoonPhaseCalendar3, false},
      {"Yearly Moon Phases", true, false, 300, L::MoonPhaseCalendar, false},
      {"1 Month + Events", true, true, 300, L::TwoYearCalendarB3, false},
      {"1 Month + Events + View", true, true, 300, L::TwoYearCalendarB4, false},
      {"3 Month With View", true, false, 300, L::ThreeMonthWithViewB, true},
      {"3 Month No View", false, false, 300, L::ThreeMonthNoView, true},
      // Mended: "1 Year + Events" prints its own page, "Monthly Gazette" its gazette,
      // and the reports without a print layout print what they preview.
      {"1 Year + Events", true, false, 300, L::TwoYearCalendarB3, false},
      {"Monthly Gazette", true, false, 360, L::ViewGazette360, false},
      {"View + 3 Months", true, false, 300, L::OneMonthWithViewClick2, false},
      {"Monthly Diary", true, false, 360, L::ViewDiary360, false},
      {"Yearly Planner", false, false, 300, L::ViewPlanner, false},
  };
  for (const Case &c : cases) {
    const TReportRow *row = nullptr;
    for (const TReportRow &r : ReportTable())
      if (qstrcmp(r.Caption, c.caption) == 0)
        row = &r;
    ASSERT_NE(row, nullptr);
    const TLayoutChoice &column = c.print ? row->Print : row->Preview;
    EXPECT_EQ(ChooseLayout(column, c.dpi, c.shift), c.want) << c.caption;
    EXPECT_EQ(column.ThreeMonthRule, c.threeMonth) << c.caption;
  }
}

TEST(ReportFrame, OffsetsReadTheLongestNumberAndStayOnThePage) {
  struct Case {
    const char *text;
    double want;
  } const cases[] = {
      {"1.5", 1.5},      {"2", 2},        {"-0.5", -0.5},
      {"  +0.75", 0.75}, {"1,25", 1.25},  {"3cm", 3},
      {"2.5.1", 2.5},    {"", 0},         {"abc", 0},
      {".", 0},          {"-", 0},        {"1e3", 1},
      {"150", 100},      {"-1000", -100}, {"99999999999999999999999999999999999999999999", 100}};
  for (const Case &c : cases)
    EXPECT_DOUBLE_EQ(ReadOffsetCm(QString::fromLatin1(c.text)), c.want) << c.text;
  TReportContext context;
  context.XOffsetText = QStringLiteral("1.5");
  context.YOffsetText = QStringLiteral("2");
  EXPECT_EQ(ReportXOrigin(context), 150);
  EXPECT_EQ(ReportYOrigin(context), -200);
  context.XOffsetText = QStringLiteral("1.999");
  EXPECT_EQ(ReportXOrigin(context), 199); // truncated
}

TEST(ReportFrame, CentredTitleAndFont) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, 300);
  TReportContext context;
  context.XOffsetText = QStringLiteral("1");
  context.Italic = true;
  SetReportFont(canvas, context, 24);
  EXPECT_EQ(canvas.Font.Height(), 100);
  EXPECT_TRUE(canvas.Font.Bold);
  EXPECT_TRUE(canvas.Font.Italic);
  EXPECT_EQ(canvas.Font.Name, QStringLiteral("Arial")); // an empty report font keeps the page's
  // Fixed measure: 0.6 x 100 a character; a title of 400 units would be placed at
  // x0 + 850, this one of 420 (seven characters) at x0 + 840.
  EXPECT_EQ(ReportTitleX(canvas, context, QStringLiteral("1234567"), true), 100 + 840);
  EXPECT_EQ(ReportTitleX(canvas, context, QStringLiteral("1234567"), false), 100);
  context.FontName = QStringLiteral("Courier");
  SetReportFont(canvas, context, 12, false);
  EXPECT_EQ(canvas.Font.Name, QStringLiteral("Courier"));
  EXPECT_FALSE(canvas.Font.Italic);
}

// Texts of any length fit their room: set smaller down to the smallest size, then
// cut with "..."; the canvas keeps its size. Fixed measure: 0.6 x the height a
// character, so 30 units a character at 12 points and 300 dpi.
TEST(ReportFrame, TextsAreSetSmallerThenCutToFit) {
  struct Case {
    const char *text;
    int width, smallest;
    const char *line; // the log line drawn, nullptr for none
  } const cases[] = {
      {"ABCD", 200, 8, "TextOut lo 10 -20 \"ABCD\" font=\"Arial\" h=50 b"},
      // 221 units at 11 points, 202 at 10.
      {"ABCDEFGH", 220, 8, "TextOut lo 10 -20 \"ABCDEFGH\" font=\"Arial\" h=42 b"},
      {"ABCDEFGHIJ", 200, 12, "TextOut lo 10 -20 \"ABC...\" font=\"Arial\" h=50 b"},
      // No blank before the dots.
      {"AB CDEFGHIJ", 180, 12, "TextOut lo 10 -20 \"AB...\" font=\"Arial\" h=50 b"},
      // Not even the dots fit.
      {"ABCDEFGHIJ", 50, 12, nullptr},
  };
  for (const Case &c : cases) {
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, 300);
    SetReportFont(canvas, TReportContext{}, 12);
    TextOutFitted(canvas, 10, -20, QString::fromLatin1(c.text), c.width, c.smallest);
    EXPECT_EQ(canvas.Font.Size, 12) << c.text;
    if (!c.line) {
      EXPECT_TRUE(canvas.Lines.isEmpty()) << c.text;
      continue;
    }
    ASSERT_EQ(canvas.Lines.size(), 1) << c.text;
    EXPECT_TRUE(canvas.Lines[0].startsWith(QString::fromLatin1(c.line)))
        << canvas.Lines[0].toStdString();
  }
}

TEST(ReportFrame, SheetLinesStayCentredWithinTheMargins) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, 300);
  TReportContext context;
  context.XOffsetText = QStringLiteral("0.75");
  SetReportFont(canvas, context, 12);
  // Ten characters, 300 units: centred on 2060 as the layouts centre.
  TextOutCentredOnSheet(canvas, context, -5, QStringLiteral("0123456789"), 12);
  // A hundred, 3000 units: cut to the sheet less the margin on either side (1910
  // units, 60 characters with the dots), from the margin.
  TextOutCentredOnSheet(canvas, context, -5, QString(100, QLatin1Char('W')), 12);
  ASSERT_EQ(canvas.Lines.size(), 2);
  EXPECT_TRUE(canvas.Lines[0].startsWith(QStringLiteral("TextOut lo 880 -5 \"0123456789\"")));
  EXPECT_TRUE(canvas.Lines[1].startsWith(QStringLiteral("TextOut lo 75 -5 \"") +
                                         QString(60, QLatin1Char('W')) + QStringLiteral("...\"")))
      << canvas.Lines[1].toStdString();
  EXPECT_EQ(canvas.Font.Size, 12);
}

TEST(YearCalendar, GenerateCalendarFillsSilverRedAndBlack) {
  struct Case {
    int month, year;
    bool sunday;
    int firstDayCell; // the cell of day 1
    int lastDayCell;
    std::array<int, 6> weeks;
  } const cases[] = {
      // January 2024 starts on a Monday: no leading days with Monday weeks.
      {1, 2024, false, 0, 30, {1, 2, 3, 4, 5, 6}},
      // September 2024 starts on a Sunday: a whole row of August with Sunday weeks.
      {9, 2024, true, 7, 36, {35, 36, 37, 38, 39, 40}},
      // February 2021: 28 days from a Monday fill four rows exactly.
      {2, 2021, false, 0, 27, {5, 6, 7, 8, 9, 10}},
  };
  for (const Case &c : cases) {
    TDayGrid cells;
    std::array<int, 6> weeks{};
    GenerateCalendar(c.month, c.year, c.sunday, cells, weeks);
    EXPECT_EQ(cells[c.firstDayCell].DayText, QStringLiteral("1")) << c.month << "/" << c.year;
    for (int i = 0; i < c.firstDayCell; ++i)
      EXPECT_EQ(cells[i].TextColour, kDayColourSilver);
    for (int i = c.lastDayCell + 1; i < 42; ++i)
      EXPECT_EQ(cells[i].TextColour, kDayColourSilver);
    for (int i = c.firstDayCell; i <= c.lastDayCell; ++i) {
      const int column = i % 7;
      const bool weekend = c.sunday ? (column == 0 || column == 6) : column >= 5;
      EXPECT_EQ(cells[i].TextColour, weekend ? kDayColourRed : kDayColourBlack) << i;
    }
    EXPECT_EQ(weeks, c.weeks) << c.month << "/" << c.year;
  }
  TDayGrid cells;
  std::array<int, 6> weeks{};
  GenerateCalendar(2, 2021, false, cells, weeks);
  EXPECT_EQ(cells[28].DayText, QStringLiteral("1"));
  EXPECT_EQ(cells[41].DayText, QStringLiteral("14"));
}

TEST(YearCalendar, GoldenPages) {
  struct Case {
    const char *file;
    TYearPage page;
    int dpi;
    int year;
    std::uint8_t reform1752;
    bool sunday, centre, italic;
  } const cases[] = {
      {"year-2024-300.log", TYearPage::At300, 300, 2024, 0, false, false, false},
      {"year-2024-360.log", TYearPage::At360, 360, 2024, 0, true, true, true},
      {"julian-1582.log", TYearPage::Julian, 300, 1582, 0, false, false, true},
      {"julian-1752.log", TYearPage::Julian, 360, 1752, 1, false, false, false},
  };
  for (const Case &c : cases) {
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, c.dpi);
    TReportContext context;
    context.Dpi = c.dpi;
    context.Year = c.year;
    context.MiniViewYear = c.year;
    context.Changeover1752 = c.reform1752;
    context.WeekStartsSunday = c.sunday;
    context.Centre = c.centre;
    context.Italic = c.italic;
    context.FontName = QStringLiteral("Arial");
    context.XOffsetText = QStringLiteral("0.75");
    context.YOffsetText = QStringLiteral("1");
    DrawYearCalendar(canvas, context, c.page);
    ExpectGoldenLog(canvas.Lines, QString::fromLatin1(c.file));
  }
}

TEST(YearCalendar, BlockPlacement) {
  // The first month title 130 units below the title at 300 dpi; the right-hand
  // block 6 units lower than the left (12 at 360, none on the Julian page).
  struct Case {
    TYearPage page;
    int dpi, below, shift;
  } const cases[] = {{TYearPage::At300, 300, 130, 6},
                     {TYearPage::At360, 360, 175, 12},
                     {TYearPage::Julian, 300, 175, 0}};
  for (const Case &c : cases) {
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, c.dpi);
    TReportContext context;
    context.Dpi = c.dpi;
    DrawYearCalendar(canvas, context, c.page);
    // Line 1 is the title, line 2 January's title; February's title follows the
    // 7 headings and 42 cells with 6 week numbers of January.
    const auto y = [&](int line) { return canvas.Lines[line].section(' ', 3, 3).toInt(); };
    const auto x = [&](int line) { return canvas.Lines[line].section(' ', 2, 2).toInt(); };
    EXPECT_EQ(y(0) - y(1), c.below);
    const int february = 1 + 1 + 7 + 42 + 6;
    EXPECT_EQ(x(february), 1010);
    EXPECT_EQ(y(1) - y(february), c.shift);
  }
}
