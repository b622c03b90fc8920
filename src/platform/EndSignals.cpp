#include "platform/EndSignals.h"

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
    if (::sigaction(kEndSignals[i], &action, &gPrevious[i]) != 0) {
      // Put back what was changed so far; the signals keep their earlier handling.
      for (std::size_t j = 0; j < i; ++j)
        ::sigaction(kEndSignals[j], &gPrevious[j], nullptr);
      ::close(fds[0]);
      ::close(fds[1]);
      gReadEnd = -1;
      gWriteEnd = -1;
      return;
    }
  }
  Notifier = new QSocketNotifier(gReadEnd, QSocketNotifier::Read, this);
  connect(Notifier, &QSocketNotifier::activated, this, &TEndSignals::Serve);
}

TEndSignals::~TEndSignals() {
  if (!Notifier)
    return;
  for (std::size_t i = 0; i < kEndSignals.size(); ++i)
    ::sigaction(kEndSignals[i], &gPrevious[i], nullptr);
  delete Notifier;
  Notifier = nullptr;
  const int writeEnd = gWriteEnd;
  gWriteEnd = -1;
  ::close(writeEnd);
  ::close(gReadEnd);
  gReadEnd = -1;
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
