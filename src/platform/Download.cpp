#include "platform/Download.h"

#include "platform/AtomicFile.h"
#include "platform/NetworkWait.h"
#include "platform/OversizedFiles.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace {

TDownloader *Installed = nullptr;
bool Running = false;

bool AllowedUrl(const QUrl &url, bool loopbackOnly) {
  if (!url.isValid() || url.host().isEmpty())
    return false;
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
    return false;
  return !loopbackOnly || url.host() == QLatin1String("127.0.0.1");
}

// Clears the flag and the cursor on every way out; the download counts as a
// wait the window is served through while it runs.
class TRunningGuard {
public:
  TRunningGuard() {
    Running = true;
    Cursor = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    if (Cursor)
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  ~TRunningGuard() {
    if (Cursor)
      QGuiApplication::restoreOverrideCursor();
    Running = false;
  }
  TRunningGuard(const TRunningGuard &) = delete;
  TRunningGuard &operator=(const TRunningGuard &) = delete;

private:
  TNetworkWait Wait;
  bool Cursor = false;
};

QString LastError;
bool LastUnreached = false;

bool GuardedFetch(const QString &url, const QString &file, qint64 maxBytes) {
  LastError.clear();
  LastUnreached = false;
  if (Running) {
    LastError = QStringLiteral("another download is running");
    return false;
  }
  if (NetworkWaitRunning()) {
    LastError = QStringLiteral("a time query is running");
    return false;
  }
  if (file.isEmpty()) {
    LastError = QStringLiteral("the download failed");
    return false;
  }
  TRunningGuard guard;
  try {
    QString why;
    bool unreached = false;
    const bool ok = CurrentDownloader().Fetch(url, file, maxBytes, &why, &unreached);
    LastError = ok ? QString() : why.isEmpty() ? QStringLiteral("the download failed") : why;
    LastUnreached = !ok && unreached;
    return ok;
  } catch (...) {
    LastError = QStringLiteral("the download failed");
    return false;
  }
}

// The errors of a request that reached no server at all.
bool NoServerReached(QNetworkReply::NetworkError error) {
  switch (error) {
  case QNetworkReply::ConnectionRefusedError:
  case QNetworkReply::HostNotFoundError:
  case QNetworkReply::TemporaryNetworkFailureError:
  case QNetworkReply::NetworkSessionFailedError:
  case QNetworkReply::UnknownNetworkError:
  case QNetworkReply::ProxyConnectionRefusedError:
  case QNetworkReply::ProxyNotFoundError:
    return true;
  default:
    return false;
  }
}

// One download, run on a thread of its own.
struct TFetchJob {
  QUrl Url;
  QString File;
  qint64 MaxBytes = 0;
  TDownloadLimits Limits;
  bool LoopbackOnly = false;
  std::atomic<bool> Cancel{false};
  // Held by the thread while it fetches, and taken by the caller once the thread
  // has ended, before it reads the result. Qt's finished signal orders the two
  // as well, but through locks of its own that the thread sanitizer cannot see.
  std::mutex Lock;
  bool Ok = false;
  QString Why;
  bool Unreached = false;
};

// Undoes the compression a server applied to its answer ("gzip" or "deflate"),
// piece by piece as the answer arrives, so that no more than one piece of the
// expanded answer is ever held: a small answer that expands enormously is
// stopped at the size limit like any other.
class TInflater {
public:
  TInflater() : Piece(64 * 1024, Qt::Uninitialized) { Start(MAX_WBITS + 32); }
  ~TInflater() { inflateEnd(&Stream); }
  TInflater(const TInflater &) = delete;
  TInflater &operator=(const TInflater &) = delete;

  // Expands `bytes`, handing each piece of output to `take`, which answers false
  // to stop. False when the bytes are no valid compressed data or `take` stopped.
  bool Feed(const QByteArray &bytes, const std::function<bool(const QByteArray &)> &take) {
    if (Done || bytes.isEmpty())
      return true;
    // "deflate" should carry the zlib wrapping, but some servers send the bare
    // stream; until the first output, what came is kept to be read that way.
    if (!AnyOutput && !Bare) {
      Seen += bytes;
      // A wrapped stream that yields nothing for this long is no bare one either.
      if (Seen.size() > 1024 * 1024) {
        Bare = true;
        Seen.clear();
      }
    }
    if (!Run(bytes, take)) {
      if (AnyOutput || Bare)
        return false;
      Bare = true;
      inflateEnd(&Stream);
      Start(-MAX_WBITS);
      return Run(Seen, take);
    }
    return true;
  }
  // The whole compressed stream has arrived.
  bool Ended() const { return Done; }

private:
  void Start(int windowBits) {
    Stream = z_stream{};
    Ready = inflateInit2(&Stream, windowBits) == Z_OK;
  }
  bool Run(const QByteArray &bytes, const std::function<bool(const QByteArray &)> &take) {
    if (!Ready)
      return false;
    Stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    Stream.avail_in = uInt(bytes.size());
    for (;;) {
      Stream.next_out = reinterpret_cast<Bytef *>(Piece.data());
      Stream.avail_out = uInt(Piece.size());
      const int result = inflate(&Stream, Z_NO_FLUSH);
      if (result == Z_STREAM_END)
        Done = true;
      else if (result != Z_OK && result != Z_BUF_ERROR)
        return false;
      const qsizetype produced = Piece.size() - qsizetype(Stream.avail_out);
      if (produced > 0) {
        AnyOutput = true;
        Seen.clear();
        if (!take(Piece.left(produced)))
          return false;
      }
      // More output may wait inside while the piece came back full.
      if (Done || (Stream.avail_in == 0 && produced < Piece.size()) || result == Z_BUF_ERROR)
        return true;
    }
  }

  z_stream Stream{};
  QByteArray Piece, Seen;
  bool Ready = false, Done = false, AnyOutput = false, Bare = false;
};

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void RunFetch(TFetchJob &job) {
  QNetworkAccessManager manager;
  if (job.LoopbackOnly)
    manager.setProxy(QNetworkProxy::NoProxy);

  // The answer is kept (it is bounded by MaxBytes) and written whole once it is
  // complete, so a full disk is told as such and never leaves an empty file
  // that counts as fetched.
  QByteArray body;
  QString failure;
  qint64 received = 0; // of the answer as it is stored, expanded
  qint64 sent = 0;     // of the answer as the server sent it
  std::unique_ptr<TInflater> inflater;
  bool encodingRead = false;
  QNetworkReply *reply = nullptr;
  const auto fail = [&](const QString &why) {
    if (failure.isEmpty())
      failure = why;
    if (reply)
      reply->abort();
  };
  const QString tooLarge =
      QStringLiteral("the answer is larger than %1").arg(SizeText(job.MaxBytes));
  // Stores a piece of the answer as it is kept; false once the download failed.
  const std::function<bool(const QByteArray &)> take = [&](const QByteArray &chunk) {
    received += chunk.size();
    if (received > job.MaxBytes)
      fail(tooLarge);
    else
      body += chunk;
    return failure.isEmpty();
  };
  const auto status = [&] {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  };
  const auto drain = [&] {
    // A redirect's own body is no part of the answer.
    if (IsRedirect(status())) {
      reply->readAll();
      return;
    }
    while (failure.isEmpty() && reply->bytesAvailable() > 0) {
      if (!encodingRead) {
        encodingRead = true;
        const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate")
          inflater = std::make_unique<TInflater>();
        else if (!encoding.isEmpty() && encoding != "identity")
          fail(QStringLiteral("the answer is compressed as %1, which was not asked for")
                   .arg(QString::fromLatin1(encoding)));
        if (!failure.isEmpty())
          break;
      }
      const QByteArray chunk = reply->read(64 * 1024);
      sent += chunk.size();
      if (!inflater)
        take(chunk);
      else if (!inflater->Feed(chunk, take))
        fail(QStringLiteral("the server's compressed answer is damaged"));
    }
  };

  QEventLoop loop;
  QTimer total, cancel;
  total.setSingleShot(true);
  // A coarse timer may end the download up to a twentieth early.
  total.setTimerType(Qt::PreciseTimer);
  QObject::connect(&total, &QTimer::timeout, &loop, [&] {
    fail(
        QStringLiteral("the server took longer than %1 s").arg(job.Limits.TotalTimeoutMs / 1000.0));
  });
  QObject::connect(&cancel, &QTimer::timeout, &loop, [&] {
    if (job.Cancel)
      fail(QStringLiteral("the download was stopped"));
  });
  total.start(job.Limits.TotalTimeoutMs);
  cancel.start(50);

  // Redirects are followed here, one request each, so that each is checked: only
  // to web addresses, never to a file or a program's own scheme, never back to
  // an address already asked, and no more than the limit.
  QUrl url = job.Url;
  bool anyAnswer = false; // a server answered, if only with a redirect
  QList<QUrl> visited{url.adjusted(QUrl::NormalizePathSegments)};
  for (int redirects = 0;; ++redirects) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(job.Limits.TransferTimeoutMs);
    // Asked for here, compressed answers reach this code as they were sent and
    // are expanded within the size limit (what the network library expands by
    // itself it holds whole in memory first).
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    reply = manager.get(request);
    // The network thread stops reading once this much waits unread, so memory
    // stays bounded by the chunk, not by what the server sends.
    reply->setReadBufferSize(64 * 1024);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
      const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
      if (!IsRedirect(status()) && length.isValid() && length.toLongLong() > job.MaxBytes)
        fail(tooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (failure.isEmpty() && !reply->isFinished())
      loop.exec();
    if (failure.isEmpty())
      drain();
    const QByteArray location = reply->rawHeader("Location");
    if (!failure.isEmpty() || !IsRedirect(status()) || location.isEmpty())
      break;
    const QUrl next = reply->url().resolved(QUrl(QString::fromUtf8(location)));
    failure = RedirectRefusal(reply->url(), next, job.LoopbackOnly);
    if (failure.isEmpty() && visited.contains(next.adjusted(QUrl::NormalizePathSegments)))
      failure = QStringLiteral("the server's redirects go round in a loop");
    else if (failure.isEmpty() && redirects == job.Limits.MaxRedirects)
      failure =
          QStringLiteral("the server redirected more than %1 times").arg(job.Limits.MaxRedirects);
    if (!failure.isEmpty())
      break;
    visited << next.adjusted(QUrl::NormalizePathSegments);
    url = next;
    anyAnswer = true;
    delete reply;
    reply = nullptr;
  }
  total.stop();
  cancel.stop();

  const int answered = status();
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  if (failure.isEmpty()) {
    // A connection closed before the announced length, or before the last chunk
    // of a chunked answer, shows as a network error; what it means for the file
    // is that the answer is incomplete.
    const bool chunked = reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
    const bool shorter =
        answered >= 200 && answered < 300 &&
        ((length.isValid() && length.toLongLong() != sent) || (inflater && !inflater->Ended()) ||
         (chunked && reply->error() == QNetworkReply::RemoteHostClosedError));
    if (reply->error() == QNetworkReply::OperationCanceledError)
      failure = QStringLiteral("the server stopped sending");
    else if (answered != 0 && (answered < 200 || answered >= 300))
      failure = QStringLiteral("the server answered %1").arg(answered);
    else if (shorter && (reply->error() == QNetworkReply::NoError ||
                         reply->error() == QNetworkReply::RemoteHostClosedError))
      failure = QStringLiteral("the download was cut short");
    else if (reply->error() != QNetworkReply::NoError) {
      failure = reply->errorString();
      job.Unreached = answered == 0 && !anyAnswer && NoServerReached(reply->error());
    } else if (answered == 0)
      failure = QStringLiteral("no answer from the server");
  }
  delete reply;
  if (!failure.isEmpty()) {
    job.Why = failure;
    return;
  }
  job.Ok = WriteFileAtomically(job.File, body);
  if (!job.Ok)
    job.Why = WriteFailureText(job.File);
}

} // namespace

QString RedirectRefusal(const QUrl &from, const QUrl &to, bool loopbackOnly) {
  if (!AllowedUrl(to, loopbackOnly))
    return QStringLiteral("a redirect to a refused address (%1)").arg(to.scheme());
  // What was asked for over an encrypted connection is never fetched in the
  // clear, where anyone on the way could read or replace it.
  if (from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
      to.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("a redirect from https to plain http");
  return QString();
}

bool TNetworkDownloader::Fetch(const QString &address, const QString &file, qint64 maxBytes,
                               QString *why, bool *unreached) {
  const QUrl url(address);
  if (!QCoreApplication::instance() || !AllowedUrl(url, LoopbackOnly)) {
    if (why)
      *why = QStringLiteral("the address is not a web address");
    return false;
  }
  auto job = std::make_shared<TFetchJob>();
  job->Url = url;
  job->File = file;
  job->MaxBytes = std::min(maxBytes, Limits.MaxBytes);
  job->Limits = Limits;
  job->LoopbackOnly = LoopbackOnly;
  std::unique_ptr<QThread> thread(QThread::create([job] {
    const std::lock_guard<std::mutex> hold(job->Lock);
    RunFetch(*job);
  }));
  QEventLoop wait;
  QObject::connect(thread.get(), &QThread::finished, &wait, &QEventLoop::quit);
  thread->start();
  // The window goes on painting and taking input meanwhile.
  if (!thread->isFinished())
    wait.exec();
  // The loop also ends when the application quits: the download stops then.
  if (!thread->isFinished()) {
    job->Cancel = true;
    thread->wait();
  }
  const std::lock_guard<std::mutex> hold(job->Lock);
  if (why)
    *why = job->Why;
  if (unreached)
    *unreached = job->Unreached;
  return job->Ok;
}

TDownloader &CurrentDownloader() {
  static TNetworkDownloader real;
  return Installed ? *Installed : real;
}

void SetDownloader(TDownloader *downloader) {
  Installed = downloader;
}

bool DownloadInProgress() {
  return Running;
}

bool FetchUrlToFile(const QString &url, const QString &file, qint64 maxBytes) {
  return GuardedFetch(url, file, maxBytes);
}

bool DownloadUrlToFile(const QString &url, const QString &file, qint64 maxBytes) {
  return GuardedFetch(url, file, maxBytes);
}

QString LastDownloadError() {
  return LastError;
}

bool LastDownloadReachedNoServer() {
  return LastUnreached;
}
