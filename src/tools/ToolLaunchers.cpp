// The menus' launchers of the system's own tools. A tool with a counterpart on
// this desktop starts it, found when the item is chosen ("Explorer" opens the
// home folder in the file manager, "MS-DOS Prompt" a terminal); the others, and
// a tool of which no counterpart is installed, say so plainly.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "platform/Processes.h"
#include "platform/UrlOpener.h"
#include "tools/DesktopTools.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QUrl>

using namespace PageBuild;

namespace {

QString Plain(QString caption) {
  if (caption.endsWith(QStringLiteral(" ...")))
    caption.chop(4);
  return caption;
}

// Starts the desktop's counterpart of a tool, or says that none is installed and
// what would serve.
void StartDesktopTool(TDesktopTool kind, const QString &caption) {
  TProcessStarter &starter = CurrentProcessStarter();
  const TToolCommand command = FindDesktopTool(kind, starter);
  if (command.Found() && starter.StartDetached(command.Program, command.Arguments))
    return;
  const QString what =
      command.Found() ? QStringLiteral("%1 could not be started.").arg(command.Program)
                      : QStringLiteral("Install %1 to use it.").arg(DesktopToolSuggestions(kind));
  MessageDlg(Plain(caption) + QStringLiteral(" is not available on this system.\r") + what,
             TMsgKind::Information, TMsgButtons::Ok);
}

} // namespace

void TForm1::ToolNotAvailable(const QString &caption) {
  MessageDlg(Plain(caption) + QStringLiteral(" is not available on this system."),
             TMsgKind::Information, TMsgButtons::Ok);
}

void TForm1::Calculator1Click() {
  StartDesktopTool(TDesktopTool::Calculator, QStringLiteral("Calculator"));
}
void TForm1::ToolButton32Click() {
  Calculator1Click();
}
void TForm1::PhoneDialer1Click() {
  ToolNotAvailable(QStringLiteral("Phone Dialer"));
}

void TForm1::Explorer1Click() {
  if (!OpenUrl(QUrl::fromLocalFile(QDir::homePath()).toString()))
    ToolNotAvailable(QStringLiteral("Explorer"));
}

void TForm1::Scandisk1Click() {
  ToolNotAvailable(QStringLiteral("Scandisk"));
}
void TForm1::Paintbrush1Click() {
  StartDesktopTool(TDesktopTool::Paintbrush, QStringLiteral("Paintbrush"));
}
void TForm1::Solitaire1Click() {
  StartDesktopTool(TDesktopTool::Solitaire, QStringLiteral("Solitaire"));
}
void TForm1::FreeCell1Click() {
  StartDesktopTool(TDesktopTool::FreeCell, QStringLiteral("FreeCell"));
}

void TForm1::MSDOSPrompt1Click() {
  StartDesktopTool(TDesktopTool::Terminal, QStringLiteral("MS-DOS Prompt"));
}

void TForm1::MediaPlayer1Click() {
  StartDesktopTool(TDesktopTool::MediaPlayer, QStringLiteral("Media Player"));
}
void TForm1::Wordpad1Click() {
  StartDesktopTool(TDesktopTool::Wordpad, QStringLiteral("Wordpad"));
}
void TForm1::Notepad1Click() {
  StartDesktopTool(TDesktopTool::Notepad, QStringLiteral("Notepad"));
}
void TForm1::MSConfig321Click() {
  ToolNotAvailable(QStringLiteral("Microsoft Config 32"));
}
void TForm1::ControlPanel1Click() {
  StartDesktopTool(TDesktopTool::ControlPanel, QStringLiteral("Control Panel ..."));
}
void TForm1::DiskCleanup1Click() {
  ToolNotAvailable(QStringLiteral("Disk Cleanup ..."));
}
void TForm1::DiskCleanup2Click() {
  DiskCleanup1Click();
}
void TForm1::Display1Click() {
  StartDesktopTool(TDesktopTool::DisplaySettings, QStringLiteral("Display Settings ..."));
}
void TForm1::Test1Click() {
  ToolNotAvailable(QStringLiteral("Internet Properties ..."));
}
void TForm1::InternetProperties1Click() {
  Test1Click();
}
void TForm1::AddorRemovePrograms1Click() {
  StartDesktopTool(TDesktopTool::AddRemovePrograms, QStringLiteral("Add/Remove Program ..."));
}
void TForm1::AddRemoveProgram1Click() {
  AddorRemovePrograms1Click();
}
void TForm1::SecuritySettings1Click() {
  ToolNotAvailable(QStringLiteral("Security Settings ..."));
}
void TForm1::Test2Click() {
  StartDesktopTool(TDesktopTool::VolumeControl, QStringLiteral("Volume Control ..."));
}
void TForm1::VolumeControl1Click() {
  Test2Click();
}
void TForm1::MicrosoftConfiguration1Click() {
  ToolNotAvailable(QStringLiteral("Microsoft Config ..."));
}
void TForm1::SystemRestore1Click() {
  ToolNotAvailable(QStringLiteral("System Restore ..."));
}
void TForm1::Backup1Click() {
  ToolNotAvailable(QStringLiteral("Backup ..."));
}
// With Shift it would put links to the device, disk and defragmenter consoles
// on the desktop, which have no counterpart here; without, the desktop's page
// about the system serves.
void TForm1::DateTimeSettings1Click() {
  if (IsShiftDown())
    ToolNotAvailable(QStringLiteral("System Properties ..."));
  else
    StartDesktopTool(TDesktopTool::SystemProperties, QStringLiteral("System Properties ..."));
}
void TForm1::RunProgram1Click() {
  ToolNotAvailable(QStringLiteral("Run Program ..."));
}

void TForm1::ToolButton53MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    ToolNotAvailable(QStringLiteral("System Properties ..."));
}

void TForm1::Button45MouseDown(Qt::MouseButton button) {
  QDir::setCurrent(ProgramFolder);
  if (button == Qt::RightButton)
    ToolNotAvailable(QStringLiteral("Microsoft Diagnostics"));
}

void TForm1::BuildToolLaunchers(QMenu *programMenu, QMenu *trayMenu) {
  struct TLauncher {
    QAction *TForm1::*Item;
    const char *Name, *Caption;
    void (TForm1::*Click)();
    bool Program, Tray; // which menu holds it
  };
  using F = TForm1;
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
    this->*l.Item = MenuItem(menu, l.Name, QString::fromLatin1(l.Caption));
    ConnectGuarded(this->*l.Item, &QAction::triggered, this, l.Click);
  }
  // The items made with the menus, each with its command.
  const std::pair<QAction *, void (TForm1::*)()> made[] = {
      {Scandisk1, &TForm1::Scandisk1Click},
      {Scandisk2, &TForm1::Scandisk1Click},
      {MicrosoftConfig321, &TForm1::MSConfig321Click},
      {MicrosoftConfig322, &TForm1::MSConfig321Click},
      {SecuritySettings1, &TForm1::SecuritySettings1Click},
      {Test2, &TForm1::Test2Click},
      {VolumeControl1, &TForm1::VolumeControl1Click},
      {MicrosoftConfiguration1, &TForm1::MicrosoftConfiguration1Click},
      {SystemRestore1, &TForm1::SystemRestore1Click},
      {Backup1, &TForm1::Backup1Click},
  };
  for (const auto &[item, click] : made)
    ConnectGuarded(item, &QAction::triggered, this, click);
}
