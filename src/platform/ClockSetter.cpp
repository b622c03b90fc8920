#include "platform/ClockSetter.h"

#include "platform/TimeService.h"

#include <ctime>

namespace {
TClockSetter *Installed = nullptr;

bool SetKernelClock(const QDateTime &utc) {
  const qint64 ms = utc.toMSecsSinceEpoch();
  timespec when{};
  when.tv_sec = time_t(ms / 1000);
  when.tv_nsec = long(ms % 1000) * 1000000L;
  return clock_settime(CLOCK_REALTIME, &when) == 0;
}
} // namespace

TSystemClockSetter::TSystemClockSetter() : Kernel(SetKernelClock) {}

TSystemClockSetter::TSystemClockSetter(TKernelStep kernel) : Kernel(std::move(kernel)) {}

bool TSystemClockSetter::SetUtc(const QDateTime &utc) {
  Reason.clear();
  if (Kernel && Kernel(utc))
    return true;
  TTimeService service(TimeServiceBus());
  if (!service.Present()) {
    Reason = QStringLiteral("This user may not set the clock, and the system has no time "
                            "service (org.freedesktop.timedate1) to ask.");
    return false;
  }
  return service.SetTime(utc, Reason);
}

TClockSetter &CurrentClockSetter() {
  static TSystemClockSetter system;
  return Installed ? *Installed : system;
}

void SetClockSetter(TClockSetter *setter) {
  Installed = setter;
}
