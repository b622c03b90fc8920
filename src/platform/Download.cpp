#include "platform/Download.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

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

bool GuardedFetch(const QString &url, const QString &file) {
  if (Running || file.isEmpty())
    return false;
  TRunningGuard guard;
  try {
    return CurrentDownloader().Fetch(url, file);
  } catch (...) {
    return false;
  }
}

} // namespace

bool TNetworkDownloader::Fetch(const QString &address, const QString &file) {
  const QUrl url(address);
  if (!QCoreApplication::instance() || !AllowedUrl(url, LoopbackOnly))
    return false;

  QNetworkAccessManager manager;
  if (LoopbackOnly)
    manager.setProxy(QNetworkProxy::NoProxy);
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::SameOriginRedirectPolicy);
  request.setMaximumRedirectsAllowed(Limits.MaxRedirects);
  request.setTransferTimeout(Limits.TransferTimeoutMs);

  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly))
    return false;

  QNetworkReply *reply = manager.get(request);
  bool failed = false;
  qint64 received = 0;
  QEventLoop loop;
  QTimer total;
  total.setSingleShot(true);
  QObject::connect(&total, &QTimer::timeout, reply, [&] {
    failed = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
    const QByteArray chunk = reply->readAll();
    received += chunk.size();
    if (received > Limits.MaxBytes || out.write(chunk) != chunk.size()) {
      failed = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  total.start(Limits.TotalTimeoutMs);
  if (!reply->isFinished())
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  total.stop();

  if (!failed) {
    const QByteArray rest = reply->readAll();
    received += rest.size();
    if (received > Limits.MaxBytes || out.write(rest) != rest.size())
      failed = true;
  }
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  const bool complete = !failed && reply->error() == QNetworkReply::NoError && status >= 200 &&
                        status < 300 && (!length.isValid() || length.toLongLong() == received);
  reply->deleteLater();
  if (!complete) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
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

bool FetchUrlToFile(const QString &url, const QString &file) {
  return GuardedFetch(url, file);
}

bool DownloadUrlToFile(const QString &url, const QString &file) {
  return GuardedFetch(url, file);
}
