#pragma once

// The "Monthly Gazette" page: the month as two tall columns of day rows (1 to 16,
// 17 to the end) with weekday names, events and phase marks, between two narrow
// strips with the previous and the next month. The month arithmetic and the
// strip captions are shared with the gazettes with view or events.

#include "astronomy/AstroEntries.h"
#include "printing/layouts/MonthWithEvents.h"
#include "printing/layouts/ReportFrame.h"

#include <QStringList>

// One month of a gazette page.
struct TGazetteMonth {
  int Month = 1, Year = 2000;
  int First = 0; // weekday of the 1st, 0 Monday .. 6 Sunday
  int Days = 31;
  // Weekday of day d, 0 Monday .. 6 Sunday; 5 and 6 are the weekend.
  int Weekday(int d) const { return (First + d - 1) % 7; }
  bool Weekend(int d) const { return Weekday(d) >= 5; }
};

// The shown month and its neighbours, across the year's ends.
struct TGazetteMonths {
  TGazetteMonth Previous, Shown, Next;
};
TGazetteMonths GazetteMonths(int month, int year);

// The letters a to z made capitals; every other character as it stands.
QString AsciiCapitals(const QString &text);

// The shown month's title, centred over the page whatever the context's Centre,
// in 28 points from the report font: bold stays for every later text of the page.
void DrawGazetteTitle(TPageCanvas &canvas, const TReportContext &context, const TGazetteMonth &m,
                      int y);

// What a gazette's day row carries beside its weekday name: the day's events in
// `eventSize` points navy at (eventX, eventY), then the kind's picture of the first
// phase mark on the day at (markX, markY). Several events of one day never print
// over each other: with `lineAbove` (units, 0 for none) free above the event line
// the first event takes that line and the others the event line; otherwise they
// share the event line joined by ", ". A line too long for the room before the
// phase mark's place is set smaller, down to 4 points, and then cut with "...".
void DrawGazetteDayMarks(TPageCanvas &canvas, const TReportContext &context,
                         const TMonthPhaseMarks &marks, const TGazetteMonth &m, int day, int eventX,
                         int eventY, int eventSize, int markX, int markY, int lineAbove = 0);

// The day's event names joined by ", ", cut with "..." to `width` units in the
// canvas's font (the whole text when it fits).
QString GazetteEventLine(const TPageCanvas &canvas, const QStringList &names, int width);

// A rectangle's outline from four rules, starting and ending at (x1, y1).
void GazetteBox(TPageCanvas &canvas, int x1, int y1, int x2, int y2);

// ViewGazette (at360 false) and ViewGazette360 (at360 true).
void DrawGazette(TPageCanvas &canvas, const TReportContext &context, const TAstroEntries &library,
                 bool at360);
