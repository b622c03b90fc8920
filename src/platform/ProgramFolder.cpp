#include "platform/ProgramFolder.h"

#include "platform/KeyStore.h"
#include "platform/PathResolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
QString WithSlash(QString s) {
  if (!s.endsWith(QLatin1Char('/')))
    s += QLatin1Char('/');
  return s;
}

QString EnvFolder(const char *name, const char *fallbackUnderHome) {
  const QString v = qEnvironmentVariable(name);
  if (!v.isEmpty())
    return WithSlash(v);
  return WithSlash(QDir::homePath() + QLatin1Char('/') + QLatin1String(fallbackUnderHome));
}

// Copies the files and folders under from into to, leaving files already there.
void CopyMissing(const QString &from, const QString &to) {
  QDir().mkpath(to);
  QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString src = it.next();
    const QString dst = to + QDir(from).relativeFilePath(src);
    if (it.fileInfo().isDir()) {
      QDir().mkpath(dst);
    } else if (!QFile::exists(dst)) {
      QDir().mkpath(QFileInfo(dst).path());
      QFile::copy(src, dst);
      QFile::setPermissions(dst, QFile::permissions(dst) | QFile::WriteOwner);
    }
  }
}

const QString kSoftwareKey = QStringLiteral("Software\\Veltrano");
} // namespace

QString ExecutablePath() {
  if (QCoreApplication::instance())
    return QCoreApplication::applicationFilePath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString ExecutableFolder() { return WithSlash(QFileInfo(ExecutablePath()).path()); }

QString ConfigFolder() { return EnvFolder("XDG_CONFIG_HOME", ".config") + QStringLiteral("Veltrano/"); }

QString DataHomeFolder() { return EnvFolder("XDG_DATA_HOME", ".local/share") + QStringLiteral("Veltrano/"); }

QString ProgramPathValue(const QString &programFolder) {
  return WithSlash(programFolder) + QFileInfo(ExecutablePath()).fileName();
}

QString ComputeProgramFolder() {
  const QString exeFolder = ExecutableFolder();
  return ComputeProgramFolder(exeFolder, QFileInfo(exeFolder).isWritable());
}

QString ComputeProgramFolder(const QString &executableFolder, bool executableFolderWritable) {
  TKeyStore store(TRegRoot::LocalMachine);
  const auto path = store.ReadString(kSoftwareKey, QStringLiteral("Path"));
  if (path && !path->isEmpty()) {
    const QString folder = FolderPart(*path);
    if (!folder.isEmpty())
      return ResolvePath(folder);
  }
  const QString exeFolder = WithSlash(executableFolder);
  if (executableFolderWritable)
    return exeFolder;
  const QString copy = DataHomeFolder();
  CopyMissing(exeFolder, copy);
  store.WriteString(kSoftwareKey, QStringLiteral("Path"), ProgramPathValue(copy));
  return copy;
}

QString WindowsFolder(const QString &programFolder) {
  const QString folder = DataHomeFolder() + QStringLiteral("Windows/");
  if (!QFileInfo::exists(folder)) {
    const QString shipped = ResolvePath(WithSlash(programFolder) + QStringLiteral("Windows/"));
    if (QFileInfo(shipped).isDir())
      CopyMissing(shipped, folder);
    else
      QDir().mkpath(folder);
  }
  return folder;
}
