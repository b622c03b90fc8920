#pragma once

// The alarm clock's decisions, without windows: which kind of alarm a slot is,
// whether it is due between two readings of the PC clock, how a snooze moves it,
// what the dialog's answer means and which sound a slot rings with.

#include "organiser/AlarmSlot.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

enum class TAlarmKind {
  None,        // neither the date nor the time is used: the slot never rings
  DateOnly,    // a reminder on a date; it switches itself off when it rings
  DateAndTime, // once, at a time on a date
  TimeOnly     // every day at a time
};

TAlarmKind AlarmKindOf(const TAlarmSlot &slot);

// A reading of the PC clock as whole seconds on one line: the date's Julian day
// number times 86400 plus the seconds of the day (milliseconds dropped). Zones and
// daylight saving do not enter: alarms ring by what the clock shows.
qint64 WallClockSecond(const QDate &date, const QTime &time);
qint64 WallClockSecond(const QDateTime &reading);

// Is the slot due on a tick whose clock reads `now`, when the previous tick read
// `previous` (both WallClockSecond values)? An alarm rings when its moment lies in
// (previous, now], so a second in which no tick ran does not lose it, two ticks in
// the same second do not ring it twice, and a clock that jumps forward over it
// (a summer-time start) rings it at the jump. A clock put back rings nothing until
// it reaches time it had not shown before; the caller keeps, for each slot, the
// home date and time of day at which it last rang and does not ring it again for
// that pair, so the hour a summer time's end repeats rings it once, at its first
// occurrence, while a clock put back further than that (by the user or the clock
// setting) rings whatever alarms it reaches that have not rung for that date.
// - Time only: the slot's time of day falls in the interval, on any day.
// - Date and time: the slot's date at its time falls in the interval.
// - Date only: today (now's date) is the slot's date, or the interval passed over
//   the whole of that date.
// A slot that is off, uses neither, or holds no real date or time is never due.
bool AlarmDue(const TAlarmSlot &slot, qint64 previous, qint64 now);
// The moment (a WallClockSecond value: the home date and the slot's time of day)
// for which the slot is due in that interval; -1 when it is not due. A date-only
// reminder gives the start of its date.
qint64 AlarmDueMoment(const TAlarmSlot &slot, qint64 previous, qint64 now);

// Moves the slot's own time `minutes` later: minutes carry into the hour and the
// hour wraps at 24. A date-and-time alarm that wraps past midnight moves to the
// next day, so that it rings at its new time instead of never; the other kinds
// keep their date fields.
void SnoozeAlarm(TAlarmSlot &slot, int minutes);

// Modal results of the standard dialog buttons, as the alarm dialog returns them.
namespace ModalResult {
inline constexpr int None = 0;
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2; // also: the box closed by its title bar
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace ModalResult

// The alarm dialog's buttons read "Cancel", "Snooze 5" and "Snooze 10" on the
// Abort, Retry and Ignore buttons. The snooze of an answer in minutes: 0 for
// "Cancel" (3), 5 for "Snooze 5" (4), 10 for "Snooze 10" and anything else (the
// dialog closed by its title bar gives 2).
int SnoozeMinutesForAnswer(int modalResult);

// The alarm sound table, by entry index: 0 "Notify", 1 "Drum Roll", 2 "User
// Sound", 3 "None", 4 "Alarm", 5 "Laser Beam", 6 "Honk", 7 "Rooster".
inline constexpr int kAlarmSoundCount = 8;
inline constexpr int kAlarmSoundUser = 2;
inline constexpr int kAlarmSoundNone = 3;
inline constexpr int kAlarmSoundLooping = 4;
// The entry's caption in the sound list; empty outside 0..7.
QString AlarmSoundEntry(int index);
// The index of a caption, -1 for none.
int AlarmSoundIndex(const QString &entry);
// The file an entry plays: a name relative to the program folder
// ("Sounds\NOTIFY.WAV"), the slot's own file for "User Sound", empty for "None",
// an empty user file and indexes outside the table.
QString AlarmSoundFile(int index, const TAlarmSlot &slot);
// Only "Alarm" plays in a loop, until its box is answered.
bool AlarmSoundLoops(int index);
