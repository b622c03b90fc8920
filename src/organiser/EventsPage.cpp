// Handlers of the Events page.
#include "app/PagesF.h"

void TForm1::SortByNameButtonClick() { EventsSortByName = true; }

void TForm1::SortByDateButtonClick() { EventsSortByName = false; }

// The events of a scheme are shown once the scheme has been read; before that there
// is nothing to list.
void TForm1::EventDisplay2(bool &, bool, bool, bool) {}
