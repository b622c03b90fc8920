#include "astronomy/MoonPhaseTexts.h"
#include "ScriptedAstroEntries.h"
#include "platform/HomeClock.h"
#include "support/PcZone.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// London in 2024: summer time from 31 March (day 91) to 27 October (day 301).
TPhaseSettings London(bool use24Hour) {
  TPhaseSettings s;
  s.Home.Latitude = 51.5;
  s.Home.Zone = 0;
  s.Home.DstStartDay = 91;
  s.Home.DstEndDay = 301;
  s.Use24Hour = use24Hour;
  return s;
}

const TPhaseRow kNoPhase{0, 0, 0, 0};

} // namespace

TEST(PhaseTimeText, SummerTimeMovesTheHourButNeverTheDate) {
  struct Case {
    int hour, minute, day, month;
    bool use24;
    const char *text;
  };
  const Case cases[] = {
      {23, 30, 30, 6, false, "12:30 am"}, // 23:30 standard time on 30 June
      {23, 30, 30, 6, true, "00:30"},
      {19, 5, 5, 1, false, "07:05 pm"}, // winter: as the library gives it
      {0, 0, 5, 1, false, "12:00 am"},
      {11, 59, 10, 8, true, "12:59"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(PhaseTimeText(c.hour, c.minute, c.day, c.month, 2024, London(c.use24)).toStdString(),
              c.text);
}

// On the days London's clock changes (at 01:00 UTC, 28 March and 31 October 2027)
// a phase is shown at the reading of the home's clock at its instant, on the
// date it falls on there, whatever the hour of the change.
TEST(PhaseTimeText, OnAChangeDayTheHomesClockAtTheInstant) {
  const TPcZone pc("Europe/London");
  SetHomeClock({}); // no home of its own: the PC's clock is the home's
  TPhaseSettings london = London(true);
  london.Home.DstStartDay = QDate(2027, 3, 28).dayOfYear();
  london.Home.DstEndDay = QDate(2027, 10, 31).dayOfYear();
  struct Case {
    int hour, minute, day, month; // standard time, as the library gives it
    const char *text, *panel;
  };
  const Case cases[] = {
      {0, 30, 28, 3, "00:30", "28  Mar at  00:30"},  // before the change
      {1, 30, 28, 3, "02:30", "28  Mar at  02:30"},  // after it, summer time
      {23, 30, 28, 3, "00:30", "29  Mar at  00:30"}, // carried past midnight
      {0, 30, 31, 10, "01:30", "31  Oct at  01:30"}, // still summer time
      {1, 30, 31, 10, "01:30", "31  Oct at  01:30"}, // the repeated hour, back on GMT
      {2, 30, 31, 10, "02:30", "31  Oct at  02:30"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.panel);
    EXPECT_EQ(PhaseTimeText(c.hour, c.minute, c.day, c.month, 2027, london).toStdString(), c.text);
    const TMoonPhaseList phases =
        MakePhases({{c.day, kFullMoon, c.hour, c.minute}}, kNoPhase, c.month + 1, 2027);
    EXPECT_EQ(PhasePanelSlots(phases, c.month, 2027, london)[0].Date.toStdString(), c.panel);
  }
}

TEST(PhasePanelSlots, PicturesTextsAndTheEmptySlotsOfAThreePhaseMonth) {
  // June 2024 as if it had three phases; 30 June is a Sunday.
  const TMoonPhaseList phases =
      MakePhases({{6, kNewMoon, 12, 37}, {14, kFirstQuarter, 5, 18}, {30, kFullMoon, 23, 30}},
                 kNoPhase, 7, 2024);
  const auto cells = PhasePanelSlots(phases, 6, 2024, London(false));
  EXPECT_EQ(cells[0].Picture, kMoon4b);
  EXPECT_EQ(cells[1].Picture, kMoon1b);
  EXPECT_EQ(cells[2].Picture, kMoon3);
  EXPECT_EQ(cells[0].Weekday, QStringLiteral("Thu"));
  EXPECT_EQ(cells[0].Date, QStringLiteral("06  Jun at  01:37 pm"));
  // 23:30 standard time on 30 June is 00:30 on 1 July, a Monday, on the clock.
  EXPECT_EQ(cells[2].Weekday, QStringLiteral("Mon"));
  EXPECT_EQ(cells[2].Date, QStringLiteral("01  Jul at  12:30 am"));
  for (int i : {3, 4}) {
    EXPECT_EQ(cells[i].Picture, kMoon5);
    EXPECT_TRUE(cells[i].Weekday.isEmpty());
    EXPECT_TRUE(cells[i].Date.isEmpty());
  }
  EXPECT_EQ(PanelPictureOfKind(kLastQuarter), kMoon2b);
  EXPECT_EQ(PagePictureOfKind(kLastQuarter), kMoon2);
  EXPECT_EQ(PagePictureOfKind(kNewMoon), kMoon4);
  EXPECT_EQ(PagePictureOfKind(7), kMoon5);
}

TEST(ThreeMonthSlots, RowsRunIntoTheNextYearWithItsOwnFirstOfJanuary) {
  TScriptedAstroEntries lib;
  lib.Phases[{2024, 11}] = MakePhases({{1, kNewMoon, 12, 47},
                                       {9, kFirstQuarter, 5, 55},
                                       {15, kFullMoon, 21, 28},
                                       {23, kLastQuarter, 1, 28}},
                                      kNoPhase, 12, 2024);
  lib.Phases[{2024, 12}] = MakePhases({{1, kNewMoon, 6, 21},
                                       {8, kFirstQuarter, 15, 26},
                                       {15, kFullMoon, 9, 1},
                                       {22, kLastQuarter, 22, 18},
                                       {30, kNewMoon, 22, 26}},
                                      kNoPhase, 1, 2025);
  lib.Phases[{2025, 1}] =
      MakePhases({{6, kFirstQuarter, 23, 56}, {13, kFullMoon, 22, 27}, {21, kLastQuarter, 20, 31}},
                 kNoPhase, 2, 2025);
  const TPageSlots cells = ThreeMonthSlots(lib, London(false), 11, 2024);

  ASSERT_EQ(lib.PhaseCalls.size(), 3u);
  EXPECT_EQ(lib.PhaseCalls[0].Jan1Weekday, 0); // 2024 begins on a Monday
  EXPECT_EQ(lib.PhaseCalls[2].Month, 1);
  EXPECT_EQ(lib.PhaseCalls[2].Year, 2025);
  EXPECT_EQ(lib.PhaseCalls[2].Jan1Weekday, 2); // 2025 on a Wednesday

  const TPageSlot &full = cells[2]; // 15 November 2024, a Friday
  EXPECT_TRUE(full.Filled);
  EXPECT_EQ(full.Picture, kMoon3);
  EXPECT_EQ(full.Phase, QStringLiteral("Full Moon: "));
  EXPECT_EQ(full.Weekday, QStringLiteral("Fri"));
  EXPECT_EQ(full.Date, QStringLiteral("15  Nov"));
  EXPECT_EQ(full.YearTime, QStringLiteral("2024  at  09:28 pm"));
  EXPECT_EQ(full.Entry.Day, 15);
  EXPECT_EQ(full.Entry.Month, 11);
  EXPECT_EQ(full.Entry.Year, 2024);
  EXPECT_FALSE(cells[4].Filled); // November's fifth line
  EXPECT_TRUE(cells[4].Entry.IsEmpty());
  EXPECT_TRUE(cells[9].Filled); // December's second new moon
  EXPECT_EQ(cells[9].Picture, kMoon4);
  EXPECT_EQ(cells[10].Phase, QStringLiteral("First Quarter: "));
  EXPECT_EQ(cells[10].Entry.Year, 2025);
  EXPECT_EQ(cells[10].YearTime, QStringLiteral("2025  at  11:56 pm"));
  for (int i : {13, 14}) {
    EXPECT_FALSE(cells[i].Filled);
    EXPECT_EQ(cells[i].Picture, kMoon5);
    EXPECT_TRUE(cells[i].Phase.isEmpty());
    EXPECT_TRUE(cells[i].Entry.IsEmpty());
  }
}

TEST(FullMoonSlots, ThirteenFullMoonsFillEveryPositionButFiveAndTen) {
  TScriptedAstroEntries lib;
  for (int month = 1; month <= 12; ++month)
    lib.Phases[{2023, month}] =
        MakePhases({{3, kFirstQuarter, 1, 0}, {10 + month, kFullMoon, 12, 0}}, kNoPhase, 0, 0);
  lib.Phases[{2023, 8}] =
      MakePhases({{1, kFullMoon, 18, 31}, {8, kLastQuarter, 10, 28}, {31, kFullMoon, 1, 35}},
                 kNoPhase, 9, 2023);
  const TPageSlots cells = FullMoonSlots(lib, London(true), 2023);
  const int filled[13] = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15};
  for (int k : filled) {
    EXPECT_TRUE(cells[k - 1].Filled) << k;
    EXPECT_EQ(cells[k - 1].Picture, kMoon3);
    EXPECT_EQ(cells[k - 1].Phase, QStringLiteral("Full Moon: "));
  }
  for (int k : {5, 10}) {
    EXPECT_FALSE(cells[k - 1].Filled);
    EXPECT_TRUE(cells[k - 1].Entry.IsEmpty());
  }
  // In date order: August's two full moons are the 8th and the 9th.
  EXPECT_EQ(cells[8].Entry.Month, 8); // position 9
  EXPECT_EQ(cells[8].Entry.Day, 1);
  EXPECT_EQ(cells[10].Entry.Month, 8); // position 11
  EXPECT_EQ(cells[10].Entry.Day, 31);
  EXPECT_EQ(cells[10].Date, QStringLiteral("31 Aug"));              // a single blank here
  EXPECT_EQ(cells[10].YearTime, QStringLiteral("2023  at  02:35")); // summer time
  EXPECT_EQ(cells[14].Entry.Month, 12);

  // 31 December 2024 at 23:30 in summer time all year: 1 January 2025 on the clock,
  // a Wednesday, and the slot jumps there.
  TScriptedAstroEntries year;
  year.Phases[{2024, 12}] = MakePhases({{31, kFullMoon, 23, 30}}, kNoPhase, 1, 2025);
  TPhaseSettings always = London(true);
  always.Home.DaylightType = 1;
  const TPageSlots rolled = ThreeMonthSlots(year, always, 12, 2024);
  EXPECT_EQ(rolled[0].Weekday, QStringLiteral("Wed"));
  EXPECT_EQ(rolled[0].Date, QStringLiteral("01  Jan"));
  EXPECT_EQ(rolled[0].YearTime, QStringLiteral("2025  at  00:30"));
  EXPECT_EQ(rolled[0].Entry.Day, 1);
  EXPECT_EQ(rolled[0].Entry.Month, 1);
  EXPECT_EQ(rolled[0].Entry.Year, 2025);

  // Twelve full moons leave position 15 empty too.
  lib.Phases[{2023, 8}] = MakePhases({{1, kFullMoon, 18, 31}}, kNoPhase, 9, 2023);
  EXPECT_FALSE(FullMoonSlots(lib, London(true), 2023)[14].Filled);
}

namespace {

// January 2024 and the first phase of February.
TScriptedAstroEntries January2024(bool use24Hour) {
  TScriptedAstroEntries lib;
  lib.Phases[{2024, 1}] = MakePhases({{4, kLastQuarter, 3, 30},
                                      {11, kNewMoon, 11, 57},
                                      {18, kFirstQuarter, 3, 52},
                                      {25, kFullMoon, 17, 54}},
                                     {2, kLastQuarter, 23, 18}, 2, 2024, use24Hour);
  lib.Phases[{2024, 12}] = MakePhases({{1, kNewMoon, 6, 21}, {30, kNewMoon, 22, 26}},
                                      {6, kFirstQuarter, 23, 56}, 1, 2025, use24Hour);
  lib.Phases[{2024, 7}] = MakePhases({{5, kNewMoon, 22, 57}, {13, kFirstQuarter, 10, 5}},
                                     {4, kNewMoon, 11, 13}, 8, 2024, use24Hour);
  return lib;
}

} // namespace

TEST(NextMoonPhasesText, APhaseOfTodayPassesAtItsMinute) {
  struct Case {
    int day, hour, minute;
    bool use24;
    const char *text, *quarter;
  };
  const Case cases[] = {
      {4, 3, 29, true, "Next Phase - Last Quarter:  Thu,  4  Jan  at  03:30", "Full Moon"},
      {4, 3, 30, true, "Next Phase - New Moon:  Thu,  11  Jan  at  11:57", "Last Quarter"},
      {4, 3, 30, false, "Next Phase - New Moon:  Thu,  11  Jan  at  11:57 am", "Last Quarter"},
      {12, 0, 0, false, "Next Phase - First Quarter:  Thu,  18  Jan  at  3:52 am", "New Moon"},
      {20, 9, 0, false, "Next Phase - Full Moon:  Thu,  25  Jan  at  5:54 pm", "First Quarter"},
      // After the month's last phase: the first phase of February.
      {26, 9, 0, true, "Next Phase - Last Quarter:  Fri,  2  Feb  at  23:18", "Full Moon"},
  };
  for (const Case &c : cases) {
    const TScriptedAstroEntries lib = January2024(c.use24);
    const TNextPhase next =
        NextMoonPhasesText(lib, London(c.use24), c.day, 1, 2024, c.hour, c.minute);
    EXPECT_EQ(next.Text.toStdString(), c.text);
    EXPECT_EQ(next.QuarterName.toStdString(), c.quarter);
  }
}

TEST(NextMoonPhasesText, DecemberRunsIntoJanuaryOfTheNextYear) {
  const TScriptedAstroEntries lib = January2024(true);
  const TNextPhase next = NextMoonPhasesText(lib, London(true), 31, 12, 2024, 8, 0);
  // 6 January 2025 is a Monday, counted from 1 January 2025.
  EXPECT_EQ(next.Text, QStringLiteral("Next Phase - First Quarter:  Mon,  6  Jan  at  23:56"));
  EXPECT_EQ(next.QuarterName, QStringLiteral("New Moon"));
}

TEST(NextMoonPhasesText, InSummerAPhaseIsComparedOnTheClockItIsShownOn) {
  // 13 July 2024: First Quarter at 10:05 standard time, 11:05 on the clock.
  const TScriptedAstroEntries lib = January2024(true);
  TNextPhase next = NextMoonPhasesText(lib, London(true), 13, 7, 2024, 10, 30);
  EXPECT_EQ(next.Text, QStringLiteral("Next Phase - First Quarter:  Sat,  13  Jul  at  11:05"));
  next = NextMoonPhasesText(lib, London(true), 13, 7, 2024, 11, 5);
  EXPECT_EQ(next.Text, QStringLiteral("Next Phase - New Moon:  Sun,  4  Aug  at  12:13"));
}

TEST(NextMoonPhasesText, NoPhaseListGivesNoText) {
  const TScriptedAstroEntries lib; // knows no month
  const TNextPhase next = NextMoonPhasesText(lib, London(true), 1, 3, 2024, 0, 0);
  EXPECT_TRUE(next.Text.isEmpty());
  EXPECT_TRUE(next.QuarterName.isEmpty());
}

TEST(NextMoonPhaseDates, TheAgeSinceTheLatestNewMoonOfThreeMonths) {
  TScriptedAstroEntries lib;
  lib.Phases[{2023, 11}] = MakePhases({{13, kNewMoon, 9, 27}}, kNoPhase, 12, 2023);
  lib.Phases[{2023, 12}] = MakePhases({{12, kNewMoon, 23, 32}}, kNoPhase, 1, 2024);
  lib.Phases[{2024, 1}] = MakePhases({{11, kNewMoon, 11, 57}}, kNoPhase, 2, 2024);
  TPhaseSettings settings = London(true);

  // 10 January 2024, 12:00:30: the December new moon is the latest.
  const double noon10 = lib.GregToJul(1, 2024, 10.5 + 30 / 86400.0);
  TMoonAge age = NextMoonPhaseDates(lib, settings, 1, 2024, noon10);
  ASSERT_EQ(lib.PhaseCalls.size(), 3u);
  EXPECT_EQ(lib.PhaseCalls[0].Month, 11);
  EXPECT_EQ(lib.PhaseCalls[0].Year, 2023);
  EXPECT_EQ(lib.PhaseCalls[1].Month, 12);
  EXPECT_EQ(lib.PhaseCalls[2].Month, 1);
  EXPECT_EQ(age.Days, 28);
  EXPECT_EQ(age.Hours, 12);
  EXPECT_EQ(age.Minutes, 28);
  EXPECT_EQ(MoonAgeText(age), QStringLiteral("Age of Moon: 28 days 12 hours 28 mins "));

  // One day, one hour and one minute after January's new moon.
  age = NextMoonPhaseDates(lib, settings, 1, 2024,
                           lib.GregToJul(1, 2024, 12 + (12 + 58.5 / 60) / 24));
  EXPECT_EQ(MoonAgeText(age), QStringLiteral("Age of Moon: 1 day 1 hour 1 min "));

  // Without a new moon there is no age to give.
  const TScriptedAstroEntries none;
  age = NextMoonPhaseDates(none, settings, 1, 2024, noon10);
  EXPECT_EQ(MoonAgeText(age), QStringLiteral("Age of Moon: 0 days 0 hours 0 mins "));
}
