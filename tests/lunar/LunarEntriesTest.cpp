// The astronomy library's entries as their callers use them: clock time and
// daylight saving, the phase list's layout, the calendar and distance entries,
// and "no result" for input that makes no sense.

#include "LunarLibraryFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

int Minutes(int hour, int minute) {
  return hour * 60 + minute;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// On the equator at Greenwich with a zone of -4.5 hours the Sun rises near 01:30,
// transits near 07:30 and sets near 13:30 standard time: the daylight-saving
// bytes then show how each event is put on the clock.
TEST(LunarEntries, DaylightSavingOnTheClock) {
  const auto standard = CallRiseAndSet(1, 2024, 3, 31, 0.0, 0.0, -4.5);
  ASSERT_EQ(standard.Status, 0);
  ASSERT_EQ(standard.RiseHour(), 1);
  const int rise = Minutes(standard.RiseHour(), standard.RiseMinute());
  const int transit = Minutes(standard.TransitHour(), standard.TransitMinute());
  const int set = Minutes(standard.SetHour(), standard.SetMinute());

  struct Case {
    const char *Name;
    TDaylightBytes Bytes;
    int RiseShift, TransitShift, SetShift; // minutes added to standard time
  } cases[] = {
      {"in force all day", {true, false, false}, 60, 60, 60},
      // The clock goes forward at 02:00: the rise before it stays on standard time.
      {"first day", {true, true, false}, 0, 60, 60},
  };
  for (const auto &c : cases) {
    const auto r = CallRiseAndSet(1, 2024, 3, 31, 0.0, 0.0, -4.5, c.Bytes);
    EXPECT_EQ(Minutes(r.RiseHour(), r.RiseMinute()), rise + c.RiseShift) << c.Name;
    EXPECT_EQ(Minutes(r.TransitHour(), r.TransitMinute()), transit + c.TransitShift) << c.Name;
    EXPECT_EQ(Minutes(r.SetHour(), r.SetMinute()), set + c.SetShift) << c.Name;
  }

  // Last day: the clock reads daylight time until 02:00 daylight time (01:00
  // standard). A rise near 00:30 standard reads 01:30; later events read
  // standard time.
  const auto early = CallRiseAndSet(1, 2024, 10, 27, 0.0, 0.0, -5.5);
  ASSERT_EQ(early.RiseHour(), 0);
  const auto last = CallRiseAndSet(1, 2024, 10, 27, 0.0, 0.0, -5.5, {false, false, true});
  EXPECT_EQ(Minutes(last.RiseHour(), last.RiseMinute()),
            Minutes(early.RiseHour(), early.RiseMinute()) + 60);
  EXPECT_EQ(last.TransitHour(), early.TransitHour());
  EXPECT_EQ(last.TransitMinute(), early.TransitMinute());
  EXPECT_EQ(last.SetHour(), early.SetHour());
}

// The first day of daylight saving has 23 clock hours: a sunset near 23:30
// standard time reads 00:30 the next day, so that day has no sunset of its own.
TEST(LunarEntries, ShortFirstDayLosesTheLastHour) {
  const auto standard = CallRiseAndSet(1, 2024, 3, 31, 0.0, 0.0, 5.5);
  ASSERT_EQ(standard.Status, 0);
  ASSERT_EQ(standard.SetHour(), 23);
  const auto first = CallRiseAndSet(1, 2024, 3, 31, 0.0, 0.0, 5.5, {true, true, false});
  EXPECT_EQ(first.Status, 0);
  EXPECT_EQ(first.SetHour(), LunarNoEventHour);
  EXPECT_NE(first.RiseHour(), LunarNoEventHour);
}

// Hour 88 marks an event that the day does not have: a lunar day is about 50
// minutes longer than a solar one, so each month the Moon skips a rise or a set.
TEST(LunarEntries, MoonSkipsAnEventEachMonth) {
  int missingRise = 0, missingSet = 0;
  for (int day = 1; day <= 31; ++day) {
    const auto r = CallRiseAndSet(0, 2024, 1, day, 51.5, 0.0, 0.0);
    ASSERT_NE(r.Status, 1) << day;
    ASSERT_NE(r.RiseHour(), LunarNoEventHour) << "the first event always happens, day " << day;
    const bool setFirst = r.Status == 2 || r.Status == 4;
    if (r.SetHour() == LunarNoEventHour)
      ++(setFirst ? missingRise : missingSet);
    for (int hour : {r.RiseHour(), r.SetHour(), r.TransitHour()})
      EXPECT_TRUE(hour == LunarNoEventHour || (hour >= 0 && hour <= 23)) << day;
  }
  EXPECT_GE(missingRise, 1);
  EXPECT_GE(missingSet, 1);
}

// The Sun's note is the length of daylight; D9 is the Julian day of the clock's
// noon in universal time; D3 the declination.
TEST(LunarEntries, SunNoteAndDay) {
  const auto r = CallRiseAndSet(1, 2024, 6, 21, 51.5, 0.0, 0.0, {true, false, false});
  ASSERT_EQ(r.Status, 0);
  EXPECT_STREQ(r.Text, "(Daylight 16h 38m)");
  EXPECT_NEAR(r.D[8], CallGregToJul(6, 2024, 21.5) - 1.0 / 24.0, 1e-9);
  EXPECT_NEAR(r.D[2], 23.44, 0.01);
  // Half the day's arc: 16h 38m of daylight is about 124.7 degrees each side.
  EXPECT_NEAR(r.D[3], 16.633 / 2 * 15.0, 0.5);
}

TEST(LunarEntries, PhaseListLayout) {
  // December 2024 in universal time: new moon 1st 06:21, first quarter 8th
  // 15:27, full moon 15th 09:02, last quarter 22nd 22:18, new moon 30th 22:27;
  // then first quarter on 6 January 2025 at 23:56.
  const auto r = CallMoonPhases(12, 2024, 0.0);
  ASSERT_EQ(r.Count, 5);
  const int days[] = {1, 8, 15, 22, 30}, kinds[] = {0, 1, 2, 3, 0};
  const int hours[] = {6, 15, 9, 22, 22}, minutes[] = {21, 27, 2, 18, 27};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(r.Days[i], days[i]);
    EXPECT_EQ(r.Kinds[i], kinds[i]);
    EXPECT_EQ(r.Hours[i], hours[i]);
    EXPECT_NEAR(r.Minutes[i], minutes[i], 1);
  }
  EXPECT_EQ(r.NextDay, 6);
  EXPECT_EQ(r.NextMonth, 1);
  EXPECT_EQ(r.NextYear, 2025);
  // The slot after the month's phases holds the next phase, without its day.
  EXPECT_EQ(r.Days[5], 0);
  EXPECT_EQ(r.Kinds[5], 1);
  EXPECT_EQ(r.Hours[5], 23);
  EXPECT_STREQ(r.Times[0], "06:21");

  const auto twelve = CallMoonPhases(12, 2024, 0.0, false);
  EXPECT_STREQ(twelve.Times[0], "06:21 am");
  EXPECT_STREQ(twelve.Times[2], "09:02 am");
  EXPECT_STREQ(twelve.Times[3], "10:18 pm");
}

// A zone moves a phase across the month's edge: the new moon of 1 December 2024
// 06:21 UT falls on 30 November at 22:21 eight hours west of Greenwich.
TEST(LunarEntries, PhaseListInTheZonesStandardTime) {
  const auto december = CallMoonPhases(12, 2024, -8.0);
  ASSERT_EQ(december.Count, 4);
  EXPECT_EQ(december.Days[0], 8);
  EXPECT_EQ(december.Kinds[0], 1);
  EXPECT_EQ(december.Hours[0], 7);
  // Elements after the count: the next phase's kind, hour and minute; days 0.
  for (int i = 4; i < 6; ++i) {
    EXPECT_EQ(december.Days[i], 0);
    EXPECT_EQ(december.Kinds[i], december.Kinds[4]);
  }

  const auto november = CallMoonPhases(11, 2024, -8.0);
  ASSERT_GE(november.Count, 4);
  const int last = november.Count - 1;
  EXPECT_EQ(november.Days[last], 30);
  EXPECT_EQ(november.Kinds[last], 0);
  EXPECT_EQ(november.Hours[last], 22);
  EXPECT_EQ(november.NextDay, 8);
  EXPECT_EQ(november.NextMonth, 12);
  EXPECT_EQ(november.NextYear, 2024);

  // Midnight and noon on the 12-hour clock.
  bool sawMidnightHour = false;
  for (int month = 1; month <= 12 && !sawMidnightHour; ++month) {
    const auto r = CallMoonPhases(month, 2023, 0.0, false);
    for (int i = 0; i < r.Count; ++i) {
      const std::string text = r.Times[i];
      ASSERT_EQ(text.size(), 8u) << text;
      if (r.Hours[i] == 0) {
        EXPECT_EQ(text.substr(0, 2), "12");
        EXPECT_EQ(text.substr(6), "am");
        sawMidnightHour = true;
      }
      if (r.Hours[i] == 12) {
        EXPECT_EQ(text.substr(6), "pm");
      }
    }
  }
}

TEST(LunarEntries, SeasonInTheZonesStandardTime) {
  auto fn = TLunarLibrary::Instance().Entry<TFirstEquinox>("FirstEquinox");
  ASSERT_NE(fn, nullptr);
  // March equinox 2024: 20 March 03:06 UT, so 19 March 22:06 at five hours west.
  int32_t day = 0, month = 0, year = 0, hour = 0, minute = 0;
  fn(2024, 0, 0, -5.0, 0, 0, 0, &day, &month, &year, &hour, &minute);
  EXPECT_EQ(day, 19);
  EXPECT_EQ(month, 3);
  EXPECT_EQ(year, 2024);
  EXPECT_EQ(hour, 22);
  EXPECT_NEAR(minute, 6, 1);
}

TEST(LunarEntries, JulianDaysAndDateDifferences) {
  // Meeus, Astronomical Algorithms, ch. 7.
  EXPECT_DOUBLE_EQ(CallGregToJul(10, 1957, 4.81), 2436116.31);
  EXPECT_DOUBLE_EQ(CallGregToJul(1, 333, 27.5), 1842713.0);
  EXPECT_DOUBLE_EQ(CallGregToJul(10, 1582, 15.0), 2299160.5);
  EXPECT_DOUBLE_EQ(CallGregToJul(10, 1582, 4.0), 2299159.5);
  EXPECT_DOUBLE_EQ(CallGregToJul(1, 2000, 1.5), 2451545.0);

  auto toGreg = TLunarLibrary::Instance().Entry<TJulToGreg>("JulToGreg");
  ASSERT_NE(toGreg, nullptr);
  int32_t month = 0, year = 0;
  double day = 0;
  toGreg(2436116.31, &month, &year, &day);
  EXPECT_EQ(month, 10);
  EXPECT_EQ(year, 1957);
  EXPECT_NEAR(day, 4.81, 1e-9);

  auto diff = TLunarLibrary::Instance().Entry<TDateDifference>("DateDifference");
  ASSERT_NE(diff, nullptr);
  struct Case {
    int d1, m1, y1, d2, m2, y2, days;
  } cases[] = {
      {28, 2, 2024, 1, 3, 2024, 2},   // leap year
      {28, 2, 1900, 1, 3, 1900, 1},   // no 29 February 1900
      {28, 2, 2000, 1, 3, 2000, 2},   // but 29 February 2000
      {4, 10, 1582, 15, 10, 1582, 1}, // the calendar reform
      {1, 1, 2025, 25, 12, 2024, -7}, // second date earlier
      {1, 1, 2000, 1, 1, 2100, 36525},
  };
  for (const auto &c : cases) {
    int32_t days = 0;
    diff(c.d1, c.m1, c.y1, c.d2, c.m2, c.y2, &days);
    EXPECT_EQ(days, c.days) << c.d1 << "." << c.m1 << "." << c.y1;
  }
}

TEST(LunarEntries, Distances) {
  auto earth = TLunarLibrary::Instance().Entry<TEarthDistance>("EarthDistance");
  auto sun = TLunarLibrary::Instance().Entry<TAstroExtras>("AstroExtras");
  auto moon = TLunarLibrary::Instance().Entry<TAstroExtras2>("AstroExtras2");
  ASSERT_TRUE(earth && sun && moon);

  // London to Paris along the great circle, and half the globe.
  double d = 0;
  earth(&d, 51.5074, 0.1278, 48.8566, -2.3522, 1.0);
  EXPECT_NEAR(d, 344, 1);
  earth(&d, 51.5074, 0.1278, 48.8566, -2.3522, 0.0);
  EXPECT_NEAR(d, 214, 1);
  earth(&d, 0, 0, 0, 180, 2.0);
  EXPECT_NEAR(d, 3.138, 0.001); // pi mean radii in equatorial radii
  earth(&d, 10, 20, 10, 20, 1.0);
  EXPECT_EQ(d, 0.0);

  // The Sun on 1 January 2000 12:00 TT: 0.983328 AU.
  const double jd2000 = 2451545.0 - 63.8 / 86400.0;
  sun(3.0, jd2000, &d);
  EXPECT_NEAR(d, 0.983328, 0.00001);
  sun(1.0, jd2000, &d);
  EXPECT_NEAR(d, 0.983328 * 149597870.7, 2000);
  // The Moon on 12 April 1992 0h TT: 368409.7 km (Meeus, example 47.a).
  const double jd1992 = 2448724.5 - 59.0 / 86400.0;
  moon(1.0, jd1992, &d);
  EXPECT_NEAR(d, 368409.7, 1.0);
  moon(0.0, jd1992, &d);
  EXPECT_NEAR(d, 368409.7 / 1.609344, 1.0);
  moon(2.0, jd1992, &d);
  EXPECT_NEAR(d, 368409.7 / 6378.14, 0.001);
}

// Meeus, example 48.a: 12 April 1992 0h TT, lit fraction 0.6786.
TEST(LunarEntries, MoonsFraction) {
  auto fn = TLunarLibrary::Instance().Entry<TCalcMoonsFraction>("CalcMoonsFraction");
  ASSERT_NE(fn, nullptr);
  double f = -1;
  fn(&f, 2448724.5 - 59.0 / 86400.0);
  EXPECT_NEAR(f, 0.6786, 0.002);
  // Waxing: larger a little later.
  double later = -1;
  fn(&later, 2448724.6);
  EXPECT_GT(later, f);
}

// Nonsense in, "no result" out: never a crash, a hang or a made-up time.
TEST(LunarEntries, BadInputGivesNoResult) {
  struct Case {
    const char *Name;
    int Year, Month, Day;
    double Latitude, Longitude, Zone;
  } cases[] = {
      {"month 13", 2024, 13, 1, 51.5, 0, 0},
      {"month 0", 2024, 0, 1, 51.5, 0, 0},
      {"30 February", 2024, 2, 30, 51.5, 0, 0},
      {"day 0", 2024, 5, 0, 51.5, 0, 0},
      {"year 0", 0, 5, 1, 51.5, 0, 0},
      {"year 10000", 10000, 5, 1, 51.5, 0, 0},
      {"latitude 91", 2024, 5, 1, 91, 0, 0},
      {"latitude NaN", 2024, 5, 1, kNaN, 0, 0},
      {"longitude inf", 2024, 5, 1, 51.5, INFINITY, 0},
      {"zone 1e9", 2024, 5, 1, 51.5, 0, 1e9},
      {"negative year", -2147483647, 5, 1, 0, 0, 0},
  };
  for (int body : {0, 1}) {
    for (const auto &c : cases) {
      const auto r = CallRiseAndSet(body, c.Year, c.Month, c.Day, c.Latitude, c.Longitude, c.Zone);
      EXPECT_EQ(r.Status, 1) << c.Name;
      EXPECT_EQ(r.Above, 0) << c.Name;
      EXPECT_EQ(r.RiseHour(), LunarNoEventHour) << c.Name;
      EXPECT_EQ(r.TransitHour(), LunarNoEventHour) << c.Name;
      EXPECT_EQ(r.SetHour(), LunarNoEventHour) << c.Name;
      EXPECT_STREQ(r.Text, "") << c.Name;
    }
  }

  for (int month : {0, 13, 65535}) {
    const auto r = CallMoonPhases(month, 2024, 0.0);
    EXPECT_EQ(r.Count, 0) << month;
    EXPECT_EQ(r.NextMonth, 0) << month;
  }
  EXPECT_EQ(CallMoonPhases(6, 2024, kNaN).Count, 0);
  EXPECT_EQ(CallMoonPhases(6, 0, 0.0).Count, 0);

  const auto now = CallNowTimes(kNaN, 51.5, 0, 0);
  for (double v : now.D)
    EXPECT_EQ(v, 0.0);
  const auto ancient = CallNowTimes(-1e300, 51.5, 0, 0);
  for (double v : ancient.D)
    EXPECT_EQ(v, 0.0);

  auto equinox = TLunarLibrary::Instance().Entry<TFirstEquinox>("FirstEquinox");
  ASSERT_NE(equinox, nullptr);
  for (const auto &[year, season] : {std::pair{2024, 4}, std::pair{2024, -1}, std::pair{0, 0}}) {
    int32_t day = 1, month = 1, yearOut = 1, hour = 1, minute = 1;
    equinox(year, season, 0, 0.0, 0, 0, 0, &day, &month, &yearOut, &hour, &minute);
    EXPECT_EQ(hour, LunarNoEventHour);
    EXPECT_EQ(day, 0);
  }

  auto toGreg = TLunarLibrary::Instance().Entry<TJulToGreg>("JulToGreg");
  for (double jd : {kNaN, 1e300, -1e300}) {
    int32_t month = 7, year = 7;
    double day = 7;
    toGreg(jd, &month, &year, &day);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(year, 0);
  }

  auto diff = TLunarLibrary::Instance().Entry<TDateDifference>("DateDifference");
  int32_t days = 0;
  diff(1, 1, -2147483647 - 1, 31, 12, 2147483647, &days);
  EXPECT_EQ(days, std::numeric_limits<int32_t>::max());

  double f = -1;
  TLunarLibrary::Instance().Entry<TCalcMoonsFraction>("CalcMoonsFraction")(&f, kNaN);
  EXPECT_EQ(f, 0.0);
}

// A caller that wants only some results may pass null for the others.
TEST(LunarEntries, NullOutputsAreSkipped) {
  auto &library = TLunarLibrary::Instance();
  library.Entry<TRiseAndSet>("RiseAndSet")(0, 0, 0, 1, 6, 2024, 51.5, 0, 0, 0, 0, 0, 0, 0, 0,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  library.Entry<TCalcNextMoonPhases>("CalcNextMoonPhases")(0, 6, 2024, 0, 0, 0, 0, 1, nullptr,
                                                           nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, nullptr);
  library.Entry<TNowTimes>("NowTimes")(0, 3, nullptr, 2451545.0, 0, 0, 0, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  int32_t hour = -1;
  library.Entry<TFirstEquinox>("FirstEquinox")(2024, 1, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                               &hour, nullptr);
  EXPECT_GE(hour, 0);
  EXPECT_LE(hour, 23);
}

// Speed work on the search must leave every printed time and azimuth as it was:
// ten years of rise, transit and set of both bodies, their statuses, the rise and
// set azimuths in whole degrees, the Sun's note and each month's phase list, at
// four places north and south (one of them beyond the polar circle, one with a
// daylight-saving window), are kept here as one digest per place. A change that
// moves any of them by a minute or a degree changes its digest.
TEST(LunarEntries, TenYearsOfTimesAtFourPlacesStayAsTheyWere) {
  struct Place {
    const char *Name;
    double Latitude, LongitudeWest, Zone;
    int DstStart, DstEnd; // days of the year of the window, 0 without one
    uint64_t Digest;
  };
  const Place places[] = {
      {"London", 51.5074, 0.1278, 0.0, 91, 301, 0x5b0abe47d659cbc8ull},
      {"Sydney", -33.8688, -151.2093, 10.0, 0, 0, 0x949e193f685d7ae5ull},
      {"Tromso", 69.6492, -18.9553, 1.0, 0, 0, 0x6fc9c57c152d5164ull},
      {"Ushuaia", -54.8019, 68.3030, -3.0, 0, 0, 0x9a25b2c111d82509ull},
  };
  for (const Place &place : places) {
    uint64_t digest = 1469598103934665603ull;
    auto add = [&](const std::string &line) {
      for (const unsigned char c : line)
        digest = (digest ^ c) * 1099511628211ull;
    };
    char line[512];
    for (int year = 2020; year < 2030; ++year) {
      const double newYear = CallGregToJul(1, year, 1.0);
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
          const double jd = CallGregToJul(month, year, static_cast<double>(day));
          if (month != 12 && jd >= CallGregToJul(month + 1, year, 1.0))
            break;
          const int dayOfYear = static_cast<int>(std::lround(jd - newYear)) + 1;
          TDaylightBytes dst;
          if (place.DstStart != 0) {
            dst.AtNoon = dayOfYear >= place.DstStart && dayOfYear < place.DstEnd;
            dst.StartDay = dayOfYear == place.DstStart;
            dst.EndDay = dayOfYear == place.DstEnd;
          }
          for (int body = 0; body < 2; ++body) {
            const auto r = CallRiseAndSet(body, year, month, day, place.Latitude,
                                          place.LongitudeWest, place.Zone, dst);
            std::snprintf(line, sizeof line, "%d-%d-%d %d %d:%d %d:%d %d:%d s%d a%d %.0f %.0f %s\n",
                          year, month, day, body, r.RiseHour(), r.RiseMinute(), r.TransitHour(),
                          r.TransitMinute(), r.SetHour(), r.SetMinute(), r.Status, r.Above,
                          std::nearbyint(r.D[0]), std::nearbyint(r.D[1]), r.Text);
            add(line);
          }
        }
        const auto phases = CallMoonPhases(month, year, place.Zone);
        for (int i = 0; i < 6; ++i) {
          std::snprintf(line, sizeof line, "%d %d %d:%d %s\n", phases.Days[i], phases.Kinds[i],
                        phases.Hours[i], phases.Minutes[i], phases.Times[i]);
          add(line);
        }
      }
    }
    EXPECT_EQ(digest, place.Digest) << place.Name << std::hex << " 0x" << digest;
  }
}
