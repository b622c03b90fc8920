#pragma once

#include <QDateTime>

// Setting the system clock goes through this seam: the real one calls
// clock_settime, which works only where the process may change the time; tests
// install a recorder and never touch the real clock.
class TClockSetter {
public:
  virtual ~TClockSetter() = default;
  // The new time in UTC; false when the system refused it.
  virtual bool SetUtc(const QDateTime &utc) = 0;
};

class TSystemClockSetter : public TClockSetter {
public:
  bool SetUtc(const QDateTime &utc) override;
};

// The setter in use (the system's unless a test set another), and the one to use
// from now on (nullptr: the system's). The caller keeps ownership.
TClockSetter &CurrentClockSetter();
void SetClockSetter(TClockSetter *setter);
