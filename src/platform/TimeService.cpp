#include "platform/TimeService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <optional>

namespace {
const QString kService = QStringLiteral("org.freedesktop.timedate1");
const QString kPath = QStringLiteral("/org/freedesktop/timedate1");
// Long enough for the user to type a password into the agent's prompt.
constexpr int kInteractiveTimeoutMs = 120'000;

std::optional<QDBusConnection> gBus;

bool Call(const QDBusConnection &bus, const QString &method, const QVariantList &arguments,
          QString &reason) {
  if (!bus.isConnected()) {
    reason = QStringLiteral("The system bus cannot be reached.");
    return false;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, method);
  call.setArguments(arguments);
  call.setInteractiveAuthorizationAllowed(true);
  const QDBusMessage reply = bus.call(call, QDBus::Block, kInteractiveTimeoutMs);
  if (reply.type() == QDBusMessage::ReplyMessage)
    return true;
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
  return Call(Bus, QStringLiteral("SetTimezone"), {zone, true}, reason);
}

bool TTimeService::SetTime(const QDateTime &utc, QString &reason) {
  // Microseconds since the epoch, absolute, interactive.
  return Call(Bus, QStringLiteral("SetTime"),
              {QVariant::fromValue(qint64(utc.toMSecsSinceEpoch()) * 1000), false, true}, reason);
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
