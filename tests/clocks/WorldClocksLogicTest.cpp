// The favourites' clocks from the PC clock: local time and date, their texts, the
// analog faces' offsets and the difference from home.
#include "worldtime/WorldClocksLogic.h"

#include <gtest/gtest.h>

namespace {

// Converts a QString to std::string so EXPECT_EQ can compare it with the C-string expectations and
// print both sides when a case fails.
std::string Std(const QString &s) {
  return s.toStdString();
}

// English names whatever the machine's locale.
const TFormatSettings kEnglish{};

// One scenario for FavouriteClock: the PC clock reading as {year, month, day, hour, minute}, the
// home clock, the favourite's zone in hours, whether its daylight saving is in effect, the clock
// style, and the expected texts and analog offset.
struct ClockCase {
  const char *what;
  TPcClockReading pc;
  // The cases read home as {zone hours, daylight saving}: with {14, true}, the PC reading 00:30 on
  // 1 March 2024 is 09:30 UTC on 29 February, and a favourite at -12 then shows 21:30 on the 28th.
  THomeClock home;
  // Fractional hours give half- and three-quarter-hour zones: 5.5 is +5:30 and 5.75 is +5:45, so
  // 10:20 at home UTC becomes 16:05.
  double zone;
  bool inEffect;
  bool use24Hour;
  // Expected.
  const char *date; // the Clocks page's date line
  const char *time;
  // The forward distance from the PC clock's time to the favourite's, round the 24-hour dial: PC
  // 22:30 and favourite 04:00 give 5 hours 30, PC 01:00 and favourite 20:00 give 19 hours, never a
  // negative value.
  int offsetHours, offsetMinutes;
};

TEST(FavouriteClock, Cases) {
  const ClockCase cases[] = {
      {.what = "half-hour zone across the year end",
       .pc = {2007, 12, 31, 22, 30},
       .home = {0, false},
       .zone = 5.5,
       .inEffect = false,
       .use24Hour = true,
       .date = "Tue 1 Jan 2008",
       .time = "04:00",
       .offsetHours = 5,
       .offsetMinutes = 30},
      {.what = "behind home into a leap day",
       .pc = {2008, 3, 1, 1, 0},
       .home = {0, false},
       .zone = -5,
       .inEffect = false,
       .use24Hour = true,
       .date = "Fri 29 Feb 2008",
       .time = "20:00",
       .offsetHours = 19,
       .offsetMinutes = 0},
      {.what = "same zone, same daylight saving",
       .pc = {2024, 7, 1, 9, 41},
       .home = {1, true},
       .zone = 1,
       .inEffect = true,
       .use24Hour = true,
       .date = "Mon 1 Jul 2024",
       .time = "09:41",
       .offsetHours = 0,
       .offsetMinutes = 0},
      {.what = "favourite in daylight saving, home not",
       .pc = {2024, 1, 15, 12, 0},
       .home = {10, false},
       .zone = 10,
       .inEffect = true,
       .use24Hour = true,
       .date = "Mon 15 Jan 2024",
       .time = "13:00",
       .offsetHours = 1,
       .offsetMinutes = 0},
      {.what = "home in daylight saving, favourite not",
       .pc = {2024, 7, 1, 0, 30},
       .home = {0, true},
       .zone = 0,
       .inEffect = false,
       .use24Hour = true,
       .date = "Sun 30 Jun 2024",
       .time = "23:30",
       .offsetHours = 23,
       .offsetMinutes = 0},
      {.what = "12-hour clock",
       .pc = {2024, 5, 2, 21, 5},
       .home = {0, false},
       .zone = 0,
       .inEffect = false,
       .use24Hour = false,
       .date = "Thu 2 May 2024",
       .time = "9:05 pm",
       .offsetHours = 0,
       .offsetMinutes = 0},
      {.what = "east of the date line",
       .pc = {2024, 1, 15, 12, 0},
       .home = {0, false},
       .zone = 13,
       .inEffect = false,
       .use24Hour = true,
       .date = "Tue 16 Jan 2024",
       .time = "01:00",
       .offsetHours = 13,
       .offsetMinutes = 0},
      {.what = "west of the date line",
       .pc = {2024, 1, 15, 12, 0},
       .home = {0, false},
       .zone = -11,
       .inEffect = false,
       .use24Hour = true,
       .date = "Mon 15 Jan 2024",
       .time = "01:00",
       .offsetHours = 13,
       .offsetMinutes = 0},
      {.what = "more than a day behind: two dates back",
       .pc = {2024, 3, 1, 0, 30},
       .home = {14, true},
       .zone = -12,
       .inEffect = false,
       .use24Hour = true,
       .date = "Wed 28 Feb 2024",
       .time = "21:30",
       .offsetHours = 21,
       .offsetMinutes = 0},
      {.what = "more than a day ahead: two dates on",
       .pc = {2024, 12, 31, 23, 15},
       .home = {-12, false},
       .zone = 14,
       .inEffect = true,
       .use24Hour = true,
       .date = "Thu 2 Jan 2025",
       .time = "02:15",
       .offsetHours = 3,
       .offsetMinutes = 0},
      {.what = "three-quarter-hour zone",
       .pc = {2024, 6, 10, 10, 20},
       .home = {0, false},
       .zone = 5.75,
       .inEffect = false,
       .use24Hour = true,
       .date = "Mon 10 Jun 2024",
       .time = "16:05",
       .offsetHours = 5,
       .offsetMinutes = 45},
  };
  // SCOPED_TRACE tags every failure in this iteration with the case's description, since all cases
  // share one loop.
  for (const ClockCase &c : cases) {
    SCOPED_TRACE(c.what);
    const TFavouriteClock clock =
        FavouriteClock(c.pc, c.home, c.zone, c.inEffect, c.use24Hour, kEnglish);
    // DateText carries no year, so the favourite's own Year is appended; it can differ from the
    // PC's, as in the first case, where 31 December 2007 becomes 1 January 2008.
    EXPECT_EQ(Std(clock.DateText + " " + QString::number(clock.Year)), c.date);
    EXPECT_EQ(Std(clock.TimeText), c.time);
    EXPECT_EQ(clock.Offset.Hours, c.offsetHours);
    EXPECT_EQ(clock.Offset.Minutes, c.offsetMinutes);
    // LocalTime must stay within one day's hours, [0, 24), even when the favourite's date is a day
    // or two from the PC's.
    EXPECT_GE(clock.LocalTime, 0.0);
    EXPECT_LT(clock.LocalTime, 24.0);
    // HourText must be Hours padded to two decimal digits, so hour 4 reads "04".
    EXPECT_EQ(Std(clock.HourText), Std(QString("%1").arg(clock.Hours, 2, 10, QChar('0'))));
  }
}

TEST(FavouriteClock, DayOfYearFollowsTheFavouritesDate) {
  const TFavouriteClock clock =
      FavouriteClock({2007, 12, 31, 22, 30}, {0, false}, 5.5, false, true, kEnglish);
  EXPECT_EQ(clock.DayOfYear, 1);
  EXPECT_EQ(clock.Year, 2008);
  const TFavouriteClock leap =
      FavouriteClock({2008, 3, 1, 1, 0}, {0, false}, -5, false, true, kEnglish);
  EXPECT_EQ(leap.DayOfYear, 60);
}

// ClockTimeDifference measures forward round the 24-hour dial from the first time to the second,
// so its result lies between 0:00 and 23:59: 10:00 to 9:00 is 23 hours, 23:59 to 0:00 is one
// minute, and equal times give zero.
TEST(ClockTimeDifference, AlwaysForward) {
  struct Case {
    int fromHour, fromMinute, toHour, toMinute, hours, minutes;
  };
  const Case cases[] = {
      {10, 0, 9, 0, 23, 0}, // one hour behind
      {14, 10, 19, 40, 5, 30}, {22, 30, 4, 0, 5, 30}, {7, 7, 7, 7, 0, 0},
      {0, 1, 0, 0, 23, 59},    {23, 59, 0, 0, 0, 1},
  };
  for (const Case &c : cases) {
    const TClockOffset d = ClockTimeDifference(c.fromHour, c.fromMinute, c.toHour, c.toMinute);
    EXPECT_EQ(d.Hours, c.hours) << c.fromHour << ":" << c.fromMinute;
    EXPECT_EQ(d.Minutes, c.minutes) << c.fromHour << ":" << c.fromMinute;
  }
}

// ClockDifferenceText takes the two clock readings as zero-padded strings plus year and day of
// year, and signs the result by which date is later, comparing years before day numbers; the short
// form writes "hrs", the long form "hours,", and minutes are not padded.
TEST(ClockDifferenceText, SignedShortAndLongForms) {
  struct Case {
    const char *favHour, *favMinute, *homeHour, *homeMinute;
    int favYear, homeYear, favDay, homeDay;
    bool shortForm;
    const char *text;
  };
  // First row: favourite 04:00 on day 1 of 2008 against home 22:30 on day 365 of 2007 is 5 hours
  // 30 minutes ahead, so the sign is positive although the clock hour is smaller.
  const Case cases[] = {
      {"04", "00", "22", "30", 2008, 2007, 1, 365, true, "+5 hrs 30 mins"},
      {"20", "00", "01", "00", 2008, 2008, 60, 61, true, "-5 hrs 0 mins"},
      {"12", "00", "12", "00", 2024, 2024, 15, 15, true, "0 hrs 0 mins"},
      {"17", "30", "12", "00", 2024, 2024, 15, 15, false, "+5 hours, 30 mins"},
      {"04", "00", "12", "00", 2024, 2024, 15, 15, true, "-8 hrs 0 mins"},
      // Across the year end, the later date wins whatever the day numbers.
      {"01", "00", "23", "00", 2025, 2024, 1, 366, true, "+2 hrs 0 mins"},
      {"23", "00", "01", "00", 2024, 2025, 366, 1, true, "-2 hrs 0 mins"},
      // Same clock reading on different dates: a whole day apart.
      {"01", "00", "01", "00", 2024, 2024, 16, 15, true, "+24 hrs 0 mins"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Std(ClockDifferenceText(c.favHour, c.favMinute, c.homeHour, c.homeMinute, c.favYear,
                                      c.homeYear, c.favDay, c.homeDay, c.shortForm)),
              c.text);
}

// WorldClockRows builds one row per favourite from the PC reading and the favourite table,
// measuring every difference against the home favourite's clock rather than against the PC's.
TEST(WorldClockRows, TextsAgainstTheHomeFavourite) {
  TFavouriteTable table;
  const struct {
    const char *zoneText;
    double zone;
    bool inEffect;
  } places[FavouriteCount] = {{"+00.00", 0, false},   {"+10.00", 10, true},  {"-05.00", -5, false},
                              {"+05.50", 5.5, false}, {"+13.00", 13, false}, {"-11.00", -11, false},
                              {"+01.00", 1, false},   {"+02.00", 2, false}};
  // Favourite entries are numbered from 1, so entry n takes places[n - 1].
  for (int n = 1; n <= FavouriteCount; ++n) {
    table.Entry(n).ZoneOffsetText = places[n - 1].zoneText;
    // Both zone fields get the same hours, so whichever one the rows read gives the same clocks.
    table.Entry(n).ZoneOffset = table.Entry(n).ClockZone = places[n - 1].zone;
    table.Entry(n).InEffect = places[n - 1].inEffect;
  }
  // Noon UTC with no home daylight saving, favourite 1 (zone 0) as home, 24-hour clock.
  const auto rows = WorldClockRows({2024, 1, 15, 12, 0}, {0, false}, table, 1, true, kEnglish);
  EXPECT_EQ(Std(rows[0].DifferenceText), "0 hrs 0 mins");
  EXPECT_EQ(Std(rows[0].ZoneText), "TZ: +00.00; 0 hrs 0 mins");
  // The +10 favourite keeps daylight saving, so +10 plus one hour gives 23:00 and a difference of
  // +11 from the home's noon.
  EXPECT_EQ(Std(rows[1].ZoneText), "TZ: +10.00; +11 hrs 0 mins");
  EXPECT_EQ(Std(rows[1].DateAndTimeText), "Mon 15 Jan, 23:00");
  EXPECT_EQ(Std(rows[2].DifferenceText), "-5 hrs 0 mins");
  EXPECT_EQ(Std(rows[3].ClocksDateText), "Mon 15 Jan 2024");
  // At +13 the clock reaches 01:00 on the 16th, and at -11 (row 5) 01:00 on the 15th: the same
  // clock time a day apart, told apart by the sign of the difference.
  EXPECT_EQ(Std(rows[4].DifferenceText), "+13 hrs 0 mins");
  EXPECT_EQ(Std(rows[4].DateAndTimeText), "Tue 16 Jan, 01:00");
  EXPECT_EQ(Std(rows[5].DifferenceText), "-11 hrs 0 mins");
  EXPECT_EQ(Std(rows[5].DateAndTimeText), "Mon 15 Jan, 01:00");

  // Against Sydney as home instead: London is eleven hours behind, and a damaged
  // home number falls back to favourite 1.
  const auto fromSydney =
      WorldClockRows({2024, 1, 15, 12, 0}, {0, false}, table, 2, true, kEnglish);
  EXPECT_EQ(Std(fromSydney[0].DifferenceText), "-11 hrs 0 mins");
  EXPECT_EQ(Std(fromSydney[1].DifferenceText), "0 hrs 0 mins");
  const auto damaged = WorldClockRows({2024, 1, 15, 12, 0}, {0, false}, table, 42, true, kEnglish);
  EXPECT_EQ(Std(damaged[0].DifferenceText), "0 hrs 0 mins");
}

} // namespace
