/*
 * Drives the main window's alarm handling through the timer fixture. Each test creates the window
 * at a fixed clock reading, fills a slot with SetSlot, queues the answer the fake captioned box
 * will return with Captioned.Answer, and then moves the clock with TickAt. The fakes record every
 * box in Shown and every sound call in Sound.Calls, so a test can check what rang, how the slot's
 * time and date moved after each answer, and which sound played. The WhileOpen hooks run code as
 * if inside a box's own message loop, so ticks can arrive while a box still waits.
 */
#include "TimerFixture.h"
#include "app/OptionsPage.h"
#include "calendar/CalendarPage.h"
#include "organiser/AlarmClockGroup.h"
#include "support/CalendarPageControls.h"
#include "support/OptionsPageControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEventLoop>
#include <QLabel>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

using namespace CalendarControls;
using namespace OptionsControls;

namespace {
// A Saturday and the Sunday after it, used where a snoozed alarm crosses midnight.
const QDate kSaturday(2024, 3, 2);
const QDate kSunday(2024, 3, 3);

// Builds a local date-time from a date and a time of day. Milliseconds default to zero, so most
// ticks land on the start of a second.
QDateTime On(const QDate &date, int h, int m, int s, int ms = 0) {
  return QDateTime(date, QTime(h, m, s, ms));
}

// Rebuilds a slot's stored time of day from its separate fields, so it can be compared with a
// QTime after a snooze has moved it.
QTime TimeOf(const TAlarmSlot &a) {
  return QTime(a.Hours, a.Minutes, a.Seconds);
}
QDate DateOf(const TAlarmSlot &a) {
  return QDate(a.Year, a.Month, a.Day);
}
} // namespace

TEST_F(TimerTest, SnoozeBoxWithItsButtonsAndTheDefaultNote) {
  CreateAt(On(kSaturday, 7, 29, 58));
  TAlarmSlot &a = SetSlot(1, false, true, QTime(7, 30, 0));
  // One second before the alarm time, no box may open yet.
  TickAt(7, 29, 59);
  EXPECT_TRUE(Captioned.Shown.isEmpty());
  // Abort is the result of the first button, the one captioned "Cancel".
  Captioned.Answer(ModalResult::Abort);
  TickAt(7, 30, 0);
  ASSERT_EQ(Captioned.Shown.size(), 1);
  const TCaptionedMessage &box = Captioned.Shown[0];
  EXPECT_EQ(box.Text, "Your Veltrano alarm call is ready!");
  EXPECT_EQ(box.Kind, TMsgKind::Information);
  EXPECT_EQ(box.Buttons, (QList<TDialogButton>{TDialogButton::Abort, TDialogButton::Retry,
                                               TDialogButton::Ignore}));
  EXPECT_EQ(box.Captions, (QStringList{"Cancel", "Snooze 5", "Snooze 10"}));
  // The slot keeps the text, stays on and keeps its time after "Cancel".
  EXPECT_EQ(a.Note, "Your Veltrano alarm call is ready!");
  EXPECT_TRUE(a.AlarmOn);
  EXPECT_EQ(TimeOf(a), QTime(7, 30, 0));
  // The next second's tick must not open a second box for the same minute.
  TickAt(7, 30, 1);
  EXPECT_EQ(Captioned.Shown.size(), 1);
}

TEST_F(TimerTest, EachAnswerMovesTheAlarmItsWay) {
  // Each case pairs an answer with the time the slot should hold after that answer.
  struct Case {
    int answer;
    QTime after;
  } cases[] = {{ModalResult::Abort, QTime(12, 0, 0)},
               {ModalResult::Retry, QTime(12, 5, 0)},
               {ModalResult::Ignore, QTime(12, 10, 0)},
               {ModalResult::Cancel, QTime(12, 10, 0)}}; // closed by the title bar
  CreateAt(On(kSaturday, 11, 59, 59));
  int day = 0;
  for (const Case &c : cases) {
    // The clock moves on one day per case, so each round's step from 11:59:59 to 12:00:00 is a
    // fresh crossing of the refilled noon slot.
    const QDate date = kSaturday.addDays(day++);
    TAlarmSlot &a = SetSlot(1, false, true, QTime(12, 0, 0));
    a.Note = QStringLiteral("Lunch");
    TickAt(On(date, 11, 59, 59));
    Captioned.Answer(c.answer);
    TickAt(On(date, 12, 0, 0));
    // Abort leaves 12:00. Retry adds 5 minutes and Ignore adds 10. Cancel, the result of closing
    // the box by its title bar, moves the slot the same way as Ignore.
    EXPECT_EQ(TimeOf(a), c.after) << c.answer;
    ASSERT_FALSE(Captioned.Shown.isEmpty()) << c.answer;
    EXPECT_EQ(Captioned.Shown.last().Text, "Lunch");
  }
  EXPECT_EQ(Captioned.Shown.size(), 4);
}

TEST_F(TimerTest, DailyAlarmSnoozedPastMidnightRingsAtThreeMinutesPast) {
  CreateAt(On(kSaturday, 23, 57, 58));
  TAlarmSlot &a = SetSlot(1, false, true, QTime(23, 58, 0));
  TickAt(23, 57, 59);
  Captioned.Answer(ModalResult::Retry); // "Snooze 5"
  TickAt(23, 58, 0);
  // 23:58 plus 5 minutes wraps to 00:03 on the same slot.
  EXPECT_EQ(TimeOf(a), QTime(0, 3, 0));
  EXPECT_EQ(DateOf(a), kSaturday); // a daily alarm keeps its date fields
  TickAt(23, 58, 1);
  // Nothing rings at 00:02:59 on Sunday; the slot rings again at 00:03:00.
  TickAt(On(kSunday, 0, 2, 59));
  EXPECT_EQ(Captioned.Shown.size(), 1);
  Captioned.Answer(ModalResult::Abort);
  TickAt(On(kSunday, 0, 3, 0));
  EXPECT_EQ(Captioned.Shown.size(), 2);
  EXPECT_EQ(TimeOf(a), QTime(0, 3, 0));
}

TEST_F(TimerTest, DatedAlarmSnoozedPastMidnightRingsTheNextDay) {
  CreateAt(On(kSaturday, 23, 57, 58));
  TAlarmSlot &a = SetSlot(2, true, true, QTime(23, 58, 0), kSaturday);
  TickAt(23, 57, 59);
  Captioned.Answer(ModalResult::Retry);
  TickAt(23, 58, 0);
  // The time wraps to 00:03 just as it does for a daily slot, but here the date fields also move
  // on a day.
  EXPECT_EQ(TimeOf(a), QTime(0, 3, 0));
  EXPECT_EQ(DateOf(a), kSunday);
  Captioned.Answer(ModalResult::Abort);
  TickAt(On(kSunday, 0, 2, 59));
  TickAt(On(kSunday, 0, 3, 0));
  EXPECT_EQ(Captioned.Shown.size(), 2);
  // Another day at that time: it was a one-off.
  TickAt(On(kSunday.addDays(1), 0, 2, 59));
  TickAt(On(kSunday.addDays(1), 0, 3, 0));
  EXPECT_EQ(Captioned.Shown.size(), 2);
}

TEST_F(TimerTest, DatedAlarmComparesWithTodayNotTheShownDate) {
  CreateAt(On(kSaturday, 8, 59, 58));
  SetSlot(1, true, true, QTime(9, 0, 0), kSaturday);
  TickAt(8, 59, 59);
  // Moving the calendar's date box to another day must not stop a dated alarm that falls due on
  // the clock's own date.
  DateTimePicker1(*Form)->setDate(QDate(2024, 5, 1));
  Captioned.Answer(ModalResult::Abort);
  TickAt(9, 0, 0);
  EXPECT_EQ(Captioned.Shown.size(), 1);
}

TEST_F(TimerTest, SkippedSecondDoesNotLoseTheAlarm) {
  CreateAt(On(kSaturday, 7, 29, 58));
  SetSlot(3, false, true, QTime(7, 30, 0));
  TickAt(7, 29, 59);
  Captioned.Answer(ModalResult::Abort);
  // Judged by the step from the previous tick, the alarm still rings when the tick for 07:30:00
  // never comes, and the next tick does not ring it again.
  TickAt(7, 30, 1); // no tick at 07:30:00
  EXPECT_EQ(Captioned.Shown.size(), 1);
  TickAt(7, 30, 2);
  EXPECT_EQ(Captioned.Shown.size(), 1);
}

TEST_F(TimerTest, TicksGoOnWhileTheAlarmBoxWaits) {
  CreateAt(On(kSaturday, 23, 59, 56));
  // Sound choice 4 loops the alarm sound until the box is answered, and choice 0 plays the notify
  // sound once, as the expected sound calls show.
  TAlarmSlot &first = SetSlot(1, false, true, QTime(23, 59, 58), kSaturday, 4); // "Alarm"
  first.Note = QStringLiteral("First");
  TAlarmSlot &second = SetSlot(2, false, true, QTime(0, 0, 0), kSaturday, 0); // "Notify"
  second.Note = QStringLiteral("Second");
  TickAt(23, 59, 57);
  // The shown date is moved away, so the test can see the midnight tick inside the box bring it
  // back to Sunday.
  DateTimePicker1(*Form)->setDate(QDate(2024, 3, 10));

  QStringList clockWhileOpen;
  Captioned.WhileOpen = [&] {
    // The message loop of the open box: the timer keeps firing, over midnight.
    for (const QDateTime &t :
         {On(kSaturday, 23, 59, 59), On(kSunday, 0, 0, 0), On(kSunday, 0, 0, 1)}) {
      TickAt(t);
      clockWhileOpen << Label489(*Form)->text();
    }
  };
  Captioned.Answer(ModalResult::Abort); // the first box: "Cancel"
  Captioned.Answer(ModalResult::Retry); // the second: "Snooze 5"
  // This tick opens the first box. The three ticks in WhileOpen then run while it waits, and the
  // second queued answer is kept for the next box.
  TickAt(23, 59, 58);

  // The second alarm fell due while the first box waited: no box opened over it.
  ASSERT_EQ(Captioned.Shown.size(), 1);
  EXPECT_EQ(Captioned.Shown[0].Text, "First");
  EXPECT_EQ(clockWhileOpen,
            (QStringList{"Saturday, 2 March 2024 at 23:59:59", "Sunday, 3 March 2024 at 00:00:00",
                         "Sunday, 3 March 2024 at 00:00:01"}));
  // Midnight was handled by the tick inside the box, once; the waiting tick did
  // not ring the first alarm again nor take the day back.
  EXPECT_EQ(DateTimePicker1(*Form)->date(), kSunday);
  EXPECT_EQ(Label489(*Form)->text(), "Sunday, 3 March 2024 at 00:00:01");
  // The start time is that of the last tick run inside the box, not of the later 23:59:58 tick
  // that opened it.
  EXPECT_EQ(Form->StartTime, QDateTimeToDateTime(On(kSunday, 0, 0, 1)));
  EXPECT_EQ(Sound.Calls, (QStringList{"loop " + Real("Sounds\\ALARM.WAV"), "stop"}));

  // The first tick after the box rings it.
  TickAt(On(kSunday, 0, 0, 2));
  ASSERT_EQ(Captioned.Shown.size(), 2);
  EXPECT_EQ(Captioned.Shown[1].Text, "Second");
  EXPECT_EQ(TimeOf(first), QTime(23, 59, 58));
  // The second slot is snoozed by "Snooze 5" from 00:00:00 to 00:05:00, while "Cancel" leaves the
  // first at 23:59:58.
  EXPECT_EQ(TimeOf(second), QTime(0, 5, 0));
  EXPECT_EQ(Sound.Calls, (QStringList{"loop " + Real("Sounds\\ALARM.WAV"), "stop",
                                      "play " + Real("Sounds\\NOTIFY.WAV")}));
  TickAt(On(kSunday, 0, 0, 3));
  EXPECT_EQ(Captioned.Shown.size(), 2);
  // The count of ticks in progress must be back to zero once the boxes are gone.
  EXPECT_EQ(Form->TicksRunning, 0);
}

// A box of any kind open (here one the user opened): the ticks inside it ring no
// alarm over it, and the tick after it rings the alarm once.
TEST_F(TimerTest, NoAlarmBoxOpensOverAnotherBox) {
  CreateAt(On(kSaturday, 8, 59, 58));
  SetSlot(1, false, true, QTime(9, 0, 0), kSaturday, 3);
  TickAt(8, 59, 59);
  Dialogs.WhileOpen = [&] {
    for (int s : {0, 1, 2})
      TickAt(9, 0, s);
  };
  // The Dialogs fake runs WhileOpen inside this box, ticking through 09:00:00 to 09:00:02 while
  // the user's own question is open.
  MessageDlg(QStringLiteral("A question of the user's own"), TMsgKind::Confirmation,
             TMsgButtons::YesNo);
  EXPECT_TRUE(Captioned.Shown.isEmpty());
  Captioned.Answer(ModalResult::Abort);
  // The first tick after the box closes rings the alarm that fell due during it.
  TickAt(9, 0, 3);
  EXPECT_EQ(Captioned.Shown.size(), 1);
  TickAt(9, 0, 4);
  EXPECT_EQ(Captioned.Shown.size(), 1);
}

TEST_F(TimerTest, LoopingAlarmSoundStopsWhenTheBoxIsAnswered) {
  CreateAt(On(kSaturday, 6, 59, 58));
  SetSlot(1, false, true, QTime(7, 0, 0), kSaturday, 4);
  TickAt(6, 59, 59);
  bool loopingWhileOpen = false;
  // Records whether the sound was looping while the box stood open.
  Captioned.WhileOpen = [&] { loopingWhileOpen = Sound.Looping; };
  Captioned.Answer(ModalResult::Ignore);
  TickAt(7, 0, 0);
  EXPECT_TRUE(loopingWhileOpen);
  EXPECT_FALSE(Sound.Looping);
  EXPECT_EQ(Sound.Calls, (QStringList{"loop " + Real("Sounds\\ALARM.WAV"), "stop"}));
}

TEST_F(TimerTest, DateReminderRingsOnceAndSwitchesItselfOff) {
  CreateAt(On(kSaturday, 23, 59, 58));
  // With these flags the slot rings through a plain Ok message instead of the snooze box, and then
  // switches itself off.
  TAlarmSlot &a = SetSlot(3, true, false, QTime(0, 0, 0), kSunday, 4);
  // Loading slot 3 into the options page lets the test check that its controls follow the slot
  // going off.
  Form->Options().AlarmClock().LoadAlarmSlot(3);
  ASSERT_TRUE(ToolButton54(*Form)->isChecked());
  TickAt(23, 59, 59);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  TickAt(On(kSunday, 0, 0, 0));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Your Veltrano alarm call is ready!");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Information);
  EXPECT_EQ(Dialogs.Shown[0].Buttons, TMsgButtons::Ok);
  EXPECT_TRUE(Captioned.Shown.isEmpty());
  EXPECT_FALSE(a.AlarmOn);
  EXPECT_FALSE(ToolButton54(*Form)->isChecked());
  // The slot's date picker is disabled along with its unchecked button.
  EXPECT_FALSE(DateTimePicker4(*Form)->isEnabled());
  EXPECT_EQ(a.Note, "Your Veltrano alarm call is ready!");
  EXPECT_EQ(Sound.Calls, (QStringList{"loop " + Real("Sounds\\ALARM.WAV"), "stop"}));
  TickAt(On(kSunday, 0, 0, 1));
  TickAt(On(kSunday, 12, 0, 0));
  EXPECT_EQ(Dialogs.Shown.size(), 1);
}

TEST_F(TimerTest, RingingSlotUsesItsOwnSoundAndLeavesTheSelectedSlotAlone) {
  CreateAt(On(kSaturday, 8, 59, 58));
  SetSlot(1, false, true, QTime(9, 0, 0), kSaturday, 1); // "Drum Roll"
  TAlarmSlot &selected = SetSlot(2, false, true, QTime(18, 30, 0), kSaturday, 0);
  // Slot 2 is the one shown on the page, while slot 1 is the one that rings.
  Form->Options().AlarmClock().LoadAlarmSlot(2);
  ASSERT_EQ(DateTimePicker5(*Form)->time(), QTime(18, 30, 0));
  TickAt(8, 59, 59);
  Captioned.Answer(ModalResult::Ignore);
  TickAt(9, 0, 0);
  EXPECT_EQ(Sound.Calls, QStringList{"play " + Real("Sounds\\DRUM.WAV")});
  // AlarmSlots is indexed by the slot number SetSlot takes. Ignore moved slot 1 from 09:00 to
  // 09:10, and slot 2 and its picker stay at 18:30.
  EXPECT_EQ(TimeOf(Form->AlarmSlots[1]), QTime(9, 10, 0));
  EXPECT_EQ(TimeOf(selected), QTime(18, 30, 0));
  EXPECT_EQ(DateTimePicker5(*Form)->time(), QTime(18, 30, 0));

  // A snooze of the selected slot shows in its time picker.
  Form->Options().AlarmClock().LoadAlarmSlot(1);
  TickAt(9, 9, 59);
  Captioned.Answer(ModalResult::Retry);
  TickAt(9, 10, 0);
  // With slot 1 loaded, its Retry snooze from 09:10 to 09:15 also shows in the page's time picker.
  EXPECT_EQ(DateTimePicker5(*Form)->time(), QTime(9, 15, 0));
  EXPECT_EQ(TimeOf(Form->AlarmSlots[1]), QTime(9, 15, 0));
}

TEST_F(TimerTest, SlotsThatAreOffOrUseNeitherNeverRing) {
  CreateAt(On(kSaturday, 6, 59, 58));
  // Slot 1 is switched off after it is filled, and slot 2 has both flags false; neither may show a
  // box or play a sound.
  SetSlot(1, false, true, QTime(7, 0, 0)).AlarmOn = false;
  SetSlot(2, false, false, QTime(7, 0, 0));
  TickAt(6, 59, 59);
  TickAt(7, 0, 0);
  EXPECT_TRUE(Captioned.Shown.isEmpty());
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_TRUE(Sound.Calls.isEmpty());
}

TEST_F(TimerTest, TheRunningTimerKeepsTickingWhileItsAlarmBoxWaits) {
  CreateAt(On(kSaturday, 7, 29, 58));
  SetSlot(1, false, true, QTime(7, 30, 0));
  TickAt(7, 29, 59);
  // Late in each second: the running timer's ticks, planned for each second's
  // start by this clock, come 25 ms apart.
  Clock.Set(On(kSaturday, 7, 30, 0, 980));
  QString clockInsideTheBox;
  QEventLoop program;
  Captioned.WhileOpen = [&] {
    // The box's own message loop, a little later on the clock.
    Clock.Set(On(kSaturday, 7, 30, 5, 980));
    QEventLoop box;
    // The nested loop runs for 300 ms, long enough for the running timer to tick inside the box
    // before the clock label is read.
    QTimer::singleShot(300, &box, &QEventLoop::quit);
    box.exec();
    clockInsideTheBox = Label489(*Form)->text();
    program.quit();
  };
  Form->Timer1->start();
  // A 5-second limit ends the loop even if the box never opens, and the assertion below then
  // fails.
  QTimer::singleShot(5000, &program, &QEventLoop::quit);
  program.exec();
  Form->Timer1->stop();
  ASSERT_EQ(Captioned.Shown.size(), 1);
  // The label shows the reading set inside the box, so the timer kept ticking there.
  EXPECT_EQ(clockInsideTheBox, "Saturday, 2 March 2024 at 07:30:05");
}
