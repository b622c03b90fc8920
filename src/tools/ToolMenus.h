#pragma once

class QAction;
class QMenu;
class QString;
class TForm1;
struct TToolMenuVisibility;

// The tool items of the main menu and the tray menu: the system tools'
// launchers, the desktop icon saver, the CD autorun switch, the desktop-icons
// switch and the power, screen-saver and CD commands, with the commands they
// run. The window owns one (TForm1::ToolMenus()) and makes the menus that hold
// the items; the settings the commands read stay with the window, reached
// through Form. Only the sources that use the items include this header.
class TToolMenus {
public:
  explicit TToolMenus(TForm1 &form);
  TToolMenus(const TToolMenus &) = delete;
  TToolMenus &operator=(const TToolMenus &) = delete;

  // Makes the items in the window's menus (MainMenuBuild.cpp): the program menu's
  // "Tools" and "Windows" menus, and the tray menu with its "Windows" menu.
  void BuildMenuItems(QMenu *tools, QMenu *windows, QMenu *trayWindows, QMenu *trayMenu);
  // The pictures of the power items, and of the launchers and the desktop, CD and
  // power commands of both menus (ToolMenuItems.cpp); the window asks for each on
  // the systems that show it.
  void GivePowerItemPictures();
  void GiveItemPictures();
  // The window's commands of the CD autorun and desktop-icon items, and their
  // captions: both menus' items, or the tray's "Hide Desktop Icons" alone.
  void ConnectAutorunAndDesktopIconItems();
  void ShowAutorunCaption(const QString &caption);
  void ShowHideDesktopIconsCaption(const QString &caption);
  void ShowTrayHideDesktopIconsCaption(const QString &caption);
  // The items the start shows, hides or captions by the system's version code.
  void ShowItemsOfSystem(int code);
  // The desktop icon saver's items run its commands.
  void ConnectDesktopSaver();

  // The launchers' commands (ToolLaunchers.cpp), each as its items run it: a tool
  // with a counterpart on this desktop starts it, the others say that there is
  // none.
  void Calculator1Click();
  void PhoneDialer1Click();
  void Explorer1Click();
  void Scandisk1Click();
  void Paintbrush1Click();
  void Solitaire1Click();
  void FreeCell1Click();
  void MSDOSPrompt1Click();
  void MediaPlayer1Click();
  void Wordpad1Click();
  void Notepad1Click();
  void MSConfig321Click();
  void ControlPanel1Click();
  void DiskCleanup1Click();
  void DiskCleanup2Click();
  void Display1Click();
  void Test1Click();
  void InternetProperties1Click();
  void AddorRemovePrograms1Click();
  void AddRemoveProgram1Click();
  void SecuritySettings1Click();
  void Test2Click();
  void VolumeControl1Click();
  void MicrosoftConfiguration1Click();
  void SystemRestore1Click();
  void Backup1Click();
  void DateTimeSettings1Click();
  void RunProgram1Click();
  // "Set Date/Time ...": the desktop's date and time settings, as the new-city
  // dialog opens them.
  void SetDateTime1Click();

  // What the main timer asks of the tool menus (ToolMenuItems.cpp): the items it
  // shows or hides by screen height and system, and the two "Prevent Screen Saver"
  // marks (a mark means the screen saver is off).
  void ApplyToolMenuVisibility(const TToolMenuVisibility &visibility);
  bool PreventScreenSaverMarked() const;
  void MarkPreventScreenSaver(bool marked);

  // The power, screen-saver and CD commands of both menus (PowerMenu.cpp).
  void TurnOffComputer1Click();
  void TurnOffComputer3Click() { TurnOffComputer1Click(); }
  void RestartWindows3Click();
  void HibernateComputer1Click();
  void ActivateScreenSaverClick();
  void PreventScreenSaver1Click();
  void PreventScreenSaver2Click() { PreventScreenSaver1Click(); }
  void EjectCDClick();

  // The desktop icon saver (DesktopIconsWindow.cpp).
  void SaveDesktop1Click();
  void RestoreDesktop1Click();

private:
  void BuildToolLaunchers(QMenu *programMenu, QMenu *trayMenu);
  void BuildPowerMenus(QMenu *programMenu, QMenu *trayMenu);
  // Holds the desktop's screen saver back while the stored switch reads "0".
  void ApplyStoredScreenSaver();

  TForm1 &Form;
  QAction *Scandisk1 = nullptr, *Scandisk2 = nullptr, *MicrosoftConfig321 = nullptr,
          *MicrosoftConfig322 = nullptr, *SystemRestore1 = nullptr, *Backup1 = nullptr,
          *VolumeControl1 = nullptr, *Test2 = nullptr, *SecuritySettings1 = nullptr,
          *MicrosoftConfiguration1 = nullptr, *SaveDesktop1 = nullptr, *RestoreDesktop1 = nullptr,
          *AutorunCD1 = nullptr, *AutorunCD2 = nullptr, *RestartWindows1 = nullptr,
          *TurnOffComputer1 = nullptr, *CreateShortcut1 = nullptr, *CreateShortcut2 = nullptr;
  QAction *HideDesktopIcons1 = nullptr, *HideDesktopIcons2 = nullptr;
  QAction *Calculator1 = nullptr, *Calculator2 = nullptr, *PhoneDialer1 = nullptr,
          *PhoneDialer2 = nullptr, *Explorer1 = nullptr, *Explorer2 = nullptr,
          *Paintbrush1 = nullptr, *Paintbrush2 = nullptr, *Solitaire1 = nullptr,
          *Solitaire2 = nullptr, *FreeCell1 = nullptr, *FreeCell2 = nullptr,
          *MSDOSPrompt1 = nullptr, *MSDOSPrompt2 = nullptr, *MediaPlayer1 = nullptr,
          *MediaPlayer2 = nullptr, *Wordpad1 = nullptr, *Wordpad2 = nullptr, *Notepad1 = nullptr,
          *Notepad2 = nullptr, *ControlPanel1 = nullptr, *ControlPanel2 = nullptr,
          *DiskCleanup1 = nullptr, *DiskCleanup2 = nullptr, *SetDateTime1 = nullptr,
          *SetDateTime2 = nullptr, *Display1 = nullptr, *Display2 = nullptr, *Test1 = nullptr,
          *InternetProperties1 = nullptr, *AddorRemovePrograms1 = nullptr,
          *AddRemoveProgram1 = nullptr, *DateTimeSettings1 = nullptr, *DateTimeSettings2 = nullptr,
          *RunProgram1 = nullptr, *RunProgram2 = nullptr;
  QAction *TurnOffComputer3 = nullptr, *RestartWindows2 = nullptr, *HibernateComputer1 = nullptr,
          *ActivateScreenSaver1 = nullptr, *ActivateScreenSaver2 = nullptr,
          *PreventScreenSaver1 = nullptr, *PreventScreenSaver2 = nullptr, *EjectCD1 = nullptr,
          *EjectCD2 = nullptr;
  bool PreventScreenSaverMarks = false;
};
