// The Contacts page on the real main window: contacts are added, edited, filtered
// and deleted with Data\CONTACTS.TXT compared against what it must hold, the export
// is compared byte for byte, and the actions without a counterpart here say so.
#include "support/WindowFixture.h"

#include "organiser/ContactsPage.h"
#include "platform/PathResolver.h"
#include "platform/UrlOpener.h"
#include "support/OptionsPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/RecordingUrls.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace OptionsControls;
using namespace ContactsControls;

namespace {

// A contact as its 22 lines of the file.
QByteArray Record(std::initializer_list<const char *> fields) {
  QByteArray bytes;
  int n = 0;
  for (const char *f : fields) {
    bytes += QByteArray(f) + "\r\n";
    ++n;
  }
  for (; n < 21; ++n)
    bytes += "\r\n";
  return bytes + "\r\n";
}

class ContactsTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1);
    Form->PageControl1->setCurrentIndex(TForm1::ContactsPage);
    Settle();
    AllBut(*Form)->click();
    Dialogs.Shown.clear();
  }
  QString Real(const QString &relative) const { return ResolvePath(Folder.Path() + relative); }

  // Adds a contact as a user does: New, type, Save.
  void Add(const char *title, const char *surname, const char *first, bool business,
           const char *comment = "") {
    NewContactBut(*Form)->click();
    ASSERT_EQ(NewContactBut(*Form)->text(), "Save Contact");
    ASSERT_FALSE(SurnameEdit(*Form)->isReadOnly());
    TitleEdit(*Form)->setText(title);
    SurnameEdit(*Form)->setText(surname);
    ChristianNameEdit(*Form)->setText(first);
    MemoEdit(*Form)->setPlainText(comment);
    (business ? Businessrad1(*Form) : PersonalRad1(*Form))->setChecked(true);
    NewContactBut(*Form)->click();
  }
  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < ContactsListBox(*Form)->count(); ++i)
      rows << ContactsListBox(*Form)->item(i)->text();
    return rows;
  }
  void Select(const QString &row) {
    const QStringList rows = Rows();
    ASSERT_TRUE(rows.contains(row)) << row.toStdString();
    ContactsListBox(*Form)->setCurrentRow(int(rows.indexOf(row)));
  }
  TRecordingUrls Opener;
};
} // namespace

TEST_F(ContactsTest, AddEditFilterAndDeleteKeepTheFileRight) {
  EXPECT_EQ(Label281(*Form)->text(), " 0 of 0 Total Contacts");
  EXPECT_TRUE(SurnameEdit(*Form)->isReadOnly());

  Add("Mr", "Smith", "John", false, "likes tea\nand cake");
  EXPECT_EQ(Rows(), QStringList({"Smith, John"}));
  EXPECT_EQ(Label281(*Form)->text(), " 1 of 1 Total Contacts");
  EXPECT_EQ(NewContactBut(*Form)->text(), "New Contact");
  EXPECT_TRUE(EditContactBut(*Form)->isVisible() || !Form->isVisible());
  Add("Ms", "adams", "Ann", true);
  Add("Dr", "Brown", "Bob", false);
  // Lower case after every capital; the new contact is the one shown.
  EXPECT_EQ(Rows(), QStringList({"Brown, Bob", "Smith, John", "adams, Ann"}));
  EXPECT_EQ(ContactsListBox(*Form)->currentItem()->text(), "Brown, Bob");
  EXPECT_EQ(Label281(*Form)->text(), " 1 of 3 Total Contacts");
  EXPECT_EQ(ReadAll(Real("Data/CONTACTS.TXT")),
            "3\r\n\r\n" + Record({"Dr", "Brown", "Bob", "", "", "", "", "", "", "", "",
                                  "",   "",      "",    "", "", "", "", "", "", "0"}) +
                Record({"Mr", "Smith", "John", "", "", "", "", "", "", "",
                        "",   "",      "",     "", "", "", "", "", "", "likes tea and cake",
                        "0"}) +
                Record({"Ms", "adams", "Ann", "", "", "", "", "", "", "", "",
                        "",   "",      "",    "", "", "", "", "", "", "1"}));

  // Edit: the list is rebuilt and the contact stays selected under its new name.
  Select("Brown, Bob");
  EditContactBut(*Form)->click();
  EXPECT_FALSE(SurnameEdit(*Form)->isReadOnly());
  EXPECT_TRUE(ContactTypeGroup(*Form)->isEnabled());
  SurnameEdit(*Form)->setText("Zed");
  NewContactBut(*Form)->click();
  EXPECT_EQ(ContactsListBox(*Form)->currentItem()->text(), "Zed, Bob");
  EXPECT_TRUE(ReadAll(Real("Data/CONTACTS.TXT")).contains("\r\nZed\r\n"));

  // Cancel restores the stored values.
  Select("Smith, John");
  EditContactBut(*Form)->click();
  SurnameEdit(*Form)->setText("Changed");
  DeleteContactBut(*Form)->click();
  EXPECT_EQ(SurnameEdit(*Form)->text(), "Smith");
  EXPECT_TRUE(SurnameEdit(*Form)->isReadOnly());

  // The filters.
  BusinessBut(*Form)->click();
  EXPECT_EQ(Rows(), QStringList({"adams, Ann"}));
  EXPECT_EQ(Label281(*Form)->text(), " 1 of 1 Business Contacts; Total: 3");
  EXPECT_EQ(Form->FavouriteContact, 1);
  PersonalBut(*Form)->click();
  EXPECT_EQ(Rows().size(), 2);

  // Delete: asked; the last contact takes the deleted one's place.
  AllBut(*Form)->click();
  Select(Rows()[0]);
  const QStringList before = Rows();
  Dialogs.Answer(TMsgResult::No);
  DeleteContactBut(*Form)->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Delete Contact?");
  EXPECT_EQ(Dialogs.Shown[0].Caption, "Delete Contact");
  EXPECT_EQ(Rows(), before);
  Dialogs.Answer(TMsgResult::Yes);
  DeleteContactBut(*Form)->click();
  EXPECT_EQ(Rows().size(), 2);
  EXPECT_TRUE(ReadAll(Real("Data/CONTACTS.TXT")).startsWith("2\r\n\r\n"));

  // Restarted, the contacts are read back.
  Form.reset();
  ASSERT_EQ(Create(), -1);
  Form->PageControl1->setCurrentIndex(TForm1::ContactsPage);
  AllBut(*Form)->click();
  EXPECT_EQ(Rows().size(), 2);
}

TEST_F(ContactsTest, ExportAndTheActions) {
  Add("Mr", "Smith", "John", false);
  Select("Smith, John");
  EditContactBut(*Form)->click();
  HomeEdit(*Form)->setText("0123 456");
  EMail1Edit(*Form)->setText("john@example.org");
  WebsiteEdit(*Form)->setText("example.org");
  Address1Edit(*Form)->setText("1 High St");
  NewContactBut(*Form)->click();

  Dialogs.Answer(TMsgResult::Cancel);
  BitBtn20(*Form)->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Veltrano 2008 Contacts successfully saved!\r\r"
                                               "Data can be found in the following location: \r"));
  EXPECT_EQ(ReadAll(Real("DIAGNOSTICS/CONTACTS.TXT")),
            "Mr John Smith\r\n\r\n\r\n1 High St\r\n\r\n\r\n\r\n\r\n\r\nTel. 0123 456\r\nMob. \r\n"
            "Work. \r\nExt. \r\nFax. \r\njohn@example.org\r\n\r\nWeb: example.org\r\n\r\n\r\n");
  EXPECT_TRUE(Opener.Opened.isEmpty());

  // Dialling: the desktop's telephone program takes a tel: address when one is
  // installed; without one the user is told, and no call is claimed.
  QTemporaryDir applications;
  const QByteArray savedHome = qgetenv("XDG_DATA_HOME"), savedDirs = qgetenv("XDG_DATA_DIRS");
  qputenv("XDG_DATA_HOME", applications.path().toLocal8Bit());
  qputenv("XDG_DATA_DIRS", applications.path().toLocal8Bit());
  Dialogs.Shown.clear();
  BitBtn12(*Form)->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Dialling 0123 456 is not available on this system: no "
                                   "program is set up to place telephone calls.\r"
                                   "Install GNOME Calls or KDE Connect to use it.");
  EXPECT_TRUE(Opener.Opened.isEmpty());
  ASSERT_TRUE(QDir().mkpath(applications.path() + "/applications"));
  QFile phone(applications.path() + "/applications/phone.desktop");
  ASSERT_TRUE(phone.open(QIODevice::WriteOnly));
  phone.write("[Desktop Entry]\nType=Application\nName=Phone\nExec=phone %u\n"
              "MimeType=x-scheme-handler/tel;\n");
  phone.close();
  Dialogs.Shown.clear();
  BitBtn12(*Form)->click();
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(Opener.Opened, QStringList{"tel:0123456"});
  // A number written for callers at home and abroad is dialled from abroad: the
  // bracketed trunk zero after the country code is not dialled.
  WorkEdit(*Form)->setText("+44 (0)20 7946 0000");
  BitBtn14(*Form)->click();
  EXPECT_EQ(Opener.Opened, QStringList({"tel:0123456", "tel:+442079460000"}));
  Opener.Opened.removeLast();
  WorkEdit(*Form)->clear();
  // Letters are dialled as the keypad has them, an extension after the number.
  WorkEdit(*Form)->setText("1-800-FLOWERS");
  BitBtn14(*Form)->click();
  FaxEdit(*Form)->setText("+49 (0)30 1234567 ext. 89");
  BitBtn15(*Form)->click();
  EXPECT_EQ(Opener.Opened,
            QStringList({"tel:0123456", "tel:18003569377", "tel:+49301234567;ext=89"}));
  Opener.Opened = QStringList{"tel:0123456"};
  WorkEdit(*Form)->clear();
  FaxEdit(*Form)->clear();
  // What cannot be read as a number is not dialled in part.
  for (const char *unreadable : {"(none)", "0123 456 (home)"}) {
    Dialogs.Shown.clear();
    MobileEdit(*Form)->setText(unreadable);
    BitBtn13(*Form)->click();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown[0].Text,
              QStringLiteral("\"%1\" cannot be dialled: it is not a telephone number as this "
                             "program reads one (digits, letters as on a telephone keypad, and an "
                             "extension after \"ext.\", \"x\" or \"#\").")
                  .arg(unreadable));
    EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
  }
  EXPECT_EQ(Opener.Opened, QStringList{"tel:0123456"});
  savedHome.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", savedHome);
  savedDirs.isEmpty() ? qunsetenv("XDG_DATA_DIRS") : qputenv("XDG_DATA_DIRS", savedDirs);
  Opener.Opened.clear();

  BitBtn16(*Form)->click();
  BitBtn11(*Form)->click();
  EXPECT_EQ(Opener.Opened, QStringList({"mailto:john@example.org", "http://example.org"}));

  // A web site goes through the link check as every link does: an address without
  // a scheme is a web address, one with a scheme other than http, https or mailto
  // is refused with a warning that names it.
  struct Site {
    const char *Typed;
    const char *Opened;  // nullptr: refused
    const char *Refused; // what the warning names
  } const sites[] = {
      {"www.example.org:8080/shop", "http://www.example.org:8080/shop", nullptr},
      {"HTTPS://example.org/a b", "https://example.org/a%20b", nullptr},
      {"localhost:8080", "http://localhost:8080", nullptr},
      {"file:///etc/passwd", nullptr, "\"file:\""},
      {"javascript:alert(1)", nullptr, "\"javascript:\""},
      {"FILE:/etc/passwd", nullptr, "\"file:\""},
      {"steam://run/1", nullptr, "\"steam:\""},
  };
  // Nothing takes an e-mail address: the e-mail program is named, not a browser.
  Opener.Reachable = false;
  Dialogs.Shown.clear();
  BitBtn16(*Form)->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Unable to access the default e-mail program.\rPlease try again later.");
  Opener.Reachable = true;
  for (const Site &site : sites) {
    SCOPED_TRACE(site.Typed);
    Opener.Opened.clear();
    Dialogs.Shown.clear();
    EditContactBut(*Form)->click();
    WebsiteEdit(*Form)->setText(site.Typed);
    NewContactBut(*Form)->click();
    BitBtn11(*Form)->click();
    if (site.Opened) {
      EXPECT_EQ(Opener.Opened, QStringList{site.Opened});
      EXPECT_TRUE(Dialogs.Shown.isEmpty());
    } else {
      EXPECT_TRUE(Opener.Opened.isEmpty());
      ASSERT_EQ(Dialogs.Shown.size(), 1);
      EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
      EXPECT_TRUE(Dialogs.Shown[0].Text.contains(site.Refused))
          << Dialogs.Shown[0].Text.toStdString();
    }
  }

  // This system has no automation service to reach the other program through:
  // said plainly, as information, and the program goes on.
  Dialogs.Shown.clear();
  BitBtn57(*Form)->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Outlook is not available on this system.");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Information);
  EXPECT_FALSE(Form->OutlookFound);
  OutLook_Checkbox(*Form)->setChecked(true);
  EXPECT_FALSE(Form->OutlookCalendarAccess);
  Form->OutlookCalendarAccess = true;
  OutLook_Checkbox(*Form)->setChecked(false);
  EXPECT_FALSE(Form->OutlookCalendarAccess);

  // The dialling codes.
  Form->Contacts().Label62Click();
  EXPECT_FALSE(DiallingPanel(*Form)->isHidden());
  EXPECT_EQ(DiallingByCodeBox(*Form)->count(), 221);
  EXPECT_EQ(DiallingByCountryBox(*Form)->itemText(0), "93 - Afghanistan");
  Form->Contacts().Label61Click();
  EXPECT_TRUE(DiallingPanel(*Form)->isHidden());
}

TEST_F(ContactsTest, FailedWriteKeepsTheContactBeingTyped) {
  ASSERT_TRUE(QFile::remove(Real("Data/CONTACTS.TXT")));
  ASSERT_TRUE(QDir().mkdir(Real("Data/CONTACTS.TXT")));
  Add("Mr", "Smith", "John", false);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
  EXPECT_EQ(NewContactBut(*Form)->text(), "Save Contact");
  EXPECT_EQ(SurnameEdit(*Form)->text(), "Smith");
  EXPECT_TRUE(Form->Contacts().ContactsTable().Records.empty());
  // Delete without a selected contact does nothing.
  DeleteContactBut(*Form)->click(); // Cancel of the addition
  Dialogs.Shown.clear();
  DeleteContactBut(*Form)->click();
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

namespace {
// A contacts file of 160, more than the 150 the page keeps, read by a real start.
class LongContactsFileTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    QByteArray bytes = "160\r\n\r\n";
    for (int i = 0; i < 160; ++i) {
      const QByteArray surname = "Surname" + QByteArray::number(1000 + i);
      bytes += Record({"Mr",
                       surname.constData(),
                       "First",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       i % 2 ? "1" : "0"});
    }
    Path = ResolvePath(Folder.Path() + "Data/CONTACTS.TXT");
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    Original = bytes;
    ASSERT_EQ(Create(), -1);
    Form->PageControl1->setCurrentIndex(TForm1::ContactsPage);
    Settle();
    AllBut(*Form)->click();
  }
  QString Path;
  QByteArray Original;
};

// The first 150 are shown; saving over the file would lose the other 10, so a
// deletion, an edit and an addition are each refused with a message that says so,
// and the file keeps all 160.
TEST_F(LongContactsFileTest, AFileOfMoreThan150IsNeverSavedOver) {
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("160 contacts, 10 more than the 150"))
      << Dialogs.Shown[0].Text.toStdString();
  EXPECT_EQ(ContactsListBox(*Form)->count(), 150);
  Dialogs.Shown.clear();

  ContactsListBox(*Form)->setCurrentRow(3);
  Dialogs.Answer(TMsgResult::Yes); // Delete Contact?
  DeleteContactBut(*Form)->click();
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_TRUE(Dialogs.Shown[1].Text.contains("The file holds 10 contacts past the 150"))
      << Dialogs.Shown[1].Text.toStdString();
  EXPECT_EQ(ReadAll(Path), Original);
  EXPECT_EQ(Form->Contacts().ContactsTable().Records.size(), 150u);
  EXPECT_EQ(ContactsListBox(*Form)->count(), 150);

  ContactsListBox(*Form)->setCurrentRow(5);
  EditContactBut(*Form)->click();
  SurnameEdit(*Form)->setText("Changed");
  NewContactBut(*Form)->click();
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains("10 contacts past the 150"));
  EXPECT_EQ(ReadAll(Path), Original);

  Dialogs.Shown.clear();
  DeleteContactBut(*Form)->click(); // Cancel the edit
  NewContactBut(*Form)->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Maximum of 150 Contacts reached!");
  EXPECT_EQ(ReadAll(Path), Original);
}
} // namespace

namespace {
// A stored filter other than Personal, Business or All presses no filter button
// and lists nothing at start. What works on the whole table before a filter is
// pressed must see the contacts the file holds: an added contact joins them,
// never takes their place, and the export lists them all.
class NoStoredFilterTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetKey("QZ2003.INI", "Prefs 2003", "Favourite Contact: ", "8");
  }
  static QByteArray Stored(int i) {
    const QByteArray surname = "Surname" + QByteArray::number(1000 + i);
    return Record({"Mr",    surname.constData(),
                   "First", "",
                   "",      "",
                   "",      "",
                   "",      "",
                   "",      "",
                   "",      "",
                   "",      "",
                   "",      "",
                   "",      "",
                   "1"});
  }
  // Starts on the Contacts page with a file of `count` contacts; returns the file.
  QByteArray Start(int count) {
    QByteArray bytes = QByteArray::number(count) + "\r\n\r\n";
    for (int i = 0; i < count; ++i)
      bytes += Stored(i);
    QFile file(Path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    Form.reset();
    Dialogs.Shown.clear();
    EXPECT_EQ(Create(), -1);
    Form->PageControl1->setCurrentIndex(TForm1::ContactsPage);
    Settle();
    EXPECT_EQ(ContactsListBox(*Form)->count(), 0);
    return bytes;
  }
  QString Path() const { return ResolvePath(Folder.Path() + "Data/CONTACTS.TXT"); }
};
} // namespace

TEST_F(NoStoredFilterTest, AContactAddedBeforeAFilterKeepsTheStoredOnes) {
  const QByteArray stored = Start(2);
  NewContactBut(*Form)->click();
  ASSERT_EQ(NewContactBut(*Form)->text(), "Save Contact");
  SurnameEdit(*Form)->setText("Zed");
  ChristianNameEdit(*Form)->setText("Zoe");
  PersonalRad1(*Form)->setChecked(true);
  NewContactBut(*Form)->click();
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(ReadAll(Path()),
            "3" + stored.mid(1) + Record({"", "Zed", "Zoe", "", "", "", "", "", "", "", "",
                                          "", "",    "",    "", "", "", "", "", "", "0"}));

  // A file of more than the page keeps: the count is checked and the file stays
  // whole.
  const QByteArray full = Start(160);
  NewContactBut(*Form)->click();
  EXPECT_EQ(NewContactBut(*Form)->text(), "New Contact");
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(Dialogs.Shown.last().Text, "Maximum of 150 Contacts reached!");
  EXPECT_EQ(ReadAll(Path()), full);
}

TEST_F(NoStoredFilterTest, TheExportBeforeAFilterListsTheStoredContacts) {
  Start(2);
  Dialogs.Answer(TMsgResult::Cancel);
  BitBtn20(*Form)->click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Veltrano 2008 Contacts successfully saved!"));
  const QByteArray exported = ReadAll(ResolvePath(Folder.Path() + "DIAGNOSTICS/CONTACTS.TXT"));
  EXPECT_TRUE(exported.startsWith("Mr First Surname1000\r\n")) << exported.left(40).toStdString();
  EXPECT_TRUE(exported.contains("\r\nMr First Surname1001\r\n"));
}
