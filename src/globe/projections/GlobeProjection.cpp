/*
 * Keeps the view of one globe (origin, scale, altitude, rotations, limits and central lines) and
 * owns the projection model that turns globe points into screen points and back. Each setter
 * stores a changed value, then calls Model->PropertyChanged with the property index so the model
 * can rebuild what it derives from it, and then asks the host for a redraw or a scroll-bar update.
 * The conversion methods hand the work to the model, which writes its result into PointBuffer at
 * the slot given; the methods here read slot 0 back. Settings round-trip through an XML element
 * that holds a nested ProjectionModel element.
 */
#include "globe/projections/GlobeProjection.h"

#include "globe/geometry/PointBuffer.h"
#include "globe/readers/GlobeXML.h"

#include <cassert>
#include <cmath>

namespace {
// Ties altitude to scale: SetScaleFactor stores Altitude as 1/(scale·kTan50) and SetAltitude
// inverts it, so a scale of 1e-6 gives an altitude of about 839,100.
const long double kTan50 = std::tan(50.0L * GlobePi / 180);
}

// The host must be non-null. A spherical model is created first so that its extents can size the
// first scale.
TGlobeProjection::TGlobeProjection(TProjectionHost *globe) : Globe(globe) {
  assert(globe && "TGlobeProjection.Create passed nil parent");
  Model = std::make_unique<TSphericalPrj>(this);
  const QSize canvas = globe->SurfaceSize();
  const TModelExtents e = Model->Extents();
  // The smaller of the two ratios fits the whole model extent on the canvas: extents 1000 units
  // square on an 800×600 canvas give min(0.6, 0.8) = 0.6.
  long double s = std::min((long double)canvas.height() / std::abs((long double)e.Bottom - e.Top),
                           (long double)canvas.width() / std::abs((long double)e.Right - e.Left));
  // Uses the same ceiling of 3 that SetScaleFactor keeps. An empty canvas gives a ratio of 0,
  // which is lifted to 1e-10. The value is stored directly, without calling PropertyChanged.
  ScaleFactor = std::clamp(s, 1e-10L, 3.0L);
  XOrigin = canvas.width() / 2;
  YOrigin = canvas.height() / 2;
}

TGlobeProjection::~TGlobeProjection() = default;

// Copies every view field except Globe, so the copy stays with its own host.
void TGlobeProjection::CopyFrom(const TGlobeProjection &source) {
  XOrigin = source.XOrigin;
  YOrigin = source.YOrigin;
  Altitude = source.Altitude;
  XRotation = source.XRotation;
  YRotation = source.YRotation;
  ZRotation = source.ZRotation;
  MaxLatitude = source.MaxLatitude;
  MinLatitude = source.MinLatitude;
  MaxLongitude = source.MaxLongitude;
  MinLongitude = source.MinLongitude;
  MaxZoom = source.MaxZoom;
  MinZoom = source.MinZoom;
  ScaleFactor = source.ScaleFactor;
  CentralMeridian = source.CentralMeridian;
  CentralParallel = source.CentralParallel;
  FirstParallel = source.FirstParallel;
  SecondParallel = source.SecondParallel;
  Spheroid = source.Spheroid;
  XAxisChanges = source.XAxisChanges;
  YAxisChanges = source.YAxisChanges;
  // The model is rebuilt through the class registry with this projection as its owner, so the
  // copy's model reads the copy's fields and not the source's.
  Model = source.Model->Clone(this);
  MeridianSegments = source.MeridianSegments;
  ParallelSegments = source.ParallelSegments;
  ModelFlags = source.ModelFlags;
  BackSidePass = source.BackSidePass;
}

// The constructor first builds a spherical model and a fitted scale; CopyFrom then overwrites all
// of it, including the model.
std::unique_ptr<TGlobeProjection> TGlobeProjection::Clone() const {
  auto copy = std::make_unique<TGlobeProjection>(Globe);
  copy->CopyFrom(*this);
  return copy;
}

// Any index other than ppXOrigin selects YOrigin. An unchanged value returns before the model or
// the host hears of it.
void TGlobeProjection::SetOrigin(int index, int32_t value) {
  int32_t &field = index == ppXOrigin ? XOrigin : YOrigin;
  if (field == value)
    return;
  field = value;
  Model->PropertyChanged(index);
  Globe->RequestRedraw();
}

// Each changed origin notifies the model and redraws through SetOrigin. ProjectionPanned goes out
// only when the point differs, while the scroll bars and a redraw are requested every time.
void TGlobeProjection::SetOrigins(const TScreenPoint &point) {
  if (point.X != XOrigin || point.Y != YOrigin) {
    SetOrigin(ppXOrigin, point.X);
    SetOrigin(ppYOrigin, point.Y);
    Globe->ProjectionPanned(this);
  }
  Globe->UpdateScrollBars();
  Globe->RequestRedraw();
}

// Indexes that have no long double field here (the origins, the axis changes and ppUnused10) read
// as 0.
long double TGlobeProjection::Value(int index) const {
  switch (index) {
  case ppXRotation:
    return XRotation;
  case ppYRotation:
    return YRotation;
  case ppZRotation:
    return ZRotation;
  case ppScaleFactor:
    return ScaleFactor;
  case ppCentralMeridian:
    return CentralMeridian;
  case ppCentralParallel:
    return CentralParallel;
  case ppFirstParallel:
    return FirstParallel;
  case ppSecondParallel:
    return SecondParallel;
  case ppMaxLatitude:
    return MaxLatitude;
  case ppMinLatitude:
    return MinLatitude;
  case ppMaxLongitude:
    return MaxLongitude;
  case ppMinLongitude:
    return MinLongitude;
  case ppMaxZoom:
    return MaxZoom;
  case ppMinZoom:
    return MinZoom;
  default:
    return 0;
  }
}

// The limits are clamped into fixed ranges: latitude limits into ±90, longitude limits into ±180,
// MaxZoom to at most 3 and MinZoom to at least 3e-8. YRotation is normalized, and every other
// field is stored as given.
void TGlobeProjection::SetValue(int index, long double x) {
  long double *field = nullptr;
  long double stored = x;
  switch (index) {
  case ppXRotation:
    field = &XRotation;
    break;
  case ppYRotation:
    field = &YRotation;
    stored = NormalizeDegrees(x);
    break;
  case ppZRotation:
    field = &ZRotation;
    break;
  case ppCentralMeridian:
    field = &CentralMeridian;
    break;
  case ppCentralParallel:
    field = &CentralParallel;
    break;
  case ppFirstParallel:
    field = &FirstParallel;
    break;
  case ppSecondParallel:
    field = &SecondParallel;
    break;
  case ppMaxLatitude:
    field = &MaxLatitude;
    stored = std::min(x, 90.0L);
    break;
  case ppMinLatitude:
    field = &MinLatitude;
    stored = std::max(x, -90.0L);
    break;
  case ppMaxLongitude:
    field = &MaxLongitude;
    stored = std::min(x, 180.0L);
    break;
  case ppMinLongitude:
    field = &MinLongitude;
    stored = std::max(x, -180.0L);
    break;
  case ppMaxZoom:
    field = &MaxZoom;
    stored = std::min(x, 3.0L);
    break;
  case ppMinZoom:
    field = &MinZoom;
    stored = std::max(x, 3e-8L);
    break;
  default:
    break;
  }
  if (field) {
    // The test is against the requested x, not the clamped value. With MaxLatitude at 90, x = 120
    // counts as different, so 90 is stored again and the change is announced.
    if (*field == x)
      return;
    *field = stored;
  }
  // Indexes that have no field here, ppScaleFactor among them, store nothing but still reach the
  // model and trigger a redraw.
  Model->PropertyChanged(index);
  Globe->UpdateScrollBars();
  Globe->RequestRedraw();
}

// Only the model is told; no redraw follows.
void TGlobeProjection::SetXAxisChanges(TXAxisChanges value) {
  if (value == XAxisChanges)
    return;
  XAxisChanges = value;
  Model->PropertyChanged(ppXAxisChanges);
}

void TGlobeProjection::SetYAxisChanges(TYAxisChanges value) {
  if (value == YAxisChanges)
    return;
  YAxisChanges = value;
  Model->PropertyChanged(ppYAxisChanges);
}

// Negative values, and values within 1e-10 of the current scale, are ignored. A scale of zero
// means fit: the origin is centred and the scale is chosen to show the model's whole extent.
void TGlobeProjection::SetScaleFactor(long double x) {
  if (x < 0 || std::fabs(x - ScaleFactor) <= 1e-10L)
    return;
  const QSize canvas = Globe->SurfaceSize();
  const long double w = canvas.width(), h = canvas.height();
  try {
    // Zoom limits apply only when MaxZoom exceeds MinZoom. Both default to 0, so by default no
    // limit is used.
    if (MaxZoom > MinZoom)
      x = std::clamp(x, MinZoom, MaxZoom);
    if (x == 0) {
      SetOrigin(ppXOrigin, GRound(w / 2));
      SetOrigin(ppYOrigin, GRound(h / 2));
      const TModelExtents e = Model->Extents();
      x = std::min(h / std::fabs((long double)e.Bottom - e.Top),
                   w / std::fabs((long double)e.Right - e.Left));
    }
    if (x > 3)
      x = 3;
    // Keeps the canvas's larger side, counted in globe units, within int32. On a 1000-pixel side
    // the smallest allowed scale is 1000/2147483647, about 4.66e-7.
    if (std::max(w, h) / x > 2147483647.0L)
      x = std::max(w, h) / 2147483647.0L;
    if (x != ScaleFactor) {
      const long double old = ScaleFactor;
      // Zooms about the canvas centre by scaling each origin's offset from it. With w = 800,
      // XOrigin = 500, old = 1e-6 and x = 2e-6, the result is 2·100 + 400 = 600. The origins move
      // while ScaleFactor still holds the old value.
      SetOrigin(ppXOrigin, GRound(x * (XOrigin - w / 2) / old + w / 2));
      SetOrigin(ppYOrigin, GRound(x * (YOrigin - h / 2) / old + h / 2));
      Altitude = GRound(1 / (x * kTan50));
      // The view rectangle is the canvas measured in globe units at the new scale.
      Globe->SetViewRectangle(QRect(0, 0, GRound(w / x), GRound(h / x)));
      ScaleFactor = x;
      Model->PropertyChanged(ppScaleFactor);
      Globe->RequestRedraw();
      Globe->ProjectionZoomed(this);
    }
  } catch (...) {
    // A failed step ends the sequence; the bars are brought up to date anyway.
  }
  Globe->UpdateScrollBars();
}

// An altitude of 0 passes a scale of 0, which SetScaleFactor treats as fit-to-canvas.
void TGlobeProjection::SetAltitude(int32_t v) {
  SetScaleFactor(v != 0 ? 1 / (kTan50 * v) : 0);
}

// The flag is stored before the switch, so the final SetProjectionClass sees it set and keeps it,
// because the name is TCartesianPrj. Turning it on makes rotations move the origins rather than
// the central lines, and zeroes those lines.
void TGlobeProjection::SetUseMinMaxLimits(bool value) {
  UseMinMaxLimits = value;
  if (!value)
    return;
  SetYAxisChanges(yaXOrigin);
  SetXAxisChanges(xaYOrigin);
  SetValue(ppCentralMeridian, 0);
  SetValue(ppCentralParallel, 0);
  SetProjectionClass(QStringLiteral("TCartesianPrj"));
}

QString TGlobeProjection::ProjectionClass() const {
  return Model->ClassTypeName();
}

// The name is compared without regard to case, so the same name in different case keeps the
// current model.
void TGlobeProjection::SetProjectionClass(const QString &name) {
  if (name.compare(ProjectionClass(), Qt::CaseInsensitive) == 0)
    return;
  SetModel(
      CreateGlobeClass<TCustomProjectionModel>(name, TGlobeClassFamily::ProjectionModel, this));
  // Choosing any model other than TCartesianPrj clears UseMinMaxLimits.
  if (UseMinMaxLimits && name.compare(QLatin1String("TCartesianPrj"), Qt::CaseInsensitive) != 0)
    UseMinMaxLimits = false;
}

// When the model's class changes, the longitude and latitude under the client-area centre are read
// from PointBuffer[0] right after ScreenToLonLat writes them, before any other projection call can
// overwrite that slot. A null model falls back to a spherical one.
void TGlobeProjection::SetModel(std::unique_ptr<TCustomProjectionModel> model) {
  bool remembered = false;
  int32_t lon = 0, lat = 0;
  if (model && Model && model->ClassTypeName() != Model->ClassTypeName() &&
      Model->ScreenToLonLat(Globe->ClientArea().width() / 2, Globe->ClientArea().height() / 2, 0)) {
    remembered = true;
    lon = PointBuffer[0].X;
    lat = PointBuffer[0].Y;
  }
  Model = model ? std::move(model) : std::make_unique<TSphericalPrj>(this);
  // Indexes 0 to 18 cover every TProjectionProperty, so the new model derives all of its state
  // from the current fields.
  for (int i = 0; i <= 18; ++i)
    Model->PropertyChanged(i);
  // The saved view rectangle is zoomed to again, the origin is put at the client-area centre, and
  // the remembered point is centred there.
  if (remembered) {
    const QRect view = Globe->ViewRectangle();
    Globe->ZoomToRect(MakeGRect(view.left(), view.top(), view.width(), view.height()));
    SetOrigins({Globe->ClientArea().width() / 2, Globe->ClientArea().height() / 2});
    Globe->SetCenter(lon, lat);
  }
  Globe->RequestRedraw();
}

// Returns 2147483647 when the canvas centre is off the map. Otherwise, dividing globe units by
// GU_DEGREE gives degrees.
long double TGlobeProjection::CenterLatitude() const {
  GlobePoint p;
  const QSize c = Globe->SurfaceSize();
  if (!ScreenToGlobePoint(c.width() / 2, c.height() / 2, p))
    return 2147483647;
  return (long double)p.Latitude / GU_DEGREE;
}

long double TGlobeProjection::CenterLongitude() const {
  GlobePoint p;
  const QSize c = Globe->SurfaceSize();
  if (!ScreenToGlobePoint(c.width() / 2, c.height() / 2, p))
    return 2147483647;
  return (long double)p.Longitude / GU_DEGREE;
}

void TGlobeProjection::SetCenterLatitude(long double x) {
  SetOrigin(ppYOrigin, Globe->SurfaceSize().height() / 2);
  // One turn is exact on the globe; a Mercator map moves its origin by the
  // map height of the change, which misses at other latitudes, so the turn is
  // repeated until the latitude is at the centre.
  const int centreY = Globe->SurfaceSize().height() / 2;
  // Makes at most eight turns. The first reads at YOrigin, which the SetOrigin above has just
  // placed on the centre row.
  for (int step = 0; step < 8; ++step) {
    GlobePoint p;
    if (!ScreenToGlobePoint(XOrigin, step == 0 ? YOrigin : centreY, p))
      break;
    const long double miss = (long double)p.Latitude / GU_DEGREE - x;
    // A miss under 1e-4 degrees stops the loop, but only after at least one turn has been made.
    if (step > 0 && std::fabs(miss) < 1e-4L)
      break;
    // Turns by the miss: a centre at 30 and a target of 20 give a miss of 10, so XRotation drops
    // by 10.
    SetValue(ppXRotation, XRotation - miss);
    if (Model->ClassTypeName() == QLatin1String("TSphericalPrj"))
      break;
  }
}

// Works in one step: the origin is centred horizontally, then YRotation shifts by the difference
// between the centre's longitude and x.
void TGlobeProjection::SetCenterLongitude(long double x) {
  SetOrigin(ppXOrigin, Globe->SurfaceSize().width() / 2);
  GlobePoint p;
  ScreenToGlobePoint(XOrigin, YOrigin, p);
  SetValue(ppYRotation, YRotation - ((long double)p.Longitude / GU_DEGREE - x));
}

// Divides dots per inch by pixels per globe unit. At 96 dpi and a scale of 1e-6 this gives
// 96,000,000 globe units per inch; a zero scale gives 0.
int32_t TGlobeProjection::GlobeUnitsPerInch() const {
  return ScaleFactor != 0 ? GRound(Globe->SurfaceResolution() / ScaleFactor) : 0;
}

// The model writes its result into PointBuffer slot 0, which is read back at once.
bool TGlobeProjection::ScreenToGlobePoint(int x, int y, GlobePoint &point) const {
  if (Model->ScreenToLonLat(x, y, 0)) {
    point = MakeGlobePoint(PointBuffer[0].X, PointBuffer[0].Y);
    return true;
  }
  point = {GU_180DEGREE, GU_180DEGREE, 0};
  return false;
}

// The screen point is copied even when the model reports it as not visible.
bool TGlobeProjection::LonLatToScreenPoint(int32_t longitude, int32_t latitude,
                                           TScreenPoint &point) const {
  const bool visible = Model->LonLatToScreen(longitude, latitude, 0);
  point = PointBuffer[0];
  return visible;
}

bool TGlobeProjection::GlobePointToScreen(const GlobePoint &p, TScreenPoint &screen) const {
  const bool visible = Model->PointToScreen(p, 0);
  screen = PointBuffer[0];
  return visible;
}

// Visibility is ignored; only the two computed pixels are compared.
bool SameScreenPixel(const TGlobeProjection &projection, const GlobePoint &a, const GlobePoint &b) {
  TScreenPoint sa, sb;
  projection.GlobePointToScreen(a, sa);
  projection.GlobePointToScreen(b, sb);
  return sa == sb;
}

// Enumerations are written as integers. The model writes its own element, which carries its class
// name.
std::unique_ptr<TGXML_Element> TGlobeProjection::SaveEnvironment() const {
  auto e = std::make_unique<TGXML_Element>();
  e->AddFloatAttribute(QStringLiteral("ScaleFactor"), ScaleFactor);
  e->AddFloatAttribute(QStringLiteral("CentralMeridian"), CentralMeridian);
  e->AddFloatAttribute(QStringLiteral("CentralParallel"), CentralParallel);
  e->AddFloatAttribute(QStringLiteral("FirstParallel"), FirstParallel);
  e->AddFloatAttribute(QStringLiteral("SecondParallel"), SecondParallel);
  e->AddFloatAttribute(QStringLiteral("MaxLatitude"), MaxLatitude);
  e->AddFloatAttribute(QStringLiteral("MaxLongitude"), MaxLongitude);
  e->AddFloatAttribute(QStringLiteral("MaxZoom"), MaxZoom);
  e->AddFloatAttribute(QStringLiteral("MinLatitude"), MinLatitude);
  e->AddFloatAttribute(QStringLiteral("MinLongitude"), MinLongitude);
  e->AddFloatAttribute(QStringLiteral("MinZoom"), MinZoom);
  e->AddIntAttribute(QStringLiteral("Spheroid"), Spheroid);
  e->AddFloatAttribute(QStringLiteral("XRotation"), XRotation);
  e->AddFloatAttribute(QStringLiteral("YRotation"), YRotation);
  e->AddFloatAttribute(QStringLiteral("ZRotation"), ZRotation);
  e->AddIntAttribute(QStringLiteral("XOrigin"), XOrigin);
  e->AddIntAttribute(QStringLiteral("YOrigin"), YOrigin);
  e->AddIntAttribute(QStringLiteral("XAxisChanges"), XAxisChanges);
  e->AddIntAttribute(QStringLiteral("YAxisChanges"), YAxisChanges);
  e->AddElement(QStringLiteral("ProjectionModel"), Model->SaveEnvironment());
  return e;
}

// The model is loaded and installed first, so every later setter notifies the new model. A missing
// attribute falls back to the current value, so the setter sees no change and does nothing.
void TGlobeProjection::LoadEnvironment(const TGXML_Element *element) {
  if (!element)
    return;
  if (const TGXML_Element *m = FindElement(element, QStringLiteral("ProjectionModel"), 0)) {
    const QString cls = AttributeValue(m, QStringLiteral("Class"), ProjectionClass());
    auto model =
        CreateGlobeClass<TCustomProjectionModel>(cls, TGlobeClassFamily::ProjectionModel, this);
    model->LoadEnvironment(m);
    SetModel(std::move(model));
  }
  auto real = [&](const char *name, int index) {
    SetValue(index, AttributeFloat(element, QLatin1String(name), Value(index)));
  };
  // Out-of-range integers are clamped into the enumerations' ranges: 0 to WGS84, and 0 to 2.
  Spheroid = TSpheroid(
      std::clamp(AttributeInt(element, QStringLiteral("Spheroid"), Spheroid), 0, int(WGS84)));
  SetYAxisChanges(TYAxisChanges(
      std::clamp(AttributeInt(element, QStringLiteral("YAxisChanges"), YAxisChanges), 0, 2)));
  SetXAxisChanges(TXAxisChanges(
      std::clamp(AttributeInt(element, QStringLiteral("XAxisChanges"), XAxisChanges), 0, 2)));
  // The scale is set while the old zoom limits are still in force; the loaded limits come after
  // it.
  SetScaleFactor(AttributeFloat(element, QStringLiteral("ScaleFactor"), ScaleFactor));
  real("MaxLatitude", ppMaxLatitude);
  real("MaxLongitude", ppMaxLongitude);
  real("MaxZoom", ppMaxZoom);
  real("MinLatitude", ppMinLatitude);
  real("MinLongitude", ppMinLongitude);
  real("MinZoom", ppMinZoom);
  real("XRotation", ppXRotation);
  real("YRotation", ppYRotation);
  real("ZRotation", ppZRotation);
  // The origins are loaded after the rotations, because in flat models a rotation can move an
  // origin; the stored origins then have the final say.
  SetOrigin(ppXOrigin, AttributeInt(element, QStringLiteral("XOrigin"), XOrigin));
  SetOrigin(ppYOrigin, AttributeInt(element, QStringLiteral("YOrigin"), YOrigin));
  // The central lines come last, because a YRotation change can shift CentralMeridian in a flat
  // model; loading them afterwards restores the saved values.
  real("CentralMeridian", ppCentralMeridian);
  real("CentralParallel", ppCentralParallel);
  real("FirstParallel", ppFirstParallel);
  real("SecondParallel", ppSecondParallel);
}
