// The Astronomy page's controls: its picture with the brightness slider and
// position label, the home caption and the sun and moon lines.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QSlider>

using namespace PageBuild;

void TForm1::BuildAstronomyPage() {
  QWidget *page = AstronomyTabSheet;

  SunAndMoonImage = Image(page, "SunAndMoonImage", 0, 0, 528, 424);
  fxLabel17 = Label(page, "fxLabel17", QStringLiteral("[0]"), 4, 4, 36, 16);
  fxLabel17->hide();
  TrackBar4 = Place<QSlider>(page, "TrackBar4", 44, 2, 160, 20);
  TrackBar4->setOrientation(Qt::Horizontal);
  TrackBar4->setRange(-75, 75);
  TrackBar4->hide();

  AstroLabel319 = Label(page, "AstroLabel319", QString(), 6, 26, 390, 16);
  CloudsImg = Image(page, "CloudsImg", 404, 26, 118, 88);
  AstroLabel6 = Label(page, "AstroLabel6", QString(), 6, 320, 516, 16);
  AstroLabel644 = Label(page, "AstroLabel644", QString(), 6, 340, 516, 16);
  AstroLabel17 = Label(page, "AstroLabel17", QString(), 6, 360, 516, 16);
  VtAstroLabel22 = Label(page, "VtAstroLabel22", QString(), 6, 380, 516, 16);
  AstroLabel20 = Label(page, "AstroLabel20", QString(), 6, 400, 516, 16);
}
