// The menus' power, screen-saver and CD commands over a recording power service,
// the desktop icon commands and the hide switch, and the start-up programs
// manager as the user works it.
#include "app/Registry.h"
#include "platform/KeyState.h"
#include "platform/KeyStore.h"
#include "platform/PowerService.h"
#include "support/CalendarPageControls.h"
#include "support/OptionsPageControls.h"
#include "support/PageControls.h"
#include "support/WindowFixture.h"
#include "tools/AUTORUN.h"
#include "tools/AutorunEntries.h"
#include "tools/DesktopIcons.h"
#include "tools/SystemServices.h"
#include "tools/ToolMenus.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

using namespace CalendarControls;
using namespace OptionsControls;

namespace {

// A power service that records each request by name instead of reaching the desktop or the system,
// so the tests can read the order of calls from Calls and choose the answers through Answer,
// Refused, Drives and EjectReason.
class RecordingPower : public TPowerService {
public:
  bool PowerOff() override { return Record("PowerOff"); }
  bool Reboot() override { return Record("Reboot"); }
  bool Hibernate() override { return Record("Hibernate"); }
  bool Suspend() override { return Record("Suspend"); }
  bool InhibitScreenSaver() override { return Record("Inhibit"); }
  bool UninhibitScreenSaver() override { return Record("UnInhibit"); }
  bool ActivateScreenSaver() override { return Record("SetActive"); }
  // The form sees exactly the drives the test puts in Drives, so each test sets how many CD drives
  // exist.
  QStringList CdDrives() override { return Drives; }
  bool EjectCd(const QString &device) override { return Record("Eject " + device); }
  // The form adds this text to its eject warning after the drive name, as FailedEjectSaysWhy
  // checks.
  QString EjectFailure() const override { return EjectReason; }
  // Each call is recorded even when it is refused. A refusal matches on the word before the first
  // space, so Refused holding "Eject" refuses "Eject sr0" too. Answer set to false fails every
  // call whatever Refused holds.
  bool Record(const QString &call) {
    Calls << call;
    return Answer && !Refused.contains(call.section(' ', 0, 0));
  }
  QStringList Calls, Drives;
  bool Answer = true;
  // Holds bare request names such as "Inhibit" or "Eject", matched against the first word of each
  // recorded call.
  QStringList Refused; // the requests the desktop turns down
  QString EjectReason;
};

// Starts each test on a created main window that is not a first start. The recording power service
// and the fixed key state are installed before Create, because the start itself may already ask
// the service for something, as StoredScreenSaverTest shows.
class PowerTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetPowerService(&Power);
    SetKeyState(&Keys);
    // Counts the real bus requests made before the test, so TearDown can check that the test added
    // none.
    BusBefore = TSystemPowerService::BusRequests;
    // The tests take -1 from Create as a normal start, in every fixture here.
    ASSERT_EQ(Create(), -1);
    // Dialogs shown during the start are dropped, so Dialogs.Shown[0] in a test is the first box
    // that test's own actions raised.
    Dialogs.Shown.clear();
  }
  void TearDown() override {
    // Nothing in these tests may reach the real session or system bus.
    EXPECT_EQ(TSystemPowerService::BusRequests, BusBefore);
    // The window is torn down while the test's services are still installed. Only after that are
    // they removed, so no later test sees these members.
    WindowFixture::TearDown();
    SetKeyState(nullptr);
    SetPowerService(nullptr);
  }
  RecordingPower Power;
  // The eject command reads Held to choose among the drives.
  TFixedKeyState Keys;
  int BusBefore = 0;
};

// Items are looked up by object name, and each caption is checked. TurnOffComputer3 must also sit
// in the tray's popup menu.
TEST_F(PowerTest, EveryItemIsInItsMenuWithItsCaption) {
  EXPECT_EQ(WindowMenuItem(*Form, "TurnOffComputer1")->text(), "Turn Off Computer");
  EXPECT_EQ(WindowMenuItem(*Form, "TurnOffComputer3")->text(), "Turn Off Computer");
  EXPECT_EQ(WindowMenuItem(*Form, "RestartWindows1")->text(), "Restart Computer");
  EXPECT_EQ(WindowMenuItem(*Form, "RestartWindows2")->text(), "Restart Computer");
  EXPECT_EQ(WindowMenuItem(*Form, "HibernateComputer1")->text(), "Hibernate Computer");
  EXPECT_EQ(WindowMenuItem(*Form, "PreventScreenSaver1")->text(), "Prevent Screen Saver");
  EXPECT_EQ(WindowMenuItem(*Form, "PreventScreenSaver2")->text(), "Prevent Screen Saver");
  EXPECT_EQ(WindowMenuItem(*Form, "ActivateScreenSaver1")->text(), "Activate Screen Saver");
  EXPECT_EQ(WindowMenuItem(*Form, "EjectCD2")->text(), "Eject CD");
  EXPECT_TRUE(Form->PopupMenu1->actions().contains(WindowMenuItem(*Form, "TurnOffComputer3")));
}

// With the prompt on, a No leaves Calls empty, and a Yes gives exactly one PowerOff. The first box
// shown is the question itself.
TEST_F(PowerTest, TurnOffAsksWhenPromptedThenPowersOff) {
  Form->PromptOnRestart = true;
  Dialogs.Answer(TMsgResult::No);
  WindowMenuItem(*Form, "TurnOffComputer3")->trigger();
  EXPECT_TRUE(Power.Calls.isEmpty());
  Dialogs.Answer(TMsgResult::Yes);
  WindowMenuItem(*Form, "TurnOffComputer1")->trigger();
  EXPECT_EQ(Power.Calls, QStringList{"PowerOff"});
  EXPECT_EQ(Dialogs.Shown[0].Text, "Are you sure you want to turn off your computer?");
  // A refusal is said, not passed over.
  Power.Answer = false;
  Form->PromptOnRestart = false;
  WindowMenuItem(*Form, "TurnOffComputer1")->trigger();
  EXPECT_TRUE(Dialogs.Shown.last().Text.contains("could not be turned off"));
}

// On the first start with RunAtStartup set, the Run value is already written when the user answers
// No. So the write comes before the question, not after a Yes.
TEST_F(PowerTest, RestartOnTheFirstRunWritesTheRunValueBeforeAsking) {
  Form->StartCount = 1;
  Form->RunAtStartup = true;
  Form->PromptOnRestart = true;
  Dialogs.Answer(TMsgResult::No);
  WindowMenuItem(*Form, "RestartWindows2")->trigger();
  QString value;
  // status starts at -1, so a read that never sets it fails the check for 0.
  int status = -1;
  RegReadMachineString(QString::fromLatin1(RegistryKeys::Run),
                       QString::fromLatin1(RegistryKeys::RunValueName), value, status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(value.isEmpty());
  EXPECT_EQ(Dialogs.Shown[0].Text, "Are you sure you want to restart your computer?");
  EXPECT_TRUE(Power.Calls.isEmpty());
  Dialogs.Answer(TMsgResult::Yes);
  WindowMenuItem(*Form, "RestartWindows1")->trigger();
  EXPECT_EQ(Power.Calls, QStringList{"Reboot"});
  // Hibernate runs after the earlier Yes. Only the last call is checked, since Reboot is already
  // recorded.
  WindowMenuItem(*Form, "HibernateComputer1")->trigger();
  EXPECT_EQ(Power.Calls.last(), "Hibernate");
}

// Both menus' items mirror the one switch Form->ScreenSaverOn and the stored value. Triggering
// either item flips both marks, and each flip asks the service once: Inhibit when marking,
// UnInhibit when clearing.
TEST_F(PowerTest, PreventScreenSaverTwiceLeavesItEnabledAndBothUnchecked) {
  ASSERT_TRUE(Form->ScreenSaverOn);
  WindowMenuItem(*Form, "PreventScreenSaver1")->trigger();
  EXPECT_TRUE(WindowMenuItem(*Form, "PreventScreenSaver1")->isChecked());
  EXPECT_TRUE(WindowMenuItem(*Form, "PreventScreenSaver2")->isChecked());
  EXPECT_FALSE(ScreenSaverActive()); // the stored switch reads "0"
  EXPECT_FALSE(Form->ScreenSaverOn);
  WindowMenuItem(*Form, "PreventScreenSaver2")->trigger();
  EXPECT_FALSE(WindowMenuItem(*Form, "PreventScreenSaver1")->isChecked());
  EXPECT_FALSE(WindowMenuItem(*Form, "PreventScreenSaver2")->isChecked());
  EXPECT_TRUE(Form->ScreenSaverOn);
  EXPECT_TRUE(ScreenSaverActive());
  EXPECT_EQ(Power.Calls, (QStringList{"Inhibit", "UnInhibit"}));
  // The timer's mirror keeps the marks it finds in step with the switch.
  WindowMenuItem(*Form, "PreventScreenSaver1")->trigger();
  EXPECT_TRUE(Form->ToolMenus().PreventScreenSaverMarked());
  WindowMenuItem(*Form, "ActivateScreenSaver2")->trigger();
  EXPECT_FALSE(WindowMenuItem(*Form, "PreventScreenSaver1")->isChecked());
  EXPECT_TRUE(ScreenSaverActive());
  EXPECT_EQ(Power.Calls.mid(2), (QStringList{"Inhibit", "UnInhibit", "SetActive"}));
}

// The modifier held picks the drive. With Shift and a single drive, the choice falls back to sr0.
// With Control and three drives, it is sr2. With no modifier, it is the first drive. With no drive
// at all, no Eject is recorded (the count stays 3), and the user is told instead.
TEST_F(PowerTest, EjectTakesTheDriveTheKeysChoose) {
  Power.Drives = {"sr0"};
  Keys.Held = Qt::ShiftModifier;
  WindowMenuItem(*Form, "EjectCD1")->trigger(); // the second drive falls back to the only one
  Power.Drives = {"sr0", "sr1", "sr2"};
  Keys.Held = Qt::ControlModifier;
  WindowMenuItem(*Form, "EjectCD2")->trigger();
  Keys.Held = Qt::NoModifier;
  WindowMenuItem(*Form, "EjectCD2")->trigger();
  EXPECT_EQ(Power.Calls, (QStringList{"Eject sr0", "Eject sr2", "Eject sr0"}));
  Power.Drives.clear();
  WindowMenuItem(*Form, "EjectCD2")->trigger();
  EXPECT_EQ(Power.Calls.size(), 3);
  EXPECT_EQ(Dialogs.Shown.last().Text, "No CD drive was found.");
}

// A desktop that will not hold the screen saver off: the menus carry no mark, the
// stored switch stays "allowed", and the user is told.
TEST_F(PowerTest, RefusedInhibitLeavesTheMarkOffAndSaysSo) {
  // The Inhibit request is still recorded but returns false. The form must then leave the mark
  // off, the switch on, and the stored value active.
  Power.Refused << "Inhibit";
  WindowMenuItem(*Form, "PreventScreenSaver1")->trigger();
  EXPECT_FALSE(WindowMenuItem(*Form, "PreventScreenSaver1")->isChecked());
  EXPECT_FALSE(WindowMenuItem(*Form, "PreventScreenSaver2")->isChecked());
  EXPECT_TRUE(Form->ScreenSaverOn);
  EXPECT_TRUE(ScreenSaverActive());
  // Exactly one box: the refusal. No failure is shown for the marks.
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "The screen saver could not be prevented: this desktop does "
                                   "not let programs hold it off.");
  // Granted later, the same item works.
  Power.Refused.clear();
  // Once the refusal is cleared, the other menu's item sets the hold, marking both items and
  // storing the switch as off.
  WindowMenuItem(*Form, "PreventScreenSaver2")->trigger();
  EXPECT_TRUE(WindowMenuItem(*Form, "PreventScreenSaver1")->isChecked());
  EXPECT_FALSE(ScreenSaverActive());
}

// With Eject refused, the warning names the device and then appends EjectFailure's reason text
// unchanged.
TEST_F(PowerTest, FailedEjectSaysWhy) {
  Power.Drives = {"sr0"};
  Power.Refused << "Eject";
  Power.EjectReason = "the disc is in use, mounted at /media/cd. Unmount it first.";
  WindowMenuItem(*Form, "EjectCD1")->trigger();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "The CD drive sr0 could not be opened: the disc is in use, "
                                   "mounted at /media/cd. Unmount it first.");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
}

// MountPointOf reads the mount table from the path it is given. A device that is not listed, or a
// table file that does not exist, gives an empty string.
TEST(CdDrives, MountPointFromTheMountTable) {
  QTemporaryDir dir;
  QFile mounts(dir.path() + "/mounts");
  ASSERT_TRUE(mounts.open(QIODevice::WriteOnly));
  // "\\040" puts a backslash and 040 into the file, which is the mount table's escape for a space;
  // the expected result shows it decoded.
  mounts.write("/dev/sda1 / ext4 rw 0 0\n/dev/sr0 /media/me/My\\040Disc iso9660 ro 0 0\n");
  mounts.close();
  EXPECT_EQ(MountPointOf("/dev/sr0", mounts.fileName()), "/media/me/My Disc");
  EXPECT_EQ(MountPointOf("/dev/sr1", mounts.fileName()), "");
  EXPECT_EQ(MountPointOf("/dev/sr0", dir.path() + "/missing"), "");
}

// A switch stored as "0" holds the desktop's screen saver back from the start.
class StoredScreenSaverTest : public WindowFixture {};

// A "0" stored under ScreenSaveActive before Create makes the start send exactly one Inhibit.
TEST_F(StoredScreenSaverTest, AStoredZeroInhibitsFromTheStart) {
  RecordingPower power;
  SetPowerService(&power);
  NotTheFirstStart();
  TKeyStore(TRegRoot::CurrentUser)
      .WriteString(QString::fromLatin1(kScreenSaverKey), "ScreenSaveActive", "0");
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(power.Calls, QStringList{"Inhibit"});
  EXPECT_FALSE(ScreenSaverActive());
  // power is a local that dies when the test body ends, so the service pointer is cleared before
  // then.
  SetPowerService(nullptr);
}

// Where the desktop refuses, the start leaves the screen saver allowed and the
// menus unmarked rather than claiming a hold that is not there.
TEST_F(StoredScreenSaverTest, ARefusedHoldAtTheStartLeavesNoMark) {
  // When the desktop refuses the hold at the start, the stored "0" is not trusted.
  // ScreenSaverActive and ScreenSaverOn both read on, and the ToolMenus mirror shows no mark.
  RecordingPower power;
  power.Refused << "Inhibit";
  SetPowerService(&power);
  NotTheFirstStart();
  TKeyStore(TRegRoot::CurrentUser)
      .WriteString(QString::fromLatin1(kScreenSaverKey), "ScreenSaveActive", "0");
  ASSERT_EQ(Create(), -1);
  EXPECT_TRUE(ScreenSaverActive());
  EXPECT_TRUE(Form->ScreenSaverOn);
  EXPECT_FALSE(Form->ToolMenus().PreventScreenSaverMarked());
  SetPowerService(nullptr);
}

// Only names of "sr" followed by digits are kept, so "sr" and "srx" are dropped along with sda and
// loop0. The result comes out in ascending order whatever the input order.
TEST(CdDrives, FromTheBlockDeviceList) {
  EXPECT_EQ(CdDrivesOfBlockDevices({"sda", "sr10", "sr1", "loop0", "sr0", "sr", "srx"}),
            (QStringList{"sr0", "sr1", "sr10"}));
}

// --- Desktop icons ---

TEST_F(PowerTest, SaveAndRestoreSayThisDesktopHasNoIconList) {
  // Save (BitBtn31) and Restore each raise their own box, and neither creates the settings key.
  // The Preferences button keeps its "Restore Desktop" caption.
  BitBtn31(*Form)->click();
  WindowMenuItem(*Form, "RestoreDesktop1")->trigger();
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("cannot save their positions"));
  EXPECT_TRUE(Dialogs.Shown[1].Text.contains("cannot restore their positions"));
  EXPECT_FALSE(TKeyStore(TRegRoot::CurrentUser).KeyExists("Software\\Dovrel"));
  EXPECT_EQ(PageControl<QPushButton>(*Form, TForm1::PreferencesPage, "BitBtn34")->text(),
            "Restore Desktop");
}

// Setting the box runs the toggle once, flipping the flag and the tray item's caption while the
// program menu's caption stays. The right press on ToolButton58 and the menu item then toggle
// again, with the box following. Over three toggles, only one box is shown.
TEST_F(PowerTest, HideToggleKeepsFlagTrayCaptionAndBoxInStepAndSaysOnce) {
  ASSERT_FALSE(Form->HideDesktopIcons);
  // By the box: the box's own change runs the toggle once, not twice.
  CheckBox1(*Form)->setChecked(true);
  EXPECT_TRUE(Form->HideDesktopIcons);
  EXPECT_EQ(WindowMenuItem(*Form, "HideDesktopIcons2")->text(), "Show Desktop Icons");
  EXPECT_EQ(WindowMenuItem(*Form, "HideDesktopIcons1")->text(),
            "Hide Desktop Icons"); // the program menu's stays
  // By the right button on "Weekly Diary", and by the menu.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(ToolButton58(*Form), &press);
  EXPECT_FALSE(Form->HideDesktopIcons);
  EXPECT_FALSE(CheckBox1(*Form)->isChecked());
  WindowMenuItem(*Form, "HideDesktopIcons1")->trigger();
  EXPECT_TRUE(Form->HideDesktopIcons);
  EXPECT_TRUE(CheckBox1(*Form)->isChecked());
  ASSERT_EQ(Dialogs.Shown.size(), 1); // said the first time only
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains("does not let programs hide its icons"));
}

// --- The start-up programs manager ---

class AutorunWindowTest : public PowerTest {
protected:
  // XDG_CONFIG_DIRS is saved before the base SetUp and then pointed under the temporary data home,
  // so system autostart entries come only from System(). TearDown restores it after the base
  // teardown.
  void SetUp() override {
    OldDirs = qgetenv("XDG_CONFIG_DIRS");
    PowerTest::SetUp();
    qputenv("XDG_CONFIG_DIRS", (Folder.DataHome() + "/xdg").toLocal8Bit());
    TKeyStore user(TRegRoot::CurrentUser);
    user.WriteString(kUserRun, "Notes", "/usr/bin/notes");
    user.WriteString(kUserRun, "Mail", "\"/opt/mail app/mail\" --tray");
    // The Load value under the Windows NT key later shows as the "x.exe" row with no check box.
    user.WriteString("\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows", "Load", "x.exe");
    Write(System() + "agent.desktop", "[Desktop Entry]\nName=Agent\nExec=/usr/bin/agent\n");
  }
  void TearDown() override {
    PowerTest::TearDown();
    qputenv("XDG_CONFIG_DIRS", OldDirs);
  }
  // Creates the parent folders first. ASSERT_TRUE in this void helper leaves only the helper, not
  // the test.
  static void Write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Ends with a slash so that file names can be appended directly.
  QString System() const { return Folder.DataHome() + "/xdg/autostart/"; }
  // Clicks BitBtn24 and returns the form's NewAutoRunForm. A second click returns the same window,
  // as ListsEveryEntryInAWindowOfItsSize checks.
  TNewAutoRunForm *Open() {
    PageControl<QPushButton>(*Form, TForm1::PreferencesPage, "BitBtn24")->click();
    return Form->NewAutoRunForm;
  }
  // A click of the mouse on a row's check box, as the user gives it.
  static void ClickCheckBox(QTreeWidget *view, int row) {
    // Aims 4 pixels in from the row's left edge, plus half the indicator width. For example, with
    // an indicator 13 wide and the row at x 0, the click lands at x 10, the middle of the check
    // box.
    const QRect rect = view->visualItemRect(view->topLevelItem(row));
    const int indicator = view->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    const QPoint at(rect.left() + 4 + indicator / 2, rect.center().y());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // The press carries LeftButton in its buttons and the release carries NoButton, as a real
      // mouse sends them. Settle then lets the queued handlers run.
      QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(view->viewport(), &event);
    }
    Settle();
  }
  const QString kUserRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  QByteArray OldDirs;
};

// Rows come in the order Mail, Notes, Agent, x.exe. Mail's quoted path shows without its quotes,
// followed by its argument. The list's height follows AutorunListHeight for four rows.
TEST_F(AutorunWindowTest, ListsEveryEntryInAWindowOfItsSize) {
  TNewAutoRunForm *window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "AutoRun Entries");
  EXPECT_EQ(window->size(), QSize(606, 326));
  QTreeWidget *list = window->ListView1;
  ASSERT_EQ(list->topLevelItemCount(), 4);
  EXPECT_EQ(list->topLevelItem(0)->text(1), "/opt/mail app/mail --tray");
  EXPECT_EQ(list->topLevelItem(1)->text(0), "Notes");
  EXPECT_EQ(list->topLevelItem(2)->text(0), "Agent");
  EXPECT_EQ(list->topLevelItem(3)->text(0), "x.exe");
  EXPECT_EQ(list->topLevelItem(3)->data(0, Qt::CheckStateRole), QVariant()); // no check box
  EXPECT_EQ(list->height(), AutorunListHeight(4));
  EXPECT_EQ(PageControl<QPushButton>(*Form, TForm1::PreferencesPage, "BitBtn24")->toolTip(),
            "AutoRun Entries");
  PageControl<QPushButton>(*Form, TForm1::PreferencesPage, "BitBtn24")->click();
  EXPECT_EQ(Form->NewAutoRunForm, window); // made once and kept
}

// The outcome depends on how an entry was unticked. Notes, unticked by mouse, leaves the registry.
// Agent keeps its system file and gets a hidden copy in the user startup folder. Mail, unticked by
// the Space key, stays registered. Label1 shows the key of the clicked row.
TEST_F(AutorunWindowTest, UntickByMouseAndSaveRemovesByKeyboardNot) {
  TNewAutoRunForm *window = Open();
  window->show();
  Settle();
  QTreeWidget *list = window->ListView1;
  ClickCheckBox(list, 1); // Notes, by the mouse
  ASSERT_EQ(list->topLevelItem(1)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(window->Label1->text(), "HKEY_CURRENT_USER\\" + kUserRun);
  ClickCheckBox(list, 2); // Agent, the system's entry
  list->setCurrentItem(list->topLevelItem(0));
  list->setFocus();
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(list, &space); // Mail, by the keyboard
  Settle();
  ASSERT_EQ(list->topLevelItem(0)->checkState(0), Qt::Unchecked);

  // Yes answers the confirmation before Button6 saves. Only the Notes removal is reported, so two
  // boxes in all.
  Dialogs.Answer(TMsgResult::Yes);
  window->Button6->click();
  TKeyStore user(TRegRoot::CurrentUser);
  EXPECT_FALSE(user.ReadValue(kUserRun, "Notes"));
  EXPECT_TRUE(user.ReadValue(kUserRun, "Mail"));
  EXPECT_TRUE(user.ReadValue("\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows", "Load"));
  EXPECT_TRUE(QFile::exists(System() + "agent.desktop"));
  QFile hidden(UserStartupFolder() + "agent.desktop");
  ASSERT_TRUE(hidden.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ParseDesktopEntry(hidden.readAll(), "").Hidden);
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  EXPECT_EQ(Dialogs.Shown.last().Text,
            "Notes will no longer autorun from the HKEY_CURRENT_USER registry.");
  EXPECT_EQ(Dialogs.Shown.size(), 2); // the question and the one removal
}

// Button5 asks for a program, then a title, and writes "My Clock.desktop" in the user startup
// folder pointing at /bin/sh. An empty title writes nothing and raises a failure box, and
// cancelling the file dialog asks for no title.
TEST_F(AutorunWindowTest, AddWritesAnEntryAndSaysSoOnlyWhenWritten) {
  TNewAutoRunForm *window = Open();
  Dialogs.AnswerOpen("/bin/sh");
  Dialogs.AnswerInput("My Clock");
  window->Button5->click();
  const QString entry = UserStartupFolder() + "My Clock.desktop";
  ASSERT_TRUE(QFile::exists(entry));
  EXPECT_EQ(ResolveShortcutTarget(entry), "/bin/sh");
  EXPECT_EQ(Dialogs.Asked.last(), "Autorun Program Title Confirmation|Please enter the title to "
                                  "appear in the Startup menu.\r");
  EXPECT_EQ(Dialogs.Shown.last().Text,
            "Program successfully added to your Startup folder:\r\rMy Clock");
  // A title that names no file writes nothing, and the user is told.
  Dialogs.AnswerOpen("/bin/sh");
  Dialogs.AnswerInput("");
  window->Button5->click();
  EXPECT_TRUE(Dialogs.Shown.last().Text.startsWith("The program could not be added"));
  // Cancelling the file dialog asks nothing more.
  const int asked = Dialogs.Asked.size();
  Dialogs.AnswerOpenCancel();
  window->Button5->click();
  EXPECT_EQ(Dialogs.Asked.size(), asked);
}

} // namespace
