#pragma once

#include "globe/control/GlobeControl.h"

#include <QWidget>

class QScrollBar;
class QRubberBand;

// The globe control of the Sundial and Location pages: a window over the globe
// library's control logic. It turns Qt's paint, mouse, resize and scroll events
// into the library's, shows the scroll bars and the zoom rectangle.
class TGlobe4 : public QWidget, public TCustomGlobe4, private IGlobeWindow {
public:
  explicit TGlobe4(QWidget *parent = nullptr);
  ~TGlobe4() override;

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

private:
  void InvalidateWindow() override;
  void SetScrollBar(bool vertical, int min, int max, int page, int position, bool shown) override;
  void ShowProgressPicture() override;
  void DrawFocusRect(const QRect &rect) override;
  void RecreateWindow() override;
  void LayoutBars();
  QSize ClientSize() const;

  QScrollBar *HorizontalBar = nullptr, *VerticalBar = nullptr;
  QRubberBand *Band = nullptr;
  bool SettingBars = false;
};
