/*
 * Tests the gazette page with a side view by drawing it onto a logging canvas and checking the
 * recorded text, fill, line and picture operations. Context builds one fixed report setup in which
 * only month, year and resolution vary. Page prepares a canvas at the context's dpi, draws the
 * page with the chosen lower half and a scripted astronomy library, and returns the canvas's log
 * lines. Expected places are written as sums from the origin, 50 units right and 50 down, so each
 * term names one step of the layout. Both lower halves, View and Events, are checked wherever the
 * page differs between them.
 */
#include "printing/layouts/GazetteWithView.h"
#include "AstroReportSupport.h"
#include "astrotexts/ScriptedAstroEntries.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using astroreport::At;
using astroreport::Ops;
using astroreport::Texts;
using astroreport::TText;

// The offsets "0.5" become the 50-unit origin, since the tests scale inch offsets by 100 (as the
// list test's x0 does). Arial, daylight type 2 and the Great Britain scheme stay fixed in every
// test.
TReportContext Context(int month, int year, int dpi = 300) {
  TReportContext c;
  c.Dpi = dpi;
  c.Year = year;
  c.Month = month;
  c.FontName = QStringLiteral("Arial");
  c.XOffsetText = QStringLiteral("0.5");
  c.YOffsetText = QStringLiteral("0.5");
  c.Home.DaylightType = 2;
  c.SchemeName = QStringLiteral("Great Britain");
  // The month picture and the four phase marks are blank images, so only their sizes reach the
  // log.
  c.MonthPicture = QImage(40, 30, QImage::Format_RGB32);
  // Each mark kind gets its own width, 20 to 23, so the size in a recorded Draw shows which kind
  // was drawn: kind 3 logs as 23x20 and kind 0 as 20x20.
  for (size_t kind = 0; kind < 4; ++kind)
    c.PhaseMarks[kind] = QImage(static_cast<int>(20 + kind), 20, QImage::Format_RGB32);
  return c;
}

// PrepareReportCanvas has to run before drawing so the canvas works at the context's dpi. The
// library defaults to empty for tests that need no phases.
QStringList Page(const TReportContext &c, TGazetteLower lower,
                 const TScriptedAstroEntries &lib = {}) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, c.Dpi);
  DrawGazetteWithView(canvas, c, lib, lower);
  return canvas.Lines;
}

} // namespace

// December 2024 tests the year boundary, where the side lists must be November 2024 and January
// 2025. January 2025 tests the other end, where the left list must be December 2024.
TEST(GazetteWithView, TheYearsEndsAndTheHeaders) {
  // December 2024: November on the left, January 2025 on the right.
  const auto view = Texts(Page(Context(12, 2024), TGazetteLower::View));
  int nov = 0, jan = 0;
  for (const TText &t : view) {
    // Counting, rather than finding one match, also fails if a header is drawn twice at the header
    // height of 97 above the origin.
    nov += t.Text == QLatin1String("NOV") && t.Y == -50 - 97 ? 1 : 0;
    jan += t.Text == QLatin1String("JAN") && t.Y == -50 - 97 ? 1 : 0;
  }
  EXPECT_EQ(nov, 1);
  EXPECT_EQ(jan, 1);
  // Both side lists put their numbers 145 units in from their left edges, at 50 and 50 + 1740.
  // Each count is the day count of its month.
  EXPECT_EQ(At(view, 50 + 145).size(), 30u);        // November's numbers
  EXPECT_EQ(At(view, 50 + 1740 + 145).size(), 31u); // January's
  // The title: 28 points, y +20 in b, +16 in e.
  EXPECT_EQ(view[0].Text, QStringLiteral("December 2024"));
  // The title's y offset depends on the lower half: +20 in View and +16 in Events.
  EXPECT_EQ(view[0].Y, -50 + 20);
  const auto events = Texts(Page(Context(1, 2025), TGazetteLower::Events));
  EXPECT_EQ(events[0].Y, -50 + 16);
  int dec = 0;
  for (const TText &t : events)
    dec += t.Text == QLatin1String("DEC") ? 1 : 0;
  EXPECT_EQ(dec, 1);
}

// February 2026 begins on a Sunday, so weekend shading can be checked from the first row.
// Side-list rows are 42 units apart and start 170 below the origin, so day 28 stands at -50 - 170
// - 42 × 27 = -1404.
TEST(GazetteWithView, SideListsShadeWeekendsAndFillTheRowAfter) {
  // March 2026: February 2026 (28 days, 1st a Sunday) on the left.
  for (const TGazetteLower lower : {TGazetteLower::View, TGazetteLower::Events}) {
    const QStringList log = Page(Context(3, 2026), lower);
    const auto texts = Texts(log);
    // All side-list numbers share x 50 + 145, which separates them from the day columns.
    const auto numbers = At(texts, 50 + 145);
    ASSERT_EQ(numbers.size(), 28u);
    EXPECT_EQ(numbers.back().Y, -50 - 170 - 42 * 27);
    EXPECT_EQ(numbers[0].Colour, QStringLiteral("FF0000")); // Sunday the 1st
    // Row one runs from -220 to -262 (Sunday the 1st) and row seven from -220 - 42 × 6 = -472 to
    // -514 (Saturday the 7th). Each is filled with its own shade, across the list's width from 50
    // to 250.
    EXPECT_TRUE(
        log.join('\n').contains(QStringLiteral("FillRect lo 50 -220 250 -262 brush=808080")));
    EXPECT_TRUE(
        log.join('\n').contains(QStringLiteral("FillRect lo 50 -472 250 -514 brush=C0C0C0")));
    // April 2026 (30 days) on the right: the 31st row white in e only.
    const QString white = QStringLiteral("FillRect lo 1790 %1 1990 %2 brush=FFFFFF")
                              .arg(-50 - 170 - 42 * 30)
                              .arg(-50 - 170 - 42 * 31);
    // The right list's 31st row runs from -50 - 170 - 42 × 30 = -1480 to -1522. April has only 30
    // days, so only Events paints that row white.
    EXPECT_EQ(log.join('\n').contains(white), lower == TGazetteLower::Events);
    // Fixed English two-letter names.
    EXPECT_EQ(At(texts, 50 + 7)[0].Text, QStringLiteral("Su"));
    // The day columns' texts stand on white, whatever colour the side list ended on.
    for (const TText &t : At(texts, 50 + 247))
      EXPECT_TRUE(t.Colour == QLatin1String("FF0000") || t.Colour == QLatin1String("000000"));
    // x 297 is 50 + 247, the day columns' number place. Every text there must carry a white opaque
    // background, whatever shade the side list drew last.
    for (const QString &line : log.filter(QRegularExpression("^TextOut lo 297 ")))
      EXPECT_TRUE(line.endsWith(QLatin1String("opaque=FFFFFF"))) << line.toStdString();
    // Bottom edges -1515 (b) and -1514 (e).
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("Line lo 50 -220 50 %1 pen=000000")
                                            .arg(lower == TGazetteLower::Events ? -1564 : -1565)));
  }
}

// March 2025 with five scripted phase entries and two events. It checks phase marks in the two day
// columns, an event in its day row and an out-of-month record kept to the list.
TEST(GazetteWithView, DayColumnsEventsAndMarks) {
  TScriptedAstroEntries lib;
  // The second number of each entry picks the mark, as the 23x20 draw for day 16 and the 20x20
  // draw for day 17 show.
  lib.Phases[{2025, 3}] =
      MakePhases({{6, 1, 16, 31}, {14, 2, 6, 54}, {16, 3, 1, 0}, {17, 0, 2, 0}, {29, 0, 10, 58}},
                 {5, 1, 2, 15}, 4, 2025);
  TReportContext c = Context(3, 2025);
  // The record's fields are name, weekday text, day text, month text, day, month and a trailing
  // zero. This record falls on 5 March, so it must appear in its day row as well as in the list.
  c.Events.Records[1] = {QStringLiteral("Fifth"),
                         QStringLiteral("Wed"),
                         QStringLiteral("05"),
                         QStringLiteral("Mar"),
                         5,
                         3,
                         0};
  // Day 32 of month 12 with non-matching texts matches no day of the page, so the record may
  // appear only in the list.
  c.Events.Records[2] = {QStringLiteral("Elsewhere"),
                         QStringLiteral("N/A"),
                         QStringLiteral(">>"),
                         QStringLiteral("2027"),
                         32,
                         12,
                         0};
  const QStringList log = Page(c, TGazetteLower::Events, lib);
  const QStringList draws = Ops(log, QStringLiteral("Draw"));
  // Five entries give exactly five picture draws, so no phase is drawn twice or dropped.
  ASSERT_EQ(draws.size(), 5u);
  // Day 16 in the left column's last row, day 17 at the right column's top.
  EXPECT_TRUE(draws.contains(QStringLiteral("Draw lo %1 %2 picture=23x20")
                                 .arg(50 + 350 + 535)
                                 .arg(-50 - 172 - 84 * 15 - 65)));
  // Day 17 opens the right column, which starts at 1100, so its mark is on the column's first row.
  EXPECT_TRUE(draws.contains(
      QStringLiteral("Draw lo %1 %2 picture=20x20").arg(50 + 1100 + 535).arg(-50 - 172 - 65)));
  const auto texts = Texts(log);
  int fifth = 0, elsewhere = 0;
  for (const TText &t : texts) {
    // Only the day-row copy is 21 high, which tells it apart from the list copy. Day 5 is row 4 of
    // the left column, and the name starts 7 units into it.
    if (t.Text == QLatin1String("Fifth") && t.Height == 21) {
      ++fifth;
      EXPECT_EQ(t.X, 50 + 357);
      EXPECT_EQ(t.Y, -50 - 172 - 84 * 4 - 49);
      EXPECT_EQ(t.Colour, QStringLiteral("000080"));
    }
    elsewhere += t.Text == QLatin1String("Elsewhere") ? 1 : 0;
  }
  EXPECT_EQ(fifth, 1);
  EXPECT_EQ(elsewhere, 1); // in the list only, never in a day row
  // The second record must produce exactly one text reading ">2027".
  int far = 0;
  for (const TText &t : texts)
    far += t.Text == QLatin1String(">2027") ? 1 : 0;
  EXPECT_EQ(far, 1);
  // Day numbers 1..16 and 17..31, 18 points.
  EXPECT_EQ(At(texts, 50 + 247).size(), 16u);
  EXPECT_EQ(At(texts, 50 + 997).size(), 15u);
  EXPECT_EQ(At(texts, 50 + 997)[0].Y, -50 - 160);
}

// Fills the Events list with 27 records at two resolutions and left offsets. step is the list's
// row spacing at each dpi: 38 at 300 and 46 at 360.
TEST(GazetteWithView, SchemeCentredAndListRows) {
  struct Case {
    int dpi;
    const char *left;
    int step;
  } const cases[] = {{300, "0.5", 38}, {360, "3", 46}};
  for (const Case &c : cases) {
    TReportContext context = Context(2, 2025, c.dpi);
    context.XOffsetText = QString::fromLatin1(c.left);
    // All records fall on 3 February, so each name is also printed in its day row at another
    // height.
    for (int k = 1; k <= 27; ++k)
      context.Events.Records[static_cast<size_t>(k)] = {QStringLiteral("E%1").arg(k),
                                                        QStringLiteral("Mon"),
                                                        QStringLiteral("03"),
                                                        QStringLiteral("Feb"),
                                                        3,
                                                        2,
                                                        0};
    const auto texts = Texts(Page(context, TGazetteLower::Events));
    // The inch offset is scaled by 100: "0.5" gives 50 and "3" gives 300.
    const int x0 = static_cast<int>(QString::fromLatin1(c.left).toDouble() * 100);
    for (const TText &t : texts) {
      if (t.Text.startsWith(QLatin1String("Scheme: "))) {
        // The scheme line is centred on a 2060-wide page using the fixed measure of 0.6 × height
        // per character, truncated to an integer, and it stands 1530 below the origin.
        EXPECT_EQ(t.X, (2060 - static_cast<int>(0.6 * t.Height * t.Text.size())) / 2);
        EXPECT_EQ(t.Y, -50 - 1530);
      }
      // List entries are 9 points converted by MulDiv at the page's dpi. Any other height is a
      // day-row copy and is skipped.
      if (t.Height != MulDiv(9, c.dpi, 72))
        continue; // the same names in their day rows
      // The left list column holds 25 entries, so E25 is row 24, at x0 + 285 and 1610 + 24 × step
      // below the origin. E26 starts the right column, 1000 further right, on the top row.
      if (t.Text == QLatin1String("E25")) {
        EXPECT_EQ(t.X, x0 + 285);
        EXPECT_EQ(t.Y, -50 - 1610 - 24 * c.step);
      }
      if (t.Text == QLatin1String("E26")) {
        EXPECT_EQ(t.X, x0 + 1000 + 285);
        EXPECT_EQ(t.Y, -50 - 1610);
      }
    }
  }
}

// The view picture's bottom edge depends on dpi: 2850 below the origin at 360 and 2600 at 300.
// Four golden logs then fix every operation for both lower halves at both resolutions.
TEST(GazetteWithView, PictureAndGoldenPages) {
  EXPECT_TRUE(Page(Context(5, 2025, 360), TGazetteLower::View)[0].startsWith(
      QStringLiteral("StretchDraw lo 50 -1625 2000 -2900")));
  EXPECT_TRUE(Page(Context(5, 2025, 300), TGazetteLower::View)[0].startsWith(
      QStringLiteral("StretchDraw lo 50 -1625 2000 -2650")));
  struct Case {
    const char *file;
    TGazetteLower lower;
    int dpi;
  } const cases[] = {{"gazette-view-300.log", TGazetteLower::View, 300},
                     {"gazette-view-360.log", TGazetteLower::View, 360},
                     {"gazette-events-300.log", TGazetteLower::Events, 300},
                     {"gazette-events-360.log", TGazetteLower::Events, 360}};
  for (const Case &c : cases) {
    TScriptedAstroEntries lib;
    // Four January phases and one entry for the next month, plus events on the 1st and the 25th.
    // Together they give the golden logs marks, day rows and list entries.
    lib.Phases[{2025, 1}] = MakePhases(
        {{6, 1, 23, 56}, {13, 2, 22, 27}, {21, 3, 20, 31}, {29, 0, 12, 36}}, {5, 1, 8, 2}, 2, 2025);
    TReportContext context = Context(1, 2025, c.dpi);
    context.Events.Records[1] = {QStringLiteral("New Year's Day"),
                                 QStringLiteral("Wed"),
                                 QStringLiteral("01"),
                                 QStringLiteral("Jan"),
                                 1,
                                 1,
                                 0};
    context.Events.Records[2] = {QStringLiteral("Burns Night"),
                                 QStringLiteral("Sat"),
                                 QStringLiteral("25"),
                                 QStringLiteral("Jan"),
                                 25,
                                 1,
                                 0};
    // If VELTRANO_UPDATE_GOLDEN is set, this rewrites the golden file instead of comparing against
    // it.
    ExpectGoldenLog(Page(context, c.lower, lib), QString::fromLatin1(c.file));
  }
}

// In February 2025 the right day column ends at row 12 (day 28). The left side list shows
// January's 31 days.
TEST(GazetteWithView, ShortFebruaryLongSideListAndNoEvents) {
  // February 2025: days 17..28 fill 12 rows of the right column; January (31 days)
  // fills 31 of the left list's 32 rows and the 32nd is whitened in e.
  for (const TGazetteLower lower : {TGazetteLower::View, TGazetteLower::Events}) {
    const QStringList log = Page(Context(2, 2025), lower);
    const auto texts = Texts(log);
    const auto right = At(texts, 50 + 997);
    // ASSERT, because the next line indexes the last element.
    ASSERT_EQ(right.size(), 12u);
    EXPECT_EQ(right.back().Text, QStringLiteral("28"));
    EXPECT_EQ(At(texts, 50 + 145).size(), 31u);
    // The 32nd row runs from -50 - 170 - 42 × 31 = -1522 to -1564. In Events it is painted white
    // because January has no 32nd day.
    const QString white = QStringLiteral("FillRect lo 50 %1 250 %2 brush=FFFFFF")
                              .arg(-50 - 170 - 42 * 31)
                              .arg(-50 - 170 - 42 * 32);
    EXPECT_EQ(log.join('\n').contains(white), lower == TGazetteLower::Events);
    // No active events: the scheme line alone under the columns.
    int below = 0;
    for (const TText &t : texts)
      below += t.Y < -50 - 1515 ? 1 : 0;
    EXPECT_EQ(below, lower == TGazetteLower::Events ? 1 : 0);
  }
}

// 27 March 2005 at both resolutions and both lower halves, with two events on one day. They must
// be joined into a single text in the day row, not drawn over each other.
TEST(GazetteWithView, TwoEventsOfOneDayAreBothReadable) {
  // 27 March 2005: Easter Sunday and the start of summer time.
  for (const int dpi : {300, 360}) {
    for (const TGazetteLower lower : {TGazetteLower::View, TGazetteLower::Events}) {
      TReportContext c = Context(3, 2005, dpi);
      c.Events.Records[1] = {QStringLiteral("Easter Sunday"),
                             QStringLiteral("Sun"),
                             QStringLiteral("27"),
                             QStringLiteral("Mar"),
                             27,
                             3,
                             0};
      c.Events.Records[2] = {QStringLiteral("Summer Time Begins"),
                             QStringLiteral("Sun"),
                             QStringLiteral("27"),
                             QStringLiteral("Mar"),
                             27,
                             3,
                             0};
      const auto texts = Texts(Page(c, lower));
      // Day 27 is row 10 of the right column, which starts at day 17. The text's y is -50 - 172 -
      // 840 - 50 = -1112, and its x is 7 units into the column at 1100.
      const int rowY = -50 - 172 - 84 * (27 - 17) - 50;
      std::vector<TText> inRow;
      for (const TText &t : texts)
        if (t.X == 50 + 1100 + 7 && t.Y == rowY)
          inRow.push_back(t);
      // Exactly one text at that spot means the two names were merged rather than printed twice.
      ASSERT_EQ(inRow.size(), 1u) << dpi;
      EXPECT_EQ(inRow[0].Text, QStringLiteral("Easter Sunday, Summer Time Begins")) << dpi;
    }
  }
}

TEST(GazetteWithView, ALongEventLineIsSetSmallerBeforeItIsCut) {
  // 5 points at 360 dpi are 25 units high, 15 units a character by the fixed
  // measure: 38 characters do not fit the 518 units before the phase mark's
  // place, but do at 4 points (12 units a character); 60 do not fit even then.
  struct Case {
    QString second;
    int height;
    bool whole;
  } const cases[] = {
      {QStringLiteral("Summer Time Begins (01:00 GMT)"), 20, true},
      {QStringLiteral("A very long second event name that runs on and on"), 20, false},
      {QStringLiteral("Short"), 25, true},
  };
  for (const Case &c : cases) {
    TReportContext context = Context(3, 2005, 360);
    context.Events.Records[1] = {QStringLiteral("Easter"),
                                 QStringLiteral("Sun"),
                                 QStringLiteral("27"),
                                 QStringLiteral("Mar"),
                                 27,
                                 3,
                                 0};
    context.Events.Records[2] = {
        c.second, QStringLiteral("Sun"), QStringLiteral("27"), QStringLiteral("Mar"), 27, 3, 0};
    const auto texts = Texts(Page(context, TGazetteLower::View));
    const int rowY = -50 - 172 - 84 * (27 - 17) - 50;
    int found = 0;
    for (const TText &t : texts) {
      if (t.X != 50 + 1100 + 7 || t.Y != rowY)
        continue;
      ++found;
      EXPECT_EQ(t.Height, c.height) << c.second.toStdString();
      EXPECT_EQ(t.Text == QStringLiteral("Easter, ") + c.second, c.whole) << t.Text.toStdString();
      // Whatever height is chosen, the printed text's fixed measure stays within 518. For example,
      // "Easter, Short" is 13 × 25 × 6 / 10 = 195.
      EXPECT_LE(t.Text.size() * t.Height * 6 / 10, 518) << t.Text.toStdString();
    }
    EXPECT_EQ(found, 1) << c.second.toStdString();
  }
}
