/*
 * Implements the projection models that TGlobeProjection delegates to. A shared base projects
 * point chains, tests rectangle visibility, and paints the map outline and graticule. The derived
 * models are an orthographic sphere driven by rotation matrices, a linear flat map, a Mercator
 * map, and a flat map turned by ZRotation. Each model reads the owning projection's fields
 * directly and writes screen or globe coordinates into the shared PointBuffer at a given slot; the
 * boolean result reports visibility or success. Values the models derive (matrices, radii, sines
 * and cosines) follow the projection only through PropertyChanged. Registration by name lets the
 * projection create a model from a string.
 */
#include "globe/projections/ProjectionModels.h"

#include "globe/geometry/PointBuffer.h"
#include "globe/projections/GlobeProjection.h"
#include "globe/readers/GlobeXML.h"

#include <cmath>

namespace {
// Starting value for the last kept point, far from any pixel, so the first projected point always
// passes the one-pixel test.
constexpr int32_t kFar = 1'944'000'000;

// Returns false when the projection has no host; otherwise the host decides whether point stores
// keep their derived points.
bool Cache3D(const TGlobeProjection *p) {
  return p->Globe && p->Globe->CachesProjectedPoints();
}
} // namespace

// Only the class name is written; the projection's LoadEnvironment reads it back to create the
// model.
std::unique_ptr<TGXML_Element> TCustomProjectionModel::SaveEnvironment() const {
  auto e = std::make_unique<TGXML_Element>();
  e->AddAttribute(QStringLiteral("Class"), ClassTypeName());
  return e;
}

// The copy is created by class name, so the subclass is preserved; it then takes the source's
// model-specific state.
std::unique_ptr<TCustomProjectionModel>
TCustomProjectionModel::Clone(TGlobeProjection *projection) const {
  auto made = CreateGlobeClass<TCustomProjectionModel>(
      ClassTypeName(), TGlobeClassFamily::ProjectionModel, projection);
  made->CopyFrom(*this);
  return made;
}

// Subclass constructors run after this one and may replace these segment counts.
TProjectionModel::TProjectionModel(TGlobeProjection *projection)
    : TCustomProjectionModel(projection) {
  projection->MeridianSegments = 72;
  projection->ParallelSegments = 144;
}

// Projects each stored point into consecutive slots from start and returns one past the last kept
// slot. A point that is not visible, or that lies within one pixel in both axes of the last kept
// point, leaves out unchanged, so the next point overwrites its slot. For example, (10,10),
// (11,10), (13,10) keep two points and return start + 2.
int TProjectionModel::ProjectChain(TPointStore &store, int start, bool closed) {
  (void)closed;
  const int n = store.Count();
  // One spare slot is needed, because every point is written at out before the test decides
  // whether to keep it.
  EnsurePointBuffers(size_t(start) + size_t(n) + 1);
  int64_t lastX = kFar, lastY = kFar;
  int out = start;
  for (int i = 0; i < n; ++i) {
    if (!PointToScreen(store.GetPoint(i), out))
      continue;
    const TScreenPoint p = PointBuffer[size_t(out)];
    if (std::llabs(p.X - lastX) > 1 || std::llabs(p.Y - lastY) > 1) {
      lastX = p.X;
      lastY = p.Y;
      ++out;
    }
  }
  return out;
}

bool TProjectionModel::LonLatToScreen(int32_t longitude, int32_t latitude, int index) {
  return PointToScreen(MakeGlobePoint(longitude, latitude), index);
}

// The whole world in globe units: the full longitude range across, and latitude from -GU_90DEGREE
// to GU_90DEGREE.
TModelExtents TProjectionModel::Extents() const {
  return {-GU_180DEGREE, -GU_90DEGREE, GU_180DEGREE, GU_90DEGREE};
}

// Builds outcodes for the bounding box of the first count buffered points: bit 1 is left of the
// surface, 2 right of it, 4 above and 8 below, and the top-left corner's code is shifted up four
// bits. A box from (-5,10) to (50,700) on an 800×600 surface gives 1·16 + 8 = 24. Returns false
// for fewer than two points, or for a box wholly off the surface; in that second case code is
// still filled in.
bool TProjectionModel::BoxOutcode(int count, int &code) {
  code = 0;
  if (count <= 1)
    return false;
  const TScreenRect box = PointsBoundsRect(PointBuffer.data(), count);
  const QSize surface = Projection->Globe->SurfaceSize();
  const int w = surface.width(), h = surface.height();
  auto corner = [w, h](int x, int y) {
    return (x < 0 ? 1 : 0) | (x > w ? 2 : 0) | (y < 0 ? 4 : 0) | (y > h ? 8 : 0);
  };
  const int low = corner(box.Left, box.Top), high = corner(box.Right, box.Bottom);
  code = low * 16 + high;
  if (box.Right < 0 || box.Left > w || box.Bottom < 0 || box.Top > h)
    return false;
  return true;
}

// Samples the rectangle's corners, then its edges every 81,000,000 units, counting the visible
// samples; samples beyond the buffer's room are dropped. Returns false when nothing is visible or
// when the samples' box misses the surface.
bool TProjectionModel::RectTest(int32_t L, int32_t B, int32_t R, int32_t T,
                                TGlobeObjectStateSet &state) {
  EnsurePointBuffers(4096);
  int n = 0, visible = 0;
  auto add = [&](int32_t lon, int32_t lat) {
    if (size_t(n) + 1 >= PointBuffer.size())
      return;
    if (LonLatToScreen(lon, lat, n))
      ++visible;
    ++n;
  };
  add(L, B);
  add(L, T);
  add(R, T);
  add(R, B);
  for (int64_t lon = int64_t(L) + 81'000'000; lon < R; lon += 81'000'000) {
    add(int32_t(lon), B);
    add(int32_t(lon), T);
  }
  for (int64_t lat = int64_t(B) + 81'000'000; lat < T; lat += 81'000'000) {
    add(L, int32_t(lat));
    add(R, int32_t(lat));
  }
  if (visible == 0)
    return false;
  int code = 0;
  if (!BoxOutcode(n, code))
    return false;
  // Above 63, the top-left corner lies above or below the surface. Mask 3 tests the bottom-right
  // corner's horizontal bits, 12 its vertical bits, and 48 the top-left corner's horizontal bits,
  // so the code 24 sets osClipBottom and osClipLeft.
  if (code > 63)
    state |= osClipTop;
  if (code & 3)
    state |= osClipRight;
  if (code & 12)
    state |= osClipBottom;
  if (code & 48)
    state |= osClipLeft;
  const bool allVisible = visible == n;
  // In the front pass, a partly hidden rectangle is also marked as a back face; in the back pass,
  // a partly hidden one is also marked as a face.
  if (!Projection->BackSidePass) {
    if (!allVisible)
      state |= osBackFace;
    state |= osFace;
  } else {
    if (!allVisible)
      state |= osFace;
    state |= osBackFace;
  }
  return true;
}

// Clears the clip and face flags first. A rectangle spanning the full width counts as visible
// without further flags.
bool TProjectionModel::RectVisibility(const GRect &r, TGlobeObjectStateSet &state) {
  state &= TGlobeObjectStateSet(
      ~(osClipLeft | osClipTop | osClipRight | osClipBottom | osFace | osBackFace));
  if (r.Width >= GU_360DEGREE)
    return true;
  const int64_t right = int64_t(r.Left) + r.Width;
  // Top is capped at INT32_MAX so that a large height cannot overflow.
  const int32_t top = int32_t(std::min<int64_t>(int64_t(r.Top) + r.Height, INT32_MAX));
  // A rectangle whose right edge passes 972,000,000 is tested in two parts: first up to
  // GU_180DEGREE, then from -GU_180DEGREE with the excess wrapped round.
  if (right < 972'000'001)
    return RectTest(r.Left, r.Top, int32_t(right), top, state);
  if (RectTest(r.Left, r.Top, GU_180DEGREE, top, state))
    return true;
  return RectTest(-GU_180DEGREE, r.Top, int32_t(right - GU_360DEGREE), top, state);
}

// Traces the model's extents as a closed outline of 108 points: 36 along each long side and 18
// along each short side, at steps of 10·GU_DEGREE.
void TProjectionModel::PaintSurface() {
  const long double savedMeridian = Projection->CentralMeridian;
  // The central meridian is zeroed for the trace and restored before drawing, so the outline is
  // the map frame and is not shifted by the meridian.
  Projection->CentralMeridian = 0;
  const TModelExtents e = Extents();
  EnsurePointBuffers(200);
  int n = 0;
  const int32_t step = 10 * GU_DEGREE;
  for (int i = 0; i < 36; ++i)
    PointToScreen(MakeGlobePoint(e.Left + i * step, e.Top), n++);
  for (int i = 0; i < 18; ++i)
    PointToScreen(MakeGlobePoint(e.Right - 1, e.Top + i * step), n++);
  for (int i = 0; i < 36; ++i)
    PointToScreen(MakeGlobePoint(e.Right - 1 - i * step, e.Bottom), n++);
  for (int i = 0; i < 18; ++i)
    PointToScreen(MakeGlobePoint(e.Left, e.Bottom - i * step), n++);
  Projection->CentralMeridian = savedMeridian;
  // The count of 108 matches the four loops: 36 + 18 + 36 + 18.
  Projection->Globe->DrawBufferedPoints(108, osClosed | osClipAll, 1);
}

// Steps come from the host in degrees; a step of 0 or less draws no lines of that kind.
void TProjectionModel::PaintGraticule() {
  TProjectionHost *globe = Projection->Globe;
  const int lonStep = globe->GraticuleLongitudeStep(), latStep = globe->GraticuleLatitudeStep();
  // Meridians start at -GU_180DEGREE and run between latitudes ±480,600,000, each with at least
  // two segments.
  if (lonStep > 0)
    for (int64_t lon = -GU_180DEGREE; lon < GU_180DEGREE; lon += int64_t(lonStep) * GU_DEGREE)
      globe->DrawSegmentedLine(MakeGlobePoint(int32_t(lon), -480'600'000),
                               MakeGlobePoint(int32_t(lon), 480'600'000),
                               std::max(2, Projection->MeridianSegments));
  // Parallels start at 0 and continue while below 459,000,000. Each is drawn north and south of
  // the equator, in two halves that meet at longitude 0.
  if (latStep > 0)
    for (int64_t lat = 0; lat < 459'000'000; lat += int64_t(latStep) * GU_DEGREE)
      for (const int32_t l : {int32_t(lat), int32_t(-lat)}) {
        const int segments = std::max(2, Projection->ParallelSegments);
        globe->DrawSegmentedLine(MakeGlobePoint(971'999'999, l), MakeGlobePoint(0, l), segments);
        globe->DrawSegmentedLine(MakeGlobePoint(0, l), MakeGlobePoint(-971'999'999, l), segments);
      }
}

// The orthographic globe.

TSphericalPrj::TSphericalPrj(TGlobeProjection *projection) : TProjectionModel(projection) {
  // Bit 2 of ModelFlags lets PaintSurface use the surface texture.
  projection->ModelFlags = 3;
  projection->MeridianSegments = 36;
  projection->ParallelSegments = 72;
}

// State is copied only from another TSphericalPrj; any other source leaves this model unchanged.
void TSphericalPrj::CopyFrom(const TCustomProjectionModel &source) {
  if (auto *s = dynamic_cast<const TSphericalPrj *>(&source)) {
    Forward = s->Forward;
    Inverse = s->Inverse;
    ScreenRadius = s->ScreenRadius;
    ScreenRadius2 = s->ScreenRadius2;
  }
}

// Rotation and scale changes rebuild Forward and Inverse. Other indexes return early, because the
// origins are added after the matrix is applied.
void TSphericalPrj::PropertyChanged(int index) {
  TGlobeProjection *p = Projection;
  switch (index) {
  case ppXRotation: {
    // An out-of-range XRotation is clamped into [-90, 90] through SetValue. That call comes back
    // here with the clamped value and rebuilds the matrices, and then the outer call rebuilds them
    // again.
    const long double clamped = Clamp(p->XRotation, -90, 90);
    if (clamped != p->XRotation)
      p->SetValue(ppXRotation, clamped);
    break;
  }
  case ppYRotation:
    p->YRotation = NormalizeDegrees(p->YRotation);
    break;
  case ppZRotation:
    p->ZRotation = NormalizeDegrees(p->ZRotation);
    break;
  case ppScaleFactor:
    // The globe's screen radius follows the scale; its square serves the disk test in
    // ScreenToLonLat.
    ScreenRadius = (long double)SphereRadius * p->ScaleFactor;
    ScreenRadius2 = ScreenRadius * ScreenRadius;
    break;
  default:
    return;
  }
  const Quaternion q = QuaternionFromRotations(p->XRotation, p->YRotation, p->ZRotation);
  const Matrix3 m = QuaternionToMatrix(q);
  // Forward turns and scales a sphere point into screen offsets. Inverse is the transpose, which
  // undoes a pure rotation, scaled by 1/scale; it is a zero matrix when the scale is 0.
  Forward = ScaleMatrix(m, p->ScaleFactor);
  Inverse = ScaleMatrix(TransposeMatrix(m), p->ScaleFactor != 0 ? 1 / p->ScaleFactor : 0);
}

bool TSphericalPrj::PointToScreen(const GlobePoint &point, int index) {
  return SphereToScreen(SpherePoint(point.Longitude, point.Latitude, point.Height), point.Height,
                        index);
}

// A point faces the viewer when its turned z is at most 0. A raised point (positive height) on the
// far side that lands outside the screen disk still counts as facing, so it shows past the
// outline. The screen position is written whatever the result, and in the back pass the result is
// inverted.
bool TSphericalPrj::SphereToScreen(const TSpherePoint &s, int32_t height, int index) {
  const GlobePoint point{0, 0, height};
  const Vector3 v =
      MatrixTimesVectorRaw(Forward, {(long double)s.X, (long double)s.Y, (long double)s.Z});
  bool near = v.Z <= 0;
  if (!near && point.Height > 0 && Hypot(v.X, v.Y) > ScreenRadius)
    near = true;
  EnsurePointBuffers(size_t(index) + 1);
  PointBuffer[size_t(index)] = {GRound(v.X) + Projection->XOrigin,
                                GRound(v.Y) + Projection->YOrigin};
  return Projection->BackSidePass ? !near : near;
}

// A screen point outside the disk of ScreenRadius returns false and leaves the buffer untouched.
// Taking z as the negative root picks the facing hemisphere, the same side that SphereToScreen
// calls visible.
bool TSphericalPrj::ScreenToLonLat(int x, int y, int index) {
  const long double dx = (long double)x - Projection->XOrigin,
                    dy = (long double)y - Projection->YOrigin;
  const long double c2 = ScreenRadius2 - dx * dx - dy * dy;
  if (c2 < 0)
    return false;
  const Vector3 v = MatrixTimesVectorRaw(Inverse, {dx, dy, -std::sqrt(c2)});
  EnsurePointBuffers(size_t(index) + 1);
  // Inverse scales back by 1/scale into sphere units, so the latitude divides y by SphereRadius
  // before the arcsine.
  PointBuffer[size_t(index)] = {GRound(ArcTan2(v.X, v.Z) * GlobeUnitsPerRadian),
                                GRound(ArcSin(v.Y / SphereRadius) * GlobeUnitsPerRadian)};
  return true;
}

// The disk's bounding square in sphere units, from -SphereRadius to SphereRadius.
TModelExtents TSphericalPrj::Extents() const {
  return {-SphereRadius, -SphereRadius, SphereRadius, SphereRadius};
}

namespace {
// Rounds v (halves to even, as GRound) into `rounded` when every value within
// `margin` of v rounds the same way: v lies that far from a half and well inside
// the range that rounds exactly.
inline bool RoundsSurely(double v, double margin, int32_t &rounded) {
  // For example, v = 12.3 with a margin of 0.1 rounds to 12 because 0.3 < 0.4; v = 12.45 fails,
  // and the caller falls back to long double.
  if (!(std::fabs(v) < 1e9))
    return false;
  const double r = std::rint(v);
  rounded = int32_t(r);
  return std::fabs(v - r) < 0.5 - margin;
}
} // namespace

// The points are turned in double and rounded as the long double arithmetic
// rounds them; a point whose coordinate or depth lies within the difference of
// the two (far below a millionth of a pixel) of a rounding or visibility limit
// is turned in long double, so that every chain gives the very same screen
// points.
int TSphericalPrj::ProjectChain(TPointStore &store, int start, bool closed) {
  (void)start;
  // The store's 3D points are cached when the host allows it. Output always starts at slot 0, so
  // the value returned is the count of points written.
  const auto points = store.Get3DPoints(Cache3D(Projection));
  EnsurePointBuffers(points->size() + 1);
  // INT32_MAX stands far from any pixel, so the first shown point is always kept.
  int64_t lastX = INT32_MAX, lastY = INT32_MAX;
  int out = 0;
  const bool back = Projection->BackSidePass;
  const int32_t x0 = Projection->XOrigin, y0 = Projection->YOrigin;
  double f[3][3];
  // Collects the largest matrix factor, which the bound below scales. With a largest factor of
  // 1e-6, the bound comes to about 6.4e-10 of a pixel.
  double margin = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      f[i][j] = double(Forward.M[i][j]);
      margin = std::max(margin, std::fabs(f[i][j]));
    }
  // Three products of at most 2^31 with these factors and two sums, each with
  // a relative error of 2^-53 in double and 2^-64 in long double, with a wide
  // reserve.
  margin *= 3 * 2147483648.0 * 1e-13;
  const double radius = double(ScreenRadius);
  // The long double path. In the front pass, a point whose turned z is above 0 is hidden. An open
  // chain drops it, while a ring moves it radially onto the outline; a point at the exact centre
  // stays there.
  auto exact = [&](const TSpherePoint &s, int32_t &x, int32_t &y) {
    const Vector3 v =
        MatrixTimesVectorRaw(Forward, {(long double)s.X, (long double)s.Y, (long double)s.Z});
    long double sx = v.X, sy = v.Y;
    const bool hidden = back ? v.Z <= 0 : v.Z > 0;
    if (hidden) {
      if (!closed)
        return false;
      // A hidden point of a ring is pulled onto the globe's outline.
      const long double l = Hypot(sx, sy);
      if (l > 0) {
        sx = sx / l * ScreenRadius;
        sy = sy / l * ScreenRadius;
      }
    }
    x = GRound(sx) + x0;
    y = GRound(sy) + y0;
    return true;
  };
  // The double path. It returns false, asking for the long double path, when the depth lies within
  // margin of 0, when a hidden ring point is too near the centre to scale up, or when either
  // coordinate may round differently. A hidden point of an open chain returns true with shown set
  // to false, since it needs no rounding.
  auto fast = [&](const TSpherePoint &s, int32_t &x, int32_t &y, bool &shown) {
    const double px = s.X, py = s.Y, pz = s.Z;
    double sx = f[0][0] * px + f[0][1] * py + f[0][2] * pz;
    double sy = f[1][0] * px + f[1][1] * py + f[1][2] * pz;
    const double sz = f[2][0] * px + f[2][1] * py + f[2][2] * pz;
    if (!(std::fabs(sz) > margin))
      return false;
    const bool hidden = back ? sz <= 0 : sz > 0;
    shown = !hidden || closed;
    if (!shown)
      return true;
    double m = margin;
    if (hidden) {
      const double l = std::sqrt(sx * sx + sy * sy);
      if (!(l > 1e-3))
        return false;
      sx = sx / l * radius;
      sy = sy / l * radius;
      // The errors of sx and sy grow by the radius over the length.
      m = radius * 1e-13 + 4 * margin * radius / l;
    }
    if (!RoundsSurely(sx, m, x) || !RoundsSurely(sy, m, y))
      return false;
    x += x0;
    y += y0;
    return true;
  };
  for (const TSpherePoint &s : *points) {
    int32_t x = 0, y = 0;
    bool shown = true;
    // When the double path cannot decide, the long double result also sets shown.
    if (!fast(s, x, y, shown))
      shown = exact(s, x, y);
    if (!shown)
      continue;
    // A point within one pixel in both axes of the last written one is dropped without being
    // written.
    if (std::llabs(x - lastX) <= 1 && std::llabs(y - lastY) <= 1)
      continue;
    PointBuffer[size_t(out++)] = {x, y};
    lastX = x;
    lastY = y;
  }
  return out;
}

// Recursively splits a spherical triangle into four down to level 0, where the host draws it with
// corners in globe units. A triangle with no visible corner is skipped together with all its
// children.
void TSphericalPrj::Subdivide(const Vector3 &p, const Vector3 &q, const Vector3 &r, int level,
                              bool western) {
  TProjectionHost *globe = Projection->Globe;
  // Longitude is shifted one unit down and, for western triangles, forced negative. A seam corner
  // at +GU_180DEGREE therefore becomes -(GU_180DEGREE - 1) and stays on the western side.
  auto toPoint = [western](const Vector3 &v) {
    int32_t lon = GRound(ArcTan2(v.X, v.Z) * GlobeUnitsPerRadian) - 1;
    if (western)
      lon = -std::abs(lon);
    return MakeGlobePoint(lon, GRound(ArcSin(v.Y) * GlobeUnitsPerRadian));
  };
  if (level == 0) {
    globe->DrawSurfaceTriangle(toPoint(p), toPoint(q), toPoint(r));
    return;
  }
  GlobePoint gp;
  bool any = false;
  for (const Vector3 *v : {&p, &q, &r}) {
    gp.Latitude = GRound(ArcSin(v->Y) * GlobeUnitsPerRadian);
    gp.Longitude = GRound(ArcTan2(v->X, v->Z) * GlobeUnitsPerRadian);
    gp.Height = 0;
    // The visibility tests use buffer slot 0 as scratch space.
    if (PointToScreen(gp, 0))
      any = true;
  }
  if (!any)
    return;
  // Edge midpoints come from vector sums. The four children are the three corner triangles and the
  // middle one.
  const Vector3 pq = VectorSum(p, q), pr = VectorSum(p, r), qr = VectorSum(q, r);
  Subdivide(p, pr, pq, level - 1, western);
  Subdivide(q, pq, qr, level - 1, western);
  Subdivide(r, qr, pr, level - 1, western);
  Subdivide(pq, pr, qr, level - 1, western);
}

// Without a texture, or without bit 2 of ModelFlags, the outline is a 90-point circle of
// ScreenRadius around the origin, at 4-degree steps.
void TSphericalPrj::PaintSurface() {
  TProjectionHost *globe = Projection->Globe;
  if (!globe->HasSurfaceTexture() || !(Projection->ModelFlags & 2)) {
    EnsurePointBuffers(100);
    const long double step = 4 * GlobePi / 180;
    for (int i = 0; i < 90; ++i)
      PointBuffer[size_t(i)] = {GRound(ScreenRadius * std::cos(i * step)) + Projection->XOrigin,
                                GRound(ScreenRadius * std::sin(i * step)) + Projection->YOrigin};
    globe->DrawBufferedPoints(90, osClosed | osClipAll, 1);
    return;
  }
  const long double s = Projection->ScaleFactor;
  // Smaller scales use fewer levels. Each face splits into 4^depth triangles: 64 at depth 3, 256
  // at depth 4 and 1024 at depth 5.
  const int depth = s <= 2e-7L ? 3 : s <= 2e-6L ? 4 : 5;
  const Vector3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1}, mX{-1, 0, 0}, mY{0, -1, 0}, mZ{0, 0, -1};
  // These are the eight faces of the octahedron on the unit axes; the four that have the -X corner
  // are drawn as western.
  Subdivide(X, Z, Y, depth, false);
  Subdivide(X, Y, mZ, depth, false);
  Subdivide(mY, Z, X, depth, false);
  Subdivide(mY, X, mZ, depth, false);
  Subdivide(Y, mX, mZ, depth, true);
  Subdivide(Y, Z, mX, depth, true);
  Subdivide(mX, mY, mZ, depth, true);
  Subdivide(mX, Z, mY, depth, true);
}

// The flat maps.

TCartesianPrj::TCartesianPrj(TGlobeProjection *projection) : TProjectionModel(projection) {
  // Bit 2 of ModelFlags lets the surface texture be drawn.
  projection->ModelFlags = 2;
}

bool TCartesianPrj::InExtents(int64_t longitude, int64_t latitude) const {
  // The split points of a chain lie 2 units beyond the edge meridian unwrapped;
  // they count where they land.
  longitude = WrapLongitude(longitude);
  const TModelExtents e = Extents();
  return longitude >= e.Left - 1 && longitude <= e.Right + 1 && latitude >= e.Top &&
         latitude <= e.Bottom;
}

// Writes the wrapped longitude and the latitude to the slot only when the point lies on the map.
bool TCartesianPrj::KeepInverse(int64_t longitude, int64_t latitude, int index) {
  // Far beyond the map's width the unwrapped longitude is no point of it, and
  // wrapping it would only land somewhere arbitrary.
  if (std::llabs(longitude) > 3 * int64_t(GU_180DEGREE))
    return false;
  const int32_t wrapped = WrapLongitude(longitude);
  if (!InExtents(wrapped, latitude))
    return false;
  EnsurePointBuffers(size_t(index) + 1);
  PointBuffer[size_t(index)] = {wrapped, int32_t(latitude)};
  return true;
}

// Linear in both axes: x = wrapped (longitude - central meridian)·scale + XOrigin, and y = YOrigin
// - latitude·scale, because screen y grows downward. Longitude 10,000,000 at scale 1e-6 with
// XOrigin 400 gives x = 410. The point is written even when it lies outside the extents.
bool TCartesianPrj::PointToScreen(const GlobePoint &point, int index) {
  const int32_t cm = GRound(Projection->CentralMeridian * GU_DEGREE);
  EnsurePointBuffers(size_t(index) + 1);
  PointBuffer[size_t(index)] = {
      GRound(WrapLongitude(int64_t(point.Longitude) - cm) * Projection->ScaleFactor) +
          Projection->XOrigin,
      Projection->YOrigin - GRound(point.Latitude * Projection->ScaleFactor)};
  return InExtents(point.Longitude, point.Latitude);
}

// The inverse of PointToScreen; a zero scale returns false. Latitude is negated because screen y
// grows downward.
bool TCartesianPrj::ScreenToLonLat(int x, int y, int index) {
  const long double s = Projection->ScaleFactor;
  if (s == 0)
    return false;
  // The central meridian is added back in globe units before wrapping.
  const int64_t lon = GRound64(((long double)x - Projection->XOrigin) / s +
                               Projection->CentralMeridian * GU_DEGREE);
  const int64_t lat = -GRound64(((long double)y - Projection->YOrigin) / s);
  return KeepInverse(lon, lat, index);
}

// Turns rotations into pans or central-line shifts. Only the change since the last call counts,
// tracked in PreviousXRotation and PreviousYRotation; other indexes do nothing.
void TCartesianPrj::PropertyChanged(int index) {
  TGlobeProjection *p = Projection;
  if (index == ppXRotation) {
    const long double delta = p->XRotation - PreviousXRotation;
    PreviousXRotation = p->XRotation;
    if (p->XAxisChanges == xaYOrigin) {
      // Projecting a point delta degrees off the equator moves YOrigin by that change's screen
      // height through this model's own PointToScreen, which for a Mercator model is the Mercator
      // height.
      LonLatToScreen(GRound(p->YRotation * GU_DEGREE), -GRound(delta * GU_DEGREE), 0);
      p->SetOrigin(ppYOrigin, PointBuffer[0].Y);
    } else if (p->XAxisChanges == xaCentralParallel) {
      p->CentralParallel = NormalizeDegrees(delta + p->CentralParallel);
    }
  } else if (index == ppYRotation) {
    const long double delta = p->YRotation - PreviousYRotation;
    PreviousYRotation = p->YRotation;
    if (p->YAxisChanges == yaXOrigin) {
      LonLatToScreen(-GRound(delta * GU_DEGREE), -GRound(p->XRotation * GU_DEGREE), 0);
      // In the same way, a YRotation change moves XOrigin by the screen width of the change.
      p->SetOrigin(ppXOrigin, PointBuffer[0].X);
    } else if (p->YAxisChanges == yaCentralMeridian) {
      p->CentralMeridian = NormalizeDegrees(delta + p->CentralMeridian);
    }
  }
}

// The texture is drawn only when the host has one and bit 2 of ModelFlags is set; otherwise the
// base outline is traced.
void TCartesianPrj::PaintSurface() {
  TProjectionHost *globe = Projection->Globe;
  if (globe->HasSurfaceTexture() && (Projection->ModelFlags & 2))
    globe->DrawSurfaceTexture();
  else
    TProjectionModel::PaintSurface();
}

// Visibility is judged on the unclamped latitude; clamping just short of the pole keeps the
// tangent finite. y is ln tan(lat/2 + π/4) in radians, turned back into globe units, so the
// equator maps to YOrigin.
bool TMercatorPrj::PointToScreen(const GlobePoint &point, int index) {
  const bool visible = InExtents(point.Longitude, point.Latitude);
  const int32_t lat = std::clamp(point.Latitude, -485'999'999, 485'999'999);
  const long double ym =
      std::log(std::tan(double(lat * GU_TORADIANS / 2 + GlobePi / 4))) * GlobeUnitsPerRadian;
  const int32_t cm = GRound(Projection->CentralMeridian * GU_DEGREE);
  EnsurePointBuffers(size_t(index) + 1);
  PointBuffer[size_t(index)] = {
      GRound(WrapLongitude(int64_t(point.Longitude) - cm) * Projection->ScaleFactor) +
          Projection->XOrigin,
      Projection->YOrigin - GRound(ym * Projection->ScaleFactor)};
  return visible;
}

// The shared ProjectChain with the chain's kept Mercator heights.
int TMercatorPrj::ProjectChain(TPointStore &store, int start, bool) {
  const int n = store.Count();
  EnsurePointBuffers(size_t(start) + size_t(n) + 1);
  const auto heights = store.MercatorHeights(Cache3D(Projection));
  const int32_t cm = GRound(Projection->CentralMeridian * GU_DEGREE);
  const double scale = double(Projection->ScaleFactor), perRadian = double(GlobeUnitsPerRadian);
  int64_t lastX = kFar, lastY = kFar;
  int out = start;
  for (int i = 0; i < n; ++i) {
    const GlobePoint &p = store.Data()[size_t(i)];
    if (!InExtents(p.Longitude, p.Latitude))
      continue;
    const int32_t x =
        int32_t(std::rint(WrapLongitude(int64_t(p.Longitude) - cm) * scale)) + Projection->XOrigin;
    const int32_t y =
        Projection->YOrigin - int32_t(std::rint((*heights)[size_t(i)] * perRadian * scale));
    if (std::llabs(x - lastX) > 1 || std::llabs(y - lastY) > 1) {
      PointBuffer[size_t(out++)] = {x, y};
      lastX = x;
      lastY = y;
    }
  }
  return out;
}

// The inverse Mercator. y is turned into radians by π/GU_180DEGREE and mapped back through
// 2·atan(exp(-y)) - π/2, negated because screen y grows downward, so yp = 0 gives latitude 0.
bool TMercatorPrj::ScreenToLonLat(int x, int y, int index) {
  const long double s = Projection->ScaleFactor;
  if (s == 0)
    return false;
  const int64_t lon = GRound64(((long double)x - Projection->XOrigin) / s +
                               Projection->CentralMeridian * GU_DEGREE);
  const long double yp = ((long double)y - Projection->YOrigin) / s;
  const int64_t lat = GRound64(
      (2 * std::atan(std::exp(-yp * GlobePi / GU_180DEGREE)) - GlobePi / 2) * GlobeUnitsPerRadian);
  return KeepInverse(lon, lat, index);
}

// The sine and cosine of ZRotation are refreshed on every property change, after the flat model's
// own handling.
void TTestCartesianPrj::PropertyChanged(int index) {
  TCartesianPrj::PropertyChanged(index);
  SinZ = std::sin(Projection->ZRotation * GlobePi / 180);
  CosZ = std::cos(Projection->ZRotation * GlobePi / 180);
}

// The offset from the central meridian and the latitude are turned by ZRotation before scaling. At
// 90 degrees, a point due east of the centre lands straight above the origin.
bool TTestCartesianPrj::PointToScreen(const GlobePoint &point, int index) {
  const int32_t cm = GRound(Projection->CentralMeridian * GU_DEGREE);
  const long double f = WrapLongitude(int64_t(point.Longitude) - cm), g = point.Latitude;
  const long double s = Projection->ScaleFactor;
  EnsurePointBuffers(size_t(index) + 1);
  PointBuffer[size_t(index)] = {GRound((f * CosZ - g * SinZ) * s) + Projection->XOrigin,
                                Projection->YOrigin - GRound((f * SinZ + g * CosZ) * s)};
  return InExtents(point.Longitude, point.Latitude);
}

bool TTestCartesianPrj::ScreenToLonLat(int x, int y, int index) {
  const long double s = Projection->ScaleFactor;
  if (s == 0)
    return false;
  const long double d = ((long double)x - Projection->XOrigin) / s;
  const long double e = -((long double)y - Projection->YOrigin) / s;
  // The inverse of the forward turn (f = d cos + e sin, g = -d sin + e cos).
  const long double f = d * CosZ + e * SinZ, g = -d * SinZ + e * CosZ;
  const int64_t lon = GRound64(f + Projection->CentralMeridian * GU_DEGREE);
  const int64_t lat = GRound64(g);
  return KeepInverse(lon, lat, index);
}

namespace {
// Factory for the registry. The owner must be the TGlobeProjection that will hold the model; the
// int argument is unused.
template <class T> TGlobeRoot *MakeModel(void *owner, int) {
  return new T(static_cast<TGlobeProjection *>(owner));
}
} // namespace

// Registers the four models under the names that CreateGlobeClass looks up. A name given to
// SetProjectionClass, or saved as Class, must match one of these.
void RegisterProjectionClasses() {
  RegisterGlobeClass("TCartesianPrj", TGlobeClassFamily::ProjectionModel,
                     &MakeModel<TCartesianPrj>);
  RegisterGlobeClass("TMercatorPrj", TGlobeClassFamily::ProjectionModel, &MakeModel<TMercatorPrj>);
  RegisterGlobeClass("TSphericalPrj", TGlobeClassFamily::ProjectionModel,
                     &MakeModel<TSphericalPrj>);
  RegisterGlobeClass("TTestCartesianPrj", TGlobeClassFamily::ProjectionModel,
                     &MakeModel<TTestCartesianPrj>);
}
