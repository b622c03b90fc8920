// Handlers of the Event Editor page.
#include "app/PagesF.h"

// The editor's detail lines are written once the events are stored; until then a
// selected row has nothing to show.
void TForm1::EventEditorListBoxClick() {}
