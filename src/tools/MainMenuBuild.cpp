// The main menu's and the tray menu's tool items: the system tools' launchers,
// the shortcut maker and the desktop, CD and power commands, with the items the
// start-up shows, hides or captions by system. The main menu carries the
// program's commands for the window's menu; each item's command belongs to the
// tools that own it.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include "tools/ToolMenus.h"

#include <QToolButton>

using namespace PageBuild;

void TForm1::BuildMainMenu() {
  TToolMenus &m = ToolMenus();
  MainMenu1 = new QMenu(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  QMenu *tools = MainMenu1->addMenu(QStringLiteral("Tools"));
  tools->setObjectName(QStringLiteral("Tools1"));
  QMenu *windows = MainMenu1->addMenu(QStringLiteral("Windows"));
  windows->setObjectName(QStringLiteral("Windows1"));

  m.Scandisk1 = MenuItem(windows, "Scandisk1", QStringLiteral("Scandisk"));
  m.MicrosoftConfig321 =
      MenuItem(windows, "MicrosoftConfig321", QStringLiteral("Microsoft Config 32"));
  m.VolumeControl1 = MenuItem(windows, "VolumeControl1", QStringLiteral("Volume Control ..."));
  m.CreateShortcut1 = MenuItem(tools, "CreateShortcut1", QStringLiteral("Create Shortcuts/URLs"));
  m.SaveDesktop1 = MenuItem(tools, "SaveDesktop1", QStringLiteral("Save Desktop"));
  m.RestoreDesktop1 = MenuItem(tools, "RestoreDesktop1", QStringLiteral("Restore Desktop"));
  m.AutorunCD1 = MenuItem(tools, "AutorunCD1", QStringLiteral("Deactivate Autorun CD"));
  m.RestartWindows1 = MenuItem(windows, "RestartWindows1", QStringLiteral("Restart Computer"));
  m.TurnOffComputer1 = MenuItem(windows, "TurnOffComputer1", QStringLiteral("Turn Off Computer"));
  m.HideDesktopIcons1 = MenuItem(tools, "HideDesktopIcons1", QStringLiteral("Hide Desktop Icons"));

  // The tray menu's copies of the same commands, and the tools only it carries.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  QMenu *trayTools = PopupMenu1->addMenu(QStringLiteral("Windows"));
  trayTools->setObjectName(QStringLiteral("Windows2"));
  m.Scandisk2 = MenuItem(trayTools, "Scandisk2", QStringLiteral("Scandisk"));
  m.MicrosoftConfig322 =
      MenuItem(trayTools, "MicrosoftConfig322", QStringLiteral("Microsoft Config 32"));
  m.SystemRestore1 = MenuItem(trayTools, "SystemRestore1", QStringLiteral("System Restore ..."));
  m.Backup1 = MenuItem(trayTools, "Backup1", QStringLiteral("Backup ..."));
  m.Test2 = MenuItem(trayTools, "Test2", QStringLiteral("Volume Control ..."));
  m.SecuritySettings1 =
      MenuItem(trayTools, "SecuritySettings1", QStringLiteral("Security Settings ..."));
  m.MicrosoftConfiguration1 =
      MenuItem(trayTools, "MicrosoftConfiguration1", QStringLiteral("Microsoft Config ..."));
  m.CreateShortcut2 =
      MenuItem(PopupMenu1, "CreateShortcut2", QStringLiteral("Create Shortcuts/URLs"));
  m.AutorunCD2 = MenuItem(PopupMenu1, "AutorunCD2", QStringLiteral("Deactivate Autorun CD"));
  m.HideDesktopIcons2 =
      MenuItem(PopupMenu1, "HideDesktopIcons2", QStringLiteral("Hide Desktop Icons"));

  m.BuildToolLaunchers(windows, trayTools);
  m.BuildPowerMenus(windows, PopupMenu1);
  m.ApplyStoredScreenSaver();
  for (QAction *item : {m.CreateShortcut1, m.CreateShortcut2})
    ConnectGuarded(item, &QAction::triggered, this, &TForm1::CreateShortcut1Click);
  ConnectKeyPreview();
}
