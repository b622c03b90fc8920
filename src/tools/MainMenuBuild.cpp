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
  MainMenu1 = new QMenu(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  QMenu *tools = MainMenu1->addMenu(QStringLiteral("Tools"));
  tools->setObjectName(QStringLiteral("Tools1"));
  QMenu *windows = MainMenu1->addMenu(QStringLiteral("Windows"));
  windows->setObjectName(QStringLiteral("Windows1"));
  // The tray menu holds copies of the same commands, and the tools only it carries.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  QMenu *trayTools = PopupMenu1->addMenu(QStringLiteral("Windows"));
  trayTools->setObjectName(QStringLiteral("Windows2"));
  ToolMenus().BuildMenuItems(tools, windows, trayTools, PopupMenu1);
  ConnectKeyPreview();
}

void TToolMenus::BuildMenuItems(QMenu *tools, QMenu *windows, QMenu *trayTools, QMenu *trayMenu) {
  Scandisk1 = MenuItem(windows, "Scandisk1", QStringLiteral("Scandisk"));
  MicrosoftConfig321 =
      MenuItem(windows, "MicrosoftConfig321", QStringLiteral("Microsoft Config 32"));
  VolumeControl1 = MenuItem(windows, "VolumeControl1", QStringLiteral("Volume Control ..."));
  CreateShortcut1 = MenuItem(tools, "CreateShortcut1", QStringLiteral("Create Shortcuts/URLs"));
  SaveDesktop1 = MenuItem(tools, "SaveDesktop1", QStringLiteral("Save Desktop"));
  RestoreDesktop1 = MenuItem(tools, "RestoreDesktop1", QStringLiteral("Restore Desktop"));
  AutorunCD1 = MenuItem(tools, "AutorunCD1", QStringLiteral("Deactivate Autorun CD"));
  RestartWindows1 = MenuItem(windows, "RestartWindows1", QStringLiteral("Restart Computer"));
  TurnOffComputer1 = MenuItem(windows, "TurnOffComputer1", QStringLiteral("Turn Off Computer"));
  HideDesktopIcons1 = MenuItem(tools, "HideDesktopIcons1", QStringLiteral("Hide Desktop Icons"));

  Scandisk2 = MenuItem(trayTools, "Scandisk2", QStringLiteral("Scandisk"));
  MicrosoftConfig322 =
      MenuItem(trayTools, "MicrosoftConfig322", QStringLiteral("Microsoft Config 32"));
  SystemRestore1 = MenuItem(trayTools, "SystemRestore1", QStringLiteral("System Restore ..."));
  Backup1 = MenuItem(trayTools, "Backup1", QStringLiteral("Backup ..."));
  Test2 = MenuItem(trayTools, "Test2", QStringLiteral("Volume Control ..."));
  SecuritySettings1 =
      MenuItem(trayTools, "SecuritySettings1", QStringLiteral("Security Settings ..."));
  MicrosoftConfiguration1 =
      MenuItem(trayTools, "MicrosoftConfiguration1", QStringLiteral("Microsoft Config ..."));
  CreateShortcut2 = MenuItem(trayMenu, "CreateShortcut2", QStringLiteral("Create Shortcuts/URLs"));
  AutorunCD2 = MenuItem(trayMenu, "AutorunCD2", QStringLiteral("Deactivate Autorun CD"));
  HideDesktopIcons2 = MenuItem(trayMenu, "HideDesktopIcons2", QStringLiteral("Hide Desktop Icons"));

  BuildToolLaunchers(windows, trayTools);
  BuildPowerMenus(windows, trayMenu);
  ApplyStoredScreenSaver();
  for (QAction *item : {CreateShortcut1, CreateShortcut2})
    ConnectGuarded(item, &QAction::triggered, &Form, &TForm1::CreateShortcut1Click);
}
