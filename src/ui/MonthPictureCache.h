#pragma once

// Month pictures decoded ahead of time. Once a month is shown, the pictures of
// the other months are decoded (and scaled to the picture box, as the box
// scales them) on worker threads, nearest months first: the next and the
// previous month, to which a user mostly steps, then the others, so that a jump
// to any month (the pictures depend on the month alone) only swaps pixmaps.
// Only QImage work runs off the main thread.

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <future>
#include <memory>
#include <vector>

class TMonthPictureCache {
public:
  struct TPicture {
    QImage Picture; // Format_RGB32, as the page decodes it
    QImage Scaled;  // smooth-scaled to the size asked for, or null
  };

  TMonthPictureCache();
  ~TMonthPictureCache(); // waits for a decoding under way

  // Queues File (a real path) for decoding unless it is held or queued for the
  // file as it is now; files are decoded in the order they were queued. A file
  // that cannot be seen is left alone: the caller reads it at the change and
  // reports it as before.
  void Prefetch(const QString &File, QSize ScaledSize);
  // The picture of File decoded ahead, when the file's size and modification
  // time are still those it was read with (waits for a decoding under way).
  // False when it is not held, still waits its turn (it is then dropped, since
  // the caller decodes it at once), the file changed or is gone, or it did not
  // decode: the caller reads the file itself.
  bool Take(const QString &File, TPicture &Out);
  // Drops every picture but those of Files.
  void KeepOnly(const QStringList &Files);
  // Waits until every decoding under way or queued is done.
  void Wait();
  // How many pictures are held or queued.
  int Count() const { return static_cast<int>(Entries.size()); }

private:
  struct TJob;
  class TDecode;
  struct TEntry {
    QString File;
    qint64 Size = -1;
    QDateTime Modified;
    std::shared_ptr<TJob> Job;
  };
  std::vector<TEntry> Entries;
  QThreadPool Pool;
};
