#pragma once

// A private message bus (its own dbus-daemon, started and stopped by the test)
// with a stand-in for the desktop's time service on it, so the program's calls to
// org.freedesktop.timedate1 are answered and recorded without touching the real
// clock or zone.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>
#include <QMutex>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantList>

#include <memory>

class TPrivateBus {
public:
  TPrivateBus();
  ~TPrivateBus();
  // False when dbus-daemon is missing or would not start (the test then skips).
  bool Started() const { return Connected; }
  // A new connection to the bus under `name`.
  QDBusConnection Connect(const QString &name) const;
  QString Address;

private:
  QProcess Daemon;
  bool Connected = false;
  QStringList Names;
};

// The stand-in service. It answers every call it knows with success unless
// Refuse was called, and records each call as "Method arg1 arg2 ...".
class TFakeTimeService {
public:
  // Registers the service on `bus`, on a connection of its own.
  explicit TFakeTimeService(const TPrivateBus &bus);
  ~TFakeTimeService();
  void Refuse(const QString &errorName, const QString &message);
  QStringList Calls() const;
  // For each call in order: whether it let the service ask for a password.
  QList<bool> PromptsAllowed() const;
  // From now on each call waits for its answer, as one does while the user types
  // the password: until Answer, or at the latest `limitMs` after it came.
  void HoldAnswers(int limitMs);
  // The calls that wait for their answer, and the answer to all of them.
  int Waiting() const;
  void Answer();

  struct TState {
    mutable QMutex Lock;
    QStringList Calls;
    QList<bool> Prompts;
    QString ErrorName, ErrorMessage;
    int HoldMs = -1;              // -1: answered at once
    QMap<int, QDBusMessage> Held; // by the call's number
    QString ConnectionName;
  };

private:
  std::shared_ptr<TState> State;
  QThread Thread;
  QString ConnectionName;
  QObject *Object = nullptr;
};
