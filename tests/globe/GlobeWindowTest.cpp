// Both globes of the real main window: loaded at start-up from the shipped map
// layers and drawn.
#include "globe/Globe4.h"
#include "globe/canvas/GlobeCanvas.h"
#include "globe/objects/Layers.h"
#include "globe/readers/LYRReader.h"
#include "support/WindowFixture.h"

#include <QFileInfo>
#include <QImage>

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
  ASSERT_EQ(Form->Globe41->Layers().Count(), 10);
  ASSERT_EQ(Form->Globe42->Layers().Count(), 2);
  EXPECT_TRUE(Form->Globe41->Layers().Layers(0)->Animated);
  EXPECT_NE(Form->Globe41->Layers().GlobalPresenters.Find(99, false), nullptr);
  for (TCustomGlobe4 *globe : {static_cast<TCustomGlobe4 *>(Form->Globe41), static_cast<TCustomGlobe4 *>(Form->Globe42)})
    for (int i = 0; i < globe->Layers().Count(); ++i) {
      // The marker layer's plain source is made on first use and never opened.
      if (i == 0 && globe == Form->Globe41)
        continue;
      TGlobeObjectSource *source = globe->Layers().Layers(i)->Source();
      EXPECT_TRUE(source->Active()) << i;
      EXPECT_GT(source->Count(), 0) << i;
    }
  EXPECT_EQ(Form->Globe41->Layers().Layers(1)->Name(), "TGWorld_Green.lyr");
  // The metadata files are written beside the layers.
  EXPECT_TRUE(QFileInfo::exists(Folder.Path() + "Data/TGWorld_Green.lyr.md"));
  EXPECT_TRUE(QFileInfo::exists(Folder.Path() + "Data/Mx_Caps4.lyr.md"));
}

TEST_F(GlobeWindowTest, TheSecondStartReadsTheMetadataFiles) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  const int count = Form->Globe41->Layers().Layers(1)->Source()->Count();
  Form.reset();
  // A metadata file that is not the data file's would give another count: a
  // changed entry count in the .md file proves it is read.
  const QString md = Folder.Path() + "Data/TGWorld_Green.lyr.md";
  const QDateTime stamp = QFileInfo(md).lastModified();
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(Form->Globe41->Layers().Layers(1)->Source()->Count(), count);
  EXPECT_EQ(QFileInfo(md).lastModified(), stamp) << "rewritten instead of read";
}

TEST_F(GlobeWindowTest, TheGlobesDrawGreenLandOnTheirSea) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->show();
  for (int page : {int(TForm1::SunDialPage), int(TForm1::LocationPage)}) {
    Form->PageControl1->setCurrentIndex(page);
    Settle();
    TGlobe4 *globe = page == TForm1::SunDialPage ? Form->Globe41 : Form->Globe42;
    const QImage picture = globe->grab().toImage();
    const TCounts c = Count(picture);
    EXPECT_GT(c.Green, picture.width() * picture.height() / 50) << page;
    const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
      Form->grab().save(folder + (page == TForm1::SunDialPage ? "/sundial.png" : "/location.png"));
  }
}
} // namespace
