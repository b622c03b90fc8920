/*
 * Checks the alarm clock's pure functions on single slots. These are the kind given by the date
 * and time flags, whether an alarm falls due between two ticks given in wall-clock seconds, and
 * how a snooze moves the slot's own time and date. They also cover the snooze length for each
 * answer of the alarm box and the table of alarm sounds. Each table case carries a name that a
 * failure prints.
 */
#include "organiser/AlarmClock.h"

#include <gtest/gtest.h>

namespace {
// Wall-clock seconds of a date and time, the form AlarmDue takes for both ticks.
qint64 At(int y, int mo, int d, int h, int mi, int s) {
  return WallClockSecond(QDate(y, mo, d), QTime(h, mi, s));
}

// A slot switched on with the given flags and time; the date defaults to 2 March 2024.
TAlarmSlot Slot(bool date, bool time, int h, int mi, int s, int y = 2024, int mo = 3, int d = 2) {
  TAlarmSlot a;
  a.AlarmOn = true;
  a.AlarmDate = date;
  a.AlarmTime = time;
  a.Hours = quint16(h);
  a.Minutes = quint16(mi);
  a.Seconds = quint16(s);
  a.Year = quint16(y);
  a.Month = quint16(mo);
  a.Day = quint16(d);
  return a;
}
} // namespace

TEST(AlarmKind, FromTheTwoFlags) {
  EXPECT_EQ(AlarmKindOf(Slot(false, false, 7, 0, 0)), TAlarmKind::None);
  EXPECT_EQ(AlarmKindOf(Slot(true, false, 7, 0, 0)), TAlarmKind::DateOnly);
  EXPECT_EQ(AlarmKindOf(Slot(true, true, 7, 0, 0)), TAlarmKind::DateAndTime);
  EXPECT_EQ(AlarmKindOf(Slot(false, true, 7, 0, 0)), TAlarmKind::TimeOnly);
}

TEST(AlarmDue, OverTheIntervalSinceThePreviousTick) {
  const TAlarmSlot daily = Slot(false, true, 7, 30, 0);
  const TAlarmSlot once = Slot(true, true, 7, 30, 0); // 2 March 2024
  const TAlarmSlot reminder = Slot(true, false, 0, 0, 0);
  // Each case gives the previous and current tick. A daily 7:30:00 alarm is due when that second
  // lies after the previous tick and up to now: 7:29:59 to 7:30:00 rings, 7:30:00 to 7:30:01 does
  // not, and a jump over it still rings. A clock put back, with previous after now, never rings. A
  // reminder is due at any tick within its date, even when one tick skips the whole date.
  // Impossible times such as 24:00 and dates such as 30 February never ring.
  struct Case {
    const char *name;
    TAlarmSlot slot;
    qint64 previous, now;
    bool due;
  } cases[] = {
      {"daily on its second", daily, At(2024, 3, 2, 7, 29, 59), At(2024, 3, 2, 7, 30, 0), true},
      {"daily one second late", daily, At(2024, 3, 2, 7, 30, 0), At(2024, 3, 2, 7, 30, 1), false},
      {"daily over a skipped second", daily, At(2024, 3, 2, 7, 29, 59), At(2024, 3, 2, 7, 30, 1),
       true},
      {"daily, second tick in the same second", daily, At(2024, 3, 2, 7, 30, 0),
       At(2024, 3, 2, 7, 30, 0), false},
      {"daily on another day", daily, At(2030, 1, 9, 7, 29, 59), At(2030, 1, 9, 7, 30, 0), true},
      {"daily, clock put back over it", daily, At(2024, 3, 2, 7, 31, 0), At(2024, 3, 2, 7, 29, 0),
       false},
      {"daily, program asleep over it", daily, At(2024, 3, 2, 6, 0, 0), At(2024, 3, 2, 9, 0, 0),
       true},
      {"daily at midnight over the day's end", Slot(false, true, 0, 0, 0),
       At(2024, 3, 2, 23, 59, 59), At(2024, 3, 3, 0, 0, 0), true},
      {"once on its date", once, At(2024, 3, 2, 7, 29, 59), At(2024, 3, 2, 7, 30, 0), true},
      {"once on another date", once, At(2024, 3, 3, 7, 29, 59), At(2024, 3, 3, 7, 30, 0), false},
      {"once over a skipped second", once, At(2024, 3, 2, 7, 29, 58), At(2024, 3, 2, 7, 30, 2),
       true},
      {"reminder on its date", reminder, At(2024, 3, 2, 0, 0, 0), At(2024, 3, 2, 0, 0, 1), true},
      {"reminder late in its date", reminder, At(2024, 3, 2, 18, 0, 0), At(2024, 3, 2, 18, 0, 0),
       true},
      {"reminder the day before", reminder, At(2024, 3, 1, 23, 59, 58), At(2024, 3, 1, 23, 59, 59),
       false},
      {"reminder the day after", reminder, At(2024, 3, 3, 0, 0, 0), At(2024, 3, 3, 0, 0, 1), false},
      {"reminder whose whole date was slept over", reminder, At(2024, 3, 1, 22, 0, 0),
       At(2024, 3, 3, 8, 0, 0), true},
      {"neither flag", Slot(false, false, 7, 30, 0), At(2024, 3, 2, 7, 29, 59),
       At(2024, 3, 2, 7, 30, 0), false},
      {"no real time", Slot(false, true, 24, 0, 0), At(2024, 3, 2, 0, 0, 0),
       At(2024, 3, 3, 0, 0, 0), false},
      {"no real date", Slot(true, true, 7, 30, 0, 2024, 2, 30), At(2024, 3, 1, 7, 29, 59),
       At(2024, 3, 1, 7, 30, 0), false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(AlarmDue(c.slot, c.previous, c.now), c.due) << c.name;

  // The slot that rang in the first case, with only AlarmOn cleared, must stay silent.
  TAlarmSlot off = daily;
  off.AlarmOn = false;
  EXPECT_FALSE(AlarmDue(off, At(2024, 3, 2, 7, 29, 59), At(2024, 3, 2, 7, 30, 0)));
}

TEST(SnoozeAlarm, MovesTheSlotsOwnTime) {
  // Expected time and date after snoozing by minutes. A time-only alarm wraps past midnight and
  // keeps its date: 23:58 plus 5 gives 0:03 on 2 March. A date-and-time alarm also moves its date,
  // over month and year ends. A stored 30:75 reads as 31:15, plus 5 makes 31:20, which folds to
  // 7:20.
  struct Case {
    const char *name;
    TAlarmSlot slot;
    int minutes;
    int h, mi, s, y, mo, d;
  } cases[] = {
      {"daily over midnight keeps its date", Slot(false, true, 23, 58, 0), 5, 0, 3, 0, 2024, 3, 2},
      {"daily 10:55:30 by 10", Slot(false, true, 10, 55, 30), 10, 11, 5, 30, 2024, 3, 2},
      {"daily 23:55 by 10", Slot(false, true, 23, 55, 0), 10, 0, 5, 0, 2024, 3, 2},
      {"once over midnight moves to the next day", Slot(true, true, 23, 58, 0), 5, 0, 3, 0, 2024, 3,
       3},
      {"once over the year's end", Slot(true, true, 23, 57, 0, 2024, 12, 31), 10, 0, 7, 0, 2025, 1,
       1},
      {"once over 28 February of a leap year", Slot(true, true, 23, 59, 0, 2024, 2, 28), 5, 0, 4, 0,
       2024, 2, 29},
      {"once within the day", Slot(true, true, 12, 0, 0), 5, 12, 5, 0, 2024, 3, 2},
      {"reminder keeps its date", Slot(true, false, 23, 58, 0), 5, 0, 3, 0, 2024, 3, 2},
      {"damaged stored time folds back", Slot(false, true, 30, 75, 0), 5, 7, 20, 0, 2024, 3, 2},
  };
  for (const Case &c : cases) {
    TAlarmSlot a = c.slot;
    SnoozeAlarm(a, c.minutes);
    EXPECT_EQ(a.Hours, c.h) << c.name;
    EXPECT_EQ(a.Minutes, c.mi) << c.name;
    EXPECT_EQ(a.Seconds, c.s) << c.name;
    EXPECT_EQ(QDate(a.Year, a.Month, a.Day), QDate(c.y, c.mo, c.d)) << c.name;
  }
}

// The snooze moved 23:58 on 2 March to 0:03 on 3 March, so the alarm rings at 0:03 on the 3rd and
// not at that time on its old date.
TEST(SnoozeAlarm, ASnoozedDateAlarmRingsOnTheNextDay) {
  TAlarmSlot once = Slot(true, true, 23, 58, 0);
  SnoozeAlarm(once, 5);
  EXPECT_TRUE(AlarmDue(once, At(2024, 3, 3, 0, 2, 59), At(2024, 3, 3, 0, 3, 0)));
  EXPECT_FALSE(AlarmDue(once, At(2024, 3, 2, 0, 2, 59), At(2024, 3, 2, 0, 3, 0)));
}

// Only Abort gives no snooze; a box closed by its title bar counts as the longer snooze.
TEST(SnoozeMinutes, ByTheButtonPressed) {
  EXPECT_EQ(SnoozeMinutesForAnswer(ModalResult::Abort), 0);   // "Cancel"
  EXPECT_EQ(SnoozeMinutesForAnswer(ModalResult::Retry), 5);   // "Snooze 5"
  EXPECT_EQ(SnoozeMinutesForAnswer(ModalResult::Ignore), 10); // "Snooze 10"
  EXPECT_EQ(SnoozeMinutesForAnswer(ModalResult::Cancel), 10); // closed by the title bar
}

TEST(AlarmSounds, TableAndLoop) {
  TAlarmSlot a;
  a.Path = QStringLiteral("/home/me/wake.wav");
  // The eight sounds by index: 2 takes the slot's own Path, 3 (None) has no file, and only 4
  // (Alarm) loops.
  const char *files[kAlarmSoundCount] = {
      "Sounds\\NOTIFY.WAV", "Sounds\\DRUM.WAV",  "/home/me/wake.wav", "",
      "Sounds\\ALARM.WAV",  "Sounds\\LASER.WAV", "Sounds\\HONK.WAV",  "Sounds\\ROOSTER.WAV"};
  const char *entries[kAlarmSoundCount] = {"Notify", "Drum Roll",  "User Sound", "None",
                                           "Alarm",  "Laser Beam", "Honk",       "Rooster"};
  for (int i = 0; i < kAlarmSoundCount; ++i) {
    EXPECT_EQ(AlarmSoundFile(i, a), QString::fromLatin1(files[i])) << i;
    EXPECT_EQ(AlarmSoundEntry(i), QString::fromLatin1(entries[i])) << i;
    EXPECT_EQ(AlarmSoundIndex(QString::fromLatin1(entries[i])), i);
    EXPECT_EQ(AlarmSoundLoops(i), i == 4) << i;
  }
  // Indexes outside 0 to kAlarmSoundCount-1 give an empty file name, and an unknown entry name
  // gives -1.
  EXPECT_TRUE(AlarmSoundFile(8, a).isEmpty());
  EXPECT_TRUE(AlarmSoundFile(-1, a).isEmpty());
  EXPECT_EQ(AlarmSoundIndex(QStringLiteral("Gong")), -1);
}
