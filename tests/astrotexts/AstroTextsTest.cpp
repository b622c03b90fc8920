/*
 * Calls the text and arithmetic helpers directly with fixed inputs and compares their strings or
 * numbers, with no window and no shared state between tests. StarSignName and DayLengthText write
 * into a QString passed by reference, so each test first fills that string with a marker and
 * checks whether the call replaced it or left it alone. The star-sign test walks a
 * calendar-ordered table of sign starts and checks each start day and the day before it. The other
 * tests pin the compass sectors, the digits and grouping of each distance unit, the century
 * polynomials, twilight lengths and the layout of the RA/Dec texts.
 */
#include "astronomy/AstroTexts.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Each sign from the first calendar date it covers.
struct SignStart {
  // The month and day of a sign's first day. Sign() turns them into a day of the year for the year
  // under test, so the same row gives a different day number in leap years.
  int month, day;
  const char *sign;
};
// The rows are in calendar order. The loop below relies on this: each row's sign is the one
// expected on the day before the next row's start.
const SignStart kSignStarts[] = {
    {1, 21, "Aquarius"}, {2, 20, "Pisces"},   {3, 21, "Aries"},        {4, 21, "Taurus"},
    {5, 22, "Gemini"},   {6, 22, "Cancer"},   {7, 24, "Leo"},          {8, 24, "Virgo"},
    {9, 24, "Libra"},    {10, 24, "Scorpio"}, {11, 23, "Sagittarius"}, {12, 22, "Capricorn"},
};

// The "unchanged" marker stays only when StarSignName does not write the text. That is how the day
// numbers outside the year are told apart from real signs.
QString Sign(int year, int dayOfYear) {
  QString text = QStringLiteral("unchanged");
  StarSignName(year, dayOfYear, text);
  return text;
}

} // namespace

// 2007 and 1900 are common years and 2008 and 2000 are leap years, so the century rule is covered
// too. QDate::dayOfYear gives the expected day number, and StarSignName must agree with it in
// every one of these years.
TEST(StarSignName, EverySignStartsOnItsCalendarDateInCommonAndLeapYears) {
  for (int year : {2007, 2008, 1900, 2000}) {
    QString previous = QStringLiteral("Capricorn"); // 1 January
    for (const SignStart &s : kSignStarts) {
      const QDate first(year, s.month, s.day);
      EXPECT_EQ(Sign(year, first.dayOfYear()).toStdString(), s.sign)
          << year << "-" << s.month << "-" << s.day;
      // Checking the day before each start pins both edges of every sign. The first pass compares
      // against Capricorn, because the days before the Aquarius row still belong to it.
      EXPECT_EQ(Sign(year, first.dayOfYear() - 1), previous)
          << "the day before " << year << "-" << s.month << "-" << s.day;
      previous = QString::fromLatin1(s.sign);
    }
    EXPECT_EQ(Sign(year, 1), QStringLiteral("Capricorn"));
    EXPECT_EQ(Sign(year, QDate(year, 12, 31).dayOfYear()), QStringLiteral("Capricorn"));
  }
}

TEST(StarSignName, TheWorkedExamplesAndDaysOutsideTheYear) {
  EXPECT_EQ(Sign(2008, 80), QStringLiteral("Pisces")); // 20 March in a leap year
  EXPECT_EQ(Sign(2007, 80), QStringLiteral("Aries"));  // 21 March
  // Day 60 of a leap year is the added day. Day 366 is valid only in a leap year, so in 2007 it
  // leaves the text as it was, like day 0 and day 367.
  EXPECT_EQ(Sign(2008, 60), QStringLiteral("Pisces")); // 29 February
  EXPECT_EQ(Sign(2008, 366), QStringLiteral("Capricorn"));
  EXPECT_EQ(Sign(2007, 366), QStringLiteral("unchanged"));
  EXPECT_EQ(Sign(2007, 0), QStringLiteral("unchanged"));
  EXPECT_EQ(Sign(2008, 367), QStringLiteral("unchanged"));
}

TEST(CompassPointName, SectorsAndTheirLowerBounds) {
  const char *names[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                           "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  // The lower edge of sector k is 11.25 + 22.5·(k − 1). For example, k = 1 gives 11.25, the first
  // NNE value, and k = 15 gives 326.25 for NNW. An exact edge belongs to the upper sector, and
  // 0.0001 below it belongs to the sector before.
  for (int k = 1; k < 16; ++k) {
    const double bound = 11.25 + 22.5 * (k - 1);
    EXPECT_EQ(CompassPointName(bound).toStdString(), names[k]) << bound;
    EXPECT_EQ(CompassPointName(bound - 0.0001).toStdString(), names[k - 1]) << bound;
  }
  struct Case {
    double azimuth;
    const char *name;
  };
  // 348.75 (11.25 + 22.5·15) is where N starts again, and 360 also gives N. These expectations put
  // each negative azimuth shown, including −200, and 725 in N.
  const Case cases[] = {{11.2499, "N"}, {360.0, "N"}, {348.75, "N"}, {348.7499, "NNW"},
                        {0.0, "N"},     {-5.0, "N"},  {-200.0, "N"}, {725.0, "N"},
                        {180.0, "S"},   {90.0, "E"},  {270.0, "W"},  {200.0, "SSW"}};
  for (const Case &c : cases)
    EXPECT_EQ(CompassPointName(c.azimuth).toStdString(), c.name) << c.azimuth;
  // NaN gives N as well, so every double has a sector name here.
  EXPECT_EQ(CompassPointName(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("N"));
}

// Sun distances go through FormatAstroDistance and Moon distances through FormatDistanceWithUnit.
// Units 0 to 3 select miles, kilometres, Earth radii and AU. Miles and kilometres get comma
// grouping and two decimals. Earth radii get eight decimals with no grouping. AU gets nine
// decimals for the Sun and ten for the Moon.
TEST(DistanceTexts, SunAndMoonInEveryUnit) {
  struct Case {
    double distance;
    int unit;
    const char *sun, *moon;
  };
  const Case cases[] = {
      {93000000.5, 0, "93,000,000.50 miles", nullptr},
      {92955807.27, 0, "92,955,807.27 miles", nullptr},
      {149597870.7, 1, "149,597,870.70 kilometres", nullptr},
      {23454.779, 2, "23454.77900000 Earth radii", nullptr},
      {1.0167, 3, "1.016700000 AU", nullptr},
      {238855.0, 0, nullptr, "238,855.00 miles"},
      {384400.0, 1, nullptr, "384,400.00 kilometres"},
      {60.2684, 2, nullptr, "60.26840000 Earth radii"},
      {0.00257, 3, nullptr, "0.0025700000 AU"},
  };
  for (const Case &c : cases) {
    if (c.sun) {
      EXPECT_EQ(FormatAstroDistance(c.distance, c.unit).toStdString(), c.sun);
    }
    if (c.moon) {
      EXPECT_EQ(FormatDistanceWithUnit(c.distance, c.unit).toStdString(), c.moon);
    }
  }
}

// At 2415020.0 T is 0, so each output is just the constant of its polynomial.
TEST(SolarTerms, CenturiesObliquityAndMeanElementsAtTheirEpoch) {
  double T, T2, T3, eps, L, M;
  EclipticTerms(2415020.0, T, T2, T3, eps, L, M);
  EXPECT_DOUBLE_EQ(T, 0.0);
  EXPECT_DOUBLE_EQ(eps, 23.452294);
  EXPECT_DOUBLE_EQ(L, 279.6967);
  EXPECT_DOUBLE_EQ(M, 358.4758);
  // One century on: no reduction to 0..360.
  EclipticTerms(2415020.0 + 36525.0, T, T2, T3, eps, L, M);
  EXPECT_DOUBLE_EQ(T, 1.0);
  // With T = 1 the mean longitude is 279.6967 + 36000.76892 + 0.0003025 ≈ 36280.466. The test
  // expects it exactly like that, not reduced.
  EXPECT_NEAR(L, 279.6967 + 36000.76892 + 0.0003025, 1e-9);
}

// The first argument, status 1, is a case in which DayLengthText gives no twilight and leaves the
// text as it was. EquationOfTime comes back in hours, so it is multiplied by 60 to compare against
// the reference minutes within 0.6.
TEST(DayLengthText, EquationOfTimeAgainstAlmanacValues) {
  // Apparent minus mean solar time, in minutes, from a published almanac.
  struct Case {
    int year, month, day;
    double minutes;
  };
  const Case cases[] = {
      {2024, 2, 11, -14.2}, {2024, 11, 3, 16.4}, {2024, 4, 15, 0.0}, {2024, 7, 26, -6.5}};
  double worst = 0;
  for (const Case &c : cases) {
    QString text = QStringLiteral("kept");
    const double jd = QDate(c.year, c.month, c.day).toJulianDay();
    const TDayLength r = DayLengthText(1, 0, 51.5, 0, 0, jd, text);
    const double error = std::fabs(r.EquationOfTime * 60.0 - c.minutes);
    worst = std::max(worst, error);
    EXPECT_LT(error, 0.6) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(r.TwilightLength, 0.0); // status 1: no twilight, text left alone
    EXPECT_EQ(text, QStringLiteral("kept"));
  }
  std::printf("largest equation-of-time error: %.2f min\n", worst);
}

// Kinds 0, 1 and 2 use zenith distances of 96, 102 and 108 degrees. The length is (zenith − rise
// hour angle) / 15 · 0.9973 hours. For kind 0: 6 / 15 · 0.9973 = 0.3989 h = 23.9 min, which is
// shown as "(0h 24m)".
TEST(DayLengthText, TwilightLengthAndItsText) {
  struct Case {
    int kind;
    double latitude, declination, riseHourAngle;
    double hours;     // negative: no twilight
    const char *text; // nullptr: left as it was
  };
  const Case cases[] = {
      // At the equator with the Sun on it the zenith distance is the hour angle.
      {0, 0, 0, 90.0, (96.0 - 90.0) / 15 * 0.9973, "(0h 24m)"},
      {1, 0, 0, 90.0, (102.0 - 90.0) / 15 * 0.9973, "(0h 48m)"},
      {2, 0, 0, 90.0, (108.0 - 90.0) / 15 * 0.9973, "(1h 12m)"},
      // 1 h 59.97 min rounds to the next hour, never to 60 minutes.
      {0, 0, 0, 96.0 - 1.9995 * 15 / 0.9973, 1.9995, "(2h 0m)"},
      // Midsummer far north: the Sun never gets 6 degrees below the horizon.
      {0, 70.0, 23.4, 180.0, -1, nullptr},
      // At the pole the twilight has no length to give.
      {0, 90.0, -10.0, 0.0, -1, nullptr},
  };
  for (const Case &c : cases) {
    QString text = QStringLiteral("kept");
    const TDayLength r =
        DayLengthText(0, c.kind, c.latitude, c.declination, c.riseHourAngle, 2460000.5, text);
    // A negative expected length marks the cases with no twilight: the length must be 0 and the
    // marker text must survive.
    if (c.hours < 0) {
      EXPECT_EQ(r.TwilightLength, 0.0) << c.latitude;
      EXPECT_EQ(text, QStringLiteral("kept"));
    } else {
      EXPECT_NEAR(r.TwilightLength, c.hours, 1e-9);
      EXPECT_EQ(text.toStdString(), c.text);
    }
  }
}

// The degrees are right-aligned in three characters with their sign. At −0.5 a whole-degree part
// of 0 would lose the minus, so the sign must come from the value itself. For right ascension, 90°
// / 15 = 6h, and 350.25° / 15 = 23.35h, which is 23h 21.00m.
TEST(RaDecTexts, RightAscensionDeclinationAndTheMessage) {
  EXPECT_EQ(DeclinationText(-23.5), QStringLiteral("-23\u00B0 30.00'"));
  EXPECT_EQ(DeclinationText(7.25), QStringLiteral("  7\u00B0 15.00'"));
  // A declination just south of the equator keeps its sign.
  EXPECT_EQ(DeclinationText(-0.5), QStringLiteral(" -0\u00B0 30.00'"));
  EXPECT_EQ(RightAscensionText(90.0), QStringLiteral("  6h 0.00m"));
  EXPECT_EQ(RightAscensionText(350.25), QStringLiteral(" 23h 21.00m"));
  // The message is the day text, then the Sun line, then the Moon line, with each pair separated
  // by "\r\r".
  EXPECT_EQ(SunMoonRaDecMessage(QStringLiteral("Saturday"), 90.0, -23.5, 350.25, 7.25),
            QStringLiteral("Saturday\r\rSun RA:   6h 0.00m, Sun Dec: -23\u00B0 30.00'\r\r"
                           "Moon RA:  23h 21.00m, Moon Dec:   7\u00B0 15.00'"));
}
