// What a failed download says: each way a download can fail names what really
// happened, never a neighbouring cause. One table, served by the loopback server.
#include "platform/AtomicFile.h"
#include "platform/Download.h"
#include "support/LoopbackDownloads.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

class DownloadFailures : public TLoopbackDownloads {
protected:
  // An idle limit of 1.5 s: a dribble inside it meets the total limit first.
  DownloadFailures() : TLoopbackDownloads("news2008.ini", 1500) {}
};

// A body the server compressed with "deflate": small on the wire, `size` bytes
// once expanded.
QByteArray Deflated(qsizetype size) {
  return qCompress(QByteArray(size, '\0'), 9).mid(4); // without Qt's length prefix
}

// An answer that ends before it is whole, in the given way.
THttpAnswer Cut(THttpAnswer::TMode mode, THttpAnswer::TEnd end) {
  THttpAnswer answer{200, "[News]\r\nDay: =5\r\nMore: =6", {}, mode};
  answer.End = end;
  return answer;
}

TEST_F(DownloadFailures, EachReasonNamesWhatHappened) {
  using M = THttpAnswer::TMode;
  THttpAnswer dribble{200, QByteArray(100, 'x'), {}, M::Dribble};
  dribble.DribbleMs = 400; // inside the idle limit: only the total limit ends it
  struct Row {
    const char *What;
    THttpAnswer Answer;
    qint64 Limit;
    const char *Reason; // "%1" stands for the file's native path
    bool DiskFull = false;
  } const rows[] = {
      {"redirect loop",
       {302, {}, {{"Location", "/loop"}}, M::Complete},
       kNewsDownloadLimit,
       "the server's redirects go round in a loop"},
      {"redirect chain",
       {302, {}, {{"Location", "/r1"}}, M::Complete},
       kNewsDownloadLimit,
       "the server redirected more than 5 times"},
      {"redirect to a file",
       {302, {}, {{"Location", "file:///etc/passwd"}}, M::Complete},
       kNewsDownloadLimit,
       "a redirect to a refused address (file)"},
      {"redirect to a program's scheme",
       {301, {}, {{"Location", "javascript:alert(1)"}}, M::Complete},
       kNewsDownloadLimit,
       "a redirect to a refused address (javascript)"},
      {"larger once expanded",
       {200, Deflated(64 * 1024 * 1024), {{"Content-Encoding", "deflate"}}, M::Complete},
       1024 * 1024,
       "the answer is larger than 1 MB"},
      {"larger once expanded, no length given",
       {200, Deflated(3 * 1024 * 1024), {{"Content-Encoding", "deflate"}}, M::NoLength},
       1024 * 1024,
       "the answer is larger than 1 MB"},
      {"damaged compression",
       {200, "plain text said to be compressed", {{"Content-Encoding", "gzip"}}, M::Complete},
       kNewsDownloadLimit,
       "the server's compressed answer is damaged"},
      {"compression not asked for",
       {200, "xyz", {{"Content-Encoding", "br"}}, M::Complete},
       kNewsDownloadLimit,
       "the answer is compressed as br, which was not asked for"},
      {"cut short once expanded",
       {200, Deflated(1000).left(5), {{"Content-Encoding", "deflate"}}, M::Complete},
       kNewsDownloadLimit,
       "the download was cut short"},
      {"time limit", dribble, kNewsDownloadLimit, "the server took longer than 2 s"},
      {"not found", {404, "gone", {}, M::Complete}, kNewsDownloadLimit, "the server answered 404"},
      // A full disk once left an empty file that counted as fetched, and the
      // Help page blamed the server.
      {"disk full",
       {200, "the news of today", {}, M::Complete},
       kNewsDownloadLimit,
       "%1 could not be saved: The disk is full.",
       true},
  };
  Server.Serve("/loop", {302, {}, {{"Location", "/loop"}}, M::Complete});
  for (int i = 1; i <= 7; ++i)
    Server.Serve("/r" + QByteArray::number(i),
                 {302, {}, {{"Location", "/r" + QByteArray::number(i + 1)}}, M::Complete});
  for (const Row &r : rows) {
    SCOPED_TRACE(r.What);
    QFile old(Target());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    Server.Serve("/news2008.ini", r.Answer);
    if (r.DiskFull)
      SetWriteFault(1, true);
    const bool fetched = FetchUrlToFile(Server.Url("/news2008.ini"), Target(), r.Limit);
    SetWriteFault(0);
    EXPECT_FALSE(fetched);
    EXPECT_EQ(LastDownloadError(),
              QString::fromUtf8(r.Reason).arg(QDir::toNativeSeparators(Target())));
    EXPECT_EQ(Content(), "old");
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"news2008.ini"});
  }
}

// The download library is loaded by the first download. Where it cannot be
// loaded, or lacks what the download calls, the download fails and says why, and
// the old file stays; a later download with the library at hand works.
TEST_F(DownloadFailures, ADownloadLibraryThatCannotBeLoadedIsSaid) {
  Server.Serve("/news2008.ini", {200, "[News]\r\nDay: =5\r\n", {}, THttpAnswer::TMode::Complete});
  const struct {
    const char *Library;
    const char *Reason;
  } rows[] = {
      // The system's own text follows, in the user's language.
      {"libveltrano-absent.so.4",
       "the download library libveltrano-absent.so.4 could not be loaded: "
       "libveltrano-absent.so.4: "},
      {"libz.so.1", "the download library libz.so.1 has no curl_global_init"},
  };
  for (const auto &[library, reason] : rows) {
    SCOPED_TRACE(library);
    QFile old(Target());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    qputenv("VELTRANO_TEST_DOWNLOAD_LIBRARY", library);
    const bool fetched = FetchUrlToFile(Server.Url("/news2008.ini"), Target());
    qunsetenv("VELTRANO_TEST_DOWNLOAD_LIBRARY");
    EXPECT_FALSE(fetched);
    EXPECT_TRUE(LastDownloadError().startsWith(QString::fromLatin1(reason)))
        << LastDownloadError().toStdString();
    EXPECT_EQ(Content(), "old");
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"news2008.ini"});
  }
  EXPECT_TRUE(FetchUrlToFile(Server.Url("/news2008.ini"), Target()))
      << LastDownloadError().toStdString();
  EXPECT_EQ(Content(), "[News]\r\nDay: =5\r\n");
}

// An answer that ended before the announced length, or before the last chunk of
// a chunked answer, is never taken for a whole one, however the connection ended:
// each of these ends is one that a client may mistake for the end of the answer.
TEST_F(DownloadFailures, ACutAnswerIsNeverTakenForWhole) {
  using M = THttpAnswer::TMode;
  using E = THttpAnswer::TEnd;
  const struct {
    E End;
    const char *What;
  } ends[] = {{E::Close, "closed with the last data"},
              {E::CloseLater, "closed a moment later"},
              {E::Reset, "reset"}};
  for (const M mode : {M::Short, M::Chunked})
    for (const auto &[end, what] : ends) {
      SCOPED_TRACE(testing::Message() << (mode == M::Short ? "short, " : "chunked, ") << what);
      QFile old(Target());
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("old");
      old.close();
      Server.Serve("/news2008.ini", Cut(mode, end));
      EXPECT_FALSE(FetchUrlToFile(Server.Url("/news2008.ini"), Target()));
      EXPECT_EQ(LastDownloadError(), "the download was cut short");
      EXPECT_EQ(Content(), "old");
      EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden),
                QStringList{"news2008.ini"});
    }
}

// A compressed answer is stored as it reads once expanded, whether the server
// wrapped its "deflate" stream or sent it bare.
TEST_F(DownloadFailures, CompressedAnswersAreStoredExpanded) {
  QByteArray news = "[News]\r\nDay: =5\r\n";
  while (news.size() < 200000)
    news += "[Web]\r\nNews=http://127.0.0.1/news\r\n";
  const QByteArray wrapped = qCompress(news, 9).mid(4);
  const QByteArray bare = wrapped.mid(2, wrapped.size() - 6); // no zlib head or check
  for (const QByteArray &body : {wrapped, bare}) {
    Server.Serve("/news2008.ini", {200, body, {{"Content-Encoding", "deflate"}}, {}});
    EXPECT_TRUE(FetchUrlToFile(Server.Url("/news2008.ini"), Target()))
        << LastDownloadError().toStdString();
    EXPECT_EQ(Content(), news);
  }
}

// A feed may be as large as its own limit says, past the other downloads' limit.
TEST_F(DownloadFailures, AFeedHasItsOwnLimit) {
  TNetworkDownloader real{TDownloadLimits{}, true};
  SetDownloader(&real);
  const QByteArray feed(9 * 1024 * 1024, 'x');
  Server.Serve("/feed.xml", {200, feed, {}, THttpAnswer::TMode::Complete});
  EXPECT_TRUE(DownloadUrlToFile(Server.Url("/feed.xml"), Target()))
      << LastDownloadError().toStdString();
  EXPECT_EQ(Content().size(), feed.size());
  Server.Serve("/feed.xml", {200, QByteArray(kFeedDownloadLimit + 1, 'x'), {}, {}});
  EXPECT_FALSE(DownloadUrlToFile(Server.Url("/feed.xml"), Target()));
  EXPECT_EQ(LastDownloadError().toStdString(), "the answer is larger than 10 MB");
}

// An answer asked for over https is never fetched again over plain http: a
// redirect there is refused, and says so. The secure server is a loopback one
// with a certificate of the tests' own, trusted for this test only.
TEST_F(DownloadFailures, AnHttpsAnswerNeverComesFromPlainHttp) {
  TTrustLoopbackCertificate trust;
  if (!trust.IsValid())
    GTEST_SKIP() << "no TLS on this system";
  TLoopbackHttpServer secure(true);
  ASSERT_TRUE(secure.IsListening());
  TNetworkDownloader patient{TDownloadLimits{}, true};
  SetDownloader(&patient);
  const QByteArray rates = "<Cube currency='USD' rate='1.1'/>";
  Server.Serve("/rates.xml", {200, rates, {}, {}});
  secure.Serve("/rates.xml", {200, rates, {}, {}});
  secure.Serve("/elsewhere", {302, {}, {{"Location", "/rates.xml"}}, {}});
  secure.Serve("/down", {302, {}, {{"Location", Server.Url("/rates.xml").toLatin1()}}, {}});
  Server.Serve("/up", {301, {}, {{"Location", secure.Url("/rates.xml").toLatin1()}}, {}});
  // https to https, and plain http up to https, are followed.
  for (const QString &url :
       {secure.Url("/rates.xml"), secure.Url("/elsewhere"), Server.Url("/up")}) {
    QFile::remove(Target());
    EXPECT_TRUE(FetchUrlToFile(url, Target()))
        << url.toStdString() << ": " << LastDownloadError().toStdString();
    EXPECT_EQ(Content(), rates);
  }
  const int plainAsked = Server.RequestCount();
  QFile old(Target());
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  EXPECT_FALSE(FetchUrlToFile(secure.Url("/down"), Target()));
  EXPECT_EQ(LastDownloadError(), "a redirect from https to plain http");
  EXPECT_EQ(Content(), "old");
  EXPECT_EQ(Server.RequestCount(), plainAsked) << "nothing was asked over plain http";
}

} // namespace
