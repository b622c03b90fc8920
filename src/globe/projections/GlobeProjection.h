#pragma once

// The view of one globe: where the map sits on the canvas (origin), how large it
// is (scale factor, altitude), how the globe is turned, the flat maps' central
// meridian, the optional pan and zoom limits, and the model doing the maths.

#include "globe/projections/ProjectionHost.h"
#include "globe/projections/ProjectionModels.h"

enum TSpheroid : uint8_t {
  Airy1830,
  Australian1965,
  Bessel1841,
  Clarke1866,
  Clarke1880,
  Everest1830,
  GRS1967,
  GRS1980,
  Helmert1906,
  Hough,
  International1920,
  Krassovsky1940,
  SouthAmerican1969,
  WGS60,
  WGS66,
  WGS72,
  WGS84
};
enum TXAxisChanges : uint8_t { xaYOrigin, xaCentralParallel, xaNoAction };
enum TYAxisChanges : uint8_t { yaXOrigin, yaCentralMeridian, yaNoAction };

// Property indexes of the indexed setters and of the model's PropertyChanged.
enum TProjectionProperty {
  ppXRotation = 0,
  ppYRotation,
  ppZRotation,
  ppScaleFactor,
  ppXOrigin,
  ppYOrigin,
  ppCentralMeridian,
  ppCentralParallel,
  ppFirstParallel,
  ppSecondParallel,
  ppUnused10,
  ppXAxisChanges,
  ppYAxisChanges,
  ppMaxLatitude,
  ppMinLatitude,
  ppMaxLongitude,
  ppMinLongitude,
  ppMaxZoom,
  ppMinZoom
};

class TGlobeProjection : public TGlobeENVPersistent {
public:
  explicit TGlobeProjection(TProjectionHost *globe);
  ~TGlobeProjection() override;
  QString ClassTypeName() const override { return QStringLiteral("TGlobeProjection"); }
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;

  void CopyFrom(const TGlobeProjection &source);
  std::unique_ptr<TGlobeProjection> Clone() const;

  void SetOrigin(int index, int32_t value);
  void SetOrigins(const TScreenPoint &point);
  void SetValue(int index, long double x);
  long double Value(int index) const;
  void SetModel(std::unique_ptr<TCustomProjectionModel> model);
  void SetUseMinMaxLimits(bool value);
  void SetXAxisChanges(TXAxisChanges value);
  void SetYAxisChanges(TYAxisChanges value);
  void SetScaleFactor(long double x);
  void SetAltitude(int32_t v);
  QString ProjectionClass() const;
  // Raises "Class %s not found" or "Class %s does not inherit from TProjectionModel";
  // the old model stays then.
  void SetProjectionClass(const QString &name);
  long double CenterLatitude() const;
  long double CenterLongitude() const;
  void SetCenterLatitude(long double x);
  void SetCenterLongitude(long double x);

  TScreenPoint Origin() const { return {XOrigin, YOrigin}; }
  TModelExtents Extents() const { return Model->Extents(); }
  int32_t GlobeUnitsPerInch() const;
  // Not found gives (972,000,000, 972,000,000): a latitude no real point has.
  bool ScreenToGlobePoint(int x, int y, GlobePoint &point) const;
  bool LonLatToScreenPoint(int32_t longitude, int32_t latitude, TScreenPoint &point) const;
  bool GlobePointToScreen(const GlobePoint &point, TScreenPoint &screen) const;

  TProjectionHost *Globe;
  int32_t XOrigin = 0, YOrigin = 0;
  int32_t Altitude = 0;
  long double XRotation = 23.5, YRotation = 0, ZRotation = 0;
  long double MaxLatitude = 90, MinLatitude = -90, MaxLongitude = 180, MinLongitude = -180;
  long double MaxZoom = 0, MinZoom = 0;
  long double ScaleFactor = 1e-10;
  long double CentralMeridian = 0, CentralParallel = 0, FirstParallel = 0, SecondParallel = 0;
  TSpheroid Spheroid = WGS84;
  TXAxisChanges XAxisChanges = xaYOrigin;
  TYAxisChanges YAxisChanges = yaCentralMeridian;
  std::unique_ptr<TCustomProjectionModel> Model;
  int32_t MeridianSegments = 72, ParallelSegments = 144;
  uint8_t ModelFlags = 0;
  bool BackSidePass = false;
  bool UseMinMaxLimits = false;
};

// Whether two globe points land on the same screen pixel.
bool SameScreenPixel(const TGlobeProjection &projection, const GlobePoint &a, const GlobePoint &b);
