// The RSS page's controls: the title and address lines, the feed list, the
// headline list and the download and refresh buttons.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

using namespace PageBuild;

void TForm1::BuildRSSPage() {
  QWidget *page = RSSTabSheet;

  fxLabel18 = Label(page, "fxLabel18", QStringLiteral("RSS News Feed Reader"), 6, 4, 516, 20);
  fxLabel19 =
      Label(page, "fxLabel19", QStringLiteral("Click on the Download RSS Feeds button to start"), 6,
            26, 516, 16);
  ComboBox10 = Place<QComboBox>(page, "ComboBox10", 6, 46, 300, 22);
  fxLabel20 = Label(page, "fxLabel20", QString(), 6, 72, 516, 16);
  Lv = Place<QTreeWidget>(page, "Lv", 6, 92, 516, 298);
  Lv->setRootIsDecorated(false);
  Lv->setHeaderHidden(true);
  BitBtn18 = Place<QPushButton>(page, "BitBtn18", 6, 396, 150, 26);
  BitBtn18->setText(QStringLiteral("Download RSS Feeds"));
  RSSRefresh = Place<QPushButton>(page, "RSSRefresh", 162, 396, 150, 26);
  RSSRefresh->setText(QStringLiteral("Refresh RSS Feed"));
}
