#include "app/Logs.h"
#include "app/StartUpLogic.h"
#include "organiser/DiaryFiles.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/SettingsFile.h"
#include "platform/SingleInstance.h"
#include "support/AsOrdinaryUser.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"
#include "support/WaitFor.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The built program, started headless in a fresh program folder whose key store,
// data folder and runtime folder all lie in the test's temporary folder.
class ProcessTest : public ::testing::Test {
protected:
  ProcessTest() {
    Runtime = Folder.ConfigHome() + "/../runtime";
    QDir().mkpath(Runtime);
    Runtime = QDir(Runtime).canonicalPath();
    QFile::setPermissions(Runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TKeyStore(TRegRoot::LocalMachine)
        .WriteString("Software\\Veltrano", "Path", Folder.Path() + "veltrano");
    Env = QProcessEnvironment::systemEnvironment();
    Env.insert("XDG_RUNTIME_DIR", Runtime);
    Env.insert("QT_QPA_PLATFORM", "offscreen");
    Env.insert("VELTRANO_TEST_DIALOGS", "stderr");
    Env.insert("VELTRANO_TEST_SHOW_MARKER", Marker());
  }
  ~ProcessTest() override {
    for (QProcess *p : Started) {
      p->kill();
      p->waitForFinished(5000);
      delete p;
    }
  }
  static QString Program() { return qEnvironmentVariable("VELTRANO_BIN_DIR") + "/veltrano"; }
  QString Marker() const { return Folder.Path() + "shown.txt"; }
  // The lock lies in the program folder it guards.
  QString LockFile() const { return Folder.Path() + ".veltrano.lock"; }
  // Whether the running program listens in the runtime folder.
  bool Listening() const {
    return !QDir(Runtime).entryList({"veltrano-*"}, QDir::System | QDir::AllEntries).isEmpty();
  }
  // A temporary folder of the test's own, for the starts that have no runtime folder.
  QString Temporary() const {
    const QString folder = Folder.ConfigHome() + "/../tmp";
    QDir().mkpath(folder);
    return QDir(folder).canonicalPath();
  }

  // The built program with a shipped folder of the test's own beside it, which a
  // test may take files from.
  bool ShipProgram() const {
    const QString bin = qEnvironmentVariable("VELTRANO_BIN_DIR") + "/";
    return Folder.ShipData() && QFile::copy(bin + "veltrano", Folder.ShippedPath() + "veltrano") &&
           QFile::copy(bin + "LUNAR_DX_32B.so", Folder.ShippedPath() + "LUNAR_DX_32B.so");
  }

  QProcess *Start(const QString &program = Program()) {
    auto *p = new QProcess;
    p->setProcessEnvironment(Env);
    p->start(program, {});
    Started.push_back(p);
    return p;
  }

  // Another account's folders (home, key store, runtime and temporary
  // folders), its key store's "Path" naming the test's program folder, and the
  // environment of its starts. Only root can make them.
  QProcessEnvironment AccountEnvironment(uid_t uid) const {
    const QString root = QDir(Folder.Path() + "..").canonicalPath();
    ::chmod(QFile::encodeName(root).constData(), 0755);
    const QString home = root + "/account-" + QString::number(uid);
    for (const char *sub : {"/config/Veltrano", "/runtime", "/tmp", "/share"})
      QDir().mkpath(home + sub);
    TKeyStore(home + "/config/Veltrano/HKLM.json")
        .WriteString("Software\\Veltrano", "Path", Folder.Path() + "veltrano");
    GiveTo(home, uid);
    ::chmod(QFile::encodeName(home + "/runtime").constData(), 0700);
    QProcessEnvironment env = Env;
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/share");
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    env.insert("TMPDIR", home + "/tmp");
    return env;
  }
  // The built program started as another account.
  QProcess *StartAs(uid_t uid, const QProcessEnvironment &env) {
    auto *p = new QProcess;
    p->setProcessEnvironment(env);
    p->start("setpriv", {QString("--reuid=%1").arg(uid), QString("--regid=%1").arg(uid),
                         "--clear-groups", Program()});
    Started.push_back(p);
    return p;
  }
  // Gives a folder and everything in it to the account.
  static void GiveTo(const QString &folder, uid_t uid) {
    ::chown(QFile::encodeName(folder).constData(), uid, uid);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
      ::lchown(QFile::encodeName(it.next()).constData(), uid, uid);
  }
  // The channel's socket in a runtime folder, or empty.
  static QString ChannelIn(const QString &runtime) {
    const QStringList names =
        QDir(runtime).entryList({"veltrano-*"}, QDir::System | QDir::AllEntries);
    return names.isEmpty() ? QString() : runtime + "/" + names.first();
  }

  // An X display of the test's own on Xvfb, which takes the first free number and
  // names it: ":<number>", or empty when the server could not start.
  static QString StartDisplay(QProcess &server) {
    server.start(QStandardPaths::findExecutable("Xvfb"),
                 {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
    if (!server.waitForStarted())
      return QString();
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(30000))
      number += server.readAllStandardOutput();
    bool named = false;
    number.trimmed().toInt(&named);
    return named ? ":" + QString::fromLatin1(number.trimmed()) : QString();
  }
  // The program folder as a folder every account may write in, owned by a third
  // account (4244) with the sticky bit: no account may rename or remove another's
  // files there.
  void MakeTheFolderASharedStickyOne() {
    QDirIterator it(Folder.Path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString entry = it.next();
      ::chmod(QFile::encodeName(entry).constData(), QFileInfo(entry).isDir() ? 0777 : 0666);
    }
    ASSERT_EQ(::chown(QFile::encodeName(Folder.Path()).constData(), 4244, 4244), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Folder.Path()).constData(), 01777), 0);
  }
  // A start as account uid with env that runs its course: it ends, its window
  // made, and says nothing of a lock file. err gets its error output.
  void ExpectStartAs(uid_t uid, const QProcessEnvironment &env, QString &err) {
    QProcess *p = StartAs(uid, env);
    ASSERT_TRUE(p->waitForFinished(60000));
    err = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_TRUE(p->readAllStandardOutput().contains("created")) << err.toStdString();
    EXPECT_FALSE(err.contains("lock file")) << err.toStdString();
  }
  // Ends the display under the running program p and waits for p to end, as a
  // program ends when its display goes: normally, with exit code 1. err gets
  // p's error output.
  static void EndTheDisplayUnder(QProcess &server, QProcess &p, QString &err) {
    server.terminate();
    ASSERT_TRUE(server.waitForFinished(30000));
    ASSERT_TRUE(p.waitForFinished(60000)) << "still running after the display's end";
    err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
  }
  // Nothing of an ended program stays in the way: neither its lock nor its
  // channel `socket`, and another computer sharing the home starts.
  void ExpectNothingLeft(const QString &socket) {
    EXPECT_FALSE(QFileInfo::exists(LockFile()));
    EXPECT_FALSE(QFileInfo::exists(socket)) << socket.toStdString();
    EXPECT_TRUE(AnotherComputerStarts());
  }
  // Another computer sharing the home starts on the program folder: true when it
  // ran (its window made), not told that Veltrano runs elsewhere.
  ::testing::AssertionResult AnotherComputerStarts() {
    QProcessEnvironment here = Env;
    Env.insert("VELTRANO_TEST_MACHINE_ID", "0123456789abcdef0123456789abcdef");
    Env.insert("VELTRANO_TEST_HOST_NAME", "study-pc");
    Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
    QProcess *elsewhere = Start();
    Env = here;
    if (!elsewhere->waitForFinished(60000))
      return ::testing::AssertionFailure() << "the start elsewhere did not end";
    const QByteArray err = elsewhere->readAllStandardError();
    if (!elsewhere->readAllStandardOutput().contains("created") || err.contains("already running"))
      return ::testing::AssertionFailure() << err.toStdString();
    return ::testing::AssertionSuccess();
  }

  TempProgramFolder Folder;
  QString Runtime;
  QProcessEnvironment Env;
  std::vector<QProcess *> Started;
};

} // namespace

TEST_F(ProcessTest, SecondStartBringsTheFirstWindowForwardAndEnds) {
  ASSERT_TRUE(Folder.IsValid());
  QProcess *first = Start();
  ASSERT_TRUE(first->waitForStarted());
  ASSERT_TRUE(WaitFor([&] { return Listening(); })) << first->readAllStandardError().toStdString();

  QProcess *second = Start();
  ASSERT_TRUE(second->waitForFinished(20000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_FALSE(second->readAllStandardError().contains("already running"));
  EXPECT_EQ(ReadAll(Marker()), "shown\n");
  EXPECT_EQ(first->state(), QProcess::Running);
  EXPECT_EQ(TKeyStore(TRegRoot::LocalMachine).ReadString("Software\\Veltrano", "VISTA"),
            QString("0"));
}

TEST_F(ProcessTest, SecondStartWarnsWhenTheFirstDoesNotAnswer) {
  QLockFile held(LockFile()); // a running program that never listens
  ASSERT_TRUE(held.tryLock(0));
  QProcess *second = Start();
  ASSERT_TRUE(second->waitForFinished(20000));
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_TRUE(QString::fromLocal8Bit(second->readAllStandardError())
                  .contains("Veltrano is already running in your TaskBar!\n\nClick the Veltrano "
                            "icon in your TaskBar."));
}

// A lock file left half-written (the disk was full, or the machine went down as
// it was made) names no process: once it is a few seconds old nothing is making
// it any more, and the start takes it over instead of saying, for ever, that the
// program is already running.
TEST_F(ProcessTest, AHalfWrittenLockFileIsTakenOver) {
  ASSERT_TRUE(Folder.IsValid());
  Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  for (const QByteArray &left : {QByteArray(), QByteArray("12"), QByteArray("\n\n\n")}) {
    QFile lock(LockFile());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(left);
    lock.close();
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-60);
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(old, QFileDevice::FileModificationTime));
    lock.close();
    QProcess *p = Start();
    ASSERT_TRUE(p->waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_EQ(p->exitCode(), 0) << err.toStdString();
    EXPECT_FALSE(err.contains("already running")) << left.toStdString();
    EXPECT_FALSE(QFile::exists(LockFile())) << "the program's own lock goes with it";
  }
}

// A download is rare and every start is waited for: the download library is
// loaded by the first download, so the executable does not name it among the
// libraries it needs and a start to the first window does not map it.
TEST_F(ProcessTest, AStartDoesNotLoadTheDownloadLibrary) {
  ASSERT_TRUE(Folder.IsValid());
  const QString readelf = QStandardPaths::findExecutable("readelf");
  if (!readelf.isEmpty()) {
    QProcess dynamic;
    dynamic.start(readelf, {"-d", Program()});
    ASSERT_TRUE(dynamic.waitForFinished(30000));
    const QString needed = QString::fromLocal8Bit(dynamic.readAllStandardOutput());
    ASSERT_TRUE(needed.contains("(NEEDED)")) << needed.toStdString();
    EXPECT_FALSE(needed.contains("libcurl")) << needed.toStdString();
  }
  // A second start brings the window forward once the first runs its event
  // loop, its window made: the marker says so.
  QProcess *p = Start();
  ASSERT_TRUE(WaitFor([&] { return Listening(); })) << p->readAllStandardError().toStdString();
  QProcess *second = Start();
  ASSERT_TRUE(second->waitForFinished(20000));
  ASSERT_TRUE(WaitFor([&] { return ReadAll(Marker(), "") == "shown\n"; }))
      << p->readAllStandardError().toStdString();
  const QByteArray maps = ReadAll(QString("/proc/%1/maps").arg(p->processId()));
  ASSERT_TRUE(maps.contains("libQt6Core")) << "the maps of the running start were not read";
  QByteArrayList curl;
  for (const QByteArray &line : maps.split('\n'))
    if (line.contains("libcurl"))
      curl << line;
  EXPECT_TRUE(curl.isEmpty()) << curl.join('\n').toStdString();
}

// A start that is writing its lock file this moment (it holds it, and has not
// written it yet) is not pushed aside.
TEST_F(ProcessTest, ALockFileBeingWrittenIsLeftToItsMaker) {
  const int fd = ::open(QFile::encodeName(LockFile()).constData(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  QProcess *p = Start();
  const bool ended = p->waitForFinished(40000);
  ::close(fd);
  ASSERT_TRUE(ended);
  EXPECT_EQ(p->exitCode(), 0);
  EXPECT_TRUE(QString::fromLocal8Bit(p->readAllStandardError()).contains("already running"));
  EXPECT_TRUE(QFile::exists(LockFile()));
}

// A lock file that cannot be made at all is said as such, with its name, and
// the program does not start unguarded; it never claims another copy is running.
TEST_F(ProcessTest, ALockFileThatCannotBeMadeIsSaid) {
  // Nothing can be made in /proc, by root or anyone: a program folder there is
  // one the lock cannot go into.
  TKeyStore(TRegRoot::LocalMachine)
      .WriteString("Software\\Veltrano", "Path", "/proc/veltrano-test/veltrano");
  Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  QProcess *p = Start();
  ASSERT_TRUE(p->waitForFinished(60000));
  const QString err = QString::fromLocal8Bit(p->readAllStandardError());
  EXPECT_FALSE(err.contains("already running")) << err.toStdString();
  EXPECT_EQ(p->exitCode(), 1) << err.toStdString();
  EXPECT_TRUE(err.contains("Veltrano could not make its lock file, which keeps a second copy "
                           "from running:\n\n/proc/veltrano-test/.veltrano.lock"))
      << err.toStdString();
}

// The lock belongs to the program folder, not to the environment: a start
// without the runtime folder (after su, from ssh), or with one it may not write
// in, meets the lock of the program running on the same folder and does not run
// beside it. It brings that program's window forward where it finds its channel
// (a program started without a runtime folder listens in the private folder,
// which every start looks in), else it says that the program runs.
TEST_F(ProcessTest, OneProgramFolderRunsOnceWhateverTheRuntimeFolder) {
  ASSERT_TRUE(Folder.IsValid());
  Env.insert("TMPDIR", Temporary());
  const QString privateFolder = Temporary() + "/veltrano-" + QString::number(::getuid());
  struct TCase {
    const char *Name;
    QString First, Second; // XDG_RUNTIME_DIR of each start; empty: unset
    bool HandsOver;
  } cases[] = {
      {"first with a runtime folder, second without", Runtime, "", false},
      {"second with one it may not write in", Runtime, "/proc", false},
      {"first without, second with", "", Runtime, true},
  };
  const auto setRuntime = [this](const QString &runtime) {
    if (runtime.isEmpty())
      Env.remove("XDG_RUNTIME_DIR");
    else
      Env.insert("XDG_RUNTIME_DIR", runtime);
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    QFile::remove(Marker());
    setRuntime(c.First);
    QProcess *first = Start();
    ASSERT_TRUE(first->waitForStarted());
    const QString listensIn = c.First.isEmpty() ? privateFolder : Runtime;
    ASSERT_TRUE(WaitFor([&] {
      return !QDir(listensIn).entryList({"veltrano-*"}, QDir::System | QDir::AllEntries).isEmpty();
    })) << first->readAllStandardError().toStdString();
    setRuntime(c.Second);
    QProcess *second = Start();
    ASSERT_TRUE(second->waitForFinished(30000)) << "the second start runs beside the first";
    const QString err = QString::fromLocal8Bit(second->readAllStandardError());
    EXPECT_EQ(second->exitCode(), 0) << err.toStdString();
    const bool shown = ReadAll(Marker(), "") == "shown\n";
    if (c.HandsOver)
      EXPECT_TRUE(shown && !err.contains("already running")) << err.toStdString();
    else
      EXPECT_TRUE(shown || err.contains("Veltrano is already running in your TaskBar!"))
          << err.toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished(10000);
    // The next first start takes over the lock of the one killed here.
    QDir(listensIn).removeRecursively();
    QDir().mkpath(listensIn);
    QFile::setPermissions(listensIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

// Whatever lies at the lock's place, or at its companion's, is looked at
// without being opened: a start never hangs on it and never takes it for a
// running program. It is renamed aside, kept whole, and the program starts.
TEST_F(ProcessTest, WhatLiesAtTheLocksPlaceNeverHangsAStart) {
  ASSERT_TRUE(Folder.IsValid());
  Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  struct TCase {
    const char *Name;
    bool Companion; // at the companion's place, with a lock left by a program that died
    std::function<bool(const QString &)> Make;
  } cases[] = {
      {"named pipe", false,
       [](const QString &at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; }},
      {"1 GB file", false,
       [](const QString &at) {
         QFile f(at);
         return f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30);
       }},
      {"folder", false, [](const QString &at) { return QDir().mkpath(at + "/inside"); }},
      {"dangling link", false, [](const QString &at) { return QFile::link(at + "-nowhere", at); }},
      {"named pipe at the companion", true,
       [](const QString &at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; }},
      {"folder at the companion", true, [](const QString &at) { return QDir().mkpath(at); }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString at = LockFile() + (c.Companion ? ".rmlock" : "");
    // What an earlier case left, should it fail: a pipe there would block the next.
    for (const QString &left : {LockFile(), LockFile() + ".rmlock"}) {
      const QFileInfo info(left);
      if (info.isDir() && !info.isSymLink())
        QDir(left).removeRecursively();
      else
        ::unlink(QFile::encodeName(left).constData());
    }
    if (c.Companion) {
      // Left by a process that is gone: taking it over goes through the companion.
      QFile lock(LockFile());
      ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
      lock.write("999999999\nveltrano\n" + QSysInfo::machineHostName().toUtf8() + "\n" +
                 QSysInfo::machineUniqueId() + "\n");
    }
    ASSERT_TRUE(c.Make(at));
    QProcess *p = Start();
    ASSERT_TRUE(p->waitForFinished(30000)) << "the start hangs";
    const QString err = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_EQ(p->exitCode(), 0) << err.toStdString();
    EXPECT_FALSE(err.contains("already running")) << err.toStdString();
    const QStringList aside = QDir(Folder.Path())
                                  .entryList({QFileInfo(at).fileName() + ".set-aside-*"},
                                             QDir::AllEntries | QDir::Hidden | QDir::System);
    EXPECT_EQ(aside.size(), 1) << "kept under another name";
    for (const QString &name : aside) {
      QFileInfo kept(Folder.Path() + name);
      kept.setCaching(false);
      if (QByteArray(c.Name).contains("1 GB")) {
        EXPECT_EQ(kept.size(), qint64(1) << 30);
      }
      QFile::remove(kept.absoluteFilePath());
      QDir(kept.absoluteFilePath()).removeRecursively();
    }
    EXPECT_FALSE(QFileInfo::exists(LockFile())) << "the program's own lock goes with it";
  }
}

// What cannot be renamed aside is refused, naming the file and what it is, and
// the program does not start unguarded. A program folder whose full name leaves
// no room for the longer name is such a case, even for root.
TEST_F(ProcessTest, WhatCannotBeSetAsideIsRefusedWithItsName) {
  QString deep = Folder.Path() + "deep";
  const int room = 4095 - int(QByteArray(".veltrano.lock").size()) - 1;
  while (deep.size() < room - 20)
    deep += "/" + QString(qMin(200, room - 21 - int(deep.size())), QLatin1Char('d'));
  ASSERT_TRUE(QDir().mkpath(deep)) << deep.size();
  const QString lock = deep + "/.veltrano.lock";
  ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0) << lock.size();
  TKeyStore(TRegRoot::LocalMachine).WriteString("Software\\Veltrano", "Path", deep + "/veltrano");
  QProcess *p = Start();
  ASSERT_TRUE(p->waitForFinished(30000)) << "the start hangs";
  const QString err = QString::fromLocal8Bit(p->readAllStandardError());
  EXPECT_EQ(p->exitCode(), 1) << err.toStdString();
  EXPECT_TRUE(err.contains("lock file, which keeps a second copy from running, at\n\n" + lock +
                           "\n\nbut a named pipe lies there"))
      << err.toStdString();
  EXPECT_TRUE(err.contains("Delete or rename it")) << err.toStdString();
  EXPECT_FALSE(err.contains("already running")) << err.toStdString();
  QFileInfo pipe(lock);
  EXPECT_TRUE(pipe.exists());
}

// As an ordinary user: a lock file of the user's that the user may not read is
// no running program's, and is set aside; a program folder the user may not
// write in is said, with the lock file's name, and nothing starts unguarded.
TEST_F(ProcessTest, AsAnOrdinaryUserAnUnreadableLockOrAReadOnlyFolderIsSaid) {
  RUN_AS_AN_ORDINARY_USER();
  ASSERT_TRUE(Folder.IsValid());
  Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  {
    QFile lock(LockFile());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("1\nveltrano\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  }
  ASSERT_TRUE(QFile::setPermissions(LockFile(), {}));
  QProcess *p = Start();
  ASSERT_TRUE(p->waitForFinished(60000));
  QString err = QString::fromLocal8Bit(p->readAllStandardError());
  EXPECT_EQ(p->exitCode(), 0) << err.toStdString();
  EXPECT_FALSE(err.contains("already running")) << err.toStdString();
  EXPECT_EQ(QDir(Folder.Path())
                .entryList({".veltrano.lock.set-aside-*"}, QDir::Files | QDir::Hidden)
                .size(),
            1);

  const auto readOnly = QFile::ReadOwner | QFile::ExeOwner;
  ASSERT_TRUE(QFile::setPermissions(Folder.Path(), readOnly));
  p = Start();
  const bool ended = p->waitForFinished(60000);
  QFile::setPermissions(Folder.Path(), readOnly | QFile::WriteOwner);
  ASSERT_TRUE(ended);
  err = QString::fromLocal8Bit(p->readAllStandardError());
  EXPECT_EQ(p->exitCode(), 1) << err.toStdString();
  EXPECT_TRUE(err.contains("Veltrano could not make its lock file, which keeps a second copy "
                           "from running:\n\n" +
                           LockFile()))
      << err.toStdString();
}

// The show channel's private folder in the temporary folder has a name any
// account can take first: another account's folder there, with a named pipe
// in it, and a pipe at the name the lock once had, neither block nor hang the
// start; it runs without the channel and says so.
TEST_F(ProcessTest, AnotherAccountsFilesInTheTemporaryFolderCannotBlockAStart) {
  ASSERT_TRUE(Folder.IsValid());
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can make a folder of another account's here";
  const QString tmp = Temporary();
  const QString uid = QString::number(::getuid());
  const QString taken = tmp + "/veltrano-" + uid;
  ASSERT_TRUE(QDir().mkpath(taken));
  ASSERT_EQ(::mkfifo(QFile::encodeName(taken + "/pipe").constData(), 0666), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(tmp + "/QZ2002-" + uid + ".lock").constData(), 0666), 0);
  ASSERT_EQ(::chown(QFile::encodeName(taken).constData(), 4242, 4242), 0);
  Env.insert("TMPDIR", tmp);
  Env.remove("XDG_RUNTIME_DIR");
  Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  QProcess *p = Start();
  ASSERT_TRUE(p->waitForFinished(30000)) << "the start hangs";
  const QString err = QString::fromLocal8Bit(p->readAllStandardError());
  EXPECT_EQ(p->exitCode(), 0) << err.toStdString();
  EXPECT_TRUE(err.contains("Veltrano runs without its show channel")) << err.toStdString();
  EXPECT_TRUE(err.contains(taken + ": another account owns it")) << err.toStdString();
  EXPECT_FALSE(err.contains("already running")) << err.toStdString();
  const QByteArray log = ReadAll(Folder.FilePath("DIAGNOSTICS/QZERRLOG.TXT"), "");
  EXPECT_TRUE(log.contains("Runs without its show channel: ")) << log.toStdString();
  EXPECT_TRUE(log.contains(QFile::encodeName(taken) + ": another account owns it"))
      << log.toStdString();
}

// A lock written on another computer that shares the folder is that computer's
// to clear: it is said, with the computer's name and the lock file, and left
// byte for byte. The machine id tells computers apart; the host name only when
// the lock has none.
TEST_F(ProcessTest, ALockHeldOnAnotherComputerIsSaidAndLeft) {
  ASSERT_TRUE(Folder.IsValid());
  Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  const QByteArray id = QSysInfo::machineUniqueId();
  ASSERT_FALSE(id.isEmpty());
  struct TCase {
    const char *Name;
    QByteArray Text;
    const char *Other; // the computer named, or nullptr when the lock is this computer's
  } cases[] = {
      {"other host and machine id",
       "2345\nveltrano\nstudy-pc\n0123456789abcdef0123456789abcdef\n"
       "11111111-2222-3333-4444-555555555555\n",
       "study-pc"},
      {"other host, no machine id", "2345\nveltrano\nstudy-pc\n", "study-pc"},
      {"this machine id under another host name", "999999999\nveltrano\nrenamed\n" + id + "\n",
       nullptr},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    {
      QFile lock(LockFile());
      ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
      lock.write(c.Text);
    }
    QProcess *p = Start();
    ASSERT_TRUE(p->waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_EQ(p->exitCode(), 0) << err.toStdString();
    EXPECT_FALSE(err.contains("already running in your TaskBar")) << err.toStdString();
    if (c.Other) {
      EXPECT_TRUE(
          err.contains(QString("Veltrano is already running on the computer \"%1\"").arg(c.Other)))
          << err.toStdString();
      EXPECT_TRUE(err.contains("\n\n" + LockFile() + "\n\n")) << err.toStdString();
      EXPECT_TRUE(err.contains("delete that file")) << err.toStdString();
      EXPECT_EQ(ReadAll(LockFile()), c.Text);
      EXPECT_FALSE(p->readAllStandardOutput().contains("created")) << "it ran";
    } else {
      EXPECT_FALSE(err.contains("on the computer")) << err.toStdString();
      EXPECT_FALSE(QFile::exists(LockFile())) << "taken over, then removed at the end";
    }
  }
}

// Two starts that find the same half-written lock: the one paused between its
// look and its take-over comes back to a lock the other has taken, and asks that
// one to show itself. Exactly one runs.
TEST_F(ProcessTest, TwoStartsTakingOverOneHalfWrittenLockRunOnce) {
  ASSERT_TRUE(Folder.IsValid());
  {
    QFile lock(LockFile());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("12");
    lock.close();
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60),
                                 QFileDevice::FileModificationTime));
  }
  const QString pause = Folder.Path() + "pause.txt";
  QProcessEnvironment plain = Env;
  Env.insert("VELTRANO_TEST_LOCK_PAUSE", pause);
  QProcess *paused = Start();
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(pause); }))
      << paused->readAllStandardError().toStdString();
  Env = plain;
  QProcess *other = Start();
  ASSERT_TRUE(other->waitForStarted());
  ASSERT_TRUE(WaitFor([&] { return Listening() || other->state() != QProcess::Running; }));
  ASSERT_TRUE(QFile::remove(pause));
  ASSERT_TRUE(paused->waitForFinished(30000)) << "both run";
  const QString err = QString::fromLocal8Bit(paused->readAllStandardError());
  EXPECT_EQ(paused->exitCode(), 0) << err.toStdString();
  EXPECT_EQ(other->state(), QProcess::Running) << other->readAllStandardError().toStdString();
  EXPECT_TRUE(WaitFor([&] { return ReadAll(Marker()) == "shown\n"; }));
}

// A file missing from the program folder comes back from the shipped one; only a
// file missing from both ends the start.
TEST_F(ProcessTest, MissingFileEndsTheProgramWithCodeOne) {
  ASSERT_TRUE(Folder.IsValid());
  ASSERT_TRUE(ShipProgram());
  ASSERT_TRUE(QFile::remove(Folder.FilePath("QZ2006.INI")));
  ASSERT_TRUE(QFile::remove(Folder.ShippedPath() + "QZ2006.INI"));
  QProcess *p = Start(Folder.ShippedPath() + "veltrano");
  ASSERT_TRUE(p->waitForFinished(20000));
  EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p->exitCode(), 1);
  const QString name = Folder.Path() + "QZ2006.INI";
  const QString err = QString::fromLocal8Bit(p->readAllStandardError());
  EXPECT_TRUE(
      err.contains("Veltrano file missing! \n\n" + name + "\n\nPlease re-install Veltrano."))
      << err.toStdString();
  const QByteArray log = ReadAll(Folder.FilePath("DIAGNOSTICS/QZERRLOG.TXT"));
  EXPECT_TRUE(log.startsWith("Last Program Termination: ")) << log.toStdString();
  EXPECT_TRUE(log.endsWith(", " + name.toUtf8() + "\r\n")) << log.toStdString();
}

// The real default: no "Path", so the program runs on its per-user copy, made
// from the folder beside the executable on the first start and kept after.
TEST_F(ProcessTest, StartsOnThePerUserCopyAndCountsOnFromIt) {
  ASSERT_TRUE(TKeyStore(TRegRoot::LocalMachine).DeleteValue("Software\\Veltrano", "Path"));
  Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  const QString copy = Folder.DataHome() + "/Veltrano/";
  for (int start = 1; start <= 2; ++start) {
    QProcess *p = Start();
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    const QByteArray settings = ReadAll(copy + "QZ600.INI");
    EXPECT_TRUE(settings.contains("Times QZ Used: =" + QByteArray::number(start) + "\r\n"))
        << start << settings.toStdString();
  }
  EXPECT_TRUE(QFile::exists(copy + ".veltrano-manifest"));
  EXPECT_FALSE(QFile::exists(copy + "veltrano"));
  EXPECT_EQ(TKeyStore(TRegRoot::LocalMachine).ReadString("Software\\Veltrano", "Path").value_or(""),
            copy + "veltrano");
}

// The sound device and the desktop's file metadata are loaded when first needed:
// an ordinary start loads neither library before its window is made, while the
// first start, whose message plays a sound, loads the sound module for it.
TEST_F(ProcessTest, StartLoadsTheSoundModuleOnlyForASound) {
  ASSERT_TRUE(Folder.IsValid());
  Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  Env.insert("LD_DEBUG", "files");
  struct TCase {
    const char *Name;
    const char *StartCount;
    bool Sound;
  } cases[] = {{"first start", "0", true}, {"later start", "9", false}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TSettingsFile(Folder.FilePath("QZ600.INI"))
        .WriteString("Settings", "Times QZ Used: ", c.StartCount);
    QProcess *p = Start();
    ASSERT_TRUE(p->waitForFinished(60000));
    const QString loaded = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_EQ(p->exitCode(), 0) << loaded.toStdString();
    if (!loaded.contains("libQt6Core"))
      GTEST_SKIP() << "the dynamic loader does not report what it loads here";
    EXPECT_EQ(loaded.contains("veltrano-sound.so"), c.Sound);
    EXPECT_EQ(loaded.contains("libQt6Multimedia"), c.Sound);
    EXPECT_FALSE(loaded.contains("libgio-2.0"));
  }
}

namespace {
// The program's resident memory in kilobytes and its open descriptors.
qint64 ResidentKb(qint64 pid) {
  for (const QByteArray &line :
       ReadAll("/proc/" + QString::number(pid) + "/status", "").split('\n'))
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  return -1;
}
int Descriptors(qint64 pid) {
  return int(QDir("/proc/" + QString::number(pid) + "/fd")
                 .entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)
                 .size());
}
// A call to the channel that does not wait: -1 when it was not even queued.
int CallWithoutWaiting(const QString &name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray path = QFile::encodeName(name);
  std::memcpy(address.sun_path, path.constData(),
              std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 &&
      errno != EINPROGRESS) {
    ::close(fd);
    return -1;
  }
  return fd;
}
} // namespace

// A lock of another account's that an flock holds is that account's running
// program's: it is left byte for byte, the same file, and the start says which
// account runs Veltrano on the folder and ends. A lock of another account's that
// no flock holds, whose program is gone, is taken over as any stale lock is.
TEST_F(ProcessTest, AnotherAccountsLockIsLeftWhileItsProgramRuns) {
  ASSERT_TRUE(Folder.IsValid());
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can give a lock to another account";
  Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  const QByteArray text = "999999999\nveltrano\n" + QSysInfo::machineHostName().toUtf8() + "\n" +
                          QSysInfo::machineUniqueId() + "\n";
  for (const bool live : {true, false}) {
    SCOPED_TRACE(live ? "held" : "left by a program that is gone");
    {
      QFile lock(LockFile());
      ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
      lock.write(text);
    }
    const QByteArray name = QFile::encodeName(LockFile());
    ASSERT_EQ(::chown(name.constData(), 4242, 4242), 0);
    struct stat before;
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    const int held = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    if (live) {
      ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    }
    QProcess *p = Start();
    const bool ended = p->waitForFinished(60000);
    ::close(held);
    ASSERT_TRUE(ended);
    const QString err = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_EQ(p->exitCode(), 0) << err.toStdString();
    const bool ran = p->readAllStandardOutput().contains("created");
    if (live) {
      EXPECT_TRUE(err.contains("Veltrano is already running on this program folder under the "
                               "account \"4242\""))
          << err.toStdString();
      EXPECT_FALSE(err.contains("TaskBar")) << err.toStdString();
      EXPECT_FALSE(ran);
      struct stat after;
      ASSERT_EQ(::stat(name.constData(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_uid, 4242u);
      EXPECT_EQ(ReadAll(LockFile()), text);
      EXPECT_TRUE(
          QDir(Folder.Path())
              .entryList({".veltrano.lock.*"}, QDir::AllEntries | QDir::Hidden | QDir::System)
              .isEmpty())
          << "nothing set aside, nothing made";
    } else {
      EXPECT_TRUE(ran) << err.toStdString();
      EXPECT_FALSE(err.contains("already running")) << err.toStdString();
      EXPECT_FALSE(QFile::exists(LockFile())) << "taken over, then removed at the end";
    }
  }
}

// The same with a real program of another account's running on a folder the
// two accounts share: the start as root, with its own key store naming the
// same folder, does not run beside it and says under which account it runs.
TEST_F(ProcessTest, AnotherAccountsRunningProgramKeepsTheSharedFolder) {
  ASSERT_TRUE(Folder.IsValid());
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can start a program as another account";
  GiveTo(Folder.Path(), 4242);
  ASSERT_EQ(::chmod(QFile::encodeName(Folder.Path()).constData(), 02775), 0);
  const QProcessEnvironment other = AccountEnvironment(4242);
  QProcess *first = StartAs(4242, other);
  ASSERT_TRUE(first->waitForStarted());
  const QString runtime = other.value("XDG_RUNTIME_DIR");
  ASSERT_TRUE(WaitFor([&] { return !ChannelIn(runtime).isEmpty(); }, 60000))
      << first->readAllStandardError().toStdString();
  const QByteArray lock = ReadAll(LockFile());
  Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  QProcess *second = Start();
  ASSERT_TRUE(second->waitForFinished(60000));
  const QString err = QString::fromLocal8Bit(second->readAllStandardError());
  EXPECT_EQ(second->exitCode(), 0) << err.toStdString();
  EXPECT_TRUE(err.contains("under the account \"4242\"")) << err.toStdString();
  EXPECT_FALSE(second->readAllStandardOutput().contains("created")) << "it ran";
  EXPECT_EQ(ReadAll(LockFile()), lock);
  EXPECT_EQ(QFileInfo(LockFile()).ownerId(), 4242u);
  EXPECT_EQ(first->state(), QProcess::Running);
}

// Ended by a signal (a logout, a shutdown, a closed terminal, Ctrl+C), the
// program leaves neither its lock nor its channel's socket: a later start from
// another computer that shares the home runs, where a left lock would tell it
// that Veltrano still runs on this one.
TEST_F(ProcessTest, AnEndBySignalLeavesNoLockForAnotherComputer) {
  ASSERT_TRUE(Folder.IsValid());
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    QProcess *p = Start();
    ASSERT_TRUE(p->waitForStarted());
    ASSERT_TRUE(WaitFor([&] { return Listening(); }, 60000))
        << p->readAllStandardError().toStdString();
    const QString socket = ChannelIn(Runtime);
    // A window that came forward has been made, and serves the signals.
    QFile::remove(Marker());
    QProcess *ask = Start();
    ASSERT_TRUE(ask->waitForFinished(60000));
    ASSERT_TRUE(WaitFor([&] { return ReadAll(Marker(), "") == "shown\n"; }, 60000));
    ASSERT_EQ(::kill(pid_t(p->processId()), signal), 0);
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    ExpectNothingLeft(socket);
    // The other computer's start, ended, leaves none either.
    EXPECT_FALSE(QFileInfo::exists(LockFile()));
  }
}

// The display's end (the X server stops under the program: a session without a
// session manager logs out, or the display server fails) used to end the
// program inside the toolkit, which says "The X11 connection broke" and exits:
// the diary text just typed was lost, no line was logged, and the lock and the
// channel's socket stayed, so a start from another computer sharing the home
// was told Veltrano still ran on this one. The end now runs the program's own
// tear-down, with no box shown: the text is saved, or kept in a rescue file when
// the disk is full, one line says how the program ended, and the lock and the
// socket go.
TEST_F(ProcessTest, TheDisplaysEndKeepsTheTypedTextAndLeavesNoLock) {
  ASSERT_TRUE(Folder.IsValid());
  if (QStandardPaths::findExecutable("Xvfb").isEmpty())
    GTEST_SKIP() << "no Xvfb to end under the program";
  const struct {
    const char *Name;
    bool DiskFull; // when the display ends: the diary's year file cannot be written
  } rows[] = {{"the save works", false}, {"the disk is full", true}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.Name);
    QProcess server;
    const QString display = StartDisplay(server);
    ASSERT_FALSE(display.isEmpty()) << server.readAllStandardError().toStdString();

    const QString typed = QString("typed as the display went, ") + row.Name;
    QProcessEnvironment env = Env;
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display);
    env.insert("TZ", "UTC");
    env.insert("VELTRANO_TEST_DIARY_KEYS", typed);
    const QString logPath = ResolvePath(ErrorLogPath(Folder.Path()));
    const qsizetype logBefore = ReadAll(logPath, "").size();
    const int yearBefore = QDateTime::currentDateTimeUtc().date().year();
    auto *p = new QProcess;
    Started.push_back(p);
    p->setProcessEnvironment(env);
    // A write past the size limit fails instead of ending the program.
    p->setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_IGN); });
    p->start(Program(), {});
    ASSERT_TRUE(p->waitForStarted());
    QByteArray out;
    while (!out.contains("typed\n") && p->waitForReadyRead(60000))
      out += p->readAllStandardOutput();
    ASSERT_TRUE(out.contains("typed\n")) << p->readAllStandardError().toStdString();
    ASSERT_TRUE(Listening());
    const QString socket = ChannelIn(Runtime);
    if (row.DiskFull) {
      // Room for the log's line and the rescue file, not for the year file.
      const struct rlimit small = {600, 600};
      ASSERT_EQ(::prlimit(pid_t(p->processId()), RLIMIT_FSIZE, &small, nullptr), 0);
    }

    QString err;
    ASSERT_NO_FATAL_FAILURE(EndTheDisplayUnder(server, *p, err));

    QByteArray diary;
    for (int year = yearBefore; year <= QDateTime::currentDateTimeUtc().date().year(); ++year)
      diary += ReadAll(ResolvePath(Folder.Path() + DiaryYearFileName(year)), QByteArray());
    EXPECT_EQ(diary.contains(typed.toLatin1()), !row.DiskFull) << err.toStdString();
    const QString log = QString::fromLatin1(ReadAll(logPath, "").mid(logBefore));
    EXPECT_EQ(log.count("Ended "), 1) << log.toStdString();
    EXPECT_TRUE(log.startsWith("Ended as the display went away: ")) << log.toStdString();
    if (!row.DiskFull) {
      EXPECT_TRUE(log.endsWith(", diary changes saved\r\n")) << log.toStdString();
    } else {
      const QStringList rescued =
          QDir(ResolvePath(Folder.Path() + "DIAGNOSTICS")).entryList({"UNSAVED-*.TXT"});
      ASSERT_EQ(rescued.size(), 1) << err.toStdString();
      const QString rescue = ResolvePath(Folder.Path() + "DIAGNOSTICS\\" + rescued.first());
      EXPECT_TRUE(ReadAll(rescue).contains(typed.toLatin1()));
      EXPECT_TRUE(log.contains(", diary changes not saved (")) << log.toStdString();
      EXPECT_TRUE(log.endsWith("; the unsaved text is kept in " + QDir::toNativeSeparators(rescue) +
                               "\r\n"))
          << log.toStdString();
    }
    ExpectNothingLeft(socket);
  }
}

// The display's end while a box of the start waits for an answer (the first
// start's welcome, before the window is made): the start ends through the same
// tear-down, its line in the log carries the moment, and nothing is left behind.
TEST_F(ProcessTest, TheDisplaysEndDuringTheStartLeavesNoLock) {
  ASSERT_TRUE(Folder.IsValid());
  if (QStandardPaths::findExecutable("Xvfb").isEmpty())
    GTEST_SKIP() << "no Xvfb to end under the program";
  QProcess server;
  const QString display = StartDisplay(server);
  ASSERT_FALSE(display.isEmpty()) << server.readAllStandardError().toStdString();
  QProcessEnvironment boxes = Env;
  boxes.remove("VELTRANO_TEST_DIALOGS"); // the boxes are shown and wait
  boxes.insert("QT_QPA_PLATFORM", "xcb");
  boxes.insert("DISPLAY", display);
  auto *p = new QProcess;
  Started.push_back(p);
  p->setProcessEnvironment(boxes);
  p->start(Program(), {});
  ASSERT_TRUE(p->waitForStarted());
  ASSERT_TRUE(WaitFor([&] { return Listening(); }, 60000))
      << p->readAllStandardError().toStdString();
  const QString socket = ChannelIn(Runtime);
  // A second start is answered only from an event loop: the box's, here.
  QProcess *ask = Start();
  ASSERT_TRUE(ask->waitForFinished(60000));
  ASSERT_TRUE(WaitFor([&] { return ReadAll(Marker(), "") == "shown\n"; }, 60000));

  QString err;
  ASSERT_NO_FATAL_FAILURE(EndTheDisplayUnder(server, *p, err));
  const QString log = QString::fromLatin1(ReadAll(ResolvePath(ErrorLogPath(Folder.Path())), ""));
  EXPECT_EQ(log.count("Ended "), 1) << log.toStdString();
  EXPECT_TRUE(log.contains(QRegularExpression(
      "^Ended as the display went away: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d, during the "
      "start, before anything could be typed\r\n$")))
      << log.toStdString();
  ExpectNothingLeft(socket);
}

// Two accounts share a sticky folder that a third owns, where no account may
// rename or remove another's files. A start refused while the other runs
// leaves nothing behind that stops a later start: after the other ends, each
// account starts in turn.
TEST_F(ProcessTest, InASharedStickyFolderEachAccountStartsAfterTheOthersEnd) {
  ASSERT_TRUE(Folder.IsValid());
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can start programs as other accounts";
  ASSERT_NO_FATAL_FAILURE(MakeTheFolderASharedStickyOne());
  const QProcessEnvironment a = AccountEnvironment(4242);
  QProcessEnvironment b = AccountEnvironment(4243);
  b.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  QProcessEnvironment aOnce = a;
  aOnce.insert("VELTRANO_EXIT_AFTER_CREATION", "1");

  QProcess *running = StartAs(4242, a);
  ASSERT_TRUE(running->waitForStarted());
  ASSERT_TRUE(WaitFor([&] { return !ChannelIn(a.value("XDG_RUNTIME_DIR")).isEmpty(); }, 60000))
      << running->readAllStandardError().toStdString();
  QProcess *refused = StartAs(4243, b);
  ASSERT_TRUE(refused->waitForFinished(60000));
  QString err = QString::fromLocal8Bit(refused->readAllStandardError());
  EXPECT_EQ(refused->exitCode(), 0) << err.toStdString();
  EXPECT_TRUE(err.contains("under the account \"4242\"")) << err.toStdString();
  EXPECT_EQ(running->state(), QProcess::Running);
  // Its window, once it came forward, has been made and serves the signal.
  QFile::remove(Marker());
  QProcess *ask = StartAs(4242, a);
  ASSERT_TRUE(ask->waitForFinished(60000));
  ASSERT_TRUE(WaitFor([&] { return ReadAll(Marker(), "") == "shown\n"; }, 60000));
  ASSERT_EQ(::kill(pid_t(running->processId()), SIGTERM), 0);
  ASSERT_TRUE(running->waitForFinished(60000));
  EXPECT_EQ(running->exitStatus(), QProcess::NormalExit);

  for (const auto &[uid, env] : {std::pair{4243, b}, std::pair{4242, aOnce}}) {
    SCOPED_TRACE(uid);
    ASSERT_NO_FATAL_FAILURE(ExpectStartAs(uid_t(uid), env, err));
    EXPECT_FALSE(err.contains("already running")) << err.toStdString();
  }
}

// The show channel is only the user's, yet a call that never ends its line or
// never says anything must not grow the program or use up its descriptors:
// what a call may say and how many calls are kept are bounded, and a second
// start is still heard.
TEST_F(ProcessTest, TheShowChannelStaysBoundedAndStillAnswers) {
  ASSERT_TRUE(Folder.IsValid());
  QProcess *first = Start();
  ASSERT_TRUE(first->waitForStarted());
  ASSERT_TRUE(WaitFor([&] { return Listening(); }, 60000))
      << first->readAllStandardError().toStdString();
  const QString channel = ChannelIn(Runtime);
  const qint64 pid = first->processId();
  // Measured once the window is made (it came forward), so that only the calls
  // can add to it.
  QProcess *ask = Start();
  ASSERT_TRUE(ask->waitForFinished(60000));
  ASSERT_TRUE(WaitFor([&] { return ReadAll(Marker(), "") == "shown\n"; }, 60000));
  QFile::remove(Marker());
  QThread::msleep(1000);
  const qint64 residentBefore = ResidentKb(pid);
  const int descriptorsBefore = Descriptors(pid);

  // Many calls that say nothing.
  std::vector<int> calls;
  for (int i = 0; i < 300; ++i) {
    const int fd = CallWithoutWaiting(channel);
    if (fd >= 0)
      calls.push_back(fd);
    if (i % 40 == 39)
      QThread::msleep(100); // lets the program take them
  }
  // One call that never ends its line: 64 MB, sent as long as the program reads.
  int talker = -1;
  ASSERT_TRUE(WaitFor([&] { return (talker = CallWithoutWaiting(channel)) >= 0; }));
  const QByteArray chunk(1 << 16, 'x');
  qint64 sent = 0;
  QElapsedTimer sending;
  sending.start();
  while (sent < (qint64(64) << 20) && sending.elapsed() < 20000) {
    pollfd ready{talker, POLLOUT, 0};
    if (::poll(&ready, 1, 500) <= 0)
      continue;
    const ssize_t n = ::send(talker, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL);
    if (n < 0 && errno != EAGAIN && errno != EINTR)
      break; // the program dropped the call
    if (n > 0)
      sent += n;
  }
  QThread::msleep(500);
  const qint64 residentAfter = ResidentKb(pid);
  const int descriptorsAfter = Descriptors(pid);
  EXPECT_LT(residentAfter - residentBefore, 32 * 1024)
      << "kB more after " << sent << " bytes without a line end";
  EXPECT_LT(descriptorsAfter - descriptorsBefore, 50) << "descriptors after 300 idle calls";

  QProcess *second = Start();
  ASSERT_TRUE(second->waitForFinished(30000));
  const QString err = QString::fromLocal8Bit(second->readAllStandardError());
  EXPECT_EQ(second->exitCode(), 0) << err.toStdString();
  EXPECT_FALSE(err.contains("already running")) << err.toStdString();
  EXPECT_EQ(ReadAll(Marker(), ""), "shown\n");
  EXPECT_EQ(first->state(), QProcess::Running);
  for (const int fd : calls)
    ::close(fd);
  ::close(talker);
}

// Another account's program was killed in a sticky folder that a third account
// owns: its lock stays, and no other account may remove it there. A start of
// another account is told who can (that account, whose next start clears it,
// or an administrator), not to delete it itself; once that account has started
// and ended, the other starts.
TEST_F(ProcessTest, ALockAnotherAccountLeftInAStickyFolderNamesWhoCanDeleteIt) {
  ASSERT_TRUE(Folder.IsValid());
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can start programs as other accounts";
  ASSERT_NO_FATAL_FAILURE(MakeTheFolderASharedStickyOne());
  const QByteArray left = "999999999\nveltrano\n" + QSysInfo::machineHostName().toUtf8() + "\n" +
                          QSysInfo::machineUniqueId() + "\n";
  {
    QFile lock(LockFile());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(left);
  }
  const QByteArray name = QFile::encodeName(LockFile());
  ASSERT_EQ(::chown(name.constData(), 4242, 4242), 0);
  ASSERT_EQ(::chmod(name.constData(), 0644), 0);
  QProcessEnvironment a = AccountEnvironment(4242), b = AccountEnvironment(4243);
  a.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  b.insert("VELTRANO_EXIT_AFTER_CREATION", "1");

  QProcess *refused = StartAs(4243, b);
  ASSERT_TRUE(refused->waitForFinished(60000));
  QString err = QString::fromLocal8Bit(refused->readAllStandardError());
  EXPECT_FALSE(refused->readAllStandardOutput().contains("created")) << err.toStdString();
  EXPECT_TRUE(err.contains("Start Veltrano once under the account \"4242\"")) << err.toStdString();
  EXPECT_TRUE(err.contains("an administrator")) << err.toStdString();
  EXPECT_FALSE(err.contains("Delete or rename")) << err.toStdString();
  EXPECT_EQ(ReadAll(LockFile()), left);

  for (const auto &[uid, env] : {std::pair{4242, a}, std::pair{4243, b}}) {
    SCOPED_TRACE(uid);
    ASSERT_NO_FATAL_FAILURE(ExpectStartAs(uid_t(uid), env, err));
    EXPECT_FALSE(QFileInfo::exists(LockFile()));
  }
}

// Ctrl+C or a logout's SIGTERM to a second start that waits (for the running
// program's answer, or for another start's take-over of the lock) ends it at
// once, as a signal ends a start: it neither says afterwards that Veltrano is
// already running nor that the lock could not be made. The waits would last
// 10 and 40 seconds; what proves the signal cut them is the start's own word
// that the signal ended it.
TEST_F(ProcessTest, ASignalEndsASecondStartThatWaits) {
  ASSERT_TRUE(Folder.IsValid());
  const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime));
  const QString channel = TSingleInstance::ChannelName(Folder.Path());
  if (savedRuntime.isNull())
    qunsetenv("XDG_RUNTIME_DIR");
  else
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
  ASSERT_TRUE(channel.startsWith(Runtime)) << channel.toStdString();
  struct TCase {
    const char *Name;
    int Signal;
    bool ForTheAnswer; // else for the take-over's guard
  } cases[] = {
      {"waiting for the answer, SIGTERM", SIGTERM, true},
      {"waiting for the take-over's guard, SIGINT", SIGINT, false},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    QFile::remove(LockFile());
    const QString pause = Folder.Path() + "pause.txt";
    QProcessEnvironment plain = Env;
    int listening = -1, folderFd = -1, companionFd = -1;
    std::unique_ptr<QLockFile> running;
    if (c.ForTheAnswer) {
      // A running program whose channel takes the call and never answers.
      running = std::make_unique<QLockFile>(LockFile());
      ASSERT_TRUE(running->tryLock(0));
      listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const QByteArray path = QFile::encodeName(channel);
      std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
      ::unlink(path.constData());
      ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
      ASSERT_EQ(::listen(listening, 4), 0);
    } else {
      // A lock left by a program that is gone, and another take-over of it
      // that holds the guard.
      QFile lock(LockFile());
      ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
      lock.write("999999999\nveltrano\n" + QSysInfo::machineHostName().toUtf8() + "\n" +
                 QSysInfo::machineUniqueId() + "\n");
      lock.close();
      folderFd = ::open(QFile::encodeName(Folder.Path()).constData(), O_RDONLY | O_CLOEXEC);
      companionFd = ::open(QFile::encodeName(LockFile() + ".rmlock").constData(),
                           O_RDWR | O_CREAT | O_CLOEXEC, 0644);
      ASSERT_EQ(::flock(folderFd, LOCK_EX | LOCK_NB), 0);
      ASSERT_EQ(::flock(companionFd, LOCK_EX | LOCK_NB), 0);
      Env.insert("VELTRANO_TEST_LOCK_PAUSE", pause);
    }
    QProcess *second = Start();
    Env = plain;
    ASSERT_TRUE(second->waitForStarted());
    if (c.ForTheAnswer) {
      // Its call waits in the channel's queue: it waits for the answer.
      pollfd called{listening, POLLIN, 0};
      ASSERT_EQ(::poll(&called, 1, 30000), 1);
    } else {
      // Past its look, on its way to the guard.
      ASSERT_TRUE(WaitFor([&] { return QFile::exists(pause); }));
      ASSERT_TRUE(QFile::remove(pause));
    }
    ASSERT_EQ(::kill(pid_t(second->processId()), c.Signal), 0);
    const bool ended = second->waitForFinished(60000);
    for (const int fd : {listening, folderFd, companionFd})
      if (fd >= 0)
        ::close(fd);
    running.reset();
    ASSERT_TRUE(ended);
    const QString err = QString::fromLocal8Bit(second->readAllStandardError());
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains(c.Signal == SIGTERM ? "Ended by SIGTERM" : "Ended by SIGINT"))
        << err.toStdString();
    EXPECT_FALSE(err.contains("already running")) << err.toStdString();
    EXPECT_FALSE(err.contains("could not make its lock file")) << err.toStdString();
  }
}

// Root started with a user's folders (sudo -E, su without "-"), say to set the
// clock, or with its own settings naming the user's program folder, after the
// user's program has ended: it must not make the user's files root's, or the
// user's next start could not save its settings. It refuses, naming the
// account, and changes nothing; the user's next start counts on.
TEST_F(ProcessTest, RootWithAUsersFoldersLeavesTheUsersFilesTheirs) {
  ASSERT_TRUE(Folder.IsValid());
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can start programs as other accounts";
  GiveTo(Folder.Path(), 4242);
  QProcessEnvironment user = AccountEnvironment(4242);
  user.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  const QString settings = Folder.Path() + "QZ600.INI";
  const auto count = [&] {
    for (const QByteArray &line : ReadAll(settings).split('\n'))
      if (line.startsWith("Times QZ Used: ="))
        return line.mid(16).trimmed().toInt();
    return -1;
  };
  QProcess *first = StartAs(4242, user);
  ASSERT_TRUE(first->waitForFinished(60000));
  ASSERT_TRUE(first->readAllStandardOutput().contains("created"))
      << first->readAllStandardError().toStdString();
  int counted = count();
  ASSERT_GT(counted, 0);

  QProcessEnvironment own = Env; // root's key store, whose "Path" names the user's folder
  own.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  const struct {
    const char *Name;
    QProcessEnvironment RootEnv;
  } cases[] = {{"with the user's folders", user}, {"naming the user's program folder", own}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    QProcessEnvironment saved = Env;
    Env = c.RootEnv;
    QProcess *root = Start();
    Env = saved;
    ASSERT_TRUE(root->waitForFinished(60000));
    QString err = QString::fromLocal8Bit(root->readAllStandardError());
    EXPECT_FALSE(root->readAllStandardOutput().contains("created")) << err.toStdString();
    EXPECT_EQ(root->exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("belong to the account \"4242\"")) << err.toStdString();
    EXPECT_EQ(count(), counted);
    for (const QString &folder :
         {user.value("XDG_CONFIG_HOME"), user.value("XDG_DATA_HOME"), Folder.Path()}) {
      QDirIterator files(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
      while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_EQ(QFileInfo(file).ownerId(), 4242u) << file.toStdString();
      }
    }

    QProcess *next = StartAs(4242, user);
    ASSERT_TRUE(next->waitForFinished(60000));
    err = QString::fromLocal8Bit(next->readAllStandardError());
    EXPECT_TRUE(next->readAllStandardOutput().contains("created")) << err.toStdString();
    EXPECT_FALSE(err.contains("Unable to write")) << err.toStdString();
    EXPECT_EQ(count(), counted + 1);
    counted = count();
  }
}
