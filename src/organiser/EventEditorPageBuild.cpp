// The Event Editor page's controls: the scheme list, the list of stored events
// and the list of the year's events to copy from.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QComboBox>
#include <QListWidget>

using namespace PageBuild;

void TForm1::BuildEventEditorPage() {
  QWidget *page = EventEditorTabSheet;

  Label(page, "SchemeBoxLabel", QStringLiteral("Events Scheme"), 6, 8, 90, 16);
  SchemeBox = Place<QComboBox>(page, "SchemeBox", 100, 6, 200, 22);
  EventEditorListBox = Place<QListWidget>(page, "EventEditorListBox", 6, 34, 256, 386);
  CopyEventListBox = Place<QListWidget>(page, "CopyEventListBox", 268, 34, 254, 386);
}
