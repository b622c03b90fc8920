/*
 * Implements how presenters draw, hit-test and persist themselves, and how a store holds them by
 * ID. Each presenter class writes the base fields first and then its own, both to the binary
 * stream (some fields depend on the stream's Version) and to XML attributes and child elements, so
 * reading must keep the same order. Render applies the presenter's pen and brush to the globe
 * canvas and then draws the object's points or chains; the polygon and polyline presenters only
 * set the closed flag before handing over to TPolyPresenter. The store hands out IDs and finds
 * presenters, falling back to the globe's global store. It rebuilds itself from XML through the
 * class registry that RegisterPresenterClasses fills.
 */
#include "globe/objects/Presenters.h"

#include "globe/canvas/GlobeCanvas.h"
#include "globe/control/GlobeControl.h"
#include "globe/objects/GlobeObjects.h"
#include "globe/objects/Layers.h"
#include "globe/readers/GlobeStream.h"
#include "globe/readers/GlobeXML.h"

#include <QDir>
#include <QFileInfo>

#include <cassert>
#include <cmath>

// The globe must not be null because the title font starts as a copy of the globe canvas's text
// font, read right here.
TGlobePresenter::TGlobePresenter(TCustomGlobe4 *globe, int32_t id) : Globe(globe), PresenterID(id) {
  assert(globe && "TGlobePresenter.Create passed nil Globe");
  Name = QStringLiteral("TGlobePresenter");
  TitleFont.CopyFrom(globe->GlobeCanvas().TextFont);
}

// Copies the fields that every presenter has, ID included, but keeps Globe, so a copy stays bound
// to the globe it was made for. Subclasses call this first and then copy their own fields only
// when the source is of their kind.
void TGlobePresenter::CopyFrom(const TGlobePresenter &s) {
  PresenterID = s.PresenterID;
  TitleAlignment = s.TitleAlignment;
  TitleOffset = s.TitleOffset;
  TitleFont.CopyFrom(s.TitleFont);
  Name = s.Name;
  Hidden = s.Hidden;
}

// Makes a new presenter of the same registered class through CreatePresenter, bound to the given
// globe, and copies this one's fields into it. A subclass's own fields come along only as far as
// its CopyFrom override copies them.
std::unique_ptr<TGlobePresenter> TGlobePresenter::Clone(TCustomGlobe4 *globe) const {
  auto copy = CreatePresenter(ClassTypeName(), globe, PresenterID);
  copy->CopyFrom(*this);
  return copy;
}

// Leaves hit testing to the object's own geometry, with the caller's tolerance; the globe argument
// is not used.
bool TGlobePresenter::HitTest(TCustomGlobe4 *, const GlobePoint &point, int32_t tolerance,
                              TGlobeObject *object) {
  return object->HitTest(point, tolerance);
}

// The field order here must match ReadFromStream. TitleOffset depends on the version: a full
// integer from 0x400 on, one signed byte from 0x301 (only the low byte is kept, so 300 becomes
// 44), and nothing before that, so a reader of such a stream keeps its current offset.
void TGlobePresenter::WriteToStream(TGlobeStreamWriter &w) const {
  w.WriteInteger(PresenterID);
  if (w.Version >= 0x400)
    w.WriteInteger(TitleOffset);
  else if (w.Version >= 0x301)
    w.WriteByte(uint8_t(int8_t(TitleOffset)));
  w.WriteShortString(Name);
  w.WriteByte(uint8_t(TitleAlignment));
  TitleFont.WriteToStream(w);
}

// Reads in WriteToStream's order. An alignment byte above taBottomRight is clamped to
// taBottomRight, so even a damaged byte gives a valid enum value.
void TGlobePresenter::ReadFromStream(TGlobeStreamReader &r) {
  PresenterID = r.ReadInteger();
  if (r.Version >= 0x400)
    TitleOffset = r.ReadInteger();
  else if (r.Version >= 0x301)
    TitleOffset = r.ReadShortInt();
  Name = r.ReadShortString();
  TitleAlignment =
      TTitleAlignment(std::min<uint8_t>(r.ReadByte(), uint8_t(TTitleAlignment::taBottomRight)));
  TitleFont.ReadFromStream(r);
}

// A null element changes nothing. Each attribute falls back to the current value when it is
// absent, so a partial element changes only what it names. Alignment is clamped to
// 0..taBottomRight.
void TGlobePresenter::LoadEnvironment(const TGXML_Element *e) {
  if (!e)
    return;
  Name = AttributeValue(e, QStringLiteral("Name"), Name);
  PresenterID = AttributeInt(e, QStringLiteral("PresenterID"), PresenterID);
  TitleAlignment =
      TTitleAlignment(std::clamp(AttributeInt(e, QStringLiteral("Alignment"), int(TitleAlignment)),
                                 0, int(TTitleAlignment::taBottomRight)));
  TitleOffset = AttributeInt(e, QStringLiteral("Offset"), TitleOffset);
  Hidden = AttributeBool(e, QStringLiteral("Hidden"), Hidden);
  TitleFont.LoadEnvironment(FindElement(e, QStringLiteral("TitleFont"), 0));
}

// Writes the class name as the Class attribute so that TGlobePresenterStore::LoadEnvironment can
// create the right subclass again. Subclasses add their own attributes and children to this
// element.
std::unique_ptr<TGXML_Element> TGlobePresenter::SaveEnvironment() const {
  auto e = std::make_unique<TGXML_Element>();
  e->AddAttribute(QStringLiteral("Class"), ClassTypeName());
  e->AddAttribute(QStringLiteral("Name"), Name);
  e->AddIntAttribute(QStringLiteral("PresenterID"), PresenterID);
  e->AddIntAttribute(QStringLiteral("Alignment"), int(TitleAlignment));
  e->AddIntAttribute(QStringLiteral("Offset"), TitleOffset);
  e->AddBoolAttribute(QStringLiteral("Hidden"), Hidden);
  e->AddElement(QStringLiteral("TitleFont"), TitleFont.SaveEnvironment());
  return e;
}

// Point presenters.

TPointPresenter::TPointPresenter(TCustomGlobe4 *globe, int32_t id) : TGlobePresenter(globe, id) {
  Name = QStringLiteral("Point Presenter");
}

// The point fields are copied only when the source is also a point presenter; from any other kind
// only the base fields come over. Image is assigned next to ImageName, so the file is not loaded
// again.
void TPointPresenter::CopyFrom(const TGlobePresenter &source) {
  TGlobePresenter::CopyFrom(source);
  if (const auto *s = dynamic_cast<const TPointPresenter *>(&source)) {
    PointPen.CopyFrom(s->PointPen);
    PointBrush.CopyFrom(s->PointBrush);
    PointFont.CopyFrom(s->PointFont);
    SymbolIndex = s->SymbolIndex;
    PointType = s->PointType;
    PointUnit = s->PointUnit;
    PointSize = s->PointSize;
    MaxPointSize = s->MaxPointSize;
    Image = s->Image;
    ImageName = s->ImageName;
  }
}

// Only font symbols draw with PointFont, so only for them does the font get the new unit. Passing
// the current unit does nothing.
void TPointPresenter::SetPointUnit(TGlobeUnitTypes unit) {
  if (unit == PointUnit)
    return;
  PointUnit = unit;
  if (PointType == ppFontSymbol)
    PointFont.SetFontUnit(unit);
}

// As with the unit: the font size follows only for ppFontSymbol, and passing the current size does
// nothing.
void TPointPresenter::SetPointSize(int32_t size) {
  if (size == PointSize)
    return;
  PointSize = size;
  if (PointType == ppFontSymbol)
    PointFont.SetFontSize(size);
}

// An empty name is ignored and keeps the current image. Otherwise the globe resolves the name.
// When that gives an empty path the image is cleared; otherwise the file is loaded, and a file
// that cannot be read leaves a null image, which DrawSymbol skips.
void TPointPresenter::SetImageName(const QString &name) {
  if (name.isEmpty())
    return;
  ImageName = Globe->ResolveFileName(name);
  if (ImageName.isEmpty())
    Image = QImage();
  else
    Image.load(ImageName);
}

// Clears ImageName, so the stream and XML record no file for an image set this way.
void TPointPresenter::SetImage(const QImage &image) {
  ImageName.clear();
  Image = image;
}

// A MaxPointSize above 0 is marked by writing the size negated and then the maximum, and
// ReadFromStream reads a negative size as that mark. Example: size 8 with maximum 20 writes -8
// then 20; size 8 with no maximum writes only 8.
void TPointPresenter::WriteToStream(TGlobeStreamWriter &w) const {
  TGlobePresenter::WriteToStream(w);
  w.WriteByte(PointType);
  w.WriteByte(PointUnit);
  if (MaxPointSize > 0) {
    w.WriteInteger(-PointSize);
    w.WriteInteger(MaxPointSize);
  } else {
    w.WriteInteger(PointSize);
  }
  w.WriteSmallInt(SymbolIndex);
  w.WriteShortString(ImageName);
  PointPen.WriteToStream(w);
  PointBrush.WriteToStream(w);
  PointFont.WriteToStream(w);
}

// Type and unit bytes that are out of range are clamped to ppTriangleRight and Pixel. INT32_MIN
// cannot be negated, so it becomes INT32_MAX. When the size is not negative, no maximum follows
// and MaxPointSize keeps its current value.
void TPointPresenter::ReadFromStream(TGlobeStreamReader &r) {
  TGlobePresenter::ReadFromStream(r);
  PointType = TPointPresenterType(std::min<uint8_t>(r.ReadByte(), ppTriangleRight));
  PointUnit = TGlobeUnitTypes(std::min<uint8_t>(r.ReadByte(), Pixel));
  const int32_t size = r.ReadInteger();
  if (size < 0) {
    PointSize = size == INT32_MIN ? INT32_MAX : -size;
    MaxPointSize = r.ReadInteger();
  } else {
    PointSize = size;
  }
  SymbolIndex = r.ReadSmallInt();
  // An empty name keeps the current image rather than clearing it.
  const QString image = r.ReadShortString();
  if (!image.isEmpty())
    SetImageName(image);
  PointPen.ReadFromStream(r);
  PointBrush.ReadFromStream(r);
  PointFont.ReadFromStream(r);
}

// As in the base, a missing attribute keeps the current value. The unit is stored by its name
// (DistanceUnitName and StrToUnits) rather than its number, and SymbolIndex is cut down to 16
// bits.
void TPointPresenter::LoadEnvironment(const TGXML_Element *e) {
  if (!e)
    return;
  TGlobePresenter::LoadEnvironment(e);
  PointType = TPointPresenterType(
      std::clamp(AttributeInt(e, QStringLiteral("Type"), PointType), 0, int(ppTriangleRight)));
  PointUnit = StrToUnits(AttributeValue(e, QStringLiteral("Unit"), DistanceUnitName(PointUnit)));
  PointSize = AttributeInt(e, QStringLiteral("Size"), PointSize);
  MaxPointSize = AttributeInt(e, QStringLiteral("MaxSize"), MaxPointSize);
  SymbolIndex = int16_t(AttributeInt(e, QStringLiteral("SymbolIndex"), SymbolIndex));
  const QString image = AttributeValue(e, QStringLiteral("ImageName"), QString());
  if (!image.isEmpty())
    SetImageName(image);
  PointPen.LoadEnvironment(FindElement(e, QStringLiteral("Pen"), 0));
  PointBrush.LoadEnvironment(FindElement(e, QStringLiteral("Brush"), 0));
  PointFont.LoadEnvironment(FindElement(e, QStringLiteral("Font"), 0));
}

// When a data directory is set, ImageName is saved relative to it, with backslashes in the
// directory turned into slashes for QDir. On load, SetImageName resolves the name through the
// globe again.
std::unique_ptr<TGXML_Element> TPointPresenter::SaveEnvironment() const {
  auto e = TGlobePresenter::SaveEnvironment();
  e->AddIntAttribute(QStringLiteral("Type"), PointType);
  e->AddAttribute(QStringLiteral("Unit"), DistanceUnitName(PointUnit));
  e->AddIntAttribute(QStringLiteral("Size"), PointSize);
  e->AddIntAttribute(QStringLiteral("MaxSize"), MaxPointSize);
  e->AddIntAttribute(QStringLiteral("SymbolIndex"), SymbolIndex);
  QString image = ImageName;
  if (!image.isEmpty() && !Globe->DataDirectory().isEmpty())
    image = QDir(QString(Globe->DataDirectory()).replace(QLatin1Char('\\'), QLatin1Char('/')))
                .relativeFilePath(QFileInfo(image).absoluteFilePath());
  e->AddAttribute(QStringLiteral("ImageName"), image);
  e->AddElement(QStringLiteral("Pen"), PointPen.SaveEnvironment());
  e->AddElement(QStringLiteral("Brush"), PointBrush.SaveEnvironment());
  e->AddElement(QStringLiteral("Font"), PointFont.SaveEnvironment());
  return e;
}

// The pen and brush are applied even when the object is not a TGeoDataObject and nothing is drawn.
// Selection comes from the object's own State, not from the state argument. Every point of every
// chain gets a symbol; an object with no points gets one symbol at its centroid.
void TPointPresenter::Render(TCustomGlobe4 *globe, TGlobeObject *object, TGlobeObjectStateSet) {
  const bool selected = object->State & osSelected;
  TGlobeCanvas &canvas = globe->GlobeCanvas();
  PointPen.ApplyTo(canvas, selected);
  PointBrush.ApplyTo(canvas, selected);
  auto *geo = dynamic_cast<TGeoDataObject *>(object);
  if (!geo)
    return;
  bool any = false;
  for (int c = 0; c < geo->Chains.Count(); ++c)
    if (const TPointStore *chain = geo->Chains.ChainAt(c))
      for (const GlobePoint &p : chain->Data()) {
        DrawSymbol(globe, p, selected);
        any = true;
      }
  if (!any)
    DrawSymbol(globe, geo->GetCentroid(), selected);
}

// A point that does not project onto the screen is skipped. The size is PointSize in PointUnit
// converted to pixels. A non-zero MaxPointSize caps it after scaling from screen to device
// resolution: a maximum of 20 with 600 device and 96 screen dpi gives round(20*600/96) = 125
// pixels. Each shape spans x-r..x+r with r as half the size.
void TPointPresenter::DrawSymbol(TCustomGlobe4 *globe, const GlobePoint &p, bool selected) {
  TScreenPoint s;
  if (!globe->Projection().GlobePointToScreen(p, s))
    return;
  TGlobeCanvas &canvas = globe->GlobeCanvas();
  int32_t size = canvas.SizeToPixels(PointSize, PointUnit);
  if (MaxPointSize != 0)
    size = std::min(size, GRound((long double)MaxPointSize * canvas.DeviceResolution /
                                 canvas.ScreenResolution));
  const int r = size / 2, x = s.X, y = s.Y;
  switch (PointType) {
  case ppNone:
    break;
  // The glyph is SymbolIndex taken as a UTF-16 code unit. Half the text extent is rotated by the
  // font angle (tenths of a degree, negated) so that the glyph's centre, not its corner, lands on
  // the point. At angle 0 the text starts at x - w/2, y - h/2.
  case ppFontSymbol: {
    PointFont.ApplyTo(canvas, selected);
    if (!PointFont.HasHandle())
      break;
    const QString ch = QString(QChar(char16_t(uint16_t(SymbolIndex))));
    const QSize extent = canvas.TextExtent(ch);
    const long double a = -(PointFont.FontAngle / 10) * GlobePi / 180;
    const int w2 = extent.width() / 2, h2 = extent.height() / 2;
    canvas.TextOut(x - int(std::trunc(w2 * std::cos(a) - h2 * std::sin(a))),
                   y - int(std::trunc(w2 * std::sin(a) + h2 * std::cos(a))), ch);
    break;
  }
  // The image is r wide on each side of the point and keeps its aspect ratio: a 40x20 image with r
  // 10 gets h = round(20*10/40) = 5, which draws a 20x10 rectangle.
  case ppImage:
    if (!Image.isNull() && Image.width() > 0) {
      const int h = GRound((long double)Image.height() * r / Image.width());
      canvas.DrawImage(QRect(QPoint(x - r, y - h), QPoint(x + r, y + h)), Image);
    }
    break;
  case ppDot:
    // A dot is a single pixel in the pen colour, whatever the size.
    canvas.SetPixel(x, y, ToQColor(PointPen.PenColor));
    break;
  case ppCircle:
    canvas.Ellipse(x - r, y - r, x + r, y + r);
    break;
  case ppSquare:
    canvas.Rectangle(x - r, y - r, x + r, y + r);
    break;
  default: {
    // The other types are polygons inside the square x-r..x+r, y-r..y+r: the diamond joins the
    // four edge midpoints, each triangle uses three points, and the inner default, reached by
    // ppTriangleRight, points right.
    TScreenPoint pts[4];
    int n = 3;
    switch (PointType) {
    case ppDiamond:
      pts[0] = {x, y - r};
      pts[1] = {x + r, y};
      pts[2] = {x, y + r};
      pts[3] = {x - r, y};
      n = 4;
      break;
    case ppTriangleUp:
      pts[0] = {x + r, y + r};
      pts[1] = {x, y - r};
      pts[2] = {x - r, y + r};
      break;
    case ppTriangleDown:
      pts[0] = {x - r, y - r};
      pts[1] = {x, y + r};
      pts[2] = {x + r, y - r};
      break;
    case ppTriangleLeft:
      pts[0] = {x + r, y + r};
      pts[1] = {x - r, y};
      pts[2] = {x + r, y - r};
      break;
    default:
      pts[0] = {x - r, y - r};
      pts[1] = {x + r, y};
      pts[2] = {x - r, y + r};
      break;
    }
    canvas.Polygon(pts, n);
  }
  }
}

// Tests against a square around the centroid, not the symbol's shape, and does not use the
// tolerance argument. The side is PointSize converted to globe units, capped at MaxPointSize
// divided by the projection scale when both are non-zero. Example: a side of 600 units gives h 300
// and a square from the centroid minus 300, 600 units wide. The width is computed in 64 bits and
// clamped to INT32_MAX.
bool TPointPresenter::HitTest(TCustomGlobe4 *globe, const GlobePoint &point, int32_t,
                              TGlobeObject *object) {
  const GlobePoint c = object->GetCentroid();
  int32_t s = globe->GlobeCanvas().ToGlobeUnits(PointUnit, PointSize);
  const long double scale = globe->Projection().ScaleFactor;
  if (MaxPointSize != 0 && scale != 0)
    s = std::min(s, GRound(MaxPointSize / scale));
  const int32_t h = s / 2;
  return GRectContainsPoint(point,
                            {int32_t(int64_t(c.Longitude) - h), int32_t(int64_t(c.Latitude) - h),
                             int32_t(std::min<int64_t>(2LL * h, INT32_MAX)),
                             int32_t(std::min<int64_t>(2LL * h, INT32_MAX))});
}

// A null pen, brush or font matches anything, while a given one must be equal. Type, unit, size
// and image name must match exactly. MaxPointSize, SymbolIndex and the image itself are not
// compared, and only this store is searched, not the global presenters.
int32_t TPointPresenter::FindMatching(const TGlobePresenterStore &store, const TGlobePen *pen,
                                      const TGlobeBrush *brush, const TGlobeFont *pointFont,
                                      const TGlobeFont *titleFont, TPointPresenterType type,
                                      TGlobeUnitTypes unit, int32_t size,
                                      const QString &imageName) {
  for (int i = 0; i < store.Count(); ++i) {
    const auto *p = dynamic_cast<const TPointPresenter *>(store.Presenters(i));
    if (!p || (pen && !p->PointPen.Equals(*pen)) || (brush && !p->PointBrush.Equals(*brush)) ||
        (pointFont && !p->PointFont.Equals(*pointFont)) ||
        (titleFont && !p->TitleFont.Equals(*titleFont)))
      continue;
    if (p->PointType == type && p->PointUnit == unit && p->PointSize == size &&
        p->ImageName == imageName)
      return p->PresenterID;
  }
  return 0;
}

// Line and area presenters.

TPolyPresenter::TPolyPresenter(TCustomGlobe4 *globe, int32_t id) : TGlobePresenter(globe, id) {
  Name = QStringLiteral("Poly Presenter");
}

void TPolyPresenter::CopyFrom(const TGlobePresenter &source) {
  TGlobePresenter::CopyFrom(source);
  // As in the point presenter, the pen and brush are copied only from another poly presenter,
  // subclasses included.
  if (const auto *s = dynamic_cast<const TPolyPresenter *>(&source)) {
    PolyPen.CopyFrom(s->PolyPen);
    PolyBrush.CopyFrom(s->PolyBrush);
  }
}

// The brush follows the pen only when WritesBrush is true. TPolylinePresenter turns it off, so a
// polyline record has no brush bytes and must be read back by the same class to stay in step.
void TPolyPresenter::WriteToStream(TGlobeStreamWriter &w) const {
  TGlobePresenter::WriteToStream(w);
  PolyPen.WriteToStream(w);
  if (WritesBrush())
    PolyBrush.WriteToStream(w);
}

void TPolyPresenter::ReadFromStream(TGlobeStreamReader &r) {
  TGlobePresenter::ReadFromStream(r);
  PolyPen.ReadFromStream(r);
  if (WritesBrush())
    PolyBrush.ReadFromStream(r);
}

void TPolyPresenter::LoadEnvironment(const TGXML_Element *e) {
  if (!e)
    return;
  TGlobePresenter::LoadEnvironment(e);
  PolyPen.LoadEnvironment(FindElement(e, QStringLiteral("Pen"), 0));
  PolyBrush.LoadEnvironment(FindElement(e, QStringLiteral("Brush"), 0));
}

// Unlike the stream, XML always carries both Pen and Brush, for polylines too.
std::unique_ptr<TGXML_Element> TPolyPresenter::SaveEnvironment() const {
  auto e = TGlobePresenter::SaveEnvironment();
  e->AddElement(QStringLiteral("Pen"), PolyPen.SaveEnvironment());
  e->AddElement(QStringLiteral("Brush"), PolyBrush.SaveEnvironment());
  return e;
}

// Non-geographic objects draw nothing, and unlike the point presenter no pen is applied for them.
// Selection comes from the state argument here. The brush is applied only for closed objects, and
// the line width reaches DrawChains in pixels converted from PenWidth in PenUnit.
void TPolyPresenter::Render(TCustomGlobe4 *globe, TGlobeObject *object,
                            TGlobeObjectStateSet state) {
  auto *geo = dynamic_cast<TGeoDataObject *>(object);
  if (!geo)
    return;
  TGlobeCanvas &canvas = globe->GlobeCanvas();
  const bool selected = state & osSelected;
  PolyPen.ApplyTo(canvas, selected);
  if (geo->Closed())
    PolyBrush.ApplyTo(canvas, selected);
  canvas.DrawChains(geo->Chains, state, canvas.SizeToPixels(PolyPen.PenWidth, PolyPen.PenUnit));
}

// Returns the first poly presenter whose given pen, brush and title font are all equal to those
// passed. With all three null it returns the first poly presenter of any kind, polygon and
// polyline presenters included; with no poly presenter in the store it returns 0.
int32_t TPolyPresenter::FindMatching(const TGlobePresenterStore &store, const TGlobePen *pen,
                                     const TGlobeBrush *brush, const TGlobeFont *titleFont) {
  for (int i = 0; i < store.Count(); ++i) {
    const auto *p = dynamic_cast<const TPolyPresenter *>(store.Presenters(i));
    if (!p || (pen && !p->PolyPen.Equals(*pen)) || (brush && !p->PolyBrush.Equals(*brush)) ||
        (titleFont && !p->TitleFont.Equals(*titleFont)))
      continue;
    return p->PresenterID;
  }
  return 0;
}

void TPolygonPresenter::Render(TCustomGlobe4 *globe, TGlobeObject *object,
                               TGlobeObjectStateSet state) {
  // Sets the closed flag on the object itself, so the change remains after this call, and also
  // adds osClosed to the state passed on.
  object->SetClosed(true);
  TPolyPresenter::Render(globe, object, state | osClosed);
}

void TPolylinePresenter::Render(TCustomGlobe4 *globe, TGlobeObject *object,
                                TGlobeObjectStateSet state) {
  // Clears the object's own closed flag and removes osClosed from the state passed on, so no brush
  // is applied.
  object->SetClosed(false);
  TPolyPresenter::Render(globe, object, TGlobeObjectStateSet(state & ~osClosed));
}

// Presenter stores.

int32_t TGlobePresenterStore::Add(std::unique_ptr<TGlobePresenter> &p) {
  // A null presenter gives 0. ID 0 asks for a new ID one above the largest held, so IDs 1, 4 and 2
  // give 5, and IDs freed by removals are not used again. A non-zero ID that is already held is
  // returned with the presenter left to the caller. Every accepted add sets Modified.
  if (!p)
    return 0;
  if (p->PresenterID == 0) {
    int32_t largest = 0;
    for (const auto &q : List)
      largest = std::max(largest, q->PresenterID);
    p->PresenterID = largest + 1;
  } else {
    for (const auto &q : List)
      if (q->PresenterID == p->PresenterID)
        return p->PresenterID;
  }
  const int32_t id = p->PresenterID;
  List.push_back(std::move(p));
  Modified = true;
  return id;
}

// Searches this store first. Only when searchGlobal is set and the globe has a layer store does it
// go on to the global presenters, with searchGlobal false there so that the search goes only one
// level.
TGlobePresenter *TGlobePresenterStore::Find(int32_t id, bool searchGlobal) const {
  for (const auto &p : List)
    if (p->PresenterID == id)
      return p.get();
  if (searchGlobal && Globe && Globe->HasLayerStore())
    return Globe->Layers().GlobalPresenters.Find(id, false);
  return nullptr;
}

// Matches by pointer, not by ID, and hands ownership back to the caller; returns nullptr when the
// presenter is not in this store.
std::unique_ptr<TGlobePresenter> TGlobePresenterStore::Remove(TGlobePresenter *presenter) {
  for (auto it = List.begin(); it != List.end(); ++it)
    if (it->get() == presenter) {
      auto taken = std::move(*it);
      List.erase(it);
      Modified = true;
      return taken;
    }
  return nullptr;
}

// Pops from the back, so presenters are destroyed last to first, and clears Modified because an
// empty store counts as unchanged.
void TGlobePresenterStore::Clear() {
  while (!List.empty())
    List.pop_back();
  Modified = false;
}

// Clones each presenter for this store's globe, keeping its ID. Add sees the IDs in source order,
// so a repeated ID in the source is dropped with its temporary clone.
void TGlobePresenterStore::CopyFrom(const TGlobePresenterStore &source) {
  Clear();
  for (const auto &p : source.List)
    Add(p->Clone(Globe));
}

// Replaces the contents with one presenter for each Presenter child, in order, until FindElement
// finds none. Each is created from its Class attribute with ID 0 and then loads its own
// PresenterID. An ID of 0 in the file gets a new one from Add, and a repeated ID is destroyed with
// p at the end of the loop pass.
void TGlobePresenterStore::LoadEnvironment(const TGXML_Element *e) {
  Clear();
  for (int n = 0;; ++n) {
    const TGXML_Element *child = FindElement(e, QStringLiteral("Presenter"), n);
    if (!child)
      break;
    auto p = CreatePresenter(AttributeValue(child, QStringLiteral("Class"), QString()), Globe, 0);
    p->LoadEnvironment(child);
    Add(p);
  }
}

// Each presenter becomes a Presenter child that carries its Class, which LoadEnvironment needs to
// create it again.
std::unique_ptr<TGXML_Element> TGlobePresenterStore::SaveEnvironment() const {
  auto e = std::make_unique<TGXML_Element>();
  for (const auto &p : List)
    e->AddElement(QStringLiteral("Presenter"), p->SaveEnvironment());
  return e;
}

// Looks the name up in the Presenter family of the registry and builds that class with this globe
// and ID.
std::unique_ptr<TGlobePresenter> CreatePresenter(const QString &className, TCustomGlobe4 *globe,
                                                 int32_t id) {
  return CreateGlobeClass<TGlobePresenter>(className, TGlobeClassFamily::Presenter, globe, id);
}

namespace {
// Registry factory; the owner pointer is cast to the globe.
template <class T> TGlobeRoot *MakePresenter(void *owner, int id) {
  return new T(static_cast<TCustomGlobe4 *>(owner), id);
}
// The base class draws nothing: a presenter of it in a file only hides its
// objects' own drawing.
class TPlainPresenter : public TGlobePresenter {
public:
  using TGlobePresenter::TGlobePresenter;
};
} // namespace

// Binds each class name that SaveEnvironment writes as Class to its factory. The name
// TGlobePresenter builds TPlainPresenter, a concrete subclass that keeps the base behaviour.
void RegisterPresenterClasses() {
  RegisterGlobeClass("TGlobePresenter", TGlobeClassFamily::Presenter,
                     &MakePresenter<TPlainPresenter>);
  RegisterGlobeClass("TPointPresenter", TGlobeClassFamily::Presenter,
                     &MakePresenter<TPointPresenter>);
  RegisterGlobeClass("TPolyPresenter", TGlobeClassFamily::Presenter,
                     &MakePresenter<TPolyPresenter>);
  RegisterGlobeClass("TPolygonPresenter", TGlobeClassFamily::Presenter,
                     &MakePresenter<TPolygonPresenter>);
  RegisterGlobeClass("TPolylinePresenter", TGlobeClassFamily::Presenter,
                     &MakePresenter<TPolylinePresenter>);
}
