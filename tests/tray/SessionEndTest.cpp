// Typed text at the end of the desktop session and on a signal to end: the
// session manager's request to save, its end ("die", the toolkit's quit) with or
// without that request, and SIGTERM, SIGHUP or SIGINT, used to end or let the
// program go with the diary and On This Day text lost and nothing said. The text
// is saved as Exit's "Yes" saves it, a log line says what was saved or why not,
// the session's request leaves the program running, and the session's end and a
// signal end it with code 0, also while a box is open or the window is in the
// tray. Text that cannot be saved at the end is kept in a file of its own. A
// signal in the first moments of a start ends it cleanly, and a signal ignored
// when the program started (nohup) stays ignored.
#include "FakeTray.h"

#include "app/Logs.h"
#include "app/MessageDialogs.h"
#include "app/PagesOnFirstVisit.h"
#include "app/QuitWithSession.h"
#include "calendar/CalendarPage.h"
#include "calendar/OnThisDayFiles.h"
#include "calendar/OnThisDayPage.h"
#include "creation/CreationFixture.h"
#include "organiser/DiaryFiles.h"
#include "platform/Cp1252.h"
#include "platform/EndSignals.h"
#include "support/CalendarPageControls.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <sys/types.h>

using namespace CalendarControls;

namespace {

const QDate kDiaryDay(2005, 3, 10); // kept in the ten-year diary file
const QDate kOnThisDay(2008, 2, 29);

class SessionEndTest : public CreationTest {
protected:
  void SetUp() override {
    CreationTest::SetUp();
    if (HasFatalFailure())
      return;
    NotTheFirstStart();
    ASSERT_EQ(Create(), -1) << "the creation ended the program";
    Dialogs.Shown.clear();
  }

  void TypeDiary(const QString &text) {
    DateTimePicker1(*Form)->setDate(kDiaryDay);
    Form->DateTimePicker1Change();
    ToolButton55(*Form)->setChecked(true);
    Form->Calendar().ToolButton55Click();
    ASSERT_EQ(Form->CalendarPanelMode, 3);
    TransMemo2(*Form)->insertPlainText(text);
  }
  void TypeOnThisDay(const QString &text) {
    EnsurePageBuilt(*Form, TForm1::OnThisDayPage);
    PageControl<QDateEdit>(*Form, TForm1::OnThisDayPage, "OnThisDayPicker")->setDate(kOnThisDay);
    Form->OnThisDay().OnThisDayPickerChange();
    PageControl<QPlainTextEdit>(*Form, TForm1::OnThisDayPage, "Memo1")->setPlainText(text);
  }

  QByteArray DiaryFile() const { return ReadAll(Real(kLegacyDiaryFile)); }
  QByteArray DayFile() const {
    return ReadAll(Real(
        OnThisDayRelativeBase(kOnThisDay.day(), kOnThisDay.month(), kOnThisDay.year()) + ".TXT"));
  }

  TFakeTray Tray;
};

// The child process of the signal test: the window made as the program makes it,
// text typed, the program's signal handlers in place and the real process end;
// then the event loop, or a message box's, until a signal ends it.
bool IsSignalChild() {
  return qEnvironmentVariableIsSet("VELTRANO_END_SIGNAL_CHILD");
}

} // namespace

TEST_F(SessionEndTest, TheSessionsRequestSavesTheTypedTextAndTheProgramGoesOn) {
  TypeDiary("typed before the logout");
  TypeOnThisDay("noted before the logout");
  Form->QueryEndSession();
  EXPECT_TRUE(DiaryFile().contains("typed before the logout"));
  EXPECT_EQ(DayFile(), "noted before the logout\r\n");
  EXPECT_TRUE(Dialogs.Shown.isEmpty()); // no one to answer a box
  EXPECT_FALSE(Form->ShuttingDown);
  EXPECT_TRUE(ErrorLog().contains("End of session: " + LogDateTimeText(Clock.Now()) +
                                  ", diary changes saved; On This Day changes saved\r\n"))
      << ErrorLog().toStdString();
  // Saved: Exit finds nothing left to ask about.
  EXPECT_TRUE(Form->ConfirmTypedText());
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  // Nothing typed since: said so.
  Form->QueryEndSession();
  EXPECT_TRUE(ErrorLog().endsWith("End of session: " + LogDateTimeText(Clock.Now()) +
                                  ", no typed text to save\r\n"))
      << ErrorLog().toStdString();
}

// A diary that cannot be written (the disk full) does not cost the On This Day
// text, and the log says why the diary was not saved.
TEST_F(SessionEndTest, ASaveThatFailsIsLoggedWithItsReasonAndTheOthersAreSaved) {
  TypeDiary("no room for this");
  TypeOnThisDay("room for this");
  {
    const TFileSizeLimit limit(2000); // less than the ten-year diary file needs
    EXPECT_FALSE(Form->SaveTypedTextUnasked("Ended by SIGTERM"));
  }
  EXPECT_FALSE(DiaryFile().contains("no room for this"));
  EXPECT_EQ(DayFile(), "room for this\r\n");
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  const QString log = ErrorLog();
  EXPECT_TRUE(log.contains("Ended by SIGTERM: " + LogDateTimeText(Clock.Now()) +
                           ", diary changes not saved (Veltrano could not save the diary!"))
      << log.toStdString();
  EXPECT_TRUE(log.contains("; On This Day changes saved\r\n")) << log.toStdString();
  // The text stays in the box to be saved later.
  EXPECT_EQ(TransMemo2(*Form)->toPlainText(), "no room for this");
}

// The session manager's end with no save request before it (an immediate
// logout sends only "die", which reaches the program as the toolkit's quit, not
// as a window close): the text is saved unasked and the program ends with code 0,
// whether the window is shown or hidden in a tray, and without a tray, where a
// close would ask "Save diary changes?" of no one.
struct SessionDieCase {
  const char *Name;
  bool Tray;
  bool Hidden; // closed into the tray before the end
};

class SessionDieTest : public SessionEndTest,
                       public ::testing::WithParamInterface<SessionDieCase> {};

TEST_P(SessionDieTest, TheSessionsEndSavesTheTypedTextAndEnds) {
  const SessionDieCase c = GetParam();
  Tray.HasTray = c.Tray;
  Form->show();
  TypeDiary(QString("typed before the die, ") + c.Name);
  TypeOnThisDay(QString("noted before the die, ") + c.Name);
  if (c.Hidden) {
    ASSERT_FALSE(Form->close());
    ASSERT_TRUE(Form->WindowHidden);
  }
  // The quit filter as the start installs it for the whole run; it finds the
  // window through Form1, as in the program.
  TQuitWithSession quitWithSession;
  QCoreApplication::instance()->installEventFilter(&quitWithSession);
  Form1 = Form.get();
  QEvent quit(QEvent::Quit);
  int code = -1;
  try {
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
  } catch (const EProcessEnded &ended) {
    code = ended.Code;
  }
  Form1 = nullptr;
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(Form->ShuttingDown);
  EXPECT_TRUE(DiaryFile().contains(QByteArray("typed before the die, ") + c.Name));
  EXPECT_EQ(DayFile(), QByteArray("noted before the die, ") + c.Name + "\r\n");
  EXPECT_TRUE(Dialogs.Shown.isEmpty()); // no one to answer a box
  const QString log = ErrorLog();
  EXPECT_EQ(log.count("Ended with the session"), 1) << log.toStdString();
  EXPECT_TRUE(log.contains("Ended with the session: " + LogDateTimeText(Clock.Now()) +
                           ", diary changes saved; On This Day changes saved\r\n"))
      << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Session, SessionDieTest,
                         ::testing::Values(SessionDieCase{"shown without a tray", false, false},
                                           SessionDieCase{"shown with a tray", true, false},
                                           SessionDieCase{"hidden in the tray", true, true}),
                         [](const ::testing::TestParamInfo<SessionDieCase> &info) {
                           QString name = QString(info.param.Name);
                           name.remove(' ');
                           return name.toStdString();
                         });

// A save that fails while the program ends (a signal, the session's end) can no
// longer leave the text in its box: it goes to a rescue file in the diagnostics
// folder, written whole as UTF-8 with the mark when Windows-1252 cannot hold it,
// and the log line names that file instead of promising that the text stays. In
// the weekly view each day's box is kept under its own date.
class RescueTest : public SessionEndTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RescueTest, TextThatCannotBeSavedAtTheEndIsKeptInAFileOfItsOwn) {
  const bool weekly = GetParam();
  const QString typed = QString::fromUtf8("Zażółć gęślą jaźń \u00A0— 😀\nsecond line");
  if (weekly) {
    ShowWeekly(*Form, kDiaryDay);                   // Monday 7 to Sunday 13 March 2005
    Memo5(*Form)->insertPlainText("Monday's line"); // as typed
    Memo8(*Form)->insertPlainText(typed);
  } else {
    TypeDiary(typed);
  }
  TypeOnThisDay("room for this");
  int code = -1;
  {
    const TFileSizeLimit limit(2000); // less than the ten-year diary file needs
    try {
      Form->EndOnSignal(SIGTERM);
    } catch (const EProcessEnded &ended) {
      code = ended.Code;
    }
  }
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(DiaryFile().contains("second line"));
  EXPECT_EQ(DayFile(), "room for this\r\n");
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  const QString rescue = Real("DIAGNOSTICS\\UNSAVED-20240302-100000.TXT");
  const QByteArray bytes = ReadAll(rescue, QByteArray());
  ASSERT_FALSE(bytes.isEmpty()) << "no rescue file";
  EXPECT_TRUE(bytes.startsWith(kUtf8Mark));
  const QString text = DecodeTextFile(bytes);
  EXPECT_TRUE(
      text.contains("Diary, 10/03/2005:\r\n" + QString(typed).replace("\n", "\r\n") + "\r\n"))
      << text.toStdString();
  EXPECT_EQ(text.contains("Diary, 07/03/2005:\r\nMonday's line\r\n"), weekly) << text.toStdString();
  EXPECT_FALSE(text.contains("room for this")); // saved, so not rescued

  const QString log = ErrorLog();
  EXPECT_TRUE(log.contains("Ended by SIGTERM: " + LogDateTimeText(Clock.Now()) +
                           ", diary changes not saved (Veltrano could not save the diary! "))
      << log.toStdString();
  EXPECT_FALSE(log.contains("stays in the diary")) << log.toStdString();
  EXPECT_TRUE(log.contains("; On This Day changes saved; the unsaved text is kept in " +
                           QDir::toNativeSeparators(rescue) + "\r\n"))
      << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Views, RescueTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                           return std::string(info.param ? "Weekly" : "Daily");
                         });

// The child's side of the signal test below, run only by it.
TEST_F(SessionEndTest, DISABLED_SignalChild) {
  if (!IsSignalChild())
    GTEST_SKIP() << "run by SignalsSaveTheTypedTextAndEndWithCodeZero";
  TypeDiary("typed before the signal");
  TypeOnThisDay("noted before the signal");
  // The program's own handlers and its real end.
  const TEndSignals handlers([this](int signal) { Form->EndOnSignal(signal); });
  ASSERT_TRUE(handlers.Installed());
  SetProcessEnd(nullptr);
  // Never left running should the test that started it be gone.
  QTimer::singleShot(120000, [] { std::_Exit(3); });
  std::printf("folder=%s\nready\n", qPrintable(Folder.Path()));
  std::fflush(stdout);
  if (qEnvironmentVariable("VELTRANO_END_SIGNAL_CHILD") == "box") {
    TMessageBoxDialogs boxes;
    SetDialogs(&boxes);
    MessageDlg("A box left open", TMsgKind::Information, TMsgButtons::Ok);
  } else {
    QCoreApplication::exec();
  }
  ADD_FAILURE() << "the signal did not end the program";
}

struct SignalCase {
  int Signal;
  const char *Name;
  bool BoxOpen;
  // Started with SIGHUP ignored (nohup), and sent SIGHUP before the signal: it
  // stays ignored, and the signal after it ends the program.
  bool HupIgnored = false;
};

void PrintTo(const SignalCase &c, std::ostream *os) {
  *os << c.Name << (c.BoxOpen ? " with a box open" : "")
      << (c.HupIgnored ? " after an ignored SIGHUP" : "");
}

class EndSignalTest : public ::testing::TestWithParam<SignalCase> {};

namespace {

// The signals of a process's line of /proc/<pid>/status ("SigIgn:", "SigCgt:").
QList<int> SignalSet(pid_t pid, const QByteArray &line) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly))
    return {};
  for (const QByteArray &l : status.readAll().split('\n')) {
    if (!l.startsWith(line))
      continue;
    const quint64 mask = l.mid(line.size()).trimmed().toULongLong(nullptr, 16);
    QList<int> set;
    for (int signal = 1; signal <= 64; ++signal)
      if (mask & (quint64(1) << (signal - 1)))
        set << signal;
    return set;
  }
  return {};
}

} // namespace

TEST_P(EndSignalTest, SignalsSaveTheTypedTextAndEndWithCodeZero) {
  if (IsSignalChild())
    GTEST_SKIP();
  const SignalCase c = GetParam();
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VELTRANO_END_SIGNAL_CHILD", c.BoxOpen ? "box" : "loop");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::SeparateChannels);
  // What the child inherits, whatever this test was started with.
  child.setChildProcessModifier(c.HupIgnored ? [] { std::signal(SIGHUP, SIG_IGN); }
                                             : [] { std::signal(SIGHUP, SIG_DFL); });
  child.start(
      QCoreApplication::applicationFilePath(),
      {"--gtest_filter=SessionEndTest.DISABLED_SignalChild", "--gtest_also_run_disabled_tests"});
  ASSERT_TRUE(child.waitForStarted(20000));
  QByteArray out;
  while (!out.contains("ready\n") && child.waitForReadyRead(60000))
    out += child.readAllStandardOutput();
  ASSERT_TRUE(out.contains("ready\n"))
      << out.toStdString() << child.readAllStandardError().toStdString();
  const qsizetype at = out.indexOf("folder=") + qsizetype(sizeof("folder=") - 1);
  const QString folder = QString::fromLocal8Bit(out.mid(at, out.indexOf('\n', at) - at));
  // The child ends without tidying up: its temporary folders go with this test.
  struct TRemove {
    QString Root;
    ~TRemove() {
      if (Root.endsWith("/program/"))
        QDir(Root.chopped(int(sizeof("program/") - 1))).removeRecursively();
    }
  } remove{folder};

  // What the kernel holds for the child: a signal it was started with ignored
  // stays ignored, the others are caught.
  const pid_t pid = pid_t(child.processId());
  EXPECT_EQ(SignalSet(pid, "SigIgn:").contains(SIGHUP), c.HupIgnored);
  EXPECT_EQ(SignalSet(pid, "SigCgt:").contains(SIGHUP), !c.HupIgnored);
  EXPECT_TRUE(SignalSet(pid, "SigCgt:").contains(SIGTERM));
  EXPECT_TRUE(SignalSet(pid, "SigCgt:").contains(SIGINT));
  if (c.HupIgnored) {
    ASSERT_EQ(::kill(pid, SIGHUP), 0);
  }
  ASSERT_EQ(::kill(pid, c.Signal), 0);
  ASSERT_TRUE(child.waitForFinished(30000)) << "still running after the signal";
  const QString err = QString::fromLocal8Bit(child.readAllStandardError());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << err.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << err.toStdString();
  EXPECT_TRUE(ReadAll(ResolvePath(folder + kLegacyDiaryFile)).contains("typed before the signal"));
  EXPECT_EQ(
      ReadAll(ResolvePath(
          folder + OnThisDayRelativeBase(kOnThisDay.day(), kOnThisDay.month(), kOnThisDay.year()) +
          ".TXT")),
      "noted before the signal\r\n");
  const QString log = QString::fromLatin1(ReadAll(ResolvePath(ErrorLogPath(folder))));
  EXPECT_TRUE(log.contains(QString("Ended by ") + c.Name + ": ")) << log.toStdString();
  EXPECT_EQ(log.count("Ended by "), 1) << log.toStdString();
  EXPECT_TRUE(log.contains(", diary changes saved; On This Day changes saved\r\n"))
      << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalTest,
                         ::testing::Values(SignalCase{SIGTERM, "SIGTERM", false},
                                           SignalCase{SIGTERM, "SIGTERM", true},
                                           SignalCase{SIGHUP, "SIGHUP", true},
                                           SignalCase{SIGTERM, "SIGTERM", false, true}),
                         [](const ::testing::TestParamInfo<SignalCase> &info) {
                           return std::string(info.param.Name) +
                                  (info.param.BoxOpen ? "WithABoxOpen" : "") +
                                  (info.param.HupIgnored ? "AfterAnIgnoredSighup" : "");
                         });

namespace {

// The built program in the first moments of its start: the lock is taken and the
// per-user copy of the program folder is being made, the window not yet.
class StartSignalTest : public ::testing::Test {
protected:
  StartSignalTest() {
    // No "Path": the start makes the per-user copy from the shipped folder.
    QString runtime = Folder.ConfigHome() + "/../runtime";
    QDir().mkpath(runtime);
    runtime = QDir(runtime).canonicalPath();
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Env = QProcessEnvironment::systemEnvironment();
    Env.insert("XDG_RUNTIME_DIR", runtime);
    Env.insert("QT_QPA_PLATFORM", "offscreen");
    Env.insert("VELTRANO_TEST_DIALOGS", "stderr");
  }
  ~StartSignalTest() override {
    Program.kill();
    Program.waitForFinished(5000);
  }
  QString Copy() const { return Folder.DataHome() + "/Veltrano/"; }

  TempProgramFolder Folder{false};
  QProcessEnvironment Env;
  QProcess Program;
};

} // namespace

// A signal before the window exists used to end the start by its default action
// (the handlers came with the window), leaving the copy of the program folder
// half made. The handlers are there from the first moment, and the start ends
// with code 0 once it can, after the copy. Started with SIGHUP ignored (nohup),
// it keeps it ignored.
TEST_F(StartSignalTest, ASignalBeforeTheWindowEndsTheStartCleanly) {
  ASSERT_TRUE(Folder.IsValid());
  const QString pause = Folder.ConfigHome() + "/pause.txt";
  Env.insert("VELTRANO_TEST_START_PAUSE", pause);
  Program.setProcessEnvironment(Env);
  for (const bool nohup : {false, true}) {
    SCOPED_TRACE(nohup ? "started with SIGHUP ignored" : "a plain start");
    Program.setChildProcessModifier(nohup ? [] { std::signal(SIGHUP, SIG_IGN); }
                                          : [] { std::signal(SIGHUP, SIG_DFL); });
    Program.start(qEnvironmentVariable("VELTRANO_BIN_DIR") + "/veltrano", {});
    ASSERT_TRUE(Program.waitForStarted());
    ASSERT_TRUE(WaitFor(
        [&] { return QFile::exists(pause) || Program.state() != QProcess::Running; }, 60000));
    ASSERT_TRUE(QFile::exists(pause)) << Program.readAllStandardError().toStdString();
    const pid_t pid = pid_t(Program.processId());
    EXPECT_TRUE(SignalSet(pid, "SigCgt:").contains(SIGTERM));
    EXPECT_TRUE(SignalSet(pid, "SigCgt:").contains(SIGINT));
    EXPECT_EQ(SignalSet(pid, "SigCgt:").contains(SIGHUP), !nohup);
    EXPECT_EQ(SignalSet(pid, "SigIgn:").contains(SIGHUP), nohup);
    if (nohup) {
      ASSERT_EQ(::kill(pid, SIGHUP), 0);
    }
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_TRUE(QFile::remove(pause));
    ASSERT_TRUE(Program.waitForFinished(60000)) << "still running after the signal";
    const QString err = QString::fromLocal8Bit(Program.readAllStandardError());
    EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(Program.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains("Ended by SIGTERM: ")) << err.toStdString();
    EXPECT_EQ(err.count("Ended by "), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(", during the start, before anything could be typed"))
        << err.toStdString();
    // The copy was made to its end: its record of what was copied is there.
    EXPECT_TRUE(QFile::exists(Copy() + ".veltrano-manifest"));
    EXPECT_TRUE(QFile::exists(Copy() + "QZ600.INI"));
  }
}
