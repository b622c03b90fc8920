#include "platform/SingleInstance.h"

#include "platform/ProcessEnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <poll.h>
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

// Another start's look at a lock holds a shared flock on it for a moment. A
// start whose fresh lock is refused its flock in that moment tries again, and
// never runs on a lock nobody holds (which a third start would take over).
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
  const int look = ::open(QFile::encodeName(place.Lock()).constData(), O_RDONLY | O_CLOEXEC);
  EXPECT_GE(look, 0);
  EXPECT_EQ(::flock(look, LOCK_SH | LOCK_NB), 0);
  QFile::remove(marker);
  QThread::msleep(300);
  ::close(look); // the look ends
  start.join();
  EXPECT_EQ(result, int(TSingleInstance::TLock::Taken));
  EXPECT_TRUE(Flocked(place.Lock()));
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
