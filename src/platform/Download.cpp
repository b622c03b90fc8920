#include "platform/Download.h"

#include "platform/AtomicFile.h"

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

#include <algorithm>
#include <atomic>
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

// Clears the flag and the cursor on every way out.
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
  bool Cursor = false;
};

QString LastError;

bool GuardedFetch(const QString &url, const QString &file, qint64 maxBytes) {
  LastError.clear();
  if (Running) {
    LastError = QStringLiteral("another download is running");
    return false;
  }
  if (file.isEmpty())
    return false;
  TRunningGuard guard;
  try {
    QString why;
    const bool ok = CurrentDownloader().Fetch(url, file, maxBytes, &why);
    LastError = ok ? QString() : why.isEmpty() ? QStringLiteral("the download failed") : why;
    return ok;
  } catch (...) {
    LastError = QStringLiteral("the download failed");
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
};

QString SizeText(qint64 bytes) {
  return bytes >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(bytes / (1024 * 1024))
                              : QStringLiteral("%1 KB").arg(bytes / 1024);
}

void RunFetch(TFetchJob &job) {
  QNetworkAccessManager manager;
  if (job.LoopbackOnly)
    manager.setProxy(QNetworkProxy::NoProxy);
  QNetworkRequest request(job.Url);
  // Each redirect is checked here: only to web addresses, never to a file or a
  // program's own scheme, and no more than the limit.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(job.Limits.MaxRedirects);
  request.setTransferTimeout(job.Limits.TransferTimeoutMs);

  // The answer is kept (it is bounded by MaxBytes) and written whole once it is
  // complete, so a full disk is told as such and never leaves an empty file
  // that counts as fetched.
  QByteArray body;
  QNetworkReply *reply = manager.get(request);
  // The network thread stops reading once this much waits unread, so memory stays
  // bounded by the chunk, not by what the server sends.
  reply->setReadBufferSize(64 * 1024);
  QString failure;
  qint64 received = 0;
  const auto fail = [&](const QString &why) {
    if (failure.isEmpty())
      failure = why;
    reply->abort();
  };
  const QString tooLarge =
      QStringLiteral("the answer is larger than %1").arg(SizeText(job.MaxBytes));
  QEventLoop loop;
  QTimer total, cancel;
  total.setSingleShot(true);
  QObject::connect(&total, &QTimer::timeout, reply,
                   [&] { fail(QStringLiteral("the server took too long")); });
  QObject::connect(&cancel, &QTimer::timeout, reply, [&] {
    if (job.Cancel)
      fail(QStringLiteral("the download was stopped"));
  });
  QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl &to) {
    if (AllowedUrl(to, job.LoopbackOnly))
      emit reply->redirectAllowed();
    else
      fail(QStringLiteral("a redirect to a refused address (%1)").arg(to.scheme()));
  });
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > job.MaxBytes)
      fail(tooLarge);
  });
  const auto drain = [&] {
    while (failure.isEmpty() && reply->bytesAvailable() > 0) {
      const QByteArray chunk = reply->read(64 * 1024);
      received += chunk.size();
      if (received > job.MaxBytes)
        fail(tooLarge);
      else
        body += chunk;
    }
  };
  QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  total.start(job.Limits.TotalTimeoutMs);
  cancel.start(50);
  if (!reply->isFinished())
    loop.exec();
  total.stop();
  cancel.stop();
  drain();

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  if (failure.isEmpty()) {
    if (reply->error() == QNetworkReply::OperationCanceledError)
      failure = QStringLiteral("the server stopped sending");
    else if (status != 0 && (status < 200 || status >= 300))
      failure = QStringLiteral("the server answered %1").arg(status);
    else if (reply->error() != QNetworkReply::NoError)
      failure = reply->errorString();
    else if (status == 0)
      failure = QStringLiteral("no answer from the server");
    else if (length.isValid() && length.toLongLong() != received)
      failure = QStringLiteral("the download was cut short");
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

bool TNetworkDownloader::Fetch(const QString &address, const QString &file, qint64 maxBytes,
                               QString *why) {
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
