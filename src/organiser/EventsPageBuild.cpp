// The Events page's controls: its picture with the brightness slider and position
// label, the year arrows, the scheme, clock and star-sign lines and the countdown.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QSlider>
#include <QSpinBox>

using namespace PageBuild;

void TForm1::BuildEventsPage() {
  QWidget *page = EventsTabSheet;

  EventsImage = Image(page, "EventsImage", 0, 0, 528, 424);
  fxLabel15 = Label(page, "fxLabel15", QStringLiteral("[0]"), 4, 4, 36, 16);
  fxLabel15->hide();
  TrackBar1 = Place<QSlider>(page, "TrackBar1", 44, 2, 160, 20);
  TrackBar1->setOrientation(Qt::Horizontal);
  TrackBar1->setRange(-75, 75);
  TrackBar1->hide();

  UpDown5 = Place<QSpinBox>(page, "UpDown5", 456, 2, 66, 22);
  UpDown5->setRange(1753, 2150);
  UpDown5->setToolTip(QStringLiteral("Change Event Year"));
  EventLabel100 = Label(page, "EventLabel100", QStringLiteral("Scheme: "), 6, 26, 516, 16);
  EventLabel193 = Label(page, "EventLabel193", QString(), 6, 360, 516, 16);
  EventLabel194 = Label(page, "EventLabel194", QString(), 6, 380, 516, 16);
  VtEventLabel368 = Label(page, "VtEventLabel368", QString(), 6, 400, 516, 16);
}
