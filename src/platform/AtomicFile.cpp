/*
 * Writes whole files through a uniquely named temporary file in the target's folder and renames it
 * over the target. A per-thread error record keeps the failure for LastWriteError, LastWriteReason
 * and WriteFailureText. A process-wide countdown lets tests make a chosen write fail partway
 * through. The helpers for stray temporary files recognise the same naming scheme that the writer
 * uses.
 */
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kTempInfix[] = ".vtsave-";

// Kept per thread, so one thread's write never overwrites the error another thread is about to
// report.
thread_local QString LastError;
thread_local int LastErrno = 0;

// The fault seam: counts writes down to the failing one.
std::atomic<int> FaultCountdown{0};
// FaultSticky makes the failing write latch FaultLatched, and every later call then fails until
// SetWriteFault runs again.
std::atomic<bool> FaultSticky{false};
std::atomic<bool> FaultLatched{false};

// For example, after SetWriteFault(3), the first two calls count down to 1 and return false. The
// third takes the count from 1 to 0 and returns true, and any further call returns false unless
// sticky latched.
bool FaultNow() {
  if (FaultLatched.load())
    return true;
  int n = FaultCountdown.load();
  while (n > 0) {
    // compare_exchange_weak reloads n on failure, so concurrent writers each take exactly one step
    // off the count.
    if (FaultCountdown.compare_exchange_weak(n, n - 1)) {
      if (n != 1)
        return false;
      if (FaultSticky.load())
        FaultLatched.store(true);
      return true;
    }
  }
  return false;
}

bool Fail(const QString &why) {
  LastError = why;
  return false;
}

bool FailErrno(int error) {
  LastErrno = error;
  return Fail(QString::fromLocal8Bit(std::strerror(error)));
}

QString RandomTag() {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // Six characters drawn from 62 letters and digits; sizeof minus 1 leaves out the string's
  // terminating NUL.
  QString tag;
  for (int i = 0; i < 6; ++i)
    tag += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
  return tag;
}

// Writes everything, going on after short writes and interruptions.
bool WriteAll(int fd, const char *data, qint64 size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size_t(size));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    // A write of zero bytes would loop forever, so it is reported as an I/O error.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

// Makes the rename itself durable. A folder that cannot be synced (some file
// systems refuse) leaves the rename done all the same.
void SyncFolder(const QByteArray &folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return;
  ::fsync(fd);
  ::close(fd);
}

} // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &bytes) {
  LastError.clear();
  LastErrno = 0;
  // The system reads a name only up to a NUL: the file written would be another.
  if (path.contains(QChar(0)))
    return FailErrno(EINVAL);
  QFileInfo target(path);
  // Only one level of link is followed, and a link that names nothing is refused before anything
  // is created.
  if (target.isSymLink()) {
    const QString linked = target.symLinkTarget();
    if (linked.isEmpty())
      return Fail(QStringLiteral("broken link"));
    target = QFileInfo(linked);
  }
  const QString final = target.absoluteFilePath();
  const QByteArray finalName = QFile::encodeName(final);
  struct stat old {};
  const bool exists = ::stat(finalName.constData(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode))
    return FailErrno(EISDIR);
  // A read-only target fails here, before any temporary file exists.
  if (exists && ::access(finalName.constData(), W_OK) != 0)
    return FailErrno(errno);

  const QString folder = target.absolutePath();
  const QByteArray folderName = QFile::encodeName(folder);
  QByteArray tempName;
  int fd = -1;
  // O_EXCL refuses a name already taken. A collision retries with a new tag, up to 16 times, and
  // any other error ends the write.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    tempName = QFile::encodeName(folder + QLatin1String("/.") + target.fileName() +
                                 QLatin1String(kTempInfix) + RandomTag());
    fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST)
      return FailErrno(errno);
  }
  if (fd < 0)
    return FailErrno(EEXIST);

  auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(tempName.constData());
    return FailErrno(error);
  };

  // Mode bits 07777 carry the permission, setuid, setgid and sticky bits over; a new file gets
  // 0666 less the umask.
  if (exists && ::fchmod(fd, old.st_mode & 07777) != 0)
    return abandon(errno);
  if (FaultNow()) {
    // As a full disk does: part of the data lands, then the write is refused.
    WriteAll(fd, bytes.constData(), bytes.size() / 2);
    return abandon(ENOSPC);
  }
  if (!WriteAll(fd, bytes.constData(), bytes.size()))
    return abandon(errno);
  // Some file systems report a full disk only here.
  if (::fsync(fd) != 0)
    return abandon(errno);
  // After a failed close the descriptor is released anyway, so only the file is removed rather
  // than calling abandon.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(tempName.constData());
    return FailErrno(error);
  }
  // rename replaces the target in one step, so readers see either the old file or the whole new
  // one.
  if (::rename(tempName.constData(), finalName.constData()) != 0) {
    const int error = errno;
    ::unlink(tempName.constData());
    return FailErrno(error);
  }
  SyncFolder(folderName);
  return true;
}

QString LastWriteError() {
  return LastError;
}

QString LastWriteReason() {
  // The errno check runs before the text, so a full disk or a used-up quota always reads the same
  // to the user.
  if (LastErrno == ENOSPC || LastErrno == EDQUOT)
    return QStringLiteral("The disk is full");
  if (LastError.isEmpty())
    return QString();
  // For example, "broken link" becomes "Broken link".
  return LastError.left(1).toUpper() + LastError.mid(1);
}

QString WriteFailureText(const QString &path) {
  const QString why = LastWriteReason();
  return QDir::toNativeSeparators(path) + QStringLiteral(" could not be saved") +
         (why.isEmpty() ? QString() : QStringLiteral(": ") + why) + QLatin1Char('.');
}

bool IsStrayTemporaryName(const QString &fileName) {
  // Anchored at both ends: a leading dot, at least one character of the target's name, then the
  // infix and exactly six letters or digits.
  static const QRegularExpression pattern(QStringLiteral("^\\..+\\.vtsave-[A-Za-z0-9]{6}$"));
  return pattern.match(fileName).hasMatch();
}

int SweepStrayTemporaries(const QString &folder) {
  const QDir dir(folder);
  int removed = 0;
  // The glob only narrows the listing, and the regular expression decides. Hidden is needed
  // because every temporary name starts with a dot; links are skipped so only real files are
  // removed.
  const QStringList names =
      dir.entryList({QStringLiteral(".*.vtsave-*")}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString &name : names)
    if (IsStrayTemporaryName(name) && !QFileInfo(dir.filePath(name)).isSymLink() &&
        QFile::remove(dir.filePath(name)))
      ++removed;
  return removed;
}

// The latch is cleared first so that a new setting starts clean, and a negative n counts as 0,
// which turns the fault off.
void SetWriteFault(int n, bool sticky) {
  FaultLatched.store(false);
  FaultSticky.store(sticky);
  FaultCountdown.store(n > 0 ? n : 0);
}
