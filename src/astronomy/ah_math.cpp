// Degree trigonometry with argument reduction, after the helpers of Astronomical
// Algorithms (J. Meeus, 2nd ed.).

#include "astronomy/ah_math.h"

#include <cfenv>
#include <cmath>
#include <numbers>

namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;
}

long double DegToRad(long double x) {
  return x / 180 * Pi;
}

long double RadToDeg(long double x) {
  return x * 180 / Pi;
}

long double TanRad(long double x) {
  return std::sin(x) / std::cos(x);
}

long double RoundHalfEven(long double x) {
  // nearbyint follows the current rounding mode, which is to-nearest-even unless
  // someone changed it; do not depend on that.
  const int mode = std::fegetround();
  if (mode == FE_TONEAREST)
    return std::nearbyint(x);
  std::fesetround(FE_TONEAREST);
  const long double r = std::nearbyint(x);
  std::fesetround(mode);
  return r;
}

long double PutIn360(long double x) {
  if (!std::isfinite(x))
    return std::nanl("");
  long double r = x - 360 * RoundHalfEven(x / 360);
  // After the rounding r lies in [−180, 180] up to the rounding error of the
  // product, which for enormous x can leave it anywhere; fmod settles that case.
  if (r < -360 || r > 360)
    r = std::fmod(x, 360.0L);
  if (r < 0)
    r += 360;
  // A tiny negative value plus 360 rounds to 360 itself.
  if (r >= 360)
    r = 0;
  return r;
}

long double SinDeg(long double x) {
  return std::sin(DegToRad(PutIn360(x)));
}

long double CosDeg(long double x) {
  return std::cos(DegToRad(PutIn360(x)));
}

int AdjustedMod(int a, int b) {
  if (b <= 0)
    return 0;
  int r = a % b;
  if (r < 1)
    r += b;
  return r;
}
