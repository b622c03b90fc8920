#include "platform/BulkWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

const QByteArray kPending = QByteArrayLiteral("pending\n");
const QByteArray kComplete = QByteArrayLiteral("complete\n");

QByteArray ReadMarker(const QString &markerPath) {
  QFile f(markerPath);
  if (!f.open(QIODevice::ReadOnly))
    return QByteArray();
  return f.read(64);
}

bool WriteAll(int fd, const char *data, qsizetype size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

// The marker itself is the one file of the set that must never be seen half
// written: it goes through a synced temporary file renamed into place, and the
// folder is synced so the rename survives a power cut.
bool WriteMarker(const QString &markerPath, const QByteArray &state) {
  const QByteArray path = QFile::encodeName(markerPath);
  const QByteArray temporary = path + ".tmp";
  const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return false;
  const bool written = WriteAll(fd, state.constData(), state.size()) && ::fdatasync(fd) == 0;
  ::close(fd);
  if (!written || ::rename(temporary.constData(), path.constData()) != 0) {
    ::unlink(temporary.constData());
    return false;
  }
  const QByteArray folder = QFile::encodeName(QFileInfo(markerPath).absolutePath());
  const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

} // namespace

TBulkWriter::TBulkWriter(QString markerPath) : MarkerPath(std::move(markerPath)) {}

TBulkWriter::~TBulkWriter() {
  for (int fd : DeviceFds)
    ::close(fd);
}

bool TBulkWriter::Unfinished(const QString &markerPath) {
  return ReadMarker(markerPath).startsWith("pending");
}

bool TBulkWriter::Complete(const QString &markerPath) {
  return ReadMarker(markerPath).startsWith("complete");
}

bool TBulkWriter::Begin() {
  QDir().mkpath(QFileInfo(MarkerPath).absolutePath());
  Begun = WriteMarker(MarkerPath, kPending);
  return Begun;
}

void TBulkWriter::RememberFileSystem(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return;
  if (std::find(Devices.begin(), Devices.end(), info.st_dev) != Devices.end())
    return;
  // syncfs needs any descriptor on the file system; a duplicate of this one
  // stays open until Commit.
  const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (kept < 0)
    return;
  Devices.push_back(info.st_dev);
  DeviceFds.push_back(kept);
}

bool TBulkWriter::Write(const QString &path, const QByteArray &bytes) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    ++FailureCount;
    return false;
  }
  RememberFileSystem(fd);
  const bool written = WriteAll(fd, bytes.constData(), bytes.size());
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ++FailureCount;
    return false;
  }
  ++WrittenCount;
  return true;
}

bool TBulkWriter::Copy(const QString &from, const QString &to) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) {
    ++FailureCount;
    return false;
  }
  return Write(to, in.readAll());
}

bool TBulkWriter::Commit() {
  bool synced = true;
  for (int fd : DeviceFds) {
    synced = ::syncfs(fd) == 0 && synced;
    ::close(fd);
  }
  DeviceFds.clear();
  Devices.clear();
  if (!Begun || FailureCount > 0 || !synced)
    return false;
  return WriteMarker(MarkerPath, kComplete);
}
