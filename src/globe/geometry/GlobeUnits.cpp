/*
 * Converts between degrees, distance units and the integer globe units, in which one degree is
 * 5,400,000, one minute 90,000 and one second 1,500. Beside these it has longitude-wrapping
 * rectangle tests, vector and quaternion arithmetic on the sphere, angle text, number parsing and
 * a byte-packed array. The unit table and the two point buffers are the only state the file holds.
 */
#include "globe/geometry/GlobeUnits.h"
#include "platform/CNumbers.h"

#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
// Globe units per one of the unit, indexed by TGlobeUnitTypes value, so the rows follow that
// enumeration's order. A factor of 0 makes the distance conversions pass values through unchanged.
struct TUnitRow {
  const char *Abbreviation;
  long double Factor;
};
const TUnitRow UnitTable[GlobeUnitTypeCount] = {
    {"D", 5400000.0L},
    {"MN", 90000.0L},
    {"NM", 90000.0L},
    {"KM", 48596.11231101512L},
    {"MI", 78157.89483968144L},
    {"S", 1500.0L},
    {"T", 250.0L},
    {"H", 15.0L},
    {"T", 1.0L},
    {"M", 48.59611231101512L},
    {"CM", 0.48596112311015116L},
    {"F", 88.8157895905471L},
    {"YD", 44.40789479527355L},
    {"FT", 14.802631598424515L},
    {"IN", 1.233552633202043L},
    {"GU", 1.0L},
    {"PI", 0.0L},
};

long double Trunc(long double x) {
  return std::trunc(x);
}
// Keeps the sign of x: Frac(-1.25) is -0.25, which is why the degree split below works for
// negative angles.
long double Frac(long double x) {
  return x - std::trunc(x);
}
} // namespace

// NaN (the only value not equal to itself) gives 0. Rounding uses the current mode, which by
// default sends halves to the even neighbour, so 2.5 gives 2. Results beyond ±9.2e18 saturate, so
// the cast to int64 never overflows.
int64_t GRound64Wide(long double x) {
  if (!(x == x))
    return 0;
  const long double r = std::nearbyint(x);
  if (r >= 9.2e18L)
    return std::numeric_limits<int64_t>::max();
  if (r <= -9.2e18L)
    return std::numeric_limits<int64_t>::min();
  return int64_t(r);
}

// Rounds a*b/c to the nearest integer, halves away from zero, and saturates to the int32 range. A
// divisor of 0 gives -1. For example, MulDiv(1, 3, 2) is 2 and MulDiv(1, -3, 2) is -2.
int32_t MulDiv(int64_t a, int64_t b, int64_t c) {
  if (c == 0)
    return -1;
  // a and b are 32-bit values in every caller, so the product fits in 64 bits.
  const __int128 p = __int128(a) * b;
  // Division truncates toward zero, so r has p's sign. When |r| is at least half of |c|, q is
  // moved one step away from zero, toward the quotient's sign.
  __int128 q = p / c;
  const __int128 r = p % c;
  const __int128 absR = r < 0 ? -r : r, absC = c < 0 ? -c : c;
  if (2 * absR >= absC)
    q += ((p < 0) != (c < 0)) ? -1 : 1;
  if (q > INT32_MAX)
    return INT32_MAX;
  if (q < INT32_MIN)
    return INT32_MIN;
  return int32_t(q);
}

// Moves a longitude more than 972,000,001 units (just past 180°) from zero by one turn, so 190°
// becomes -170°. Only one turn is applied.
int32_t WrapLongitude(int64_t v) {
  if (v > 972'000'001)
    v -= GU_360DEGREE;
  else if (v < -972'000'001)
    v += GU_360DEGREE;
  return int32_t(v);
}

GlobePoint MakeGlobePoint(int32_t longitude, int32_t latitude) {
  return {WrapLongitude(longitude), latitude, 0};
}

GlobePoint MakeGlobePointH(int32_t longitude, int32_t latitude, int32_t height) {
  return {WrapLongitude(longitude), latitude, height};
}

GlobePoint DegreesToGlobePoint(long double longitude, long double latitude) {
  return MakeGlobePoint(DegreesToGlobeUnits(longitude), DegreesToGlobeUnits(latitude));
}

GRect MakeGRect(int32_t left, int32_t top, int32_t width, int32_t height) {
  return {left, top, width, height};
}

// Only a rectangle with both width and height zero counts as empty; a zero-width rectangle with
// height is not.
bool GRectIsEmpty(const GRect &r) {
  return r.Width == 0 && r.Height == 0;
}

// Both tests are strict, so a point on an edge is outside. For a rectangle reaching past 180° the
// point is tried again one turn east: Left 170°, Width 20°, and a point at -175° tests as 185°,
// which is inside.
bool GRectContainsPoint(const GlobePoint &p, const GRect &r) {
  const int64_t top = r.Top, bottom = int64_t(r.Top) + r.Height;
  if (!(top < p.Latitude && p.Latitude < bottom))
    return false;
  const int64_t left = r.Left, right = int64_t(r.Left) + r.Width;
  if (left < p.Longitude && p.Longitude < right)
    return true;
  if (right > GU_180DEGREE) {
    const int64_t lon = int64_t(p.Longitude) + GU_360DEGREE;
    return left < lon && lon < right;
  }
  return false;
}

// An empty rectangle yields the other one. L is the one starting further west. Without a sign
// change between the two lefts, the union runs from L to the farther right edge. Otherwise it is L
// when L already covers R, R when R's wrap past 180° covers L, or else the shorter of the direct
// span and the eastward span across 180°, capped at one turn. For example, L at -170° and R at
// 170°, both 5° wide, give 345° direct and 25° eastward, so the union is Left 170°, Width 25°.
GRect UnionGRect(const GRect &a, const GRect &b) {
  if (GRectIsEmpty(a))
    return b;
  if (GRectIsEmpty(b))
    return a;
  const GRect &L = a.Left < b.Left ? a : b;
  const GRect &R = a.Left < b.Left ? b : a;
  GRect result;
  if (!(L.Left < 0 && R.Left > 0)) {
    result.Left = L.Left;
    result.Width = int32_t(std::max<int64_t>(int64_t(R.Left) - L.Left + R.Width, L.Width));
  } else if (int64_t(L.Left) + L.Width >= int64_t(R.Left) + R.Width) {
    result.Left = L.Left;
    result.Width = L.Width;
  } else if (int64_t(L.Left) + GU_360DEGREE - R.Left <= int64_t(R.Width) - L.Width) {
    result.Left = R.Left;
    result.Width = R.Width;
  } else {
    auto width = [](int64_t w) { return w > INT32_MAX ? int64_t(INT32_MAX) : w; };
    const int64_t eastward = width(int64_t(L.Left) + GU_360DEGREE - R.Left + L.Width);
    const int64_t direct = width(int64_t(R.Left) - L.Left + R.Width);
    if (eastward <= direct) {
      result.Left = R.Left;
      result.Width = int32_t(std::min<int64_t>(eastward, GU_360DEGREE));
    } else {
      result.Left = L.Left;
      result.Width = int32_t(std::min<int64_t>(direct, GU_360DEGREE));
    }
  }
  // The vertical span is the plain union, with no wrapping.
  result.Top = std::min(a.Top, b.Top);
  result.Height = int32_t(
      std::max(int64_t(a.Top) + a.Height - result.Top, int64_t(b.Top) + b.Height - result.Top));
  return result;
}

// The point counts only if its foot on the line falls within the segment (r between 0 and 1) and
// its distance is strictly below tolerance. A zero-length segment never matches. For the segment
// (0,0)-(10,0) and the point (5,3), r is 0.5 and the distance 3, so a tolerance of 4 gives true
// and 3 gives false.
bool PointNearSegment(int32_t X, int32_t Y, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      int32_t tolerance) {
  const long double dx = (long double)x1 - x0, dy = (long double)y1 - y0;
  const long double L2 = dx * dx + dy * dy;
  if (L2 == 0)
    return false;
  const long double r = (((long double)X - x0) * dx + ((long double)Y - y0) * dy) / L2;
  if (r < 0 || r > 1)
    return false;
  const long double distance =
      std::fabs(((long double)y0 - Y) * dx - ((long double)x0 - X) * dy) / std::sqrt(L2);
  return tolerance > distance;
}

TScreenRect PointsBoundsRect(const TScreenPoint *points, int count) {
  // Reads the first point unconditionally, so count must be at least 1.
  TScreenRect r{points[0].X, points[0].Y, points[0].X, points[0].Y};
  for (int i = 1; i < count; ++i) {
    r.Left = std::min(r.Left, points[i].X);
    r.Right = std::max(r.Right, points[i].X);
    r.Top = std::min(r.Top, points[i].Y);
    r.Bottom = std::max(r.Bottom, points[i].Y);
  }
  return r;
}

// Non-finite values and magnitudes above 1e15 give 0. Whole degrees are taken modulo 360 (370°
// gives 10°), then minutes and seconds are split off whole, and only the fraction of a second is
// rounded. For example, 1.5° splits into 1° and 30', which gives 8,100,000, and -1.5° gives
// -8,100,000.
int32_t DegreesToGlobeUnits(long double x) {
  if (!std::isfinite(x) || std::fabs(x) > 1e15L)
    return 0;
  const int64_t D = int64_t(Trunc(x)) % 360;
  const long double F1 = Frac(x);
  const int64_t M = int64_t(Trunc(F1 * 60));
  const long double F2 = Frac(F1 * 60);
  const int64_t S = int64_t(Trunc(F2 * 60));
  const long double F3 = Frac(F2 * 60);
  return int32_t(D * 5'400'000 + M * 90'000 + S * 1'500 + GRound64(F3 * 1500));
}

// The shorter way round: 170° to -170° differs by 340°, so the span is 20°. Equal longitudes give
// 1, not 0.
int32_t LongitudeSpan(int32_t a, int32_t b) {
  int64_t d = std::llabs(int64_t(b) - a);
  if (d >= GU_180DEGREE)
    d = GU_360DEGREE - d;
  return d == 0 ? 1 : int32_t(d);
}

// Applies one turn only; values beyond ±540 stay out of range.
long double NormalizeDegrees(long double x) {
  if (x > 180)
    x -= 360;
  else if (x < -180)
    x += 360;
  return x;
}

QString GlobeAngleText(int32_t value, const QString &pattern) {
  const bool negative = value < 0;
  const int64_t v = std::llabs(int64_t(value));
  const int64_t D = v / 5'400'000, rest = v % 5'400'000;
  const int64_t M = rest / 90'000, rest2 = rest % 90'000;
  const int64_t I = rest2 / 90, S = rest2 / 1'500;
  const int64_t T = (rest2 % 1'500) / 250, U = rest2 % 1'500 % 250;
  const QString upper = pattern.toUpper();
  // With %N or %E in the pattern, the hemisphere letter carries the sign; otherwise a "-" goes
  // before the first field. For example, -8,100,000 with "%d° %m' %N" gives "1° 30' S", and with
  // "%d°" gives "-1°".
  bool minusPending =
      negative && !upper.contains(QLatin1String("%N")) && !upper.contains(QLatin1String("%E"));
  auto two = [](int64_t n) { return QString::asprintf("%2.2d", int(n)); };
  QString out;
  for (int i = 0; i < pattern.size(); ++i) {
    const QChar ch = pattern[i];
    if (ch != QLatin1Char('%')) {
      out += ch;
      continue;
    }
    if (++i >= pattern.size())
      break;
    if (minusPending) {
      out += QLatin1Char('-');
      minusPending = false;
    }
    const QChar letter = pattern[i].toUpper();
    switch (letter.toLatin1()) {
    case 'D':
      out += QString::number(D);
      break;
    case 'M':
      out += two(M);
      break;
    case 'I':
      out += QString::asprintf("%3.3d", int(I));
      break;
    case 'S':
      out += two(S);
      break;
    case 'T':
      out += two(T);
      break;
    case 'U':
      out += two(U);
      break;
    case 'N':
      out += negative ? QLatin1Char('S') : QLatin1Char('N');
      break;
    case 'E':
      out += negative ? QLatin1Char('W') : QLatin1Char('E');
      break;
    default:
      out += letter;
      break;
    }
  }
  return out;
}

// A unit outside the table gets the factor 0, the same as the pass-through row.
long double GlobeUnitFactor(TGlobeUnitTypes unit) {
  return unsigned(unit) < unsigned(GlobeUnitTypeCount) ? UnitTable[unit].Factor : 0.0L;
}

// 10 KM becomes GRound(485,961.12), which is 485,961. A factor of 0 gives 0.
int32_t DistanceToGlobeUnits(TGlobeUnitTypes unit, long double x) {
  return GRound(x * GlobeUnitFactor(unit));
}

// Divides by the factor unless the factor is 0, in which case the value is returned unchanged.
long double GlobeUnitsToDistance(int64_t v, TGlobeUnitTypes unit) {
  const long double f = GlobeUnitFactor(unit);
  return f == 0 ? (long double)v : v / f;
}

// Comparison ignores case, and the first matching row wins, so an abbreviation used by two rows
// always parses to the earlier one. An unknown text throws.
TGlobeUnitTypes StrToUnits(const QString &text) {
  for (int u = 0; u < GlobeUnitTypeCount; ++u)
    if (text.compare(QLatin1String(UnitTable[u].Abbreviation), Qt::CaseInsensitive) == 0)
      return TGlobeUnitTypes(u);
  throw EGlobeException(QStringLiteral("StrToUnits: Unknown Unit %1").arg(text));
}

QString DistanceUnitName(TGlobeUnitTypes unit) {
  return unsigned(unit) < unsigned(GlobeUnitTypeCount)
             ? QString::fromLatin1(UnitTable[unit].Abbreviation)
             : QString();
}

// Accepts only digits, signs, points and exponent letters, and only when the whole text is
// consumed and the result is finite; anything else throws.
long double StrToExtended(const QString &text) {
  const QByteArray t = text.trimmed().toLatin1();
  bool ok = !t.isEmpty() && text.size() == QString::fromLatin1(t).size();
  // Only the plain decimal forms: digits, one point, an exponent.
  for (char c : t)
    if (!(std::isdigit((unsigned char)c) || c == '.' || c == '-' || c == '+' || c == 'e' ||
          c == 'E'))
      ok = false;
  if (ok) {
    // Map files write "." whatever the user's locale.
    char *end = nullptr;
    const long double v = CStrtold(t.constData(), &end);
    if (end == t.constData() + t.size() && std::isfinite(v))
      return v;
  }
  throw EGlobeException(QStringLiteral("StrToExtended: Conversion failed for %1").arg(text));
}

// The Y axis points north and Z toward longitude 0, with X eastward, so longitude 0 and latitude 0
// give (0, 0, radius). Each coordinate is rounded to a whole unit.
TSpherePoint SpherePoint(long double longitude, long double latitude, long double height) {
  // Double precision keeps a point on the sphere to far below one globe unit.
  const double r = double(SphereRadius + height);
  const double lon = double(longitude * GU_TORADIANS), lat = double(latitude * GU_TORADIANS);
  const double cl = std::cos(lat);
  return {GRound(r * cl * std::sin(lon)), GRound(r * std::sin(lat)),
          GRound(r * cl * std::cos(lon))};
}

// Built from the rounded sphere point, so it carries that rounding before being normalised.
Vector3 UnitVectorOf(const GlobePoint &p) {
  const TSpherePoint s = SpherePoint(p.Longitude, p.Latitude, p.Height);
  return Normalise({(long double)s.X, (long double)s.Y, (long double)s.Z});
}

// Expects a unit vector, since Y goes straight into ArcSin. Angles are truncated toward zero.
// Longitude is written only when Z is non-zero; otherwise point keeps the longitude it held.
void VectorToGlobePoint(const Vector3 &v, GlobePoint &point) {
  point.Latitude = int32_t(Trunc(ArcSin(v.Y) * GlobeUnitsPerRadian));
  if (v.Z != 0)
    point.Longitude = int32_t(Trunc(ArcTan2(v.X, v.Z) * GlobeUnitsPerRadian));
  point.Height = 0;
}

// A vector whose squared length is below 1e-10 is returned as it is rather than divided by a
// near-zero length.
Vector3 Normalise(const Vector3 &v) {
  const long double l2 = v.X * v.X + v.Y * v.Y + v.Z * v.Z;
  if (l2 < 1e-10L)
    return v;
  const long double l = std::sqrt(l2);
  return {v.X / l, v.Y / l, v.Z / l};
}

long double Dot(const Vector3 &a, const Vector3 &b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

Vector3 Cross(const Vector3 &a, const Vector3 &b) {
  return Normalise({a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X});
}

Vector3 MatrixTimesVector(const Matrix3 &m, const Vector3 &v) {
  return Normalise(MatrixTimesVectorRaw(m, v));
}

Matrix3 ScaleMatrix(const Matrix3 &m, long double s) {
  Matrix3 r = m;
  for (auto &row : r.M)
    for (auto &x : row)
      x *= s;
  return r;
}

Matrix3 TransposeMatrix(const Matrix3 &m) {
  Matrix3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.M[i][j] = m.M[j][i];
  return r;
}

// Opposite vectors sum to zero; a is then returned instead of normalising a zero vector.
Vector3 VectorSum(const Vector3 &a, const Vector3 &b) {
  const Vector3 s{a.X + b.X, a.Y + b.Y, a.Z + b.Z};
  if (s.X == 0 && s.Y == 0 && s.Z == 0)
    return a;
  return Normalise(s);
}

// Components are stored with W last; the result is a unit quaternion only when axis has unit
// length.
Quaternion QuaternionFromAxisAngle(const Vector3 &axis, long double angle) {
  const long double s = std::sin(angle / 2);
  return {axis.X * s, axis.Y * s, axis.Z * s, std::cos(angle / 2)};
}

// Angles are in degrees. b and c are halved directly, while a enters as half of (180° - a).
Quaternion QuaternionFromRotations(long double a, long double b, long double c) {
  const long double ha = (GlobePi - a * GlobePi / 180) / 2, hb = b * GlobePi / 360,
                    hc = c * GlobePi / 360;
  const long double sa = std::sin(ha), ca = std::cos(ha), sb = std::sin(hb), cb = std::cos(hb),
                    sc = std::sin(hc), cc = std::cos(hc);
  return {cb * sa * cc - sb * ca * sc, cb * sa * sc + sb * ca * cc, cb * ca * sc - sb * sa * cc,
          cb * ca * cc + sb * sa * sc};
}

Matrix3 QuaternionToMatrix(const Quaternion &q) {
  const long double x = q.X, y = q.Y, z = q.Z, w = q.W;
  Matrix3 m;
  m.M[0][0] = 1 - 2 * y * y - 2 * z * z;
  m.M[0][1] = 2 * x * y + 2 * w * z;
  m.M[0][2] = 2 * x * z - 2 * w * y;
  m.M[1][0] = 2 * x * y - 2 * w * z;
  m.M[1][1] = 1 - 2 * x * x - 2 * z * z;
  m.M[1][2] = 2 * y * z + 2 * w * x;
  m.M[2][0] = 2 * x * z + 2 * w * y;
  m.M[2][1] = 2 * y * z - 2 * w * x;
  m.M[2][2] = 1 - 2 * x * x - 2 * y * y;
  return m;
}

// Low is tested first, so with low above high any value below low gives low.
long double Clamp(long double value, long double low, long double high) {
  if (low > value)
    return low;
  if (value > high)
    return high;
  return value;
}

// Zero, including -0.0, counts as positive.
int GSign(long double x) {
  return x >= 0 ? 1 : -1;
}

// Divides the smaller by the larger before squaring, so large inputs do not overflow as a² + b²
// could.
long double Hypot(long double a, long double b) {
  a = std::fabs(a);
  b = std::fabs(b);
  const long double larger = std::max(a, b), smaller = std::min(a, b);
  if (smaller == 0)
    return larger;
  const long double q = smaller / larger;
  return larger * std::sqrt(1 + q * q);
}

long double ArcTan2(long double y, long double x) {
  return std::atan2(y, x);
}

// Inputs at or beyond ±1, such as 1.0000001 from rounding, give ±π/2 instead of NaN.
long double ArcSin(long double x) {
  if (std::fabs(x) >= 1)
    return GSign(x) * GlobePi / 2;
  return ArcTan2(x, std::sqrt(1 - x * x));
}

// Where 1 - x² is not positive, the result is 0 for x ≥ 0 and π otherwise.
long double ArcCos(long double x) {
  if (1 - x * x > 0)
    return ArcTan2(std::sqrt(1 - x * x), x);
  return x >= 0 ? 0 : GlobePi;
}

// Squares and multiplies, one exponent bit at a time. A negative n is turned positive as -(n+1)+1
// in unsigned arithmetic, so even the most negative int64 fits. For example, base 2 with n = -3
// computes 8 and returns 0.125.
long double IntPower(long double base, int64_t n) {
  const bool reciprocal = n < 0;
  uint64_t e = reciprocal ? uint64_t(-(n + 1)) + 1 : uint64_t(n);
  long double result = 1;
  while (e) {
    if (e & 1)
      result *= base;
    base *= base;
    e >>= 1;
  }
  return reciprocal ? 1 / result : result;
}

// 0^0 gives 1 and 0 to a positive power gives 0. Whole exponents go through IntPower, so negative
// bases work for them; other exponents use exp and log.
long double FloatPower(long double base, long double exponent) {
  if (exponent == 0)
    return 1;
  if (base == 0 && exponent > 0)
    return 0;
  if (std::trunc(exponent) == exponent && std::fabs(exponent) <= INT32_MAX)
    return IntPower(base, int64_t(exponent));
  return std::exp(exponent * std::log(base));
}

// Backslashes are turned into slashes so Windows-style paths can be checked; an empty path is
// false.
bool IsExistingDirectory(const QString &path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return !p.isEmpty() && QFileInfo(p).isDir();
}

// Items are ItemSize bytes each in Bytes. index may equal Count() to append. The new item is
// zero-filled, and an index out of range does nothing.
void TGlobeArray::Insert(int index) {
  if (index < 0 || index > Count())
    return;
  Bytes.insert(Bytes.begin() + size_t(index) * ItemSize, size_t(ItemSize), uint8_t(0));
}

void TGlobeArray::Delete(int index) {
  if (index < 0 || index >= Count())
    return;
  auto at = Bytes.begin() + size_t(index) * ItemSize;
  Bytes.erase(at, at + ItemSize);
}

// The item is copied out first because Delete shifts the bytes behind it. For example, with A B C,
// Move(0, 2) deletes A to leave B C, inserts a slot at 2, and copies A in, giving B C A.
void TGlobeArray::Move(int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count())
    return;
  std::vector<uint8_t> item(Item(from), Item(from) + ItemSize);
  Delete(from);
  Insert(to);
  std::memcpy(Item(to), item.data(), size_t(ItemSize));
}

// Works only for 4-byte items and returns -1 otherwise. memcpy reads each item whatever its
// alignment.
int TGlobeArray::IndexOf(uint32_t value) const {
  if (ItemSize != 4)
    return -1;
  for (int i = 0; i < Count(); ++i) {
    uint32_t v;
    std::memcpy(&v, Item(i), 4);
    if (v == value)
      return i;
  }
  return -1;
}

void DynArraySetLength(TGlobeArray *array, int count) {
  if (!array)
    throw EGlobeException(QStringLiteral("DynArraySetLength: Invalid Parameter"));
  array->SetLength(count);
}

void DynArrayMove(TGlobeArray *array, int from, int to) {
  if (!array)
    throw EGlobeException(QStringLiteral("DynArrayMove: Invalid Parameter"));
  array->Move(from, to);
}

#include "globe/geometry/PointBuffer.h"
// Global buffers shared by every caller. The projection classifier in the day-and-night shading
// reads its screen-to-globe result from PointBuffer[0], so that scan runs on one thread.
TPointBuffer PointBuffer(PointBufferInitialSize), ClipBuffer(PointBufferInitialSize);
