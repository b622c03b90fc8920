// Map objects, presenters, the typed stream records, object sources with their
// metadata and the layers.
#include "GlobeTestSupport.h"

#include "globe/objects/Layers.h"
#include "globe/readers/GlobeStream.h"

#include <gtest/gtest.h>

namespace {
constexpr int32_t D = GU_DEGREE;

// A layer of a globe with a plain source holding the objects the test adds.
struct TLayerFixture {
  // Builds a 400 × 300 test globe, passing on whether its drawing is recorded, and one layer on
  // it. X rotation is set to 0 before any test renders.
  explicit TLayerFixture(bool recording = true) : G(400, 300, recording) {
    Layer = new TGlobeLayer(&G.Globe);
    G.Globe.Projection().SetValue(ppXRotation, 0);
  }
  // Gives the object one point in chain 0. AddObject takes the unique_ptr and returns the stored
  // object as a base pointer, which is cast back because the test built a TGeoDataObject.
  TGeoDataObject *AddPoint(int32_t lon, int32_t lat, int32_t presenter, const QString &title = {}) {
    auto o = std::make_unique<TGeoDataObject>(Layer->Source());
    o->Chains.Chain(0)->AddPoint(MakeGlobePoint(lon, lat));
    o->PresenterID = presenter;
    o->Title = title;
    return static_cast<TGeoDataObject *>(Layer->Source()->AddObject(std::move(o)));
  }
  // Corners go south-west, south-east, north-east, north-west, and the ring is closed. `half` is
  // half the side: lon 0 with half 10° spans −10° to 10°.
  TGeoDataObject *AddSquare(int32_t lon, int32_t lat, int32_t half, int32_t presenter) {
    auto o = std::make_unique<TGeoDataObject>(Layer->Source());
    TPointStore *ring = o->Chains.Chain(0);
    ring->AddPoint(MakeGlobePoint(lon - half, lat - half));
    ring->AddPoint(MakeGlobePoint(lon + half, lat - half));
    ring->AddPoint(MakeGlobePoint(lon + half, lat + half));
    ring->AddPoint(MakeGlobePoint(lon - half, lat + half));
    o->SetClosed(true);
    o->PresenterID = presenter;
    return static_cast<TGeoDataObject *>(Layer->Source()->AddObject(std::move(o)));
  }
  TTestGlobe G;
  TGlobeLayer *Layer;
};

TEST(Objects, MERHitTestAcrossTheDateLine) {
  TLayerFixture f;
  // Centred on 180° with a half side of 10°, the square spans 170° to 190°, that is, up to 170°W.
  TGeoDataObject *o = f.AddSquare(180 * D, 0, 10 * D, 0);
  // The square runs from 170°E 20° east.
  EXPECT_EQ(o->GetMER().Left, 170 * D);
  // −175° lies 5° past the date line inside the square, and 175° lies 5° short of it. The test
  // expects different non-zero answers for the two (1 and 2), with 0 meaning no hit.
  EXPECT_EQ(o->MERHitTest(MakeGlobePoint(-175 * D, 0), 0), 1);
  EXPECT_EQ(o->MERHitTest(MakeGlobePoint(175 * D, 0), 0), 2);
  EXPECT_EQ(o->MERHitTest(MakeGlobePoint(0, 0), 0), 0);
  // A hidden object is never hit, even where its rectangle covers the point.
  o->SetHidden(true);
  EXPECT_EQ(o->MERHitTest(MakeGlobePoint(175 * D, 0), 0), 0);
}

TEST(Objects, ABitmapObjectMapsOneTexelToAMinute) {
  TLayerFixture f;
  auto o = std::make_unique<TBitmapObject>(f.Layer->Source());
  // A new bitmap object defaults to 90,000 globe units per texel on both axes.
  EXPECT_EQ(o->GlobeUnitsPerXPixel, 90'000);
  EXPECT_EQ(o->GlobeUnitsPerYPixel, 90'000);
  o->TextureData.LoadFromBytes(MakeBmp8(60, 30, [](int, int) { return 1; }));
  o->Centroid = MakeGlobePoint(10 * D, 20 * D);
  const GRect m = o->GetMER();
  // Expects the left edge at the centroid's longitude and a width of 60 texels × 90,000 = D. The
  // 30 × 90,000 units of latitude end at the centroid's latitude.
  EXPECT_EQ(m, MakeGRect(10 * D, 20 * D - 30 * 90'000, D, 30 * 90'000));
}

TEST(Presenters, StoreIdentifiersAndLookUpOrder) {
  TTestGlobe g;
  TGlobePresenterStore &global = g.Globe.Layers().GlobalPresenters;
  global.Add(std::make_unique<TPointPresenter>(&g.Globe, 99));
  // An ID of 0 asks the store for a new one, one past the highest it holds: 99 gives 100.
  EXPECT_EQ(global.Add(std::make_unique<TPointPresenter>(&g.Globe, 0)), 100);
  auto duplicate = std::unique_ptr<TGlobePresenter>(new TPolyPresenter(&g.Globe, 99));
  const int count = global.Count();
  // The duplicate is passed as an lvalue. A rejected presenter must stay with the caller and leave
  // the count unchanged.
  global.Add(duplicate);
  EXPECT_EQ(global.Count(), count);
  EXPECT_NE(duplicate, nullptr); // the caller keeps it
  // The first presenter with ID 99, the point presenter, is still the one found.
  EXPECT_NE(dynamic_cast<TPointPresenter *>(global.Find(99, false)), nullptr);
  TGlobePresenterStore empty(&g.Globe);
  // An empty store hands out 1 for the first ID of 0.
  EXPECT_EQ(empty.Add(std::make_unique<TPointPresenter>(&g.Globe, 0)), 1);
  global.Add(std::make_unique<TPointPresenter>(&g.Globe, 7));
  auto *layer = new TGlobeLayer(&g.Globe);
  // With its second argument true, a layer's Find falls back to the global store. With it false,
  // only the layer's own presenters are searched.
  EXPECT_NE(layer->Presenters.Find(7, true), nullptr);
  EXPECT_EQ(layer->Presenters.Find(7, false), nullptr);
  layer->Presenters.Add(std::make_unique<TPolyPresenter>(&g.Globe, 7));
  // Once the layer has its own presenter 7, FindPresenter returns it rather than the global one.
  EXPECT_NE(dynamic_cast<TPolyPresenter *>(layer->FindPresenter(7)), nullptr);
}

TEST(Presenters, PointSymbolsAndTheirSizeLimit) {
  TLayerFixture f;
  auto p = std::make_unique<TPointPresenter>(&f.G.Globe, 5);
  TPointPresenter *point = p.get();
  f.Layer->Presenters.Add(std::move(p));
  f.AddPoint(0, 0, 5);
  f.Layer->Render();
  ASSERT_EQ(f.G.Recorder().Count(TRecordedOp::Ellipse), 1);
  TScreenPoint s;
  f.G.Globe.Projection().GlobePointToScreen(MakeGlobePoint(0, 0), s);
  // The default symbol is an ellipse in a 7-pixel box, from 3 pixels before the point to 3 after
  // on each axis.
  EXPECT_EQ(f.G.Recorder().Ops.back().Points,
            (std::vector<TScreenPoint>{{s.X - 3, s.Y - 3}, {s.X + 3, s.Y + 3}}));
  // 10 km symbols stop growing at 8 pixels.
  point->PointUnit = Kilometer;
  point->PointSize = 10;
  point->MaxPointSize = 8;
  // At this scale a 10 km symbol would be wider than 8 pixels, so the test expects MaxPointSize to
  // cap the box width at 8.
  f.G.Globe.Projection().SetScaleFactor(1e-3L);
  f.G.Globe.Projection().SetCenterLongitude(0);
  f.G.Globe.Projection().SetCenterLatitude(0);
  f.G.Recorder().Ops.clear();
  f.Layer->Render();
  ASSERT_EQ(f.G.Recorder().Count(TRecordedOp::Ellipse), 1);
  const auto &pts = f.G.Recorder().Ops.back().Points;
  EXPECT_EQ(pts[1].X - pts[0].X, 8);
  // Anything but point data is not drawn by a point presenter.
  auto bitmap = std::make_unique<TBitmapObject>(f.Layer->Source());
  f.G.Recorder().Ops.clear();
  // Rendering a bitmap object through the point presenter records no operation at all.
  point->Render(&f.G.Globe, bitmap.get(), osVisible);
  EXPECT_TRUE(f.G.Recorder().Ops.empty());
}

TEST(Layers, ZoomUnitsKeepTheDistance) {
  TTestGlobe g;
  auto *layer = new TGlobeLayer(&g.Globe);
  layer->SetZoomMin(100);
  layer->SetZoomUnits(Kilometer);
  // Changing units converts the stored minimum so that the distance stays the same: 100 in the
  // former unit becomes 185 km.
  EXPECT_EQ(layer->ZoomMin, 185);
  // A layer with ZoomMin 10 km is drawn only above 10 km.
  layer->SetZoomMin(10);
  g.Globe.Projection().SetAltitude(DistanceToGlobeUnits(Kilometer, 5));
  // An altitude of 5 km is below the 10 km minimum, so the layer is not visible. At 50 km it is.
  EXPECT_FALSE(layer->IsVisibleAtZoom());
  g.Globe.Projection().SetAltitude(DistanceToGlobeUnits(Kilometer, 50));
  // The altitude reads back exactly as set, so visibility is judged on the value given.
  EXPECT_EQ(g.Globe.Projection().Altitude, DistanceToGlobeUnits(Kilometer, 50));
  EXPECT_TRUE(layer->IsVisibleAtZoom());
}

TEST(Layers, HiddenPresentersTitlesTinyObjectsAndHits) {
  TLayerFixture f;
  auto hidden = std::make_unique<TPolygonPresenter>(&f.G.Globe, 3);
  hidden->Hidden = true;
  f.Layer->Presenters.Add(std::move(hidden));
  TGeoDataObject *square = f.AddSquare(0, 0, 10 * D, 3);
  f.Layer->Render();
  // A hidden presenter draws nothing, but its object is still found by a hit test at (1°, 1°)
  // inside the square.
  EXPECT_TRUE(f.G.Recorder().Ops.empty());
  GlobePoint centre = MakeGlobePoint(D, D);
  EXPECT_EQ(f.Layer->ObjectAtGlobePoint(centre), square);
  // A title with TTitleAlignment::taTopRight and an offset of 4 pixels: 4 right of the centroid,
  // its bottom 4 above it.
  auto titled = std::make_unique<TPointPresenter>(&f.G.Globe, 4);
  titled->TitleAlignment = TTitleAlignment::taTopRight;
  titled->TitleOffset = 4;
  f.Layer->Presenters.Add(std::move(titled));
  f.AddPoint(30 * D, 10 * D, 4, "Town");
  f.G.Recorder().Ops.clear();
  f.Layer->Render();
  TScreenPoint s;
  f.G.Globe.Projection().GlobePointToScreen(MakeGlobePoint(30 * D, 10 * D), s);
  bool found = false;
  for (const auto &op : f.G.Recorder().Ops)
    if (op.Kind == TRecordedOp::TextOut) {
      // With a 4-pixel offset, the text is anchored at x + 4 and y − 4 from the projected
      // centroid.
      EXPECT_EQ(op.Points[0], (TScreenPoint{s.X + 4, s.Y - 4}));
      found = true;
    }
  EXPECT_TRUE(found);
  // A square smaller than two pixels is one grey pixel, and its object is not read.
  f.G.Recorder().Ops.clear();
  f.G.Globe.Projection().SetScaleFactor(1e-9L);
  // A half side of 10 globe units at a scale of 1e-9 projects to far less than two pixels.
  f.AddSquare(-40 * D, 0, 10, 0);
  f.Layer->Render();
  EXPECT_GE(f.G.Recorder().Count(TRecordedOp::Pixel), 1);
}

TEST(Layers, SelectionGoesThroughTheStore) {
  TLayerFixture f;
  // Two squares 2° wide, 20° apart, so no point hits both.
  TGeoDataObject *a = f.AddSquare(0, 0, D, 0), *b = f.AddSquare(20 * D, 0, D, 0);
  int notifications = 0;
  f.G.Globe.OnObjectSelectChange = [&](TCustomGlobe4 *, TGlobeObject *) { ++notifications; };
  TGlobeLayerStore &store = f.G.Globe.Layers();
  store.SelectObject(a);
  EXPECT_TRUE(a->Selected());
  // Selection through the store is single: selecting b clears a.
  store.SelectObject(b);
  EXPECT_FALSE(a->Selected());
  EXPECT_TRUE(b->Selected());
  EXPECT_EQ(store.SelectedCount(), 1);
  store.SelectObject(nullptr);
  EXPECT_EQ(store.SelectedCount(), 0);
  // The three calls change selection four times (a on, a off, b on, b off). The test expects one
  // notification for each.
  EXPECT_EQ(notifications, 4);
  // The upper layer's object wins at a shared point.
  auto *upper = new TGlobeLayer(&f.G.Globe);
  auto top = std::make_unique<TGeoDataObject>(upper->Source());
  TPointStore *ring = top->Chains.Chain(0);
  for (auto [lon, lat] : {std::pair{-2, -2}, {2, -2}, {2, 2}, {-2, 2}})
    ring->AddPoint(MakeGlobePoint(lon * D, lat * D));
  top->SetClosed(true);
  TGlobeObject *topObject = upper->Source()->AddObject(std::move(top));
  // (0.5°, 0.5°) lies inside both a (±1°) and the ±2° square. The layer created later wins.
  EXPECT_EQ(store.ObjectAtGlobePoint(MakeGlobePoint(D / 2, D / 2)), topObject);
  // No layer exists at index 9, and an out-of-range index raises rather than returning null.
  EXPECT_THROW(store.Layers(9), EGlobeException);
}

TEST(Sources, CountsCapacityAndTheEmptyRectangle) {
  TTestGlobe g;
  auto *layer = new TGlobeLayer(&g.Globe);
  TGlobeObjectSource *source = layer->Source();
  // An empty source reports a 1 × 1 rectangle at the origin, not an empty one.
  EXPECT_EQ(source->SourceMER(), MakeGRect(0, 0, 1, 1));
  source->SetCount(0);
  // SetCount(0) first checks that shrinking to nothing is accepted. After growing to 10, the test
  // expects the given capacity.
  source->SetCount(10);
  EXPECT_EQ(source->Capacity(), 265);
  // Slots created by SetCount are placeholders flagged osNew. Index 10, one past the count,
  // raises.
  EXPECT_TRUE(source->GetObjectData(9)->State & osNew);
  EXPECT_THROW(source->GetObjectData(10), EGlobeException);
  // Reading a placeholder the plain source cannot produce raises.
  EXPECT_THROW(source->GetObject(3), EGlobeException);
}

TEST(Sources, TheCacheIsReducedOldestFirst) {
  TLayerFixture f(false);
  // A source that "reads" objects on demand, so they are cached.
  struct TMakingSource : TGlobeObjectSource {
    using TGlobeObjectSource::TGlobeObjectSource;
    // Each read builds a new 50-point chain, shifted by a tenth of a degree per index. This makes
    // the objects distinct and gives them a measurable memory size.
    TGlobeObject *ReadObject(int index, bool) override {
      auto *o = new TGeoDataObject(this);
      for (int i = 0; i < 50; ++i)
        o->Chains.Chain(0)->AddPoint(MakeGlobePoint(index * D / 10 + i, 0));
      return o;
    }
  };
  auto *source = new TMakingSource(&f.G.Globe);
  f.Layer->SetSource(source);
  source->SetCount(40);
  // With CacheCapacity at 0 during the reads, the first recount gives the memory of all 40
  // objects.
  f.G.Globe.CacheCapacity = 0;
  for (int i = 0; i < 40; ++i)
    source->GetObject(i);
  const int64_t all = f.G.Globe.RecountCacheMemory();
  ASSERT_GT(all, 0);
  // Capacity for about half: the cache shrinks to 75 % of it, oldest first.
  f.G.Globe.CacheCapacity = int32_t(all / 2 / 1024);
  f.G.Globe.RecountCacheMemory();
  EXPECT_LE(f.G.Globe.CachedMemory(), int64_t(f.G.Globe.CacheCapacity) * 1024 * 3 / 4 + 2000);
  // The first object read is dropped and the last one read is kept.
  EXPECT_FALSE(source->IsLoaded(0));
  EXPECT_TRUE(source->IsLoaded(39));
}

// Stream records.

TEST(Streams, EncodingsAndCheckedReads) {
  TGlobeStreamWriter w;
  w.WriteBoolean(true);
  w.WriteByte(0x01);
  w.WritePoint(MakeGlobePoint(-135'000, 0), false, true);
  w.WriteShortString(QString());
  // A true Boolean is written as the character 'T'.
  EXPECT_EQ(w.Bytes.at(0), 'T');
  TGlobeMemoryStream stream(w.Bytes);
  TGlobeStreamReader r(stream);
  EXPECT_TRUE(r.ReadBoolean());
  // The 0x01 byte, read as a Boolean, comes back false.
  EXPECT_FALSE(r.ReadBoolean());
  // Written with these flags, −135,000 comes back as −90,000, not as written.
  EXPECT_EQ(r.ReadPoint(false, true).Longitude, -90'000);
  EXPECT_EQ(r.ReadShortString(), QString());
  // Reading an integer with no bytes left raises. The position stays at the end instead of moving
  // past it.
  EXPECT_THROW(r.ReadInteger(), EGlobeException);
  EXPECT_EQ(stream.Position, w.Bytes.size());
}

// Writes with one version and reads back with the same. Presenters are rebuilt with ID 0, so any
// ID seen afterwards came from the stream. Other records are default constructed.
template <class T> std::unique_ptr<T> RoundTrip(TCustomGlobe4 &globe, T &record, uint16_t version) {
  TGlobeStreamWriter w;
  w.Version = version;
  record.WriteToStream(w);
  TGlobeMemoryStream stream(w.Bytes);
  TGlobeStreamReader r(stream);
  r.Version = version;
  std::unique_ptr<T> copy;
  if constexpr (std::is_base_of_v<TGlobePresenter, T>)
    copy = std::make_unique<T>(&globe, 0);
  else
    copy = std::make_unique<T>();
  copy->ReadFromStream(r);
  // Checks that the reader consumed exactly the bytes written, no fewer.
  EXPECT_EQ(stream.Position, w.Bytes.size()) << "record not read to its end";
  return copy;
}

TEST(Streams, PresenterAndAttributeRecordsRoundTripInEveryVersion) {
  TTestGlobe g;
  TPointPresenter point(&g.Globe, 12);
  point.TitleOffset = 4;
  point.TitleAlignment = TTitleAlignment::taBottomLeft;
  point.PointType = ppDiamond;
  point.PointSize = 12;
  point.MaxPointSize = 40;
  point.PointPen.Define(0x123456, psDash, 3, Pixel);
  point.PointBrush.Define(0x00FF00, TGlobeBrushStyle(20));
  point.PointBrush.SetBrushBkColor(0x0000FF);
  point.PointFont.Define("WingDings", 0xFF, fsBold, 450, Pixel, 14);
  auto copy = RoundTrip(g.Globe, point, 0x405);
  EXPECT_EQ(copy->PresenterID, 12);
  EXPECT_EQ(copy->TitleOffset, 4);
  EXPECT_EQ(copy->PointSize, 12);
  EXPECT_EQ(copy->MaxPointSize, 40);
  EXPECT_TRUE(copy->PointPen.Equals(point.PointPen));
  EXPECT_TRUE(copy->PointBrush.Equals(point.PointBrush));
  EXPECT_TRUE(copy->PointFont.Equals(point.PointFont));
  // Older versions: no title offset at 0x300, a one-byte one before 0x400, pens
  // one byte wide in pixels, brushes without their own background colour.
  for (uint16_t version : {uint16_t(0x300), uint16_t(0x3FF)}) {
    TPolygonPresenter poly(&g.Globe, 3);
    poly.TitleOffset = 9;
    poly.PolyPen.Define(0x0000FF, psSolid, 2, Pixel);
    poly.PolyBrush.Define(0x00FF00, bsSolid);
    auto old = RoundTrip(g.Globe, poly, version);
    // Expects no title offset stored at 0x300 (it reads back 0) and one at 0x3FF. The pen width
    // and brush background must still survive.
    EXPECT_EQ(old->TitleOffset, version == 0x300 ? 0 : 9) << version;
    EXPECT_EQ(old->PolyPen.PenWidth, 2);
    EXPECT_EQ(old->PolyBrush.BrushBkColor, old->PolyBrush.BrushColor);
  }
  TPolylinePresenter line(&g.Globe, 4);
  TGlobeStreamWriter w;
  line.WriteToStream(w);
  TGlobeStreamWriter w2;
  TPolyPresenter poly(&g.Globe, 4);
  poly.WriteToStream(w2);
  // The nine-byte difference is the brush record that the polyline presenter leaves out.
  EXPECT_EQ(w2.Bytes.size() - w.Bytes.size(), 9u); // the polyline has no brush
  // A point presenter without a size limit stores its size once.
  TPointPresenter plain(&g.Globe, 1);
  TGlobeStreamWriter w3, w4;
  plain.WriteToStream(w3);
  plain.MaxPointSize = 40;
  plain.WriteToStream(w4);
  // Setting MaxPointSize adds four bytes: the second size.
  EXPECT_EQ(w4.Bytes.size() - w3.Bytes.size(), 4u);
}

TEST(Streams, ObjectRecordsRoundTrip) {
  TLayerFixture f(false);
  TGlobeObjectSource *source = f.Layer->Source();
  TGeoDataObject geo(source);
  geo.Title = "Holed";
  geo.ID = 42;
  geo.GUID = "{1}";
  geo.ZoomMin = 1;
  geo.ZoomMax = 9;
  geo.PresenterID = -2;
  geo.SetClosed(true);
  TPointStore *outer = geo.Chains.Chain(0);
  // The outer ring crosses the date line, from 170°E to 170°W.
  for (auto [lon, lat] : {std::pair{170, 10}, {-170, 10}, {-170, -10}, {170, -10}})
    outer->AddPoint(MakeGlobePoint(lon * D, lat * D));
  TPointStore *fine = geo.Chains.Chain(1);
  // Longitude steps of 1, about 40,000 and about 4,000,000 units test the chain encodings on small
  // and large jumps within one chain.
  fine->AddPoint({1, 2, 0});
  fine->AddPoint({40'000, 3, 0});
  fine->AddPoint({4'000'000, 5, 0});
  TGlobeStreamWriter w;
  geo.WriteToStream(w);
  TGlobeMemoryStream stream(w.Bytes);
  TGlobeStreamReader r(stream);
  TGeoDataObject back(source);
  back.ReadFromStream(r);
  EXPECT_EQ(back.Title, "Holed");
  EXPECT_EQ(back.ID, 42);
  EXPECT_EQ(back.GUID, "{1}");
  EXPECT_EQ(back.ZoomMax, 9);
  EXPECT_EQ(back.PresenterID, -2);
  EXPECT_TRUE(back.Closed());
  ASSERT_EQ(back.Chains.Count(), 2);
  EXPECT_EQ(back.Chains.ChainAt(0)->Data(), outer->Data());
  EXPECT_EQ(back.Chains.ChainAt(1)->Data(), fine->Data());
  // Every cut of the record raises instead of reading past it.
  for (int cut = 0; cut < w.Bytes.size(); ++cut) {
    const QByteArray part = w.Bytes.left(cut);
    TGlobeMemoryStream s(part);
    TGlobeStreamReader rr(s);
    TGeoDataObject o(source);
    EXPECT_THROW(o.ReadFromStream(rr), EGlobeException) << cut;
  }
  // A bitmap object and a point without a chain.
  TBitmapObject bitmap(source);
  bitmap.Centroid = MakeGlobePoint(3, 4);
  bitmap.GlobeUnitsPerYPixel = 1234;
  TGlobeStreamWriter wb;
  bitmap.WriteToStream(wb);
  TGlobeMemoryStream sb(wb.Bytes);
  TGlobeStreamReader rb(sb);
  TBitmapObject bitmapBack(source);
  bitmapBack.ReadFromStream(rb);
  EXPECT_EQ(bitmapBack.GetCentroid(), MakeGlobePoint(3, 4));
  EXPECT_EQ(bitmapBack.GlobeUnitsPerYPixel, 1234);
}

TEST(Streams, ChainMasksChooseCompressionDeltaAndLongCounts) {
  TPointStore whole;
  for (int i = 0; i < 10; ++i)
    whole.AddPoint(MakeGlobePoint(i * 90'000, 0));
  // Ten points one minute (90,000 units) apart are stored compressed and as deltas.
  EXPECT_EQ(TGeoDataObject::ChainMask(whole), sfCompressed | sfDelta);
  TPointStore jump;
  jump.AddPoint(MakeGlobePoint(0, 0));
  jump.AddPoint(MakeGlobePoint(127 * 90'000, 0));
  // A jump of 127 minutes between two points keeps compression but drops the delta flag.
  EXPECT_EQ(TGeoDataObject::ChainMask(jump), sfCompressed);
  TPointStore many;
  many.SetCount(65536);
  for (int i = 0; i < 65536; ++i)
    many.SetPoint(i, MakeGlobePoint(i, i % 7));
  // A long count is needed from 65,536 points; 65,535 still fits without it.
  EXPECT_TRUE(TGeoDataObject::ChainMask(many) & sfLongCount);
  many.SetCount(65535);
  EXPECT_FALSE(TGeoDataObject::ChainMask(many) & sfLongCount);
}
} // namespace
