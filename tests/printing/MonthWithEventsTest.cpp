#include "printing/layouts/MonthWithEvents.h"
#include "AstroReportSupport.h"
#include "astrotexts/ScriptedAstroEntries.h"
#include "printing/layouts/YearCalendar.h"

#include <gtest/gtest.h>

namespace {

using astroreport::Ops;
using astroreport::Texts;

// March 2024 (the 1st a Friday) with five phases: last quarter 3rd, new moon 10th,
// first quarter 17th, full moon 25th, last quarter 31st.
TMoonPhaseList FivePhases() {
  TMoonPhaseList list;
  list.Count = 5;
  list.Days = {3, 10, 17, 25, 31, 0};
  list.Kinds = {3, 0, 1, 2, 3, 0};
  list.Hours = {15, 9, 4, 7, 23, 0};
  list.Minutes = {23, 0, 11, 0, 30, 0};
  return list;
}

TReportContext MarchContext(int dpi, bool sunday, int events, int styleFlag = 1) {
  TReportContext c;
  c.Dpi = dpi;
  c.Year = 2024;
  c.Month = 3;
  c.WeekStartsSunday = sunday;
  c.Use24HourClock = true;
  c.StyleFlag = styleFlag;
  c.ReportColour = 0x000080; // Maroon
  c.FontName = QStringLiteral("Arial");
  c.XOffsetText = QStringLiteral("0.5");
  c.YOffsetText = QStringLiteral("0.5");
  c.Home.DaylightType = 2; // no summer time unless a test asks for it
  std::array<int, 6> weeks{};
  GenerateCalendar(3, 2024, sunday, c.Grid, weeks);
  c.Grid[10].TextColour = 0x800000; // a navy cell, as the day view leaves today's
  for (int k = 1; k <= events && k <= kMaxActiveEvents; ++k)
    c.Events.Records[static_cast<size_t>(k)] = {QStringLiteral("Event %1").arg(k),
                                                QStringLiteral("Mon"),
                                                QStringLiteral("04"),
                                                QStringLiteral("Mar"),
                                                4,
                                                3,
                                                0};
  if (events > 0)
    c.Events.Records[static_cast<size_t>(events)] = {QStringLiteral("Far away"),
                                                     QStringLiteral("N/A"),
                                                     QStringLiteral(">>"),
                                                     QStringLiteral("2027"),
                                                     32,
                                                     12,
                                                     0};
  c.SchemeName = QStringLiteral("UK Holidays");
  c.MonthPicture = QImage(40, 30, QImage::Format_RGB32);
  for (size_t kind = 0; kind < 4; ++kind)
    c.PhaseMarks[kind] = QImage(static_cast<int>(20 + kind), 16, QImage::Format_RGB32);
  return c;
}

QStringList Page(TMonthEventsPage page, const TReportContext &c, const TScriptedAstroEntries &lib) {
  TLogCanvas canvas;
  PrepareReportCanvas(canvas, c.Dpi);
  DrawMonthWithEvents(canvas, c, lib, page);
  return canvas.Lines;
}

QStringList Page(TMonthEventsPage page, int dpi, bool sunday, int events, int styleFlag = 1) {
  TScriptedAstroEntries lib;
  lib.Phases[{2024, 3}] = FivePhases();
  return Page(page, MarchContext(dpi, sunday, events, styleFlag), lib);
}

int Count(const QStringList &log, const QString &part) {
  int n = 0;
  for (const QString &line : log)
    n += line.contains(part) ? 1 : 0;
  return n;
}

QStringList With(const QStringList &log, const QString &part) {
  QStringList found;
  for (const QString &line : log)
    if (line.contains(part))
      found << line;
  return found;
}

int Field(const QString &line, int i) {
  return line.section(' ', i, i).toInt();
}

} // namespace

TEST(MonthWithEvents, FivePhasesFiveMarksInTheMonthsOwnCells) {
  const QStringList log = Page(TMonthEventsPage::Events, 300, false, 0);
  // Monday weeks: the 1st is cell 5 (row 0, column 4); 3 March is cell 7.
  const QStringList marks = Ops(log, QStringLiteral("Draw"));
  ASSERT_EQ(marks.size(), 5);
  // Last quarter of the 3rd in row 0, column 6: unscaled, lower left at (x, y - 205).
  EXPECT_EQ(marks[0].toStdString(), QStringLiteral("Draw lo %1 %2 picture=23x16")
                                        .arg(50 + 15 + 272 * 6)
                                        .arg(-50 - 270 - 205)
                                        .toStdString());
  const auto texts = Texts(log);
  int times = 0;
  for (const auto &t : texts)
    if (t.Text == QLatin1String("15:23") || t.Text == QLatin1String("23:30")) {
      ++times;
      EXPECT_EQ(t.Colour, QStringLiteral("000080"));
    }
  EXPECT_EQ(times, 2);
  // April's silver 1..7 share numbers with no phase here; March's silver 26..29
  // of February are never marked either: count marks per silver cell by position.
  for (const QString &draw : marks) {
    const int column = (Field(draw, 2) - 65) / 272, row = (-50 - 270 - 205 - Field(draw, 3)) / 215;
    EXPECT_EQ(row * 7 + column >= 4 && row * 7 + column <= 34, true) << draw.toStdString();
  }
}

TEST(MonthWithEvents, SilverCellsAreNeitherRedNorMarked) {
  // A phase on the 1st and the 2nd: April's 1 and 2 (silver, Monday and Tuesday of
  // the last row) stay unmarked; March's own 1st and 2nd get the marks.
  TScriptedAstroEntries lib;
  TMoonPhaseList list;
  list.Count = 2;
  list.Days = {1, 2, 0, 0, 0, 0};
  list.Kinds = {0, 1, 0, 0, 0, 0};
  lib.Phases[{2024, 3}] = list;
  TReportContext c = MarchContext(300, false, 0);
  TDayGrid grid = c.Grid;
  RecolourReportGrid(grid, false);
  EXPECT_EQ(grid[40].TextColour, kDayColourSilver); // Saturday 6 April
  EXPECT_EQ(grid[41].TextColour, kDayColourSilver);
  const QStringList log = Page(TMonthEventsPage::Events, c, lib);
  EXPECT_EQ(Ops(log, QStringLiteral("Draw")).size(), 2u);
  for (const QString &draw : Ops(log, QStringLiteral("Draw")))
    EXPECT_EQ(Field(draw, 3), -50 - 270 - 205) << draw.toStdString(); // the first row only
  for (const auto &t : Texts(log)) {
    if (t.Height == 58 && t.Text == QLatin1String("2") && t.Y == -50 - 270) {
      EXPECT_EQ(t.Colour, QStringLiteral("FF0000")); // red, Saturday 2 March
    }
  }
}

TEST(MonthWithEvents, WeekendColumnsAndHeadingsByWeekStart) {
  struct Case {
    bool sunday;
    int red1, red2;
    const char *firstHeading;
  } const cases[] = {{false, 5, 6, "Mo"}, {true, 0, 6, "Su"}};
  for (const Case &c : cases) {
    TReportContext context = MarchContext(300, c.sunday, 0);
    TDayGrid grid = context.Grid;
    RecolourReportGrid(grid, c.sunday);
    for (int i = 0; i < 42; ++i) {
      if (grid[i].TextColour == kDayColourSilver)
        continue;
      const bool red = i % 7 == c.red1 || i % 7 == c.red2;
      EXPECT_EQ(grid[i].TextColour, red ? kDayColourRed : kDayColourBlack) << i;
    }
    const QStringList log = Page(TMonthEventsPage::Events, 300, c.sunday, 0);
    const auto texts = Texts(log);
    // Headings 275 apart on this page, 100 above the grid top.
    EXPECT_EQ(texts[1].Text, QString::fromLatin1(c.firstHeading));
    EXPECT_EQ(texts[1].X, 50 + 50);
    EXPECT_EQ(texts[2].X, 50 + 50 + 275);
    EXPECT_EQ(texts[1].Y, -50 - 270 + 100);
  }
}

TEST(MonthWithEvents, EventsListColumnsRowsAndColours) {
  struct Case {
    int dpi, events, style;
    int lastRowBelowFirst;
    const char *colour;
  } const cases[] = {{300, 30, 1, 912, "000080"}, {360, 26, 0, 1080, "800000"}};
  for (const Case &c : cases) {
    const QStringList log = Page(TMonthEventsPage::Events, c.dpi, false, c.events, c.style);
    const QStringList names = With(log, QStringLiteral("\"Event "));
    ASSERT_EQ(names.size(), c.events - 1);
    const int firstY = Field(names[0], 3);
    EXPECT_EQ(firstY, -50 - 270 - 1410);
    EXPECT_EQ(firstY - Field(names[24], 3), c.lastRowBelowFirst);
    EXPECT_EQ(Field(names[0], 2), 50 + 285);
    if (c.events > 26) {
      EXPECT_EQ(Field(names[25], 2), 50 + 1000 + 285); // the 26th tops the second column
      EXPECT_EQ(Field(names[25], 3), firstY);
    }
    EXPECT_TRUE(names[0].contains(QStringLiteral("color=") + c.colour));
    // The event of another year: "N/A" and ">2027" in place of day and month.
    EXPECT_EQ(Count(log, QStringLiteral("\"N/A\"")), 1);
    EXPECT_EQ(Count(log, QStringLiteral("\">2027\"")), 1);
    const QStringList scheme = With(log, QStringLiteral("\"Scheme: UK Holidays\""));
    ASSERT_EQ(scheme.size(), 1);
    EXPECT_EQ(Field(scheme[0], 3), -50 - 270 - 1330);
  }
  // 25 or fewer: the second column stays empty.
  for (const QString &line : With(Page(TMonthEventsPage::Events, 300, false, 25), "\"Event "))
    EXPECT_LT(Field(line, 2), 1000);
  // No scheme name: "Scheme: " alone.
  TReportContext c = MarchContext(300, false, 0);
  c.SchemeName.clear();
  EXPECT_EQ(Count(Page(TMonthEventsPage::EventsAndView, c, TScriptedAstroEntries{}),
                  QStringLiteral("\"Scheme: \"")),
            1);
}

TEST(MonthWithEvents, ViewPagesPictureWhiteGridAndLowerGrid) {
  const QStringList view = Page(TMonthEventsPage::EventsAndView, 300, false, 3);
  EXPECT_EQ(Ops(view, QStringLiteral("Draw")).size(), 0u); // no marks
  EXPECT_TRUE(view[0].startsWith(QStringLiteral("StretchDraw lo 50 -320 1955 -1610")));
  EXPECT_EQ(Ops(view, QStringLiteral("Line")).size(), 3u * 15u);
  EXPECT_EQ(Count(view, QStringLiteral("pen=FFFFFF")), 3 * 15);
  // Black days print white over the picture (the navy 11 became black first).
  EXPECT_EQ(Count(view, QStringLiteral("\"11\" font=\"Arial\" h=58 b color=FFFFFF")), 1);
  EXPECT_EQ(Count(view, QStringLiteral("\"2\" font=\"Arial\" h=58 b color=FF0000")), 1);
  const auto events = Texts(With(view, QStringLiteral("\"Event 1\"")));
  EXPECT_EQ(events[0].Y, -50 - 270 - 1405);
  // "1 Month + Events": single black lines; navy and white cells print black.
  const QStringList plain = Page(TMonthEventsPage::Events, 300, false, 0);
  EXPECT_EQ(Ops(plain, QStringLiteral("Line")).size(), 15u);
  EXPECT_EQ(Count(plain, QStringLiteral("\"11\" font=\"Arial\" h=58 b color=000000")), 1);
  // "View + 1 Month": picture first, triple black lines, headings 272 apart from
  // X + 80, the grid 100 units lower at 360 dpi (its taller picture still leaves the
  // last row on the sheet), no events.
  const auto gridTop = [](const QStringList &log) {
    return Field(Ops(log, QStringLiteral("Line"))[15], 3); // the middle copy's top line
  };
  const QStringList at300 = Page(TMonthEventsPage::ViewAndMonth, 300, false, 3);
  const QStringList at360 = Page(TMonthEventsPage::ViewAndMonth, 360, false, 3);
  EXPECT_EQ(gridTop(at300), -50 - 270 - 1150);
  EXPECT_EQ(gridTop(at300) - gridTop(at360), 100);
  EXPECT_TRUE(at300[0].startsWith(QStringLiteral("StretchDraw lo 50 -50 1955 -1200")));
  EXPECT_EQ(Count(at300, QStringLiteral("pen=000000")), 3 * 15);
  EXPECT_EQ(Count(at300, QStringLiteral("Scheme:")), 0);
  EXPECT_EQ(Ops(at300, QStringLiteral("Draw")).size(), 5u);
  const auto texts = Texts(at300);
  EXPECT_EQ(texts[0].Text, QStringLiteral("March 2024"));
  EXPECT_EQ(texts[0].Y, -50 - 270 - 1150 + 263); // not centred
  EXPECT_EQ(texts[0].Height, 133);               // 32 points at 300 dpi
  EXPECT_EQ(texts[2].X - texts[1].X, 272);
  EXPECT_EQ(texts[1].X, 50 + 80);
}

TEST(MonthWithEvents, PhaseTimesOnTheHomeClock) {
  struct Case {
    bool use24;
    int hour, minute;
    const char *time;
  } const cases[] = {{false, 13, 5, "01:05 pm"},
                     {false, 0, 20, "12:20 am"},
                     {true, 13, 5, "13:05"},
                     {true, 0, 20, "00:20"}};
  for (const Case &c : cases) {
    TScriptedAstroEntries lib;
    TMoonPhaseList list;
    list.Count = 1;
    list.Days[0] = 12;
    list.Hours[0] = c.hour;
    list.Minutes[0] = c.minute;
    lib.Phases[{2024, 3}] = list;
    TReportContext context = MarchContext(300, false, 0);
    context.Use24HourClock = c.use24;
    const TMonthPhaseMarks marks = MonthPhaseMarks(lib, context);
    EXPECT_EQ(marks.Days[0], 12);
    EXPECT_EQ(marks.Times[0], QString::fromLatin1(c.time));
  }
}

TEST(MonthWithEvents, SummerTimePastMidnightMarksTheDayItFallsOn) {
  // 23:30 on 14 June standard time is 00:30 on the 15th on a summer clock; 30 June
  // 23:40 leaves June for 1 July, where July's page marks it first.
  TScriptedAstroEntries lib;
  TMoonPhaseList june;
  june.Count = 2;
  june.Days = {14, 30, 0, 0, 0, 0};
  june.Kinds = {1, 0, 0, 0, 0, 0};
  june.Hours = {23, 23, 0, 0, 0, 0};
  june.Minutes = {30, 40, 0, 0, 0, 0};
  lib.Phases[{2024, 6}] = june;
  TMoonPhaseList july;
  july.Count = 1;
  july.Days[0] = 7;
  july.Kinds[0] = 1;
  july.Hours[0] = 10;
  lib.Phases[{2024, 7}] = july;
  TReportContext context = MarchContext(300, false, 0);
  context.Home.DaylightType = 0;
  context.Home.DstStartDay = 91; // 31 March
  context.Home.DstEndDay = 301;  // 27 October
  for (const bool use24 : {true, false}) {
    context.Use24HourClock = use24;
    context.Month = 6;
    TMonthPhaseMarks marks = MonthPhaseMarks(lib, context);
    EXPECT_EQ(marks.Days[0], 15);
    EXPECT_EQ(marks.Times[0], use24 ? QStringLiteral("00:30") : QStringLiteral("12:30 am"));
    EXPECT_EQ(marks.Days[1], 0); // in July now
    context.Month = 7;
    marks = MonthPhaseMarks(lib, context);
    EXPECT_EQ(marks.Days[0], 1);
    EXPECT_EQ(marks.Kinds[0], 0);
    EXPECT_EQ(marks.Times[0], use24 ? QStringLiteral("00:40") : QStringLiteral("12:40 am"));
    EXPECT_EQ(marks.Days[1], 7);
  }
}

TEST(MonthWithEvents, LibraryAnswersBeyondSixAreCutAndOnlyFiveSlotsMark) {
  TScriptedAstroEntries lib;
  TMoonPhaseList list;
  list.Count = 40; // a hostile answer
  list.Days = {1, 2, 3, 4, 5, 6};
  lib.Phases[{2024, 3}] = list;
  TReportContext context = MarchContext(300, false, 0);
  const TMonthPhaseMarks marks = MonthPhaseMarks(lib, context);
  EXPECT_EQ(marks.Days[5], 6);
  const QStringList log = Page(TMonthEventsPage::Events, context, lib);
  EXPECT_EQ(Ops(log, QStringLiteral("Draw")).size(), 5u); // slot 6 never marks
  // No library answer at all: no marks, the page as usual.
  EXPECT_EQ(
      Ops(Page(TMonthEventsPage::Events, context, TScriptedAstroEntries{}), QStringLiteral("Draw"))
          .size(),
      0u);
}

TEST(MonthWithEvents, GoldenPages) {
  struct Case {
    const char *file;
    TMonthEventsPage page;
    int dpi;
    bool sunday, centre;
  } const cases[] = {
      {"month-events-300.log", TMonthEventsPage::Events, 300, false, false},
      {"month-events-360.log", TMonthEventsPage::Events, 360, true, true},
      {"month-events-view-300.log", TMonthEventsPage::EventsAndView, 300, false, true},
      {"month-events-view-360.log", TMonthEventsPage::EventsAndView, 360, true, false},
      {"view-month-300.log", TMonthEventsPage::ViewAndMonth, 300, false, false},
      {"view-month-360.log", TMonthEventsPage::ViewAndMonth, 360, true, true},
  };
  for (const Case &c : cases) {
    TScriptedAstroEntries lib;
    lib.Phases[{2024, 3}] = FivePhases();
    TReportContext context = MarchContext(c.dpi, c.sunday, 28);
    context.Centre = c.centre;
    context.XOffsetText = QStringLiteral("0.75");
    context.YOffsetText = QStringLiteral("1");
    ExpectGoldenLog(Page(c.page, context, lib), QString::fromLatin1(c.file));
  }
}
