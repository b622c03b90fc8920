// The RSS page's controls: the title and address lines, the feed list, the
// headline list and the download and refresh buttons.
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "tools/RssPage.h"
#include "ui/ImageLists.h"
#include "ui/components/fxLabel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

using namespace PageBuild;

namespace {

// Grid lines between the cells, and the headline under the mouse underlined.
class TGridDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    QStyleOptionViewItem cell(option);
    if (option.state & QStyle::State_MouseOver)
      cell.font.setUnderline(true);
    QStyledItemDelegate::paint(painter, cell, index);
    painter->save();
    painter->setPen(QColor(0xC0, 0xC0, 0xC0));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
  }
};

} // namespace

// The window's table of the pages made on their first visit names the window's
// members.
void TForm1::BuildRSSPage() {
  Rss().BuildRSSPage();
}

void TRssPage::BuildRSSPage() {
  QWidget *page = Form.RSSTabSheet;

  // The feed's name, address and description on the page's pane, each sized to
  // its text from its left edge. Their texts come from the feed list and the
  // network, so they grow no wider than the page: a label paints its whole box.
  fxLabel18 = PaneLabel(page, "fxLabel18", QStringLiteral("RSS News Feed Reader"), 6, 4, 558, 20);
  QFont title = fxLabel18->font();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.2);
  fxLabel18->setFont(title);
  fxLabel19 = PaneLabel(page, "fxLabel19",
                        QStringLiteral("Click on the Download RSS Feeds button to view the latest "
                                       "news headlines."),
                        6, 26, 558, 16);
  ComboBox10 = Place<QComboBox>(page, "ComboBox10", 6, 46, 300, 22);
  fxLabel20 = PaneLabel(page, "fxLabel20", QString(), 6, 72, 558, 16);
  for (QLabel *line : {fxLabel18, fxLabel19, fxLabel20})
    line->setMaximumWidth(558);
  Lv = Place<QTreeWidget>(page, "Lv", 4, 92, 564, 298);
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
  Lv->setMouseTracking(true);
  Lv->setItemDelegate(new TGridDelegate(Lv));
  // The system's tooltip colours, and a font that fits a whole date into its
  // column.
  QPalette colours = Lv->palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
  colours.setColor(QPalette::Text, colours.color(QPalette::ToolTipText));
  Lv->setPalette(colours);
  QFont small = Lv->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  Lv->setFont(small);
  Lv->header()->setFont(fxLabel19->font());
  BitBtn18 = Place<QPushButton>(page, "BitBtn18", 6, 396, 150, 26);
  BitBtn18->setText(QStringLiteral("Download RSS Feeds"));
  RSSRefresh = Place<QPushButton>(page, "RSSRefresh", 162, 396, 150, 26);
  RSSRefresh->setText(QStringLiteral("Refresh RSS Feed"));
  // Made after the start's pictures were given, the button takes its own.
  RSSRefresh->setIcon(MainListIcon(94));
  ConnectRSSPage();
}
