/*
 * Tests the astronomy object against fixed values, against itself and against reference files. The
 * small cases check the degree-and-minute text, the local-to-universal time shift, coordinate
 * round trips, and the zero results when nothing rises. The larger cases check that repeated
 * positions come out bit for bit the same, that double and long double sines agree, and that
 * positions and rise/set times from the CSV files under VELTRANO_PLANETS_DATA stay within
 * per-planet tolerances. Each case builds a TAstronomy and sets date, zone, location and time
 * before asking for a position.
 */
#include "astronomy/U_Astronomy.h"
#include "calendar/DateTime.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Midnight of the given calendar day as a DateTime value; the sweep test adds whole day counts to
// it.
double DateOf(int y, int m, int d) {
  return QDateTimeToDateTime(QDateTime(QDate(y, m, d), QTime(0, 0)));
}

TEST(AstronomyObject, AngleTexts) {
  // A zero degree part cannot carry the sign, so the minus goes in front of the padded field: -0.5
  // gives "-  0° 30´".
  EXPECT_EQ(AngleToDegMinText(-0.5).toStdString(), "-  0\u00B0 30\u00B4");
  EXPECT_EQ(AngleToDegMinText(-10.5).toStdString(), "-10\u00B0 30\u00B4");
  // The minute carries into the degree: never "10° 60´".
  EXPECT_EQ(AngleToDegMinText(10.999999).toStdString(), " 11\u00B0 00\u00B4");
  // Here the rounding reaches a whole degree, so the sign joins the number itself: -0.999999
  // becomes " -1° 00´".
  EXPECT_EQ(AngleToDegMinText(-0.999999).toStdString(), " -1\u00B0 00\u00B4");
  EXPECT_EQ(AngleToDegMinText(45.25).toStdString(), " 45\u00B0 15\u00B4");
  // Three places for the degrees, sign included, two digits for the minutes.
  const struct {
    long double angle;
    const char *text;
  } cases[] = {{0, "  0\u00B0 00\u00B4"},         {5.05L, "  5\u00B0 03\u00B4"},
               {123.5L, "123\u00B0 30\u00B4"},    {359.99L, "359\u00B0 59\u00B4"},
               {-5.5L, " -5\u00B0 30\u00B4"},     {-45.25L, "-45\u00B0 15\u00B4"},
               {-123.25L, "-123\u00B0 15\u00B4"}, {-0.01L, "-  0\u00B0 00\u00B4"},
               {1000.5L, "1000\u00B0 30\u00B4"},  {89.9999999L, " 90\u00B0 00\u00B4"}};
  for (const auto &c : cases)
    EXPECT_EQ(AngleToDegMinText(c.angle).toStdString(), c.text) << double(c.angle);
}

TEST(AstronomyObject, LocalTimeJustAfterMidnightEastOfGreenwichIsTheDayBefore) {
  TAstronomy a;
  a.SetDate(DateOf(2024, 3, 2));
  a.ZoneHours = 10;
  a.DaylightHours = 0;
  a.SetLocation(151.21, -33.87);
  // 00:15 at zone +10 is 0.25 - 10 = -9.75 hours UT, a negative fraction of the day; adding one
  // day gives 14.25 on the day before.
  a.SetLCT(0.25 / 24); // 00:15
  EXPECT_LT(a.UT, 0);
  EXPECT_NEAR((a.UT + 1) * 24, 14.25, 1e-9);
  // Back from universal time to the same local time.
  a.SetUT(a.UT);
  EXPECT_NEAR(a.LCT * 24, 0.25, 1e-9);
}

TEST(AstronomyObject, EclipticToEquatorialAndBack) {
  TAstronomy a;
  a.SetDate(DateOf(2000, 1, 1));
  TCoordinate ecliptic{90, 0, 2};
  // Longitude 90 on the ecliptic is its point furthest from the equator, so the second component
  // equals the obliquity Eps.
  const TCoordinate equatorial = a.ConvertCoordinates(2, 3, ecliptic);
  EXPECT_NEAR(double(equatorial.A), 90, 1e-9);
  EXPECT_NEAR(double(equatorial.B), double(a.Eps), 1e-9);
  EXPECT_NEAR(double(a.Eps), 23.44, 0.01);
  const TCoordinate back = a.ConvertCoordinates(3, 2, equatorial);
  EXPECT_NEAR(double(back.A), 90, 1e-9);
  EXPECT_NEAR(double(back.B), 0, 1e-9);
  // Horizon and galactic round trips through the chain.
  a.SetLocation(-0.13, 51.51);
  a.SetLCT(0.5);
  // Through kinds 1 and 5 the tolerance loosens from 1e-9 to 1e-7 and 1e-5 as the chains grow
  // longer.
  const TCoordinate horizon = a.ConvertCoordinates(2, 1, ecliptic);
  const TCoordinate again = a.ConvertCoordinates(1, 2, horizon);
  EXPECT_NEAR(double(again.A), 90, 1e-7);
  const TCoordinate galactic = a.ConvertCoordinates(2, 5, ecliptic);
  EXPECT_NEAR(double(a.ConvertCoordinates(5, 2, galactic).A), 90, 1e-5);
  double value = 0;
  // From 3.375 only the fraction of the day comes back in value: 0.375.
  a.EventTimeText(0, 0, 3.375, false, value);
  EXPECT_NEAR(value, 0.375, 1e-9);
}

TEST(PlanetPositions, NeverRisingGivesZeros) {
  TAstronomy a;
  a.SetDate(DateOf(2024, 6, 21));
  // At latitude 89 the inputs 100, -30 never rise, and the record must hold zeros rather than
  // leftovers.
  a.SetLocation(0, 89);
  TPlanetRec rec;
  a.RiseSet(100, -30, 2, rec);
  EXPECT_EQ(rec.Rise, 0);
  EXPECT_EQ(rec.Set, 0);
  EXPECT_EQ(rec.AzimuthRise, 0);
  // At latitude 90 the transit comes out as zero.
  a.SetLocation(0, 90);
  a.RiseSet(100, 10, 2, rec);
  EXPECT_EQ(rec.Transit, 0);
}

// The nutation and the elements are kept between calls: a planet asked at one
// moment must come out bit for bit as on a fresh object, whatever dates, times
// and planets were asked before (the same date at another minute included).
TEST(PlanetPositions, SameAnswerWhateverWasAskedBefore) {
  struct TMoment {
    int Year, Month, Day;
    double LocalTime; // fraction of a day
  };
  // The same date one minute later tests that stored state depends on more than the date; the
  // first moment repeats last to test reuse after other dates.
  const TMoment moments[] = {{2024, 3, 2, 0.25},
                             {2024, 3, 2, 0.25 + 1.0 / 1440},
                             {2024, 3, 3, 0.25},
                             {1999, 12, 31, 0.99},
                             {2024, 3, 2, 0.25}};
  const auto setUp = [](TAstronomy &a, const TMoment &m) {
    a.SetDate(DateOf(m.Year, m.Month, m.Day));
    a.ZoneHours = 1;
    a.DaylightHours = 0;
    a.SetLocation(13.4, 52.5);
    a.SetLCT(m.LocalTime);
  };
  // One object keeps its state across every moment and planet; a fresh one gives the expected
  // values each time.
  TAstronomy shared;
  for (const TMoment &m : moments)
    for (const int p : {3, 0, 7, 3, 5}) {
      TAstronomy fresh;
      setUp(fresh, m);
      TPlanetLocRec expected;
      fresh.CalcPlanetPosition(p, expected);
      setUp(shared, m);
      TPlanetLocRec got;
      shared.CalcPlanetPosition(p, got);
      SCOPED_TRACE(testing::Message() << m.Year << "-" << m.Month << "-" << m.Day << " "
                                      << m.LocalTime << " planet " << p);
      EXPECT_EQ(got.Name, expected.Name);
      const long double pairs[][2] = {{got.L, expected.L},
                                      {got.E, expected.E},
                                      {got.HelioLongitude, expected.HelioLongitude},
                                      {got.HelioLatitude, expected.HelioLatitude},
                                      {got.Radius, expected.Radius},
                                      {got.Rho, expected.Rho},
                                      {got.Ecliptic.A, expected.Ecliptic.A},
                                      {got.Ecliptic.B, expected.Ecliptic.B},
                                      {got.Equatorial.A, expected.Equatorial.A},
                                      {got.Equatorial.B, expected.Equatorial.B},
                                      {got.Rise, expected.Rise},
                                      {got.Transit, expected.Transit},
                                      {got.Set, expected.Set},
                                      {got.AzimuthRise, expected.AzimuthRise},
                                      {shared.DeltaPsi, fresh.DeltaPsi},
                                      {shared.Eps, fresh.Eps},
                                      {shared.SinEps, fresh.SinEps}};
      // Exact equality: a result that differs even in its last bit fails.
      for (const auto &pair : pairs)
        EXPECT_EQ(pair[0], pair[1]);
    }
}

// The periodic terms and orbits in double-precision sines and cosines against the
// long double evaluation, every planet from 1900 to 2100: a millionth of an arc
// second on the sky and a microsecond in the event times, where the texts show
// minutes.
TEST(PlanetPositions, DoubleSinesKeepToTheLongDoubleEvaluation) {
  double worstAngle = 0, worstTime = 0; // degrees, fractions of a day
  // 73050 days from 1900 at steps of 37 gives 1975 dates.
  for (int day = 0; day < 73050; day += 37) {
    const double date = DateOf(1900, 1, 1) + day;
    for (int p = 0; p < 8; ++p) {
      TPlanetLocRec fast, reference;
      for (const bool longDouble : {false, true}) {
        TAstronomy a;
        a.LongDoubleTrig = longDouble;
        a.SetDate(date);
        a.ZoneHours = 1;
        a.SetLocation(13.4, 52.5);
        // The local time steps through the hours, day % 24, plus 0.01 of a day.
        a.SetLCT((day % 24) / 24.0 + 0.01);
        a.CalcPlanetPosition(p, longDouble ? reference : fast);
      }
      // The first equatorial component is multiplied by 15 before the comparison, which puts it in
      // degrees like the others.
      const double angles[] = {double(fast.Equatorial.A - reference.Equatorial.A) * 15,
                               double(fast.Equatorial.B - reference.Equatorial.B),
                               double(fast.Ecliptic.A - reference.Ecliptic.A),
                               double(fast.Ecliptic.B - reference.Ecliptic.B),
                               double(fast.AzimuthRise - reference.AzimuthRise),
                               double(fast.AzimuthSet - reference.AzimuthSet),
                               double(fast.HelioLongitude - reference.HelioLongitude)};
      for (const double d : angles)
        worstAngle = std::max(worstAngle, std::fabs(std::remainder(d, 360.0)));
      const double times[] = {double(fast.Rise - reference.Rise),
                              double(fast.Transit - reference.Transit),
                              double(fast.Set - reference.Set)};
      for (const double d : times)
        worstTime = std::max(worstTime, std::fabs(std::remainder(d, 1.0)));
    }
  }
  std::printf("largest difference: %.3g arc seconds, %.3g seconds\n", worstAngle * 3600,
              worstTime * 86400);
  EXPECT_LT(worstAngle * 3600, 1e-6);
  EXPECT_LT(worstTime * 86400, 1e-6);
}

// Against PyEphem (tests/data/planets): the Keplerian method with mean elements
// and its leading perturbations reaches these accuracies, per planet.
TEST(PlanetPositions, AgreeWithAnIndependentEphemeris) {
  QFile file(QStringLiteral(VELTRANO_PLANETS_DATA "/positions.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Indexed by the planet number in the file; the file's fifth column must lie in 0..4.
  const double tolerance[5] = {0.02, 0.02, 0.03, 0.2, 0.25}; // degrees on the sky
  double worst[5] = {};
  int rows = 0;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    if (line.startsWith('#') || line.isEmpty())
      continue;
    const QList<QByteArray> f = line.split(',');
    ASSERT_EQ(f.size(), 7);
    const int p = f[4].toInt();
    TAstronomy a;
    a.SetDate(DateOf(f[0].toInt(), f[1].toInt(), f[2].toInt()));
    a.ZoneHours = 0;
    a.DaylightHours = 0;
    a.SetLocation(0, 51.5);
    // The file's fourth column is in hours; SetUT takes a fraction of a day.
    a.SetUT(f[3].toDouble() / 24);
    TPlanetLocRec r;
    a.CalcPlanetPosition(p, r);
    const double ra = double(r.Equatorial.A) * 15, dec = double(r.Equatorial.B);
    const double refRa = f[5].toDouble(), refDec = f[6].toDouble();
    // A difference in right ascension shrinks on the sky by cos(dec): at dec 60, 0.1° becomes
    // 0.05°.
    double dRa = std::remainder(ra - refRa, 360.0) * std::cos(refDec * M_PI / 180);
    const double separation = std::hypot(dRa, dec - refDec);
    worst[p] = std::max(worst[p], separation);
    EXPECT_LT(separation, tolerance[p]) << line.toStdString() << " gives " << ra << ", " << dec;
    ++rows;
  }
  // The whole reference file must be read; a short file fails here.
  EXPECT_EQ(rows, 1000);
  std::printf("largest error (degrees): Mercury %.4f, Venus %.4f, Mars %.4f, Jupiter %.4f, "
              "Saturn %.4f\n",
              worst[0], worst[1], worst[2], worst[3], worst[4]);
}

TEST(PlanetPositions, RisingAndSettingAgreeWithinMinutes) {
  QFile file(QStringLiteral(VELTRANO_PLANETS_DATA "/risings.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The method takes the position at 0h and fixed corrections for refraction and
  // the disc: the motion over the day costs minutes, Mercury's most.
  const double tolerance = 10; // minutes
  double worst = 0;
  int rows = 0;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    if (line.startsWith('#') || line.isEmpty())
      continue;
    const QList<QByteArray> f = line.split(',');
    TAstronomy a;
    a.SetDate(DateOf(f[3].toInt(), f[4].toInt(), f[5].toInt()));
    a.ZoneHours = 0;
    a.DaylightHours = 0;
    // Longitude comes first, latitude second, as in the Sydney case above.
    a.SetLocation(f[2].toDouble(), f[1].toDouble());
    a.SetLCT(0);
    TPlanetLocRec r;
    a.CalcPlanetPosition(f[6].toInt(), r);
    double rise = 0, set = 0;
    // Kind 3 turns the stored event time into a fraction of the day in rise and set, so it can be
    // compared in hours.
    a.EventTimeText(3, 0, double(r.Rise), false, rise);
    a.EventTimeText(3, 0, double(r.Set), false, set);
    // Folding over 24 hours counts 23.95 against 0.05 as 0.1 hours, 6 minutes, not 23.9 hours.
    const double dRise = std::fabs(std::remainder(rise * 24 - f[7].toDouble(), 24.0)) * 60;
    const double dSet = std::fabs(std::remainder(set * 24 - f[8].toDouble(), 24.0)) * 60;
    worst = std::max({worst, dRise, dSet});
    EXPECT_LT(dRise, tolerance) << line.toStdString();
    EXPECT_LT(dSet, tolerance) << line.toStdString();
    ++rows;
  }
  // Only a lower bound is checked; the file's row count is not fixed here.
  EXPECT_GT(rows, 300);
  std::printf("largest rise/set error: %.1f minutes over %d rows\n", worst, rows);
}
} // namespace
