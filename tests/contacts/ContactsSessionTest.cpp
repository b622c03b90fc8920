// A seeded random session on the Contacts page: filters, rows clicked, contacts
// added, edited and deleted (each saved or cancelled, each delete confirmed or
// not) and the window restarted, in any order, from a file of none, a few, nearly
// 150 or more than 150 contacts. After every step Data\CONTACTS.TXT must hold
// exactly the contacts the user's steps leave: nothing lost that was not deleted,
// nothing changed that was not edited. What the file must hold is the test's own
// model: the contacts it wrote at the start and what it typed since, kept as the
// file keeps a field (one line, at most 255 characters), never read back from the
// page. Each seed of the fixed list is a session of its own (SessionSeed.h).
#include "support/WindowFixture.h"

#include "organiser/Contacts.h"
#include "organiser/ContactsPage.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"
#include "support/OrganiserPageControls.h"
#include "support/SessionSeed.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <deque>
#include <random>

using namespace ContactsControls;

namespace {
constexpr int kSteps = 500;

class TRandomDialogs : public TDialogs {
public:
  explicit TRandomDialogs(std::mt19937 &random) : Random(random), Previous(&CurrentDialogs()) {
    SetDialogs(this);
  }
  ~TRandomDialogs() override { SetDialogs(Previous); }
  TMsgResult Show(const TMessage &message) override {
    Last = message.Text;
    if (message.Buttons == TMsgButtons::YesNo) {
      LastAnswer = Random() % 2 ? TMsgResult::Yes : TMsgResult::No;
      return LastAnswer;
    }
    return message.Buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Cancel;
  }
  QString Last;
  TMsgResult LastAnswer = TMsgResult::No;

private:
  std::mt19937 &Random;
  TDialogs *Previous;
};

using TContacts = std::vector<TContactRecord>;

bool Before(const TContactRecord &a, const TContactRecord &b) {
  return a.Fields < b.Fields;
}

// Fields 0..18 by the boxes the user types them into.
const char *const kFieldBoxes[19] = {
    "TitleEdit",     "SurnameEdit",  "ChristianNameEdit", "CompanyEdit",  "JobTitleEdit",
    "WebsiteEdit",   "Address1Edit", "Address2Edit",      "Address3Edit", "Address4Edit",
    "Address5Edit",  "Address6Edit", "HomeEdit",          "MobileEdit",   "WorkEdit",
    "ExtensionEdit", "FaxEdit",      "EMail1Edit",        "EMail2Edit"};

// A typed text as the file keeps it: a field is one line, so a line break is a
// blank, and it holds at most 255 characters.
QString AsStored(QString typed) {
  typed.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return typed.left(255);
}

class ContactsSession : public WindowFixture, public ::testing::WithParamInterface<unsigned> {
protected:
  QString Path() const { return ResolvePath(Folder.Path() + "Data/CONTACTS.TXT"); }

  QString Text(int length) {
    const char *words[] = {"Smith",    "adams", "O'Brien", "Zoë",       "Ng",
                           "van Dyke", "",      "Åsa",     "12 High St"};
    QString text = words[Random() % 9];
    if (length > 0 && Random() % 3 == 0)
      text += QString(int(Random() % length), QLatin1Char('x'));
    return text;
  }

  // A file the session starts from: the count line, then whole contacts.
  void WriteStartFile(int count) {
    TContactTable table;
    for (int i = 0; i < count; ++i) {
      TContactRecord r;
      for (int k = 0; k < cfType; ++k)
        r[k] = Random() % 2 ? Text(20) : QString();
      r[cfSurname] = "S" + QString::number(i) + Text(0);
      r[cfType] = Random() % 2 ? "1" : "0";
      table.Records.push_back(r);
    }
    QStringList lines{QString::number(count), QString()};
    for (const TContactRecord &r : table.Records) {
      for (const QString &field : r.Fields)
        lines << MakeContactField(field);
      lines << QString();
    }
    ASSERT_TRUE(WriteTextLines(Path(), lines));
    for (const TContactRecord &r : table.Records) {
      TContactRecord stored;
      for (int k = 0; k < kContactFieldCount; ++k)
        stored[k] = AsStored(r[k]);
      Expected.push_back(stored);
    }
    FileHoldsMore = count > kMaxContacts;
  }

  void Start() {
    ASSERT_EQ(Create(), -1);
    Form->PageControl1->setCurrentIndex(TForm1::ContactsPage);
    Settle();
    AllBut(*Form)->click();
  }

  // The file's contacts in a fixed order, all of them (past 150 too).
  TContacts OnDisk() {
    QStringList lines;
    EXPECT_TRUE(ReadTextLines(Path(), lines));
    TContacts records;
    for (qsizetype at = 2; at + kContactFieldCount <= lines.size(); at += kContactFieldCount + 1) {
      TContactRecord r;
      for (int k = 0; k < kContactFieldCount; ++k)
        r[k] = lines[at + k];
      records.push_back(r);
    }
    std::sort(records.begin(), records.end(), Before);
    return records;
  }

  void Log(const QString &step) {
    Steps.push_back(step);
    if (Steps.size() > 25)
      Steps.pop_front();
  }
  std::string Trail() const {
    std::string text;
    for (const QString &s : Steps)
      text += "\n  " + s.toStdString();
    return text;
  }

  // The model's contact that the page shows as selected; a failure when the
  // model holds no such contact.
  TContactRecord Known(const TContactRecord &shown) {
    const auto at = std::find(Expected.begin(), Expected.end(), shown);
    if (at == Expected.end()) {
      ADD_FAILURE() << "the page showed a contact the file never held";
      return shown;
    }
    return *at;
  }
  void Forget(const TContactRecord &record) {
    const auto at = std::find(Expected.begin(), Expected.end(), record);
    if (at == Expected.end())
      ADD_FAILURE() << "the page showed a contact the file never held";
    else
      Expected.erase(at);
  }

  // Types into the boxes as a user does, and keeps in Typed what the file must
  // then hold. A new contact's type is always chosen.
  void Fill(bool adding) {
    const int changes = 1 + int(Random() % 4);
    for (int c = 0; c < changes; ++c) {
      const int field = int(Random() % 19);
      const QString text = Text(300);
      Form->findChild<QLineEdit *>(kFieldBoxes[field])->setText(text);
      Typed[field] = AsStored(text);
    }
    if (Random() % 3 == 0) {
      const QString text = Text(10) + (Random() % 2 ? "\nsecond line" : "");
      MemoEdit(*Form)->setPlainText(text);
      Typed[cfComments] = AsStored(text);
    }
    if (adding || Random() % 3 == 0) {
      const bool personal = Random() % 2;
      (personal ? PersonalRad1(*Form) : Businessrad1(*Form))->click();
      Typed[cfType] = personal ? "0" : "1";
    }
  }

  void Step() {
    TContactsPage &f = Form->Contacts();
    const bool viewing = f.EditState() == TContactsPage::TContactsState::Viewing;
    switch (Random() % 9) {
    case 0: {
      QToolButton *filters[] = {PersonalBut(*Form), BusinessBut(*Form), AllBut(*Form)};
      const int which = int(Random() % 3);
      Log("filter " + QString::number(which));
      filters[which]->click();
      break;
    }
    case 1:
    case 2:
      if (viewing && ContactsListBox(*Form)->count() > 0) {
        const int row = int(Random() % ContactsListBox(*Form)->count());
        Log("row " + QString::number(row));
        ContactsListBox(*Form)->setCurrentRow(row);
      }
      break;
    case 3:
      if (viewing) {
        Log("New");
        NewContactBut(*Form)->click();
        if (f.EditState() == TContactsPage::TContactsState::Adding) {
          Typed = TContactRecord{};
          Fill(true);
        }
      }
      break;
    case 4:
      if (viewing && f.SelectedContact()) {
        Log("Edit " + f.SelectedContact()->Fields[cfSurname]);
        Editing = Known(*f.SelectedContact());
        Typed = Editing;
        EditContactBut(*Form)->click();
        Fill(false);
      }
      break;
    case 5:
      if (!viewing) {
        const bool adding = f.EditState() == TContactsPage::TContactsState::Adding;
        const TContactRecord typed = Typed;
        Log("Save");
        NewContactBut(*Form)->click();
        if (f.EditState() == TContactsPage::TContactsState::Viewing && !FileHoldsMore) {
          if (!adding)
            Forget(Editing);
          Expected.push_back(typed);
        }
      }
      break;
    case 6:
      if (!viewing) {
        Log("Cancel");
        f.DeleteContactButClick();
      }
      break;
    case 7:
      if (viewing && f.SelectedContact()) {
        const TContactRecord chosen = *f.SelectedContact();
        Log("Delete " + chosen[cfSurname]);
        Answers->LastAnswer = TMsgResult::No;
        DeleteContactBut(*Form)->click();
        if (Answers->LastAnswer == TMsgResult::Yes && !FileHoldsMore)
          Forget(chosen);
      }
      break;
    case 8:
      if (Random() % 8 == 0) {
        Log("restart");
        Form.reset();
        Start();
      }
      break;
    }
  }

  std::mt19937 Random;
  std::unique_ptr<TRandomDialogs> Answers;
  TContacts Expected;
  TContactRecord Editing;
  TContactRecord Typed; // the contact being typed, as the file must keep it
  bool FileHoldsMore = false;
  std::deque<QString> Steps;
};

TEST_P(ContactsSession, TheFileHoldsWhatTheUserLeft) {
  const unsigned seed = GetParam();
  SCOPED_TRACE(SessionSeedTrace(seed));
  Random.seed(seed);
  NotTheFirstStart();
  // The fixed seeds start from each of the four files.
  const int counts[] = {0, 12, 148, 156};
  const int count = counts[seed % 4];
  WriteStartFile(count);
  Answers = std::make_unique<TRandomDialogs>(Random);
  Start();
  ASSERT_FALSE(HasFatalFailure());
  for (int step = 1; step <= kSteps; ++step) {
    Step();
    ASSERT_FALSE(HasFatalFailure()) << "start count " << count << ", step " << step << Trail();
    TContacts expected = Expected;
    std::sort(expected.begin(), expected.end(), Before);
    const TContacts disk = OnDisk();
    ASSERT_EQ(disk.size(), expected.size())
        << "start count " << count << ", step " << step
        << "\nlast message: " << Answers->Last.toStdString() << Trail();
    ASSERT_TRUE(disk == expected) << "start count " << count << ", step " << step << Trail();
  }
  Answers.reset();
}
INSTANTIATE_TEST_SUITE_P(Seeds, ContactsSession, ::testing::ValuesIn(SessionSeeds()));
} // namespace
