#pragma once

// "1 Month + Astronomy": the month's compact grid with the phase marks, the home
// caption, and one line a day with the sun's rise, transit and set, the moon's
// rise, set and transit (always on the 24-hour clock) and the lit percentage of
// the moon at 0 h.

#include "astronomy/AstroEntries.h"
#include "printing/layouts/MonthWithEvents.h"
#include "printing/layouts/ReportFrame.h"

// " 45%": the lit fraction as a whole percentage (halves to even), right-aligned
// in three characters; "N/A" when there is no fraction (the library lacks it, or
// it is not a number).
QString LitPercentText(double fraction, bool available);

// The compact grid's rules, which the planets page shares: seven rows 170 apart
// and eight columns 272 apart from (x0, top).
void DrawCompactGridRules(TPageCanvas &canvas, int x0, int top);

// The compact grid's 42 cells from (x0, top): each day number in 12 points in its
// colour of the recoloured grid, and its phase mark under it.
void DrawCompactGridCells(TPageCanvas &canvas, const TReportContext &context,
                          const TMonthPhaseMarks &marks, const TDayGrid &grid, int x0, int top);

// The colour of day d's line under the grid: black on even days, else navy with
// the style flag 1 or the report colour.
TColor DayLineColour(const TReportContext &context, int d);

// The page. fractionAvailable: the library has its lit-fraction entry.
void DrawMonthWithAstro(TPageCanvas &canvas, const TReportContext &context,
                        const TAstroEntries &library, bool fractionAvailable);
