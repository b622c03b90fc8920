#include "ui/MonthPictureCache.h"

#include "platform/ThreadAnnotations.h"
#include "ui/JpegReader.h"

#include <QFileInfo>
#include <QRunnable>
#include <QThread>

#include <algorithm>
#include <atomic>

// One queued decoding. A worker starts it only if the page has not taken it
// back to decode at once; the page takes it back only if no worker has started.
struct TMonthPictureCache::TJob {
  enum : int { Queued, Started, Withdrawn };
  std::atomic<int> State{Queued};
  std::promise<TPicture> Promise;
  std::shared_future<TPicture> Result{Promise.get_future().share()};
};

// The decoding of one file on a worker of the pool, which deletes it when done.
class TMonthPictureCache::TDecode : public QRunnable {
public:
  TDecode(std::shared_ptr<TJob> job, QString file, QSize scaledSize)
      : Job(std::move(job)), File(std::move(file)), ScaledSize(scaledSize) {}

  void run() override {
    // The pool hands the task over under a lock of its own, which the thread
    // sanitizer cannot see: this pairs with the mark made before the start.
    ThreadHandOffAcquire(this);
    int queued = TJob::Queued;
    if (!Job->State.compare_exchange_strong(queued, TJob::Started))
      return;
    // Months decoded ahead use only time nothing else wants: right after a
    // start, twelve decodings would otherwise compete with the window on a
    // machine with one core.
    if (QThread::currentThread()->priority() != QThread::IdlePriority)
      QThread::currentThread()->setPriority(QThread::IdlePriority);
    TPicture decoded;
    QString error;
    // Scaled the way the picture box scales its pixmap, so the pixels are the
    // ones it would paint.
    if (ReadJpegFile(File, decoded.Picture, error, QImage::Format_RGB32) && !ScaledSize.isEmpty())
      decoded.Scaled =
          decoded.Picture.scaled(ScaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Job->Promise.set_value(std::move(decoded));
  }

private:
  const std::shared_ptr<TJob> Job;
  const QString File;
  const QSize ScaledSize;
};

TMonthPictureCache::TMonthPictureCache() {
  Pool.setMaxThreadCount(2);
}

TMonthPictureCache::~TMonthPictureCache() {
  Pool.clear();
  Pool.waitForDone();
}

void TMonthPictureCache::Prefetch(const QString &File, QSize ScaledSize) {
  // Stated before it is read, so that a file written while it is decoded no
  // longer matches at the change and is read afresh.
  const QFileInfo info(File);
  if (!info.isFile())
    return;
  const qint64 size = info.size();
  const QDateTime modified = info.lastModified();
  for (const TEntry &entry : Entries)
    if (entry.File == File && entry.Size == size && entry.Modified == modified)
      return;
  KeepOnly([&] {
    QStringList others;
    for (const TEntry &entry : Entries)
      if (entry.File != File)
        others << entry.File;
    return others;
  }());
  auto job = std::make_shared<TJob>();
  Entries.push_back({File, size, modified, job});
  auto *task = new TDecode(job, File, ScaledSize);
  // Everything the task reads is written by now: marked for its worker.
  ThreadHandOffRelease(task);
  Pool.start(task);
}

bool TMonthPictureCache::Take(const QString &File, TPicture &Out) {
  const auto found = std::find_if(Entries.begin(), Entries.end(),
                                  [&](const TEntry &entry) { return entry.File == File; });
  if (found == Entries.end())
    return false;
  // Still waiting behind other months: decoding it here is sooner.
  int queued = TJob::Queued;
  if (found->Job->State.compare_exchange_strong(queued, TJob::Withdrawn)) {
    Entries.erase(found);
    return false;
  }
  const QFileInfo info(File);
  if (!info.isFile() || info.size() != found->Size || info.lastModified() != found->Modified) {
    Entries.erase(found);
    return false;
  }
  const TPicture &decoded = found->Job->Result.get();
  if (decoded.Picture.isNull()) {
    Entries.erase(found);
    return false;
  }
  Out = decoded;
  return true;
}

void TMonthPictureCache::KeepOnly(const QStringList &Files) {
  // A decoding under way is let finish; only its result is dropped. One still
  // queued is not started.
  Entries.erase(std::remove_if(Entries.begin(), Entries.end(),
                               [&](const TEntry &entry) {
                                 if (Files.contains(entry.File))
                                   return false;
                                 int queued = TJob::Queued;
                                 entry.Job->State.compare_exchange_strong(queued, TJob::Withdrawn);
                                 return true;
                               }),
                Entries.end());
}

void TMonthPictureCache::Wait() {
  Pool.waitForDone();
}
