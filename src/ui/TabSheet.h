#pragma once

#include <QColor>
#include <QWidget>

// A page of the main window's page control with a background colour of its
// own. A page of the button-face colour (as every page is made) is left to the
// page control's own look; any other colour fills the whole page.
class TTabSheet : public QWidget {
public:
  explicit TTabSheet(QWidget *parent = nullptr);

  QColor Color() const { return Background; }
  void SetColor(const QColor &color);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QColor Background;
};
