#pragma once

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>

// A grid of the 16 standard colours (black, maroon, green, olive, navy, purple,
// teal, grey, silver, red, lime, yellow, blue, fuchsia, aqua, white) in Columns
// columns. A left click, or Enter or Space on the focused grid, picks the colour
// under it as the foreground colour and runs OnClick; the arrow keys move the
// frame of the picked colour.
class TColorGrid : public QWidget {
public:
  explicit TColorGrid(int columns, QWidget *parent = nullptr);

  static const std::array<QColor, 16> &StandardColours();
  int ForegroundIndex() const { return Foreground; }
  QColor ForegroundColor() const { return StandardColours()[Foreground]; }
  void SetForegroundIndex(int index);
  // The cell (0..15) at a point of the widget, or -1.
  int CellAt(const QPoint &point) const;

  std::function<void()> OnClick;

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  QRect CellRect(int index) const;
  int Columns;
  int Foreground = 0;
};
