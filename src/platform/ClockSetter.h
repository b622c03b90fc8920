#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// Setting the system clock goes through this seam; tests install a recorder and
// never touch the real clock.
class TClockSetter {
public:
  virtual ~TClockSetter() = default;
  // The new time in UTC; false when the system refused it.
  virtual bool SetUtc(const QDateTime &utc) = 0;
  // Why the last refused setting failed, in words for the user ("" when unknown).
  virtual QString FailureReason() const { return {}; }
};

// The system's: clock_settime where the process may change the time, else the
// desktop's time service, which asks the user for the password. Both steps are
// injected by tests (the kernel step and the bus the service is sought on).
class TSystemClockSetter : public TClockSetter {
public:
  using TKernelStep = std::function<bool(const QDateTime &utc)>;
  TSystemClockSetter();
  explicit TSystemClockSetter(TKernelStep kernel);
  bool SetUtc(const QDateTime &utc) override;
  QString FailureReason() const override { return Reason; }

private:
  TKernelStep Kernel;
  QString Reason;
};

// The setter in use (the system's unless a test set another), and the one to use
// from now on (nullptr: the system's). The caller keeps ownership.
TClockSetter &CurrentClockSetter();
void SetClockSetter(TClockSetter *setter);
