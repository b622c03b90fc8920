// The Planets page's controls: the strip with the date line and home caption, the
// planets picture, the manual date and time pickers with "NOW", and the
// off-page "Display" action.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTimeEdit>

using namespace PageBuild;

void TForm1::BuildPlanetsPage() {
  QWidget *page = PlanetsTabSheet;

  Shape41 = Panel(page, "Shape41", 0, 0, 528, 36);
  Label12 = Label(Shape41, "Label12", QString(), 6, 1, 516, 16);
  Label11 = Label(Shape41, "Label11", QString(), 6, 18, 516, 16);
  Label11->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  PlanetsImg = Image(page, "PlanetsImg", 0, 36, 528, 388);

  // Manual mode only: hidden until the user picks an instant of their own.
  DateTimePicker6 = Place<QDateEdit>(page, "DateTimePicker6", 6, 40, 130, 22);
  DateTimePicker6->hide();
  DateTimePicker7 = Place<QTimeEdit>(page, "DateTimePicker7", 140, 40, 90, 22);
  DateTimePicker7->hide();
  Button2 = Place<QPushButton>(page, "Button2", 234, 40, 50, 22);
  Button2->setText(QStringLiteral("NOW"));
  Button2->hide();
  DisplayPlanets = Place<QPushButton>(page, "DisplayPlanets", 600, 40, 60, 22);
  DisplayPlanets->setText(QStringLiteral("Display"));
}
