// The three page pictures drawn from their unaltered copies with the brightness
// of their sliders.
#include "app/PagesF.h"
#include "astronomy/MoonPage.h"
#include "ui/Brightness.h"
#include "ui/components/fxLabel.h"

#include <QLabel>
#include <QPixmap>
#include <QSlider>

namespace {
void ShowBrightened(QLabel *image, const QImage &base, const QSlider *slider) {
  if (!image)
    return;
  image->setPixmap(QPixmap::fromImage(BrightenedImage(base, slider ? slider->value() : 0)));
}
} // namespace

void TForm1::ApplyEventsImageBrightness() {
  DecodePendingPictures();
  ShowBrightened(EventsImage, EventsBaseBitmap, TrackBar1);
}

void TForm1::ApplyMoonPhaseImageBrightness() {
  DecodePendingPictures();
  ShowBrightened(Moon().MoonPhaseImage, MoonPhaseBaseBitmap, Moon().TrackBar3);
}

void TForm1::ApplySunAndMoonImageBrightness() {
  DecodePendingPictures();
  ShowBrightened(SunAndMoonImage, AstronomyBaseBitmap, TrackBar4);
}

void TForm1::FadeOut() {
  if (!AboutImg)
    return;
  DecodePendingPictures();
  QLabel *const texts[] = {Label645, About651, About273, About83, About348, About209};
  for (QLabel *text : texts)
    if (text)
      text->hide();
  SetCaption(About274, QString());
  // Each step is painted at once: the fade is the sequence of repaints, with no
  // pause and no event loop between them.
  const QSize size = AboutImg->size();
  for (int step = 0; step <= kFadeLastStep; ++step) {
    AboutImg->setPixmap(QPixmap::fromImage(FadedImage(AboutBitmap, step, size)));
    AboutImg->repaint();
    if (FadeStepShown)
      FadeStepShown(step);
  }
  for (QLabel *text : texts)
    if (text)
      text->show();
}
