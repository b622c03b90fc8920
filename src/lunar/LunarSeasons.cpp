#include "lunar/LunarSeasons.h"

#include "lunar/LunarSun.h"

#include "astronomy/moon.h"

#include <cmath>

namespace lunar {

namespace {

// Mean seasons for the years 1000..3000 and the periodic terms that correct them:
// Meeus, Astronomical Algorithms (2nd ed.), ch. 27, tables 27.B and 27.C.
constexpr double kMean[4][5] = {
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
};

struct Term {
  double a, b, c;
};
constexpr Term kTerms[] = {
    {485, 324.96, 1934.136},  {203, 337.23, 32964.467}, {199, 342.08, 20.186},
    {182, 27.85, 445267.112}, {156, 73.14, 45036.886},  {136, 171.52, 22518.443},
    {77, 222.54, 65928.934},  {74, 296.72, 3034.906},   {70, 243.58, 9037.513},
    {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},  {44, 325.15, 31555.956},  {29, 60.93, 4443.417},
    {18, 155.12, 67555.328},  {17, 288.79, 4562.452},   {16, 198.04, 62894.029},
    {14, 199.76, 31436.921},  {12, 95.39, 14577.848},   {12, 287.11, 31931.756},
    {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
};

} // namespace

// Equinoxes and solstices: Meeus, Astronomical Algorithms (2nd ed.), ch. 27, the
// mean season with its periodic terms, then refined on the Sun's apparent
// longitude from the full VSOP87D series of the program's own astronomy, as that
// chapter describes.
double SeasonJde(int year, int season) {
  double jde = MeanSeasonJde(year, season);
  const double target = (season & 3) * 90.0;
  for (int i = 0; i < 6; ++i) {
    const double longitude =
        static_cast<double>(SunPosition(static_cast<TDateTime>(jde - JDOffset)).Longitude);
    const double correction = 58.0 * std::sin((target - longitude) * kDeg);
    jde += correction;
    if (std::fabs(correction) < 1e-7)
      break;
  }
  return jde;
}

double MeanSeasonJde(int year, int season) {
  const double y = (year - 2000) / 1000.0;
  const double *c = kMean[season & 3];
  const double jde0 = c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4])));
  const double t = (jde0 - 2451545.0) / 36525.0;
  const double w = (35999.373 * t - 2.47) * kDeg;
  const double dl = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
  double s = 0;
  for (const Term &term : kTerms)
    s += term.a * std::cos((term.b + term.c * t) * kDeg);
  return jde0 + 0.00001 * s / dl;
}

} // namespace lunar
