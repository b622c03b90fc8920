/*
 * Tests the yearly moon phase list and page. BuildYearPhaseList asks a scripted astro library for
 * each month's phases and turns them into TYearPhaseEntry rows (weekday, date, clock time, phase
 * name), with a separator row between months. DrawYearlyMoonPhases lays those rows out in two
 * columns under a title, the moon picture and a home caption on a recording canvas. Context gives
 * a London home for 2024 with no summer time, which a test can switch on through the Home DST
 * fields.
 */
#include "printing/layouts/MoonPhaseYear.h"
#include "AstroReportSupport.h"
#include "astrotexts/ScriptedAstroEntries.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using astroreport::Texts;
using astroreport::TText;

// Each month of 2024 with one phase on the 6th at 18:24 (a first quarter), unless
// a test gives the month its own rows.
TScriptedAstroEntries YearOfPhases(int rowsPerMonth = 1) {
  // Count is set to rowsPerMonth, but only the first six rows are filled, so a larger count claims
  // rows the list does not hold. Days run from the 6th, and kinds run 1, 2, 3, 0, so a single row
  // is a first quarter.
  TScriptedAstroEntries lib;
  for (int month = 1; month <= 12; ++month) {
    TMoonPhaseList list;
    list.Count = rowsPerMonth;
    for (int i = 0; i < std::min(rowsPerMonth, 6); ++i) {
      list.Days[i] = 6 + i;
      list.Kinds[i] = (1 + i) % 4;
      list.Hours[i] = 18;
      list.Minutes[i] = 24;
    }
    lib.Phases[{2024, month}] = list;
  }
  return lib;
}

// The DST caption is the home caption plus ", DST: Inactive"; the page prints it instead when
// asked to shift.
TReportContext Context(int dpi = 300, bool use24 = true) {
  TReportContext c;
  c.Dpi = dpi;
  c.Year = 2024;
  c.Use24HourClock = use24;
  c.XOffsetText = QStringLiteral("0.5");
  c.YOffsetText = QStringLiteral("0.5");
  c.HomeCaption = QStringLiteral("London, UK [51N, 0W], TZ: GMT");
  c.HomeDstCaption = c.HomeCaption + QStringLiteral(", DST: Inactive");
  c.Home.DaylightType = 2; // no summer time unless a test asks for it
  return c;
}

} // namespace

// Phase rows have names starting with '-', shown as P. The separators are "XX", except the one
// after June, which is "YY". 12 phases and 11 separators give 23 rows.
TEST(YearlyMoonPhases, ListHasItsBreaksAndRowTexts) {
  const TScriptedAstroEntries lib = YearOfPhases();
  const std::vector<TYearPhaseEntry> list = BuildYearPhaseList(lib, Context());
  ASSERT_EQ(list.size(), 12u + 11u);
  QStringList names;
  for (const TYearPhaseEntry &e : list)
    names << (e.Name.startsWith('-') ? QStringLiteral("P") : e.Name);
  EXPECT_EQ(names.join(QString()), QStringLiteral("PXXPXXPXXPXXPXXPYYPXXPXXPXXPXXPXXP"));
  // Saturday 6 January 2024 at 18:24, a first quarter.
  EXPECT_EQ(list[0].Weekday, QStringLiteral("Sat"));
  EXPECT_EQ(list[0].Date, QStringLiteral("06 Jan"));
  EXPECT_EQ(list[0].Time, QStringLiteral(" at 18:24"));
  EXPECT_EQ(list[0].Name, QStringLiteral("- First Quarter"));
  ASSERT_EQ(lib.PhaseCalls.size(), 12u);
  EXPECT_EQ(lib.PhaseCalls[0].Jan1Weekday, 0); // 1 January 2024 is a Monday
}

// On a 12-hour clock, hour 0 shows as 12 am, 12 as 12 pm and 13 as 01 pm, while the 24-hour clock
// keeps 00, 12 and 13. Kind 7 gets the same name as kind 3.
TEST(YearlyMoonPhases, ClockTimesAndNames) {
  struct Case {
    int hour, kind;
    bool use24;
    const char *time, *name;
  } const cases[] = {{0, 0, false, " at 12:05 am", "- New Moon"},
                     {12, 1, false, " at 12:05 pm", "- First Quarter"},
                     {13, 2, false, " at 01:05 pm", "- Full Moon"},
                     {0, 3, true, " at 00:05", "- Last Quarter"},
                     {12, 7, true, " at 12:05", "- Last Quarter"},
                     {13, 2, true, " at 13:05", "- Full Moon"}};
  for (const Case &c : cases) {
    TScriptedAstroEntries lib;
    TMoonPhaseList list;
    list.Count = 1;
    list.Days[0] = 1;
    list.Kinds[0] = c.kind;
    list.Hours[0] = c.hour;
    list.Minutes[0] = 5;
    lib.Phases[{2024, 1}] = list;
    const auto rows = BuildYearPhaseList(lib, Context(300, c.use24));
    EXPECT_EQ(rows[0].Time, QString::fromLatin1(c.time)) << c.hour;
    EXPECT_EQ(rows[0].Name, QString::fromLatin1(c.name));
    EXPECT_EQ(rows[0].Weekday, QStringLiteral("Mon")); // day 1 of a month that starts on Monday
  }
}

// Summer time runs from day 91 to day 301. 31 July's phase moves forward one hour and into the
// next day, 5 July's 10:00 becomes 11:00, and 6 December lies outside the window. July's two
// phases raise the total to 13 phases plus 11 separators.
TEST(YearlyMoonPhases, SummerTimePastMidnightListsTheDayItFallsOn) {
  // 31 July 2024 at 23:40 standard time is 00:40 on 1 August on a summer clock.
  TScriptedAstroEntries lib = YearOfPhases();
  TMoonPhaseList july;
  july.Count = 2;
  july.Days = {5, 31};
  july.Kinds = {0, 2};
  july.Hours = {10, 23};
  july.Minutes = {0, 40};
  lib.Phases[{2024, 7}] = july;
  TReportContext c = Context();
  c.Home.DaylightType = 0;
  c.Home.DstStartDay = 91; // 31 March
  c.Home.DstEndDay = 301;  // 27 October
  const auto rows = BuildYearPhaseList(lib, c);
  // Returns the first row with that date, or an empty entry, so a missing date fails the checks
  // instead of reading out of range.
  const auto at = [&](const QString &date) {
    for (const TYearPhaseEntry &e : rows)
      if (e.Date == date)
        return e;
    return TYearPhaseEntry{};
  };
  EXPECT_EQ(at(QStringLiteral("01 Aug")).Time, QStringLiteral(" at 00:40"));
  EXPECT_EQ(at(QStringLiteral("01 Aug")).Weekday, QStringLiteral("Thu"));
  EXPECT_EQ(at(QStringLiteral("05 Jul")).Time, QStringLiteral(" at 11:00"));
  EXPECT_EQ(at(QStringLiteral("06 Dec")).Time, QStringLiteral(" at 18:24")); // winter again
  EXPECT_EQ(rows.size(), 13u + 11u); // the months after it are complete
}

// Every list claims nine rows but holds six. January yields exactly six rows before its "XX"
// separator, and the whole year yields 64.
TEST(YearlyMoonPhases, LibraryAnswersBeyondTheListsAreCutShort) {
  const TScriptedAstroEntries lib = YearOfPhases(9); // "9 phases a month"
  const auto rows = BuildYearPhaseList(lib, Context());
  EXPECT_EQ(rows.size(), 64u);
  int inJanuary = 0;
  for (const TYearPhaseEntry &e : rows) {
    if (e.Name == QLatin1String("XX"))
      break;
    ++inJanuary;
  }
  EXPECT_EQ(inJanuary, 6);
}

// Texts 0 and 1 are the title and caption, then each phase row adds four texts (weekday, date,
// time, name). Separator rows add none, so month m (counting from 0) starts at text 2 + 4m. step
// is the row pitch, 32 at 300 dpi and 38 at 360; nameX is the name column's X and rightX the
// right-hand column's X.
TEST(YearlyMoonPhases, PagePlacesTitlePictureCaptionAndColumns) {
  struct Case {
    int dpi;
    bool use24, shift, centre;
    int step, nameX, rightX;
  } const cases[] = {{300, true, false, false, 32, 445, 1130},
                     {360, false, false, true, 38, 520, 1075},
                     {300, true, true, true, 32, 445, 1130}};
  for (const Case &c : cases) {
    const TScriptedAstroEntries lib = YearOfPhases();
    TReportContext context = Context(c.dpi, c.use24);
    context.Centre = c.centre;
    context.MoonPhasePicture = QImage(20, 10, QImage::Format_RGB32);
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, c.dpi);
    DrawYearlyMoonPhases(canvas, context, lib, c.shift);
    const auto texts = Texts(canvas.Lines);
    // Title.
    EXPECT_EQ(texts[0].Text, QStringLiteral("Moon Phases 2024"));
    // The title leaves x 50 only when centred and not shifted.
    if (c.centre && !c.shift)
      EXPECT_NE(texts[0].X, 50);
    else
      EXPECT_EQ(texts[0].X, 50);
    EXPECT_EQ(texts[0].Y, -50);
    // Picture: 190 by 134.5 mm from the origin, 20 mm down.
    EXPECT_TRUE(canvas.Lines.join('\n').contains(
        QStringLiteral("StretchDraw lo 50 -250 1950 -1595 picture=20x10")));
    // Caption: centred on the sheet, without the X origin.
    EXPECT_EQ(texts[1].Text, c.shift ? context.HomeDstCaption : context.HomeCaption);
    EXPECT_EQ(texts[1].Y, -50 - 1585);
    EXPECT_EQ(texts[1].Colour, QStringLiteral("000000"));
    // First row: January in navy; February one empty row lower, in black.
    EXPECT_EQ(texts[2].X, 50);
    EXPECT_EQ(texts[2].Y, -50 - 1675);
    EXPECT_EQ(texts[2].Colour, QStringLiteral("000080"));
    EXPECT_EQ(texts[3].X, 50 + 105);
    EXPECT_EQ(texts[4].X, 50 + 250);
    EXPECT_EQ(texts[5].X, 50 + c.nameX);
    // February is two steps below January, with the empty separator row between them.
    EXPECT_EQ(texts[6].Y, -50 - 1675 - 2 * c.step);
    EXPECT_EQ(texts[6].Colour, QStringLiteral("000000"));
    // July opens the right-hand column at the top, in June's black.
    const TText &july = texts[2 + 6 * 4];
    EXPECT_EQ(july.Text, QStringLiteral("Sat"));
    EXPECT_EQ(july.X, 50 + c.rightX);
    EXPECT_EQ(july.Y, -50 - 1675);
    EXPECT_EQ(july.Colour, QStringLiteral("000000"));
    EXPECT_EQ(texts[2 + 5 * 4].Colour, QStringLiteral("000000")); // June
    EXPECT_EQ(texts[2 + 7 * 4].Colour, QStringLiteral("000080")); // August
  }
}

// Four phases a month, with December replaced by five phases from MakePhases. One page is at 300
// dpi on a 12-hour clock, the other at 360 dpi with the DST caption.
TEST(YearlyMoonPhases, GoldenPages) {
  struct Case {
    const char *file;
    int dpi;
    bool use24, shift, centre;
  } const cases[] = {{"moon-phases-2024-300.log", 300, false, false, true},
                     {"moon-phases-2024-360-shift.log", 360, true, true, true}};
  for (const Case &c : cases) {
    TScriptedAstroEntries lib = YearOfPhases(4);
    TMoonPhaseList five =
        MakePhases({{1, 0, 0, 5}, {8, 1, 12, 5}, {15, 2, 13, 5}, {22, 3, 23, 40}, {30, 0, 6, 21}},
                   {6, 1, 23, 56}, 1, 2025, c.use24);
    lib.Phases[{2024, 12}] = five;
    TReportContext context = Context(c.dpi, c.use24);
    context.Centre = c.centre;
    context.FontName = QStringLiteral("Arial");
    context.MoonPhasePicture = QImage(40, 30, QImage::Format_RGB32);
    TLogCanvas canvas;
    PrepareReportCanvas(canvas, c.dpi);
    DrawYearlyMoonPhases(canvas, context, lib, c.shift);
    ExpectGoldenLog(canvas.Lines, QString::fromLatin1(c.file));
  }
}
