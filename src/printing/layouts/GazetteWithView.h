#pragma once

// "Monthly Gazette + View" and "Monthly Gazette + Events": the gazette's two day
// columns and side lists of the neighbouring months in the upper half of the page,
// and under them the month picture or the scheme's events.

#include "astronomy/AstroEntries.h"
#include "printing/layouts/ReportFrame.h"

enum class TGazetteLower { View, Events };

// ViewGazette360b (View) and ViewGazette360e (Events); both serve either DPI.
void DrawGazetteWithView(TPageCanvas &canvas, const TReportContext &context,
                         const TAstroEntries &library, TGazetteLower lower);
