#include "platform/EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kEndSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe of the one TEndSignals in place; -1 when none is.
volatile sig_atomic_t gWriteEnd = -1;
int gReadEnd = -1;
struct sigaction gPrevious[kEndSignals.size()];
// Which of the signals have this program's handler (an inherited "ignore" keeps
// its own).
bool gHandled[kEndSignals.size()] = {};

// Only what is safe in a signal handler: one write, errno kept.
void HandOver(int signal) {
  const int saved = errno;
  const int fd = gWriteEnd;
  if (fd >= 0) {
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
  }
  errno = saved;
}

void PutBackHandlers() {
  for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
    if (gHandled[i])
      ::sigaction(kEndSignals[i], &gPrevious[i], nullptr);
    gHandled[i] = false;
  }
}

} // namespace

TEndSignals::TEndSignals(std::function<void(int)> onSignal) : OnSignal(std::move(onSignal)) {
  if (gWriteEnd >= 0)
    return;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
    return;
  gReadEnd = fds[0];
  gWriteEnd = fds[1];
  struct sigaction action = {};
  action.sa_handler = HandOver;
  sigemptyset(&action.sa_mask);
  // A system call the signal interrupts goes on where it can.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
    bool failed = ::sigaction(kEndSignals[i], nullptr, &gPrevious[i]) != 0;
    // Ignored when the program was started (nohup): the user asked to keep it.
    if (!failed && gPrevious[i].sa_handler == SIG_IGN)
      continue;
    failed = failed || ::sigaction(kEndSignals[i], &action, nullptr) != 0;
    if (failed) {
      // Put back what was changed so far; the signals keep their earlier handling.
      PutBackHandlers();
      ::close(fds[0]);
      ::close(fds[1]);
      gReadEnd = -1;
      gWriteEnd = -1;
      return;
    }
    gHandled[i] = true;
  }
  Owner = true;
  if (QCoreApplication::instance())
    Listen();
}

TEndSignals::~TEndSignals() {
  if (!Owner)
    return;
  PutBackHandlers();
  delete Notifier;
  Notifier = nullptr;
  const int writeEnd = gWriteEnd;
  gWriteEnd = -1;
  ::close(writeEnd);
  ::close(gReadEnd);
  gReadEnd = -1;
}

void TEndSignals::Listen() {
  if (!Owner || Notifier)
    return;
  Notifier = new QSocketNotifier(gReadEnd, QSocketNotifier::Read, this);
  connect(Notifier, &QSocketNotifier::activated, this, &TEndSignals::Serve);
}

void TEndSignals::ServeWaiting() {
  if (Owner)
    Serve();
}

int TEndSignals::WaitingDescriptor() const {
  return Owner ? gReadEnd : -1;
}

void TEndSignals::Serve() {
  unsigned char byte = 0;
  // The first signal waiting is served; the pipe is emptied so that a burst of
  // them is one request.
  int first = 0;
  while (::read(gReadEnd, &byte, 1) == 1)
    if (first == 0)
      first = byte;
  if (first != 0 && OnSignal)
    OnSignal(first);
}

QString EndSignalName(int signal) {
  switch (signal) {
  case SIGTERM:
    return QStringLiteral("SIGTERM");
  case SIGHUP:
    return QStringLiteral("SIGHUP");
  case SIGINT:
    return QStringLiteral("SIGINT");
  default:
    return QStringLiteral("signal ") + QString::number(signal);
  }
}
