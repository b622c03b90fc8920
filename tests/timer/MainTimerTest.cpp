#include "TimerFixture.h"
#include "app/PagesOnFirstVisit.h"
#include "calendar/CalendarPage.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "organiser/EventsPage.h"
#include "platform/HomeClock.h"
#include "platform/SecondTimer.h"
#include "support/CalendarPageControls.h"
#include "support/OptionsPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"

#include <QAbstractEventDispatcher>
#include <QDateEdit>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <string>

#include <unistd.h>

using namespace CalendarControls;
using namespace OptionsControls;
using namespace EventsControls;

namespace {
const QDate kSaturday(2024, 3, 2);
const QDate kSunday(2024, 3, 3);
const QDate kElsewhere(2024, 3, 10);

QDateTime On(const QDate &date, int h, int m, int s, int ms = 0) {
  return QDateTime(date, QTime(h, m, s, ms));
}

// A clock that stands still at an instant and reads as the system's clock does:
// its local reading through the zone, its UTC one without.
class TUtcClock : public TClock {
public:
  explicit TUtcClock(const QDateTime &utc) : Utc(utc) {}
  QDateTime Now() const override { return Utc.toLocalTime(); }
  QDateTime NowUtc() const override { return Utc; }
  QDateTime Utc;
};

// The ticks the traced run makes.
constexpr int kTracedTicks = 5;

// Marks a moment in a trace of this process's system calls: it asks for a file
// that no one has, and the trace records the name.
void MarkTrace(const QString &what) {
  const QByteArray name = "/veltrano-trace-mark/" + what.toUtf8();
  (void)access(name.constData(), F_OK);
}

// The looks at the zone's files in an strace log (one system call a line),
// gathered by the mark before them up to the next "end" mark.
using TZoneLooks = QMap<QString, QStringList>;
TZoneLooks ZoneLooksBetweenMarks(const QByteArray &log) {
  static const QByteArray kMark = "\"/veltrano-trace-mark/";
  QByteArray zoneFolder = qgetenv("TZDIR");
  if (zoneFolder.isEmpty())
    zoneFolder = "/zoneinfo";
  TZoneLooks looks;
  QString current;
  for (const QByteArray &line : log.split('\n')) {
    const qsizetype mark = line.indexOf(kMark);
    if (mark >= 0) {
      const qsizetype from = mark + kMark.size();
      current = QString::fromUtf8(line.mid(from, line.indexOf('"', from) - from));
      if (current == QLatin1String("end"))
        current.clear();
      else
        looks[current];
      continue;
    }
    if (!current.isEmpty() && (line.contains("\"/etc/localtime\"") ||
                               line.contains("\"/etc/timezone\"") || line.contains(zoneFolder)))
      looks[current] << QString::fromUtf8(line);
  }
  return looks;
}
} // namespace

TEST_F(TimerTest, ClockTextsEverySecondMinuteTextsOnANewMinute) {
  CreateAt(On(kSaturday, 10, 0, 58));
  Form->ForceRefresh = true; // as the creation leaves it for its first tick
  TickAt(10, 0, 58);
  EXPECT_FALSE(Form->ForceRefresh);
  EXPECT_EQ(Label489(*Form)->text(), "Saturday, 2 March 2024 at 10:00:58");
  EXPECT_EQ(EventLabel193(*Form)->text(), "Saturday, 2 March 2024 at 10:00");

  TickAt(10, 0, 59);
  EXPECT_EQ(Label489(*Form)->text(), "Saturday, 2 March 2024 at 10:00:59");
  EXPECT_EQ(Label70(*Form)->text(), "Saturday, 2 March 2024 ");
  EXPECT_EQ(EventLabel193(*Form)->text(), "Saturday, 2 March 2024 at 10:00");

  TickAt(10, 1, 0);
  EXPECT_EQ(EventLabel193(*Form)->text(), "Saturday, 2 March 2024 at 10:01");
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::MoonPage, "MoonLabel196")->text(),
            "Saturday, 2 March 2024 at 10:01");

  // A busy second that skips second 0 still renews the minute texts.
  TickAt(10, 1, 59);
  TickAt(10, 2, 1);
  EXPECT_EQ(EventLabel193(*Form)->text(), "Saturday, 2 March 2024 at 10:02");

  // The Mini-View's clock with the day count, and the am/pm clock.
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label447")->text(),
            "Sat, 2 Mar, 2024 at 10:02:01, Day: 62-304");
  EXPECT_FALSE(LeapImage(*Form)->isHidden());
  Form->Settings().SetUse24HourClock(false);
  TickAt(14, 2, 2); // a jump: the day view is refreshed as well
  EXPECT_EQ(Label489(*Form)->text(), "Saturday, 2 March 2024 at 2:02:02 pm");
}

// At rest the program wakes once a second, for its tick, whatever pages it has
// made (the Clocks page's eight faces among them), and each tick reads the PC's
// zone once at most however many of its steps ask the time. The reads counted
// are the process's own look-ups of the zone's files, as its system calls show
// them (a run of this test binary under strace), so that a read by any path is
// seen: the C library's, the toolkit's, the program's own.
TEST_F(TimerTest, AtRestOneWakeUpAndOneReadOfTheZoneEachSecond) {
  CreateAt(On(kSaturday, 10, 0, 0));
  for (int page = 0; page < TForm1::PageCount; ++page)
    EnsurePageBuilt(*Form, page);
  Form->show();
  Settle();
  if (!Form->Timer1->isActive())
    Form->Timer1->start(); // as the program runs it once the creation is done
  Settle();

  QSet<QObject *> objects{qApp};
  for (QObject *child : qApp->findChildren<QObject *>())
    objects.insert(child);
  for (QWidget *widget : QApplication::allWidgets()) {
    objects.insert(widget);
    for (QObject *child : widget->findChildren<QObject *>())
      objects.insert(child);
  }
  double wakesPerSecond = 0;
  std::string timers;
  for (QObject *object : objects) {
    // A one-off call later (a deferred step after the show) does not come back;
    // the tick's own timer does, planned afresh for each second's start, so it
    // wakes the program once a second whatever wait is left this time.
    const auto *single = qobject_cast<QTimer *>(object);
    const bool tick = object == Form->Timer1;
    if (!tick && ((single && single->isSingleShot()) ||
                  qstrcmp(object->metaObject()->className(), "QSingleShotTimer") == 0))
      continue;
    for (const QAbstractEventDispatcher::TimerInfo &timer :
         QAbstractEventDispatcher::instance()->registeredTimers(object)) {
      if (tick) {
        EXPECT_LE(timer.interval, 1000 + kTickLateMs) << "the tick waits past its second";
      }
      wakesPerSecond += tick ? 1.0 : timer.interval > 0 ? 1000.0 / timer.interval : 1e9;
      timers += " " + object->objectName().toStdString() + "(" + object->metaObject()->className() +
                ", " + std::to_string(timer.interval) + " ms)";
    }
  }
  EXPECT_LE(wakesPerSecond, 1.0 + 1e-9) << "timers:" << timers;
  EXPECT_TRUE(Form->Timer1->isActive());

  // Without a tracer, or on a machine that forbids tracing a child, the looks
  // cannot be counted: say so, as for any tool a test lacks.
  const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
  if (strace.isEmpty())
    GTEST_SKIP() << "strace is not installed (scripts/install-deps installs it)";
  QProcess probe;
  probe.start(strace, {"-qq", "-o", "/dev/null", "true"});
  if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit ||
      probe.exitCode() != 0)
    GTEST_SKIP() << "this machine does not let strace trace a child process";
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QString tracePath = work.filePath(QStringLiteral("calls.txt"));
  QProcess traced;
  traced.setProcessChannelMode(QProcess::MergedChannels);
  traced.start(strace, {"-f", "-qq", "-e", "trace=%file", "-o", tracePath,
                        QCoreApplication::applicationFilePath(),
                        "--gtest_filter=TimerTest.DISABLED_TicksAtRestAsTraced",
                        "--gtest_also_run_disabled_tests"});
  ASSERT_TRUE(traced.waitForFinished(240000));
  const QByteArray out = traced.readAll();
  ASSERT_TRUE(traced.exitStatus() == QProcess::NormalExit && traced.exitCode() == 0 &&
              out.contains("[  PASSED  ] 1 test"))
      << "the traced run failed (can this machine trace a process?):\n"
      << out.right(3000).toStdString();
  QFile trace(tracePath);
  ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
  const TZoneLooks looks = ZoneLooksBetweenMarks(trace.readAll());
  // The probe, a reading of local time by the toolkit, shows that the trace
  // sees a look at the zone that takes another path than the tick's.
  ASSERT_TRUE(looks.contains("probe"));
  EXPECT_GE(looks.value("probe").size(), 1) << "the trace saw no look at the zone";
  for (int second = 1; second <= kTracedTicks; ++second) {
    const QString tick = QStringLiteral("tick %1").arg(second);
    ASSERT_TRUE(looks.contains(tick)) << tick.toStdString() << " was not traced";
    EXPECT_LE(looks.value(tick).size(), 1) << tick.toStdString() << ":\n"
                                           << looks.value(tick).join("\n").toStdString();
  }
}

// The traced run of the test above: the ticks of a second at rest, each between
// two marks in the trace, and the probe.
TEST_F(TimerTest, DISABLED_TicksAtRestAsTraced) {
  // The zone as most users have it: the system's, named by no TZ, which the C
  // library looks up again at each reading of local time.
  qunsetenv("TZ");
  tzset();
  CreateAt(On(kSaturday, 10, 0, 0));
  for (int page = 0; page < TForm1::PageCount; ++page)
    EnsurePageBuilt(*Form, page);
  Form->show();
  Settle();
  // The PC keeps the home's zone: the tick takes the present from the PC's zone.
  SetHomeClock({});
  // A clock read as the system's is: its UTC reading without the zone.
  TUtcClock utc(On(kSaturday, 10, 0, 0).toUTC());
  SetClock(&utc);
  Form->Timer1Timer();
  Settle();
  for (int second = 1; second <= kTracedTicks; ++second) {
    // Late in the second: the tick's timer fires 15 ms after it starts.
    utc.Utc = On(kSaturday, 10, 0, second, 990).toUTC();
    Form->Timer1->start();
    QSignalSpy fired(Form->Timer1, &QTimer::timeout);
    MarkTrace(QStringLiteral("tick %1").arg(second));
    ASSERT_TRUE(fired.wait(5000));
    Form->Timer1->stop();
    Settle(); // the tick's own work runs queued
    MarkTrace(QStringLiteral("end"));
  }
  MarkTrace(QStringLiteral("probe"));
  EXPECT_TRUE(QDateTime::currentDateTime().isValid());
  MarkTrace(QStringLiteral("end"));
  SetClock(&Clock);
}

// Each tick is planned for just after the start of the next whole second of the
// PC clock, as it reads when the tick's timer starts or fires: a tick that comes
// late, or a clock set meanwhile, shows no second twice and skips none.
TEST_F(TimerTest, TheTickLandsOnEachSecondsStart) {
  CreateAt(On(kSaturday, 10, 0, 0, 980));
  Form->Timer1->stop();
  Form->Timer1->start(); // as the program starts it once the creation is done
  ASSERT_TRUE(Form->Timer1->isActive());
  EXPECT_EQ(Form->Timer1->timerType(), Qt::PreciseTimer);
  EXPECT_EQ(Form->Timer1->interval(), 20 + kTickLateMs);

  const struct {
    const char *Name;
    QDateTime Reading; // the clock when the timer fires
    int Planned;       // the next wait, ms
  } firings[] = {
      {"the clock set a second on, near its end", On(kSaturday, 10, 0, 1, 999), 1 + kTickLateMs},
      {"the clock set back", On(kSaturday, 9, 59, 59, 990), 10 + kTickLateMs},
      {"on the second's start", On(kSaturday, 10, 0, 0), 1000 + kTickLateMs},
  };
  for (const auto &firing : firings) {
    SCOPED_TRACE(firing.Name);
    Clock.Set(firing.Reading);
    QSignalSpy fired(Form->Timer1, &QTimer::timeout);
    ASSERT_TRUE(fired.wait(5000)) << "the tick did not come";
    EXPECT_TRUE(Form->Timer1->isActive());
    EXPECT_EQ(Form->Timer1->interval(), firing.Planned);
  }
  // Stopped, as every end stops it, it stays stopped.
  Form->StopTimers();
  Settle();
  EXPECT_FALSE(Form->Timer1->isActive());
}

TEST_F(TimerTest, JulianDayAndSystemLineOfTheMinute) {
  CreateAt(On(kSaturday, 10, 0, 0));
  Form->ForceRefresh = true;
  TickAt(10, 0, 0);
  // The About page, made on its visit, shows the line of the last minute.
  EnsurePageBuilt(*Form, TForm1::AboutPage);
  EXPECT_NEAR(Form->Tick.NowJD, 2460371.916667, 1e-5);
  EXPECT_EQ(Form->Tick.Weekday, 5); // Saturday, counting from Monday 0
  EXPECT_TRUE(
      PageControl<QLabel>(*Form, TForm1::AboutPage, "About348")->text().contains(" bit) Uptime: "));
  // The line is sized to its text and ends at x = 565.
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::AboutPage, "About348")->x() +
                PageControl<QLabel>(*Form, TForm1::AboutPage, "About348")->width(),
            565);
}

TEST_F(TimerTest, MidnightRefreshesTheDayOnce) {
  CreateAt(On(kSaturday, 23, 59, 58));
  TickAt(23, 59, 58);
  DateTimePicker1(*Form)->setDate(kElsewhere);
  ToolButton55(*Form)->setChecked(true); // the diary is on show
  TickAt(23, 59, 59);
  // Another shown date does not stop the clock.
  EXPECT_EQ(DateTimePicker1(*Form)->date(), kElsewhere);
  EXPECT_EQ(Label489(*Form)->text(), "Saturday, 2 March 2024 at 23:59:59");

  TickAt(On(kSunday, 0, 0, 0));
  EXPECT_EQ(DateTimePicker1(*Form)->date(), kSunday);
  EXPECT_EQ(Form->TodayDay, 3);
  EXPECT_EQ(Label489(*Form)->text(), "Sunday, 3 March 2024 at 00:00:00");
  EXPECT_EQ(EventLabel193(*Form)->text(), "Sunday, 3 March 2024 at 00:00");
  EXPECT_FALSE(Form->ForceRefresh);
  EXPECT_EQ(Form->StartTime, QDateTimeToDateTime(On(kSunday, 0, 0, 0)));
  // A new day in a year the diary covers keeps the diary on show.
  EXPECT_TRUE(ToolButton55(*Form)->isChecked());
  EXPECT_FALSE(ToolButton56(*Form)->isChecked());

  // The next second is an ordinary one again.
  DateTimePicker1(*Form)->setDate(kElsewhere);
  TickAt(0, 0, 1);
  EXPECT_EQ(DateTimePicker1(*Form)->date(), kElsewhere);
}

// Midnight into a new month with the diary on show: the moon-phase list behind
// the diary follows the new month, and the two lines under the events keep the
// date statistics that every refresh shows, with the quotations option on too.
TEST_F(TimerTest, MidnightInTheDiaryViewBringsTheNewMonthsPhasesAndTheStatistics) {
  const QDate lastDay(2026, 12, 31), newYear(2027, 1, 1);
  CreateAt(On(lastDay, 23, 59, 58));
  Form->ShowQuotations = true;
  TickAt(23, 59, 58);
  Form->Calendar().ShowMoonPhasesView();
  ASSERT_TRUE(PanelDateLabel(*Form, 0)->text().contains(QStringLiteral("Dec")));
  ShowDaily(*Form, lastDay);
  ASSERT_TRUE(ToolButton55(*Form)->isChecked());
  TickAt(23, 59, 59);

  TickAt(On(newYear, 0, 0, 0));
  ASSERT_EQ(DateTimePicker1(*Form)->date(), newYear);
  EXPECT_TRUE(ToolButton55(*Form)->isChecked()) << "the diary stays on show";
  const QString statistics = Label109(*Form)->text(), summary = Label102(*Form)->text();
  for (int i = 0; i < 5; ++i)
    EXPECT_FALSE(PanelDateLabel(*Form, i)->text().contains(QStringLiteral("Dec")))
        << "phase line " << i << ": " << PanelDateLabel(*Form, i)->text().toStdString();
  EXPECT_TRUE(PanelDateLabel(*Form, 0)->text().contains(QStringLiteral("Jan")))
      << PanelDateLabel(*Form, 0)->text().toStdString();

  // What the day view shows for the same date at any other refresh.
  Form->DateTimePicker1Change();
  EXPECT_EQ(statistics.toStdString(), Label109(*Form)->text().toStdString());
  EXPECT_EQ(summary.toStdString(), Label102(*Form)->text().toStdString());
  EXPECT_FALSE(statistics.startsWith(QLatin1Char('"'))) << "the quotation took the lines";
}

// At midnight the calendar moves to the new day, and unsaved diary text is asked
// about first. The question waits outside the tick: the clocks go on while it is
// open, an alarm due meanwhile rings at the first tick after the answer, and the
// day's change follows the answer.
TEST_F(TimerTest, TheMidnightDiaryQuestionLetsTheClockRun) {
  CreateAt(On(kSaturday, 23, 59, 58));
  TickAt(23, 59, 58);
  ToolButton55(*Form)->click(); // the daily diary of today
  ASSERT_EQ(Form->CalendarPanelMode, 3);
  TransMemo2(*Form)->insertPlainText(QStringLiteral("Saturday's note"));
  ASSERT_TRUE(Form->Calendar().DiaryHasUnsavedEdits());
  TAlarmSlot &alarm = SetSlot(1, false, true, QTime(0, 0, 1), kSaturday, 3);
  alarm.Note = QStringLiteral("Just after midnight");
  Captioned.Answer(ModalResult::Abort);

  QStringList clockWhileOpen;
  qsizetype alarmBoxesWhileOpen = -1;
  Dialogs.WhileOpen = [&] {
    for (int s : {1, 2}) {
      TickAt(On(kSunday, 0, 0, s));
      clockWhileOpen << Label489(*Form)->text();
    }
    alarmBoxesWhileOpen = Captioned.Shown.size();
  };
  Dialogs.Answer(TMsgResult::No);
  TickAt(On(kSunday, 0, 0, 0));
  Settle();

  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Save diary changes?");
  EXPECT_EQ(clockWhileOpen.join(" | ").toStdString(),
            "Sunday, 3 March 2024 at 00:00:01 | Sunday, 3 March 2024 at 00:00:02");
  EXPECT_EQ(alarmBoxesWhileOpen, 0);
  // The answer given, the day's change is done.
  EXPECT_EQ(DateTimePicker1(*Form)->date(), kSunday);
  EXPECT_EQ(TextDiary(*Form)->text(), "Sunday 3 March 2024");
  EXPECT_FALSE(Form->Calendar().DiaryHasUnsavedEdits());
  // The alarm that fell due while the question waited rings now, once.
  TickAt(On(kSunday, 0, 0, 3));
  ASSERT_EQ(Captioned.Shown.size(), 1);
  EXPECT_EQ(Captioned.Shown[0].Text, "Just after midnight");
  TickAt(On(kSunday, 0, 0, 4));
  Settle();
  EXPECT_EQ(Captioned.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Form->TicksRunning, 0);
}

// The midnight question about unsaved diary text comes while the calendar and
// the diary still show the day the text was typed on; the day moves once, after
// Yes or No. Cancel keeps the day and the text, and an alarm that rings after it
// brings the window forward without showing it anew, so nothing asks again.
TEST_F(TimerTest, TheMidnightDiaryQuestionComesOnTheOldDay) {
  const struct {
    const char *Name;
    TMsgResult Answer;
    QDate ShownAfter;
    const char *TitleAfter;
  } answers[] = {
      // No first: the diary file the Yes writes stays in the program folder.
      {"No", TMsgResult::No, kSunday, "Sunday 3 March 2024"},
      {"Cancel", TMsgResult::Cancel, kSaturday, "Saturday 2 March 2024"},
      {"Yes", TMsgResult::Yes, kSunday, "Sunday 3 March 2024"},
  };
  for (const auto &a : answers) {
    SCOPED_TRACE(a.Name);
    CreateAt(On(kSaturday, 23, 59, 58));
    Form->show();
    Settle();
    TickAt(23, 59, 58);
    ToolButton55(*Form)->click(); // the daily diary of today
    ASSERT_EQ(Form->CalendarPanelMode, 3);
    TransMemo2(*Form)->insertPlainText(QStringLiteral("Saturday's note"));
    TAlarmSlot &alarm = SetSlot(1, false, true, QTime(0, 0, 3), kSunday, 3);
    alarm.Note = QStringLiteral("Just after midnight");
    Captioned.Answer(ModalResult::Abort);
    const int shows = Form->ShowCount;

    QDate pickerWhileAsked;
    QString diaryWhileAsked, titleWhileAsked;
    Dialogs.Shown.clear();
    Dialogs.WhileOpen = [&] {
      pickerWhileAsked = DateTimePicker1(*Form)->date();
      diaryWhileAsked = TransMemo2(*Form)->toPlainText();
      titleWhileAsked = TextDiary(*Form)->text();
    };
    Dialogs.Answer(a.Answer);
    TickAt(On(kSunday, 0, 0, 0));
    Settle();

    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown[0].Text, "Save diary changes?");
    EXPECT_EQ(pickerWhileAsked.toString(Qt::ISODate), kSaturday.toString(Qt::ISODate));
    EXPECT_EQ(diaryWhileAsked, "Saturday's note");
    EXPECT_EQ(titleWhileAsked, "Saturday 2 March 2024");
    EXPECT_EQ(DateTimePicker1(*Form)->date().toString(Qt::ISODate),
              a.ShownAfter.toString(Qt::ISODate));
    EXPECT_EQ(TextDiary(*Form)->text(), a.TitleAfter);
    EXPECT_EQ(TransMemo2(*Form)->toPlainText(),
              a.Answer == TMsgResult::Cancel ? "Saturday's note" : "");

    // The alarm rings; no question comes with it, and the window was not shown
    // again for it.
    for (int s : {1, 2, 3, 4}) {
      TickAt(On(kSunday, 0, 0, s));
      Settle();
    }
    ASSERT_EQ(Captioned.Shown.size(), 1);
    EXPECT_EQ(Captioned.Shown[0].Text, "Just after midnight");
    EXPECT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Form->ShowCount, shows);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(DateTimePicker1(*Form)->date().toString(Qt::ISODate),
              a.ShownAfter.toString(Qt::ISODate));

    // Yes kept Saturday's note in the diary, No let it go; Cancel still holds it.
    if (a.Answer != TMsgResult::Cancel) {
      DateTimePicker1(*Form)->setDate(kSaturday);
      Form->DateTimePicker1Change();
      EXPECT_EQ(TransMemo2(*Form)->toPlainText(),
                a.Answer == TMsgResult::Yes ? "Saturday's note" : "");
    } else {
      EXPECT_TRUE(Form->Calendar().DiaryHasUnsavedEdits());
    }
    Captioned.Shown.clear();
    Form.reset();
  }
}

TEST_F(TimerTest, ClockJumpsForwardAndBack) {
  CreateAt(On(kSaturday, 10, 0, 0));
  TickAt(10, 0, 0);
  DateTimePicker1(*Form)->setDate(kElsewhere);
  TickAt(10, 1, 0); // a minute is no jump
  EXPECT_EQ(DateTimePicker1(*Form)->date(), kElsewhere);
  TickAt(10, 6, 0); // five minutes forward: today again, everything renewed
  EXPECT_EQ(DateTimePicker1(*Form)->date(), kSaturday);
  EXPECT_FALSE(Form->ForceRefresh);

  DateTimePicker1(*Form)->setDate(kElsewhere);
  TickAt(10, 0, 30); // and back
  EXPECT_EQ(DateTimePicker1(*Form)->date(), kSaturday);
  EXPECT_EQ(Label489(*Form)->text(), "Saturday, 2 March 2024 at 10:00:30");
}

TEST_F(TimerTest, ChimeSoundsOnceAtTheFullHour) {
  CreateAt(On(kSaturday, 13, 59, 58));
  Form->ChimeChoice = 1; // "Cuckoo"
  TickAt(13, 59, 59);
  TickAt(14, 0, 0);
  const QString cuckoo = Real("Sounds\\CUCKOO.WAV");
  ASSERT_TRUE(QFile::exists(cuckoo));
  EXPECT_EQ(Sound.Calls, QStringList{"play " + cuckoo});
  TickAt(14, 0, 1);
  EXPECT_EQ(Sound.Calls.size(), 1);

  // Two ticks within second 0 sound it once; a skipped second 0 still sounds it.
  TickAt(14, 59, 59);
  TickAt(15, 0, 1);
  TickAt(16, 0, 0, 100);
  TickAt(16, 0, 0, 900);
  EXPECT_EQ(Sound.Calls.size(), 3);

  Form->ChimeChoice = 2; // "None"
  TickAt(16, 59, 59);
  TickAt(17, 0, 0);
  Form->ChimeChoice = 0; // "Chime"
  TickAt(17, 59, 59);
  TickAt(18, 0, 0);
  ASSERT_EQ(Sound.Calls.size(), 4);
  EXPECT_EQ(Sound.Calls.last(), "play " + Real("Sounds\\CHIME.WAV"));
}

TEST_F(TimerTest, TickThatComesWhileAnEarlierOneIsBusyWaitsForTheNext) {
  CreateAt(On(kSaturday, 13, 59, 59));
  Form->ChimeChoice = 0;
  TickAt(13, 59, 59);
  DateTimePicker1(*Form)->setDate(kElsewhere);
  QString seenInside;
  // The chime's start lets the event loop run here: a tick arrives, with the
  // clock put forward ten minutes, while the 14:00:00 tick is still at its chime.
  Sound.OnPlay = [&] {
    Sound.OnPlay = nullptr;
    Clock.Set(On(kSaturday, 14, 10, 0));
    Form->Timer1Timer();
    seenInside = Label489(*Form)->text();
  };
  TickAt(14, 0, 0);
  // The inner tick did nothing: no refresh inside the busy tick, no clock text.
  EXPECT_EQ(seenInside, "Saturday, 2 March 2024 at 14:00:00");
  EXPECT_EQ(DateTimePicker1(*Form)->date(), kElsewhere);
  EXPECT_EQ(Form->StartTime, QDateTimeToDateTime(On(kSaturday, 14, 0, 0)));
  // The next tick sees the jump and refreshes.
  Form->Timer1Timer();
  EXPECT_EQ(DateTimePicker1(*Form)->date(), kSaturday);
  EXPECT_EQ(Label489(*Form)->text(), "Saturday, 2 March 2024 at 14:10:00");
}

TEST_F(TimerTest, TrayPictureByTimeOfDay) {
  CreateAt(On(kSaturday, 12, 0, 0));
  Form->NightDayIcon = true;
  Form->ScreenSaverOn = true;
  Form->ForceRefresh = true;
  TickAt(12, 0, 0);
  // Today's sun and twilight at home as the tick's sun texts found them.
  const double rise = Form->SunriseFraction, set = Form->SunsetFraction,
               dawn = Form->TwilightStartFraction, dusk = Form->TwilightEndFraction;
  ASSERT_TRUE(0 < dawn && dawn < rise && rise < set && set < dusk && dusk < 1)
      << dawn << " " << rise << " " << set << " " << dusk;
  struct Case {
    double fraction;
    const char *icon;
  } cases[] = {{(rise + set) / 2, "PQZDAY"},
               {(set + dusk) / 2, "PQZTWI"},
               {(dusk + 1) / 2, "NQZICON"},
               {(dawn + rise) / 2, "PQZTWI"},
               {dawn / 2, "NQZICON"}};
  for (const Case &c : cases) {
    const int minute = static_cast<int>(c.fraction * 24 * 60);
    TickAt(minute / 60, minute % 60, 0);
    EXPECT_EQ(Form->TrayIconName, c.icon) << minute / 60 << ":" << minute % 60;
  }
  Form->ScreenSaverOn = false;
  TickAt(12, 0, 0);
  EXPECT_EQ(Form->TrayIconName, "ZDAY");
  EXPECT_EQ(Form->TrayDayPhase, 1);
  Form->NightDayIcon = false;
  TickAt(12, 0, 1);
  EXPECT_EQ(Form->TrayIconName, "NQZICON");
  EXPECT_EQ(Form->TrayTip, Form->windowTitle().left(63));
}

TEST_F(TimerTest, CaptionClockWhenOn) {
  CreateAt(On(kSaturday, 10, 0, 0));
  const QString before = Form->windowTitle();
  TickAt(10, 0, 0);
  EXPECT_EQ(Form->windowTitle(), before); // off: the caption is left alone
  Form->CaptionClock = true;
  TickAt(10, 0, 1);
  EXPECT_TRUE(Form->windowTitle().startsWith("Veltrano - Sat, 2 Mar 2024 at 10:00:01 am - "))
      << Form->windowTitle().toStdString();
  EXPECT_TRUE(Form->windowTitle().endsWith(" MB"));
}

TEST_F(TimerTest, HomeDaylightSavingFollowsTheClock) {
  CreateAt(On(kSaturday, 12, 0, 0));
  Form->Home().Update([](THomeLocation &h) { h.ClockDstStartDay = 91; }); // 31 March 2024
  Form->Home().Update([](THomeLocation &h) { h.ClockDstEndDay = 301; });  // 27 October 2024
  Form->Home().Update([](THomeLocation &h) { h.DaylightType = 0; });
  TickAt(12, 0, 0);
  EXPECT_FALSE(Form->HomeLocation.HomeDstActive);
  TickAt(On(QDate(2024, 7, 1), 12, 0, 0));
  EXPECT_TRUE(Form->HomeLocation.HomeDstActive);
  Form->Home().Update([](THomeLocation &h) { h.DaylightType = 2; }); // never
  TickAt(On(QDate(2024, 7, 1), 12, 0, 1));
  EXPECT_FALSE(Form->HomeLocation.HomeDstActive);
}

TEST_F(TimerTest, TheSundialGlobeIsRedrawnEveryFortiethTick) {
  CreateAt(On(kSaturday, 10, 0, 0));
  Form->Sundial().SetShowSun(true);
  std::vector<int> redrawn;
  for (int second = 0; second < 81; ++second) {
    PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->RedrawNeeded = false;
    TickAt(10, second / 60, second % 60);
    if (PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->RedrawNeeded)
      redrawn.push_back(second);
  }
  // The creation's own tick started the count: then every 40th, and only those.
  ASSERT_EQ(redrawn.size(), 2u) << ::testing::PrintToString(redrawn);
  EXPECT_LT(redrawn[0], 40);
  EXPECT_EQ(redrawn[1] - redrawn[0], 40);
}
