// The atomic-clock window opened from the main window with "-s" on the command
// line, against a local responder and a clock setter that records.
#include "SntpResponder.h"
#include "support/WindowFixture.h"
#include "worldtime/AtomicForm.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace {
using namespace sntptest;

class AtomicFormTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetClockSetter(&Setter);
  }
  void TearDown() override {
    SetClockSetter(nullptr);
    TSNTPSend::DefaultPort = 123;
    WindowFixture::TearDown();
  }
  QString Log() {
    QFile log(Folder.Path() + "TIMEMEMO.TXT");
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
  }
  TRecordingSetter Setter;
};

TEST_F(AtomicFormTest, DashSStartsCheckingAndSetsTheClockOnce) {
  TResponder server(Server(2.5));
  TSNTPSend::DefaultPort = server.Port;
  SetKey("TIMEMEMO.INI", "Default", "NTPhost", "127.0.0.1");
  ASSERT_EQ(Create(), -1);
  Form->AtomicFormArguments = QStringList{"veltrano", "-s"};
  Form->AtomicClock1Click();
  ASSERT_NE(Form->AtomicForm, nullptr);
  TAtomicForm &atomic = *Form->AtomicForm;
  EXPECT_EQ(atomic.windowTitle().toStdString(), "Atomic Clock Synchronization");
  EXPECT_TRUE(atomic.AutoStartRequested);
  EXPECT_TRUE(atomic.Timer1->isActive());
  EXPECT_EQ(atomic.Timer1->interval(), 15000);
  // The first check found 2.5 s and, with no setting before, set the clock.
  ASSERT_EQ(Setter.Calls.size(), 1u);
  EXPECT_TRUE(atomic.Label3->text().startsWith("PC Time: 02-03-2024 10:00:00"))
      << atomic.Label3->text().toStdString();
  EXPECT_TRUE(atomic.Label4->text().startsWith("NT Time: 02-03-2024 10:00:02.5"))
      << atomic.Label4->text().toStdString();
  EXPECT_EQ(atomic.Label1->text().toStdString(), "Synchronized: Saturday, 2 March 2024 at 10:00:00");
  EXPECT_EQ(Form->Help19->text().toStdString(),
            "PC Clock Synchronized: Saturday, 2 March 2024 at 10:00:00");
  const QString log = Log();
  EXPECT_TRUE(log.contains("NTP Server : 127.0.0.1\r\n \r\n" + AtomicLogHeader + "\r\n" +
                           AtomicLogSeparator + "\r\n"))
      << log.toStdString();
  EXPECT_TRUE(log.contains("|     2.50 |  0.00 | \r\n"));
  EXPECT_TRUE(log.contains("|     2.50 |  0.00 | OK!\r\n"));
  // Another tick within SyncEvery checks without setting again.
  atomic.Timer1Timer();
  EXPECT_EQ(Setter.Calls.size(), 1u);
  atomic.BitBtn3Click(); // Stop
  EXPECT_FALSE(atomic.Timer1->isActive());
  EXPECT_TRUE(Log().trimmed().endsWith(" Stop"));
  atomic.FormClose();
  TSettingsFile settings(Folder.Path() + "TIMEMEMO.INI");
  EXPECT_EQ(settings.ReadString("Default", "NTPhost", "").toStdString(), "127.0.0.1");
  EXPECT_EQ(settings.ReadString("Default", "FileName", "").toStdString(), "TIMEMEMO.TXT");
  if (!qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR").isEmpty()) {
    atomic.show();
    Settle();
    atomic.grab().save(qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR") + "/atomic.png");
  }
}

TEST_F(AtomicFormTest, WithoutAnswerTheLogSaysSoAndNothingChanges) {
  TResponder server([](const QByteArray &) { return QByteArray(); });
  TSNTPSend::DefaultPort = server.Port;
  ASSERT_EQ(Create(), -1);
  Form->AtomicFormArguments = QStringList{"veltrano", "-S"}; // upper case starts nothing
  Form->AtomicClock1Click();
  TAtomicForm &atomic = *Form->AtomicForm;
  EXPECT_FALSE(atomic.Timer1->isActive());
  EXPECT_EQ(atomic.Label1->text().toStdString(), "Synchronized: Not known!");
  atomic.Client.TimeoutMs = 200;
  atomic.ComboBox1->setEditText("127.0.0.1");
  atomic.BitBtn2Click();
  EXPECT_TRUE(Setter.Calls.empty());
  EXPECT_TRUE(Log().contains(" Server or connection error!\r\n"));
  EXPECT_EQ(atomic.Label1->text().toStdString(), "Synchronized: Not known!");
}
} // namespace
