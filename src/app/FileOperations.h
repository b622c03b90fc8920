#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The file operations of the "File Operations" window without the window: the
// backup stamp's texts, the copies each restore makes, the two backups and the
// dated data copy. Folders may be given Windows-style; every folder argument ends
// in a separator. Questions and messages go through the dialog seam.

namespace FileOps {

// The stamp written by a backup: "Wednesday, 5 March 2008" and "9:05:07".
QString StampDate(const QDateTime &now);
QString StampTime(const QDateTime &now);
// What a stamp without its keys reads as: "Wednesday, 05 March 2008", "09:05:07".
QString StampDefaultDate(const QDateTime &now);
QString StampDefaultTime(const QDateTime &now);

// The folder name of a day's data copy: "05_03_2008".
QString DataCopyFolderName(const QDate &day);

// The questions asked before a backup overwrites an earlier one or makes the first.
QString EarlierBackupQuestion(const QString &date, const QString &time);
QString NoBackupQuestion();

// The names of the factory events schemes 1..10 (7 to 10 empty).
QStringList FactorySchemeNames();

// One copy of the restores: a file pattern under the program folder into a folder
// of it (both relative, Windows-style).
struct TCopyStep {
  QString Source;
  QString Destination;
};
// "Restore All Preferences": the factory data files into "Data", then the factory
// settings files into the program folder.
std::vector<TCopyStep> RestoreAllPreferencesCopies();
// "Restore Original Event Schemes": the factory scheme files into "Data".
std::vector<TCopyStep> RestoreSchemesCopies();
// "Restore Locations": the two location lists, each over the one in "Data".
std::vector<TCopyStep> RestoreLocationsCopies();
// Runs every step in order, even after one failed; true when all succeeded.
bool RunCopies(const QString &programFolder, const std::vector<TCopyStep> &steps);

// The factory backup of the first start, which the start-up's restores copy
// back: the shipped folder's settings files into the program folder's
// "BACKUPS\INI", its "Data" folder into "BACKUPS" (the program folder's own
// files may be the user's). Written as one set (TBulkWriter: one sync, a marker
// last) marked by FactoryBackupMarker. True when every file was copied and the
// set is on disk.
bool MakeFactoryBackup(const QString &programFolder, const QString &shippedFolder);
QString FactoryBackupMarker(const QString &programFolder);
// A factory backup begun and never finished (the program was ended during it).
bool FactoryBackupUnfinished(const QString &programFolder);

// The hard-disk backup folder under the Windows folder (no trailing separator).
QString HardDiskBackupFolder(const QString &windowsFolder);

enum class TBackupResult { Done, Cancelled, Failed };

struct TBackupRun {
  QString ProgramFolder;
  QString WindowsFolder;
  QDateTime Now;
  bool AutoBackups = false; // "Automatic Backups": go on without asking
  // Runs after the stamp is written, before the success message, with the stamp's
  // date and time (the window closes and the status line shows them).
  std::function<void(const QString &date, const QString &time)> Stamped;
};

// "Backup Data to Hard Disk": the program's "Data" folder into the Windows
// folder's "QZ2003 BACKUP", the backup before it kept in its "Previous" folder.
// Asks first unless AutoBackups; shows the success or failure message. When the
// earlier backup cannot be kept, nothing is overwritten.
TBackupResult BackupDataToHardDisk(const TBackupRun &run);

// The caption of the folder dialog of the backup to a folder.
QString BackupFolderCaption();
// "Backup Data to Folder": the user picks a folder (the dialog seam's folder
// dialog) and the "Data" folder goes into its "QZ2003 BACKUP" folder, stamped
// there. Cancelling the folder dialog or the question does nothing.
TBackupResult BackupDataToFolder(const TBackupRun &run);

// The data copy: the hard-disk backup into ProgramFolder + "Data Copy\" + the
// day's folder. True when the copy succeeded.
bool CopyBackupToDataCopy(const QString &programFolder, const QString &windowsFolder,
                          const QDate &today);

} // namespace FileOps
