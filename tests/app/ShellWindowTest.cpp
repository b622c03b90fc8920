/*
 * Checks how the main window handles errors and keeps its logs: a missing file, missing pictures
 * with fallbacks, an exception reaching the event loop, and the run log. The fixture puts in a
 * fixed clock, so log timestamps are exact. It also puts in a process-end double, so ending the
 * process throws EProcessEnded instead; EndCode catches that and returns the exit code. Each test
 * then checks the boxes shown, the timers, ShuttingDown, the count of teardown callbacks and the
 * DIAGNOSTICS files in the temporary folder.
 */
#include "app/Logs.h"
#include "app/PagesF.h"
#include "app/TApplication.h"
#include "platform/Clock.h"
#include "platform/ProcessEnd.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// Makes the parent folders first, because opening a file for writing does not create missing
// folders.
void Touch(const QString &path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  f.open(QIODevice::WriteOnly);
}

// A main window in a fresh program folder, with the dialogs, the clock and the end
// of the process replaced by test doubles.
class ShellWindowTest : public ::testing::Test {
protected:
  ShellWindowTest() : Folder(false), Clock(QDateTime(QDate(2008, 3, 9), QTime(14, 5, 7))) {
    SetProcessEnd(&End);
    SetClock(&Clock);
    // Making this folder up front means a missing log file below shows that nothing was logged,
    // not just that the folder was absent.
    QDir(Folder.Path()).mkpath("DIAGNOSTICS");
    Form.ProgramFolder = Folder.Path();
    // Counts how many times the process end runs its teardown, so a test can check it happened
    // exactly once.
    End.AddTearDown([this] { ++TearDowns; });
  }
  // Puts the real process end and clock back, so later tests do not call this fixture's doubles
  // after it is destroyed.
  ~ShellWindowTest() override {
    SetProcessEnd(nullptr);
    SetClock(nullptr);
  }
  // Runs f and returns the exit code it ended the process with, or -1.
  template <typename F> int EndCode(F f) {
    try {
      f();
    } catch (const EProcessEnded &e) {
      return e.Code;
    }
    return -1;
  }

  TempProgramFolder Folder;
  TScriptedDialogs Dialogs;
  TTestProcessEnd End;
  TFixedClock Clock;
  TForm1 Form;
  int TearDowns = 0;
};

class TThrower : public QObject {
public:
  // Throws on every event, so notify has an exception to handle.
  bool event(QEvent *) override { throw std::runtime_error("Unable to write to /p/QZ600.INI"); }
};
} // namespace

// The file exists, but the argument uses a different case and backslashes. FileError still finds
// it, so it shows no box, leaves the timer running and does not end the process.
TEST_F(ShellWindowTest, FileErrorOnAnExistingFileDoesNothing) {
  Touch(Folder.FilePath("Data/QUOTES.DAT"));
  Form.ShuttingDown = true;
  Form.Timer1->start();
  EXPECT_EQ(EndCode([&] { Form.FileError(Folder.Path() + "DATA\\quotes.dat"); }), -1);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  EXPECT_TRUE(Form.Timer1->isActive());
  EXPECT_EQ(TearDowns, 0);
}

TEST_F(ShellWindowTest, MissingFileIsReportedLoggedAndEndsWithCodeOne) {
  AppendLogLine(Folder.FilePath("DIAGNOSTICS/QZERRLOG.TXT"), "an older line");
  Form.Timer1->start();
  Form.Timer2->start();
  // The message names the file with this system's separators.
  const QString name = Folder.Path() + "Data/QUOTES.DAT";
  // The backslash in the argument comes out as / in both the message and the log line.
  EXPECT_EQ(EndCode([&] { Form.FileError(Folder.Path() + "Data\\QUOTES.DAT"); }), 1);
  EXPECT_TRUE(Form.ShuttingDown);
  EXPECT_FALSE(Form.Timer1->isActive());
  EXPECT_FALSE(Form.Timer2->isActive());
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  // This message uses bare carriage returns as line breaks, with two of them around the file name.
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Veltrano file missing! \r\r" + name + "\r\rPlease re-install Veltrano.");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
  EXPECT_EQ(Dialogs.Shown[0].Buttons, TMsgButtons::Ok);
  // The new line is added after the existing content, with the clock time and the file name, and
  // ends in CRLF.
  EXPECT_EQ(ReadAll(Folder.FilePath("DIAGNOSTICS/QZERRLOG.TXT")),
            "an older line\r\nLast Program Termination: 09/03/2008 14:05:07, " + name.toUtf8() +
                "\r\n");
  EXPECT_EQ(TearDowns, 1);
}

TEST_F(ShellWindowTest, MissingAddOnPictureHasItsOwnMessage) {
  // This message puts only one carriage return before the path, unlike the one FileError shows.
  EXPECT_EQ(EndCode([&] { Form.FileErrorSaxbrin("/nowhere/Type-01.bmp"); }), 1);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(
      Dialogs.Shown[0].Text,
      "Veltrano file missing! \r/nowhere/Type-01.bmp\r\rPlease re-install the Veltrano Saxbrin.");
}

// FileError2 replaces a picture path whose file is missing with a fallback under Backgrounds. The
// first argument gets Lunar Surface, the second Mars and the third Seashore, written with
// backslashes. A path that exists is left as it is.
TEST_F(ShellWindowTest, PictureFallbacks) {
  const QString present = Folder.FilePath("Backgrounds/Mine.jpg");
  Touch(present);
  Touch(Folder.FilePath("Backgrounds/Lunar Surface.JPG"));
  Touch(Folder.FilePath("Backgrounds/Mars.JPG"));
  Touch(Folder.FilePath("Backgrounds/Seashore.JPG"));

  QString moon = "/gone/moon.jpg", astro = present, events = "/gone/events.jpg";
  EXPECT_EQ(EndCode([&] { Form.FileError2(moon, astro, events); }), -1);
  EXPECT_EQ(moon, Folder.Path() + "Backgrounds\\Lunar Surface.JPG");
  EXPECT_EQ(astro, present);
  EXPECT_EQ(events, Folder.Path() + "Backgrounds\\Seashore.JPG");

  QString a = "", b = "/gone/b.jpg", c = "/gone/c.jpg";
  EXPECT_EQ(EndCode([&] { Form.FileError2(a, b, c); }), -1);
  EXPECT_EQ(b, Folder.Path() + "Backgrounds\\Mars.JPG");
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  // With Mars.JPG gone, the second picture has no fallback. The process then ends with code 1,
  // shows the original path and logs it.
  QFile::remove(Folder.FilePath("Backgrounds/Mars.JPG"));
  QString m = present, s = "/gone/sun.jpg", e = present;
  EXPECT_EQ(EndCode([&] { Form.FileError2(m, s, e); }), 1);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Veltrano file missing! \r/gone/sun.jpg\r\rPlease re-install the Veltrano Saxbrin.");
  EXPECT_TRUE(ReadAll(Folder.FilePath("DIAGNOSTICS/QZERRLOG.TXT")).endsWith(", /gone/sun.jpg\r\n"));
}

TEST_F(ShellWindowTest, ExceptionReachingTheEventLoopEndsAfterOneBoxWithoutLogging) {
  auto *app = static_cast<TApplication *>(QCoreApplication::instance());
  // The hook is cleared after the call, so the shared application object does not keep a lambda
  // that captures this fixture.
  app->OnException = [this](const QString &m) { Form.AppException(m); };
  Form.Timer1->start();
  TThrower thrower;
  QEvent event(QEvent::User);
  // notify catches the exception and hands its text to OnException. AppException adds a full stop,
  // stops the timers, ends the process with code 1 and writes no error log.
  EXPECT_EQ(EndCode([&] { app->notify(&thrower, &event); }), 1);
  app->OnException = nullptr;
  EXPECT_TRUE(Form.ShuttingDown);
  EXPECT_FALSE(Form.Timer1->isActive());
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Unable to write to /p/QZ600.INI.");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
  EXPECT_FALSE(QFile::exists(Folder.FilePath("DIAGNOSTICS/QZERRLOG.TXT")));
  EXPECT_EQ(TearDowns, 1);
}

// AppendRunLog writes nothing while RunLogEnabled is false. Once it is enabled, the file starts
// with the clock time and an empty line, and then holds one number per line.
TEST_F(ShellWindowTest, RunLogFollowsTheFlag) {
  Form.AppendRunLog(0);
  EXPECT_FALSE(QFile::exists(Folder.FilePath("DIAGNOSTICS/QZRUNLOG.TXT")));
  Form.RunLogEnabled = true;
  Form.AppendRunLog(0);
  Form.AppendRunLog(18768);
  EXPECT_EQ(ReadAll(Folder.FilePath("DIAGNOSTICS/QZRUNLOG.TXT")),
            "09/03/2008 14:05:07\r\n\r\n0\r\n18768\r\n");
}
