#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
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

} // namespace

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
