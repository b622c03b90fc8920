// The desk clock's opening in its least form: the desk clock window replaces these
// bodies with its own when it is built. Until then only the flag records it.
#include "app/PagesF.h"

void TForm1::Image3Click() {
  DeskClockOpen = true;
}

void TForm1::MinimiseDeskClock() {}
