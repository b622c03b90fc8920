#include "worldtime/CompareLocations.h"

TForm4::TForm4(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Compare Locations"));
  setFixedSize(394, 395);
  hide();
}
