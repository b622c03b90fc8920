/*
 * Declares presenters, which hold the drawing style that objects refer to by PresenterID, and the
 * store that owns them. TGlobePresenter holds the title settings and the hooks for persistence,
 * drawing and hit testing. TPointPresenter draws a symbol at each point, TPolyPresenter draws
 * chains with a pen and brush, and its polygon and polyline subclasses set whether the chains are
 * closed. TGlobePresenterStore owns presenters, hands out and looks up IDs, and CreatePresenter
 * builds any registered class by name.
 */
#pragma once

// Presenters decide how the objects that name them are drawn: point symbols,
// pens and brushes of lines and areas, and where titles stand.

#include "globe/canvas/GlobeAttributes.h"
#include "globe/geometry/ObjectState.h"

#include <QImage>

#include <memory>
#include <vector>

class TCustomGlobe4;
class TGlobeObject;
class TGlobeStreamReader;
class TGlobeStreamWriter;

// Scoped: the printing subsystem has an alignment enumeration of its own.
enum class TTitleAlignment : uint8_t {
  // Values are written as numbers and clamped to taBottomRight on reading, so changing the order
  // would change what saved data means.
  taNone,
  taCenter,
  taLeft,
  taRight,
  taTopLeft,
  taTop,
  taTopRight,
  taBottomLeft,
  taBottom,
  taBottomRight
};
// Stored as its number in streams and XML and clamped to ppTriangleRight on reading, so the order
// must stay fixed.
enum TPointPresenterType : uint8_t {
  ppNone,
  ppFontSymbol,
  ppImage,
  ppDot,
  ppCircle,
  ppSquare,
  ppDiamond,
  ppTriangleUp,
  ppTriangleDown,
  ppTriangleLeft,
  ppTriangleRight
};

// Base presenter: Render draws nothing and HitTest defers to the object. Subclasses override
// Render, HitTest and the persistence methods, calling the base versions first so that the shared
// fields come first.
class TGlobePresenter : public TGlobeENVPersistent {
public:
  TGlobePresenter(TCustomGlobe4 *globe, int32_t id);
  QString ClassTypeName() const override { return QStringLiteral("TGlobePresenter"); }
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;
  virtual void CopyFrom(const TGlobePresenter &source);
  virtual void WriteToStream(TGlobeStreamWriter &writer) const;
  virtual void ReadFromStream(TGlobeStreamReader &reader);
  virtual void Render(TCustomGlobe4 *globe, TGlobeObject *object, TGlobeObjectStateSet state) {
    (void)globe;
    (void)object;
    (void)state;
  }
  // Has no effect here and leaves handled unchanged; only overrides can act on it.
  virtual void BeforeTitle(TCustomGlobe4 *globe, TGlobeObject *object, bool &handled) {
    (void)globe;
    (void)object;
    (void)handled;
  }
  std::unique_ptr<TGlobePresenter> Clone(TCustomGlobe4 *globe) const;
  virtual bool HitTest(TCustomGlobe4 *globe, const GlobePoint &point, int32_t tolerance,
                       TGlobeObject *object);

  // The globe this presenter was made for. Clone takes a globe, so a copy can be bound to a
  // different one.
  TCustomGlobe4 *Globe;
  TGlobeFont TitleFont;
  TTitleAlignment TitleAlignment = TTitleAlignment::taNone;
  // Written to the stream only from version 0x301 on, and as a full integer only from 0x400.
  int32_t TitleOffset = 0;
  // 0 means unassigned; TGlobePresenterStore::Add replaces it with a new ID.
  int32_t PresenterID = 0;
  QString Name;
  // Saved in XML but not in the binary stream.
  bool Hidden = false;
};

class TPointPresenter : public TGlobePresenter {
public:
  TPointPresenter(TCustomGlobe4 *globe, int32_t id);
  QString ClassTypeName() const override { return QStringLiteral("TPointPresenter"); }
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;
  void CopyFrom(const TGlobePresenter &source) override;
  void WriteToStream(TGlobeStreamWriter &writer) const override;
  void ReadFromStream(TGlobeStreamReader &reader) override;
  // Draws nothing for an object that is not a TGeoDataObject.
  void Render(TCustomGlobe4 *globe, TGlobeObject *object, TGlobeObjectStateSet state) override;
  bool HitTest(TCustomGlobe4 *globe, const GlobePoint &point, int32_t tolerance,
               TGlobeObject *object) override;
  void SetPointUnit(TGlobeUnitTypes unit);
  void SetPointSize(int32_t size);
  void SetImageName(const QString &name);
  void SetImage(const QImage &image);
  // The ID of the first point presenter of the store with this look; 0 when none.
  static int32_t FindMatching(const class TGlobePresenterStore &store, const TGlobePen *pen,
                              const TGlobeBrush *brush, const TGlobeFont *pointFont,
                              const TGlobeFont *titleFont, TPointPresenterType type,
                              TGlobeUnitTypes unit, int32_t size, const QString &imageName);

  TGlobePen PointPen;
  TGlobeBrush PointBrush;
  TGlobeFont PointFont;
  // The UTF-16 code of the glyph drawn for ppFontSymbol.
  int16_t SymbolIndex = 0;
  TPointPresenterType PointType = ppCircle;
  TGlobeUnitTypes PointUnit = Pixel;
  int32_t PointSize = 6;
  // 0 means no cap. Otherwise DrawSymbol treats it as screen pixels scaled to the device, and
  // HitTest divides it by the projection scale. The stream records it only when it is positive.
  int32_t MaxPointSize = 0;
  // Loaded from ImageName, or set directly by SetImage with no name kept.
  QImage Image;
  QString ImageName;

private:
  void DrawSymbol(TCustomGlobe4 *globe, const GlobePoint &p, bool selected);
};

class TPolyPresenter : public TGlobePresenter {
public:
  TPolyPresenter(TCustomGlobe4 *globe, int32_t id);
  QString ClassTypeName() const override { return QStringLiteral("TPolyPresenter"); }
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;
  void CopyFrom(const TGlobePresenter &source) override;
  void WriteToStream(TGlobeStreamWriter &writer) const override;
  void ReadFromStream(TGlobeStreamReader &reader) override;
  void Render(TCustomGlobe4 *globe, TGlobeObject *object, TGlobeObjectStateSet state) override;
  static int32_t FindMatching(const class TGlobePresenterStore &store, const TGlobePen *pen,
                              const TGlobeBrush *brush, const TGlobeFont *titleFont);

  TGlobePen PolyPen;
  TGlobeBrush PolyBrush;

protected:
  // Whether the binary stream carries PolyBrush after PolyPen; reader and writer both check it.
  virtual bool WritesBrush() const { return true; }
};

class TPolygonPresenter : public TPolyPresenter {
public:
  TPolygonPresenter(TCustomGlobe4 *globe, int32_t id) : TPolyPresenter(globe, id) {
    Name = QStringLiteral("Polygon Presenter");
  }
  QString ClassTypeName() const override { return QStringLiteral("TPolygonPresenter"); }
  void Render(TCustomGlobe4 *globe, TGlobeObject *object, TGlobeObjectStateSet state) override;
};

class TPolylinePresenter : public TPolyPresenter {
public:
  TPolylinePresenter(TCustomGlobe4 *globe, int32_t id) : TPolyPresenter(globe, id) {
    Name = QStringLiteral("Poly Presenter");
  }
  QString ClassTypeName() const override { return QStringLiteral("TPolylinePresenter"); }
  void Render(TCustomGlobe4 *globe, TGlobeObject *object, TGlobeObjectStateSet state) override;

protected:
  bool WritesBrush() const override { return false; }
};

class TGlobePresenterStore : public TGlobeENVPersistent {
public:
  explicit TGlobePresenterStore(TCustomGlobe4 *globe) : Globe(globe) {}
  ~TGlobePresenterStore() override { Clear(); }
  QString ClassTypeName() const override { return QStringLiteral("TGlobePresenterStore"); }
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;

  // Does no bounds check: i must be in 0..Count()-1.
  TGlobePresenter *Presenters(int i) const { return List[size_t(i)].get(); }
  int Count() const { return int(List.size()); }
  // The presenter's ID; the store takes it unless its ID is already held (then
  // the caller keeps it: the pointer stays owned by the argument).
  int32_t Add(std::unique_ptr<TGlobePresenter> &presenter);
  // For temporaries: a presenter that the store refuses is destroyed when the call returns.
  int32_t Add(std::unique_ptr<TGlobePresenter> &&presenter) { return Add(presenter); }
  TGlobePresenter *Find(int32_t id, bool searchGlobal) const;
  std::unique_ptr<TGlobePresenter> Remove(TGlobePresenter *presenter);
  void Clear();
  void CopyFrom(const TGlobePresenterStore &source);

  // Used for clones and, through Find, for reaching the globe's global presenters.
  TCustomGlobe4 *Globe;
  // Set by each accepted Add and each Remove, and cleared by Clear.
  bool Modified = false;

private:
  std::vector<std::unique_ptr<TGlobePresenter>> List;
};

std::unique_ptr<TGlobePresenter> CreatePresenter(const QString &className, TCustomGlobe4 *globe,
                                                 int32_t id);
void RegisterPresenterClasses();
