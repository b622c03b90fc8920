// Handlers of the Reports page and the report buttons of other pages.
#include "app/PagesF.h"

// The Julian year is laid out with the other calendar layouts; until they exist
// there is nothing to preview.
void TForm1::OneYearJulianCalendar360Click() {}
