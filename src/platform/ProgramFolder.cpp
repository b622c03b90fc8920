#include "platform/ProgramFolder.h"

#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProcessEnd.h"
#include "platform/SingleInstance.h"
#include "platform/UserCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <thread>
#include <utility>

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
// The Windows folder's seed, when the program folder lies elsewhere.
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

QString ExecutableFolder() {
  return WithSlash(QFileInfo(ExecutablePath()).path());
}

QString ConfigFolder() {
  return EnvFolder("XDG_CONFIG_HOME", ".config") + QStringLiteral("Veltrano/");
}

QString DataHomeFolder() {
  return EnvFolder("XDG_DATA_HOME", ".local/share") + QStringLiteral("Veltrano/");
}

QString ProgramPathValue(const QString &programFolder) {
  return WithSlash(programFolder) + QFileInfo(ExecutablePath()).fileName();
}

namespace {
QString gShippedFolder;

// The same folder, however it is spelt; false when either does not exist.
bool SameFolder(const QString &a, const QString &b) {
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The folder "Path" names, however it is taken, or empty when it names none.
QString NamedPathFolder() {
  const auto path =
      TKeyStore(TRegRoot::LocalMachine).ReadString(kSoftwareKey, QStringLiteral("Path"));
  if (!path || path->isEmpty())
    return QString();
  const QString folder = FolderPart(*path);
  return folder.isEmpty() ? QString() : WithSlash(ResolvePath(folder));
}

// Whether the program may run on (and copy its files into) the folder: one that
// does not exist yet, is empty, or already holds a program folder (its main
// settings file QZ600.INI, in any spelling of the name, the manifest of a copy
// the program made, or the program's own layout, which is what is left when
// both were lost). Any other folder belongs to something else, and a first
// start would fill it with some six hundred files: a file that only shares a
// name with one of ours (a QZ2003.INI, a Data\SCHEMES.INI) is no sign of a
// program folder.
bool UsableProgramFolder(const QString &folder) {
  const QFileInfo info(folder);
  if (!info.exists())
    return !info.isSymLink(); // a dangling link leads somewhere not asked for
  if (!info.isDir())
    return false;
  // A program folder that lost one of its files is still one.
  for (const char *mark : {"QZ600.INI", kUserCopyManifest})
    if (QFileInfo(ResolvePath(folder + QString::fromLatin1(mark))).exists())
      return true;
  // The lock the start takes in the folder before anything else is no sign of use.
  return TSingleInstance::HoldsNothingButTheLock(folder) ||
         HoldsProgramLayout(ShippedFolder(), folder);
}

// The folder "Path" names, or empty when it names none the program may use. A
// "Path" that names the shipped folder (written by an earlier build that ran on
// it) would have the program write where a rebuild or an update replaces
// everything: it is passed over for the per-user copy, and so is a folder that
// is neither empty nor a program folder.
QString PathFolder() {
  const QString folder = NamedPathFolder();
  if (folder.isEmpty() || SameFolder(folder, ShippedFolder()) || !UsableProgramFolder(folder))
    return QString();
  return folder;
}
} // namespace

QString ShippedFolder() {
  return gShippedFolder.isEmpty() ? ExecutableFolder() : gShippedFolder;
}

void SetShippedFolder(const QString &folder) {
  gShippedFolder = folder.isEmpty() ? QString() : WithSlash(folder);
}

QString ComputeProgramFolder() {
  const QString folder = PathFolder();
  return folder.isEmpty() ? DataHomeFolder() : folder;
}

bool ProgramPathIsSet() {
  return !PathFolder().isEmpty();
}

QString RefusedProgramPath() {
  const QString folder = NamedPathFolder();
  if (folder.isEmpty() || SameFolder(folder, ShippedFolder()) || UsableProgramFolder(folder))
    return QString();
  return folder;
}

struct TEarlyProgramFolder::TWork {
  QString Shipped, Folder;
  std::thread Thread;
  TUserCopyResult Result;
  bool Done = false; // the thread made the copy to its end

  void Wait() {
    if (Thread.joinable())
      Thread.join();
  }
};

namespace {
// The copy begun early, until PrepareProgramFolder takes it.
std::shared_ptr<TEarlyProgramFolder::TWork> gEarly;
} // namespace

TEarlyProgramFolder::TEarlyProgramFolder() : Work(std::make_shared<TWork>()) {
  // Where to copy is settled here, on the main thread (the key store, the
  // executable's folder); the thread only copies.
  Work->Shipped = ShippedFolder();
  Work->Folder = ComputeProgramFolder();
  TWork *work = Work.get();
  Work->Thread = std::thread([work] {
    try {
      work->Result = UpdateUserCopy(work->Shipped, work->Folder);
      work->Done = true;
    } catch (...) {
      // PrepareProgramFolder makes the copy itself then.
    }
  });
  gEarly = Work;
  TearDownTicket = CurrentProcessEnd().AddTearDown([work] { work->Wait(); });
}

TEarlyProgramFolder::~TEarlyProgramFolder() {
  CurrentProcessEnd().RemoveTearDown(TearDownTicket);
  Work->Wait();
  if (gEarly == Work)
    gEarly.reset();
}

QString PrepareProgramFolder(QStringList *unwritten, TUserCopyResult *copied) {
  const QString folder = ComputeProgramFolder();
  TUserCopyResult result;
  const std::shared_ptr<TEarlyProgramFolder::TWork> early = std::exchange(gEarly, nullptr);
  if (early)
    early->Wait();
  if (early && early->Done && early->Folder == folder && early->Shipped == ShippedFolder())
    result = early->Result;
  else
    result = UpdateUserCopy(ShippedFolder(), folder);
  if (unwritten)
    *unwritten = result.Failed;
  if (copied)
    *copied = result;
  return folder;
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
