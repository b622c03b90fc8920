#pragma once

// Month pictures decoded ahead of time. A user mostly steps to the next or the
// previous month, so once a month is shown its neighbours' pictures are decoded
// (and scaled to the picture box, as the box scales them) on a worker thread;
// the change itself then only swaps pixmaps. Only QImage work runs off the main
// thread.

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <future>
#include <vector>

class TMonthPictureCache {
public:
  struct TPicture {
    QImage Picture; // Format_RGB32, as the page decodes it
    QImage Scaled;  // smooth-scaled to the size asked for, or null
  };

  TMonthPictureCache();
  ~TMonthPictureCache(); // waits for a decoding under way

  // Starts decoding File (a real path) unless it is held or under way for the
  // file as it is now. A file that cannot be seen is left alone: the caller
  // reads it at the change and reports it as before.
  void Prefetch(const QString &File, QSize ScaledSize);
  // The picture of File decoded ahead, when the file's size and modification
  // time are still those it was read with (waits for a decoding under way).
  // False when it is not held, the file changed or is gone, or it did not
  // decode: the caller reads the file itself.
  bool Take(const QString &File, TPicture &Out);
  // Drops every picture but those of Files.
  void KeepOnly(const QStringList &Files);
  // Waits until every decoding under way is done.
  void Wait();

private:
  struct TEntry {
    QString File;
    qint64 Size = -1;
    QDateTime Modified;
    std::shared_future<TPicture> Result;
  };
  std::vector<TEntry> Entries;
  QThreadPool Pool;
};
