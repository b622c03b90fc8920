#include "platform/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {
const QByteArray kShow = "show\n";
const QByteArray kShown = "shown\n";
} // namespace

QString TSingleInstance::BaseName() {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QFileInfo info(folder);
  if (folder.isEmpty() || !info.isDir() || !info.isWritable())
    folder = QDir::tempPath();
  return folder + QStringLiteral("/QZ2002-") + QString::number(::getuid());
}

TSingleInstance::TSingleInstance(const QString &baseName)
    : Base(baseName), Lock(baseName + QStringLiteral(".lock")) {
  Lock.setStaleLockTime(0); // stale only when its process is gone
}

TSingleInstance::~TSingleInstance() = default;

TSingleInstance::TLock TSingleInstance::TryLock() {
  if (Lock.tryLock(0))
    return TLock::Taken;
  if (Lock.error() != QLockFile::LockFailedError)
    return TLock::CannotLock;
  // A lock file that names no process was cut short as it was written, on a full
  // disk or by a crash. A start that is writing one right now finishes within
  // moments, so only an older one is taken over; else it would block every start
  // until the user found and deleted it.
  qint64 pid = 0;
  QString host, application;
  const QFileInfo file(LockFileName());
  if (!Lock.getLockInfo(&pid, &host, &application) && file.exists() &&
      file.lastModified().secsTo(QDateTime::currentDateTime()) >= 5 && Lock.removeStaleLockFile() &&
      Lock.tryLock(0))
    return TLock::Taken;
  return TLock::HeldElsewhere;
}

bool TSingleInstance::Listen(std::function<void()> onShow) {
  OnShow = std::move(onShow);
  Server = std::make_unique<QLocalServer>();
  Server->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a program that died would block the name; we hold the lock.
  QLocalServer::removeServer(Base);
  if (!Server->listen(Base))
    return false;
  QObject::connect(Server.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket *s = Server->nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] {
        if (!s->canReadLine())
          return;
        const QByteArray line = s->readLine(64);
        if (line == kShow) {
          if (OnShow)
            OnShow();
          s->write(kShown);
          s->flush();
        }
        s->disconnectFromServer();
      });
    }
  });
  return true;
}

bool TSingleInstance::AskToShow(int timeoutMs) const {
  QLocalSocket s;
  s.connectToServer(Base);
  if (!s.waitForConnected(timeoutMs))
    return false;
  s.write(kShow);
  if (!s.waitForBytesWritten(timeoutMs))
    return false;
  while (!s.canReadLine())
    if (!s.waitForReadyRead(timeoutMs))
      return false;
  return s.readLine(64) == kShown;
}
