#include "app/FileOperations.h"

#include "platform/BulkWriter.h"
#include "platform/Dialogs.h"
#include "platform/PathResolver.h"
#include "platform/SettingsFile.h"
#include "tools/SystemServices.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace FileOps {
namespace {

// Day and month names are English whatever the desktop's language, as in every
// other date text of the program.
QString Format(const QDateTime &when, const char *format) {
  return QLocale::c().toString(when, QString::fromLatin1(format));
}

const QString kStampSection = QStringLiteral("Data Backup");
const QString kStampDate = QStringLiteral("Date: ");
const QString kStampTime = QStringLiteral("Time: ");

QString FailureText() {
  return QStringLiteral("Unable to backup data files - Please check for disk space.");
}

// Writes the stamp into folder's "DATA.INI" in one replacement of the file.
bool WriteStamp(const QString &folder, const QString &date, const QString &time) {
  TSettingsFile stamp(ResolvePath(folder + QStringLiteral("\\DATA.INI")));
  stamp.BeginUpdate();
  stamp.WriteString(kStampSection, kStampDate, date);
  stamp.WriteString(kStampSection, kStampTime, time);
  return stamp.EndUpdate();
}

// The question for a backup folder: its earlier stamp, or none. With none, the
// factory's empty stamp is put into the folder first.
QString QuestionFor(const TBackupRun &run, const QString &target, bool &earlier) {
  const QString stampFile = ResolvePath(target + QStringLiteral("\\DATA.INI"));
  earlier = QFileInfo(stampFile).isFile();
  if (earlier) {
    const TSettingsFile stamp(stampFile);
    return EarlierBackupQuestion(
        stamp.ReadString(kStampSection, kStampDate, StampDefaultDate(run.Now)),
        stamp.ReadString(kStampSection, kStampTime, StampDefaultTime(run.Now)));
  }
  CopyFilesToFolder(run.ProgramFolder + QStringLiteral("Backups\\INI\\DATA.INI"), target);
  return NoBackupQuestion();
}

// Copies the "Data" folder into target and stamps it; the success message is
// built by the caller from the stamp.
bool CopyAndStamp(const TBackupRun &run, const QString &target, QString &date, QString &time) {
  if (!CopyFilesToFolder(run.ProgramFolder + QStringLiteral("Data"), target))
    return false;
  date = StampDate(run.Now);
  time = StampTime(run.Now);
  return WriteStamp(target, date, time);
}

// Copies and stamps, then tells the user: the failure text, or `successPrefix`
// followed by the stamp's date and time.
TBackupResult CopyStampAndReport(const TBackupRun &run, const QString &target,
                                 const QString &successPrefix) {
  QString date, time;
  if (!CopyAndStamp(run, target, date, time)) {
    MessageDlg(FailureText(), TMsgKind::Error, TMsgButtons::Ok);
    return TBackupResult::Failed;
  }
  if (run.Stamped)
    run.Stamped(date, time);
  MessageDlg(successPrefix + date + QStringLiteral(" - ") + time, TMsgKind::Information,
             TMsgButtons::Ok);
  return TBackupResult::Done;
}

} // namespace

QString StampDate(const QDateTime &now) {
  return Format(now, "dddd, d MMMM yyyy");
}
QString StampTime(const QDateTime &now) {
  return Format(now, "H:mm:ss");
}
QString StampDefaultDate(const QDateTime &now) {
  return Format(now, "dddd, dd MMMM yyyy");
}
QString StampDefaultTime(const QDateTime &now) {
  return Format(now, "HH:mm:ss");
}

QString DataCopyFolderName(const QDate &day) {
  return QLocale::c().toString(day, QStringLiteral("dd_MM_yyyy"));
}

QString EarlierBackupQuestion(const QString &date, const QString &time) {
  return QStringLiteral("Last Veltrano backup on hard-disk: ") + date + QStringLiteral(" - ") +
         time + QStringLiteral("\r") +
         QStringLiteral("Click the OK button to overwrite this previous backup of your data.");
}

QString NoBackupQuestion() {
  return QStringLiteral(
      "No backup of Veltrano data found on hard-disk!\rClick the OK button to backup your "
      "Veltrano data.");
}

QStringList FactorySchemeNames() {
  return {QStringLiteral("Great Britain"),
          QStringLiteral("U.S.A."),
          QStringLiteral("Australasia"),
          QStringLiteral("Europe"),
          QStringLiteral("Canada"),
          QStringLiteral("World"),
          QString(),
          QString(),
          QString(),
          QString()};
}

std::vector<TCopyStep> RestoreAllPreferencesCopies() {
  return {{QStringLiteral("Backups\\Data\\*.txt"), QStringLiteral("Data")},
          {QStringLiteral("Backups\\Data\\*.ini"), QStringLiteral("Data")},
          {QStringLiteral("Backups\\Data\\*.dat"), QStringLiteral("Data")},
          {QStringLiteral("Backups\\INI\\*.ini"), QString()}};
}

std::vector<TCopyStep> RestoreSchemesCopies() {
  return {{QStringLiteral("Backups\\Data\\Scheme*.txt"), QStringLiteral("Data")},
          {QStringLiteral("Backups\\Data\\SCHEMES*.ini"), QStringLiteral("Data")}};
}

std::vector<TCopyStep> RestoreLocationsCopies() {
  return {{QStringLiteral("Backups\\Data\\Memorised Locations.TXT"), QStringLiteral("Data")},
          {QStringLiteral("Backups\\Data\\User Defined.TXT"), QStringLiteral("Data")}};
}

bool RunCopies(const QString &programFolder, const std::vector<TCopyStep> &steps) {
  bool ok = true;
  for (const TCopyStep &step : steps)
    ok = CopyFilesToFolder(programFolder + step.Source, programFolder + step.Destination) && ok;
  return ok;
}

QString FactoryBackupMarker(const QString &programFolder) {
  return ResolvePath(programFolder + QStringLiteral("BACKUPS\\.veltrano-set"));
}

bool FactoryBackupUnfinished(const QString &programFolder) {
  return TBulkWriter::Unfinished(FactoryBackupMarker(programFolder));
}

bool MakeFactoryBackup(const QString &programFolder, const QString &shippedFolder) {
  const QString backups = ResolvePath(programFolder + QStringLiteral("BACKUPS"));
  QDir().mkpath(backups);
  QDir().mkpath(ResolvePath(programFolder + QStringLiteral("BACKUPS\\INI")));
  const QString iniBackup = ResolvePath(programFolder + QStringLiteral("BACKUPS\\INI\\"));
  TBulkWriter set(FactoryBackupMarker(programFolder));
  set.Begin();
  // From the shipped folder, not the program folder: a first start may find the
  // user's own files there (put back from another machine), and a factory
  // restore must bring back the factory files, not those.
  bool ok = true;
  if (QFileInfo(iniBackup).isDir())
    ok = CopyFilesToFolder(shippedFolder + QStringLiteral("*.ini"), iniBackup, &set);
  const QString data = ResolvePath(shippedFolder + QStringLiteral("Data"));
  if (QFileInfo(data).isDir() && QFileInfo(backups).isDir())
    ok = CopyFilesToFolder(data, backups, &set) && ok;
  return set.Commit() && ok;
}

QString HardDiskBackupFolder(const QString &windowsFolder) {
  return windowsFolder + QStringLiteral("QZ2003 BACKUP");
}

TBackupResult BackupDataToHardDisk(const TBackupRun &run) {
  // The backup folder in the Windows folder.
  const QString target = HardDiskBackupFolder(run.WindowsFolder);
  const QString previous = target + QStringLiteral("\\Previous");
  QDir().mkpath(ResolvePath(target));
  QDir().mkpath(ResolvePath(previous));
  // An earlier backup is kept one day back.
  bool earlier = false;
  const QString question = QuestionFor(run, target, earlier);
  if (!run.AutoBackups &&
      MessageDlg(question, TMsgKind::Warning, TMsgButtons::OkCancel) == TMsgResult::Cancel)
    return TBackupResult::Cancelled;
  // The earlier backup must be safe in "Previous" before it is overwritten.
  if (earlier) {
    const bool kept = CopyFilesToFolder(target + QStringLiteral("\\DATA.INI"), previous) &&
                      (!QFileInfo(ResolvePath(target + QStringLiteral("\\Data"))).isDir() ||
                       CopyFilesToFolder(target + QStringLiteral("\\Data"), previous));
    if (!kept) {
      MessageDlg(FailureText(), TMsgKind::Error, TMsgButtons::Ok);
      return TBackupResult::Failed;
    }
  }
  // The copies, the stamp and the report.
  return CopyStampAndReport(run, target,
                            QStringLiteral("Data files successfully backed up to this folder:\r") +
                                ResolvePath(target) + QStringLiteral("\r\r"));
}

QString BackupFolderCaption() {
  return QStringLiteral("Backup Data to Folder");
}

TBackupResult BackupDataToFolder(const TBackupRun &run) {
  // The folder the user picks stands in for the removable disk.
  QString chosen = QDir::homePath();
  if (!SelectFolder(BackupFolderCaption(), chosen) || chosen.isEmpty())
    return TBackupResult::Cancelled;
  if (!chosen.endsWith(QLatin1Char('/')))
    chosen += QLatin1Char('/');
  const QString target = chosen + QStringLiteral("QZ2003 BACKUP");
  QDir().mkpath(ResolvePath(target));
  // The folder's own stamp tells of the backup it already holds.
  bool earlier = false;
  const QString question = QuestionFor(run, target, earlier);
  if (!earlier)
    ShowMessage(run.ProgramFolder + QStringLiteral("Backups\\INI") + QStringLiteral("\r") +
                ResolvePath(target));
  if (MessageDlg(question, TMsgKind::Warning, TMsgButtons::OkCancel) == TMsgResult::Cancel)
    return TBackupResult::Cancelled;
  // The copies, the stamp and the report.
  return CopyStampAndReport(run, target,
                            QStringLiteral("Data files successfully backed up to ") +
                                ResolvePath(target) + QStringLiteral("\r"));
}

bool CopyBackupToDataCopy(const QString &programFolder, const QString &windowsFolder,
                          const QDate &today) {
  const QString copies = programFolder + QStringLiteral("Data Copy");
  const QString day = copies + QStringLiteral("\\") + DataCopyFolderName(today);
  // The dated folder of the copies.
  if (!QDir().mkpath(ResolvePath(copies)) || !QDir().mkpath(ResolvePath(day)))
    return false;
  return CopyFilesToFolder(HardDiskBackupFolder(windowsFolder), day);
}

} // namespace FileOps
