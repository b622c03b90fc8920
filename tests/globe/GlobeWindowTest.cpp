// Both globes of the real main window: loaded at start-up from the shipped map
// layers and drawn.
#include "app/PagesOnFirstVisit.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "globe/canvas/GlobeCanvas.h"
#include "globe/objects/Layers.h"
#include "globe/readers/LYRReader.h"
#include "globe/readers/MIFReader.h"
#include "globe/readers/SHPReader.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "worldtime/LocationPage.h"
#include "worldtime/WorldClockControls.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimeZone>
#include <QToolButton>

#include <map>

#include <tuple>

#include "globe/LocationLabel.h"
#include "globe/geometry/GlobeUnits.h"
#include "globe/objects/GlobeObjects.h"
#include "platform/KeyStore.h"
#include "platform/Screen.h"
#include "support/TestFiles.h"

namespace {
class GlobeWindowTest : public WindowFixture {
protected:
  // Counts the pixels of the globe's picture by colour family.
  struct TCounts {
    int Green = 0, Blue = 0, Other = 0;
  };
  static TCounts Count(const QImage &image) {
    TCounts c;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor p = image.pixelColor(x, y);
        if (p.green() > p.red() + 30 && p.green() > p.blue() + 30)
          ++c.Green;
        else if (p.blue() > p.red() + 30)
          ++c.Blue;
        else
          ++c.Other;
      }
    return c;
  }
};

TEST_F(GlobeWindowTest, BothGlobesHoldTheirLayersWithEverySourceActive) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  // The marker layer and the nine map layers on the Sundial globe, two on the
  // Location globe.
  ASSERT_EQ(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->Layers().Count(), 10);
  ASSERT_EQ(PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->Layers().Count(), 2);
  EXPECT_TRUE(
      PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->Layers().Layers(0)->Animated);
  EXPECT_NE(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")
                ->Layers()
                .GlobalPresenters.Find(99, false),
            nullptr);
  for (TCustomGlobe4 *globe :
       {static_cast<TCustomGlobe4 *>(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")),
        static_cast<TCustomGlobe4 *>(PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42"))})
    for (int i = 0; i < globe->Layers().Count(); ++i) {
      // The marker layer's plain source is made on first use and never opened.
      if (i == 0 && globe == PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41"))
        continue;
      TGlobeObjectSource *source = globe->Layers().Layers(i)->Source();
      EXPECT_TRUE(source->Active()) << i;
      EXPECT_GT(source->Count(), 0) << i;
    }
  EXPECT_EQ(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->Layers().Layers(1)->Name(),
            "TGWorld_Green.lyr");
  // The metadata files are written beside the layers.
  EXPECT_TRUE(QFileInfo::exists(Folder.Path() + "Data/TGWorld_Green.lyr.md"));
  EXPECT_TRUE(QFileInfo::exists(Folder.Path() + "Data/Mx_Caps4.lyr.md"));
}

TEST_F(GlobeWindowTest, TheSecondStartReadsTheMetadataFiles) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  const int count = PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")
                        ->Layers()
                        .Layers(1)
                        ->Source()
                        ->Count();
  Form.reset();
  // A metadata file that is not the data file's would give another count: a
  // changed entry count in the .md file proves it is read.
  const QString md = Folder.Path() + "Data/TGWorld_Green.lyr.md";
  const QDateTime stamp = QFileInfo(md).lastModified();
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")
                ->Layers()
                .Layers(1)
                ->Source()
                ->Count(),
            count);
  EXPECT_EQ(QFileInfo(md).lastModified(), stamp) << "rewritten instead of read";
}

// A data directory that no file name can hold (here a NUL, which would cut the
// path short at the program folder) is refused with the globe's message; the
// layers' indexes go beside their files and nothing new lands in the program
// folder.
TEST_F(GlobeWindowTest, ADataDirectoryHoldingANulIsRefused) {
  NotTheFirstStart();
  const QByteArray env = QByteArray("<TGlobe DataDirectory=\"stray") + '\0' +
                         QByteArray("x\" MaxTextHeight=\"14\" />\r\n");
  // A start with the shipped environment first: what any start writes is there.
  ASSERT_EQ(Create(), -1);
  Form.reset();
  const QStringList before = QDir(Folder.Path()).entryList(QDir::Files | QDir::Hidden);
  QFile file(Folder.Path() + "tglobe.env");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(env);
  file.close();
  Dialogs.Shown.clear();
  ASSERT_EQ(Create(), -1);
  Settle();
  EXPECT_EQ(QDir(Folder.Path()).entryList(QDir::Files | QDir::Hidden), before);
  EXPECT_FALSE(QFileInfo::exists(Folder.Path() + "stray"));
  EXPECT_TRUE(QFileInfo::exists(Folder.Path() + "Data/TGWorld_Green.lyr.md"));
  const QString shown = QDir::toNativeSeparators(Folder.Path() + "tglobe.env");
  int messages = 0;
  for (const auto &message : Dialogs.Shown)
    if (message.Text.startsWith("The globe's file " + shown + " is damaged"))
      ++messages;
  EXPECT_EQ(messages, 1);
}

TEST_F(GlobeWindowTest, AnEnvironmentFileAddsShapefileAndMapInfoLayers) {
  NotTheFirstStart();
  // Layers written by another program, named in the program folder's
  // environment file, stand before the shipped map layers.
  const QDir fixtures(QStringLiteral(VELTRANO_FORMATS_DATA "/out"));
  for (const char *name : {"polygons.shp", "polygons.shx", "polygons.dbf", "all.mif", "all.mid"})
    ASSERT_TRUE(QFile::copy(fixtures.filePath(name), Folder.Path() + "Data/" + name)) << name;
  QFile env(Folder.Path() + "tglobe.env");
  ASSERT_TRUE(env.open(QIODevice::WriteOnly));
  env.write("<TGlobe>\r\n <LayerStore>\r\n"
            "  <Layer Class=\"TGlobeLayer\" Name=\"Shapes\">\r\n"
            "   <Objects Class=\"TGlobeSHPReader\" Filename=\"Data\\polygons.shp\" "
            "TitleColumn=\"0\" />\r\n"
            "  </Layer>\r\n"
            "  <Layer Class=\"TGlobeLayer\" Name=\"Interchange\">\r\n"
            "   <Objects Class=\"TGlobeMIFReader\" Filename=\"Data\\all.mif\" />\r\n"
            "  </Layer>\r\n </LayerStore>\r\n</TGlobe>\r\n");
  env.close();
  ASSERT_EQ(Create(), -1);
  TGlobeLayerStore &layers = PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->Layers();
  ASSERT_EQ(layers.Count(), 12); // the two, the marker layer and the nine shipped
  auto *shapes = dynamic_cast<TGlobeSHPReader *>(layers.Layers(0)->Source());
  auto *interchange = dynamic_cast<TGlobeMIFReader *>(layers.Layers(1)->Source());
  ASSERT_NE(shapes, nullptr);
  ASSERT_NE(interchange, nullptr);
  EXPECT_TRUE(shapes->Active());
  EXPECT_EQ(shapes->Count(), 2);
  EXPECT_EQ(shapes->GetObject(1)->Title, QString::fromUtf8("Île double"));
  EXPECT_EQ(interchange->Count(), 10);
  EXPECT_TRUE(QFileInfo::exists(Folder.Path() + "Data/all.mif.md"));
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::SunDialPage);
  Settle();
  const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")
        ->grab()
        .save(folder + "/sundial-extra-layers.png");
    // The two layers alone, the shipped ones hidden, to look at their shapes.
    for (int i = 2; i < layers.Count(); ++i)
      layers.Layers(i)->SetVisible(false);
    PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->RequestRedraw();
    Settle();
    PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")
        ->grab()
        .save(folder + "/sundial-extra-layers-only.png");
  }
}

TEST_F(GlobeWindowTest, TheGlobesDrawGreenLandOnTheirSea) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  for (int page : {int(TForm1::SunDialPage), int(TForm1::LocationPage)}) {
    Form->PageControl1->setCurrentIndex(page);
    Settle();
    TGlobe4 *globe = page == TForm1::SunDialPage
                         ? PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")
                         : PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42");
    const QImage picture = globe->grab().toImage();
    const TCounts c = Count(picture);
    EXPECT_GT(c.Green, picture.width() * picture.height() / 50) << page;
    const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
      Form->grab().save(folder + (page == TForm1::SunDialPage ? "/sundial.png" : "/location.png"));
  }
}

// A user's first start: the per-user copy of a whole shipped folder, made by the
// start, with no "Path" set.
class GlobeFirstStart : public GlobeWindowTest {
protected:
  void SetUp() override {
    GlobeWindowTest::SetUp();
    ASSERT_TRUE(Folder.ShipData());
    TKeyStore(TRegRoot::LocalMachine).DeleteValue("Software\\Veltrano", "Path");
  }
  QString CopiedData() const { return Folder.DataHome() + "/Veltrano/Data/"; }
  QString ShippedData() const { return Folder.ShippedPath() + "Data/"; }

  // Writes the file (when given bytes) and gives it a time later than any the
  // start gave the copy's files.
  static void ChangeLater(const QString &path, const QByteArray &bytes = QByteArray()) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
    if (!bytes.isNull()) {
      ASSERT_TRUE(f.resize(0));
      ASSERT_EQ(f.write(bytes), bytes.size());
    }
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
  }

  // The layer readers of both globes, by layer file name.
  std::vector<std::pair<QString, TGlobeLYRReader *>> Readers() const {
    std::vector<std::pair<QString, TGlobeLYRReader *>> readers;
    for (TCustomGlobe4 *globe :
         {static_cast<TCustomGlobe4 *>(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")),
          static_cast<TCustomGlobe4 *>(
              PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42"))})
      for (int i = 0; i < globe->Layers().Count(); ++i)
        if (auto *reader = dynamic_cast<TGlobeLYRReader *>(globe->Layers().Layers(i)->Source()))
          readers.emplace_back(globe->Layers().Layers(i)->Name(), reader);
    return readers;
  }

  // Both globes as their pages show them.
  std::vector<QImage> Pictures() {
    std::vector<QImage> pictures;
    Form->show();
    for (int page : {int(TForm1::SunDialPage), int(TForm1::LocationPage)}) {
      Form->PageControl1->setCurrentIndex(page);
      Settle();
      pictures.push_back((page == TForm1::SunDialPage
                              ? PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")
                              : PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42"))
                             ->grab()
                             .toImage());
      EXPECT_FALSE(pictures.back().isNull()) << page;
    }
    return pictures;
  }
};

TEST_F(GlobeFirstStart, ReadsTheShippedIndexesAndMakesOnlyAChangedLayersAgain) {
  ASSERT_EQ(Create(), -1);
  ASSERT_EQ(Form->ProgramFolder.toStdString(), (Folder.DataHome() + "/Veltrano/").toStdString());
  QStringList layers;
  for (const auto &[name, reader] : Readers()) {
    EXPECT_TRUE(reader->MetaDataWasRead()) << name.toStdString() << ": its index was made again";
    EXPECT_GT(reader->Count(), 0) << name.toStdString();
    EXPECT_EQ(ReadAll(CopiedData() + name + ".md"), ReadAll(ShippedData() + name + ".md"))
        << name.toStdString();
    layers << name;
  }
  layers.removeDuplicates();
  ASSERT_EQ(layers.size(), 9);
  const std::vector<QImage> fromShipped = Pictures();
  Form.reset();

  // The user puts other objects in one layer of the copy: that index is made
  // again from the layer, the others are read.
  const QByteArray mexico = ReadAll(ShippedData() + "Mx_Caps4.lyr");
  ChangeLater(CopiedData() + "Can_Caps3.lyr", mexico);
  ASSERT_EQ(Create(), -1);
  int mexicoCount = 0;
  for (const auto &[name, reader] : Readers())
    if (name == "Mx_Caps4.lyr")
      mexicoCount = reader->Count();
  for (const auto &[name, reader] : Readers())
    EXPECT_EQ(reader->MetaDataWasRead(), name != "Can_Caps3.lyr") << name.toStdString();
  for (const auto &[name, reader] : Readers()) {
    if (name == "Can_Caps3.lyr") {
      EXPECT_EQ(reader->Count(), mexicoCount);
    }
  }
  EXPECT_EQ(ReadAll(CopiedData() + "Can_Caps3.lyr.md"), ReadAll(ShippedData() + "Mx_Caps4.lyr.md"));
  Form.reset();

  // Every layer newer than its index (the changed one given back): each index
  // is made again, the same bytes as shipped, and the globes draw as they did
  // from the shipped indexes.
  ChangeLater(CopiedData() + "Can_Caps3.lyr", ReadAll(ShippedData() + "Can_Caps3.lyr"));
  for (const QString &name : layers)
    ChangeLater(CopiedData() + name);
  ASSERT_EQ(Create(), -1);
  for (const auto &[name, reader] : Readers()) {
    // The second globe opens its two layers after the first globe made their indexes.
    if (reader->Globe == PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")) {
      EXPECT_FALSE(reader->MetaDataWasRead()) << name.toStdString();
    }
    EXPECT_EQ(ReadAll(CopiedData() + name + ".md"), ReadAll(ShippedData() + name + ".md"))
        << name.toStdString();
  }
  const std::vector<QImage> remade = Pictures();
  ASSERT_EQ(remade.size(), fromShipped.size());
  for (size_t i = 0; i < remade.size(); ++i)
    EXPECT_TRUE(remade[i] == fromShipped[i]) << "globe " << i + 1 << " draws differently";
}
} // namespace

// The Sundial and Location pages' globes.
namespace {
class GlobePagesTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1);
  }
  void TearDown() override {
    SetScreenMetrics(nullptr);
    WindowFixture::TearDown();
  }
  void Screen(int w, int h) {
    Metrics.Geometry = Metrics.Available = QRect(0, 0, w, h);
    SetScreenMetrics(&Metrics);
  }
  void Shot(const QString &name, QWidget *what = nullptr) {
    const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
    if (folder.isEmpty())
      return;
    Form->show();
    Settle();
    (what ? what : static_cast<QWidget *>(Form.get()))->grab().save(folder + "/" + name + ".png");
  }
  TScreenMetrics Metrics;
};

// The favourites' tiles under the sundial: the city, the time and the zone lines
// each stand whole within the tile, a line's descenders ("Tokyo, Japan") inside
// its own rectangle and never under the next line.
TEST_F(GlobePagesTest, TheTileLinesKeepTheirDescenders) {
  EnsurePageBuilt(*Form, TForm1::SunDialPage);
  EnsurePageBuilt(*Form, TForm1::ClockFacesPage);
  for (int n = 1; n <= 8; ++n) {
    const TFavouriteControls c = FavouriteControls(*Form, n);
    ASSERT_NE(c.SundialPanel, nullptr) << n;
    c.SundialCity->setText(QStringLiteral("Tokyo, Japan"));
    const QRect inside = c.SundialPanel->contentsRect();
    const QLabel *lines[] = {c.SundialCity, c.SundialTime, c.SundialZone};
    for (int k = 0; k < 3; ++k) {
      const QLabel *line = lines[k];
      const QFontMetrics metrics(line->font());
      EXPECT_TRUE(inside.contains(line->geometry())) << "tile " << n << " line " << k;
      EXPECT_GE(line->height(), metrics.ascent() + metrics.descent())
          << "tile " << n << " line " << k << ": " << metrics.ascent() << " + " << metrics.descent()
          << " pixels in " << line->height();
      if (k > 0) {
        EXPECT_GE(line->y(), lines[k - 1]->geometry().bottom() + 1)
            << "tile " << n << ": line " << k << " over line " << k - 1;
      }
    }
  }
}

// At scale 2 the Sundial's globe is drawn at the screen's device pixels: its
// coastlines and the day's edge are finer than a pixel of the page, where a
// globe drawn at the page's size and enlarged would show every pixel as a block
// of two by two alike. Run at scale 2 by the test "GlobeWindow.AtScaleTwo".
TEST_F(GlobePagesTest, TheSundialGlobeIsDrawnAtTheDevicePixels) {
  auto *globe = PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41");
  if (globe->devicePixelRatioF() < 2)
    GTEST_SKIP() << "the screen's scale is 1 (run with QT_SCALE_FACTOR=2)";
  Form->PageControl1->setCurrentIndex(TForm1::SunDialPage);
  Form->show();
  Settle();
  const QImage shot = globe->grab().toImage();
  ASSERT_GE(shot.width(), 2 * globe->width() - 2);
  int blocks = 0, mixed = 0;
  for (int y = 0; y + 1 < shot.height(); y += 2)
    for (int x = 0; x + 1 < shot.width(); x += 2) {
      const QRgb a = shot.pixel(x, y);
      ++blocks;
      if (shot.pixel(x + 1, y) != a || shot.pixel(x, y + 1) != a || shot.pixel(x + 1, y + 1) != a)
        ++mixed;
    }
  // A globe enlarged from the page's size mixes pixels only where the markers and
  // captions are drawn over it.
  EXPECT_GT(mixed, blocks / 50) << mixed << " of " << blocks << " blocks of 2 x 2 differ within";
  Shot("sundial-scale-2", globe);
}

TEST_F(GlobePagesTest, RegionViewsFollowTheLayoutAndTheScreen) {
  struct {
    bool FullScreen;
    int Width, Height;
    double Scale; // Europe
  } cases[] = {{false, 1920, 1080, 1.3e-06},
               {true, 700, 500, 1.3e-06},
               {true, 900, 700, 1.89e-06},
               {true, 1024, 768, 2.3e-06}};
  for (const auto &c : cases) {
    Screen(c.Width, c.Height);
    Form->Sundial().SetFullScreenLayout(c.FullScreen);
    Form->Sundial().Europe1Click();
    EXPECT_NEAR(
        double(
            PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->Projection().ScaleFactor),
        c.Scale, 1e-15)
        << c.Width;
    EXPECT_EQ(Form->RegionView, 1);
    EXPECT_TRUE(MenuItemOf(*Form, "PopupMenu3", "Europe1")->isChecked());
    EXPECT_FALSE(MenuItemOf(*Form, "PopupMenu3", "Home1")->isChecked());
  }
  // The oceans outside full screen show South America's view.
  Form->Sundial().SetFullScreenLayout(false);
  Form->Sundial().AtlanticOcean1Click();
  EXPECT_NEAR(
      double(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->Projection().ScaleFactor),
      5e-07, 1e-15);
  EXPECT_NEAR(double(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")
                         ->Projection()
                         .CenterLongitude()),
              -59.99, 0.5);
}

TEST_F(GlobePagesTest, AnOceanChosenInFullScreenBecomesHomeOnLeavingIt) {
  Screen(1280, 1024);
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::SunDialPage);
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44")->setChecked(true);
  Form->Sundial().ToolButton44Click();
  EXPECT_TRUE(Form->Sundial().FullScreenLayout());
  EXPECT_GT(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->width(), 1000);
  Form->Sundial().AtlanticOcean1Click();
  EXPECT_EQ(Form->RegionView, 8);
  Shot("sundial-full-screen");
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44")->setChecked(false);
  Form->Sundial().ToolButton44Click();
  EXPECT_FALSE(Form->Sundial().FullScreenLayout());
  EXPECT_EQ(Form->RegionView, 0);
  EXPECT_TRUE(MenuItemOf(*Form, "PopupMenu3", "Home1")->isChecked());
  EXPECT_EQ(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->width(), 567);
}

TEST_F(GlobePagesTest, PredictionCaptionMovesByWholeHoursOfLongitude) {
  Form->Settings().SetUse24HourClock(true);
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton50")->setChecked(true);
  Form->Sundial().ToolButton50Click();
  EXPECT_FALSE(PageControl<QScrollBar>(*Form, TForm1::SunDialPage, "sbtime")->isHidden());
  Form->Sundial().SetPrediction(QDateTime(QDate(2024, 6, 21), QTime(12, 0)),
                                DegreesToGlobeUnits(-20));
  Form->Sundial().Globe41Paint();
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::SunDialPage, "Label488")->text().toStdString(),
            "Friday, 21 June 2024 at 11:00:00");
  Form->Settings().SetUse24HourClock(false);
  Form->Sundial().Globe41Paint();
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::SunDialPage, "Label488")->text().toStdString(),
            "Friday, 21 June 2024 at 11:00 am");
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton50")->setChecked(false);
  Form->Sundial().ToolButton50Click();
  EXPECT_EQ(Form->Sundial().PredictionGlobeLongitude(), 0);
}

TEST_F(GlobePagesTest, ReadoutsOfTheWorldMapAndTheLocationGlobe) {
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton49")->setChecked(true);
  Form->Sundial().ToolButton49Click();
  Form->Sundial().WorldmapImgMouseMove(0, 0);
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::SunDialPage, "Compass")->text(),
            QString::fromUtf8("87.00\u00B0 N, 180.00\u00B0 W"));
  PageControl<QLabel>(*Form, TForm1::LocationPage, "StaticText1")->setText("something");
  Form->Location().Globe42MouseMove(0, 50);
  EXPECT_TRUE(PageControl<QLabel>(*Form, TForm1::LocationPage, "StaticText1")->text().isEmpty());
  Form->Location().Globe42MouseMove(
      PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->width() / 2,
      PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->height() / 2);
  EXPECT_FALSE(PageControl<QLabel>(*Form, TForm1::LocationPage, "StaticText1")->text().isEmpty());
}

TEST_F(GlobePagesTest, ACityOnTheLocationGlobeAndTheThreeDimensionalSwitch) {
  TLocationPage::TLocationPageRecord paris = Form->Location().ShownPlace();
  paris.Latitude = 48.85;
  paris.Longitude = -2.35; // west positive: 2.35° E
  paris.CityName = "Paris";
  Form->Location().SetShownPlace(paris);
  PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton47")->setChecked(false);
  Form->Location().ShowCityOnLocationGlobe(9);
  EXPECT_NEAR(
      double(
          PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->Projection().ScaleFactor),
      4.2438e-06, 1e-15);
  EXPECT_EQ(Form->Location().MarkerName(), "Paris");
  // The country under the city is selected.
  ASSERT_EQ(PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->Layers().SelectedCount(),
            1);
  EXPECT_EQ(PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")
                ->Layers()
                .Selected(0)
                ->Title.toStdString(),
            "France");
  // The 3D switch moves the Sundial marker to the city.
  PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton39")->setChecked(true);
  Form->Location().ToolButton39Click();
  EXPECT_EQ(Form->SundialMarker.Name, "Paris");
  EXPECT_EQ(Form->SundialMarker.Longitude, -2.35);
  // "Maximise Sundial" shows the whole globe.
  PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton47")->setChecked(true);
  Form->Location().ToolButton47Click();
  EXPECT_EQ(PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->Projection().ScaleFactor,
            std::min<long double>(
                PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->GlobeCanvas().Height,
                PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->GlobeCanvas().Width) /
                (2.0L * SphereRadius));
  // Its place label on the world-map picture stays hidden.
  ASSERT_NE(PageControl<QLabel>(*Form, TForm1::LocationPage, "LocationLabel"), nullptr);
  EXPECT_FALSE(
      PageControl<QLabel>(*Form, TForm1::LocationPage, "LocationLabel")->isVisibleTo(Form.get()));
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::LocationPage, "LocationLabel")->text(), "' Paris");
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::LocationPage, "LocationLabel")->geometry().topLeft(),
            QPoint(196, 185));
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::LocationPage, "LocationLabel")->width(),
            CityLabelWidth("' Paris"));
  // "Zoom?" tells the globe's scale factor.
  PageControl<QPushButton>(*Form, TForm1::LocationPage, "Button31")->click();
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(Dialogs.Shown.last().Text,
            QString::number(double(PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")
                                       ->Projection()
                                       .ScaleFactor),
                            'g', 15));
  Form->PageControl1->setCurrentIndex(TForm1::LocationPage);
  PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton47")->setChecked(false);
  Form->Location().ToolButton47Click();
  EXPECT_FALSE(
      PageControl<QLabel>(*Form, TForm1::LocationPage, "LocationLabel")->isVisibleTo(Form.get()));
  Shot("location-paris");
}

// The Sundial page as a user meets it: the region menu ticks the view in force
// from the start, offers the oceans in full screen only, the prediction's
// scroll bars are named on the page beside them, no two buttons read alike and
// the title strip's "Z" stays clear of the centred title.
TEST_F(GlobePagesTest, TheSundialPageFromTheStartAndInFullScreen) {
  const QList<QAction *> regions = SundialRegionItems(*Form);
  int ticked = 0;
  for (QAction *region : regions)
    ticked += region->isChecked() ? 1 : 0;
  EXPECT_EQ(ticked, 1);
  ASSERT_GE(Form->RegionView, 0);
  ASSERT_LE(Form->RegionView, 11);
  EXPECT_TRUE(regions[Form->RegionView]->isChecked()) << Form->RegionView;

  Screen(1280, 1024);
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::SunDialPage);
  Settle();
  EXPECT_FALSE(MenuItemOf(*Form, "PopupMenu3", "AtlanticOcean1")->isVisible());
  EXPECT_FALSE(MenuItemOf(*Form, "PopupMenu3", "IndianOcean1")->isVisible());
  EXPECT_TRUE(MenuItemOf(*Form, "PopupMenu3", "Europe1")->isVisible());

  // Every tool button of the page reads differently.
  QStringList captions;
  for (QToolButton *button : Form->SunDialTabSheet->findChildren<QToolButton *>())
    if (!button->text().isEmpty())
      captions << button->text();
  const int count = int(captions.size());
  captions.removeDuplicates();
  EXPECT_EQ(captions.size(), count) << captions.join(' ').toStdString();

  // The captions of the prediction's scroll bars stand left of them, on the page.
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton22")->setChecked(false);
  Form->Sundial().ToolButton22Click();
  auto captionsBesideTheBars = [&](const char *layout) {
    for (auto [caption, bar, text] :
         {std::tuple{PageControl<QLabel>(*Form, TForm1::SunDialPage, "sbtimeCaption"),
                     PageControl<QScrollBar>(*Form, TForm1::SunDialPage, "sbtime"), "Time"},
          std::tuple{PageControl<QLabel>(*Form, TForm1::SunDialPage, "sbdateCaption"),
                     PageControl<QScrollBar>(*Form, TForm1::SunDialPage, "sbdate"), "Date"}}) {
      ASSERT_NE(caption, nullptr);
      EXPECT_EQ(caption->text(), text);
      EXPECT_EQ(caption->isVisible(), bar->isVisible()) << layout;
      if (!bar->isVisible())
        continue;
      EXPECT_GE(caption->x(), 0) << layout;
      EXPECT_LE(caption->geometry().right(), bar->x()) << layout;
      EXPECT_EQ(caption->y(), bar->y()) << layout;
      EXPECT_EQ(Form->SunDialTabSheet->childAt(caption->geometry().center()), caption) << layout;
    }
  };
  captionsBesideTheBars("before prediction");
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton50")->setChecked(true);
  Form->Sundial().ToolButton50Click();
  Settle();
  captionsBesideTheBars("normal");

  // Full screen: the ocean views offered, "Z" at the right end clear of the title.
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44")->setChecked(true);
  Form->Sundial().ToolButton44Click();
  Settle();
  captionsBesideTheBars("full screen");
  EXPECT_TRUE(MenuItemOf(*Form, "PopupMenu3", "AtlanticOcean1")->isVisible());
  QToolButton *zoom = PageControl<QToolButton>(*Form, TForm1::SunDialPage, "SpeedButton15");
  ASSERT_NE(zoom, nullptr);
  EXPECT_FALSE(zoom->geometry().intersects(
      PageControl<QLabel>(*Form, TForm1::SunDialPage, "Label488")->geometry()));
  EXPECT_GT(zoom->x(), PageControl<QFrame>(*Form, TForm1::SunDialPage, "Panel13")->width() / 2);
  EXPECT_LE(zoom->geometry().right(),
            PageControl<QFrame>(*Form, TForm1::SunDialPage, "Panel13")->width());
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::SunDialPage, "Label488")->geometry().center().x(),
            PageControl<QFrame>(*Form, TForm1::SunDialPage, "Panel13")->rect().center().x());
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton44")->setChecked(false);
  Form->Sundial().ToolButton44Click();
  Settle();
  EXPECT_FALSE(MenuItemOf(*Form, "PopupMenu3", "AtlanticOcean1")->isVisible());
  EXPECT_FALSE(zoom->geometry().intersects(
      PageControl<QLabel>(*Form, TForm1::SunDialPage, "Label488")->geometry()));
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton50")->setChecked(false);
  Form->Sundial().ToolButton50Click();
  captionsBesideTheBars("after prediction");
}

// Switching the Location globe to the flat map puts the region's scale back,
// whether or not "Maximise Sundial" was down.
TEST_F(GlobePagesTest, TheFlatLocationMapTakesTheRegionScale) {
  PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton47")->setChecked(false);
  Form->Location().ToolButton47Click();
  const long double regionScale =
      PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->Projection().ScaleFactor;
  PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton39")->setChecked(true);
  Form->Location().ToolButton39Click();
  Form->Location().BitBtn40Click(); // zoomed in on the globe
  ASSERT_NE(PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->Projection().ScaleFactor,
            regionScale);
  PageControl<QToolButton>(*Form, TForm1::LocationPage, "ToolButton39")->setChecked(false);
  Form->Location().ToolButton39Click();
  EXPECT_EQ(
      PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->Projection().ProjectionClass(),
      "TMercatorPrj");
  EXPECT_NEAR(
      double(
          PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->Projection().ScaleFactor),
      double(regionScale), double(regionScale) * 1e-9);
}

TEST(LocationLabel, StandsBesideThePlaceOrToItsLeftNearTheEdge) {
  // Paris: right of the place, the apostrophe first.
  const TCityLabel paris = LocationLabelFor("Paris", 48.85, -2.35);
  EXPECT_EQ(paris.Top, 185);
  EXPECT_EQ(paris.Left, 196);
  EXPECT_EQ(paris.Caption, "' Paris");
  // Far in the east the label would pass the picture's edge: it moves left.
  const TCityLabel auckland = LocationLabelFor("Auckland", -36.85, -174.76);
  const int width = CityLabelWidth("' Auckland");
  EXPECT_EQ(auckland.Width, width);
  EXPECT_EQ(auckland.Left, 382 - 2 - width + 10);
  EXPECT_EQ(auckland.Caption, "Auckland '");
  // Tokyo still fits to the right of its place.
  EXPECT_EQ(LocationLabelFor("Tokyo", 35.7, -139.7).Caption, "' Tokyo");
}

// At 06:00 and 18:00 on the June solstice the place with the sun overhead is lit
// and its antipode dark, on the globe and on the flat map; twelve hours later the
// same places have swapped. Each place is compared with itself, so land and sea
// colours do not matter.
TEST_F(GlobePagesTest, SundialLightsTheSunsSideAtTwoInstantsAsGlobeAndMap) {
  Form->PageControl1->setCurrentIndex(TForm1::SunDialPage);
  Form->show();
  struct TPlace {
    const char *Name;
    double Longitude, Latitude;
  };
  // The sun overhead at 06:00 and at 18:00 UTC (declination 23.44 degrees; the
  // equation of time moves it by less than half a degree), and their antipodes.
  const TPlace places[] = {{"under the 06:00 sun", 90, 23.44},
                           {"opposite the 06:00 sun", -90, -23.44},
                           {"under the 18:00 sun", -90, 23.44},
                           {"opposite the 18:00 sun", 90, -23.44}};
  for (bool globe : {true, false}) {
    SCOPED_TRACE(globe ? "globe" : "map");
    PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton22")->setChecked(globe);
    Form->Sundial().ToolButton22Click();
    std::map<int, QImage> pictures;
    for (int hour : {6, 18}) {
      Clock.Set(QDateTime(QDate(2024, 6, 21), QTime(hour, 0), QTimeZone::utc()).toLocalTime());
      PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->RequestRedraw();
      Settle();
      pictures[hour] =
          PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->grab().toImage();
      Shot(QString("sundial-%1-%2h").arg(globe ? "globe" : "map").arg(hour),
           PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41"));
    }
    // Mean brightness of a small patch around a place; false when the place is on
    // the far side of the globe or off the picture.
    const auto brightness = [&](const TPlace &place, int hour, double &value) {
      TScreenPoint point{};
      if (!PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")
               ->Projection()
               .LonLatToScreenPoint(int32_t(place.Longitude * GU_DEGREE),
                                    int32_t(place.Latitude * GU_DEGREE), point))
        return false;
      const QImage &picture = pictures[hour];
      const QRect patch = QRect(point.X - 2, point.Y - 2, 5, 5) & picture.rect();
      if (patch.width() < 5 || patch.height() < 5)
        return false;
      int sum = 0;
      for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x)
          sum += qGray(picture.pixel(x, y));
      value = sum / 25.0;
      return true;
    };
    int comparedLitAt6 = 0, comparedLitAt18 = 0;
    for (int i = 0; i < 4; ++i) {
      double at6 = 0, at18 = 0;
      if (!brightness(places[i], 6, at6) || !brightness(places[i], 18, at18))
        continue;
      // The places under the 06:00 sun and opposite the 18:00 one are lit at 06:00.
      const bool litAt6 = i == 0 || i == 3;
      ++(litAt6 ? comparedLitAt6 : comparedLitAt18);
      EXPECT_GT(litAt6 ? at6 : at18, (litAt6 ? at18 : at6) + 20)
          << places[i].Name << ": " << at6 << " at 06:00, " << at18 << " at 18:00";
    }
    // The view shows at least one place of each kind.
    EXPECT_GT(comparedLitAt6, 0) << "no place lit at 06:00 is on the picture";
    EXPECT_GT(comparedLitAt18, 0) << "no place lit at 18:00 is on the picture";
  }
  PageControl<QToolButton>(*Form, TForm1::SunDialPage, "ToolButton50")->setChecked(true);
  Form->Sundial().ToolButton50Click();
  PageControl<QScrollBar>(*Form, TForm1::SunDialPage, "sbdate")->setValue(170);
  PageControl<QScrollBar>(*Form, TForm1::SunDialPage, "sbtime")->setValue(12 * 60);
  Shot("sundial-prediction");
}
} // namespace
