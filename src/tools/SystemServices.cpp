#include "tools/SystemServices.h"

#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

bool CopyOneFile(const QString &from, const QString &to) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly))
    return false;
  QSaveFile out(to);
  if (!out.open(QIODevice::WriteOnly))
    return false;
  char buffer[64 * 1024];
  for (;;) {
    const qint64 n = in.read(buffer, sizeof buffer);
    if (n < 0)
      return false;
    if (n == 0)
      break;
    if (out.write(buffer, n) != n)
      return false;
  }
  return out.commit();
}

bool CopyFolder(const QString &from, const QString &to) {
  if (!QDir().mkpath(to))
    return false;
  bool ok = true;
  const QDir source(from);
  for (const QFileInfo &entry :
       source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    const QString target = to + QLatin1Char('/') + entry.fileName();
    if (entry.isDir())
      ok = CopyFolder(entry.filePath(), target) && ok;
    else
      ok = CopyOneFile(entry.filePath(), target) && ok;
  }
  return ok;
}

} // namespace

bool CopyFilesToFolder(const QString &Source, const QString &Destination) {
  const QString destination = ResolvePath(Destination);
  if (!QFileInfo(destination).isDir())
    return false;
  const QString source = ResolvePath(Source);
  const QFileInfo sourceInfo(source);
  if (sourceInfo.isDir())
    return CopyFolder(source, QDir(destination).filePath(sourceInfo.fileName()));

  const QString pattern = sourceInfo.fileName();
  if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?'))) {
    if (!sourceInfo.isFile())
      return false;
    return CopyOneFile(source, QDir(destination).filePath(pattern));
  }
  const QDir folder(sourceInfo.path());
  if (!folder.exists())
    return false;
  const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                 QRegularExpression::CaseInsensitiveOption);
  bool ok = true;
  for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
    if (match.match(entry.fileName()).hasMatch())
      ok = CopyOneFile(entry.filePath(), QDir(destination).filePath(entry.fileName())) && ok;
  }
  return ok;
}

bool CdAutorunEnabled() {
  const TKeyStore user(TRegRoot::CurrentUser);
  const auto value = user.ReadValue(
      QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"),
      QStringLiteral("NoDriveTypeAutoRun"));
  quint32 bits = 0;
  if (value) {
    if (value->Type == TRegType::DWord)
      bits = value->Number;
    else if (value->Type == TRegType::Binary && !value->Data.isEmpty())
      bits = static_cast<quint8>(value->Data.at(0));
  }
  return (bits & 0x20) == 0;
}

bool ChangeDisplayMode(int, int, int) {
  return false;
}

QString WindowsDirectory(const QString &ProgramFolder) {
  return WindowsFolder(ProgramFolder);
}
