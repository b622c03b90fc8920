#include "astronomy/SunMoonTexts.h"
#include "ScriptedAstroEntries.h"
#include "calendar/DaylightSaving.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"
#include "support/PcZone.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TRiseSetResult Times(int status, int h1, int m1, int ht, int mt, int h2, int m2) {
  TRiseSetResult r;
  r.Status = status;
  r.RiseHour = h1;
  r.RiseMinute = m1;
  r.TransitHour = ht;
  r.TransitMinute = mt;
  r.SetHour = h2;
  r.SetMinute = m2;
  return r;
}

// London with the window of 2024: 31 March (day 91) to 27 October (day 301).
TAstroHome London() {
  TAstroHome home;
  home.Latitude = 51.5;
  home.Longitude = 0.13;
  home.Zone = 0;
  home.DstStartDay = 91;
  home.DstEndDay = 301;
  return home;
}

} // namespace

// ------------------------------------------------------------------ the Sun

TEST(SunTexts, EveryLayoutOnBothClocks) {
  TRiseSetResult r = Times(0, 5, 2, 13, 5, 21, 9);
  r.Text = QStringLiteral("(Daylight 16h 07m)");
  struct Case {
    int kind;
    bool use24;
    const char *text;
  };
  const Case cases[] = {
      {1, true, "Sunrise: 05:02, Transit: 13:05, Sunset: 21:09"},
      {1, false, "Sunrise: 5:02 am, Transit: 1:05 pm, Sunset: 9:09 pm"},
      {2, true, "05:02  13:05  21:09"},
      // The compact layout lines the transit up: 1:05 pm gets its "0".
      {2, false, "5:02 am  01:05 pm  9:09 pm"},
      {3, false, "Sunrise: 5:02 am, Sunset: 9:09 pm"},
      {0, true, "Sunrise: 05:02, Transit: 13:05 (Daylight 16h 07m), Sunset: 21:09"},
  };
  for (const Case &c : cases) {
    const TSunTexts t = SunTextsFromResult(r, c.kind, c.use24, true);
    EXPECT_EQ(t.SunText.toStdString(), c.text) << c.kind << c.use24;
    EXPECT_TRUE(t.Normal);
  }
}

TEST(SunTexts, LeadingZeroOnlyForOneDigitTransitHoursOfTheCompactTwelveHourLayout) {
  struct Case {
    int hour;
    bool zero;
  };
  for (const Case c : {Case{12, false}, Case{13, true}, Case{21, true}, Case{22, false},
                       Case{9, true}, Case{10, false}, Case{0, false}}) {
    const TSunTexts t = SunTextsFromResult(Times(0, 4, 0, c.hour, 10, 23, 0), 2, false, true);
    const QString transit = t.SunText.split(QStringLiteral("  "))[1];
    EXPECT_EQ(transit.startsWith(QLatin1Char('0')), c.zero)
        << c.hour << " " << transit.toStdString();
  }
  // The favourites' panels do without it.
  EXPECT_EQ(SunTextsFromResult(Times(0, 4, 0, 13, 5, 23, 0), 2, false, false).SunText,
            QStringLiteral("4:00 am  1:05 pm  11:00 pm"));
}

TEST(SunTexts, SunUpOrDownAllDay) {
  struct Case {
    int status;
    bool above;
    int kind;
    const char *text;
  };
  const Case cases[] = {{1, true, 1, "Sun always above the horizon!"},
                        {1, true, 2, "Above"},
                        {2, false, 1, "Sun always below the horizon!"},
                        {2, false, 2, "Below"},
                        {2, false, 3, "Sun always below the horizon!"}};
  for (const Case &c : cases) {
    TRiseSetResult r = Times(c.status, 12, 0, 12, 0, 12, 0);
    r.Above = c.above;
    const TSunTexts t = SunTextsFromResult(r, c.kind, true, true);
    EXPECT_EQ(t.SunText.toStdString(), c.text);
    EXPECT_FALSE(t.Normal);
  }
}

TEST(SunTexts, AzimuthsRoundHalfToEvenAndAMissingEventReadsNA) {
  TRiseSetResult r = Times(0, 3, 40, 13, 0, LunarNoEventHour, 0);
  r.D[0] = 52.5;
  r.D[1] = 307.5;
  const TSunTexts t = SunTextsFromResult(r, 1, true, true);
  EXPECT_EQ(t.RiseAzimuthText, QStringLiteral("52"));
  EXPECT_EQ(t.SetAzimuthText, QStringLiteral("308"));
  // A day the Sun rises but does not set: no invented time for the set.
  EXPECT_EQ(t.SunText, QStringLiteral("Sunrise: 03:40, Transit: 13:00, Sunset: N/A"));
  EXPECT_FALSE(t.Normal);
}

TEST(SunRiseSetText, AsksForTheSunWithTheDatesDaylightSavingBytes) {
  TScriptedAstroEntries lib;
  lib.RiseSet = Times(0, 4, 43, 13, 2, 21, 21);
  int spring = 0;
  const TSunTexts t = SunRiseSetText(lib, London(), spring, 4, 21, 6, 2024, 1, true);
  EXPECT_EQ(t.SunText, QStringLiteral("Sunrise: 04:43, Transit: 13:02, Sunset: 21:21"));
  ASSERT_EQ(lib.Queries.size(), 1u);
  const TRiseSetQuery &q = lib.Queries[0];
  EXPECT_EQ(q.Body, 1);
  EXPECT_EQ(q.Weekday, 4);
  EXPECT_EQ(q.Day, 21);
  EXPECT_EQ(q.Month, 6);
  EXPECT_TRUE(q.DstAtNoon);
  EXPECT_FALSE(q.DstStartDay);
  EXPECT_FALSE(q.DstEndDay);
  EXPECT_DOUBLE_EQ(q.Latitude, 51.5);
}

// On the days London's clock changes (01:00 UTC on 28 March and 31 October 2027)
// the Sun is asked for in standard time and each event shown on the home's clock
// at its instant: a rise at 01:30 GMT is 02:30 BST in spring, and one at 01:30
// GMT in autumn stays 01:30, past the change though before 02:00.
TEST(SunRiseSetText, OnAChangeDayEachEventOnTheHomesClockAtItsInstant) {
  const TPcZone pc("Europe/London");
  SetHomeClock({}); // no home of its own: the PC's clock is the home's
  TAstroHome london = London();
  london.DstStartDay = QDate(2027, 3, 28).dayOfYear();
  london.DstEndDay = QDate(2027, 10, 31).dayOfYear();
  const struct {
    int Day, Month;
    const char *Text;
  } days[] = {{28, 3, "Sunrise: 02:30, Transit: 13:00, Sunset: 19:30"},
              {31, 10, "Sunrise: 01:30, Transit: 12:00, Sunset: 18:30"}};
  for (const auto &day : days) {
    TScriptedAstroEntries lib;
    lib.RiseSet = Times(0, 1, 30, 12, 0, 18, 30); // standard time
    int spring = 0;
    const TSunTexts t = SunRiseSetText(lib, london, spring, 6, day.Day, day.Month, 2027, 1, true);
    EXPECT_EQ(t.SunText.toStdString(), day.Text);
    ASSERT_FALSE(lib.Queries.empty());
    for (const TRiseSetQuery &q : lib.Queries) {
      EXPECT_FALSE(q.DstAtNoon);
      EXPECT_FALSE(q.DstStartDay);
      EXPECT_FALSE(q.DstEndDay);
    }
  }
}

// Moon events on the date and at the time the home's clock reads at their
// instants, when that clock runs off the library's for a date: a user-defined
// Lord Howe Island home (+10:30, one hour of summer time by its rule) on a Lord
// Howe PC, whose clock the home's is and which keeps half an hour; a transit at
// 23:50 standard time on 26 October 2026 is 00:20 on the 27th. And a Casablanca
// home in Ramadan, its clock an hour below its zone line of +1: a set at 00:02
// standard time on 13 March 2027 is 23:02 on the 12th.
TEST(MoonRiseSetText, EventsOnTheDateTheHomesClockShows) {
  struct TDay {
    QDate Date;
    TRiseSetResult Standard;
  };
  struct TCase {
    const char *What, *PcZone;
    double Zone, Latitude;
    TAstroHome (*Window)(TAstroHome);
    bool OnZoneClock; // a shipped place: the zone database's clock
    std::vector<TDay> Answers;
    QDate Date;
    const char *Shown, *Before, *After;
  };
  const auto lordHoweRule = [](TAstroHome h) {
    h.DstStartDay = QDate(2026, 10, 4).dayOfYear();
    h.DstEndDay = QDate(2026, 4, 5).dayOfYear();
    return h;
  };
  const auto noRule = [](TAstroHome h) {
    h.DstStartDay = h.DstEndDay = 0;
    return h;
  };
  const TCase cases[] = {
      {"Lord Howe, summer",
       "Australia/Lord_Howe",
       10.5,
       -31.55,
       lordHoweRule,
       false,
       {{QDate(2026, 10, 26), Times(2, 5, 40, 23, 50, 17, 0)},
        {QDate(2026, 10, 27), Times(2, 6, 20, 88, 0, 17, 50)},
        {QDate(2026, 10, 28), Times(4, 7, 0, 0, 41, 18, 40)}},
       QDate(2026, 10, 27),
       "Transit: 00:20, Set: 06:50, Rise: 18:20",
       "Set: 06:10, Rise: 17:30, Transit: N/A",
       "Transit: 01:11, Set: 07:30, Rise: 19:10"},
      // A day whose rise falls on the next date by the clock keeps its transit.
      {"Lord Howe, a transit alone",
       "Australia/Lord_Howe",
       10.5,
       -31.55,
       lordHoweRule,
       false,
       {{QDate(2026, 11, 10), Times(0, 23, 45, 5, 0, 88, 0)}},
       QDate(2026, 11, 10),
       "Rise: N/A, Transit: 05:30, Set: N/A",
       "* Constantly Below Horizon *",
       "Rise: 00:15, Transit: N/A, Set: N/A"},
      {"Casablanca, Ramadan",
       "Africa/Casablanca",
       1,
       33.6,
       noRule,
       true,
       {{QDate(2027, 3, 11), Times(0, 10, 0, 16, 30, 23, 10)},
        {QDate(2027, 3, 12), Times(0, 10, 50, 17, 20, 88, 0)},
        {QDate(2027, 3, 13), Times(2, 0, 2, 18, 10, 11, 40)}},
       QDate(2027, 3, 12),
       "Rise: 09:50, Transit: 16:20, Set: 23:02",
       "Rise: 09:00, Transit: 15:30, Set: 22:10",
       "Rise: 10:40, Transit: 17:10, Set: N/A"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.What);
    const TPcZone pc(c.PcZone);
    TAstroHome home = London();
    home.Zone = c.Zone;
    home.Latitude = c.Latitude;
    home = c.Window(home);
    // The home's own rule (an hour above its zone line from the first Sunday of
    // October to the first Sunday of April), or its zone's clock; the present in
    // the days shown.
    const int standard = int(std::lround(c.Zone * 3600));
    const QTimeZone zone(c.PcZone);
    const bool onZoneClock = c.OnZoneClock;
    TFixedClock now(QDateTime(c.Date, QTime(12, 0), Qt::UTC));
    SetClock(&now);
    SetHomeClock([standard, zone, onZoneClock](const QDateTime &utc) {
      if (onZoneClock)
        return THomeOffsets{standard, zone.offsetFromUtc(utc)};
      const QDate date = utc.addSecs(standard).date();
      const auto firstSunday = [&](int month) {
        QDate d(date.year(), month, 1);
        while (d.dayOfWeek() != 7)
          d = d.addDays(1);
        return d;
      };
      const bool summer = date >= firstSunday(10) || date < firstSunday(4);
      return THomeOffsets{standard, standard + (summer ? 3600 : 0)};
    });
    ASSERT_TRUE(PcZoneIsHome());
    TScriptedAstroEntries lib;
    lib.RiseSet = Times(1, 88, 0, 88, 0, 88, 0);
    for (const TDay &d : c.Answers)
      lib.RiseSetOn[d.Date] = d.Standard;
    // A transit at 00:xx is checked against the meridian: the Moon is on it.
    lib.Now.D[6] = MeridianAzimuth(c.Latitude, 10.0);
    lib.Now.D[2] = 11.0;
    const struct {
      QDate Date;
      const char *Text;
    } shown[] = {{c.Date.addDays(-1), c.Before}, {c.Date, c.Shown}, {c.Date.addDays(1), c.After}};
    for (const auto &s : shown) {
      int spring = 0;
      const TMoonTexts t =
          MoonRiseSetText(lib, home, spring, 0, s.Date.day(), s.Date.month(), s.Date.year(), true);
      EXPECT_EQ(t.Medium.toStdString(), s.Text) << s.Date.toString(Qt::ISODate).toStdString();
    }
    SetHomeClock({});
    SetClock(nullptr);
  }
}

TEST(HomeDaylightOfDate, SpringChangeFlagOnTheFirstDayOnlyAndKeptOutsideSummerTime) {
  const TAstroHome london = London();
  int spring = 0;
  THomeDaylight d = HomeDaylightOfDate(london, 31, 3, 2024, spring);
  EXPECT_TRUE(d.AtNoon);
  EXPECT_TRUE(d.StartDay);
  EXPECT_EQ(spring, 1);
  // A winter date leaves the flag as it was.
  d = HomeDaylightOfDate(london, 15, 1, 2024, spring);
  EXPECT_FALSE(d.AtNoon);
  EXPECT_FALSE(d.StartDay);
  EXPECT_EQ(spring, 1);
  // A summer date that is not the first day clears it.
  d = HomeDaylightOfDate(london, 1, 7, 2024, spring);
  EXPECT_TRUE(d.AtNoon);
  EXPECT_EQ(spring, 0);

  struct Case {
    double zone, latitude;
    int flag;
  };
  for (const Case c :
       {Case{0, 51.5, 1}, Case{1, 51.5, 0}, Case{0, 62.0, 0}, Case{0, 49.0, 0}, Case{0, 61.9, 1}}) {
    TAstroHome home = london;
    home.Zone = c.zone;
    home.Latitude = c.latitude;
    spring = 7;
    HomeDaylightOfDate(home, 31, 3, 2024, spring);
    EXPECT_EQ(spring, c.flag) << c.zone << " " << c.latitude;
  }
  // No daylight saving at all: nothing in force, the flag untouched.
  TAstroHome never = london;
  never.DaylightType = 2;
  spring = 1;
  EXPECT_FALSE(HomeDaylightOfDate(never, 1, 7, 2024, spring).AtNoon);
  EXPECT_EQ(spring, 1);
}

TEST(SeasonDates, TheLibrarysMomentWithTheSeasonsMonthAndTheWeekday) {
  TScriptedAstroEntries lib;
  lib.Equinox = TEquinoxResult{20, 3, 6};
  // 2024 begins on a Monday (0); 20 March 2024 is a Wednesday.
  TSeasonDate d = MarchEquinoxDate(lib, 0, 0, 2024, 0);
  EXPECT_EQ(d.Day, 20);
  EXPECT_EQ(d.Month, 3);
  EXPECT_EQ(d.Year, 2024);
  EXPECT_EQ(d.Weekday, 2);
  EXPECT_EQ(d.Hour, 3);
  EXPECT_EQ(d.Minute, 6);
  lib.Equinox = TEquinoxResult{21, 9, 20};
  d = DecemberSolsticeDate(lib, 0, 0, 2024, 0); // 21 December 2024: Saturday
  EXPECT_EQ(d.Month, 12);
  EXPECT_EQ(d.Weekday, 5);
  EXPECT_EQ(JuneSolsticeDate(lib, 0, 0, 2024, 0).Month, 6);
  EXPECT_EQ(SeptemberEquinoxDate(lib, 0, 0, 2024, 0).Month, 9);
  ASSERT_EQ(lib.EquinoxCalls.size(), 4u);
  EXPECT_EQ(lib.EquinoxCalls[1], (std::pair<int, int>{2024, 3}));
}

// ------------------------------------------------------------------ the Moon

TEST(MoonTexts, OrderLabelsAndSeparatorsByStatus) {
  struct Case {
    TRiseSetResult result;
    bool rejected;
    const char *shortText, *longText, *mediumText;
    bool normal;
  };
  const Case cases[] = {
      {Times(0, 7, 10, 13, 20, 19, 30), false, "R: 07:10  T: 13:20  S: 19:30",
       "Moonrise: 07:10, Transit: 13:20, Moonset: 19:30", "Rise: 07:10, Transit: 13:20, Set: 19:30",
       true},
      {Times(2, 3, 10, 22, 40, 14, 5), false, "S: 03:10  R: 14:05  T: 22:40",
       "Moonset: 03:10, Moonrise: 14:05, Transit: 22:40", "Set: 03:10, Rise: 14:05, Transit: 22:40",
       true},
      // Set first with no rise: the transit belongs to no rise, so it is dropped.
      {Times(2, 3, 10, 22, 40, LunarNoEventHour, 0), false, "S: 03:10  R:  N/A   T:  N/A ",
       "Moonset: 03:10, Moonrise: N/A, Transit: N/A", "Set: 03:10, Rise: N/A, Transit: N/A", false},
      {Times(3, 9, 0, 1, 15, 18, 45), false, "T: 01:15  R: 09:00  S: 18:45",
       "Transit: 01:15, Moonrise: 09:00, Moonset: 18:45", "Transit: 01:15, Rise: 09:00, Set: 18:45",
       true},
      {Times(4, 9, 0, 2, 15, 18, 45), false, "T: 02:15  S: 09:00  R: 18:45",
       "Transit: 02:15, Moonset: 09:00, Moonrise: 18:45", "Transit: 02:15, Set: 09:00, Rise: 18:45",
       true},
      {Times(3, 10, 0, 0, 20, 20, 0), true, "R: 10:00  S: 20:00  T:  N/A ",
       "Moonrise: 10:00, Moonset: 20:00,  Transit: N/A", "Rise: 10:00, Set: 20:00,  Transit: N/A",
       false},
      {Times(0, 16, 30, 23, 50, LunarNoEventHour, 0), false, "R: 16:30  T: 23:50  S:  N/A ",
       "Moonrise: 16:30, Transit: 23:50, Moonset: N/A", "Rise: 16:30, Transit: 23:50, Set: N/A",
       true},
  };
  for (const Case &c : cases) {
    const TMoonTexts t = MoonTextsFromResult(c.result, true, c.rejected);
    EXPECT_EQ(t.Short.toStdString(), c.shortText);
    EXPECT_EQ(t.Long.toStdString(), c.longText);
    EXPECT_EQ(t.Medium.toStdString(), c.mediumText);
    EXPECT_EQ(t.Normal, c.normal) << c.longText;
    EXPECT_EQ(t.Status, c.result.Status);
  }
}

TEST(MoonTexts, TwelveHourTimesAndTheMoonUpOrDownAllDay) {
  EXPECT_EQ(MoonTextsFromResult(Times(0, 7, 10, 13, 20, 19, 30), false, false).Long,
            QStringLiteral("Moonrise: 7:10 am, Transit: 1:20 pm, Moonset: 7:30 pm"));
  TRiseSetResult up = Times(1, LunarNoEventHour, 0, 12, 0, LunarNoEventHour, 0);
  up.Above = true;
  TMoonTexts t = MoonTextsFromResult(up, true, false);
  EXPECT_EQ(t.Short, QStringLiteral("* Constantly Above Horizon *"));
  EXPECT_EQ(t.Medium, QStringLiteral("* Constantly Above Horizon *"));
  EXPECT_EQ(t.Long, QStringLiteral("*** Moon Constantly Above The Horizon! ***"));
  EXPECT_FALSE(t.Normal);
  up.Above = false;
  t = MoonTextsFromResult(up, true, false);
  EXPECT_EQ(t.Short, QStringLiteral("* Constantly Below Horizon *"));
  EXPECT_EQ(t.Long, QStringLiteral("*** Moon Constantly Below The Horizon! ***"));
}

TEST(MoonRiseSetText, AMidnightTransitIsCheckedAgainstTheMeridianTheMoonCrosses) {
  struct Case {
    double latitude, moonDeclination, azimuth;
    bool kept;
  };
  const Case cases[] = {
      // Culminating in the south: within 20 degrees of 180.
      {51.5, 10.0, 195.0, true},
      {51.5, 10.0, 205.0, false},
      {51.5, 10.0, 160.0, true},
      {51.5, 10.0, 159.0, false},
      // South of the Moon's path (Sydney) it culminates in the north.
      {-33.9, -10.0, 3.0, true},
      {-33.9, -10.0, 345.0, true},
      {-33.9, -10.0, 180.0, false},
      {-33.9, -10.0, 25.0, false},
      // In the tropics with the Moon north of the zenith too.
      {10.0, 25.0, 358.0, true},
  };
  for (const Case &c : cases) {
    TScriptedAstroEntries lib;
    lib.RiseSet = Times(3, 10, 0, 0, 20, 20, 0);
    lib.Now.D[6] = c.azimuth;
    lib.Now.D[2] = c.moonDeclination + 1.0; // the library adds 1
    TAstroHome home = London();
    home.Latitude = c.latitude;
    int spring = 0;
    const TMoonTexts t = MoonRiseSetText(lib, home, spring, 0, 5, 1, 2024, true);
    EXPECT_EQ(t.Normal, c.kept) << c.latitude << " " << c.azimuth;
    EXPECT_EQ(t.Long.startsWith(QStringLiteral("Transit: 00:20")), c.kept) << t.Long.toStdString();
    ASSERT_EQ(lib.NowTimesCalls.size(), 1u);
    EXPECT_EQ(lib.NowTimesCalls[0].Body, 3);
  }
}

TEST(MoonRiseSetText, TheMidnightCheckLooksAtTheTransitMinuteOnThatDatesClock) {
  TScriptedAstroEntries lib;
  lib.RiseSet = Times(4, 10, 0, 0, 20, 20, 0);
  lib.Now.D[6] = 180;
  int spring = 0;
  MoonRiseSetText(lib, London(), spring, 0, 5, 7, 2024, true); // summer time
  MoonRiseSetText(lib, London(), spring, 0, 5, 1, 2024, true); // winter
  ASSERT_EQ(lib.NowTimesCalls.size(), 2u);
  EXPECT_TRUE(lib.NowTimesCalls[0].DstNow);
  EXPECT_FALSE(lib.NowTimesCalls[1].DstNow);
  ASSERT_FALSE(lib.GregToJulCalls.empty());
  EXPECT_EQ(lib.GregToJulCalls.back().Month, 1);
  EXPECT_DOUBLE_EQ(lib.GregToJulCalls.back().Day, 5 + 20 / 1440.0);
  // Other statuses or transit hours are not checked.
  lib.NowTimesCalls.clear();
  lib.RiseSet = Times(3, 10, 0, 1, 20, 20, 0);
  MoonRiseSetText(lib, London(), spring, 0, 5, 1, 2024, true);
  lib.RiseSet = Times(0, 0, 20, 6, 20, 12, 0);
  MoonRiseSetText(lib, London(), spring, 0, 5, 1, 2024, true);
  EXPECT_TRUE(lib.NowTimesCalls.empty());
}

// ------------------------------------------------------------------ favourites

TEST(TwilightEndText, ClockTimesAndTheEndsOfTheDay) {
  struct Case {
    double hours;
    bool start, use24;
    const char *text;
    bool valid;
    double fraction;
  };
  const Case cases[] = {
      {5.6, true, true, "05:36", true, 5.6 / 24},
      {5.6, true, false, "5:36 am", true, 5.6 / 24},
      {18.4, false, false, "6:24 pm", true, 18.4 / 24},
      {5 + 59.7 / 60, true, true, "06:00", true, 6.0 / 24},
      {5 + 59.7 / 60, true, false, "6:00 am", true, 6.0 / 24},
      {-0.2, true, true, "N/A", false, 0},
      {24.1, false, true, "N/A", false, 0},
      {0.25, true, false, "12:15 am", true, 0.25 / 24},
      {23.5, false, true, "23:30", true, 23.5 / 24},
  };
  for (const Case &c : cases) {
    bool valid = !c.valid;
    double fraction = -1;
    EXPECT_EQ(TwilightEndText(c.hours, c.start, c.use24, valid, fraction).toStdString(), c.text);
    EXPECT_EQ(valid, c.valid);
    if (c.valid)
      EXPECT_NEAR(fraction, c.fraction, 1e-12);
    else
      EXPECT_EQ(fraction, -1); // left as it was
  }
}

// A clock that keeps one offset (seconds east) all day.
TUtcOffsetAt FixedClock(int seconds) {
  return [seconds](const QDateTime &) { return seconds; };
}

TEST(LocationSunTimesOnClock, SunTextTwilightAndFractionsOfAPlace) {
  TScriptedAstroEntries lib;
  lib.RiseSet = Times(0, 6, 0, 12, 0, 18, 0);
  lib.RiseSet.D[2] = 0;  // declination
  lib.RiseSet.D[3] = 90; // hour angle at rise: civil twilight 0.399 h
  const TLocationSunTexts t = LocationSunTimesOnClock(lib, 0, 0, false, 2460000.5, 0, 21, 3, 2024,
                                                      0.0, 0.0, 0, FixedClock(0), 2);
  EXPECT_EQ(t.SunText, QStringLiteral("6:00 am  12:00 pm  6:00 pm"));
  EXPECT_EQ(t.TwilightText, QStringLiteral("Twilight: 5:36 am, 6:24 pm"));
  EXPECT_TRUE(t.Normal);
  EXPECT_DOUBLE_EQ(t.SunriseFraction, 0.25);
  EXPECT_DOUBLE_EQ(t.SunsetFraction, 0.75);
  EXPECT_TRUE(t.TwilightStartValid);
  EXPECT_NEAR(t.TwilightStartFraction, (5 + 36 / 60.0) / 24, 1e-12);
  ASSERT_EQ(lib.Queries.size(), 1u);

  // The place's summer time: the library is asked in standard time, and every
  // time and fraction reads the clock an hour ahead.
  lib.Queries.clear();
  const TLocationSunTexts summer = LocationSunTimesOnClock(lib, 0, 0, false, 2460000.5, 0, 21, 3,
                                                           2024, 0.0, 0.0, 0, FixedClock(3600), 2);
  ASSERT_FALSE(lib.Queries.empty());
  for (const TRiseSetQuery &q : lib.Queries) {
    EXPECT_FALSE(q.DstAtNoon);
    EXPECT_FALSE(q.DstStartDay);
    EXPECT_EQ(q.Zone, 0.0);
  }
  EXPECT_EQ(summer.SunText, QStringLiteral("7:00 am  1:00 pm  7:00 pm"));
  EXPECT_EQ(summer.TwilightText, QStringLiteral("Twilight: 6:36 am, 7:24 pm"));
  EXPECT_NEAR(summer.SunriseFraction, 7 / 24.0, 1e-9);
  EXPECT_NEAR(summer.TwilightStartFraction, (6 + 36 / 60.0) / 24, 1e-9);

  // A twilight that starts before midnight: "N/A" and no start fraction.
  lib.RiseSet = Times(0, 0, 10, 12, 0, 23, 50);
  lib.RiseSet.D[3] = 90;
  const TLocationSunTexts late = LocationSunTimesOnClock(lib, 0, 0, true, 2460000.5, 0, 21, 6, 2024,
                                                         0.0, 0.0, 0, FixedClock(0), 2);
  EXPECT_EQ(late.TwilightText, QStringLiteral("Twilight: N/A, N/A"));
  EXPECT_FALSE(late.TwilightStartValid);
  EXPECT_FALSE(late.TwilightEndValid);

  // The Sun up all day: "Above", no twilight, not normal.
  lib.RiseSet = Times(1, 12, 0, 12, 0, 12, 0);
  lib.RiseSet.Above = true;
  lib.RiseSet.D[2] = 23;
  lib.RiseSet.D[3] = 180;
  const TLocationSunTexts polar = LocationSunTimesOnClock(
      lib, 0, 0, true, 2460000.5, 0, 21, 6, 2024, 78.0, -15.0, 1, FixedClock(3600), 2);
  EXPECT_EQ(polar.SunText, QStringLiteral("Above"));
  EXPECT_TRUE(polar.TwilightText.isEmpty());
  EXPECT_FALSE(polar.Normal);
}

TEST(MiniViewSunText, TimesOrTheSunUpOrDownAllDay) {
  EXPECT_EQ(MiniViewSunText(Times(0, 7, 5, 12, 10, 17, 15), false),
            QStringLiteral("Rise: 7:05 am, Transit: 12:10 pm, Set: 5:15 pm"));
  TRiseSetResult r = Times(1, 12, 0, 12, 0, 12, 0);
  r.Above = true;
  EXPECT_EQ(MiniViewSunText(r, true), QStringLiteral("Sun constantly above horizon!"));
  r.Status = 2;
  r.Above = false;
  EXPECT_EQ(MiniViewSunText(r, true), QStringLiteral("Sun constantly below horizon!"));
}
