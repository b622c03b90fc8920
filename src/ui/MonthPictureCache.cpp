#include "ui/MonthPictureCache.h"

#include "ui/JpegReader.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

TMonthPictureCache::TMonthPictureCache() { Pool.setMaxThreadCount(2); }

TMonthPictureCache::~TMonthPictureCache() { Pool.waitForDone(); }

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
  auto promise = std::make_shared<std::promise<TPicture>>();
  Entries.push_back({File, size, modified, promise->get_future().share()});
  Pool.start([promise, File, ScaledSize] {
    TPicture decoded;
    QString error;
    // Scaled the way the picture box scales its pixmap, so the pixels are the
    // ones it would paint.
    if (ReadJpegFile(File, decoded.Picture, error, QImage::Format_RGB32) && !ScaledSize.isEmpty())
      decoded.Scaled =
          decoded.Picture.scaled(ScaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    promise->set_value(std::move(decoded));
  });
}

bool TMonthPictureCache::Take(const QString &File, TPicture &Out) {
  const auto found = std::find_if(Entries.begin(), Entries.end(),
                                  [&](const TEntry &entry) { return entry.File == File; });
  if (found == Entries.end())
    return false;
  const QFileInfo info(File);
  if (!info.isFile() || info.size() != found->Size || info.lastModified() != found->Modified) {
    Entries.erase(found);
    return false;
  }
  const TPicture &decoded = found->Result.get();
  if (decoded.Picture.isNull()) {
    Entries.erase(found);
    return false;
  }
  Out = decoded;
  return true;
}

void TMonthPictureCache::KeepOnly(const QStringList &Files) {
  // A decoding under way is let finish; only its result is dropped.
  Entries.erase(std::remove_if(Entries.begin(), Entries.end(),
                               [&](const TEntry &entry) { return !Files.contains(entry.File); }),
                Entries.end());
}

void TMonthPictureCache::Wait() { Pool.waitForDone(); }
