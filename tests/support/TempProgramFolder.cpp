/*
 * Builds a throwaway program folder for a test under a temporary root and points the XDG config
 * and data homes into it, putting the previous values back when destroyed. The shipped data, found
 * through an environment variable, is copied in whole or in named parts. Valid records whether
 * every step so far succeeded, and each later step checks it. InstallForWindow adds a copy of the
 * library and registers the folder in the key store so a window can start from it.
 */
#include "support/TempProgramFolder.h"
#include "platform/KeyStore.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {
// A copy for a test: no sync of each file (QFile::copy syncs every one, which
// took most of each window test's time); the folder is thrown away afterwards.
bool CopyFile(const QString &from, const QString &to) {
  // The error_code overload does not throw; with default options a target that already exists is
  // reported as an error, so it fails.
  std::error_code error;
  return std::filesystem::copy_file(QFile::encodeName(from).constData(),
                                    QFile::encodeName(to).constData(), error) &&
         !error;
}

bool CopyTree(const QString &from, const QString &to) {
  // Each file's parent is also made below, so the copy does not depend on the iterator's order.
  QDir().mkpath(to);
  QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString src = it.next();
    const QString rel = QDir(from).relativeFilePath(src);
    const QString dst = to + "/" + rel;
    if (it.fileInfo().isDir()) {
      if (!QDir().mkpath(dst))
        return false;
    } else {
      QDir().mkpath(QFileInfo(dst).path());
      if (!CopyFile(src, dst))
        return false;
      // Owner write is added so tests can rewrite the copies even when the shipped files are
      // read-only.
      QFile::setPermissions(dst, QFile::permissions(dst) | QFile::WriteOwner);
    }
  }
  return true;
}
} // namespace

QString TempProgramFolder::ShippedData() {
  const QByteArray env = qgetenv("VELTRANO_DATA_DIR");
  // An unset variable gives an empty path, which the constructors treat as a failure.
  return env.isEmpty() ? QString() : QString::fromLocal8Bit(env);
}

void TempProgramFolder::Prepare() {
  // Without a temporary root nothing is made and the environment is left untouched.
  if (!Root.isValid())
    return;
  Folder = Root.path() + "/program/";
  QDir().mkpath(Folder);
  QDir().mkpath(ConfigHome());
  QDir().mkpath(DataHome());
  // The old values are saved before being replaced; the destructor unsets a variable whose saved
  // value is null instead of setting it empty.
  OldConfig = qgetenv("XDG_CONFIG_HOME");
  OldData = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_CONFIG_HOME", ConfigHome().toLocal8Bit());
  qputenv("XDG_DATA_HOME", DataHome().toLocal8Bit());
  Valid = true;
}

TempProgramFolder::TempProgramFolder(bool copyData) {
  Prepare();
  if (Valid && copyData) {
    const QString shipped = ShippedData();
    // Without shipped data the folder is invalid, since the test asked for it.
    Valid = !shipped.isEmpty() && CopyTree(shipped, Folder);
  }
}

// Each part is a file or folder relative to the shipped data; copying stops at the first failure.
TempProgramFolder::TempProgramFolder(std::initializer_list<const char *> parts) {
  Prepare();
  const QString shipped = ShippedData();
  Valid = Valid && !shipped.isEmpty();
  for (const char *part : parts) {
    if (!Valid)
      break;
    const QString from = shipped + "/" + QString::fromUtf8(part);
    const QString to = Folder + QString::fromUtf8(part);
    if (QFileInfo(from).isDir()) {
      Valid = CopyTree(from, to);
    } else {
      QDir().mkpath(QFileInfo(to).path());
      Valid = CopyFile(from, to);
      QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
    }
  }
}

TempProgramFolder::~TempProgramFolder() {
  // The shipped folder is cleared so a later test does not find this one's path.
  SetShippedFolder(QString());
  if (OldConfig.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", OldConfig);
  if (OldData.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", OldData);
}

bool TempProgramFolder::InstallForWindow() const {
  // Fails unless the folder is valid, the shipped path can be made and the library copy succeeds;
  // only then is the folder set and its path written.
  const QString library = qEnvironmentVariable("VELTRANO_BIN_DIR") + "/LUNAR_DX_32B.so";
  // A copy, not a link: tests spoil the library to see it refused.
  if (!Valid || !QDir().mkpath(ShippedPath()) ||
      !CopyFile(library, ShippedPath() + "LUNAR_DX_32B.so"))
    return false;
  SetShippedFolder(ShippedPath());
  return TKeyStore(TRegRoot::LocalMachine)
      .WriteString("Software\\Veltrano", "Path", ProgramPathValue(Folder));
}

bool TempProgramFolder::ShipData() const {
  // Copies all the shipped data into the shipped path, not the program folder.
  return Valid && !ShippedData().isEmpty() && CopyTree(ShippedData(), ShippedPath());
}
