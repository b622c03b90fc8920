/*
 * Tests the month page that lists one planet's daily line under a month grid, plus the helpers for
 * the planet list, azimuth text and the day line itself. Pages are drawn to a logging canvas with
 * a day-line callback that returns "line of day N", so the page tests check only rows, colours,
 * headings and phase marks. PlanetDayLine is tested on its own. Its MomentSetter records each
 * base-data request and sets up a Greenwich home with no summer time, and a fresh astronomy object
 * computes the events it is compared against. Golden logs fix whole pages at 300 and 360 dpi.
 */
#include "printing/layouts/MonthWithPlanets.h"
#include "AstroReportSupport.h"
#include "astrotexts/ScriptedAstroEntries.h"
#include "calendar/DateTime.h"
#include "printing/layouts/YearCalendar.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using astroreport::Ops;
using astroreport::Texts;
using astroreport::TText;

// The fourth argument chooses Sunday weeks; the default false builds Monday weeks.
TReportContext PlanetContext(int month, int year, int dpi = 300, bool sunday = false) {
  return astroreport::DayLinesContext(month, year, dpi, sunday);
}

// The callback replaces the real planet computation, so the rows carry only their day number.
QStringList Page(const TReportContext &c, const TScriptedAstroEntries &lib = {},
                 const QString &planet = QStringLiteral("Uranus")) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, c.Dpi);
  DrawMonthWithPlanets(canvas, c, lib, planet,
                       [](int day) { return QStringLiteral("line of day %1").arg(day); });
  return canvas.Lines;
}

// Keeps only the texts produced by the day-line callback, one per day of the month.
std::vector<TText> Rows(const std::vector<TText> &texts) {
  std::vector<TText> rows;
  for (const TText &t : texts)
    if (t.Text.startsWith(QLatin1String("line of day ")))
      rows.push_back(t);
  return rows;
}

// The Planets page's base-data routine for a test home (Greenwich, no summer time).
TPlanetMomentFn MomentSetter(TAstronomy &astronomy, std::vector<std::pair<QDate, QTime>> &calls) {
  // Both astronomy and calls are captured by reference and must outlive the returned function. The
  // local time is passed as a fraction of a day: 12:00 gives 43200000 / 86400000 = 0.5.
  return [&astronomy, &calls](const QDate &date, const QTime &time) {
    calls.emplace_back(date, time);
    astronomy.SetDate(EncodeDate(date.year(), date.month(), date.day()));
    astronomy.ZoneHours = 0;
    astronomy.SetLocation(0, 51.5);
    astronomy.DaylightHours = 0;
    astronomy.SetLCT(time.msecsSinceStartOfDay() / 86400000.0);
  };
}

} // namespace

// Index 4 maps to Uranus, number 5, and index 5 to Saturn, number 4, so list order and planet
// number differ. Out-of-range indices fall back: -1 names Mercury and 12 numbers 0. A true azimuth
// flag adds a trailing space.
TEST(MonthWithPlanets, PlanetListAndAzimuthTexts) {
  EXPECT_EQ(ReportPlanetName(4), QStringLiteral("Uranus"));
  EXPECT_EQ(ReportPlanetNumber(4), 5);
  EXPECT_EQ(ReportPlanetName(5), QStringLiteral("Saturn"));
  EXPECT_EQ(ReportPlanetNumber(5), 4);
  EXPECT_EQ(ReportPlanetNumber(7), 7);
  EXPECT_EQ(ReportPlanetName(-1), QStringLiteral("Mercury"));
  EXPECT_EQ(ReportPlanetNumber(12), 0);
  EXPECT_EQ(PlanetAzimuthText(7.2L, true), QStringLiteral(" 07\u00B0 "));
  EXPECT_EQ(PlanetAzimuthText(74.6L, true), QStringLiteral(" 075\u00B0 "));
  EXPECT_EQ(PlanetAzimuthText(275.0L, false), QStringLiteral(" 275\u00B0"));
}

TEST(MonthWithPlanets, DayLineFromTheAstronomyObject) {
  const QDateTime dayStart(QDate(2024, 3, 10), QTime(0, 0), Qt::UTC);
  // The clock maps a UTC instant to the time shown on the home clock; here that is UTC itself.
  const TClockAt greenwich = [](const QDateTime &utc) { return utc.toUTC(); };
  for (const bool use24 : {true, false}) {
    TAstronomy astronomy;
    std::vector<std::pair<QDate, QTime>> calls;
    const QString line =
        PlanetDayLine(astronomy, 3, dayStart, greenwich, use24, MomentSetter(astronomy, calls));
    const QString time =
        use24 ? QStringLiteral("\\d\\d:\\d\\d") : QStringLiteral("\\d\\d:\\d\\d [ap]m");
    const QRegularExpression shape(
        QStringLiteral("^ \\d{3}\u00B0  R: %1 T: %1 Alt: \\[.+ \\] S: %1  \\d{3}\u00B0$")
            .arg(time));
    EXPECT_TRUE(shape.match(line).hasMatch()) << line.toStdString();
    // The page's base data for the day's start; the events are the day's.
    ASSERT_EQ(calls.size(), 1u);
    // PlanetDayLine asks for base data once, for the date at 00:00, even though it reports events
    // across the whole day.
    EXPECT_EQ(calls[0], std::make_pair(QDate(2024, 3, 10), QTime(0, 0)));
    TAstronomy reference;
    reference.SetLocation(0, 51.5);
    const TPlanetDay day = PlanetDayEvents(reference, 3, dayStart, greenwich);
    // Qt's "ap" prints lowercase am or pm, which matches the regular expression above.
    const QString format = use24 ? "hh:mm" : "hh:mm ap";
    EXPECT_TRUE(line.contains(" R: " + day.Rise.Shown.toString(format) +
                              " T: " + day.Transit.Shown.toString(format)))
        << line.toStdString();
  }
}

// On the day London's clock goes forward the method's day by the date's first
// offset runs an hour into the next date: Uranus's set at 00:35 summer time on
// the 29th is that date's, and the 28th's line has none.
TEST(MonthWithPlanets, AnEventOnTheDateItsClockShows) {
  const QTimeZone london("Europe/London");
  // The test needs the time-zone database to know London's rules, so it stops here if the zone is
  // missing.
  ASSERT_TRUE(london.isValid());
  const TClockAt onLondon = [&](const QDateTime &utc) { return utc.toTimeZone(london); };
  const int uranus = 5;
  const struct {
    QDate Date;
    const char *Set;
  } days[] = {{QDate(2027, 3, 28), " S: N/A "}, {QDate(2027, 3, 29), " S: 00:35 "}};
  for (const auto &d : days) {
    TAstronomy astronomy;
    std::vector<std::pair<QDate, QTime>> calls;
    const QDateTime dayStart = QDateTime(d.Date, QTime(0, 0), london);
    const QString line =
        PlanetDayLine(astronomy, uranus, dayStart, onLondon, true, MomentSetter(astronomy, calls));
    EXPECT_TRUE(line.contains(QString::fromLatin1(d.Set))) << line.toStdString();
  }
}

// The row step comes out of the last Y: -1405 - 30 * 39 = -2575 at 300 dpi and -1405 - 30 * 47 =
// -2815 at 360 dpi, with every first row at -1405.
TEST(MonthWithPlanets, RowsAtTheirStepsWithTheirColours) {
  struct Case {
    int month, year, dpi, rows, last;
  } const cases[] = {
      {2, 2025, 300, 28, -1405 - 27 * 39}, {3, 2025, 300, 31, -2575}, {3, 2025, 360, 31, -2815}};
  for (const Case &c : cases) {
    TReportContext context = PlanetContext(c.month, c.year, c.dpi);
    context.StyleFlag = 0;
    context.ReportColour = 0x008000;
    const auto texts = Texts(Page(context));
    const auto rows = Rows(texts);
    ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
    EXPECT_EQ(rows.back().Y, -50 + c.last);
    EXPECT_EQ(rows[0].X, 50 + 420);
    // StyleFlag 0 colours the odd rows in ReportColour and leaves the rows between them black.
    EXPECT_EQ(rows[0].Colour, QStringLiteral("008000"));
    EXPECT_EQ(rows[1].Colour, QStringLiteral("000000"));
  }
  // 1 March 2025 is a Saturday: "Sat", "01", "Mar", "2025 - " in fixed English.
  const auto texts = Texts(Page(PlanetContext(3, 2025)));
  const int y = Rows(texts)[0].Y;
  QStringList row;
  for (const TText &t : texts)
    if (t.Y == y && t.Height == 42)
      row << t.Text;
  EXPECT_EQ(row, (QStringList{"Sat", "01", "Mar", "2025 - ", "line of day 1"}));
  TReportContext navy = PlanetContext(3, 2025);
  navy.StyleFlag = 1;
  // With StyleFlag 1 the third row, an odd line, is navy.
  EXPECT_EQ(Rows(Texts(Page(navy)))[2].Colour, QStringLiteral("000080"));
}

TEST(MonthWithPlanets, HeadingsRedColumnsMarksAndHeading) {
  TScriptedAstroEntries lib;
  TMoonPhaseList list;
  list.Count = 2;
  list.Days = {1, 30, 0, 0, 0, 0};
  list.Kinds = {0, 2, 0, 0, 0, 0};
  list.Hours = {13, 0, 0, 0, 0, 0};
  list.Minutes = {5, 20, 0, 0, 0, 0};
  lib.Phases[{2024, 9}] = list;
  for (const bool sunday : {false, true}) {
    // September 2024: the 1st a Sunday; August's 30 and 31 stand silver before it
    // with Sunday weeks... and in the Monday grid, days 1..6 of October after it.
    TReportContext c = PlanetContext(9, 2024, 300, sunday);
    c.Use24HourClock = false;
    const QStringList log = Page(c, lib);
    const auto texts = Texts(log);
    EXPECT_EQ(texts[1].Text, sunday ? QStringLiteral("Su") : QStringLiteral("Mo"));
    EXPECT_EQ(texts[1].Y, -50 - 150);
    // One mark a phase, never in a silver cell.
    EXPECT_EQ(Ops(log, QStringLiteral("Draw")).size(), 2u);
    int times = 0;
    for (const TText &t : texts) {
      // 13:05 and 00:20 on a 12-hour clock are shown as "01:05 pm" and "12:20 am".
      times += t.Text == QLatin1String("01:05 pm") || t.Text == QLatin1String("12:20 am") ? 1 : 0;
      // Height 50 selects the grid day numbers, and -50 - 260 is the first row, where the 1st
      // falls in both week layouts.
      if (t.Height == 50 && t.Text == QLatin1String("1") && t.Y == -50 - 260) {
        EXPECT_EQ(t.Colour, QStringLiteral("FF0000")); // Sunday the 1st, red in both
      }
    }
    EXPECT_EQ(times, 2);
    // The heading: the caption and the planet, centred whatever the left margin.
    for (const TText &t : texts) {
      if (t.Text.endsWith(QLatin1String(" - Uranus"))) {
        EXPECT_EQ(t.Y, -50 - 1315);
        // The expected width is estimated as 0.6 of the height per character and centred on 2060,
        // so the left margin does not move it.
        EXPECT_EQ(t.X, (2060 - static_cast<int>(0.6 * t.Height * t.Text.size())) / 2);
      }
    }
  }
}

TEST(MonthWithPlanets, SummerTimePhaseMarkedOnItsDay) {
  // 23:30 on 14 June standard time: 00:30 on the 15th on the summer clock.
  TScriptedAstroEntries lib;
  TMoonPhaseList list;
  list.Count = 1;
  list.Days[0] = 14;
  list.Kinds[0] = 2;
  list.Hours[0] = 23;
  list.Minutes[0] = 30;
  lib.Phases[{2024, 6}] = list;
  TReportContext c = PlanetContext(6, 2024);
  // DaylightType 0 turns summer time on. In 2024 day 91 is 31 March (31 + 29 + 31) and day 301 is
  // 27 October.
  c.Home.DaylightType = 0;
  c.Home.DstStartDay = 91;
  c.Home.DstEndDay = 301;
  const QStringList log = Page(c, lib);
  // 15 June 2024 (a Saturday) is cell 19 of the Monday grid: row 2, column 5.
  const QStringList draws = Ops(log, QStringLiteral("Draw"));
  ASSERT_EQ(draws.size(), 1u);
  // Cell 19 of the Monday grid is row 2, column 5. Its mark is 160 below the row top at 65 + 272 *
  // 5.
  EXPECT_EQ(draws[0], QStringLiteral("Draw lo %1 %2 picture=18x18")
                          .arg(50 + 15 + 272 * 5)
                          .arg(-50 - 260 - 170 * 2 - 160));
  bool time = false;
  for (const TText &t : Texts(log))
    time = time || t.Text == QLatin1String("00:30");
  EXPECT_TRUE(time);
}

TEST(MonthWithPlanets, GoldenPages) {
  for (const int dpi : {300, 360}) {
    TScriptedAstroEntries lib;
    lib.Phases[{2025, 3}] = MakePhases(
        {{6, 1, 16, 31}, {14, 2, 6, 54}, {22, 3, 11, 29}, {29, 0, 10, 58}}, {5, 1, 2, 15}, 4, 2025);
    TReportContext c = PlanetContext(3, 2025, dpi, dpi == 360);
    c.Centre = dpi == 360;
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, dpi);
    // The fake line depends on the day: day 12 gives " 112°  R: 02:00 T: 12:00 Alt: [  30° 00´ ]
    // S: 18:00  212°". Every row therefore differs in the golden log.
    DrawMonthWithPlanets(canvas, c, lib, QStringLiteral("Saturn"), [](int day) {
      return QStringLiteral(
                 " 1%1\u00B0  R: 0%2:00 T: 12:00 Alt: [  30\u00B0 00\u00B4 ] S: 18:00  2%1\u00B0")
          .arg(day, 2, 10, QLatin1Char('0'))
          .arg(day % 10);
    });
    ExpectGoldenLog(canvas.Lines, QStringLiteral("month-planets-%1.log").arg(dpi));
  }
}
