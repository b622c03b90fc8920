#pragma once

// The day view's month: the 42 cells of the shown month as the Calendar page and
// the Mini-View draw them, the week numbers of their rows, the weekday headings and
// where the selected-day and today markers go. Pure values: the window passes the
// shown date, today's date and its choices in, and draws what comes out.

#include "calendar/CalendarArithmetic.h"
#include "calendar/DayCell.h"
#include "calendar/FormatDateTime.h"

#include <QString>

#include <array>

// Colours the markers give the text of the marked cell (24-bit, red in the low byte).
inline constexpr std::uint32_t kDayColourWhite = 0xFFFFFF; // the selected day, on navy
inline constexpr std::uint32_t kDayColourNavy = 0x800000;  // today, on yellow; week numbers

struct TDayView {
  // The cells row by row: the tail of the previous month (silver, its day numbers
  // right-aligned in two characters), the month (black, red in the Saturday and
  // Sunday columns), the start of the next month (silver). MonthName and YearText
  // name the month and year each day belongs to.
  TDayGrid Grid;
  std::array<int, 6> WeekNumbers{}; // of the six rows, from the calendar arithmetic
  int Jan1Weekday = 0;              // 0 Monday .. 6 Sunday
  int StartWeekday = 0;             // of the 1st of the month
  int DaysInMonth = 0;
  int FirstShownDay = 0; // the first previous-month day number shown
  int ShownWeekday = 0;  // of the shown date
  int ShownCell = 0;     // 1..42, the shown date's cell
  // The markers: the month row of the shown date counted from 1 at the first row
  // that holds the 1st, its column from 0, and 20 when a Sunday-first grid begins
  // with a whole row of the previous month (else 0). The today markers take
  // today's row and column while today lies in the shown month.
  int MarkerRow = 1;
  int MarkerColumn = 0;
  int MarkerExtra = 0;
  int TodayMarkerRow = 1;
  int TodayMarkerColumn = 0;
  bool ShowsToday = false;      // the shown date is today: its cell is navy, not white
  bool ShowsTodayMonth = false; // today lies in the shown month: the today markers show
};

// Lays out Day/Month/Year (a real date) with the week starting on Sunday when
// SundayFirst, else Monday. Today is the PC clock's date; Mode is the calendar
// arithmetic's mode. Names come from Settings (the locale's long month names).
void BuildDayView(int Year, int Month, int Day, bool SundayFirst, const QDate &Today,
                  TCalendarMode Mode, TDayView &View,
                  const TFormatSettings &Settings = ProgramFormatSettings());

struct TMarkerPlace {
  int Left = 0;
  int Top = 0;
  friend bool operator==(const TMarkerPlace &, const TMarkerPlace &) = default;
};

// Where the Calendar page's markers (Shape9, Shape10) go on the page: left
// 32 x column + 297, top 19 x row + 97 + extra + GridMarkerOffset.
TMarkerPlace CalendarMarkerPlace(int Row, int Column, int Extra, int GridMarkerOffset);
// Where the Mini-View's markers (Shape46, Shape44) go on its grid: left
// 30 x column + 2, top 20 x row + extra + 2 + GridMarkerOffset.
TMarkerPlace MiniViewMarkerPlace(int Row, int Column, int Extra, int GridMarkerOffset);

// The seven weekday headings of the month grids: the first two characters of the
// locale's abbreviated day names, Sunday .. Saturday or Monday .. Sunday.
std::array<QString, 7>
WeekdayHeadingTexts(bool SundayFirst, const TFormatSettings &Settings = ProgramFormatSettings());
