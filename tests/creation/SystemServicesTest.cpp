/*
 * Tests the system service helpers on temporary folders: copying files by pattern or whole
 * folders, reading the autorun policy from a fresh key store, and the display mode switch. Each
 * test builds its own files, so no test depends on another's order.
 */
#include "tools/SystemServices.h"

#include "platform/KeyStore.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// "*.ini" matches QZ600.INI and news2008.ini alike, whatever the case; the destination's older
// QZ600.INI is overwritten, and README.TXT is not copied.
TEST(CopyFilesToFolder, PatternMatchesIgnoringCaseAndOverwrites) {
  QTemporaryDir dir;
  const QString from = dir.filePath("prog/"), to = dir.filePath("backup/");
  WriteAll(from + "QZ600.INI", "new");
  WriteAll(from + "news2008.ini", "news");
  WriteAll(from + "README.TXT", "not an ini");
  WriteAll(to + "QZ600.INI", "old");
  EXPECT_TRUE(CopyFilesToFolder(QDir::toNativeSeparators(from) + "*.ini", to));
  EXPECT_EQ(ReadAll(to + "QZ600.INI"), "new");
  EXPECT_EQ(ReadAll(to + "news2008.ini"), "news");
  EXPECT_FALSE(QFile::exists(to + "README.TXT"));
}

// A folder given as the source lands under its own name in an existing destination, with its
// subfolders, as BACKUPS/Data/DIARIES shows.
TEST(CopyFilesToFolder, FolderIsCopiedWithItsContentsUnderItsName) {
  QTemporaryDir dir;
  WriteAll(dir.filePath("prog/Data/SCHEMES.INI"), "schemes");
  WriteAll(dir.filePath("prog/Data/DIARIES/DIARY_2024.TXT"), "diary");
  QDir().mkpath(dir.filePath("BACKUPS"));
  EXPECT_TRUE(CopyFilesToFolder(dir.filePath("prog/Data"), dir.filePath("BACKUPS")));
  EXPECT_EQ(ReadAll(dir.filePath("BACKUPS/Data/SCHEMES.INI")), "schemes");
  EXPECT_EQ(ReadAll(dir.filePath("BACKUPS/Data/DIARIES/DIARY_2024.TXT")), "diary");
}

// It fails on a missing destination, a missing source folder, or a single named file that is
// absent.
TEST(CopyFilesToFolder, MissingSourceOrDestinationFails) {
  QTemporaryDir dir;
  WriteAll(dir.filePath("prog/a.ini"), "a");
  EXPECT_FALSE(CopyFilesToFolder(dir.filePath("prog/*.ini"), dir.filePath("nowhere")));
  QDir().mkpath(dir.filePath("to"));
  EXPECT_FALSE(CopyFilesToFolder(dir.filePath("absent/*.ini"), dir.filePath("to")));
  EXPECT_FALSE(CopyFilesToFolder(dir.filePath("prog/b.ini"), dir.filePath("to")));
  // A pattern that matches nothing copies nothing and succeeds.
  EXPECT_TRUE(CopyFilesToFolder(dir.filePath("prog/*.dat"), dir.filePath("to")));
}

// The first byte 0x91 has bit 0x20 clear and autorun stays on; 0xb5 has it set, and autorun reads
// as off.
TEST(CdAutorun, Bit0x20OfThePolicyValue) {
  TempProgramFolder folder(false); // a fresh key store
  const QString key = "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
  EXPECT_TRUE(CdAutorunEnabled()); // no value: autorun on
  TKeyStore user(TRegRoot::CurrentUser);
  ASSERT_TRUE(user.WriteBinary(key, "NoDriveTypeAutoRun", QByteArray("\x91\x00\x00\x00", 4)));
  EXPECT_TRUE(CdAutorunEnabled());
  ASSERT_TRUE(user.WriteBinary(key, "NoDriveTypeAutoRun", QByteArray("\xb5\x00\x00\x00", 4)));
  EXPECT_FALSE(CdAutorunEnabled());
}

// Asking for 1024 by 768 at 32 bits gives false on this system.
TEST(ChangeDisplayMode, NeverSwitchesOnThisSystem) {
  EXPECT_FALSE(ChangeDisplayMode(1024, 768, 32));
}
