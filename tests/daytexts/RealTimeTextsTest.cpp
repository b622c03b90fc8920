#include "astronomy/RealTimeTexts.h"
#include "astronomy/moon.h"
#include "calendar/DateTime.h"
#include "platform/HomeClock.h"
#include "support/PcZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

TEST(Twilight, DayViewForms) {
  struct {
    double Rise, Set, Length;
    bool Use24;
    const char *Text;
  } cases[] = {
      {6.2, 20.05, 1.0 - 1.0 / 60, true, "Twilight: 05:13, 21:02"},
      {5.9, 20.05, 0.7, true, "Twilight: 05:12, 20:45"},
      {0.5, 20.0, 1.0, true, "Twilight: N/A, 21:00"},  // starts before midnight
      {4.0, 23.5, 0.75, true, "Twilight: 03:15, N/A"}, // ends after 23:59
      {4.0, 20.0, 0.5, false, "Twilight: 3:30 am, 8:30 pm"},
      {12.5, 12.5, 0.25, false, "Twilight: 12:15 pm, 12:45 pm"},
      {6.0, 18.0, 0.0, true, "Twilight: N/A"}, // no twilight (polar day)
  };
  for (const auto &c : cases)
    EXPECT_EQ(DayViewTwilightText(TwilightTimes(c.Rise, c.Set, c.Length, c.Use24)),
              QString::fromUtf8(c.Text))
        << c.Rise << " " << c.Length;
}

TEST(Twilight, FractionsOnlyInsideTheDay) {
  const TTwilightTimes t = TwilightTimes(0.5, 23.5, 1.0, true);
  EXPECT_FALSE(t.StartValid);
  EXPECT_FALSE(t.EndValid);
  const TTwilightTimes u = TwilightTimes(6.0, 18.0, 1.5, true);
  EXPECT_NEAR(u.StartFraction, 4.5 / 24, 1e-9);
  EXPECT_NEAR(u.EndFraction, 19.5 / 24, 1e-9);
  EXPECT_EQ(
      TwilightStartEndText(u, 1, "(1h 30m)"),
      QStringLiteral("Twilight Start: 04:30, Nautical Twilight: (1h 30m), Twilight End: 19:30"));
  EXPECT_EQ(TwilightStartEndText(TwilightTimes(6, 18, 0, true), 0, "x"),
            QStringLiteral("Twilight Start: N/A, Twilight End: N/A"));
}

// The home's twilight on the days London's clock changes (01:00 UTC), each end
// on the clock at its own instant: a rise at 01:30 UTC on 28 March 2027 reads
// 02:30 summer time, and an hour of twilight before it began at 00:30 GMT, not
// at 01:30, a reading the clock skips that day; a rise at 01:40 UTC on 31 October
// reads 01:40 GMT, its twilight beginning at 01:40 summer time, the first pass.
TEST(Twilight, EachEndOnTheHomesClockAtItsInstant) {
  const TPcZone pc("Europe/London");
  SetHomeClock({}); // the PC's clock is the home's
  struct {
    QDate Date;
    QDateTime Rise, Set;
    double RiseHours, SetHours;
    const char *Text;
  } const cases[] = {
      {QDate(2027, 3, 28), QDateTime(QDate(2027, 3, 28), QTime(1, 30), Qt::UTC),
       QDateTime(QDate(2027, 3, 28), QTime(18, 0), Qt::UTC), 2.5, 19, "Twilight: 00:30, 20:00"},
      {QDate(2027, 10, 31), QDateTime(QDate(2027, 10, 31), QTime(1, 40), Qt::UTC),
       QDateTime(QDate(2027, 10, 31), QTime(16, 30), Qt::UTC), 1 + 40 / 60.0, 16.5,
       "Twilight: 01:40, 17:30"},
      // No instants: the clock hours as given.
      {QDate(2027, 3, 28), QDateTime(), QDateTime(), 2.5, 19, "Twilight: 01:30, 20:00"},
  };
  for (const auto &c : cases) {
    const TTwilightTimes t =
        TwilightTimesOnHomeClock(c.Date, c.Rise, c.Set, c.RiseHours, c.SetHours, 1.0, true);
    EXPECT_EQ(DayViewTwilightText(t).toStdString(), c.Text);
  }
  // The fractions are the clock's.
  const TTwilightTimes spring =
      TwilightTimesOnHomeClock(cases[0].Date, cases[0].Rise, cases[0].Set, 2.5, 19, 1.0, true);
  EXPECT_NEAR(spring.StartFraction, 0.5 / 24, 1e-9);
  EXPECT_NEAR(spring.EndFraction, 20.0 / 24, 1e-9);
}

TEST(Numbers, EquationOfTimeAndDistances) {
  EXPECT_EQ(EquationOfTimeText(-(3 + 5.0 / 60) / 60), QStringLiteral(", Time Eq: -3 mins 5 secs"));
  EXPECT_EQ(EquationOfTimeText((1 + 1.2 / 60) / 60), QStringLiteral(", Time Eq: 1 min 1 sec"));
  EXPECT_EQ(FixedText(5.25, 6, 2), QStringLiteral("  5.25"));
  // One astronomical unit is about 23,455 Earth radii.
  EXPECT_NEAR(SunDistanceInUnit(1.0, 2), 23455.3, 0.5);
  EXPECT_NEAR(SunDistanceInUnit(1.0, 0), 92961440, 1);
  EXPECT_NEAR(MoonDistanceInUnit(384400, 3), 0.0025695, 1e-6);
  EXPECT_NEAR(MoonDistanceInUnit(384400, 0), 238866.2, 0.1);
}

TEST(Moments, EventDateTimeText) {
  const TDateTime t = EncodeDateTime(2026, 8, 12, 18, 46);
  EXPECT_EQ(EventDateTimeText(true, t), QStringLiteral("Wednesday, 12 August 2026 at 18:46"));
  EXPECT_EQ(EventDateTimeText(false, t), QStringLiteral("Wednesday, 12 August 2026 at 6:46 pm"));
  EXPECT_EQ(EventDateTimeText(true, std::nan("")), QStringLiteral("N/A"));
  EXPECT_EQ(ApsisText("Perigee", std::nullopt, true, "x"), QStringLiteral("Next Perigee: N/A"));
}

TEST(Apsis, RefinedToTheMinute) {
  // A distance with its least value at a known minute.
  const TDateTime target = EncodeDateTime(2026, 1, 3, 17, 16);
  const auto distance = [target](TDateTime t) { return 1000.0 + std::fabs(t - target) * 1e4; };
  EXPECT_NEAR(RefineApsis(distance, target - 0.7, false), target, 0.5 / 1440);
  const auto far = [target](TDateTime t) { return 1e6 - std::fabs(t - target) * 1e4; };
  EXPECT_NEAR(RefineApsis(far, target + 0.9, true), target, 0.5 / 1440);
}

// The refinement as a plain scan: a step at a time while the distance improves.
TDateTime ScanApsis(const std::function<double(TDateTime)> &distance, TDateTime t0, bool greatest) {
  const auto better = [greatest](double d, double best) { return greatest ? d > best : d < best; };
  const auto scan = [&](TDateTime from, double step, int limit, TDateTime best) {
    double bestDistance = greatest ? 0.0 : 900000000.0;
    TDateTime t = from;
    for (int taken = 0; taken < limit; ++taken, t += step) {
      const double d = distance(t);
      if (!better(d, bestDistance))
        break;
      bestDistance = d;
      best = t;
    }
    return best;
  };
  const TDateTime hourly = scan(std::floor(t0) - 2.0, 1.0 / 24.0, 120, t0);
  return scan(hourly - 1.0 / 24.0, 1.0 / 1440.0, 180, hourly);
}

TEST(Apsis, SameMinuteAsTheScanForRealApsidesWithFewDistances) {
  const auto sunMiles = [](TDateTime t) { return double(SunDistanceAU(t)) * 92955807.0; };
  const auto moonKm = [](TDateTime t) { return double(MoonDistanceKm(t)); };
  struct {
    const char *Name;
    std::optional<TDateTime> (*Next)(TDateTime);
    bool Greatest;
    bool OfSun;
    int From, To;
  } kinds[] = {{"perihelion", &NextPerihelion, false, true, 1950, 2050},
               {"aphelion", &NextAphelion, true, true, 1990, 2030},
               {"perigee", &NextPerigee, false, false, 2020, 2026},
               {"apogee", &NextApogee, true, false, 2020, 2026}};
  int checked = 0, worstCalls = 0;
  for (const auto &kind : kinds) {
    const std::function<double(TDateTime)> distance =
        kind.OfSun ? std::function<double(TDateTime)>(sunMiles) : moonKm;
    int calls = 0;
    const std::function<double(TDateTime)> counted = [&](TDateTime t) {
      ++calls;
      return distance(t);
    };
    TDateTime t = EncodeDate(kind.From, 1, 1);
    const TDateTime end = EncodeDate(kind.To, 1, 1);
    // Perihelia every year; the others less densely to keep the test short.
    const double skip = kind.OfSun ? (kind.Greatest ? 3 * 365.0 : 1.0) : 40.0;
    while (t < end) {
      const std::optional<TDateTime> predicted = kind.Next(t);
      ASSERT_TRUE(predicted);
      calls = 0;
      const TDateTime fast = RefineApsis(counted, *predicted, kind.Greatest);
      worstCalls = std::max(worstCalls, calls);
      EXPECT_LE(calls, 34) << kind.Name;
      EXPECT_EQ(fast, ScanApsis(distance, *predicted, kind.Greatest))
          << kind.Name << " predicted " << double(*predicted);
      ++checked;
      t = *predicted + skip;
    }
  }
  std::printf("Apsis refinement: %d apsides as the scan finds them, at most %d distances each\n",
              checked, worstCalls);
}

// The universal time as the clock reads it, and a clock an hour ahead of it.
TDateTime UtcClock(TDateTime ut) {
  return ut;
}
TDateTime SummerClock(TDateTime ut) {
  return ut + 1.0 / 24;
}

TEST(Eclipses, ComingFromToday) {
  // The total solar eclipse of 12 August 2026 (about 17:46 UT) and the total
  // lunar eclipse of 3 March 2026 (about 11:34 UT), on a clock at universal
  // time, and on a clock an hour ahead (summer time).
  const TDateTime today = EncodeDate(2026, 8, 1);
  const auto solar = FindComingEclipse(true, today, &UtcClock, &NextEclipse);
  ASSERT_TRUE(solar);
  EXPECT_EQ(solar->Kind, 5);
  EXPECT_EQ(solar->Days, 11);
  EXPECT_NEAR(solar->Moment, EncodeDateTime(2026, 8, 12, 17, 46), 20.0 / 1440);
  const auto summer = FindComingEclipse(true, today, &SummerClock, &NextEclipse);
  ASSERT_TRUE(summer);
  EXPECT_NEAR(summer->Moment - solar->Moment, 1.0 / 24, 1e-9);
  EXPECT_TRUE(EclipseText(true, solar, true)
                  .startsWith("Total Solar Eclipse: Wednesday, 12 August 2026 at 17:"));
  EXPECT_TRUE(EclipseText(true, solar, true).endsWith(" (11 days)"));

  const auto lunar = FindComingEclipse(false, EncodeDate(2026, 1, 10), &UtcClock, &NextEclipse);
  ASSERT_TRUE(lunar);
  EXPECT_EQ(lunar->Kind, 5);
  EXPECT_NEAR(lunar->Moment, EncodeDateTime(2026, 3, 3, 11, 34), 30.0 / 1440);

  // The day of the eclipse and the day before.
  const auto onDay = FindComingEclipse(true, EncodeDate(2026, 8, 12), &UtcClock, &NextEclipse);
  ASSERT_TRUE(onDay);
  EXPECT_TRUE(EclipseText(true, onDay, true).endsWith(" (Today)"));
  const auto dayBefore = FindComingEclipse(true, EncodeDate(2026, 8, 11), &UtcClock, &NextEclipse);
  EXPECT_TRUE(EclipseText(true, dayBefore, true).endsWith(" (1 day)"));
  EXPECT_EQ(EclipseText(false, std::nullopt, true), QStringLiteral("Lunar Eclipse: N/A"));
}

// The search is bounded: a search that never comes to a wanted eclipse, or one
// that only ever finds eclipses before today, is asked a bounded number of times
// and the line reads "N/A" instead of the tick never ending.
TEST(Eclipses, BoundedSearchGivesNotAvailable) {
  const TDateTime today = EncodeDate(2026, 8, 1);
  struct Case {
    const char *what;
    TEclipseSearch search;
  } cases[] = {
      {"no eclipse at all",
       [](TDateTime &t, bool) -> std::optional<TEclipseKind> {
         t += 14;
         return ekNone;
       }},
      {"only eclipses before today",
       [today](TDateTime &t, bool) -> std::optional<TEclipseKind> {
         t = today - 400;
         return ekTotal;
       }},
      {"the search runs out of its range",
       [](TDateTime &t, bool) -> std::optional<TEclipseKind> {
         if (t > EncodeDate(2027, 1, 1))
           return std::nullopt;
         return ekNone;
       }},
  };
  for (const Case &c : cases) {
    int asked = 0;
    const TEclipseSearch counting = [&](TDateTime &t, bool solar) {
      ++asked;
      return c.search(t, solar);
    };
    const auto found = FindComingEclipse(true, today, &UtcClock, counting);
    EXPECT_FALSE(found) << c.what;
    EXPECT_LE(asked, kEclipseSearchSteps) << c.what;
    EXPECT_EQ(EclipseText(true, found, true), QStringLiteral("Solar Eclipse: N/A")) << c.what;
  }
  // The real search near the end of its range finds nothing and says so.
  const auto late = FindComingEclipse(false, EncodeDate(9999, 12, 31), &UtcClock, &NextEclipse);
  EXPECT_FALSE(late);
  EXPECT_EQ(EclipseText(false, late, true), QStringLiteral("Lunar Eclipse: N/A"));
}

TEST(Sky, AzimuthLinesOfRiseAndSet) {
  EXPECT_EQ(SunRiseSetAzimuthText(false, 87.24, 272.76),
            QStringLiteral("Azimuth at rise: 87.2° E, Azimuth at set: 272.8° W"));
  EXPECT_EQ(SunRiseSetAzimuthText(true, 0, 0),
            QStringLiteral("Azimuth at rise: N/A, Azimuth at set: N/A"));
  struct {
    int status;
    std::optional<double> first, second;
    const char *text;
  } moon[] = {
      {0, 100.0, 250.0, "Azimuth at rise: 100.0° E, Azimuth at set: 250.0° WSW"},
      {3, 100.0, 250.0, "Azimuth at rise: 100.0° E, Azimuth at set: 250.0° WSW"},
      {2, 250.0, 100.0, "Azimuth at set: 250.0° WSW, Azimuth at rise: 100.0° E"},
      {4, 250.0, 100.0, "Azimuth at set: 250.0° WSW, Azimuth at rise: 100.0° E"},
      {1, 100.0, 250.0, "Azimuth at rise: N/A, Azimuth at set: N/A"},
      // A rise late in the day whose set falls on the next day.
      {0, 95.0, std::nullopt, "Azimuth at rise: 95.0° E, Azimuth at set: N/A"},
      {2, std::nullopt, 95.0, "Azimuth at set: N/A, Azimuth at rise: 95.0° E"},
  };
  for (const auto &c : moon)
    EXPECT_EQ(MoonRiseSetAzimuthText(c.status, c.first, c.second), QString::fromUtf8(c.text))
        << c.status;
}

TEST(Sky, PositionAndTransitLines) {
  EXPECT_EQ(SkyPositionText("Sun", 135.04, 5.25, true),
            QStringLiteral("Sun's Azimuth: 135.0° SE, Sun's Altitude: 5.3° (Up)"));
  EXPECT_EQ(AltitudeTrendText(-4.0, false), QStringLiteral("-4.0° Down"));
  EXPECT_EQ(SunTransitAltitudeText(31.58),
            QStringLiteral("Sun's Altitude at Transit: 31.6° (180.0°)"));
  EXPECT_EQ(SunTransitAltitudeText(std::nullopt), QString());
  EXPECT_EQ(MoonTransitAltitudeText(std::nullopt), QStringLiteral("Altitude at Transit: N/A"));
  EXPECT_EQ(IlluminationText(72.5, 30),
            QStringLiteral("Moon's Illuminated Fraction: 72.50%, Moon's Angle Of Tilt: 30.00°"));
  EXPECT_DOUBLE_EQ(TiltBelow360(365.5), 5.5);
  EXPECT_DOUBLE_EQ(TiltBelow360(360.0), 360.0);
  EXPECT_EQ(RealTimeDistanceText(2460371.9166667, "a", "b"),
            QStringLiteral("JD: 2460371.916667, Sun: a, Moon: b"));
}

TEST(Today, WeekAndDayCount) {
  // 8 April 2026: ISO week 15, day 98, 267 left, Aries.
  EXPECT_EQ(WeekAndDayCountText(8, 4, 2026, false),
            QStringLiteral("Week: 15, Days Gone: 98, Days Left: 267; Star Sign: Aries"));
}

} // namespace
