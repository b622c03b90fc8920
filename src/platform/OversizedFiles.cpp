/*
 * Sets aside files too large to read at start. An oversized file is renamed to a free ".corrupt"
 * name, and a within-limit copy of a replacement, or else an empty file, is written in its place.
 * The outcome then becomes one line of text for the user.
 */
#include "platform/OversizedFiles.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString UnusedAsideName(const QString &path) {
  QString aside = path + QStringLiteral(".corrupt");
  // QFileInfo::exists is false for a dangling link, so isSymLink is checked too; with "x.corrupt"
  // taken, the next try is "x.corrupt2".
  for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
    aside = path + QStringLiteral(".corrupt%1").arg(n);
  return aside;
}

std::optional<TOversizedFile> SetAsideIfOversized(const QString &path, qint64 maxBytes,
                                                  const QString &replacement) {
  const QFileInfo info(path);
  // A file of exactly maxBytes is still within its limit.
  if (!info.isFile() || info.size() <= maxBytes)
    return std::nullopt;
  TOversizedFile file;
  file.Path = info.absoluteFilePath();
  file.Size = info.size();
  file.Aside = UnusedAsideName(file.Path);
  // A rename only: the file is kept whole and nothing of it is read.
  if (!QFile::rename(file.Path, file.Aside))
    return std::nullopt;
  QByteArray bytes;
  const QFileInfo source(replacement);
  if (!replacement.isEmpty() && source.isFile() && source.size() <= maxBytes) {
    QFile in(replacement);
    if (in.open(QIODevice::ReadOnly))
      bytes = in.readAll();
  }
  // An oversized, missing or unreadable replacement leaves bytes empty, so an empty file is
  // written; the record is returned even when this write fails.
  file.Replaced = WriteFileAtomically(file.Path, bytes);
  return file;
}

QString SizeText(qint64 bytes) {
  // Integer division rounds down: 1048575 bytes give "1023 KB", 1048576 give "1 MB" and 500 give
  // "0 KB".
  return bytes >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(bytes / (1024 * 1024))
                              : QStringLiteral("%1 KB").arg(bytes / 1024);
}

QString OversizedFileLine(const TOversizedFile &file) {
  return QDir::toNativeSeparators(file.Path) + QStringLiteral(" (") + SizeText(file.Size) +
         QStringLiteral(") was kept as ") + QDir::toNativeSeparators(file.Aside) +
         (file.Replaced ? QStringLiteral("; a fresh copy is in its place.")
                        : QStringLiteral("; nothing could be put in its place."));
}
