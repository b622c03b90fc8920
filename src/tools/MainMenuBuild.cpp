// The main menu's tool and Windows items that the start-up shows, hides, captions
// or decorates by system. The menu carries the program's commands for the window's
// system menu; each item's command belongs to the tools that own it.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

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
  SystemRestore1 = MenuItem(windows, "SystemRestore1", QStringLiteral("System Restore ..."));
  Backup1 = MenuItem(windows, "Backup1", QStringLiteral("Backup ..."));
  VolumeControl1 = MenuItem(windows, "VolumeControl1", QStringLiteral("Volume Control"));
  Test2 = MenuItem(windows, "Test2", QStringLiteral("Sound Test"));
  SecuritySettings1 =
      MenuItem(windows, "SecuritySettings1", QStringLiteral("Security Settings ..."));
  MicrosoftConfiguration1 =
      MenuItem(windows, "MicrosoftConfiguration1", QStringLiteral("Microsoft Config ..."));
  SaveDesktop1 = MenuItem(tools, "SaveDesktop1", QStringLiteral("Save Desktop"));
  RestoreDesktop1 = MenuItem(tools, "RestoreDesktop1", QStringLiteral("Restore Desktop"));
  AutorunCD1 = MenuItem(tools, "AutorunCD1", QStringLiteral("Deactivate Autorun CD"));
  RestartWindows1 = MenuItem(windows, "RestartWindows1", QStringLiteral("Restart Windows"));
  TurnOffComputer1 = MenuItem(windows, "TurnOffComputer1", QStringLiteral("Turn Off Computer"));
  HideDesktopIcons1 = MenuItem(tools, "HideDesktopIcons1", QStringLiteral("Hide Desktop Icons"));

  // The tray menu's copies of the same commands.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Scandisk2 = MenuItem(PopupMenu1, "Scandisk2", QStringLiteral("Scandisk"));
  MicrosoftConfig322 =
      MenuItem(PopupMenu1, "MicrosoftConfig322", QStringLiteral("Microsoft Config 32"));
  AutorunCD2 = MenuItem(PopupMenu1, "AutorunCD2", QStringLiteral("Deactivate Autorun CD"));
  HideDesktopIcons2 =
      MenuItem(PopupMenu1, "HideDesktopIcons2", QStringLiteral("Hide Desktop Icons"));
}
