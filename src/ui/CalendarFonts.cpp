// The calendar font and colour scheme controls of the Options page.
#include "app/PagesF.h"

// The calendar's labels take the chosen font once the font groups of the day view
// exist; the controls themselves hold the choice meanwhile.
void TForm1::fxFontBoxChange() {}
void TForm1::ComboBox1Change() {}
void TForm1::Edit1Change() {}
void TForm1::Button3Click() {}
void TForm1::ComboBox3Change() {}
