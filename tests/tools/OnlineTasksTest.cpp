// The scheduled online tasks on the real main window: a fixed clock driving the
// main timer, a connection that the test sets, the news server, the rates and a
// feed on 127.0.0.1, and a time server of our own.
#include "app/HelpPage.h"
#include "app/PagesOnFirstVisit.h"
#include "platform/Connection.h"
#include "platform/KeyStore.h"
#include "platform/TimeService.h"
#include "support/LoopbackHttpServer.h"
#include "support/PageControls.h"
#include "support/PrivateTimeService.h"
#include "support/WindowFixture.h"
#include "timer/TimerFixture.h"
#include "tools/RssPage.h"
#include "worldtime/AtomicForm.h"
#include "worldtime/SntpResponder.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {
using namespace sntptest;

class TTestConnection : public TConnectionState {
public:
  bool Connected(unsigned &flags) override {
    flags = Flags;
    return Online;
  }
  bool Online = true;
  unsigned Flags = kConnectionLan;
};

QByteArray NewsFile(const char *date, const char *version = "1.02", const char *build = "1") {
  const QStringList parts = QString::fromLatin1(date).split('/');
  return QStringLiteral(
             "[News]\r\nDay: =%1\r\nMonth: =%2\r\nYear: =%3\r\n[Latest]\r\nVersion=%4\r\n"
             "Build=%5\r\n[Web]\r\nNews=http://127.0.0.1/news\r\n")
      .arg(parts[0], parts[1], parts[2], QLatin1String(version), QLatin1String(build))
      .toLatin1();
}

const QByteArray kNewsletter =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue128;}"
    "\\fs28\\b\\cf1 Veltrano Newsletter\\b0\\par\\fs20\\cf0 Spring issue: the "
    "\\i equinox\\i0  falls on 20 March.\\par}";

class OnlineTasks : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetConnectionState(&Connection);
    SetClockSetter(&Setter);
    TSNTPSend::DefaultPort = Time.Port;
    SetKey("TIMEMEMO.INI", "Default", "NTPhost", "127.0.0.1");
    ASSERT_TRUE(Http.IsListening());
    TKeyStore store(TRegRoot::LocalMachine);
    ASSERT_TRUE(store.WriteString("Software\\Veltrano", "News URL", Http.Url("/")));
    ASSERT_TRUE(store.WriteString("Software\\Veltrano", "Rates URL", Http.Url("/daily.xml")));
    QFile blogs(Folder.FilePath("Data/BLOGS.TXT"));
    ASSERT_TRUE(blogs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    blogs.write("Feed\r\nOne feed\r\n" + Http.Url("/feed").toLatin1() + "\r\n\r\n");
    blogs.close();
    Http.Serve("/news2008.ini", {200, NewsFile("5/3/2009"), {}, {}});
    Http.Serve("/news2008.rtf", {200, kNewsletter, {}, {}});
    // A day's rates file of the published kind, its dollar rate unlike the stored one.
    QFile daily(QStringLiteral(VELTRANO_TOOLS_DATA "/eurofxref-daily.xml"));
    ASSERT_TRUE(daily.open(QIODevice::ReadOnly));
    Http.Serve("/daily.xml", {200, daily.readAll().replace("rate='1.3917'", "rate='1.1'"), {}, {}});
    Http.Serve("/feed",
               {200,
                "<rss version=\"2.0\"><channel><item><title>Hi</title></item></channel></rss>",
                {},
                {}});
    Http.OnRequest = [this](const QByteArray &path) { Paths << QString::fromLatin1(path); };
    Before = Bytes("OLDNEWS8.INI");
    RatesBefore = Bytes("EURORATE2.INI");
  }
  void TearDown() override {
    SetClockSetter(nullptr);
    SetConnectionState(nullptr);
    TSNTPSend::DefaultPort = 123;
    TSNTPSend::DefaultTimeoutMs = 5000;
    WindowFixture::TearDown();
  }
  void StartAt(int h, int m, int s) {
    Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(h, m, s)));
    ASSERT_EQ(Create(), -1);
    Form->AutoDetectNews = true;
  }
  // A tick, then what it left for the event loop: the online tasks run there.
  void TickAt(int h, int m, int s) {
    Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(h, m, s)));
    Form->Timer1Timer();
    Settle();
  }
  QByteArray Bytes(const QString &file) {
    QFile f(Folder.FilePath(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  TTestConnection Connection;
  TRecordingSetter Setter;
  TResponder Time{Server(0.5)};
  TLoopbackHttpServer Http;
  QStringList Paths;
  QByteArray Before, RatesBefore;
};

TEST_F(OnlineTasks, TheFirstSecond45IsSkippedTheNextFetchesEverything) {
  StartAt(12, 0, 30);
  TickAt(12, 0, 45);
  EXPECT_TRUE(Paths.isEmpty());
  EXPECT_FALSE(Form->NewsCheckedOnce);
  TickAt(12, 1, 44);
  EXPECT_TRUE(Paths.isEmpty());
  TickAt(12, 1, 45);
  EXPECT_EQ(Paths, QStringList({"/news2008.ini", "/daily.xml", "/feed", "/news2008.rtf"}));
  EXPECT_TRUE(Form->NewsCheckedOnce);
  EXPECT_EQ(Form->NewsTickCount, 2);
  // The clock was synchronised through an atomic-clock window of the run's own:
  // the user's window is not made for it.
  EXPECT_EQ(Setter.Calls.size(), 1u);
  EXPECT_TRUE(Form->AtomicSyncDone);
  EXPECT_TRUE(Form->AtomicFormPending);
  EXPECT_TRUE(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help19")
                  ->text()
                  .startsWith("PC Clock Synchronized: "))
      << PageControl<QLabel>(*Form, TForm1::HelpPage, "Help19")->text().toStdString();
  // The feed was read, the rates stored, the news newer than the seen one.
  EXPECT_TRUE(Form->RssLoaded);
  EXPECT_NE(Bytes("EURORATE2.INI"), RatesBefore);
  EXPECT_TRUE(Bytes("OLDNEWS8.INI").contains("Day: =5\r\nMonth: =3\r\nYear: =2009"));
  EXPECT_TRUE(Form->NewsletterOnly);
  // The newsletter in the Help page's box, which (no tray here) comes to the front.
  EXPECT_TRUE(
      PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")->isVisibleTo(Form.get()));
  EXPECT_EQ(PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")->geometry(),
            QRect(4, 159, 560, 247));
  EXPECT_TRUE(PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")
                  ->toPlainText()
                  .contains("Veltrano Newsletter"));
  EXPECT_TRUE(
      PageControl<QPushButton>(*Form, TForm1::HelpPage, "RichEditButton")->isVisibleTo(Form.get()));
  EXPECT_EQ(Form->PageControl1->currentIndex(), int(TForm1::HelpPage));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  if (!qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR").isEmpty()) {
    Form->show();
    Settle(50);
    Form->grab().save(qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR") + "/help-newsletter.png");
  }
  PageControl<QPushButton>(*Form, TForm1::HelpPage, "RichEditButton")->click();
  EXPECT_FALSE(
      PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")->isVisibleTo(Form.get()));
  EXPECT_FALSE(
      PageControl<QPushButton>(*Form, TForm1::HelpPage, "RichEditButton")->isVisibleTo(Form.get()));
}

// A time query that waits across second 45 holds the online tasks back, never
// away: they run at the first tick after it, and none runs inside the wait.
TEST_F(OnlineTasks, AQueryWaitingAcrossSecond45OnlyDelaysTheTasks) {
  TResponder slow([](const QByteArray &request) {
    QThread::msleep(600);
    return Server(0.5)(request);
  });
  TSNTPSend::DefaultPort = slow.Port;
  StartAt(12, 0, 30);
  TickAt(12, 0, 45); // the first second-45 tick is the start-up's own
  TickAt(12, 1, 44);
  Form->AtomicClock1Click();
  TAtomicForm &atomic = *Form->AtomicForm;
  atomic.ComboBox1->setEditText("127.0.0.1");
  bool during = false;
  QStringList pathsDuring;
  QTimer::singleShot(100, [&] {
    during = atomic.Client.Querying();
    TickAt(12, 1, 45);
    pathsDuring = Paths;
  });
  atomic.BitBtn1Click(); // "Show Time"
  ASSERT_TRUE(during);
  EXPECT_TRUE(pathsDuring.isEmpty());
  EXPECT_TRUE(Setter.Calls.empty());
  TickAt(12, 1, 46);
  EXPECT_EQ(Paths, QStringList({"/news2008.ini", "/daily.xml", "/feed", "/news2008.rtf"}));
  EXPECT_EQ(Setter.Calls.size(), 1u);
  EXPECT_TRUE(Form->NewsCheckedOnce);
  // Once run, that second 45 is not run again.
  Paths.clear();
  TickAt(12, 1, 47);
  EXPECT_TRUE(Paths.isEmpty());
}

// Ticks held back past second 45 (a download holds them) still count it, once.
TEST_F(OnlineTasks, ASecond45TheTicksPassedOverStillCounts) {
  StartAt(12, 0, 30);
  TickAt(12, 0, 44);
  TickAt(12, 0, 47);
  EXPECT_EQ(Form->NewsTickCount, 1);
  TickAt(12, 1, 40);
  TickAt(12, 1, 52);
  EXPECT_EQ(Paths.value(0), "/news2008.ini");
  EXPECT_EQ(Form->NewsTickCount, 2);
  TickAt(12, 1, 53);
  EXPECT_EQ(Form->NewsTickCount, 2);
}

TEST_F(OnlineTasks, WithSynchroOffOneRunWithItOnTheSetHours) {
  StartAt(9, 58, 30);
  Form->ClockSyncEnabled = false;
  TickAt(9, 58, 45);
  TickAt(9, 59, 45);
  const int once = int(Paths.size());
  EXPECT_GT(once, 0);
  for (const QTime &t : {QTime(10, 0, 45), QTime(15, 0, 45), QTime(20, 0, 45)})
    TickAt(t.hour(), t.minute(), t.second());
  EXPECT_EQ(Paths.size(), once);
  EXPECT_EQ(Setter.Calls.size(), 1u);

  Form->ClockSyncEnabled = true;
  Paths.clear();
  TickAt(10, 1, 45);
  EXPECT_TRUE(Paths.isEmpty());
  TickAt(15, 0, 45);
  // The whole sequence again, the clock included; the news is no longer new.
  EXPECT_EQ(Paths, QStringList({"/news2008.ini", "/daily.xml"}));
  EXPECT_EQ(Setter.Calls.size(), 2u);
}

TEST_F(OnlineTasks, ABusyModemIsNoConnection) {
  Connection.Flags = kConnectionModem | kConnectionModemBusy;
  StartAt(12, 0, 30);
  TickAt(12, 0, 45);
  TickAt(12, 1, 45);
  TickAt(12, 2, 45);
  EXPECT_TRUE(Paths.isEmpty());
  EXPECT_FALSE(Form->NewsCheckedOnce);
  // The test repeats each minute until a usable connection is there.
  Connection.Flags = kConnectionModem;
  TickAt(12, 3, 45);
  EXPECT_TRUE(Form->NewsCheckedOnce);
  EXPECT_EQ(Paths.value(0), "/news2008.ini");
}

TEST_F(OnlineTasks, NewsIsNewOnlyWhenLaterThanTheSeenDate) {
  SetKey("OLDNEWS8.INI", "Updates", "Day: ", "5");
  SetKey("OLDNEWS8.INI", "Updates", "Month: ", "3");
  SetKey("OLDNEWS8.INI", "Updates", "Year: ", "2009");
  Before = Bytes("OLDNEWS8.INI");
  Http.Serve("/news2008.ini", {200, NewsFile("5/3/2009", "1.03", "1"), {}, {}});
  StartAt(12, 0, 30);
  TickAt(12, 0, 45);
  TickAt(12, 1, 45);
  EXPECT_EQ(Paths, QStringList({"/news2008.ini", "/daily.xml", "/feed"}));
  EXPECT_EQ(Bytes("OLDNEWS8.INI"), Before);
  EXPECT_FALSE(Form->NewsletterOnly);
  EnsurePageBuilt(*Form, TForm1::HelpPage);
  EXPECT_FALSE(
      PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")->isVisibleTo(Form.get()));
  EXPECT_EQ(Setter.Calls.size(), 1u); // the clock all the same

  // Against 4/3/2009 the same issue is new.
  SetKey("OLDNEWS8.INI", "Updates", "Day: ", "4");
  Form->ClockSyncEnabled = true;
  Paths.clear();
  TickAt(15, 0, 45);
  EXPECT_EQ(Paths.last(), "/news2008.rtf");
  EXPECT_TRUE(Bytes("OLDNEWS8.INI").contains("Day: =5"));
}

TEST_F(OnlineTasks, AFailedFetchShowsTheFirewallTextAndTouchesNothing) {
  const QByteArray news = Bytes("news2008.ini");
  for (const THttpAnswer &answer :
       {THttpAnswer{404, "gone", {}, {}},
        THttpAnswer{200, "<html>Sign in to the network</html>", {}, {}}}) {
    Http.Serve("/news2008.ini", answer);
    Form.reset();
    Paths.clear();
    StartAt(12, 0, 30);
    TickAt(12, 0, 45);
    TickAt(12, 1, 45);
    EXPECT_EQ(Paths, QStringList({"/news2008.ini"}));
    EnsurePageBuilt(*Form, TForm1::HelpPage);
    EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help526")->text(),
              ">> N.B. Firewall blocking Internet access or no connection. Please investigate! <<");
    EXPECT_TRUE(Form->NewsCheckedOnce);
    EXPECT_EQ(Bytes("news2008.ini"), news);
    EXPECT_EQ(Bytes("OLDNEWS8.INI"), Before);
    EXPECT_EQ(Bytes("EURORATE2.INI"), RatesBefore);
    EXPECT_FALSE(Form->RssLoaded);
    EXPECT_TRUE(Setter.Calls.empty());
    EXPECT_FALSE(QFile::exists(Folder.FilePath("news2008.ini.download")));
    // The next attempt waits for a set hour.
    TickAt(12, 2, 45);
    EXPECT_EQ(Paths.size(), 1);
  }
}

TEST_F(OnlineTasks, WithoutANewsServerTheRestRunsOnTheFileOnDisk) {
  ASSERT_TRUE(TKeyStore(TRegRoot::LocalMachine).WriteString("Software\\Veltrano", "News URL", ""));
  StartAt(12, 0, 30);
  TickAt(12, 0, 45);
  TickAt(12, 1, 45);
  EXPECT_EQ(Paths, QStringList({"/daily.xml", "/feed"}));
  EXPECT_EQ(Setter.Calls.size(), 1u);
  EXPECT_TRUE(Form->NewsletterOnly); // the shipped file's "1.02" and "1"
  EXPECT_EQ(Bytes("OLDNEWS8.INI"), Before);
  // The news button says plainly that there is nowhere to fetch from.
  Form->BitBtn7Click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Unable to download news file: (no news server configured)\rPlease try again later.");
}

// The news button stands on the Help page, made before the user can press it.
class NewsButton : public OnlineTasks {
protected:
  void StartAt(int h, int m, int s) {
    OnlineTasks::StartAt(h, m, s);
    EnsurePageBuilt(*Form, TForm1::HelpPage);
  }
};

TEST_F(NewsButton, TheSameIssueIsReportedANewerOneStoredQuietly) {
  StartAt(10, 0, 0);
  struct Row {
    const char *seen, *news;
    bool stored;
  } const rows[] = {{"12/5/2008", "12/5/2008", false},
                    {"31/12/2008", "1/1/2009", true},
                    {"30/3/2008", "1/4/2008", true},
                    {nullptr, "2/3/2024", true}};
  for (const Row &r : rows) {
    QFile::remove(Folder.FilePath("OLDNEWS8.INI"));
    if (r.seen) {
      const QStringList d = QString::fromLatin1(r.seen).split('/');
      SetKey("OLDNEWS8.INI", "Updates", "Day: ", d[0]);
      SetKey("OLDNEWS8.INI", "Updates", "Month: ", d[1]);
      SetKey("OLDNEWS8.INI", "Updates", "Year: ", d[2]);
    }
    const QByteArray before = Bytes("OLDNEWS8.INI");
    Http.Serve("/news2008.ini", {200, NewsFile(r.news), {}, {}});
    Dialogs.Shown.clear();
    Paths.clear();
    Form->Help().RichEditButtonClick();
    Form->BitBtn7Click();
    EXPECT_EQ(Paths, QStringList({"/news2008.ini", "/news2008.rtf", "/daily.xml"})) << r.news;
    EXPECT_FALSE(PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")->isHidden());
    const QStringList d = QString::fromLatin1(r.news).split('/');
    if (r.stored) {
      EXPECT_TRUE(Dialogs.Shown.isEmpty()) << r.news;
      EXPECT_TRUE(Bytes("OLDNEWS8.INI")
                      .contains(QStringLiteral("Day: =%1\r\nMonth: =%2\r\nYear: =%3")
                                    .arg(d[0], d[1], d[2])
                                    .toLatin1()))
          << r.news << Bytes("OLDNEWS8.INI").toStdString();
    } else {
      ASSERT_EQ(Dialogs.Shown.size(), 1);
      EXPECT_EQ(Dialogs.Shown[0].Text, "Last news update: 12 May 2008");
      EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Information);
      EXPECT_EQ(Bytes("OLDNEWS8.INI"), before);
    }
  }
}

TEST_F(NewsButton, AFailedDownloadWarnsAndKeepsEverything) {
  StartAt(10, 0, 0);
  const QByteArray news = Bytes("news2008.ini");
  Http.Serve("/news2008.ini", {500, "", {}, {}});
  Form->BitBtn7Click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Unable to download news file: " + Http.Url("/news2008.ini") +
                                       "\rPlease try again later.");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(Paths, QStringList({"/news2008.ini"}));
  EXPECT_EQ(Bytes("news2008.ini"), news);
  EXPECT_EQ(Bytes("OLDNEWS8.INI"), Before);
  // A newsletter that is no rich text, or one cut short before its closing brace
  // (whole as far as the server's answer goes), is not stored or shown; the rates
  // still run.
  Http.Serve("/news2008.ini", {200, NewsFile("1/1/2030"), {}, {}});
  for (const QByteArray &letter :
       {QByteArray("<html>error</html>"), kNewsletter.left(kNewsletter.lastIndexOf('}'))}) {
    SCOPED_TRACE(letter.toStdString());
    Http.Serve("/news2008.rtf", {200, letter, {}, {}});
    Paths.clear();
    Form->BitBtn7Click();
    EXPECT_EQ(Paths, QStringList({"/news2008.ini", "/news2008.rtf", "/daily.xml"}));
    EXPECT_FALSE(QFile::exists(Folder.FilePath("news2008.rtf")));
    EXPECT_FALSE(
        PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")->isVisibleTo(Form.get()));
  }
}

// The run a minute after the start (09:59:45) waits for one answer at a time, each
// held back here until the injected clock, moved on a second at each tick of the
// test's own, reads the hold's end: the time service's answer (set, or refused
// for want of a password), the rates download, the time server's answer. The
// ticks go on through the wait: the caption's seconds move, the alarm due at
// 09:59:55 rings then, the 10:00 chime sounds at 10:00:00. The time service is
// asked without a password prompt, and a refusal says why, in the Help page's
// line and the error log, never "Synchronized". A hold past 10:00:45 with
// "Synchronize PC Clock" on starts no second run inside it: that one runs after.
TEST_F(OnlineTasks, TheClocksChimesAndAlarmsGoOnThroughTheTasksWaits) {
  enum class TWait { Service, Rates, TimeServer };
  struct Row {
    const char *Name;
    TWait Wait;
    const char *Refusal; // the time service's error, "" to set the clock
    QTime HoldUntil;
    const char *SyncLine; // how Help19 begins after the run
  } const rows[] = {
      {"time service sets the clock", TWait::Service, "", QTime(10, 0, 5),
       "PC Clock Synchronized: "},
      {"time service refuses", TWait::Service,
       "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", QTime(10, 0, 5),
       "PC Clock not set: The time service asks for a password to set the clock, and only the "
       "user's own Set Time asks for one."},
      {"rates download", TWait::Rates, "", QTime(10, 0, 50), "PC Clock Synchronized: "},
      {"time server", TWait::TimeServer, "", QTime(10, 0, 5), "PC Clock Synchronized: "},
  };
  TPrivateBus bus;
  const QDBusConnection client =
      bus.Started() ? bus.Connect(QStringLiteral("program")) : QDBusConnection(QString());
  SetTimeServiceBus(&client);
  // The limit each request passes to the service, lengthened here so that the
  // held answer comes after the test's ticks, however slowly they run.
  QList<int> limits;
  SetTimeServiceLimitHook([&](const QString &, bool, int limitMs) {
    limits << limitMs;
    return 60000;
  });
  TSystemClockSetter system([](auto) { return false; }); // no right to set the clock
  TScriptedCaptioned captioned;
  TRecordingSoundPlayer sound;

  // What holds each kind of answer: the test releases it.
  std::atomic<bool> holdingRates{false}, holdingTime{false}, held{false};
  Http.OnRequest = [&](const QByteArray &path) {
    Paths << QString::fromLatin1(path);
    if (path != "/daily.xml" || !holdingRates)
      return;
    held = true;
    while (holdingRates)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  };
  TResponder timeServer([&](const QByteArray &request) {
    if (holdingTime.load()) {
      held = true;
      while (holdingTime.load())
        QThread::msleep(2);
    }
    return Server(0.5)(request);
  });
  TSNTPSend::DefaultPort = timeServer.Port;

  for (const Row &row : rows) {
    SCOPED_TRACE(row.Name);
    const bool service = row.Wait == TWait::Service;
    if (service && !bus.Started()) {
      ADD_FAILURE() << "dbus-daemon did not start: no private bus for the time service";
      continue;
    }
    std::unique_ptr<TFakeTimeService> timeService;
    limits.clear();
    if (service) {
      timeService = std::make_unique<TFakeTimeService>(bus);
      timeService->Refuse(QString::fromLatin1(row.Refusal), QStringLiteral("Interactive "
                                                                           "authentication "
                                                                           "required."));
      // Generous: it answers of itself only when the ticks stood still.
      timeService->HoldAnswers(60000);
    }
    SetClockSetter(service ? static_cast<TClockSetter *>(&system) : &Setter);
    Setter.Calls.clear();
    Form.reset();
    Paths.clear();
    QFile::remove(Folder.FilePath("DIAGNOSTICS/QZERRLOG.TXT"));
    captioned.Shown.clear();
    sound.Calls.clear();
    held = false;
    holdingRates = row.Wait == TWait::Rates;
    holdingTime = row.Wait == TWait::TimeServer;

    StartAt(9, 58, 30);
    Form->CaptionClock = true;
    Form->ClockSyncEnabled = true;
    Form->ChimeChoice = 6; // Big Ben
    TAlarmSlot &alarm = Form->AlarmSlots[1];
    alarm = TAlarmSlot();
    alarm.AlarmOn = alarm.AlarmTime = true;
    alarm.Hours = 9;
    alarm.Minutes = 59;
    alarm.Seconds = 55;
    alarm.Sound = 3;
    alarm.Note = QStringLiteral("Tea");
    QDateTime alarmAt, chimeAt;
    captioned.Answer(ModalResult::Abort);
    captioned.WhileOpen = [&] { alarmAt = Clock.Now(); };
    sound.OnPlay = [&] {
      if (sound.Calls.last().contains("BIG BEN") && !chimeAt.isValid())
        chimeAt = Clock.Now();
    };
    TickAt(9, 58, 45); // the start-up's own second 45
    // The held answer comes after the test's ticks, however slowly they run.
    TSNTPSend::DefaultTimeoutMs = 60000;

    // The test's ticks: a second of the clock each, while an answer is held.
    const QDateTime holdEnd(QDate(2024, 3, 2), row.HoldUntil);
    QStringList captions;
    int newsFetchesDuringHold = -1;
    bool waited = false;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
      const bool waiting = service ? timeService->Waiting() > 0 : held.load();
      if (!waiting || Clock.Now() >= holdEnd)
        return;
      waited = true;
      Clock.Advance(1000);
      Form->Timer1Timer();
      captions << Form->windowTitle();
      if (Clock.Now() < holdEnd)
        return;
      newsFetchesDuringHold = int(Paths.count("/news2008.ini"));
      if (service)
        timeService->Answer();
      holdingRates = holdingTime = false;
    });
    ticks.start(1);
    TickAt(9, 59, 45);
    ticks.stop();
    ASSERT_TRUE(waited) << "the tasks did not wait for the held answer";

    // Every tick inside the wait ran and showed its second in the caption.
    const int heldSeconds = int(QDateTime(QDate(2024, 3, 2), QTime(9, 59, 45)).secsTo(holdEnd));
    EXPECT_EQ(captions.size(), heldSeconds);
    EXPECT_TRUE(captions.value(0).startsWith("Veltrano - Sat, 2 Mar 2024 at 9:59:46 am"))
        << captions.value(0).toStdString();
    EXPECT_TRUE(captions.value(captions.size() - 1).contains(row.HoldUntil.toString("h:mm:ss")))
        << captions.value(captions.size() - 1).toStdString();
    EXPECT_EQ(alarmAt, QDateTime(QDate(2024, 3, 2), QTime(9, 59, 55)));
    EXPECT_EQ(captioned.Shown.size(), 1);
    EXPECT_EQ(chimeAt, QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0)));
    EXPECT_EQ(newsFetchesDuringHold, 1) << "a tick inside the wait started a second run";
    EXPECT_EQ(Form->TicksRunning, 0);

    EnsurePageBuilt(*Form, TForm1::HelpPage);
    const QString syncLine = PageControl<QLabel>(*Form, TForm1::HelpPage, "Help19")->text();
    EXPECT_TRUE(syncLine.startsWith(QString::fromLatin1(row.SyncLine))) << syncLine.toStdString();
    QFile log(Folder.FilePath("DIAGNOSTICS/QZERRLOG.TXT"));
    const QString logged =
        log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    if (service) {
      ASSERT_EQ(timeService->Calls().size(), 1) << timeService->Calls().join(" | ").toStdString();
      EXPECT_TRUE(timeService->Calls()[0].startsWith("SetTime "));
      EXPECT_TRUE(timeService->Calls()[0].endsWith(" true false"))
          << timeService->Calls()[0].toStdString();
      EXPECT_EQ(timeService->PromptsAllowed(), QList<bool>{false});
      // Asked without a prompt, it waits seconds, not as long as a password would.
      ASSERT_EQ(limits.size(), 1);
      EXPECT_LE(limits[0], 15000);
    } else {
      ASSERT_EQ(Setter.Calls.size(), 1u);
      // The reply's arrival is the moment it came (the hold's end), whatever the
      // ticks did meanwhile: the clock moves by the server's lead then, the
      // round trip's half counted in.
      if (row.Wait == TWait::TimeServer) {
        EXPECT_NEAR(Setter.Calls[0] / 1e6, 0.5 - heldSeconds / 2.0, 0.5);
      }
    }
    const QString statusLine = PageControl<QLabel>(*Form, TForm1::HelpPage, "Help526")->text();
    if (*row.Refusal) {
      EXPECT_FALSE(syncLine.contains("Synchronized"));
      EXPECT_EQ(statusLine, ">> " + syncLine + " <<");
      EXPECT_TRUE(logged.contains(QString::fromLatin1(row.SyncLine))) << logged.toStdString();
    } else {
      EXPECT_FALSE(statusLine.contains("PC Clock")) << statusLine.toStdString();
      EXPECT_FALSE(logged.contains("PC Clock")) << logged.toStdString();
    }

    // A second 45 that passed inside the wait runs after it.
    if (row.HoldUntil > QTime(10, 0, 45)) {
      TickAt(row.HoldUntil.hour(), row.HoldUntil.minute(), row.HoldUntil.second() + 1);
      EXPECT_EQ(Paths.count("/news2008.ini"), 2);
    }
  }
  SetClockSetter(&Setter);
  SetTimeServiceBus(nullptr);
  SetTimeServiceLimitHook(nullptr);
}

// What holds the user's waits in the tests below: a path of the web server, the
// time server's answer, or the time service's. The ticks of the test's own timer
// move the injected clock a second each while an answer is held, until the
// hold's end, and keep what they saw.
class UsersWaits : public OnlineTasks {
protected:
  void SetUp() override {
    OnlineTasks::SetUp();
    Http.OnRequest = [this](const QByteArray &path) {
      Paths << QString::fromLatin1(path);
      if (QString::fromLatin1(path) != HeldPath || !HoldingHttp)
        return;
      Held = true;
      // The web server answers on this thread: the window's events go on here.
      while (HoldingHttp)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    TSNTPSend::DefaultPort = TimeServer.Port;
    TSNTPSend::DefaultTimeoutMs = 60000;
    Begin();
  }
  // A new window, past the start-up's own second 45.
  void Begin() {
    Form.reset();
    StartAt(9, 58, 30);
    Form->CaptionClock = true;
    Form->ClockSyncEnabled = true;
    TickAt(9, 58, 45);
    Paths.clear();
    Captions.clear();
    Held = false;
    TimeServer.Requests = 0;
  }
  // Ticks while an answer is held, a second of the clock each, to `end`; then
  // the answer is let go.
  void TickThroughTheWaitTo(const QTime &end, const std::function<bool()> &serviceWaiting = {}) {
    const QDateTime holdEnd(QDate(2024, 3, 2), end);
    QObject::connect(&Ticks, &QTimer::timeout, [this, holdEnd, serviceWaiting] {
      const bool waiting = Held.load() || (serviceWaiting && serviceWaiting());
      if (!waiting || Clock.Now() >= holdEnd)
        return;
      Clock.Advance(1000);
      Form->Timer1Timer();
      Captions << Form->windowTitle();
      NewsFetchesInside = int(Paths.count("/news2008.ini"));
      if (Clock.Now() < holdEnd)
        return;
      Release();
      if (ReleaseService)
        ReleaseService();
    });
    Ticks.start(1);
  }
  void Release() { HoldingHttp = HoldingTime = false; }

  std::atomic<bool> HoldingHttp{false}, HoldingTime{false}, Held{false};
  QString HeldPath;
  TResponder TimeServer{[this](const QByteArray &request) {
    if (HoldingTime.load()) {
      Held = true;
      while (HoldingTime.load())
        QThread::msleep(2);
    }
    return Server(0.5)(request);
  }};
  QTimer Ticks;
  QStringList Captions;
  int NewsFetchesInside = -1;
  std::function<void()> ReleaseService;
};

// The waits the user starts, each held from 9:59:40 to 10:00:05: the caption's
// seconds move through the wait, the alarm due at 9:59:50 rings then, the 10:00
// chime sounds at 10:00:00, and the online tasks that fell due at 9:59:45 start
// no run inside the wait: they run once, after it.
TEST_F(UsersWaits, TheClocksChimesAndAlarmsGoOnThroughTheUsersWaits) {
  enum class THold { Http, TimeServer };
  using TStep = std::function<void(TForm1 &)>;
  const auto feedList = [](TForm1 &f) {
    EnsurePageBuilt(f, TForm1::RSSPage);
    f.Rss().BitBtn18Click();
  };
  const auto atomicWindow = [](TForm1 &f) {
    f.AtomicClock1Click();
    f.AtomicForm->ComboBox1->setEditText("127.0.0.1");
  };
  struct Row {
    const char *Name;
    THold Hold;
    const char *Path; // the web server's path held
    TStep Prepare, Start;
    int Fetches;     // of news2008.ini by the user's own action
    size_t Settings; // of the clock by the user's own action
  } const rows[] = {
      {"the feed list", THold::Http, "/feed", nullptr, feedList, 0, 0},
      {"a feed chosen on the RSS page", THold::Http, "/feed", feedList,
       [](TForm1 &f) { f.Rss().ComboBox10Change(); }, 0, 0},
      {"a feed's Refresh", THold::Http, "/feed", feedList,
       [](TForm1 &f) { f.Rss().RSSRefreshClick(); }, 0, 0},
      {"the rates from the news button", THold::Http, "/daily.xml",
       [](TForm1 &f) { EnsurePageBuilt(f, TForm1::HelpPage); }, [](TForm1 &f) { f.BitBtn7Click(); },
       1, 0},
      {"Show Time in the Atomic Clock window", THold::TimeServer, "", atomicWindow,
       [](TForm1 &f) { f.AtomicForm->BitBtn1Click(); }, 0, 0},
      {"Set Time in the Atomic Clock window", THold::TimeServer, "", atomicWindow,
       [](TForm1 &f) { f.AtomicForm->BitBtn2Click(); }, 0, 1},
  };
  TScriptedCaptioned captioned;
  TRecordingSoundPlayer sound;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Name);
    Begin();
    Form->ChimeChoice = 6; // Big Ben
    TAlarmSlot &alarm = Form->AlarmSlots[1];
    alarm = TAlarmSlot();
    alarm.AlarmOn = alarm.AlarmTime = true;
    alarm.Hours = 9;
    alarm.Minutes = 59;
    alarm.Seconds = 50;
    alarm.Sound = 3;
    alarm.Note = QStringLiteral("Tea");
    QDateTime alarmAt, chimeAt;
    captioned.Shown.clear();
    captioned.Answer(ModalResult::Abort);
    captioned.WhileOpen = [&] { alarmAt = Clock.Now(); };
    sound.Calls.clear();
    sound.OnPlay = [&] {
      if (sound.Calls.last().contains("BIG BEN") && !chimeAt.isValid())
        chimeAt = Clock.Now();
    };
    if (row.Prepare)
      row.Prepare(*Form);
    TickAt(9, 59, 40);
    Paths.clear();
    Setter.Calls.clear();
    HeldPath = QString::fromLatin1(row.Path);
    HoldingHttp = row.Hold == THold::Http;
    HoldingTime = row.Hold == THold::TimeServer;
    TickThroughTheWaitTo(QTime(10, 0, 5));
    row.Start(*Form);
    Ticks.stop();
    Ticks.disconnect();
    Release();
    ASSERT_TRUE(Held.load()) << "nothing waited for the held answer";

    // Every tick inside the wait ran and showed its second in the caption.
    ASSERT_EQ(Captions.size(), 25);
    for (int i = 0; i < 25; ++i) {
      const QString second = QTime(9, 59, 41).addSecs(i).toString("h:mm:ss");
      EXPECT_TRUE(Captions[i].contains(second)) << Captions[i].toStdString();
    }
    EXPECT_EQ(alarmAt, QDateTime(QDate(2024, 3, 2), QTime(9, 59, 50)));
    EXPECT_EQ(captioned.Shown.size(), 1);
    EXPECT_EQ(chimeAt, QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0)));
    // No run of the online tasks inside the wait; the one due runs after it, once.
    EXPECT_EQ(NewsFetchesInside, row.Fetches) << "a tick inside the wait started a run";
    EXPECT_EQ(Form->TicksRunning, 0);
    EXPECT_EQ(TimeServer.Requests, row.Hold == THold::TimeServer ? 1 : 0);
    EXPECT_EQ(Setter.Calls.size(), row.Settings);
    TickAt(10, 0, 6);
    EXPECT_EQ(Paths.count("/news2008.ini"), row.Fetches + 1);
    TickAt(10, 0, 7);
    TickAt(10, 1, 45);
    EXPECT_EQ(Paths.count("/news2008.ini"), row.Fetches + 1);
    EXPECT_EQ(Setter.Calls.size(), row.Settings + 1);
  }
}

// A scheduled run leaves the user's open Atomic Clock window as it is: shown, with
// the server the user typed; a Set Time clicked there while the run downloads is
// refused with a line saying why, and runs nothing inside the download's wait.
TEST_F(UsersWaits, AScheduledRunLeavesTheUsersAtomicClockWindowAlone) {
  Form->AtomicClock1Click();
  TAtomicForm &atomic = *Form->AtomicForm;
  atomic.ComboBox1->setEditText("localhost");
  ASSERT_TRUE(atomic.isVisible());
  HeldPath = "/daily.xml";
  HoldingHttp = true;
  QString refusal;
  int setterCallsInside = -1;
  // The user clicks Set Time once the run waits for the rates.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!Held.load())
      return;
    poll.stop();
    atomic.BitBtn2->click();
    refusal = atomic.Label5->text();
    setterCallsInside = int(Setter.Calls.size());
    Release();
  });
  poll.start(1);
  TickAt(9, 59, 45);
  ASSERT_TRUE(Held.load());
  EXPECT_EQ(setterCallsInside, 0);
  EXPECT_EQ(refusal.toStdString(), "Not asked: a download or another time query is still running. "
                                   "Try again once it has finished.");
  // The run set the clock through a window of its own.
  EXPECT_EQ(Setter.Calls.size(), 1u);
  EXPECT_EQ(TimeServer.Requests, 1);
  EXPECT_TRUE(atomic.isVisible());
  EXPECT_EQ(atomic.ComboBox1->currentText(), "localhost");
  EXPECT_TRUE(atomic.Label1->text().startsWith("Synchronized: Saturday, 2 March 2024 at 9:59"))
      << atomic.Label1->text().toStdString();
  // The window answers the user's own Set Time afterwards, in view.
  atomic.ComboBox1->setEditText("127.0.0.1");
  atomic.BitBtn2Click();
  EXPECT_EQ(Setter.Calls.size(), 2u);
  EXPECT_TRUE(atomic.isVisible());
  EXPECT_FALSE(atomic.Label5->isVisibleTo(&atomic));
}

// Inside the wait for a feed the window stays in use, and what would start a
// second download or a time query is refused with a message instead.
TEST_F(UsersWaits, ASecondDownloadOrQueryAskedForInsideAWaitIsRefused) {
  EnsurePageBuilt(*Form, TForm1::HelpPage);
  Form->AtomicClock1Click();
  TAtomicForm &atomic = *Form->AtomicForm;
  atomic.ComboBox1->setEditText("127.0.0.1");
  HeldPath = "/feed";
  HoldingHttp = true;
  QStringList pathsInside;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!Held.load())
      return;
    poll.stop();
    Form->BitBtn7Click();    // the news and the rates
    atomic.BitBtn1->click(); // Show Time
    atomic.BitBtn2->click(); // Set Time
    pathsInside = Paths;
    Release();
  });
  poll.start(1);
  EnsurePageBuilt(*Form, TForm1::RSSPage);
  Form->Rss().BitBtn18Click();
  ASSERT_TRUE(Held.load());
  EXPECT_EQ(pathsInside, QStringList{"/feed"});
  EXPECT_EQ(TimeServer.Requests, 0);
  EXPECT_TRUE(Setter.Calls.empty());
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(),
            "Another download or a time query is still running: the news and the rates were not "
            "downloaded. Try again once it has finished.");
  EXPECT_EQ(atomic.Label5->text().toStdString(),
            "Not asked: a download or another time query is still running. Try again once it "
            "has finished.");
  EXPECT_TRUE(atomic.Label5->isVisibleTo(&atomic));
}

// A "Synchronize PC Clock" run that falls due inside a long wait (the user's Set
// Time waiting 90 s for the password) runs once the wait ends, though a later
// second 45 passed inside it too.
TEST_F(UsersWaits, ASynchronisationDueInsideA90SecondWaitRunsAfterIt) {
  TPrivateBus bus;
  if (!bus.Started())
    GTEST_SKIP() << "dbus-daemon is not installed: no private bus for the time service";
  const QDBusConnection client = bus.Connect(QStringLiteral("program"));
  SetTimeServiceBus(&client);
  TSystemClockSetter system([](auto) { return false; });
  SetClockSetter(&system);
  TFakeTimeService service(bus);
  TickAt(9, 59, 45); // the news is checked: from now on only the set hours run
  ASSERT_TRUE(Form->NewsCheckedOnce);
  ASSERT_EQ(service.Calls().size(), 1);
  Paths.clear();
  TickAt(10, 0, 30);
  Form->AtomicClock1Click();
  Form->AtomicForm->ComboBox1->setEditText("127.0.0.1");
  service.HoldAnswers(600000);
  ReleaseService = [&] { service.Answer(); };
  TickThroughTheWaitTo(QTime(10, 2, 0), [&] { return service.Waiting() > 0; });
  Form->AtomicForm->BitBtn2Click();
  Ticks.stop();
  EXPECT_EQ(Captions.size(), 90);
  EXPECT_EQ(NewsFetchesInside, 0);
  ASSERT_EQ(service.Calls().size(), 2);
  EXPECT_EQ(service.PromptsAllowed(), (QList<bool>{false, true}));
  TickAt(10, 2, 1);
  EXPECT_EQ(Paths.count("/news2008.ini"), 1);
  EXPECT_EQ(service.Calls().size(), 3);
  TickAt(10, 2, 2);
  TickAt(10, 2, 45);
  EXPECT_EQ(Paths.count("/news2008.ini"), 1);
  SetClockSetter(&Setter);
  SetTimeServiceBus(nullptr);
}

} // namespace
