/*
 * Keeps the clock in use: the one SetClock installed, else a system clock.
 */
#include "platform/Clock.h"

namespace {
TSystemClock gSystem;
TClock *gCurrent = nullptr;
} // namespace

TClock &CurrentClock() {
  return gCurrent ? *gCurrent : gSystem;
}

void SetClock(TClock *clock) {
  gCurrent = clock;
}
