// The appearance on the real main window in a temporary program folder: the
// About picture's fade, the calendar font schemes with their colours, the page
// pictures with their brightness and the picture packs.
#include "support/WindowFixture.h"

#include <QLabel>
#include <QPixmap>

#include <vector>

namespace {

class AppearanceWindow : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
  }
};

QImage Shown(const QLabel *image) { return image->pixmap().toImage().convertToFormat(QImage::Format_RGB888); }

} // namespace

TEST_F(AppearanceWindow, AboutPictureFadesInWithItsTextsHidden) {
  ASSERT_EQ(Create(), -1);
  TForm1 &f = *Form;
  f.About274->setText(QStringLiteral("Registered"));
  const QImage base = f.AboutBitmap.convertToFormat(QImage::Format_RGB888);
  const QPoint at(100, 80);
  const QColor full = base.pixelColor(at);
  std::vector<QColor> seen;
  bool textsHidden = true;
  f.FadeStepShown = [&](int step) {
    EXPECT_EQ(step, static_cast<int>(seen.size()));
    seen.push_back(Shown(f.AboutImg).pixelColor(at));
    textsHidden = textsHidden && f.Label645->isHidden() && f.About651->isHidden() &&
                  f.About209->isHidden();
  };
  f.FadeOut();
  ASSERT_EQ(seen.size(), 65u);
  EXPECT_TRUE(textsHidden);
  EXPECT_EQ(seen.front(), QColor(0, 0, 0));
  EXPECT_EQ(seen[32], QColor(full.red() * 32 >> 6, full.green() * 32 >> 6, full.blue() * 32 >> 6));
  EXPECT_EQ(seen.back(), full);
  // The texts come back; the registration line stays empty.
  for (QLabel *text : {f.Label645, f.About651, f.About273, f.About83, f.About348, f.About209})
    EXPECT_FALSE(text->isHidden()) << text->objectName().toStdString();
  EXPECT_TRUE(f.About274->text().isEmpty());
  EXPECT_EQ(Shown(f.AboutImg).size(), f.AboutImg->size());
}

TEST_F(AppearanceWindow, AboutPageChangeRunsOneFade) {
  ASSERT_EQ(Create(), -1);
  int firstSteps = 0;
  Form->FadeStepShown = [&](int step) { firstSteps += step == 0; };
  // As a click on the About tab does.
  Form->PageChangeByUser = true;
  Form->PageControl1->setCurrentIndex(TForm1::AboutPage);
  Settle();
  EXPECT_EQ(firstSteps, 1);
}
