#pragma once

// What the user reads of the active events: the day view's event line, saint line
// and countdown to the next event, and the Events page's fifty rows.

#include "calendar/CalendarArithmetic.h"
#include "calendar/FormatDateTime.h"
#include "organiser/ActiveEvents.h"

#include <QString>
#include <QVector>

#include <array>

// Sorts records 1..50 (empty slots and placeholders included) by month and, within
// a month, by day. Stable: records of one date keep their order, so real events of
// 31 December stay before the empty slots and those before the placeholders.
void SortActiveEventsByDate(TActiveEventTable &active);

// The search of the day view: the first real event on or after the shown date
// (records 1..50 in date order). Empty slots and one-off events of other years are
// no events here.
struct TEventSearch {
  bool Found = false;
  int First = 0;      // the record found
  bool Today = false; // it falls on the shown date
};
// One step of the search, for record number n with its day and month.
void FindNextEvent(const TActiveEventRecord &record, int n, int shownMonth, int shownDay,
                   TEventSearch &search);

struct TDayViewTexts {
  QString EventLine; // Label374
  QString Countdown; // Label279 and the Events page banner VtEventLabel368
  QString SaintLine; // Label71
};

// The day view's texts for the shown date from the date-sorted records. The
// countdown names the next real event of the year after the shown date's first
// event (or, when there is none, on or after the shown date); when the year holds
// no further event it counts down to "New Year's Day" on 1 January of the next year.
TDayViewTexts DayViewEventTexts(const TActiveEventTable &active, int Year, int Month, int Day,
                                bool ShowSaints, TCalendarMode Mode = kGregorianView,
                                const TFormatSettings &Settings = ProgramFormatSettings());

// The three labels of an Events page row: name, weekday, date.
struct TEventsPageRow {
  QString Name;
  QString Weekday;
  QString Date;
  friend bool operator==(const TEventsPageRow &, const TEventsPageRow &) = default;
};
TEventsPageRow EventsPageRow(const TActiveEventRecord &record);

// The Event Editor page's list in date order: one row for every record that holds an
// active event of the shown year with a category that has a picture, in the
// records' order.
QVector<TEventListItem> DateOrderedListItems(const TActiveEventTable &active, int Year);
