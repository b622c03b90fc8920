// The favourites and the world clocks of the Location and Clocks pages.
#include "app/PagesF.h"

// The favourites' labels and the clock faces are drawn from the favourites table,
// which the home location's reading fills; until then there is nothing to show.
void TForm1::UpdateWorldLocations() {}
void TForm1::UpdateWorldClocks() {}
