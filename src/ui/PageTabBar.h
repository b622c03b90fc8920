#pragma once

// The main window's tabs: on as many rows as their captions need, every tab in
// view and none scrolled away, the row of the page on show next to the page; or
// on one row, as the toolkit lays it out, for the compact window.

#include <QRect>
#include <QTabBar>
#include <QTabWidget>

#include <vector>

// Where each tab of a row layout stands: tabs of the given widths put in index
// order on rows no wider than `width` (a tab wider than the row has a row of its
// own), each row of several stretched to the whole width, the row holding
// `current` at the bottom and the rows after it above it in turn. Rows are
// `rowHeight` high; the result has one rectangle per width.
std::vector<QRect> TabRowRects(const std::vector<int> &widths, int width, int rowHeight,
                               int current);

class TPageTabBar : public QTabBar {
public:
  explicit TPageTabBar(QWidget *parent = nullptr);

  // Several rows (the main pages) or one (the Mini-View).
  void SetMultiRow(bool multiRow);
  bool MultiRow() const { return Rows; }
  // The rectangle a tab stands in and the tab at a point, as drawn (QTabBar's
  // own tabRect and tabAt know the one-row layout only).
  QRect TabPlace(int index) const;
  int TabAtPoint(const QPoint &at) const;
  int RowCount() const;
  // How much taller the rows are than one row when the page control is `width`
  // wide: the window grows by that, so that the pages keep their room.
  int ExtraRowsHeight(int width) const;
  // The same for the rows the tabs would take on several rows, in whichever
  // layout they stand now: whether the window has room for them.
  int RowsHeightBeyondOne(int width) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void tabLayoutChange() override;

private:
  // The width the rows may take: the page control's, as the bar's own follows
  // its size hint.
  int RowWidth() const;
  int RowHeight() const;
  std::vector<QRect> Places() const;
  // The tabs drawn in their rows, the page's own in front.
  void PaintRows();
  std::vector<QRect> PlacesFor(int rowWidth) const;
  // The rows' places and height from one pass over the tabs' size hints, which
  // the style works out afresh at each call.
  std::vector<QRect> PlacesFor(int rowWidth, int &rowHeight) const;
  // The number of rows the places take.
  static int RowsOf(const std::vector<QRect> &places, int rowHeight);
  void Relayout();
  bool Rows = true;
  int Hovered = -1;
};

// The client height of a window whose page control is `width` wide: `base`,
// the height with one row of tabs, and the room the further rows take.
int PageClientHeightFor(const QTabWidget *pages, int width, int base);

// The page control that carries the tabs above.
class TPageControl : public QTabWidget {
public:
  explicit TPageControl(QWidget *parent = nullptr);
  TPageTabBar *Tabs() const { return PageTabs; }

private:
  TPageTabBar *PageTabs;
};
