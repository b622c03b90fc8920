#pragma once

#include <QDateTime>
#include <QTimer>

// How long after the start of a second a tick is planned, ms: the clock then
// reads the new second even where it is being slewed or its reading is cut to
// the millisecond.
inline constexpr int kTickLateMs = 5;

// A timer that fires just after the start of each whole second of the PC clock
// (the clock reader in use). A timer of a fixed second drifts against the clock
// and is thrown off by every setting of it, so a clock shown at each firing
// would show one second twice and then skip one; this one plans each firing
// afresh from the clock as it reads when it starts or fires.
class TSecondTimer : public QTimer {
public:
  explicit TSecondTimer(QObject *parent = nullptr);

  // Starts it, the first firing just after the next whole second. (It hides
  // QTimer's start: no other interval is kept.)
  void start();

  // The wait from `reading` to kTickLateMs after its next whole second, ms; a
  // second for an invalid reading.
  static int WaitToNextSecond(const QDateTime &reading);
};
