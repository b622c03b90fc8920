#pragma once

#include <QString>

// One alarm slot as the settings files keep it ([Alarm Clock 1] .. [Alarm Clock 4]
// of QZ2004.INI, and the alarm panel's start-up state in [Alarm Clock] of
// QZ2003.INI): the date and time to ring, the sound entry, the slot's own sound
// file, its note, and whether it is on and uses its date and its time.
struct TAlarmSlot {
  quint16 Day = 0, Month = 0, Year = 0;
  quint16 Hours = 0, Minutes = 0, Seconds = 0;
  quint16 Sound = 0; // entry of the alarm sound list
  QString Path;      // the slot's own sound file (a short text)
  QString Note;
  bool AlarmOn = false;
  bool AlarmDate = false; // the date is used
  bool AlarmTime = false; // the time is used
};
