/*
 * Tests the monthly diary page, which DrawMonthlyDiary draws onto a TLogCanvas whose Lines record
 * each drawing operation, and the SplitDiaryText rule that breaks a diary entry into two lines.
 * Page draws one month at 360 pixels per inch with a pattern loader that counts its calls. The
 * tests then turn logged coordinates back into slot rows 2 to 38, which are 63 units apart. Diary
 * texts come either from a TLegacyDiaryTable, addressed by year and day-of-year slot, or from a
 * DiaryYear indexed from zero.
 */
#include "printing/layouts/MonthlyDiary.h"
#include "AstroReportSupport.h"
#include "printing/layouts/DiaryText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using astroreport::Ops;
using astroreport::Texts;
using astroreport::TText;

// Page year and events year are the same. The report colour 0x008000 later shows on the day
// numbers as "008000", and StyleFlag 0 selects the silver weekend shading.
TReportContext DiaryContext(int month, int year) {
  TReportContext c;
  c.Month = month;
  c.Year = year;
  c.EventsYear = year;
  c.FontName = QStringLiteral("Arial");
  c.XOffsetText = QStringLiteral("0.5");
  c.YOffsetText = QStringLiteral("0.5");
  c.ReportColour = 0x008000;
  c.StyleFlag = 0;
  return c;
}

// What one page drew: the canvas log and how many times the pattern loader ran.
struct TDiaryRun {
  QStringList Log;
  int Loads = 0;
};

// Draws month c.Month with the texts that diary holds for c.Year. The loader returns an 8 by 8
// grey image, which FilledRows looks for under the brush name "pattern/8x8".
TDiaryRun Page(const TReportContext &c, const TLegacyDiaryTable &diary = {}) {
  TDiaryRun run;
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, 360);
  DrawMonthlyDiary(canvas, c, diary.Year(c.Year), [&run] {
    ++run.Loads;
    QImage pattern(8, 8, QImage::Format_RGB32);
    pattern.fill(Qt::gray);
    return pattern;
  });
  run.Log = canvas.Lines;
  return run;
}

// The slot rows (2..38) that a fill covers, from the fills' top edges.
std::vector<int> FilledRows(const QStringList &log, const QString &brush) {
  // Keeps only fills that start at x 135, the left edge of a slot row, and turns the top y into a
  // row number. For y = −661, (−220 + 661) / 63 = 7, plus 1 gives row 8.
  std::vector<int> rows;
  for (const QString &line : Ops(log, QStringLiteral("FillRect")))
    if (line.contains(QStringLiteral("brush=") + brush) && line.section(' ', 2, 2) == "135")
      rows.push_back((-50 - 170 - line.section(' ', 3, 3).toInt()) / 63 + 1 + 0);
  return rows;
}

} // namespace

// A text of 127 characters stays on one line, and from 128 on it needs two. With no space the
// whole text moves to the second line. 128 x's followed by " tail" is cut at position 128, with
// the space going to the second line. In words (120 a's, a space, 20 b's) the break comes after
// the space, which stays on the first line.
TEST(DiaryText, SplitsAtTheSpaceOrPosition128) {
  const QString words = QString(120, 'a') + QStringLiteral(" bbbbbbbbbbbbbbbbbbbb"); // 141
  struct Case {
    QString text;
    bool two;
    QString first, second;
  } const cases[] = {
      {QString(127, 'x'), false, QString(127, 'x'), {}},
      {QString(128, 'x'), true, {}, QString(128, 'x')},
      {QString(140, 'x'), true, {}, QString(140, 'x')},
      {QString(128, 'x') + QStringLiteral(" tail"), true, QString(128, 'x'),
       QStringLiteral(" tail")},
      {words, true, QString(120, 'a') + ' ', QStringLiteral("bbbbbbbbbbbbbbbbbbbb")},
      {QString(), false, {}, {}},
  };
  for (const Case &c : cases) {
    const TDiaryLines lines = SplitDiaryText(c.text);
    // The text length labels a failing case.
    EXPECT_EQ(lines.TwoLines, c.two) << c.text.size();
    EXPECT_EQ(lines.First, c.first) << c.text.size();
    EXPECT_EQ(lines.Second, c.second) << c.text.size();
  }
}

// Feb 2009 covers rows 8 to 35 (28 days), Sep 2003 rows 2 to 31, and Aug 2004 rows 8 to 38. The
// pattern must fill every row of 2..38 outside those ranges.
TEST(MonthlyDiary, DayRowsAndFillsFollowTheFirstWeekday) {
  struct Case {
    int month, year;
    int firstRow, lastRow;
  } const cases[] = {{2, 2009, 8, 35},  // 1st a Sunday, 28 days
                     {9, 2003, 2, 31},  // 1st a Monday, 30 days: no leading fill
                     {8, 2004, 8, 38}}; // 1st a Sunday, 31 days: no trailing fill
  for (const Case &c : cases) {
    const TDiaryRun run = Page(DiaryContext(c.month, c.year));
    // Both passes load the pattern, even one that fills no row.
    EXPECT_EQ(run.Loads, 2);
    const auto texts = Texts(run.Log);
    // A day number sits at x 50 + 92, 31 below its row's reference line b = −267 − 63 × (row − 2).
    // Row 3's "1" is at y −361, and (−236 + 361) / 63 = 1, plus 2 gives 3.
    std::vector<int> dayRows;
    for (const TText &t : texts)
      if (t.X == 50 + 92)
        dayRows.push_back((-50 - 217 + 31 - t.Y) / 63 + 2);
    // Stops the case here, because front() and back() of an empty vector are undefined.
    ASSERT_FALSE(dayRows.empty());
    EXPECT_EQ(dayRows.front(), c.firstRow);
    EXPECT_EQ(dayRows.back(), c.lastRow);
    // For Feb 2009 the expected rows are 2 to 7 and 36 to 38, nine in all.
    std::vector<int> filled = FilledRows(run.Log, QStringLiteral("pattern/8x8"));
    std::vector<int> want;
    for (int r = 2; r < c.firstRow; ++r)
      want.push_back(r);
    for (int r = c.lastRow + 1; r <= 38; ++r)
      want.push_back(r);
    EXPECT_EQ(filled, want) << c.month;
  }
}

// Slots 32 and 33 are legacy day-of-year numbers. The second entry has 141 characters with its
// space at 100, so it splits there. Its second line lands in row 4 (2 February), 63 lower than row
// 3, and 47 below that row's reference line.
TEST(MonthlyDiary, TextsOfTheDiaryYearsInTheirRows) {
  TLegacyDiaryTable diary;
  diary.StoreLegacyEntry(2005, 32, QStringLiteral("Dentist at ten"));           // 1 February
  diary.StoreLegacyEntry(2005, 33, QString(100, 'w') + " " + QString(40, 'z')); // 2 February
  const auto texts = Texts(Page(DiaryContext(2, 2005), diary).Log);
  // 1 February 2005 is a Tuesday: row 3, b = Y - 217 - 63.
  const int b = -50 - 217 - 63;
  bool one = false, two = false;
  for (const TText &t : texts) {
    if (t.Text == QLatin1String("Dentist at ten")) {
      one = true;
      EXPECT_EQ(t.X, 50 + 152);
      EXPECT_EQ(t.Y, b - 18);
      EXPECT_EQ(t.Height, 25); // 5 points at 360 pixels per inch
      EXPECT_EQ(t.Colour, QStringLiteral("000000"));
    }
    if (t.Text == QString(40, 'z')) {
      two = true;
      EXPECT_EQ(t.Y, b - 63 - 47);
    }
    // Day numbers are drawn in the report colour at height 35, 31 below the row's reference line.
    if (t.X == 50 + 92 && t.Text == QLatin1String("1")) {
      EXPECT_EQ(t.Y, b - 31);
      EXPECT_EQ(t.Colour, QStringLiteral("008000"));
      EXPECT_EQ(t.Height, 35);
    }
  }
  EXPECT_TRUE(one);
  EXPECT_TRUE(two);
  // Before 2000 the rows hold their numbers alone.
  for (const TText &t : Texts(Page(DiaryContext(2, 1999), diary).Log))
    EXPECT_NE(t.X, 50 + 152);
}

// Each of the three years places 13 December in a different row, found through the calendar
// helpers.
TEST(MonthlyDiary, TextsOfEveryDiaryYearFromItsEntries) {
  // Years past the ten-year table print the entries they are given, as any
  // diary year does: 13 December 2026 is slot 347, a Sunday in row 16 of the month.
  for (const int year : {2010, 2026, 2150}) {
    // Slot − 1, because DiaryYear is indexed from zero while CalDayOfYear counts from 1.
    DiaryYear texts;
    const int slot = CalDayOfYear(13, 12, year);
    texts[static_cast<std::size_t>(slot - 1)] = QStringLiteral("Carol concert");
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, 360);
    DrawMonthlyDiary(canvas, DiaryContext(12, year), texts,
                     [] { return QImage(8, 8, QImage::Format_RGB32); });
    // leading counts the rows before the 1st, so the 13th sits in row 2 + leading + 12 and b =
    // −267 − 63 × (leading + 12).
    const int leading = CalMonthStartWeekday(12, year, CalJan1Weekday(year));
    const int b = -50 - 217 - 63 * (leading + 13 - 1);
    bool found = false;
    for (const TText &t : Texts(canvas.Lines))
      found |= t.Text == QLatin1String("Carol concert") && t.X == 50 + 152 && t.Y == b - 18;
    EXPECT_TRUE(found) << year;
  }
}

// Feb 2009 in both styles. fills[1] covers row 8, where the 1st (a Sunday) falls, spanning x 135
// to 1935 and y −661 to −723 (one row less a unit). It is silver with style 0 and grey with style
// 1. DiaryPatternFile picks MyBrushBitmap.bmp only for style 1.
TEST(MonthlyDiary, ShadingByStyleFlagAndOldSystems) {
  for (const int style : {0, 1}) {
    TReportContext c = DiaryContext(2, 2009);
    c.StyleFlag = style;
    const QStringList log = Page(c).Log;
    // Five Saturdays silver, five Sundays silver or grey.
    const QStringList fills = Ops(log, QStringLiteral("FillRect"));
    EXPECT_EQ(fills.filter(QStringLiteral("brush=C0C0C0")).size(), style == 0 ? 10 : 5);
    EXPECT_EQ(fills.filter(QStringLiteral("brush=808080")).size(), style == 0 ? 0 : 5);
    EXPECT_EQ(fills[1], QStringLiteral("FillRect lo 135 %1 1935 %2 brush=%3")
                            .arg(-50 - 611)
                            .arg(-50 - 673)
                            .arg(style == 0 ? "C0C0C0" : "808080"));
    EXPECT_EQ(DiaryPatternFile(style), style == 1
                                           ? QStringLiteral("Backgrounds\\MyBrushBitmap.bmp")
                                           : QStringLiteral("Backgrounds\\MyBrushBitmap2.bmp"));
  }
  // With OSVersion 2 no pattern is loaded, and the empty rows are filled black instead: six before
  // the 1st and three after the 28th.
  TReportContext old = DiaryContext(2, 2009);
  old.OSVersion = 2;
  const TDiaryRun run = Page(old);
  EXPECT_EQ(run.Loads, 0);
  EXPECT_EQ(FilledRows(run.Log, QStringLiteral("000000")).size(), 6u + 3u);
}

// The first load succeeds and the second throws. The exception leaves DrawMonthlyDiary, yet the
// canvas brush must be back to solid with a null pattern, so the picture loaded first is not left
// attached to it.
TEST(MonthlyDiary, APatternThatDoesNotLoadIsReleased) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, 360);
  int calls = 0;
  const TReportContext c = DiaryContext(2, 2009);
  EXPECT_THROW(DrawMonthlyDiary(canvas, c, {},
                                [&calls]() -> QImage {
                                  if (++calls == 2)
                                    throw std::runtime_error("not a picture");
                                  return QImage(4, 4, QImage::Format_RGB32);
                                }),
               std::runtime_error);
  EXPECT_EQ(canvas.Brush.Style, TBrushStyle::Solid);
  EXPECT_TRUE(canvas.Brush.Pattern.isNull());
  EXPECT_EQ(calls, 2);
}

// The centred title "Diary 2005" is the last text, at height 120 and y −50, and its X comes from
// the canvas's own text width. The month name is the first text, 176 below the origin.
TEST(MonthlyDiary, TitleAndGrid) {
  TReportContext c = DiaryContext(2, 2005);
  c.Centre = true;
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, 360);
  DrawMonthlyDiary(canvas, c, {}, [] { return QImage(4, 4, QImage::Format_RGB32); });
  const auto texts = Texts(canvas.Lines);
  const TText &title = texts.back();
  EXPECT_EQ(title.Text, QStringLiteral("Diary 2005"));
  EXPECT_EQ(title.Height, 120);
  EXPECT_EQ(title.X, 50 + (2100 - canvas.TextWidth(title.Text)) / 2 - 65);
  EXPECT_EQ(title.Y, -50);
  // A 400-unit title starts at X + 785.
  EXPECT_EQ((2100 - 400) / 2 - 65, 785);
  // The month name centred on 1985 units, in navy.
  EXPECT_EQ(texts[0].Text, QStringLiteral("February"));
  EXPECT_EQ(texts[0].Y, -50 - 176);
  EXPECT_EQ(texts[0].Colour, QStringLiteral("000080"));
  // 4 verticals, 39 horizontals with 5 drawn three times, the line under the
  // last day, then the frame again (4 verticals and 2 horizontals).
  EXPECT_EQ(Ops(canvas.Lines, QStringLiteral("Line")).size(), 4u + 39u + 10u + 1u + 6u);
}

// Slot 60 is 1 March 2005 and slot 75 is the 16th. The 151-character entry splits at its space at
// 90. Each style is matched against its own stored log, and style 1 is also centred.
TEST(MonthlyDiary, GoldenPages) {
  TLegacyDiaryTable diary;
  diary.StoreLegacyEntry(2005, 60, QStringLiteral("Spring cleaning"));
  diary.StoreLegacyEntry(2005, 75, QString(90, 'q') + " " + QString(60, 'r'));
  for (const int style : {0, 1}) {
    TReportContext c = DiaryContext(3, 2005);
    c.StyleFlag = style;
    c.Centre = style == 1;
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, 360);
    DrawMonthlyDiary(canvas, c, diary.Year(2005),
                     [] { return QImage(8, 8, QImage::Format_RGB32); });
    ExpectGoldenLog(canvas.Lines, QStringLiteral("diary-2005-03-style%1.log").arg(style));
  }
}
