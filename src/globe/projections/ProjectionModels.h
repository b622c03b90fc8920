#pragma once

// The mathematics of the four kinds of map: the orthographic globe and the flat
// Cartesian, Mercator and turned Cartesian maps. A model keeps only what it
// derives from its projection object's parameters; it is told of every change
// through PropertyChanged. Screen results go to PointBuffer.

#include "globe/geometry/GlobeRoot.h"
#include "globe/geometry/ObjectState.h"
#include "globe/geometry/PointStore.h"

class TGlobeProjection;

// Model extents: longitudes and latitudes for the flat maps, sphere
// coordinates for the globe.
struct TModelExtents {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class TCustomProjectionModel : public TGlobeENVPersistent {
public:
  explicit TCustomProjectionModel(TGlobeProjection *projection) : Projection(projection) {}
  virtual void CopyFrom(const TCustomProjectionModel &source) { (void)source; }
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;

  virtual int ProjectChain(TPointStore &store, int start, bool closed) = 0;
  virtual bool LonLatToScreen(int32_t longitude, int32_t latitude, int index) = 0;
  virtual bool PointToScreen(const GlobePoint &point, int index) = 0;
  // Writes (longitude, latitude) into PointBuffer[index] when the pixel is on the
  // map; the element is left as it was otherwise.
  virtual bool ScreenToLonLat(int x, int y, int index) = 0;
  virtual TModelExtents Extents() const = 0;
  virtual bool BoxOutcode(int count, int &code) = 0;
  virtual bool RectVisibility(const GRect &rect, TGlobeObjectStateSet &state) = 0;
  virtual void PropertyChanged(int index) = 0;
  virtual void PaintSurface() = 0;
  virtual void PaintGraticule() = 0;
  std::unique_ptr<TCustomProjectionModel> Clone(TGlobeProjection *projection) const;

  TGlobeProjection *Projection;
};

class TProjectionModel : public TCustomProjectionModel {
public:
  explicit TProjectionModel(TGlobeProjection *projection);
  int ProjectChain(TPointStore &store, int start, bool closed) override;
  bool LonLatToScreen(int32_t longitude, int32_t latitude, int index) override;
  TModelExtents Extents() const override;
  bool BoxOutcode(int count, int &code) override;
  bool RectVisibility(const GRect &rect, TGlobeObjectStateSet &state) override;
  void PaintSurface() override;
  void PaintGraticule() override;

protected:
  bool RectTest(int32_t L, int32_t B, int32_t R, int32_t T, TGlobeObjectStateSet &state);
};

class TSphericalPrj : public TProjectionModel {
public:
  explicit TSphericalPrj(TGlobeProjection *projection);
  QString ClassTypeName() const override { return QStringLiteral("TSphericalPrj"); }
  void CopyFrom(const TCustomProjectionModel &source) override;
  int ProjectChain(TPointStore &store, int start, bool closed) override;
  bool PointToScreen(const GlobePoint &point, int index) override;
  bool ScreenToLonLat(int x, int y, int index) override;
  TModelExtents Extents() const override;
  void PropertyChanged(int index) override;
  void PaintSurface() override;
  // PointToScreen for a point whose sphere coordinates are known already.
  bool SphereToScreen(const TSpherePoint &s, int32_t height, int index);

  Matrix3 Forward, Inverse;
  long double ScreenRadius = 0, ScreenRadius2 = 0;

private:
  void Subdivide(const Vector3 &p, const Vector3 &q, const Vector3 &r, int level, bool western);
};

class TCartesianPrj : public TProjectionModel {
public:
  explicit TCartesianPrj(TGlobeProjection *projection);
  QString ClassTypeName() const override { return QStringLiteral("TCartesianPrj"); }
  bool PointToScreen(const GlobePoint &point, int index) override;
  bool ScreenToLonLat(int x, int y, int index) override;
  void PropertyChanged(int index) override;
  void PaintSurface() override;

protected:
  bool InExtents(int64_t longitude, int64_t latitude) const;
  // The end of every flat map's inverse: the point's longitude (unwrapped, in
  // globe units) and latitude go to PointBuffer[index], wrapped, when they lie on
  // the map. False, with the buffer untouched, when they do not.
  bool KeepInverse(int64_t longitude, int64_t latitude, int index);
  long double PreviousXRotation = 0, PreviousYRotation = 0;
};

class TMercatorPrj : public TCartesianPrj {
public:
  explicit TMercatorPrj(TGlobeProjection *projection) : TCartesianPrj(projection) {}
  QString ClassTypeName() const override { return QStringLiteral("TMercatorPrj"); }
  int ProjectChain(TPointStore &store, int start, bool closed) override;
  bool PointToScreen(const GlobePoint &point, int index) override;
  bool ScreenToLonLat(int x, int y, int index) override;
};

class TTestCartesianPrj : public TCartesianPrj {
public:
  explicit TTestCartesianPrj(TGlobeProjection *projection) : TCartesianPrj(projection) {}
  QString ClassTypeName() const override { return QStringLiteral("TTestCartesianPrj"); }
  bool PointToScreen(const GlobePoint &point, int index) override;
  bool ScreenToLonLat(int x, int y, int index) override;
  void PropertyChanged(int index) override;

private:
  long double SinZ = 0, CosZ = 1;
};

void RegisterProjectionClasses();
