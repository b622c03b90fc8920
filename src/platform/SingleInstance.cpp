#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {
const QByteArray kShow = "show\n";
const QByteArray kShown = "shown\n";
} // namespace

QString TSingleInstance::BaseName() {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QDir(folder).exists())
    folder = QDir::tempPath();
  return folder + QStringLiteral("/QZ2002-") + QString::number(::getuid());
}

TSingleInstance::TSingleInstance() : Lock(BaseName() + QStringLiteral(".lock")) {
  Lock.setStaleLockTime(0); // stale only when its process is gone
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::TryLock() {
  return Lock.tryLock(0);
}

bool TSingleInstance::Listen(std::function<void()> onShow) {
  OnShow = std::move(onShow);
  Server = std::make_unique<QLocalServer>();
  Server->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a program that died would block the name; we hold the lock.
  QLocalServer::removeServer(BaseName());
  if (!Server->listen(BaseName()))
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
  s.connectToServer(BaseName());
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
