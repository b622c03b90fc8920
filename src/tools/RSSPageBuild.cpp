// The RSS page's controls: the title and address lines, the feed list, the
// headline list and the download and refresh buttons.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

using namespace PageBuild;

void TForm1::BuildRSSPage() {
  QWidget *page = RSSTabSheet;

  fxLabel18 = Label(page, "fxLabel18", QStringLiteral("RSS News Feed Reader"), 6, 4, 558, 20);
  QFont title = fxLabel18->font();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.2);
  fxLabel18->setFont(title);
  fxLabel19 = Label(page, "fxLabel19",
                    QStringLiteral("Click on the Download RSS Feeds button to view the latest "
                                   "news headlines."),
                    6, 26, 558, 16);
  ComboBox10 = Place<QComboBox>(page, "ComboBox10", 6, 46, 300, 22);
  fxLabel20 = Label(page, "fxLabel20", QString(), 6, 72, 558, 16);
  Lv = Place<QTreeWidget>(page, "Lv", 6, 92, 558, 298);
  Lv->setRootIsDecorated(false);
  Lv->setColumnCount(2);
  Lv->setHeaderLabels({QStringLiteral("Title"), QStringLiteral("Date")});
  Lv->header()->setStretchLastSection(false);
  Lv->setColumnWidth(0, 365);
  Lv->setColumnWidth(1, 180);
  Lv->setSelectionBehavior(QAbstractItemView::SelectRows);
  Lv->setSelectionMode(QAbstractItemView::SingleSelection);
  Lv->setUniformRowHeights(true);
  Lv->viewport()->setCursor(Qt::PointingHandCursor);
  // The system's tooltip colours, grid lines between the cells and the headline
  // under the mouse underlined.
  QPalette colours = Lv->palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
  colours.setColor(QPalette::Text, colours.color(QPalette::ToolTipText));
  Lv->setPalette(colours);
  Lv->setStyleSheet(QStringLiteral(
      "QTreeView::item { border-right: 1px solid #c0c0c0; border-bottom: 1px solid #c0c0c0; }"
      "QTreeView::item:hover { text-decoration: underline; }"));
  BitBtn18 = Place<QPushButton>(page, "BitBtn18", 6, 396, 150, 26);
  BitBtn18->setText(QStringLiteral("Download RSS Feeds"));
  RSSRefresh = Place<QPushButton>(page, "RSSRefresh", 162, 396, 150, 26);
  RSSRefresh->setText(QStringLiteral("Refresh RSS Feed"));
}
