// Handlers of the Mini-View page.
#include "app/PagesF.h"

// Back to the Gregorian view; the next day-view refresh fills the grid again.
void TForm1::ClearJulianCalendar() { CalendarMode = 0; }
