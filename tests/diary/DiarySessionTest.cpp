// Random sessions of the diary views on the real main window: the four view
// buttons and the Options page's combo, date steps across the years 2000 to 2150
// and their boundaries, typing, saves, the Options page's Apply, midnight,
// restarts and page changes, each question answered at random.
//
// The test keeps its own model: the entries saved for each day, the text typed
// and not yet saved, the view the user chose and the day the diary shows. After
// every step it compares what the user sees with that model, never with the
// program's own diary state: the top-most widget at each box's place (found as
// the mouse finds it), its text, its ink against what is behind it, its title and
// whether it takes typing; every line of every diary file (each day has exactly
// one store); and the questions asked, exactly when typed text would otherwise
// leave the screen. Each seed of the fixed list is a session of its own
// (SessionSeed.h), so any seed replays alone.
#include "app/OptionsPage.h"
#include "calendar/CalendarPage.h"
#include "diary/ChooseMiniCalendarView.h"
#include "diary/DiaryOnScreen.h"
#include "organiser/DiaryFiles.h"
#include "support/PageControls.h"
#include "timer/TimerFixture.h"

#include "platform/Cp1252.h"
#include "support/CalendarPageControls.h"
#include "support/SessionSeed.h"
#include "support/SessionSteps.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDirIterator>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

#include <map>
#include <optional>
#include <random>

using namespace CalendarControls;

namespace {

constexpr int kSteps = 200;

const char *const kDayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                  "Friday", "Saturday", "Sunday"};

bool DiaryYear(int year) {
  return year >= 2000 && year <= 2150;
}
bool DiaryView(int view) {
  return view == 3 || view == 4;
}
// Whether the weekly view of a date in `picked` year takes typing for `day`: the
// days of the diary years, except the next year's days in a week of 2009 or 2010,
// which the ten-year views show empty and read-only.
bool WeeklyWritable(int picked, const QDate &day) {
  if (!DiaryYear(picked) || !DiaryYear(day.year()))
    return false;
  return !((picked == 2009 || picked == 2010) && day.year() > picked);
}
QDate MondayOf(const QDate &date) {
  return date.addDays(1 - date.dayOfWeek());
}
QString MonthName(int month) {
  return QLocale().standaloneMonthName(month, QLocale::LongFormat);
}
QString DailyTitle(const QDate &d) {
  return QString::fromLatin1(kDayNames[d.dayOfWeek() - 1]) + QLatin1Char(' ') +
         QString::number(d.day()) + QLatin1Char(' ') + MonthName(d.month()) + QLatin1Char(' ') +
         QString::number(d.year());
}
QString WeeklyTitle(const QDate &d) {
  return QString::fromLatin1(kDayNames[d.dayOfWeek() - 1]) + QStringLiteral(", ") +
         QString::number(d.day()) + QLatin1Char(' ') + MonthName(d.month()) + QLatin1Char(' ') +
         QString::number(d.year());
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
    return OnQuestion();
  }
  std::function<TMsgResult()> OnQuestion;
  QStringList Unexpected;

private:
  TDialogs *Previous;
};

class DiarySession : public TimerTest, public ::testing::WithParamInterface<unsigned> {
protected:
  void SetUp() override {
    TimerTest::SetUp();
    Random.seed(GetParam());
    Session.OnQuestion = [this] { return Answer(); };
    // The session's first day: a boundary of the diary years or today.
    const QDateTime starts[] = {
        QDateTime(QDate(2026, 12, 13), QTime(10, 0)), QDateTime(QDate(2010, 12, 31), QTime(10, 0)),
        QDateTime(QDate(2000, 1, 1), QTime(10, 0)), QDateTime(QDate(2099, 12, 31), QTime(10, 0)),
        QDateTime(QDate(2150, 12, 28), QTime(10, 0))};
    Now = starts[Pick(int(std::size(starts)))];
    ASSERT_NO_FATAL_FAILURE(CreateAt(Now));
    // Every session starts from empty diary files.
    const QString folder = Real("DATA\\DIARIES"), legacy = Real("DATA\\DIARY.TXT"),
                  year2010 = Real("DATA\\DIARY_2010.TXT");
    Form.reset();
    QDir(folder).removeRecursively();
    QFile::remove(legacy);
    QFile empty(year2010);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    empty.close();
    StoredView =
        TSettingsFile(Folder.Path() + "QZ2003.INI").ReadInteger("Prefs 2003", "Mini Calendar: ", 0);
    ASSERT_NO_FATAL_FAILURE(Start());
  }

  // A start at the session's clock, never one that offers a backup first: the
  // stored view comes back in a diary year.
  void Start() {
    NotTheFirstStart();
    CreateAt(Now);
    View = DiaryView(StoredView) && !DiaryYear(Now.date().year()) ? 0 : StoredView;
    PanelDate = Now.date();
    Pending.clear();
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }

  // --- What the user sees ---
  QWidget *Page() const { return Form->CalendarTabSheet; }
  QDate PickerDate() const { return DateTimePicker1(*Form)->date(); }
  TSeenText SeenDaily() const {
    return DiaryOnScreen::SeenAt(Page(), DiaryOnScreen::CentreOn(TransMemo2(*Form), Page()));
  }
  TSeenText SeenWeekly(int k) const {
    return DiaryOnScreen::SeenAt(
        Page(), DiaryOnScreen::CentreOn(
                    PageControl<QPlainTextEdit>(*Form, TForm1::CalendarPage,
                                                ("Memo" + QByteArray::number(5 + k)).constData()),
                    Page()));
  }
  QLabel *WeeklyTitleLabel(int k) const {
    QLabel *const titles[7] = {TextMonday(*Form),   TextTuesday(*Form), TextWednesday(*Form),
                               TextThursday(*Form), TextFriday(*Form),  TextSaturday(*Form),
                               TextSunday(*Form)};
    return titles[k];
  }

  // --- The model ---
  QString Shown(const QDate &day) const {
    const auto pending = Pending.find(day);
    if (pending != Pending.end())
      return pending->second;
    const auto saved = Entries.find(day);
    return saved == Entries.end() ? QString() : saved->second;
  }
  // The days the diary boxes show, with whether each takes typing.
  std::vector<std::pair<QDate, bool>> PanelDays() const {
    std::vector<std::pair<QDate, bool>> days;
    if (View == 3)
      days.emplace_back(PanelDate, DiaryYear(PanelDate.year()));
    if (View == 4)
      for (int k = 0; k < 7; ++k) {
        const QDate day = MondayOf(PanelDate).addDays(k);
        days.emplace_back(day, WeeklyWritable(PanelDate.year(), day));
      }
    return days;
  }
  void Save() {
    for (const auto &[day, text] : Pending)
      Entries[day] = text;
    Pending.clear();
  }
  TMsgResult Answer() {
    ++Questions;
    // Every question of one step gets the step's answer.
    if (!StepAnswer) {
      const TMsgResult answers[] = {TMsgResult::Yes, TMsgResult::No, TMsgResult::Cancel};
      StepAnswer = answers[Pick(3)];
      Log += StepAnswer == TMsgResult::Yes  ? " [Yes]"
             : StepAnswer == TMsgResult::No ? " [No]"
                                            : " [Cancel]";
    }
    return *StepAnswer;
  }

  // One user action that asks for the view `view` (the same view when not given)
  // and, when it `refreshes` the day view, for the day in the date box. Typed text
  // that would leave the screen is asked about once or more, and the answer
  // decides; nothing else asks.
  // A step that moves the calendar to a day of its own (the clock's today) names
  // it in `to`: the question comes before the move, and Cancel keeps the date box
  // where it was.
  void Act(const QString &what, std::optional<int> view, bool refreshes,
           const std::function<void()> &action, std::optional<QDate> to = std::nullopt) {
    Log += QLatin1Char(' ') + what;
    StepAnswer.reset();
    const int asked = Questions;
    action();
    const QDate picked = to.value_or(PickerDate());
    const int next = view.value_or(View);
    const bool leaves = DiaryView(View) && (next != View || (refreshes && picked != PanelDate));
    const bool typed = !Pending.empty();
    if (leaves && typed)
      ASSERT_GT(Questions, asked) << "typed text left the screen without a question";
    else
      ASSERT_EQ(Questions, asked) << "a question with no typed text to lose";
    if (StepAnswer == TMsgResult::Cancel)
      return; // the view and its text stay
    if (StepAnswer == TMsgResult::Yes)
      Save();
    else if (leaves)
      Pending.clear();
    if (!DiaryView(View) || leaves)
      PanelDate = picked;
    View = next;
  }

  // --- Checks ---
  QStringList FileLines(const QString &relative) {
    auto found = Files.find(relative);
    if (found == Files.end()) {
      QFile f(Real(relative));
      found = Files
                  .emplace(relative,
                           f.open(QIODevice::ReadOnly) ? TextFileLines(f.readAll()) : QStringList())
                  .first;
    }
    return found->second;
  }
  QString Saved(const QDate &day) const {
    const auto saved = Entries.find(day);
    return saved == Entries.end() ? QString() : saved->second;
  }
  static int Length(int year) { return QDate::isLeapYear(year) ? 366 : 365; }
  // Slot `slot` of `year` as its file must hold it: the day's entry; slot 366 of
  // a 365-day year holds no day (the ten-year file keeps the next 1 January there).
  QString Expected(int year, int slot, bool tenYearFile) const {
    if (slot <= Length(year))
      return Saved(QDate(year, 1, 1).addDays(slot - 1));
    return tenYearFile && year < 2009 ? Saved(QDate(year + 1, 1, 1)) : QString();
  }

  void CheckFiles() {
    Files.clear();
    // The ten-year file and the 2010 file, line by line (a missing line is empty).
    for (int slot = 1; slot <= 366; ++slot)
      for (int year = 2000; year <= 2009; ++year)
        ASSERT_EQ(FileLines("DATA\\DIARY.TXT").value((slot - 1) * 10 + year - 2000).toStdString(),
                  Expected(year, slot, true).toStdString())
            << "DIARY.TXT, slot " << slot << " of " << year;
    for (int slot = 1; slot <= 366; ++slot)
      ASSERT_EQ(FileLines("DATA\\DIARY_2010.TXT").value(slot - 1).toStdString(),
                Expected(2010, slot, false).toStdString())
          << "DIARY_2010.TXT, slot " << slot;
    // Each year file from 2011 on; 2010 has no year file, since it has a store of
    // its own.
    for (int year = 2011; year <= 2150; ++year) {
      const bool entries =
          Entries.lower_bound(QDate(year, 1, 1)) != Entries.lower_bound(QDate(year + 1, 1, 1));
      const QString file = DiaryYearFileName(year);
      if (!entries && !QFileInfo::exists(Real(file)))
        continue;
      for (int slot = 1; slot <= 366; ++slot)
        ASSERT_EQ(FileLines(file).value(slot - 1).toStdString(),
                  Expected(year, slot, false).toStdString())
            << file.toStdString() << ", slot " << slot;
    }
    ASSERT_FALSE(QFileInfo::exists(Real(DiaryYearFileName(2010))))
        << "a second store of 2010 was made";
  }

  void CheckScreen() {
    // The buttons show the view, and the diary's are offered in the diary years.
    QToolButton *const buttons[] = {ToolButton56(*Form), ToolButton57(*Form), ToolButton57(*Form),
                                    ToolButton55(*Form), ToolButton58(*Form)};
    ASSERT_TRUE(buttons[View]->isChecked()) << "the view is not " << View;
    ASSERT_EQ(ToolButton55(*Form)->isEnabled(), DiaryYear(PickerDate().year()));
    ASSERT_EQ(ToolButton58(*Form)->isEnabled(), DiaryYear(PickerDate().year()));

    const TSeenText daily = SeenDaily();
    if (View != 3) {
      ASSERT_TRUE(View == 4 || daily.Box == nullptr) << "a diary box is seen in view " << View;
    }
    if (View == 3) {
      ASSERT_NE(daily.Box, nullptr) << "no box is seen in the daily view";
      ASSERT_EQ(daily.Boxes, 1) << "text boxes over one another";
      ASSERT_TRUE(daily.Legible())
          << daily.Ink.name().toStdString() << " on " << daily.Paper.name().toStdString();
      ASSERT_TRUE(Label347(*Form)->text().startsWith(DailyTitle(PanelDate)))
          << Label347(*Form)->text().toStdString() << ", not "
          << DailyTitle(PanelDate).toStdString();
      const bool writable = DiaryYear(PanelDate.year());
      ASSERT_EQ(daily.Box->isReadOnly(), !writable);
      if (writable) {
        ASSERT_EQ(daily.Text.toStdString(), Shown(PanelDate).toStdString())
            << PanelDate.toString(Qt::ISODate).toStdString();
      }
    }
    for (int k = 0; k < 7; ++k) {
      const TSeenText seen = SeenWeekly(k);
      if (View != 4) {
        // Where the weekly boxes stand the daily box or nothing is seen.
        ASSERT_TRUE(seen.Box == nullptr || seen.Box == daily.Box)
            << "a weekly box is seen in view " << View;
        continue;
      }
      const QDate day = MondayOf(PanelDate).addDays(k);
      ASSERT_NE(seen.Box, nullptr) << "no box is seen for " << kDayNames[k];
      ASSERT_EQ(seen.Boxes, 1) << kDayNames[k] << ": text boxes over one another";
      ASSERT_TRUE(seen.Legible()) << kDayNames[k];
      ASSERT_EQ(WeeklyTitleLabel(k)->text().toStdString(), WeeklyTitle(day).toStdString());
      const bool writable = WeeklyWritable(PanelDate.year(), day);
      ASSERT_EQ(seen.Box->isReadOnly(), !writable) << day.toString(Qt::ISODate).toStdString();
      if (writable) {
        ASSERT_EQ(seen.Text.toStdString(), Shown(day).toStdString())
            << day.toString(Qt::ISODate).toStdString();
      } else if (DiaryYear(PanelDate.year())) {
        ASSERT_TRUE(seen.Text.isEmpty()) << day.toString(Qt::ISODate).toStdString();
      }
    }
  }

  // --- The user's steps ---
  void ShowDate(const QDate &date) {
    DateTimePicker1(*Form)->setDate(date);
    Form->DateTimePicker1Change();
  }
  void ChooseView(int item) { ChooseMiniCalendarView(*Form, item); }

  void Step() {
    static const QDate anchors[] = {
        QDate(1999, 12, 27), QDate(2000, 1, 1),   QDate(2001, 12, 31), QDate(2004, 2, 29),
        QDate(2009, 12, 28), QDate(2010, 1, 1),   QDate(2010, 12, 27), QDate(2010, 12, 31),
        QDate(2011, 1, 2),   QDate(2012, 12, 31), QDate(2026, 12, 13), QDate(2026, 12, 28),
        QDate(2099, 12, 30), QDate(2100, 3, 1),   QDate(2150, 12, 25), QDate(2150, 12, 31)};
    const bool diaryYear = DiaryYear(PickerDate().year());
    switch (Pick(19)) {
    case 0:
    case 1:
    case 17: {
      // The diary views come up twice as often as the others.
      const int views[] = {3, 4, 0, 2, 3, 4};
      QToolButton *buttons[] = {ToolButton55(*Form), ToolButton58(*Form), ToolButton56(*Form),
                                ToolButton57(*Form), ToolButton55(*Form), ToolButton58(*Form)};
      const int which = Pick(6);
      if (!buttons[which]->isEnabled())
        break;
      Act("click " + buttons[which]->objectName(), views[which], true,
          [&] { buttons[which]->click(); });
      break;
    }
    case 2: {
      // The combo offers its diary items in the diary years.
      const int item = Pick(diaryYear ? 5 : 3);
      Act(QStringLiteral("combo %1").arg(item), item, true, [&] { ChooseView(item); });
      break;
    }
    case 3:
    case 4: {
      QDate date = anchors[Pick(int(std::size(anchors)))].addDays(Pick(7) - 3);
      date = std::clamp(date, QDate(1753, 1, 1), QDate(2150, 12, 31));
      Act("date " + date.toString(Qt::ISODate), std::nullopt, true, [&] { ShowDate(date); });
      break;
    }
    case 5: {
      QToolButton *steps[] = {SpeedButton1(*Form), DayLessButton(*Form), SpeedButton13(*Form),
                              SpeedButton2(*Form)};
      QToolButton *step = steps[Pick(4)];
      Act("step " + step->objectName(), std::nullopt, true, [&] { step->click(); });
      break;
    }
    case 6: {
      const bool year = Pick(2) == 0;
      QSpinBox *upDown = year ? UpDown7(*Form) : UpDown10(*Form);
      const int by = Pick(2) ? 1 : -1;
      Act(QStringLiteral("%1 %2").arg(year ? "year" : "month").arg(by > 0 ? "up" : "down"),
          std::nullopt, true, [&] { upDown->stepBy(by); });
      break;
    }
    case 7:
      Act("today", std::nullopt, true, [&] { Form->Calendar().RightButtonCal(); });
      break;
    case 8:
    case 9:
    case 10: {
      // Typing goes into the box seen at a writable day's place.
      const std::vector<std::pair<QDate, bool>> days = PanelDays();
      std::vector<int> open;
      for (int k = 0; k < int(days.size()); ++k)
        if (days[std::size_t(k)].second)
          open.push_back(k);
      if (open.empty())
        break;
      const int k = open[std::size_t(Pick(int(open.size())))];
      const QDate day = days[std::size_t(k)].first;
      const TSeenText seen = View == 3 ? SeenDaily() : SeenWeekly(k);
      if (!seen.Box)
        break; // the check after the step says so
      const QString text = QStringLiteral(" note%1").arg(++Typed);
      Act("type for " + day.toString(Qt::ISODate), std::nullopt, false, [&] {
        QTextCursor cursor = seen.Box->textCursor();
        cursor.movePosition(QTextCursor::End);
        seen.Box->setTextCursor(cursor);
        seen.Box->insertPlainText(text);
      });
      Pending[day] = (Shown(day) + text).left(255);
      break;
    }
    case 11:
    case 12:
      if (DiaryView(View))
        Act("save", std::nullopt, false, [&] {
          ToolButton53(*Form)->click();
          Save();
        });
      break;
    case 13:
      Act("to the Reports page and back", std::nullopt, true, [&] {
        Form->PageControl1->setCurrentIndex(TForm1::ReportsPage);
        QCoreApplication::processEvents();
        Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
        QCoreApplication::processEvents();
      });
      break;
    case 14:
      Act("Options Apply", std::nullopt, true, [&] {
        Form->PageControl1->setCurrentIndex(TForm1::PreferencesPage);
        Form->Options().BitBtnApplyClick();
        Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
      });
      StoredView = View;
      break;
    case 15:
    case 18:
      // Midnight, not past the last day of the diary and the date box.
      if (Now.date() < QDate(2150, 12, 31)) {
        // The calendar's move to today, and the diary question before it, run
        // from the event loop once the tick is over.
        Act(
            "tick at 23:59:59", std::nullopt, true,
            [&] {
              TickAt(QDateTime(Now.date(), QTime(23, 59, 59)));
              QCoreApplication::processEvents();
            },
            Now.date());
        if (HasFatalFailure())
          break;
        Now = QDateTime(Now.date().addDays(1), QTime(0, 0, 0));
        Act(
            "midnight", std::nullopt, true,
            [&] {
              TickAt(Now);
              QCoreApplication::processEvents();
            },
            Now.date());
      }
      break;
    case 16: {
      Log += " exit";
      StepAnswer.reset();
      const int asked = Questions;
      bool ended = false;
      try {
        Form->About1Click();
      } catch (const EProcessEnded &) {
        ended = true;
      }
      ASSERT_EQ(Questions > asked, !Pending.empty()) << "the question at the end";
      if (!ended) {
        ASSERT_EQ(StepAnswer, TMsgResult::Cancel) << "the program did not end";
        break;
      }
      if (StepAnswer == TMsgResult::Yes)
        Save();
      Form.reset();
      Log += " and start again";
      Start();
      break;
    }
    }
  }

  TSessionDialogs Session;
  std::mt19937 Random;
  QDateTime Now;
  // The model: saved entries, typed text not yet saved, the view chosen (0 moon
  // phases, 1 or 2 mini calendars, 3 daily, 4 weekly), the view stored by Apply,
  // and the date whose day or week the diary shows.
  std::map<QDate, QString> Entries, Pending;
  int View = 0, StoredView = 0;
  QDate PanelDate;
  int Questions = 0;
  std::optional<TMsgResult> StepAnswer;
  std::map<QString, QStringList> Files;
  QString Log;
  int Typed = 0;
};

} // namespace

TEST_P(DiarySession, WhatIsTypedIsSeenAndKeptInTheStoreOfItsDay) {
  SCOPED_TRACE(SessionSeedTrace(GetParam()) + ", starting " +
               Now.toString(Qt::ISODate).toStdString());
  ASSERT_NO_FATAL_FAILURE(CheckScreen());
  // The last steps, for the failure message.
  TSessionTrail trail;
  const auto where = [&](int step) { return trail.Where(step); };
  for (int step = 1; step <= kSteps; ++step) {
    Log.clear();
    Step();
    trail.Add(step, Log);
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    CheckScreen();
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    CheckFiles();
    ASSERT_FALSE(HasFatalFailure()) << where(step);
    ASSERT_TRUE(Session.Unexpected.isEmpty())
        << where(step) << "\nshowed " << Session.Unexpected.join(" | ").toStdString();
  }
  RecordProperty("questions", Questions);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DiarySession, ::testing::ValuesIn(SessionSeeds()));
