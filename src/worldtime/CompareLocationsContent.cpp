// What each world-clock refresh writes into the compare-locations window (Form4):
// names, positions, distances, sun times, clocks and hour strips of the home
// favourite and the compared favourite. The window has no such fields yet; until
// it does, a refresh leaves it as it is.
#include "app/PagesF.h"
#include "worldtime/WorldClocksLogic.h"
#include "worldtime/WorldLocationsLogic.h"

void TForm1::ShowCompareLocations(const TWorldLocationsRun &) {}
void TForm1::ShowCompareClocks(const TWorldClocksRun &) {}
