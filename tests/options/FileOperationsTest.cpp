// The file operations without their window: the stamp and folder texts, the
// backups to the Windows folder and to a chosen folder, and the data copy.
#include "app/FileOperations.h"
#include "platform/SettingsFile.h"
#include "support/AsOrdinaryUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Each case checks one moment in every form. The plain stamp forms drop the leading zero of the
// day and the hour ("5 March", "9:05:07"). The default forms keep two digits ("05 March",
// "09:05:07"). The folder name is day, month and year joined by underscores. Midnight on 1 January
// 2000 checks that hour 0 prints as "0:00:00" in the plain form and "00:00:00" in the default
// form.
TEST(BackupTexts, StampAndFolderNames) {
  struct Case {
    QDateTime When;
    const char *Date, *Time, *DefaultDate, *DefaultTime, *Folder;
  };
  const Case cases[] = {
      {QDateTime(QDate(2008, 3, 5), QTime(9, 5, 7)), "Wednesday, 5 March 2008", "9:05:07",
       "Wednesday, 05 March 2008", "09:05:07", "05_03_2008"},
      {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 0)), "Tuesday, 31 December 2024", "23:59:00",
       "Tuesday, 31 December 2024", "23:59:00", "31_12_2024"},
      {QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)), "Saturday, 1 January 2000", "0:00:00",
       "Saturday, 01 January 2000", "00:00:00", "01_01_2000"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(FileOps::StampDate(c.When), c.Date);
    EXPECT_EQ(FileOps::StampTime(c.When), c.Time);
    EXPECT_EQ(FileOps::StampDefaultDate(c.When), c.DefaultDate);
    EXPECT_EQ(FileOps::StampDefaultTime(c.When), c.DefaultTime);
    EXPECT_EQ(FileOps::DataCopyFolderName(c.When.date()), c.Folder);
  }
}

class BackupTest : public ::testing::Test {
protected:
  // Every test runs at 9:05:07 on 5 March 2008, so the stamp texts in the dialogs can be compared
  // exactly. Stamped joins each reported date and time as "date - time" into Stamps, so an empty
  // list means no stamp was reported.
  void SetUp() override {
    ASSERT_TRUE(Folder.IsValid());
    Windows = Folder.DataHome() + "/Windows/";
    QDir().mkpath(Windows);
    // The hard-disk backup is expected to be written here, inside the fixture's Windows folder.
    Backup = Windows + "QZ2003 BACKUP";
    Run.ProgramFolder = Folder.Path();
    Run.WindowsFolder = Windows;
    Run.Now = QDateTime(QDate(2008, 3, 5), QTime(9, 5, 7));
    Run.Stamped = [this](const QString &date, const QString &time) {
      Stamps << date + " - " + time;
    };
  }

  // An earlier backup: its stamp and one data file.
  void MakeEarlierBackup() {
    // The stamp uses CRLF line ends and keys ending in ": ", the same keys the tests read back
    // through TSettingsFile.
    WriteAll(Backup + "/DATA.INI",
             "[Data Backup]\r\nDate: =Monday, 3 March 2008\r\nTime: =8:00:00\r\n");
    WriteAll(Backup + "/Data/OLD.TXT", "earlier");
  }

  // The braced list names the folders the temporary program folder is given. The restore test
  // below makes one with only "Backups" and creates "Data" itself.
  TempProgramFolder Folder{{"Data", "Backups"}};
  // Answers queued with Answer and AnswerFolder are taken in the order the dialogs come up. Shown
  // keeps every message box in the order it appeared.
  TScriptedDialogs Dialogs;
  FileOps::TBackupRun Run;
  QString Windows, Backup;
  QStringList Stamps;
};

// With no DATA.INI in the backup folder, the run asks with OK/Cancel, copies the data and writes a
// stamp from Run.Now. It reports that stamp once through Stamped. Nothing is expected under
// "Previous", since there was no earlier backup to keep.
TEST_F(BackupTest, FirstBackupSeedsTheStampAndLeavesPreviousEmpty) {
  Dialogs.Answer(TMsgResult::Ok);
  ASSERT_EQ(FileOps::BackupDataToHardDisk(Run), FileOps::TBackupResult::Done);
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(Dialogs.Shown[0].Text, "No backup of Veltrano data found on hard-disk!\rClick the OK "
                                   "button to backup your Veltrano data.");
  EXPECT_EQ(Dialogs.Shown[0].Buttons, TMsgButtons::OkCancel);
  EXPECT_EQ(Dialogs.Shown[1].Text, "Data files successfully backed up to this folder:\r" + Backup +
                                       "\r\rWednesday, 5 March 2008 - 9:05:07");
  EXPECT_EQ(Dialogs.Shown[1].Kind, TMsgKind::Information);
  EXPECT_EQ(Stamps, QStringList{"Wednesday, 5 March 2008 - 9:05:07"});
  EXPECT_EQ(ReadAll(Backup + "/Data/QUOTES.DAT"), ReadAll(Folder.FilePath("Data/QUOTES.DAT")));
  const TSettingsFile stamp(Backup + "/DATA.INI");
  EXPECT_EQ(stamp.ReadString("Data Backup", "Date: ", ""), "Wednesday, 5 March 2008");
  EXPECT_EQ(stamp.ReadString("Data Backup", "Time: ", ""), "9:05:07");
  EXPECT_TRUE(QDir(Backup + "/Previous").isEmpty());
}

// The question quotes the earlier stamp's date and time. After OK, the whole earlier backup, its
// stamp included, is expected under "Previous", and the new stamp replaces the top-level one.
TEST_F(BackupTest, EarlierBackupIsAskedAboutAndKeptInPrevious) {
  MakeEarlierBackup();
  Dialogs.Answer(TMsgResult::Ok);
  ASSERT_EQ(FileOps::BackupDataToHardDisk(Run), FileOps::TBackupResult::Done);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Last Veltrano backup on hard-disk: Monday, 3 March 2008 - "
                                   "8:00:00\rClick the OK button to overwrite this previous "
                                   "backup of your data.");
  EXPECT_EQ(ReadAll(Backup + "/Previous/Data/OLD.TXT"), "earlier");
  EXPECT_EQ(TSettingsFile(Backup + "/Previous/DATA.INI").ReadString("Data Backup", "Date: ", ""),
            "Monday, 3 March 2008");
  EXPECT_EQ(TSettingsFile(Backup + "/DATA.INI").ReadString("Data Backup", "Date: ", ""),
            "Wednesday, 5 March 2008");
}

// An empty DATA.INI has no keys, so the date and time fall back to Run.Now. They appear in the
// default two-digit form ("05 March", "09:05:07"), not the plain stamp form. Cancel then ends the
// run as Cancelled.
TEST_F(BackupTest, StampWithoutKeysReadsAsNow) {
  WriteAll(Backup + "/DATA.INI", "");
  Dialogs.Answer(TMsgResult::Cancel);
  EXPECT_EQ(FileOps::BackupDataToHardDisk(Run), FileOps::TBackupResult::Cancelled);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Last Veltrano backup on hard-disk: Wednesday, 05 March 2008 - "
                                   "09:05:07\rClick the OK button to overwrite this previous "
                                   "backup of your data.");
}

// With AutoBackups set, the question is skipped even when an earlier backup exists. The success
// message is the one box shown.
TEST_F(BackupTest, AutomaticBackupsDoNotAsk) {
  MakeEarlierBackup();
  Run.AutoBackups = true;
  ASSERT_EQ(FileOps::BackupDataToHardDisk(Run), FileOps::TBackupResult::Done);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Information);
  EXPECT_EQ(Dialogs.Unanswered, 1); // only the success box, answered by its OK
}

// Cancel at the question has to come before any copying. Neither the new data nor the move of the
// earlier backup into "Previous" happens, and no stamp is reported.
TEST_F(BackupTest, CancelCopiesNothing) {
  MakeEarlierBackup();
  Dialogs.Answer(TMsgResult::Cancel);
  EXPECT_EQ(FileOps::BackupDataToHardDisk(Run), FileOps::TBackupResult::Cancelled);
  EXPECT_FALSE(QFile::exists(Backup + "/Data/QUOTES.DAT"));
  EXPECT_FALSE(QFile::exists(Backup + "/Previous/Data/OLD.TXT"));
  EXPECT_TRUE(Stamps.isEmpty());
}

// A backup folder that cannot take the new data (a file stands where its "Data"
// folder would go) reports the failure, writes no stamp and loses nothing.
TEST_F(BackupTest, UnwritableBackupFailsAndLosesNothing) {
  WriteAll(Backup + "/DATA.INI",
           "[Data Backup]\r\nDate: =Monday, 3 March 2008\r\nTime: =8:00:00\r\n");
  // The earlier stamp makes the run ask and then try to copy. The file named "Data" blocks the
  // copy into a folder of that name.
  WriteAll(Backup + "/Data", "not a folder");
  Dialogs.Answer(TMsgResult::Ok);
  EXPECT_EQ(FileOps::BackupDataToHardDisk(Run), FileOps::TBackupResult::Failed);
  // The error is the second box, after the question. The old stamp and the blocking file are
  // compared byte for byte to show nothing was rewritten.
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(Dialogs.Shown[1].Text, "Unable to backup data files - Please check for disk space.");
  EXPECT_EQ(Dialogs.Shown[1].Kind, TMsgKind::Error);
  EXPECT_EQ(ReadAll(Backup + "/DATA.INI"),
            "[Data Backup]\r\nDate: =Monday, 3 March 2008\r\nTime: =8:00:00\r\n");
  EXPECT_EQ(ReadAll(Backup + "/Data"), "not a folder");
  EXPECT_TRUE(Stamps.isEmpty());
}

// The same with a backup folder the user may not write to.
TEST_F(BackupTest, ReadOnlyBackupFolderFailsAndLosesNothing) {
  RUN_AS_AN_ORDINARY_USER();
  MakeEarlierBackup();
  const QByteArray stamp = ReadAll(Backup + "/DATA.INI");
  QDir().mkpath(Backup + "/Previous");
  // Owner read and execute without write lets the folders be listed and entered but not changed.
  // Neither the move into "Previous" nor the new copy can write there.
  const auto readOnly = QFile::ReadOwner | QFile::ExeOwner;
  for (const QString &folder : {Backup, Backup + "/Data", Backup + "/Previous"})
    QFile::setPermissions(folder, readOnly);
  Dialogs.Answer(TMsgResult::Ok);
  const FileOps::TBackupResult result = FileOps::BackupDataToHardDisk(Run);
  // Write permission is given back before the checks, so the folders and their contents can still
  // be removed once the test ends.
  for (const QString &folder : {Backup, Backup + "/Data", Backup + "/Previous"})
    QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
  EXPECT_EQ(result, FileOps::TBackupResult::Failed);
  EXPECT_EQ(Dialogs.Shown.back().Text,
            "Unable to backup data files - Please check for disk space.");
  EXPECT_EQ(ReadAll(Backup + "/DATA.INI"), stamp);
  EXPECT_EQ(ReadAll(Backup + "/Data/OLD.TXT"), "earlier");
  EXPECT_TRUE(Stamps.isEmpty());
}

// When the earlier backup cannot be kept in "Previous", it is not overwritten.
TEST_F(BackupTest, EarlierBackupThatCannotBeKeptIsNotOverwritten) {
  // A file named "Previous" stops the earlier backup from being kept. The run is then expected to
  // fail before touching the current backup: the old data and stamp stay, and no new data is
  // copied.
  MakeEarlierBackup();
  WriteAll(Backup + "/Previous", "in the way");
  Dialogs.Answer(TMsgResult::Ok);
  EXPECT_EQ(FileOps::BackupDataToHardDisk(Run), FileOps::TBackupResult::Failed);
  EXPECT_EQ(Dialogs.Shown.back().Text,
            "Unable to backup data files - Please check for disk space.");
  EXPECT_EQ(ReadAll(Backup + "/Data/OLD.TXT"), "earlier");
  EXPECT_FALSE(QFile::exists(Backup + "/Data/QUOTES.DAT"));
  EXPECT_EQ(TSettingsFile(Backup + "/DATA.INI").ReadString("Data Backup", "Date: ", ""),
            "Monday, 3 March 2008");
}

// BackupDataToFolder asks for a folder, titled "Backup Data to Folder", before anything else, so
// the folder answer is queued first. The backup lands in a "QZ2003 BACKUP" folder inside the
// chosen one. Its success text has a single "\r" before the stamp, where the hard-disk message has
// a blank line.
TEST_F(BackupTest, BackupToAChosenFolder) {
  const QString chosen = Folder.DataHome() + "/stick";
  QDir().mkpath(chosen);
  Dialogs.AnswerFolder(chosen);
  Dialogs.Answer(TMsgResult::Ok); // the two folders
  Dialogs.Answer(TMsgResult::Ok); // the question
  ASSERT_EQ(FileOps::BackupDataToFolder(Run), FileOps::TBackupResult::Done);
  EXPECT_EQ(Dialogs.FoldersAsked, QStringList{"Backup Data to Folder"});
  ASSERT_EQ(Dialogs.Shown.size(), 3);
  EXPECT_EQ(Dialogs.Shown[1].Text, "No backup of Veltrano data found on hard-disk!\rClick the OK "
                                   "button to backup your Veltrano data.");
  EXPECT_EQ(Dialogs.Shown[2].Text, "Data files successfully backed up to " + chosen +
                                       "/QZ2003 BACKUP\rWednesday, 5 March 2008 - 9:05:07");
  EXPECT_EQ(ReadAll(chosen + "/QZ2003 BACKUP/Data/QUOTES.DAT"),
            ReadAll(Folder.FilePath("Data/QUOTES.DAT")));
  EXPECT_EQ(
      TSettingsFile(chosen + "/QZ2003 BACKUP/DATA.INI").ReadString("Data Backup", "Time: ", ""),
      "9:05:07");
  // The Windows folder's backup is not touched.
  EXPECT_FALSE(QFile::exists(Backup));
}

// Cancelling the folder dialog returns Cancelled before any message box is shown.
TEST_F(BackupTest, CancelledFolderDialogDoesNothing) {
  Dialogs.AnswerFolderCancel();
  EXPECT_EQ(FileOps::BackupDataToFolder(Run), FileOps::TBackupResult::Cancelled);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// The copy takes the backup from the Windows folder and places it, folder name included, under
// "Data Copy" in the program folder. It goes in a folder named for the day, so 5 March 2008 gives
// "05_03_2008".
TEST_F(BackupTest, DataCopyGoesToTheDaysFolder) {
  MakeEarlierBackup();
  ASSERT_TRUE(FileOps::CopyBackupToDataCopy(Folder.Path(), Windows, QDate(2008, 3, 5)));
  EXPECT_EQ(ReadAll(Folder.FilePath("Data Copy/05_03_2008/QZ2003 BACKUP/Data/OLD.TXT")), "earlier");
}

// With no backup in the Windows folder there is nothing to copy, and the call returns false.
TEST_F(BackupTest, DataCopyWithoutABackupFails) {
  EXPECT_FALSE(FileOps::CopyBackupToDataCopy(Folder.Path(), Windows, QDate(2008, 3, 5)));
}

// Each restore list copies only its own factory files: the schemes restore leaves "UK.TXT" absent.
// With "Backups/Data" removed, the all-preferences list returns false. Yet "QZ600.INI", whose
// factory copy lives in "Backups/INI", still arrives, so one failed copy does not stop the rest.
TEST(RestoreCopies, EachRestoreCopiesItsFactoryFiles) {
  TempProgramFolder folder{"Backups"};
  ASSERT_TRUE(folder.IsValid());
  QDir().mkpath(folder.FilePath("Data"));
  ASSERT_TRUE(FileOps::RunCopies(folder.Path(), FileOps::RestoreSchemesCopies()));
  EXPECT_TRUE(QFile::exists(folder.FilePath("Data/Scheme601.TXT")));
  EXPECT_TRUE(QFile::exists(folder.FilePath("Data/SCHEMES.INI")));
  EXPECT_FALSE(QFile::exists(folder.FilePath("Data/UK.TXT")));
  ASSERT_TRUE(FileOps::RunCopies(folder.Path(), FileOps::RestoreLocationsCopies()));
  EXPECT_TRUE(QFile::exists(folder.FilePath("Data/Memorised Locations.TXT")));
  EXPECT_TRUE(QFile::exists(folder.FilePath("Data/User Defined.TXT")));
  // A missing factory folder is a failure, and the later copies still run.
  QDir(folder.FilePath("Backups/Data")).removeRecursively();
  EXPECT_FALSE(FileOps::RunCopies(folder.Path(), FileOps::RestoreAllPreferencesCopies()));
  EXPECT_TRUE(QFile::exists(folder.FilePath("QZ600.INI")));
}

} // namespace
