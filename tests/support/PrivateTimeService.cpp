/*
 * Gives the program a private session bus with something answering the time-and-date service on
 * it. TPrivateBus starts a dbus-daemon, reads its address, hands out named connections and closes
 * them and the daemon when destroyed. TFakeTimeService registers an object at the service path on
 * a connection of its own, served from a separate thread; each call is recorded in a shared TState
 * under its mutex and then answered at once, with success or the error set by Refuse, or held
 * until a timer or Answer releases it through AnswerHeld. Tests set Refuse or HoldAnswers before
 * the program calls.
 */
#include "support/PrivateTimeService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

namespace {
const QString kService = QStringLiteral("org.freedesktop.timedate1");
const QString kPath = QStringLiteral("/org/freedesktop/timedate1");

// Sends the answers to the held call numbered `which` (-1: to all of them).
void AnswerHeld(TFakeTimeService::TState &state, int which) {
  QList<QDBusMessage> answer;
  QString errorName, errorMessage, connectionName;
  {
    // Held calls are removed under the lock, so a call released by Answer finds nothing left when
    // its own timer fires later, and is answered only once.
    QMutexLocker lock(&state.Lock);
    for (auto held = state.Held.begin(); held != state.Held.end();)
      if (which < 0 || held.key() == which) {
        answer << held.value();
        held = state.Held.erase(held);
      } else {
        ++held;
      }
    // The error is read at release time, so a Refuse made while calls wait applies to them.
    errorName = state.ErrorName;
    errorMessage = state.ErrorMessage;
    connectionName = state.ConnectionName;
  }
  // Looks up the service's existing named connection by the name kept in the state, so replies
  // leave on the connection the calls came in on.
  QDBusConnection connection(connectionName);
  for (const QDBusMessage &message : answer)
    connection.send(errorName.isEmpty() ? message.createReply()
                                        : message.createErrorReply(errorName, errorMessage));
}

class TTimeDateObject : public QDBusVirtualObject {
public:
  explicit TTimeDateObject(std::shared_ptr<TFakeTimeService::TState> state)
      : State(std::move(state)) {}

  QString introspect(const QString &) const override { return {}; }

  bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
    // Anything not addressed to the service's interface and path is left unhandled.
    if (message.interface() != kService || message.path() != kPath)
      return false;
    // A call to SetTimezone with arguments "Europe/Paris" and true is recorded as "SetTimezone
    // Europe/Paris true".
    QString call = message.member();
    for (const QVariant &argument : message.arguments())
      call += QLatin1Char(' ') + argument.toString();
    QString errorName, errorMessage;
    int holdMs = -1, number = 0;
    {
      QMutexLocker lock(&State->Lock);
      State->Calls << call;
      State->Prompts << message.isInteractiveAuthorizationAllowed();
      errorName = State->ErrorName;
      errorMessage = State->ErrorMessage;
      holdMs = State->HoldMs;
      // The number is the call's place in Calls, counted from 1 under the same lock, so each held
      // call has its own key.
      number = State->Calls.size();
      if (holdMs >= 0)
        State->Held.insert(number, message);
    }
    if (holdMs >= 0) {
      // The timer runs on this object's thread and holds the state by shared pointer; it releases
      // only its own call.
      QTimer::singleShot(holdMs, this, [state = State, number] { AnswerHeld(*state, number); });
      return true;
    }
    if (!errorName.isEmpty())
      connection.send(message.createErrorReply(errorName, errorMessage));
    else
      connection.send(message.createReply());
    return true;
  }

private:
  std::shared_ptr<TFakeTimeService::TState> State;
};
} // namespace

TPrivateBus::TPrivateBus() {
  const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  if (daemon.isEmpty())
    return;
  // --print-address makes the daemon write its address as its first output line, read below until
  // a non-empty line arrives or 5 seconds pass without output.
  Daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
  if (!Daemon.waitForStarted(5000))
    return;
  while (Address.isEmpty() && Daemon.waitForReadyRead(5000))
    Address = QString::fromLocal8Bit(Daemon.readLine()).trimmed();
  Connected = !Address.isEmpty();
}

TPrivateBus::~TPrivateBus() {
  for (const QString &name : Names)
    QDBusConnection::disconnectFromBus(name);
  if (Daemon.state() != QProcess::NotRunning) {
    Daemon.terminate();
    if (!Daemon.waitForFinished(3000))
      Daemon.kill();
    Daemon.waitForFinished(3000);
  }
}

QDBusConnection TPrivateBus::Connect(const QString &name) const {
  // Names are kept so the destructor can disconnect each connection; the const_cast lets a const
  // bus record them.
  const_cast<QStringList &>(Names) << name;
  return QDBusConnection::connectToBus(Address, name);
}

TFakeTimeService::TFakeTimeService(const TPrivateBus &bus)
    : State(std::make_shared<TState>()),
      ConnectionName(QStringLiteral("fake-timedate-") + QUuid::createUuid().toString()) {
  State->ConnectionName = ConnectionName;
  QDBusConnection connection = bus.Connect(ConnectionName);
  auto *object = new TTimeDateObject(State);
  // Calls are answered on a thread of their own, so a caller that blocks the
  // test's thread waiting for the answer still gets one.
  Thread.start();
  object->moveToThread(&Thread);
  Object = object;
  connection.registerVirtualObject(kPath, object);
  connection.registerService(kService);
}

TFakeTimeService::~TFakeTimeService() {
  // Unregistering first stops new calls; the thread is stopped before the object is deleted, so no
  // handler or timer is running when it goes.
  QDBusConnection connection(ConnectionName);
  connection.unregisterObject(kPath);
  connection.unregisterService(kService);
  Thread.quit();
  Thread.wait();
  delete Object;
  QDBusConnection::disconnectFromBus(ConnectionName);
}

void TFakeTimeService::Refuse(const QString &errorName, const QString &message) {
  QMutexLocker lock(&State->Lock);
  State->ErrorName = errorName;
  State->ErrorMessage = message;
}

void TFakeTimeService::HoldAnswers(int limitMs) {
  QMutexLocker lock(&State->Lock);
  // A negative limit becomes 0: calls are still held and released by a zero-delay timer, never
  // answered inline.
  State->HoldMs = std::max(limitMs, 0);
}

int TFakeTimeService::Waiting() const {
  QMutexLocker lock(&State->Lock);
  return int(State->Held.size());
}

void TFakeTimeService::Answer() {
  // Runs on the caller's thread and releases every held call, with whatever Refuse last set.
  AnswerHeld(*State, -1);
}

QStringList TFakeTimeService::Calls() const {
  QMutexLocker lock(&State->Lock);
  return State->Calls;
}

QList<bool> TFakeTimeService::PromptsAllowed() const {
  QMutexLocker lock(&State->Lock);
  return State->Prompts;
}
