/*
 * Moves the system clock by a lead. TSystemClockSetter first tries its kernel step, which reads
 * CLOCK_REALTIME and sets it to that reading plus the lead. Only when that step fails does it ask
 * the desktop time service, keeping the reason for a refusal. The setter in use is an installed
 * one, else a system setter made on first use.
 */
#include "platform/ClockSetter.h"

#include "platform/TimeService.h"

#include <ctime>

namespace {
TClockSetter *Installed = nullptr;

constexpr qint64 kNanosecondsPerSecond = 1'000'000'000;

bool MoveKernelClock(qint64 microseconds) {
  timespec now{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0)
    return false;
  // In nanoseconds: 100 s and 500,000,000 ns moved by -2,000,000 µs gives 98,500,000,000, which is
  // set as 98 s and 500,000,000 ns.
  const qint64 ns = qint64(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec + microseconds * 1000;
  if (ns < 0)
    return false;
  const timespec when{time_t(ns / kNanosecondsPerSecond), long(ns % kNanosecondsPerSecond)};
  return clock_settime(CLOCK_REALTIME, &when) == 0;
}
} // namespace

TSystemClockSetter::TSystemClockSetter() : Kernel(MoveKernelClock) {}

TSystemClockSetter::TSystemClockSetter(TKernelStep kernel) : Kernel(std::move(kernel)) {}

bool TSystemClockSetter::MoveBy(qint64 microseconds) {
  return Move(microseconds, true);
}

bool TSystemClockSetter::MoveByUnasked(qint64 microseconds) {
  return Move(microseconds, false);
}

bool TSystemClockSetter::Move(qint64 microseconds, bool mayAsk) {
  // Cleared first, so a success leaves no stale reason.
  Reason.clear();
  if (Kernel && Kernel(microseconds))
    return true;
  TTimeService service(TimeServiceBus());
  if (!service.Present()) {
    Reason = QStringLiteral("This user may not set the clock, and the system has no time "
                            "service (org.freedesktop.timedate1) to ask.");
    return false;
  }
  return service.MoveTime(microseconds, Reason, mayAsk);
}

TClockSetter &CurrentClockSetter() {
  static TSystemClockSetter system;
  return Installed ? *Installed : system;
}

void SetClockSetter(TClockSetter *setter) {
  Installed = setter;
}
