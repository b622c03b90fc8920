#pragma once

// The pages of many small month blocks: three years in rows or in columns, two
// years, and one year with the events list or with the month picture. They share
// one month block: the month title, weekday headings 75 units apart, six week rows
// with the neighbouring months' days in silver and weekends in red, and the week
// number of each row in navy 525 units right of the block's edge.

#include "printing/layouts/ReportFrame.h"

#include <QImage>
#include <QString>

#include <vector>

enum class TMultiYearPage {
  ThreeYearHorizontal, // "3 Year Horizontal": the year before to the year after, in rows
  ThreeYearVertical,   // "3 Year Vertical": the same in three columns, one year each
  TwentyFourMonths,    // "24 Month Calendar": the report year and the next
  YearWithEvents,      // "1 Year + Events": the year and the active events list
  YearWithView         // "1 Year + View": the year below the month picture
};

// One line of the active-event table as the list prints it.
struct TYearEventLine {
  QString WeekdayText; // the short day name, or "N/A"
  QString DayText;     // two digits, or ">>" for an event of another year
  QString MonthText;   // the short month name, or the event's year
  QString Name;
};

// What the pages draw beside their month blocks.
struct TMultiYearExtras {
  QString SchemeName;                 // "1 Year + Events": the current events scheme
  std::vector<TYearEventLine> Events; // its 50 slots, in table order (missing ones empty)
  QImage MonthPicture;                // "1 Year + View": empty draws nothing
};

inline constexpr int kYearEventSlots = 50;

// The month block's vertical steps: the drop from the title to the headings, from
// the headings to the first week row, and between week rows.
struct TMonthBlockSteps {
  int HeadingGap;
  int GridGap;
  int RowPitch;
};

// Draws one month block with its title's top-left corner at (x, y) in the current
// font size and style; returns the y one row pitch below the last week row (where
// the block ends).
int DrawMonthBlock(TPageCanvas &canvas, const TReportContext &context, int x, int y, int month,
                   int year, const TMonthBlockSteps &steps);

// Draws the page on a canvas prepared by the report frame.
void DrawMultiYearCalendar(TPageCanvas &canvas, const TReportContext &context, TMultiYearPage page,
                           const TMultiYearExtras &extras = {});
