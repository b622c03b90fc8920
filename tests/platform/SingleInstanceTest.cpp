#include "platform/SingleInstance.h"

#include "platform/ProcessEnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int UnixSocketAt(const QString &name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray path = QFile::encodeName(name);
  std::memcpy(address.sun_path, path.constData(),
              std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
    return -1;
  return fd;
}

// A private runtime folder of the test's own for the channel, in place while
// it lives, with an application object for the channel's sockets.
class TChannelPlace {
public:
  TChannelPlace() : Saved(qgetenv("XDG_RUNTIME_DIR")) {
    if (!QCoreApplication::instance())
      App = std::make_unique<QCoreApplication>(Argc, nullptr);
    QFile::setPermissions(Runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime.path()));
  }
  ~TChannelPlace() {
    if (Saved.isNull())
      qunsetenv("XDG_RUNTIME_DIR");
    else
      qputenv("XDG_RUNTIME_DIR", Saved);
  }
  bool IsValid() const { return Runtime.isValid() && ProgramFolder.isValid(); }
  QString Folder() const { return ProgramFolder.path() + "/"; }
  QString Lock() const { return Folder() + ".veltrano.lock"; }
  QString Channel() const { return TSingleInstance::ChannelName(ProgramFolder.path()); }

private:
  int Argc = 0;
  std::unique_ptr<QCoreApplication> App;
  QByteArray Saved;
  QTemporaryDir Runtime, ProgramFolder;
};

QByteArray ReadAllOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether some open file holds an flock on the file.
bool Flocked(const QString &path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

// A start in a child process, as the account uid (the test's own needs no
// root), with a umask and a test pause of its own: it tries the lock, says what
// it got, and keeps whatever it took until Finish, so that a second start meets
// it running.
class TStartInChild {
public:
  TStartInChild(uid_t uid, const QString &folder, const char *pause = nullptr,
                const QString &marker = QString(), mode_t mask = 022) {
    int result[2];
    if (::pipe(result) != 0)
      return;
    Child = ::fork();
    if (Child == 0) {
      ::close(result[0]);
      if (uid != ::geteuid() && (::setgid(uid) != 0 || ::setuid(uid) != 0))
        ::_exit(2);
      ::umask(mask);
      if (pause)
        qputenv(pause, QFile::encodeName(marker));
      TSingleInstance instance(folder);
      const QByteArray said = QByteArray::number(int(instance.TryLock())) + '\n' +
                              instance.RefusedWhat().toUtf8() + '\n';
      [[maybe_unused]] const ssize_t n = ::write(result[1], said.constData(), size_t(said.size()));
      for (;;)
        ::pause(); // until Finish
    }
    ::close(result[1]);
    Said = result[0];
  }
  ~TStartInChild() { Finish(); }
  TStartInChild(const TStartInChild &) = delete;
  TStartInChild &operator=(const TStartInChild &) = delete;

  // What TryLock returned, once it has returned within waitMs; -1 before.
  int Result(int waitMs = 0) {
    if (Got.isEmpty() && Said >= 0) {
      pollfd ready{Said, POLLIN, 0};
      if (::poll(&ready, 1, waitMs) == 1) {
        char buffer[1024];
        const ssize_t n = ::read(Said, buffer, sizeof buffer);
        if (n > 0)
          Got.append(buffer, n);
      }
    }
    bool numbered = false;
    const int result = Got.split('\n').value(0).toInt(&numbered);
    return numbered ? result : -1;
  }
  QByteArray RefusedWhat() const { return Got.split('\n').value(1); }
  // Ends the child, and with it whatever it holds.
  void Finish() {
    if (Said >= 0)
      ::close(Said);
    Said = -1;
    if (Child > 0) {
      ::kill(Child, SIGKILL);
      ::waitpid(Child, nullptr, 0);
    }
    Child = -1;
  }

private:
  pid_t Child = -1;
  int Said = -1;
  QByteArray Got;
};

bool WaitUntil(const std::function<bool()> &done, int ms = 20000) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > ms)
      return false;
    QThread::msleep(10);
  }
  return true;
}

// A lock left by a program of this computer's that is gone.
QByteArray StaleLockText() {
  return "999999999\nveltrano\n" + QSysInfo::machineHostName().toUtf8() + "\n" +
         QSysInfo::machineUniqueId() + "\n";
}

bool WriteFileAs(const QString &path, const QByteArray &text, uid_t owner, mode_t mode) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
    return false;
  file.close();
  const QByteArray name = QFile::encodeName(path);
  return ::chown(name.constData(), owner, owner) == 0 && ::chmod(name.constData(), mode) == 0;
}

} // namespace

// Every end of the program removes its lock and its channel's socket: an end
// by code (Exit, a closed window, a signal, an error) through the process end's
// duties, a normal return through the destructor. What another program has put
// in their place since is not its own, and stays.
TEST(SingleInstanceEnd, EveryEndRemovesTheLockAndTheSocketWhileTheyAreItsOwn) {
  struct TCase {
    const char *Name;
    bool ByProcessEnd; // else the destructor
    bool Replaced;     // another program's lock and socket lie there by the end
  } cases[] = {
      {"end by code", true, false},
      {"normal return", false, false},
      {"end by code, replaced meanwhile", true, true},
      {"normal return, replaced meanwhile", false, true},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TChannelPlace place;
    ASSERT_TRUE(place.IsValid());
    TTestProcessEnd end;
    SetProcessEnd(&end);
    int foreign = -1;
    {
      TSingleInstance instance(place.Folder());
      ASSERT_EQ(instance.TryLock(), TSingleInstance::TLock::Taken);
      ASSERT_TRUE(instance.Listen({}));
      ASSERT_TRUE(QFileInfo::exists(place.Channel()));
      EXPECT_TRUE(Flocked(place.Lock()));
      struct stat st;
      ASSERT_EQ(::stat(QFile::encodeName(place.Lock()).constData(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0644u) << "readable by every account";
      if (c.Replaced) {
        const QString other = place.Folder() + "other";
        ASSERT_TRUE(QFile(other).open(QIODevice::WriteOnly));
        ASSERT_EQ(::rename(QFile::encodeName(other).constData(),
                           QFile::encodeName(place.Lock()).constData()),
                  0);
        ASSERT_TRUE(QFile::remove(place.Channel()));
        foreign = UnixSocketAt(place.Channel());
        ASSERT_GE(foreign, 0);
      }
      if (c.ByProcessEnd) {
        try {
          end.End(0);
        } catch (const EProcessEnded &ended) {
          EXPECT_EQ(ended.Code, 0);
        }
      }
    }
    SetProcessEnd(nullptr);
    EXPECT_EQ(QFileInfo::exists(place.Lock()), c.Replaced);
    EXPECT_EQ(QFileInfo::exists(place.Channel()), c.Replaced);
    EXPECT_TRUE(QFileInfo::exists(place.Lock() + ".rmlock")) << "the companion stays";
    if (foreign >= 0)
      ::close(foreign);
  }
}

// A look at a lock holds a shared flock on it for a moment. A start whose
// fresh lock, still under its own name, is refused its flock in that moment
// tries again, and never puts in place a lock nobody holds (which another start
// would take over).
TEST(SingleInstanceLock, AFreshLockRefusedItsFlockForAMomentIsFlockedAgain) {
  TChannelPlace place;
  ASSERT_TRUE(place.IsValid());
  const QString marker = place.Folder() + "made.txt";
  qputenv("VELTRANO_TEST_LOCK_MADE_PAUSE", QFile::encodeName(marker));
  TSingleInstance instance(place.Folder());
  std::atomic<int> result{-1};
  std::thread start([&] { result = int(instance.TryLock()); });
  QElapsedTimer waited;
  waited.start();
  while (!QFileInfo::exists(marker) && waited.elapsed() < 20000)
    QThread::msleep(5);
  qunsetenv("VELTRANO_TEST_LOCK_MADE_PAUSE");
  const QString made = place.Lock() + ".new-" + QString::number(::getpid());
  const int look = ::open(QFile::encodeName(made).constData(), O_RDONLY | O_CLOEXEC);
  EXPECT_GE(look, 0);
  EXPECT_EQ(::flock(look, LOCK_SH | LOCK_NB), 0);
  QFile::remove(marker);
  QThread::msleep(300);
  ::close(look); // the look ends
  start.join();
  EXPECT_EQ(result, int(TSingleInstance::TLock::Taken));
  EXPECT_TRUE(Flocked(place.Lock()));
  EXPECT_FALSE(QFileInfo::exists(made)) << "in place under the lock's name only";
}

// A socket left by a program that ended takes no call: it counts as no channel,
// and the second start says so after a moment, not after the whole wait.
TEST(SingleInstanceChannel, ASocketThatTakesNoCallIsNoChannel) {
  TChannelPlace place;
  ASSERT_TRUE(place.IsValid());
  const int left = UnixSocketAt(place.Channel()); // bound, never listening
  ASSERT_GE(left, 0);
  const TSingleInstance second(place.Folder());
  QElapsedTimer asked;
  asked.start();
  EXPECT_FALSE(second.AskToShow(60000));
  EXPECT_LT(asked.elapsed(), 30000);
  ::close(left);
}

// A program that is starting has its channel's name in place a moment before
// the channel listens; a second start in that moment asks again until the
// first answers, rather than saying at once that it does not.
TEST(SingleInstanceChannel, AStartingProgramsChannelIsAskedAgainUntilItAnswers) {
  int argc = 0;
  std::unique_ptr<QCoreApplication> app;
  if (!QCoreApplication::instance())
    app = std::make_unique<QCoreApplication>(argc, nullptr);
  QTemporaryDir runtime, programFolder;
  ASSERT_TRUE(runtime.isValid() && programFolder.isValid());
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  const QString name = TSingleInstance::ChannelName(programFolder.path());
  ASSERT_TRUE(name.startsWith(runtime.path())) << name.toStdString();

  // Bound and not yet listening: a call is refused.
  const int fd = UnixSocketAt(name);
  ASSERT_GE(fd, 0);
  std::atomic<bool> asked{false};
  std::thread first([fd, &asked] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A start that never calls leaves the test failing, not hanging.
    pollfd waiting{fd, POLLIN, 0};
    if (::listen(fd, 4) != 0 || ::poll(&waiting, 1, 15000) != 1)
      return;
    const int call = ::accept(fd, nullptr, nullptr);
    if (call < 0)
      return;
    char line[16] = {};
    std::size_t got = 0;
    while (got < 5) {
      const ssize_t n = ::read(call, line + got, sizeof line - 1 - got);
      if (n <= 0)
        break;
      got += static_cast<std::size_t>(n);
    }
    asked = std::strncmp(line, "show\n", 5) == 0;
    [[maybe_unused]] const ssize_t n = ::write(call, "shown\n", 6);
    ::close(call);
  });
  const TSingleInstance second(programFolder.path());
  EXPECT_TRUE(second.AskToShow(10000));
  first.join();
  ::close(fd);
  EXPECT_TRUE(asked);
  if (saved.isNull())
    qunsetenv("XDG_RUNTIME_DIR");
  else
    qputenv("XDG_RUNTIME_DIR", saved);
}

// A second start only looks for the running program's channel: it makes no
// private folder of its own for it.
TEST(SingleInstanceChannel, AskingMakesNoPrivateFolder) {
  int argc = 0;
  std::unique_ptr<QCoreApplication> app;
  if (!QCoreApplication::instance())
    app = std::make_unique<QCoreApplication>(argc, nullptr);
  QTemporaryDir temporary, programFolder;
  ASSERT_TRUE(temporary.isValid() && programFolder.isValid());
  const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR"), savedTemporary = qgetenv("TMPDIR");
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QFile::encodeName(temporary.path()));
  const TSingleInstance second(programFolder.path());
  EXPECT_FALSE(second.AskToShow(100));
  EXPECT_TRUE(QDir(temporary.path())
                  .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  for (const auto &[name, saved] :
       {std::pair{"XDG_RUNTIME_DIR", savedRuntime}, std::pair{"TMPDIR", savedTemporary}}) {
    if (saved.isNull())
      qunsetenv(name);
    else
      qputenv(name, saved);
  }
}

// A lock of another account's that this account may not read may be that
// account's running program's: it is refused with its owner's name, and left
// where it is. (Run as another account in a child: root reads every file.)
TEST(SingleInstanceLock, AnotherAccountsLockThatCannotBeReadIsRefusedWithItsOwner) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can start a child as another account";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
  const QString lock = folder.path() + "/.veltrano.lock";
  {
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\nveltrano\nhost\n");
  }
  ASSERT_TRUE(QFile::setPermissions(lock, QFile::ReadOwner | QFile::WriteOwner));
  const ino_t before = [&] {
    struct stat st;
    return ::stat(QFile::encodeName(lock).constData(), &st) == 0 ? st.st_ino : 0;
  }();
  int result[2];
  ASSERT_EQ(::pipe(result), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(result[0]);
    if (::setgid(4242) != 0 || ::setuid(4242) != 0)
      ::_exit(2);
    TSingleInstance instance(folder.path());
    const bool refused = instance.TryLock() == TSingleInstance::TLock::Refused;
    const QByteArray said = (refused ? "refused\n" : "not refused\n") +
                            instance.RefusedFile().toUtf8() + "\n" +
                            instance.RefusedWhat().toUtf8();
    [[maybe_unused]] const ssize_t n = ::write(result[1], said.constData(), size_t(said.size()));
    ::_exit(0);
  }
  ::close(result[1]);
  QByteArray said;
  char buffer[512];
  ssize_t n;
  while ((n = ::read(result[0], buffer, sizeof buffer)) > 0)
    said.append(buffer, n);
  ::close(result[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const QList<QByteArray> lines = said.split('\n');
  EXPECT_EQ(lines.value(0), "refused") << said.toStdString();
  EXPECT_EQ(lines.value(1), QFile::encodeName(lock)) << said.toStdString();
  EXPECT_TRUE(lines.value(2).contains("of the account \"root\"")) << said.toStdString();
  struct stat after;
  ASSERT_EQ(::stat(QFile::encodeName(lock).constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before);
  EXPECT_EQ(ReadAllOf(lock), "1\nveltrano\nhost\n");
}

using TLock = TSingleInstance::TLock;

// Two starts of one account at the same moment over a lock left by a program
// that is gone, in a sticky folder where another account's companion is one
// this account may not open: the take-over's guard is still one they both
// take, so one takes the lock over and the other finds it running.
TEST(SingleInstanceLock, TwoStartsPastAnUnopenableCompanionTakeOverOnce) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can start children as other accounts";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString lock = folder.path() + "/.veltrano.lock";
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
  ASSERT_TRUE(WriteFileAs(lock, StaleLockText(), 4243, 0644));
  ASSERT_TRUE(WriteFileAs(lock + ".rmlock", "", 4242, 0600));
  const QString guardedA = folder.path() + "/a.txt", guardedB = folder.path() + "/b.txt";
  TStartInChild a(4243, folder.path(), "VELTRANO_TEST_GUARD_PAUSE", guardedA);
  ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(guardedA); })) << a.Result();
  // The second comes while the first holds its guard: it must not get one too.
  TStartInChild b(4243, folder.path(), "VELTRANO_TEST_GUARD_PAUSE", guardedB);
  WaitUntil([&] { return QFileInfo::exists(guardedB); }, 2000);
  ASSERT_TRUE(WaitUntil(
      [&] {
        QFile::remove(guardedA);
        QFile::remove(guardedB);
        return a.Result() >= 0 && b.Result() >= 0;
      },
      60000));
  const std::set<int> results{a.Result(), b.Result()};
  EXPECT_EQ(results, (std::set<int>{int(TLock::Taken), int(TLock::HeldElsewhere)}))
      << a.Result() << " " << b.Result();
  EXPECT_TRUE(Flocked(lock));
  EXPECT_EQ(QFileInfo(lock + ".rmlock").ownerId(), 4242u) << "another's companion is left";
}

// A start stopped just after it has made its lock file (Ctrl+Z, a machine that
// swaps hard, a slow network folder), for longer than another start waits for
// a lock being written: the other start never meets that file half made, and
// the stopped one, once it goes on, finds the other running. One program.
TEST(SingleInstanceLock, AStartStoppedAsItMakesItsLockIsNeverOverrun) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString made = folder.path() + "/made.txt";
  TStartInChild stopped(::geteuid(), folder.path(), "VELTRANO_TEST_LOCK_MADE_PAUSE", made);
  ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(made); })) << stopped.Result();
  TStartInChild other(::geteuid(), folder.path());
  EXPECT_EQ(other.Result(60000), int(TLock::Taken));
  ASSERT_TRUE(QFile::remove(made));
  EXPECT_EQ(stopped.Result(60000), int(TLock::HeldElsewhere));
  EXPECT_TRUE(Flocked(folder.path() + "/.veltrano.lock"));
}

// A start with a umask of 077, stopped after making its lock file and before
// its mode is set: another account never sees that file unreadable (it would
// be told to delete a live program's lock); it starts, and the first then finds
// it running under that account.
TEST(SingleInstanceLock, ALockMadeUnderAStrictUmaskIsNeverSeenUnreadable) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can start children as other accounts";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
  const QString made = folder.path() + "/made.txt";
  TStartInChild strict(4242, folder.path(), "VELTRANO_TEST_LOCK_MADE_PAUSE", made, 077);
  ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(made); })) << strict.Result();
  TStartInChild other(4243, folder.path());
  EXPECT_EQ(other.Result(60000), int(TLock::Taken)) << other.RefusedWhat().toStdString();
  ASSERT_TRUE(QFile::remove(made));
  EXPECT_EQ(strict.Result(60000), int(TLock::HeldByOtherAccount));
  const QString lock = folder.path() + "/.veltrano.lock";
  EXPECT_EQ(QFileInfo(lock).ownerId(), 4243u);
  EXPECT_TRUE(Flocked(lock));
}
