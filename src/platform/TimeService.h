#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>

// How long a call waits for the service's answer: long enough for the user to
// type a password when the call may ask for one; a few seconds when it may not
// (a setting the user did not start), so that one holds nothing for long.
constexpr int kTimeServiceAskedLimitMs = 120'000;
constexpr int kTimeServiceUnaskedLimitMs = 10'000;

// The desktop's time service (org.freedesktop.timedate1 on the system bus): it
// sets the clock and the time zone for a normal user, asking for the password
// through the desktop's authentication agent. The bus is injected, so tests put
// a stand-in service on a private bus and nothing touches the real clock or zone.
class TTimeService {
public:
  explicit TTimeService(const QDBusConnection &bus);

  // Whether the service is on the bus, or can be started there.
  bool Present() const;
  // Each call waits for the service's answer (the user may be typing a
  // password), at most its limit (above); meanwhile the thread's painting and
  // timers are served and the user's input waits for the end. On failure
  // `reason` holds the service's or the bus's own words, or says that no answer
  // came within the limit.
  bool SetTimezone(const QString &zone, QString &reason);
  // Moves the clock `microseconds` forward (back when negative), so the time it
  // comes to does not depend on how long the service takes. Without `mayAsk`
  // the service asks for no password and refuses instead (a setting the user
  // did not start).
  bool MoveTime(qint64 microseconds, QString &reason, bool mayAsk = true);

private:
  QDBusConnection Bus;
};

// The bus the time service is sought on: the system bus unless a test set
// another (nullptr: the system bus again). A copy is kept.
QDBusConnection TimeServiceBus();
void SetTimeServiceBus(const QDBusConnection *bus);

// Tests see the limit each call passes to the service (the method's name,
// whether it may ask for a password, the limit in ms) and may give a shorter
// one: the limit returned is the one used. An empty hook: the limits above.
using TTimeServiceLimitHook = std::function<int(const QString &method, bool mayAsk, int limitMs)>;
void SetTimeServiceLimitHook(TTimeServiceLimitHook hook);
