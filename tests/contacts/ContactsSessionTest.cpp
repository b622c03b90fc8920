// A seeded random session on the Contacts page: filters, rows clicked, contacts
// added, edited and deleted (each saved or cancelled, each delete confirmed or
// not) and the window restarted, in any order, from a file of none, a few, nearly
// 150 or more than 150 contacts. After every step Data\CONTACTS.TXT must hold
// exactly the contacts the user's steps leave: nothing lost that was not deleted,
// nothing changed that was not edited.
//
// VELTRANO_SESSION_SEED repeats a session; the seed is printed on failure.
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

class ContactsSession : public WindowFixture {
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
        stored[k] = MakeContactField(r[k]);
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

  void Forget(const TContactRecord &record) {
    const auto at = std::find(Expected.begin(), Expected.end(), record);
    if (at == Expected.end())
      ADD_FAILURE() << "the page showed a contact the file never held";
    else
      Expected.erase(at);
  }

  void Fill() {
    const auto edits = ContactEdits(*Form);
    const int changes = 1 + int(Random() % 4);
    for (int c = 0; c < changes; ++c)
      edits[Random() % edits.size()]->setText(Text(300));
    if (Random() % 3 == 0)
      MemoEdit(*Form)->setPlainText(Text(10) + (Random() % 2 ? "\nsecond line" : ""));
    if (Random() % 3 == 0)
      (Random() % 2 ? PersonalRad1(*Form) : Businessrad1(*Form))->setChecked(true);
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
        if (f.EditState() == TContactsPage::TContactsState::Adding)
          Fill();
      }
      break;
    case 4:
      if (viewing && f.SelectedContact()) {
        Log("Edit " + f.SelectedContact()->Fields[cfSurname]);
        Editing = *f.SelectedContact();
        EditContactBut(*Form)->click();
        Fill();
      }
      break;
    case 5:
      if (!viewing) {
        const bool adding = f.EditState() == TContactsPage::TContactsState::Adding;
        const TContactRecord typed = f.ContactFromFields();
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
  bool FileHoldsMore = false;
  std::deque<QString> Steps;
};

TEST_F(ContactsSession, TheFileHoldsWhatTheUserLeft) {
  const unsigned seed = SessionSeed();
  SCOPED_TRACE("VELTRANO_SESSION_SEED=" + std::to_string(seed));
  Random.seed(seed);
  NotTheFirstStart();
  const int counts[] = {0, 12, 148, 156};
  const int count = counts[Random() % 4];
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
} // namespace
