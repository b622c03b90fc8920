/*
 * Window tests of the Options page's alarm and chime controls on the TimerTest fixture. They cover
 * showing and editing slots, an older alarm record read at start, and the sound file question with
 * the always-on-top band around it. They also cover lists that shift when optional sound files are
 * missing, typed and clicked time editing, and the real captioned dialog's buttons. Controls are
 * found by name through the OptionsControls helpers, plays are read from the fixture's Sound, and
 * message and input boxes come from scripted dialogs.
 */
#include "TimerFixture.h"
#include "app/OptionsPage.h"
#include "organiser/AlarmClockGroup.h"
#include "support/PageControls.h"

#include "organiser/AlarmDialogWindow.h"
#include "platform/SettingsFile.h"
#include "support/OptionsPageControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

using namespace OptionsControls;

namespace {
QDateTime Morning() {
  return QDateTime(QDate(2024, 3, 2), QTime(9, 0, 0));
}

// Selects an entry by its text and fails the test when the list lacks it; the tests then call the
// group's change handler themselves.
void Choose(QComboBox *list, const QString &entry) {
  const int position = list->findText(entry);
  ASSERT_GE(position, 0) << entry.toStdString();
  list->setCurrentIndex(position);
}
} // namespace

TEST_F(TimerTest, SlotButtonsShowTheirSlotInTheControls) {
  CreateAt(Morning());
  // Slot 2 has only the date flag and sound 5. Slot 3 has only the time flag, sound 1 and its
  // alarm off.
  SetSlot(2, true, false, QTime(6, 45, 10), QDate(2024, 12, 24), 5);
  SetSlot(3, false, true, QTime(22, 0, 0), QDate(2024, 1, 1), 1).AlarmOn = false;
  Alarm2Button(*Form)->click();
  EXPECT_EQ(Form->Options().AlarmClock().SelectedSlot(), 2);
  EXPECT_EQ(DateTimePicker4(*Form)->date(), QDate(2024, 12, 24));
  EXPECT_EQ(DateTimePicker5(*Form)->time(), QTime(6, 45, 10));
  EXPECT_EQ(ComboBox9(*Form)->currentText(), "Laser Beam");
  EXPECT_TRUE(DateCheck(*Form)->isChecked());
  EXPECT_FALSE(TimeCheck(*Form)->isChecked());
  EXPECT_TRUE(ToolButton54(*Form)->isChecked());
  // With only the date flag set, the date picker is enabled and the time picker is not; the
  // user-sound button stays disabled because sound 5 is not User Sound.
  EXPECT_TRUE(DateTimePicker4(*Form)->isEnabled());
  EXPECT_FALSE(DateTimePicker5(*Form)->isEnabled());
  EXPECT_FALSE(ToolButton59(*Form)->isEnabled());

  // Slot 3 is off, so both pickers are disabled even though its time flag is set.
  Alarm3Button(*Form)->click();
  EXPECT_EQ(ComboBox9(*Form)->currentText(), "Drum Roll");
  EXPECT_FALSE(ToolButton54(*Form)->isChecked());
  EXPECT_FALSE(DateTimePicker4(*Form)->isEnabled());
  EXPECT_FALSE(DateTimePicker5(*Form)->isEnabled());
  // Showing a slot changed none of the others.
  EXPECT_EQ(Form->AlarmSlots[2].Hours, 6);
  EXPECT_EQ(Form->AlarmSlots[2].Sound, 5);
}

TEST_F(TimerTest, OlderAlarmRecordShownAtStartLeavesSlotOneAsStored) {
  {
    // QZ2003.INI holds one "Alarm Clock" record with hour 5 and the date flag. QZ2004.INI holds
    // slot 1 with hour 7 and only the time flag. The older record must reach the controls but must
    // not overwrite slot 1.
    TSettingsFile older(Folder.Path() + "QZ2003.INI");
    ASSERT_TRUE(older.WriteString("Alarm Clock", "Hours: ", "5"));
    ASSERT_TRUE(older.WriteString("Alarm Clock", "Alarm Date: ", "1"));
    ASSERT_TRUE(older.WriteString("Alarm Clock", "Alarm Time: ", "0"));
    TSettingsFile stored(Folder.Path() + "QZ2004.INI");
    ASSERT_TRUE(stored.WriteString("Alarm Clock 1", "Hours: ", "7"));
    ASSERT_TRUE(stored.WriteString("Alarm Clock 1", "Alarm Date: ", "0"));
    ASSERT_TRUE(stored.WriteString("Alarm Clock 1", "Alarm Time: ", "1"));
  }
  CreateAt(Morning());
  // The creation's options stage shows the older record in the alarm controls.
  Form->StartingUp = true;
  Form->PreferencesOptionsStage();
  Form->StartingUp = false;
  ASSERT_TRUE(DateCheck(*Form)->isChecked());
  ASSERT_EQ(DateTimePicker5(*Form)->time().hour(), 5);
  const TAlarmSlot &a = Form->AlarmSlots[1];
  EXPECT_EQ(a.Hours, 7);
  EXPECT_FALSE(a.AlarmDate);
  EXPECT_TRUE(a.AlarmTime);
}

TEST_F(TimerTest, EditingChangesOnlyTheSelectedSlot) {
  CreateAt(Morning());
  // Slots 1 and 4 are both off; the edits below go to slot 4 once it is loaded, and slot 1 must
  // stay as set.
  SetSlot(1, false, false, QTime(7, 0, 0)).AlarmOn = false;
  SetSlot(4, false, false, QTime(8, 0, 0)).AlarmOn = false;
  Form->Options().AlarmClock().LoadAlarmSlot(4);
  DateTimePicker5(*Form)->setTime(QTime(6, 15, 30));
  DateTimePicker4(*Form)->setDate(QDate(2025, 7, 14));
  TimeCheck(*Form)->setChecked(true);
  // The click turns slot 4's alarm on; with only the time flag set, the time picker becomes
  // enabled and the date picker disabled.
  ToolButton54(*Form)->click();
  const TAlarmSlot &a = Form->AlarmSlots[4];
  EXPECT_EQ(QTime(a.Hours, a.Minutes, a.Seconds), QTime(6, 15, 30));
  EXPECT_EQ(QDate(a.Year, a.Month, a.Day), QDate(2025, 7, 14));
  EXPECT_TRUE(a.AlarmTime);
  EXPECT_FALSE(a.AlarmDate);
  EXPECT_TRUE(a.AlarmOn);
  EXPECT_TRUE(Form->AlarmPanel.AlarmOn); // the older record follows the button
  EXPECT_TRUE(DateTimePicker5(*Form)->isEnabled());
  EXPECT_FALSE(DateTimePicker4(*Form)->isEnabled());

  // User Sound is index 2 and enables the file button; Rooster, index 7, disables it again.
  Choose(ComboBox9(*Form), "User Sound");
  Form->Options().AlarmClock().ComboBox9Change();
  EXPECT_EQ(a.Sound, 2);
  EXPECT_EQ(Form->AlarmPanel.Sound, 2);
  EXPECT_TRUE(ToolButton59(*Form)->isEnabled());
  Choose(ComboBox9(*Form), "Rooster");
  Form->Options().AlarmClock().ComboBox9Change();
  EXPECT_EQ(a.Sound, 7);
  EXPECT_FALSE(ToolButton59(*Form)->isEnabled());

  EXPECT_FALSE(Form->AlarmSlots[1].AlarmOn);
  EXPECT_EQ(Form->AlarmSlots[1].Hours, 7);
}

TEST_F(TimerTest, UserSoundNoteAndTests) {
  CreateAt(Morning());
  SetSlot(1, false, true, QTime(7, 0, 0));
  Form->Options().AlarmClock().LoadAlarmSlot(1);
  Choose(ComboBox9(*Form), "User Sound");
  Form->Options().AlarmClock().ComboBox9Change();

  // A file of another kind is refused with its message and changes nothing.
  Form->AskSoundFileName = [](const QString &, const QString &) {
    return QStringLiteral("/tmp/notes.txt");
  };
  Form->Options().AlarmClock().ToolButton59Click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Not a recognized file type!");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
  EXPECT_TRUE(Form->AlarmSlots[1].Path.isEmpty());

  // The answer is Real's path for HONK.WAV. The question must start in Real's Sounds folder, and
  // slot 1 takes the answer as its Path with Sound still 2.
  const QString wave = Real("Sounds\\HONK.WAV");
  QString startFolder;
  Form->AskSoundFileName = [&](const QString &folder, const QString &) {
    startFolder = folder;
    return wave;
  };
  Form->Options().AlarmClock().ToolButton59Click();
  EXPECT_EQ(startFolder, Real("Sounds"));
  EXPECT_EQ(Form->AlarmSlots[1].Path, wave);
  EXPECT_EQ(Form->AlarmSlots[1].Sound, 2);

  // "Test Alarm" plays the slot's own file for "User Sound", nothing for "None".
  Form->Options().AlarmClock().BitBtn23Click();
  EXPECT_EQ(Sound.Calls, QStringList{"play " + wave});
  Choose(ComboBox9(*Form), "None");
  Form->Options().AlarmClock().BitBtn23Click();
  // None has an empty file, so the count of plays stays at one.
  EXPECT_EQ(Sound.Calls.size(), 1);
  Choose(ComboBox9(*Form), "Notify");
  Form->Options().AlarmClock().BitBtn23Click();
  ASSERT_EQ(Sound.Calls.size(), 2);
  EXPECT_EQ(Sound.Calls.last(), "play " + Real("Sounds\\NOTIFY.WAV"));

  // The note's input box; Cancel keeps the note.
  Dialogs.AnswerInput("Take the pills");
  Form->Options().AlarmClock().BitBtn22Click();
  ASSERT_FALSE(Dialogs.Asked.isEmpty());
  EXPECT_EQ(Dialogs.Asked.last(), "Alarm Note|Please enter your alarm note.");
  EXPECT_EQ(Form->AlarmSlots[1].Note, "Take the pills");
  // The next input box is answered with Cancel, and the note set before must survive it.
  Dialogs.AnswerInputCancel();
  Form->Options().AlarmClock().BitBtn22Click();
  EXPECT_EQ(Form->AlarmSlots[1].Note, "Take the pills");
}

// The file question is replaced by a lambda that records whether the window had the stay-on-top
// hint while the question was open. The hint must be off during the question and back afterwards
// while the option is set, with the window still visible.
TEST_F(TimerTest, TheSoundDialogOpensAboveAnAlwaysOnTopWindow) {
  CreateAt(Morning());
  Form->show();
  OnTopCheckBox(*Form)->setChecked(true);
  Form->Options().OnTopCheckBoxClick();
  ASSERT_TRUE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Starts true, so the expectation below also fails when the question is never asked.
  bool topMostDuringDialog = true;
  Form->AskSoundFileName = [&](const QString &, const QString &) {
    topMostDuringDialog = Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    return QString();
  };
  Form->Options().AlarmClock().ToolButton59Click();
  EXPECT_FALSE(topMostDuringDialog);
  EXPECT_TRUE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(Form->isVisible());

  // Without the option the window stays out of the band afterwards.
  OnTopCheckBox(*Form)->setChecked(false);
  Form->Options().OnTopCheckBoxClick();
  Form->Options().AlarmClock().ToolButton59Click();
  EXPECT_FALSE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // A ringing alarm passes through the band and leaves it again.
  Form->BringToFrontWithoutActivating();
  EXPECT_FALSE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(Form->isVisible());
}

TEST_F(TimerTest, TheListsShowTheStoredSoundByNameWhenAnOptionalFileIsMissing) {
  // Without GRANDFATHER.WAV "Big Ben" is the sixth entry, not the seventh; without
  // ALARM.WAV "Laser Beam" is the fifth alarm sound, not the sixth.
  for (const char *gone : {"Sounds\\GRANDFATHER.WAV", "Sounds\\ALARM.WAV"})
    ASSERT_TRUE(QFile::remove(ResolvePath(Folder.Path() + gone))) << gone;
  // The stored numbers index the full tables, where chime 6 is Big Ben and alarm sound 5 is Laser
  // Beam. The lists must select by name, not by position, and ChimeChoice keeps 6.
  SetKey("QZ600.INI", "Chimes", "Chime ", "6");
  SetKey("QZ2004.INI", "Alarm Clock 1", "Sound: ", "5");
  CreateAt(Morning());
  EXPECT_EQ(ChimeComboBox(*Form)->currentText().toStdString(), "Big Ben");
  EXPECT_EQ(Form->ChimeChoice, 6);
  EXPECT_EQ(ComboBox9(*Form)->currentText().toStdString(), "Laser Beam");
}

// Big Ben (6) disables SoundButton and its test plays BIG BEN.WAV; User Sound (3) enables it, and
// with ChimeUserSound emptied the test button plays nothing.
TEST_F(TimerTest, ChimeListAndTest) {
  CreateAt(Morning());
  Choose(ChimeComboBox(*Form), "Big Ben");
  Form->Options().AlarmClock().ChimeComboBoxChange();
  EXPECT_EQ(Form->ChimeChoice, 6);
  EXPECT_FALSE(SoundButton(*Form)->isEnabled());
  ASSERT_NE(PageControl<QToolButton>(*Form, TForm1::PreferencesPage, "BitBtn21"), nullptr);
  PageControl<QToolButton>(*Form, TForm1::PreferencesPage, "BitBtn21")->click();
  EXPECT_EQ(Sound.Calls, QStringList{"play " + Real("Sounds\\BIG BEN.WAV")});
  Choose(ChimeComboBox(*Form), "User Sound");
  Form->Options().AlarmClock().ChimeComboBoxChange();
  EXPECT_EQ(Form->ChimeChoice, 3);
  EXPECT_TRUE(SoundButton(*Form)->isEnabled());
  Form->ChimeUserSound.clear();
  Form->Options().AlarmClock().BitBtn21Click(); // no file chosen: silent
  EXPECT_EQ(Sound.Calls.size(), 1);
}

// The real dialog: its title, buttons, default button, Escape and close box.
TEST(CaptionedDialogWindow, SnoozeBoxAnswers) {
  // Show runs the dialog modally, so each check runs from a zero-delay timer that fires inside the
  // dialog's event loop and works on the active modal widget.
  TCaptionedDialogWindows windows;
  const TCaptionedMessage message{
      QStringLiteral("Wake up"),
      TMsgKind::Information,
      {TDialogButton::Abort, TDialogButton::Retry, TDialogButton::Ignore},
      {QStringLiteral("Cancel"), QStringLiteral("Snooze 5"), QStringLiteral("Snooze 10")}};

  QString title;
  QStringList captions;
  QString defaultCaption;
  bool openAfterEscape = false;
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    for (QPushButton *button : box->findChildren<QPushButton *>()) {
      captions << button->text();
      if (button->isDefault())
        defaultCaption = button->text();
    }
    // Escape must leave the box open; only the close box then ends it, which Show must report as
    // ModalResult::Cancel.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &escape);
    openAfterEscape = box->isVisible();
    box->close(); // the title bar's close box
  });
  EXPECT_EQ(windows.Show(message), ModalResult::Cancel);
  EXPECT_EQ(title, "Information");
  EXPECT_EQ(captions, (QStringList{"Cancel", "Snooze 5", "Snooze 10"}));
  EXPECT_EQ(defaultCaption, "Snooze 5");
  EXPECT_TRUE(openAfterEscape);

  // Clicking each button must make Show return the number given beside its caption.
  struct Case {
    const char *caption;
    int result;
  } cases[] = {{"Cancel", 3}, {"Snooze 5", 4}, {"Snooze 10", 5}};
  for (const Case &c : cases) {
    // The lambda holds c by reference; this is sound because the timer fires while Show runs
    // within the same loop pass.
    QTimer::singleShot(0, [&] {
      auto *box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      for (QPushButton *button : box->findChildren<QPushButton *>())
        if (button->text() == QLatin1String(c.caption))
          button->click();
    });
    EXPECT_EQ(windows.Show(message), c.result) << c.caption;
  }
}

// Digits typed after tabbing into the picker replace the time in order. Six digits replace all of
// it (045900 gives 4:59:00), two only the hour (04 gives 4:30:15), and four the hour and minutes
// (2315 gives 23:15:15). The slot is reset after each case.
TEST_F(TimerTest, TheAlarmTimeTakesTypedDigits) {
  CreateAt(Morning());
  SetSlot(1, false, true, QTime(7, 30, 15));
  Form->show();
  QApplication::setActiveWindow(Form.get());
  Form->PageControl1->setCurrentIndex(TForm1::PreferencesPage);
  Form->Options().AlarmClock().LoadAlarmSlot(1);
  ASSERT_TRUE(DateTimePicker5(*Form)->isEnabled());
  const struct {
    const char *Typed;
    QTime Expected;
  } cases[] = {{"045900", QTime(4, 59, 0)}, {"04", QTime(4, 30, 15)}, {"2315", QTime(23, 15, 15)}};
  for (const auto &c : cases) {
    Form->Options().AlarmClock().LoadAlarmSlot(1);
    // Moving focus away and back by Tab gives each case a fresh focus-in on the picker, as a user
    // tabbing to it would.
    ToolButton54(*Form)->setFocus(Qt::TabFocusReason);
    DateTimePicker5(*Form)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(DateTimePicker5(*Form), QString::fromLatin1(c.Typed));
    EXPECT_EQ(DateTimePicker5(*Form)->time(), c.Expected) << c.Typed;
    const TAlarmSlot &a = Form->AlarmSlots[1];
    EXPECT_EQ(QTime(a.Hours, a.Minutes, a.Seconds), c.Expected) << c.Typed;
    SetSlot(1, false, true, QTime(7, 30, 15));
  }
}

// A click on a part of the time (hour, minutes or seconds) selects that part,
// so the digits typed next replace it.
TEST_F(TimerTest, AClickedPartOfTheAlarmTimeIsTypedOver) {
  CreateAt(Morning());
  SetSlot(1, false, true, QTime(7, 30, 15));
  Form->show();
  QApplication::setActiveWindow(Form.get());
  Form->PageControl1->setCurrentIndex(TForm1::PreferencesPage);
  Form->Options().AlarmClock().LoadAlarmSlot(1);
  QTimeEdit *box = DateTimePicker5(*Form);
  // A click on the box's text lands on its text line.
  QWidget *text = box->findChild<QLineEdit *>();
  ASSERT_NE(text, nullptr);
  const QFontMetrics metrics(box->font());
  // Each x is two pixels of margin plus the width of the text before a digit inside the part aimed
  // at: "0" lands in the hour, "07:3" in the minutes and "04:45:0" in the seconds.
  const int left = 2;
  const struct {
    int X;
    const char *Typed;
    QTime Expected;
  } cases[] = {{left + metrics.horizontalAdvance("0"), "04", QTime(4, 30, 15)},
               {left + metrics.horizontalAdvance("07:3"), "45", QTime(4, 45, 15)},
               {left + metrics.horizontalAdvance("04:45:0"), "59", QTime(4, 45, 59)}};
  for (const auto &c : cases) {
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(c.X, text->height() / 2));
    QApplication::processEvents();
    QTest::keyClicks(box, QString::fromLatin1(c.Typed));
    EXPECT_EQ(box->time(), c.Expected) << c.Typed;
  }
  // The three cases build on each other: hour 04, then minutes 45, then seconds 59, all kept in
  // slot 1.
  const TAlarmSlot &a = Form->AlarmSlots[1];
  EXPECT_EQ(QTime(a.Hours, a.Minutes, a.Seconds), QTime(4, 45, 59));
}
