// The Convert page's buttons that open the calculator windows.
#include "app/PagesF.h"
#include "tools/ConversionPage.h"
#include "tools/ConvertItUnit.h"
#include "tools/Fc_unit1.h"

#include <QLabel>

void TConversionPage::BitBtn4Click() {
  if (!ConvertForm1) {
    ConvertForm1 = new TConvertForm1(&Form);
    ConvertForm1->Label1->setText(QStringLiteral("XCh Rates: ") + Form.EuroRatesDate);
  }
  ConvertForm1->show();
  ConvertForm1->raise();
}

void TConversionPage::ShowRatesDate(const QString &date) {
  if (ConvertForm1)
    ConvertForm1->Label1->setText(QStringLiteral("XCh Rates: ") + date);
}

void TConversionPage::BitBtn2Click() {
  if (!Fc_Form1)
    Fc_Form1 = new TFc_Form1(&Form, Form.ProgramFolder);
  Fc_Form1->SetUpForLoan();
  Fc_Form1->show();
  Fc_Form1->raise();
  Fc_Form1->Payment1Click();
}

void TConversionPage::BitBtn5Click() {
  // The calculator stays on top; the main window must not cover it.
  Form.SwitchOffAlwaysOnTop();
  if (!Fc_Form1)
    Fc_Form1 = new TFc_Form1(&Form, Form.ProgramFolder);
  Fc_Form1->SetUpForMortgage();
  Fc_Form1->show();
  Fc_Form1->raise();
  Fc_Form1->Mortgage1Click();
}
