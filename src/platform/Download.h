#pragma once

#include "platform/NetworkWait.h"

#include <QString>

class QUrl;

// Downloading a web address into a local file. Every download of the program
// goes through this seam, so tests serve it from a server of their own on
// 127.0.0.1 and nothing else is ever contacted from a test.
//
// The network work runs on a thread of its own; the window thread waits for it
// in a local event loop that keeps painting and taking input, with a busy
// cursor. The main timer's tick goes on meanwhile (the clocks, chimes and alarms
// keep their time), and a second download asked for meanwhile, or one asked for
// while a time query waits, fails at once: a download is one of the waits that
// NetworkWait.h counts. The file is written only when a complete 2xx answer
// arrived: the body goes to a temporary file beside it that replaces it at the
// end, so a failed download leaves the old file as it was.

// Size limits suited to what is downloaded, counted after any compression the
// server applied is undone.
constexpr qint64 kRatesDownloadLimit = 1024 * 1024;     // the daily rates file
constexpr qint64 kNewsDownloadLimit = 4 * 1024 * 1024;  // the news file and newsletter
constexpr qint64 kFeedDownloadLimit = 10 * 1024 * 1024; // an RSS feed

struct TDownloadLimits {
  int TotalTimeoutMs = 30000;    // the whole download
  int TransferTimeoutMs = 30000; // no data for this long
  // The downloader's own ceiling above the callers' limits: the largest of them.
  qint64 MaxBytes = kFeedDownloadLimit;
  int MaxRedirects = 5; // each to an http or https address
};

class TDownloader {
public:
  virtual ~TDownloader() = default;
  // Downloads url into file; true exactly when file now holds the whole answer.
  // An answer longer than maxBytes (or than the downloader's own limit, when
  // that is smaller) fails, and no more than about that much is ever held in
  // memory. On false, *why (when given) says what went wrong in a few words.
  // *unreached (when given) is set when no server answered at all: its name could
  // not be looked up, the connection was refused or the network is unreachable.
  virtual bool Fetch(const QString &url, const QString &file, qint64 maxBytes, QString *why,
                     bool *unreached = nullptr) = 0;
};

// The real downloader, over libcurl, which the first download loads (a download
// fails, saying so, where it cannot be loaded). With loopbackOnly, any host
// other than 127.0.0.1 fails before anything is sent (the tests' seam), also as
// the target of a redirect.
class TNetworkDownloader : public TDownloader {
public:
  explicit TNetworkDownloader(const TDownloadLimits &limits = {}, bool loopbackOnly = false)
      : Limits(limits), LoopbackOnly(loopbackOnly) {}
  bool Fetch(const QString &url, const QString &file, qint64 maxBytes, QString *why,
             bool *unreached = nullptr) override;

private:
  TDownloadLimits Limits;
  bool LoopbackOnly;
};

// The seam in use (the real downloader unless a test set another), and the one
// to use from now on (nullptr: the real one). The caller keeps ownership.
TDownloader &CurrentDownloader();
void SetDownloader(TDownloader *downloader);

// True while a download runs.
bool DownloadInProgress();

// The two download paths the program's features call by name; both go through
// the current seam with the guard described above, report failure only by their
// result and let nothing escape.
bool FetchUrlToFile(const QString &url, const QString &file, qint64 maxBytes = kNewsDownloadLimit);
bool DownloadUrlToFile(const QString &url, const QString &file,
                       qint64 maxBytes = kFeedDownloadLimit);

// Why a redirect from `from` to `to` is not followed, "" when it may be: only to
// web addresses ("a redirect to a refused address (file)"), never from https down
// to plain http ("a redirect from https to plain http"), and with loopbackOnly
// only to 127.0.0.1.
QString RedirectRefusal(const QUrl &from, const QUrl &to, bool loopbackOnly);

// Certificates in PEM that https downloads trust from now on besides the
// system's (a test's own server); empty: the system's only.
void SetDownloadTrustedCertificates(const QByteArray &pem);

// Why the last download of the window thread failed ("" after a success), in a
// few words that name what happened: "the server answered 404", "the server's
// redirects go round in a loop", "a redirect to a refused address (file)", "the
// answer is larger than 4 MB", "the server took longer than 30 s" ...
QString LastDownloadError();
// Whether the last download failed without reaching any server (see
// TDownloader::Fetch): then the machine may have no connection at all.
bool LastDownloadReachedNoServer();
