#pragma once

// The "Yearly Moon Phases" page: a title, the Moon Phases tab's picture, the home
// caption and every phase of the year in two columns (January to June, July to
// December), one row each: weekday, date, clock time and the phase's name.

#include "astronomy/AstroEntries.h"
#include "printing/layouts/ReportFrame.h"

#include <vector>

// One entry of the year's list: a phase row (all four texts), a month break
// (Name "XX"), or a column break (Name "YY").
struct TYearPhaseEntry {
  QString Name, Weekday, Date, Time;
};

inline constexpr int kYearPhaseListSize = 64;
inline constexpr int kMaxPhasesInMonth = 6;

// The year's rows, one library call a month; at most 64 entries and 6 phases a
// month whatever the library answers. Times are on the home clock: a phase that
// summer time carries past midnight is listed on the day it then falls on.
std::vector<TYearPhaseEntry> BuildYearPhaseList(const TAstroEntries &library,
                                                const TReportContext &context);

// MoonPhaseCalendarClick (shift false) and MoonPhaseCalendarClick3 (shift true).
void DrawYearlyMoonPhases(TPageCanvas &canvas, const TReportContext &context,
                          const TAstroEntries &library, bool shiftVariant);
