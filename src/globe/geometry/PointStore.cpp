/*
 * Keeps the points of one chain of a map object (TPointStore) and the chains of one object
 * (TChainStore), with the bounds, centroid and hit tests built on them. Every TPointStore method
 * that changes points calls Discard3DPoints first, so the sphere and Mercator arrays are rebuilt
 * from current points the next time Get3DPoints or MercatorHeights is called. Bounds and Centroid
 * handle chains that cross the 180° meridian by counting jumps between the far western and far
 * eastern quadrants. TChainStore owns each chain through a unique_ptr, may hold null slots, and
 * passes its height flag to the chains it makes or already holds.
 */
#include "globe/geometry/PointStore.h"

#include <cmath>

void TPointStore::SetCount(int count) {
  Discard3DPoints();
  // A negative count empties the store, and points added by growing start at zero.
  Points.resize(size_t(std::max(count, 0)));
}

void TPointStore::SetStoreHeight(bool value) {
  if (value == Heights)
    return;
  Heights = value;
  // Heights are dropped when they stop being stored and start at 0.
  for (GlobePoint &p : Points)
    p.Height = 0;
  Discard3DPoints();
}

void TPointStore::SetPoint(int index, const GlobePoint &point) {
  Discard3DPoints();
  GlobePoint &p = Points[size_t(index)];
  p.Longitude = point.Longitude;
  p.Latitude = point.Latitude;
  // Without stored heights every height stays 0, which is the rule SetStoreHeight sets up.
  p.Height = Heights ? point.Height : 0;
}

int TPointStore::AddPoint(const GlobePoint &point) {
  // Going through SetCount and SetPoint drops the caches and applies the height rule, as any other
  // edit would.
  SetCount(Count() + 1);
  SetPoint(Count() - 1, point);
  return Count() - 1;
}

void TPointStore::DeletePoint(int index) {
  if (index < 0 || index >= Count())
    return;
  Discard3DPoints();
  Points.erase(Points.begin() + index);
}

void TPointStore::OffsetPoints(int32_t dLongitude, int32_t dLatitude, int32_t dHeight) {
  Discard3DPoints();
  for (GlobePoint &p : Points) {
    p.Longitude += dLongitude;
    p.Latitude += dLatitude;
    if (Heights)
      p.Height += dHeight;
  }
}

// A kept array is shared with every later caller that also asks with keep; without keep the new
// array is never cached.
std::shared_ptr<const T3DPoints> TPointStore::Get3DPoints(bool keep) {
  if (keep && Cache)
    return Cache;
  if (!keep)
    Discard3DPoints();
  auto made = std::make_shared<T3DPoints>();
  made->reserve(Points.size());
  for (const GlobePoint &p : Points)
    made->push_back(SpherePoint(p.Longitude, p.Latitude, p.Height));
  if (keep)
    Cache = made;
  return made;
}

std::shared_ptr<const std::vector<double>> TPointStore::MercatorHeights(bool keep) {
  if (keep && MercatorCache)
    return MercatorCache;
  auto made = std::make_shared<std::vector<double>>();
  made->reserve(Points.size());
  for (const GlobePoint &p : Points) {
    // Latitude stops one unit short of ±90° because tan(lat/2 + 45°) is 0 or infinite at the poles
    // and its log would not be finite; at 0° the result is ln tan 45° = 0.
    const int32_t lat = std::clamp(p.Latitude, -485'999'999, 485'999'999);
    made->push_back(std::log(std::tan(double(lat * GU_TORADIANS / 2 + GlobePi / 4))));
  }
  if (keep)
    MercatorCache = made;
  return made;
}

int TPointStore::MemorySize() const {
  // Counts 4 bytes per stored coordinate and 12 bytes per cached sphere point (three int32); the
  // Mercator cache is not counted.
  return int(sizeof(TPointStore)) + 4 * Count() * (Heights ? 3 : 2) +
         (Cache ? 12 * int(Cache->size()) : 0);
}

std::unique_ptr<TPointStore> TPointStore::Clone() const {
  // Only the points and the height flag are copied, so the copy rebuilds its caches when it first
  // needs them.
  auto copy = std::make_unique<TPointStore>();
  copy->Heights = Heights;
  copy->Points = Points;
  return copy;
}

GRect TPointStore::Bounds() const {
  if (Points.empty())
    return {};
  // Division truncates toward zero, so only longitudes beyond ±90° give a nonzero quadrant.
  // Starting from the last point also counts the closing edge.
  auto quadrant = [](int32_t lon) { return lon / GU_90DEGREE; };
  int previous = quadrant(Points.back().Longitude);
  int crossings = 0;
  int32_t minLon = INT32_MAX, maxLon = INT32_MIN, minLat = INT32_MAX, maxLat = INT32_MIN;
  int32_t minEast = INT32_MAX, maxWest = INT32_MIN;
  for (const GlobePoint &p : Points) {
    const int q = quadrant(p.Longitude);
    if ((q < 0 && previous > 0) || (q > 0 && previous < 0))
      ++crossings;
    previous = q;
    minLon = std::min(minLon, p.Longitude);
    maxLon = std::max(maxLon, p.Longitude);
    minLat = std::min(minLat, p.Latitude);
    maxLat = std::max(maxLat, p.Latitude);
    if (p.Longitude >= 0)
      minEast = std::min(minEast, p.Longitude);
    else
      maxWest = std::max(maxWest, p.Longitude);
  }
  GRect r;
  r.Top = minLat;
  r.Height = int32_t(int64_t(maxLat) - minLat);
  // An odd count means the ring goes round a pole and so spans every longitude. An even nonzero
  // count wraps from the smallest eastern longitude eastward through 180°: for minEast 170° and
  // maxWest -170°, Width is 10° + 10° = 20°.
  if (crossings % 2 == 1) {
    r.Left = -971'999'999;
    r.Width = 1'943'999'998;
  } else if (crossings > 0) {
    r.Left = minEast;
    r.Width = int32_t((int64_t(GU_180DEGREE) - minEast) + (int64_t(maxWest) + GU_180DEGREE));
  } else {
    r.Left = minLon;
    r.Width = int32_t(int64_t(maxLon) - minLon);
  }
  return r;
}

void TPointStore::Centroid(long double &area, GlobePoint &point) const {
  area = 0;
  point = GlobePoint();
  const int n = Count();
  if (n == 0)
    return;
  if (n == 1) {
    point.Longitude = Points[0].Longitude;
    point.Latitude = Points[0].Latitude;
    return;
  }
  if (n == 2) {
    point.Longitude = int32_t((int64_t(Points[0].Longitude) + Points[1].Longitude) / 2);
    point.Latitude = int32_t((int64_t(Points[0].Latitude) + Points[1].Latitude) / 2);
    return;
  }
  const GRect b = Bounds();
  // Only the wrapped case of Bounds gives a box reaching past +180°.
  const bool crosses = int64_t(b.Left) + b.Width > GU_180DEGREE;
  auto x = [&](int i) {
    long double v = Points[size_t(i)].Longitude * GU_TORADIANS;
    if (crosses && v <= -GlobePi / 2)
      v += 2 * GlobePi;
    return v;
  };
  auto y = [&](int i) { return Points[size_t(i)].Latitude * GU_TORADIANS; };
  long double S = 0, Sx = 0, Sy = 0;
  // Shoelace sums over lon/lat in radians: S is twice the signed planar area, and Sx/(3S), Sy/(3S)
  // give the centroid.
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const long double c = x(i) * y(j) - x(j) * y(i);
    S += c;
    Sx += (x(i) + x(j)) * c;
    Sy += (y(i) + y(j)) * c;
  }
  area = S / 2;
  long double cx = Sx, cy = Sy;
  if (S != 0) {
    cx = Sx / (3 * S);
    if (cx >= GlobePi)
      cx -= 2 * GlobePi;
    cy = Sy / (3 * S);
  }
  point.Longitude = GRound(cx * GlobeUnitsPerRadian);
  point.Latitude = GRound(cy * GlobeUnitsPerRadian);
}

bool TPointStore::PointOnPolyline(int32_t x, int32_t y, int32_t tolerance) const {
  for (int i = 0; i + 1 < Count(); ++i) {
    const GlobePoint &a = Points[size_t(i)], &b = Points[size_t(i) + 1];
    if (PointNearSegment(x, y, a.Longitude, a.Latitude, b.Longitude, b.Latitude, tolerance))
      return true;
  }
  return false;
}

bool TPointStore::PointInPolygon(int32_t x, int32_t y, int mode) const {
  const int n = Count();
  if (n == 0)
    return false;
  auto used = [mode](const GlobePoint &p) {
    return mode == 1 ? p.Longitude <= 0 : mode == 2 ? p.Longitude >= 0 : true;
  };
  // The previous point starts as the last used point, so the edge that closes the used ring is
  // tested too.
  int start = 0;
  for (int i = n - 1; i >= 0; --i) {
    const GlobePoint &p = Points[size_t(i)];
    if ((mode == 1 && p.Longitude < 0) || (mode == 2 && p.Longitude > 0) ||
        (mode != 1 && mode != 2)) {
      start = i;
      break;
    }
  }
  GlobePoint p = Points[size_t(start)];
  bool result = false;
  for (const GlobePoint &c : Points) {
    if (!used(c))
      continue;
    // The half-open latitude test counts a vertex lying exactly at y once. The divisor is never 0
    // here because the two latitudes differ, and each edge crossed east of x flips the result.
    if ((c.Latitude <= y && y < p.Latitude) || (p.Latitude <= y && y < c.Latitude)) {
      const int64_t crossing =
          int64_t(c.Longitude) + MulDiv(int64_t(p.Longitude) - c.Longitude, int64_t(y) - c.Latitude,
                                        int64_t(p.Latitude) - c.Latitude);
      if (x < crossing)
        result = !result;
    }
    p = c;
  }
  return result;
}

void TChainStore::SetCount(int count) {
  Chains.resize(size_t(std::max(count, 0)));
}

TPointStore *TChainStore::Chain(int index) {
  // Growing leaves null slots before index; only the requested chain is made, taking the store's
  // height flag.
  if (index >= Count())
    SetCount(index + 1);
  auto &slot = Chains[size_t(index)];
  if (!slot) {
    slot = std::make_unique<TPointStore>();
    slot->SetStoreHeight(Heights);
  }
  return slot.get();
}

void TChainStore::SetChain(int index, std::unique_ptr<TPointStore> store) {
  if (index >= Count())
    SetCount(index + 1);
  // The store replaces and destroys the old chain and keeps its own height flag.
  Chains[size_t(index)] = std::move(store);
}

void TChainStore::SetStoreHeight(bool value) {
  if (value == Heights)
    return;
  Heights = value;
  for (auto &c : Chains)
    if (c)
      c->SetStoreHeight(value);
}

void TChainStore::Centroid(GlobePoint &point) const {
  point = MakeGlobePoint(0, 0);
  if (Chains.empty())
    return;
  // A single chain's centroid is returned unweighted; a null chain leaves 0,0.
  if (Chains.size() == 1) {
    long double area;
    if (Chains[0])
      Chains[0]->Centroid(area, point);
    return;
  }
  long double sumArea = 0, sumX = 0, sumY = 0;
  GlobePoint first;
  bool haveFirst = false;
  for (const auto &c : Chains) {
    if (!c)
      continue;
    long double area;
    GlobePoint p;
    c->Centroid(area, p);
    if (!haveFirst) {
      first = p;
      haveFirst = true;
    }
    // Signed areas mean chains of opposite orientation subtract from the weighted centre.
    sumArea += area;
    sumX += (long double)p.Longitude * area;
    sumY += (long double)p.Latitude * area;
  }
  // Areas that cancel out give no weighted centre: the first chain's stands in.
  if (sumArea == 0) {
    point = first;
    return;
  }
  point.Longitude = GRound(sumX / sumArea);
  point.Latitude = GRound(sumY / sumArea);
}

GRect TChainStore::Bounds() const {
  if (Chains.empty() || !Chains[0])
    return {};
  GRect r = Chains[0]->Bounds();
  for (size_t i = 1; i < Chains.size(); ++i)
    if (Chains[i] && Chains[i]->Count() > 0)
      r = UnionGRect(r, Chains[i]->Bounds());
  return r;
}

std::unique_ptr<TChainStore> TChainStore::Clone() const {
  auto copy = std::make_unique<TChainStore>();
  copy->Heights = Heights;
  for (const auto &c : Chains)
    copy->Chains.push_back(c ? c->Clone() : nullptr);
  return copy;
}
