/*
 * Drives the main window's system tools through their handlers and through real key and mouse
 * events: snapshots, the Escape key, launcher menu items, settings panels, favourites backups and
 * the desktop-entry generator. The fixture installs fakes for window capture, URL opening, process
 * starting and sound before the window is created. Each tool's effect therefore shows up as a
 * recorded URL, command line, sound or dialog. Tests that depend on installed programs narrow the
 * desktop-entry search with TDesktopEntriesIn and list the programs that exist in
 * Processes.Present.
 */
#include "app/HelpPage.h"
#include "app/OptionsPage.h"
#include "app/PagesOnFirstVisit.h"
#include "calendar/CalendarPage.h"
#include "platform/KeyState.h"
#include "platform/Processes.h"
#include "platform/Sound.h"
#include "platform/UrlOpener.h"
#include "platform/WindowCapture.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "support/RecordingUrls.h"
#include "support/WindowFixture.h"
#include "tools/ConversionPage.h"
#include "tools/ToolMenus.h"
#include "ui/JpegReader.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Returns whatever Picture holds, so a test can hand back a fixed image or a null one.
class FakeCapture : public TWindowCapture {
public:
  QImage CaptureForegroundWindow() override { return Picture; }
  QImage Picture;
};

class RecordingProcesses : public TProcessStarter {
public:
  // Records program and arguments as one space-joined line; it is trimmed so that a call with no
  // arguments leaves no trailing space.
  bool StartDetached(const QString &program, const QStringList &arguments) override {
    Started << (program + ' ' + arguments.join(' ')).trimmed();
    return true;
  }
  // A program counts as found only if the test listed it, and it gets a made-up /usr/bin path that
  // the Started lines then show.
  QString FindExecutable(const QString &name) override {
    return Present.contains(name) ? "/usr/bin/" + name : QString();
  }
  QStringList Started, Present;
};

class RecordingSounds : public TSoundPlayer {
public:
  // Records the sound file without playing anything.
  void Play(const QString &file) override { Played << file; }
  QStringList Played;
};

// The desktop's entries looked up in one folder only, for as long as it lives.
class TDesktopEntriesIn {
public:
  // Both variables are read before they are overwritten, so the destructor can put them back.
  explicit TDesktopEntriesIn(const QString &folder)
      : Home(qgetenv("XDG_DATA_HOME")), Dirs(qgetenv("XDG_DATA_DIRS")) {
    qputenv("XDG_DATA_HOME", folder.toLocal8Bit());
    qputenv("XDG_DATA_DIRS", folder.toLocal8Bit());
  }
  ~TDesktopEntriesIn() {
    // An empty saved value is taken as unset, so the variable is removed instead of being set
    // empty.
    Home.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", Home);
    Dirs.isEmpty() ? qunsetenv("XDG_DATA_DIRS") : qputenv("XDG_DATA_DIRS", Dirs);
  }

private:
  QByteArray Home, Dirs;
};

class SystemTools : public WindowFixture {
protected:
  // The fakes are installed before Create so the window is built with them; Create is expected to
  // return -1.
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetWindowCapture(&Capture);
    SetUrlOpener(&Urls);
    SetProcessStarter(&Processes);
    SetSoundPlayer(&Sounds);
    ASSERT_EQ(Create(), -1);
    // The test reads pages' controls without visiting them first.
    EnsureAllPagesBuilt(*Form);
    // Dialogs raised during creation and page building are discarded, so each test counts only its
    // own.
    Dialogs.Shown.clear();
    Capture.Picture = QImage(120, 80, QImage::Format_RGB32);
    // A 120 by 80 picture of one colour, which the snapshot tests look for in the saved files.
    Capture.Picture.fill(QColor(10, 120, 200));
  }
  void TearDown() override {
    // The fakes are removed only after the fixture's teardown, in the reverse of the order they
    // were installed.
    WindowFixture::TearDown();
    SetSoundPlayer(nullptr);
    SetProcessStarter(nullptr);
    SetUrlOpener(nullptr);
    SetWindowCapture(nullptr);
  }
  // Path() is joined without a separator, so it is expected to end in one.
  QString Snapshots() const { return Folder.Path() + "Snapshots/"; }
  // A key as the window system delivers it to the control that has the focus.
  void Key(QWidget *target, int key, Qt::KeyboardModifiers modifiers) {
    // sendEvent delivers the event synchronously to the target, so its effects are visible as soon
    // as Key returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
  }
  FakeCapture Capture;
  TRecordingUrls Urls;
  RecordingProcesses Processes;
  RecordingSounds Sounds;
};

TEST_F(SystemTools, ShiftEscapeSavesABitmapAndOffersToShowIt) {
  // 14:05:09 on 2 March 2024 gives QZSNAP_020324_140509.BMP.
  Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(14, 5, 9)));
  // Removing the folder first shows that the handler creates it.
  QDir(Snapshots()).removeRecursively(); // a missing folder is made
  // The Ok answer is what leads to the saved file being opened; the Cancel test below expects no
  // URL.
  Dialogs.Answer(TMsgResult::Ok);
  // Shift+Escape gives a bitmap and Shift+F1 a JPEG, and the handler reports the key as handled.
  EXPECT_TRUE(Form->FormKeyDown(Qt::Key_Escape, Qt::ShiftModifier));
  const QString file = QDir(Snapshots()).absoluteFilePath("QZSNAP_020324_140509.BMP");
  const QImage saved(file, "BMP");
  ASSERT_EQ(saved.size(), QSize(120, 80));
  // The fill colour comes back exactly, since bitmaps are lossless.
  EXPECT_EQ(saved.pixelColor(5, 5), QColor(10, 120, 200));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Snapshot successfully taken in BITMAP format!\r\rImage can be found at the "
            "following location: \r" +
                file + "\r\rClick the OK button below to view the snapshot.");
  EXPECT_EQ(Dialogs.Shown[0].Buttons, TMsgButtons::OkCancel);
  // Ok opens the saved file through the URL opener as a file URL.
  EXPECT_EQ(Urls.Opened, QStringList{QUrl::fromLocalFile(file).toString()});
  ASSERT_EQ(Sounds.Played.size(), 1);
  // Exactly one sound is played, and its file name ends in SNAP.WAV.
  EXPECT_TRUE(Sounds.Played[0].endsWith("SNAP.WAV"));
}

TEST_F(SystemTools, ShiftF1SavesAJpegAndCancelShowsNothing) {
  // The last second of 2024 gives QZSNAP_311224_235958.JPG.
  Clock.Set(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
  Dialogs.Answer(TMsgResult::Cancel);
  // Through the key preview: the key goes to a control of the window.
  Key(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit"), Qt::Key_F1,
      Qt::ShiftModifier);
  const QString file = QDir(Snapshots()).absoluteFilePath("QZSNAP_311224_235958.JPG");
  QImage saved;
  QString error;
  ASSERT_TRUE(ReadJpegFile(file, saved, error)) << error.toStdString();
  EXPECT_EQ(saved.size(), QSize(120, 80));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Snapshot successfully taken in JPEG format!\r"));
  EXPECT_TRUE(Urls.Opened.isEmpty());
}

// Where the screen gives no picture (Wayland, no X server) the program's own
// window draws itself into the snapshot; a folder that cannot be made is said.
TEST_F(SystemTools, NoScreenPictureTakesTheWindowItselfAndNoFolderSaysSo) {
  // A null capture makes the handler render the window itself, so the saved bitmap has the
  // window's size instead of 120 by 80.
  Capture.Picture = QImage();
  Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(14, 5, 9)));
  Dialogs.Answer(TMsgResult::Cancel);
  Form->FormKeyDown(Qt::Key_Escape, Qt::ShiftModifier);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("Snapshot successfully taken in BITMAP format!"))
      << Dialogs.Shown[0].Text.toStdString();
  const QImage saved(QDir(Snapshots()).absoluteFilePath("QZSNAP_020324_140509.BMP"), "BMP");
  EXPECT_EQ(saved.size(), Form->size());
  // The folder is removed so that a plain file can take its name below.
  QDir(Snapshots()).removeRecursively();
  Dialogs.Shown.clear();

  // A non-null capture again, so only the blocked folder can make this save fail.
  Capture.Picture = QImage(4, 4, QImage::Format_RGB32);
  QFile blocker(Folder.Path() + "Snapshots"); // a file where the folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Form->FormKeyDown(Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith("The snapshot could not be saved to:\r"));
  // The failure is a warning whose text starts with the path that could not be written.
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
}

TEST_F(SystemTools, EscapePutsTheWindowAwayWithoutEndingTheProgram) {
  Form->show();
  Settle();
  // A key the handler does not deal with returns false, so it goes on to the control.
  EXPECT_FALSE(Form->FormKeyDown(Qt::Key_A, Qt::NoModifier));
  EXPECT_TRUE(Form->FormKeyDown(Qt::Key_Escape, Qt::NoModifier));
  Settle();
  EXPECT_FALSE(Form->ShuttingDown);
  // Escape must minimize or hide the window (either passes) without starting shutdown.
  EXPECT_TRUE(Form->isMinimized() || !Form->isVisible());
}

TEST_F(SystemTools, LaunchersStartTheirCounterpartOrSaySo) {
  // No desktop entries: only what the fake PATH holds is installed.
  QTemporaryDir noEntries;
  // An empty folder replaces both data variables, so no desktop entry can supply a program and
  // only Processes.Present decides what exists.
  const TDesktopEntriesIn entries(noEntries.path());
  // System Properties asks whether Shift is held; a key test before may have
  // left it so in the system's state.
  TFixedKeyState noKeys;
  // Nothing is held in the fixed key state; restoreKeys resets it at scope end, which includes an
  // early return from an ASSERT.
  SetKeyState(&noKeys);
  struct TRestoreKeys {
    ~TRestoreKeys() { SetKeyState(nullptr); }
  } restoreKeys;
  // With a terminal present, MS-DOS Prompt starts it with no arguments, and Explorer opens the
  // home folder as a file URL without a dialog.
  Processes.Present << "x-terminal-emulator";
  Form->ToolMenus().MSDOSPrompt1Click();
  EXPECT_EQ(Processes.Started, QStringList{"/usr/bin/x-terminal-emulator"});
  Form->ToolMenus().Explorer1Click();
  EXPECT_EQ(Urls.Opened, QStringList{QUrl::fromLocalFile(QDir::homePath()).toString()});
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  // With the terminal taken away, the same item shows the not-available message instead.
  Processes.Present.clear();
  Form->ToolMenus().MSDOSPrompt1Click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "MS-DOS Prompt is not available on this system.\r"
                                   "Install GNOME Terminal, Konsole or xterm to use it.");

  // Each row pairs a menu handler, called through a member pointer, with the exact message it must
  // show when nothing is installed; several handlers share one message.
  struct Row {
    void (TToolMenus::*click)();
    const char *message;
  } const rows[] = {
      {&TToolMenus::Calculator1Click,
       "Calculator is not available on this system.\r"
       "Install GNOME Calculator, KCalc, Galculator or xcalc to use it."},
      {&TToolMenus::PhoneDialer1Click, "Phone Dialer is not available on this system.\r"
                                       "Install GNOME Calls or KDE Connect to use it."},
      {&TToolMenus::Scandisk1Click, "Scandisk is not available on this system."},
      {&TToolMenus::Paintbrush1Click, "Paintbrush is not available on this system.\r"
                                      "Install Pinta, KolourPaint or GIMP to use it."},
      {&TToolMenus::Solitaire1Click,
       "Solitaire is not available on this system.\rInstall AisleRiot to use it."},
      {&TToolMenus::FreeCell1Click,
       "FreeCell is not available on this system.\rInstall AisleRiot to use it."},
      {&TToolMenus::MediaPlayer1Click, "Media Player is not available on this system.\r"
                                       "Install Videos, VLC or Dragon Player to use it."},
      {&TToolMenus::Wordpad1Click, "Wordpad is not available on this system.\r"
                                   "Install LibreOffice Writer or AbiWord to use it."},
      {&TToolMenus::Notepad1Click, "Notepad is not available on this system.\r"
                                   "Install GNOME Text Editor, gedit, Kate or Mousepad to use it."},
      {&TToolMenus::MSConfig321Click, "Microsoft Config 32 is not available on this system."},
      {&TToolMenus::ControlPanel1Click, "Control Panel is not available on this system.\r"
                                        "Install GNOME Settings or System Settings to use it."},
      {&TToolMenus::DiskCleanup1Click, "Disk Cleanup is not available on this system."},
      {&TToolMenus::DiskCleanup2Click, "Disk Cleanup is not available on this system."},
      {&TToolMenus::Display1Click,
       "Display Settings is not available on this system.\r"
       "Install GNOME Settings, Xfce Display Settings or ARandR to use it."},
      {&TToolMenus::Test1Click, "Internet Properties is not available on this system."},
      {&TToolMenus::InternetProperties1Click,
       "Internet Properties is not available on this system."},
      {&TToolMenus::AddorRemovePrograms1Click,
       "Add/Remove Program is not available on this system.\r"
       "Install GNOME Software, Discover or Synaptic to use it."},
      {&TToolMenus::AddRemoveProgram1Click,
       "Add/Remove Program is not available on this system.\r"
       "Install GNOME Software, Discover or Synaptic to use it."},
      {&TToolMenus::SecuritySettings1Click, "Security Settings is not available on this system."},
      {&TToolMenus::Test2Click, "Volume Control is not available on this system.\r"
                                "Install PulseAudio Volume Control or GNOME Settings to use it."},
      {&TToolMenus::VolumeControl1Click,
       "Volume Control is not available on this system.\r"
       "Install PulseAudio Volume Control or GNOME Settings to use it."},
      {&TToolMenus::MicrosoftConfiguration1Click,
       "Microsoft Config is not available on this system."},
      {&TToolMenus::SystemRestore1Click, "System Restore is not available on this system."},
      {&TToolMenus::Backup1Click, "Backup is not available on this system."},
      {&TToolMenus::DateTimeSettings1Click,
       "System Properties is not available on this system.\r"
       "Install GNOME Settings, KInfoCenter or HardInfo to use it."},
      {&TToolMenus::RunProgram1Click,
       "Run Program is not available on this system.\r"
       "Install KRunner, Xfce Application Finder, gmrun or a terminal such as GNOME Terminal, "
       "Konsole or xterm to use it."},
      {&TToolMenus::Explorer1Click, "Explorer is not available on this system.\r"
                                    "Install GNOME Files, Dolphin or Thunar to use it."},
  };
  // Nothing takes a folder's address either.
  Urls.Reachable = false;
  // Urls.Reachable was set false above because Explorer falls back to opening a folder URL. Each
  // row starts from an empty list and must raise exactly one dialog.
  for (const Row &r : rows) {
    Dialogs.Shown.clear();
    (Form->ToolMenus().*r.click)();
    ASSERT_EQ(Dialogs.Shown.size(), 1) << r.message;
    EXPECT_EQ(Dialogs.Shown[0].Text, r.message);
  }
  // The Convert page's "Calculator" is the menus' calculator.
  Dialogs.Shown.clear();
  // The Convert page's ToolButton32 gives the same calculator message as the menu item.
  Form->Conversion().ToolButton32Click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Calculator is not available on this system.\r"
            "Install GNOME Calculator, KCalc, Galculator or xcalc to use it.");
  Dialogs.Shown.clear();
  // Left presses on these two buttons raise nothing; right presses raise one dialog each.
  Form->Calendar().ToolButton53MouseDown(Qt::LeftButton);
  Form->Help().Button45MouseDown(Qt::LeftButton);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  Form->Calendar().ToolButton53MouseDown(Qt::RightButton);
  Form->Help().Button45MouseDown(Qt::RightButton);
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  // Only the second right press's text is checked here.
  EXPECT_EQ(Dialogs.Shown[1].Text, "Microsoft Diagnostics is not available on this system.");
  // The single process is the terminal started at the top of the test.
  EXPECT_EQ(Processes.Started.size(), 1); // nothing else was started
}

// The settings panels open on their page of the desktop's settings; System
// Properties with Shift (the management consoles' links) has no counterpart.
TEST_F(SystemTools, SettingsPanelsStartTheDesktopsSettingsOnTheirPage) {
  QTemporaryDir noEntries;
  // The environment is saved and restored by hand here; TRestore also resets the key state, and it
  // runs even when an ASSERT returns early.
  const QByteArray savedHome = qgetenv("XDG_DATA_HOME"), savedDirs = qgetenv("XDG_DATA_DIRS");
  qputenv("XDG_DATA_HOME", noEntries.path().toLocal8Bit());
  qputenv("XDG_DATA_DIRS", noEntries.path().toLocal8Bit());
  struct TRestore {
    QByteArray Home, Dirs;
    ~TRestore() {
      Home.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", Home);
      Dirs.isEmpty() ? qunsetenv("XDG_DATA_DIRS") : qputenv("XDG_DATA_DIRS", Dirs);
      SetKeyState(nullptr);
    }
  } restore{savedHome, savedDirs};
  TFixedKeyState noKeys;
  SetKeyState(&noKeys);
  // Only these three programs exist; the settings program serves two of the four items.
  Processes.Present << "gnome-control-center"
                    << "pavucontrol"
                    << "gnome-software";
  Form->ToolMenus().Display1Click();
  Form->ToolMenus().VolumeControl1Click();
  Form->ToolMenus().AddRemoveProgram1Click();
  Form->ToolMenus().DateTimeSettings1Click();
  // Display passes the display page and System Properties without Shift passes info-overview.
  // Volume Control and Add/Remove start their programs with no arguments.
  EXPECT_EQ(Processes.Started, QStringList({"/usr/bin/gnome-control-center display",
                                            "/usr/bin/pavucontrol", "/usr/bin/gnome-software",
                                            "/usr/bin/gnome-control-center info-overview"}));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  // With Shift held, System Properties and the right press on ToolButton53 both give the short
  // message without an install hint, and they start nothing.
  TFixedKeyState shift;
  shift.Held = Qt::ShiftModifier;
  SetKeyState(&shift);
  Form->ToolMenus().DateTimeSettings1Click();
  Form->Calendar().ToolButton53MouseDown(Qt::RightButton);
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(Dialogs.Shown[0].Text, "System Properties is not available on this system.");
  EXPECT_EQ(Dialogs.Shown[1].Text, "System Properties is not available on this system.");
  // The count stays at the four from before.
  EXPECT_EQ(Processes.Started.size(), 4);
}

// Phone Dialer starts the desktop's telephone program (its handler of tel:
// addresses), and Run Program the desktop's run dialog or else a terminal, each
// found when chosen.
TEST_F(SystemTools, PhoneDialerAndRunProgramStartTheDesktopsOwn) {
  // An applications folder holding a single entry that declares itself the handler of tel
  // addresses.
  QTemporaryDir applications;
  ASSERT_TRUE(QDir().mkpath(applications.path() + "/applications"));
  const TDesktopEntriesIn entries(applications.path());
  QFile phone(applications.path() + "/applications/phone.desktop");
  ASSERT_TRUE(phone.open(QIODevice::WriteOnly));
  // The %u field code does not reach the command: the recorded line is the found program alone.
  phone.write("[Desktop Entry]\nType=Application\nName=Phone\nExec=phone %u\n"
              "MimeType=x-scheme-handler/tel;\n");
  phone.close();
  Processes.Present << "phone"
                    << "x-terminal-emulator";
  // Phone Dialer finds its program through the entry. Run Program has no run dialog yet, so it
  // falls back to the terminal.
  Form->ToolMenus().PhoneDialer1Click();
  Form->ToolMenus().RunProgram1Click();
  // The run dialog program becomes available only now, and the next choice finds it, so the lookup
  // is made at each choice.
  Processes.Present << "krunner";
  WindowMenuItem(*Form, "RunProgram2")->trigger();
  EXPECT_EQ(Processes.Started,
            QStringList({"/usr/bin/phone", "/usr/bin/x-terminal-emulator", "/usr/bin/krunner"}));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(SystemTools, BothMenusCarryTheLaunchers) {
  // findChildren searches recursively, so texts from nested submenus are gathered too.
  QStringList program, tray;
  for (QAction *item : Form->MainMenu1->findChildren<QAction *>())
    program << item->text();
  for (QAction *item : Form->PopupMenu1->findChildren<QAction *>())
    tray << item->text();
  // These captions must appear in both the main menu and the tray menu.
  for (const char *caption :
       {"Calculator", "Phone Dialer", "Explorer", "Paintbrush", "Solitaire", "FreeCell",
        "MS-DOS Prompt", "Media Player", "Wordpad", "Notepad", "Control Panel ...",
        "Disk Cleanup ...", "Set Date/Time ...", "Display Settings ...", "Internet Properties ...",
        "Add/Remove Program ...", "System Properties ...", "Run Program ...",
        "Create Shortcuts/URLs"}) {
    EXPECT_TRUE(program.contains(caption)) << caption;
    EXPECT_TRUE(tray.contains(caption)) << caption;
  }
  // These captions are checked in the tray menu only.
  for (const char *caption : {"Security Settings ...", "Volume Control ...", "Microsoft Config ...",
                              "System Restore ...", "Backup ..."})
    EXPECT_TRUE(tray.contains(caption)) << caption;
  // A menu item runs its command.
  Dialogs.Shown.clear();
  // Triggering the action runs the same handler as the direct call; with nothing installed, it
  // gives the Phone Dialer message.
  WindowMenuItem(*Form, "PhoneDialer1")->trigger();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Phone Dialer is not available on this system.\r"
                                   "Install GNOME Calls or KDE Connect to use it.");
  Processes.Present << "xcalc";
  // Once the calculator program is present, the item starts it.
  WindowMenuItem(*Form, "Calculator2")->trigger();
  EXPECT_EQ(Processes.Started.last(), "/usr/bin/xcalc");
}

TEST_F(SystemTools, FavouritesNeedAFolderThatLinuxHasNot) {
  // There is no Favorites folder here, so copying the links stops with a warning.
  Form->CreateShortcut1Click();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Veltrano Internet links not copied as Favorites folder not found!");
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
  Form->Options().Button19MouseDown(Qt::RightButton);
  Form->Calendar().ToolButton57MouseDown(Qt::RightButton);
  Form->Calendar().ToolButton57MouseDown(Qt::LeftButton);
  // One earlier warning plus two from the three presses, both with the same backup message.
  ASSERT_EQ(Dialogs.Shown.size(), 3);
  EXPECT_EQ(Dialogs.Shown[1].Text,
            "Internet Favorites not backed up as Favorites folder not found!");
  EXPECT_EQ(Dialogs.Shown[2].Text, Dialogs.Shown[1].Text);
  // No backup folder was made in the program folder.
  EXPECT_FALSE(QFileInfo::exists(Folder.Path() + "Internet Favorites"));
}

// A right press on the Calendar page's diary save button and on "Mini-Calendars"
// runs their tools as the user presses them; the middle button runs nothing.
TEST_F(SystemTools, RightPressesOnTheCalendarToolButtonsRunTheirTools) {
  using CalendarControls::ToolButton53, CalendarControls::ToolButton57;
  // Builds a real press at (3,3) inside the button and sends it, so the button's own mouse
  // handling decides what runs.
  const auto press = [](QToolButton *button, Qt::MouseButton which) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(3, 3), button->mapToGlobal(QPointF(3, 3)),
                      which, which, Qt::NoModifier);
    QApplication::sendEvent(button, &event);
  };
  for (QToolButton *button : {ToolButton53(*Form), ToolButton57(*Form)})
    press(button, Qt::MiddleButton);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  press(ToolButton53(*Form), Qt::RightButton);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, "System Properties is not available on this system.");
  press(ToolButton57(*Form), Qt::RightButton);
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_EQ(Dialogs.Shown[1].Text,
            "Internet Favorites not backed up as Favorites folder not found!");
  // Both tools end in dialogs, and nothing was started.
  EXPECT_EQ(Processes.Started.size(), 0);
}

TEST_F(SystemTools, TheGeneratorsMakeTheMenuGroupAndTheDesktopEntry) {
  // The desktop folder as the desktop names it, in the test's configuration home.
  const QString desktop = Folder.DataHome() + "-desktop";
  QDir().mkpath(desktop);
  QFile dirs(Folder.ConfigHome() + "/user-dirs.dirs");
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write("XDG_DESKTOP_DIR=\"" + desktop.toUtf8() + "\"\n");
  dirs.close();
  // Running twice must leave the same files, not duplicates.
  Form->GenerateXPShortcuts(1);
  Form->GenerateXPShortcuts(1); // a second run replaces
  // The menu group in the data home's applications folder holds three entries; the desktop gets
  // two of them, without the help entry.
  const QString group = Folder.DataHome() + "/applications/Veltrano 2008/";
  EXPECT_EQ(
      QDir(group).entryList(QDir::Files),
      QStringList({"Veltrano 2008.desktop", "Veltrano Help.desktop", "Veltrano Read Me.desktop"}));
  EXPECT_EQ(QDir(desktop).entryList(QDir::Files),
            QStringList({"Veltrano 2008.desktop", "Veltrano Read Me.desktop"}));
  QFile program(group + "Veltrano 2008.desktop");
  ASSERT_TRUE(program.open(QIODevice::ReadOnly));
  const QByteArray text = program.readAll();
  EXPECT_TRUE(text.contains("Type=Application\n"));
  // The program entry carries the full version line as its comment.
  EXPECT_TRUE(text.contains("Comment=Veltrano 2008 v1.02 (Build 1), 15th September 2008\n"));
}

// With VELTRANO_SCREENSHOT_DIR set and a real X server (QT_QPA_PLATFORM=xcb under
// Xvfb), a real Shift+Esc snapshot of the shown window, copied there to look at.
TEST_F(SystemTools, RealSnapshotUnderX11) {
  const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
  // Skipped unless an output folder is given and the platform is xcb.
  if (folder.isEmpty() || QGuiApplication::platformName() != "xcb")
    GTEST_SKIP() << "needs VELTRANO_SCREENSHOT_DIR and an X server";
  // The fake capture is removed so that the real screen capture is used.
  SetWindowCapture(nullptr);
  Form->show();
  Form->PageControl1->setCurrentIndex(TForm1::ConversionPage);
  Form->activateWindow();
  // Settle(500) gives the window time to be shown and activated before the key is sent.
  Settle(500);
  Dialogs.Answer(TMsgResult::Cancel);
  Key(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit"), Qt::Key_Escape,
      Qt::ShiftModifier);
  const QStringList files = QDir(Snapshots()).entryList({"QZSNAP_*.BMP"}, QDir::Files);
  // The dialog text is printed on failure to show why no file appeared.
  ASSERT_EQ(files.size(), 1) << Dialogs.Shown.value(0).Text.toStdString();
  // Copied out under a fixed name so it can be inspected.
  EXPECT_TRUE(QFile::copy(Snapshots() + files[0], folder + "/real-snapshot.bmp"));
}

} // namespace
