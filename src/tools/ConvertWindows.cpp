// The Convert page's buttons that open the calculator windows.
#include "app/PagesF.h"
#include "tools/ConvertItUnit.h"

#include <QLabel>

void TForm1::BitBtn4Click() {
  if (!ConvertForm1) {
    ConvertForm1 = new TConvertForm1(this);
    ConvertForm1->Label1->setText(QStringLiteral("XCh Rates: ") + EuroRatesDate);
    ConvertForm1Label1 = ConvertForm1->Label1;
  }
  ConvertForm1->show();
  ConvertForm1->raise();
}
