#pragma once

// What the Event Editor page and the event dialog do to the event table, without
// windows: the counter and details lines, the dialog's validation and store, the
// duplicate-name test and the deletion.

#include "organiser/EventScheme.h"

#include <QString>

inline constexpr int kMaxActiveChoices = 50;

// "Last", "1st" .. "31st" for 0..31; empty outside.
QString EventDayItemText(int day);
// "Monday" .. "Sunday" for 0..6 (always English, as the editor's lookup lists are).
QString EventWeekdayItemText(int weekday);
// "January" .. "December" for 0..11.
QString EventMonthItemText(int month);

// "Events: <all> of 200, Active: <active>, No: <row + 1> (On|Off)".
QString EventEditorCounterText(int activeCount, int inactiveCount, int row, bool on);
// The details line of a stored event: name + ": " + A + " " + B + " " + C, where a
// computed event reads "QZ Calculated," and its rule text, a weekday rule its
// occurrence, weekday + " in" and month, and a fixed date its day, nothing and its
// month.
QString EventEditorDetailsText(const TEventEntry &entry);

// The dialog's choices. A list without a choice is -1.
struct TEventDialogInput {
  QString Name;
  int Day = -1;     // 0 "Last", 1..31
  int Weekday = -1; // 0 Monday .. 6 Sunday, 7 "N/A"
  int Month = -1;   // 0 January .. 11 December, 12 "N/A"
  int Weekend = -1; // 0 "Don't Adjust" .. 4 "Move To The Closest Work Day"
  int Category = 0; // 0..19
  bool Perpetual = true;
  QString YearText; // the one-off year
};

inline constexpr int kNoWeekday = 7;
inline constexpr int kNoMonth = 12;

// True when one of stored events 1..countBefore has exactly this name (case and all).
bool EventNameExists(const TEventTable &table, int countBefore, const QString &name);

// The refusal of a save, in the order the dialog checks, or an empty text when the
// input may be stored. isNew runs the duplicate-name test against the stored
// events. Beyond the dialog's own checks a month "N/A" and a fixed date the month
// never has (30 February, 31 April; 29 February only in a one-off common year) are
// refused, since the reader can give them no date.
QString EventDialogError(const TEventDialogInput &input, bool isNew, const TEventTable &table);

// Stores the input into entry: name cut to a short text, day, weekday ("N/A" when
// none was chosen) and month as item numbers, the weekend rule (kept when none is
// chosen), spare "0", a new event inactive (an edited one keeps its state), never
// computed, the category, and "False"/"2002" for a perpetual event or
// "True"/the year for a one-off one.
void StoreEventDialogInput(TEventEntry &entry, const TEventDialogInput &input, bool isNew);

// Removes stored event number (1..Count): the last event moves into its slot, the
// count drops by one and the table is sorted by name again. A number outside
// 1..Count changes nothing and gives false.
bool DeleteStoredEvent(TEventTable &table, int number);

// Two entries are the same stored event when all fields but the active state agree
// (the tick changes only that one).
bool SameStoredEvent(const TEventEntry &a, const TEventEntry &b);
