/*
 * Tests the Gazette month page and its helper functions. Most tests build a context with
 * GazetteContext, render it through Page onto a log canvas at 300 or 360 dpi, and parse the
 * recorded lines with the shared Texts, At and Ops helpers. They then check the positions,
 * heights, colours and counts of text, line, fill and picture operations. Other tests call
 * GazetteMonths, AsciiCapitals and GazetteEventLine directly, and GoldenPages compares whole logs
 * with stored files.
 */
#include "printing/layouts/Gazette.h"
#include "AstroReportSupport.h"
#include "astrotexts/ScriptedAstroEntries.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using astroreport::At;
using astroreport::Ops;
using astroreport::Texts;
using astroreport::TText;

// The four phase marks are 30, 31, 32 and 33 units wide, so the picture size in a Draw line shows
// which phase kind was drawn. Dpi is left unset here; GoldenPages sets it.
TReportContext GazetteContext(int month, int year) {
  TReportContext c;
  c.Year = year;
  c.Month = month;
  c.FontName = QStringLiteral("Arial");
  c.XOffsetText = QStringLiteral("0.5");
  c.YOffsetText = QStringLiteral("0.5");
  c.Home.DaylightType = 2;
  for (size_t kind = 0; kind < 4; ++kind)
    c.PhaseMarks[kind] = QImage(static_cast<int>(30 + kind), 30, QImage::Format_RGB32);
  return c;
}

// The at360 flag picks both the canvas resolution and the layout's own 360-dpi branch; the context
// is passed on unchanged.
QStringList Page(const TReportContext &c, const TScriptedAstroEntries &lib, bool at360) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, at360 ? 360 : 300);
  DrawGazette(canvas, c, lib, at360);
  return canvas.Lines;
}

} // namespace

// The cases cross the year both ways: January's previous month is December of the year before, and
// December's next is January of the year after. March 2024 checks that leap February has 29 days.
TEST(Gazette, MonthsAroundTheShownOne) {
  struct Case {
    int month, year;
    int prevMonth, prevYear, prevDays, nextMonth, nextYear, nextDays;
  } const cases[] = {{1, 2025, 12, 2024, 31, 2, 2025, 28},
                     {12, 2025, 11, 2025, 30, 1, 2026, 31},
                     {3, 2024, 2, 2024, 29, 4, 2024, 30}};
  for (const Case &c : cases) {
    const TGazetteMonths m = GazetteMonths(c.month, c.year);
    EXPECT_EQ(m.Previous.Month, c.prevMonth);
    EXPECT_EQ(m.Previous.Year, c.prevYear);
    EXPECT_EQ(m.Previous.Days, c.prevDays);
    EXPECT_EQ(m.Next.Month, c.nextMonth);
    EXPECT_EQ(m.Next.Year, c.nextYear);
    EXPECT_EQ(m.Next.Days, c.nextDays);
  }
  // September 2025 starts on a Monday: day 17 is a Wednesday.
  const TGazetteMonth september = GazetteMonths(9, 2025).Shown;
  // First is day 1's weekday counted from Monday as 0, so Weekday(17) is (0 + 16) mod 7 = 2, a
  // Wednesday. Day 6 is the first Saturday.
  EXPECT_EQ(september.First, 0);
  EXPECT_EQ(september.Weekday(17), 2);
  EXPECT_TRUE(september.Weekend(6));
  EXPECT_FALSE(september.Weekend(5));
}

TEST(Gazette, CapitalsForAToZOnly) {
  // Only a to z are raised; é and ä stay as they are.
  EXPECT_EQ(AsciiCapitals(QStringLiteral("déc.")), QStringLiteral("DéC."));
  EXPECT_EQ(AsciiCapitals(QStringLiteral("Mär")), QStringLiteral("MäR"));
  EXPECT_EQ(AsciiCapitals(QStringLiteral("Jan")), QStringLiteral("JAN"));
}

TEST(Gazette, StripsColumnsAndLines) {
  // January 2025 at 300 dpi with no phase entries, so the left strip shows December 2024 and the
  // right one February 2025. Every x is counted from 50.
  const QStringList log = Page(GazetteContext(1, 2025), TScriptedAstroEntries{}, false);
  const auto texts = Texts(log);
  // The strips' captions: DEC on the left, FEB on the right, 13 points.
  EXPECT_EQ(At(texts, 50 + 7).front().Text, QStringLiteral("Su")); // Sunday 1 December 2024
  EXPECT_EQ(At(texts, 50 + 7).front().Colour, QStringLiteral("FF0000"));
  int dec = 0, feb = 0;
  for (const TText &t : texts) {
    dec += t.Text == QLatin1String("DEC") ? 1 : 0;
    feb += t.Text == QLatin1String("FEB") ? 1 : 0;
  }
  EXPECT_EQ(dec, 1);
  EXPECT_EQ(feb, 1);
  // 31 rows on the left, 28 on the right: numbers at X + 122 and X + 1862.
  EXPECT_EQ(At(texts, 50 + 122).size(), 31u);
  EXPECT_EQ(At(texts, 50 + 1862).size(), 28u);
  // Day numbers 1..16 and 17..31; 36 points.
  EXPECT_EQ(At(texts, 50 + 247).size(), 16u);
  EXPECT_EQ(At(texts, 50 + 997).size(), 15u);
  // Weekday names 14 and 13 points at 300 dpi, 14 and 14 at 360.
  EXPECT_EQ(At(texts, 50 + 457).front().Height, 58);
  EXPECT_EQ(At(texts, 50 + 1207).front().Height, 54);
  const auto at360 = Texts(Page(GazetteContext(1, 2025), TScriptedAstroEntries{}, true));
  EXPECT_EQ(At(at360, 50 + 1207).front().Height, 70);
  // Text stands opaque on white, or on silver in a weekend strip row.
  for (const QString &line : Ops(log, QStringLiteral("TextOut")))
    EXPECT_TRUE(line.endsWith(QLatin1String("opaque=FFFFFF")) ||
                line.endsWith(QLatin1String("opaque=C0C0C0")))
        << line.toStdString();
  // Lines: 33 per strip, 17 per column, 8 verticals, 3 boxes of 4.
  EXPECT_EQ(Ops(log, QStringLiteral("Line")).size(), 2u * 33u + 2u * 17u + 8u + 12u);
  // Weekend strip rows shaded: December 2024 has 9 weekend days, February 2025 8.
  EXPECT_EQ(Ops(log, QStringLiteral("FillRect")).size(), 9u + 8u);
  // The rules come after the texts of their band.
  EXPECT_GT(log.lastIndexOf(QRegularExpression("Line .*")),
            log.lastIndexOf(QRegularExpression("TextOut .*")));
}

// February 2024's days 17 to 29 fill rows 0 to 12 of the second column. With 150 units a row at
// 300 dpi, day 29 sits at -50 - 190 - 1800 + 3.
TEST(Gazette, LeapFebruaryFillsThirteenRowsOfTheSecondColumn) {
  const auto texts = Texts(Page(GazetteContext(2, 2024), TScriptedAstroEntries{}, false));
  const auto second = At(texts, 50 + 997);
  ASSERT_EQ(second.size(), 13u);
  EXPECT_EQ(second.back().Text, QStringLiteral("29"));
  EXPECT_EQ(second.back().Y, -50 - 190 - 12 * 150 + 3);
}

// Phase kinds 2 and 3 are scripted on days 16 and 17. Two events fall on 5 March, and one on 5
// April, outside the shown month.
TEST(Gazette, PhasesAndEventsInTheirRows) {
  TScriptedAstroEntries lib;
  TMoonPhaseList list;
  list.Count = 2;
  list.Days = {16, 17, 0, 0, 0, 0};
  list.Kinds = {2, 3, 0, 0, 0, 0};
  lib.Phases[{2025, 3}] = list;
  TReportContext c = GazetteContext(3, 2025);
  c.Events.Records[1] = {QStringLiteral("Fifth"),
                         QStringLiteral("Wed"),
                         QStringLiteral("05"),
                         QStringLiteral("Mar"),
                         5,
                         3,
                         0};
  c.Events.Records[2] = {QStringLiteral("Also fifth"),
                         QStringLiteral("Wed"),
                         QStringLiteral("05"),
                         QStringLiteral("Mar"),
                         5,
                         3,
                         0};
  c.Events.Records[3] = {QStringLiteral("April"),
                         QStringLiteral("Sat"),
                         QStringLiteral("05"),
                         QStringLiteral("Apr"),
                         5,
                         4,
                         0};
  for (const bool at360 : {false, true}) {
    const QStringList log = Page(c, lib, at360);
    const QStringList draws = Ops(log, QStringLiteral("Draw"));
    ASSERT_EQ(draws.size(), 2u);
    // Rows are 150 units high at 300 dpi and 168 at 360. The name and mark offsets also differ
    // between the resolutions.
    const int nameDy = at360 ? -2 : -15, markDy = at360 ? -150 : -120, row = at360 ? 168 : 150;
    // Day 16 is the last row, row 15, of the first column, with its mark at x 885. It uses the
    // 32-wide picture of kind 2.
    EXPECT_EQ(draws[0], QStringLiteral("Draw lo %1 %2 picture=32x30")
                            .arg(50 + 885)
                            .arg(-50 - 190 - 15 * row + nameDy + markDy));
    const int nameDy2 = at360 ? -6 : -15;
    // Day 17 opens the second column in row 0, with the 33-wide mark of kind 3. Its name offset at
    // 360 dpi is -6, not the -2 used for day 16.
    EXPECT_EQ(draws[1], QStringLiteral("Draw lo %1 %2 picture=33x30")
                            .arg(50 + 1635)
                            .arg(-50 - 190 + nameDy2 + markDy));
    const auto texts = Texts(log);
    // Day 5 is row 4 of the first column.
    const int eventY = -50 - 190 - 4 * row + nameDy + (at360 ? -118 : -95);
    // The day's two events on two lines, the first on the free line above.
    const int line = at360 ? 31 : 26;
    int fifth = 0, alsoFifth = 0;
    for (const TText &t : texts) {
      if (t.Text == QLatin1String("Fifth")) {
        ++fifth;
        EXPECT_EQ(t.Y, eventY + line);
      } else if (t.Text == QLatin1String("Also fifth")) {
        ++alsoFifth;
        EXPECT_EQ(t.Y, eventY);
      } else {
        // Any text called "April" fails, because an event of another month must not be printed;
        // every other text is skipped.
        EXPECT_NE(t.Text, QStringLiteral("April"));
        continue;
      }
      EXPECT_EQ(t.X, 50 + 457);
      EXPECT_EQ(t.Colour, QStringLiteral("000080"));
      EXPECT_EQ(t.Height, at360 ? 30 : 25); // 6 points
    }
    EXPECT_EQ(fifth, 1);
    EXPECT_EQ(alsoFifth, 1);
  }
}

TEST(Gazette, GoldenPages) {
  for (const bool at360 : {false, true}) {
    TScriptedAstroEntries lib;
    // Scripted phases for December 2024, the month the golden logs show.
    lib.Phases[{2024, 12}] =
        MakePhases({{1, 0, 6, 21}, {8, 1, 15, 27}, {15, 2, 9, 2}, {22, 3, 22, 18}, {30, 0, 22, 27}},
                   {6, 1, 23, 56}, 1, 2025);
    TReportContext c = GazetteContext(12, 2024);
    c.Dpi = at360 ? 360 : 300;
    c.Events.Records[1] = {QStringLiteral("Christmas Day"),
                           QStringLiteral("Wed"),
                           QStringLiteral("25"),
                           QStringLiteral("Dec"),
                           25,
                           12,
                           0};
    ExpectGoldenLog(Page(c, lib, at360),
                    at360 ? QStringLiteral("gazette-360.log") : QStringLiteral("gazette-300.log"));
  }
}

// GazetteEventLine gets the day's event names and a cell width. When the joined names fit, it
// gives them whole; otherwise it gives a prefix ending in "...". The cut line is only required to
// fit when the width is at least that of "E...".
TEST(Gazette, EventsOfOneDayAreJoinedAndCutToTheirCell) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, 300);
  canvas.Font.Name = QStringLiteral("Arial");
  canvas.Font.Size = 6;
  const QStringList two = {QStringLiteral("Easter Sunday"), QStringLiteral("Summer Time Begins")};
  const QString whole = QStringLiteral("Easter Sunday, Summer Time Begins");
  const int wide = canvas.TextWidth(whole);
  struct Case {
    int width;
    bool whole;
  } const cases[] = {
      {wide, true}, {wide + 100, true}, {wide - 1, false}, {wide / 2, false}, {0, false}};
  for (const Case &c : cases) {
    const QString line = GazetteEventLine(canvas, two, c.width);
    if (c.whole) {
      EXPECT_EQ(line, whole) << c.width;
    } else {
      EXPECT_TRUE(line.endsWith(QStringLiteral("..."))) << c.width;
      // Dropping the three dots and trimming must leave a beginning of the whole joined text.
      EXPECT_TRUE(whole.startsWith(line.left(line.size() - 3).trimmed())) << line.toStdString();
      if (c.width >= canvas.TextWidth(QStringLiteral("E..."))) {
        EXPECT_LE(canvas.TextWidth(line), c.width) << line.toStdString();
      }
    }
  }
  // A single event is returned without a separator.
  EXPECT_EQ(GazetteEventLine(canvas, {QStringLiteral("One")}, 1000), QStringLiteral("One"));
}
