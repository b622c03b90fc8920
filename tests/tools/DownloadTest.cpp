/*
 * Drives FetchUrlToFile and DownloadUrlToFile against loopback servers whose answers each test
 * sets with Serve. Every test that expects a failure first writes "old" to the target, then checks
 * that the content is unchanged and that no second file was left in the directory. RedirectRefusal
 * is checked directly as a pure function of the source, the target and the loopback-only flag. The
 * connection tests swap in FakeConnection through SetConnectionState and pass nullptr afterwards,
 * so the real state is used again by later tests.
 */
#include "platform/Download.h"
#include "platform/Connection.h"
#include "support/LoopbackDownloads.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Downloads with an idle limit of 0.5 s.
class Download : public TLoopbackDownloads {
protected:
  // The target is EURO.WML and the idle limit is 500 ms, shorter than the 2 s total limit the
  // dribble test runs into.
  Download() : TLoopbackDownloads("EURO.WML", 500) {}
  // The QFile closes when it goes out of scope, so "old" is on disk before the download under test
  // starts.
  void Old() const {
    QFile f(Target());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
};

TEST_F(Download, ACompleteAnswerReplacesTheFile) {
  Old();
  Server.Serve("/rates.xml", {200, "<Cube currency='USD' rate='1.1'/>", {}, {}});
  EXPECT_TRUE(FetchUrlToFile(Server.Url("/rates.xml"), Target()));
  EXPECT_EQ(Content(), "<Cube currency='USD' rate='1.1'/>");
  // The other named path does the same.
  Server.Serve("/feed.xml", {200, "feed", {}, THttpAnswer::TMode::NoLength});
  EXPECT_TRUE(DownloadUrlToFile(Server.Url("/feed.xml"), Target()));
  EXPECT_EQ(Content(), "feed");
  // Once both calls have returned, no download is left marked as running.
  EXPECT_FALSE(DownloadInProgress());
}

TEST_F(Download, BadAnswersFailAndKeepTheOldFile) {
  using M = THttpAnswer::TMode;
  // Sent with M::NoLength, so no size is announced and the limit can only be met while the body is
  // read.
  const QByteArray big(20 * 1024 * 1024, 'x');
  struct Row {
    const char *what;
    THttpAnswer answer;
  } const rows[] = {
      {"not found", {404, "missing", {}, M::Complete}},
      {"server error", {500, "oops", {}, M::Complete}},
      {"closed at once", {200, {}, {}, M::Close}},
      {"short", {200, "currency='USD' rate='1.1'", {}, M::Short}},
      {"stalled", {200, "currency='USD' rate='1.1'", {}, M::Stall}},
      {"20 MiB", {200, big, {}, M::NoLength}},
      {"redirect elsewhere",
       {302, {}, {{"Location", "http://127.0.0.2:9/rates.xml"}}, M::Complete}},
      {"redirect without end", {302, {}, {{"Location", "/loop"}}, M::Complete}},
  };
  // /loop redirects to itself, so the "redirect without end" row never reaches an answer.
  Server.Serve("/loop", {302, {}, {{"Location", "/loop"}}, M::Complete});
  for (const Row &r : rows) {
    // Each row starts from "old" again, because a row that wrongly replaced the file would
    // otherwise hide failures in the rows after it.
    Old();
    Server.Serve("/rates.xml", r.answer);
    EXPECT_FALSE(FetchUrlToFile(Server.Url("/rates.xml"), Target())) << r.what;
    EXPECT_EQ(Content(), "old") << r.what;
    // Exactly one file means no partial or temporary file outlived the failed download.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 1) << r.what;
  }
}

TEST_F(Download, ARedirectOnTheSameServerIsFollowed) {
  Server.Serve("/old", {301, {}, {{"Location", "/new"}}, {}});
  Server.Serve("/new", {200, "moved", {}, {}});
  // A relative Location is resolved against the same server.
  EXPECT_TRUE(FetchUrlToFile(Server.Url("/old"), Target()));
  EXPECT_EQ(Content(), "moved");
}

// The window's thread keeps serving its events while a server dribbles, and
// the download ends at its time limit.
TEST_F(Download, TheWaitServesTheWindowWhileAServerDribbles) {
  Old();
  // Each piece arrives 400 ms after the one before, which is under the 500 ms idle limit, so the
  // idle check never fires.
  THttpAnswer dribble{200, QByteArray(100, 'x'), {}, THttpAnswer::TMode::Dribble};
  dribble.DribbleMs = 400; // inside the idle limit: only the total limit ends it
  Server.Serve("/slow", dribble);
  QElapsedTimer since;
  int beats = 0;
  // The timer ticks every 10 ms and counts only ticks that fall while a download runs, so a
  // blocking wait would leave beats near zero.
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&] { beats += DownloadInProgress() ? 1 : 0; });
  beat.start(10);
  since.start();
  EXPECT_FALSE(FetchUrlToFile(Server.Url("/slow"), Target()));
  const qint64 took = since.elapsed();
  beat.stop();
  // At least 1900 ms is allowed against the 2 s limit, to absorb timer granularity.
  EXPECT_GE(took, 1900);
  EXPECT_LT(took, 20000) << "the time limit ends the download";
  EXPECT_GE(beats, 5) << "the window's events were served only " << beats << " times";
  EXPECT_EQ(LastDownloadError(), "the server took longer than 2 s");
  EXPECT_EQ(Content(), "old");
}

// Each kind of content has its own limit; past it nothing is kept, whether the
// server announces the size or not.
TEST_F(Download, TheCallersLimitHolds) {
  using M = THttpAnswer::TMode;
  // For both an announced and an unannounced size, 3000 bytes fail under a limit of 2048 and pass
  // under a limit of exactly 3000, so a body equal to the limit is accepted.
  for (const M mode : {M::Complete, M::NoLength}) {
    Old();
    Server.Serve("/big", {200, QByteArray(3000, 'x'), {}, mode});
    EXPECT_FALSE(FetchUrlToFile(Server.Url("/big"), Target(), 2048));
    EXPECT_TRUE(LastDownloadError().contains("larger than")) << LastDownloadError().toStdString();
    EXPECT_EQ(Content(), "old");
    EXPECT_TRUE(FetchUrlToFile(Server.Url("/big"), Target(), 3000));
    EXPECT_EQ(Content().size(), 3000);
  }
}

// Redirects go to web addresses only, and on to another server of this machine.
TEST_F(Download, RedirectsOnlyToWebAddresses) {
  // A second loopback server on another port shows that a web redirect to a different host and
  // port is followed.
  TLoopbackHttpServer other;
  other.Serve("/there", {200, "elsewhere", {}, {}});
  Server.Serve("/away", {302, {}, {{"Location", other.Url("/there").toLatin1()}}, {}});
  EXPECT_TRUE(FetchUrlToFile(Server.Url("/away"), Target()));
  EXPECT_EQ(Content(), "elsewhere");
  // file, ftp and data targets are all refused, even though the fetch of the redirecting page
  // itself succeeds.
  for (const char *to : {"file:///etc/passwd", "ftp://127.0.0.1/x", "data:text/plain,hello"}) {
    Old();
    Server.Serve("/file", {302, {}, {{"Location", to}}, {}});
    EXPECT_FALSE(FetchUrlToFile(Server.Url("/file"), Target())) << to;
    EXPECT_EQ(Content(), "old") << to;
  }
}

// Which redirects are followed: to web addresses only, never from https down to
// plain http, and from the tests' seam to 127.0.0.1 only.
TEST(Redirects, WhichAreFollowed) {
  // An empty Refusal means the redirect is followed. The last two rows are the same redirect,
  // refused only when LoopbackOnly is set. The upper-case row shows that schemes are compared
  // regardless of case.
  struct Row {
    const char *From, *To;
    bool LoopbackOnly;
    const char *Refusal;
  } const rows[] = {
      {"http://example.org/a", "http://example.org/b", false, ""},
      {"http://example.org/a", "https://example.org/a", false, ""},
      {"https://example.org/a", "https://mirror.example.net/a", false, ""},
      {"HTTPS://example.org/a", "HTTP://example.org/a", false,
       "a redirect from https to plain http"},
      {"https://example.org/a", "http://example.org/a", false,
       "a redirect from https to plain http"},
      {"https://127.0.0.1:8443/a", "http://127.0.0.1:8080/a", true,
       "a redirect from https to plain http"},
      {"https://example.org/a", "file:///etc/passwd", false,
       "a redirect to a refused address (file)"},
      {"http://example.org/a", "ftp://example.org/a", false,
       "a redirect to a refused address (ftp)"},
      {"http://127.0.0.1/a", "http://127.0.0.2/a", true, "a redirect to a refused address (http)"},
      {"http://127.0.0.1/a", "http://127.0.0.2/a", false, ""},
  };
  for (const Row &r : rows)
    EXPECT_EQ(RedirectRefusal(QUrl(r.From), QUrl(r.To), r.LoopbackOnly).toStdString(), r.Refusal)
        << r.From << " -> " << r.To;
}

// The downloader the fixture held back is put in place again, so these URLs go through the test
// seam instead of the loopback downloader.
TEST_F(Download, OnlyTheLoopbackIsReachedFromTests) {
  Old();
  // The seam every test binary starts with refuses other hosts before sending.
  SetDownloader(Saved);
  for (const char *url : {"https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml",
                          "http://localhost:1/", "ftp://127.0.0.1/x", "not a url", ""})
    EXPECT_FALSE(FetchUrlToFile(QString::fromLatin1(url), Target())) << url;
  EXPECT_EQ(Content(), "old");
}

// The second fetch is made from inside the server's request handler, while the first is still
// running.
TEST_F(Download, ASecondDownloadDuringOneFailsAtOnce) {
  Server.Serve("/slow", {200, "first", {}, {}});
  // inside starts false and second starts true, so the expectations below fail if the handler
  // never runs.
  bool inside = false, second = true;
  Server.OnRequest = [&](const QByteArray &) {
    inside = DownloadInProgress();
    second = FetchUrlToFile(Server.Url("/slow"), Target() + QStringLiteral(".2"));
  };
  EXPECT_TRUE(FetchUrlToFile(Server.Url("/slow"), Target()));
  EXPECT_TRUE(inside);
  EXPECT_FALSE(second);
  // A single request shows that the nested fetch failed before it sent anything.
  EXPECT_EQ(Server.RequestCount(), 1);
  EXPECT_FALSE(QFile::exists(Target() + QStringLiteral(".2")));
}

// The standard library's own HTTP server, as a second, independent server. It
// says on its output when it listens, at the port the system gave it; the test
// waits for that and for the download with limits that only a hung machine meets.
TEST_F(Download, FromAStandardHttpServer) {
  if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
    GTEST_SKIP() << "python3 not installed";
  QProcess server;
  server.setWorkingDirectory(QStringLiteral(VELTRANO_TOOLS_DATA));
  // Both channels are merged, so the "Serving HTTP" line is seen whichever stream the server
  // prints it on.
  server.setProcessChannelMode(QProcess::MergedChannels);
  // With -u the output is unbuffered, so the listening line arrives at once; port 0 lets the
  // system choose a free port.
  server.start(QStringLiteral("python3"),
               {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("0")});
  ASSERT_TRUE(server.waitForStarted(120000)) << server.errorString().toStdString();
  // "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
  const QRegularExpression serving(QStringLiteral("port (\\d+)"));
  QByteArray said;
  quint16 port = 0;
  // The loop ends on the first port match, on the server's exit, or after 240 s, whichever comes
  // first. A port still at 0 then means no match was seen.
  QEventLoop wait;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
  QObject::connect(&server, &QProcess::finished, &wait, &QEventLoop::quit);
  QObject::connect(&server, &QProcess::readyRead, &wait, [&] {
    said += server.readAll();
    if (const QRegularExpressionMatch m = serving.match(QString::fromLatin1(said)); m.hasMatch()) {
      port = quint16(m.captured(1).toUInt());
      wait.quit();
    }
  });
  limit.start(240000);
  wait.exec();
  ASSERT_NE(port, 0) << "the server did not say where it listens: " << said.toStdString();
  TNetworkDownloader patient{TDownloadLimits{240000, 240000, 8 * 1024 * 1024, 5}, true};
  SetDownloader(&patient);
  EXPECT_TRUE(
      FetchUrlToFile(QStringLiteral("http://127.0.0.1:%1/eurofxref-daily.xml").arg(port), Target()))
      << LastDownloadError().toStdString();
  QFile original(QStringLiteral(VELTRANO_TOOLS_DATA "/eurofxref-daily.xml"));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  EXPECT_EQ(Content(), original.readAll());
  // The server is killed and waited for, so it never outlives the test.
  server.kill();
  server.waitForFinished(120000);
}

// Connected reports whatever Online and Flags the test last set.
class FakeConnection : public TConnectionState {
public:
  bool Connected(unsigned &flags) override {
    flags = Flags;
    return Online;
  }
  bool Online = true;
  unsigned Flags = 0;
};

// The rows show how the bits combine. LAN (0x02) wins over Modem (0x01), and Proxy (0x04) wins
// over LAN. 0x09 gives "Modem Busy", while 0x00 and 0x10 alone give no kind.
TEST(Connection, KindsFromTheFlagWord) {
  struct Row {
    unsigned flags;
    const char *kind;
  } const rows[] = {{0x00, ""},      {0x01, "Modem"}, {0x02, "LAN"},        {0x03, "LAN"},
                    {0x04, "Proxy"}, {0x06, "Proxy"}, {0x09, "Modem Busy"}, {0x10, ""}};
  for (const Row &r : rows)
    EXPECT_EQ(ConnectionKindFromFlags(r.flags), r.kind) << r.flags;
}

TEST(Connection, TheResultAndTheKind) {
  FakeConnection fake;
  SetConnectionState(&fake);
  // kind starts as "stale", so each call must overwrite it, including to an empty kind.
  QString kind = QStringLiteral("stale");
  fake.Flags = 0;
  EXPECT_TRUE(InternetConnectionType(kind));
  EXPECT_EQ(kind, "");
  fake.Flags = 0x09;
  EXPECT_TRUE(InternetConnectionType(kind));
  EXPECT_EQ(kind, "Modem Busy");
  // Offline clears the kind even though Flags is still 0x09.
  fake.Online = false;
  EXPECT_FALSE(InternetConnectionType(kind));
  EXPECT_EQ(kind, "");
  SetConnectionState(nullptr);
  // The real state answers without contacting anything.
  unsigned flags = 0xFF;
  const bool online = CurrentConnectionState().Connected(flags);
  // The real state may set only the low three bits, and sets none when offline.
  EXPECT_EQ(flags & ~0x07u, 0u);
  if (!online) {
    EXPECT_EQ(flags, 0u);
  }
}

} // namespace
