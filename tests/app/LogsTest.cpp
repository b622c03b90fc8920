/*
 * Checks the log helpers: the texts of missing-file messages and log lines, appending lines to the
 * error log, reporting through the result and standard error when a line is lost, and the run log.
 * Each test works in its own temporary program folder, and none of the writers creates the
 * DIAGNOSTICS folder. SetWriteFault is armed for a single row and reset right after that row's
 * append, so other rows and tests write normally.
 */
#include "app/Logs.h"
#include "platform/AtomicFile.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// A fixed moment lets the date texts be compared exactly; they come out day first, as in
// "09/03/2008 14:05:07".
const QDateTime kNow(QDate(2008, 3, 9), QTime(14, 5, 7));
} // namespace

TEST(Logs, Texts) {
  EXPECT_EQ(MissingFileMessage("/p/Data\\QUOTES.DAT"),
            "Veltrano file missing! \r\r/p/Data\\QUOTES.DAT\r\rPlease re-install Veltrano.");
  EXPECT_EQ(MissingSaxbrinFileMessage("x.jpg"),
            "Veltrano file missing! \rx.jpg\r\rPlease re-install the Veltrano Saxbrin.");
  EXPECT_EQ(MissingFileLogLine(kNow, "/p/QZ600.INI"),
            "Last Program Termination: 09/03/2008 14:05:07, /p/QZ600.INI");
  EXPECT_EQ(LogDateTimeText(QDateTime(QDate(2008, 3, 9), QTime(0, 0))), "09/03/2008");
  EXPECT_EQ(ExceptionBoxText("Unable to write to x"), "Unable to write to x.");
  // A full stop is added only when the text does not already end with one.
  EXPECT_EQ(ExceptionBoxText("Done."), "Done.");
}

TEST(Logs, AppendLogLineGrowsTheFileButNeverMakesTheFolder) {
  TempProgramFolder folder(false);
  QDir(folder.Path()).mkpath("DIAGNOSTICS");
  const QString log = ErrorLogPath(folder.Path());
  EXPECT_EQ(log, folder.Path() + "DIAGNOSTICS/QZERRLOG.TXT");
  EXPECT_TRUE(AppendLogLine(log, "one"));
  EXPECT_TRUE(AppendLogLine(log, QString::fromUtf8("two €")));
  // The euro sign is stored as the single byte 0x80, as Windows-1252 writes it, and each line ends
  // in CR LF.
  EXPECT_EQ(ReadAll(log), "one\r\ntwo \x80\r\n");

  TempProgramFolder bare(false);
  // Without the DIAGNOSTICS folder the append reports failure and does not make the folder; the
  // run log leaves it absent as well.
  EXPECT_FALSE(AppendLogLine(ErrorLogPath(bare.Path()), "lost"));
  EXPECT_FALSE(QFileInfo::exists(bare.Path() + "DIAGNOSTICS"));
  AppendRunLog(bare.Path(), true, 0, kNow);
  EXPECT_FALSE(QFileInfo::exists(bare.Path() + "DIAGNOSTICS"));
}

// A line the log could not take is said so by the result, and the log keeps
// what it held.
TEST(Logs, AppendLogLineSaysWhenTheLineIsLost) {
  struct Row {
    const char *what;
    // A null array means no log file is written before the append; isNull tells this apart from a
    // log that exists but is empty.
    QByteArray before; // the log's bytes first; none: no log yet
    bool logIsFolder = false, fullDisk = false;
    QString line;
    bool kept;
  } const rows[] = {
      {"a new log", {}, false, false, "one", true},
      {"a line in Windows-1252", "old\r\n", false, false, QString::fromUtf8("two €"), true},
      {"a line that turns the log to UTF-8", "old\r\n", false, false, QString::fromUtf8("Ω"), true},
      {"that rewrite on a full disk", "old\r\n", false, true, QString::fromUtf8("Ω"), false},
      {"a folder in the log's place", {}, true, false, "lost", false},
  };
  for (const Row &r : rows) {
    TempProgramFolder folder(false);
    QDir(folder.Path()).mkpath("DIAGNOSTICS");
    const QString log = ErrorLogPath(folder.Path());
    if (r.logIsFolder)
      QDir().mkpath(log);
    else if (!r.before.isNull())
      WriteAll(log, r.before);
    SetWriteFault(r.fullDisk ? 1 : 0, true);
    EXPECT_EQ(AppendLogLine(log, r.line), r.kept) << r.what;
    SetWriteFault(0);
    // A lost line must leave the earlier bytes as they were; the folder row has no bytes to
    // compare.
    if (!r.kept && !r.logIsFolder) {
      EXPECT_EQ(ReadAll(log), r.before) << r.what;
    }
  }
}

// An end's line reaches standard error whatever happens to the log, and says
// there when the log did not take it.
TEST(Logs, AnEndsLineSaysWhenTheLogDidNotTakeIt) {
  TempProgramFolder folder(false);
  const QString log = ErrorLogPath(folder.Path());
  testing::internal::CaptureStderr();
  // The DIAGNOSTICS folder does not exist yet, so the log cannot be written and the printed line
  // carries the note naming the log path.
  EXPECT_FALSE(LogLineAndPrint(log, "Ended by SIGTERM: lost"));
  const std::string lost = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lost, "Ended by SIGTERM: lost (not in the error log: " + log.toStdString() +
                      " could not be written)\n");
  QDir(folder.Path()).mkpath("DIAGNOSTICS");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(LogLineAndPrint(log, "Ended by SIGTERM: kept"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Ended by SIGTERM: kept\n");
  EXPECT_EQ(ReadAll(log), "Ended by SIGTERM: kept\r\n");
}

TEST(Logs, RunLog) {
  TempProgramFolder folder(false);
  QDir(folder.Path())
      .mkpath("DIAGNOSTICS"); // shipped in upper case; the run log names it "Diagnostics"
  const QString log = RunLogPath(folder.Path());
  EXPECT_EQ(log, folder.Path() + "DIAGNOSTICS/QZRUNLOG.TXT");

  // With the flag false nothing is written, and no file is created.
  AppendRunLog(folder.Path(), false, 0, kNow);
  EXPECT_FALSE(QFile::exists(log));

  AppendRunLog(folder.Path(), true, 5, kNow); // no log yet: a fresh one
  EXPECT_EQ(ReadAll(log), "09/03/2008 14:05:07\r\n\r\n5\r\n");
  AppendRunLog(folder.Path(), true, 18768, kNow.addSecs(1));
  EXPECT_EQ(ReadAll(log), "09/03/2008 14:05:07\r\n\r\n5\r\n18768\r\n");
  // A count of 0 starts the log again with a fresh header instead of appending a line.
  AppendRunLog(folder.Path(), true, 0, kNow.addDays(1)); // 0 replaces the old log
  EXPECT_EQ(ReadAll(log), "10/03/2008 14:05:07\r\n\r\n0\r\n");
}
