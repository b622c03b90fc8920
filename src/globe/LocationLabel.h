#pragma once

#include "worldtime/ZoneMapLabels.h"

// The Location page's city label on its world-map picture while "Maximise
// Sundial" is down: caption, width by the city-label character widths, and the
// side of the place it stands on (latitude north positive, longitude west
// positive, degrees).
TCityLabel LocationLabelFor(const QString &city, double latitude, double longitudeWest);
