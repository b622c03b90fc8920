// Handlers of the On This Day page and its quotation panel.
#include "app/PagesF.h"

// The shipped program folder carries the day files already split from the On This
// Day source, so the first start finds them in place.
void TForm1::SplitOnThisDay() {}

// The quotation editor shows the record it was opened on until the quotations
// are browsed.
void TForm1::SpeedButton81Click() {}
