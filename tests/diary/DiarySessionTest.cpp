// Random sessions of the diary views on the real main window: view switches, date
// steps, typing, saves, page changes and restarts, each question answered at
// random. After every step no box the user cannot see holds unsaved text, every
// saved entry is in its file, and a view freshly filled shows what was saved.
// Set VELTRANO_DIARY_SEED to replay one seed.
#include "calendar/CalendarPage.h"
#include "timer/TimerFixture.h"

#include "calendar/CalendarArithmetic.h"
#include "platform/Cp1252.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

#include <map>
#include <optional>
#include <random>

namespace {

const QDateTime kNow(QDate(2026, 12, 13), QTime(10, 0, 0));

// Where a day's entry is kept: the ten-year file, the 2010 file or a year file.
enum class TStore { Legacy, Year2010, YearFile };
using TStoreKey = std::pair<TStore, QDate>;

// The store that the view `mode` (3 daily, 4 weekly) with the picked year `year`
// saves `day` into, or none when the view shows that day read-only.
std::optional<TStoreKey> StoreOf(int mode, int year, const QDate &day) {
  const int y = day.year();
  if (!IsDiaryYear(y) || !IsDiaryYear(year))
    return std::nullopt;
  if (mode == 4 && year <= 2010) {
    // The ten-year views hold the next year's days only while it is in the table.
    if (y > year && year >= 2009)
      return std::nullopt;
  }
  if (mode == 4 && year >= kDiaryYearFilesFrom)
    return TStoreKey{TStore::YearFile, day};
  if (y <= 2009)
    return TStoreKey{TStore::Legacy, day};
  if (y == 2010)
    return TStoreKey{TStore::Year2010, day};
  return TStoreKey{TStore::YearFile, day};
}

// Answers "Save diary changes?" with what the session chooses; any other box is
// recorded as unexpected.
class TSessionDialogs : public TDialogs {
public:
  TSessionDialogs() : Previous(&CurrentDialogs()) { SetDialogs(this); }
  ~TSessionDialogs() override { SetDialogs(Previous); }
  TSessionDialogs(const TSessionDialogs &) = delete;
  TSessionDialogs &operator=(const TSessionDialogs &) = delete;
  TMsgResult Show(const TMessage &message) override {
    if (message.Text != QLatin1String("Save diary changes?")) {
      Unexpected.append(message.Text);
      return TMsgResult::Ok;
    }
    ++Questions;
    return OnQuestion();
  }
  std::function<TMsgResult()> OnQuestion;
  QStringList Unexpected;
  int Questions = 0;

private:
  TDialogs *Previous;
};

class DiarySessionTest : public TimerTest {
protected:
  void SetUp() override {
    TimerTest::SetUp();
    CreateAt(kNow);
    Session.OnQuestion = [this] { return Answer(); };
  }

  std::array<QPlainTextEdit *, 8> Boxes() const {
    const auto week = Form->WeeklyDiaryMemos();
    return {
        Form->Calendar().TransMemo2, week[0], week[1], week[2], week[3], week[4], week[5], week[6]};
  }
  // The user sees a box while neither it nor any panel or page around it is
  // hidden.
  bool Seen(const QWidget *widget) const {
    for (const QWidget *w = widget; w && w != Form.get(); w = w->parentWidget())
      if (w->isHidden())
        return false;
    return true;
  }
  // The days the boxes of the shown view stand for, with the stores they are
  // saved into.
  std::vector<std::pair<QPlainTextEdit *, std::optional<TStoreKey>>> ShownDays() const {
    std::vector<std::pair<QPlainTextEdit *, std::optional<TStoreKey>>> days;
    const QDate shown = Form->DiaryShownDate;
    const int mode = Form->DiaryShownMode;
    if (!shown.isValid())
      return days;
    if (mode == 3)
      days.emplace_back(Form->Calendar().TransMemo2, StoreOf(3, shown.year(), shown));
    if (mode == 4) {
      const QDate monday = shown.addDays(1 - shown.dayOfWeek());
      for (int k = 0; k < 7; ++k)
        days.emplace_back(Form->WeeklyDiaryMemos()[static_cast<std::size_t>(k)],
                          StoreOf(4, shown.year(), monday.addDays(k)));
    }
    return days;
  }
  // What a save stores, kept in the model.
  void Saved() {
    for (const auto &[box, store] : ShownDays())
      if (store && !box->isReadOnly())
        Model[*store] = MakeDiaryEntry(box->toPlainText());
  }
  TMsgResult Answer() {
    const TMsgResult answers[] = {TMsgResult::Yes, TMsgResult::No, TMsgResult::Cancel};
    const TMsgResult answer = answers[Pick(3)];
    if (answer == TMsgResult::Yes)
      Saved();
    Log += QStringLiteral(" [asked: %1]")
               .arg(answer == TMsgResult::Yes  ? "Yes"
                    : answer == TMsgResult::No ? "No"
                                               : "Cancel");
    return answer;
  }

  // A later start, never one that offers a backup first.
  void Restart() {
    NotTheFirstStart();
    CreateAt(kNow);
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }

  QStringList FileLines(const QString &relative) {
    auto found = Files.find(relative);
    if (found == Files.end()) {
      QFile f(Real(relative));
      found = Files
                  .emplace(relative,
                           f.open(QIODevice::ReadOnly) ? Cp1252Lines(f.readAll()) : QStringList())
                  .first;
    }
    return found->second;
  }
  QString OnDisk(const TStoreKey &key) {
    const QDate &d = key.second;
    const int slot = d.dayOfYear();
    switch (key.first) {
    case TStore::Legacy:
      return FileLines("DATA\\DIARY.TXT").value((slot - 1) * 10 + (d.year() - 2000));
    case TStore::Year2010:
      return FileLines("DATA\\DIARY_2010.TXT").value(slot - 1);
    case TStore::YearFile:
      return FileLines(DiaryYearFileName(d.year())).value(slot - 1);
    }
    return {};
  }

  void CheckInvariants() {
    Files.clear();
    for (QPlainTextEdit *box : Boxes()) {
      if (box->document()->isModified() && !box->isReadOnly()) {
        ASSERT_TRUE(Seen(box)) << box->objectName().toStdString()
                               << " holds unsaved text out of sight: "
                               << box->toPlainText().toStdString();
      }
    }
    for (const auto &[key, text] : Model)
      ASSERT_EQ(OnDisk(key), text)
          << "the entry of " << key.second.toString(Qt::ISODate).toStdString()
          << " is not in its file";
    // A view filled for the day shown shows what was saved.
    const QDate shown(Form->ShownYear, Form->ShownMonth, Form->ShownDay);
    if (Form->DiaryShownDate != shown || Form->DiaryShownMode != Form->CalendarPanelMode)
      return;
    for (const auto &[box, store] : ShownDays()) {
      if (box->document()->isModified() || box->isReadOnly() || !store)
        continue;
      const auto entry = Model.find(*store);
      ASSERT_EQ(box->toPlainText(), entry == Model.end() ? QString() : entry->second)
          << box->objectName().toStdString() << " of "
          << store->second.toString(Qt::ISODate).toStdString();
    }
  }

  void ShowDate(const QDate &date) {
    Form->Calendar().DateTimePicker1->setDate(date);
    Form->DateTimePicker1Change();
  }

  // One user step, written to Log.
  void Step() {
    static const QDate anchors[] = {QDate(1999, 12, 27), QDate(2000, 1, 1),   QDate(2001, 12, 31),
                                    QDate(2009, 12, 28), QDate(2010, 12, 27), QDate(2011, 1, 1),
                                    QDate(2012, 12, 31), QDate(2013, 7, 4),   QDate(2026, 12, 13),
                                    QDate(2026, 12, 28), QDate(2027, 1, 2),   QDate(2150, 12, 25)};
    switch (Pick(14)) {
    case 0:
    case 1: {
      QToolButton *views[] = {Form->Calendar().ToolButton55, Form->Calendar().ToolButton58,
                              Form->Calendar().ToolButton56, Form->Calendar().ToolButton57};
      QToolButton *button = views[Pick(4)];
      Log += " click " + button->objectName();
      if (button->isEnabled())
        button->click();
      break;
    }
    case 2:
    case 3: {
      QDate date = anchors[Pick(std::size(anchors))].addDays(Pick(15) - 7);
      date = std::clamp(date, QDate(1753, 1, 1), QDate(2150, 12, 31));
      Log += " date " + date.toString(Qt::ISODate);
      ShowDate(date);
      break;
    }
    case 4: {
      QToolButton *steps[] = {Form->Calendar().SpeedButton1, Form->Calendar().DayLessButton,
                              Form->Calendar().SpeedButton13, Form->Calendar().SpeedButton2};
      QToolButton *step = steps[Pick(4)];
      Log += " step " + step->objectName();
      step->click();
      break;
    }
    case 5: {
      const bool year = Pick(2) == 0;
      QSpinBox *upDown = year ? Form->Calendar().UpDown7 : Form->Calendar().UpDown10;
      const int by = Pick(2) ? 1 : -1;
      Log += QStringLiteral(" %1 %2").arg(year ? "year" : "month").arg(by > 0 ? "up" : "down");
      upDown->stepBy(by);
      break;
    }
    case 6:
      Log += " today";
      Form->RightButtonCal();
      break;
    case 7:
    case 8:
    case 9: {
      std::vector<QPlainTextEdit *> open;
      for (QPlainTextEdit *box : Boxes())
        if (Seen(box) && !box->isReadOnly())
          open.push_back(box);
      if (open.empty())
        break;
      QPlainTextEdit *box = open[static_cast<std::size_t>(Pick(int(open.size())))];
      const QString text = QStringLiteral(" note%1").arg(++Typed);
      Log += " type into " + box->objectName();
      QTextCursor cursor = box->textCursor();
      cursor.movePosition(QTextCursor::End);
      box->setTextCursor(cursor);
      box->insertPlainText(text);
      break;
    }
    case 10:
    case 11:
      if (Form->Calendar().ToolButton55->isChecked() ||
          Form->Calendar().ToolButton58->isChecked()) {
        Log += " save";
        Saved();
        Form->Calendar().ToolButton53->click();
      }
      break;
    case 12:
      Log += " to the Reports page and back";
      Form->PageControl1->setCurrentIndex(TForm1::ReportsPage);
      QCoreApplication::processEvents();
      Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
      QCoreApplication::processEvents();
      break;
    case 13:
      Log += " exit";
      try {
        Form->About1Click();
        break; // Cancel: the program goes on
      } catch (const EProcessEnded &) {
      }
      Log += " and start again";
      Form.reset();
      Restart();
      break;
    }
  }

  TSessionDialogs Session;
  std::mt19937 Random;
  std::map<TStoreKey, QString> Model;
  std::map<QString, QStringList> Files;
  QString Log;
  int Typed = 0;
};

} // namespace

TEST_F(DiarySessionTest, RandomSessionsKeepEveryTypedText) {
  std::vector<unsigned> seeds = {1, 2, 3};
  if (qEnvironmentVariableIsSet("VELTRANO_DIARY_SEED"))
    seeds = {qEnvironmentVariable("VELTRANO_DIARY_SEED").toUInt()};
  for (const unsigned seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random.seed(seed);
    if (seed != seeds.front()) {
      // Each seed starts from a fresh program folder's diary.
      const QString folder = Real("DATA\\DIARIES"), legacy = Real("DATA\\DIARY.TXT"),
                    year2010 = Real("DATA\\DIARY_2010.TXT");
      Form.reset();
      ASSERT_TRUE(QDir(folder).removeRecursively());
      QFile::remove(legacy);
      QFile(year2010).open(QIODevice::WriteOnly | QIODevice::Truncate);
      Model.clear();
      Restart();
    }

    for (int step = 0; step < 150; ++step) {
      Log.clear();
      Step();

      CheckInvariants();
      ASSERT_FALSE(HasFatalFailure())
          << "seed " << seed << ", step " << step << ":" << Log.toStdString();
      ASSERT_TRUE(Session.Unexpected.isEmpty())
          << "seed " << seed << ", step " << step << ":" << Log.toStdString() << " showed "
          << Session.Unexpected.join(" | ").toStdString();
    }
  }
  // The sessions met the question and its answers.
  EXPECT_GT(Session.Questions, 5);
}
