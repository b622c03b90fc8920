/*
 * Lets a test that must face file permissions run as an ordinary user when the test binary runs as
 * root. RerunAsOrdinaryUser builds a private home owned by user and group 65534, with its own
 * runtime and temporary folders. It starts this same binary under setpriv as that user, filtered
 * to the current test and given the environment the process started with. It then turns the
 * child's exit status and output into this test's failure, skip or pass. The two helpers above it
 * supply that environment and the ownership changes.
 */
#include "support/AsOrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Both chown and setpriv use this one id, so the folders made here belong to the user the child
// runs as.
constexpr uid_t kNobody = 65534;

// The environment this process started with: a fixture may have pointed variables
// at its own folders since, which the other user could not write.
QProcessEnvironment StartEnvironment() {
  // /proc/self/environ keeps the environment as it was at exec, so variables set later by fixtures
  // do not show in it; its entries are NUL-separated.
  QProcessEnvironment env;
  QFile file(QStringLiteral("/proc/self/environ"));
  if (!file.open(QIODevice::ReadOnly))
    return QProcessEnvironment::systemEnvironment();
  for (const QByteArray &entry : file.readAll().split('\0')) {
    const qsizetype eq = entry.indexOf('=');
    // eq > 0 skips pieces with no '=' or with an empty name, such as the empty piece after the
    // final NUL.
    if (eq > 0)
      env.insert(QString::fromLocal8Bit(entry.left(eq)), QString::fromLocal8Bit(entry.mid(eq + 1)));
  }
  return env;
}

bool GiveToNobody(const QString &path) {
  // Changing a file's owner needs root, which the geteuid check in RerunAsOrdinaryUser has already
  // made sure of.
  return ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
}

} // namespace

bool RerunAsOrdinaryUser() {
  if (::geteuid() != 0)
    return false;
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  // "Suite.Test" becomes the child's --gtest_filter, so the child runs only this one test.
  const QString name = QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') +
                       QString::fromUtf8(test->name());
  const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
  if (setpriv.isEmpty()) {
    ADD_FAILURE() << "setpriv (util-linux) is needed to run this test as an ordinary user";
    // Returning true with the failure recorded makes the caller return instead of running the test
    // as root.
    return true;
  }
  // A home of the child's own, for whatever it keeps there, with its own runtime
  // and temporary folders: the caller's temporary folder may be one that the
  // user nobody cannot write.
  QTemporaryDir home;
  const QString runtime = home.path() + QStringLiteral("/runtime");
  const QString temporary = home.path() + QStringLiteral("/tmp");
  // Each folder is made, given to the user, then set to mode 0700, so only that user can use it.
  const auto ownedByNobody = [](const QString &folder) {
    return QDir().mkpath(folder) && GiveToNobody(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  // The home gets owner rwx plus read and search for others. QTemporaryDir removes it, with
  // whatever the child left, when home goes out of scope.
  if (!home.isValid() || !ownedByNobody(runtime) || !ownedByNobody(temporary) ||
      !QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther) ||
      !GiveToNobody(home.path())) {
    ADD_FAILURE() << "no home folder for the user nobody";
    return true;
  }
  QProcessEnvironment env = StartEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  env.insert(QStringLiteral("TMPDIR"), temporary);
  // With these unset, the XDG folders fall back to their defaults under the new HOME, not to
  // folders a fixture chose.
  for (const char *folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    env.remove(QString::fromLatin1(folder));
  QProcess child;
  child.setProcessEnvironment(env);
  child.setWorkingDirectory(home.path());
  child.setProcessChannelMode(QProcess::MergedChannels);
  // --reuid and --regid set both real and effective ids. --clear-groups drops root's supplementary
  // groups. /proc/self/exe names this very test binary.
  child.start(setpriv, {QStringLiteral("--reuid=%1").arg(kNobody),
                        QStringLiteral("--regid=%1").arg(kNobody), QStringLiteral("--clear-groups"),
                        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                        QStringLiteral("--gtest_filter=") + name});
  const bool finished = child.waitForFinished(240000);
  // A child still running after 240 s is killed so it cannot outlive the test.
  if (!finished)
    child.kill();
  const QString output = QString::fromLocal8Bit(child.readAll());
  if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    ADD_FAILURE() << "as the user nobody:\n" << output.toStdString();
  } else if (output.contains(QStringLiteral("[  SKIPPED ] 1 test"))) {
    // GTEST_SKIP expands to a plain return, which cannot appear in this bool function, so it runs
    // inside a lambda called at once; the skip is recorded and the function goes on to return
    // true.
    [&] { GTEST_SKIP() << "as the user nobody:\n" << output.toStdString(); }();
  } else if (!output.contains(QStringLiteral("[  PASSED  ] 1 test."))) {
    // A zero exit without the pass line means the filter matched no test, which would otherwise
    // look like a pass.
    ADD_FAILURE() << "the run as the user nobody ran no test:\n" << output.toStdString();
  }
  // True on every path from here: the verdict has been recorded in the parent.
  return true;
}
