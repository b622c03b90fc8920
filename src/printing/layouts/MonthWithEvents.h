#pragma once

// The one-month pages with a six-row grid: "1 Month + Events" (phase marks and
// the scheme's events), "1 Month + Events + View" (the month picture under a white
// grid, the events) and "View + 1 Month" (the picture above the grid, phase marks).
// "1 Month + Astronomy" reuses the phase marks and the grid's recolouring.

#include "astronomy/AstroEntries.h"
#include "calendar/DayCell.h"
#include "organiser/ActiveEvents.h"
#include "printing/layouts/ReportFrame.h"

#include <array>

enum class TMonthEventsPage { Events, EventsAndView, ViewAndMonth };

// The month's phase marks: slots 1..6 at 0..5, each the day of this month it is
// marked on (0: none), its kind and its time text on the home clock ("07:05 pm" or
// "19:05").
struct TMonthPhaseMarks {
  std::array<int, 6> Days{}, Kinds{};
  std::array<QString, 6> Times;
};

// The phases of the context's month from the library. A phase that summer time
// carries past midnight is marked on the day it then falls on, with its carried
// time: out of this month when it leaves the month's last day, into it (first
// slot) when the previous month's last phase moves onto the 1st.
TMonthPhaseMarks MonthPhaseMarks(const TAstroEntries &library, const TReportContext &context);

// The report colours of a month grid, in place: navy and white cells black, then
// the weekend columns red (Saturday and Sunday, or Sunday and Saturday when the week
// starts on Sunday) unless silver (a neighbouring month's day).
void RecolourReportGrid(TDayGrid &grid, bool weekStartsSunday);

// One cell's phase mark: the first of slots 1..5 whose day is the cell's day, unless
// the cell is silver: its time text in 8-point navy at (x + 65, timeY) and the
// kind's picture drawn unscaled with its lower left corner at (x, pictureY).
void DrawPhaseMark(TPageCanvas &canvas, const TReportContext &context,
                   const TMonthPhaseMarks &marks, const TDayCell &cell, int x, int timeY,
                   int pictureY);

// One row of an events list at (x, y) in the canvas's font and colour: weekday,
// day and month, name; for an event of another year (day ">>"), ">" and its year
// in place of day and month. The name runs at most to nameRight.
void DrawEventListRow(TPageCanvas &canvas, int x, int y, int nameRight, const QString &weekday,
                      const QString &day, const QString &month, const QString &name);
// Where an event's name may run to in the list whose first column starts at x0:
// short of the second column, or the sheet's right edge less the left margin.
int EventNameRight(const TReportContext &context, int x0, bool firstColumn);
// The smallest sizes a scheme's title and an event's name are set in to fit.
inline constexpr int kSmallestSchemeSize = 8;
inline constexpr int kSmallestEventNameSize = 7;
// The room kept between a name of the first column and the second column.
inline constexpr int kEventColumnGap = 15;

// The active events in two columns of 25 from (x0, firstY), one row a step lower
// each: weekday, day and month (or ">" and the year of an event of another year),
// name; in navy with the style flag 1, else in the report colour, 9 points.
void DrawActiveEventsList(TPageCanvas &canvas, const TReportContext &context, int x0, int firstY,
                          int step);

// The page. The grid is the calendar page's copy (PrintDayGrid), recoloured here
// as RecolourReportGrid does; the window writes the same colours back.
void DrawMonthWithEvents(TPageCanvas &canvas, const TReportContext &context,
                         const TAstroEntries &library, TMonthEventsPage page);
