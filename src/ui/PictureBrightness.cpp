// The three page pictures drawn from their unaltered copies with the brightness
// of their sliders.
#include "app/PagesF.h"
#include "ui/Brightness.h"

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
  ShowBrightened(EventsImage, EventsBaseBitmap, TrackBar1);
}

void TForm1::ApplyMoonPhaseImageBrightness() {
  ShowBrightened(MoonPhaseImage, MoonPhaseBaseBitmap, TrackBar3);
}

void TForm1::ApplySunAndMoonImageBrightness() {
  ShowBrightened(SunAndMoonImage, AstronomyBaseBitmap, TrackBar4);
}

// The About picture stands as it is until the fades are drawn.
void TForm1::FadeOut() {}
