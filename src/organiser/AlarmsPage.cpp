// The Options page's alarm clock and chime groups, and the ringing of the alarms
// and the hourly chime that the main timer asks for. Slot values live in memory
// (AlarmSlots 1..4) and reach the settings files only through "Save Settings".
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"

#include "organiser/AlarmClock.h"
#include "organiser/AlarmDialogs.h"
#include "organiser/Chime.h"
#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>

namespace {
// Sets a control from code while its change handler keeps still.
class TLoading {
public:
  explicit TLoading(bool &flag) : Flag(flag), Was(flag) { Flag = true; }
  ~TLoading() { Flag = Was; }
  TLoading(const TLoading &) = delete;
  TLoading &operator=(const TLoading &) = delete;

private:
  bool &Flag;
  bool Was;
};

// The list position of a table entry: the lists hold the optional entries only
// when their files exist, so positions are found by caption, never assumed.
int ListPosition(const QComboBox *list, const QString &entry) {
  return entry.isEmpty() ? -1 : list->findText(entry);
}
} // namespace

void TForm1::ConnectAlarmControls() {
  QToolButton *slotButtons[kAlarmSlotCount] = {Options().Alarm1Button, Options().Alarm2Button,
                                               Options().Alarm3Button, Options().Alarm4Button};
  for (int s = 0; s < kAlarmSlotCount; ++s)
    if (slotButtons[s])
      ConnectGuarded(slotButtons[s], &QToolButton::clicked, this,
                     [this, s] { LoadAlarmSlot(s + 1); });
  if (Options().DateTimePicker4)
    ConnectGuarded(Options().DateTimePicker4, &QDateEdit::dateChanged, this,
                   [this] { DateTimePicker4Change(); });
  if (Options().DateTimePicker5)
    ConnectGuarded(Options().DateTimePicker5, &QTimeEdit::timeChanged, this,
                   [this] { DateTimePicker5Change(); });
  if (Options().DateCheck)
    ConnectGuarded(Options().DateCheck, &QCheckBox::toggled, this, [this] { DateCheckClick(); });
  if (Options().TimeCheck)
    ConnectGuarded(Options().TimeCheck, &QCheckBox::toggled, this, [this] { TimeCheckClick(); });
  if (Options().ComboBox9)
    ConnectGuarded(Options().ComboBox9, &QComboBox::activated, this, [this] { ComboBox9Change(); });
  if (Options().ToolButton54)
    ConnectGuarded(Options().ToolButton54, &QToolButton::clicked, this,
                   [this] { ToolButton54Click(); });
  if (Options().ToolButton59)
    ConnectGuarded(Options().ToolButton59, &QToolButton::clicked, this,
                   [this] { ToolButton59Click(); });
  if (Options().BitBtn22)
    ConnectGuarded(Options().BitBtn22, &QToolButton::clicked, this, [this] { BitBtn22Click(); });
  if (Options().BitBtn23)
    ConnectGuarded(Options().BitBtn23, &QToolButton::clicked, this, [this] { BitBtn23Click(); });
  if (Options().ChimeComboBox) {
    ConnectGuarded(Options().ChimeComboBox, &QComboBox::activated, this,
                   [this] { ChimeComboBoxChange(); });
    // "Test Chime" stands beside the chime list's "New".
    BitBtn21 = new QToolButton(Options().ChimeComboBox->parentWidget());
    BitBtn21->setObjectName(QStringLiteral("BitBtn21"));
    BitBtn21->setText(QStringLiteral("T"));
    BitBtn21->setToolTip(QStringLiteral("Test Chime"));
    BitBtn21->setGeometry(Options().SoundButton
                              ? Options().SoundButton->x() + Options().SoundButton->width() + 2
                              : 330,
                          Options().ChimeComboBox->y(), 22, 22);
    ConnectGuarded(BitBtn21, &QToolButton::clicked, this, [this] { BitBtn21Click(); });
  }
}

QString TForm1::SoundFilePath(const QString &name) const {
  if (name.isEmpty())
    return QString();
  if (QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('/')))
    return name;
  return ResolvePath(ProgramFolder + name);
}

// --- The hourly chime ---

void TForm1::SoundHourlyChime() {
  const int choice = ResolveChimeChoice(ChimeChoice);
  const QString file = ChimeSoundFile(choice, ChimeUserSound);
  if (!file.isEmpty())
    PlaySoundFile(SoundFilePath(file));
}

void TForm1::ChimeComboBoxChange() {
  if (!Options().ChimeComboBox)
    return;
  const int index = ChimeIndex(Options().ChimeComboBox->currentText());
  if (index >= 0)
    ChimeChoice = index;
  if (Options().SoundButton)
    Options().SoundButton->setEnabled(ChimeChoice == kChimeUser);
}

void TForm1::BitBtn21Click() {
  SoundHourlyChime();
}

// --- The alarm slots on the Options page ---

void TForm1::Alarm1ButtonClick() {
  LoadAlarmSlot(1);
}
void TForm1::Alarm2ButtonClick() {
  LoadAlarmSlot(2);
}
void TForm1::Alarm3ButtonClick() {
  LoadAlarmSlot(3);
}
void TForm1::Alarm4ButtonClick() {
  LoadAlarmSlot(4);
}

void TForm1::LoadAlarmSlot(int slot) {
  if (slot < 1 || slot > kAlarmSlotCount)
    return;
  SelectedAlarmSlot = slot;
  const TAlarmSlot &a = AlarmSlots[slot];
  TLoading loading(LoadingAlarmControls);
  QToolButton *buttons[kAlarmSlotCount] = {Options().Alarm1Button, Options().Alarm2Button,
                                           Options().Alarm3Button, Options().Alarm4Button};
  if (buttons[slot - 1])
    buttons[slot - 1]->setChecked(true);
  // A stored date or time that is none (keys missing) shows today or midnight
  // without changing the slot.
  const QDate date(a.Year, a.Month, a.Day);
  if (Options().DateTimePicker4 && date.isValid())
    Options().DateTimePicker4->setDate(date);
  const QTime time(a.Hours, a.Minutes, a.Seconds);
  if (Options().DateTimePicker5)
    Options().DateTimePicker5->setTime(time.isValid() ? time : QTime(0, 0));
  // The slot's sound, its date and time switches and its state.
  const int position = ListPosition(Options().ComboBox9, AlarmSoundEntry(a.Sound));
  Options().ComboBox9->setCurrentIndex(position);
  Options().DateCheck->setChecked(a.AlarmDate);
  Options().TimeCheck->setChecked(a.AlarmTime);
  Options().ToolButton59->setEnabled(a.Sound == kAlarmSoundUser);
  Options().ToolButton54->setChecked(a.AlarmOn);
  Options().DateTimePicker4->setEnabled(a.AlarmOn && a.AlarmDate);
  Options().DateTimePicker5->setEnabled(a.AlarmOn && a.AlarmTime);
}

void TForm1::DateTimePicker4Change() {
  if (LoadingAlarmControls || StartingUp)
    return;
  const QDate date = Options().DateTimePicker4->date();
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  a.Day = quint16(date.day());
  a.Month = quint16(date.month());
  a.Year = quint16(date.year());
}

void TForm1::DateTimePicker5Change() {
  if (LoadingAlarmControls || StartingUp)
    return;
  const QTime time = Options().DateTimePicker5->time();
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  a.Hours = quint16(time.hour());
  a.Minutes = quint16(time.minute());
  a.Seconds = quint16(time.second());
}

void TForm1::DateCheckClick() {
  // The creation puts the older alarm record into these controls; that must
  // not overwrite slot 1, which it has read already.
  if (StartingUp)
    return;
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  a.AlarmDate = Options().DateCheck->isChecked();
  Options().DateTimePicker4->setEnabled(a.AlarmDate && a.AlarmOn);
}

void TForm1::TimeCheckClick() {
  if (StartingUp) // as for DateCheckClick
    return;
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  a.AlarmTime = Options().TimeCheck->isChecked();
  Options().DateTimePicker5->setEnabled(a.AlarmTime && a.AlarmOn);
}

void TForm1::ComboBox9Change() {
  const int index = AlarmSoundIndex(Options().ComboBox9->currentText());
  Options().ToolButton59->setEnabled(index == kAlarmSoundUser);
  if (index < 0)
    return;
  AlarmPanel.Sound = quint16(index);
  AlarmSlots[SelectedAlarmSlot].Sound = quint16(index);
}

void TForm1::ToolButton54Click() {
  const bool on = Options().ToolButton54->isChecked();
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  a.AlarmOn = on;
  AlarmPanel.AlarmOn = on;
  Options().DateTimePicker4->setEnabled(on && Options().DateCheck->isChecked());
  Options().DateTimePicker5->setEnabled(on && Options().TimeCheck->isChecked());
}

// While a dialog of the alarm panel is open the main window leaves the top-most
// band, so the dialog cannot open behind it; "Always On Top" takes it back after.
class TForm1::TTopMostPause {
public:
  explicit TTopMostPause(TForm1 &form) : Form(form) { Form.SetTopMostBand(&Form, false); }
  ~TTopMostPause() {
    if (Form.AlwaysOnTop)
      Form.SetTopMostBand(&Form, true);
  }
  TTopMostPause(const TTopMostPause &) = delete;
  TTopMostPause &operator=(const TTopMostPause &) = delete;

private:
  TForm1 &Form;
};

void TForm1::ToolButton59Click() {
  const QString folder = ResolvePath(ProgramFolder + QStringLiteral("Sounds"));
  const QString filter = QStringLiteral("Wave Files (*.wav *.WAV);;Midi Files (*.mid *.MID)");
  QString chosen;
  {
    const TTopMostPause pause(*this);
    chosen = AskSoundFileName ? AskSoundFileName(folder, filter)
                              : QFileDialog::getOpenFileName(this, QString(), folder, filter);
  }
  if (chosen.isEmpty())
    return;
  const QFileInfo file(chosen);
  const QString suffix = file.suffix().toLower();
  if (suffix != QLatin1String("wav") && suffix != QLatin1String("mid")) {
    MessageDlg(QStringLiteral("Not a recognized file type!"), TMsgKind::Error, TMsgButtons::Ok);
    return;
  }
  if (!file.isFile())
    return; // only an existing file in an existing folder
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  const int index = AlarmSoundIndex(Options().ComboBox9->currentText());
  if (index >= 0)
    a.Sound = quint16(index);
  // The settings keep it as a short text.
  a.Path = file.absoluteFilePath().left(255);
}

void TForm1::BitBtn22Click() {
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  QString note = a.Note;
  const TTopMostPause pause(*this);
  if (InputQuery(QStringLiteral("Alarm Note"), QStringLiteral("Please enter your alarm note."),
                 note))
    a.Note = note;
}

void TForm1::BitBtn23Click() {
  const int index = AlarmSoundIndex(Options().ComboBox9->currentText());
  const QString file = AlarmSoundFile(index, AlarmSlots[SelectedAlarmSlot]);
  if (!file.isEmpty())
    PlaySoundFile(SoundFilePath(file));
}

// --- Ringing ---

void TForm1::TestAlarms(qint64 previous, qint64 now) {
  for (int slot = 1; slot <= kAlarmSlotCount; ++slot)
    if (AlarmDue(AlarmSlots[slot], previous, now))
      RingAlarm(slot);
}

void TForm1::BringToFrontWithoutActivating() {
  if (!isVisible())
    return;
  // Raising alone does not pass a window of another application that has the
  // focus; a turn in the top-most band does, and leaves the focus where it was.
  SetTopMostBand(this, true);
  if (!AlwaysOnTop)
    SetTopMostBand(this, false);
  raise();
}

void TForm1::RingAlarm(int slot) {
  TAlarmSlot &a = AlarmSlots[slot];
  const bool reminder = AlarmKindOf(a) == TAlarmKind::DateOnly;
  if (reminder) {
    // A reminder rings once: it is off before its box opens, so the ticks that run
    // while the box waits do not ring it again.
    a.AlarmOn = false;
    if (slot == SelectedAlarmSlot) {
      Options().ToolButton54->setChecked(false);
      Options().DateTimePicker4->setEnabled(false);
      Options().DateTimePicker5->setEnabled(false);
    }
  }
  const int sound = a.Sound;
  const QString file = AlarmSoundFile(sound, a);
  const bool looping = AlarmSoundLoops(sound) && !file.isEmpty();
  if (!file.isEmpty()) {
    if (looping)
      PlaySoundLooped(SoundFilePath(file));
    else
      PlaySoundFile(SoundFilePath(file));
  }
  BringToFrontWithoutActivating();
  if (a.Note.isEmpty())
    a.Note = QString::fromLatin1(kDefaultAlarmNote);
  const QString note = a.Note;

  if (reminder) {
    MessageDlg(note, TMsgKind::Information, TMsgButtons::Ok);
    if (looping)
      StopSound();
    return;
  }
  const int answer = MessageDialogWithCaptions(
      note, TMsgKind::Information,
      {TDialogButton::Abort, TDialogButton::Retry, TDialogButton::Ignore},
      {QStringLiteral("Cancel"), QStringLiteral("Snooze 5"), QStringLiteral("Snooze 10")});
  if (looping)
    StopSound();
  const int minutes = SnoozeMinutesForAnswer(answer);
  if (minutes == 0)
    return;
  // The ticks that ran while the box waited may have changed the slots; the
  // snooze moves this slot's own time from what it holds now.
  TAlarmSlot &ringing = AlarmSlots[slot];
  SnoozeAlarm(ringing, minutes);
  if (slot == SelectedAlarmSlot) {
    TLoading loading(LoadingAlarmControls);
    Options().DateTimePicker5->setTime(QTime(ringing.Hours, ringing.Minutes, ringing.Seconds));
    const QDate date(ringing.Year, ringing.Month, ringing.Day);
    if (date.isValid())
      Options().DateTimePicker4->setDate(date);
  }
}
