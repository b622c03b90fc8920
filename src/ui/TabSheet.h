#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <vector>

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
  // Runs write at once on a page that is made, else right after its controls
  // are made, in the order asked: what the page would have shown is kept till
  // then. A write with a key takes the place of the one still waiting with the
  // same key, so a line written again and again keeps only its latest text.
  void WhenMade(std::function<void()> write, const void *key = nullptr);
  void setVisible(bool visible) override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QColor Background;
  struct TWrite {
    const void *Key;
    std::function<void()> Write;
  };
  std::vector<TWrite> WritesWhenMade;
};
