#pragma once

// The times of the Moon's principal phases.

namespace lunar {

enum class PhaseKind { NewMoon = 0, FirstQuarter = 1, FullMoon = 2, LastQuarter = 3 };

// TT Julian day of the phase of lunation k (k = 0 is the new moon of 6 January
// 2000); kind selects the quarter of that lunation.
double PhaseJde(long lunation, PhaseKind kind);

// The lunation whose new moon is the last one at or before a TT Julian day.
long LunationAtOrBefore(double jdTt);

} // namespace lunar
