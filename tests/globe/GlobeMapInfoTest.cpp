// MapInfo interchange files (".MIF" with ".MID") as globe layers.
#include "GlobeTestSupport.h"

#include "globe/control/LayerFiles.h"
#include "globe/objects/Layers.h"
#include "globe/readers/MIFReader.h"

#include "globe/readers/SHPReader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
constexpr int32_t D = GU_DEGREE;

// This is the CoordSys line the reader accepts; every coordinate in these tests is longitude then
// latitude in degrees.
const char *const LatLong = "CoordSys Earth Projection 1, 104\n";

// Writes a ".MIF" and, unless withMid is false, a ".MID" into a temporary directory that is
// removed with the object. It then opens them as a layer on its own 400 × 300 test globe.
struct TMapInfoLayer {
  explicit TMapInfoLayer(const QByteArray &mif, const QByteArray &mid = {}, bool withMid = true)
      : G(400, 300) {
    Path = Dir.path() + "/shapes.MIF";
    Write(Path, mif);
    if (withMid)
      Write(Dir.path() + "/shapes.MID", mid);
  }
  // Truncates any earlier content, so a second write replaces the file; failures to open or write
  // are not reported.
  static void Write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
  }
  // Attaches a new MIF reader to a new layer on the given globe and sets the file name before
  // activating it. Passing another globe opens the same files a second, independent time.
  TGlobeMIFReader *Open(TTestGlobe &g) {
    auto *layer = new TGlobeLayer(&g.Globe);
    auto *reader = new TGlobeMIFReader(&g.Globe);
    layer->SetSource(reader);
    reader->SetFileName(Path);
    reader->SetActive(true);
    return reader;
  }
  TGlobeMIFReader *Open() { return Open(G); }
  // Objects come back as the base type and are cast to geographic objects.
  TGeoDataObject *Object(TGlobeMIFReader *r, int i) {
    return static_cast<TGeoDataObject *>(r->GetObject(i));
  }
  // Finds the object's presenter by its PresenterID among the reader's presenters.
  TGlobePresenter *PresenterOf(TGlobeMIFReader *r, int i) {
    return r->Presenters.Find(r->GetObject(i)->PresenterID, false);
  }
  QTemporaryDir Dir;
  QString Path;
  TTestGlobe G;
};

// Builds a header for a two-column table (Name, Pop) with a comma delimiter and the accepted
// CoordSys. The version is a parameter because it changes how Pline counts are read.
QByteArray Header(int version = 300) {
  return "Version " + QByteArray::number(version) +
         "\nCharset \"WindowsLatin1\"\nDelimiter \",\"\n" + LatLong +
         "Columns 2\n  Name Char(20)\n  Pop Integer\nData\n\n";
}
} // namespace

TEST(MapInfo, TextReaderLineEnds) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/t.txt";
  // CR, LF and CR LF all end a line, also when CR and LF lie in different blocks.
  TMapInfoLayer::Write(path, "one\rtwo\r\nthree\nlast");
  TGlobeTextReader r(path);
  r.SetBufferSize(4); // "one\r" fills the first block; "two\r" the second
  EXPECT_EQ(r.ReadLine(), "one");
  EXPECT_EQ(r.ReadLine(), "two");
  // LineStart is the file offset where the last line began: "two" starts after the four bytes of
  // "one\r".
  EXPECT_EQ(r.LineStart, 4);
  EXPECT_EQ(r.ReadLine(), "three");
  EXPECT_FALSE(r.Eof);
  EXPECT_EQ(r.ReadLine(), "last"); // a last line without its end is returned whole
  EXPECT_TRUE(r.Eof);
  // A file ending in a line end gives one more, empty line.
  TMapInfoLayer::Write(path, "a\r\n");
  TGlobeTextReader s(path);
  EXPECT_EQ(s.ReadLine(), "a");
  EXPECT_FALSE(s.Eof);
  EXPECT_EQ(s.ReadLine(), "");
  EXPECT_TRUE(s.Eof);
  // Seeking back and an empty file.
  s.Seek(1);
  EXPECT_FALSE(s.Eof);
  EXPECT_EQ(s.ReadLine(), "");
  TMapInfoLayer::Write(path, "");
  TGlobeTextReader e(path);
  // An empty file is at its end from the start and reads as one empty line.
  EXPECT_TRUE(e.Eof);
  EXPECT_EQ(e.ReadLine(), "");
}

TEST(MapInfo, ColoursPensAndBrushes) {
  // The input is taken as 0xRRGGBB and the result has red and blue swapped. So 0x123456 becomes
  // 0x563412, and pure red, 16711680, becomes 255.
  EXPECT_EQ(MapInfoColor(16711680), 255u); // red
  EXPECT_EQ(MapInfoColor(0x00FF00), 0x00FF00u);
  EXPECT_EQ(MapInfoColor(0x123456), 0x563412u);
  struct {
    int Pattern;
    TPenStyle Style;
  } pens[] = {{1, psClear},  {2, psSolid},    {3, psDash},        {9, psDash},
              {13, psDot},   {16, psDashDot}, {20, psDashDotDot}, {77, psInsideFrame},
              {17, psSolid}, {78, psSolid}};
  // Each listed pattern maps to its pen style, and 17 and 78 give solid.
  for (auto c : pens)
    EXPECT_EQ(MapInfoPenStyle(c.Pattern), c.Style) << c.Pattern;
  // Brush 1 is clear and 2 is solid. Patterns 12 and 68 map to styles 36 and 57, and 69 and -1
  // fall back to solid.
  EXPECT_EQ(MapInfoBrushStyle(2), bsSolid);
  EXPECT_EQ(MapInfoBrushStyle(1), bsClear);
  EXPECT_EQ(MapInfoBrushStyle(12), TGlobeBrushStyle(36));
  EXPECT_EQ(MapInfoBrushStyle(68), TGlobeBrushStyle(57));
  EXPECT_EQ(MapInfoBrushStyle(69), bsSolid);
  EXPECT_EQ(MapInfoBrushStyle(-1), bsSolid);
  // A trailing separator adds no empty field, but an empty field between two separators is kept.
  EXPECT_EQ(SplitAtSeparator("a,b,", ','), QStringList({"a", "b"}));
  EXPECT_EQ(SplitAtSeparator("a,,b", ','), QStringList({"a", "", "b"}));
  EXPECT_EQ(SplitAtSeparator("ab", ','), QStringList({"ab"}));
}

// There are seven objects but only six ".MID" lines, so the last object keeps a default title.
TEST(MapInfo, ObjectsTitlesAndClauses) {
  const QByteArray mif =
      Header(300) + "Point 10 20\n    Symbol (35,0,12)\n"
                    "Line 1 2 3 4\n    Pen (2,2,16711680)\n"
                    "Region 2\n  3\n0 0\n1 0\n1 1\n  2\n5 5\n6 6\n"
                    "    Pen (1,1,0)\n    Brush (2,65280)\n    Center 0.5 0.5\n"
                    "Pline Multiple 2\n  2\n0 0\n1 1\n  2\n2 2\n3 3\n    Pen (x,5,0)\n    Smooth\n"
                    "Pline 3\n0 0\n1 1\n2 2\n"
                    "Pline\n 2\n7 7\n8 8\n"
                    "Region 1\n 3\n0 0\n2 0\n2 2\n    Brush (12,0,16777215)\n";
  const QByteArray mid =
      "\"Alpha\",1\n\"Beta\",2\n\"Gamma\",3\n\"Delta\",4\n\"Eps\",5\n\"Zeta\",6\n";
  TMapInfoLayer layer(mif, mid);
  TGlobeMIFReader *r = layer.Open();
  ASSERT_EQ(r->Count(), 7);
  EXPECT_EQ(r->Version(), 300);
  EXPECT_EQ(r->MIDDelimiter, ",");
  EXPECT_EQ(r->MIFCoordSys, "CoordSys Earth Projection 1, 104");
  // Column names are stored as name=type.
  EXPECT_EQ(r->MIDColumnNames, QStringList({"Name=Char(20)", "Pop=Integer"}));

  TGeoDataObject *point = layer.Object(r, 0);
  EXPECT_EQ(point->GetCentroid(), MakeGlobePoint(10 * D, 20 * D));
  EXPECT_EQ(point->Title, "\"Alpha\",1"); // the whole record, delimiters and quotes included
  EXPECT_NE(dynamic_cast<TPointPresenter *>(layer.PresenterOf(r, 0)), nullptr);

  TGeoDataObject *line = layer.Object(r, 1);
  ASSERT_EQ(line->Chains.Count(), 1);
  EXPECT_EQ(line->Chains.ChainAt(0)->GetPoint(1), MakeGlobePoint(3 * D, 4 * D));
  auto *linePresenter = dynamic_cast<TPolylinePresenter *>(layer.PresenterOf(r, 1));
  ASSERT_NE(linePresenter, nullptr);
  EXPECT_EQ(linePresenter->PolyPen.PenColor, 255u);
  EXPECT_EQ(linePresenter->PolyPen.PenStyle, psSolid);
  // Pen (2,2,16711680) gives width 2, pattern 2 as solid, and red stored as 255.
  EXPECT_EQ(linePresenter->PolyPen.PenWidth, 2);

  TGeoDataObject *region = layer.Object(r, 2);
  // A region is closed and keeps both of its chains, three points and then two.
  EXPECT_TRUE(region->Closed());
  ASSERT_EQ(region->Chains.Count(), 2);
  EXPECT_EQ(region->Chains.ChainAt(0)->Count(), 3);
  EXPECT_EQ(region->Chains.ChainAt(1)->Count(), 2);
  auto *area = dynamic_cast<TPolygonPresenter *>(layer.PresenterOf(r, 2));
  ASSERT_NE(area, nullptr);
  // Pen pattern 1 clears the outline, and Brush (2,65280) gives a solid green fill.
  EXPECT_EQ(area->PolyPen.PenStyle, psClear);
  EXPECT_EQ(area->PolyBrush.BrushStyle, bsSolid);
  EXPECT_EQ(area->PolyBrush.BrushColor, 0x00FF00u);

  TGeoDataObject *multiple = layer.Object(r, 3);
  ASSERT_EQ(multiple->Chains.Count(), 2);
  EXPECT_EQ(multiple->Chains.ChainAt(1)->GetPoint(1), MakeGlobePoint(3 * D, 3 * D));
  auto *dashed = dynamic_cast<TPolylinePresenter *>(layer.PresenterOf(r, 3));
  ASSERT_NE(dashed, nullptr);
  EXPECT_EQ(dashed->PolyPen.PenWidth, 1); // a width that is not a number
  EXPECT_EQ(dashed->PolyPen.PenStyle, psDash);
  EXPECT_EQ(layer.Object(r, 4)->Chains.ChainAt(0)->Count(), 3);
  EXPECT_EQ(layer.Object(r, 5)->Chains.ChainAt(0)->Count(), 2); // the count on the next line
  EXPECT_EQ(layer.Object(r, 5)->Title, "\"Zeta\",6");
  // More objects than attribute lines: the default titles.
  EXPECT_EQ(layer.Object(r, 6)->Title, "New Polygon");
  // A brush clause without a background keeps the one before it; with one it sets it.
  auto *hatched = dynamic_cast<TPolygonPresenter *>(layer.PresenterOf(r, 6));
  ASSERT_NE(hatched, nullptr);
  // Brush pattern 12 maps to style 36, and its background 16777215 sets white. The region before
  // it had no background in its brush and kept 0.
  EXPECT_EQ(int(hatched->PolyBrush.BrushStyle), 36);
  EXPECT_EQ(hatched->PolyBrush.BrushBkColor, 0xFFFFFFu);
  EXPECT_EQ(area->PolyBrush.BrushBkColor, 0u);
}

// Each case has one object and no ".MID"; Chains lists the expected point count of each chain.
// Versions 1 and 300 read "Pline 3" as three points in one chain.
TEST(MapInfo, PlineFormsByVersion) {
  struct {
    int Version;
    const char *Object;
    std::vector<int> Chains;
  } cases[] = {
      {1, "Pline 3\n0 0\n1 1\n2 2\n", {3}},
      {300, "Pline 3\n0 0\n1 1\n2 2\n", {3}},
      {300, "Pline Multiple 2\n 1\n0 0\n 2\n1 1\n2 2\n", {1, 2}},
      {300, "Pline\n 2\n0 0\n1 1\n", {2}},
      {450, "Pline 2\n 1\n0 0\n 2\n1 1\n2 2\n", {1, 2}}, // other versions: a section count
  };
  for (const auto &c : cases) {
    TMapInfoLayer layer(Header(c.Version) + c.Object, {}, false);
    TGlobeMIFReader *r = layer.Open();
    ASSERT_EQ(r->Count(), 1) << c.Object;
    TGeoDataObject *o = layer.Object(r, 0);
    ASSERT_EQ(o->Chains.Count(), int(c.Chains.size())) << c.Version << " " << c.Object;
    for (size_t k = 0; k < c.Chains.size(); ++k)
      EXPECT_EQ(o->Chains.ChainAt(int(k))->Count(), c.Chains[k]) << c.Object;
    EXPECT_EQ(o->Title, "New Polyline"); // no attribute file
  }
}

// The title takes the quoted string, with its "\n" escape turned into a space. The centroid is the
// box's first corner, (10°, 20°).
TEST(MapInfo, TextWithFontAngleAndJustify) {
  const QByteArray mif = Header() +
                         "Text\n    \"Hello\\nWorld\"\n    10 20 11 22\n"
                         "    Font (\"Arial\",0,12,0)\n    Angle 45\n    Justify Center\n"
                         "Point 1 1\n";
  TMapInfoLayer layer(mif, "\"t\"\n\"p\"\n");
  TGlobeMIFReader *r = layer.Open();
  ASSERT_EQ(r->Count(), 2);
  TGeoDataObject *text = layer.Object(r, 0);
  EXPECT_EQ(text->Title, "Hello World");
  EXPECT_EQ(text->GetCentroid(), MakeGlobePoint(10 * D, 20 * D));
  auto *presenter = dynamic_cast<TPointPresenter *>(layer.PresenterOf(r, 0));
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(presenter->TitleFont.FontUnit, Meter);
  // The size is minus the box height in globe units: 22 - 20 = 2°, times 5,400,000. The angle is
  // kept in tenths, so 45° becomes 450.
  EXPECT_EQ(presenter->TitleFont.FontSize, -2 * D); // -10,800,000
  EXPECT_EQ(presenter->TitleFont.FontAngle, 450);
  EXPECT_EQ(presenter->TitleFont.FontName, "Arial");
  EXPECT_EQ(presenter->PointFont.FontSize, 9);
  // The line after Justify was the next object: still indexed, and a text
  // takes an attribute line without handing it on.
  EXPECT_EQ(layer.Object(r, 1)->Title, "\"p\"");
}

// A non-Earth system raises, and so does a file without a CoordSys line; the message is checked
// word for word.
TEST(MapInfo, CoordinateSystemsAndLineEnds) {
  // Only longitude and latitude tables.
  const QByteArray nonEarth = "Version 300\nCoordSys NonEarth Units \"m\"\nData\nPoint 1 1\n";
  TMapInfoLayer bad(nonEarth);
  EXPECT_THROW(bad.Open(), EGlobeException);
  TMapInfoLayer none("Version 300\nData\nPoint 1 1\n");
  try {
    none.Open();
    FAIL() << "no CoordSys line was accepted";
  } catch (const EGlobeException &e) {
    EXPECT_STREQ(e.what(), "MIF Import only supports Lat/Long tables.");
  }
  // CR-only line ends read like CR LF.
  QByteArray crOnly = Header() + "Point 5 6\nLine 0 0 1 1\n";
  crOnly.replace('\n', '\r');
  TMapInfoLayer cr(crOnly, "\"a\"\r\"b\"\r");
  TGlobeMIFReader *r = cr.Open();
  ASSERT_EQ(r->Count(), 2);
  EXPECT_EQ(cr.Object(r, 0)->GetCentroid(), MakeGlobePoint(5 * D, 6 * D));
  EXPECT_EQ(cr.Object(r, 1)->Title, "\"b\"");
}

TEST(MapInfo, ObjectsNotDrawnKeepTheTitlesPaired) {
  // An arc between two regions takes its own attribute line, so the second
  // region keeps its title; so do the parts of a collection, which share one.
  const QByteArray mif = Header() +
                         "Region 1\n 3\n0 0\n1 0\n1 1\n"
                         "Arc 0 0 1 1\n 0 90\n"
                         "Region 1\n 3\n2 2\n3 2\n3 3\n"
                         "Collection 2\n Region 1\n 3\n0 0\n1 0\n1 1\n Pline 2\n0 0\n1 1\n"
                         "Point 9 9\n";
  const QByteArray mid = "first\narc\nsecond\ncollection\npoint\n";
  TMapInfoLayer layer(mif, mid);
  TGlobeMIFReader *r = layer.Open();
  // Five objects result: the arc counts as none and the collection as two.
  ASSERT_EQ(r->Count(), 5);
  EXPECT_EQ(layer.Object(r, 0)->Title, "first");
  EXPECT_EQ(layer.Object(r, 1)->Title, "second");
  EXPECT_EQ(layer.Object(r, 2)->Title, "collection");
  EXPECT_EQ(layer.Object(r, 3)->Title, "collection");
  EXPECT_EQ(layer.Object(r, 4)->Title, "point");
}

TEST(MapInfo, DamagedObjectsRaiseAndShortClausesKeepTheirValues) {
  // The end of the file inside an object: the missing lines read as empty.
  TMapInfoLayer cut(Header() + "Region 1\n 5\n0 0\n1 1\n");
  EXPECT_THROW(cut.Open(), EGlobeException);
  // A word where a coordinate or a count should be also raises.
  TMapInfoLayer word(Header() + "Point east 20\n");
  EXPECT_THROW(word.Open(), EGlobeException);
  TMapInfoLayer count(Header() + "Region many\n");
  EXPECT_THROW(count.Open(), EGlobeException);
  // A Pen clause with one value keeps the pattern and colour it had.
  TMapInfoLayer shortPen(Header() + "Line 0 0 1 1\n Pen (1,5,255)\nLine 0 0 1 1\n Pen (3)\n");
  TGlobeMIFReader *r = shortPen.Open();
  auto *second = dynamic_cast<TPolylinePresenter *>(shortPen.PresenterOf(r, 1));
  ASSERT_NE(second, nullptr);
  // The one-value Pen sets width 3 and keeps the earlier pattern 5, read as psDash, and the
  // earlier colour 255.
  EXPECT_EQ(second->PolyPen.PenWidth, 3);
  EXPECT_EQ(second->PolyPen.PenStyle, psDash);
  EXPECT_EQ(second->PolyPen.PenColor, MapInfoColor(255));
  // A missing ".MIF": the layer stays inactive.
  TTestGlobe g;
  auto *layer = new TGlobeLayer(&g.Globe);
  auto *missing = new TGlobeMIFReader(&g.Globe);
  layer->SetSource(missing);
  // FileName is set directly rather than through SetFileName, and Open is called by hand, so the
  // missing file shows as a false result.
  missing->FileName = shortPen.Dir.path() + "/none.MIF";
  EXPECT_FALSE(missing->Open());
}

// The first open indexes the file and writes a ".md" file beside it. A second open on a fresh
// globe does not read the header, yet version, delimiter, CoordSys, columns, geometry, titles and
// presenters all match.
TEST(MapInfo, TheSecondOpeningReadsTheMetadata) {
  const QByteArray mif = Header() + "Point 1 1\nPoint 2 2\nRegion 1\n 3\n0 0\n1 0\n1 1\n";
  TMapInfoLayer layer(mif, "a\nb\nc\n");
  TGlobeMIFReader *first = layer.Open();
  ASSERT_EQ(first->Count(), 3);
  EXPECT_TRUE(first->HeaderWasRead());
  const QString md = layer.Path + ".md";
  ASSERT_TRUE(QFile::exists(md));
  TTestGlobe g;
  TGlobeMIFReader *second = layer.Open(g);
  ASSERT_EQ(second->Count(), 3);
  EXPECT_FALSE(second->HeaderWasRead());
  EXPECT_EQ(second->Version(), 300);
  EXPECT_EQ(second->MIDDelimiter, ",");
  EXPECT_EQ(second->MIFCoordSys, "CoordSys Earth Projection 1, 104");
  EXPECT_EQ(second->MIDColumnNames.size(), 2);
  EXPECT_EQ(second->GetObject(1)->GetCentroid(), MakeGlobePoint(2 * D, 2 * D));
  EXPECT_EQ(second->GetObject(2)->Title, "c");
  EXPECT_NE(second->GetObject(2)->PresenterID, 0);
  // A metadata file of another kind is deleted and the file indexed afresh.
  TMapInfoLayer::Write(md, QByteArray("\x02\x01garbage", 9));
  {
    QFile f(md);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
  }
  TTestGlobe g3;
  TGlobeMIFReader *third = layer.Open(g3);
  EXPECT_EQ(third->Count(), 3);
  EXPECT_TRUE(third->HeaderWasRead());
}

TEST(MapInfo, AddLayerFromFileOpensMifFiles) {
  TMapInfoLayer layer(Header() + "Point 1 1\n", "x\n");
  // AddLayerFromFile picks the MIF reader for the path and returns the index of the new layer.
  const int index = AddLayerFromFile(&layer.G.Globe, layer.Path);
  ASSERT_GE(index, 0);
  auto *source = dynamic_cast<TGlobeMIFReader *>(layer.G.Globe.Layers().Layers(index)->Source());
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Count(), 1);
}

// Layers written by another program (see tests/data/globe-formats).
namespace {
// Copies every fixture file into a temporary directory, so the readers open copies. A reader can
// write files such as ".md" beside what it reads, and these must not land in the shared data.
struct TFixtureCopy {
  TFixtureCopy() : G(400, 300) {
    const QDir from(QStringLiteral(VELTRANO_FORMATS_DATA "/out"));
    for (const QString &name : from.entryList(QDir::Files))
      QFile::copy(from.filePath(name), Dir.filePath(name));
  }
  // Follows the same order as TMapInfoLayer::Open: layer, source, file name, then activation.
  TGlobeFileReader *Open(TGlobeFileReader *reader, const QString &name) {
    auto *layer = new TGlobeLayer(&G.Globe);
    layer->SetSource(reader);
    reader->SetFileName(Dir.filePath(name));
    reader->SetActive(true);
    return reader;
  }
  QTemporaryDir Dir;
  TTestGlobe G;
};

// Casts the source's object i to a geographic object.
TGeoDataObject *Geo(TGlobeObjectSource *s, int i) {
  return static_cast<TGeoDataObject *>(s->GetObject(i));
}
} // namespace

TEST(GdalWrittenFixtures, MapInfoPairReadsBack) {
  TFixtureCopy files;
  auto *r =
      static_cast<TGlobeMIFReader *>(files.Open(new TGlobeMIFReader(&files.G.Globe), "all.mif"));
  // Three points, the multipoint written as three points, two lines and two
  // regions; the feature without geometry ("NONE") keeps its attribute line.
  ASSERT_EQ(r->Count(), 10);
  EXPECT_EQ(r->MIDColumnNames, QStringList({"NAME=Char(254)", "RANK=Integer"}));
  // The title is the raw ".MID" record, quotes and rank included, decoded as UTF-8.
  EXPECT_EQ(Geo(r, 0)->Title, QString::fromUtf8("\"Zürich\",1"));
  EXPECT_EQ(Geo(r, 0)->GetCentroid(), DegreesToGlobePoint(8.5L, 47.375L));
  EXPECT_EQ(Geo(r, 1)->Title, QString::fromUtf8("\"São Paulo\",2"));
  EXPECT_EQ(Geo(r, 2)->Title, QString::fromUtf8("\"Reykjavík\",4"));
  EXPECT_EQ(Geo(r, 2)->GetCentroid(), DegreesToGlobePoint(-21.875L, 64.125L));
  EXPECT_EQ(Geo(r, 5)->GetCentroid(), DegreesToGlobePoint(12.5L, 10.25L));
  TGeoDataObject *road = Geo(r, 6);
  ASSERT_EQ(road->Chains.Count(), 1);
  EXPECT_EQ(road->Chains.ChainAt(0)->GetPoint(2), DegreesToGlobePoint(2, 0.5L));
  TGeoDataObject *rivers = Geo(r, 7);
  EXPECT_EQ(rivers->Title, "\"Two rivers\",2");
  ASSERT_EQ(rivers->Chains.Count(), 2);
  EXPECT_EQ(rivers->Chains.ChainAt(1)->Count(), 3);
  TGeoDataObject *lake = Geo(r, 8);
  EXPECT_TRUE(lake->Closed());
  ASSERT_EQ(lake->Chains.Count(), 2); // the outline and its hole
  EXPECT_EQ(lake->Chains.ChainAt(1)->GetPoint(1), DegreesToGlobePoint(4, 2));
  TGeoDataObject *twoParts = Geo(r, 9);
  EXPECT_EQ(twoParts->Title, QString::fromUtf8("\"Île double\",2"));
  ASSERT_EQ(twoParts->Chains.Count(), 2);
  EXPECT_EQ(twoParts->Chains.ChainAt(1)->GetPoint(0), DegreesToGlobePoint(30, -30));
  auto *area = dynamic_cast<TPolygonPresenter *>(r->Presenters.Find(lake->PresenterID, false));
  ASSERT_NE(area, nullptr);
  // The lake's fill reads back as clear with a white background.
  EXPECT_EQ(area->PolyBrush.BrushStyle, bsClear);
  EXPECT_EQ(area->PolyBrush.BrushBkColor, 0xFFFFFFu);
}

TEST(GdalWrittenFixtures, ShapefilesReadBack) {
  TFixtureCopy files;
  auto *points =
      static_cast<TGlobeSHPReader *>(files.Open(new TGlobeSHPReader(&files.G.Globe), "points.shp"));
  ASSERT_EQ(points->Count(), 4);
  // Shapefile titles come from the attribute column chosen here, the first one, not from a whole
  // record.
  points->SetTitleColumn(0);
  EXPECT_EQ(Geo(points, 0)->Title, QString::fromUtf8("Zürich"));
  EXPECT_EQ(Geo(points, 1)->GetCentroid(), DegreesToGlobePoint(-46.625L, -23.5L));
  EXPECT_TRUE(Geo(points, 2)->Hidden()); // no geometry: an empty hidden object
  EXPECT_EQ(Geo(points, 3)->Title, QString::fromUtf8("Reykjavík"));

  auto *multi = files.Open(new TGlobeSHPReader(&files.G.Globe), "multipoints.shp");
  ASSERT_EQ(multi->Count(), 1);
  ASSERT_EQ(Geo(multi, 0)->Chains.Count(), 1);
  // The multipoint becomes one object with a single three-point chain.
  EXPECT_EQ(Geo(multi, 0)->Chains.ChainAt(0)->Count(), 3);

  auto *lines = files.Open(new TGlobeSHPReader(&files.G.Globe), "lines.shp");
  ASSERT_EQ(lines->Count(), 2);
  // A line is not closed; the second line has two parts.
  EXPECT_FALSE(Geo(lines, 0)->Closed());
  ASSERT_EQ(Geo(lines, 1)->Chains.Count(), 2);
  EXPECT_EQ(Geo(lines, 1)->Chains.ChainAt(1)->GetPoint(2), DegreesToGlobePoint(9, 7));

  auto *polygons = static_cast<TGlobeSHPReader *>(
      files.Open(new TGlobeSHPReader(&files.G.Globe), "polygons.shp"));
  ASSERT_EQ(polygons->Count(), 2);
  polygons->SetTitleColumn(0);
  // The first polygon is closed and has two chains, the first of five points.
  EXPECT_TRUE(Geo(polygons, 0)->Closed());
  ASSERT_EQ(Geo(polygons, 0)->Chains.Count(), 2);
  EXPECT_EQ(Geo(polygons, 0)->Chains.ChainAt(0)->Count(), 5);
  EXPECT_EQ(Geo(polygons, 1)->Title, QString::fromUtf8("Île double"));
  ASSERT_EQ(Geo(polygons, 1)->Chains.Count(), 2);
}
