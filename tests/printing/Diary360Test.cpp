// The "Monthly Diary" page at 360 dpi.
#include "printing/layouts/Diary360.h"
#include "organiser/DiaryFiles.h"
#include "printing/layouts/DiaryText.h"

#include "GoldenLog.h"
#include "RecordedPage.h"

#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr int X = 75, Y = -100;

struct TDiaryPage : TRecordedPage {
  QStringList Loaded; // the pattern files asked for
  TDiaryPage() : TRecordedPage(360) {}
  // The fills of the month column's blank cells, top to bottom by drawing order.
  std::vector<const TPageOp *> BlankFills() const {
    std::vector<const TPageOp *> out;
    for (const TPageOp *op : Kind(TPageOpKind::FillRect))
      if (op->Brush.Style == TBrushStyle::Pattern || op->Brush.Color == kReportBlack)
        out.push_back(op);
    return out;
  }
  const TPageOp *TextAt(int x, int y) const {
    for (const TPageOp *op : Kind(TPageOpKind::TextOut))
      if (op->X1 == x && op->Y1 == y)
        return op;
    return nullptr;
  }
};

// A loader that records the names it was asked for and gives an 8 x 8 pattern.
TPatternLoader RecordingLoader(QStringList *loaded) {
  return [loaded](const QString &file) {
    if (loaded)
      loaded->append(file);
    QImage pattern(8, 8, QImage::Format_RGB32);
    pattern.fill(Qt::gray);
    return pattern;
  };
}

TReportContext DiaryContext(int month, int year) {
  TReportContext c;
  c.Dpi = 360;
  c.Month = month;
  c.Year = year;
  c.EventsYear = year;
  c.FontName = QStringLiteral("Arial");
  c.XOffsetText = QStringLiteral("0.75");
  c.YOffsetText = QStringLiteral("1");
  c.ReportColour = 0x0000FF;
  c.StyleFlag = 0;
  return c;
}

TLegacyDiaryTable FixtureDiary() {
  TLegacyDiaryTable table;
  QFile file(QStringLiteral(VELTRANO_PRINTING_DATA "/DIARY.TXT"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  table.Read(file.readAll());
  return table;
}

} // namespace

TEST(Diary360, DayRowsAndBlankCells) {
  struct Case {
    int month, year;
    int start; // the row of day 1
    int days;
    int leading, trailing;
  } const cases[] = {
      {6, 2009, 0, 30, 0, 7}, // from a Monday: no leading cells
      {2, 2010, 0, 28, 0, 9}, // 28 days from a Monday: rows 0..27
      {3, 2009, 6, 31, 6, 0}, // 31 days from a Sunday: ends in row 36
      {2, 2009, 6, 28, 6, 3}, // February 2009
      {9, 1752 + 1, 5, 30, 5, 2},
  };
  for (const Case &c : cases) {
    TDiaryPage page;
    DiaryYear diary;
    DrawDiary360(page.Canvas, DiaryContext(c.month, c.year), diary, RecordingLoader(&page.Loaded));
    const auto blanks = page.BlankFills();
    ASSERT_EQ(static_cast<int>(blanks.size()), c.leading + c.trailing) << c.month << "/" << c.year;
    for (int k = 0; k < c.leading; ++k) {
      EXPECT_EQ(blanks[static_cast<std::size_t>(k)]->X1, X + 86);
      EXPECT_EQ(blanks[static_cast<std::size_t>(k)]->Y1, Y - 260 - 70 * k);
      EXPECT_EQ(blanks[static_cast<std::size_t>(k)]->Y2, Y - 330 - 70 * k);
    }
    for (int k = 0; k < c.trailing; ++k) {
      const TPageOp &fill = *blanks[static_cast<std::size_t>(c.leading + k)];
      EXPECT_EQ(fill.X1, X + 85);
      EXPECT_EQ(fill.Y1, Y - 260 - 70 * (c.start + c.days + k));
    }
    // The day numbers in the report colour, one a row from the weekday of the 1st.
    for (int n = 1; n <= c.days; ++n) {
      const TPageOp *number = page.TextAt(X + 92, Y - 275 - 70 * (c.start + n - 1));
      ASSERT_NE(number, nullptr) << n;
      EXPECT_EQ(number->Text, QString::number(n));
      EXPECT_EQ(number->Font.Color, 0x0000FFu);
      EXPECT_EQ(number->Font.Height(), 35); // 7 points at 360 dpi
      EXPECT_EQ(number->Brush.Style, TBrushStyle::Solid);
      EXPECT_EQ(number->Brush.Color, 0xFFFFFFu); // on white, also in a shaded row
    }
    EXPECT_EQ(page.TextAt(X + 92, Y - 275 - 70 * (c.start + c.days)), nullptr);
    // The pattern is loaded for each pass, also for a pass without rows.
    EXPECT_EQ(page.Loaded, QStringList({QStringLiteral("Backgrounds\\MyBrushBitmap2.bmp"),
                                        QStringLiteral("Backgrounds\\MyBrushBitmap2.bmp")}));
    // The line under the last day.
    bool under = false;
    for (const TPageOp *l : page.Kind(TPageOpKind::Line))
      under |= l->X1 == X + 84 && l->Y1 == Y - 260 - 70 * (c.start + c.days) && l->X2 == X + 1975;
    EXPECT_TRUE(under);
  }
}

TEST(Diary360, TextsOfTheDiaryYearsOnly) {
  // The entries given are those of the texts' year; every diary year prints them.
  const DiaryYear diary = FixtureDiary().Year(2009);
  struct Case {
    int year;
    bool texts;
  } const cases[] = {{2009, true}, {2010, true}, {2026, true}, {2150, true}, {1999, false}};
  for (const Case &c : cases) {
    TDiaryPage page;
    DrawDiary360(page.Canvas, DiaryContext(2, c.year), diary, RecordingLoader(nullptr));
    int written = 0;
    for (const TPageOp *op : page.Kind(TPageOpKind::TextOut)) {
      if (op->X1 != X + 152)
        continue;
      // 5 points; a line too wide for its row at 5 points is set in 4 (here text
      // is measured at 0.6 of the height a letter).
      EXPECT_EQ(op->Font.Height(), op->Text.size() * 15 <= kDiaryLineWidth ? 25 : 20);
      if (!c.texts) {
        EXPECT_EQ(op->Text, QStringLiteral(" ")) << c.year;
      }
      written += op->Text.startsWith(QStringLiteral("01 Feb: "));
    }
    EXPECT_EQ(written, c.texts ? 1 : 0) << c.year;
  }
  // February 2009 from its Sunday, row 6: the texts of 2009, not of 2008.
  TDiaryPage page;
  DrawDiary360(page.Canvas, DiaryContext(2, 2009), diary, RecordingLoader(nullptr));
  const auto row = [](int day) { return 6 + day - 1; };
  EXPECT_TRUE(
      page.TextAt(X + 152, Y - 264 - 70 * row(1))->Text.startsWith(QStringLiteral("01 Feb: ")));
  // 127 characters on one line; 128 on two; none of the 140 without a blank on the first.
  EXPECT_EQ(page.TextAt(X + 152, Y - 264 - 70 * row(2))->Text.size(), 127);
  EXPECT_EQ(page.TextAt(X + 152, Y - 296 - 70 * row(2)), nullptr);
  EXPECT_EQ(page.TextAt(X + 152, Y - 264 - 70 * row(3))->Text.size(), 123);
  EXPECT_EQ(page.TextAt(X + 152, Y - 296 - 70 * row(3))->Text, QStringLiteral("ddddd"));
  EXPECT_EQ(page.TextAt(X + 152, Y - 264 - 70 * row(5))->Text, QString());
  EXPECT_EQ(page.TextAt(X + 152, Y - 296 - 70 * row(5))->Text.size(), 140);
  EXPECT_FALSE(page.TextAt(X + 152, Y - 264 - 70 * row(6))->Text.contains(QStringLiteral("2008")));
}

TEST(Diary360, ShadingPatternsAndOldSystems) {
  struct Case {
    int style;
    int os;
    TColor sunday;
    const char *pattern; // nullptr: solid black, nothing loaded
  } const cases[] = {
      {0, 6, kReportSilver, "Backgrounds\\MyBrushBitmap2.bmp"},
      {1, 6, kReportGrey, "Backgrounds\\MyBrushBitmap.bmp"},
      {1, 3, kReportGrey, "Backgrounds\\MyBrushBitmap.bmp"},
      {0, 2, kReportSilver, nullptr},
      {1, 0, kReportGrey, nullptr},
  };
  for (const Case &c : cases) {
    TDiaryPage page;
    TReportContext context = DiaryContext(2, 2009);
    context.StyleFlag = c.style;
    context.OSVersion = c.os;
    DiaryYear diary;
    DrawDiary360(page.Canvas, context, diary, RecordingLoader(&page.Loaded));
    const auto fills = page.Kind(TPageOpKind::FillRect);
    // Five weeks of a Saturday and a Sunday row first.
    for (int b = 0; b < 5; ++b) {
      const TPageOp &saturday = *fills[static_cast<std::size_t>(2 * b)];
      const TPageOp &sunday = *fills[static_cast<std::size_t>(2 * b + 1)];
      EXPECT_EQ(saturday.Brush.Color, kReportSilver);
      EXPECT_EQ(saturday.Y1, Y - 610 - 490 * b);
      EXPECT_EQ(sunday.Brush.Color, c.sunday);
      EXPECT_EQ(sunday.Y1, Y - 680 - 490 * b);
      EXPECT_EQ(sunday.Y2, Y - 749 - 490 * b);
    }
    const auto blanks = page.BlankFills();
    ASSERT_EQ(blanks.size(), 9u);
    for (const TPageOp *fill : blanks)
      EXPECT_EQ(fill->Brush.Style, c.pattern ? TBrushStyle::Pattern : TBrushStyle::Solid);
    if (c.pattern)
      EXPECT_EQ(page.Loaded,
                QStringList({QString::fromLatin1(c.pattern), QString::fromLatin1(c.pattern)}));
    else
      EXPECT_TRUE(page.Loaded.isEmpty());
    // The pattern is let go after each pass: the day texts stand on plain white.
    for (const TPageOp *op : page.Kind(TPageOpKind::TextOut))
      EXPECT_EQ(op->Brush.Style, TBrushStyle::Solid);
  }
}

TEST(Diary360, ThickLinesUnderSundaysAndTheTitle) {
  TDiaryPage page;
  TReportContext context = DiaryContext(3, 2009);
  context.Centre = true;
  DiaryYear diary;
  DrawDiary360(page.Canvas, context, diary, RecordingLoader(nullptr));
  // Every y with a full-width line, counted.
  std::map<int, int> strokes;
  for (const TPageOp *l : page.Kind(TPageOpKind::Line))
    if (l->X1 == X && l->X2 == X + 1975 && l->Y1 == l->Y2)
      ++strokes[l->Y1];
  for (int i = 1; i <= 39; ++i) {
    const int y = Y - 190 - 70 * (i - 1);
    const bool thick = i == 9 || i == 16 || i == 23 || i == 30 || i == 37;
    const int again = i == 1 || i == 2 ? 1 : 0; // the closing lines at the top
    EXPECT_EQ(strokes[y], 1 + again) << "line " << i;
    EXPECT_EQ(strokes[y - 1], thick ? 1 : 0) << "line " << i;
    EXPECT_EQ(strokes[y + 1], thick ? 1 : 0) << "line " << i;
  }
  // "Diary 2009": 10 characters of 72 units (24 points at 360 dpi):
  // (2100 - 720) div 2 - 65.
  const TPageOp *title = page.TextAt(X + 625, Y);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Text, QStringLiteral("Diary 2009"));
  // The heading centred on 1985: "March" is 5 x 30.
  EXPECT_NE(page.TextAt(X + (1985 - 150) / 2, Y - 195), nullptr);
  // Weekday labels down both sides, Monday first.
  EXPECT_EQ(page.TextAt(X + 10, Y - 270)->Text, QStringLiteral("Mo"));
  EXPECT_EQ(page.TextAt(X + 1896, Y - 270 - 70 * 35)->Text, QStringLiteral("Mo"));
  EXPECT_EQ(page.TextAt(X + 1896, Y - 270 - 70 * 36)->Text, QStringLiteral("Tu"));
  EXPECT_EQ(page.TextAt(X + 10, Y - 270 - 70 * 6)->Text, QStringLiteral("Su"));
}

TEST(Diary360, AFailingPatternLeavesNoPatternOnTheBrush) {
  TDiaryPage page;
  const TPatternLoader failing = [](const QString &file) -> QImage {
    throw std::runtime_error(("Unable to read the picture " + file).toStdString());
  };
  DiaryYear diary;
  EXPECT_THROW(DrawDiary360(page.Canvas, DiaryContext(2, 2009), diary, failing),
               std::runtime_error);
  EXPECT_NE(page.Canvas.Brush.Style, TBrushStyle::Pattern);
  EXPECT_TRUE(page.BlankFills().empty());
}

TEST(Diary360, GoldenPages) {
  const DiaryYear diary = FixtureDiary().Year(2009);
  struct Case {
    const char *file;
    int month, year, style;
    bool italic, centre;
  } const cases[] = {
      {"diary360-2009-02.log", 2, 2009, 0, false, true},
      {"diary360-2009-03.log", 3, 2009, 1, true, false},
  };
  for (const Case &c : cases) {
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, 360);
    TReportContext context = DiaryContext(c.month, c.year);
    context.StyleFlag = c.style;
    context.Italic = c.italic;
    context.Centre = c.centre;
    DrawDiary360(canvas, context, diary, RecordingLoader(nullptr));
    ExpectGoldenLog(canvas.Lines, QString::fromLatin1(c.file));
  }
}
