// The Options page's alarm clock and chime groups, and the ringing of the alarms
// and the hourly chime that the main timer asks for. Slot values live in memory
// (the window's AlarmSlots 1..4) and reach the settings files only through "Save
// Settings".
#include "organiser/AlarmClockGroup.h"
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "platform/Cp1252.h"

#include "organiser/AlarmClock.h"
#include "organiser/AlarmDialogs.h"
#include "organiser/Chime.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"

#include <QButtonGroup>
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

// While a dialog of the alarm panel is open the main window leaves the top-most
// band, so the dialog cannot open behind it; "Always On Top" takes it back after.
class TTopMostPause {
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

// The list position of a table entry: the lists hold the optional entries only
// when their files exist, so positions are found by caption, never assumed.
int ListPosition(const QComboBox *list, const QString &entry) {
  return entry.isEmpty() ? -1 : list->findText(entry);
}
} // namespace

TAlarmClockGroup::TAlarmClockGroup(TForm1 &form,
                                   std::array<TAlarmSlot, kAlarmSlotCount + 1> &alarmSlots,
                                   TAlarmSlot &panel)
    : Form(form), AlarmSlots(alarmSlots), AlarmPanel(panel) {}

void TAlarmClockGroup::BuildAlarmControls(QWidget *page) {
  using PageBuild::Place;
  static const char *const slotNames[kAlarmSlotCount] = {"Alarm1Button", "Alarm2Button",
                                                         "Alarm3Button", "Alarm4Button"};
  QToolButton **slotButtons[kAlarmSlotCount] = {&Alarm1Button, &Alarm2Button, &Alarm3Button,
                                                &Alarm4Button};
  auto *slotGroup = new QButtonGroup(page);
  for (int s = 0; s < kAlarmSlotCount; ++s) {
    auto *button = Place<QToolButton>(page, slotNames[s], 4 + s * 24, 356, 22, 22);
    button->setText(QString::number(s + 1));
    button->setCheckable(true);
    slotGroup->addButton(button);
    *slotButtons[s] = button;
  }
  DateCheck = Place<QCheckBox>(page, "DateCheck", 104, 358, 50, 18);
  DateCheck->setText(QStringLiteral("Date"));
  DateTimePicker4 = Place<QDateEdit>(page, "DateTimePicker4", 156, 356, 100, 22);
  DateTimePicker4->setToolTip(
      QStringLiteral("Alarm Date (tick \"Date\" and press \"On\" to set it)"));
  TimeCheck = Place<QCheckBox>(page, "TimeCheck", 104, 382, 50, 18);
  TimeCheck->setText(QStringLiteral("Time"));
  DateTimePicker5 = Place<QTimeEdit>(page, "DateTimePicker5", 156, 380, 100, 22);
  DateTimePicker5->setToolTip(
      QStringLiteral("Alarm Time (tick \"Time\" and press \"On\" to set it)"));
  DateTimePicker5->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  ComboBox9 = Place<QComboBox>(page, "ComboBox9", 4, 404, 150, 22);
  ComboBox9->setToolTip(QStringLiteral("Alarm Sound"));
  for (const char *sound : {"Notify", "Drum Roll", "User Sound", "None"})
    ComboBox9->addItem(QString::fromLatin1(sound));
  ToolButton54 = Place<QToolButton>(page, "ToolButton54", 260, 356, 30, 22);
  ToolButton54->setText(QStringLiteral("On"));
  ToolButton54->setToolTip(QStringLiteral("Alarm On/Off"));
  ToolButton54->setCheckable(true);
  ToolButton59 = Place<QToolButton>(page, "ToolButton59", 294, 356, 30, 22);
  ToolButton59->setText(QStringLiteral("..."));
  ToolButton59->setToolTip(QStringLiteral("Choose User Sound"));
  BitBtn22 = Place<QToolButton>(page, "BitBtn22", 260, 380, 30, 22);
  BitBtn22->setText(QStringLiteral("N"));
  BitBtn22->setToolTip(QStringLiteral("Alarm Note"));
  BitBtn23 = Place<QToolButton>(page, "BitBtn23", 294, 380, 30, 22);
  BitBtn23->setText(QStringLiteral("T"));
  BitBtn23->setToolTip(QStringLiteral("Test Alarm"));
}

void TAlarmClockGroup::ConnectAlarmControls() {
  QWidget *page = Form.Page(TForm1::PreferencesPage);
  const auto take = [page]<class T>(T *&control, const char *name) {
    control = page ? page->findChild<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)
                   : nullptr;
  };
  take(ChimeComboBox, "ChimeComboBox");
  take(SoundButton, "SoundButton");

  QToolButton *slotButtons[kAlarmSlotCount] = {Alarm1Button, Alarm2Button, Alarm3Button,
                                               Alarm4Button};
  for (int s = 0; s < kAlarmSlotCount; ++s)
    if (slotButtons[s])
      ConnectGuarded(slotButtons[s], &QToolButton::clicked, &Form,
                     [this, s] { LoadAlarmSlot(s + 1); });
  if (DateTimePicker4)
    ConnectGuarded(DateTimePicker4, &QDateEdit::dateChanged, &Form,
                   [this] { DateTimePicker4Change(); });
  if (DateTimePicker5)
    ConnectGuarded(DateTimePicker5, &QTimeEdit::timeChanged, &Form,
                   [this] { DateTimePicker5Change(); });
  if (DateCheck)
    ConnectGuarded(DateCheck, &QCheckBox::toggled, &Form, [this] { DateCheckClick(); });
  if (TimeCheck)
    ConnectGuarded(TimeCheck, &QCheckBox::toggled, &Form, [this] { TimeCheckClick(); });
  if (ComboBox9)
    ConnectGuarded(ComboBox9, &QComboBox::activated, &Form, [this] { ComboBox9Change(); });
  if (ToolButton54)
    ConnectGuarded(ToolButton54, &QToolButton::clicked, &Form, [this] { ToolButton54Click(); });
  if (ToolButton59)
    ConnectGuarded(ToolButton59, &QToolButton::clicked, &Form, [this] { ToolButton59Click(); });
  if (BitBtn22)
    ConnectGuarded(BitBtn22, &QToolButton::clicked, &Form, [this] { BitBtn22Click(); });
  if (BitBtn23)
    ConnectGuarded(BitBtn23, &QToolButton::clicked, &Form, [this] { BitBtn23Click(); });
  if (ChimeComboBox) {
    ConnectGuarded(ChimeComboBox, &QComboBox::activated, &Form, [this] { ChimeComboBoxChange(); });
    // "Test Chime" stands beside the chime list's "New".
    BitBtn21 = new QToolButton(ChimeComboBox->parentWidget());
    BitBtn21->setObjectName(QStringLiteral("BitBtn21"));
    BitBtn21->setText(QStringLiteral("T"));
    BitBtn21->setToolTip(QStringLiteral("Test Chime"));
    BitBtn21->setGeometry(SoundButton ? SoundButton->x() + SoundButton->width() + 2 : 330,
                          ChimeComboBox->y(), 22, 22);
    ConnectGuarded(BitBtn21, &QToolButton::clicked, &Form, [this] { BitBtn21Click(); });
  }
}

QString TAlarmClockGroup::SoundFilePath(const QString &name) const {
  if (name.isEmpty())
    return QString();
  if (QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('/')))
    return name;
  return ResolvePath(Form.ProgramFolder + name);
}

// --- The hourly chime ---

void TAlarmClockGroup::SoundHourlyChime() {
  const int choice = ResolveChimeChoice(Form.ChimeChoice);
  const QString file = ChimeSoundFile(choice, Form.ChimeUserSound);
  if (!file.isEmpty())
    PlaySoundFile(SoundFilePath(file));
}

void TAlarmClockGroup::ChimeHour(qint64 now) {
  const qint64 hour = now >= 0 ? now / 3600 : -1 - (-1 - now) / 3600;
  if (hour == LastChimedHour)
    return;
  LastChimedHour = hour;
  SoundHourlyChime();
}

void TAlarmClockGroup::ChimeComboBoxChange() {
  if (!ChimeComboBox)
    return;
  const int index = ChimeIndex(ChimeComboBox->currentText());
  if (index >= 0)
    Form.ChimeChoice = index;
  if (SoundButton)
    SoundButton->setEnabled(Form.ChimeChoice == kChimeUser);
}

void TAlarmClockGroup::BitBtn21Click() {
  SoundHourlyChime();
}

// --- What the settings readers show ---

void TAlarmClockGroup::ShowOlderAlarmRecord(const TAlarmSlot &a) {
  // Keys that name no real date or time (all zero when the file lacks them) give
  // today and midnight.
  const QDate date(a.Year, a.Month, a.Day);
  DateTimePicker4->setDate(date.isValid() ? date : HomeToday());
  const QTime time(a.Hours, a.Minutes, a.Seconds, 0);
  DateTimePicker5->setTime(time.isValid() ? time : QTime(0, 0));
  ComboBox9->setCurrentIndex(ComboBox9->findText(AlarmSoundEntry(a.Sound)));
  DateCheck->setChecked(a.AlarmDate);
  DateTimePicker4->setEnabled(a.AlarmDate);
  TimeCheck->setChecked(a.AlarmTime);
  DateTimePicker5->setEnabled(a.AlarmTime);
  ToolButton59->setEnabled(a.Sound == kAlarmSoundUser);
  ToolButton54->setChecked(a.AlarmOn);
  DateTimePicker4->setEnabled(a.AlarmOn && DateCheck->isChecked());
  DateTimePicker5->setEnabled(a.AlarmOn && TimeCheck->isChecked());
}

void TAlarmClockGroup::AddOptionalSound(const QString &entry, bool chime) {
  (chime ? ChimeComboBox : ComboBox9)->addItem(entry);
}

void TAlarmClockGroup::ShowChimeChoice(int choice) {
  // By name: with an optional chime file missing, positions no longer match.
  ChimeComboBox->setCurrentIndex(ChimeComboBox->findText(ChimeEntry(choice)));
  SoundButton->setEnabled(choice == kChimeUser);
}

// --- The alarm slots on the Options page ---

void TAlarmClockGroup::Alarm1ButtonClick() {
  LoadAlarmSlot(1);
}
void TAlarmClockGroup::Alarm2ButtonClick() {
  LoadAlarmSlot(2);
}
void TAlarmClockGroup::Alarm3ButtonClick() {
  LoadAlarmSlot(3);
}
void TAlarmClockGroup::Alarm4ButtonClick() {
  LoadAlarmSlot(4);
}

void TAlarmClockGroup::LoadAlarmSlot(int slot) {
  if (slot < 1 || slot > kAlarmSlotCount)
    return;
  SelectedAlarmSlot = slot;
  const TAlarmSlot &a = AlarmSlots[slot];
  TLoading loading(LoadingAlarmControls);
  QToolButton *buttons[kAlarmSlotCount] = {Alarm1Button, Alarm2Button, Alarm3Button, Alarm4Button};
  if (buttons[slot - 1])
    buttons[slot - 1]->setChecked(true);
  // A stored date or time that is none (keys missing) shows today or midnight
  // without changing the slot.
  const QDate date(a.Year, a.Month, a.Day);
  if (DateTimePicker4 && date.isValid())
    DateTimePicker4->setDate(date);
  const QTime time(a.Hours, a.Minutes, a.Seconds);
  if (DateTimePicker5)
    DateTimePicker5->setTime(time.isValid() ? time : QTime(0, 0));
  // The slot's sound, its date and time switches and its state.
  const int position = ListPosition(ComboBox9, AlarmSoundEntry(a.Sound));
  ComboBox9->setCurrentIndex(position);
  DateCheck->setChecked(a.AlarmDate);
  TimeCheck->setChecked(a.AlarmTime);
  ToolButton59->setEnabled(a.Sound == kAlarmSoundUser);
  ToolButton54->setChecked(a.AlarmOn);
  DateTimePicker4->setEnabled(a.AlarmOn && a.AlarmDate);
  DateTimePicker5->setEnabled(a.AlarmOn && a.AlarmTime);
}

void TAlarmClockGroup::DateTimePicker4Change() {
  if (LoadingAlarmControls || Form.StartingUp)
    return;
  const QDate date = DateTimePicker4->date();
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  a.Day = quint16(date.day());
  a.Month = quint16(date.month());
  a.Year = quint16(date.year());
}

void TAlarmClockGroup::DateTimePicker5Change() {
  if (LoadingAlarmControls || Form.StartingUp)
    return;
  const QTime time = DateTimePicker5->time();
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  a.Hours = quint16(time.hour());
  a.Minutes = quint16(time.minute());
  a.Seconds = quint16(time.second());
}

void TAlarmClockGroup::DateCheckClick() {
  // The creation puts the older alarm record into these controls; that must
  // not overwrite slot 1, which it has read already.
  if (Form.StartingUp)
    return;
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  a.AlarmDate = DateCheck->isChecked();
  DateTimePicker4->setEnabled(a.AlarmDate && a.AlarmOn);
}

void TAlarmClockGroup::TimeCheckClick() {
  if (Form.StartingUp) // as for DateCheckClick
    return;
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  a.AlarmTime = TimeCheck->isChecked();
  DateTimePicker5->setEnabled(a.AlarmTime && a.AlarmOn);
}

void TAlarmClockGroup::ComboBox9Change() {
  const int index = AlarmSoundIndex(ComboBox9->currentText());
  ToolButton59->setEnabled(index == kAlarmSoundUser);
  if (index < 0)
    return;
  AlarmPanel.Sound = quint16(index);
  AlarmSlots[SelectedAlarmSlot].Sound = quint16(index);
}

void TAlarmClockGroup::ToolButton54Click() {
  const bool on = ToolButton54->isChecked();
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  a.AlarmOn = on;
  AlarmPanel.AlarmOn = on;
  DateTimePicker4->setEnabled(on && DateCheck->isChecked());
  DateTimePicker5->setEnabled(on && TimeCheck->isChecked());
}

void TAlarmClockGroup::ToolButton59Click() {
  const QString folder = ResolvePath(Form.ProgramFolder + QStringLiteral("Sounds"));
  const QString filter = QStringLiteral("Wave Files (*.wav *.WAV);;Midi Files (*.mid *.MID)");
  QString chosen;
  {
    const TTopMostPause pause(Form);
    chosen = Form.AskSoundFileName ? Form.AskSoundFileName(folder, filter)
                                   : QFileDialog::getOpenFileName(&Form, QString(), folder, filter);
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
  const int index = AlarmSoundIndex(ComboBox9->currentText());
  if (index >= 0)
    a.Sound = quint16(index);
  // The settings keep it as a short text.
  a.Path = LeftCharacters(file.absoluteFilePath(), 255);
}

void TAlarmClockGroup::BitBtn22Click() {
  TAlarmSlot &a = AlarmSlots[SelectedAlarmSlot];
  QString note = a.Note;
  const TTopMostPause pause(Form);
  if (InputQuery(QStringLiteral("Alarm Note"), QStringLiteral("Please enter your alarm note."),
                 note))
    a.Note = note;
}

void TAlarmClockGroup::BitBtn23Click() {
  const int index = AlarmSoundIndex(ComboBox9->currentText());
  const QString file = AlarmSoundFile(index, AlarmSlots[SelectedAlarmSlot]);
  if (!file.isEmpty())
    PlaySoundFile(SoundFilePath(file));
}

// --- Ringing ---

void TAlarmClockGroup::TestAlarms(qint64 previous, qint64 now) {
  for (int slot = 1; slot <= kAlarmSlotCount; ++slot) {
    const qint64 moment = AlarmDueMoment(AlarmSlots[slot], previous, now);
    if (moment < 0 || moment == LastRang[slot])
      continue;
    LastRang[slot] = moment;
    RingAlarm(slot);
  }
}

void TAlarmClockGroup::RingAlarm(int slot) {
  TAlarmSlot &a = AlarmSlots[slot];
  const bool reminder = AlarmKindOf(a) == TAlarmKind::DateOnly;
  if (reminder) {
    // A reminder rings once: it is off before its box opens, so the ticks that run
    // while the box waits do not ring it again.
    a.AlarmOn = false;
    if (slot == SelectedAlarmSlot) {
      ToolButton54->setChecked(false);
      DateTimePicker4->setEnabled(false);
      DateTimePicker5->setEnabled(false);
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
  Form.BringToFrontWithoutActivating();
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
    DateTimePicker5->setTime(QTime(ringing.Hours, ringing.Minutes, ringing.Seconds));
    const QDate date(ringing.Year, ringing.Month, ringing.Day);
    if (date.isValid())
      DateTimePicker4->setDate(date);
  }
}

// --- The main window's part in the ringing ---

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
