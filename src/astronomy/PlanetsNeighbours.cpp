// The Planets page's "Display" in its least form: the Planets page replaces this
// body with its own when its planet positions are built. Until then the tick's
// call to it leaves the page's picture as it is.
#include "app/PagesF.h"

void TForm1::DisplayPlanetsClick() {}
