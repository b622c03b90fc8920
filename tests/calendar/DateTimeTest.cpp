// The date-time value: its fixed points, every day of years 1..9999 against QDate,
// the sign convention before 30 December 1899, rounding and hostile values.

#include "calendar/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// A value counts days from 30 December 1899, with the time as the fraction: 1.5 is noon on the
// 31st, and 45383.75 is 18:00 on 1 April 2024. Below zero the whole part picks the day and the
// fraction still adds time forward. So -1.25 is day -1 (29 December) at 06:00, and -53688.75 is
// 18:00 on 1 January 1753.
TEST(DateTime, FixedPoints) {
  struct Row {
    int Year, Month, Day, Hour, Minute, Second;
    double Value;
  };
  // clang-format off
  const Row rows[] = {
      {.Year = 1899, .Month = 12, .Day = 30, .Hour = 0, .Minute = 0, .Second = 0, .Value = 0.0},
      {.Year = 1899, .Month = 12, .Day = 31, .Hour = 12, .Minute = 0, .Second = 0, .Value = 1.5},
      {.Year = 1900, .Month = 1, .Day = 1, .Hour = 0, .Minute = 0, .Second = 0, .Value = 2.0},
      {.Year = 1999, .Month = 1, .Day = 1, .Hour = 0, .Minute = 0, .Second = 0, .Value = 36161.0},
      {.Year = 2000, .Month = 1, .Day = 1, .Hour = 0, .Minute = 0, .Second = 0, .Value = 36526.0},
      {.Year = 2024, .Month = 4, .Day = 1, .Hour = 18, .Minute = 0, .Second = 0, .Value = 45383.75},
      {.Year = 1, .Month = 1, .Day = 1, .Hour = 0, .Minute = 0, .Second = 0, .Value = -693593.0},
      {.Year = 9999, .Month = 12, .Day = 31, .Hour = 0, .Minute = 0, .Second = 0, .Value = 2958465.0},
      // Before 30 December 1899 the time of day is the fraction's absolute value.
      {.Year = 1899, .Month = 12, .Day = 29, .Hour = 6, .Minute = 0, .Second = 0, .Value = -1.25},
      {.Year = 1899, .Month = 12, .Day = 28, .Hour = 6, .Minute = 0, .Second = 0, .Value = -2.25},
      {.Year = 1753, .Month = 1, .Day = 1, .Hour = 18, .Minute = 0, .Second = 0, .Value = -53688.75},
  };
  // clang-format on
  for (const Row &r : rows) {
    SCOPED_TRACE(r.Value);
    EXPECT_DOUBLE_EQ(EncodeDateTime(r.Year, r.Month, r.Day, r.Hour, r.Minute, r.Second), r.Value);
    // Whole-second inputs must decode with no stray milliseconds left by the floating-point
    // arithmetic.
    int y, mo, d, h, mi, s, ms;
    DecodeDateTime(r.Value, y, mo, d, h, mi, s, ms);
    EXPECT_EQ(y, r.Year);
    EXPECT_EQ(mo, r.Month);
    EXPECT_EQ(d, r.Day);
    EXPECT_EQ(h, r.Hour);
    EXPECT_EQ(mi, r.Minute);
    EXPECT_EQ(s, r.Second);
    EXPECT_EQ(ms, 0);
  }
}

TEST(DateTime, EveryDayAgreesWithQDate) {
  // The loop walks every day from 1 January 0001 to 31 December 9999 by Julian day, so each
  // expected value is just its distance from this epoch.
  const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
  for (qint64 jd = QDate(1, 1, 1).toJulianDay(); jd <= QDate(9999, 12, 31).toJulianDay(); ++jd) {
    const QDate q = QDate::fromJulianDay(jd);
    const double value = static_cast<double>(jd - epoch);
    // The -1e9 seed shows that a successful encode writes its result.
    TDateTime encoded = -1e9;
    ASSERT_TRUE(TryEncodeDate(q.year(), q.month(), q.day(), encoded)) << jd;
    ASSERT_EQ(encoded, value) << jd;
    int y, m, d;
    // Decoding with a 0.75 time attached checks that the fraction never moves the date. This
    // includes negative values, where the fraction sits on the negative side.
    DecodeDate(ComposeDateTime(value, 0.75), y, m, d);
    // A hand-written FAIL prints the whole decoded date and ends the test just as ASSERT would.
    if (y != q.year() || m != q.month() || d != q.day())
      FAIL() << "decoded " << y << "-" << m << "-" << d << " for " << q.toString().toStdString();
    // DateTimeWeekday counts Monday as 0, so it equals QDate's Monday-is-1 number minus one.
    ASSERT_EQ(DateTimeWeekday(value), q.dayOfWeek() - 1) << jd;
    ASSERT_EQ(DateTimeToQDate(value), q);
  }
}

TEST(DateTime, ImpossibleDatesAndTimesAreRefused) {
  struct Row {
    int Year, Month, Day;
  };
  // The refused dates are 31 April, and 29 February in 2023 and in 1900 (a century year not
  // divisible by 400). Years outside 1..9999 and months or days out of range are refused too. A
  // failed TryEncodeDate leaves its output alone, and EncodeDate answers 0.0.
  const Row bad[] = {{2024, 4, 31}, {2023, 2, 29}, {1900, 2, 29}, {0, 1, 1},     {10000, 1, 1},
                     {2024, 13, 1}, {2024, 0, 1},  {2024, 1, 0},  {2024, 1, 32}, {-5, 3, 3}};
  for (const Row &r : bad) {
    TDateTime value = 123.0;
    EXPECT_FALSE(TryEncodeDate(r.Year, r.Month, r.Day, value))
        << r.Year << "-" << r.Month << "-" << r.Day;
    EXPECT_EQ(value, 123.0);
    EXPECT_EQ(EncodeDate(r.Year, r.Month, r.Day), 0.0);
  }
  EXPECT_TRUE(IsValidDate(2000, 2, 29));
  TDateTime t = 7.0;
  // Valid times have hours 0..23, minutes 0..59, non-negative seconds and milliseconds 0..999. The
  // day's last millisecond still stays below 1.0.
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, t));
  EXPECT_FALSE(TryEncodeTime(12, 60, 0, 0, t));
  EXPECT_FALSE(TryEncodeTime(12, 0, -1, 0, t));
  EXPECT_FALSE(TryEncodeTime(12, 0, 0, 1000, t));
  EXPECT_EQ(t, 7.0);
  EXPECT_EQ(EncodeTime(25, 0), 0.0);
  EXPECT_TRUE(TryEncodeTime(23, 59, 59, 999, t));
  EXPECT_LT(t, 1.0);
}

// A time that rounds to a whole day belongs to the next calendar day, on both
// sides of 30 December 1899; no decoder answers hour 24.
TEST(DateTime, RoundingToMidnightCarriesIntoTheNextDay) {
  struct Row {
    double Value;
    int Year, Month, Day;
  };
  // Decoding rounds to the millisecond, so 45382.99999999999 is 24:00 on 31 March and is reported
  // as 1 April 00:00. Day -1 plus almost a whole day gives 30 December. -0.99999999999 has whole
  // part zero, so it is 30 December plus almost a day, which gives 31 December.
  const Row rows[] = {
      {.Value = 45382.99999999999, .Year = 2024, .Month = 4, .Day = 1},
      {.Value = -1.99999999999, .Year = 1899, .Month = 12, .Day = 30},
      {.Value = -0.99999999999, .Year = 1899, .Month = 12, .Day = 31},
  };
  for (const Row &r : rows) {
    int y, mo, d, h, mi, s, ms;
    DecodeDateTime(r.Value, y, mo, d, h, mi, s, ms);
    EXPECT_EQ(y, r.Year) << r.Value;
    EXPECT_EQ(mo, r.Month) << r.Value;
    EXPECT_EQ(d, r.Day) << r.Value;
    EXPECT_EQ(h, 0);
    EXPECT_EQ(mi, 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(ms, 0);
  }
  int h, mi, s, ms;
  // 0.4 ms past noon rounds down, leaving exactly 12:00:00.000.
  DecodeTime(0.5 + 1.0 / 86400000.0 * 0.4, h, mi, s, ms);
  EXPECT_EQ(h, 12);
  EXPECT_EQ(ms, 0);
  DecodeTime(EncodeTime(23, 59, 59, 999), h, mi, s, ms);
  EXPECT_EQ(h, 23);
  EXPECT_EQ(mi, 59);
  EXPECT_EQ(s, 59);
  EXPECT_EQ(ms, 999);
}

TEST(DateTime, HostileValuesAreClampedToTheSupportedYears) {
  struct Row {
    double Value;
    int Year, Month, Day;
  };
  // Huge or infinite values clamp to the first or last supported day, and NaN decodes as the zero
  // value, 30 December 1899. Every derived field still lies in its normal range.
  const Row rows[] = {
      {.Value = 1e300, .Year = 9999, .Month = 12, .Day = 31},
      {.Value = std::numeric_limits<double>::infinity(), .Year = 9999, .Month = 12, .Day = 31},
      {.Value = -1e300, .Year = 1, .Month = 1, .Day = 1},
      {.Value = -std::numeric_limits<double>::infinity(), .Year = 1, .Month = 1, .Day = 1},
      {.Value = std::numeric_limits<double>::quiet_NaN(), .Year = 1899, .Month = 12, .Day = 30},
  };
  for (const Row &r : rows) {
    int y, mo, d, h, mi, s, ms;
    DecodeDateTime(r.Value, y, mo, d, h, mi, s, ms);
    EXPECT_EQ(y, r.Year) << r.Value;
    EXPECT_EQ(mo, r.Month) << r.Value;
    EXPECT_EQ(d, r.Day) << r.Value;
    EXPECT_TRUE(h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59);
    EXPECT_TRUE(DateTimeToQDate(r.Value).isValid());
    const int w = DateTimeWeekday(r.Value);
    EXPECT_TRUE(w >= 0 && w <= 6);
  }
}

TEST(DateTime, PartsAndDaySteps) {
  // DateOf truncates toward zero and TimeOf gives the absolute fraction, so -1.25 splits into -1
  // and 0.25. ComposeDateTime truncates its date argument (45383.2 becomes 45383) and places the
  // time on the date's side of zero.
  EXPECT_EQ(DateOf(45383.75), 45383.0);
  EXPECT_DOUBLE_EQ(TimeOf(45383.75), 0.75);
  EXPECT_EQ(DateOf(-1.25), -1.0);
  EXPECT_DOUBLE_EQ(TimeOf(-1.25), 0.25);
  EXPECT_DOUBLE_EQ(ComposeDateTime(-1.0, 0.25), -1.25);
  EXPECT_DOUBLE_EQ(ComposeDateTime(45383.2, 0.75), 45383.75);
  // Day steps keep the time of day across 30 December 1899.
  EXPECT_DOUBLE_EQ(DateTimeAddDays(-1.25, 1), 0.25);
  EXPECT_DOUBLE_EQ(DateTimeAddDays(0.25, -1), -1.25);
  EXPECT_DOUBLE_EQ(DateTimeAddDays(-2.25, 3), 1.25);
  // 366 days after 1 April 2024 is 2 April 2025, because February 2024 is already past and 2025
  // has 365 days.
  EXPECT_DOUBLE_EQ(DateTimeAddDays(45383.75, 366), EncodeDateTime(2025, 4, 2, 18, 0));
}

TEST(DateTime, Weekdays) {
  // There are two numberings. DateTimeWeekday runs from 0 for Monday to 6 for Sunday, and
  // DayOfWeek from 1 for Sunday to 7 for Saturday. So (DayOfWeek + 5) % 7 maps one onto the other:
  // Sunday's 1 gives 6.
  EXPECT_EQ(DateTimeWeekday(EncodeDate(2024, 1, 1)), 0);
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 1)), 2);
  EXPECT_EQ(DateTimeWeekday(0.0), 5); // 30 December 1899, a Saturday
  EXPECT_EQ(DayOfWeek(0.0), 7);
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 31)), 1);
  EXPECT_EQ(DateTimeWeekday(-1.25), 4); // 29 December 1899, a Friday
  for (int day = 0; day < 14; ++day) {
    const TDateTime v = EncodeDate(2024, 5, 1) + day;
    EXPECT_EQ((DayOfWeek(v) + 5) % 7, DateTimeWeekday(v));
  }
}

TEST(DateTime, QtConversions) {
  // The round trip keeps the 250 milliseconds and the local-time spec. DateTimeNow, given a
  // moment, returns that moment's value.
  const QDateTime moment(QDate(2024, 3, 31), QTime(1, 59, 30, 250), Qt::LocalTime);
  const TDateTime value = QDateTimeToDateTime(moment);
  EXPECT_DOUBLE_EQ(value, EncodeDateTime(2024, 3, 31, 1, 59, 30, 250));
  EXPECT_EQ(DateTimeToQDateTime(value), moment);
  EXPECT_EQ(DateTimeToQTime(value), QTime(1, 59, 30, 250));
  EXPECT_DOUBLE_EQ(DateTimeNow(moment), value);
  // A UTC reading keeps its own wall clock here; zone conversion is DateTimeNow's.
  const QDateTime utc(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
  EXPECT_DOUBLE_EQ(QDateTimeToDateTime(utc), EncodeDateTime(2024, 6, 1, 12, 0));
  // Before 1899 the pieces keep their meaning.
  const QDateTime old(QDate(1800, 7, 4), QTime(18, 30), Qt::LocalTime);
  EXPECT_EQ(DateTimeToQDateTime(QDateTimeToDateTime(old)), old);
  // Invalid Qt dates and date-times convert to 0.0.
  EXPECT_EQ(QDateTimeToDateTime(QDateTime()), 0.0);
  EXPECT_EQ(QDateToDateTime(QDate()), 0.0);
}
