#pragma once

// The points of one chain of a map object, and the chains of one object, with
// the geometry selection, labelling and culling rest on.

#include "globe/geometry/GlobeRoot.h"
#include "globe/geometry/GlobeUnits.h"

#include <memory>
#include <vector>

using T3DPoints = std::vector<TSpherePoint>;

class TPointStore : public TGlobeRoot {
public:
  QString ClassTypeName() const override { return QStringLiteral("TPointStore"); }

  int Count() const { return int(Points.size()); }
  void SetCount(int count);
  bool StoreHeight() const { return Heights; }
  void SetStoreHeight(bool value);

  GlobePoint GetPoint(int index) const { return Points[size_t(index)]; }
  void SetPoint(int index, const GlobePoint &point);
  int AddPoint(const GlobePoint &point);
  void DeletePoint(int index);
  void OffsetPoints(int32_t dLongitude, int32_t dLatitude, int32_t dHeight);

  // The sphere coordinates of every point. With keep the result is cached and
  // shared; without it a fresh array is made and the cache dropped.
  std::shared_ptr<const T3DPoints> Get3DPoints(bool keep);
  void Discard3DPoints() {
    Cache.reset();
    MercatorCache.reset();
  }
  // The Mercator heights of every point (ln tan(lat/2 + 45°) in radians), kept
  // like the 3D points so a flat map does not work them out on every render.
  std::shared_ptr<const std::vector<double>> MercatorHeights(bool keep);
  bool Has3DCache() const { return bool(Cache); }

  int MemorySize() const;
  std::unique_ptr<TPointStore> Clone() const;

  // The area centroid of the closed chain (counter-clockwise area positive).
  void Centroid(long double &area, GlobePoint &point) const;
  GRect Bounds() const;
  bool PointOnPolyline(int32_t x, int32_t y, int32_t tolerance) const;
  // mode 1: only points west of 0°, 2: only east, 3: all (an object crossing 180°
  // is tested on the side the point lies).
  bool PointInPolygon(int32_t x, int32_t y, int mode) const;

  const std::vector<GlobePoint> &Data() const { return Points; }

private:
  std::vector<GlobePoint> Points;
  bool Heights = false;
  std::shared_ptr<T3DPoints> Cache;
  std::shared_ptr<std::vector<double>> MercatorCache;
};

class TChainStore : public TGlobeRoot {
public:
  QString ClassTypeName() const override { return QStringLiteral("TChainStore"); }

  int Count() const { return int(Chains.size()); }
  void SetCount(int count);
  // The chain at index, growing the store and making the chain when needed.
  TPointStore *Chain(int index);
  // The chain when it exists, else nullptr (never grows).
  TPointStore *ChainAt(int index) const {
    return index >= 0 && index < Count() ? Chains[size_t(index)].get() : nullptr;
  }
  void SetChain(int index, std::unique_ptr<TPointStore> store);
  bool StoreHeight() const { return Heights; }
  void SetStoreHeight(bool value);
  void Centroid(GlobePoint &point) const;
  GRect Bounds() const;
  std::unique_ptr<TChainStore> Clone() const;

private:
  std::vector<std::unique_ptr<TPointStore>> Chains;
  bool Heights = false;
};
