/*
 * Turns astronomical values into the texts of the astronomy displays and computes the
 * low-precision solar terms they need. Local helpers do trigonometry in degrees, group thousands
 * and pick the unit suffix; the two distance formatters share them and differ only in field widths
 * and decimals. DayLengthText runs EclipticTerms, derives the equation of time from its result,
 * then the twilight's hour angle from the zenith distance. SunMoonRaDecMessage joins
 * RightAscensionText and DeclinationText; the only state kept between calls is constant tables.
 */
#include "astronomy/AstroTexts.h"

#include <QLatin1String>

#include <array>
#include <cmath>

namespace {

// Degrees in one radian (180 / pi); the trig helpers divide by it to work in degrees.
constexpr double kDegreesPerRadian = 57.29577951125854392;

double SinD(double degrees) {
  return std::sin(degrees / kDegreesPerRadian);
}
double CosD(double degrees) {
  return std::cos(degrees / kDegreesPerRadian);
}
double TanD(double degrees) {
  return std::tan(degrees / kDegreesPerRadian);
}

// The integer part written in thousands: "92955807.27" -> "92,955,807.27".
QString GroupThousands(const QString &number) {
  int point = number.indexOf(QLatin1Char('.'));
  if (point < 0)
    point = number.size();
  int firstDigit = 0;
  // Skips leading padding or a minus sign, so "-1234.50" becomes "-1,234.50" and no comma lands
  // before the first digit.
  while (firstDigit < point && !number[firstDigit].isDigit())
    ++firstDigit;
  QString text = number;
  // Inserting from the right leaves the positions still to visit unmoved. For "92955807.27": point
  // 8, commas go in at 5, then at 2.
  for (int i = point - 3; i > firstDigit; i -= 3)
    text.insert(i, QLatin1Char(','));
  return text;
}

// " miles", " kilometres", " Earth radii", " AU"; empty for any other unit.
QString UnitText(int DistanceUnit) {
  switch (DistanceUnit) {
  case kDistanceMiles:
    return QStringLiteral(" miles");
  case kDistanceKilometres:
    return QStringLiteral(" kilometres");
  case kDistanceEarthRadii:
    return QStringLiteral(" Earth radii");
  case kDistanceAstronomicalUnits:
    return QStringLiteral(" AU");
  default:
    return QString();
  }
}

} // namespace

void StarSignName(int Year, int DayOfYear, QString &Text, TCalendarMode Mode) {
  const bool leap = CalIsLeapYear(Year, Mode);
  if (DayOfYear < 1 || DayOfYear > (leap ? 366 : 365))
    return;
  // From 29 February on a leap year's days are one ahead of the same dates in a
  // common year; counting them back gives one table for both.
  const int day = leap && DayOfYear >= 60 ? DayOfYear - 1 : DayOfYear;
  struct Sign {
    int last; // the sign's last day in a common year
    const char *name;
  };
  static const Sign signs[] = {
      {20, "Capricorn"}, {50, "Aquarius"},     {79, "Pisces"},    {110, "Aries"}, {141, "Taurus"},
      {172, "Gemini"},   {204, "Cancer"},      {235, "Leo"},      {266, "Virgo"}, {296, "Libra"},
      {326, "Scorpio"},  {355, "Sagittarius"}, {365, "Capricorn"}};
  // The first sign whose last day is not before the day wins. A leap year's day 60 (29 February)
  // counts as 59, giving Pisces; counted days 356..365 fall to the second Capricorn entry.
  for (const Sign &s : signs)
    if (day <= s.last) {
      Text = QString::fromLatin1(s.name);
      return;
    }
}

QString CompassPointName(double Azimuth) {
  static const char *const names[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                        "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  // The bounds 11.25 + 22.5 k are exact binary fractions, so each lower bound
  // falls into its own sector.
  if (!(Azimuth >= 11.25 && Azimuth < 348.75))
    return QStringLiteral("N");
  // Sector 0 is settled above, so counting starts at 1. Azimuth 100 passes the bounds 33.75, 56.25
  // and 78.75 but not 101.25, so it gets sector 4, "E".
  int sector = 1;
  while (sector < 15 && Azimuth >= 11.25 + 22.5 * sector)
    ++sector;
  return QString::fromLatin1(names[sector]);
}

void CenturiesSince1900(double JD, double &T, double &T2, double &T3) {
  // A Julian century is 36525 days, so T is negative for any JD before the epoch.
  T = (JD - 2415020.0) / 36525.0;
  T2 = T * T;
  T3 = T2 * T;
}

double MeanObliquity(double T, double T2, double T3) {
  return 23.452294 - 0.0130125 * T - 0.00000164 * T2 + 0.000000503 * T3;
}

void SolarMeanElements(double T, double T2, double T3, double &L, double &M) {
  L = 279.6967 + 36000.76892 * T + 0.0003025 * T2;
  M = 358.4758 + 35999.0498 * T - 0.00015 * T2 - 0.0000033 * T3;
}

void EclipticTerms(double JD, double &T, double &T2, double &T3, double &Epsilon, double &L,
                   double &M) {
  CenturiesSince1900(JD, T, T2, T3);
  Epsilon = MeanObliquity(T, T2, T3);
  SolarMeanElements(T, T2, T3, L, M);
}

QString FormatAstroDistance(double Distance, int DistanceUnit) {
  QString text;
  switch (DistanceUnit) {
  case kDistanceMiles:
  case kDistanceKilometres:
    text = GroupThousands(QString::asprintf("%.2f", Distance));
    // Short values are padded on the left to ten characters: 1234.5 gives "1,234.50", then "
    // 1,234.50".
    if (text.size() < 10)
      text = text.rightJustified(10);
    break;
  case kDistanceEarthRadii:
    text = QString::asprintf("%3.8f", Distance);
    break;
  default:
    // Astronomical units and any unknown unit; for an unknown unit the unit text is empty.
    text = QString::asprintf("%1.9f", Distance);
    break;
  }
  return text + UnitText(DistanceUnit);
}

QString FormatDistanceWithUnit(double Distance, int DistanceUnit) {
  QString text;
  switch (DistanceUnit) {
  case kDistanceMiles:
  case kDistanceKilometres:
    text = GroupThousands(QString::asprintf("%6.2f", Distance));
    break;
  case kDistanceEarthRadii:
    text = QString::asprintf("%2.8f", Distance);
    break;
  default:
    text = QString::asprintf("%1.10f", Distance);
    break;
  }
  return text + UnitText(DistanceUnit);
}

TDayLength DayLengthText(int Status, int TwilightKind, double Latitude, double Declination,
                         double RiseHourAngle, double JD, QString &Text) {
  TDayLength result;
  double T, T2, T3, epsilon, L, M;
  EclipticTerms(JD, T, T2, T3, epsilon, L, M);
  // e is the eccentricity of the Earth's orbit and y the square of tan(epsilon / 2). The sum below
  // is in radians; it is turned into degrees and divided by 15 to give hours.
  const double e = 0.01675104 - 0.0000418 * T - 0.000000126 * T2;
  const double y = TanD(epsilon / 2) * TanD(epsilon / 2);
  result.EquationOfTime = (y * SinD(2 * L) - 2 * e * SinD(M) + 4 * e * y * SinD(M) * CosD(2 * L) -
                           0.5 * y * y * SinD(4 * L) - 1.25 * e * e * SinD(2 * M)) *
                          kDegreesPerRadian / 15.0;
  // With the Sun up all day the equation of time is still returned, but TwilightLength stays 0 and
  // Text is untouched.
  if (Status == 1)
    return result;

  // Any kind other than 1 or 2 counts as civil twilight.
  const double zenith = TwilightKind == 1 ? 102.0 : TwilightKind == 2 ? 108.0 : 96.0;
  const double cosH =
      (CosD(zenith) - SinD(Latitude) * SinD(Declination)) / (CosD(Latitude) * CosD(Declination));
  // At a pole the quotient has no value; there is no twilight to time either.
  if (!std::isfinite(cosH) || std::fabs(cosH) > 1.0)
    return result;
  // atan(sqrt(1 - c^2) / c) lies in -90..90; adding 180 to a negative value gives the arccosine of
  // cosH in 0..180.
  double H = std::atan(std::sqrt(1.0 - cosH * cosH) / cosH) * kDegreesPerRadian;
  if (H < 0)
    H += 180.0;
  // The twilight's hour angle beyond sunrise's, turned into hours and scaled by 0.9973 from
  // sidereal to solar time. Example: H 100 and rise 92 give 8 / 15 = 0.533 h, times 0.9973 = 0.532
  // h, shown as "(0h 32m)".
  result.TwilightLength = (H - RiseHourAngle) / 15.0 * 0.9973;

  int hours = static_cast<int>(std::trunc(result.TwilightLength));
  int minutes = static_cast<int>(std::nearbyint((result.TwilightLength - hours) * 60.0));
  if (minutes == 60) { // 1 h 59.7 min reads 2h 0m, never 1h 60m
    ++hours;
    minutes = 0;
  }
  Text = QStringLiteral("(%1h %2m)").arg(hours).arg(minutes);
  return result;
}

QString RightAscensionText(double Degrees) {
  // 78.1 degrees: 78.1 / 15 = 5.2067 h, which is 5 hours and 12.40 minutes, shown as "  5h
  // 12.40m".
  const double hours = std::trunc(Degrees / 15.0);
  const double minutes = (Degrees / 15.0 - hours) * 60.0;
  return QString::asprintf("%3.0f", hours) + QStringLiteral("h ") +
         QString::asprintf("%3.2f", minutes) + QStringLiteral("m");
}

QString DeclinationText(double Degrees) {
  // A declination between -1 and 0 keeps its sign: " -0° 30.00'".
  const double whole = std::trunc(Degrees);
  // The sign comes from Degrees, not from whole, because trunc(-0.5) is -0 and would print without
  // a sign.
  const QString degrees = (Degrees < 0 ? QStringLiteral("-") : QString()) +
                          QString::number(static_cast<long long>(std::fabs(whole)));
  return degrees.rightJustified(3) + QStringLiteral("\u00B0 ") +
         QString::asprintf("%3.2f", std::fabs(Degrees - whole) * 60.0) + QStringLiteral("'");
}

QString SunMoonRaDecMessage(const QString &DateLine, double SunRA, double SunDec, double MoonRA,
                            double MoonDec) {
  return DateLine + QStringLiteral("\r\r") + QStringLiteral("Sun RA: ") +
         RightAscensionText(SunRA) + QStringLiteral(", Sun Dec: ") + DeclinationText(SunDec) +
         QStringLiteral("\r\r") + QStringLiteral("Moon RA: ") + RightAscensionText(MoonRA) +
         QStringLiteral(", Moon Dec: ") + DeclinationText(MoonDec);
}
