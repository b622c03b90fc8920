#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

// One running program per program folder. The lock is a file in the program
// folder itself (".veltrano.lock"), so every start on that folder meets it,
// whatever its environment and from any computer that shares the folder. Its
// text is the one QLockFile writes, a line each: the process id, the
// executable's file name, the host name, the machine id and the boot id; the
// holder also keeps an flock on it while it runs.
//
// Nothing at the lock's place is read before it is looked at without following
// links or blocking: only a regular file of this user's, no larger than a lock
// can be, is read. Anything else there (a folder, a named pipe, a link, another
// account's file, a large file) is renamed aside, with ".set-aside-<time>" added
// to its name, or, when it cannot be, refused with its name. A lock left by a
// program that died, or one that names no program and that nobody is writing,
// is replaced in one step under an flock on the companion ".veltrano.lock.rmlock",
// so two starts never both take it over. A lock held on another computer is
// never taken over.
//
// The running program listens on a local socket, named from the program folder,
// in a folder only this user may write: $XDG_RUNTIME_DIR, else the private
// folder "veltrano-<user id>" (mode 0700) in the temporary folder, made and
// checked to be this user's own. When another account holds that name the
// program runs without the socket and says so on standard error.
//
// Test hook: VELTRANO_TEST_LOCK_PAUSE names a file. A start about to take over
// a stale or half-written lock writes that file after its check and waits, at
// most two minutes, until the file is removed before it takes the lock over.
class TSingleInstance : public QObject {
public:
  enum class TLock {
    Taken,               // this process is the running program from now on
    HeldElsewhere,       // a live program on this computer holds it
    HeldOnOtherComputer, // a program on another computer holds it: OtherComputer()
    Refused,             // something that is no lock lies in its place: RefusedFile()
    CannotLock           // the lock file cannot be made: the folder is read-only or full
  };

  explicit TSingleInstance(const QString &programFolder);
  ~TSingleInstance() override;

  TLock TryLock();
  QString LockFileName() const;
  // After HeldOnOtherComputer: that computer's host name (its machine id when
  // the lock names no host).
  QString OtherComputer() const { return Other; }
  // After Refused: the file in the way and what it is ("a folder", ...).
  QString RefusedFile() const { return RefusedPath; }
  QString RefusedWhat() const { return RefusedKind; }

  // In the running program: listen for requests; onShow runs on the window thread
  // for each "show" request, before the answer is sent. False when there is no
  // private folder for the socket or it cannot listen.
  bool Listen(std::function<void()> onShow);

  // In a second start: ask the running program to show its window. Its channel
  // is looked for in each private folder of the user's where it may lie (the
  // runtime folder, /run/user/<user id>, the private temporary folder), as it
  // may have started with another environment. True when it answered within
  // timeoutMs.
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
  QString Folder;
  QString Other, RefusedPath, RefusedKind;
  int Held = -1; // the lock file's descriptor, flocked, while this process holds it
  std::unique_ptr<QLocalServer> Server;
  std::function<void()> OnShow;
};
