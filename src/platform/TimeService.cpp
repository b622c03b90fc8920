#include "platform/TimeService.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QEventLoop>

#include <optional>

namespace {
const QString kService = QStringLiteral("org.freedesktop.timedate1");
const QString kPath = QStringLiteral("/org/freedesktop/timedate1");
// Long enough for the user to type a password into the agent's prompt.
constexpr int kInteractiveTimeoutMs = 120'000;

std::optional<QDBusConnection> gBus;

// Sends the call and waits for its answer. With `served`, the wait keeps the
// thread's painting and timers going and holds the user's input back until it
// ends, as the time query's wait does: the user may take long over the password.
QDBusMessage Ask(const QDBusConnection &bus, const QDBusMessage &call, bool served) {
  if (!served || !QCoreApplication::instance())
    return bus.call(call, QDBus::Block, kInteractiveTimeoutMs);
  QDBusPendingCall pending = bus.asyncCall(call, kInteractiveTimeoutMs);
  QDBusPendingCallWatcher watcher(pending);
  QEventLoop loop;
  QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
  if (!watcher.isFinished())
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  // Ended early only when the application quits.
  if (!watcher.isFinished())
    return QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                     QStringLiteral("The time service had not answered when "
                                                    "the program ended."));
  return watcher.reply();
}

// `what` names the change in the user's terms ("set the clock").
bool Call(const QDBusConnection &bus, const QString &method, const QVariantList &arguments,
          const QString &what, QString &reason, bool served = false) {
  if (!bus.isConnected()) {
    reason = QStringLiteral("The system bus cannot be reached.");
    return false;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, method);
  call.setArguments(arguments);
  call.setInteractiveAuthorizationAllowed(true);
  const QDBusMessage reply = Ask(bus, call, served);
  if (reply.type() == QDBusMessage::ReplyMessage)
    return true;
  // The password prompt cancelled or refused, or no prompt to ask through: the
  // service's own words ("Permission denied") do not say which change it was.
  const QString error = reply.errorName();
  if (error == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
      error == QLatin1String("org.freedesktop.DBus.Error.AuthFailed")) {
    reason = QStringLiteral("Permission to ") + what + QStringLiteral(" was not given.");
    return false;
  }
  if (error == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired")) {
    reason = QStringLiteral("The time service asks for a password to ") + what +
             QStringLiteral(", and no password prompt is running on this desktop.");
    return false;
  }
  reason = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
  if (reason.isEmpty())
    reason = QStringLiteral("The time service did not answer.");
  return false;
}
} // namespace

TTimeService::TTimeService(const QDBusConnection &bus) : Bus(bus) {}

bool TTimeService::Present() const {
  if (!Bus.isConnected() || !Bus.interface())
    return false;
  if (Bus.interface()->isServiceRegistered(kService).value())
    return true;
  const QDBusReply<QStringList> activatable =
      Bus.interface()->call(QStringLiteral("ListActivatableNames"));
  return activatable.isValid() && activatable.value().contains(kService);
}

bool TTimeService::SetTimezone(const QString &zone, QString &reason) {
  return Call(Bus, QStringLiteral("SetTimezone"), {zone, true},
              QStringLiteral("change the time zone"), reason);
}

bool TTimeService::MoveTime(qint64 microseconds, QString &reason) {
  // Relative: the service adds it to the clock as it reads it when it runs, and
  // it runs again from the start once the password is given.
  return Call(Bus, QStringLiteral("SetTime"), {QVariant::fromValue(microseconds), true, true},
              QStringLiteral("set the clock"), reason, true);
}

QDBusConnection TimeServiceBus() {
  return gBus ? *gBus : QDBusConnection::systemBus();
}

void SetTimeServiceBus(const QDBusConnection *bus) {
  if (bus)
    gBus = *bus;
  else
    gBus.reset();
}
