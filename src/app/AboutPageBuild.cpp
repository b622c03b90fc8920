// The About page's controls: the picture, the title and the information labels.
#include "app/AboutPage.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "app/WindowPlacement.h"
#include "ui/components/fxLabel.h"

#include <QSlider>

using namespace PageBuild;

// The window's table of the pages made on their first visit names the window's
// members.
void TForm1::BuildAboutPage() {
  About().BuildAboutPage();
}

void TAboutPage::BuildAboutPage() {
  QWidget *page = Form.AboutTabSheet;

  // The information texts sit on the page's pane below the picture, each sized
  // to its caption: the left column keeps its left edges, the lines at the
  // right (the system line, the version, the start count) their right edges at
  // 564. The picture spans the page (the window's width, which the page clips),
  // so no bare edge of the page shows beside it.
  AboutImg = Image(page, "AboutImg", 0, 0, kPageClientWidth, 300);
  Label645 = PaneLabel(page, "Label645", QStringLiteral("Veltrano 2008"), 6, 304, 558, 20);
  Label645->setCursor(Qt::PointingHandCursor);
  About273 = PaneLabel(page, "About273", QStringLiteral("Veltrano 2003"), 6, 326, 120, 16);
  Label273 = PaneLabel(page, "Label273", QString(), 130, 326, 120, 16);
  About83 = PaneLabel(page, "About83", QString(), 254, 326, 120, 16);
  About348 = PaneLabel(page, "About348", QString(), 378, 326, 186, 16, Qt::AlignRight);
  About274 = PaneLabel(page, "About274", QString(), 6, 346, 558, 16);
  About274->setMaximumWidth(558); // a stored path or the processor's name, of any length
  About209 = PaneLabel(page, "About209", QString(), 6, 366, 250, 16);
  Label371 = PaneLabel(page, "Label371", QString(), 260, 366, 304, 16);
  Label371->hide();
  About651 = PaneLabel(page, "About651", QString(), 6, 386, 558, 16);
  // Placed by the start-up, which knows where the line ends.
  AboutVersionLabel =
      PaneLabel(page, "AboutVersionLabel", QString(), 372, 304, 192, 20, Qt::AlignRight);
  AboutStartCountLabel =
      PaneLabel(page, "AboutStartCountLabel", QString(), 472, 386, 92, 16, Qt::AlignRight);
  TrackBar5 = Place<QSlider>(page, "TrackBar5", 6, 406, 160, 16);
  TrackBar5->setOrientation(Qt::Horizontal);
  // The place lists and the globe's towns come from GeoNames, whose licence asks
  // for this credit wherever the program names its sources.
  AboutCredits =
      PaneLabel(page, "AboutCredits",
                QStringLiteral("Contains data from GeoNames (www.geonames.org), CC BY 4.0."), 170,
                406, 395, 16);
  ConnectAboutPage();
}
