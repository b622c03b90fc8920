// Random sessions of the On This Day page on the real main window: the day and
// month steps, "Today", dates typed into the picker and stepped by its arrows, the
// shown date moved on the Calendar page, the day's text typed and cleared, Undo,
// Save and Restore, the question about unsaved text with its three answers, and
// the quotation editor's moves, New, typing, Save and Delete.
//
// The test keeps its own model: the date shown, the text the box must show, what
// Undo brings back, what each day file and its backup must hold, and the
// quotation records with the one the editor shows. After every step it compares
// the page with the model, and the files with it: only the day saved (its text
// and backup) or the quotations file written may have changed. At the session's
// end the window starts again and every saved day and every quotation reads back
// from the files. Each seed of the fixed list is a session of its own
// (SessionSeed.h).
#include "calendar/OnThisDayFiles.h"
#include "calendar/QuotesRecord.h"
#include "calendar/ShownDate.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "support/RecordingSound.h"
#include "support/SessionSeed.h"
#include "support/SessionSteps.h"
#include "support/TestFiles.h"
#include "support/WindowFixture.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDirIterator>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

namespace {

constexpr int kSteps = 200;
const QDate kFirst(1753, 1, 1), kLast(2150, 12, 31);
void Key(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString &text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(widget, &press);
}
// Types the characters of text one key at a time where the caret stands.
void Type(QWidget *widget, const QString &text) {
  for (const QChar c : text)
    Key(widget, c.isLetter() ? Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A')) : Qt::Key_Space,
        Qt::NoModifier, QString(c));
} // The up or down arrow on the picker's part (0 day, 1 month, 2 year) with the
// The text box's text for a day file's bytes: its lines, whatever ends them.
QString MemoOf(const QByteArray &bytes) {
  QString text = Cp1252Decode(bytes);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
  if (text.endsWith('\n'))
    text.chop(1);
  return text;
}
// A day file's bytes for the box's text: each line ended by CR LF.
QByteArray FileOf(const QString &memo) {
  if (memo.isEmpty())
    return {};
  QByteArray bytes;
  for (const QString &line : memo.split('\n'))
    bytes += Cp1252Encode(line) + "\r\n";
  return bytes;
}

// What identifies a file's version: a whole-file write gives a new inode.
struct TStamp {
  qint64 Size, Inode, Nanos;
  bool operator==(const TStamp &) const = default;
};
std::map<QString, TStamp> Stamps(const QString &folder) {
  std::map<QString, TStamp> stamps;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
      stamps[path] = {qint64(st.st_size), qint64(st.st_ino),
                      qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
  return stamps;
}

bool SameTexts(const TQuotationTexts &a, const TQuotationTexts &b) {
  return a.Text == b.Text && a.Author == b.Author && a.Category == b.Category;
}
std::string Describe(const TQuotationTexts &t) {
  return ("\"" + t.Text + "\" / " + t.Author + " / " + t.Category).toStdString();
}
// A field as the file keeps it: cut to its length.
TQuotationTexts Stored(TQuotationTexts texts) {
  texts.Text.truncate(TQuotationRecord::kMaxLength);
  texts.Author.truncate(TQuotationRecord::kMaxLength);
  texts.Category.truncate(TQuotationRecord::kMaxLength);
  return texts;
}

class OnThisDaySession : public WindowFixture, public ::testing::WithParamInterface<unsigned> {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    Random.seed(GetParam());
    ASSERT_NO_FATAL_FAILURE(NotTheFirstStart());
    ASSERT_NO_FATAL_FAILURE(Start());
    // The model starts from the files as the start left them.
    Quotes = DiskQuotes();
    ASSERT_GT(Quotes.size(), 2u);
    // The start shows a random quotation: the session begins on the first.
    Control<QToolButton>("FirstQuoteButton")->click();
    Current = 0;
    Editor = Quotes[0];
    Position = QStringLiteral("1/%1").arg(Quotes.size());
    Date = BoxDate = Today;
    Memo = DayMemo(Date);
    Clean = Memo;
    Files = Stamps(Folder.Path());
  }

  // Starts the window and shows the page with its quotation editor.
  void Start() {
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    Form->PageControl1->setCurrentIndex(TForm1::OnThisDayPage);
    Settle();
    if (!Control<QToolButton>("QuoteBut")->isChecked())
      Control<QToolButton>("QuoteBut")->click();
  }

  template <class T> T *Control(const char *name) const {
    return PageControl<T>(*Form, TForm1::OnThisDayPage, name);
  }
  QDateEdit *Picker() const { return Control<QDateEdit>("OnThisDayPicker"); }
  QPlainTextEdit *Memo1() const { return Control<QPlainTextEdit>("Memo1"); }
  bool OnPage() const { return Form->PageControl1->currentIndex() == TForm1::OnThisDayPage; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }

  QString DayFile(const QDate &date) const {
    return ResolvePath(Form->ProgramFolder +
                       OnThisDayRelativeBase(date.day(), date.month(), date.year()) + ".TXT");
  }
  QString BackupFile(const QDate &date) const {
    return OnThisDayBackupFile(Form->ProgramFolder +
                               OnThisDayRelativeBase(date.day(), date.month(), date.year()));
  }
  QString QuotesPath() const { return ResolvePath(Form->ProgramFolder + "Data\\QUOTES.DAT"); }

  // The bytes the day's file must hold: what the session saved, else what it held
  // at the start (no step but a Save or Restore of that day may change it).
  QByteArray &DayBytes(const QDate &date) {
    const QString file = DayFile(date);
    auto known = Disk.find(file);
    if (known == Disk.end())
      known = Disk.emplace(file, ReadAll(file)).first;
    return known->second;
  }
  QString DayMemo(const QDate &date) { return MemoOf(DayBytes(date)); }

  std::vector<TQuotationTexts> DiskQuotes() const {
    const QByteArray bytes = ReadAll(QuotesPath());
    std::vector<TQuotationTexts> records;
    for (qsizetype at = 0; at + TQuotationRecord::kSize <= bytes.size();
         at += TQuotationRecord::kSize) {
      TQuotationRecord record;
      record.SetBytes(bytes.mid(at, TQuotationRecord::kSize));
      records.push_back(QuotationTextsOf(record));
    }
    return records;
  }

  // A date the session jumps to: the calendar's ends, a leap day, a month's end,
  // or any day of the calendar; now and then one outside it.
  QDate RandomDate() {
    static const QDate anchors[] = {QDate(1753, 1, 1),   QDate(1753, 1, 31), QDate(2000, 2, 29),
                                    QDate(2024, 2, 29),  QDate(2023, 2, 28), QDate(2023, 3, 1),
                                    QDate(2024, 12, 31), QDate(2150, 12, 1), QDate(2150, 12, 31)};
    switch (Pick(5)) {
    case 0:
    case 1:
      return anchors[Pick(int(std::size(anchors)))];
    case 2:
      return Pick(2) ? QDate(1700 + Pick(53), 1 + Pick(12), 1 + Pick(28))
                     : QDate(2151 + Pick(50), 1 + Pick(12), 1 + Pick(28));
    default:
      return kFirst.addDays(Pick(int(kFirst.daysTo(kLast)) + 1));
    }
  }

  // A new date on the page: the page loads that day's file, and the box's undo is
  // gone. Unsaved text is asked about first (AskBeforeLoad); a day of the same day
  // file keeps it, with its undo.
  void Load(const QDate &date) {
    Date = date;
    if (Memo != Clean && DayFile(date) == DayFile(BoxDate))
      return;
    BoxDate = date;
    Memo = DayMemo(Date);
    Clean = Memo;
    Undo.clear();
  }

  // Save's rule: the text goes to the day it was loaded for (the Calendar page may
  // have moved the date since), and the text before the first Save since the
  // last Restore is kept.
  void SaveModel() {
    QByteArray &bytes = DayBytes(BoxDate);
    if (!Backups.contains(DayFile(BoxDate)))
      Backups[DayFile(BoxDate)] = bytes;
    bytes = FileOf(Memo);
    Saved[DayFile(BoxDate)] = BoxDate;
    Clean = Memo;
    MayChange = {DayFile(BoxDate), BackupFile(BoxDate)};
  }

  // Before a step shows another day's text, text typed and not saved is asked
  // about: Yes saves it to the day it was typed for, No lets it go, Cancel keeps
  // it and the step moves nothing (false). The same day file asks nothing.
  bool AskBeforeLoad(const QDate &to) {
    if (Memo == Clean || DayFile(to) == DayFile(BoxDate))
      return true;
    const int answer = Pick(3);
    static const char *const logs[] = {" (save: yes)", " (save: no)", " (save: cancel)"};
    Log += logs[answer];
    Dialogs.Answer(answer == 0   ? TMsgResult::Yes
                   : answer == 1 ? TMsgResult::No
                                 : TMsgResult::Cancel);
    ExpectedMessage = "Save On This Day changes?";
    if (answer == 0)
      SaveModel();
    return answer != 2;
  }

  // --- The user's steps, each with its rule on the model ---

  void PageStep() {
    switch (Pick(14)) {
    case 0: { // "-D", "+D"
      const bool up = Pick(2);
      Log += up ? " +D" : " -D";
      // Held at the calendar's ends, the step shows the same day again.
      const QDate to = std::clamp(Date.addDays(up ? 1 : -1), kFirst, kLast);
      const bool goes = AskBeforeLoad(to);
      Control<QToolButton>(up ? "SpeedButton8" : "SpeedButton7")->click();
      if (goes)
        Load(to);
      break;
    }
    case 1: { // "-M", "+M"
      const bool up = Pick(2);
      Log += up ? " +M" : " -M";
      const QDate month = QDate(Date.year(), Date.month(), 1).addMonths(up ? 1 : -1);
      const QDate to =
          month < kFirst || month > kLast ? Date : Cut(month.year(), month.month(), Date.day());
      const bool goes = AskBeforeLoad(to);
      Control<QToolButton>(up ? "SpeedButton9" : "SpeedButton6")->click();
      if (goes)
        Load(to);
      break;
    }
    case 2: { // "Today"
      Log += " Today";
      const bool goes = AskBeforeLoad(Today);
      Control<QPushButton>("Button13")->click();
      if (goes)
        Load(Today);
      break;
    }
    case 3: { // a date typed into the picker; Enter loads the day the picker then
              // shows, which stays as it was for a date outside the calendar
      const QDate typed = RandomDate();
      Log += " type " + typed.toString(Qt::ISODate);
      const QDate to = typed >= kFirst && typed <= kLast ? typed : Date;
      const bool goes = AskBeforeLoad(to);
      TypeAndEnter(Picker(), Picker()->locale().toString(typed, Picker()->displayFormat()));
      if (goes)
        Load(to);
      break;
    }
    case 4: { // the picker's arrows: the day held in its month, the month in its year
      const int part = Pick(3), step = Pick(2) ? 1 : -1;
      Log += QStringLiteral(" picker %1 %2").arg(QChar("dmy"[part])).arg(step);
      const QDate to = part == 0 ? QDate(Date.year(), Date.month(),
                                         std::clamp(Date.day() + step, 1, Date.daysInMonth()))
                       : part == 1
                           ? Cut(Date.year(), std::clamp(Date.month() + step, 1, 12), Date.day())
                           : Cut(Date.year() + step, Date.month(), Date.day());
      // An arrow held at its part's end changes nothing, so nothing is loaded.
      const bool loads = to != Date && to >= kFirst && to <= kLast && AskBeforeLoad(to);
      StepPart(Picker(), part, step);
      if (loads)
        Load(to);
      break;
    }
    case 5:
    case 6: { // a word typed at the text's start: one edit that Undo takes back
      static const char *const words[] = {"Born ", "died ", "café ", "x", "War ends "};
      const QString word = QString::fromUtf8(words[Pick(int(std::size(words)))]);
      Log += " text \"" + word + "\"";
      Memo1()->setFocus();
      Key(Memo1(), Qt::Key_Home, Qt::ControlModifier);
      Type(Memo1(), word);
      Undo.push_back(Memo);
      Memo = word + Memo;
      break;
    }
    case 7: // the whole text selected and deleted
      Log += " clear";
      Key(Memo1(), Qt::Key_A, Qt::ControlModifier);
      Key(Memo1(), Qt::Key_Delete);
      if (!Memo.isEmpty()) {
        Undo.push_back(Memo);
        Memo.clear();
      }
      break;
    case 8: // Undo
      Log += " Undo";
      Control<QToolButton>("ToolButton26")->click();
      if (!Undo.empty()) {
        Memo = Undo.back();
        Undo.pop_back();
      }
      break;
    case 9: { // Save: the text before the first Save since the last Restore is kept
      Log += " Save";
      Control<QToolButton>("ToolButton19")->click();
      SaveModel();
      break;
    }
    case 10: { // Restore: the backup takes the day file's place and is shown
      Log += " Restore";
      Control<QToolButton>("ToolButton27")->click();
      const auto backup = Backups.find(DayFile(Date));
      if (backup == Backups.end()) {
        ExpectedMessage = "No On This Day record to restore!";
        break;
      }
      DayBytes(Date) = backup->second;
      Backups.erase(backup);
      Memo = DayMemo(Date);
      Clean = Memo;
      Undo.clear();
      MayChange = {DayFile(Date), BackupFile(Date)};
      break;
    }
    case 11:
    case 12:
      QuotationStep();
      break;
    default:
      Log += " to Calendar";
      Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
      Settle();
    }
  }

  // On the Calendar page the shown date moves; the On This Day page loads the day
  // when it is shown again.
  void CalendarStep() {
    using namespace CalendarControls;
    switch (Pick(3)) {
    case 0:
    case 1: {
      const bool up = Pick(2);
      Log += up ? " calendar +D" : " calendar -D";
      (up ? SpeedButton1(*Form) : DayLessButton(*Form))->click();
      Date = std::clamp(Date.addDays(up ? 1 : -1), kFirst, kLast);
      break;
    }
    default:
      Log += " to On This Day";
      // Cancel keeps the Calendar page on show.
      const bool goes = AskBeforeLoad(Date);
      Form->PageControl1->setCurrentIndex(TForm1::OnThisDayPage);
      Settle();
      if (goes)
        Load(Date);
    }
  }

  void ShowRecord(int index) {
    Current = index;
    Editor = Quotes[std::size_t(index)];
    Position = QStringLiteral("%1/%2").arg(index + 1).arg(Quotes.size());
  }

  void QuotationStep() {
    const int count = int(Quotes.size());
    switch (Pick(7)) {
    case 0: { // the moves: they stop silently at the ends
      static const char *const moves[] = {"FirstQuoteButton", "PriorQuoteButton", "NextQuoteButton",
                                          "LastQuoteButton"};
      const int move = Pick(4);
      Log += QStringLiteral(" %1").arg(moves[move]);
      Control<QToolButton>(moves[move])->click();
      const int to = move == 0 ? 0 : move == 1 ? Current - 1 : move == 2 ? Current + 1 : count - 1;
      if (to >= 0 && to < count) {
        ShowRecord(to);
        Pending = false;
      }
      break;
    }
    case 1: // "New": an empty editor; Delete and Insert wait for the Save
      Log += " New";
      Control<QPushButton>("Button18")->click();
      if (!NewMode) {
        Editor = {};
        Pending = NewMode = true;
      }
      break;
    case 2:
    case 3: { // a word typed at the end of one of the editor's boxes
      const int box = Pick(3);
      const QString word = QStringList{"wit", "Plato", "Ada", "é"}[Pick(4)];
      Log += QStringLiteral(" quote type %1 \"%2\"").arg(box).arg(word);
      QString &field = box == 0 ? Editor.Text : box == 1 ? Editor.Author : Editor.Category;
      if (field.size() > 200)
        break;
      QWidget *widget = box == 0   ? static_cast<QWidget *>(Control<QPlainTextEdit>("Memo3"))
                        : box == 1 ? static_cast<QWidget *>(Control<QLineEdit>("AuthorEdit"))
                                   : static_cast<QWidget *>(Control<QLineEdit>("CategoryEdit"));
      widget->setFocus();
      Key(widget, Qt::Key_End, box == 0 ? Qt::ControlModifier : Qt::NoModifier);
      Type(widget, word);
      field += word;
      break;
    }
    case 4:
    case 5: { // Save: a new quotation is appended once, else the shown one rewritten
      Log += " quote Save";
      Control<QPushButton>("Button20")->click();
      if (Pending) {
        Quotes.push_back(Stored(Editor));
        Current = int(Quotes.size()) - 1;
      } else {
        Quotes[std::size_t(Current)] = Stored(Editor);
      }
      Pending = NewMode = false;
      Position = QStringLiteral("%1/%2").arg(Current + 1).arg(Quotes.size());
      MayChange = {QuotesPath()};
      break;
    }
    default: { // Delete: only a clear Yes deletes; the follower takes the place
      const bool yes = Pick(2);
      Log += yes ? " quote Delete yes" : " quote Delete no";
      if (NewMode) { // the button waits for the Save after New
        Control<QPushButton>("Button6")->click();
        break;
      }
      Dialogs.Answer(yes ? TMsgResult::Yes : TMsgResult::No);
      Control<QPushButton>("Button6")->click();
      ExpectedMessage = "Are you sure you want to delete this quotation?";
      if (!yes)
        break;
      Quotes.erase(Quotes.begin() + Current);
      ShowRecord(std::min(Current, int(Quotes.size()) - 1));
      MayChange = {QuotesPath()};
    }
    }
  }

  // --- Checks ---

  void CheckPage() {
    // The main picker follows the page's date at once; the day view's date is the
    // one its last refresh showed, which this page does not run.
    ASSERT_EQ(Iso(CalendarControls::DateTimePicker1(*Form)->date()), Iso(Date));
    if (!OnPage()) {
      ASSERT_EQ(Iso(Form->ShownDate().Date()), Iso(Date));
      return;
    }
    ASSERT_EQ(Iso(Picker()->date()), Iso(Date));
    ASSERT_EQ(Memo1()->toPlainText().toStdString(), Memo.toStdString());
    const TQuotationTexts shown{Control<QPlainTextEdit>("Memo3")->toPlainText(),
                                Control<QLineEdit>("AuthorEdit")->text(),
                                Control<QLineEdit>("CategoryEdit")->text()};
    ASSERT_TRUE(SameTexts(shown, Editor))
        << Describe(shown) << " is not " << Describe(Editor) << " at " << Position.toStdString()
        << " shown as " << Control<QLabel>("Label333")->text().toStdString() << ", file records "
        << DiskQuotes().size();
    ASSERT_EQ(Control<QLabel>("Label333")->text().toStdString(), Position.toStdString());
  }

  // Only the files the step may write have changed, and those hold the model.
  void CheckFiles() {
    const std::map<QString, TStamp> now = Stamps(Folder.Path());
    std::vector<QString> changed;
    for (const auto &[path, stamp] : now) {
      const auto before = Files.find(path);
      if (before == Files.end() || !(before->second == stamp))
        changed.push_back(path);
    }
    for (const auto &[path, stamp] : Files)
      if (!now.contains(path))
        changed.push_back(path);
    for (const QString &path : changed) {
      ASSERT_TRUE(std::find(MayChange.begin(), MayChange.end(), path) != MayChange.end())
          << path.toStdString() << " changed";
    }
    Files = now;
    for (const QString &path : MayChange) {
      if (path == QuotesPath()) {
        ASSERT_NO_FATAL_FAILURE(CheckQuotesFile());
        continue;
      }
      const auto day = Disk.find(path);
      if (day != Disk.end()) {
        ASSERT_EQ(ReadAll(path, "(missing)").toStdString(), day->second.toStdString())
            << path.toStdString();
      }
      if (path.endsWith(".BAK")) {
        const QString dayFile = path.left(path.size() - 4) + ".TXT";
        const auto backup = Backups.find(dayFile);
        ASSERT_EQ(ReadAll(path, "(missing)").toStdString(),
                  backup == Backups.end() ? "(missing)" : backup->second.toStdString())
            << path.toStdString();
      }
    }
  }

  void CheckQuotesFile() {
    const std::vector<TQuotationTexts> disk = DiskQuotes();
    ASSERT_EQ(disk.size(), Quotes.size());
    for (std::size_t i = 0; i < disk.size(); ++i) {
      ASSERT_TRUE(SameTexts(disk[i], Quotes[i]))
          << "record " << i << ": " << Describe(disk[i]) << " is not " << Describe(Quotes[i]);
    }
  }

  std::mt19937 Random;
  TRecordingSoundPlayer Sound;
  // Saturday 2 March 2024 (the fixture's clock at home).
  const QDate Today{2024, 3, 2};
  // The model: the date shown, the box's text and the texts Undo brings back
  // (newest last), each day file's bytes as the session knows them and each
  // backup's, the days saved, the quotations and the editor.
  QDate Date;
  // The day whose text the box holds (the Calendar page moves Date without
  // loading it).
  QDate BoxDate;
  QString Memo;
  // The box's text when its day was loaded, saved or restored: the box holds
  // unsaved text while Memo differs from it.
  QString Clean;
  std::vector<QString> Undo;
  std::map<QString, QByteArray> Disk, Backups;
  std::map<QString, QDate> Saved;
  std::vector<TQuotationTexts> Quotes;
  TQuotationTexts Editor;
  int Current = 0;
  // "New" pressed and no Save since (New and Delete wait for it), and whether the
  // next Save appends (a move shows a record and so ends that).
  bool NewMode = false, Pending = false;
  QString Position;
  // What the step may show and write.
  QString ExpectedMessage;
  std::vector<QString> MayChange;
  std::map<QString, TStamp> Files;
  QString Log;
};

} // namespace

TEST_P(OnThisDaySession, EveryPathShowsAndKeepsTheDaysText) {
  SCOPED_TRACE(SessionSeedTrace(GetParam()));
  ASSERT_NO_FATAL_FAILURE(CheckPage());
  TSessionTrail trail;
  const auto where = [&](int step) { return trail.Where(step); };
  for (int step = 1; step <= kSteps; ++step) {
    Log.clear();
    ExpectedMessage.clear();
    MayChange.clear();
    Dialogs.Shown.clear();
    if (OnPage())
      PageStep();
    else
      CalendarStep();
    trail.Add(step, Log);
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    CheckPage();
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    CheckFiles();
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    QStringList messages;
    for (const auto &shown : Dialogs.Shown)
      messages << shown.Text;
    ASSERT_EQ(messages.join(" | ").toStdString(), ExpectedMessage.toStdString()) << where(step);
  }

  // A new start reads every saved day and every quotation back from the files.
  Form.reset();
  Dialogs.Shown.clear();
  ASSERT_NO_FATAL_FAILURE(Start());
  for (const auto &[file, date] : Saved) {
    TypeAndEnter(Picker(), Picker()->locale().toString(date, Picker()->displayFormat()));
    EXPECT_EQ(Memo1()->toPlainText().toStdString(), DayMemo(date).toStdString()) << Iso(date);
  }
  ASSERT_NO_FATAL_FAILURE(CheckQuotesFile());
  Control<QToolButton>("LastQuoteButton")->click();
  const TQuotationTexts last{Control<QPlainTextEdit>("Memo3")->toPlainText(),
                             Control<QLineEdit>("AuthorEdit")->text(),
                             Control<QLineEdit>("CategoryEdit")->text()};
  EXPECT_TRUE(SameTexts(last, Quotes.back())) << Describe(last);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, OnThisDaySession, ::testing::ValuesIn(SessionSeeds()),
                         [](const ::testing::TestParamInfo<unsigned> &info) {
                           return std::to_string(info.param);
                         });
