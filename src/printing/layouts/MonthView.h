#pragma once

// The month pages that print the calendar page's own grids under or beside its
// month picture: "1 Month Calendar + View" (large day numbers under the picture),
// "3 Month No View" and "3 Month With View" (a ruled six-week grid with the two
// mini months below it) and "View + 3 Months" (picture, large grid, mini months).
//
// The pages print the grids the day view built; they compute no calendar of their
// own. The large grid is recoloured in place, as the calendar page's print copy is
// meant to be: the colours stay until the next day-view refresh rebuilds it.

#include "calendar/DayCell.h"
#include "printing/layouts/ReportFrame.h"

#include <QImage>

// What the month pages read besides the context.
struct TMonthViewInput {
  TDayGrid *Grid = nullptr;        // the calendar page's print grid, recoloured in place
  const TDayGrid *Mini1 = nullptr; // the left mini month
  const TDayGrid *Mini2 = nullptr; // the right mini month
  QImage Picture;                  // the month picture on show (may be empty)
};

// A large-grid cell's colour on the view pages: white and navy print black, and
// in the weekend columns every colour but silver prints red. Mapping a mapped
// colour again changes nothing. Column 0..6 from the grid's first column.
TColor MapViewCellColour(TColor colour, int column, bool weekStartsSunday);
// Whether a column (0..6) is a Saturday or Sunday column in that week order.
bool IsReportWeekendColumn(int column, bool weekStartsSunday);

// The months the two mini calendars show for a panel mode: the previous and the
// next month in mode 1 ("Previous Month"), else the next two; each with the year it
// falls in.
struct TMiniMonthTitles {
  int Month1, Year1, Month2, Year2;
};
TMiniMonthTitles MiniMonthTitles(int month, int year, int panelMode);

// "1 Month Calendar + View": the title, the picture, large day numbers without lines.
void DrawOneMonthWithView(TPageCanvas &canvas, const TReportContext &context,
                          TMonthViewInput &input);

enum class TThreeMonthPage { NoView, WithView };
// "3 Month No View" (drawn on a canvas at 300 pixels per inch) and "3 Month With
// View" (the picture under a white grid). The mini months' titles follow the
// context's panel mode, which the dispatch has made 1 or 2.
void DrawThreeMonths(TPageCanvas &canvas, const TReportContext &context, TThreeMonthPage page,
                     TMonthViewInput &input);

// "View + 3 Months": the title, the picture, the large grid and the two mini months,
// spaced by the DPI setting.
void DrawViewAndThreeMonths(TPageCanvas &canvas, const TReportContext &context,
                            TMonthViewInput &input);
