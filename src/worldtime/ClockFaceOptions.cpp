// The clock-face options of the Options page.
#include "app/PagesF.h"

#include <QCheckBox>
#include <QComboBox>

void TForm1::ComboBox8Change() {
  ClockFaceColour = ComboBox8->currentIndex();
}
void TForm1::ComboBox20Change() {
  ClockHandsColour = ComboBox20->currentIndex();
}
void TForm1::CheckBox12Click() {
  ClockShowDigits = CheckBox12->isChecked();
}
void TForm1::CheckBox18Click() {
  ClockWhiteText = CheckBox18->isChecked();
}
