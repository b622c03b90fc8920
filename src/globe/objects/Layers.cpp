/*
 * Draws, hit-tests and saves layers, each of which shows the objects of one source through its own
 * presenters first and the source's presenters second, plus a store that stacks layers from bottom
 * to top. A layer's Render walks every entry of its source and works out the entry's draw state
 * (hidden, on screen, tiny) with ObjectStateAt. It then hands the entry to a presenter, to the
 * globe's OnObjectRender hook or to the object itself, and every 256 entries it checks for
 * interrupts and shows progress. Hit tests start at the top layer and the last entry, so the
 * object drawn on top is found first. Layers and sources are linked both ways: SetSource attaches
 * the layer to the new source and detaches it from the old one, which deletes itself when no layer
 * is left.
 */
#include "globe/objects/Layers.h"

#include "globe/canvas/GlobeCanvas.h"
#include "globe/control/GlobeControl.h"
#include "globe/geometry/PointBuffer.h"
#include "globe/readers/GlobeXML.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cassert>
#include <cstdio>

namespace {
// Milliseconds since the first call; the static timer starts on first use, so the first call
// returns about zero.
int64_t MilliTicks() {
  static QElapsedTimer timer;
  if (!timer.isValid())
    timer.start();
  return timer.elapsed();
}
} // namespace

// Reset runs before the globe is notified, and Modified is cleared after that notification, so the
// new layer starts unmodified whatever that call changes.
TGlobeLayer::TGlobeLayer(TCustomGlobe4 *globe) : Globe(globe), Presenters(globe) {
  assert(globe && "TGlobeLayer.Create passed nil Parent");
  Reset();
  Globe->Notify(0, this);
  Modified = false;
}

// The globe gets event 1 before the source is let go; SetSource(nullptr) detaches this layer,
// which deletes the source if this was its last layer.
TGlobeLayer::~TGlobeLayer() {
  Globe->Notify(1, this);
  SetSource(nullptr);
}

// Restores the default settings and drops the source and the layer's own presenters; NoInterrupt
// and StoredName keep their current values.
void TGlobeLayer::Reset() {
  Enabled = Visible = ShowTitles = true;
  Animated = false;
  ZoomMin = ZoomMax = 0;
  ZoomUnits = NauticalMile;
  LayerColorAdjustPercent = 0;
  LayerColorAdjustTarget = 0x808080;
  Modified = false;
  SetSource(nullptr);
  Presenters.Clear();
  Globe->RequestRedraw();
}

// Shared by the boolean setters: an unchanged value neither marks the layer modified nor requests
// a redraw.
void TGlobeLayer::SetFlag(bool &flag, bool value) {
  if (flag == value)
    return;
  flag = value;
  Modified = true;
  Globe->RequestRedraw();
}

// Each limit goes through globe units into the new unit and is rounded, so it keeps about the same
// distance but may shift by rounding. Unlike the flags, no redraw is requested.
void TGlobeLayer::SetZoomUnits(TGlobeUnitTypes unit) {
  if (unit == ZoomUnits)
    return;
  ZoomMin = GRound(GlobeUnitsToDistance(DistanceToGlobeUnits(ZoomUnits, ZoomMin), unit));
  ZoomMax = GRound(GlobeUnitsToDistance(DistanceToGlobeUnits(ZoomUnits, ZoomMax), unit));
  ZoomUnits = unit;
  Modified = true;
}

// Falls back to the source's name and then to the class name when no non-blank name was stored.
QString TGlobeLayer::Name() const {
  const QString name = StoredName.trimmed();
  if (!name.isEmpty())
    return name;
  return ObjectSource ? ObjectSource->Name : ClassTypeName();
}

// Compares with the effective name, so setting the name the layer already shows (for instance its
// source's name) stores nothing and leaves Modified unset.
void TGlobeLayer::SetName(const QString &name) {
  if (name == Name())
    return;
  StoredName = name.trimmed();
  Modified = true;
}

// -1 while the layer belongs to no store.
int TGlobeLayer::Index() const {
  return LayerStore ? LayerStore->IndexOf(this) : -1;
}

// Outside a store nothing happens; MoveLayer ignores a target out of range.
void TGlobeLayer::SetIndex(int index) {
  if (LayerStore)
    LayerStore->MoveLayer(Index(), index);
}

// Attaches to the new source before detaching from the old one, because DetachLayer deletes a
// source left with no layers. Setting the same source again keeps it attached once, since
// AttachLayer skips duplicates and the old source is not detached.
void TGlobeLayer::SetSource(TGlobeObjectSource *source) {
  TGlobeObjectSource *old = ObjectSource;
  ObjectSource = source;
  if (source)
    source->AttachLayer(this);
  if (old && old != source)
    old->DetachLayer(this);
  Globe->RequestRedraw();
}

// Creates an empty base source on first use, so Render and ObjectStateAt always get a non-null
// source.
TGlobeObjectSource *TGlobeLayer::Source() {
  if (!ObjectSource)
    SetSource(new TGlobeObjectSource(Globe));
  return ObjectSource;
}

// The other layer's source is shared, not copied, so both layers stay attached to it. Reset runs
// first, so a source-less s leaves this layer without a source. The colour adjustment keeps its
// reset values. Settings after SetName are assigned directly and do not mark the layer modified.
void TGlobeLayer::CopyFrom(const TGlobeLayer &s) {
  Reset();
  if (s.ObjectSource)
    SetSource(s.ObjectSource);
  Presenters.CopyFrom(s.Presenters);
  Animated = s.Animated;
  Enabled = s.Enabled;
  ShowTitles = s.ShowTitles;
  SetName(s.StoredName);
  NoInterrupt = s.NoInterrupt;
  Visible = s.Visible;
  ZoomUnits = s.ZoomUnits;
  ZoomMin = s.ZoomMin;
  ZoomMax = s.ZoomMax;
}

// Events from the source: 0 shows the layer, 1 hides it, and 2 and 3 (sent when an object is added
// or removed) request a redraw. For 4, an animated layer only invalidates the window while others
// request a redraw. Event 5 is passed on to the globe as event 6.
void TGlobeLayer::Notify(int event, TGlobeObject *object) {
  switch (event) {
  case 0:
    SetVisible(true);
    break;
  case 1:
    SetVisible(false);
    break;
  case 2:
  case 3:
    Globe->RequestRedraw();
    break;
  case 4:
    if (Animated) {
      if (Globe->Window)
        Globe->Window->InvalidateWindow();
    } else {
      Globe->RequestRedraw();
    }
    break;
  case 5:
    Globe->Notify(6, object);
    break;
  default:
    break;
  }
}

// A ZoomMin of 0 or less, or a ZoomMax below 1, means that side has no limit. Otherwise the
// altitude must be above the converted ZoomMin and at most the converted ZoomMax; for example,
// ZoomMin 10 and ZoomMax 100 show the layer from just above 10 up to 100 in those units.
bool TGlobeLayer::IsVisibleAtZoom() const {
  const int32_t altitude = Globe->Projection().Altitude;
  return Visible && (ZoomMin <= 0 || DistanceToGlobeUnits(ZoomUnits, ZoomMin) < altitude) &&
         (ZoomMax < 1 || DistanceToGlobeUnits(ZoomUnits, ZoomMax) >= altitude);
}

// The layer's presenters are searched first, so one of them overrides a source presenter with the
// same ID.
TGlobePresenter *TGlobeLayer::FindPresenter(int32_t id) const {
  if (TGlobePresenter *p = Presenters.Find(id, true))
    return p;
  return ObjectSource ? ObjectSource->Presenters.Find(id, false) : nullptr;
}

// A layer without a source reports the 1x1 rectangle at the origin, the same as an empty source.
GRect TGlobeLayer::GetBounds() {
  return ObjectSource ? ObjectSource->SourceMER() : GRect{0, 0, 1, 1};
}

// Builds the draw state of entry i. An entry not yet loaded (osNew) is read so the object's real
// state is used, and a hidden entry, or one whose MER the model does not show, loses osVisible.
// For a visible entry with a positive MER, osTiny is set when neither side exceeds t, the rounded
// 2 / ScaleFactor; for example, ScaleFactor 0.01 gives t 200, so a 150x180 MER is tiny and a
// 250x10 one is not.
TGlobeObjectStateSet TGlobeLayer::ObjectStateAt(int i) {
  TGlobeObjectSource *source = Source();
  TGlobeObjectStateSet s = source->ObjectState(i);
  // Reading the object can throw EGlobeException for a damaged entry; Render catches it.
  if (s & osNew)
    s = source->GetObject(i)->State;
  if (s & osHidden)
    return TGlobeObjectStateSet(s & ~osVisible);
  TGlobeProjection &p = Globe->Projection();
  const GRect mer = source->ObjectMER(i);
  if (!p.Model->RectVisibility(mer, s))
    return TGlobeObjectStateSet(s & ~osVisible);
  s |= osVisible;
  // A zero scale factor gives t 0, which leaves osTiny as the state already had it.
  const long double t = p.ScaleFactor != 0 ? std::nearbyint(2 / p.ScaleFactor) : 0;
  if (mer.Width > 0 && mer.Height > 0 && t > 0) {
    if (mer.Width / t > 1 || mer.Height / t > 1)
      s &= TGlobeObjectStateSet(~osTiny);
    else
      s |= osTiny;
  }
  return s;
}

// The whole pass is skipped when an interrupt is pending (unless NoInterrupt is set) or the
// altitude is outside the layer's zoom range.
void TGlobeLayer::Render() {
  if (!Globe || (!NoInterrupt && Globe->InterruptRequested) || !IsVisibleAtZoom())
    return;
  TGlobeProjection &p = Globe->Projection();
  TGlobeCanvas &canvas = Globe->GlobeCanvas();
  // On the back-side pass only entries marked osBackFace are drawn, otherwise only osFace ones.
  const TGlobeObjectStateSet face = p.BackSidePass ? osBackFace : osFace;
  canvas.SetColorAdjustPercent(LayerColorAdjustPercent);
  canvas.SetColorAdjustTarget(LayerColorAdjustTarget);
  canvas.ResetState();
  int64_t nextProgress = MilliTicks() + Globe->PeriodicUpdateTime;
  TGlobeObjectSource *source = Source();
  bool invalidMER = false, completed = true;
  // Static, so the limit of 20 failure messages is shared by all layers and all passes for the
  // life of the program.
  static int loggedFailures = 0;
  for (int i = 0; i < source->Count(); ++i) {
    try {
      const TGlobeObjectStateSet s = ObjectStateAt(i);
      // An entry without a valid MER makes a completed pass recompute the source bounds at the
      // end.
      if (!(s & osValidMER))
        invalidMER = true;
      if ((s & osVisible) && (s & face)) {
        // A tiny entry is drawn as one grey pixel at its MER's left-top corner, with no presenter
        // involved; when PointToScreen succeeds, the screen position is read from PointBuffer[0].
        if (s & osTiny) {
          const GRect mer = source->ObjectMER(i);
          if (p.Model->PointToScreen(MakeGlobePoint(mer.Left, mer.Top), 0))
            canvas.SetPixel(PointBuffer[0].X, PointBuffer[0].Y, QColor(0x80, 0x80, 0x80));
        } else {
          TGlobeObject *o = source->GetObject(i);
          // Equal object limits mean no object zoom limit; otherwise the altitude must lie above
          // ZoomMin and at most ZoomMax. These are compared with the altitude as they are, without
          // the unit conversion the layer's limits get.
          if (o->ZoomMin == o->ZoomMax || (o->ZoomMin < p.Altitude && p.Altitude <= o->ZoomMax)) {
            // A found presenter draws the object, or nothing at all if it is hidden. Without one,
            // the globe's OnObjectRender hook is used, then the object's own Render. Titles are
            // drawn only through a visible presenter.
            TGlobePresenter *presenter = FindPresenter(o->PresenterID);
            if (presenter) {
              if (!presenter->Hidden) {
                presenter->Render(Globe, o, s);
                if (ShowTitles)
                  DrawTitle(o, presenter);
              }
            } else if (Globe->OnObjectRender) {
              Globe->OnObjectRender(Globe, o, s);
            } else {
              o->Render(Globe, s);
            }
          }
        }
      }
    } catch (const EGlobeException &e) {
      // A damaged entry is hidden so that it is not read again on every paint.
      if (TGlobeObjectData *entry = source->EntryIfAny(i))
        entry->State = TGlobeObjectStateSet((entry->State & ~osNew) | osHidden | osValidMER);
      if (loggedFailures++ < 20)
        std::fprintf(stderr, "Globe layer %s: object %d not drawn: %s\n", qPrintable(Name()), i,
                     e.what());
    }
    // Checked on entry 0 and every 256th entry after it. This inner check also needs
    // goInterruptable, unlike the check at the start. A progress picture is shown when more than
    // PeriodicUpdateTime milliseconds have passed since the last one.
    if (i % 256 == 0) {
      if (QCoreApplication::closingDown() ||
          (!NoInterrupt && (Globe->GlobeOptions() & goInterruptable) &&
           Globe->InterruptRequested)) {
        completed = false;
        break;
      }
      if (Globe->PeriodicUpdateTime > 0 && MilliTicks() > nextProgress) {
        if (Globe->Window)
          Globe->Window->ShowProgressPicture();
        nextProgress = MilliTicks() + Globe->PeriodicUpdateTime;
      }
    }
  }
  // The returned rectangle is discarded; the call runs ObjectMER over every entry of the source.
  if (completed && invalidMER)
    GetBounds();
}

// BeforeTitle can set handled to take over drawing the title. Titles whose pixel height is below
// the larger of 2 and the globe's MinTextHeight are skipped.
void TGlobeLayer::DrawTitle(TGlobeObject *object, TGlobePresenter *presenter) {
  if (presenter->TitleAlignment == TTitleAlignment::taNone || object->Title.isEmpty())
    return;
  bool handled = false;
  presenter->BeforeTitle(Globe, object, handled);
  if (handled)
    return;
  TGlobeCanvas &canvas = Globe->GlobeCanvas();
  const TGlobeFont &font = presenter->TitleFont;
  const int32_t h = canvas.FontSizeToPixels(font.FontSize, font.FontUnit);
  if (h < std::max(2, Globe->MinTextHeight()))
    return;
  // With a Pixel font the offset is used as pixels; otherwise it is converted from the font unit
  // to globe units and scaled by the projection.
  const int32_t offset = font.FontUnit == Pixel
                             ? presenter->TitleOffset
                             : GRound(Globe->Projection().ScaleFactor *
                                      DistanceToGlobeUnits(font.FontUnit, presenter->TitleOffset));
  // Selected objects get the font's selected form; a font that ends up without a handle draws
  // nothing.
  presenter->TitleFont.ApplyTo(canvas, object->State & osSelected);
  if (!presenter->TitleFont.HasHandle())
    return;
  const GlobePoint c = object->GetCentroid();
  TScreenPoint s;
  // A centroid that does not project to a screen point gets no title.
  if (!Globe->Projection().LonLatToScreenPoint(c.Longitude, c.Latitude, s))
    return;
  int x = s.X, y = s.Y;
  TTextAnchorH ha = taCentreH;
  TTextAnchorV va = taBaseline;
  // The anchor is the text edge nearest the centroid, and the point moves by the offset away from
  // it; for example, taTopLeft anchors the right end and bottom edge and moves the point by
  // -offset on both axes.
  switch (presenter->TitleAlignment) {
  case TTitleAlignment::taCenter:
    break;
  case TTitleAlignment::taLeft:
    ha = taRightEnd;
    x -= offset;
    break;
  case TTitleAlignment::taRight:
    ha = taLeftEnd;
    x += offset;
    break;
  case TTitleAlignment::taTopLeft:
    ha = taRightEnd;
    va = taBottomEdge;
    x -= offset;
    y -= offset;
    break;
  case TTitleAlignment::taTop:
    va = taBottomEdge;
    y -= offset;
    break;
  case TTitleAlignment::taTopRight:
    ha = taLeftEnd;
    va = taBottomEdge;
    x += offset;
    y -= offset;
    break;
  case TTitleAlignment::taBottomLeft:
    ha = taRightEnd;
    va = taTopEdge;
    x -= offset;
    y += offset;
    break;
  case TTitleAlignment::taBottom:
    va = taTopEdge;
    y += offset;
    break;
  case TTitleAlignment::taBottomRight:
    ha = taLeftEnd;
    va = taTopEdge;
    x += offset;
    y += offset;
    break;
  default:
    break;
  }
  canvas.TextOut(x, y, object->Title, ha, va);
}

// Entries are tested from last to first. Only entries whose MER contains the point, or whose MER
// is 0x0, are tested. The tolerance t, the rounded 2 / ScaleFactor, goes to the presenter's
// HitTest or, without a presenter, the object's. The Enabled flag is not checked here.
TGlobeObject *TGlobeLayer::ObjectAtGlobePoint(const GlobePoint &point) {
  if (!IsVisibleAtZoom() || !ObjectSource)
    return nullptr;
  const long double scale = Globe->Projection().ScaleFactor;
  const int32_t t = scale != 0 ? GRound(2 / scale) : 0;
  for (int i = ObjectSource->Count() - 1; i >= 0; --i) {
    const GRect mer = ObjectSource->ObjectMER(i);
    if (!((mer.Width == 0 && mer.Height == 0) || GRectContainsPoint(point, mer)))
      continue;
    // A damaged object is passed over: a click or the cursor over it finds nothing.
    TGlobeObject *o = ObjectSource->ObjectIfReadable(i);
    if (!o)
      continue;
    TGlobePresenter *p = FindPresenter(o->PresenterID);
    if (p ? p->HitTest(Globe, point, t, o) : o->HitTest(point, t))
      return o;
  }
  return nullptr;
}

// Returns nullptr when the screen point does not map onto the globe.
TGlobeObject *TGlobeLayer::ObjectAtScreenPoint(int x, int y) {
  GlobePoint p;
  if (!Globe->Projection().ScreenToGlobePoint(x, y, p))
    return nullptr;
  return ObjectAtGlobePoint(p);
}

// Case-insensitive. With after, the search starts just past that object, and the result is nullptr
// when after is not in this source. Finding after reads every entry before it, so objects may be
// loaded; damaged entries are skipped.
TGlobeObject *TGlobeLayer::FindObjectByTitle(const QString &title, TGlobeObject *after) {
  if (!ObjectSource)
    return nullptr;
  int start = 0;
  if (after) {
    start = -1;
    for (int i = 0; i < ObjectSource->Count(); ++i)
      if (ObjectSource->ObjectIfReadable(i) == after) {
        start = i + 1;
        break;
      }
    if (start < 0)
      return nullptr;
  }
  for (int i = start; i < ObjectSource->Count(); ++i) {
    TGlobeObject *o = ObjectSource->ObjectIfReadable(i);
    if (o && o->Title.compare(title, Qt::CaseInsensitive) == 0)
      return o;
  }
  return nullptr;
}

// Reads entries in order up to the match, so the search can load objects from the source.
TGlobeObject *TGlobeLayer::FindObjectByID(int32_t id) {
  if (!ObjectSource)
    return nullptr;
  for (int i = 0; i < ObjectSource->Count(); ++i)
    if (TGlobeObject *o = ObjectSource->ObjectIfReadable(i); o && o->ID == id)
      return o;
  return nullptr;
}

// Counts from entry states without reading objects; unlike the store's Selected, damaged entries
// are not skipped.
int TGlobeLayer::SelectedCount() {
  if (!ObjectSource)
    return 0;
  int n = 0;
  for (int i = 0; i < ObjectSource->Count(); ++i)
    if (ObjectSource->ObjectState(i) & osSelected)
      ++n;
  return n;
}

// Reset runs first, so a null element leaves the defaults, and attributes absent from the element
// keep the values they have after Reset; the name keeps the stored one. The class named in the
// Objects element picks the source type, and the source is attached before it loads its own
// settings. Modified is cleared last, so a freshly loaded layer counts as unmodified.
void TGlobeLayer::LoadEnvironment(const TGXML_Element *e) {
  Reset();
  if (!e)
    return;
  StoredName = AttributeValue(e, QStringLiteral("Name"), StoredName).trimmed();
  Animated = AttributeBool(e, QStringLiteral("Animated"), Animated);
  Enabled = AttributeBool(e, QStringLiteral("Enabled"), Enabled);
  ShowTitles = AttributeBool(e, QStringLiteral("ShowTitles"), ShowTitles);
  Visible = AttributeBool(e, QStringLiteral("Visible"), Visible);
  ZoomUnits =
      StrToUnits(AttributeValue(e, QStringLiteral("ZoomUnits"), DistanceUnitName(ZoomUnits)));
  ZoomMin = AttributeInt(e, QStringLiteral("ZoomMin"), ZoomMin);
  ZoomMax = AttributeInt(e, QStringLiteral("ZoomMax"), ZoomMax);
  Presenters.LoadEnvironment(FindElement(e, QStringLiteral("Presenters"), 0));
  if (const TGXML_Element *objects = FindElement(e, QStringLiteral("Objects"), 0)) {
    // The layer takes the source from the unique_ptr; from here on the source lives as long as it
    // has attached layers.
    TGlobeObjectSource *source =
        CreateObjectSource(AttributeValue(objects, QStringLiteral("Class"), QString()), Globe)
            .release();
    SetSource(source);
    source->LoadEnvironment(objects);
  }
  Modified = false;
}

// Saves the effective Name(), so a layer shown under its source's name stores that name.
// NoInterrupt and the colour adjustment are not written.
std::unique_ptr<TGXML_Element> TGlobeLayer::SaveEnvironment() const {
  auto e = std::make_unique<TGXML_Element>();
  e->AddAttribute(QStringLiteral("Class"), ClassTypeName());
  e->AddAttribute(QStringLiteral("Name"), Name());
  e->AddBoolAttribute(QStringLiteral("Animated"), Animated);
  e->AddBoolAttribute(QStringLiteral("Enabled"), Enabled);
  e->AddBoolAttribute(QStringLiteral("ShowTitles"), ShowTitles);
  e->AddBoolAttribute(QStringLiteral("Visible"), Visible);
  e->AddAttribute(QStringLiteral("ZoomUnits"), DistanceUnitName(ZoomUnits));
  e->AddIntAttribute(QStringLiteral("ZoomMin"), ZoomMin);
  e->AddIntAttribute(QStringLiteral("ZoomMax"), ZoomMax);
  e->AddElement(QStringLiteral("Presenters"), Presenters.SaveEnvironment());
  if (ObjectSource)
    e->AddElement(QStringLiteral("Objects"), ObjectSource->SaveEnvironment());
  return e;
}

// The layer store.

TGlobeLayerStore::TGlobeLayerStore(TCustomGlobe4 *globe) : Globe(globe), GlobalPresenters(globe) {}

// Clear deletes every layer still in the store.
TGlobeLayerStore::~TGlobeLayerStore() {
  Clear();
}

void TGlobeLayerStore::AddDefaultPresenters() {
  GlobalPresenters.Add(std::make_unique<TPointPresenter>(Globe, -1));
  GlobalPresenters.Add(std::make_unique<TPolyPresenter>(Globe, -2));
}

TGlobeLayer *TGlobeLayerStore::Layers(int i) const {
  if (i < 0 || i >= Count())
    throw EGlobeException(QStringLiteral("TGlobe4.GetLayer: Bad layer index %1").arg(i));
  return List[size_t(i)];
}

// Starts from a default GRect and unions each layer's bounds; a layer without a source adds the
// 1x1 rectangle at the origin.
GRect TGlobeLayerStore::GetBounds() {
  GRect r;
  for (TGlobeLayer *layer : List)
    r = UnionGRect(r, layer->GetBounds());
  return r;
}

// Only shrinks: layers are deleted from the top until n remain, and a larger n adds nothing.
void TGlobeLayerStore::SetCount(int n) {
  while (Count() > std::max(n, 0))
    DeleteLayer(List.back());
}

int TGlobeLayerStore::SelectedCount() {
  int n = 0;
  for (TGlobeLayer *layer : List)
    n += layer->SelectedCount();
  return n;
}

// Counts selected, undamaged entries from the bottom layer up, so n 0 is the first one found; an
// entry that fails to read at the end still returns nullptr.
TGlobeObject *TGlobeLayerStore::Selected(int n) {
  for (TGlobeLayer *layer : List) {
    TGlobeObjectSource *source = layer->SourceIfAny();
    if (!source)
      continue;
    for (int i = 0; i < source->Count(); ++i)
      if ((source->ObjectState(i) & osSelected) && !source->IsDamaged(i) && n-- == 0)
        return source->ObjectIfReadable(i);
  }
  return nullptr;
}

// Passing the object already remembered does nothing. Otherwise every selected entry in every
// layer is read and deselected, then the new object, if any, is selected. Selected entries that
// cannot be read stay selected. The loop walks a copy of the layer list.
void TGlobeLayerStore::SelectObject(TGlobeObject *object) {
  if (object == LastSelected)
    return;
  LastSelected = object;
  for (TGlobeLayer *layer : std::vector<TGlobeLayer *>(List)) {
    TGlobeObjectSource *source = layer->SourceIfAny();
    if (!source)
      continue;
    for (int i = 0; i < source->Count(); ++i)
      if (source->ObjectState(i) & osSelected)
        if (TGlobeObject *o = source->ObjectIfReadable(i))
          o->SetSelected(false);
  }
  if (object)
    object->SetSelected(true);
}

// The store takes ownership: DeleteLayer and Clear delete the layer. It goes on top.
void TGlobeLayerStore::AddLayer(TGlobeLayer *layer) {
  layer->LayerStore = this;
  List.push_back(layer);
  Globe->RequestRedraw();
}

// Removes without deleting, and layer->LayerStore still points at this store afterwards.
void TGlobeLayerStore::RemoveLayer(TGlobeLayer *layer) {
  const auto it = std::find(List.begin(), List.end(), layer);
  if (it == List.end())
    return;
  List.erase(it);
  Globe->RequestRedraw();
}

void TGlobeLayerStore::DeleteLayer(TGlobeLayer *layer) {
  RemoveLayer(layer);
  delete layer;
}

// Both indices must be in range, and to is the final index; for example, layers A, B, C with
// MoveLayer(0, 2) become B, C, A.
void TGlobeLayerStore::MoveLayer(int from, int to) {
  if (from < 0 || from >= Count() || to < 0 || to >= Count())
    return;
  TGlobeLayer *layer = List[size_t(from)];
  List.erase(List.begin() + from);
  List.insert(List.begin() + to, layer);
  Globe->RequestRedraw();
}

int TGlobeLayerStore::IndexOf(const TGlobeLayer *layer) const {
  const auto it = std::find(List.begin(), List.end(), layer);
  return it == List.end() ? -1 : int(it - List.begin());
}

// Compares effective names case-insensitively; the bottom-most match wins.
int TGlobeLayerStore::IndexOfName(const QString &name) const {
  for (int i = 0; i < Count(); ++i)
    if (List[size_t(i)]->Name().compare(name, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

TGlobeLayer *TGlobeLayerStore::LayerByName(const QString &name) const {
  const int i = IndexOfName(name);
  return i < 0 ? nullptr : List[size_t(i)];
}

// Top layer first; unlike ObjectAtScreenPoint, disabled layers are searched too.
TGlobeObject *TGlobeLayerStore::ObjectAtGlobePoint(const GlobePoint &point) {
  for (auto it = List.rbegin(); it != List.rend(); ++it)
    if (TGlobeObject *o = (*it)->ObjectAtGlobePoint(point))
      return o;
  return nullptr;
}

TGlobeObject *TGlobeLayerStore::ObjectAtScreenPoint(int x, int y) {
  for (auto it = List.rbegin(); it != List.rend(); ++it)
    if ((*it)->Enabled && (*it)->Visible)
      if (TGlobeObject *o = (*it)->ObjectAtScreenPoint(x, y))
        return o;
  return nullptr;
}

// Layers are tried from the bottom up, and with after each layer searches only its own source past
// after.
TGlobeObject *TGlobeLayerStore::FindObjectByTitle(const QString &title, TGlobeObject *after) {
  for (TGlobeLayer *layer : List)
    if (TGlobeObject *o = layer->FindObjectByTitle(title, after))
      return o;
  return nullptr;
}

TGlobeObject *TGlobeLayerStore::FindObjectByID(int32_t id) {
  for (TGlobeLayer *layer : List)
    if (TGlobeObject *o = layer->FindObjectByID(id))
      return o;
  return nullptr;
}

// Draws either the animated or the still layers, bottom first, over a copy of the list.
void TGlobeLayerStore::RenderLayers(bool animated) {
  for (TGlobeLayer *layer : std::vector<TGlobeLayer *>(List))
    if (layer->Animated == animated)
      layer->Render();
}

// Clear drops every layer even when e is null; the global presenters are replaced only when e
// exists. The Class attribute of each Layer child is looked up, but each one is built as a plain
// TGlobeLayer and its source is activated. The first layer whose source stays inactive is deleted,
// and loading stops there.
void TGlobeLayerStore::LoadEnvironment(const TGXML_Element *e) {
  Clear();
  if (!e)
    return;
  GlobalPresenters.Clear();
  GlobalPresenters.LoadEnvironment(FindElement(e, QStringLiteral("GlobalPresenters"), 0));
  for (int n = 0;; ++n) {
    const TGXML_Element *child = FindElement(e, QStringLiteral("Layer"), n);
    if (!child)
      break;
    FindGlobeClass(AttributeValue(child, QStringLiteral("Class"), QStringLiteral("TGlobeLayer")),
                   TGlobeClassFamily::Layer);
    auto *layer = new TGlobeLayer(Globe);
    layer->LoadEnvironment(child);
    layer->Source()->SetActive(true);
    if (!layer->Source()->Active()) {
      DeleteLayer(layer);
      break;
    }
  }
}

// Layers are written bottom first, the order LoadEnvironment reads them back.
std::unique_ptr<TGXML_Element> TGlobeLayerStore::SaveEnvironment() const {
  auto e = std::make_unique<TGXML_Element>();
  e->AddElement(QStringLiteral("GlobalPresenters"), GlobalPresenters.SaveEnvironment());
  for (TGlobeLayer *layer : List)
    e->AddElement(QStringLiteral("Layer"), layer->SaveEnvironment());
  return e;
}

namespace {
// Registry factory: owner is cast to the globe.
TGlobeRoot *MakeLayer(void *owner, int) {
  return new TGlobeLayer(static_cast<TCustomGlobe4 *>(owner));
}
} // namespace

void RegisterLayerClasses() {
  RegisterGlobeClass("TGlobeLayer", TGlobeClassFamily::Layer, &MakeLayer);
}
