#pragma once

// Globe units and the geometry every part of the globe library shares: the
// integer angle unit (5,400,000 to the degree), points and rectangles that may
// cross the 180° meridian, distance units, sphere and vector arithmetic.

#include <QString>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

constexpr int32_t GU_DEGREE = 5'400'000;
constexpr int32_t GU_MINUTE = 90'000;
constexpr int32_t GU_SECOND = 1'500;
constexpr int32_t GU_90DEGREE = 486'000'000;
constexpr int32_t GU_180DEGREE = 972'000'000;
constexpr int32_t GU_360DEGREE = 1'944'000'000;
constexpr int32_t SphereRadius = 309'397'230;
constexpr long double GlobeUnitsPerRadian = 972'000'000.0L / 3.14159265358979323846264338327950288L;
constexpr long double GlobePi = 3.14159265358979323846264338327950288L;
// Radians per globe unit.
constexpr long double GU_TORADIANS = GlobePi / 972'000'000.0L;

// The library's exception: file-format and data errors carry the owning format's
// message.
class EGlobeException : public std::runtime_error {
public:
  explicit EGlobeException(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

// A colour as 0x00BBGGRR, red in the low byte.
using TColor = uint32_t;

struct GlobePoint {
  int32_t Longitude = 0, Latitude = 0, Height = 0;
  bool operator==(const GlobePoint &) const = default;
};

struct GRect {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const GRect &) const = default;
};

struct TScreenPoint {
  int32_t X = 0, Y = 0;
  bool operator==(const TScreenPoint &) const = default;
};

struct TScreenRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TScreenRect &) const = default;
};

struct Vector3 {
  long double X = 0, Y = 0, Z = 0;
};
struct Quaternion {
  long double X = 0, Y = 0, Z = 0, W = 1;
};
struct Matrix3 {
  long double M[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

enum TGlobeUnitTypes : uint8_t {
  Degree,
  Minute,
  NauticalMile,
  Kilometer,
  Mile,
  Second,
  Third,
  Hundreth,
  Thousanth,
  Meter,
  CentiMeter,
  Fathom,
  Yard,
  Foot,
  Inch,
  GlobeUnit,
  Pixel
};
constexpr int GlobeUnitTypeCount = 17;

// Rounding of the library: halves to the even neighbour; results beyond the
// 32-bit range are clamped to it. Inline for the projection of every point
// drawn; NaN and values beyond ±4.5e15 take the out-of-line path.
int64_t GRound64Wide(long double x);
inline int64_t GRound64(long double x) {
  // rint rounds halves to even in the default rounding mode; the double form is
  // exact for every value the library rounds (below 2^52) and far faster.
  if (x > -4.5e15L && x < 4.5e15L)
    return int64_t(std::rint(double(x)));
  return GRound64Wide(x);
}
inline int32_t GRound(long double x) {
  const int64_t v = GRound64(x);
  return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : int32_t(v);
}
// a × b ÷ c with a 64-bit product, rounded to the nearest (halves away from zero);
// -1 when c is 0.
int32_t MulDiv(int64_t a, int64_t b, int64_t c);

GlobePoint MakeGlobePoint(int32_t longitude, int32_t latitude);
GlobePoint MakeGlobePointH(int32_t longitude, int32_t latitude, int32_t height);
GlobePoint DegreesToGlobePoint(long double longitude, long double latitude);
GRect MakeGRect(int32_t left, int32_t top, int32_t width, int32_t height);
bool GRectIsEmpty(const GRect &r);
bool GRectContainsPoint(const GlobePoint &p, const GRect &r);
GRect UnionGRect(const GRect &a, const GRect &b);
bool PointNearSegment(int32_t x, int32_t y, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      int32_t tolerance);
TScreenRect PointsBoundsRect(const TScreenPoint *points, int count);

int32_t DegreesToGlobeUnits(long double x);
int32_t WrapLongitude(int64_t v);
int32_t LongitudeSpan(int32_t a, int32_t b);
long double NormalizeDegrees(long double x);
// Formats a globe-unit angle: %D degrees, %M minutes, %I thousandths of a minute,
// %S seconds, %T and %U the thirds and sixtieths below them, %N the hemisphere
// letter N/S, %E the letter E/W. Without %N or %E a negative value gets a minus.
QString GlobeAngleText(int32_t value, const QString &pattern);

long double GlobeUnitFactor(TGlobeUnitTypes unit);
int32_t DistanceToGlobeUnits(TGlobeUnitTypes unit, long double x);
long double GlobeUnitsToDistance(int64_t v, TGlobeUnitTypes unit);
// Raises "StrToUnits: Unknown Unit %s" for a text that is no abbreviation.
TGlobeUnitTypes StrToUnits(const QString &text);
QString DistanceUnitName(TGlobeUnitTypes unit);
// Raises "StrToExtended: Conversion failed for %s"; "." is the only separator.
long double StrToExtended(const QString &text);

struct TSpherePoint {
  int32_t X = 0, Y = 0, Z = 0;
};
TSpherePoint SpherePoint(long double longitude, long double latitude, long double height);
Vector3 UnitVectorOf(const GlobePoint &p);
void VectorToGlobePoint(const Vector3 &v, GlobePoint &point);
Vector3 Normalise(const Vector3 &v);
long double Dot(const Vector3 &a, const Vector3 &b);
Vector3 Cross(const Vector3 &a, const Vector3 &b);
Vector3 MatrixTimesVector(const Matrix3 &m, const Vector3 &v); // normalised
inline Vector3 MatrixTimesVectorRaw(const Matrix3 &m, const Vector3 &v) {
  return {m.M[0][0] * v.X + m.M[0][1] * v.Y + m.M[0][2] * v.Z,
          m.M[1][0] * v.X + m.M[1][1] * v.Y + m.M[1][2] * v.Z,
          m.M[2][0] * v.X + m.M[2][1] * v.Y + m.M[2][2] * v.Z};
}
Matrix3 ScaleMatrix(const Matrix3 &m, long double s);
Matrix3 TransposeMatrix(const Matrix3 &m);
Vector3 VectorSum(const Vector3 &a, const Vector3 &b); // normalised sum
Quaternion QuaternionFromAxisAngle(const Vector3 &axis, long double angle);
Quaternion QuaternionFromRotations(long double a, long double b, long double c);
Matrix3 QuaternionToMatrix(const Quaternion &q);

long double Clamp(long double value, long double low, long double high);
int GSign(long double x);
long double Hypot(long double a, long double b);
long double ArcTan2(long double y, long double x);
long double ArcSin(long double x);
long double ArcCos(long double x);
long double IntPower(long double base, int64_t n);
long double FloatPower(long double base, long double exponent);
bool IsExistingDirectory(const QString &path);

// A growable array of fixed-size items with the operations the globe library's
// header-prefixed arrays had; out-of-range deletes and moves do nothing.
class TGlobeArray {
public:
  TGlobeArray(int itemSize, int count) : ItemSize(itemSize), Bytes(size_t(itemSize) * count, 0) {}
  int Count() const { return ItemSize ? int(Bytes.size() / ItemSize) : 0; }
  int GetItemSize() const { return ItemSize; }
  uint8_t *Item(int i) { return Bytes.data() + size_t(i) * ItemSize; }
  const uint8_t *Item(int i) const { return Bytes.data() + size_t(i) * ItemSize; }
  void SetLength(int count) { Bytes.resize(size_t(std::max(count, 0)) * ItemSize, 0); }
  void Insert(int index);
  void Delete(int index);
  void Move(int from, int to);
  // Index of a 4-byte item equal to value; -1 when absent or for other item sizes.
  int IndexOf(uint32_t value) const;
  int RefCount = 0;

private:
  int ItemSize;
  std::vector<uint8_t> Bytes;
};
// The array operations that raise on a missing array.
void DynArraySetLength(TGlobeArray *array, int count);
void DynArrayMove(TGlobeArray *array, int from, int to);
