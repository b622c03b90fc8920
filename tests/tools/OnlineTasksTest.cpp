// The scheduled online tasks on the real main window: a fixed clock driving the
// main timer, a connection that the test sets, the news server, the rates and a
// feed on 127.0.0.1, and a time server of our own.
#include "app/HelpPage.h"
#include "app/PagesOnFirstVisit.h"
#include "platform/Connection.h"
#include "platform/KeyStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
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
    WindowFixture::TearDown();
  }
  void StartAt(int h, int m, int s) {
    Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(h, m, s)));
    ASSERT_EQ(Create(), -1);
    Form->AutoDetectNews = true;
  }
  void TickAt(int h, int m, int s) {
    Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(h, m, s)));
    Form->Timer1Timer();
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
  // The clock was synchronised through the atomic-clock window, made once.
  EXPECT_EQ(Setter.Calls.size(), 1u);
  EXPECT_TRUE(Form->AtomicSyncDone);
  EXPECT_FALSE(Form->AtomicFormPending);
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
  // A newsletter that is no rich text is not stored or shown; the rates still run.
  Http.Serve("/news2008.ini", {200, NewsFile("1/1/2030"), {}, {}});
  Http.Serve("/news2008.rtf", {200, "<html>error</html>", {}, {}});
  Paths.clear();
  Form->BitBtn7Click();
  EXPECT_EQ(Paths, QStringList({"/news2008.ini", "/news2008.rtf", "/daily.xml"}));
  EXPECT_FALSE(QFile::exists(Folder.FilePath("news2008.rtf")));
  EXPECT_FALSE(
      PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")->isVisibleTo(Form.get()));
}

} // namespace
