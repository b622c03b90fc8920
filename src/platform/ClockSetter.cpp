#include "platform/ClockSetter.h"

#include <ctime>

namespace {
TClockSetter *Installed = nullptr;
}

bool TSystemClockSetter::SetUtc(const QDateTime &utc) {
  const qint64 ms = utc.toMSecsSinceEpoch();
  timespec when{};
  when.tv_sec = time_t(ms / 1000);
  when.tv_nsec = long(ms % 1000) * 1000000L;
  return clock_settime(CLOCK_REALTIME, &when) == 0;
}

TClockSetter &CurrentClockSetter() {
  static TSystemClockSetter system;
  return Installed ? *Installed : system;
}

void SetClockSetter(TClockSetter *setter) { Installed = setter; }
