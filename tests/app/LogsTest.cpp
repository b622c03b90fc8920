#include "app/Logs.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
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
  EXPECT_EQ(ExceptionBoxText("Done."), "Done.");
}

TEST(Logs, AppendLogLineGrowsTheFileButNeverMakesTheFolder) {
  TempProgramFolder folder(false);
  QDir(folder.Path()).mkpath("DIAGNOSTICS");
  const QString log = ErrorLogPath(folder.Path());
  EXPECT_EQ(log, folder.Path() + "DIAGNOSTICS/QZERRLOG.TXT");
  EXPECT_TRUE(AppendLogLine(log, "one"));
  EXPECT_TRUE(AppendLogLine(log, QString::fromUtf8("two €")));
  EXPECT_EQ(ReadAll(log), "one\r\ntwo \x80\r\n");

  TempProgramFolder bare(false);
  EXPECT_TRUE(AppendLogLine(ErrorLogPath(bare.Path()), "lost"));
  EXPECT_FALSE(QFileInfo::exists(bare.Path() + "DIAGNOSTICS"));
  AppendRunLog(bare.Path(), true, 0, kNow);
  EXPECT_FALSE(QFileInfo::exists(bare.Path() + "DIAGNOSTICS"));
}

TEST(Logs, RunLog) {
  TempProgramFolder folder(false);
  QDir(folder.Path())
      .mkpath("DIAGNOSTICS"); // shipped in upper case; the run log names it "Diagnostics"
  const QString log = RunLogPath(folder.Path());
  EXPECT_EQ(log, folder.Path() + "DIAGNOSTICS/QZRUNLOG.TXT");

  AppendRunLog(folder.Path(), false, 0, kNow);
  EXPECT_FALSE(QFile::exists(log));

  AppendRunLog(folder.Path(), true, 5, kNow); // no log yet: a fresh one
  EXPECT_EQ(ReadAll(log), "09/03/2008 14:05:07\r\n\r\n5\r\n");
  AppendRunLog(folder.Path(), true, 18768, kNow.addSecs(1));
  EXPECT_EQ(ReadAll(log), "09/03/2008 14:05:07\r\n\r\n5\r\n18768\r\n");
  AppendRunLog(folder.Path(), true, 0, kNow.addDays(1)); // 0 replaces the old log
  EXPECT_EQ(ReadAll(log), "10/03/2008 14:05:07\r\n\r\n0\r\n");
}
