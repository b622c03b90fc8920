#pragma once

// The "Monthly Diary" page at 360 dpi: one month as a column of 37 day rows, each
// row a fixed weekday (Monday first), the day number and the day's diary text in
// each day row, Saturday and Sunday rows shaded, the rows before the 1st and after
// the last day filled with a pattern, weekday labels down both sides and the title
// "Diary " with the year.

#include "printing/layouts/ReportFrame.h"
#include "printing/layouts/YearlyPlanner.h"

#include "organiser/DiaryFiles.h"

// Draws the page on a canvas prepared at 360 pixels per inch. The month is the
// context's Month, the grid's year the Events page's year (EventsYear) and the
// texts' year the shown year (Year): `texts` are that year's entries, printed
// when it is a diary year. The blank cells take the planner's fill patterns, loaded once for
// the leading and once for the trailing rows (also when a pass fills no row) and
// let go after each pass; with an OSVersion below 3 they are solid black and no
// file is read.
void DrawDiary360(TPageCanvas &canvas, const TReportContext &context, const DiaryYear &texts,
                  const TPatternLoader &loadPattern);
