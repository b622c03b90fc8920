#pragma once

// Map objects: a light per-entry record (presenter, enclosing rectangle, state,
// value) and the full objects read from a data file on demand: point chains
// (points, lines, areas with holes) and georeferenced 256-colour pictures.

#include "globe/geometry/ObjectState.h"
#include "globe/geometry/PointStore.h"
#include "globe/geometry/TextureData.h"

class TCustomGlobe4;
class TGlobeObjectSource;
class TGlobeStreamReader;
class TGlobeStreamWriter;

// Field-mask bits of an object's file record.
enum TObjectStreamBit : uint16_t {
  sfTitle = 0x0001,
  sfID = 0x0002,
  sfHeight = 0x0004,
  sfCompressed = 0x0008,
  sfDelta = 0x0010,
  sfNoChain = 0x0020,
  sfLongCount = 0x0040,
  sfZoom = 0x0080,
  sfClosed = 0x0100,
  sfMultiChain = 0x0400,
  sfGUID = 0x0800
};

class TGlobeObjectData : public TGlobeRoot {
public:
  QString ClassTypeName() const override { return QStringLiteral("TGlobeObjectData"); }
  virtual void CopyFrom(const TGlobeObjectData &source);
  virtual void SetPresenterID(int32_t id) { PresenterID = id; }
  virtual GRect GetMER() { return MER; }
  virtual int DataSize() const { return int(sizeof(TGlobeObjectData)); }

  int32_t Index = -1;
  int32_t PresenterID = 0;
  GRect MER;
  int32_t Tag = 0;
  double Value = 0;
  TGlobeObjectStateSet State = 0;
  uint16_t StreamFlags = 0;
  // Reading the object failed: the entry stays hidden and is never read again.
  bool Damaged = false;
};

constexpr int32_t kCentroidUnknown = -2147483647;

class TGlobeObject : public TGlobeObjectData {
public:
  // The object belongs to the source; the source's AddObject makes it an entry.
  explicit TGlobeObject(TGlobeObjectSource *source) : Source(source) {}
  ~TGlobeObject() override = default;

  void CopyFrom(const TGlobeObjectData &source) override;
  void SetPresenterID(int32_t id) override;
  GRect GetMER() override;
  int DataSize() const override;

  virtual GlobePoint GetCentroid();
  virtual void SetCentroid(const GlobePoint &p);
  virtual void WriteToStream(TGlobeStreamWriter &writer);
  virtual void ReadFromStream(TGlobeStreamReader &reader);
  virtual void Changed();
  virtual void Render(TCustomGlobe4 *globe, TGlobeObjectStateSet state);
  virtual void SelectionChanged();
  virtual void Loaded() {}
  virtual bool HitTest(const GlobePoint &p, int32_t tolerance);
  // 0 no hit; 3 inside a rectangle not crossing 180°; 2 and 1 the parts east and
  // west of 180° of one that does.
  int MERHitTest(const GlobePoint &p, int32_t tolerance);
  // A new object of the same class in the same source (added to it), then a copy.
  TGlobeObject *Clone();

  bool Closed() const { return State & osClosed; }
  bool Hidden() const { return State & osHidden; }
  bool Selected() const { return State & osSelected; }
  void SetClosed(bool value);
  void SetHidden(bool value);
  void SetSelected(bool value);
  TCustomGlobe4 *Globe() const;

  TGlobeObjectSource *Source;
  QString Title;
  int32_t ID = 0;
  int32_t ZoomMin = 0, ZoomMax = 0;
  QString GUID;
  GlobePoint Centroid{0, 0, kCentroidUnknown};
  int32_t LastUse = 0;

protected:
  // The common part of the record; returns the mask read.
  uint16_t ReadHeader(TGlobeStreamReader &reader);
  void WriteHeader(TGlobeStreamWriter &writer, uint16_t subclassMask);
};

class TGeoDataObject : public TGlobeObject {
public:
  explicit TGeoDataObject(TGlobeObjectSource *source) : TGlobeObject(source) {}
  QString ClassTypeName() const override { return QStringLiteral("TGeoDataObject"); }
  void CopyFrom(const TGlobeObjectData &source) override;
  GRect GetMER() override;
  int DataSize() const override;
  GlobePoint GetCentroid() override;
  void SetCentroid(const GlobePoint &p) override;
  void WriteToStream(TGlobeStreamWriter &writer) override;
  void ReadFromStream(TGlobeStreamReader &reader) override;
  void Changed() override;
  void Render(TCustomGlobe4 *globe, TGlobeObjectStateSet state) override;
  bool HitTest(const GlobePoint &p, int32_t tolerance) override;
  // The chain's mask bits (and repeated points from index 2 on dropped).
  static uint16_t ChainMask(TPointStore &chain);

  TChainStore Chains;
};

class TBitmapObject : public TGlobeObject {
public:
  explicit TBitmapObject(TGlobeObjectSource *source) : TGlobeObject(source) {}
  QString ClassTypeName() const override { return QStringLiteral("TBitmapObject"); }
  void CopyFrom(const TGlobeObjectData &source) override;
  GRect GetMER() override;
  void WriteToStream(TGlobeStreamWriter &writer) override;
  void ReadFromStream(TGlobeStreamReader &reader) override;
  void Render(TCustomGlobe4 *globe, TGlobeObjectStateSet state) override;
  bool HitTest(const GlobePoint &p, int32_t tolerance) override;

  void SetBMPFilename(const QString &name);
  void SetGlobeUnitsPerPixel(int32_t v) {
    SetGlobeUnitsPerXPixel(v);
    SetGlobeUnitsPerYPixel(v);
  }
  void SetGlobeUnitsPerXPixel(int32_t v);
  void SetGlobeUnitsPerYPixel(int32_t v);
  void SetTransparentColor(QRgb colour);
  QRgb TransparentColor() const { return TextureData.PaletteColor(TransparentIndex); }

  TTextureData TextureData;
  QString BMPFilename;
  int32_t GlobeUnitsPerXPixel = GU_MINUTE, GlobeUnitsPerYPixel = GU_MINUTE;
  int32_t TransparentIndex = -1;
};

void RegisterObjectClasses();
