#include "platform/SecondTimer.h"

#include "platform/Clock.h"

TSecondTimer::TSecondTimer(QObject *parent) : QTimer(parent) {
  setSingleShot(true);
  // A coarse timer may fire a twentieth of its wait early: in the second before.
  setTimerType(Qt::PreciseTimer);
  setInterval(1000);
  // Made first, this runs before any other receiver of the firing: one that
  // stops the timer keeps it stopped.
  connect(this, &QTimer::timeout, this, &TSecondTimer::start);
}

void TSecondTimer::start() {
  // The UTC reading: the local one would read the zone at every firing.
  QTimer::start(WaitToNextSecond(CurrentClock().NowUtc()));
}

int TSecondTimer::WaitToNextSecond(const QDateTime &reading) {
  if (!reading.isValid())
    return 1000;
  return 1000 - reading.time().msec() + kTickLateMs;
}
