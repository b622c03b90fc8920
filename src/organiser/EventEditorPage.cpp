// Handlers of the Event Editor page: the schemes, the ticks of active events, the
// counter and details lines, and the commands that open the event dialog or delete
// an event. Every change is written to the current scheme at once.
#include "organiser/EventEditorPage.h"
#include "app/PagesF.h"
#include "app/SettingsCatalogue.h"
#include "organiser/CategoryPicture.h"
#include "organiser/EventsPage.h"
#include "organiser/NewEvent.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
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

const QIcon &TEventEditorPage::CategoryListIcon(int category) {
  // The icon's mask took a good part of each date change when made for every row.
  std::pair<qint64, QIcon> &kept = CategoryIcons[category];
  const QImage &picture = Form.CategoryPictures[category];
  if (kept.first != picture.cacheKey() || (kept.second.isNull() && !picture.isNull()))
    kept = {picture.cacheKey(), CategoryIcon(picture)};
  return kept.second;
}

int TEventEditorPage::SchemeShownIndex() const {
  return SchemeBox ? SchemeBox->currentIndex() : -1;
}

QString TEventEditorPage::SchemeShownName() const {
  return SchemeBox ? SchemeBox->currentText() : QString();
}

void TEventEditorPage::AddSchemeName(const QString &name) {
  SchemeBox->addItem(name);
}

void TEventEditorPage::ShowSchemeQuietly(int index) {
  if (!SchemeBox)
    return;
  const QSignalBlocker block(SchemeBox);
  SchemeBox->setCurrentIndex(index);
}

void TEventEditorPage::ShowSavedEvent(int row, bool untickedNew) {
  if (row < 0)
    row = EventEditorListBox->count() - 1;
  if (row >= 0 && row < EventEditorListBox->count())
    EventEditorListBox->setCurrentRow(row);
  EventEditorListBoxClick();
  if (untickedNew)
    Label257->setText(Label257->text() + QStringLiteral("  Tick it to show it on its days."));
}

void TEventEditorPage::ClearEventLists(bool editorList) {
  if (CopyEventListBox)
    CopyEventListBox->clear();
  if (editorList && EventEditorListBox) {
    const QSignalBlocker block(EventEditorListBox);
    EventEditorListBox->clear();
  }
}

void TEventEditorPage::ShowYearEvents(const QVector<TEventListItem> &rows) {
  if (!CopyEventListBox)
    return;
  CopyEventListBox->clear();
  for (const TEventListItem &row : rows) {
    auto *item = new QListWidgetItem(row.Text);
    item->setToolTip(row.Text); // whole, where the list is too narrow
    item->setIcon(CategoryListIcon(row.Category));
    item->setData(Qt::UserRole, row.Category);
    CopyEventListBox->addItem(item);
  }
}

void TEventEditorPage::ShowStoredEvents(const QVector<TEditorListItem> &rows, bool rebuild) {
  if (!EventEditorListBox)
    return;
  // Ticking rows from here is no user's tick: the list's own signals stay quiet.
  const QSignalBlocker block(EventEditorListBox);
  if (rebuild) {
    EventEditorListBox->clear();
    for (const TEditorListItem &row : rows) {
      auto *item = new QListWidgetItem(row.Name);
      item->setToolTip(row.Name);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setData(Qt::UserRole, row.Computed);
      if (row.Computed)
        item->setForeground(QColor(255, 0, 0));
      // Ticked before it joins the list, so the list is not told of each tick.
      item->setCheckState(row.Ticked ? Qt::Checked : Qt::Unchecked);
      EventEditorListBox->addItem(item);
    }
  } else {
    const int shown = std::min<int>(EventEditorListBox->count(), rows.size());
    for (int i = 0; i < shown; ++i)
      EventEditorListBox->item(i)->setCheckState(rows[i].Ticked ? Qt::Checked : Qt::Unchecked);
  }
}

void TEventEditorPage::ShowFirstEvent() {
  if (EventEditorListBox->count() > 0)
    EventEditorListBox->setCurrentRow(0);
  EventEditorListBoxClick();
}

TForm2 *TEventEditorPage::EventDialog() {
  if (!Form2)
    Form2 = new TForm2(Form);
  return Form2;
}

bool TEventEditorPage::SaveEventTable(const TEventTable &before) {
  if (WriteEventSchemeFile(Form.EventTable.SchemeFile, Form.EventTable))
    return true;
  ReportSaveFailure(Form.EventTable.SchemeFile);
  Form.EventTable = before;
  return false;
}

void TEventEditorPage::EventEditorListBoxClick() {
  const int row = EventEditorListBox ? EventEditorListBox->currentRow() : -1;
  CurrentEventNumber = row + 1;
  const bool stored = row >= 0 && row < Form.EventTable.Count;
  const TEventEntry *entry = stored ? &Form.EventTable.Slots[row + 1] : nullptr;
  Label257->setText(EventEditorCounterText(Form.ActiveEvents.ActiveCount,
                                           Form.ActiveEvents.InactiveCount, row,
                                           entry && IsTrue((*entry)[efActive])));
  if (!entry) {
    Label207->clear();
    return;
  }
  Label207->setText(EventEditorDetailsText(*entry));
  // The program's own events are not edited: the button says so by being off.
  EditEventButton->setEnabled(!IsTrue((*entry)[efComputed]));
}

void TEventEditorPage::EventEditorListBoxClickCheck(int row) {
  if (row < 0 || row >= Form.EventTable.Count || row >= EventEditorListBox->count())
    return;
  QListWidgetItem *item = EventEditorListBox->item(row);
  const bool ticked = item->checkState() == Qt::Checked;
  if (Form.ActiveEvents.ActiveCount > 49 && ticked) {
    MessageDlg(QStringLiteral("Maximum of 50 active events! Please deselect one first"),
               TMsgKind::Warning, TMsgButtons::Ok);
    const QSignalBlocker block(EventEditorListBox);
    item->setCheckState(Qt::Unchecked);
    return;
  }
  Form.EventTable.Slots[row + 1][efActive] =
      ticked ? QStringLiteral("True") : QStringLiteral("False");
  Form.WriteEventsToDisk();
  // The day view and the Events page show the new set at once.
  Form.ApplyEventsRefreshRule();
  SelectRow(EventEditorListBox, row);
  EventEditorListBoxClick();
}

void TEventEditorPage::EventEditorListBoxDblClick() {
  EditEventButtonClick();
}

void TEventEditorPage::SchemeBoxChange() {
  const int slot = SchemeBox->currentIndex() + 1;
  if (slot < 1 || slot > 10)
    return;
  Form.SchemeChosen = slot;
  EventEditorListBox->clear();
  CopyEventListBox->clear();
  Form.EventTable.SchemeFile =
      Form.ProgramFolder + QStringLiteral("Data\\Scheme6%1.TXT").arg(slot, 2, 10, QLatin1Char('0'));
  Form.FileError(Form.EventTable.SchemeFile);
  Form.ApplyEventsRefreshRule();
  SelectRow(EventEditorListBox, 0);
  EventEditorListBoxClick();
  Form.Events().ShowSchemeName(Form.SchemeNames.value(slot - 1));
}

void TEventEditorPage::NewSchemeButtonClick() {
  const int count = std::clamp(Form.SchemeCount, 0, 10);
  if (count >= 10)
    return;
  QString name = QStringLiteral("My Scheme Name");
  if (!InputQuery(QStringLiteral("New Event Scheme"), QStringLiteral("Scheme Name"), name))
    return;
  name = LeftCharacters(name.trimmed(), kEventFieldLength);
  // The selector finds a scheme by its name, so two of one name could not both be
  // chosen.
  if (name.isEmpty()) {
    MessageDlg(QStringLiteral("You must give your scheme a name!"), TMsgKind::Error,
               TMsgButtons::Ok);
    return;
  }
  for (int n = 0; n < count; ++n)
    if (Form.SchemeNames.value(n).compare(name, Qt::CaseInsensitive) == 0) {
      MessageDlg(QStringLiteral("Duplicate scheme name!"), TMsgKind::Error, TMsgButtons::Ok);
      return;
    }

  // The new scheme starts as a copy of the current one. Its file is written before
  // the settings name it, since a chosen scheme without a file would stop the next
  // start.
  const QString file =
      Form.ProgramFolder +
      QStringLiteral("Data\\Scheme6%1.TXT").arg(count + 1, 2, 10, QLatin1Char('0'));
  TEventTable copy = Form.EventTable;
  RestoreSeasonNames(copy);
  copy.SchemeFile = file;
  if (!WriteEventSchemeFile(file, copy)) {
    ReportSaveFailure(file);
    return;
  }
  while (Form.SchemeNames.size() < 10)
    Form.SchemeNames.append(QString());
  Form.SchemeNames[count] = name;
  Form.SchemeCount = count + 1;
  Form.SchemeChosen = Form.SchemeCount;
  SchemeBox->addItem(name);
  {
    const QSignalBlocker block(SchemeBox);
    SchemeBox->setCurrentIndex(SchemeBox->findText(name, Qt::MatchExactly));
  }
  std::vector<TSettingBinding> bindings;
  for (const char *settings : {SettingsFiles::QZ600, SettingsFiles::Schemes})
    for (int n = 1; n <= 10; ++n)
      bindings.push_back({SchemeNameKey(settings, n), &Form.SchemeNames[n - 1]});
  bindings.push_back({SK::SchemeCount, &Form.SchemeCount});
  bindings.push_back({SK::SchemeChosen, &Form.SchemeChosen});
  bindings.push_back({SK::SchemesSchemeCount, &Form.SchemeCount});
  bindings.push_back({SK::SchemesSchemeChosen, &Form.SchemeChosen});
  // A settings file that cannot be written says so itself; the new scheme is then
  // kept until the program ends.
  WriteSettings(Form.ProgramFolder, bindings);
  Form.EventTable = copy;
  Form.ReadEvents(false);
  Form.ApplyEventsRefreshRule();
  SelectRow(EventEditorListBox, 0);
  EventEditorListBoxClick();
  Form.Events().ShowSchemeName(name);
}

void TEventEditorPage::NewEventButtonClick() {
  TForm2 *dialog = EventDialog();
  dialog->OpenNewEvent(HomeToday().year());
  CentreOnScreen(dialog, &Form);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  dialog->FocusEventName();
}

void TEventEditorPage::EditEventButtonClick() {
  TForm2 *dialog = EventDialog();
  const int row = EventEditorListBox->currentRow();
  if (row < 0 || row >= Form.EventTable.Count)
    return;
  const TEventEntry &entry = Form.EventTable.Slots[row + 1];
  if (IsTrue(entry[efComputed]))
    return;
  dialog->OpenEvent(row + 1, entry, Form.EventTable.SchemeFile);
  CentreOnScreen(dialog, &Form);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  dialog->FocusEventName();
}

void TEventEditorPage::DeleteEventButtonClick() {
  TForm2 *dialog = EventDialog();
  const int row = EventEditorListBox->currentRow();
  if (row < 0 || row >= Form.EventTable.Count)
    return;
  if (IsTrue(Form.EventTable.Slots[row + 1][efComputed])) {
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
  Form.ApplyEventsRefreshRule();
  SelectRow(EventEditorListBox, row);
  EventEditorListBoxClick();
}

bool TEventEditorPage::DeleteCurrentEvent() {
  const TEventTable before = Form.EventTable;
  if (!DeleteStoredEvent(Form.EventTable, CurrentEventNumber))
    return false;
  Form.FileError(Form.EventTable.SchemeFile);
  return SaveEventTable(before);
}
