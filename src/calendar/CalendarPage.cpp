// Handlers of the Calendar page.
#include "app/PagesF.h"

// The mini calendars are drawn into the lower panel's mini-calendar view, which
// has no month labels yet; there is nothing to fill until it has.
void TForm1::CalcMiniCalendar() {}
