#pragma once

#include <QString>

// One alarm slot as the settings files keep it ([Alarm Clock 1] .. [Alarm Clock 4]
// of QZ2004.INI, and the alarm panel's start-up state in [Alarm Clock] of
// QZ2003.INI): the date and time to ring, the sound entry, the slot's own sound
// file, its note, and whether it is on and uses its date and its time.
struct TAlarmSlot {
  quint16 Day = 0, Month = 0, Year = 0;
  quint16 Hours = 0, Minutes = 0, Seconds = 0;
  quint16 Sound = 0; // entry of the alarm sound table (AlarmClock.h)
  QString Path;      // the slot's own sound file (a short text)
  QString Note;
  bool AlarmOn = false;
  bool AlarmDate = false; // the date is used
  bool AlarmTime = false; // the time is used
};

// The four slots are numbered 1 to 4.
inline constexpr int kAlarmSlotCount = 4;

// The note a slot rings with when its own is empty; the slot keeps it afterwards.
inline constexpr char kDefaultAlarmNote[] = "Your Veltrano alarm call is ready!";
