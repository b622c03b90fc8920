// The atomic-clock window opened from the main window with "-s" on the command
// line, against a local responder and a clock setter that records.
#include "SntpResponder.h"
#include "app/PagesOnFirstVisit.h"
#include "platform/TimeService.h"
#include "support/PageControls.h"
#include "support/PrivateTimeService.h"
#include "support/WindowFixture.h"
#include "worldtime/AtomicForm.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <utility>

namespace {
using namespace sntptest;

class AtomicFormTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetClockSetter(&Setter);
  }
  void TearDown() override {
    SetClockSetter(nullptr);
    TSNTPSend::DefaultPort = 123;
    WindowFixture::TearDown();
  }
  // The window made and its Atomic Clock window opened, the local time server
  // answering on `port` typed in as the server to ask.
  void OpenOnLocalServer(uint16_t port) {
    TSNTPSend::DefaultPort = port;
    ASSERT_EQ(Create(), -1);
    Form->AtomicClock1Click();
    ASSERT_NE(Form->AtomicForm, nullptr);
    Form->AtomicForm->ComboBox1->setEditText("127.0.0.1");
  }
  QString Log() {
    QFile log(Folder.Path() + "TIMEMEMO.TXT");
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
  }
  TRecordingSetter Setter;
};

TEST_F(AtomicFormTest, DashSStartsCheckingAndSetsTheClockOnce) {
  TResponder server(Server(2.5));
  TSNTPSend::DefaultPort = server.Port;
  SetKey("TIMEMEMO.INI", "Default", "NTPhost", "127.0.0.1");
  ASSERT_EQ(Create(), -1);
  Form->AtomicFormArguments = QStringList{"veltrano", "-s"};
  Form->AtomicClock1Click();
  ASSERT_NE(Form->AtomicForm, nullptr);
  TAtomicForm &atomic = *Form->AtomicForm;
  EXPECT_EQ(atomic.windowTitle().toStdString(), "Atomic Clock Synchronization");
  EXPECT_TRUE(atomic.AutoStartRequested);
  EXPECT_TRUE(atomic.Timer1->isActive());
  EXPECT_EQ(atomic.Timer1->interval(), 15000);
  // The first check found 2.5 s and, with no setting before, set the clock.
  ASSERT_EQ(Setter.Calls.size(), 1u);
  EXPECT_TRUE(atomic.Label3->text().startsWith("PC Time: 02-03-2024 10:00:00"))
      << atomic.Label3->text().toStdString();
  EXPECT_TRUE(atomic.Label4->text().startsWith("NT Time: 02-03-2024 10:00:02.5"))
      << atomic.Label4->text().toStdString();
  EXPECT_EQ(atomic.Label1->text().toStdString(),
            "Synchronized: Saturday, 2 March 2024 at 10:00:00");
  EnsurePageBuilt(*Form, TForm1::HelpPage);
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help19")->text().toStdString(),
            "PC Clock Synchronized: Saturday, 2 March 2024 at 10:00:00");
  const QString log = Log();
  EXPECT_TRUE(log.contains("NTP Server : 127.0.0.1\r\n \r\n" + AtomicLogHeader + "\r\n" +
                           AtomicLogSeparator + "\r\n"))
      << log.toStdString();
  EXPECT_TRUE(log.contains("|     2.50 |  0.00 | \r\n"));
  EXPECT_TRUE(log.contains("|     2.50 |  0.00 | OK!\r\n"));
  // Another tick within SyncEvery checks without setting again.
  atomic.Timer1Timer();
  EXPECT_EQ(Setter.Calls.size(), 1u);
  atomic.BitBtn3Click(); // Stop
  EXPECT_FALSE(atomic.Timer1->isActive());
  EXPECT_TRUE(Log().trimmed().endsWith(" Stop"));
  atomic.FormClose();
  TSettingsFile settings(Folder.Path() + "TIMEMEMO.INI");
  EXPECT_EQ(settings.ReadString("Default", "NTPhost", "").toStdString(), "127.0.0.1");
  EXPECT_EQ(settings.ReadString("Default", "FileName", "").toStdString(), "TIMEMEMO.TXT");
  if (!qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR").isEmpty()) {
    atomic.show();
    Settle();
    atomic.grab().save(qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR") + "/atomic.png");
  }
}

TEST_F(AtomicFormTest, WithoutAnswerTheLogSaysSoAndNothingChanges) {
  TResponder server([](const QByteArray &) { return QByteArray(); });
  TSNTPSend::DefaultPort = server.Port;
  ASSERT_EQ(Create(), -1);
  Form->AtomicFormArguments = QStringList{"veltrano", "-S"}; // upper case starts nothing
  Form->AtomicClock1Click();
  TAtomicForm &atomic = *Form->AtomicForm;
  EXPECT_FALSE(atomic.Timer1->isActive());
  EXPECT_EQ(atomic.Label1->text().toStdString(), "Synchronized: Not known!");
  atomic.Client.TimeoutMs = 200;
  atomic.ComboBox1->setEditText("127.0.0.1");
  atomic.BitBtn2Click();
  EXPECT_TRUE(Setter.Calls.empty());
  EXPECT_TRUE(Log().contains(" Server or connection error!\r\n"));
  EXPECT_EQ(atomic.Label1->text().toStdString(), "Synchronized: Not known!");
}
// The text of the window's shown label that starts with `start` ("" for none).
QString ShownLine(const QWidget &window, const QString &start) {
  for (const QLabel *label : window.findChildren<QLabel *>())
    if (label->isVisibleTo(&window) && label->text().startsWith(start))
      return label->text();
  return QString();
}

// Each failure of the time query says which it was, in the window, for Show Time
// and Set Time alike: no answer, a reply refused (and why), no server reached.
TEST_F(AtomicFormTest, AFailedQuerySaysWhichFailureItWas) {
  using TAnswer = std::function<QByteArray(const QByteArray &)>;
  const auto spoilt = [](std::function<void(QByteArray &)> spoil) { return Server(2.5, spoil); };
  struct Row {
    const char *What;
    TAnswer Answer;
    const char *Host;
    const char *Line; // after "The time server <host>"
  } const rows[] = {
      {"no answer", [](const QByteArray &) { return QByteArray(); }, "127.0.0.1",
       " did not answer within 0.3 s."},
      {"a reply to another request",
       spoilt([](QByteArray &reply) { reply[24] = char(reply[24] ^ 1); }), "127.0.0.1",
       " answered, but its reply was refused: it does not answer this request (its originate "
       "time is not the request's)."},
      {"no transmit time", spoilt([](QByteArray &reply) { std::memset(reply.data() + 40, 0, 8); }),
       "127.0.0.1", " answered, but its reply was refused: it carries no time."},
      {"leap indicator 3", spoilt([](QByteArray &reply) { reply[0] = char(0xDC); }), "127.0.0.1",
       " answered, but its reply was refused: its leap indicator says the server's clock is not "
       "synchronised."},
      {"stratum 16", spoilt([](QByteArray &reply) { reply[1] = 16; }), "127.0.0.1",
       " answered, but its reply was refused: its stratum 16 is no valid one."},
      {"a kiss-of-death", Kiss("DENY"), "127.0.0.1",
       " answered, but its reply was refused: the server asks for no more requests (DENY)."},
      {"no such server", Server(2.5), "time.invalid",
       " could not be reached (its name was not found, or no network)."},
  };
  ASSERT_EQ(Create(), -1);
  Form->AtomicClock1Click();
  TAtomicForm &atomic = *Form->AtomicForm;
  for (const Row &r : rows) {
    SCOPED_TRACE(r.What);
    TResponder server(r.Answer);
    atomic.Client.Port = server.Port;
    atomic.Client.TimeoutMs = 300;
    atomic.ComboBox1->setEditText(QString::fromLatin1(r.Host));
    const std::string why = "The time server " + std::string(r.Host) + r.Line;
    atomic.BitBtn1Click(); // Show Time
    EXPECT_EQ(ShownLine(atomic, "The time server ").toStdString(), why);
    atomic.BitBtn2Click(); // Set Time
    EXPECT_EQ(ShownLine(atomic, "Failed! ").toStdString(), "Failed! " + why);
    EXPECT_TRUE(Setter.Calls.empty());
    // The whole line shows, however long the reason.
    EXPECT_GE(atomic.Label5->height(), atomic.Label5->heightForWidth(atomic.Label5->width()));
    EXPECT_LE(atomic.Label5->geometry().bottom(), atomic.height());
    if (!qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR").isEmpty() &&
        QString::fromLatin1(r.What) == "a reply to another request") {
      atomic.show();
      Settle();
      atomic.grab().save(qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR") + "/atomic-refused.png");
    }
  }
  // An answer clears the line.
  TResponder server(Server(2.5));
  atomic.Client.Port = server.Port;
  atomic.ComboBox1->setEditText("127.0.0.1");
  atomic.BitBtn1Click();
  EXPECT_FALSE(atomic.Label5->isVisibleTo(&atomic));
  EXPECT_TRUE(Setter.Calls.empty());
}

// A setting that did not happen says why, after "Failed!", in the log and in
// the window; the next one that succeeds clears the window's line.
TEST_F(AtomicFormTest, ARefusedSettingSaysWhy) {
  TResponder server(Server(2.5));
  ASSERT_NO_FATAL_FAILURE(OpenOnLocalServer(server.Port));
  TAtomicForm &atomic = *Form->AtomicForm;
  struct Row {
    const char *What;
    bool Accept;
    double MaxSync;
    const char *Reason;
  } const rows[] = {
      {"no permission and no time service", false, 3600,
       "This user may not set the clock, and the system has no time service "
       "(org.freedesktop.timedate1) to ask."},
      {"the service refused", false, 3600, "Automatic time synchronization is enabled"},
      {"the user cancelled", false, 3600, "Permission to set the clock was not given."},
      {"too far apart", true, 1,
       "The difference is larger than 1 s, the most the clock is set across."},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.What);
    Setter.Accept = r.Accept;
    Setter.Reason = r.Accept ? QString() : QString::fromLatin1(r.Reason);
    atomic.Client.MaxSyncDifference = r.MaxSync;
    atomic.BitBtn2Click();
    const QString last = Log().trimmed().split("\r\n").last();
    EXPECT_TRUE(last.endsWith(QStringLiteral("|  0.00 | Failed! ") + r.Reason))
        << last.toStdString();
    EXPECT_EQ(atomic.Memo1.last(), last);
    EXPECT_EQ(ShownLine(atomic, "Failed! ").toStdString(), std::string("Failed! ") + r.Reason);
    EXPECT_EQ(atomic.Label1->text().toStdString(), "Synchronized: Not known!");
  }
  if (!qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR").isEmpty()) {
    atomic.show();
    Settle();
    atomic.grab().save(qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR") + "/atomic-failed.png");
  }
  Setter.Accept = true;
  atomic.Client.MaxSyncDifference = 3600;
  atomic.BitBtn2Click();
  EXPECT_TRUE(Log().trimmed().endsWith("|  0.00 | OK!"));
  EXPECT_EQ(ShownLine(atomic, "Failed! "), QString());
}

// A PC clock that runs at the real pace from the moment it is made; the real
// clock is never touched.
class TRunningClock : public TClock {
public:
  explicit TRunningClock(const QDateTime &from) : From(from) { Since.start(); }
  QDateTime Now() const override { return From.addMSecs(Since.elapsed()); }

private:
  QDateTime From;
  QElapsedTimer Since;
};

// Counts the paint events of a window and its controls.
class TPaintCounter : public QObject {
public:
  explicit TPaintCounter(QWidget &window) : Window(window) { qApp->installEventFilter(this); }
  ~TPaintCounter() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint && Counting) {
      auto *widget = qobject_cast<QWidget *>(watched);
      if (widget && (widget == &Window || Window.isAncestorOf(widget)))
        ++Paints;
    }
    return false;
  }
  QWidget &Window;
  bool Counting = false;
  int Paints = 0;
};

// Set Time as an ordinary user, whose clock the time service sets (a stand-in on
// a private bus that keeps its answer back, as while the user types the
// password). The service is asked to move the clock by the server's offset, so
// the clock lands on the server's time however long the answer takes.
// Meanwhile the window is painted, its PC time and the main window's caption
// clock run, a scheduled synchronisation neither runs nor closes the window, and
// the answer is what the window then says.
TEST_F(AtomicFormTest, SetTimeThroughTheTimeServiceKeepsTheWindowServed) {
  TPrivateBus bus;
  if (!bus.Started())
    GTEST_SKIP() << "dbus-daemon is not installed: no private bus for the time service";
  const QDBusConnection client = bus.Connect(QStringLiteral("program"));
  SetTimeServiceBus(&client);
  TSystemClockSetter system([](auto) { return false; }); // no right to set the clock
  SetClockSetter(&system);
  TResponder server(Server(10.5));
  TSNTPSend::DefaultPort = server.Port;
  ASSERT_EQ(Create(), -1);
  TRunningClock running(Clock.Now());
  SetClock(&running);
  Form->CaptionClock = true;
  Form->AtomicClock1Click();
  TAtomicForm &atomic = *Form->AtomicForm;
  atomic.ComboBox1->setEditText("127.0.0.1");
  ASSERT_TRUE(atomic.isVisible());

  struct Case {
    const char *Name, *ErrorName, *ErrorMessage, *Result, *Line;
  } const cases[] = {
      {"set", "", "", " | OK!", ""},
      {"refused", "org.freedesktop.DBus.Error.AccessDenied", "Permission denied",
       " | Failed! Permission to set the clock was not given.",
       "Failed! Permission to set the clock was not given."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeTimeService service(bus);
    service.Refuse(QString::fromLatin1(c.ErrorName), QString::fromLatin1(c.ErrorMessage));
    // Generous: it ends the wait only when the window is not served meanwhile.
    service.HoldAnswers(20000);
    const int requestsBefore = server.Requests;
    TPaintCounter painted(atomic);
    QStringList titles, pcTimes;
    bool secondAsked = false, stillShown = false;
    QString scheduledLine;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      painted.Counting = service.Waiting() > 0;
      if (!painted.Counting)
        return;
      if (!secondAsked) {
        // The scheduled synchronisation comes while the user's Set Time waits.
        secondAsked = true;
        Form->SynchroniseThroughAtomicForm();
        stillShown = atomic.isVisible();
        EnsurePageBuilt(*Form, TForm1::HelpPage);
        scheduledLine = PageControl<QLabel>(*Form, TForm1::HelpPage, "Help19")->text();
      }
      if (titles.isEmpty() || titles.last() != Form->windowTitle())
        titles << Form->windowTitle();
      if (pcTimes.isEmpty() || pcTimes.last() != atomic.Label3->text())
        pcTimes << atomic.Label3->text();
      atomic.update();
      if (titles.size() >= 3 && pcTimes.size() >= 3 && painted.Paints > 0)
        service.Answer();
    });
    watch.start(20);
    atomic.BitBtn2Click();
    watch.stop();
    EXPECT_TRUE(secondAsked) << "the window was not served while the service kept its answer";
    EXPECT_GE(titles.size(), 3) << titles.join(" / ").toStdString();
    EXPECT_GE(pcTimes.size(), 3) << pcTimes.join(" / ").toStdString();
    EXPECT_GT(painted.Paints, 0);
    EXPECT_TRUE(stillShown) << "the refused synchronisation closed the user's window";
    EXPECT_EQ(server.Requests, requestsBefore + 1) << "the refused Set Time asked the server";

    // One request, relative, by the server's offset.
    const QStringList calls = service.Calls();
    ASSERT_EQ(calls.size(), 1) << calls.join(" | ").toStdString();
    const QStringList words = calls[0].split(' ');
    ASSERT_EQ(words.size(), 4) << calls[0].toStdString();
    EXPECT_EQ(words[0], "SetTime");
    EXPECT_EQ(words[2], "true") << "the clock is to be moved, not set to a time fixed before "
                                   "the service runs";
    EXPECT_EQ(words[3], "true");
    EXPECT_NEAR(words[1].toLongLong() / 1e6, 10.5, 0.05);

    // The scheduled one did not run inside the wait, and says so.
    EXPECT_EQ(scheduledLine.toStdString(),
              "PC Clock not set: A download or another time query was still running.");
    const QStringList lines = Log().trimmed().split("\r\n");
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[lines.size() - 2], "NTP Server : 127.0.0.1");
    EXPECT_TRUE(lines.last().endsWith(c.Result)) << lines.last().toStdString();
    EXPECT_EQ(ShownLine(atomic, "Failed! ").toStdString(), c.Line);
    EXPECT_TRUE(atomic.BitBtn2->isEnabled());
  }
  EXPECT_TRUE(atomic.Label1->text().startsWith("Synchronized: Saturday, 2 March 2024 at 10:00"))
      << atomic.Label1->text().toStdString();
  SetClock(&Clock);
  SetClockSetter(&Setter);
  SetTimeServiceBus(nullptr);
}

// A name lookup that gives no answer of its own; the test may answer for it.
class TSilentLookup : public THostLookup {
public:
  int Start(const QString &, QObject *,
            std::function<void(const QList<QHostAddress> &)> done) override {
    Done = std::move(done);
    return ++Started;
  }
  void Abort(int) override {
    ++Aborted;
    Done = nullptr;
  }
  // The waiting lookup's answer: the name is not known.
  void AnswerNotFound() {
    if (auto done = std::exchange(Done, nullptr))
      done({});
  }
  int Started = 0, Aborted = 0;

private:
  std::function<void(const QList<QHostAddress> &)> Done;
};

// A name lookup that never answers costs the window nothing: it keeps serving
// its events, and the query gives up at its time limit.
TEST_F(AtomicFormTest, ALookupThatNeverAnswersKeepsTheWindowServed) {
  TSilentLookup lookup;
  TUdpSocket::SetHostLookup(&lookup);
  ASSERT_EQ(Create(), -1);
  Form->AtomicClock1Click();
  TAtomicForm &atomic = *Form->AtomicForm;
  atomic.ComboBox1->setEditText("time.example.org");
  // A timer of the window's thread fires during the wait, however slow the
  // machine: the lookup is answered only at its fifth beat. The generous time
  // limit only keeps a window that is not served from hanging the test.
  atomic.Client.TimeoutMs = 60000;
  int beats = 0;
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&] {
    if (atomic.Client.Querying() && ++beats == 5)
      lookup.AnswerNotFound();
  });
  beat.start(10);
  atomic.BitBtn1Click();
  beat.stop();
  EXPECT_GE(beats, 5);
  EXPECT_EQ(lookup.Started, 1);
  EXPECT_EQ(lookup.Aborted, 0);
  EXPECT_TRUE(Log().trimmed().endsWith(" Server or connection error!"));

  // Left unanswered, the lookup is given up at the query's time limit.
  atomic.Client.TimeoutMs = 300;
  atomic.BitBtn1Click();
  TUdpSocket::SetHostLookup(nullptr);
  EXPECT_EQ(lookup.Started, 2);
  EXPECT_EQ(lookup.Aborted, 1);
  EXPECT_EQ(Log().count(" Server or connection error!"), 2);
  EXPECT_TRUE(atomic.BitBtn1->isEnabled());
}

// While a query waits, the window is served; nothing it does meanwhile starts a
// second query: not the buttons, not the checking timer, not the online tasks.
TEST_F(AtomicFormTest, NoQueryRunsInsideAnother) {
  TResponder server([](const QByteArray &request) {
    QThread::msleep(400);
    return Server(1.5)(request);
  });
  ASSERT_NO_FATAL_FAILURE(OpenOnLocalServer(server.Port));
  TAtomicForm &atomic = *Form->AtomicForm;
  int ticksBefore = -1, ticksAfter = -1;
  bool buttonsOff = false;
  QTimer::singleShot(100, [&] {
    buttonsOff = !atomic.BitBtn1->isEnabled() && !atomic.BitBtn2->isEnabled();
    atomic.BitBtn2Click();
    atomic.BitBtn1Click();
    atomic.Timer1Timer();
    ticksBefore = Form->NewsTickCount;
    Form->Tick.Second = 45;
    Form->OnlineTasksTick();
    ticksAfter = Form->NewsTickCount;
  });
  atomic.BitBtn1Click();
  EXPECT_TRUE(buttonsOff);
  EXPECT_EQ(server.Requests, 1);
  EXPECT_TRUE(Setter.Calls.empty());
  EXPECT_EQ(ticksAfter, ticksBefore);
  EXPECT_TRUE(atomic.Label4->text().contains("Difference: 1.5"))
      << atomic.Label4->text().toStdString();
  // One server line, then one result line.
  const QStringList lines = Log().trimmed().split("\r\n");
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[lines.size() - 2], "NTP Server : 127.0.0.1");
  EXPECT_TRUE(lines.last().contains("|     1.50 |")) << lines.last().toStdString();
  EXPECT_TRUE(atomic.BitBtn1->isEnabled() && atomic.BitBtn2->isEnabled());
}

// Clicks on the X server, as a user's mouse makes them, through the XTest
// extension on a connection of the test's own.
class TFakeMouse {
public:
  TFakeMouse() : X11(QStringLiteral("X11"), 6), XTest(QStringLiteral("Xtst"), 6) {
    Open = reinterpret_cast<OpenDisplay>(X11.resolve("XOpenDisplay"));
    Close = reinterpret_cast<CloseDisplay>(X11.resolve("XCloseDisplay"));
    Sync = reinterpret_cast<SyncDisplay>(X11.resolve("XSync"));
    Move = reinterpret_cast<FakeMotion>(XTest.resolve("XTestFakeMotionEvent"));
    Press = reinterpret_cast<FakeButton>(XTest.resolve("XTestFakeButtonEvent"));
    if (Open && Close && Sync && Move && Press)
      Display = Open(nullptr);
  }
  ~TFakeMouse() {
    if (Display)
      Close(Display);
  }
  TFakeMouse(const TFakeMouse &) = delete;
  TFakeMouse &operator=(const TFakeMouse &) = delete;

  bool Ready() const { return Display != nullptr; }
  // A left click at a point of the screen; the server has taken it on return.
  void Click(QPoint at) {
    Move(Display, -1, at.x(), at.y(), 0);
    Press(Display, 1, 1, 0);
    Press(Display, 1, 0, 0);
    Sync(Display, 0);
  }

private:
  using OpenDisplay = void *(*)(const char *);
  using CloseDisplay = int (*)(void *);
  using SyncDisplay = int (*)(void *, int);
  using FakeMotion = int (*)(void *, int, int, int, unsigned long);
  using FakeButton = int (*)(void *, unsigned int, int, unsigned long);
  QLibrary X11, XTest;
  OpenDisplay Open = nullptr;
  CloseDisplay Close = nullptr;
  SyncDisplay Sync = nullptr;
  FakeMotion Move = nullptr;
  FakeButton Press = nullptr;
  void *Display = nullptr;
};

// A click on a greyed Show Time or Set Time while the window waits for the
// server does nothing, then or later: the wait holds the user's input back until
// its end, and that input reaches the buttons while they are still off. Real
// clicks on an X server (ctest runs it again under Xvfb): only the window
// system's queue holds input as a user's mouse gives it.
TEST_F(AtomicFormTest, AClickOnAGreyedButtonDuringTheWaitDoesNothing) {
  if (QGuiApplication::platformName() != "xcb") {
    ASSERT_FALSE(qEnvironmentVariableIsSet("VELTRANO_REQUIRE_X11"))
        << "started on Xvfb but Qt runs on " << QGuiApplication::platformName().toStdString();
    GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb, as under xvfb-run)";
  }
  TFakeMouse mouse;
  if (!mouse.Ready())
    GTEST_SKIP() << "the XTest extension (libxtst6) is not there to click";
  // The server answers once the clicks are made, and a little later, so that
  // the X server's events have reached the program inside the wait.
  std::atomic<bool> clicked{false};
  TResponder server([&clicked](const QByteArray &request) {
    for (int waited = 0; !clicked && waited < 10000; waited += 10)
      QThread::msleep(10);
    QThread::msleep(500);
    return Server(1.5)(request);
  });
  ASSERT_NO_FATAL_FAILURE(OpenOnLocalServer(server.Port));
  TAtomicForm &atomic = *Form->AtomicForm;
  atomic.Client.TimeoutMs = 20000;
  atomic.show();
  for (int i = 0; i < 200 && !(atomic.windowHandle() && atomic.windowHandle()->isExposed()); ++i)
    Settle(10);
  ASSERT_TRUE(atomic.windowHandle()->isExposed());
  Settle(100);

  struct Row {
    const char *Name;
    void (TAtomicForm::*Press)();
    size_t Settings; // clock settings the one press makes
  } const rows[] = {
      {"Show Time", &TAtomicForm::BitBtn1Click, 0},
      {"Set Time", &TAtomicForm::BitBtn2Click, 1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Name);
    clicked = false;
    const int requests = server.Requests;
    Setter.Calls.clear();
    bool greyed = false;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
      if (clicked || !atomic.Client.Querying())
        return;
      greyed = !atomic.BitBtn1->isEnabled() && !atomic.BitBtn2->isEnabled();
      for (QPushButton *button : {atomic.BitBtn1, atomic.BitBtn2, atomic.BitBtn2})
        mouse.Click(button->mapToGlobal(button->rect().center()));
      clicked = true;
    });
    during.start(20);
    (atomic.*row.Press)();
    during.stop();
    ASSERT_TRUE(clicked) << "the wait ended before the clicks";
    EXPECT_TRUE(greyed);
    // What the wait held back has arrived; a second query would have run now.
    Settle(500);
    EXPECT_EQ(server.Requests, requests + 1);
    EXPECT_EQ(Setter.Calls.size(), row.Settings);
    EXPECT_TRUE(atomic.BitBtn1->isEnabled() && atomic.BitBtn2->isEnabled());
  }
  // Once the wait is over, a click does what it says.
  clicked = true;
  mouse.Click(atomic.BitBtn1->mapToGlobal(atomic.BitBtn1->rect().center()));
  for (int i = 0; i < 100 && server.Requests == 2; ++i)
    Settle(20);
  EXPECT_EQ(server.Requests, 3);

  // Set Time while the time service waits for the user's password: the greyed
  // Set Time clicked meanwhile asks for no second password.
  TPrivateBus bus;
  if (!bus.Started())
    return; // no dbus-daemon: the wait for the server above stands for it
  const QDBusConnection client = bus.Connect(QStringLiteral("program"));
  SetTimeServiceBus(&client);
  TSystemClockSetter system([](auto) { return false; }); // no right to set the clock
  SetClockSetter(&system);
  TFakeTimeService service(bus);
  service.HoldAnswers(20000);
  int beats = 0;
  QTimer during;
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (service.Waiting() == 0)
      return;
    if (++beats == 1)
      for (QPushButton *button : {atomic.BitBtn2, atomic.BitBtn2, atomic.BitBtn1})
        mouse.Click(button->mapToGlobal(button->rect().center()));
    else if (beats == 25)
      service.Answer();
  });
  during.start(20);
  atomic.BitBtn2Click();
  during.stop();
  Settle(500);
  EXPECT_GE(beats, 25);
  EXPECT_EQ(service.Calls().size(), 1) << service.Calls().join(" | ").toStdString();
  EXPECT_EQ(server.Requests, 4);
  SetClockSetter(&Setter);
  SetTimeServiceBus(nullptr);
}

// A server that sends a kiss-of-death is not asked again by the automatic
// checking; the user may still ask.
TEST_F(AtomicFormTest, AKissOfDeathStopsTheChecking) {
  TResponder server(Kiss("RATE"));
  TSNTPSend::DefaultPort = server.Port;
  SetKey("TIMEMEMO.INI", "Default", "NTPhost", "127.0.0.1");
  ASSERT_EQ(Create(), -1);
  Form->AtomicFormArguments = QStringList{"veltrano", "-s"};
  Form->AtomicClock1Click();
  TAtomicForm &atomic = *Form->AtomicForm;
  EXPECT_FALSE(atomic.Timer1->isActive());
  EXPECT_EQ(atomic.BitBtn3->text(), "Start");
  EXPECT_TRUE(
      Log().contains(" Server asks for no more requests (RATE): automatic checking stopped"))
      << Log().toStdString();
  EXPECT_EQ(server.Requests, 1);
  atomic.BitBtn1Click();
  EXPECT_EQ(server.Requests, 2);
  EXPECT_TRUE(Setter.Calls.empty());
}

// The automatic checks never come faster than every 15 seconds.
TEST_F(AtomicFormTest, TheCheckingIntervalHasAFloor) {
  TResponder server(Server(0.01));
  TSNTPSend::DefaultPort = server.Port;
  SetKey("TIMEMEMO.INI", "Default", "NTPhost", "127.0.0.1");
  SetKey("TIMEMEMO.INI", "Default", "RefRate", "1");
  ASSERT_EQ(Create(), -1);
  Form->AtomicFormArguments = QStringList{"veltrano", "-s"};
  Form->AtomicClock1Click();
  EXPECT_EQ(Form->AtomicForm->Timer1->interval(), 15000);
}
} // namespace
