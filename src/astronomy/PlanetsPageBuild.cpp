// The Planets page's controls: the strip with the date line and home caption, the
// planets picture, the manual date and time pickers with "NOW", and the
// off-page "Display" action.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "astronomy/PlanetsPage.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTimeEdit>

using namespace PageBuild;

void TPlanetsPage::BuildPlanetsPage() {
  QWidget *page = Form.PlanetsTabSheet;

  Shape41 = Panel(page, "Shape41", 0, 0, 568, 36);
  Label12 = Label(Shape41, "Label12", QString(), 6, 1, 556, 16);
  Label11 = Label(Shape41, "Label11", QString(), 6, 18, 556, 16);
  Label11->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  PlanetsImg = Image(page, "PlanetsImg", 0, 36, 568, 388);
  PlanetsImg->setCursor(Qt::PointingHandCursor);
  BuildPlanetLabels();

  // Manual mode only: hidden until the user picks an instant of their own.
  DateTimePicker6 = Place<QDateEdit>(page, "DateTimePicker6", 96, 398, 130, 22);
  DateTimePicker6->hide();
  DateTimePicker7 = Place<QTimeEdit>(page, "DateTimePicker7", 230, 398, 90, 22);
  DateTimePicker7->hide();
  Button2 = Place<QPushButton>(page, "Button2", 324, 398, 50, 22);
  Button2->setText(QStringLiteral("NOW"));
  Button2->hide();
  DisplayPlanets = Place<QPushButton>(page, "DisplayPlanets", 600, 40, 60, 22);
  DisplayPlanets->setText(QStringLiteral("Display"));
}
