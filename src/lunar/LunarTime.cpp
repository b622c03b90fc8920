/*
 * Converts calendar dates to Julian days and back, counts days between dates and in a month, and
 * shifts Julian days between universal and dynamical time through a piecewise Delta T. The
 * calendar switches from Julian to Gregorian at 15 October 1582 in both directions, and
 * DaysBetween, DaysInMonth and IsSupportedDate follow the same rule. UtToTt and TtToUt both turn
 * the Julian day into a decimal year before evaluating Delta T.
 */
#include "lunar/LunarTime.h"

#include <cmath>

namespace lunar {

// Calendar to Julian day: Meeus, Astronomical Algorithms (2nd ed.), ch. 7.
double CalendarToJd(int64_t year, int64_t month, double day) {
  // Months outside 1..12 carry into the year first so the formula sees 1..12.
  const int64_t m0 = month - 1;
  // Floor division of the zero-based month by 12, so months below 1 borrow whole years. Month 0
  // gives m0 -1, carry -1 and m 12 of the year before, and month 13 gives carry 1 and m 1.
  const int64_t carry = m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12);
  double y = static_cast<double>(year + carry);
  double m = static_cast<double>(m0 - carry * 12 + 1);
  const bool gregorian = y > 1582 || (y == 1582 && (m > 10 || (m == 10 && day >= 15)));
  // January and February count as months 13 and 14 of the year before, so the leap day falls at
  // the end of the counted year.
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  double b = 0;
  // For 2000 January 1.5, y 1999 and m 13 give a 19 and b -13, and the sum is 2452653 + 428 + 1.5
  // - 13 - 1524.5 = 2451545.0.
  if (gregorian) {
    const double a = std::floor(y / 100.0);
    b = 2 - a + std::floor(a / 4.0);
  }
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + day + b - 1524.5;
}

// Julian day to calendar: Meeus, Astronomical Algorithms (2nd ed.), ch. 7.
void JdToCalendar(double jd, int32_t &year, int32_t &month, double &day) {
  const double z = std::floor(jd + 0.5);
  const double f = jd + 0.5 - z;
  double a = z;
  // 2299161 is the day number of 15 October 1582, the changeover CalendarToJd also uses. Earlier
  // days take the Julian calendar with no correction.
  if (z >= 2299161) {
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::floor(alpha / 4);
  }
  const double b = a + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);
  // For 2451545.0: z 2451545, f 0.5, alpha 15, a 2451558, b 2453082, c 6715, d 2452653 and e 14,
  // giving day 1.5, month 1 and year 2000.
  day = b - d - std::floor(30.6001 * e) + f;
  month = static_cast<int32_t>(e < 14 ? e - 1 : e - 13);
  year = static_cast<int32_t>(month > 2 ? c - 4716 : c - 4715);
}

int64_t DaysBetween(int64_t y1, int64_t m1, int64_t d1, int64_t y2, int64_t m2, int64_t d2) {
  const double jd1 = CalendarToJd(y1, m1, static_cast<double>(d1));
  const double jd2 = CalendarToJd(y2, m2, static_cast<double>(d2));
  // Whole-day inputs put both Julian days on a .5 boundary, so their difference is whole; llround
  // absorbs rounding in the doubles.
  return static_cast<int64_t>(std::llround(jd2 - jd1));
}

int DaysInMonth(int year, int month) {
  static constexpr int kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2)
    return kLength[(month - 1) % 12];
  // Julian leap rule through 1582 and Gregorian from 1583, so 1500 counts as leap and 1700 does
  // not.
  const bool leap =
      year < 1583 ? year % 4 == 0 : (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return leap ? 29 : 28;
}

// Delta T: the polynomial expressions of Espenak and Meeus (NASA Five Millennium
// Canon of Solar Eclipses, 2006).
double DeltaTSeconds(double y) {
  auto parabola = [](double year) {
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u;
  };
  if (y < -500 || y >= 2150)
    return parabola(y);
  if (y < 500) {
    const double u = y / 100;
    return 10583.6 +
           u * (-1014.41 +
                u * (33.78311 +
                     u * (-5.952053 + u * (-0.1798452 + u * (0.022174192 + u * 0.0090316521)))));
  }
  if (y < 1600) {
    const double u = (y - 1000) / 100;
    return 1574.2 +
           u * (-556.01 +
                u * (71.23472 +
                     u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 + u * 0.0083572073)))));
  }
  if (y < 1700) {
    const double t = y - 1600;
    return 120 + t * (-0.9808 + t * (-0.01532 + t / 7129));
  }
  if (y < 1800) {
    const double t = y - 1700;
    return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000)));
  }
  if (y < 1860) {
    const double t = y - 1800;
    return 13.72 +
           t * (-0.332447 +
                t * (0.0068612 +
                     t * (0.0041116 +
                          t * (-0.00037436 +
                               t * (0.0000121272 + t * (-0.0000001699 + t * 0.000000000875))))));
  }
  if (y < 1900) {
    const double t = y - 1860;
    return 7.62 +
           t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174))));
  }
  if (y < 1920) {
    const double t = y - 1900;
    return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
  }
  if (y < 1941) {
    const double t = y - 1920;
    return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
  }
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + t * (0.407 + t * (-1 / 233.0 + t / 2547));
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + t * (1.067 + t * (-1 / 260.0 - t / 718));
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 +
           t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + t * (0.32217 + t * 0.005589);
  }
  // Between 2050 and 2150 the parabola is lowered by 0.5628 s for each year short of 2150. The
  // lowering is zero at 2150, and at 2050 it gives 149.28 - 56.28 = 93.0 s, where the branch
  // before ends.
  return parabola(y) - 0.5628 * (2150 - y);
}

namespace {
// Mean years of 365.25 days counted from J2000, so kJ2000 itself maps to 2000.0.
double DecimalYear(double jd) {
  return 2000.0 + (jd - kJ2000) / 365.25;
}
} // namespace

double UtToTt(double jdUt) {
  return jdUt + DeltaTSeconds(DecimalYear(jdUt)) / 86400.0;
}

double TtToUt(double jdTt) {
  // Delta T changes by well under a second a day: one step is exact enough.
  return jdTt - DeltaTSeconds(DecimalYear(jdTt)) / 86400.0;
}

bool IsSupportedDate(int64_t year, int64_t month, int64_t day) {
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1)
    return false;
  // The range and month checks come first, so DaysInMonth sees only months 1..12 and years that
  // fit an int.
  return day <= DaysInMonth(static_cast<int>(year), static_cast<int>(month));
}

} // namespace lunar
