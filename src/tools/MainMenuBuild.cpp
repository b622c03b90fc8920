// The main menu's and the tray menu's tool items: the system tools' launchers,
// the shortcut maker and the desktop, CD and power commands, with the items the
// start-up shows, hides or captions by system. The main menu carries the
// program's commands for the window's menu; each item's command belongs to the
// tools that own it.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QToolButton>

using namespace PageBuild;

void TForm1::BuildMainMenu() {
  MainMenu1 = new QMenu(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  QMenu *tools = MainMenu1->addMenu(QStringLiteral("Tools"));
  tools->setObjectName(QStringLiteral("Tools1"));
  QMenu *windows = MainMenu1->addMenu(QStringLiteral("Windows"));
  windows->setObjectName(QStringLiteral("Windows1"));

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

  // The tray menu's copies of the same commands, and the tools only it carries.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  QMenu *trayTools = PopupMenu1->addMenu(QStringLiteral("Windows"));
  trayTools->setObjectName(QStringLiteral("Windows2"));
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
  CreateShortcut2 =
      MenuItem(PopupMenu1, "CreateShortcut2", QStringLiteral("Create Shortcuts/URLs"));
  AutorunCD2 = MenuItem(PopupMenu1, "AutorunCD2", QStringLiteral("Deactivate Autorun CD"));
  HideDesktopIcons2 =
      MenuItem(PopupMenu1, "HideDesktopIcons2", QStringLiteral("Hide Desktop Icons"));

  BuildToolLaunchers(windows, trayTools);
  BuildPowerMenus(windows, PopupMenu1);
  ApplyStoredScreenSaver();
  for (QAction *item : {CreateShortcut1, CreateShortcut2})
    ConnectGuarded(item, &QAction::triggered, this, &TForm1::CreateShortcut1Click);
  ConnectKeyPreview();
}
