#pragma once

// "1 Month + Astronomy": the month's compact grid with the phase marks, the home
// caption, and one line a day with the sun's rise, transit and set, the moon's
// rise, set and transit (always on the 24-hour clock) and the lit percentage of
// the moon at 0 h.

#include "astronomy/AstroEntries.h"
#include "printing/layouts/ReportFrame.h"

// " 45%": the lit fraction as a whole percentage (halves to even), right-aligned
// in three characters; "N/A" when there is no fraction (the library lacks it, or
// it is not a number).
QString LitPercentText(double fraction, bool available);

// The page. fractionAvailable: the library has its lit-fraction entry.
void DrawMonthWithAstro(TPageCanvas &canvas, const TReportContext &context,
                        const TAstroEntries &library, bool fractionAvailable);
