// Handlers of the Contacts page: the list under its filter, one contact shown at a
// time, adding, editing and deleting (each written to Data\CONTACTS.TXT at once),
// the action buttons, the dialling codes and the other program's contacts.
#include "organiser/ContactsPage.h"
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"
#include "organiser/OutLookTools.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/UrlOpener.h"
#include "tools/DesktopTools.h"
#include "ui/BoxText.h"
#include "ui/ImageLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUrl>

namespace {
// The contacts file's name, relative to Form.ProgramFolder. Reading and writing both join it to
// that folder, so the same file is read back after every save.
const QString kContactsFile = QStringLiteral("Data\\CONTACTS.TXT");
// The export's target, also under ProgramFolder. BitBtn20Click resolves it before writing, so the
// messages show the full path.
const QString kExportFile = QStringLiteral("DIAGNOSTICS\\CONTACTS.TXT");
} // namespace

TContactsPage::TContactsPage(TForm1 &form) : Form(form) {}

// The order fixes each field's index: the k-th edit is record field k, and the 0..18 loops in
// ShowContactFields and ContactFromFields rely on it. Moving an entry here shifts every stored
// field into a different edit.
std::array<QLineEdit *, 19> TContactsPage::ContactEdits() const {
  return {TitleEdit,     SurnameEdit,  ChristianNameEdit, CompanyEdit,  JobTitleEdit,
          WebsiteEdit,   Address1Edit, Address2Edit,      Address3Edit, Address4Edit,
          Address5Edit,  Address6Edit, HomeEdit,          MobileEdit,   WorkEdit,
          ExtensionEdit, FaxEdit,      EMail1Edit,        EMail2Edit};
}

// Reports Personal when no button is checked as well, so it cannot tell "none" from Personal.
// ListContacts tests the three buttons itself for that reason.
TContactFilter TContactsPage::ContactsFilter() const {
  if (BusinessBut->isChecked())
    return TContactFilter::Business;
  if (AllBut->isChecked())
    return TContactFilter::All;
  return TContactFilter::Personal;
}

void TContactsPage::ListContacts() {
  // Without the blocker, clear() and addItem() would fire currentRowChanged into
  // ContactsListBoxClick in the middle of the rebuild.
  const QSignalBlocker block(ContactsListBox);
  ContactsListBox->clear();
  // ContactRows is rebuilt together with the list, so list row r shows
  // Table.Records[ContactRows[r]]. The two must stay the same length.
  ContactRows.clear();
  // Nothing is listed until a filter button is pressed (a stored filter outside
  // 0..2 presses none).
  if (!PersonalBut->isChecked() && !BusinessBut->isChecked() && !AllBut->isChecked())
    return;
  const TContactFilter filter = ContactsFilter();
  const std::vector<TContactRecord> &records = Table.Records;
  // Example: records of types Personal, Business, Personal under the Personal filter give two list
  // rows, and ContactRows becomes {0, 2}.
  for (int i = 0; i < static_cast<int>(records.size()); ++i)
    if (ContactMatches(records[static_cast<std::size_t>(i)], filter)) {
      ContactsListBox->addItem(ContactListText(records[static_cast<std::size_t>(i)]));
      ContactRows.push_back(i);
    }
}

// Replaces Table with the file's contents each time. The handlers call it again after every save
// or delete, so the list follows the order as written.
void TContactsPage::ReadContacts() {
  const QString file = Form.ProgramFolder + kContactsFile;
  Form.FileError(file);
  const TContactsReading reading = ReadContactsFile(file, Table);
  // Set even when the file brought warnings, so ReadContactsIfUnread never reads it a second time.
  ContactsRead = true;
  // Taken afresh from each read. WriteContacts refuses to save while it is above 0.
  ContactsPastTable = reading.PastTable;
  // A file beyond the table is told about once; the contacts read are kept.
  if ((ContactsPastTable > 0 || reading.CountNotNumber) && !ContactsWarned) {
    ContactsWarned = true;
    const QString past = QString::number(ContactsPastTable);
    // The total is kMaxContacts plus the count past the table. With kMaxContacts at 150 and 10
    // contacts past it, the message reports 160 contacts, 10 more.
    MessageDlg(ContactsPastTable > 0
                   ? QStringLiteral("The contacts file holds ") +
                         QString::number(kMaxContacts + ContactsPastTable) +
                         QStringLiteral(" contacts, ") + past +
                         QStringLiteral(" more than the 150 that Veltrano keeps; only the first "
                                        "150 are shown.\r\rSo that the other ") +
                         past +
                         QStringLiteral(" are not lost, no change to the contacts is saved while "
                                        "the file holds them.")
                   : QStringLiteral("The count of the contacts file is damaged; the contacts "
                                    "found in it are read."),
               TMsgKind::Warning, TMsgButtons::Ok);
  }
  // The file is read with the start; a page still to be made lists its
  // contacts when it is.
  WhenPageMade(Form, TForm1::ContactsPage, [this] { ListContacts(); });
}

void TContactsPage::ReadContactsIfUnread() {
  if (!ContactsRead)
    ReadContacts();
}

// The file stays untouched in both failing cases. Callers restore their copy of Table when this
// returns false.
bool TContactsPage::WriteContacts() {
  const QString file = Form.ProgramFolder + kContactsFile;
  if (ContactsPastTable > 0) {
    MessageDlg(QStringLiteral("Veltrano did not save the contacts!\r\r") + ResolvePath(file) +
                   QStringLiteral("\r\rThe file holds ") + QString::number(ContactsPastTable) +
                   QStringLiteral(" contacts past the 150 that Veltrano keeps, which saving would "
                                  "lose. The file stays as it is."),
               TMsgKind::Warning, TMsgButtons::Ok);
    return false;
  }
  if (WriteContactsFile(file, Table))
    return true;
  MessageDlg(QStringLiteral("Veltrano could not save the contacts!\r\r") + ResolvePath(file) +
                 QStringLiteral("\r\rThe contacts stay as they are until the program ends."),
             TMsgKind::Error, TMsgButtons::Ok);
  return false;
}

// ContactSelectedRow is 1-based, so 0 (nothing shown) gives row -1 and nullptr. A row beyond a
// rebuilt, shorter ContactRows also gives nullptr.
const TContactRecord *TContactsPage::SelectedContact() const {
  const int row = ContactSelectedRow - 1;
  if (row < 0 || row >= static_cast<int>(ContactRows.size()))
    return nullptr;
  // Points into Table.Records. It is valid only until Table next changes: a push_back, an
  // assignment or a read.
  return &Table.Records[static_cast<std::size_t>(ContactRows[static_cast<std::size_t>(row)])];
}

void TContactsPage::ShowContactFields(const TContactRecord &record) {
  const auto edits = ContactEdits();
  for (int k = 0; k < 19; ++k)
    edits[static_cast<std::size_t>(k)]->setText(record[k]);
  MemoEdit->setPlainText(record[cfComments]);
  // A type other than "0" or "1", such as the empty one of TContactRecord{}, leaves the radio
  // buttons as they were.
  if (record[cfType] == QStringLiteral("0"))
    PersonalRad1->setChecked(true);
  else if (record[cfType] == QStringLiteral("1"))
    Businessrad1->setChecked(true);
}

// Every field passes through MakeContactField. Any type other than Personal is stored as "1".
TContactRecord TContactsPage::ContactFromFields() const {
  TContactRecord record;
  const auto edits = ContactEdits();
  for (int k = 0; k < 19; ++k)
    record[k] = MakeContactField(edits[static_cast<std::size_t>(k)]->text());
  record[cfComments] = MakeContactField(BoxText(MemoEdit));
  record[cfType] = PersonalRad1->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
  return record;
}

// Every change of state goes through here, so the read-only edits, the button captions and the
// disabled list always match ContactsState.
void TContactsPage::SetContactsEditing(TContactsState state) {
  ContactsState = state;
  const bool viewing = state == TContactsState::Viewing;
  for (QLineEdit *edit : ContactEdits())
    edit->setReadOnly(viewing);
  MemoEdit->setReadOnly(viewing);
  ContactTypeGroup->setEnabled(!viewing);
  NewContactBut->setText(viewing ? QStringLiteral("New Contact") : QStringLiteral("Save Contact"));
  // The picture follows the caption: a new card while viewing, the disk while writing.
  NewContactBut->setIcon(MainListIcon(viewing ? 93 : 50));
  // Hidden while adding or editing, so an add in progress cannot be switched to Editing.
  EditContactBut->setVisible(viewing);
  DeleteContactBut->setText(viewing ? QStringLiteral("Delete Contact") : QStringLiteral("Cancel"));
  // While a contact is being written the list and the filter wait.
  ContactsListBox->setEnabled(viewing);
  for (QToolButton *group : {PersonalBut, BusinessBut, AllBut})
    group->setEnabled(viewing);
  if (!viewing)
    SurnameEdit->setFocus();
}

void TContactsPage::ContactsListBoxClick() {
  const int rows = ContactsListBox->count();
  // currentRow() is -1 for an empty list or no selection, which makes ContactSelectedRow 0 and
  // shows an empty record.
  ContactSelectedRow = ContactsListBox->currentRow() + 1;
  Label281->setText(ContactsStatusText(ContactsFilter(), ContactSelectedRow, rows,
                                       static_cast<int>(Table.Records.size())));
  if (const TContactRecord *record = SelectedContact())
    ShowContactFields(*record);
  else
    ShowContactFields(TContactRecord{});
  // Any row change, including one made by a cancel or a reselection, ends adding or editing.
  SetContactsEditing(TContactsState::Viewing);
}

// The row is clamped into the list: 5 on a 3-row list selects row 2, and -1 selects row 0. Signals
// are blocked, so the click below runs exactly once, whether or not the row changed.
void TContactsPage::SelectContactRow(int row) {
  if (ContactsListBox->count() > 0) {
    const QSignalBlocker block(ContactsListBox);
    ContactsListBox->setCurrentRow(std::clamp(row, 0, ContactsListBox->count() - 1));
  }
  ContactsListBoxClick();
}

void TContactsPage::CheckFilterButton(int filter) {
  QToolButton *const buttons[] = {PersonalBut, BusinessBut, AllBut};
  // A stored filter outside 0..2 checks no button, so ListContacts lists nothing.
  if (filter >= 0 && filter < 3)
    buttons[filter]->setChecked(true);
}

void TContactsPage::ShowFirstContact() {
  if (ContactsListBox->count() > 0)
    ContactsListBox->setCurrentRow(0);
  // The explicit call shows the fields even when row 0 was already current and setCurrentRow fired
  // no signal.
  ContactsListBoxClick();
}

// The choice is stored in the window's settings. The file is then read again, which relists under
// the new filter, and the first row is shown.
void TContactsPage::ChooseContactsFilter(int filter) {
  Form.FavouriteContact = filter;
  ReadContacts();
  SelectContactRow(0);
}

void TContactsPage::PersonalButClick() {
  ChooseContactsFilter(0);
}
void TContactsPage::BusinessButClick() {
  ChooseContactsFilter(1);
}
void TContactsPage::AllButClick() {
  ChooseContactsFilter(2);
}

// One button with two roles: while viewing it starts an add, and while adding or editing it saves
// the fields.
void TContactsPage::NewContactButClick() {
  if (ContactsState == TContactsState::Viewing) {
    ReadContactsIfUnread();
    // The limit is checked after the read, so it counts the stored contacts.
    if (static_cast<int>(Table.Records.size()) >= kMaxContacts) {
      MessageDlg(QStringLiteral("Maximum of 150 Contacts reached!"), TMsgKind::Warning,
                 TMsgButtons::Ok);
      return;
    }
    ShowContactFields(TContactRecord{});
    for (QLineEdit *edit : ContactEdits())
      edit->clear();
    MemoEdit->clear();
    SetContactsEditing(TContactsState::Adding);
    return;
  }
  // Built once from the fields and used by both the Adding and the Editing branch, and afterwards
  // to find the saved row again.
  const TContactRecord record = ContactFromFields();
  if (ContactsState == TContactsState::Adding) {
    // A copy of the whole table, so a failed write restores the order from before the sort as
    // well.
    const TContactTable before = Table;
    Table.Records.push_back(record);
    SortContactsBySurname(Table);
    if (!WriteContacts()) {
      // The typed contact stays in the fields, still being added.
      Table = before;
      return;
    }
    SetContactsEditing(TContactsState::Viewing);
    // The file is read back, so the list and ContactRows reflect what was written. ReselectContact
    // then finds the new row.
    ReadContacts();
    ReselectContact(record);
    return;
  }
  // Editing: the selected row's record takes the fields. The list is rebuilt so
  // that its row and order follow a changed surname.
  const int row = ContactSelectedRow - 1;
  // A row that no longer maps to a record ends the edit without writing anything.
  if (row < 0 || row >= static_cast<int>(ContactRows.size())) {
    SetContactsEditing(TContactsState::Viewing);
    return;
  }
  TContactRecord &target =
      Table.Records[static_cast<std::size_t>(ContactRows[static_cast<std::size_t>(row)])];
  // Kept so a failed write puts the record back. The page then stays in Editing with the typed
  // values.
  const TContactRecord old = target;
  target = record;
  if (!WriteContacts()) {
    target = old;
    return;
  }
  SetContactsEditing(TContactsState::Viewing);
  ReadContacts();
  ReselectContact(record);
}

// A linear search by whole-record equality. With two identical records the first is chosen. When
// the record is not listed, for example because its type now falls outside the filter, row 0 is
// chosen.
void TContactsPage::ReselectContact(const TContactRecord &record) {
  int row = 0;
  for (int r = 0; r < static_cast<int>(ContactRows.size()); ++r)
    if (Table.Records[static_cast<std::size_t>(ContactRows[static_cast<std::size_t>(r)])] ==
        record) {
      row = r;
      break;
    }
  SelectContactRow(row);
}

void TContactsPage::EditContactButClick() {
  if (ContactsState != TContactsState::Viewing || !SelectedContact())
    return;
  SetContactsEditing(TContactsState::Editing);
}

void TContactsPage::DeleteContactButClick() {
  // The same row is selected again, and ContactsListBoxClick reloads its fields from Table, so the
  // typed text is discarded. After adding with nothing selected, row -1 clamps to 0.
  if (ContactsState != TContactsState::Viewing) {
    // Cancel: the row selected before shows its stored values again.
    SetContactsEditing(TContactsState::Viewing);
    SelectContactRow(ContactSelectedRow - 1);
    return;
  }
  const TContactRecord *record = SelectedContact();
  if (!record)
    return;
  if (MessageBox(QStringLiteral("Delete Contact"), QStringLiteral("Delete Contact?"),
                 TMsgButtons::YesNo, TMsgKind::Confirmation) != TMsgResult::Yes)
    return;
  const TContactTable before = Table;
  // ContactRows turns the 1-based list row into an index into Table.Records. SelectedContact has
  // already checked that row.
  DeleteContact(Table, ContactRows[static_cast<std::size_t>(ContactSelectedRow - 1)]);
  if (!WriteContacts()) {
    Table = before;
    return;
  }
  ReadContacts();
  // The deleted row is gone, so the first row of the reread list is shown.
  SelectContactRow(0);
}

void TContactsPage::OpenContactAddress(const QString &address) {
  if (address.trimmed().isEmpty())
    return;
  // The one check of every link the program opens: the user's own contacts are
  // no safer a source than a downloaded file.
  OpenWebLink(address);
}

void TContactsPage::DialContact(const QString &number) {
  if (number.trimmed().isEmpty())
    return;
  // The desktop's telephone program places the call.
  const QString address = TelephoneAddress(number);
  // TelephoneAddress returns an empty address for a number it cannot read. The user is told, and
  // nothing is opened.
  if (address.isEmpty()) {
    MessageDlg(QStringLiteral("\"") + number.trimmed() +
                   QStringLiteral("\" cannot be dialled: it is not a telephone number as this "
                                  "program reads one (digits, letters as on a telephone keypad, "
                                  "and an extension after \"ext.\", \"x\" or \"#\")."),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  // A call needs both a registered tel handler and a successful OpenUrl. Either failing leads to
  // the message below.
  if (HasSchemeHandler(QStringLiteral("tel")) && OpenUrl(address))
    return;
  MessageDlg(QStringLiteral("Dialling ") + number +
                 QStringLiteral(" is not available on this system: no program is set up to "
                                "place telephone calls.\rInstall GNOME Calls or KDE Connect to "
                                "use it."),
             TMsgKind::Information, TMsgButtons::Ok);
}

void TContactsPage::BitBtn11Click() {
  QString site = WebsiteEdit->text().trimmed();
  // A site written without a scheme ("www.example.org", "example.org:8080/shop")
  // is a web address; one with a scheme keeps it, so the link check sees it
  // ("javascript:..." is refused, not made "http://javascript:...").
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d+(/|$))"));
  if (!site.isEmpty() && !scheme.match(site).hasMatch())
    site.prepend(QStringLiteral("http://"));
  OpenContactAddress(site);
}
void TContactsPage::BitBtn12Click() {
  DialContact(HomeEdit->text());
}
void TContactsPage::BitBtn13Click() {
  DialContact(MobileEdit->text());
}
void TContactsPage::BitBtn14Click() {
  DialContact(WorkEdit->text());
}
void TContactsPage::BitBtn15Click() {
  DialContact(FaxEdit->text());
}
void TContactsPage::BitBtn16Click() {
  // The trimmed address, prefixed with mailto:, goes through the same check as the web site.
  if (!EMail1Edit->text().trimmed().isEmpty())
    OpenContactAddress(QStringLiteral("mailto:") + EMail1Edit->text().trimmed());
}
void TContactsPage::BitBtn17Click() {
  if (!EMail2Edit->text().trimmed().isEmpty())
    OpenContactAddress(QStringLiteral("mailto:") + EMail2Edit->text().trimmed());
}

void TContactsPage::BitBtn19Click(Qt::MouseButton button) {
  // Copies from the fields as typed, not from the stored record, so it also works while adding or
  // editing. Any button other than the left one passes true.
  QApplication::clipboard()->setText(
      ContactPostalAddress(ContactFromFields(), button != Qt::LeftButton));
}

void TContactsPage::BitBtn20Click() {
  // Exports the whole table, not the filtered list, reading the file first if the start did not.
  ReadContactsIfUnread();
  const QString file = ResolvePath(Form.ProgramFolder + kExportFile);
  if (!WriteTextLines(file, ContactsExportLines(Table))) {
    MessageDlg(QStringLiteral("Veltrano could not save the contacts list!\r\r") + file,
               TMsgKind::Error, TMsgButtons::Ok);
    return;
  }
  // The desktop is asked to open the file only when the user presses OK. The warning appears only
  // if that opening fails.
  if (MessageDlg(QStringLiteral("Veltrano 2008 Contacts successfully saved!\r\rData can be found "
                                "in the following location: \r") +
                     file +
                     QStringLiteral("\r\rClick the OK button below to view the Contacts file."),
                 TMsgKind::Information, TMsgButtons::OkCancel) == TMsgResult::Ok &&
      !OpenUrl(QUrl::fromLocalFile(file).toString()))
    // The program's own file, shown by the desktop's program for text.
    MessageDlg(QStringLiteral("No program could be started for ") + file + QStringLiteral("."),
               TMsgKind::Warning, TMsgButtons::Ok);
}

void TContactsPage::Label62Click() {
  // The panel lies over the fields, so raise() keeps it in front of them.
  DiallingPanel->show();
  DiallingPanel->raise();
}

void TContactsPage::Label61Click() {
  DiallingPanel->hide();
}

void TContactsPage::BitBtn57Click() {
  // The other program's contacts, where it can be reached; its errors are told and
  // the program goes on.
  if (!OutlookConnect1.CreateObjects) {
    MessageDlg(QStringLiteral("Outlook is not available on this system."), TMsgKind::Information,
               TMsgButtons::Ok);
    return;
  }
  try {
    OutlookConnect1.SetConnected(true);
    OutlookConnect1.GetContactsFolder();
  } catch (const EOutlookError &error) {
    MessageDlg(error.Message(), TMsgKind::Error, TMsgButtons::Ok);
  }
}

void TOptionsPage::OutLook_CheckboxClick() {
  // Checking the box grants access only when Form.OutlookFound is set, so the box can show checked
  // while access stays false. Unchecking always clears it.
  if (OutLook_Checkbox->isChecked()) {
    if (Form.OutlookFound)
      Form.OutlookCalendarAccess = true;
  } else {
    Form.OutlookCalendarAccess = false;
  }
}

void TOptionsPage::ConnectOutlookCheckBox() {
  // toggled fires for both checking and unchecking, so one handler covers both.
  ConnectGuarded(OutLook_Checkbox, &QCheckBox::toggled, &Form, [this] { OutLook_CheckboxClick(); });
}

void TForm1::ConnectOrganiserControls() {
  Options().ConnectOutlookCheckBox();
}
