/*
 * Implements map objects on top of the per-entry records an object source holds. The base object
 * keeps title, ID, zoom range, presenter and state bits, mirrors presenter, closed and selected
 * changes into the source's entry at its index, and notifies the source's layers through Changed.
 * Point-chain objects derive their rectangle and centroid lazily from their chains and write each
 * chain plainly, minute-compressed or as deltas, chosen per chain. Picture objects place a bitmap
 * with its north-west corner at the centroid, sized by globe units per pixel. Every record begins
 * with the header that ReadHeader and WriteHeader share.
 */
#include "globe/objects/GlobeObjects.h"

#include "globe/canvas/GlobeCanvas.h"
#include "globe/control/GlobeControl.h"
#include "globe/geometry/PointBuffer.h"
#include "globe/objects/Layers.h"
#include "globe/objects/ObjectSource.h"
#include "globe/readers/GlobeStream.h"

void TGlobeObjectData::CopyFrom(const TGlobeObjectData &source) {
  State = source.State;
  StreamFlags = source.StreamFlags;
  Tag = source.Tag;
  Index = source.Index;
  // GetMER is called instead of copying MER, so a derived source recomputes a stale rectangle
  // first. GetMER is not const, hence the cast.
  MER = const_cast<TGlobeObjectData &>(source).GetMER();
  PresenterID = source.PresenterID;
  Value = source.Value;
}

TCustomGlobe4 *TGlobeObject::Globe() const {
  return Source ? Source->Globe : nullptr;
}

void TGlobeObject::CopyFrom(const TGlobeObjectData &source) {
  // A plain entry record has none of the object fields, so only the record part is copied.
  const auto *o = dynamic_cast<const TGlobeObject *>(&source);
  if (!o) {
    TGlobeObjectData::CopyFrom(source);
    return;
  }
  SetPresenterID(o->PresenterID);
  Title = o->Title;
  ID = o->ID;
  Centroid = const_cast<TGlobeObject *>(o)->GetCentroid();
  ZoomMin = o->ZoomMin;
  ZoomMax = o->ZoomMax;
  // Closed and selected go through their setters, so the source entry is updated and the layers
  // are notified.
  SetClosed(o->Closed());
  SetSelected(o->Selected());
}

void TGlobeObject::SetPresenterID(int32_t id) {
  if (id == PresenterID)
    return;
  PresenterID = id;
  // The entry record at this index gets the new presenter too, unless the source holds this very
  // object there.
  if (Source && Index >= 0 && Index < Source->Count() && Source->EntryIfAny(Index) != this)
    Source->SetObjectPresenterID(Index, id);
  Changed();
}

GRect TGlobeObject::GetMER() {
  const GlobePoint c = GetCentroid();
  MER = {c.Longitude, c.Latitude, 0, 0};
  State |= osValidMER;
  return MER;
}

int TGlobeObject::DataSize() const {
  return int(sizeof(*this)) + int(Title.size());
}

GlobePoint TGlobeObject::GetCentroid() {
  return Centroid;
}

void TGlobeObject::SetCentroid(const GlobePoint &p) {
  TCustomGlobe4 *globe = Globe();
  // If the centroid was already known and the new one falls on the same screen pixel, the
  // rectangle stays valid and no notification is sent.
  if (globe && Centroid.Height != kCentroidUnknown &&
      SameScreenPixel(globe->Projection(), p, Centroid)) {
    Centroid = p;
    return;
  }
  Centroid = p;
  State &= TGlobeObjectStateSet(~osValidMER);
  Changed();
}

void TGlobeObject::Changed() {
  State |= osRedraw;
  if (Source)
    Source->NotifyLayers(4, this);
}

void TGlobeObject::Render(TCustomGlobe4 *, TGlobeObjectStateSet) {}

void TGlobeObject::SelectionChanged() {
  if (Source && Index >= 0 && Index < Source->Count()) {
    if (TGlobeObjectData *entry = Source->EntryIfAny(Index); entry && entry != this)
      entry->State = TGlobeObjectStateSet((entry->State & ~osSelected) | (State & osSelected));
    Source->NotifyLayers(5, this);
  }
}

bool TGlobeObject::HitTest(const GlobePoint &, int32_t) {
  return false;
}

int TGlobeObject::MERHitTest(const GlobePoint &p, int32_t t) {
  if (Hidden())
    return 0;
  const GRect m = GetMER();
  // The latitude band is widened by the tolerance on both sides.
  if (!(int64_t(m.Top) - t <= p.Latitude && p.Latitude < int64_t(m.Top) + m.Height + t))
    return 0;
  // With tolerance 0, a rectangle starting at 170° and 20° wide reaches 190°. A point at 175° then
  // gives 2, and one between -180° and the wrapped east edge gives 1. A rectangle ending at or
  // before 180° yields only 3 or 0.
  const int64_t east = int64_t(m.Left) + m.Width + t;
  if (east <= GU_180DEGREE)
    return int64_t(m.Left) - t <= p.Longitude && p.Longitude < east ? 3 : 0;
  if (int64_t(m.Left) - t <= p.Longitude && p.Longitude < GU_180DEGREE)
    return 2;
  if (-GU_180DEGREE <= p.Longitude && p.Longitude < WrapLongitude(east))
    return 1;
  return 0;
}

TGlobeObject *TGlobeObject::Clone() {
  // The raw pointer is kept before ownership moves into the source; without a source, ownership
  // passes to the caller. Fields are copied only after the object has joined the source.
  auto made = CreateGlobeClass<TGlobeObject>(ClassTypeName(), TGlobeClassFamily::Object, Source);
  TGlobeObject *copy = made.get();
  if (Source)
    Source->AddObject(std::move(made));
  else
    made.release();
  copy->CopyFrom(*this);
  return copy;
}

void TGlobeObject::SetClosed(bool value) {
  if (value == Closed())
    return;
  State = value ? (State | osClosed) : (State & ~osClosed);
  if (Source && Index >= 0 && Index < Source->Count())
    if (TGlobeObjectData *entry = Source->EntryIfAny(Index); entry && entry != this)
      entry->State = TGlobeObjectStateSet((entry->State & ~osClosed) | (State & osClosed));
  Changed();
}

void TGlobeObject::SetHidden(bool value) {
  if (value == Hidden())
    return;
  State = value ? (State | osHidden) : (State & ~osHidden);
  State |= osRedraw;
  Changed();
}

void TGlobeObject::SetSelected(bool value) {
  if (value == Selected())
    return;
  State = value ? (State | osSelected) : (State & ~osSelected);
  SelectionChanged();
  Changed();
}

uint16_t TGlobeObject::ReadHeader(TGlobeStreamReader &r) {
  // Field order is mask, title, ID, GUID, zoom pair, presenter, the same order WriteHeader uses.
  // The closed bit comes from the mask and overrides any earlier state.
  const uint16_t mask = uint16_t(r.ReadSmallInt());
  if (mask & sfTitle)
    Title = r.ReadShortString();
  if (mask & sfID)
    ID = r.ReadInteger();
  if (mask & sfGUID)
    GUID = r.ReadShortString();
  if (mask & sfZoom) {
    ZoomMin = r.ReadInteger();
    ZoomMax = r.ReadInteger();
  }
  PresenterID = r.ReadSmallInt();
  if (mask & sfClosed)
    State |= osClosed;
  else
    State &= TGlobeObjectStateSet(~osClosed);
  StreamFlags = mask;
  return mask;
}

void TGlobeObject::WriteHeader(TGlobeStreamWriter &w, uint16_t subclassMask) {
  // Optional fields present when the record was read are written again even if now empty or zero,
  // and nonempty fields are added. Subclass bits join the same mask, which is kept in StreamFlags.
  uint16_t keep = StreamFlags & (sfTitle | sfID | sfGUID | sfZoom);
  if (!Title.isEmpty())
    keep |= sfTitle;
  if (ID != 0)
    keep |= sfID;
  if (!GUID.isEmpty())
    keep |= sfGUID;
  if (ZoomMin != ZoomMax)
    keep |= sfZoom;
  uint16_t mask = uint16_t(keep | subclassMask);
  if (Closed())
    mask |= sfClosed;
  StreamFlags = mask;
  w.WriteSmallInt(int16_t(mask));
  if (mask & sfTitle)
    w.WriteShortString(Title);
  if (mask & sfID)
    w.WriteInteger(ID);
  if (mask & sfGUID)
    w.WriteShortString(GUID);
  if (mask & sfZoom) {
    w.WriteInteger(ZoomMin);
    w.WriteInteger(ZoomMax);
  }
  w.WriteSmallInt(int16_t(PresenterID));
}

void TGlobeObject::WriteToStream(TGlobeStreamWriter &w) {
  WriteHeader(w, 0);
}

void TGlobeObject::ReadFromStream(TGlobeStreamReader &r) {
  ReadHeader(r);
}

// Point chains.

void TGeoDataObject::CopyFrom(const TGlobeObjectData &source) {
  TGlobeObject::CopyFrom(source);
  if (const auto *o = dynamic_cast<const TGeoDataObject *>(&source)) {
    // Chains are deep-copied with Clone after the height flag. Empty source slots are skipped.
    Chains.SetCount(0);
    Chains.SetStoreHeight(o->Chains.StoreHeight());
    for (int c = 0; c < o->Chains.Count(); ++c)
      if (const TPointStore *chain = o->Chains.ChainAt(c))
        Chains.SetChain(c, chain->Clone());
  }
}

GRect TGeoDataObject::GetMER() {
  // The valid bit is set before computing. With no points in the first chain, the rectangle
  // collapses to the centroid with zero size.
  if (!(State & osValidMER)) {
    State |= osValidMER;
    const TPointStore *first = Chains.ChainAt(0);
    if (!first || first->Count() == 0) {
      const GlobePoint c = GetCentroid();
      MER = {c.Longitude, c.Latitude, 0, 0};
    } else {
      MER = Chains.Bounds();
    }
  }
  return MER;
}

int TGeoDataObject::DataSize() const {
  int size = TGlobeObject::DataSize();
  for (int c = 0; c < Chains.Count(); ++c)
    if (const TPointStore *chain = Chains.ChainAt(c))
      size += chain->MemorySize();
  return size;
}

GlobePoint TGeoDataObject::GetCentroid() {
  // kCentroidUnknown in Height marks a centroid not yet computed; the chains' centroid is then
  // cached.
  if (Centroid.Height == kCentroidUnknown) {
    GlobePoint c;
    Chains.Centroid(c);
    Centroid = c;
  }
  return Centroid;
}

void TGeoDataObject::SetCentroid(const GlobePoint &p) {
  const GlobePoint old = GetCentroid();
  // Every point is shifted by the difference, so the whole object moves with its centroid.
  for (int c = 0; c < Chains.Count(); ++c)
    if (TPointStore *chain = Chains.ChainAt(c))
      chain->OffsetPoints(p.Longitude - old.Longitude, p.Latitude - old.Latitude,
                          p.Height - old.Height);
  TGlobeObject::SetCentroid(p);
}

void TGeoDataObject::Changed() {
  TGlobeObject::Changed();
  // Geometry may have changed, so the rectangle is marked stale and cached 3D points are dropped.
  State &= TGlobeObjectStateSet(~osValidMER);
  for (int c = 0; c < Chains.Count(); ++c)
    if (TPointStore *chain = Chains.ChainAt(c))
      chain->Discard3DPoints();
}

uint16_t TGeoDataObject::ChainMask(TPointStore &chain) {
  // Compression stays on only while every coordinate is a whole multiple of GU_MINUTE. Height is
  // stored if any point has a nonzero height.
  uint16_t mask = sfCompressed;
  for (int i = chain.Count() - 1; i >= 0; --i) {
    const GlobePoint p = chain.GetPoint(i);
    if (p.Height != 0)
      mask |= sfHeight;
    if (p.Longitude % GU_MINUTE || p.Latitude % GU_MINUTE)
      mask &= uint16_t(~sfCompressed);
    // Walking from the end, a point equal to its successor is deleted. Indices 0 and 1 are never
    // dropped.
    if (i >= 2 && i + 1 < chain.Count() && p == chain.GetPoint(i + 1))
      chain.DeletePoint(i);
  }
  const bool height = mask & sfHeight;
  const int64_t unit = (mask & sfCompressed) ? GU_MINUTE : 1;
  const int64_t escape = (mask & sfCompressed) ? 127 : 32767;
  // The first point counts 8 bytes, or 12 with height. Each later point counts 4 or 6 when every
  // delta is below the escape value, otherwise 10 or 14 for the marker plus a full point. Three
  // close points without height give 8 + 4 + 4 = 16 < 24, so sfDelta is set.
  int64_t size = height ? 12 : 8;
  for (int i = 1; i < chain.Count(); ++i) {
    const GlobePoint a = chain.GetPoint(i - 1), b = chain.GetPoint(i);
    const int64_t dl = (int64_t(b.Longitude) - a.Longitude) / unit;
    const int64_t dt = (int64_t(b.Latitude) - a.Latitude) / unit;
    const int64_t dh = (int64_t(b.Height) - a.Height) / unit;
    const bool small =
        std::llabs(dl) < escape && std::llabs(dt) < escape && (!height || std::llabs(dh) < escape);
    size += small ? (height ? 6 : 4) : (height ? 14 : 10);
  }
  if (size < int64_t(height ? 12 : 8) * chain.Count())
    mask |= sfDelta;
  if (chain.Count() > 65535)
    mask |= sfLongCount;
  return mask;
}

namespace {
void WriteChain(TGlobeStreamWriter &w, const TPointStore &chain, uint16_t mask) {
  const bool compressed = mask & sfCompressed, height = mask & sfHeight;
  // The count is written as a word, or as an integer when sfLongCount is set (above 65535 points);
  // ReadChain reads it back the same way.
  if (mask & sfLongCount)
    w.WriteInteger(chain.Count());
  else
    w.WriteWord(uint16_t(chain.Count()));
  if (!(mask & sfDelta)) {
    for (const GlobePoint &p : chain.Data())
      w.WritePoint(p, height, compressed);
    return;
  }
  const int64_t unit = compressed ? GU_MINUTE : 1, escape = compressed ? 127 : 32767;
  bool first = true;
  int64_t run[3] = {0, 0, 0};
  for (const GlobePoint &p : chain.Data()) {
    const int64_t cur[3] = {p.Longitude / unit, p.Latitude / unit, p.Height / unit};
    if (!first) {
      const int64_t d[3] = {cur[0] - run[0], cur[1] - run[1], cur[2] - run[2]};
      const int parts = height ? 3 : 2;
      bool small = true;
      // A delta equal to the escape value is not small, so the reader can always tell the escape
      // marker apart from a delta.
      for (int k = 0; k < parts; ++k)
        small = small && std::llabs(d[k]) < escape;
      if (small) {
        for (int k = 0; k < parts; ++k)
          compressed ? w.WriteByte(uint8_t(int8_t(d[k]))) : w.WriteSmallInt(int16_t(d[k]));
        std::copy(cur, cur + 3, run);
        continue;
      }
      // For a large step, the escape marker precedes a full point, which also resets the running
      // position.
      compressed ? w.WriteByte(uint8_t(escape)) : w.WriteSmallInt(int16_t(escape));
    }
    w.WritePoint(p, height, compressed);
    std::copy(cur, cur + 3, run);
    first = false;
  }
}

void ReadChain(TGlobeStreamReader &r, TPointStore &chain, uint16_t mask) {
  const bool compressed = mask & sfCompressed, height = mask & sfHeight, delta = mask & sfDelta;
  // Only the 32-bit count can be negative.
  int64_t n = (mask & sfLongCount) ? int64_t(r.ReadInteger()) : int64_t(r.ReadWord());
  if (n < 0)
    throw EGlobeException(QStringLiteral("Invalid point count %1").arg(n));
  // Every point takes at least this many bytes: checked before anything is made.
  const int parts = height ? 3 : 2;
  const int64_t least = delta ? (compressed ? 1 : 2) * parts : (compressed ? 2 : 4) * parts;
  // The first point is full size and each later one takes at least the smallest delta size. For
  // example, 100 compressed delta points without height need 99 * 2 + 4 = 202 bytes before the
  // chain is sized.
  r.RequireBytes(n > 0 ? (n - 1) * least + (compressed ? 2 : 4) * parts : 0);
  chain.SetStoreHeight(height);
  chain.SetCount(int(n));
  const int64_t unit = compressed ? GU_MINUTE : 1, escape = compressed ? 127 : 32767;
  int64_t run[3] = {0, 0, 0};
  for (int64_t i = 0; i < n; ++i) {
    GlobePoint p;
    bool full = !delta || i == 0;
    int64_t d0 = 0;
    if (!full) {
      // Only the first delta part is read before deciding: if it equals the escape value, a full
      // point follows instead.
      d0 = compressed ? int64_t(r.ReadShortInt()) : int64_t(r.ReadSmallInt());
      full = d0 == escape;
    }
    if (full) {
      p = r.ReadPoint(height, compressed);
      run[0] = p.Longitude / unit;
      run[1] = p.Latitude / unit;
      run[2] = p.Height / unit;
    } else {
      run[0] += d0;
      for (int k = 1; k < parts; ++k)
        run[k] += compressed ? int64_t(r.ReadShortInt()) : int64_t(r.ReadSmallInt());
      // Accumulated deltas are scaled back and clamped so the 32-bit conversions cannot overflow.
      // Longitude is then wrapped.
      p = MakeGlobePointH(
          WrapLongitude(std::clamp<int64_t>(run[0] * unit, -2'916'000'000LL, 2'916'000'000LL)),
          int32_t(std::clamp<int64_t>(run[1] * unit, INT32_MIN, INT32_MAX)),
          int32_t(std::clamp<int64_t>(run[2] * unit, INT32_MIN, INT32_MAX)));
    }
    chain.SetPoint(int(i), p);
  }
}
} // namespace

void TGeoDataObject::WriteToStream(TGlobeStreamWriter &w) {
  std::vector<uint16_t> masks;
  for (int c = 0; c < Chains.Count(); ++c)
    masks.push_back(ChainMask(*Chains.Chain(c)));
  uint16_t mask = 0;
  // Without chains the record carries only the centroid. Otherwise the first chain's mask is
  // merged into the header; sfMultiChain adds a chain count and a mask before each later chain.
  if (masks.empty())
    mask = sfNoChain;
  else
    mask = uint16_t(masks[0] | (masks.size() > 1 ? sfMultiChain : 0));
  WriteHeader(w, mask);
  if (masks.empty()) {
    // The centroid is written plain and without height. The no-chain mask has neither bit set, so
    // ReadFromStream reads it back the same way.
    w.WritePoint(GetCentroid(), false, false);
    return;
  }
  if (masks.size() > 1)
    w.WriteWord(uint16_t(masks.size()));
  for (size_t c = 0; c < masks.size(); ++c) {
    if (c > 0)
      w.WriteSmallInt(int16_t(masks[c]));
    WriteChain(w, *Chains.ChainAt(int(c)), masks[c]);
  }
}

void TGeoDataObject::ReadFromStream(TGlobeStreamReader &r) {
  const uint16_t mask = ReadHeader(r);
  Chains.SetCount(0);
  // The centroid is reset so it is recomputed from the chains just read.
  Centroid = {0, 0, kCentroidUnknown};
  State &= TGlobeObjectStateSet(~osValidMER);
  if (mask & sfNoChain) {
    GlobePoint p = r.ReadPoint(mask & sfHeight, mask & sfCompressed);
    Centroid = p;
    return;
  }
  const int chains = (mask & sfMultiChain) ? int(r.ReadWord()) : 1;
  // Each chain needs at least two bytes, checked before any chain is created.
  r.RequireBytes(int64_t(chains) * 2);
  uint16_t chainMask = mask;
  bool heights = false;
  for (int c = 0; c < chains; ++c) {
    if (c > 0)
      chainMask = uint16_t(r.ReadSmallInt());
    TPointStore *chain = Chains.Chain(c);
    ReadChain(r, *chain, chainMask);
    heights = heights || (chainMask & sfHeight);
  }
  // Heights in any chain make the whole store keep heights.
  if (heights)
    Chains.SetStoreHeight(true);
}

void TGeoDataObject::Render(TCustomGlobe4 *globe, TGlobeObjectStateSet state) {
  TGlobeCanvas &canvas = globe->GlobeCanvas();
  const bool selected = state & osSelected;
  canvas.GlobePen.ApplyTo(canvas, selected);
  if (Closed())
    canvas.GlobeBrush.ApplyTo(canvas, selected);
  if (Chains.Count() >= 1) {
    canvas.DrawChains(Chains, state, canvas.GlobePen.PenWidth);
    return;
  }
  TScreenPoint s;
  // Without chains the object is drawn as a circle of radius 2 pixels around the centroid, and
  // only if the centroid projects onto the screen.
  if (globe->Projection().GlobePointToScreen(GetCentroid(), s))
    canvas.Ellipse(s.X - 2, s.Y - 2, s.X + 2, s.Y + 2);
}

bool TGeoDataObject::HitTest(const GlobePoint &p, int32_t t) {
  // The rectangle test rejects misses early. Its part code is passed on to the polygon test.
  const int c = MERHitTest(p, t);
  if (c == 0)
    return false;
  if (Chains.Count() == 0)
    return true;
  for (int i = 0; i < Chains.Count(); ++i) {
    const TPointStore *chain = Chains.ChainAt(i);
    if (!chain)
      continue;
    if (Closed() ? chain->PointInPolygon(p.Longitude, p.Latitude, c)
                 : chain->PointOnPolyline(p.Longitude, p.Latitude, t))
      return true;
  }
  return false;
}

// Pictures.

void TBitmapObject::CopyFrom(const TGlobeObjectData &source) {
  TGlobeObject::CopyFrom(source);
  if (const auto *o = dynamic_cast<const TBitmapObject *>(&source)) {
    // Setters are used so the rectangle is invalidated and the picture reloaded. TransparentIndex
    // is set before SetBMPFilename, which copies it into the texture.
    SetGlobeUnitsPerXPixel(o->GlobeUnitsPerXPixel);
    SetGlobeUnitsPerYPixel(o->GlobeUnitsPerYPixel);
    TransparentIndex = o->TransparentIndex;
    SetBMPFilename(o->BMPFilename);
  }
}

GRect TBitmapObject::GetMER() {
  if (!(State & osValidMER)) {
    State |= osValidMER;
    if (TextureData.HasTexture()) {
      const GlobePoint c = GetCentroid();
      // Extents are pixel counts times globe units per pixel, clamped to 0..INT32_MAX: 12 bytes
      // per row at GU_MINUTE spans 12 minutes. The centroid is the north-west corner, and the
      // rectangle extends south.
      const int32_t w = int32_t(
          std::clamp<int64_t>(int64_t(TextureData.RowBytes()) * GlobeUnitsPerXPixel, 0, INT32_MAX));
      const int32_t h = int32_t(std::clamp<int64_t>(
          int64_t(TextureData.ImageHeight()) * GlobeUnitsPerYPixel, 0, INT32_MAX));
      MER = {c.Longitude, int32_t(int64_t(c.Latitude) - h), w, h};
      // Tie points follow the rectangle so the texture maps onto it. The east corner is wrapped
      // when the picture crosses 180°.
      TextureData.SetTiePoint(c.Longitude, c.Latitude, 0, 0);
      TextureData.SetTiePoint(WrapLongitude(int64_t(c.Longitude) + w),
                              int32_t(int64_t(c.Latitude) - h), 1, 1);
    }
  }
  return MER;
}

void TBitmapObject::SetBMPFilename(const QString &name) {
  TCustomGlobe4 *globe = Globe();
  // The name is resolved through the globe when one is attached. An empty result stops before
  // loading, and LoadFromFile throws for anything but a 256-colour bitmap.
  const QString resolved = globe ? globe->ResolveFileName(name) : name;
  BMPFilename = resolved;
  if (resolved.isEmpty())
    return;
  TextureData.LoadFromFile(resolved);
  TextureData.TransparentIndex = TransparentIndex;
  // Title defaults to the name as given, not the resolved one.
  if (Title.isEmpty())
    Title = name;
  Changed();
}

void TBitmapObject::SetGlobeUnitsPerXPixel(int32_t v) {
  GlobeUnitsPerXPixel = v;
  State &= TGlobeObjectStateSet(~osValidMER);
  Changed();
}

void TBitmapObject::SetGlobeUnitsPerYPixel(int32_t v) {
  GlobeUnitsPerYPixel = v;
  State &= TGlobeObjectStateSet(~osValidMER);
  Changed();
}

void TBitmapObject::SetTransparentColor(QRgb colour) {
  // The index is -1 when the colour is missing from the palette or no picture is loaded.
  TransparentIndex = TextureData.PaletteIndex(colour);
  TextureData.TransparentIndex = TransparentIndex;
}

void TBitmapObject::WriteToStream(TGlobeStreamWriter &w) {
  WriteHeader(w, 0);
  // Field order must match ReadFromStream: centroid longitude and latitude, units per X and Y
  // pixel, transparent index, file name.
  const GlobePoint c = GetCentroid();
  w.WriteInteger(c.Longitude);
  w.WriteInteger(c.Latitude);
  w.WriteInteger(GlobeUnitsPerXPixel);
  w.WriteInteger(GlobeUnitsPerYPixel);
  w.WriteInteger(TransparentIndex);
  w.WriteShortString(BMPFilename);
}

void TBitmapObject::ReadFromStream(TGlobeStreamReader &r) {
  ReadHeader(r);
  const int32_t lon = r.ReadInteger(), lat = r.ReadInteger();
  Centroid = MakeGlobePoint(lon, lat);
  // Fields are assigned directly, without the setters' notifications. The file is loaded last, so
  // TransparentIndex already holds the value read.
  GlobeUnitsPerXPixel = r.ReadInteger();
  GlobeUnitsPerYPixel = r.ReadInteger();
  TransparentIndex = r.ReadInteger();
  const QString name = r.ReadShortString();
  State &= TGlobeObjectStateSet(~osValidMER);
  try {
    SetBMPFilename(name);
  } catch (const EGlobeException &) {
    // A picture that is not a 256-colour bitmap leaves the object without one.
    TextureData.Clear();
  }
}

void TBitmapObject::Render(TCustomGlobe4 *globe, TGlobeObjectStateSet) {
  // GetMER runs first so the texture's tie points match the current position and size.
  GetMER();
  globe->GlobeCanvas().DrawTexture(TextureData);
}

bool TBitmapObject::HitTest(const GlobePoint &p, int32_t t) {
  return MERHitTest(p, t) > 0;
}

namespace {
// The owner is taken as the object source; the integer argument is ignored.
template <class T> TGlobeRoot *MakeObject(void *owner, int) {
  return new T(static_cast<TGlobeObjectSource *>(owner));
}
} // namespace

void RegisterObjectClasses() {
  RegisterGlobeClass("TGeoDataObject", TGlobeClassFamily::Object, &MakeObject<TGeoDataObject>);
  RegisterGlobeClass("TBitmapObject", TGlobeClassFamily::Object, &MakeObject<TBitmapObject>);
}
