// Typed text at the end of the desktop session and on a signal to end: the
// session manager's request to save, and SIGTERM, SIGHUP or SIGINT, used to end
// or let the program go with the diary and On This Day text lost and nothing
// said. The text is saved as Exit's "Yes" saves it, a log line says what was
// saved or why not, the session's request leaves the program running, and a
// signal ends it with code 0, also while a box is open.
#include "FakeTray.h"

#include "app/Logs.h"
#include "app/MessageDialogs.h"
#include "app/PagesOnFirstVisit.h"
#include "calendar/CalendarPage.h"
#include "calendar/OnThisDayFiles.h"
#include "calendar/OnThisDayPage.h"
#include "creation/CreationFixture.h"
#include "organiser/DiaryFiles.h"
#include "platform/EndSignals.h"
#include "support/CalendarPageControls.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDateEdit>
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
};

void PrintTo(const SignalCase &c, std::ostream *os) {
  *os << c.Name << (c.BoxOpen ? " with a box open" : "");
}

class EndSignalTest : public ::testing::TestWithParam<SignalCase> {};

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

  ASSERT_EQ(::kill(pid_t(child.processId()), c.Signal), 0);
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
  EXPECT_TRUE(log.contains(", diary changes saved; On This Day changes saved\r\n"))
      << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalTest,
                         ::testing::Values(SignalCase{SIGTERM, "SIGTERM", false},
                                           SignalCase{SIGTERM, "SIGTERM", true},
                                           SignalCase{SIGHUP, "SIGHUP", true}),
                         [](const ::testing::TestParamInfo<SignalCase> &info) {
                           return std::string(info.param.Name) +
                                  (info.param.BoxOpen ? "WithABoxOpen" : "");
                         });
