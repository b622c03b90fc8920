// Julian days and calendar dates. References: the worked dates of Astronomical
// Algorithms (J. Meeus, 2nd ed., ch. 7), ERFA's eraCal2jd for Gregorian dates
// (tests/data/astronomy/julian_days.csv) and Qt's proleptic Gregorian QDate for the
// platform date-times.

#include "ReferenceTable.h"

#include "astronomy/moon.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Passes only if the call throws EConvertError with exactly this text; returning normally is a
// failure, and any other exception type is not caught here.
void ExpectConvertError(const std::function<void()> &call, const std::string &message) {
  try {
    call();
    ADD_FAILURE() << "no error, expected \"" << message << "\"";
  } catch (const EConvertError &e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

// Date values count days from 30 December 1899 (value 0), so 1 January 2000 is 36526 and JDOffset
// = 2451544.5 − 36526 = 2415018.5 turns a date value into a Julian day. SearchRangeEnd is the day
// after 31 December 9999, an exclusive end.
TEST(JulianDay, UnitConstants) {
  EXPECT_EQ(Epoch2000, EncodeCalendarDate(2000, 1, 1));
  EXPECT_EQ(Epoch2000, 36526);
  EXPECT_EQ(Epoch1999, EncodeCalendarDate(1999, 1, 1));
  EXPECT_EQ(Epoch1999, 36161);
  EXPECT_EQ(JDOffset, 2451544.5L - Epoch2000);
  // ReformJD is the Julian day of 15 October 1582 itself, so that date is already the first
  // Gregorian day under its own switch.
  EXPECT_EQ(ReformJD, CalendarDateToJD(1582, 10, 15, ReformJD));
  EXPECT_EQ(SearchRangeStart, EncodeCalendarDate(1, 1, 1));
  EXPECT_EQ(SearchRangeEnd, EncodeCalendarDate(9999, 12, 31) + 1);
}

TEST(JulianDay, PublishedDates) {
  struct Case {
    uint16_t year, month, day;
    long double fraction, jd;
  } cases[] = {
      {.year = 2000, .month = 1, .day = 1, .fraction = 0.5L, .jd = 2451545.0L},
      {.year = 1999, .month = 1, .day = 1, .fraction = 0, .jd = 2451179.5L},
      {.year = 1987, .month = 1, .day = 27, .fraction = 0, .jd = 2446822.5L},
      {.year = 1987, .month = 6, .day = 19, .fraction = 0.5L, .jd = 2446966.0L},
      {.year = 1988, .month = 1, .day = 27, .fraction = 0, .jd = 2447187.5L},
      {.year = 1988, .month = 6, .day = 19, .fraction = 0.5L, .jd = 2447332.0L},
      {.year = 1900, .month = 1, .day = 1, .fraction = 0, .jd = 2415020.5L},
      {.year = 1600, .month = 1, .day = 1, .fraction = 0, .jd = 2305447.5L},
      {.year = 1600, .month = 12, .day = 31, .fraction = 0, .jd = 2305812.5L},
      {.year = 1957, .month = 10, .day = 4, .fraction = 0.81L, .jd = 2436116.31L},
      {.year = 837, .month = 4, .day = 10, .fraction = 0.3L, .jd = 2026871.8L},
      {.year = 333, .month = 1, .day = 27, .fraction = 0.5L, .jd = 1842713.0L},
      {.year = 1582, .month = 10, .day = 4, .fraction = 0, .jd = 2299159.5L},
      {.year = 1582, .month = 10, .day = 15, .fraction = 0, .jd = 2299160.5L},
      {.year = 1, .month = 1, .day = 1, .fraction = 0, .jd = 1721423.5L},
  };
  for (const Case &c : cases) {
    // CalendarDateToJD gives the Julian day at 0h, which ends in .5; the fraction adds the time of
    // day, e.g. 1957-10-04 gives 2436115.5, plus 0.81 gives 2436116.31.
    const long double jd = CalendarDateToJD(c.year, c.month, c.day, ReformJD) + c.fraction;
    EXPECT_NEAR(jd, c.jd, 1e-9L) << c.year << "-" << c.month << "-" << c.day;
    // Decoding a fractional Julian day drops the time and gives back the bare date, so 2451545.0
    // (noon) still decodes to 1 January 2000.
    EXPECT_EQ(JDToCalendarDate(c.jd, ReformJD), (TCalendarDate{c.year, c.month, c.day}));
  }
  EXPECT_EQ(EncodeCalendarDate(2000, 1, 1), 36526);
  EXPECT_EQ(EncodeCalendarDate(1999, 1, 1), 36161);
  EXPECT_EQ(EncodeCalendarDate(1899, 12, 30), 0);
}

TEST(JulianDay, GregorianDatesAgreeWithErfa) {
  const TReferenceTable table = ReadReferenceTable("julian_days.csv");
  ASSERT_TRUE(table.Loaded);
  for (const auto &row : table.Rows) {
    const TCalendarDate date{static_cast<uint16_t>(std::stoi(row[0])),
                             static_cast<uint16_t>(std::stoi(row[1])),
                             static_cast<uint16_t>(std::stoi(row[2]))};
    const long double jd = std::stold(row[3]);
    // Each row must give the same Julian day through the switching conversion and through the
    // purely Gregorian one.
    EXPECT_EQ(CalendarDateToJD(date.Year, date.Month, date.Day, ReformJD), jd) << row[0];
    EXPECT_EQ(GregorianCalendarToJD(date.Year, date.Month, date.Day), jd) << row[0];
    // A date spans from its .5 Julian day to just before the next one, so 0.999 later still
    // decodes to the same date.
    EXPECT_EQ(JDToCalendarDate(jd + 0.999L, ReformJD), date) << row[0];
  }
}

// Every day of the years 1 to 9999 in the unit's calendar, Julian before the
// reform and Gregorian from 15 October 1582: consecutive days have consecutive
// Julian days, and each decodes back to its date. Anchored at both ends, this
// pins every day exactly.
TEST(JulianDay, EveryDayFromYear1To9999) {
  auto monthLength = [](int y, int m) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m != 2)
      return lengths[m - 1];
    // The leap rule switches at 1583: 1582 is common in both calendars and its February precedes
    // the reform, so the Julian rule holds for every earlier year.
    const bool leap = y < 1583 ? y % 4 == 0 : (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return leap ? 29 : 28;
  };
  long double expected = 1721423.5L;
  int failures = 0;
  // The failure cap is checked once per year, so a broken conversion stops the scan after the year
  // of its fifth failure instead of reporting millions of days.
  for (int y = 1; y <= 9999 && failures < 5; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= monthLength(y, m); ++d) {
        // Skips 5 to 14 October 1582, so 15 October must follow 4 October by exactly one Julian
        // day.
        if (y == 1582 && m == 10 && d > 4 && d < 15)
          continue;
        const TCalendarDate date{static_cast<uint16_t>(y), static_cast<uint16_t>(m),
                                 static_cast<uint16_t>(d)};
        const long double jd = CalendarDateToJD(date.Year, date.Month, date.Day, ReformJD);
        // A quarter day in keeps the decoded value inside the date rather than on its boundary.
        const TCalendarDate back = JDToCalendarDate(jd + 0.25L, ReformJD);
        if (jd != expected || !(back == date)) {
          ADD_FAILURE() << y << "-" << m << "-" << d << ": JD " << static_cast<double>(jd)
                        << ", expected " << static_cast<double>(expected);
          ++failures;
        }
        // Chaining from the computed value rather than from expected keeps one wrong day from
        // failing every later one.
        expected = jd + 1;
      }
    }
  }
  // 5373483.5 anchors the end as 1721423.5 anchored the start; with steps of exactly one between
  // them, every day in between is pinned.
  EXPECT_EQ(expected - 1, 5373483.5L); // 31 December 9999
}

TEST(JulianDay, ReformBoundary) {
  EXPECT_EQ(EncodeCalendarDate(1582, 10, 15) - EncodeCalendarDate(1582, 10, 4), 1);
  // JD 2299160.5 is 0h of 15 October, so a tenth of a day before it is still 4 October.
  EXPECT_EQ(JDToCalendarDate(2299160.4L, ReformJD), (TCalendarDate{1582, 10, 4}));
  EXPECT_EQ(JDToCalendarDate(2299160.5L, ReformJD), (TCalendarDate{1582, 10, 15}));
  // The other reform (Britain, 1752): the Julian calendar runs on to 2 September.
  const long double british = GregorianCalendarToJD(1752, 9, 14);
  EXPECT_EQ(CalendarDateToJD(1752, 9, 2, british) + 1, british);
  // 1700 is a leap year only in the Julian calendar, so 29 February is valid before the British
  // switch and matches the pure Julian conversion.
  EXPECT_EQ(CalendarDateToJD(1700, 2, 29, british), JulianCalendarToJD(1700, 2, 29));
}

TEST(JulianDay, InvalidDatesRaise) {
  struct Case {
    uint16_t year, month, day;
    const char *message;
  } cases[] = {
      {.year = 1582, .month = 10, .day = 10, .message = "Date invalid due to calendar change"},
      {.year = 1582, .month = 10, .day = 5, .message = "Date invalid due to calendar change"},
      {.year = 1582, .month = 10, .day = 14, .message = "Date invalid due to calendar change"},
      {.year = 1900, .month = 2, .day = 29, .message = "Invalid day"},
      {.year = 2001, .month = 2, .day = 29, .message = "Invalid day"},
      {.year = 2000, .month = 4, .day = 31, .message = "Invalid day"},
      {.year = 2000, .month = 1, .day = 32, .message = "Invalid day"},
      {.year = 2000, .month = 1, .day = 0, .message = "Invalid day"},
      {.year = 0, .month = 1, .day = 1, .message = "Invalid year"},
      {.year = 10000, .month = 1, .day = 1, .message = "Invalid year"},
      {.year = 0, .month = 15, .day = 40, .message = "Invalid year"},
      {.year = 2000, .month = 15, .day = 1, .message = "Invalid month"},
      {.year = 2000, .month = 13, .day = 1, .message = "Invalid month"},
      {.year = 2000, .month = 0, .day = 1, .message = "Invalid month"},
      {.year = 2000, .month = 15, .day = 40, .message = "Invalid month"},
  };
  // The cases fix the order of checks: year before month before day, so 0-15-40 reports the year
  // and 2000-15-40 the month.
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    ExpectConvertError([&] { EncodeCalendarDate(c.year, c.month, c.day); }, c.message);
  }
  // Each calendar keeps its own leap rule.
  EXPECT_NO_THROW(EncodeCalendarDate(1500, 2, 29));
  EXPECT_NO_THROW(EncodeCalendarDate(2000, 2, 29));
  EXPECT_NO_THROW(EncodeCalendarDate(1600, 2, 29));
  // JulianCalendarToJD accepts 1900-02-29 by the Julian rule, while GregorianCalendarToJD refuses
  // it whatever the reform date.
  EXPECT_NO_THROW(JulianCalendarToJD(1900, 2, 29));
  ExpectConvertError([] { GregorianCalendarToJD(1900, 2, 29); }, "Invalid day");
}

TEST(JulianDay, DecodingRefusesWhatHasNoDate) {
  ExpectConvertError([] { JDToCalendarDate(-0.1L, ReformJD); },
                     "Negative julian dates not supported");
  ExpectConvertError([] { JDToJulianCalendar(-1); }, "Negative julian dates not supported");
  ExpectConvertError([] { JDToGregorianCalendar(-1e300L); }, "Negative julian dates not supported");
  // JD 0 passes the sign check, but its year (4713 BC) has no 16-bit date.
  ExpectConvertError([] { JDToCalendarDate(0, ReformJD); }, "Invalid year");
  // 5373484.5 is one day past 31 December 9999, that is 1 January 10000.
  ExpectConvertError([] { JDToCalendarDate(5373484.5L, ReformJD); }, "Invalid year");
  ExpectConvertError([] { JDToCalendarDate(1e300L, ReformJD); }, "Invalid year");
  ExpectConvertError(
      [] { JDToCalendarDate(std::numeric_limits<long double>::infinity(), ReformJD); },
      "Invalid year");
  // NaN is reported as an invalid year, not as a negative date.
  ExpectConvertError(
      [] { JDToCalendarDate(std::numeric_limits<long double>::quiet_NaN(), ReformJD); },
      "Invalid year");
  ExpectConvertError([] { DecodeCalendarDate(std::numeric_limits<double>::quiet_NaN()); },
                     "Invalid year");
}

// The platform's date-time of a calendar date: days from 30 December 1899 in the
// proleptic Gregorian calendar.
double PlatformDate(int y, int m, int d) {
  // Both are QDate Julian day numbers, so the difference is days from 30 December 1899 in the
  // proleptic Gregorian calendar: 0 for that day, 36526 for 1 January 2000.
  return static_cast<double>(QDate(y, m, d).toJulianDay() - QDate(1899, 12, 30).toJulianDay());
}

TEST(JulianDay, JulianDayToDateTime) {
  // From the reform on and from 30 December 1899 on, the value itself.
  for (double t : {0.0, 0.75, 36526.5, 36526.999, 2958465.25})
    EXPECT_EQ(JulianDayToDateTime(t), t) << t;
  // Before the reform the value moves so that the platform shows the Julian date.
  EXPECT_EQ(JulianDayToDateTime(EncodeCalendarDate(1500, 3, 1)), PlatformDate(1500, 3, 1));
  // Before the reform the day moves to the Gregorian day the platform shows as that Julian date;
  // that day's value is negative, so noon is written as the day minus 0.5.
  EXPECT_EQ(JulianDayToDateTime(EncodeCalendarDate(1582, 10, 4) + 0.5),
            PlatformDate(1582, 10, 4) - 0.5);
  EXPECT_EQ(JulianDayToDateTime(EncodeCalendarDate(1, 1, 1)), PlatformDate(1, 1, 1));
  // Before 30 December 1899 the fraction takes the platform's sign convention.
  EXPECT_DOUBLE_EQ(JulianDayToDateTime(-0.25), -1.75); // 29 December 1899 18:00
  // −1.75 lies a quarter into the day starting at −2 (28 December 06:00); the platform writes that
  // day's number with the time in its sign, −2 − 0.25 = −2.25.
  EXPECT_DOUBLE_EQ(JulianDayToDateTime(-1.75), -2.25); // 28 December 1899 06:00
  EXPECT_DOUBLE_EQ(JulianDayToDateTime(-0.75), -1.25); // 29 December 1899 06:00
  // Midnight has no fraction to move, so −1.0 stays as it is.
  EXPECT_DOUBLE_EQ(JulianDayToDateTime(-1.0), -1.0);
  EXPECT_DOUBLE_EQ(JulianDayToDateTime(EncodeCalendarDate(1800, 1, 1) + 0.25),
                   PlatformDate(1800, 1, 1) - 0.25);
  // 29 February 1500 exists in the Julian calendar only: the platform has no such
  // day, which is a clear error rather than a wrong date.
  ExpectConvertError([] { JulianDayToDateTime(EncodeCalendarDate(1500, 2, 29)); }, "Invalid day");
}

} // namespace
