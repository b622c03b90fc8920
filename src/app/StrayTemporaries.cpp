#include "app/StrayTemporaries.h"

#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

QStringList WrittenFolders(const QString &programFolder) {
  QStringList folders{programFolder};
  for (const char *sub : {"Data", "DATA\\DIARIES", "DIAGNOSTICS", "Backups", "Backups\\INI",
                          "Backups\\Data", "On This Day"})
    folders << ResolvePath(programFolder + QString::fromLatin1(sub));
  // The day files lie one folder down, a folder per month.
  const QDir onThisDay(folders.last());
  for (const QString &month : onThisDay.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    folders << onThisDay.filePath(month);
  folders << ConfigFolder();
  // Named without WindowsFolder(), which would make and seed the folder.
  folders << ResolvePath(DataHomeFolder() + QStringLiteral("Windows\\QZ2003 BACKUP"));
  return folders;
}

int SweepWrittenFolders(const QString &programFolder) {
  int removed = 0;
  for (const QString &folder : WrittenFolders(programFolder))
    if (QFileInfo(folder).isDir())
      removed += SweepStrayTemporaries(folder);
  return removed;
}
