// The Mini-View page's controls: its title band with the clock line, the date
// picker with its month-menu opener, and the bottom band with the sun and
// position lines.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QDateEdit>

using namespace PageBuild;

void TForm1::BuildMiniViewPage() {
  QWidget *page = QZOriginalTabSheet;

  Panel5 = Panel(page, "Panel5", 0, 0, 260, 22);
  Shape45 = Panel(Panel5, "Shape45", 0, 0, 260, 22);
  Label447 = Label(Panel5, "Label447", QString(), 4, 3, 252, 16);

  DateTimePicker3 = Place<QDateEdit>(page, "DateTimePicker3", 6, 28, 150, 22);
  DateTimePicker3->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
  Image5 = Image(page, "Image5", 160, 28, 22, 22);

  Panel7 = Panel(page, "Panel7", 0, 384, 260, 40);
  Shape47 = Panel(Panel7, "Shape47", 0, 0, 260, 40);
  Label448 = Label(Panel7, "Label448", QString(), 4, 3, 252, 16);
  Label446 = Label(Panel7, "Label446", QString(), 4, 21, 252, 16);
}
