#include "platform/SingleInstance.h"

#include "platform/Accounts.h"
#include "platform/ProcessEnd.h"
#include "platform/TestPause.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {
const QByteArray kShow = "show\n";
const QByteArray kShown = "shown\n";
const QString kLockName = QStringLiteral(".veltrano.lock");
// Five short lines (a process id, a file name, a host name and two ids): a
// larger file is no lock, and is never read whole.
constexpr qint64 kMaxLockBytes = 4096;
// A lock that names no program is taken over once it is this old and nobody
// holds it: a start writes its lock within moments.
constexpr qint64 kHalfWrittenAgeMs = 5000;
// How long a start waits for a lock that another start is writing.
constexpr qint64 kWaitForWriterMs = 6000;
// How long a start waits for another to finish a take-over.
constexpr int kGuardWaitMs = 10000;
// Past this a start gives up and says it could not make its lock.
constexpr qint64 kGiveUpMs = 40000;
// How long a start tries to flock the lock it has just made: another start's
// look at it holds a shared flock for a moment.
constexpr qint64 kFlockRetryMs = 2000;
// How long the end waits for a take-over that holds the companion.
constexpr int kEndGuardWaitMs = 2000;
// The show channel: a call says one short line within moments; the running
// program keeps only a few calls at once.
constexpr qint64 kMaxCallBytes = 64;
constexpr int kCallIdleMs = 3000;
constexpr int kMaxCalls = 16;

QByteArray Native(const QString &path) {
  return QFile::encodeName(path);
}

// What identifies one file at the lock's place as the same file later.
struct TIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  qint64 TimeNs = 0;
  bool operator==(const TIdentity &) const = default;
};

TIdentity IdentityOf(const struct stat &st) {
  return {st.st_dev, st.st_ino, st.st_size,
          qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// What the entry is when it cannot be a lock; empty for a regular file small
// enough to be one, whichever account owns it.
QString NotALock(const struct stat &st) {
  if (S_ISLNK(st.st_mode))
    return QStringLiteral("a symbolic link");
  if (S_ISDIR(st.st_mode))
    return QStringLiteral("a folder");
  if (S_ISFIFO(st.st_mode))
    return QStringLiteral("a named pipe");
  if (S_ISSOCK(st.st_mode))
    return QStringLiteral("a socket");
  if (!S_ISREG(st.st_mode))
    return QStringLiteral("a device");
  if (st.st_size > kMaxLockBytes)
    return QStringLiteral("a file too large to be a lock file");
  return QString();
}

// The file name of a process's executable, as QLockFile writes and compares it;
// empty when it cannot be read.
QByteArray ProcessName(qint64 pid) {
  char buffer[4096];
  const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
  const ssize_t length = ::readlink(link.constData(), buffer, sizeof buffer - 1);
  if (length <= 0)
    return QByteArray();
  QByteArray path(buffer, length);
  // An executable replaced while it runs (a rebuild, an update) is still it.
  if (path.endsWith(" (deleted)"))
    path.chop(10);
  return path.mid(path.lastIndexOf('/') + 1);
}

// Whether the process is the program of that name run by the account that owns
// its lock file: a process of any other account has its number now reused. A
// live process whose executable cannot be read (another account's, to an
// ordinary user) is taken for the program.
bool IsLiveProgram(qint64 pid, const QByteArray &name, uid_t owner) {
  if (pid == ::getpid())
    return false; // a lock left by a process whose number this one has now
  if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
    return false;
  struct stat st;
  if (::stat(("/proc/" + QByteArray::number(pid)).constData(), &st) == 0 && st.st_uid != owner)
    return false;
  const QByteArray running = ProcessName(pid);
  return running.isEmpty() || name.isEmpty() || running == name;
}

// This computer as the lock names it. The test hooks VELTRANO_TEST_MACHINE_ID
// and VELTRANO_TEST_HOST_NAME make a start behave as another computer's that
// shares the folder.
QByteArray MachineId() {
  static const QByteArray id = qEnvironmentVariableIsSet("VELTRANO_TEST_MACHINE_ID")
                                   ? qgetenv("VELTRANO_TEST_MACHINE_ID")
                                   : QSysInfo::machineUniqueId();
  return id;
}

QByteArray HostName() {
  static const QByteArray host = qEnvironmentVariableIsSet("VELTRANO_TEST_HOST_NAME")
                                     ? qgetenv("VELTRANO_TEST_HOST_NAME")
                                     : QSysInfo::machineHostName().toUtf8();
  return host;
}

QByteArray LockText() {
  return QByteArray::number(qint64(::getpid())) + '\n' + ProcessName(::getpid()) + '\n' +
         HostName() + '\n' + MachineId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// Whether an flock that failed says only that the file system keeps none.
bool NoFlocksHere(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

// Waits up to ms, watching watch (a descriptor that becomes readable when the
// start is asked to end; -1: none): true when that request came.
bool EndCame(int watch, int ms = 0) {
  if (watch < 0) {
    if (ms > 0)
      QThread::msleep(ms);
    return false;
  }
  pollfd ready{watch, POLLIN, 0};
  int n;
  do
    n = ::poll(&ready, 1, ms);
  while (n < 0 && errno == EINTR); // the signal itself; its byte is in the pipe by now
  return n > 0;
}

// Whether path names the very file that fd is open on.
bool NamesFile(const QString &path, int fd) {
  struct stat mine, there;
  return ::fstat(fd, &mine) == 0 && ::lstat(Native(path).constData(), &there) == 0 &&
         mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
}

// A lock file made under a name of this process's own, not yet in place.
struct TMadeLock {
  int Fd = -1;
  QString Name;
  QByteArray Text;
};

// Makes a lock file for lock under a name of this process's own (".new-" and
// its process id added), with its final mode, flocked and written whole: what
// is put in place is then held and readable by every account from its first
// moment, whatever the umask and however long this start is stopped before it
// goes on. Fd -1 with errno set when it cannot (EWOULDBLOCK: it could not be
// flocked in time; EINTR: a request to end came through watch). A start killed
// meanwhile leaves the file under its own name only (RemoveDeadTakeOvers).
TMadeLock MakeLockFile(const QString &lock, int watch) {
  TMadeLock made;
  made.Name = lock + QStringLiteral(".new-") + QString::number(::getpid());
  const QByteArray name = Native(made.Name);
  // Left by an earlier process of this number that was killed as it made it.
  ::unlink(name.constData());
  const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0)
    return made;
  // The process tests hold a start here to race others against it.
  PauseForTest("VELTRANO_TEST_LOCK_MADE_PAUSE", "made\n");
  ::fchmod(fd, 0644); // whatever the umask
  // Held for as long as this process runs. No other start knows the name yet;
  // a look at it (a start of another computer's clearing what it takes for a
  // dead start's file) holds a shared flock for a moment only, so a refusal is
  // tried again. A file system without flocks has the process id alone to go by.
  const auto fail = [&](int error) {
    ::unlink(name.constData());
    ::close(fd);
    errno = error;
    return made;
  };
  QElapsedTimer tried;
  tried.start();
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (NoFlocksHere(error))
      break;
    if ((error != EWOULDBLOCK && error != EINTR) || tried.elapsed() > kFlockRetryMs)
      return fail(EWOULDBLOCK);
    if (EndCame(watch, 5))
      return fail(EINTR);
  }
  const QByteArray text = LockText();
  qsizetype written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.constData() + written, size_t(text.size() - written));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return fail(n < 0 ? errno : ENOSPC);
    written += n;
  }
  ::fdatasync(fd);
  made.Fd = fd;
  made.Text = text;
  return made;
}

// Removes a made lock that was not put in place, or was replaced there.
void Discard(TMadeLock &made) {
  if (made.Fd < 0)
    return;
  if (NamesFile(made.Name, made.Fd))
    ::unlink(Native(made.Name).constData());
  ::close(made.Fd);
  made.Fd = -1;
}

// Puts a made lock at lock only where nothing is: as a second name of the same
// file, or where the file system has no such names by a rename that never
// replaces. A plain rename would replace another start's lock made meanwhile,
// and both would run. 0 when it is in place, else the errno (EEXIST: something
// is there; ENOENT: the made file's name was removed meanwhile).
int PutInPlace(const TMadeLock &made, const QString &lock) {
  const QByteArray from = Native(made.Name), to = Native(lock);
  if (::link(from.constData(), to.constData()) == 0) {
    ::unlink(from.constData());
    return 0;
  }
  if (errno == EEXIST || errno == ENOENT)
    return errno;
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
    return 0;
  return errno;
}

enum class TFound {
  Missing,       // nothing there (any more)
  Live,          // a program on this computer holds it
  OtherComputer, // a program on another computer wrote it
  Stale,         // its program is gone
  HalfWritten,   // names no program, nobody holds it, old enough to be taken over
  BeingWritten,  // names no program yet: held, or too new to be taken over
  NotALock,      // something no lock: What says what
  Unreadable,    // another account's file, which this one may not read
  CannotRead     // the folder cannot be looked into
};

struct TInspection {
  TFound Found = TFound::Missing;
  TIdentity Identity;
  uid_t Owner = 0;
  QString What; // NotALock: what it is
  QString Host; // OtherComputer: its name
  bool Flocked = false;
};

// Looks at the lock's place without following a link or blocking, and reads
// only a regular file no larger than a lock.
TInspection Inspect(const QString &path) {
  TInspection seen;
  const QByteArray name = Native(path);
  struct stat st;
  if (::lstat(name.constData(), &st) != 0) {
    seen.Found = errno == ENOENT ? TFound::Missing : TFound::CannotRead;
    return seen;
  }
  seen.Identity = IdentityOf(st);
  seen.Owner = st.st_uid;
  seen.What = NotALock(st);
  if (!seen.What.isEmpty()) {
    seen.Found = TFound::NotALock;
    return seen;
  }
  const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT)
      return seen; // gone since: looked at again
    // Another account's lock that cannot be read may be its running program's:
    // it is never moved.
    if (errno != ELOOP && st.st_uid != ::getuid()) {
      seen.Found = TFound::Unreadable;
      return seen;
    }
    seen.Found = TFound::NotALock;
    seen.What = errno == ELOOP ? QStringLiteral("a symbolic link")
                               : QStringLiteral("a file you may not read");
    return seen;
  }
  struct stat opened;
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != st.st_dev ||
      opened.st_ino != st.st_ino) {
    ::close(fd);
    return seen; // replaced since: looked at again
  }
  seen.Identity = IdentityOf(opened);
  seen.Owner = opened.st_uid;
  QByteArray text(kMaxLockBytes + 1, Qt::Uninitialized);
  qsizetype got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, size_t(text.size() - got));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    got += n;
  }
  text.truncate(got);
  // The holder keeps an flock on it; a shared one is refused while it runs.
  bool flockKnown = true;
  if (::flock(fd, LOCK_SH | LOCK_NB) == 0)
    ::flock(fd, LOCK_UN);
  else if (errno == EWOULDBLOCK)
    seen.Flocked = true;
  else
    flockKnown = false; // a file system without flocks
  ::close(fd);
  if (got > kMaxLockBytes) {
    seen.Found = TFound::NotALock;
    seen.What = QStringLiteral("a file too large to be a lock file");
    return seen;
  }

  // Process id, executable's name and host name, each ended by a line end; the
  // machine id and boot id follow in what Qt writes today.
  const QList<QByteArray> lines = text.split('\n');
  bool numbered = false;
  const qint64 pid = lines.value(0).toLongLong(&numbered);
  if (text.count('\n') < 3 || !numbered || pid <= 0) {
    const qint64 age = QDateTime::currentMSecsSinceEpoch() - (seen.Identity.TimeNs / 1000000);
    seen.Found =
        !seen.Flocked && age >= kHalfWrittenAgeMs ? TFound::HalfWritten : TFound::BeingWritten;
    return seen;
  }
  const QByteArray host = lines.value(2);
  const QByteArray id = lines.value(3);
  // Told apart as QLockFile does: by the machine id when both sides have one,
  // else by the host name.
  bool sameComputer = host.isEmpty() || host == HostName();
  if (!id.isEmpty() && !MachineId().isEmpty())
    sameComputer = id == MachineId();
  if (!sameComputer) {
    seen.Found = TFound::OtherComputer;
    seen.Host = QString::fromUtf8(host.isEmpty() ? id : host);
    return seen;
  }
  // The flock says it where the file system keeps flocks; else the process id,
  // run by the account that made the lock.
  if (flockKnown)
    seen.Found = seen.Flocked ? TFound::Live : TFound::Stale;
  else
    seen.Found = IsLiveProgram(pid, lines.value(1), seen.Owner) ? TFound::Live : TFound::Stale;
  return seen;
}

// Renames what lies at path aside, when it is still what was looked at.
bool SetAside(const QString &path, const TIdentity &seen) {
  const QByteArray name = Native(path);
  struct stat st;
  if (::lstat(name.constData(), &st) != 0)
    return errno == ENOENT;
  if (!(IdentityOf(st) == seen))
    return true; // replaced since: looked at again
  const QString aside =
      path + QStringLiteral(".set-aside-") +
      QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz")) +
      QLatin1Char('-') + QString::number(::getpid());
  return ::rename(name.constData(), Native(aside).constData()) == 0;
}

// The guard that makes every take-over and every end's removal one step: an
// flock on the program folder itself, which every account that shares the
// folder can take (it needs only a look into the folder), and one on the
// lock's companion, which earlier versions took alone. The companion is
// checked as the lock is before it is opened, never removed, so that two starts
// always lock the same file, and made readable by every account; another
// account's is flocked read-only (an flock needs no write access). One that this
// account may not open (another's, made 0600 by an earlier version) is passed
// over while the folder's flock is held, and refused where the file system
// gives no flock on a folder: no take-over goes on without a guard that every
// other take-over also takes.
class TGuard {
public:
  enum class TResult {
    Held,
    Busy,    // another take-over holds it still
    Refused, // the companion is in the way: What, and Owner when it is another account's
    NoGuard, // no flock to be had here (none on this file system, or none on a file
             // opened only to read): nothing makes a take-over one step
    Failed,
    Ended // a request to end came meanwhile
  };

  TGuard(const QString &path, int watch = -1) : Path(path), Watch(watch) {}
  TGuard(const TGuard &) = delete;
  TGuard &operator=(const TGuard &) = delete;
  ~TGuard() {
    if (Fd >= 0)
      ::close(Fd); // releases the flock
    if (FolderFd >= 0)
      ::close(FolderFd);
  }

  TResult Take(int waitMs = kGuardWaitMs) {
    QElapsedTimer waited;
    waited.start();
    FolderFd = ::open(Native(QFileInfo(Path).path()).constData(),
                      O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (FolderFd >= 0) {
      const TResult folder = Flock(FolderFd, waited, waitMs);
      if (folder == TResult::Failed) {
        ::close(FolderFd); // no flock on a folder here: the companion's alone
        FolderFd = -1;
      } else if (folder != TResult::Held) {
        return folder;
      }
    }
    const QByteArray name = Native(Path);
    for (int attempt = 0; attempt < 8; ++attempt) {
      struct stat st;
      if (::lstat(name.constData(), &st) == 0) {
        const QString what = NotALock(st);
        if (!what.isEmpty()) {
          if (SetAside(Path, IdentityOf(st)))
            continue;
          What = what;
          return TResult::Refused;
        }
      } else if (errno != ENOENT) {
        return TResult::Failed;
      }
      int fd =
          ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
      if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) {
        if (errno == ELOOP || errno == ENXIO || errno == EISDIR || errno == ENOENT)
          continue; // something else came there meanwhile: looked at again
        if (errno == EACCES && ::lstat(name.constData(), &st) == 0) {
          // Moved aside where the folder allows, under the folder's flock.
          if (FolderFd >= 0) {
            if (SetAside(Path, IdentityOf(st)))
              continue;
            return TResult::Held;
          }
          What = QStringLiteral("a file of the account \"%1\" that your account may not open")
                     .arg(AccountName(st.st_uid));
          if (st.st_uid != ::getuid())
            Owner = st.st_uid;
          return TResult::Refused;
        }
        return TResult::Failed;
      }
      struct stat opened;
      if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        continue;
      }
      if (opened.st_uid == ::getuid() && (opened.st_mode & 07777) != 0644)
        ::fchmod(fd, 0644); // whatever the umask, or an earlier version, made it
      const TResult companion = Flock(fd, waited, waitMs);
      if (companion == TResult::Held) {
        Fd = fd;
        return TResult::Held;
      }
      ::close(fd);
      if (companion != TResult::Failed)
        return companion;
      return FolderFd >= 0 ? TResult::Held : TResult::NoGuard; // no flock on this file system
    }
    return TResult::Failed;
  }

  QString What;
  std::optional<uid_t> Owner; // Refused over another account's file: that account

private:
  // Held, Busy after waitMs, Ended, or Failed where the file has no flocks.
  TResult Flock(int fd, const QElapsedTimer &waited, int waitMs) const {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR)
        return TResult::Failed;
      if (waited.elapsed() > waitMs)
        return TResult::Busy;
      if (EndCame(Watch, 20))
        return TResult::Ended;
    }
    return TResult::Held;
  }

  QString Path;
  int Watch = -1;
  int Fd = -1, FolderFd = -1;
};

// Removes the files that starts whose process is gone left under their own
// name (killed between making their lock and putting it in place); a live
// start's is its own.
void RemoveDeadTakeOvers(const QString &lock) {
  const QFileInfo place(lock);
  const QString prefix = place.fileName() + QStringLiteral(".new-");
  const QStringList entries =
      QDir(place.path())
          .entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString &entry : entries) {
    bool numbered = false;
    const qint64 pid = entry.mid(prefix.size()).toLongLong(&numbered);
    if (!numbered || pid <= 0)
      continue;
    if (pid == ::getpid() || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
      ::unlink(Native(place.path() + QLatin1Char('/') + entry).constData());
  }
}

} // namespace

TSingleInstance::TSingleInstance(const QString &programFolder)
    : Folder(programFolder.endsWith(QLatin1Char('/')) ? programFolder
                                                      : programFolder + QLatin1Char('/')) {}

TSingleInstance::~TSingleInstance() {
  if (EndOwner)
    EndOwner->RemoveTearDown(EndTicket);
  Release(false);
}

void TSingleInstance::Release(bool ending) {
  // The socket first, while the lock still keeps every other start of the
  // user's from listening at its name; only while it is still this program's.
  if (Server) {
    struct stat there;
    const bool own = ::lstat(Native(SocketName).constData(), &there) == 0 &&
                     there.st_dev == SocketDevice && there.st_ino == SocketInode;
    if (ending) {
      // The process ends at once after: the server is left as it is.
      if (own)
        ::unlink(Native(SocketName).constData());
    } else if (own) {
      Server.reset(); // removes its name
    } else {
      // Closing it would remove the name, now another's: left to the end of
      // the process, which closes its descriptor.
      (void)Server.release();
    }
  }
  if (Held < 0)
    return;
  // The lock under the companion's flock, as a take-over replaces it, and only
  // while it is the very file this program made and holds, unchanged.
  const QString lock = LockFileName();
  const QByteArray name = Native(lock);
  TGuard guard(lock + QStringLiteral(".rmlock"));
  guard.Take(kEndGuardWaitMs);
  struct stat mine, there;
  if (::fstat(Held, &mine) == 0 && ::lstat(name.constData(), &there) == 0 &&
      mine.st_dev == there.st_dev && mine.st_ino == there.st_ino) {
    QByteArray text(kMaxLockBytes + 1, Qt::Uninitialized);
    const ssize_t got = ::pread(Held, text.data(), size_t(text.size()), 0);
    if (got >= 0 && text.left(got) == MadeText)
      ::unlink(name.constData());
  }
  ::close(Held);
  Held = -1;
}

QString TSingleInstance::LockFileName() const {
  return Folder + kLockName;
}

TSingleInstance::TLock TSingleInstance::TryLock() {
  if (Held >= 0)
    return TLock::Taken;
  Other.clear();
  RefusedPath.clear();
  RefusedKind.clear();
  Removable.clear();
  if (!QDir().mkpath(Folder))
    return TLock::CannotLock;
  const QString lock = LockFileName();
  // Every end of the program from here on removes what it made.
  const auto taken = [this](const TMadeLock &made) {
    Held = made.Fd;
    MadeText = made.Text;
    EndOwner = &CurrentProcessEnd();
    EndTicket = EndOwner->AddTearDown([this] { Release(true); });
    return TLock::Taken;
  };
  const auto heldBy = [this](const TInspection &seen) {
    if (seen.Owner == ::getuid())
      return TLock::HeldElsewhere;
    Other = AccountName(seen.Owner);
    return TLock::HeldByOtherAccount;
  };
  const auto refuse = [this](const QString &path, const QString &what,
                             std::optional<uid_t> removableBy = std::nullopt) {
    RefusedPath = path;
    RefusedKind = what;
    if (removableBy)
      Removable = AccountName(*removableBy);
    return TLock::Refused;
  };
  // What starts killed as they made their lock left under their own name.
  RemoveDeadTakeOvers(lock);
  QElapsedTimer elapsed;
  elapsed.start();
  while (elapsed.elapsed() < kGiveUpMs) {
    if (EndCame(EndWatch))
      return TLock::Ended;
    const TInspection seen = Inspect(lock);
    switch (seen.Found) {
    case TFound::Missing: {
      TMadeLock made = MakeLockFile(lock, EndWatch);
      if (made.Fd < 0) {
        if (errno == EWOULDBLOCK)
          continue;
        return errno == EINTR ? TLock::Ended : TLock::CannotLock;
      }
      const int error = PutInPlace(made, lock);
      // Still the file this start holds, once in place: else it starts over.
      if (error == 0 && NamesFile(lock, made.Fd))
        return taken(made);
      Discard(made);
      if (error == 0 || error == EEXIST || error == ENOENT)
        continue; // another start was there first: looked at
      return TLock::CannotLock;
    }
    case TFound::CannotRead:
      return TLock::CannotLock;
    case TFound::Live:
      return heldBy(seen);
    case TFound::OtherComputer:
      Other = seen.Host;
      return TLock::HeldOnOtherComputer;
    case TFound::Unreadable:
      return refuse(lock, QStringLiteral("a lock file of the account \"%1\" that your account may "
                                         "not read (Veltrano may be running under that account)")
                              .arg(AccountName(seen.Owner)));
    case TFound::BeingWritten:
      // Only an earlier version leaves its lock in place before it is written.
      if (elapsed.elapsed() < kWaitForWriterMs) {
        if (EndCame(EndWatch, 50))
          return TLock::Ended;
        continue;
      }
      // A start that holds its lock and never writes it still runs.
      if (seen.Flocked)
        return heldBy(seen);
      break;
    case TFound::Stale:
    case TFound::HalfWritten:
    case TFound::NotALock:
      break;
    }

    // The process tests hold a take-over here to race a second start against it.
    if (seen.Found != TFound::NotALock)
      PauseForTest("VELTRANO_TEST_LOCK_PAUSE", "paused\n");
    TGuard guard(lock + QStringLiteral(".rmlock"), EndWatch);
    switch (guard.Take()) {
    case TGuard::TResult::Held:
      break;
    case TGuard::TResult::Busy:
      continue;
    case TGuard::TResult::Ended:
      return TLock::Ended;
    case TGuard::TResult::Refused:
      return refuse(lock + QStringLiteral(".rmlock"), guard.What, guard.Owner);
    case TGuard::TResult::NoGuard:
      return refuse(lock, QStringLiteral("a lock file that a program left when it ended, which "
                                         "Veltrano cannot take over safely here (this folder "
                                         "gives no file lock that every start would take)"));
    case TGuard::TResult::Failed:
      return TLock::CannotLock;
    }
    if (seen.Found == TFound::NotALock) {
      if (SetAside(lock, seen.Identity))
        continue;
      return refuse(lock, seen.What);
    }
    // The process tests hold a take-over here, its guard held.
    PauseForTest("VELTRANO_TEST_GUARD_PAUSE", "guarded\n");
    // Taken over only while it is still the file that was looked at; a start
    // that replaced it meanwhile holds its own.
    const TInspection again = Inspect(lock);
    if (!(again.Identity == seen.Identity) || again.Flocked ||
        (again.Found != TFound::Stale && again.Found != TFound::HalfWritten &&
         again.Found != TFound::BeingWritten))
      continue;
    // Removed under the guard, which every take-over takes; the new lock then
    // goes in only where nothing is, as a first start's does.
    if (::unlink(Native(lock).constData()) != 0 && errno != ENOENT) {
      // A sticky folder keeps another account's file from being removed: only
      // that account, whose next start takes it over, or an administrator can.
      if ((errno == EPERM || errno == EACCES) && again.Owner != ::getuid())
        return refuse(lock,
                      QStringLiteral("a lock file that a program of the account \"%1\" left "
                                     "when it ended")
                          .arg(AccountName(again.Owner)),
                      again.Owner);
      return TLock::CannotLock;
    }
  }
  return TLock::CannotLock;
}

namespace {
// A folder of this user's that no one else may write in.
bool IsPrivateFolder(const QByteArray &folder) {
  struct stat st;
  return !folder.isEmpty() && ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == ::getuid() && !(st.st_mode & (S_IWGRP | S_IWOTH)) &&
         ::access(folder.constData(), W_OK | X_OK) == 0;
}

QString PrivateTemporaryFolder() {
  return QDir::tempPath() + QStringLiteral("/veltrano-") + QString::number(::getuid());
}

// The socket's name in folder for the program folder it serves.
QString ChannelIn(const QString &folder, const QString &programFolder) {
  QString served = QFileInfo(programFolder).canonicalFilePath();
  if (served.isEmpty())
    served = QDir::cleanPath(programFolder);
  const QByteArray hash = QCryptographicHash::hash(served.toUtf8(), QCryptographicHash::Sha256);
  return folder + QStringLiteral("/veltrano-") + QString::fromLatin1(hash.toHex().left(16));
}
} // namespace

QString TSingleInstance::ChannelName(const QString &programFolder, QString *problem) {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (IsPrivateFolder(runtime))
    return ChannelIn(QFile::decodeName(runtime), programFolder);
  // A folder of the user's own in the temporary folder: its name can be taken by
  // anyone first, so it is used only when it is this user's and private.
  const QString folder = PrivateTemporaryFolder();
  const QByteArray name = Native(folder);
  ::mkdir(name.constData(), 0700);
  struct stat st;
  QString wrong;
  if (::lstat(name.constData(), &st) != 0)
    wrong = QStringLiteral("it cannot be made");
  else if (!S_ISDIR(st.st_mode))
    wrong = QStringLiteral("it is not a folder");
  else if (st.st_uid != ::getuid())
    wrong = QStringLiteral("another account owns it");
  else if ((st.st_mode & 077) && ::chmod(name.constData(), 0700) != 0)
    wrong = QStringLiteral("others may use it");
  if (!wrong.isEmpty()) {
    if (problem)
      *problem = QStringLiteral("%1: %2").arg(folder, wrong);
    return QString();
  }
  return ChannelIn(folder, programFolder);
}

bool TSingleInstance::IsLockFileName(const QString &fileName) {
  return fileName == kLockName || fileName.startsWith(kLockName + QLatin1Char('.'));
}

bool TSingleInstance::HoldsNothingButTheLock(const QString &folder) {
  const QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QString &entry : entries)
    if (!IsLockFileName(entry))
      return false;
  return true;
}

bool TSingleInstance::Listen(std::function<void()> onShow) {
  OnShow = std::move(onShow);
  ChannelProblem.clear();
  const QString name = ChannelName(Folder, &ChannelProblem);
  if (name.isEmpty()) {
    std::fprintf(stderr,
                 "Veltrano runs without its show channel, so a second start cannot bring this "
                 "window forward: %s\n",
                 qPrintable(ChannelProblem));
    return false;
  }
  Server = std::make_unique<QLocalServer>();
  Server->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a program that died would block the name; this start holds
  // the folder's lock, so no running program owns it.
  QLocalServer::removeServer(name);
  if (!Server->listen(name)) {
    ChannelProblem = name + QStringLiteral(": ") + Server->errorString();
    Server.reset();
    std::fprintf(stderr,
                 "Veltrano runs without its show channel, so a second start cannot bring this "
                 "window forward: %s\n",
                 qPrintable(ChannelProblem));
    return false;
  }
  // What the end removes, and only while it is still this one.
  SocketName = Server->fullServerName();
  struct stat st;
  if (::lstat(Native(SocketName).constData(), &st) == 0) {
    SocketDevice = st.st_dev;
    SocketInode = st.st_ino;
  }
  QObject::connect(Server.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket *s = Server->nextPendingConnection()) {
      // A few calls at once: a new one pushes the oldest out, so that calls
      // that say nothing never keep a second start from being heard.
      Calls.removeIf([](const QPointer<QLocalSocket> &call) { return call.isNull(); });
      while (Calls.size() >= kMaxCalls) {
        QLocalSocket *oldest = Calls.takeFirst();
        oldest->abort();
        oldest->deleteLater();
      }
      Calls.append(s);
      // A call says one short line within moments, or is dropped.
      s->setReadBufferSize(kMaxCallBytes);
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      QTimer::singleShot(kCallIdleMs, s, [s] {
        s->abort();
        s->deleteLater();
      });
      QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] {
        if (!s->canReadLine()) {
          if (s->bytesAvailable() >= kMaxCallBytes) {
            s->abort();
            s->deleteLater();
          }
          return;
        }
        const QByteArray line = s->readLine(kMaxCallBytes + 1);
        if (line == kShow) {
          if (OnShow)
            OnShow();
          s->write(kShown);
          s->flush();
        }
        s->disconnectFromServer();
      });
    }
  });
  return true;
}

namespace {
enum class TCall {
  Shown,     // the running program answered
  NoAnswer,  // a channel took the call, or was too busy to, and said nothing in time
  NoChannel, // nothing listens at the name
  Ended      // a request to end came meanwhile
};

// One call to the channel at name: "show", then its answer until timeoutMs
// have passed since waited began, watching watch all the while.
TCall CallChannel(const QString &name, const QElapsedTimer &waited, int timeoutMs, int watch) {
  const QByteArray path = Native(name);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= qsizetype(sizeof address.sun_path))
    return TCall::NoChannel;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return TCall::NoChannel;
  const auto done = [fd](TCall call) {
    ::close(fd);
    return call;
  };
  if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
    // Too many calls at once: there is a program, asked again in a moment.
    return done(errno == EAGAIN ? TCall::NoAnswer : TCall::NoChannel);
  if (::send(fd, kShow.constData(), size_t(kShow.size()), MSG_NOSIGNAL) != kShow.size())
    return done(TCall::NoAnswer);
  QByteArray line;
  for (;;) {
    const int left = timeoutMs - int(waited.elapsed());
    if (left <= 0)
      return done(TCall::NoAnswer);
    pollfd ready[2] = {{fd, POLLIN, 0}, {watch, POLLIN, 0}};
    const int n = ::poll(ready, watch >= 0 ? 2 : 1, left);
    if (n < 0 && errno == EINTR)
      continue; // the signal itself: its byte is in the pipe, seen next
    if (n < 0)
      return done(TCall::NoAnswer);
    if (watch >= 0 && ready[1].revents)
      return done(TCall::Ended);
    if (!ready[0].revents)
      continue;
    char buffer[64];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0)
      return done(TCall::NoAnswer); // ended without an answer
    line.append(buffer, got);
    if (line.contains('\n') || line.size() > 64)
      return done(line.left(line.indexOf('\n') + 1) == kShown ? TCall::Shown : TCall::NoAnswer);
  }
}
} // namespace

bool TSingleInstance::AskToShow(int timeoutMs) const {
  // The running program may have started with another environment (with or
  // without a runtime folder, after su or from ssh): its channel is looked for
  // in each private folder of this user's where one may lie, never made.
  QStringList names;
  for (const QString &folder :
       {qEnvironmentVariable("XDG_RUNTIME_DIR"),
        QStringLiteral("/run/user/") + QString::number(::getuid()), PrivateTemporaryFolder()})
    if (IsPrivateFolder(Native(folder)))
      names << ChannelIn(folder, Folder);
  names.removeDuplicates();
  // A program that is starting holds the lock before its channel takes calls:
  // the name may not be there yet, or there and not yet listening. It is asked
  // again until the time is up rather than taken for one that never answers; a
  // channel that takes no call (the program runs without one, listens where
  // this start cannot look, or a socket is left by a program that ended) is
  // given a moment only. A request to end ends the wait at once.
  constexpr int kNoChannelMs = 2000;
  QElapsedTimer waited;
  waited.start();
  bool seen = false;
  for (;;) {
    for (const QString &name : names) {
      if (!QFileInfo::exists(name))
        continue;
      switch (CallChannel(name, waited, timeoutMs, EndWatch)) {
      case TCall::Shown:
        return true;
      case TCall::Ended:
        return false;
      case TCall::NoAnswer:
        seen = true;
        break;
      case TCall::NoChannel:
        break;
      }
    }
    if (waited.elapsed() >= (seen ? timeoutMs : std::min(timeoutMs, kNoChannelMs)))
      return false;
    if (EndCame(EndWatch, 100))
      return false;
  }
}
