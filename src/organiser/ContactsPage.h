#pragma once

#include "organiser/Contacts.h"
#include "organiser/OutLookTools.h"

#include <Qt>

#include <array>
#include <vector>

class TForm1;

// The Contacts page: its controls, the contacts as read and the handlers that
// list, show, add, edit, delete and write them. The window owns one
// (TForm1::Contacts()) and makes its controls on the page's first visit; the
// chosen filter (FavouriteContact) stays with the window's settings, reached
// through Form. Only the sources that use the page include this header.
class TContactsPage {
public:
  explicit TContactsPage(TForm1 &form);
  TContactsPage(const TContactsPage &) = delete;
  TContactsPage &operator=(const TContactsPage &) = delete;

  // Makes the page's controls on the window's page (ContactsPageBuild.cpp).
  void BuildContactsPage();

  // Reads the file (a missing one ends the program) and lists the chosen filter.
  void ReadContacts();
  // The start's stored filter (0 Personal, 1 Business, 2 All) pressed on the
  // page's buttons, and the first contact listed then selected and shown.
  void CheckFilterButton(int filter);
  void ShowFirstContact();

  // The page's actions (ContactsPage.cpp), each as its control runs it.
  void ContactsListBoxClick();
  void NewContactButClick();
  void EditContactButClick();
  void DeleteContactButClick();
  void PersonalButClick();
  void BusinessButClick();
  void AllButClick();
  void BitBtn11Click();                       // the web site
  void BitBtn12Click();                       // dial home
  void BitBtn13Click();                       // dial mobile
  void BitBtn14Click();                       // dial work
  void BitBtn15Click();                       // dial fax
  void BitBtn16Click();                       // mail 1
  void BitBtn17Click();                       // mail 2
  void BitBtn19Click(Qt::MouseButton button); // copy the address
  void BitBtn20Click();                       // export
  void BitBtn57Click();                       // the other program's contacts
  void Label62Click();                        // show the dialling codes
  void Label61Click();                        // back to the contact

  // What the page shows and holds: whether a contact is being added or edited,
  // the contacts as read, the contact of the list's selected row (nullptr for
  // none) and the contact the fields hold as typed.
  enum class TContactsState { Viewing, Adding, Editing };
  TContactsState EditState() const { return ContactsState; }
  const TContactTable &ContactsTable() const { return Table; }
  const TContactRecord *SelectedContact() const;
  TContactRecord ContactFromFields() const;

private:
  // What works on the whole table (adding, the export) reads the file first when
  // the start did not, so that it never writes or lists a table that lacks the
  // stored contacts.
  void ReadContactsIfUnread();
  // Rewrites the file from the table; false, with the user told, when it failed.
  bool WriteContacts();
  // The contacts of the chosen filter into the page's list.
  void ListContacts();
  std::array<class QLineEdit *, 19> ContactEdits() const; // fields 0..18
  TContactFilter ContactsFilter() const;
  void ShowContactFields(const TContactRecord &record);
  void SetContactsEditing(TContactsState state);
  void SelectContactRow(int row);
  void ReselectContact(const TContactRecord &record);
  void ChooseContactsFilter(int filter);
  void OpenContactAddress(const QString &address);
  void DialContact(const QString &number);

  TForm1 &Form;
  class QToolButton *PersonalBut = nullptr, *BusinessBut = nullptr, *AllBut = nullptr;
  class QListWidget *ContactsListBox = nullptr;
  class QLabel *Label281 = nullptr; // the status line
  class QLineEdit *TitleEdit = nullptr, *SurnameEdit = nullptr, *ChristianNameEdit = nullptr,
                  *CompanyEdit = nullptr, *JobTitleEdit = nullptr, *WebsiteEdit = nullptr,
                  *Address1Edit = nullptr, *Address2Edit = nullptr, *Address3Edit = nullptr,
                  *Address4Edit = nullptr, *Address5Edit = nullptr, *Address6Edit = nullptr,
                  *HomeEdit = nullptr, *MobileEdit = nullptr, *WorkEdit = nullptr,
                  *ExtensionEdit = nullptr, *FaxEdit = nullptr, *EMail1Edit = nullptr,
                  *EMail2Edit = nullptr;
  class QPlainTextEdit *MemoEdit = nullptr;
  class QGroupBox *ContactTypeGroup = nullptr;
  class QRadioButton *PersonalRad1 = nullptr, *Businessrad1 = nullptr;
  class QPushButton *NewContactBut = nullptr, *EditContactBut = nullptr,
                    *DeleteContactBut = nullptr;
  class QPushButton *BitBtn11 = nullptr, *BitBtn12 = nullptr, *BitBtn13 = nullptr,
                    *BitBtn14 = nullptr, *BitBtn15 = nullptr, *BitBtn16 = nullptr,
                    *BitBtn17 = nullptr, *BitBtn19 = nullptr, *BitBtn20 = nullptr,
                    *BitBtn57 = nullptr;
  class QLabel *Label62 = nullptr, *Label61 = nullptr; // the dialling-code links
  class QFrame *DiallingPanel = nullptr;
  class QComboBox *DiallingByCodeBox = nullptr, *DiallingByCountryBox = nullptr;

  TContactTable Table;          // Data\CONTACTS.TXT as read
  std::vector<int> ContactRows; // list row -> record index
  int ContactSelectedRow = 0;   // 1-based row last shown; 0 none
  TContactsState ContactsState = TContactsState::Viewing;
  bool ContactsWarned = false; // a file beyond the table was told about
  // Contacts the file holds past the 150 read; while above 0 nothing is saved over
  // the file, which would lose them.
  int ContactsPastTable = 0;
  // The file has been read into Table. A stored filter other than Personal,
  // Business or All reads nothing at start.
  bool ContactsRead = false;
  TOutlookConnect OutlookConnect1;
};
