#include "platform/Download.h"

#include "platform/AtomicFile.h"
#include "platform/NetworkWait.h"
#include "platform/OversizedFiles.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>

#include <cerrno>
#include <dlfcn.h>

namespace {

TDownloader *Installed = nullptr;
QByteArray TrustedPem;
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

// The short English text of a failed connection, as the error log and the
// feed page show it (the system's own text follows the user's language).
QString ConnectFailureText(long systemError) {
  switch (systemError) {
  case ECONNREFUSED:
    return QStringLiteral("Connection refused");
  case ENETUNREACH:
    return QStringLiteral("Network unreachable");
  case EHOSTUNREACH:
    return QStringLiteral("Host unreachable");
  case ETIMEDOUT:
    return QStringLiteral("Connection timed out");
  default:
    return QStringLiteral("the server could not be reached");
  }
}

// The download library's entry points the downloads call, resolved by name once
// the first download starts: every start is waited for and a download is rare,
// so a start maps neither the library nor the many it brings with it.
struct TCurl {
  decltype(&curl_global_init) GlobalInit = nullptr;
  decltype(&curl_easy_init) EasyInit = nullptr;
  decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
  decltype(&curl_easy_setopt) EasySetopt = nullptr;
  decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
  decltype(&curl_easy_strerror) EasyStrerror = nullptr;
  decltype(&curl_multi_init) MultiInit = nullptr;
  decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
  decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
  decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
  decltype(&curl_multi_perform) MultiPerform = nullptr;
  decltype(&curl_multi_poll) MultiPoll = nullptr;
  decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
  decltype(&curl_slist_append) SlistAppend = nullptr;
  decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
};

// The download library by its name, loaded and started on first use and kept
// for the rest of the process; nullptr with *why saying what failed when it
// cannot be loaded or lacks an entry point. A failed load is tried again by the
// next download. Tests name another library in VELTRANO_TEST_DOWNLOAD_LIBRARY.
const TCurl *LoadCurl(QString *why) {
  static std::mutex lock;
  static std::map<QByteArray, std::unique_ptr<const TCurl>> loaded;
  QByteArray name = qgetenv("VELTRANO_TEST_DOWNLOAD_LIBRARY");
  if (name.isEmpty())
    name = QByteArrayLiteral("libcurl.so.4");
  const std::lock_guard<std::mutex> hold(lock);
  if (const auto it = loaded.find(name); it != loaded.end())
    return it->second.get();
  void *library = dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char *error = dlerror();
    *why = QStringLiteral("the download library %1 could not be loaded: %2")
               .arg(QString::fromLocal8Bit(name),
                    error ? QString::fromLocal8Bit(error) : QStringLiteral("unknown error"));
    return nullptr;
  }
  auto curl = std::make_unique<TCurl>();
  const char *missing = nullptr;
  const auto resolve = [&](auto &entry, const char *symbol) {
    if (missing)
      return;
    if (void *address = dlsym(library, symbol))
      entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(address);
    else
      missing = symbol;
  };
  resolve(curl->GlobalInit, "curl_global_init");
  resolve(curl->EasyInit, "curl_easy_init");
  resolve(curl->EasyCleanup, "curl_easy_cleanup");
  resolve(curl->EasySetopt, "curl_easy_setopt");
  resolve(curl->EasyGetinfo, "curl_easy_getinfo");
  resolve(curl->EasyStrerror, "curl_easy_strerror");
  resolve(curl->MultiInit, "curl_multi_init");
  resolve(curl->MultiCleanup, "curl_multi_cleanup");
  resolve(curl->MultiAddHandle, "curl_multi_add_handle");
  resolve(curl->MultiRemoveHandle, "curl_multi_remove_handle");
  resolve(curl->MultiPerform, "curl_multi_perform");
  resolve(curl->MultiPoll, "curl_multi_poll");
  resolve(curl->MultiInfoRead, "curl_multi_info_read");
  resolve(curl->SlistAppend, "curl_slist_append");
  resolve(curl->SlistFreeAll, "curl_slist_free_all");
  if (missing) {
    dlclose(library);
    *why = QStringLiteral("the download library %1 has no %2")
               .arg(QString::fromLocal8Bit(name), QString::fromLatin1(missing));
    return nullptr;
  }
  // Once, before any other thread uses the library; it is never unloaded.
  curl->GlobalInit(CURL_GLOBAL_DEFAULT);
  return loaded.emplace(name, std::move(curl)).first->second.get();
}

// One download, run on a thread of its own.
struct TFetchJob {
  QUrl Url;
  QString File;
  qint64 MaxBytes = 0;
  TDownloadLimits Limits;
  bool LoopbackOnly = false;
  QByteArray TrustedPem; // besides the system's certificates
  const TCurl *Curl = nullptr;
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

struct TCurlEasyFree {
  const TCurl *Curl = nullptr;
  void operator()(CURL *easy) const { Curl->EasyCleanup(easy); }
};
struct TCurlMultiFree {
  const TCurl *Curl = nullptr;
  void operator()(CURLM *multi) const { Curl->MultiCleanup(multi); }
};
struct TCurlListFree {
  const TCurl *Curl = nullptr;
  void operator()(curl_slist *list) const { Curl->SlistFreeAll(list); }
};

// What one request learnt of its answer's head: the last head, after any
// interim "100 Continue".
struct THead {
  QByteArray Encoding, Location;
  qint64 Length = -1;
  bool Ended = false; // the blank line after the head has arrived
};

// The system's certificate bundle with the certificates given besides it, for a
// download that trusts both; empty when none is given.
QByteArray TrustedBundle(const TCurl &curl, const QByteArray &extra) {
  if (extra.isEmpty())
    return {};
  QByteArray bundle;
  CURL *probe = curl.EasyInit();
  char *path = nullptr;
  if (probe && curl.EasyGetinfo(probe, CURLINFO_CAINFO, &path) == CURLE_OK && path) {
    QFile system(QString::fromLocal8Bit(path));
    if (system.open(QIODevice::ReadOnly))
      bundle = system.readAll() + '\n';
  }
  if (probe)
    curl.EasyCleanup(probe);
  return bundle + extra;
}

// The network work is libcurl's: it knows an answer whole only from its framing
// (the announced length, or the last chunk of a chunked answer), however the
// connection ends, where Qt's network access takes a close that it reads together
// with the last data for the end of a chunked answer.
void RunFetch(TFetchJob &job) {
  const TCurl &curl = *job.Curl;
  std::unique_ptr<CURLM, TCurlMultiFree> multi(curl.MultiInit(), {&curl});
  if (!multi) {
    job.Why = QStringLiteral("the download failed");
    return;
  }
  const QByteArray bundle = TrustedBundle(curl, job.TrustedPem);

  // The answer is kept (it is bounded by MaxBytes) and written whole once it is
  // complete, so a full disk is told as such and never leaves an empty file
  // that counts as fetched.
  QByteArray body;
  QString failure;
  qint64 received = 0; // of the answer as it is stored, expanded
  qint64 sent = 0;     // of the answer as the server sent it
  std::unique_ptr<TInflater> inflater;
  bool encodingRead = false;
  THead head;
  CURL *easy = nullptr;
  const auto fail = [&](const QString &why) {
    if (failure.isEmpty())
      failure = why;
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
    long code = 0;
    if (easy)
      curl.EasyGetinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    return int(code);
  };
  QElapsedTimer since, idle;
  since.start();
  idle.start();

  // Takes each line of the answer's head; false stops the download.
  std::function<bool(const QByteArray &)> headerLine = [&](const QByteArray &line) {
    idle.restart();
    if (line.startsWith("HTTP/")) {
      head = THead{};
      return true;
    }
    if (line.trimmed().isEmpty()) {
      head.Ended = true;
      if (!IsRedirect(status()) && head.Length > job.MaxBytes)
        fail(tooLarge);
      return failure.isEmpty();
    }
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
      return true;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-encoding")
      head.Encoding = value.toLower();
    else if (name == "location")
      head.Location = value;
    else if (name == "content-length") {
      bool number = false;
      const qint64 length = value.toLongLong(&number);
      head.Length = number ? length : -1;
    }
    return true;
  };
  // Takes each piece of the answer's body as it came over the wire (any
  // compression still on it); false stops the download.
  std::function<bool(const QByteArray &)> bodyPiece = [&](const QByteArray &chunk) {
    idle.restart();
    // A redirect's own body is no part of the answer.
    if (IsRedirect(status()))
      return true;
    if (!encodingRead) {
      encodingRead = true;
      const QByteArray &encoding = head.Encoding;
      if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate")
        inflater = std::make_unique<TInflater>();
      else if (!encoding.isEmpty() && encoding != "identity")
        fail(QStringLiteral("the answer is compressed as %1, which was not asked for")
                 .arg(QString::fromLatin1(encoding)));
      if (!failure.isEmpty())
        return false;
    }
    sent += chunk.size();
    if (!inflater)
      take(chunk);
    else if (!inflater->Feed(chunk, take))
      fail(QStringLiteral("the server's compressed answer is damaged"));
    return failure.isEmpty();
  };
  using TTake = std::function<bool(const QByteArray &)>;
  const curl_write_callback pass = [](char *data, size_t size, size_t count, void *to) -> size_t {
    const size_t bytes = size * count;
    return (*static_cast<TTake *>(to))(QByteArray(data, qsizetype(bytes))) ? bytes : 0;
  };

  // Redirects are followed here, one request each, so that each is checked: only
  // to web addresses, never to a file or a program's own scheme, never back to
  // an address already asked, and no more than the limit.
  QUrl url = job.Url;
  bool anyAnswer = false; // a server answered, if only with a redirect
  QList<QUrl> visited{url.adjusted(QUrl::NormalizePathSegments)};
  std::unique_ptr<CURL, TCurlEasyFree> request(nullptr, {&curl});
  CURLcode result = CURLE_OK;
  char errorText[CURL_ERROR_SIZE] = {};
  // Asked for here, compressed answers reach this code as they were sent and
  // are expanded within the size limit.
  std::unique_ptr<curl_slist, TCurlListFree> headers(
      curl.SlistAppend(nullptr, "Accept-Encoding: gzip, deflate"), {&curl});
  for (int redirects = 0;; ++redirects) {
    request.reset(curl.EasyInit());
    easy = request.get();
    if (!easy || !headers) {
      fail(QStringLiteral("the download failed"));
      break;
    }
    head = THead{};
    errorText[0] = '\0';
    const QByteArray address = url.toEncoded();
    curl.EasySetopt(easy, CURLOPT_URL, address.constData());
    curl.EasySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.EasySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl.EasySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.EasySetopt(easy, CURLOPT_HTTPHEADER, headers.get());
    curl.EasySetopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl.EasySetopt(easy, CURLOPT_HEADERFUNCTION, pass);
    curl.EasySetopt(easy, CURLOPT_HEADERDATA, &headerLine);
    curl.EasySetopt(easy, CURLOPT_WRITEFUNCTION, pass);
    curl.EasySetopt(easy, CURLOPT_WRITEDATA, &bodyPiece);
    // The tests' seam talks to this machine only, whatever proxy the user set.
    if (job.LoopbackOnly)
      curl.EasySetopt(easy, CURLOPT_PROXY, "");
    if (!bundle.isEmpty()) {
      curl_blob blob{const_cast<char *>(bundle.constData()), size_t(bundle.size()),
                     CURL_BLOB_NOCOPY};
      curl.EasySetopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl.MultiAddHandle(multi.get(), easy);
    // The limits and the stop are checked here, between the library's steps.
    for (int running = 1; running;) {
      if (curl.MultiPerform(multi.get(), &running) != CURLM_OK)
        fail(QStringLiteral("the download failed"));
      else if (running && since.elapsed() >= job.Limits.TotalTimeoutMs)
        fail(QStringLiteral("the server took longer than %1 s")
                 .arg(job.Limits.TotalTimeoutMs / 1000.0));
      else if (running && idle.elapsed() >= job.Limits.TransferTimeoutMs)
        fail(QStringLiteral("the server stopped sending"));
      else if (running && job.Cancel)
        fail(QStringLiteral("the download was stopped"));
      if (!failure.isEmpty() || !running)
        break;
      const qint64 left = std::min(job.Limits.TotalTimeoutMs - since.elapsed(),
                                   job.Limits.TransferTimeoutMs - idle.elapsed());
      curl.MultiPoll(multi.get(), nullptr, 0, int(std::clamp<qint64>(left, 1, 50)), nullptr);
    }
    int queued = 0;
    while (CURLMsg *message = curl.MultiInfoRead(multi.get(), &queued))
      if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
        result = message->data.result;
    curl.MultiRemoveHandle(multi.get(), easy);
    if (!failure.isEmpty() || result != CURLE_OK || !IsRedirect(status()) ||
        head.Location.isEmpty())
      break;
    const QUrl next = url.resolved(QUrl(QString::fromUtf8(head.Location)));
    failure = RedirectRefusal(url, next, job.LoopbackOnly);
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
  }

  const int answered = status();
  if (failure.isEmpty()) {
    const bool success = answered >= 200 && answered < 300;
    // An answer is whole only when the library saw its end by its framing, and
    // a compressed one only when its compressed stream ended too. A connection
    // that ended before, however it ended, cut the answer short.
    const bool cut = result == CURLE_PARTIAL_FILE || result == CURLE_RECV_ERROR ||
                     (result == CURLE_OK && ((head.Length >= 0 && head.Length != sent) ||
                                             (inflater && !inflater->Ended())));
    if (answered != 0 && !success)
      failure = QStringLiteral("the server answered %1").arg(answered);
    else if (success && head.Ended && cut)
      failure = QStringLiteral("the download was cut short");
    else if (result == CURLE_COULDNT_RESOLVE_HOST)
      failure = QStringLiteral("Host %1 not found").arg(url.host());
    else if (result == CURLE_COULDNT_CONNECT) {
      long systemError = 0;
      curl.EasyGetinfo(easy, CURLINFO_OS_ERRNO, &systemError);
      failure = ConnectFailureText(systemError);
    } else if (result == CURLE_GOT_NOTHING || (result == CURLE_OK && answered == 0))
      failure = QStringLiteral("no answer from the server");
    else if (result != CURLE_OK)
      failure = QString::fromUtf8(errorText[0] ? errorText : curl.EasyStrerror(result));
    job.Unreached = !anyAnswer && answered == 0 &&
                    (result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_CONNECT ||
                     result == CURLE_COULDNT_RESOLVE_PROXY);
  }
  request.reset();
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
  job->TrustedPem = TrustedPem;
  QString unloaded;
  job->Curl = LoadCurl(&unloaded);
  if (!job->Curl) {
    if (why)
      *why = unloaded;
    return false;
  }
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

void SetDownloadTrustedCertificates(const QByteArray &pem) {
  TrustedPem = pem;
}

QString LastDownloadError() {
  return LastError;
}

bool LastDownloadReachedNoServer() {
  return LastUnreached;
}
