// The Moon Phases page's controls: its picture with the brightness slider and
// position label, the clock, star-sign and next-phase lines.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QSlider>

using namespace PageBuild;

void TForm1::BuildMoonPage() {
  QWidget *page = MoonTabSheet;

  MoonPhaseImage = Image(page, "MoonPhaseImage", 0, 0, 528, 424);
  fxLabel16 = Label(page, "fxLabel16", QStringLiteral("[0]"), 4, 4, 36, 16);
  fxLabel16->hide();
  TrackBar3 = Place<QSlider>(page, "TrackBar3", 44, 2, 160, 20);
  TrackBar3->setOrientation(Qt::Horizontal);
  TrackBar3->setRange(-75, 75);
  TrackBar3->hide();

  MoonLabel196 = Label(page, "MoonLabel196", QString(), 6, 360, 516, 16);
  MoonLabel197 = Label(page, "MoonLabel197", QString(), 6, 380, 516, 16);
  VtMoonLabel198 = Label(page, "VtMoonLabel198", QString(), 6, 400, 516, 16);
}
