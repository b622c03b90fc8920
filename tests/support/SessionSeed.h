#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <chrono>

// The seed of a randomised session test: VELTRANO_SESSION_SEED repeats a run that
// failed, otherwise the clock picks a new one. The test shows it in its trace.
inline unsigned SessionSeed() {
  const QByteArray fixed = qgetenv("VELTRANO_SESSION_SEED");
  return fixed.isEmpty()
             ? unsigned(std::chrono::steady_clock::now().time_since_epoch().count() & 0xFFFFFFFF)
             : fixed.toUInt();
}
