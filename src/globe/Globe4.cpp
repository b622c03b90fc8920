#include "globe/Globe4.h"

#include <QPainter>

TGlobe4::TGlobe4(QWidget *parent) : QWidget(parent) {}

void TGlobe4::Clear() {
  EnvironmentFile.clear();
  Layers.clear();
  PresenterIds.clear();
}

int TGlobe4::AddLayer(const TLayer &layer) {
  Layers.push_back(layer);
  return static_cast<int>(Layers.size()) - 1;
}

void TGlobe4::paintEvent(QPaintEvent *) {
  // The globe's surface colour until its layers are drawn.
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 128));
}
