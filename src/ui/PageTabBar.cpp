/*
 * Lays out a tab bar's tabs on several rows and serves that layout to sizing, hit testing,
 * painting and mouse handling. TabRowRects packs the tab widths into rows and places them.
 * PlacesFor feeds it the tabs' size hints. Places, RowCount, TabPlace, TabAtPoint, sizeHint and
 * PaintRows each work the layout out afresh rather than keeping it. While Rows is false, each
 * override hands over to QTabBar's one-row behaviour. Hovered is the one piece of state shared
 * across events, and Relayout clears it.
 */
#include "ui/PageTabBar.h"

#include "app/GuardedSlot.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

// Example: widths {50, 60, 40}, width 100, current 2 give rows [0,1) and [1,3). Row [1,3) holds
// the page, so it goes at the bottom. Tab 0 is stretched from 50 to 100; tabs 1 and 2 fill their
// row exactly.
std::vector<QRect> TabRowRects(const std::vector<int> &widths, int width, int rowHeight,
                               int current) {
  const int count = int(widths.size());
  std::vector<QRect> places(static_cast<std::size_t>(count));
  // The rows in index order: [first, end) of each.
  std::vector<std::pair<int, int>> rows;
  int used = 0;
  for (int i = 0; i < count; ++i) {
    // A negative width counts as none, so a hidden tab, which comes in as 0, takes no room in the
    // row.
    const int w = std::max(0, widths[std::size_t(i)]);
    // A new row starts when there is none yet, or when this tab would overflow a row that already
    // holds width, so a tab wider than the row still gets a row to itself.
    if (rows.empty() || (used > 0 && used + w > width)) {
      rows.push_back({i, i});
      used = 0;
    }
    rows.back().second = i + 1;
    used += w;
  }
  const int rowCount = int(rows.size());
  // When current lies in no row (for instance -1 with nothing selected), the first row goes at the
  // bottom.
  int currentRow = 0;
  for (int r = 0; r < rowCount; ++r)
    if (current >= rows[std::size_t(r)].first && current < rows[std::size_t(r)].second)
      currentRow = r;
  for (int r = 0; r < rowCount; ++r) {
    const auto [first, end] = rows[std::size_t(r)];
    // The page's row at the bottom, the rows after it above it in turn.
    const int line = rowCount - 1 - (r - currentRow + rowCount) % rowCount;
    int total = 0, shown = 0;
    for (int i = first; i < end; ++i)
      if (widths[std::size_t(i)] > 0) {
        total += widths[std::size_t(i)];
        ++shown;
      }
    // Several rows are stretched to the whole width, the spare pixels shared out.
    const int spare = rowCount > 1 && shown > 0 ? std::max(0, width - total) : 0;
    int x = 0, k = 0;
    for (int i = first; i < end; ++i) {
      const int w = widths[std::size_t(i)];
      // A tab of no width keeps an empty QRect, which painting and hit testing skip.
      if (w <= 0)
        continue;
      // Spreads the spare without losing a pixel: spare 10 over 3 tabs gives 3, 3 and 4.
      const int extra = shown > 0 ? spare * (k + 1) / shown - spare * k / shown : 0;
      places[std::size_t(i)] = QRect(x, line * rowHeight, w + extra, rowHeight);
      x += w + extra;
      ++k;
    }
  }
  return places;
}

TPageTabBar::TPageTabBar(QWidget *parent) : QTabBar(parent) {
  setElideMode(Qt::ElideNone);
  setExpanding(false);
  setUsesScrollButtons(false);
  // Switching the page moves its row to the bottom, so the whole bar is repainted.
  ConnectGuarded(this, &QTabBar::currentChanged, this, [this] { update(); });
}

void TPageTabBar::SetMultiRow(bool multiRow) {
  if (Rows == multiRow)
    return;
  Rows = multiRow;
  // One row scrolls, as the compact window's tabs always have.
  setUsesScrollButtons(!multiRow);
  Relayout();
}

int TPageTabBar::RowWidth() const {
  // A little short of the page control's width: the style may set the bar in
  // from the edge by a pixel or two.
  const QWidget *owner = parentWidget();
  // Falls back to the bar's own width without a parent, and never goes below 1.
  return std::max(1, owner ? owner->width() - 4 : width());
}

int TPageTabBar::RowHeight() const {
  int height = 0;
  for (int i = 0; i < count(); ++i)
    height = std::max(height, tabSizeHint(i).height());
  // With no tabs, or hints of no height, the one-row hint's height is used.
  return height > 0 ? height : QTabBar::sizeHint().height();
}

std::vector<QRect> TPageTabBar::Places() const {
  return PlacesFor(RowWidth());
}

std::vector<QRect> TPageTabBar::PlacesFor(int rowWidth) const {
  int rowHeight = 0;
  return PlacesFor(rowWidth, rowHeight);
}

std::vector<QRect> TPageTabBar::PlacesFor(int rowWidth, int &rowHeight) const {
  std::vector<int> widths(static_cast<std::size_t>(count()));
  int height = 0;
  for (int i = 0; i < count(); ++i) {
    const QSize hint = tabSizeHint(i);
    height = std::max(height, hint.height());
    // A hidden tab gets width 0, so TabRowRects leaves its place empty.
    widths[std::size_t(i)] = isTabVisible(i) ? hint.width() : 0;
  }
  rowHeight = height > 0 ? height : QTabBar::sizeHint().height();
  return TabRowRects(widths, rowWidth, rowHeight, currentIndex());
}

int TPageTabBar::RowsOf(const std::vector<QRect> &places, int rowHeight) {
  int bottom = 0;
  for (const QRect &place : places)
    bottom = std::max(bottom, place.bottom() + 1);
  // Rounds up to whole rows: a lowest bottom edge of 55 with rows 25 high gives (55 + 24) / 25 =
  // 3. The result is at least 1, even with no tabs.
  return std::max(1, (bottom + rowHeight - 1) / rowHeight);
}

int TPageTabBar::ExtraRowsHeight(int width) const {
  return Rows ? RowsHeightBeyondOne(width) : 0;
}

int TPageTabBar::RowsHeightBeyondOne(int width) const {
  int height = 0;
  // The 4 taken off matches the inset RowWidth applies to the page control's width.
  const std::vector<QRect> places = PlacesFor(std::max(1, width - 4), height);
  // This is worked out whether or not Rows is set.
  return (RowsOf(places, height) - 1) * height;
}

int PageClientHeightFor(const QTabWidget *pages, int width, int base) {
  // A page control whose bar is a plain QTabBar adds no height.
  const auto *tabs = pages ? dynamic_cast<const TPageTabBar *>(pages->tabBar()) : nullptr;
  return base + (tabs ? tabs->ExtraRowsHeight(width) : 0);
}

int TPageTabBar::RowCount() const {
  if (!Rows)
    return 1;
  int height = 0;
  const std::vector<QRect> places = PlacesFor(RowWidth(), height);
  return RowsOf(places, height);
}

QRect TPageTabBar::TabPlace(int index) const {
  if (!Rows)
    return tabRect(index);
  const std::vector<QRect> places = Places();
  return index >= 0 && index < int(places.size()) ? places[std::size_t(index)] : QRect();
}

int TPageTabBar::TabAtPoint(const QPoint &at) const {
  if (!Rows)
    return tabAt(at);
  const std::vector<QRect> places = Places();
  for (int i = 0; i < int(places.size()); ++i)
    if (places[std::size_t(i)].contains(at))
      return i;
  return -1;
}

QSize TPageTabBar::sizeHint() const {
  if (!Rows)
    return QTabBar::sizeHint();
  int height = 0;
  const std::vector<QRect> places = PlacesFor(RowWidth(), height);
  return {RowWidth(), RowsOf(places, height) * height};
}

QSize TPageTabBar::minimumSizeHint() const {
  return Rows ? sizeHint() : QTabBar::minimumSizeHint();
}

void TPageTabBar::Relayout() {
  // After a relayout an index may sit in a different place, so the old hover is dropped until the
  // next hover event.
  Hovered = -1;
  updateGeometry();
  update();
}

void TPageTabBar::tabLayoutChange() {
  QTabBar::tabLayoutChange();
  // QTabBar calls this when tabs are added, removed or resized, which can change the rows.
  if (Rows)
    Relayout();
}

void TPageTabBar::resizeEvent(QResizeEvent *event) {
  QTabBar::resizeEvent(event);
  if (Rows)
    update();
}

bool TPageTabBar::event(QEvent *event) {
  if (Rows) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
      // In multi-row mode hover events are handled here and returned as handled, so QTabBar's
      // one-row hover tracking never sees them.
      return GuardedFilterCall([&] {
        const int hovered =
            event->type() == QEvent::HoverLeave
                ? -1
                : TabAtPoint(static_cast<QHoverEvent *>(event)->position().toPoint());
        if (hovered != Hovered) {
          Hovered = hovered;
          update();
        }
        return true;
      });
    default:
      break;
    }
  }
  return QTabBar::event(event);
}

void TPageTabBar::paintEvent(QPaintEvent *event) {
  if (!Rows) {
    QTabBar::paintEvent(event);
    return;
  }
  GuardedHandlerCall([this] { PaintRows(); });
}

void TPageTabBar::PaintRows() {
  const std::vector<QRect> places = Places();
  const int current = currentIndex();
  QStylePainter painter(this);
  auto draw = [&](int i) {
    const QRect &place = places[std::size_t(i)];
    // Hidden tabs are not drawn.
    if (place.isEmpty())
      return;
    QStyleOptionTab tab;
    initStyleOption(&tab, i);
    tab.rect = place;
    const auto sameRow = [&](int j) {
      return j >= 0 && j < int(places.size()) && !places[std::size_t(j)].isEmpty() &&
             places[std::size_t(j)].top() == place.top();
    };
    // Neighbours count only if they stand on the same row (equal top), which decides the rounded
    // ends the style draws.
    const bool before = sameRow(i - 1), after = sameRow(i + 1);
    tab.position = before && after ? QStyleOptionTab::Middle
                   : before        ? QStyleOptionTab::End
                   : after         ? QStyleOptionTab::Beginning
                                   : QStyleOptionTab::OnlyOneTab;
    tab.selectedPosition = before && current == i - 1  ? QStyleOptionTab::PreviousIsSelected
                           : after && current == i + 1 ? QStyleOptionTab::NextIsSelected
                                                       : QStyleOptionTab::NotAdjacent;
    // The hover state comes from Hovered, not from whatever initStyleOption filled in.
    if (i == Hovered && isTabEnabled(i))
      tab.state |= QStyle::State_MouseOver;
    else
      tab.state &= ~QStyle::State_MouseOver;
    painter.drawControl(QStyle::CE_TabBarTab, tab);
  };
  // The page's own tab last: it overlaps its neighbours, as a tab in front does.
  for (int i = 0; i < count(); ++i)
    if (i != current)
      draw(i);
  // The check skips drawing the current tab when there is no current tab (-1).
  if (current >= 0 && current < count())
    draw(current);
}

void TPageTabBar::mousePressEvent(QMouseEvent *event) {
  if (!Rows) {
    QTabBar::mousePressEvent(event);
    return;
  }
  // Other buttons are ignored, so they pass on to the parent.
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  GuardedHandlerCall([&] {
    const int tab = TabAtPoint(event->position().toPoint());
    if (tab >= 0) {
      // The click is reported even for a disabled tab; only an enabled one becomes current, which
      // emits currentChanged and repaints.
      emit tabBarClicked(tab);
      if (isTabEnabled(tab))
        setCurrentIndex(tab);
    }
  });
  event->accept();
}

void TPageTabBar::mouseMoveEvent(QMouseEvent *event) {
  // In multi-row mode moves and releases are swallowed, so QTabBar's drag handling never acts on
  // one-row positions.
  if (!Rows)
    QTabBar::mouseMoveEvent(event);
  else
    event->accept();
}

void TPageTabBar::mouseReleaseEvent(QMouseEvent *event) {
  if (!Rows)
    QTabBar::mouseReleaseEvent(event);
  else
    event->accept();
}

void TPageTabBar::mouseDoubleClickEvent(QMouseEvent *event) {
  if (!Rows) {
    QTabBar::mouseDoubleClickEvent(event);
    return;
  }
  GuardedHandlerCall([&] {
    const int tab = TabAtPoint(event->position().toPoint());
    if (tab >= 0)
      emit tabBarDoubleClicked(tab);
  });
  event->accept();
}

TPageControl::TPageControl(QWidget *parent) : QTabWidget(parent), PageTabs(new TPageTabBar(this)) {
  // The bar is installed here, before any page is added.
  setTabBar(PageTabs);
}
