/*
 * Whole-file reads and writes through QFile: ReadAll gives back a fallback when the file will not
 * open, and WriteAll records a gtest failure when a write fails or comes up short.
 */
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

QByteArray ReadAll(const QString &path) {
  return ReadAll(path, QByteArray());
}

QByteArray ReadAll(const QString &path, const QByteArray &ifMissing) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : ifMissing;
}

bool WriteAll(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  // The write counts only when every byte went out and the flush succeeded.
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
      file.flush())
    return true;
  ADD_FAILURE() << "could not write " << path.toStdString() << ": "
                << file.errorString().toStdString();
  return false;
}
