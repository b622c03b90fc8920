// The Astronomy page's controls: its picture with the brightness slider and
// position label, the home caption and date line, the sun and moon lines, the
// eclipse lines and the two web buttons.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QPushButton>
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
  AstroLabel4 = Label(page, "AstroLabel4", QString(), 6, 44, 390, 16);
  CloudsImg = Image(page, "CloudsImg", 404, 26, 118, 88);
  BitBtn43 = Place<QPushButton>(page, "BitBtn43", 404, 118, 58, 22);
  BitBtn43->setText(QStringLiteral("Sky"));
  BitBtn43->setToolTip(QStringLiteral("Eclipses"));
  BitBtn42 = Place<QPushButton>(page, "BitBtn42", 464, 118, 58, 22);
  BitBtn42->setText(QStringLiteral("NASA"));
  BitBtn42->setToolTip(QStringLiteral("NASA Web-Site"));

  // The Sun's and the Moon's azimuth lines open the right ascension and
  // declination message; the eclipse lines open the eclipse pages.
  AstroLabel23 = Label(page, "AstroLabel23", QString(), 6, 148, 516, 16);
  AstroLabel9 = Label(page, "AstroLabel9", QString(), 6, 236, 516, 16);
  for (QLabel *line : {AstroLabel23, AstroLabel9})
    line->setCursor(Qt::PointingHandCursor);
  SolarEclipseLabel = Label(page, "SolarEclipseLabel", QString(), 6, 284, 516, 16);
  LunarEclipseLabel = Label(page, "LunarEclipseLabel", QString(), 6, 300, 516, 16);
  for (QLabel *line : {SolarEclipseLabel, LunarEclipseLabel})
    line->setCursor(Qt::PointingHandCursor);
  AstroLabel6 = Label(page, "AstroLabel6", QString(), 6, 320, 516, 16);
  AstroLabel644 = Label(page, "AstroLabel644", QString(), 6, 340, 516, 16);
  AstroLabel17 = Label(page, "AstroLabel17", QString(), 6, 360, 516, 16);
  VtAstroLabel22 = Label(page, "VtAstroLabel22", QString(), 6, 380, 516, 16);
  AstroLabel20 = Label(page, "AstroLabel20", QString(), 6, 400, 516, 16);
}
