/*
 * Drives the Options page's alarm and chime controls, each found by object name, as a user does:
 * clicks, arrow keys in the lists, and date and time changes. Each step is checked against slot 2
 * of the form's alarm slots, ChimeChoice or the play calls recorded in Sound, so a control that no
 * longer reaches the alarm clock group fails here.
 */
#include "organiser/AlarmClockGroup.h"
#include "TimerFixture.h"
#include "app/OptionsPage.h"
#include "organiser/Chime.h"
#include "support/PageControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {
// Finds a control of type T by object name on the preferences page.
template <class T> T *OnOptions(const TForm1 &form, const char *name) {
  return PageControl<T>(form, TForm1::PreferencesPage, name);
}
} // namespace

// The alarm clock group finds its controls on the Options page by their names:
// each control, used as a person uses it, reaches the group's handler.
TEST_F(TimerTest, EveryAlarmAndChimeControlReachesTheGroup) {
  CreateAt(QDateTime(QDate(2024, 3, 2), QTime(9, 0, 0)));
  // Slot 2 starts with both flags and its alarm off, so each click below is what turns one of them
  // on.
  SetSlot(2, false, false, QTime(6, 45, 10), QDate(2024, 12, 24), 0).AlarmOn = false;
  TAlarmClockGroup &group = Form->Options().AlarmClock();
  const TAlarmSlot &a = Form->AlarmSlots[2];

  OnOptions<QToolButton>(*Form, "Alarm2Button")->click();
  EXPECT_EQ(group.SelectedSlot(), 2);
  EXPECT_EQ(OnOptions<QTimeEdit>(*Form, "DateTimePicker5")->time(), QTime(6, 45, 10));
  OnOptions<QCheckBox>(*Form, "DateCheck")->click();
  EXPECT_TRUE(a.AlarmDate);
  OnOptions<QCheckBox>(*Form, "TimeCheck")->click();
  EXPECT_TRUE(a.AlarmTime);
  OnOptions<QToolButton>(*Form, "ToolButton54")->click();
  EXPECT_TRUE(a.AlarmOn);
  OnOptions<QDateEdit>(*Form, "DateTimePicker4")->setDate(QDate(2025, 1, 6));
  EXPECT_EQ(QDate(a.Year, a.Month, a.Day), QDate(2025, 1, 6));
  OnOptions<QTimeEdit>(*Form, "DateTimePicker5")->setTime(QTime(7, 5, 0));
  EXPECT_EQ(QTime(a.Hours, a.Minutes, a.Seconds), QTime(7, 5, 0));

  // The lists act on a choice the user makes, as by the arrow keys.
  QComboBox *sounds = OnOptions<QComboBox>(*Form, "ComboBox9");
  // Down moves the list from sound 0, Notify, to sound 1, Drum Roll, and the slot takes the new
  // index.
  QTest::keyClick(sounds, Qt::Key_Down);
  EXPECT_EQ(sounds->currentText(), "Drum Roll");
  EXPECT_EQ(a.Sound, 1);
  OnOptions<QToolButton>(*Form, "BitBtn23")->click();
  ASSERT_EQ(Sound.Calls.size(), 1);
  EXPECT_EQ(Sound.Calls.last(), "play " + Real("Sounds\\DRUM.WAV"));
  // "Choose User Sound" is there for "User Sound" alone.
  QTest::keyClick(sounds, Qt::Key_Down);
  EXPECT_EQ(a.Sound, 2);
  QComboBox *chimes = OnOptions<QComboBox>(*Form, "ChimeComboBox");
  const int chimeBefore = Form->ChimeChoice;
  // Down moves the chime list off its current entry, so ChimeChoice must change and must name the
  // entry now shown.
  QTest::keyClick(chimes, Qt::Key_Down);
  EXPECT_NE(Form->ChimeChoice, chimeBefore);
  EXPECT_EQ(ChimeEntry(Form->ChimeChoice), chimes->currentText());

  int asked = 0;
  Form->AskSoundFileName = [&](const QString &, const QString &) {
    ++asked;
    return QString();
  };
  // Sound is 2 here, User Sound, so the choose button is usable and its click reaches the stubbed
  // question exactly once.
  OnOptions<QToolButton>(*Form, "ToolButton59")->click();
  EXPECT_EQ(asked, 1);
  Dialogs.AnswerInput("Stretch");
  OnOptions<QToolButton>(*Form, "BitBtn22")->click();
  EXPECT_EQ(a.Note, "Stretch");
  Form->ChimeChoice = 1; // "Cuckoo"
  OnOptions<QToolButton>(*Form, "BitBtn21")->click();
  ASSERT_EQ(Sound.Calls.size(), 2);
  EXPECT_EQ(Sound.Calls.last(), "play " + Real("Sounds\\CUCKOO.WAV"));
}
