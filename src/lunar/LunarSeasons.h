#pragma once

// The moments of the equinoxes and solstices.

namespace lunar {

// TT Julian day of the season of a year: 0 March equinox, 1 June solstice,
// 2 September equinox, 3 December solstice.
double SeasonJde(int year, int season);
// The same from the periodic terms alone, good to about a minute.
double MeanSeasonJde(int year, int season);

} // namespace lunar
