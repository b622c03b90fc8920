// The menus' launchers of the system's own tools. A tool with a counterpart on
// this desktop starts it, found when the item is chosen ("Explorer" opens the
// home folder in the file manager, "MS-DOS Prompt" a terminal); the others, and
// a tool of which no counterpart is installed, say so plainly.
#include "app/GuardedSlot.h"
#include "app/HelpPage.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "calendar/CalendarPage.h"

#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "platform/Processes.h"
#include "platform/UrlOpener.h"
#include "tools/ConversionPage.h"
#include "tools/DesktopTools.h"
#include "tools/ToolMenus.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QUrl>

using namespace PageBuild;

namespace {

// Strips a trailing " ..." (space and three dots, four characters) so that "Control Panel ..."
// reads "Control Panel" in a message; a caption without that ending comes back unchanged.
QString Plain(QString caption) {
  if (caption.endsWith(QStringLiteral(" ...")))
    caption.chop(4);
  return caption;
}

// Starts the desktop's counterpart of a tool, or says that none is installed and
// what would serve.
void StartDesktopTool(TDesktopTool kind, const QString &caption) {
  // The same starter both looks up the counterpart and starts it. The lookup runs on each choice
  // of the item, so nothing about the tool is kept between clicks.
  TProcessStarter &starter = CurrentProcessStarter();
  const TToolCommand command = FindDesktopTool(kind, starter);
  // Two ways to fail, each with its own second line: no counterpart found gives "Install
  // <suggestions> to use it."; a counterpart found but StartDetached returning false gives
  // "<program> could not be started.".
  if (command.Found() && starter.StartDetached(command.Program, command.Arguments))
    return;
  const QString what =
      command.Found() ? QStringLiteral("%1 could not be started.").arg(command.Program)
                      : QStringLiteral("Install %1 to use it.").arg(DesktopToolSuggestions(kind));
  // "\r" splits the message into its two lines; the first line uses the caption without its "
  // ...", e.g. "Volume Control is not available on this system.".
  MessageDlg(Plain(caption) + QStringLiteral(" is not available on this system.\r") + what,
             TMsgKind::Information, TMsgButtons::Ok);
}

} // namespace

// Only the window reference is kept; every item pointer stays null until the build methods make
// the items.
TToolMenus::TToolMenus(TForm1 &form) : Form(form) {}

// The one-line form, without an install hint, serves the tools that have no counterpart on this
// desktop at all.
void TForm1::ToolNotAvailable(const QString &caption) {
  MessageDlg(Plain(caption) + QStringLiteral(" is not available on this system."),
             TMsgKind::Information, TMsgButtons::Ok);
}

// Shared by both Calculator items and by the Convert page's tool button below.
void TToolMenus::Calculator1Click() {
  StartDesktopTool(TDesktopTool::Calculator, QStringLiteral("Calculator"));
}
// The Convert page reaches the launcher through the window's tool menus, so its button behaves
// exactly as the menu items do.
void TConversionPage::ToolButton32Click() {
  Form.ToolMenus().Calculator1Click();
}
void TToolMenus::PhoneDialer1Click() {
  StartDesktopTool(TDesktopTool::PhoneDialer, QStringLiteral("Phone Dialer"));
}

void TToolMenus::Explorer1Click() {
  if (!OpenUrl(QUrl::fromLocalFile(QDir::homePath()).toString()))
    MessageDlg(QStringLiteral("Explorer is not available on this system.\r"
                              "Install GNOME Files, Dolphin or Thunar to use it."),
               TMsgKind::Information, TMsgButtons::Ok);
}

// Shared by both Scandisk items, as the connection table below shows.
void TToolMenus::Scandisk1Click() {
  Form.ToolNotAvailable(QStringLiteral("Scandisk"));
}
void TToolMenus::Paintbrush1Click() {
  StartDesktopTool(TDesktopTool::Paintbrush, QStringLiteral("Paintbrush"));
}
void TToolMenus::Solitaire1Click() {
  StartDesktopTool(TDesktopTool::Solitaire, QStringLiteral("Solitaire"));
}
void TToolMenus::FreeCell1Click() {
  StartDesktopTool(TDesktopTool::FreeCell, QStringLiteral("FreeCell"));
}

void TToolMenus::MSDOSPrompt1Click() {
  StartDesktopTool(TDesktopTool::Terminal, QStringLiteral("MS-DOS Prompt"));
}

void TToolMenus::MediaPlayer1Click() {
  StartDesktopTool(TDesktopTool::MediaPlayer, QStringLiteral("Media Player"));
}
void TToolMenus::Wordpad1Click() {
  StartDesktopTool(TDesktopTool::Wordpad, QStringLiteral("Wordpad"));
}
void TToolMenus::Notepad1Click() {
  StartDesktopTool(TDesktopTool::Notepad, QStringLiteral("Notepad"));
}
// Shared by both Microsoft Config 32 items.
void TToolMenus::MSConfig321Click() {
  Form.ToolNotAvailable(QStringLiteral("Microsoft Config 32"));
}
void TToolMenus::ControlPanel1Click() {
  StartDesktopTool(TDesktopTool::ControlPanel, QStringLiteral("Control Panel ..."));
}
// The tray's Disk Cleanup item; the program menu's item forwards here, so both show the same
// message.
void TToolMenus::DiskCleanup1Click() {
  Form.ToolNotAvailable(QStringLiteral("Disk Cleanup ..."));
}
// Forwards so that a change to the message needs making in one place only.
void TToolMenus::DiskCleanup2Click() {
  DiskCleanup1Click();
}
void TToolMenus::Display1Click() {
  StartDesktopTool(TDesktopTool::DisplaySettings, QStringLiteral("Display Settings ..."));
}
// The program menu's "Internet Properties ..." item; InternetProperties1Click forwards here.
void TToolMenus::Test1Click() {
  Form.ToolNotAvailable(QStringLiteral("Internet Properties ..."));
}
void TToolMenus::InternetProperties1Click() {
  Test1Click();
}
// The program menu's Add/Remove item; the tray's AddRemoveProgram1Click forwards here.
void TToolMenus::AddorRemovePrograms1Click() {
  StartDesktopTool(TDesktopTool::AddRemovePrograms, QStringLiteral("Add/Remove Program ..."));
}
void TToolMenus::AddRemoveProgram1Click() {
  AddorRemovePrograms1Click();
}
void TToolMenus::SecuritySettings1Click() {
  Form.ToolNotAvailable(QStringLiteral("Security Settings ..."));
}
// Runs the volume control launcher; VolumeControl1Click forwards here, so the two items start the
// same tool.
void TToolMenus::Test2Click() {
  StartDesktopTool(TDesktopTool::VolumeControl, QStringLiteral("Volume Control ..."));
}
void TToolMenus::VolumeControl1Click() {
  Test2Click();
}
void TToolMenus::MicrosoftConfiguration1Click() {
  Form.ToolNotAvailable(QStringLiteral("Microsoft Config ..."));
}
void TToolMenus::SystemRestore1Click() {
  Form.ToolNotAvailable(QStringLiteral("System Restore ..."));
}
void TToolMenus::Backup1Click() {
  Form.ToolNotAvailable(QStringLiteral("Backup ..."));
}
// With Shift it would put links to the device, disk and defragmenter consoles
// on the desktop, which have no counterpart here; without, the desktop's page
// about the system serves.
void TToolMenus::DateTimeSettings1Click() {
  // Shift is read at the moment of the click, not when the item was made.
  if (IsShiftDown())
    Form.ToolNotAvailable(QStringLiteral("System Properties ..."));
  else
    StartDesktopTool(TDesktopTool::SystemProperties, QStringLiteral("System Properties ..."));
}
// The date and time command itself lives with the window; both Set Date/Time items reach it
// through here.
void TToolMenus::SetDateTime1Click() {
  Form.SetDateTime1Click();
}
void TToolMenus::RunProgram1Click() {
  StartDesktopTool(TDesktopTool::RunDialog, QStringLiteral("Run Program ..."));
}

// Only the right button acts here; any other button does nothing.
void TCalendarPage::ToolButton53MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    Form.ToolNotAvailable(QStringLiteral("System Properties ..."));
}

// The current folder becomes the program folder on every press, whatever the button, before the
// right-button check.
void THelpPage::Button45MouseDown(Qt::MouseButton button) {
  QDir::setCurrent(Form.ProgramFolder);
  if (button == Qt::RightButton)
    Form.ToolNotAvailable(QStringLiteral("Microsoft Diagnostics"));
}

// Each table row makes one item in one of the two menus and stores it in the member named by Item.
// Rows come in pairs with one Click between them, and a menu's items appear in table order.
void TToolMenus::BuildToolLaunchers(QMenu *programMenu, QMenu *trayMenu) {
  struct TLauncher {
    // A pointer to member, so one loop can fill the right field for each row.
    QAction *TToolMenus::*Item;
    const char *Name, *Caption;
    void (TToolMenus::*Click)();
    // The loop picks the menu by Program alone: true puts the item in programMenu, false in
    // trayMenu.
    bool Program, Tray; // which menu holds it
  };
  using F = TToolMenus;
  // Static, so the table is built once and shared by every call.
  static const TLauncher kLaunchers[] = {
      {&F::Calculator1, "Calculator1", "Calculator", &F::Calculator1Click, true, false},
      {&F::Calculator2, "Calculator2", "Calculator", &F::Calculator1Click, false, true},
      {&F::PhoneDialer1, "PhoneDialer1", "Phone Dialer", &F::PhoneDialer1Click, true, false},
      {&F::PhoneDialer2, "PhoneDialer2", "Phone Dialer", &F::PhoneDialer1Click, false, true},
      {&F::Explorer1, "Explorer1", "Explorer", &F::Explorer1Click, true, false},
      {&F::Explorer2, "Explorer2", "Explorer", &F::Explorer1Click, false, true},
      {&F::Paintbrush1, "Paintbrush1", "Paintbrush", &F::Paintbrush1Click, true, false},
      {&F::Paintbrush2, "Paintbrush2", "Paintbrush", &F::Paintbrush1Click, false, true},
      {&F::Solitaire1, "Solitaire1", "Solitaire", &F::Solitaire1Click, true, false},
      {&F::Solitaire2, "Solitaire2", "Solitaire", &F::Solitaire1Click, false, true},
      {&F::FreeCell1, "FreeCell1", "FreeCell", &F::FreeCell1Click, true, false},
      {&F::FreeCell2, "FreeCell2", "FreeCell", &F::FreeCell1Click, false, true},
      {&F::MSDOSPrompt1, "MSDOSPrompt1", "MS-DOS Prompt", &F::MSDOSPrompt1Click, true, false},
      {&F::MSDOSPrompt2, "MSDOSPrompt2", "MS-DOS Prompt", &F::MSDOSPrompt1Click, false, true},
      {&F::MediaPlayer1, "MediaPlayer1", "Media Player", &F::MediaPlayer1Click, true, false},
      {&F::MediaPlayer2, "MediaPlayer2", "Media Player", &F::MediaPlayer1Click, false, true},
      {&F::Wordpad1, "Wordpad1", "Wordpad", &F::Wordpad1Click, true, false},
      {&F::Wordpad2, "Wordpad2", "Wordpad", &F::Wordpad1Click, false, true},
      {&F::Notepad1, "Notepad1", "Notepad", &F::Notepad1Click, true, false},
      {&F::Notepad2, "Notepad2", "Notepad", &F::Notepad1Click, false, true},
      {&F::ControlPanel1, "ControlPanel1", "Control Panel ...", &F::ControlPanel1Click, true,
       false},
      {&F::ControlPanel2, "ControlPanel2", "Control Panel ...", &F::ControlPanel1Click, false,
       true},
      {&F::DiskCleanup2, "DiskCleanup2", "Disk Cleanup ...", &F::DiskCleanup2Click, true, false},
      {&F::DiskCleanup1, "DiskCleanup1", "Disk Cleanup ...", &F::DiskCleanup1Click, false, true},
      {&F::SetDateTime1, "SetDateTime1", "Set Date/Time ...", &F::SetDateTime1Click, true, false},
      {&F::SetDateTime2, "SetDateTime2", "Set Date/Time ...", &F::SetDateTime1Click, false, true},
      {&F::Display1, "Display1", "Display Settings ...", &F::Display1Click, true, false},
      {&F::Display2, "Display2", "Display Settings ...", &F::Display1Click, false, true},
      {&F::Test1, "Test1", "Internet Properties ...", &F::Test1Click, true, false},
      {&F::InternetProperties1, "InternetProperties1", "Internet Properties ...",
       &F::InternetProperties1Click, false, true},
      {&F::AddorRemovePrograms1, "AddorRemovePrograms1", "Add/Remove Program ...",
       &F::AddorRemovePrograms1Click, true, false},
      {&F::AddRemoveProgram1, "AddRemoveProgram1", "Add/Remove Program ...",
       &F::AddRemoveProgram1Click, false, true},
      {&F::DateTimeSettings1, "DateTimeSettings1", "System Properties ...",
       &F::DateTimeSettings1Click, true, false},
      {&F::DateTimeSettings2, "DateTimeSettings2", "System Properties ...",
       &F::DateTimeSettings1Click, false, true},
      {&F::RunProgram1, "RunProgram1", "Run Program ...", &F::RunProgram1Click, true, false},
      {&F::RunProgram2, "RunProgram2", "Run Program ...", &F::RunProgram1Click, false, true},
  };
  for (const TLauncher &l : kLaunchers) {
    QMenu *menu = l.Program ? programMenu : trayMenu;
    // The item is stored before it is connected, because the connection below reads it back
    // through the same member pointer.
    this->*l.Item = MenuItem(menu, l.Name, QString::fromLatin1(l.Caption));
    // The lambda holds the member pointer by value, so each item runs its own row's command; &Form
    // is the guard's context object.
    ConnectGuarded(this->*l.Item, &QAction::triggered, &Form,
                   [this, click = l.Click] { (this->*click)(); });
  }
  // The items made with the menus, each with its command.
  const std::pair<QAction *, void (TToolMenus::*)()> made[] = {
      {Scandisk1, &TToolMenus::Scandisk1Click},
      {Scandisk2, &TToolMenus::Scandisk1Click},
      {MicrosoftConfig321, &TToolMenus::MSConfig321Click},
      {MicrosoftConfig322, &TToolMenus::MSConfig321Click},
      {SecuritySettings1, &TToolMenus::SecuritySettings1Click},
      {Test2, &TToolMenus::Test2Click},
      {VolumeControl1, &TToolMenus::VolumeControl1Click},
      {MicrosoftConfiguration1, &TToolMenus::MicrosoftConfiguration1Click},
      {SystemRestore1, &TToolMenus::SystemRestore1Click},
      {Backup1, &TToolMenus::Backup1Click},
  };
  // The array copies the member pointers when this runs, so the items it names have to exist by
  // then; an item made later would not be connected.
  for (const auto &[item, click] : made)
    ConnectGuarded(item, &QAction::triggered, &Form, [this, click = click] { (this->*click)(); });
}
