/*
 * Tests the multi-year calendar pages: three years side by side or in columns, 24 months, and a
 * single year with an event list or a picture. Each test draws a page onto a recording canvas, and
 * ParseLogLine splits every logged line back into a TLogOp. The checks find texts by content and
 * then step to their neighbours by position in the log, so the order in which a page draws matters
 * as much as its coordinates. FixedWidth reproduces the canvas's text measure, so centred
 * positions can be computed.
 */
#include "printing/layouts/MultiYearCalendar.h"

#include "GoldenLog.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// One operation of a page log taken apart: its kind, its numbers and its text.
struct TLogOp {
  // X2 and Y2 are set only for operations other than TextOut; Text and Height only for TextOut.
  QString Kind;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  QString Text;
  int Height = 0;
};

// Splits on single spaces, skips field 1 and takes the first point from fields 2 and 3. A missing
// field reads as 0 through QStringList::value. The text is whatever lies between the first double
// quote and the quote that precedes font=, so it may hold spaces. The height is the number after "
// h=".
TLogOp ParseLogLine(const QString &line) {
  TLogOp op;
  const QStringList parts = line.split(QLatin1Char(' '));
  op.Kind = parts.value(0);
  op.X1 = parts.value(2).toInt();
  op.Y1 = parts.value(3).toInt();
  if (op.Kind == QLatin1String("TextOut")) {
    const int open = line.indexOf(QLatin1Char('"'));
    const int close = line.indexOf(QLatin1String("\" font="));
    op.Text = line.mid(open + 1, close - open - 1);
    static const QRegularExpression height(QStringLiteral(" h=(\\d+) "));
    op.Height = height.match(line).captured(1).toInt();
  } else {
    op.X2 = parts.value(4).toInt();
    op.Y2 = parts.value(5).toInt();
  }
  return op;
}

// Keeps the log's order, which the pointer steps in the tests rely on.
std::vector<TLogOp> Ops(const QStringList &lines) {
  std::vector<TLogOp> ops;
  for (const QString &line : lines)
    ops.push_back(ParseLogLine(line));
  return ops;
}

// The year defaults to 2024; offsets, font and style stay at the TReportContext defaults.
TReportContext Context(int dpi, int year = 2024) {
  TReportContext context;
  context.Dpi = dpi;
  context.Year = year;
  return context;
}

// Empty extras mean no events, no scheme name and a null picture.
std::vector<TLogOp> Draw(TMultiYearPage page, const TReportContext &context,
                         const TMultiYearExtras &extras = {}) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, context.Dpi);
  DrawMultiYearCalendar(canvas, context, page, extras);
  return Ops(canvas.Lines);
}

// The month titles of a page, in drawing order.
QStringList MonthTitles(const std::vector<TLogOp> &ops) {
  // Matches a capitalised word, a space and four digits, such as "January 2024". Headings ("Mo"),
  // week numbers ("(1)"), the bare year title and "Scheme: ..." are left out.
  static const QRegularExpression title(QStringLiteral("^[A-Z][a-z]+ \\d{4}$"));
  QStringList titles;
  for (const TLogOp &op : ops)
    if (op.Kind == QLatin1String("TextOut") && title.match(op.Text).hasMatch())
      titles << op.Text;
  return titles;
}

// The fixed text measure of the recording canvas: 0.6 x the height a character.
int FixedWidth(int height, int characters) {
  // For example, height 38 and 4 characters give 0.6 × 38 × 4 = 91.2, rounded to 91.
  return static_cast<int>(std::lround(0.6 * height * characters));
}

// Returns the first match or null. The pointer points into ops, and callers use it to step to the
// operations drawn after it.
const TLogOp *FindText(const std::vector<TLogOp> &ops, const QString &text) {
  for (const TLogOp &op : ops)
    if (op.Kind == QLatin1String("TextOut") && op.Text == text)
      return &op;
  return nullptr;
}

} // namespace

// The three-year pages run from the year before the report year to the year after; the 24 months
// start with the report year; the single-year pages show only 2024. Titles 12 and 24 must both be
// Januaries.
TEST(MultiYearCalendar, MonthsShownAndYearsRolling) {
  struct Case {
    TMultiYearPage page;
    int count;
    const char *first, *last;
  } const cases[] = {
      {TMultiYearPage::ThreeYearHorizontal, 36, "January 2023", "December 2025"},
      {TMultiYearPage::ThreeYearVertical, 36, "January 2023", "December 2025"},
      {TMultiYearPage::TwentyFourMonths, 24, "January 2024", "December 2025"},
      {TMultiYearPage::YearWithEvents, 12, "January 2024", "December 2024"},
      {TMultiYearPage::YearWithView, 12, "January 2024", "December 2024"},
  };
  for (const Case &c : cases) {
    for (int dpi : {300, 360}) {
      const QStringList titles = MonthTitles(Draw(c.page, Context(dpi)));
      ASSERT_EQ(titles.size(), c.count) << static_cast<int>(c.page);
      EXPECT_EQ(titles.front(), QString::fromLatin1(c.first));
      EXPECT_EQ(titles.back(), QString::fromLatin1(c.last));
      // January follows each December with the next year.
      for (int i = 12; i < c.count; i += 12)
        EXPECT_TRUE(titles[i].startsWith(QStringLiteral("January"))) << titles[i].toStdString();
    }
  }
}

TEST(MultiYearCalendar, BlocksThreeARowAndRowsOfEightRowsAndTen) {
  // "24 Month Calendar" at 300 dpi: q 39, blocks at 0, 673, 1346; the second row
  // 8 x 39 + 10 units below the first; week numbers 525 right of the block.
  const std::vector<TLogOp> ops = Draw(TMultiYearPage::TwentyFourMonths, Context(300));
  const TLogOp *january = FindText(ops, QStringLiteral("January 2024"));
  const TLogOp *february = FindText(ops, QStringLiteral("February 2024"));
  const TLogOp *march = FindText(ops, QStringLiteral("March 2024"));
  const TLogOp *april = FindText(ops, QStringLiteral("April 2024"));
  ASSERT_TRUE(january && february && march && april);
  EXPECT_EQ(january->X1, 0);
  EXPECT_EQ(january->Y1, 0);
  EXPECT_EQ(february->X1, 673);
  EXPECT_EQ(march->X1, 1346);
  EXPECT_EQ(february->Y1, 0);
  EXPECT_EQ(march->Y1, 0);
  EXPECT_EQ(april->X1, 0);
  EXPECT_EQ(april->Y1, -(8 * 39 + 10));
  // Headings 39 below the title, 75 apart; the first week row another 39 below,
  // its week number at 525.
  const TLogOp &heading = *(january + 1);
  EXPECT_EQ(heading.Text, QStringLiteral("Mo"));
  EXPECT_EQ(heading.Y1, -39);
  EXPECT_EQ((january + 2)->X1, 75);
  // After the seven headings come the first week's seven day texts and then its week number.
  const TLogOp &weekNumber = *(january + 1 + 7 + 7);
  EXPECT_EQ(weekNumber.Text, QStringLiteral("(1)"));
  EXPECT_EQ(weekNumber.X1, 525);
  EXPECT_EQ(weekNumber.Y1, -78);
  EXPECT_EQ(heading.Height, 38); // 9 points at 300 dpi
}

TEST(MultiYearCalendar, SeparatorsFallBetweenTheYears) {
  // Each separator lies below the last week row of December (its text included)
  // and above the next January's title, at both resolutions.
  struct Case {
    TMultiYearPage page;
    int lines;
  } const cases[] = {{TMultiYearPage::ThreeYearHorizontal, 2},
                     {TMultiYearPage::TwentyFourMonths, 1},
                     {TMultiYearPage::ThreeYearVertical, 2}};
  // The vertical layout separates years with a vertical rule between columns, the others with a
  // horizontal rule. The three-year pages have two year boundaries and the 24-month page one.
  for (const Case &c : cases) {
    for (int dpi : {300, 360}) {
      TReportContext context = Context(dpi);
      context.XOffsetText = QStringLiteral("0.5");
      context.YOffsetText = QStringLiteral("0.25");
      const std::vector<TLogOp> ops = Draw(c.page, context);
      std::vector<TLogOp> lines;
      for (const TLogOp &op : ops)
        if (op.Kind == QLatin1String("Line"))
          lines.push_back(op);
      ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
      const int firstYear = c.page == TMultiYearPage::TwentyFourMonths ? 2024 : 2023;
      for (int i = 0; i < c.lines; ++i) {
        const TLogOp *december = FindText(ops, QStringLiteral("December %1").arg(firstYear + i));
        const TLogOp *january = FindText(ops, QStringLiteral("January %1").arg(firstYear + i + 1));
        ASSERT_TRUE(december && january);
        // The last drawn text of December's block: its sixth week number.
        const TLogOp *last = december + 1 + 7 + 48 - 1;
        if (c.page == TMultiYearPage::ThreeYearVertical) {
          EXPECT_EQ(lines[i].X1, lines[i].X2);
          EXPECT_GT(lines[i].X1, last->X1 + 60) << dpi;
          EXPECT_LT(lines[i].X1, january->X1) << dpi;
          // With offsets 0.5 and 0.25 the origin sits at x 50, y −25. Horizontal rules therefore
          // start at x 50, and the vertical rule starts 6 below −25.
          EXPECT_EQ(lines[i].Y1, -25 - 6);
          // Down to the last week row's text of the column.
          EXPECT_LE(lines[i].Y2, last->Y1) << dpi;
          EXPECT_GE(lines[i].Y2, last->Y1 - last->Height - 30) << dpi;
        } else {
          EXPECT_EQ(lines[i].Y1, lines[i].Y2);
          EXPECT_EQ(lines[i].X1, 50);
          EXPECT_LT(lines[i].Y1, last->Y1 - last->Height) << dpi;
          EXPECT_GT(lines[i].Y1, january->Y1) << dpi;
        }
      }
    }
  }
}

// One column per year, with 2024 in the middle at x 673. Rows are q/2 apart (q is 48 at 300 dpi,
// 54 at 360), so the first week row is a full q below the title and the second half a q further.
// February's title is 4q + 18 down, which is 210 at 300 dpi.
TEST(MultiYearCalendar, VerticalColumnsOneYearEach) {
  for (int dpi : {300, 360}) {
    const int q = dpi == 360 ? 54 : 48;
    const std::vector<TLogOp> ops = Draw(TMultiYearPage::ThreeYearVertical, Context(dpi));
    const TLogOp *january = FindText(ops, QStringLiteral("January 2024"));
    const TLogOp *february = FindText(ops, QStringLiteral("February 2024"));
    ASSERT_TRUE(january && february);
    EXPECT_EQ(january->X1, 673);
    EXPECT_EQ(january->Y1, 0);
    EXPECT_EQ((january + 1)->Y1, -q / 2);      // headings
    EXPECT_EQ((january + 8)->Y1, -q);          // first week row
    EXPECT_EQ((january + 16)->Y1, -q - q / 2); // second week row
    EXPECT_EQ(february->Y1, -(4 * q + 18));
    EXPECT_EQ(january->Height, dpi == 360 ? 30 : 25); // 6 points
  }
}

// XOffsetText 1 puts the left edge at 100. The title "2024" sits at y 20, centred on 2050 units,
// and the month blocks begin at −165. end is 8 × 42 below December's title. The scheme caption is
// 50 below end, centred on 2060 without the X origin, and the first event line is 130 below end.
TEST(MultiYearCalendar, YearWithEventsListsTheFiftySlots) {
  TMultiYearExtras extras;
  extras.SchemeName = QStringLiteral("Holidays");
  extras.Events = {{"Mon", "01", "Jan", "New Year's Day"},
                   {"N/A", ">>", "2026", "Next year's fair"}};
  for (int dpi : {300, 360}) {
    TReportContext context = Context(dpi);
    context.XOffsetText = QStringLiteral("1");
    context.Centre = false; // the title is centred whatever the toggle says
    context.StyleFlag = 0;
    context.ReportColour = 0x0098FF;
    const std::vector<TLogOp> ops = Draw(TMultiYearPage::YearWithEvents, context, extras);
    const TLogOp &title = ops.front();
    EXPECT_EQ(title.Text, QStringLiteral("2024"));
    EXPECT_EQ(title.Y1, 20);
    EXPECT_EQ(title.X1, 100 + (2050 - FixedWidth(title.Height, 4)) / 2 - 65);
    EXPECT_EQ(FindText(ops, QStringLiteral("January 2024"))->Y1, -165);
    const TLogOp *december = FindText(ops, QStringLiteral("December 2024"));
    const int end = december->Y1 - 8 * 42;
    const TLogOp *scheme = FindText(ops, QStringLiteral("Scheme: Holidays"));
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->Y1, end - 50);
    EXPECT_EQ(scheme->X1, (2060 - FixedWidth(scheme->Height, 16)) / 2); // no X origin
    // Line 1 in four texts, line 2 in three (">" and its year), then 48 empty
    // lines of four texts.
    const TLogOp *line = scheme + 1;
    // The columns are at x 100, 213, 275 and 385. A ">>" day with its year prints as the single
    // text ">2026" in the second column.
    EXPECT_EQ(line[0].Text, QStringLiteral("Mon"));
    EXPECT_EQ(line[0].X1, 100);
    EXPECT_EQ(line[0].Y1, end - 130);
    EXPECT_EQ(line[1].X1, 213);
    EXPECT_EQ(line[2].Text, QStringLiteral("Jan"));
    EXPECT_EQ(line[2].X1, 275);
    EXPECT_EQ(line[3].Text, QStringLiteral("New Year's Day"));
    EXPECT_EQ(line[3].X1, 385);
    EXPECT_EQ(line[4].Text, QStringLiteral("N/A"));
    EXPECT_EQ(line[5].Text, QStringLiteral(">2026"));
    EXPECT_EQ(line[5].X1, 213);
    EXPECT_EQ(line[6].Text, QStringLiteral("Next year's fair"));
    // The line pitch is 36 at 300 dpi and 45 at 360.
    const int pitch = dpi == 300 ? 36 : 45;
    EXPECT_EQ(line[4].Y1, end - 130 - pitch);
    const TLogOp *after = ops.data() + ops.size();
    // There are 50 slots: the two events take seven texts, and the other 48 slots four empty texts
    // each.
    ASSERT_EQ(after - (line + 7), 48 * 4);
    for (const TLogOp *empty = line + 7; empty != after; ++empty)
      EXPECT_TRUE(empty->Text.isEmpty());
    // Slot 26 opens the second column at the first line's height.
    const TLogOp &slot26 = line[7 + 23 * 4];
    // line + 7 is slot 3, so 23 slots on is slot 26, at x 1100. Slot 25 ends the first column, 24
    // pitches below slot 1.
    EXPECT_EQ(slot26.X1, 1100);
    EXPECT_EQ(slot26.Y1, end - 130);
    const TLogOp &slot25 = line[7 + 22 * 4];
    EXPECT_EQ(slot25.Y1, end - 130 - 24 * pitch);
  }
  // The list in navy with the style flag, else in the report colour.
  TReportContext context = Context(300);
  context.ReportColour = 0x0098FF;
  // With StyleFlag 1 the last text is navy. Without it the report colour 0x0098FF is logged as
  // FF9800, with its bytes in reverse order.
  for (int flag : {0, 1}) {
    context.StyleFlag = flag;
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, 300);
    DrawMultiYearCalendar(canvas, context, TMultiYearPage::YearWithEvents, extras);
    EXPECT_TRUE(canvas.Lines.last().contains(flag ? QStringLiteral("color=000080")
                                                  : QStringLiteral("color=FF9800")));
  }
}

// Without a picture no StretchDraw is logged, the title sits at y 15 centred on 2050 units, and
// January begins at −1464.
TEST(MultiYearCalendar, YearWithViewPictureOrEmptyArea) {
  TReportContext context = Context(300);
  context.Centre = true;
  std::vector<TLogOp> ops = Draw(TMultiYearPage::YearWithView, context);
  for (const TLogOp &op : ops)
    EXPECT_NE(op.Kind, QLatin1String("StretchDraw"));
  EXPECT_EQ(FindText(ops, QStringLiteral("January 2024"))->Y1, -1464);
  EXPECT_EQ(ops.front().Y1, 15);
  EXPECT_EQ(ops.front().X1, (2050 - FixedWidth(ops.front().Height, 4)) / 2 - 65);

  // With a picture and Centre off, the title starts at the 0.3 X offset (x 30). The picture is
  // stretched from (30, −175) to (1980, −1400) right after the title.
  TMultiYearExtras extras;
  extras.MonthPicture = QImage(40, 30, QImage::Format_RGB32);
  extras.MonthPicture.fill(Qt::darkGreen);
  context.Centre = false;
  context.XOffsetText = QStringLiteral("0.3");
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, 300);
  DrawMultiYearCalendar(canvas, context, TMultiYearPage::YearWithView, extras);
  EXPECT_TRUE(canvas.Lines[0].startsWith(QStringLiteral("TextOut lo 30 15 \"2024\"")));
  EXPECT_EQ(canvas.Lines[1], QStringLiteral("StretchDraw lo 30 -175 1980 -1400 picture=40x30"));
}

// The 24-month page uses Arial when the report font is empty, while the vertical page keeps the
// font the canvas already had ("Times"). A named report font wins on both pages. Only the first
// logged line is checked.
TEST(MultiYearCalendar, ArialBeforeTheReportFont) {
  struct Case {
    TMultiYearPage page;
    const char *reportFont;
    const char *want;
  } const cases[] = {{TMultiYearPage::TwentyFourMonths, "", "Arial"},
                     {TMultiYearPage::TwentyFourMonths, "Courier", "Courier"},
                     {TMultiYearPage::ThreeYearVertical, "", "Times"},
                     {TMultiYearPage::ThreeYearVertical, "Courier", "Courier"}};
  for (const Case &c : cases) {
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, 300);
    canvas.Font.Name = QStringLiteral("Times"); // what the page had before
    TReportContext context = Context(300);
    context.FontName = QString::fromLatin1(c.reportFont);
    DrawMultiYearCalendar(canvas, context, c.page);
    EXPECT_TRUE(canvas.Lines[0].contains(QStringLiteral("font=\"%1\"").arg(c.want)))
        << canvas.Lines[0].toStdString();
  }
}

// Ten stored logs, one per case, cover each of the five pages at both resolutions, with the week
// start, centring and italic switched on in some cases. The shared extras hold three events (the
// last dated ">>" in the next year), a scheme name and a 64 by 48 picture.
TEST(MultiYearCalendar, GoldenPages) {
  struct Case {
    const char *file;
    TMultiYearPage page;
    int dpi;
    bool sunday, centre, italic;
  } const cases[] = {
      {"three-year-horizontal-300.log", TMultiYearPage::ThreeYearHorizontal, 300, false, false,
       false},
      {"three-year-horizontal-360.log", TMultiYearPage::ThreeYearHorizontal, 360, true, false,
       true},
      {"three-year-vertical-300.log", TMultiYearPage::ThreeYearVertical, 300, true, false, false},
      {"three-year-vertical-360.log", TMultiYearPage::ThreeYearVertical, 360, false, true, false},
      {"24-month-300.log", TMultiYearPage::TwentyFourMonths, 300, false, false, true},
      {"24-month-360.log", TMultiYearPage::TwentyFourMonths, 360, true, false, false},
      {"year-events-300.log", TMultiYearPage::YearWithEvents, 300, false, false, false},
      {"year-events-360.log", TMultiYearPage::YearWithEvents, 360, true, true, true},
      {"year-view-300.log", TMultiYearPage::YearWithView, 300, false, true, false},
      {"year-view-360.log", TMultiYearPage::YearWithView, 360, false, false, false},
  };
  TMultiYearExtras extras;
  extras.SchemeName = QStringLiteral("UK Holidays");
  extras.Events = {{"Mon", "01", "Jan", "New Year's Day"},
                   {"Fri", "29", "Mar", "Good Friday"},
                   {"N/A", ">>", "2025", "Silver jubilee"}};
  extras.MonthPicture = QImage(64, 48, QImage::Format_RGB32);
  for (const Case &c : cases) {
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, c.dpi);
    TReportContext context = Context(c.dpi);
    context.WeekStartsSunday = c.sunday;
    context.Centre = c.centre;
    context.Italic = c.italic;
    context.XOffsetText = QStringLiteral("0.75");
    context.YOffsetText = QStringLiteral("1");
    DrawMultiYearCalendar(canvas, context, c.page, extras);
    ExpectGoldenLog(canvas.Lines, QString::fromLatin1(c.file));
  }
}
