#pragma once

// The twelve-month calendar pages: the year in six rows of two month blocks, each
// with its month title, weekday headings, six week rows with the neighbouring
// months' days in silver, weekends in red and the week numbers in navy.

#include "calendar/DayCell.h"
#include "printing/layouts/ReportFrame.h"

#include <array>

// The month grid of the year layouts: 42 cells (text and colour) and six week
// numbers of a month in the Gregorian view, the first column Sunday or Monday.
void GenerateCalendar(int month, int year, bool weekStartsSunday, TDayGrid &cells,
                      std::array<int, 6> &weekNumbers);

enum class TYearPage {
  At300, // "12 Month Calendar" at 300 dpi
  At360, // "12 Month Calendar" at any other DPI setting
  Julian // the Mini-View's year in its Julian or Gregorian reckoning
};

// Draws the page on a canvas prepared by the report frame (metric mode, the
// report resolution): title, then the twelve month blocks.
void DrawYearCalendar(TPageCanvas &canvas, const TReportContext &context, TYearPage page);
