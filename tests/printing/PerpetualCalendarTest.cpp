#include "printing/layouts/PerpetualCalendar.h"

#include "GoldenLog.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// The texts of a page log with their positions.
struct TText {
  int X, Y;
  QString Text;
  QString Line;
};

std::vector<TText> Texts(const QStringList &log) {
  std::vector<TText> texts;
  for (const QString &line : log) {
    if (!line.startsWith(QLatin1String("TextOut")))
      continue;
    const QStringList parts = line.split(QLatin1Char(' '));
    const int open = line.indexOf(QLatin1Char('"'));
    const int close = line.indexOf(QLatin1String("\" font="));
    texts.push_back(
        {parts[2].toInt(), parts[3].toInt(), line.mid(open + 1, close - open - 1), line});
  }
  return texts;
}

QStringList Draw(int dpi, bool sunday) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, dpi);
  TReportContext context;
  context.Dpi = dpi;
  context.WeekStartsSunday = sunday;
  DrawPerpetualCalendar(canvas, context);
  return canvas.Lines;
}

} // namespace

TEST(PerpetualCalendar, YearTypes) {
  struct Case {
    int year, type;
  } const cases[] = {{1900, 0}, {2100, 8}, {2000, 11}, {1889, 2}, {2024, 1}, {2102, 12}};
  for (const Case &c : cases)
    EXPECT_EQ(PerpetualYearType(c.year), c.type) << c.year;
}

TEST(PerpetualCalendar, MonthLettersMatchTheCalendar) {
  auto row = [](int type) {
    QString letters;
    for (int m = 1; m <= 12; ++m)
      letters += PerpetualMonthLetter(type, m);
    return letters;
  };
  EXPECT_EQ(row(0), QStringLiteral("ADDGBEGCFADF"));
  EXPECT_EQ(row(1), QStringLiteral("ADEACFADGBEG"));
  // Every letter of the table, checked against the real weekday of the 1st of
  // each month of every year on the page.
  for (int year = kPerpetualFirstYear; year <= kPerpetualLastYear; ++year)
    for (int m = 1; m <= 12; ++m)
      ASSERT_EQ(PerpetualMonthLetter(PerpetualYearType(year), m),
                QChar('A' + QDate(year, m, 1).dayOfWeek() - 1))
          << year << "/" << m;
}

TEST(PerpetualCalendar, YearTableRows) {
  const std::vector<TPerpetualRow> table = PerpetualYearTable();
  ASSERT_EQ(table.size(), 38u);
  TPerpetualRow first{};
  first[2] = 1889;
  first[4] = 1890;
  first[6] = 1891;
  first[9] = 1892;
  first[12] = 1893;
  EXPECT_EQ(table[0], first);
  EXPECT_EQ(table[1][0], 1894);
  // Every year once, in the column of its type, rising through the rows; 2102
  // closes the last row.
  int expected = kPerpetualFirstYear;
  for (const TPerpetualRow &row : table)
    for (int c = 0; c < kPerpetualTypes; ++c)
      if (row[c] != 0) {
        EXPECT_EQ(row[c], expected);
        EXPECT_EQ(PerpetualYearType(row[c]), c) << row[c];
        ++expected;
      }
  EXPECT_EQ(expected, kPerpetualLastYear + 1);
  const TPerpetualRow &last = table.back();
  EXPECT_EQ(*std::max_element(last.begin(), last.end()), 2102);
}

TEST(PerpetualCalendar, MonthTableDepthAndLongLines) {
  for (int dpi : {300, 360}) {
    const int depth = dpi == 360 ? 720 : 480;
    const QStringList log = Draw(dpi, false);
    // The last horizontal line of the month table, and the two frame lines and the
    // 15 year-table columns all ending at the same depth.
    EXPECT_EQ(log.last(), QStringLiteral("Line lo 545 %1 1985 %1 pen=000000/1").arg(-2067 - depth));
    int longLines = 0;
    for (const QString &line : log)
      if (line.startsWith(QLatin1String("Line")) &&
          line.section(' ', 5, 5).toInt() == -2067 - depth &&
          line.section(' ', 2, 2) == line.section(' ', 4, 4))
        ++longLines;
    EXPECT_EQ(longLines, 15 + 2) << dpi;
    // Month rows r apart, their names and lengths at 551 and 1900.
    const std::vector<TText> texts = Texts(log);
    auto find = [&](const QString &text) {
      return std::find_if(texts.begin(), texts.end(),
                          [&](const TText &t) { return t.Text == text; });
    };
    EXPECT_EQ(find(QStringLiteral("Dec"))->Y, -2069 - depth / 12 * 11);
    EXPECT_EQ(find(QStringLiteral("Dec"))->X, 551);
    EXPECT_EQ(find(QStringLiteral("28/9"))->X, 1900);
    // 1889 in the first row of column 2, shifted inside its cell; 2000 in column 11.
    const int t = dpi == 360 ? -6 : -10, u = dpi == 360 ? 5 : 10;
    EXPECT_EQ(find(QStringLiteral("1889"))->X, 635 + 180 + u);
    EXPECT_EQ(find(QStringLiteral("1889"))->Y, -17 + t);
    EXPECT_EQ(find(QStringLiteral("1894"))->Y, -17 + t - 54);
    EXPECT_EQ(find(QStringLiteral("2000"))->X, 635 + 90 * 11 + u);
  }
}

TEST(PerpetualCalendar, PanelsByWeekStart) {
  struct Case {
    bool sunday;
    int panel;        // 0 "A" .. 6 "G"
    int dayOneColumn; // where day 1 stands in the panel's first row
    int lastRowDays;  // how many rows the panel's days take
  } const cases[] = {
      {false, 0, 0, 5}, // "A" Monday weeks: 1 January 2007 opens the panel
      {true, 6, 0, 5},  // "G" Sunday weeks: the December row is dropped
      {false, 6, 6, 6}, // "G" Monday weeks: day 1 on the Sunday column
      {true, 0, 1, 5},
  };
  for (const Case &c : cases) {
    const std::vector<TText> texts = Texts(Draw(300, c.sunday));
    const QString letter(QChar('A' + c.panel));
    auto it = std::find_if(texts.begin(), texts.end(), [&](const TText &t) {
      return t.Text == letter && t.Line.contains(QLatin1String(" h=67 "));
    });
    ASSERT_NE(it, texts.end());
    const TText &heading = *(it + 1);
    const TText &dayOne = *(it + 8);
    EXPECT_EQ(dayOne.Text, QStringLiteral("1"));
    EXPECT_EQ(heading.Y - dayOne.Y, 39) << letter.toStdString() << c.sunday;
    EXPECT_EQ(dayOne.X, 75 * c.dayOneColumn);
    // Only the 31 days of January are drawn.
    const TText &dayThirtyOne = *(it + 8 + 30);
    EXPECT_EQ(dayThirtyOne.Text, QStringLiteral("31"));
    EXPECT_EQ(dayOne.Y - dayThirtyOne.Y, 39 * (c.lastRowDays - 1));
    // Then the next panel's letter, or after "G" the month table.
    EXPECT_EQ((it + 39)->Text, c.panel < 6 ? QString(QChar('B' + c.panel)) : QStringLiteral("Jan"));
  }
}

TEST(PerpetualCalendar, GoldenPages) {
  struct Case {
    const char *file;
    int dpi;
    bool sunday;
  } const cases[] = {{"perpetual-300.log", 300, false}, {"perpetual-360.log", 360, true}};
  for (const Case &c : cases) {
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, c.dpi);
    TReportContext context;
    context.Dpi = c.dpi;
    context.WeekStartsSunday = c.sunday;
    context.Italic = c.sunday;
    context.XOffsetText = QStringLiteral("0.5");
    context.YOffsetText = QStringLiteral("0.5");
    DrawPerpetualCalendar(canvas, context);
    ExpectGoldenLog(canvas.Lines, QString::fromLatin1(c.file));
  }
}
