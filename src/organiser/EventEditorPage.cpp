// Handlers of the Event Editor page: the schemes, the ticks of active events, the
// counter and details lines, and the commands that open the event dialog or delete
// an event. Every change is written to the current scheme at once.
#include "app/PagesF.h"
#include "app/SettingsCatalogue.h"
#include "organiser/NewEvent.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "ui/ShowInFront.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace SK = SettingsKeys;

namespace {
bool IsTrue(const QString &field) {
  return field == QStringLiteral("True");
}

void ReportSaveFailure(const QString &file) {
  MessageDlg(QStringLiteral("Veltrano could not save the events scheme!\r\r") + file +
                 QStringLiteral("\r\rThe scheme was not changed."),
             TMsgKind::Error, TMsgButtons::Ok);
}

// Selects a row of the list (bounded to its rows) without the list's own signal;
// the caller runs the click handler.
void SelectRow(QListWidget *list, int row) {
  if (list->count() == 0)
    return;
  const QSignalBlocker block(list);
  list->setCurrentRow(std::clamp(row, 0, list->count() - 1));
}
} // namespace

TForm2 *TForm1::EventDialog() {
  if (!Form2)
    Form2 = new TForm2(*this);
  return Form2;
}

bool TForm1::SaveEventTable(const TEventTable &before) {
  if (WriteEventSchemeFile(EventTable.SchemeFile, EventTable))
    return true;
  ReportSaveFailure(EventTable.SchemeFile);
  EventTable = before;
  return false;
}

void TForm1::EventEditorListBoxClick() {
  const int row = EventEditorListBox ? EventEditorListBox->currentRow() : -1;
  CurrentEventNumber = row + 1;
  const bool stored = row >= 0 && row < EventTable.Count;
  const TEventEntry *entry = stored ? &EventTable.Slots[row + 1] : nullptr;
  Label257->setText(EventEditorCounterText(ActiveEvents.ActiveCount, ActiveEvents.InactiveCount,
                                           row, entry && IsTrue((*entry)[efActive])));
  if (!entry) {
    Label207->clear();
    return;
  }
  Label207->setText(EventEditorDetailsText(*entry));
  // The program's own events are not edited: the button says so by being off.
  EditEventButton->setEnabled(!IsTrue((*entry)[efComputed]));
}

void TForm1::EventEditorListBoxClickCheck(int row) {
  if (row < 0 || row >= EventTable.Count || row >= EventEditorListBox->count())
    return;
  QListWidgetItem *item = EventEditorListBox->item(row);
  const bool ticked = item->checkState() == Qt::Checked;
  if (ActiveEvents.ActiveCount > 49 && ticked) {
    MessageDlg(QStringLiteral("Maximum of 50 active events! Please deselect one first"),
               TMsgKind::Warning, TMsgButtons::Ok);
    const QSignalBlocker block(EventEditorListBox);
    item->setCheckState(Qt::Unchecked);
    return;
  }
  EventTable.Slots[row + 1][efActive] = ticked ? QStringLiteral("True") : QStringLiteral("False");
  WriteEventsToDisk();
  // The day view and the Events page show the new set at once.
  ApplyEventsRefreshRule();
  SelectRow(EventEditorListBox, row);
  EventEditorListBoxClick();
}

void TForm1::EventEditorListBoxDblClick() {
  EditEventButtonClick();
}

void TForm1::SchemeBoxChange() {
  const int slot = SchemeBox->currentIndex() + 1;
  if (slot < 1 || slot > 10)
    return;
  SchemeChosen = slot;
  EventEditorListBox->clear();
  CopyEventListBox->clear();
  EventTable.SchemeFile =
      ProgramFolder + QStringLiteral("Data\\Scheme6%1.TXT").arg(slot, 2, 10, QLatin1Char('0'));
  FileError(EventTable.SchemeFile);
  ApplyEventsRefreshRule();
  SelectRow(EventEditorListBox, 0);
  EventEditorListBoxClick();
  EventLabel100->setText(QStringLiteral("Scheme: ") + SchemeNames.value(slot - 1));
}

void TForm1::NewSchemeButtonClick() {
  const int count = std::clamp(SchemeCount, 0, 10);
  if (count >= 10)
    return;
  QString name = QStringLiteral("My Scheme Name");
  if (!InputQuery(QStringLiteral("New Event Scheme"), QStringLiteral("Scheme Name"), name))
    return;
  name = name.trimmed().left(kEventFieldLength);
  // The selector finds a scheme by its name, so two of one name could not both be
  // chosen.
  if (name.isEmpty()) {
    MessageDlg(QStringLiteral("You must give your scheme a name!"), TMsgKind::Error,
               TMsgButtons::Ok);
    return;
  }
  for (int n = 0; n < count; ++n)
    if (SchemeNames.value(n).compare(name, Qt::CaseInsensitive) == 0) {
      MessageDlg(QStringLiteral("Duplicate scheme name!"), TMsgKind::Error, TMsgButtons::Ok);
      return;
    }

  // The new scheme starts as a copy of the current one. Its file is written before
  // the settings name it, since a chosen scheme without a file would stop the next
  // start.
  const QString file =
      ProgramFolder + QStringLiteral("Data\\Scheme6%1.TXT").arg(count + 1, 2, 10, QLatin1Char('0'));
  TEventTable copy = EventTable;
  RestoreSeasonNames(copy);
  copy.SchemeFile = file;
  if (!WriteEventSchemeFile(file, copy)) {
    ReportSaveFailure(file);
    return;
  }
  while (SchemeNames.size() < 10)
    SchemeNames.append(QString());
  SchemeNames[count] = name;
  SchemeCount = count + 1;
  SchemeChosen = SchemeCount;
  SchemeBox->addItem(name);
  {
    const QSignalBlocker block(SchemeBox);
    SchemeBox->setCurrentIndex(SchemeBox->findText(name, Qt::MatchExactly));
  }
  std::vector<TSettingBinding> bindings;
  for (const char *settings : {SettingsFiles::QZ600, SettingsFiles::Schemes})
    for (int n = 1; n <= 10; ++n)
      bindings.push_back({SchemeNameKey(settings, n), &SchemeNames[n - 1]});
  bindings.push_back({SK::SchemeCount, &SchemeCount});
  bindings.push_back({SK::SchemeChosen, &SchemeChosen});
  bindings.push_back({SK::SchemesSchemeCount, &SchemeCount});
  bindings.push_back({SK::SchemesSchemeChosen, &SchemeChosen});
  // A settings file that cannot be written says so itself; the new scheme is then
  // kept until the program ends.
  WriteSettings(ProgramFolder, bindings);
  EventTable = copy;
  ReadEvents(false);
  ApplyEventsRefreshRule();
  SelectRow(EventEditorListBox, 0);
  EventEditorListBoxClick();
  EventLabel100->setText(QStringLiteral("Scheme: ") + name);
}

void TForm1::NewEventButtonClick() {
  TForm2 *dialog = EventDialog();
  dialog->setWindowTitle(QStringLiteral("Create New Event"));
  dialog->TargetEvent = 0;
  dialog->TargetEntry = TEventEntry{};
  dialog->TargetScheme.clear();
  dialog->Event->clear();
  dialog->EventDay->setCurrentIndex(-1);
  dialog->EventWeekDay->setCurrentIndex(-1);
  dialog->EventMonth->setCurrentIndex(-1);
  dialog->EventPlusMinusButtons[0]->setChecked(true);
  dialog->EnableWeekendChoices();
  dialog->CategoryComboBox->setCurrentIndex(0);
  dialog->PerpetualButton->setChecked(true);
  const int year = CurrentClock().Today().year();
  dialog->MaskEdit1->setText(QString::number(year));
  {
    const QSignalBlocker block(dialog->UpDown1);
    dialog->UpDown1->setValue(year);
  }
  dialog->PerpetualButtonClick();
  CentreOnScreen(dialog, this);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  dialog->Event->setFocus();
}

void TForm1::EditEventButtonClick() {
  TForm2 *dialog = EventDialog();
  const int row = EventEditorListBox->currentRow();
  if (row < 0 || row >= EventTable.Count)
    return;
  const TEventEntry &entry = EventTable.Slots[row + 1];
  if (IsTrue(entry[efComputed]))
    return;
  dialog->setWindowTitle(QStringLiteral("Edit Existing Event"));
  dialog->TargetEvent = row + 1;
  dialog->TargetEntry = entry;
  dialog->TargetScheme = EventTable.SchemeFile;
  dialog->Event->setText(entry[efName]);
  const auto choose = [](QComboBox *list, const QString &field) {
    const int item = EventFieldNumber(field);
    list->setCurrentIndex(item >= 0 && item < list->count() ? item : -1);
  };
  choose(dialog->EventDay, entry[efDay]);
  choose(dialog->EventWeekDay, entry[efWeekday]);
  choose(dialog->EventMonth, entry[efMonth]);
  dialog->EnableWeekendChoices();
  const int weekend = EventFieldNumber(entry[efWeekend]);
  if (weekend >= 0 && weekend <= 4)
    dialog->EventPlusMinusButtons[static_cast<std::size_t>(weekend)]->setChecked(true);
  const int category = EventFieldNumber(entry[efCategory]);
  dialog->CategoryComboBox->setCurrentIndex(category >= 0 && category < 20 ? category : 0);
  dialog->MaskEdit1->setText(entry[efYear]);
  {
    const QSignalBlocker block(dialog->UpDown1);
    dialog->UpDown1->setValue(EventFieldNumber(entry[efYear]));
  }
  if (entry[efOneOff] == QStringLiteral("False")) {
    dialog->PerpetualButton->setChecked(true);
    dialog->PerpetualButtonClick();
  } else {
    dialog->OneOffButton->setChecked(true);
    dialog->OneOffButtonClick();
  }
  CentreOnScreen(dialog, this);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  dialog->Event->setFocus();
}

void TForm1::DeleteEventButtonClick() {
  TForm2 *dialog = EventDialog();
  const int row = EventEditorListBox->currentRow();
  if (row < 0 || row >= EventTable.Count)
    return;
  if (IsTrue(EventTable.Slots[row + 1][efComputed])) {
    MessageDlg(QStringLiteral("You cannot delete an Veltrano calculated event!"), TMsgKind::Warning,
               TMsgButtons::Ok);
    dialog->close();
    return;
  }
  if (MessageBox(QStringLiteral("Delete Event"), QStringLiteral("Delete Event?"),
                 TMsgButtons::YesNo, TMsgKind::Confirmation) != TMsgResult::Yes)
    return;
  CurrentEventNumber = row + 1;
  DeleteCurrentEvent();
  dialog->close();
  ApplyEventsRefreshRule();
  SelectRow(EventEditorListBox, row);
  EventEditorListBoxClick();
}

bool TForm1::DeleteCurrentEvent() {
  const TEventTable before = EventTable;
  if (!DeleteStoredEvent(EventTable, CurrentEventNumber))
    return false;
  FileError(EventTable.SchemeFile);
  return SaveEventTable(before);
}
