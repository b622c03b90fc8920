#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

// One running program per user: a lock file and a local socket, both named
// "QZ2002-<user id>", in $XDG_RUNTIME_DIR (else the temporary folder). The running
// program listens on the socket; a second start asks it to show its window.
class TSingleInstance : public QObject {
public:
  enum class TLock {
    Taken,         // this process is the running program from now on
    HeldElsewhere, // another running program holds it
    CannotLock     // the lock file cannot be made: the folder is read-only or full
  };

  explicit TSingleInstance(const QString &baseName = BaseName());
  ~TSingleInstance() override;

  // Takes the lock. A lock left by a program that died is taken over, and so is
  // one left half-written, naming no program, once it is a few seconds old.
  TLock TryLock();
  QString LockFileName() const { return Base + QStringLiteral(".lock"); }

  // In the running program: listen for requests; onShow runs on the window thread
  // for each "show" request, before the answer is sent.
  bool Listen(std::function<void()> onShow);

  // In a second start: ask the running program to show its window. True when it
  // answered within timeoutMs.
  bool AskToShow(int timeoutMs = 3000) const;

  // "<folder>/QZ2002-<uid>": the socket's full name; the lock file adds ".lock".
  // The folder is $XDG_RUNTIME_DIR when this user may write there (one kept from
  // another user's session, after su, is not), else the temporary folder.
  static QString BaseName();

private:
  QString Base;
  QLockFile Lock;
  std::unique_ptr<QLocalServer> Server;
  std::function<void()> OnShow;
};
