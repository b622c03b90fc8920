// The layer files, their metadata, the environment file, the layer dispatch
// and the control's painting and mouse rules.
#include "GlobeTestSupport.h"

#include "globe/control/LayerFiles.h"
#include "globe/objects/Layers.h"
#include "globe/readers/GlobeXML.h"
#include "globe/readers/LYRReader.h"
#include "media/LyrFile.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
constexpr int32_t D = GU_DEGREE;

QString DataDir() {
  return qEnvironmentVariable("VELTRANO_DATA_DIR") + "/Data/";
}

// A globe with one layer read from a copy of a layer file in a temporary folder.
struct TLayerFile {
  explicit TLayerFile(const QByteArray &bytes, const QString &name = "layer.lyr") {
    Path = Dir.path() + "/" + name;
    WriteAll(Path, bytes);
    G.Globe.ProgramFolder = Dir.path() + "/";
  }
  int Open() { return AddLayerFromFile(&G.Globe, Path); }
  TGlobeLYRReader *Reader() {
    return dynamic_cast<TGlobeLYRReader *>(
        G.Globe.Layers().Layers(G.Globe.Layers().Count() - 1)->Source());
  }
  QTemporaryDir Dir;
  QString Path;
  TTestGlobe G;
};

TEST(LayerFiles, EveryShippedFileReadsAsTheIndependentReaderReadsIt) {
  const char *files[] = {"TGWorld_Green.lyr",     "TGStates_Green.lyr",   "TGCities_80G.lyr",
                         "Statecap_Black_72.lyr", "Other_Capitals76.lyr", "Other_Cities64.lyr",
                         "Australasia5.lyr",      "Can_Caps3.lyr",        "Mx_Caps4.lyr"};
  for (const char *file : files) {
    const QByteArray bytes = ReadAll(DataDir() + file);
    ASSERT_FALSE(bytes.isEmpty()) << file;
    const LyrFile expected = ReadLyrFile(bytes);
    ASSERT_TRUE(expected.Error.isEmpty()) << file;
    TLayerFile layer(bytes, file);
    ASSERT_GE(layer.Open(), 0) << file;
    TGlobeLYRReader *reader = layer.Reader();
    ASSERT_EQ(reader->Count(), int(expected.Objects.size())) << file;
    EXPECT_EQ(reader->Presenters.Count(), int(expected.Presenters.size())) << file;
    EXPECT_EQ(reader->FileVersion(), expected.Version);
    for (int i = 0; i < reader->Count(); ++i) {
      TGlobeObject *o = reader->GetObject(i);
      const LyrObject &e = expected.Objects[size_t(i)];
      ASSERT_EQ(QString::fromLatin1(Cp1252Encode(o->Title)), e.Title) << file << " " << i;
      EXPECT_EQ(o->PresenterID, e.PresenterId);
      auto *geo = dynamic_cast<TGeoDataObject *>(o);
      ASSERT_NE(geo, nullptr);
      ASSERT_EQ(geo->Chains.Count(), int(e.Chains.size())) << file << " " << i;
      for (size_t c = 0; c < e.Chains.size(); ++c) {
        const TPointStore *chain = geo->Chains.ChainAt(int(c));
        ASSERT_EQ(chain->Count(), int(e.Chains[c].size()));
        for (size_t k = 0; k < e.Chains[c].size(); ++k) {
          EXPECT_EQ(chain->GetPoint(int(k)).Longitude, WrapLongitude(e.Chains[c][k].Longitude));
          EXPECT_EQ(chain->GetPoint(int(k)).Latitude, e.Chains[c][k].Latitude);
        }
      }
      if (e.Chains.empty()) {
        EXPECT_EQ(geo->GetCentroid(), MakeGlobePoint(e.Centroid.Longitude, e.Centroid.Latitude));
      }
    }
  }
}

// The program folder ships each layer's index, so that a first start reads it
// instead of indexing the layer. Each must be the very file the reader makes of
// its layer: a layer (or the index's format) changed without its index fails
// here, and the fresh index is left in the test's working folder to ship.
TEST(LayerFiles, EveryShippedIndexIsTheOneTheReaderMakesOfItsLayer) {
  for (const char *file : {"TGWorld_Green.lyr", "TGStates_Green.lyr", "TGCities_80G.lyr",
                           "Statecap_Black_72.lyr", "Other_Capitals76.lyr", "Other_Cities64.lyr",
                           "Australasia5.lyr", "Can_Caps3.lyr", "Mx_Caps4.lyr"}) {
    TLayerFile layer(ReadAll(DataDir() + file), file);
    ASSERT_GE(layer.Open(), 0) << file;
    ASSERT_FALSE(layer.Reader()->MetaDataWasRead()) << file;
    const QByteArray fresh = ReadAll(layer.Path + ".md");
    ASSERT_FALSE(fresh.isEmpty()) << file;
    const QString shipped = DataDir() + file + ".md";
    if (ReadAll(shipped) != fresh) {
      const QString made = QDir::current().absoluteFilePath(QString(file) + ".md");
      WriteAll(made, fresh);
      ADD_FAILURE() << shipped.toStdString() << " is not the index of its layer; the reader's is "
                    << made.toStdString();
    }
  }
}

TEST(LayerFiles, TheRecordWritersGiveTheDataScriptsBytes) {
  const QByteArray expected = ReadAll(QStringLiteral(VELTRANO_GLOBE_TEST_DATA "/small.lyr"));
  ASSERT_FALSE(expected.isEmpty());
  TTestGlobe g;
  auto *layer = new TGlobeLayer(&g.Globe);
  TGlobeObjectSource *source = layer->Source();
  const int32_t M = GU_MINUTE;
  auto minutes = [](int lon, int lat) { return MakeGlobePoint(lon * 60 * M, lat * 60 * M); };
  TPolygonPresenter land(&g.Globe, 1);
  land.Name = "Land";
  land.PolyPen.Define(0x005000, psSolid, 0, Pixel);
  land.PolyBrush.Define(0x3CA03C, bsSolid);
  TPointPresenter city(&g.Globe, 2);
  city.Name = "City";
  city.PointType = ppCircle;
  city.PointSize = 5;
  city.PointPen.Define(0, psSolid, 0, Pixel);
  city.PointBrush.Define(0x0000FF, bsSolid);
  city.PointFont.Define("WingDings", 0, 0, 0, Pixel, 9);
  city.TitleFont.Define("Arial", 0xFFFFFF, 0, 0, Kilometer, 40);
  city.TitleAlignment = TTitleAlignment::taTopRight;
  city.TitleOffset = 4;
  std::vector<std::unique_ptr<TGeoDataObject>> objects;
  auto island = std::make_unique<TGeoDataObject>(source);
  island->Title = "Island";
  island->PresenterID = 1;
  island->SetClosed(true);
  for (auto [lon, lat] : {std::pair{170, 10}, {-170, 10}, {-170, -10}, {170, -10}})
    island->Chains.Chain(0)->AddPoint(minutes(lon, lat));
  for (auto [lon, lat] : {std::pair{175, 5}, {175, -5}, {-175, -5}, {-175, 5}})
    island->Chains.Chain(1)->AddPoint(minutes(lon, lat));
  auto line = std::make_unique<TGeoDataObject>(source);
  line->PresenterID = 1;
  for (auto [lon, lat] : {std::pair{0, 0}, {1, 1}, {2, 1}, {129, 1}, {130, 2}})
    line->Chains.Chain(0)->AddPoint(MakeGlobePoint(lon * M, lat * M));
  auto fine = std::make_unique<TGeoDataObject>(source);
  fine->Title = "Fine";
  fine->ID = 7;
  fine->PresenterID = 1;
  for (auto [lon, lat] : {std::pair{1000, 2000}, {1500, 2500}, {2500, 2600}})
    fine->Chains.Chain(0)->AddPoint(MakeGlobePoint(lon, lat));
  auto town = std::make_unique<TGeoDataObject>(source);
  town->Title = QString::fromUtf8("Zürich");
  town->PresenterID = 2;
  town->Centroid = MakeGlobePoint(8 * 60 * M + 1234, 47 * 60 * M);
  objects.push_back(std::move(island));
  objects.push_back(std::move(line));
  objects.push_back(std::move(fine));
  objects.push_back(std::move(town));
  // The layer file's frame around the records, as the writer of the data lays it out.
  TGlobeStreamWriter w;
  w.WriteWord(0x0405);
  int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
  for (const auto &o : objects) {
    std::vector<GlobePoint> pts;
    for (int c = 0; c < o->Chains.Count(); ++c)
      for (const GlobePoint &p : o->Chains.ChainAt(c)->Data())
        pts.push_back(p);
    if (pts.empty())
      pts.push_back(o->Centroid);
    for (const GlobePoint &p : pts) {
      left = std::min<int64_t>(left, p.Longitude);
      right = std::max<int64_t>(right, p.Longitude);
      top = std::min<int64_t>(top, p.Latitude);
      bottom = std::max<int64_t>(bottom, p.Latitude);
    }
  }
  w.WriteRect({int32_t(left), int32_t(top), int32_t(right - left), int32_t(bottom - top)});
  w.WriteInteger(1);
  w.WriteShortString("TPolygonPresenter");
  land.WriteToStream(w);
  w.WriteInteger(1);
  w.WriteShortString("TPointPresenter");
  city.WriteToStream(w);
  w.WriteInteger(0);
  w.WriteInteger(int32_t(objects.size()));
  w.WriteShortString("TGeoDataObject");
  for (const auto &o : objects)
    o->WriteToStream(w);
  w.WriteInteger(0);
  EXPECT_EQ(w.Bytes.toHex().toStdString(), expected.toHex().toStdString());
  // And the program reads the script's file back to the same objects.
  TLayerFile file(expected);
  ASSERT_GE(file.Open(), 0);
  TGlobeLYRReader *reader = file.Reader();
  ASSERT_EQ(reader->Count(), 4);
  auto *holed = static_cast<TGeoDataObject *>(reader->GetObject(0));
  EXPECT_EQ(holed->Chains.Count(), 2);
  EXPECT_TRUE(holed->Closed());
  EXPECT_EQ(
      static_cast<TGeoDataObject *>(reader->GetObject(1))->Chains.ChainAt(0)->GetPoint(3).Longitude,
      129 * M);
  EXPECT_EQ(reader->GetObject(3)->Title, QString::fromUtf8("Zürich"));
  auto *p2 = dynamic_cast<TPointPresenter *>(reader->Presenters.Find(2, false));
  ASSERT_NE(p2, nullptr);
  EXPECT_EQ(p2->TitleAlignment, TTitleAlignment::taTopRight);
  EXPECT_EQ(p2->TitleFont.FontUnit, Kilometer);
}

TEST(LayerFiles, MetadataIsWrittenReadWhenCurrentAndRebuiltWhenDamaged) {
  const QByteArray bytes = ReadAll(DataDir() + "Can_Caps3.lyr");
  TLayerFile layer(bytes);
  ASSERT_GE(layer.Open(), 0);
  const QString md = layer.Path + ".md";
  ASSERT_TRUE(QFileInfo::exists(md));
  const QByteArray good = ReadAll(md);
  const int count = layer.Reader()->Count();
  // A metadata file whose entry count differs from the data shows whether it
  // was read: a current one is used, one a day older than the data is not.
  auto openWith = [&](const QByteArray &metadata, const QDateTime &stamp) {
    WriteAll(md, metadata);
    QFile f(md);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(stamp, QFileDevice::FileModificationTime);
    f.close();
    TTestGlobe g;
    g.Globe.ProgramFolder = layer.G.Globe.ProgramFolder;
    AddLayerFromFile(&g.Globe, layer.Path);
    return g.Globe.Layers().Layers(0)->Source()->Count();
  };
  const QDateTime dataTime = QFileInfo(layer.Path).lastModified();
  EXPECT_EQ(openWith(good, dataTime), count);
  // Every cut of the metadata file, and hostile counts, leave a complete layer
  // (the file is rebuilt from the data).
  for (int cut = 0; cut < good.size(); cut += 7)
    EXPECT_EQ(openWith(good.left(cut), dataTime), count) << cut;
  QByteArray hugeCount = good;
  hugeCount[2] = char(0xFF);
  hugeCount[3] = char(0xFF);
  hugeCount[4] = char(0xFF);
  hugeCount[5] = char(0x7F);
  EXPECT_EQ(openWith(hugeCount, dataTime), count);
  QByteArray badClass = good;
  badClass[good.size() - 5 * count] = char(9); // the first index entry's class
  EXPECT_EQ(openWith(badClass, dataTime), count);
  EXPECT_EQ(ReadAll(md), good) << "a damaged metadata file is replaced";
  // The file is not synced when it is written, so a crash can leave it cut, or
  // at its full length with its end never written (zeros), or longer: each is
  // refused and made again.
  const int indexStart = int(good.size()) - 5 * count;
  struct Torn {
    const char *Name;
    QByteArray Bytes;
  } torn[] = {
      {"all zeros", QByteArray(good.size(), '\0')},
      {"the last entry zeros", good.left(good.size() - 5) + QByteArray(5, '\0')},
      {"the last position zeros", good.left(good.size() - 4) + QByteArray(4, '\0')},
      {"the index zeros", good.left(indexStart) + QByteArray(5 * count, '\0')},
      {"two entries swapped", good.left(indexStart) + good.mid(indexStart + 5, 5) +
                                  good.mid(indexStart, 5) + good.mid(indexStart + 10)},
      {"a byte more", good + '\0'},
      {"a second copy after it", good + good},
  };
  for (const Torn &t : torn) {
    EXPECT_EQ(openWith(t.Bytes, dataTime), count) << t.Name;
    EXPECT_EQ(ReadAll(md), good) << t.Name << ": refused and made again";
  }
  // A day older: ignored (and rewritten).
  QByteArray fewer = good;
  EXPECT_EQ(openWith(fewer, dataTime.addDays(-1)), count);
}

TEST(LayerFiles, HostileLayerFilesAreRefusedWithoutCrashing) {
  const QByteArray bytes = ReadAll(DataDir() + "Mx_Caps4.lyr");
  for (int cut = 1; cut < bytes.size(); cut += 3) {
    TLayerFile layer(bytes.left(cut));
    layer.G.Globe.SaveMetaDataLocation = smdDiscard;
    const int index = layer.Open();
    if (index >= 0) {
      EXPECT_LE(layer.Reader()->Count(), 32) << cut;
    }
  }
  QByteArray oldVersion = bytes;
  oldVersion[0] = 0x00;
  oldVersion[1] = 0x02;
  TLayerFile old(oldVersion);
  EXPECT_EQ(old.Open(), -1);
  EXPECT_EQ(old.G.Globe.Layers().Count(), 0) << "a layer that does not read is dropped";
  TLayerFile empty{QByteArray()};
  EXPECT_EQ(empty.Open(), -1);
}

// A layer file damaged after its index was made: the index is current, so the
// layer opens with every entry, and the damage shows only when an object is read.
struct TDamagedLayer {
  TDamagedLayer() {
    const QByteArray good = ReadAll(DataDir() + "Can_Caps3.lyr");
    // The first run of four bytes whose overwriting makes some object fail to
    // read while the current index still opens the layer whole.
    for (int at = int(good.size()) - 4; at > 16 && Damaged < 0; --at) {
      Layer = std::make_unique<TLayerFile>(good);
      Reports.clear();
      Layer->G.Globe.OnDamagedFile = [this](TCustomGlobe4 *, const QString &file, const QString &) {
        Reports << file;
      };
      if (Layer->Open() < 0)
        return;
      Count = Layer->Reader()->Count();
      const QDateTime stamp = QFileInfo(Layer->Path).lastModified();
      QByteArray bad = good;
      bad.replace(at, 4, QByteArray("\xFF\xFF\xFF\x7F", 4));
      WriteAll(Layer->Path, bad);
      QFile f(Layer->Path);
      f.open(QIODevice::ReadWrite);
      f.setFileTime(stamp, QFileDevice::FileModificationTime);
      f.close();
      Layer->G.Globe.Layers().Clear();
      if (Layer->Open() < 0 || Layer->Reader()->Count() != Count)
        continue;
      Source = Layer->Reader();
      for (int i = 0; i < Count && Damaged < 0; ++i)
        try {
          Source->GetObject(i);
        } catch (const EGlobeException &) {
          Damaged = i;
        }
    }
  }
  std::unique_ptr<TLayerFile> Layer;
  TGlobeLYRReader *Source = nullptr;
  int Count = 0;
  int Damaged = -1;
  QStringList Reports;
};

TEST(LayerFiles, ADamagedObjectIsMarkedOnceAndEveryLookUpPassesOverIt) {
  TDamagedLayer d;
  ASSERT_GE(d.Damaged, 0) << "no damage of the data that the index does not see";
  TCustomGlobe4 &globe = d.Layer->G.Globe;
  EXPECT_TRUE(d.Source->IsDamaged(d.Damaged));
  EXPECT_TRUE(d.Source->ObjectState(d.Damaged) & osHidden);
  ASSERT_EQ(d.Reports.size(), 1);
  EXPECT_EQ(QFileInfo(d.Reports[0]).fileName(), "layer.lyr");
  // Again: raises at once, without being read or reported again.
  EXPECT_THROW(d.Source->GetObject(d.Damaged), EGlobeException);
  EXPECT_EQ(d.Source->ObjectIfReadable(d.Damaged), nullptr);
  // A click or the cursor anywhere (a point layer's objects are all looked at),
  // searches, the selection and a full render pass over it.
  TGlobeLayer *layer = globe.Layers().Layers(0);
  for (int x = 0; x < 400; x += 40)
    for (int y = 0; y < 300; y += 30) {
      EXPECT_NO_THROW(globe.Layers().ObjectAtScreenPoint(x, y)) << x << "," << y;
      EXPECT_NO_THROW(globe.MouseMove({}, x, y));
      EXPECT_NO_THROW(globe.MouseUp(Qt::LeftButton, {}, x, y));
    }
  EXPECT_NO_THROW(layer->FindObjectByTitle("no such place", nullptr));
  EXPECT_NO_THROW(layer->FindObjectByID(-12345));
  EXPECT_NO_THROW(globe.Layers().SelectObject(nullptr));
  QImage window(400, 300, QImage::Format_RGB32);
  EXPECT_NO_THROW(globe.Paint(&window));
  // The objects that still read are found as before.
  int readable = 0;
  for (int i = 0; i < d.Count; ++i)
    readable += d.Source->ObjectIfReadable(i) != nullptr;
  EXPECT_GE(readable, 1);
  EXPECT_LT(readable, d.Count);
  EXPECT_EQ(d.Reports.size(), 1) << "told once per file";
}

TEST(LayerFiles, ALayerThatCannotBeReadIsNamedToTheGlobe) {
  QByteArray oldVersion = ReadAll(DataDir() + "Mx_Caps4.lyr");
  oldVersion[0] = 0x00;
  oldVersion[1] = 0x02;
  TLayerFile old(oldVersion);
  QStringList reports;
  old.G.Globe.OnDamagedFile = [&](TCustomGlobe4 *, const QString &file, const QString &error) {
    reports << file + " | " + error;
  };
  EXPECT_EQ(old.Open(), -1);
  ASSERT_EQ(reports.size(), 1);
  EXPECT_TRUE(reports[0].startsWith(old.Path + " | ")) << reports[0].toStdString();
  // A file that is not there is no damage: nothing is told.
  EXPECT_EQ(AddLayerFromFile(&old.G.Globe, old.Dir.path() + "/missing.lyr"), -1);
  EXPECT_EQ(reports.size(), 1);
}

TEST(LayerFiles, TheReaderDispatchGoesByExtension) {
  const QByteArray bytes = ReadAll(DataDir() + "Can_Caps3.lyr");
  TLayerFile mixed(bytes, "mixed.Lyr");
  EXPECT_EQ(mixed.Open(), 0);
  EXPECT_NE(mixed.Reader(), nullptr);
  TLayerFile other(bytes, "notes.txt");
  EXPECT_EQ(other.Open(), 0);
  EXPECT_EQ(other.G.Globe.Layers().Layers(0)->Source()->Count(), 0);
  EXPECT_EQ(AddLayerFromFile(&other.G.Globe, other.Dir.path() + "/missing.lyr"), -1);
  // A name whose folder does not exist is found by its bare name in the data
  // directory.
  other.G.Globe.SetDataDirectory(other.Dir.path());
  EXPECT_GE(AddLayerFromFile(&other.G.Globe, "/no/such/folder/notes.txt"), 0);
}

TEST(Resolution, FileNotFoundIsAskedAtMostSixteenTimesPerName) {
  TTestGlobe g;
  int asked = 0, askedForFirst = 0;
  g.Globe.OnFileNotFound = [&](TCustomGlobe4 *, QString &name, bool &tryAgain) {
    ++asked;
    askedForFirst += name == "missing.lyr";
    // A handler that always offers another name that does not exist either.
    name = "still-missing.lyr";
    tryAgain = true;
  };
  for (int i = 0; i < 20; ++i)
    EXPECT_TRUE(g.Globe.ResolveFileName("missing.lyr").isEmpty());
  EXPECT_EQ(askedForFirst, 16);
  EXPECT_EQ(asked, 32);
}

TEST(Resolution, DataDirectoryIsTrimmedAndEndsInOneSeparator) {
  TTestGlobe g;
  int reported = 0;
  g.Globe.OnDirectoryNotFound = [&](TCustomGlobe4 *, QString &) { ++reported; };
  g.Globe.SetDataDirectory("   ");
  EXPECT_TRUE(g.Globe.DataDirectory().isEmpty());
  EXPECT_EQ(reported, 0);
  QTemporaryDir dir;
  g.Globe.SetDataDirectory("  " + dir.path() + "  ");
  EXPECT_EQ(g.Globe.DataDirectory(), dir.path() + "\\");
  EXPECT_EQ(reported, 0);
  g.Globe.SetDataDirectory("/no/such/folder");
  EXPECT_EQ(reported, 1);
}

// The environment file.

TEST(Environment, WritingAndReadingTheSubset) {
  TGXML_Document doc;
  auto layer = std::make_unique<TGXML_Element>();
  layer->AddAttribute("Name", "  Countries ");
  layer->AddFloatAttribute("ZoomMin", 1.5L);
  auto presenters = std::make_unique<TGXML_Element>();
  layer->AddElement("Presenters", std::move(presenters));
  doc.Root->AddElement("Layer", std::move(layer));
  EXPECT_EQ(doc.Text(),
            "<Layer Name=\"Countries\" ZoomMin=\"1.5\">\r\n <Presenters />\r\n</Layer>\r\n");
  TGXML_Document back;
  back.LoadFromText("<Layer Visible=\"T\" name=\"A \"B\"><Presenters /></Layer>");
  const TGXML_Element *e = FindElement(back.Root.get(), "Layer", 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(AttributeValue(e, "NAME", ""), "A "); // cut at the quote; names ignore case
  EXPECT_TRUE(AttributeBool(e, "visible", false));
  EXPECT_NE(FindElement(e, "Presenters", 0), nullptr);
  EXPECT_EQ(FindElement(e, "presenters", 0), nullptr); // element names keep their case
  EXPECT_THROW(AttributeInt(e, "Name", 0), EGlobeException);
  EXPECT_EQ(AttributeInt(e, "Missing", 5), 5);
}

TEST(Environment, TheGlobeLoadsItsElementsAndADeclarationBlocksIt) {
  QTemporaryDir dir;
  QDir().mkpath(dir.path() + "/maps");
  QFile::copy(DataDir() + "Can_Caps3.lyr", dir.path() + "/maps/caps.lyr");
  const QString env = dir.path() + "/tglobe.env";
  const QByteArray text =
      "<TGlobe DataDirectory=\"maps\" SurfaceColor=\"clBlue\" MinTextHeight=\"7\">\r\n"
      " <Projection ScaleFactor=\"1E-6\" XRotation=\"10\" YRotation=\"20\">\r\n"
      "  <ProjectionModel Class=\"TMercatorPrj\" />\r\n"
      " </Projection>\r\n"
      " <LayerStore>\r\n"
      "  <GlobalPresenters>\r\n"
      "   <Presenter Class=\"TPointPresenter\" PresenterID=\"77\" Unit=\"km\" Size=\"3\" />\r\n"
      "  </GlobalPresenters>\r\n"
      "  <Layer Class=\"TGlobeLayer\" Name=\"Caps\" ZoomUnits=\"KM\">\r\n"
      "   <Objects Class=\"TGlobeLYRReader\" Filename=\"caps.lyr\" />\r\n"
      "  </Layer>\r\n"
      "  <Layer Class=\"TGlobeLayer\" Name=\"Broken\">\r\n"
      "   <Objects Class=\"TGlobeLYRReader\" Filename=\"none.lyr\" />\r\n"
      "  </Layer>\r\n"
      "  <Layer Class=\"TGlobeLayer\" Name=\"Never read\" />\r\n"
      " </LayerStore>\r\n"
      "</TGlobe>\r\n";
  WriteAll(env, text);
  TTestGlobe g;
  bool loaded = false;
  g.Globe.OnLoadEnvironment = [&](TCustomGlobe4 *, TGXML_Document *) { loaded = true; };
  g.Globe.SetEnvironmentFile(env);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(g.Globe.EnvironmentFile(), env);
  EXPECT_EQ(g.Globe.SurfaceColor(), 0xFF0000u);
  EXPECT_EQ(g.Globe.MinTextHeight(), 7);
  EXPECT_EQ(g.Globe.Projection().ProjectionClass(), "TMercatorPrj");
  EXPECT_NE(g.Globe.Layers().GlobalPresenters.Find(77, false), nullptr);
  // The layer whose file is missing is dropped and ends the list.
  ASSERT_EQ(g.Globe.Layers().Count(), 1);
  EXPECT_EQ(g.Globe.Layers().Layers(0)->Name(), "Caps");
  EXPECT_GT(g.Globe.Layers().Layers(0)->Source()->Count(), 0);
  // A declaration in front swallows the document.
  WriteAll(env, "<?xml version=\"1.0\"?>\r\n" + text);
  TTestGlobe h;
  h.Globe.SetEnvironmentFile(env);
  EXPECT_EQ(h.Globe.Layers().Count(), 0);
  EXPECT_EQ(h.Globe.Projection().ProjectionClass(), "TSphericalPrj");
  // A missing file leaves the name empty; an unknown class stops with an error.
  h.Globe.SetEnvironmentFile(dir.path() + "/none.env");
  EXPECT_TRUE(h.Globe.EnvironmentFile().isEmpty());
  WriteAll(env, "<TGlobe><Projection><ProjectionModel Class=\"TNoSuch\" /></Projection></TGlobe>");
  EXPECT_THROW(h.Globe.SetEnvironmentFile(env), EGlobeException);
}

// The environment writer trusted a commit that reports success on a full disk,
// leaving an empty file in place of the old one.
TEST(Environment, AWriteThatFailsLeavesTheOldFileAndSaysSo) {
  QTemporaryDir dir;
  const QString env = dir.path() + "/tglobe.env";
  const QByteArray old = "<TGlobe MinTextHeight=\"9\"/>";
  WriteAll(env, old);
  TGXML_Document doc;
  doc.LoadFromText("<TGlobe MinTextHeight=\"12\"/>");
  SetWriteFault(1, true);
  EXPECT_FALSE(doc.SaveToFile(env));
  EXPECT_EQ(LastWriteReason(), "The disk is full");
  TTestGlobe g;
  auto *layer = new TGlobeLayer(&g.Globe);
  EXPECT_FALSE(layer->SaveEnvironmentFile(env));
  SetWriteFault(0);
  QFile f(env);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tglobe.env"});
  EXPECT_TRUE(doc.SaveToFile(env));
}

TEST(Environment, AnyDepthOfNestingLoadsAndFreesWithoutExhaustingTheStack) {
  // Deeper than any thread's stack carries one call per level: a reader that
  // recursed per element (or a tree freed by recursion) ends by a signal here.
  constexpr int kDepth = 200000;
  QByteArray text = "<TGlobe MinTextHeight=\"9\">";
  for (int i = 0; i < kDepth; ++i)
    text += "<a>";
  text += "deep";
  for (int i = 0; i < kDepth; ++i)
    text += "</a>";
  text += "</TGlobe>";
  QTemporaryDir dir;
  const QString env = dir.path() + "/tglobe.env";
  WriteAll(env, text);
  {
    TGXML_Document doc;
    ASSERT_TRUE(doc.LoadFromFile(env));
    const TGXML_Element *e = FindElement(doc.Root.get(), "TGlobe", 0);
    ASSERT_NE(e, nullptr);
    int depth = 0;
    while (const TGXML_Element *child = FindElement(e, "a", 0)) {
      e = child;
      ++depth;
    }
    EXPECT_EQ(depth, kDepth);
    ASSERT_EQ(e->Items.size(), 1u);
    EXPECT_EQ(e->Items[0].Name, "deep");
  }
  // The globe takes its settings from such a file and goes on.
  TTestGlobe g;
  g.Globe.SetEnvironmentFile(env);
  EXPECT_EQ(g.Globe.EnvironmentFile(), env);
  EXPECT_EQ(g.Globe.MinTextHeight(), 9);
}

TEST(Environment, ClosingTagsFinishTheInnermostElementAndStrayOnesAreSkipped) {
  TGXML_Document doc;
  doc.LoadFromText("</x><A><B /><C>t</C></A></y></z><D />");
  const TGXML_Element *a = FindElement(doc.Root.get(), "A", 0);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(FindElement(a, "B", 0), nullptr);
  const TGXML_Element *c = FindElement(a, "C", 0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Items.size(), 1u);
  EXPECT_NE(FindElement(doc.Root.get(), "D", 0), nullptr); // top level after stray closings
  EXPECT_EQ(doc.Text(), "<A>\r\n <B />\r\n <C>\r\nt\r\n </C>\r\n</A>\r\n<D />\r\n");
}

// The control: painting, zoom drags, selection.

TEST(Control, RendersOnlyWhenAskedAndPaintsEveryTime) {
  TTestGlobe g(200, 150);
  QImage window(200, 150, QImage::Format_RGB32);
  int renders = 0, paints = 0;
  g.Globe.OnRender = [&](TCustomGlobe4 *globe) {
    ++renders;
    globe->RequestRedraw(); // absorbed: no second render
  };
  g.Globe.OnPaint = [&](TCustomGlobe4 *) { ++paints; };
  g.Globe.Paint(&window);
  g.Globe.Paint(&window);
  EXPECT_EQ(renders, 1);
  EXPECT_EQ(paints, 2);
  g.Globe.RequestRedraw();
  g.Globe.Paint(&window);
  EXPECT_EQ(renders, 2);
  // Without double buffering every paint renders.
  g.Globe.SetGlobeOptions(goCache3DPoints);
  g.Globe.Paint(&window);
  g.Globe.Paint(&window);
  EXPECT_EQ(renders, 4);
  // The render is in the window: the sea's colour at the centre.
  EXPECT_EQ(window.pixelColor(108, 82), ToQColor(g.Globe.SurfaceColor()));
  EXPECT_EQ(window.pixelColor(1, 1), ToQColor(g.Globe.Color()));
}

TEST(Control, ZoomDragsAndTheirCancelling) {
  TTestGlobe g(200, 150);
  TGlobeProjection &p = g.Globe.Projection();
  const long double scale = p.ScaleFactor;
  int downs = 0;
  g.Globe.OnMouseDown = [&](Qt::MouseButton, const TMouseShift &, int, int) { ++downs; };
  g.Globe.MouseDown(Qt::RightButton, {}, 50, 50);
  g.Globe.MouseMove({}, 55, 55);
  g.Globe.MouseUp(Qt::RightButton, {}, 55, 55);
  EXPECT_EQ(p.ScaleFactor, scale) << "a drag under 10 pixels does not zoom";
  g.Globe.MouseDown(Qt::RightButton, {}, 50, 50);
  g.Globe.MouseDown(Qt::LeftButton, {}, 60, 60);
  EXPECT_FALSE(g.Globe.ZoomDragging());
  EXPECT_EQ(downs, 2) << "the cancelling press is no mouse-down";
  g.Globe.MouseDown(Qt::RightButton, {}, 70, 45);
  g.Globe.MouseMove({}, 130, 105);
  g.Globe.MouseUp(Qt::RightButton, {}, 130, 105);
  EXPECT_GT(p.ScaleFactor, scale * 2);
  // A left drag turns the globe so the point under the mouse follows it.
  TTestGlobe h(200, 150);
  TGlobeProjection &q = h.Globe.Projection();
  GlobePoint anchor;
  ASSERT_TRUE(q.ScreenToGlobePoint(100, 75, anchor));
  h.Globe.MouseDown(Qt::LeftButton, {}, 100, 75);
  h.Globe.MouseMove({}, 120, 75);
  GlobePoint now;
  ASSERT_TRUE(q.ScreenToGlobePoint(120, 75, now));
  EXPECT_NEAR(now.Longitude, anchor.Longitude, D / 2);
}
} // namespace
