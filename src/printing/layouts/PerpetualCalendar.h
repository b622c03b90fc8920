#pragma once

// The "200 Year Calendar": a one-page perpetual calendar of the years 1889 to 2102.
// Seven letter panels "A" (a month beginning on Monday) to "G" (on Sunday) on the
// left; on the right a year table in which each year stands in the column of its
// year type, and below it the month table giving, for each type and month, the
// letter of the panel to read.

#include "printing/layouts/ReportFrame.h"

#include <QChar>

#include <array>
#include <vector>

inline constexpr int kPerpetualFirstYear = 1889;
inline constexpr int kPerpetualLastYear = 2102;
inline constexpr int kPerpetualTypes = 14;

// The year type 0..13: 2 x the Gregorian weekday of 1 January (0 Monday .. 6
// Sunday), plus 1 in a leap year.
int PerpetualYearType(int year);

// The letter "A" (Monday) .. "G" (Sunday) of the weekday on which a month 1..12
// begins in a year of the type.
QChar PerpetualMonthLetter(int type, int month);

// The year table: each year of 1889..2102 in the column of its type, in order; a
// year whose column is not right of the previous year's starts the next row.
// 0 marks an empty cell.
using TPerpetualRow = std::array<int, kPerpetualTypes>;
std::vector<TPerpetualRow> PerpetualYearTable();

// The sample year of each letter panel, "A" to "G": a year whose 1 January falls
// on that weekday.
inline constexpr std::array<int, 7> kPerpetualSampleYears = {2007, 2008, 2014, 2015,
                                                             2016, 2005, 2006};

// Draws the page on a canvas prepared by the report frame. The report year is
// not read.
void DrawPerpetualCalendar(TPageCanvas &canvas, const TReportContext &context);
