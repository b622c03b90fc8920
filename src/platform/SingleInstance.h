#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include <sys/types.h>

class QLocalServer;
class QLocalSocket;
class TProcessEnd;

// One running program per program folder. The lock is a file in the program
// folder itself (".veltrano.lock"), so every start on that folder meets it,
// whatever its environment, from any account that shares the folder and from
// any computer that shares it. Its text is the one QLockFile writes, a line
// each: the process id, the executable's file name, the host name, the machine
// id and the boot id; it is readable by every account (0644 whatever the
// umask), and the holder keeps an flock on it while it runs. A start makes it
// whole under a name of its own, with its mode and its flock, and then gives it
// the lock's name only where nothing is: no start ever meets a lock unflocked
// or half made, and no plain rename ever replaces another start's.
//
// A lock is held while it carries an flock, or, where the file system keeps
// none, while it names a live process of its owner's on this computer. A held
// lock is never renamed, removed or rewritten by another start, whichever
// account owns it: another account's is said with that account's name, and
// one this account may not read is refused with its owner's name. Nothing at
// the lock's place is read before it is looked at without following links or
// blocking: only a regular file no larger than a lock can be is read. What
// cannot be a lock (a folder, a named pipe, a link, a large file, a file of
// the user's own that the user may not read) is renamed aside, with
// ".set-aside-<time>" added to its name, or, when it cannot be, refused with
// its name. A lock left by a program that died, or one that names no program
// and that nobody is writing, is removed and made again under a guard that
// every start's take-over takes (an flock on the program folder, and on the
// companion ".veltrano.lock.rmlock" where it can be opened), so two starts
// never both take it over; without any such guard it is refused. One that
// another account left in a folder where this account may not remove it is
// refused with the name of that account, which may (RemovableBy). A lock held
// on another computer is never taken over.
//
// Every end of the program removes the lock and the channel's socket while
// they are still its own: the lock under the take-over's guard, when it is the
// very file this program made, unchanged. The removal is a tear-down duty of
// CurrentProcessEnd() from the moment the lock is taken, and the destructor's
// on a normal return.
//
// The running program listens on a local socket, named from the program folder,
// in a folder only this user may write: $XDG_RUNTIME_DIR, else the private
// folder "veltrano-<user id>" (mode 0700) in the temporary folder, made and
// checked to be this user's own. When another account holds that name the
// program runs without the socket and says so. The channel reads one short
// line per call, drops a call that says nothing within a few seconds or says
// too much, and keeps a few calls at once.
//
// Test hooks, each naming a file that the start writes and then waits, at most
// two minutes, until the file is removed: VELTRANO_TEST_LOCK_PAUSE, before a
// start takes over a stale or half-written lock after its check;
// VELTRANO_TEST_GUARD_PAUSE, when it has the take-over's guard, before it looks
// again; VELTRANO_TEST_LOCK_MADE_PAUSE, after a start has made its lock file
// under its own name and before it sets its mode. VELTRANO_TEST_MACHINE_ID and
// VELTRANO_TEST_HOST_NAME stand for this computer's machine id and host name, so that a start can
// act as another computer's that shares the folder.
class TSingleInstance : public QObject {
public:
  enum class TLock {
    Taken,               // this process is the running program from now on
    HeldElsewhere,       // a live program of this account's on this computer holds it
    HeldByOtherAccount,  // a live program of another account's holds it: OtherAccount()
    HeldOnOtherComputer, // a program on another computer holds it: OtherComputer()
    Refused,             // what lies in its place may not be moved: RefusedFile()
    CannotLock,          // the lock file cannot be made: the folder is read-only or full
    Ended                // a request to end came through WatchForEnd while it waited
  };

  explicit TSingleInstance(const QString &programFolder);
  ~TSingleInstance() override;

  TLock TryLock();
  QString LockFileName() const;
  // After HeldOnOtherComputer: that computer's host name (its machine id when
  // the lock names no host).
  QString OtherComputer() const { return Other; }
  // After HeldByOtherAccount: that account's name, or its number when the
  // system has no name for it.
  QString OtherAccount() const { return Other; }
  // After Refused: the file in the way and what it is ("a folder", ...).
  QString RefusedFile() const { return RefusedPath; }
  QString RefusedWhat() const { return RefusedKind; }
  // After Refused: the account that left the file, when only that account (its
  // next start clears it) or an administrator may delete it; else empty.
  QString RemovableBy() const { return Removable; }

  // A descriptor that becomes readable when the start is asked to end (the end
  // signals' pipe; -1: none): TryLock's waits and AskToShow's watch it and stop
  // at once, TryLock with Ended and AskToShow with false. Nothing is read from it.
  void WatchForEnd(int fd) { EndWatch = fd; }

  // In the running program: listen for requests; onShow runs on the window thread
  // for each "show" request, before the answer is sent. False when there is no
  // private folder for the socket or it cannot listen: ListenProblem() says why.
  bool Listen(std::function<void()> onShow);
  QString ListenProblem() const { return ChannelProblem; }

  // In a second start: ask the running program to show its window. Its channel
  // is looked for in each private folder of the user's where it may lie (the
  // runtime folder, /run/user/<user id>, the private temporary folder), as it
  // may have started with another environment; none is made. True when it
  // answered within timeoutMs; when no channel takes the call, false after two
  // seconds at most; false at once when a request to end comes (WatchForEnd).
  bool AskToShow(int timeoutMs = 3000) const;

  // The socket's full name for the program folder, or empty when this user has
  // no folder only they may write (another account took the private folder's
  // name); problem, when given, then says why.
  static QString ChannelName(const QString &programFolder, QString *problem = nullptr);

  // Whether a file of a program folder (its name, without folders) is one of the
  // lock's own: the lock, its companion, a lock being written and what was set
  // aside. They never make a folder count as used.
  static bool IsLockFileName(const QString &fileName);
  // Whether the folder holds nothing, or nothing but the lock's own files.
  static bool HoldsNothingButTheLock(const QString &folder);

private:
  // Removes the socket and the lock while they are this program's; ending: the
  // process ends right after (the server object is left alone).
  void Release(bool ending);

  QString Folder;
  QString Other, RefusedPath, RefusedKind, Removable, ChannelProblem;
  int EndWatch = -1;
  int Held = -1;       // the lock file's descriptor, flocked, while this process holds it
  QByteArray MadeText; // what this process wrote into it
  TProcessEnd *EndOwner = nullptr;
  int EndTicket = 0;
  std::unique_ptr<QLocalServer> Server;
  QString SocketName;
  dev_t SocketDevice = 0;
  ino_t SocketInode = 0;
  QList<QPointer<QLocalSocket>> Calls;
  std::function<void()> OnShow;
};
