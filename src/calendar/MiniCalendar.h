#pragma once

// The two small month calendars under the Calendar page's grid: which months they
// show, their 42 cells and week numbers, and how their weekday headings are
// written and placed for the user's language. Pure values; the window draws them.

#include "calendar/CalendarArithmetic.h"
#include "calendar/DayCell.h"
#include "calendar/FormatDateTime.h"

#include <QString>

#include <array>

// The months of the left and right calendar for the shown month and the lower
// panel's mode: the previous and the next month in mode 1 ("Previous Month"), the
// two months after the shown one in every other mode. Years roll over at the ends.
void MiniCalendarMonths(int ShownMonth, int ShownYear, int PanelMode, int &LeftMonth, int &LeftYear,
                        int &RightMonth, int &RightYear);

// One small month: DayText (the day number) and TextColour of the 42 cells, silver
// for the days of the months around it, red for its Saturdays and Sundays, black
// for its other days; MonthName and YearText are left empty. Weeks are the rows'
// week numbers from the calendar arithmetic under Mode.
void BuildMiniMonth(int Month, int Year, bool SundayFirst, TCalendarMode Mode, TDayGrid &Grid,
                    std::array<int, 6> &Weeks);

// The title of a small month: the locale's long month name, a blank and the year.
QString MiniMonthTitle(int Month, int Year,
                       const TFormatSettings &Settings = ProgramFormatSettings());

// The seven headings of a small month and where the first two stand (left edge in
// pixels within the month). Column 1 keeps its own place unless MoveColumn1.
struct TMiniHeadings {
  std::array<QString, 7> Texts;
  int Column0Left = 2;
  bool MoveColumn1 = false;
  int Column1Left = 20;
};

// The headings for the English name of the user's language (as the locale reports
// it, compared exactly) and the week start. The texts are the leading one or two
// characters of the locale's short day names; a few languages whose abbreviations
// crowd the narrow columns get the first two headings placed differently.
TMiniHeadings MiniCalendarHeadings(const QString &EnglishLanguage, bool SundayFirst,
                                   const TFormatSettings &Settings = ProgramFormatSettings());
