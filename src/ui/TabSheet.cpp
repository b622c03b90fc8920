#include "ui/TabSheet.h"

#include <QPainter>

TTabSheet::TTabSheet(QWidget *parent)
    : QWidget(parent), Background(palette().color(QPalette::Button)) {}

void TTabSheet::SetColor(const QColor &color) {
  if (color == Background)
    return;
  Background = color;
  update();
}

void TTabSheet::paintEvent(QPaintEvent *event) {
  if (Background == palette().color(QPalette::Button)) {
    QWidget::paintEvent(event);
    return;
  }
  QPainter(this).fillRect(rect(), Background);
}

void TTabSheet::RunBeforeFirstShow() {
  if (!BeforeFirstShow)
    return;
  // Taken before it runs: it runs once, even when it shows the page itself or
  // asks for its own controls again.
  const std::function<void()> build = std::move(BeforeFirstShow);
  BeforeFirstShow = nullptr;
  build();
}

void TTabSheet::setVisible(bool visible) {
  if (visible)
    RunBeforeFirstShow();
  QWidget::setVisible(visible);
}
