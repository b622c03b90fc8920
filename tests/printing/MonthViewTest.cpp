// The month pages over the calendar page's grids: "1 Month Calendar + View",
// "3 Month No View", "3 Month With View" and "View + 3 Months".
#include "printing/layouts/MonthView.h"
#include "printing/layouts/YearCalendar.h"

#include "GoldenLog.h"
#include "RecordedPage.h"

#include <gtest/gtest.h>

namespace {

// The recorded page with the operations as values.
struct TPage : TRecordedPage {
  using TRecordedPage::TRecordedPage;
  // The text operations in drawing order.
  std::vector<const TPageOp *> Texts() const { return Kind(TPageOpKind::TextOut); }
};

// Input hands out pointers to these three grids. The grids must therefore outlive the input, and
// the draw calls write the colours they print back into them.
struct TGrids {
  TDayGrid Large, Mini1, Mini2;
  TMonthViewInput Input() { return {&Large, &Mini1, &Mini2, QImage(40, 30, QImage::Format_RGB32)}; }
};

// Fills the large grid for the month and the mini grids for the next two months, carrying into the
// next year. Month 11 gives 12 and then 1 of year + 1; month 12 gives 1 and 2 of year + 1. weeks
// is scratch output that the tests never read.
TGrids MakeGrids(int month, int year, bool sunday) {
  TGrids g;
  std::array<int, 6> weeks{};
  GenerateCalendar(month, year, sunday, g.Large, weeks);
  GenerateCalendar(month % 12 + 1, month == 12 ? year + 1 : year, sunday, g.Mini1, weeks);
  GenerateCalendar((month + 1) % 12 + 1, month >= 11 ? year + 1 : year, sunday, g.Mini2, weeks);
  return g;
}

// Offsets "1" and "0.5" put the origin at X and Y below.
TReportContext Context(int dpi, int month, int year, bool sunday = false) {
  TReportContext c;
  c.Dpi = dpi;
  c.Month = month;
  c.Year = year;
  c.WeekStartsSunday = sunday;
  c.FontName = QStringLiteral("Arial");
  c.XOffsetText = QStringLiteral("1");
  c.YOffsetText = QStringLiteral("0.5");
  return c;
}

// The origin implied by Context's offsets, scaled by 100, with y growing negative down the page.
constexpr int X = 100, Y = -50;

} // namespace

// Silver and red stay as they are. Any other colour turns red in a weekend column and black
// elsewhere. Weekend columns are 5 and 6 for Monday weeks, and 0 and 6 for Sunday weeks.
TEST(MonthView, CellColoursForBothWeekStarts) {
  struct Case {
    TColor in;
    int column;
    bool sunday;
    TColor want;
  } const cases[] = {
      {kReportNavy, 2, false, kReportBlack},    {0xFFFFFF, 0, false, kReportBlack},
      {kReportNavy, 5, false, kReportRed},      {0xFFFFFF, 6, false, kReportRed},
      {kReportBlack, 0, false, kReportBlack},   {kReportBlack, 0, true, kReportRed},
      {kReportNavy, 6, true, kReportRed},       {kReportNavy, 5, true, kReportBlack},
      {kReportSilver, 6, false, kReportSilver}, {kReportSilver, 0, true, kReportSilver},
      {kReportRed, 3, false, kReportRed},       {0x00FF00, 5, false, kReportRed},
  };
  for (const Case &c : cases) {
    const TColor once = MapViewCellColour(c.in, c.column, c.sunday);
    EXPECT_EQ(once, c.want) << std::hex << c.in << " column " << c.column << " " << c.sunday;
    // Mapping an already-mapped colour must give it back unchanged, which lets a page be printed
    // again without drifting.
    EXPECT_EQ(MapViewCellColour(once, c.column, c.sunday), once); // printing twice changes nothing
  }
}

// Mode 1 names the month before and the month after. Every other mode in the cases names the next
// two months. Both carry the year, so January in mode 1 gives December of the previous year.
TEST(MonthView, MiniMonthTitlesCarryIntoTheNeighbouringYears) {
  struct Case {
    int month, year, mode;
    TMiniMonthTitles want;
  } const cases[] = {
      {3, 2026, 1, {2, 2026, 4, 2026}},
      {3, 2026, 2, {4, 2026, 5, 2026}},
      {1, 2026, 1, {12, 2025, 2, 2026}},
      {12, 2026, 1, {11, 2026, 1, 2027}},
      {11, 2026, 2, {12, 2026, 1, 2027}},
      {12, 2026, 2, {1, 2027, 2, 2027}},
      // Every mode but "Previous Month" names the next two months, as the panel fills them.
      {12, 2026, 0, {1, 2027, 2, 2027}},
      {6, 2026, 4, {7, 2026, 8, 2026}},
  };
  for (const Case &c : cases) {
    const TMiniMonthTitles t = MiniMonthTitles(c.month, c.year, c.mode);
    EXPECT_EQ(t.Month1, c.want.Month1) << c.month << " mode " << c.mode;
    EXPECT_EQ(t.Year1, c.want.Year1) << c.month << " mode " << c.mode;
    EXPECT_EQ(t.Month2, c.want.Month2) << c.month << " mode " << c.mode;
    EXPECT_EQ(t.Year2, c.want.Year2) << c.month << " mode " << c.mode;
  }
}

// The one-month page for March 2026 holds a title, seven headings and 42 cells. Rows are 110 apart
// from 1920 below the origin at 300 dpi, and 140 apart from 1950 below at any other dpi.
TEST(OneMonthWithView, HeadingsWeekendsAndRows) {
  struct Case {
    bool sunday;
    int dpi;
    const char *first, *last;
    int firstRowY, step;
  } const cases[] = {
      {false, 300, "Mo", "Su", Y - 1920, 110},
      {true, 360, "Su", "Sa", Y - 1950, 140},
      {false, 600, "Mo", "Su", Y - 1950, 140}, // any setting but 300 takes the wider rows
  };
  for (const Case &c : cases) {
    TGrids g = MakeGrids(3, 2026, c.sunday);
    // The calendar page marks the chosen day navy; a white day stands for any other mark.
    g.Large[10].TextColour = kReportNavy;
    g.Large[12].TextColour = 0xFFFFFF;
    TDayGrid before = g.Large;
    TMonthViewInput input = g.Input();
    TPage page(c.dpi);
    DrawOneMonthWithView(page.Canvas, Context(c.dpi, 3, 2026, c.sunday), input);
    const auto texts = page.Texts();
    // One title, seven headings and 42 cells are all the texts the page draws.
    ASSERT_EQ(texts.size(), 1u + 7 + 42);
    EXPECT_EQ(texts[1]->Text, QString::fromLatin1(c.first));
    EXPECT_EQ(texts[7]->Text, QString::fromLatin1(c.last));
    EXPECT_EQ(texts[1]->Font.Color, kReportNavy);
    // The headings are navy, 1780 below the origin.
    EXPECT_EQ(texts[1]->Y1, Y - 1780);
    EXPECT_EQ(page.Kind(TPageOpKind::Line).size(), 0u); // no lines
    ASSERT_EQ(page.Kind(TPageOpKind::StretchDraw).size(), 1u);
    const TPageOp &picture = *page.Kind(TPageOpKind::StretchDraw)[0];
    // The picture fills 1850 units across, from 225 to 1750 below the origin.
    EXPECT_EQ(QRect(QPoint(picture.X1, picture.Y1), QPoint(picture.X2, picture.Y2)),
              QRect(QPoint(X, Y - 225), QPoint(X + 1850, Y - 1750)));
    for (int i = 0; i < 42; ++i) {
      const TPageOp &cell = *texts[8 + static_cast<std::size_t>(i)];
      const int row = i / 7, column = i % 7;
      EXPECT_EQ(cell.X1, X + 272 * column);
      EXPECT_EQ(cell.Y1, c.firstRowY - c.step * row);
      // The height is 34 points at the dpi, rounded to nearest. At 300 dpi, 10200 / 72 is 141 with
      // remainder 48, and 48 ≥ 36 gives 142. At 360 dpi the division is exact at 170.
      EXPECT_EQ(cell.Font.Height(), 34 * c.dpi / 72 + (34 * c.dpi % 72 >= 36 ? 1 : 0));
      const bool weekend = c.sunday ? column == 0 || column == 6 : column >= 5;
      const TColor was = before[static_cast<std::size_t>(i)].TextColour;
      // Silver cells from the neighbouring months keep silver. Every other cell becomes red at
      // weekends and black on weekdays.
      const TColor want = was == kReportSilver ? kReportSilver
                          : weekend            ? kReportRed
                                               : kReportBlack;
      EXPECT_EQ(cell.Font.Color, want) << "cell " << i;
      // The page's colours stay in the grid.
      EXPECT_EQ(g.Large[static_cast<std::size_t>(i)].TextColour, want) << "cell " << i;
    }
    // 1 March 2026 is a Sunday: February fills the first row (a whole one with
    // Sunday weeks), and its days stay silver in the weekend columns.
    EXPECT_EQ(texts[8]->Font.Color, kReportSilver);
    // The first row's last column is Saturday 28 February with Sunday weeks, so silver. With
    // Monday weeks it is Sunday 1 March, so red.
    EXPECT_EQ(texts[8 + 6]->Font.Color, c.sunday ? kReportSilver : kReportRed);
  }
}

// With Centre unset the title starts at X. In every case its height is 36 points at the dpi, and
// it stands at the origin's y.
TEST(OneMonthWithView, TitlePlacement) {
  struct Case {
    int dpi, month;
    bool centre;
    int wantX;
  } const cases[] = {
      // "March 2026": 10 characters of 90 units at 300 dpi, 900 wide: (2050 - 900) div 2 - 95.
      {300, 3, true, X + 480},
      // "May 2026" at 360 dpi: 8 x 108 = 864 wide; 593 - 95.
      {360, 5, true, X + 498},
      {300, 3, false, X},
  };
  for (const Case &c : cases) {
    TGrids g = MakeGrids(c.month, 2026, false);
    TMonthViewInput input = g.Input();
    TPage page(c.dpi);
    TReportContext context = Context(c.dpi, c.month, 2026);
    context.Centre = c.centre;
    DrawOneMonthWithView(page.Canvas, context, input);
    const TPageOp &title = *page.Texts()[0];
    EXPECT_EQ(title.X1, c.wantX);
    EXPECT_EQ(title.Y1, Y);
    EXPECT_EQ(title.Font.Height(), 36 * c.dpi / 72);
  }
}

// In these pages the last two texts are the mini-month titles, at X + 5 and X + 990. They are
// black and stand 2070 below the origin with the picture and 2080 without.
TEST(ThreeMonths, TitlesFollowThePanelMode) {
  struct Case {
    int month, year, mode;
    const char *first, *second;
  } const cases[] = {
      {3, 2026, 1, "February 2026", "April 2026"},
      {3, 2026, 2, "April 2026", "May 2026"},
      {1, 2026, 1, "December 2025", "February 2026"},
      {12, 2026, 1, "November 2026", "January 2027"},
      {11, 2026, 2, "December 2026", "January 2027"},
      {12, 2026, 2, "January 2027", "February 2027"},
  };
  for (const Case &c : cases) {
    for (TThreeMonthPage kind : {TThreeMonthPage::NoView, TThreeMonthPage::WithView}) {
      TGrids g = MakeGrids(c.month, c.year, false);
      TMonthViewInput input = g.Input();
      TPage page(300);
      TReportContext context = Context(300, c.month, c.year);
      context.MiniCalendarMode = c.mode;
      DrawThreeMonths(page.Canvas, context, kind, input);
      const auto texts = page.Texts();
      ASSERT_GE(texts.size(), 2u);
      const TPageOp &first = *texts[texts.size() - 2], &second = *texts.back();
      EXPECT_EQ(first.Text, QString::fromLatin1(c.first));
      EXPECT_EQ(second.Text, QString::fromLatin1(c.second));
      EXPECT_EQ(first.X1, X + 5);
      EXPECT_EQ(second.X1, X + 990);
      EXPECT_EQ(first.Y1, kind == TThreeMonthPage::WithView ? Y - 2070 : Y - 2080);
      EXPECT_EQ(first.Font.Color, kReportBlack);
    }
  }
}

// The grid changes only weekend cells to red; navy and white weekdays keep their colours. On
// print, red and silver stay, other cells print white over the picture and black on paper. Cells
// are 272 apart across and 295 apart down, from X + 15 and 270 below the origin.
TEST(ThreeMonths, DayColoursOverThePictureAndOnPaper) {
  for (TThreeMonthPage kind : {TThreeMonthPage::NoView, TThreeMonthPage::WithView}) {
    for (bool sunday : {false, true}) {
      TGrids g = MakeGrids(3, 2026, sunday);
      g.Large[9].TextColour = kReportNavy; // a weekday column either way
      g.Large[10].TextColour = 0xFFFFFF;
      g.Large[13].TextColour = kReportNavy; // the last column: a weekend either way
      const TDayGrid before = g.Large;
      TMonthViewInput input = g.Input();
      TPage page(300);
      DrawThreeMonths(page.Canvas, Context(300, 3, 2026, sunday), kind, input);
      const auto texts = page.Texts();
      // Title, 7 headings, then the 42 cells.
      for (int i = 0; i < 42; ++i) {
        const TPageOp &cell = *texts[8 + static_cast<std::size_t>(i)];
        const int row = i / 7, column = i % 7;
        EXPECT_EQ(cell.X1, X + 15 + 272 * column);
        EXPECT_EQ(cell.Y1, Y - 270 - 295 * row);
        const bool weekend = sunday ? column == 0 || column == 6 : column >= 5;
        const TColor was = before[static_cast<std::size_t>(i)].TextColour;
        const TColor inGrid = was == kReportSilver ? was : weekend ? kReportRed : was;
        EXPECT_EQ(g.Large[static_cast<std::size_t>(i)].TextColour, inGrid) << i;
        const TColor printed = inGrid == kReportRed || inGrid == kReportSilver ? inGrid
                               : kind == TThreeMonthPage::WithView             ? TColor(0xFFFFFF)
                                                                               : kReportBlack;
        EXPECT_EQ(cell.Font.Color, printed) << i;
      }
      // The grid keeps its navy and white days; the weekend navy day turned red.
      EXPECT_EQ(g.Large[9].TextColour, kReportNavy);
      EXPECT_EQ(g.Large[10].TextColour, 0xFFFFFFu);
      EXPECT_EQ(g.Large[13].TextColour, kReportRed);
      // Mini months print their stored colours.
      for (int i = 0; i < 42; ++i)
        EXPECT_EQ(texts[50 + static_cast<std::size_t>(i)]->Font.Color,
                  g.Mini1[static_cast<std::size_t>(i)].TextColour);
    }
  }
}

// The no-view page draws 15 black lines. With the view, each line gets two companions one unit to
// either side, giving 45 white lines. Mini rows start 2220 below the origin in steps of 60 at 300
// dpi, and 2250 in steps of 90 at 360.
TEST(ThreeMonths, GridLinesAndMiniRows) {
  struct Case {
    TThreeMonthPage kind;
    int dpi;
    int miniTop, miniStep;
  } const cases[] = {
      {TThreeMonthPage::NoView, 300, Y - 2220, 60},
      {TThreeMonthPage::NoView, 360, Y - 2250, 90},
      {TThreeMonthPage::WithView, 300, Y - 2220, 60},
      {TThreeMonthPage::WithView, 360, Y - 2250, 90},
  };
  for (const Case &c : cases) {
    const bool view = c.kind == TThreeMonthPage::WithView;
    TGrids g = MakeGrids(3, 2026, false);
    TMonthViewInput input = g.Input();
    // The no-view page is recorded at 300 dpi whatever the context's dpi.
    TPage page(view ? c.dpi : 300);
    DrawThreeMonths(page.Canvas, Context(c.dpi, 3, 2026), c.kind, input);
    const auto lines = page.Kind(TPageOpKind::Line);
    ASSERT_EQ(lines.size(), view ? 45u : 15u);
    for (const TPageOp *line : lines)
      EXPECT_EQ(line->Pen.Color, view ? 0xFFFFFFu : 0u);
    // The first horizontal line and its two companions one unit above and below.
    EXPECT_EQ(lines[0]->Y1, Y - 270);
    EXPECT_EQ(lines[0]->X2, X + 1904);
    if (view) {
      EXPECT_EQ(lines[1]->Y1, Y - 269);
      EXPECT_EQ(lines[2]->Y1, Y - 271);
    }
    const TPageOp &lastVertical = *lines.back();
    // The last vertical line stands at X + 1904. With the view, the last one drawn is its
    // companion one unit to the right.
    EXPECT_EQ(lastVertical.X1, X + 272 * 7 + (view ? 1 : 0));
    EXPECT_EQ(lastVertical.Y2, Y - 2040);
    EXPECT_EQ(page.Kind(TPageOpKind::StretchDraw).size(), view ? 1u : 0u);
    const auto texts = page.Texts();
    // The view raises the title 35 above the origin and lifts the headings from 175 to 169 below
    // it.
    EXPECT_EQ(texts[0]->Y1, view ? Y + 35 : Y);
    EXPECT_EQ(texts[1]->Y1, view ? Y - 169 : Y - 175);
    EXPECT_EQ(texts[1]->X1, X + 60);
    // Mini months: rows from the start by the step, the second one at X + 990.
    const TPageOp &mini1First = *texts[50], &mini1Last = *texts[91], &mini2First = *texts[92];
    EXPECT_EQ(mini1First.Y1, c.miniTop);
    EXPECT_EQ(mini1Last.Y1, c.miniTop - 5 * c.miniStep);
    // Mini cells are 130 apart, so the last cell of row 6 is at X + 5 + 780.
    EXPECT_EQ(mini1Last.X1, X + 5 + 130 * 6);
    EXPECT_EQ(mini2First.X1, X + 990);
    // Text 134 comes after both mini months' 84 cells. It is the first small heading, navy and
    // 2160 below the origin.
    EXPECT_EQ(texts[134]->Y1, Y - 2160); // small headings
    EXPECT_EQ(texts[134]->Font.Color, kReportNavy);
  }
}

// p is the large grid's row step (95 at 300 dpi, 116 otherwise) and q is the mini rows' step. The
// texts are a title, 7 headings, 42 cells, 2 mini titles, 14 mini headings and 84 mini cells.
TEST(ViewAndThreeMonths, SpacingTitlesAndColours) {
  struct Case {
    int dpi, month, mode;
    bool sunday;
    int p, q;
    const char *first, *second;
  } const cases[] = {
      {300, 12, 2, false, 95, 47, "January 2027", "February 2027"},
      {360, 12, 0, true, 116, 58, "January 2027", "February 2027"},
      {360, 1, 1, false, 116, 58, "December 2025", "February 2026"},
      {600, 6, 3, true, 116, 58, "July 2026", "August 2026"},
  };
  for (const Case &c : cases) {
    const int year = c.month == 1 ? 2026 : 2026;
    TGrids g = MakeGrids(c.month, year, c.sunday);
    // Row two alternates navy and white, so every column's mapping gets a non-standard colour.
    for (int i = 7; i < 14; ++i)
      g.Large[static_cast<std::size_t>(i)].TextColour = i % 2 ? kReportNavy : 0xFFFFFF;
    const TDayGrid before = g.Large;
    TMonthViewInput input = g.Input();
    TPage page(c.dpi);
    TReportContext context = Context(c.dpi, c.month, year, c.sunday);
    context.MiniCalendarMode = c.mode;
    DrawViewAndThreeMonths(page.Canvas, context, input);
    const auto texts = page.Texts();
    ASSERT_EQ(texts.size(), 1u + 7 + 42 + 2 + 14 + 84);
    EXPECT_EQ(texts[1]->Text, QString::fromLatin1(c.sunday ? "Su" : "Mo"));
    EXPECT_EQ(texts[7]->Text, QString::fromLatin1(c.sunday ? "Sa" : "Su"));
    EXPECT_EQ(texts[1]->Y1, Y - 1520);
    // The first cell row is one step p below the headings, which stand 1520 below the origin.
    const int o = Y - 1520 - c.p;
    for (int i = 0; i < 42; ++i) {
      const TPageOp &cell = *texts[8 + static_cast<std::size_t>(i)];
      const int column = i % 7;
      EXPECT_EQ(cell.X1, X + 272 * column);
      EXPECT_EQ(cell.Y1, o - c.p * (i / 7));
      const TColor want =
          MapViewCellColour(before[static_cast<std::size_t>(i)].TextColour, column, c.sunday);
      EXPECT_EQ(cell.Font.Color, want) << i;
      EXPECT_EQ(g.Large[static_cast<std::size_t>(i)].TextColour, want) << i;
    }
    // The second row: navy and white days black on weekdays, red at weekends.
    for (int i = 7; i < 14; ++i) {
      const bool weekend = c.sunday ? i % 7 == 0 || i % 7 == 6 : i % 7 >= 5;
      EXPECT_EQ(g.Large[static_cast<std::size_t>(i)].TextColour,
                weekend ? kReportRed : kReportBlack);
    }
    EXPECT_EQ(texts[50]->Text, QString::fromLatin1(c.first));
    EXPECT_EQ(texts[51]->Text, QString::fromLatin1(c.second));
    // Mini titles stand 13 q below the first cell row, mini headings 14 q below it, and mini cells
    // from 15 q down in rows of q. The second mini month's cells start at X + 990.
    EXPECT_EQ(texts[50]->Y1, o - 13 * c.q);
    EXPECT_EQ(texts[52]->Y1, o - 14 * c.q);
    EXPECT_EQ(texts[66]->Y1, o - 15 * c.q);
    EXPECT_EQ(texts[66 + 7]->Y1, o - 16 * c.q);
    EXPECT_EQ(texts[66 + 42]->X1, X + 990);
    // Every text is drawn with a clear brush, so it lies over the picture without a background.
    for (const TPageOp *t : texts)
      EXPECT_EQ(t->Brush.Style, TBrushStyle::Clear); // transparent text throughout
    const TPageOp &picture = *page.Kind(TPageOpKind::StretchDraw)[0];
    EXPECT_EQ(picture.Y2, Y - 1500);
    // Printing the page again gives the same colours.
    const TDayGrid once = g.Large;
    TPage again(c.dpi);
    DrawViewAndThreeMonths(again.Canvas, context, input);
    for (int i = 0; i < 42; ++i)
      EXPECT_EQ(g.Large[static_cast<std::size_t>(i)].TextColour,
                once[static_cast<std::size_t>(i)].TextColour);
  }
}

// November 2026 puts the mini months into 2027. For mode 1 the mini grids are refilled with
// October and December to match its previous-and-next titles, and the no-view page's canvas is
// prepared at 300 dpi.
TEST(MonthView, GoldenPages) {
  struct Case {
    const char *file;
    int kind; // 0 one month with view, 1 no view, 2 with view, 3 view + 3 months
    int dpi;
    bool sunday, centre, italic;
    int mode;
  } const cases[] = {
      {"one-month-view-300.log", 0, 300, false, false, false, 2},
      {"one-month-view-360.log", 0, 360, true, true, true, 2},
      {"three-month-no-view-300.log", 1, 300, false, true, false, 2},
      {"three-month-no-view-360.log", 1, 360, true, false, false, 1},
      {"three-month-view-300.log", 2, 300, false, false, true, 1},
      {"three-month-view-360.log", 2, 360, false, true, false, 2},
      {"view-three-months-300.log", 3, 300, false, true, false, 2},
      {"view-three-months-360.log", 3, 360, true, false, true, 1},
  };
  for (const Case &c : cases) {
    TGrids g = MakeGrids(11, 2026, c.sunday);
    g.Large[15].TextColour = kReportNavy;
    if (c.mode == 1) {
      std::array<int, 6> weeks{};
      GenerateCalendar(10, 2026, c.sunday, g.Mini1, weeks);
      GenerateCalendar(12, 2026, c.sunday, g.Mini2, weeks);
    }
    TMonthViewInput input = g.Input();
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, c.kind == 1 ? 300 : c.dpi);
    TReportContext context = Context(c.dpi, 11, 2026, c.sunday);
    context.XOffsetText = QStringLiteral("0.75");
    context.YOffsetText = QStringLiteral("1");
    context.Centre = c.centre;
    context.Italic = c.italic;
    context.MiniCalendarMode = c.mode;
    switch (c.kind) {
    case 0:
      DrawOneMonthWithView(canvas, context, input);
      break;
    case 1:
      DrawThreeMonths(canvas, context, TThreeMonthPage::NoView, input);
      break;
    case 2:
      DrawThreeMonths(canvas, context, TThreeMonthPage::WithView, input);
      break;
    default:
      DrawViewAndThreeMonths(canvas, context, input);
      break;
    }
    ExpectGoldenLog(canvas.Lines, QString::fromLatin1(c.file));
  }
}
