#include "astronomy/RealTimeTexts.h"
#include "calendar/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Twilight, DayViewForms) {
  struct {
    double Rise, Set, Length;
    bool Use24;
    const char *Text;
  } cases[] = {
      {6.2, 20.05, 1.0 - 1.0 / 60, true, "Twilight: 05:13, 21:02"},
      {5.9, 20.05, 0.7, true, "Twilight: 05:12, 20:45"},
      {0.5, 20.0, 1.0, true, "Twilight: N/A, 21:00"},   // starts before midnight
      {4.0, 23.5, 0.75, true, "Twilight: 03:15, N/A"},  // ends after 23:59
      {4.0, 20.0, 0.5, false, "Twilight: 3:30 am, 8:30 pm"},
      {12.5, 12.5, 0.25, false, "Twilight: 12:15 pm, 12:45 pm"},
      {6.0, 18.0, 0.0, true, "Twilight: N/A"},          // no twilight (polar day)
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
  EXPECT_EQ(TwilightStartEndText(u, 1, "(1h 30m)"),
            QStringLiteral("Twilight Start: 04:30, Nautical Twilight: (1h 30m), Twilight End: 19:30"));
  EXPECT_EQ(TwilightStartEndText(TwilightTimes(6, 18, 0, true), 0, "x"),
            QStringLiteral("Twilight Start: N/A, Twilight End: N/A"));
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

TEST(Eclipses, ComingFromToday) {
  // The total solar eclipse of 12 August 2026 (about 17:46 UT) and the total
  // lunar eclipse of 3 March 2026 (about 11:34 UT), at a zone of 0 without
  // summer time, and with the summer hour of a window that holds August.
  const TDateTime today = EncodeDate(2026, 8, 1);
  const auto solar = FindComingEclipse(true, today, 0, 0, 0, 2);
  ASSERT_TRUE(solar);
  EXPECT_EQ(solar->Kind, 5);
  EXPECT_EQ(solar->Days, 11);
  EXPECT_NEAR(solar->Moment, EncodeDateTime(2026, 8, 12, 17, 46), 20.0 / 1440);
  const auto summer = FindComingEclipse(true, today, 0, 88, 298, 0);
  ASSERT_TRUE(summer);
  EXPECT_NEAR(summer->Moment - solar->Moment, 1.0 / 24, 1e-9);
  EXPECT_TRUE(EclipseText(true, solar, true).startsWith("Total Solar Eclipse: Wednesday, 12 August 2026 at 17:"));
  EXPECT_TRUE(EclipseText(true, solar, true).endsWith(" (11 days)"));

  const auto lunar = FindComingEclipse(false, EncodeDate(2026, 1, 10), 0, 0, 0, 2);
  ASSERT_TRUE(lunar);
  EXPECT_EQ(lunar->Kind, 5);
  EXPECT_NEAR(lunar->Moment, EncodeDateTime(2026, 3, 3, 11, 34), 30.0 / 1440);

  // The day of the eclipse and the day before.
  const auto onDay = FindComingEclipse(true, EncodeDate(2026, 8, 12), 0, 0, 0, 2);
  ASSERT_TRUE(onDay);
  EXPECT_TRUE(EclipseText(true, onDay, true).endsWith(" (Today)"));
  const auto dayBefore = FindComingEclipse(true, EncodeDate(2026, 8, 11), 0, 0, 0, 2);
  EXPECT_TRUE(EclipseText(true, dayBefore, true).endsWith(" (1 day)"));
  EXPECT_EQ(EclipseText(false, std::nullopt, true), QStringLiteral("Lunar Eclipse: N/A"));
}

TEST(Today, WeekAndDayCount) {
  // 8 April 2026: ISO week 15, day 98, 267 left, Aries.
  EXPECT_EQ(WeekAndDayCountText(8, 4, 2026, false),
            QStringLiteral("Week: 15, Days Gone: 98, Days Left: 267; Star Sign: Aries"));
}

} // namespace
