#include "worldtime/CompareLocations.h"

#include "app/PagesF.h"

#include <QPushButton>

TForm4::TForm4(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Compare Locations"));
  setFixedSize(394, 395);
  Button1 = new QPushButton(QStringLiteral("Ok"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(310, 362, 75, 25);
  connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
  hide();
}

void TForm4::Button1Click() {
  hide();
  if (auto *main = qobject_cast<TForm1 *>(parentWidget()))
    main->CentreAfterCompareLocations();
}
