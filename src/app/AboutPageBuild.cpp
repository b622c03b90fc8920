// The About page's controls: the picture, the title and the information labels.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QSlider>

using namespace PageBuild;

void TForm1::BuildAboutPage() {
  QWidget *page = AboutTabSheet;

  AboutImg = Image(page, "AboutImg", 0, 0, 528, 300);
  Label645 = Label(page, "Label645", QStringLiteral("Veltrano 2008"), 6, 304, 516, 20);
  Label645->setCursor(Qt::PointingHandCursor);
  About273 = Label(page, "About273", QStringLiteral("Veltrano 2003"), 6, 326, 120, 16);
  Label273 = Label(page, "Label273", QString(), 130, 326, 120, 16);
  About83 = Label(page, "About83", QString(), 254, 326, 120, 16);
  About348 = Label(page, "About348", QString(), 378, 326, 144, 16);
  About274 = Label(page, "About274", QString(), 6, 346, 516, 16);
  About209 = Label(page, "About209", QString(), 6, 366, 250, 16);
  Label371 = Label(page, "Label371", QString(), 260, 366, 262, 16);
  Label371->hide();
  About651 = Label(page, "About651", QString(), 6, 386, 516, 16);
  // Placed by the start-up, which knows the text's width.
  AboutVersionLabel = Label(page, "AboutVersionLabel", QString(), 330, 304, 192, 20);
  AboutStartCountLabel = Label(page, "AboutStartCountLabel", QString(), 430, 386, 92, 16);
  AboutStartCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TrackBar5 = Place<QSlider>(page, "TrackBar5", 6, 406, 160, 16);
  TrackBar5->setOrientation(Qt::Horizontal);
  // The place lists and the globe's towns come from GeoNames, whose licence asks
  // for this credit wherever the program names its sources.
  AboutCredits = Label(page, "AboutCredits",
                       QStringLiteral("Contains data from GeoNames (www.geonames.org), CC BY 4.0."),
                       170, 406, 395, 16);
  ConnectAboutPage();
}
