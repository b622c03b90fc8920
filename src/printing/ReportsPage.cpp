// Handlers of the Reports page and the report buttons of other pages.
#include "app/PagesF.h"
#include "printing/preview/PrevForm.h"

#include <QCheckBox>

// The Julian year is laid out with the other calendar layouts; until they exist
// there is nothing to preview.
void TForm1::OneYearJulianCalendar360Click() {}

void TForm1::SwitchOffAlwaysOnTop() {
  if (OnTopCheckBox && OnTopCheckBox->isChecked()) {
    OnTopCheckBox->setChecked(false);
    OnTopCheckBoxClick();
  }
}

void TForm1::InstallPreviewHooks() {
  // The preview window switches the main window's "Always On Top" off while it
  // shows, through the Options page's own check box.
  TPreviewForm::SetMainWindowOnTopOff([form = QPointer<TForm1>(this)] {
    if (form)
      form->SwitchOffAlwaysOnTop();
  });
}
