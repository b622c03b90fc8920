#include "platform/TimeService.h"

#include "platform/NetworkWait.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <optional>

namespace {
const QString kService = QStringLiteral("org.freedesktop.timedate1");
const QString kPath = QStringLiteral("/org/freedesktop/timedate1");
std::optional<QDBusConnection> gBus;
TTimeServiceLimitHook gLimitHook;

// Keeps the user's input from the program's windows while a call waits. The wait
// itself leaves the input in the window system's queue; this also stops input
// sent to a window in any other way. A modal box that opens meanwhile (an alarm
// rings) takes its input as usual.
class TInputHold : public QObject {
public:
  TInputHold() : Modal(QGuiApplication::modalWindow()) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TInputHold() override { QCoreApplication::instance()->removeEventFilter(this); }
  TInputHold(const TInputHold &) = delete;
  TInputHold &operator=(const TInputHold &) = delete;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (QGuiApplication::modalWindow() != Modal)
      return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
      return true;
    default:
      return false;
    }
  }

private:
  QPointer<QWindow> Modal;
};

// Sends the call and waits for its answer, keeping the thread's painting and
// timers going (the clocks, chimes and alarms run on) and holding the user's
// input back until it ends: the user may take long over the password.
QDBusMessage Ask(const QDBusConnection &bus, const QDBusMessage &call, int limitMs) {
  if (!QCoreApplication::instance())
    return bus.call(call, QDBus::Block, limitMs);
  // Nothing that waits so starts inside this wait: the ticks go on through it.
  const TNetworkWait waiting;
  QDBusPendingCall pending = bus.asyncCall(call, limitMs);
  QDBusPendingCallWatcher watcher(pending);
  QEventLoop loop;
  QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
  if (!watcher.isFinished()) {
    // Only an application with windows has input to hold.
    std::optional<TInputHold> hold;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
      hold.emplace();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  // Ended early only when the application quits.
  if (!watcher.isFinished())
    return QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                     QStringLiteral("The time service had not answered when "
                                                    "the program ended."));
  return watcher.reply();
}

// `what` names the change in the user's terms ("set the clock").
// Without `mayAsk` the service is told not to ask for a password: it refuses
// what it would have asked for.
bool Call(const QDBusConnection &bus, const QString &method, const QVariantList &arguments,
          const QString &what, QString &reason, bool mayAsk) {
  if (!bus.isConnected()) {
    reason = QStringLiteral("The system bus cannot be reached.");
    return false;
  }
  if (NetworkWaitRunning()) {
    reason = QStringLiteral("A download or a time query is still running.");
    return false;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, method);
  call.setArguments(arguments);
  call.setInteractiveAuthorizationAllowed(mayAsk);
  int limitMs = mayAsk ? kTimeServiceAskedLimitMs : kTimeServiceUnaskedLimitMs;
  if (gLimitHook)
    limitMs = gLimitHook(method, mayAsk, limitMs);
  const QDBusMessage reply = Ask(bus, call, limitMs);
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
    if (!mayAsk) {
      reason = QStringLiteral("The time service asks for a password to ") + what +
               QStringLiteral(", and only the user's own Set Time asks for one.");
      return false;
    }
    reason = QStringLiteral("The time service asks for a password to ") + what +
             QStringLiteral(", and no password prompt is running on this desktop.");
    return false;
  }
  // The bus's own time-out: the service never answered within the limit.
  if (error == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
      error == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
      error == QLatin1String("org.freedesktop.DBus.Error.TimedOut")) {
    reason = QStringLiteral("The time service did not answer within %1 s.")
                 .arg(QString::number(limitMs / 1000.0));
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
              QStringLiteral("change the time zone"), reason, true);
}

bool TTimeService::MoveTime(qint64 microseconds, QString &reason, bool mayAsk) {
  // Relative: the service adds it to the clock as it reads it when it runs, and
  // it runs again from the start once the password is given.
  return Call(Bus, QStringLiteral("SetTime"), {QVariant::fromValue(microseconds), true, mayAsk},
              QStringLiteral("set the clock"), reason, mayAsk);
}

QDBusConnection TimeServiceBus() {
  return gBus ? *gBus : QDBusConnection::systemBus();
}

void SetTimeServiceLimitHook(TTimeServiceLimitHook hook) {
  gLimitHook = std::move(hook);
}

void SetTimeServiceBus(const QDBusConnection *bus) {
  if (bus)
    gBus = *bus;
  else
    gBus.reset();
}
