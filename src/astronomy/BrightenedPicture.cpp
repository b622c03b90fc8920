/*
 * Builds a page's picture with a brightness label and slider, both hidden, and redraws it:
 * ShowBrightened hands the base image and the slider's current offset to BrightenedImage and shows
 * the result through ShowPicture. Methods that check their controls for null do nothing before
 * BuildPicture has run; the rest use the label or slider directly, so BuildPicture must come
 * first.
 */
#include "astronomy/BrightenedPicture.h"
#include "app/PageBuilding.h"
#include "ui/Brightness.h"
#include "ui/components/fxLabel.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSlider>

using namespace PageBuild;

void TBrightenedPicture::BuildPicture(QWidget *page, const char *pictureName, const char *labelName,
                                      const char *sliderName, int width) {
  Picture = Image(page, pictureName, 0, 0, width, 424);
  BrightnessLabel = InfoLabel(page, labelName, QStringLiteral("[0]"), 4, 4, 36, 16);
  BrightnessLabel->hide();
  BrightnessSlider = Place<QSlider>(page, sliderName, 44, 2, 160, 20);
  BrightnessSlider->setOrientation(Qt::Horizontal);
  BrightnessSlider->setRange(-75, 75);
  BrightnessSlider->hide();
}

void TBrightenedPicture::ShowPicture(const QImage &picture) {
  if (Picture)
    Picture->setPixmap(QPixmap::fromImage(picture));
}

void TBrightenedPicture::ShowBrightened(const QImage &base) {
  if (Picture)
    ShowPicture(BrightenedImage(base, Brightness()));
}

int TBrightenedPicture::Brightness() const {
  // Before the slider exists the offset is 0.
  return BrightnessSlider ? BrightnessSlider->value() : 0;
}

void TBrightenedPicture::SetBrightness(int offset) {
  BrightnessSlider->setValue(offset);
}

void TBrightenedPicture::ShowBrightnessCaption(const QString &caption) {
  BrightnessLabel->setText(caption);
}

void TBrightenedPicture::ShowBrightnessLabel(bool shown) {
  if (BrightnessLabel)
    BrightnessLabel->setVisible(shown);
}

void TBrightenedPicture::ToggleBrightnessSlider() {
  // A hidden slider is shown and a shown one hidden, so two calls restore the first state.
  BrightnessSlider->setVisible(BrightnessSlider->isHidden());
}

void TBrightenedPicture::HideBrightnessSlider() {
  BrightnessSlider->hide();
}
