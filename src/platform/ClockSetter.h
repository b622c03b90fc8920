#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// Setting the system clock goes through this seam; tests install a recorder and
// never touch the real clock.
class TClockSetter {
public:
  virtual ~TClockSetter() = default;
  // Moves the clock `microseconds` forward (back when negative): a lead over the
  // PC clock, which stays true however long the setting waits. False when the
  // system refused it.
  virtual bool MoveBy(qint64 microseconds) = 0;
  // The same for a setting the user did not start: nothing asks the user for a
  // password, and what would ask refuses instead.
  virtual bool MoveByUnasked(qint64 microseconds) { return MoveBy(microseconds); }
  // Why the last refused setting failed, in words for the user ("" when unknown).
  virtual QString FailureReason() const { return {}; }
};

// The system's: clock_settime where the process may change the time, else the
// desktop's time service, which asks the user for the password. Both steps are
// injected by tests (the kernel step and the bus the service is sought on).
class TSystemClockSetter : public TClockSetter {
public:
  // Sets the clock itself, reading it at the moment of setting; false when the
  // process may not.
  using TKernelStep = std::function<bool(qint64 microseconds)>;
  TSystemClockSetter();
  explicit TSystemClockSetter(TKernelStep kernel);
  bool MoveBy(qint64 microseconds) override;
  bool MoveByUnasked(qint64 microseconds) override;
  QString FailureReason() const override { return Reason; }

private:
  bool Move(qint64 microseconds, bool mayAsk);
  TKernelStep Kernel;
  QString Reason;
};

// The setter in use (the system's unless a test set another), and the one to use
// from now on (nullptr: the system's). The caller keeps ownership.
TClockSetter &CurrentClockSetter();
void SetClockSetter(TClockSetter *setter);
