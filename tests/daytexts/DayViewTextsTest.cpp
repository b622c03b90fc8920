/*
 * Tests the day-view text builders. DateStatsText turns a signed day span, the shown weekday and
 * two dates into a per-weekday count line plus a working-day total, and DateStatsSummaryText
 * builds the second line from those results. SolarCountdownText picks its wording by comparing a
 * time of day with the rise, transit and set times. The sun-line helpers choose a line for each
 * held key, and DiaryLengthCounterText appends a character count out of 255 to a title. In the
 * parameterised suite, each case's DateStatsText result feeds the summary check, so a wrong count
 * shows up on both lines.
 */
#include "calendar/DayViewTexts.h"

#include <gtest/gtest.h>

namespace {

// R and Shown are day, month and year. Days runs from R to Shown and is negative when Shown comes
// first. ShownWeekday counts from Monday as 0: Sunday 8 February is 6 and Thursday 12 March is 3.
struct TStatsCase {
  const char *Name;
  int Days, ShownWeekday;
  int R[3], Shown[3];
  const char *Text; // Label109 as written (empty: not checked)
  int Work;
  const char *Second; // Label102 (empty: not checked)
  // DayOfYear and DaysLeft are read only when Second is non-empty, so they are zero in the cases
  // that skip it.
  int DayOfYear, DaysLeft;
};

class DateStats : public testing::TestWithParam<TStatsCase> {};

TEST_P(DateStats, BothLines) {
  const TStatsCase &c = GetParam();
  const TDateStats s = DateStatsText(c.Days, c.ShownWeekday, c.R[0], c.R[1], c.R[2], c.Shown[0],
                                     c.Shown[1], c.Shown[2]);
  // An empty Text skips only the exact comparison; Work and the 255-character limit are still
  // checked for every case.
  if (*c.Text) {
    EXPECT_EQ(s.Text, QString::fromUtf8(c.Text));
  }
  EXPECT_EQ(s.Work, c.Work);
  EXPECT_LE(s.Text.size(), 255);
  // The sixth entry of Counts is passed as the weekends argument, alongside the Work just
  // computed. Per the cases, 5 working days read as "1 Week, 0 Days" and 7 as "1 Week, 2 Days", so
  // a week here is five working days.
  if (*c.Second) {
    EXPECT_EQ(DateStatsSummaryText(c.Days, s.Counts[5], s.Work, c.DayOfYear, c.DaysLeft),
              QString::fromUtf8(c.Second));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateStats,
    testing::Values(
        // One week, Monday 2 to Sunday 8 February 2009.
        TStatsCase{"week",
                   6,
                   6,
                   {2, 2, 2009},
                   {8, 2, 2009},
                   "[2/2/2009] Mon: 1, Tue: 1, Wed: 1, Thu: 1, Fri: 1, Sat: 1, Sun: 1 [8/2/2009]",
                   5,
                   "Days: 6, Weekends: 1, Working Days: 5 (1 Week, 0 Days), Day: 39-326",
                   39,
                   326},
        // The reference date itself on a Saturday (7 February 2009): the
        // weekend is not counted in the second line, but the first counts it.
        TStatsCase{"same Saturday",
                   0,
                   5,
                   {7, 2, 2009},
                   {7, 2, 2009},
                   "[7/2/2009] Mon: 0, Tue: 0, Wed: 0, Thu: 0, Fri: 0, Sat: 1, Sun: 0 [7/2/2009]",
                   0,
                   "Days: 0, Weekends: 0, Working Days: 0 (0 Weeks, 0 Days), Day: 38-327",
                   38,
                   327},
        // A week before R (Sunday 15 February): counts start from the shown
        // Sunday 8 February, which is counted with the next Sunday.
        TStatsCase{"week before",
                   -7,
                   6,
                   {15, 2, 2009},
                   {8, 2, 2009},
                   "[15/2/2009] Mon: 1, Tue: 1, Wed: 1, Thu: 1, Fri: 1, Sat: 1, Sun: 2 [8/2/2009]",
                   5,
                   "Days: -7, Weekends: 1, Working Days: 5 (1 Week, 0 Days), Day: 39-326",
                   39,
                   326},
        // 70 days: counts of 10 and 11 switch to the two-letter form.
        TStatsCase{"two letters",
                   70,
                   3,
                   {1, 1, 2009},
                   {12, 3, 2009},
                   "[1/1/2009] Mo: 10, Tu: 10, We: 10, Th: 11, Fr: 10, Sa: 10, Su: 10 [12/3/2009]",
                   51,
                   "",
                   0,
                   0},
        // 700 days: three-digit counts and "," alone.
        TStatsCase{"three digits",
                   700,
                   3,
                   {1, 1, 2009},
                   {2, 12, 2010},
                   "[1/1/2009] Mo: 100,Tu: 100,We: 100,Th: 101,Fr: 100,Sa: 100,Su: 100 [2/12/2010]",
                   501,
                   "",
                   0,
                   0},
        // 7000 days: four-digit counts without spaces; 20 years drop the weeks part.
        TStatsCase{"four digits",
                   7000,
                   3,
                   {1, 1, 2009},
                   {2, 3, 2028},
                   "[1/1/2009] Mo:1000,Tu:1000,We:1000,Th:1001,Fr:1000,Sa:1000,Su:1000 [2/3/2028]",
                   5001,
                   "Days: 7000, Weekends: 1000, Working Days: 5001, Day: 62-304",
                   62,
                   304},
        // 31 December of a leap year.
        TStatsCase{"leap year end",
                   1,
                   4,
                   {30, 12, 2004},
                   {31, 12, 2004},
                   "",
                   2,
                   "Days: 1, Weekends: 0, Working Days: 2 (0 Weeks, 2 Days), Day: 366-0",
                   366,
                   0},
        // One working day: the singular "Day)", and one week.
        TStatsCase{"singular",
                   8,
                   2,
                   {3, 2, 2009},
                   {11, 2, 2009},
                   "",
                   7,
                   "Days: 8, Weekends: 1, Working Days: 7 (1 Week, 2 Days), Day: 42-323",
                   42,
                   323}),
    [](const testing::TestParamInfo<TStatsCase> &i) {
      // Test names may not contain spaces, so "same Saturday" becomes same_Saturday. Each Name
      // must also stay unique.
      QString n = QString::fromUtf8(i.param.Name);
      n.replace(QLatin1Char(' '), QLatin1Char('_'));
      return n.toStdString();
    });

// Passes days 8, weekends 1, working days 6, day of year 1 and days left 364. Six working days
// split into 1 week and 1 day, so both units take the singular.
TEST(DateStats, SingularWeekAndDay) {
  EXPECT_EQ(DateStatsSummaryText(8, 1, 6, 1, 364),
            QStringLiteral("Days: 8, Weekends: 1, Working Days: 6 (1 Week, 1 Day), Day: 1-364"));
}

// Two billion days from 1 January 1753 gives each weekday about 2e9 / 7 ≈ 285.7 million. The line
// must still fit in 255 characters with numbers that wide.
TEST(DateStats, HugeSpanStaysWithin255) {
  const TDateStats s = DateStatsText(2000000000, 0, 1, 1, 1753, 31, 12, 2150);
  EXPECT_LE(s.Text.size(), 255);
  EXPECT_GT(s.Counts[0], 285000000);
}

struct TCountdownCase {
  THourMinute Rise, Transit, Set, Now;
  const char *Text;
};

// The wording follows the time: "will rise" up to and including the rise, "is at Transit" before
// transit, "will set" before set, and "set ... ago" after it. A value of 1 takes "hr" or "min".
// From 04:07 to 06:12 gives 2 hrs 5 mins.
TEST(SolarCountdown, Forms) {
  const TCountdownCase cases[] = {
      {{6, 12}, {12, 5}, {18, 1}, {4, 7}, "The sun will rise in 2 hrs 5 mins time (06:12)"},
      {{6, 12}, {12, 5}, {18, 1}, {5, 0}, "The sun will rise in 1 hr 12 mins time (06:12)"},
      {{7, 45}, {13, 0}, {20, 5}, {6, 30}, "The sun will rise in 1 hr 15 mins time (07:45)"},
      {{6, 12}, {12, 5}, {18, 1}, {6, 12}, "The sun will rise in 0 hrs 0 mins time (06:12)"},
      {{6, 12}, {12, 5}, {18, 1}, {9, 4}, "The sun is at Transit in 3 hrs 1 min time (12:05)"},
      {{6, 0}, {12, 0}, {18, 0}, {17, 59}, "The sun will set in 0 hrs 1 min time (18:00)"},
      {{6, 0}, {12, 0}, {18, 0}, {18, 2}, "The sun set 0 hrs 2 mins ago (18:00)"},
      {{6, 12}, {12, 5}, {18, 1}, {19, 2}, "The sun set 1 hr 1 min ago (18:01)"},
      {{7, 0}, {13, 0}, {20, 5}, {21, 10}, "The sun set 1 hr 5 mins ago (20:05)"},
  };
  for (const TCountdownCase &c : cases) {
    // Formats a time as zero-padded HH:MM. The results are passed as the display strings, so each
    // expected text repeats the event's own time in brackets.
    const auto t = [](THourMinute x) {
      return QStringLiteral("%1:%2")
          .arg(x.Hour, 2, 10, QLatin1Char('0'))
          .arg(x.Minute, 2, 10, QLatin1Char('0'));
    };
    EXPECT_EQ(
        SolarCountdownText(c.Rise, c.Transit, c.Set, c.Now, t(c.Rise), t(c.Transit), t(c.Set)),
        QString::fromUtf8(c.Text));
  }
}

TEST(SunLine, CompassAndKeyForms) {
  const QString compass = SunCompassLine(QStringLiteral("06:12"), 86.6, QStringLiteral("E"),
                                         QStringLiteral("18:01"), 273.4, QStringLiteral("W"));
  // Azimuths are rounded to whole degrees and padded to three characters: 86.6 becomes " 87°", and
  // 231.9 becomes "232°".
  EXPECT_EQ(compass, QStringLiteral("Rise: 06:12 ( 87° E), Set: 18:01 (273° W)"));
  EXPECT_EQ(SunCompassLine("8:01 am", 128.2, "SE", "3:59 pm", 231.9, "SW"),
            QStringLiteral("Rise: 8:01 am (128° SE), Set: 3:59 pm (232° SW)"));
  // Fixes every argument but the key. Shift gives the three plain times, Ctrl returns the compass
  // line unchanged, Alt puts the marker between rise and set, and no key appends the twilight
  // text.
  const auto line = [&](TSunLineKey k) {
    return FinalSunLineText(k, "06:12", "12:05", "18:01", compass, "[*]", "Twilight: 05:30, 18:44");
  };
  EXPECT_EQ(line(TSunLineKey::Shift),
            QStringLiteral("Sunrise: 06:12, Transit: 12:05, Sunset: 18:01"));
  EXPECT_EQ(line(TSunLineKey::Ctrl), compass);
  EXPECT_EQ(line(TSunLineKey::Alt), QStringLiteral("Rise: 06:12, [*], Set: 18:01"));
  EXPECT_EQ(line(TSunLineKey::None),
            QStringLiteral("Rise: 06:12, Set: 18:01, Twilight: 05:30, 18:44"));
  // Polar day: empty times and no twilight.
  EXPECT_EQ(FinalSunLineText(TSunLineKey::None, "", "", "", "", "", "Twilight: N/A"),
            QStringLiteral("Rise: , Set: , Twilight: N/A"));
  EXPECT_EQ(SunConstantLine(true), QStringLiteral("Sun constantly above horizon!"));
  EXPECT_EQ(SunConstantLine(false), QStringLiteral("Sun constantly below horizon!"));
}

// The counter counts as the box's limit does: a line break is one (it is stored
// as one blank), and an emoji, a flag or a letter with its accent is one.
TEST(DiaryCounter, CountsAsTheLimitCounts) {
  // Each expected line is the title followed by " (count/255)".
  const QString title = QStringLiteral("Monday 5 January 2009");
  const struct {
    QString Text;
    int Count;
  } rows[] = {
      {QStringLiteral("0123456789"), 10},
      {QStringLiteral("ab\ncd"), 5},
      {QStringLiteral("ab\r\ncd"), 5},
      {QString(), 0},
      {QString(254, 'a') + QString::fromUtf8("😀"), 255},
      {QString::fromUtf8("🇵🇱🇩🇪"), 2},
      {QString::fromUtf8("e\u0301\n"), 2},
  };
  // Streaming the text after a failure identifies which row miscounted.
  for (const auto &r : rows)
    EXPECT_EQ(DiaryLengthCounterText(title, r.Text),
              title + QStringLiteral(" (%1/255)").arg(r.Count))
        << r.Text.toStdString();
}

} // namespace
