#pragma once

// One month laid out as six rows of seven day cells, as the calendar pages, the
// Mini-View and the twelve-month Julian layout draw it: the tail of the previous
// month, the month, the start of the next, each day number's colour, and the week
// number of every row.
//
// The grid reckons Julian before the reform year and Gregorian from it, and shows
// the reform itself as it happened: with the reform of 1582 the months September to
// December 1582 go Julian up to Thursday 4 October and Gregorian from Friday 15
// October; with the reform of 1752 the months August to December 1752 go Julian up
// to Wednesday 2 September and Gregorian from Thursday 14 September. The removed
// days appear nowhere and every day stands under its true weekday.

#include "calendar/CalendarArithmetic.h"
#include "calendar/DayCell.h"

#include <array>

// Fills DayText and TextColour of all 42 cells (MonthName and YearText are left as
// they were) and the six week numbers.
// - SundayFirst: the grid's columns run Sunday..Saturday, else Monday..Sunday. A
//   Sunday-first month that begins on a Sunday is preceded by a whole row of the
//   previous month (but October 1752 of the 1752 reform begins in the first cell).
// - Reform1752: the reform of 1752 (Changeover1752), else that of 1582.
// - Colours: the month's days black, those in the Saturday and Sunday columns red,
//   days of the months around it silver.
// - Weeks: as CalMonthGridInfo computes them in the Julian view; for Monday-first
//   grids the months around the reform have their week numbers fixed (September to
//   December 1752, or October to December 1582 and January 1583).
// - StartWeekday: the weekday of the first of the month as the Julian view's
//   arithmetic computes it (for the months after the removed days it continues the
//   Julian count; nothing should be positioned with it there).
// Every month and year gives a full grid; a Month outside 1..12 gives whatever the
// arithmetic gives for it, within the 42 cells.
void BuildMonthGrid(bool SundayFirst, bool Reform1752, int Month, int Year, int &StartWeekday,
                    TDayGrid &Grid, std::array<int, 6> &Weeks);

// The fixed week numbers of the rows of a month around the reform in a Monday-first
// grid (September to December 1752, or October to December 1582 and January 1583):
// true with Weeks replaced for such a month, false with Weeks untouched otherwise.
bool ReformMonthWeekNumbers(bool Reform1752, int Month, int Year, std::array<int, 6> &Weeks);
