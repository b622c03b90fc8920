// The diagnostics report's text, byte for byte, on fake system facts and a small
// program folder with fixed file times; its helpers.
#include "app/DiagnosticsReport.h"
#include "support/AsOrdinaryUser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates the parent folders, writes the bytes and then sets the modification time; a failed
// ASSERT here returns only from Write, so the calling SetUp goes on.
void Write(const QString &path, const QByteArray &bytes, const QDateTime &time) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.flush(); // a later flush would move the time again
  ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Fixed facts for the golden text: "/" has 512 MB and 5 bytes free of 2048 MB, shown as whole
// megabytes, and "/broken" has -1 for both, shown as 0 MB; 16 bits per pixel give 65536 colours.
TDiagnosticFacts FakeFacts() {
  TDiagnosticFacts f;
  f.SystemName = "Test Linux 1";
  f.TotalMemoryMB = "2048";
  f.WindowsFolder = "/w/";
  f.TempFolder = "/tmp/";
  f.Drives = {{"/", 512LL * 1024 * 1024 + 5, 2048LL * 1024 * 1024}, {"/broken", -1, -1}};
  f.Mouse = true;
  f.DefaultPrinter = "Office,Laser,CUPS";
  f.BitsPerPixel = 16;
  f.ScreenWidth = 1024;
  f.ScreenHeight = 768;
  f.LanguageName = "English";
  f.DateSeparator = "/";
  f.ShortDateFormat = "dd/mm/yyyy";
  f.LongDateFormat = "dddd, d mmmm yyyy";
  f.TimeSeparator = ":";
  f.ShortTimeFormat = "hh:mm";
  f.LongTimeFormat = "hh:mm:ss";
  f.CurrencyString = "£";
  f.ThousandSeparator = ",";
  f.DecimalSeparator = ".";
  return f;
}

class DiagnosticsReport : public ::testing::Test {
protected:
  // Every file gets the time 2 March 2024 09:05, so each listing line starts "02/03/2024 09:05";
  // Moons holds only an empty sub-folder, so its listing is a bare heading.
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Base = Dir.path() + "/";
    const QDateTime t(QDate(2024, 3, 2), QTime(9, 5));
    Write(Base + "QZ600.INI", "[Settings]\r\nA=1\r\n", t);
    Write(Base + "QZ2003UP.INI", "[Up]\r\n", t);
    Write(Base + "Data/SCHEMES.INI", "[S]\r\n", t);
    Write(Base + "Backups/INI/DATA.INI", "", t);
    Write(Base + "On This Day/001 - 031 January/001JAN01.TXT", "x", t);
    Write(Base + "Diagnostics/QZERRLOG.TXT", "Last Program Termination: x\r\n", t);
    QDir(Base).mkpath("Moons/sub");
    // A folder that cannot be listed: here a file stands in its place.
    Write(Base + "Sounds", "not a folder", t);
  }
  QTemporaryDir Dir;
  QString Base;
};

TEST_F(DiagnosticsReport, GoldenText) {
  // The arguments are the facts, the folder the settings are read from, the folder that is listed,
  // and the path printed after the temp folder.
  const QString text =
      QString::fromLatin1(DiagnosticsReportText(FakeFacts(), Base, Base, Base + "veltrano"));
  QString expected =
      "Test Linux 1\r\n2048 MB\r\n\r\nv1.02\r\nBuild 1\r\n15th September 2008\r\n\r\n"
      "/w/\r\n/tmp/\r\n\r\n" +
      Base +
      "veltrano\r\n\r\n"
      "/ Size: 2048 MB, Free: 512 MB\r\n/broken Size: 0 MB, Free: 0 MB\r\n\r\n"
      "Internet Explorer not installed!\r\n\r\n"
      "Mouse located.\r\nSound Card not found!\r\nDefault Printer: Office,Laser,CUPS\r\n"
      "Video Mode: 16 bit, 1024 x 768, 65536\r\n\r\n"
      "LanguageID        = English\r\nDateSeparator     = /\r\n"
      "ShortDateFormat   = dd/mm/yyyy\r\nLongDateFormat    = dddd, d mmmm yyyy\r\n"
      "TimeSeparator     = :\r\nShortTimeFormat   = hh:mm\r\nLongTimeFormat    = hh:mm:ss\r\n"
      "CurrencyString    = \u00a3\r\nThousandSeparator = ,\r\nDecimalSeparator  = .\r\n\r\n"
      ">>> " +
      Base +
      "QZ600.INI <<<\r\n\r\n[Settings]\r\nA=1\r\n"
      "\r\n>>> QZ2002.INI MISSING <<<\r\n==========================\r\n\r\n"
      "\r\n>>> QZ2003.INI MISSING <<<\r\n==========================\r\n\r\n"
      "\r\n>>> " +
      Base +
      "QZ2003UP.INI <<<\r\n\r\n[Up]\r\n"
      "\r\n>>> QZ2004.INI MISSING <<<\r\n==========================\r\n\r\n";
  EXPECT_TRUE(text.startsWith(expected)) << text.left(expected.size() + 200).toStdString();
  // The location and scheme files, by their own names.
  EXPECT_TRUE(text.contains("\r\n>>> USER DEFINED.TXT MISSING <<<\r\n"
                            "================================\r\n"));
  EXPECT_TRUE(text.contains(">>> " + Base + "Data/SCHEMES.INI <<<\r\n\r\n[S]\r\n"));
  EXPECT_TRUE(text.contains(">>> NEWS2008.INI MISSING <<<\r\n============================\r\n\r\n"
                            "\r\n\r\n\r\n" +
                            Base + "\r\n"));
  // The listings: files only, sub-folders left out, a missing folder a bare heading.
  const QString line = "02/03/2024 09:05" + QString(32, ' ') + "DATA.INI - 0";
  EXPECT_TRUE(text.contains(Base + "Backups/INI\r\n" + line + "\r\n\r\n" + Base +
                            "Seasons_Nature_01\r\n\r\n"));
  EXPECT_TRUE(text.contains(Base + "Moons\r\n\r\n" + Base +
                            "Sounds\r\n(this folder cannot be read)\r\n\r\n" + Base +
                            "Backups\r\n"));
  // 001JAN01.TXT has 12 characters, so 28 spaces; its one byte gives " - 1".
  EXPECT_TRUE(text.contains(Base + "On This Day/001 - 031 January\r\n02/03/2024 09:05" +
                            QString(28, ' ') + "001JAN01.TXT - 1\r\n"))
      << text.mid(text.indexOf("On This Day/001"), 200).toStdString();
  EXPECT_TRUE(text.contains(Base + "On This Day/336 - 366 December\r\n"));
  EXPECT_TRUE(text.endsWith("\r\n>>> " + Base +
                            "Diagnostics/QZERRLOG.TXT <<<\r\n\r\n"
                            "Last Program Termination: x\r\n"));
  // Counts every ">>> " heading, whether the file was found or is reported missing: 16 in all.
  EXPECT_EQ(text.count(">>> "), 8 + 7 + 1);
}

TEST_F(DiagnosticsReport, ThirtyTwoBitsShowTheWholePowerOfTwo) {
  TDiagnosticFacts facts = FakeFacts();
  facts.BitsPerPixel = 32;
  // 2 to the power 32 is printed whole, beyond what a 32-bit int holds.
  EXPECT_TRUE(DiagnosticsReportText(facts, Base, Base, "").contains(", 4294967296\r\n"));
}

TEST_F(DiagnosticsReport, ShiftBaseAndRegisteredFolderDiffer) {
  // The settings come from the base folder; the listings always list the
  // registered one.
  QTemporaryDir other;
  const QString registered = other.path() + "/";
  const QString text =
      QString::fromLatin1(DiagnosticsReportText(FakeFacts(), Base, registered, ""));
  EXPECT_TRUE(text.contains(">>> " + Base + "QZ600.INI <<<"));
  // other is empty, yet the Data heading appears under it: a missing folder still gets its
  // heading.
  EXPECT_TRUE(text.contains("\r\n" + registered + "Data\r\n"));
  EXPECT_FALSE(text.contains("\r\n" + Base + "Data\r\n"));
}

TEST_F(DiagnosticsReport, AnUnreadableFolderOrFileIsSaidAndTheReportGoesOn) {
  RUN_AS_AN_ORDINARY_USER();
  // Write-only permission leaves Data unlistable and QZ600.INI unreadable to an ordinary user.
  QFile::setPermissions(Base + "Data", QFileDevice::WriteOwner);
  QFile::setPermissions(Base + "QZ600.INI", QFileDevice::WriteOwner);
  const QString text = QString::fromLatin1(DiagnosticsReportText(FakeFacts(), Base, Base, ""));
  // Data gets its read and search permission back before the checks, so the temporary folder can
  // be removed.
  QFile::setPermissions(Base + "Data",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_TRUE(text.contains(Base + "Data\r\n(this folder cannot be read)\r\n"));
  EXPECT_TRUE(text.contains("(this file cannot be read"));
  // The last listing still appears, so the report went on past both failures.
  EXPECT_TRUE(text.contains(Base + "On This Day/336 - 366 December\r\n"));
}

TEST(DiagnosticsHelpers, ListingLineRightAlignsTheNameInForty) {
  const QDateTime t(QDate(2008, 9, 15), QTime(14, 7));
  // The 9-character name gets 31 spaces, filling 40; a 45-character name gets none and follows the
  // time directly.
  EXPECT_EQ(FolderListingLine(t, "QZ600.INI", 1234),
            "15/09/2008 14:07" + QString(31, ' ') + "QZ600.INI - 1234");
  const QString longName(45, 'n');
  EXPECT_EQ(FolderListingLine(t, longName, 0), "15/09/2008 14:07" + longName + " - 0");
}

TEST(DiagnosticsHelpers, DriveSpaceOfAMissingRootFails) {
  qint64 free = 0, total = 0;
  // A failing DriveSpace returns false and sets both outputs to -1.
  EXPECT_FALSE(DriveSpace("/no/such/root/here", free, total));
  EXPECT_EQ(free, -1);
  EXPECT_EQ(total, -1);
  EXPECT_TRUE(DriveSpace(QDir::tempPath(), free, total));
  EXPECT_GT(total, 0);
}

TEST(DiagnosticsHelpers, CountFilesRecursiveCountsFilesBeforeSubFolders) {
  QTemporaryDir dir;
  const QString root = dir.path() + "/";
  for (const char *f : {"a/MSINFO32.EXE", "a/b/msinfo32.exe", "a/.hidden/MSINFO32.EXE",
                        "a/c/other.exe", "a/MSINFO.EXE"})
    Write(root + f, "x", QDateTime::currentDateTime());
  // A link back up the tree is not followed.
  QFile::link(root + "a", root + "a/b/loop");
  int count = 0;
  QString last;
  // A backslash separator and a differently cased name still match MSINFO32.EXE in a and
  // msinfo32.exe in a/b; the copy in .hidden and the path through loop are not counted, and last
  // holds the one in b, found after a's own files.
  CountFilesRecursive(root + "a\\msinfo32.EXE", count, last);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(last, root + "a/b/msinfo32.exe");
  // count is added to, not set, so it is reset before each call.
  count = 0;
  CountFilesRecursive(root + "a/*.exe", count, last);
  // *.exe matches MSINFO32.EXE, MSINFO.EXE, b/msinfo32.exe and c/other.exe; the hidden copy is
  // again left out.
  EXPECT_EQ(count, 4);
  count = 0;
  CountFilesRecursive(root + "missing/x.exe", count, last);
  EXPECT_EQ(count, 0);
}

} // namespace
