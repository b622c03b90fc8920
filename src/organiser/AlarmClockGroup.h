#pragma once

#include "organiser/AlarmSlot.h"

#include <QString>

#include <array>

class TForm1;

// The Options page's alarm clock group (the four slot buttons, the date and time
// with their switches, the sound list, "Alarm On/Off", "Choose User Sound",
// "Alarm Note" and "Test Alarm") and the hourly chime's list with its "Test
// Chime", together with the ringing of the slots and of the chime that the main
// timer asks for. The page owns one (TOptionsPage::AlarmClock()). The slots'
// values stay with the window, where the settings files read and write them; the
// group edits and rings them in place, and they reach the files only through
// "Save Settings".
class TAlarmClockGroup {
public:
  // The window's slots 1..4 (0 unused) and the alarm panel's start-up state, which
  // the sound list and "Alarm On/Off" keep up to date too.
  TAlarmClockGroup(TForm1 &form, std::array<TAlarmSlot, kAlarmSlotCount + 1> &alarmSlots,
                   TAlarmSlot &panel);
  TAlarmClockGroup(const TAlarmClockGroup &) = delete;
  TAlarmClockGroup &operator=(const TAlarmClockGroup &) = delete;

  // Makes the group's alarm controls on the Options page, in the page's order.
  void BuildAlarmControls(class QWidget *page);
  // Takes the chime's list and "New" from the made Options page, wires the group's
  // controls, and puts "Test Chime" beside the chime's "New".
  void ConnectAlarmControls();

  // --- The settings readers ---
  // The alarm panel's start-up record (the older alarm settings) in the controls;
  // a date or time that is none shows today or midnight.
  void ShowOlderAlarmRecord(const TAlarmSlot &record);
  // An optional sound whose file is there, at the end of the chime list or of the
  // alarm sound list.
  void AddOptionalSound(const QString &entry, bool chime);
  // The stored chime choice in the chime list, found by name ("New" enabled only
  // for "User Sound").
  void ShowChimeChoice(int choice);

  // --- The main timer ---
  // Plays the chime choice's sound once.
  void SoundHourlyChime();
  // The tick's hourly chime for the clock reading `now` (a WallClockSecond value):
  // sounded at most once for each hour of each date, so the hour a summer time's
  // end repeats does not chime twice.
  void ChimeHour(qint64 now);
  // Rings every slot due between the two clock readings (WallClockSecond values),
  // slots 1 to 4 in turn; a slot never rings twice for the same date and time of
  // day (the repeated hour at a summer time's end).
  void TestAlarms(qint64 previous, qint64 now);
  // Rings slot 1..4: its sound, the window to the front, its note in the snooze
  // box (or, for a date-only reminder, a plain box), and the answer's snooze.
  void RingAlarm(int slot);

  // --- The controls' handlers ---
  // The chime list: the choice and "New" enabled only for "User Sound".
  void ChimeComboBoxChange();
  // "Test Chime": the chime of the current choice, once.
  void BitBtn21Click();
  void Alarm1ButtonClick();
  void Alarm2ButtonClick();
  void Alarm3ButtonClick();
  void Alarm4ButtonClick();
  // Selects slot 1..4 and shows it in the controls.
  void LoadAlarmSlot(int slot);
  void DateTimePicker4Change();
  void DateTimePicker5Change();
  void DateCheckClick();
  void TimeCheckClick();
  void ComboBox9Change();
  void ToolButton54Click(); // "Alarm On/Off"
  void ToolButton59Click(); // "Choose User Sound"
  void BitBtn22Click();     // "Alarm Note"
  void BitBtn23Click();     // "Test Alarm"

  // The slot the controls show, 1..4.
  int SelectedSlot() const { return SelectedAlarmSlot; }

private:
  // A sound file named relative to the program folder as a real path; a full path
  // (a user's sound) stays as it is.
  QString SoundFilePath(const QString &name) const;

  TForm1 &Form;
  std::array<TAlarmSlot, kAlarmSlotCount + 1> &AlarmSlots;
  TAlarmSlot &AlarmPanel;
  int SelectedAlarmSlot = 1;
  // For each slot the moment (date and time of day, a WallClockSecond value) it
  // last rang for; -1 before it has rung.
  std::array<qint64, kAlarmSlotCount + 1> LastRang = {-1, -1, -1, -1, -1};
  // The hour (WallClockSecond / 3600) the chime last sounded for.
  qint64 LastChimedHour = -1;
  // Set while the handlers fill the controls, so their change handlers keep still.
  bool LoadingAlarmControls = false;

  // The alarm controls and "Test Chime" are the group's own; the chime's list and
  // "New" are the page's, found there by their names.
  class QToolButton *Alarm1Button = nullptr, *Alarm2Button = nullptr, *Alarm3Button = nullptr,
                    *Alarm4Button = nullptr;
  class QCheckBox *DateCheck = nullptr, *TimeCheck = nullptr;
  class QDateEdit *DateTimePicker4 = nullptr; // alarm date
  class QTimeEdit *DateTimePicker5 = nullptr; // alarm time
  class QComboBox *ComboBox9 = nullptr;       // alarm sound
  class QToolButton *ToolButton54 = nullptr, *ToolButton59 = nullptr, *BitBtn22 = nullptr,
                    *BitBtn23 = nullptr;
  class QComboBox *ChimeComboBox = nullptr;
  class QPushButton *SoundButton = nullptr; // the chime's "New"
  class QToolButton *BitBtn21 = nullptr;    // "Test Chime"
};
