#include "UiFonts.h"
#include "support/WindowFixture.h"
#include "ui/components/fxComboBox.h"
#include "ui/components/fxLabel.h"

#include <QGridLayout>
#include <QScreen>
#include <QTabWidget>

// Pictures of the components for a person to look at; written only when
// VELTRANO_SCREENSHOT_DIR names a folder. Run under a real X server to include
// the pop-up lists, which are windows of their own.
namespace {

QString ShotFolder() { return qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR"); }

void SaveScreen(const QString &name) {
  QApplication::processEvents();
  QGuiApplication::primaryScreen()->grabWindow(0).save(ShotFolder() + "/" + name);
}

class UiScreenshots : public WindowFixture {};

} // namespace

TEST(UiComponentShots, LabelsInEveryStyleAndEffect) {
  if (ShotFolder().isEmpty())
    GTEST_SKIP() << "VELTRANO_SCREENSHOT_DIR not set";
  QWidget window;
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(40, 70, 120));
  window.setPalette(palette);
  window.resize(1000, 560);
  const TfxLabelStyle styles[] = {TfxLabelStyle::fxNormal, TfxLabelStyle::fxRaised,
                                  TfxLabelStyle::fxLowered, TfxLabelStyle::fxOutLine};
  const TfxEffectStyle effects[] = {TfxEffectStyle::fxCool, TfxEffectStyle::fxExtrude,
                                    TfxEffectStyle::fxFun};
  const int angles[] = {0, 45, 90};
  int row = 0;
  for (TfxLabelStyle style : styles) {
    int column = 0;
    for (TfxEffectStyle effect : effects)
      for (int angle : angles) {
        auto *label = new TfxLabel(&window);
        label->setGeometry(10 + column * 108, 10 + row * 136, 104, 130);
        label->setFont(TestFont(18, true, true));
        label->SetColor(QColor(230, 230, 210));
        label->SetTransparent(row % 2 == 1);
        label->SetFontColor(QColor(200, 30, 30));
        label->SetStyle(style);
        label->Effect3D().SetStyle(effect);
        label->Effect3D().SetDepth(3);
        label->Effect3D().SetShadowedColor(Qt::black);
        label->SetAngle(angle);
        label->setText(QStringLiteral("Veltrano"));
        ++column;
      }
    ++row;
  }
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(ShotFolder() + "/fxlabels.png"));
}

TEST_F(UiScreenshots, ReportsFontBoxDropped) {
  if (ShotFolder().isEmpty())
    GTEST_SKIP() << "VELTRANO_SCREENSHOT_DIR not set";
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  Form->move(0, 0);
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::ReportsPage);
  Form->activateWindow();
  Settle(50);
  Form->fxFontBox2->SetFontName(QStringLiteral("DejaVu Sans"));
  Form->fxFontBox2->DropDown();
  Settle(50);
  SaveScreen("reports-fontbox-dropped.png");
  Form->fxFontBox2->CloseUp();
  Form->PageControl1->setCurrentIndex(TForm1::PreferencesPage);
  Settle(50);
  Form->fxFontBox->DropDown();
  Settle(50);
  SaveScreen("options-fontbox-dropped.png");
  Form->fxFontBox->CloseUp();
  Form->PageControl1->setCurrentIndex(TForm1::MoonPage);
  Settle(50);
  SaveScreen("moon-phases-page.png");
}
