#include "app/StartUpLogic.h"
#include "platform/KeyStore.h"
#include "platform/SettingsFile.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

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
  QString LockFile() const { return Runtime + "/QZ2002-" + QString::number(::getuid()) + ".lock"; }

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

  TempProgramFolder Folder;
  QString Runtime;
  QProcessEnvironment Env;
  std::vector<QProcess *> Started;
};

bool WaitFor(const std::function<bool()> &done, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms)
      return false;
    QThread::msleep(20);
  }
  return true;
}
} // namespace

TEST_F(ProcessTest, SecondStartBringsTheFirstWindowForwardAndEnds) {
  ASSERT_TRUE(Folder.IsValid());
  QProcess *first = Start();
  ASSERT_TRUE(first->waitForStarted());
  const QString socket = Runtime + "/QZ2002-" + QString::number(::getuid());
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(socket); }))
      << first->readAllStandardError().toStdString();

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

// A start that is writing its lock file this moment is not pushed aside: a fresh
// lock that names no process is still held.
TEST_F(ProcessTest, ALockFileBeingWrittenIsLeftToItsMaker) {
  QFile lock(LockFile());
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
  lock.close();
  QProcess *p = Start();
  ASSERT_TRUE(p->waitForFinished(20000));
  EXPECT_EQ(p->exitCode(), 0);
  EXPECT_TRUE(QString::fromLocal8Bit(p->readAllStandardError()).contains("already running"));
  EXPECT_TRUE(QFile::exists(LockFile()));
}

// A lock file that cannot be made at all is said as such, with its name, and
// the program does not start unguarded; it never claims another copy is running.
TEST_F(ProcessTest, ALockFileThatCannotBeMadeIsSaid) {
  // Nothing can be made in /proc, by root or anyone: a runtime folder there is
  // one the lock cannot go into. A user who may not write there at all has the
  // lock in the temporary folder instead, and the program starts.
  Env.insert("XDG_RUNTIME_DIR", "/proc");
  Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
  QProcess *p = Start();
  ASSERT_TRUE(p->waitForFinished(60000));
  const QString err = QString::fromLocal8Bit(p->readAllStandardError());
  EXPECT_FALSE(err.contains("already running")) << err.toStdString();
  if (QFileInfo(QStringLiteral("/proc")).isWritable()) {
    EXPECT_EQ(p->exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("Veltrano could not make its lock file, which keeps a second copy "
                             "from running:\n\n/proc/QZ2002-" +
                             QString::number(::getuid()) + ".lock"))
        << err.toStdString();
  } else {
    EXPECT_EQ(p->exitCode(), 0) << err.toStdString();
  }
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
