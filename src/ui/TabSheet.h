#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

// A page of the main window's page control with a background colour of its
// own. A page of the button-face colour (as every page is made) is left to the
// page control's own look; any other colour fills the whole page.
class TTabSheet : public QWidget {
public:
  explicit TTabSheet(QWidget *parent = nullptr);

  QColor Color() const { return Background; }
  void SetColor(const QColor &color);

  // Run once, just before the page is first shown, while it is still hidden: a
  // page's controls can be made then, and show with it.
  std::function<void()> BeforeFirstShow;
  // Runs BeforeFirstShow if it has not run yet: the page's first show, or code
  // that needs the page's controls before the user visits it.
  void RunBeforeFirstShow();
  void setVisible(bool visible) override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QColor Background;
};
