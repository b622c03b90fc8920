// The three page pictures drawn from their unaltered copies with the brightness
// of their sliders.
#include "app/PagesF.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "organiser/EventsPage.h"

void TForm1::ApplyEventsImageBrightness() {
  DecodePendingPictures();
  Events().ShowBrightened(EventsBaseBitmap);
}

void TForm1::ApplyMoonPhaseImageBrightness() {
  DecodePendingPictures();
  Moon().ShowBrightened(MoonPhaseBaseBitmap);
}

void TForm1::ApplySunAndMoonImageBrightness() {
  DecodePendingPictures();
  Astronomy().ShowBrightened(AstronomyBaseBitmap);
}
