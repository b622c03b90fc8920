#include "platform/BulkWriter.h"

#include "platform/AtomicFile.h"
#include "platform/ProcessEnd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>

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
// folder is synced so the rename survives a power cut. The folder is named by an
// open descriptor, which follows it when it is renamed.
bool WriteMarker(int folderFd, const QByteArray &name, const QByteArray &state) {
  if (folderFd < 0)
    return false;
  const QByteArray temporary = name + ".tmp";
  const int fd =
      ::openat(folderFd, temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return false;
  const bool written = WriteAll(fd, state.constData(), state.size()) && ::fdatasync(fd) == 0;
  ::close(fd);
  if (!written || ::renameat(folderFd, temporary.constData(), folderFd, name.constData()) != 0) {
    ::unlinkat(folderFd, temporary.constData(), 0);
    return false;
  }
  ::fsync(folderFd);
  return true;
}

bool ReadAllAt(int fd, char *data, qint64 size, qint64 offset) {
  while (size > 0) {
    const ssize_t n =
        ::pread(fd, data, static_cast<size_t>(std::min<qint64>(size, 1 << 20)), offset);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    data += n;
    size -= n;
    offset += n;
  }
  return true;
}

// The file at name holds exactly these bytes already. A set made again over an
// earlier one (the On This Day days and the backup on a first start are in the
// shipped folder already) then leaves it alone: rewriting it in place would have
// the file system flush it at once, while its bytes are already there and go to
// disk with the set's sync. The descriptor stays open for the caller, or -1.
bool HoldsAlready(const QByteArray &name, const char *data, qint64 size, int &fd) {
  fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != size)
    return false;
  char buffer[65536];
  for (qint64 at = 0; at < size;) {
    const qint64 chunk = std::min<qint64>(size - at, sizeof buffer);
    if (!ReadAllAt(fd, buffer, chunk, at) || std::memcmp(buffer, data + at, size_t(chunk)) != 0)
      return false;
    at += chunk;
  }
  return true;
}

// The same for the whole content of an open file.
bool HoldsAlreadyFile(const QByteArray &name, int fromFd, int &fd) {
  struct stat from {};
  if (::fstat(fromFd, &from) != 0 || !S_ISREG(from.st_mode)) {
    fd = -1;
    return false;
  }
  fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != from.st_size)
    return false;
  std::vector<char> mine(65536), theirs(65536);
  for (qint64 at = 0; at < from.st_size;) {
    const qint64 chunk = std::min<qint64>(from.st_size - at, qint64(mine.size()));
    if (!ReadAllAt(fd, mine.data(), chunk, at) || !ReadAllAt(fromFd, theirs.data(), chunk, at) ||
        std::memcmp(mine.data(), theirs.data(), size_t(chunk)) != 0)
      return false;
    at += chunk;
  }
  return true;
}

// Keeps a descriptor on fd's file system, once per file system, for syncfs
// (which needs any descriptor on it); fd stays the caller's.
void KeepFileSystem(int fd, std::vector<dev_t> &devices, std::vector<int> &fds) {
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return;
  if (std::find(devices.begin(), devices.end(), info.st_dev) != devices.end())
    return;
  const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (kept < 0)
    return;
  devices.push_back(info.st_dev);
  fds.push_back(kept);
}

// The sets handed over to the open TStartCommits, if any. A set may be committed
// on another thread than the start's (the per-user copy is made on one).
TStartCommits::TQueue *gOpenQueue = nullptr;
std::mutex gOpenQueueLock;

} // namespace

struct TStartCommits::TQueue {
  struct TSet {
    int FolderFd = -1;
    QByteArray MarkerName;
    bool Good = false;
  };
  std::vector<TSet> Sets;
  // One open descriptor per file system written to by any set.
  std::vector<dev_t> Devices;
  std::vector<int> DeviceFds;
  std::thread Worker;
  bool Started = false;
  bool Result = true;

  // Runs on the worker: one sync per file system, then the markers.
  void SyncAndMark() {
    bool synced = true;
    for (int fd : DeviceFds) {
      synced = ::syncfs(fd) == 0 && synced;
      ::close(fd);
    }
    for (const TSet &set : Sets) {
      const bool complete =
          set.Good && synced && WriteMarker(set.FolderFd, set.MarkerName, kComplete);
      Result = complete && Result;
      if (set.FolderFd >= 0)
        ::close(set.FolderFd);
    }
  }
};

TBulkWriter::TBulkWriter(QString markerPath) : MarkerPath(std::move(markerPath)) {}

TBulkWriter::~TBulkWriter() {
  for (int fd : DeviceFds)
    ::close(fd);
  if (MarkerFolderFd >= 0)
    ::close(MarkerFolderFd);
}

bool TBulkWriter::Unfinished(const QString &markerPath) {
  return ReadMarker(markerPath).startsWith("pending");
}

bool TBulkWriter::Complete(const QString &markerPath) {
  return ReadMarker(markerPath).startsWith("complete");
}

bool TBulkWriter::Begin() {
  const QString folder = QFileInfo(MarkerPath).absolutePath();
  QDir().mkpath(folder);
  if (MarkerFolderFd < 0)
    MarkerFolderFd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Begun =
      WriteMarker(MarkerFolderFd, QFile::encodeName(QFileInfo(MarkerPath).fileName()), kPending);
  return Begun;
}

void TBulkWriter::RememberFileSystem(int fd) {
  KeepFileSystem(fd, Devices, DeviceFds);
}

bool TBulkWriter::LeftAsItIs(bool same, int existing) {
  if (same) {
    RememberFileSystem(existing);
    ++WrittenCount;
  }
  if (existing >= 0)
    ::close(existing);
  return same;
}

int TBulkWriter::OpenNew(const QByteArray &name) {
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0)
    RememberFileSystem(fd);
  return fd;
}

int TBulkWriter::OpenToWrite(const QByteArray &name) {
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    ++FailureCount;
  else
    RememberFileSystem(fd);
  return fd;
}

bool TBulkWriter::Write(const QString &path, const QByteArray &bytes) {
  const QByteArray name = QFile::encodeName(path);
  int fd = OpenNew(name);
  if (fd < 0) {
    // The comparison runs first: as arguments of one call, the descriptor it
    // opens could be read before it is set and never be closed.
    int existing = -1;
    const bool same = HoldsAlready(name, bytes.constData(), bytes.size(), existing);
    if (LeftAsItIs(same, existing))
      return true;
    fd = OpenToWrite(name);
    if (fd < 0)
      return false;
  }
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
  const int fd = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ++FailureCount;
    return false;
  }
  const bool copied = CopyFrom(fd, to);
  ::close(fd);
  return copied;
}

bool TBulkWriter::CopyFrom(int fromFd, const QString &to, qint64 *bytes) {
  if (bytes)
    *bytes = 0;
  const QByteArray name = QFile::encodeName(to);
  int fd = OpenNew(name);
  if (fd < 0) {
    int existing = -1;
    const bool same = HoldsAlreadyFile(name, fromFd, existing);
    if (LeftAsItIs(same, existing)) {
      struct stat info {};
      if (bytes && ::fstat(fromFd, &info) == 0)
        *bytes = info.st_size;
      return true;
    }
    fd = OpenToWrite(name);
    if (fd < 0)
      return false;
  }
  qint64 total = 0;
  bool ok = true;
  // Within the kernel while it can; a plain read and write where it cannot (an
  // older kernel, file systems that do not allow it). Nothing has been written
  // when the first call fails.
  bool inKernel = true;
  off64_t offset = 0;
  while (ok) {
    ssize_t n = -1;
    if (inKernel) {
      n = ::copy_file_range(fromFd, &offset, fd, nullptr, size_t(1) << 30, 0);
      if (n < 0 && total == 0 &&
          (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
        inKernel = false;
        continue;
      }
    } else {
      char buffer[65536];
      n = ::pread(fromFd, buffer, sizeof buffer, total);
      if (n > 0 && !WriteAll(fd, buffer, n))
        n = -1;
    }
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      ok = false;
    else if (n == 0)
      break;
    else
      total += n;
  }
  ok = ::close(fd) == 0 && ok;
  if (bytes)
    *bytes = total;
  if (!ok) {
    ++FailureCount;
    return false;
  }
  ++WrittenCount;
  return true;
}

bool TBulkWriter::Commit() {
  const bool good = Begun && FailureCount == 0;
  std::unique_lock<std::mutex> hold(gOpenQueueLock);
  if (gOpenQueue) {
    // Handed over: the start's one sync covers this set's file systems.
    for (size_t i = 0; i < Devices.size(); ++i) {
      auto &queue = *gOpenQueue;
      if (std::find(queue.Devices.begin(), queue.Devices.end(), Devices[i]) ==
          queue.Devices.end()) {
        queue.Devices.push_back(Devices[i]);
        queue.DeviceFds.push_back(DeviceFds[i]);
      } else {
        ::close(DeviceFds[i]);
      }
    }
    DeviceFds.clear();
    Devices.clear();
    gOpenQueue->Sets.push_back(
        {MarkerFolderFd, QFile::encodeName(QFileInfo(MarkerPath).fileName()), good});
    MarkerFolderFd = -1;
    return good;
  }
  hold.unlock();
  bool synced = true;
  for (int fd : DeviceFds) {
    synced = ::syncfs(fd) == 0 && synced;
    ::close(fd);
  }
  DeviceFds.clear();
  Devices.clear();
  if (!good || !synced)
    return false;
  return WriteMarker(MarkerFolderFd, QFile::encodeName(QFileInfo(MarkerPath).fileName()),
                     kComplete);
}

TStartCommits::TStartCommits() : Queue(std::make_unique<TQueue>()) {
  // Only one start at a time hands its sets over; a second one inside it syncs
  // its own sets at once.
  const std::lock_guard<std::mutex> hold(gOpenQueueLock);
  if (!gOpenQueue)
    gOpenQueue = Queue.get();
  TearDownTicket = CurrentProcessEnd().AddTearDown([this] { Finish(); });
}

TStartCommits::~TStartCommits() {
  CurrentProcessEnd().RemoveTearDown(TearDownTicket);
  Finish();
}

void TStartCommits::Start() {
  {
    const std::lock_guard<std::mutex> hold(gOpenQueueLock);
    if (gOpenQueue == Queue.get())
      gOpenQueue = nullptr;
  }
  if (Queue->Started)
    return;
  Queue->Started = true;
  if (Queue->Sets.empty() && Queue->DeviceFds.empty())
    return;
  TQueue *queue = Queue.get();
  Queue->Worker = std::thread([queue] { queue->SyncAndMark(); });
}

bool TStartCommits::Finish() {
  Start();
  if (Queue->Worker.joinable())
    Queue->Worker.join();
  return Queue->Result;
}

bool WriteRebuildableFile(const QString &path, const QByteArray &bytes) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const QFileInfo target(path);
  if (target.isDir())
    return false;
  const QString stem =
      target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".vtsave-");
  QByteArray temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    QString name = stem;
    for (int i = 0; i < 6; ++i)
      name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    temporary = QFile::encodeName(name);
    fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST)
      return false;
  }
  if (fd < 0)
    return false;
  const bool written = WriteAll(fd, bytes.constData(), bytes.size());
  const bool closed = ::close(fd) == 0;
  if (!written || !closed ||
      ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
    ::unlink(temporary.constData());
    return false;
  }
  return true;
}

bool WriteFileSyncedWithStart(const QString &path, const QByteArray &bytes) {
  bool open = false;
  {
    const std::lock_guard<std::mutex> hold(gOpenQueueLock);
    open = gOpenQueue != nullptr;
  }
  if (!open)
    return WriteFileAtomically(path, bytes);
  if (!WriteRebuildableFile(path, bytes))
    return false;
  bool handedOver = false;
  if (const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    {
      const std::lock_guard<std::mutex> hold(gOpenQueueLock);
      if (gOpenQueue) {
        KeepFileSystem(fd, gOpenQueue->Devices, gOpenQueue->DeviceFds);
        handedOver = true;
      }
    }
    ::close(fd);
  }
  // The start's sync began meanwhile: this file is synced on its own.
  return handedOver || WriteFileAtomically(path, bytes);
}
