// The tool menus' side of the main timer: the items shown or hidden by screen
// height and system, and the "Prevent Screen Saver" marks. Only the items the
// menus hold so far are set; the others follow when their menus are built.
#include "app/PagesF.h"
#include "tools/ToolMenus.h"

#include "app/GuardedSlot.h"
#include "app/MainTimerLogic.h"
#include "tools/SystemServices.h"
#include "ui/ImageLists.h"

#include <QAction>

namespace {
// An empty optional means the timer has no decision for this group, and nothing changes. Otherwise
// each item that exists and differs is set, so repeated timer ticks make no needless setVisible
// calls.
void Show(const std::optional<bool> &shown, std::initializer_list<QAction *> items) {
  if (!shown)
    return;
  for (QAction *item : items)
    if (item && item->isVisible() != *shown)
      item->setVisible(*shown);
}
} // namespace

// Each optional field of v rules one group of items; for example, ScandiskAndConfig32 holding
// false hides all four Scandisk and Config 32 items of both menus.
void TToolMenus::ApplyToolMenuVisibility(const TToolMenuVisibility &v) {
  Show(v.SystemRestoreAndBackup, {SystemRestore1, Backup1});
  Show(v.SecurityAndConfig, {SecuritySettings1, MicrosoftConfiguration1});
  Show(v.ScandiskAndConfig32, {Scandisk1, Scandisk2, MicrosoftConfig321, MicrosoftConfig322});
  Show(v.HibernateComputer, {HibernateComputer1});
}

// The flag is kept apart from the actions, so it holds the state even while the items do not yet
// exist.
bool TToolMenus::PreventScreenSaverMarked() const {
  return PreventScreenSaverMarks;
}

// The flag is stored before the items are touched; items not yet made are skipped, and they take
// the mark from the flag once built.
void TToolMenus::MarkPreventScreenSaver(bool marked) {
  PreventScreenSaverMarks = marked;
  for (QAction *item : {PreventScreenSaver1, PreventScreenSaver2})
    if (item)
      item->setChecked(marked);
}

// Either power item may still be null, so each is checked on its own.
void TToolMenus::GivePowerItemPictures() {
  if (RestartWindows1)
    RestartWindows1->setIcon(MainListIcon(20));
  if (TurnOffComputer1)
    TurnOffComputer1->setIcon(MainListIcon(21));
}

// Each row pairs a member with its picture index; both items of a pair share one picture. A null
// item is skipped, so the method can run again after later menus have made their items.
void TToolMenus::GiveItemPictures() {
  static const struct {
    QAction *TToolMenus::*Item;
    int Image;
  } kMenuPictures[] = {{&TToolMenus::Calculator1, 60},
                       {&TToolMenus::Calculator2, 60},
                       {&TToolMenus::PhoneDialer1, 61},
                       {&TToolMenus::PhoneDialer2, 61},
                       {&TToolMenus::Explorer1, 62},
                       {&TToolMenus::Explorer2, 62},
                       {&TToolMenus::Paintbrush1, 63},
                       {&TToolMenus::Paintbrush2, 63},
                       {&TToolMenus::Solitaire1, 64},
                       {&TToolMenus::Solitaire2, 64},
                       {&TToolMenus::FreeCell1, 64},
                       {&TToolMenus::FreeCell2, 64},
                       {&TToolMenus::MSDOSPrompt1, 65},
                       {&TToolMenus::MSDOSPrompt2, 65},
                       {&TToolMenus::MediaPlayer1, 66},
                       {&TToolMenus::MediaPlayer2, 66},
                       {&TToolMenus::Wordpad1, 67},
                       {&TToolMenus::Wordpad2, 67},
                       {&TToolMenus::Notepad1, 68},
                       {&TToolMenus::Notepad2, 68},
                       {&TToolMenus::ControlPanel1, 69},
                       {&TToolMenus::ControlPanel2, 69},
                       {&TToolMenus::DiskCleanup1, 70},
                       {&TToolMenus::DiskCleanup2, 70},
                       {&TToolMenus::SetDateTime1, 71},
                       {&TToolMenus::SetDateTime2, 71},
                       {&TToolMenus::Display1, 72},
                       {&TToolMenus::Display2, 72},
                       {&TToolMenus::Test1, 73},
                       {&TToolMenus::InternetProperties1, 73},
                       {&TToolMenus::AddorRemovePrograms1, 74},
                       {&TToolMenus::AddRemoveProgram1, 74},
                       {&TToolMenus::DateTimeSettings1, 75},
                       {&TToolMenus::DateTimeSettings2, 75},
                       {&TToolMenus::RunProgram1, 76},
                       {&TToolMenus::RunProgram2, 76},
                       {&TToolMenus::Scandisk1, 77},
                       {&TToolMenus::Scandisk2, 77},
                       {&TToolMenus::MicrosoftConfig321, 78},
                       {&TToolMenus::MicrosoftConfig322, 78},
                       {&TToolMenus::MicrosoftConfiguration1, 78},
                       {&TToolMenus::VolumeControl1, 79},
                       {&TToolMenus::Test2, 79},
                       {&TToolMenus::SystemRestore1, 80},
                       {&TToolMenus::Backup1, 81},
                       {&TToolMenus::SecuritySettings1, 82},
                       {&TToolMenus::CreateShortcut1, 83},
                       {&TToolMenus::CreateShortcut2, 83},
                       {&TToolMenus::SaveDesktop1, 50},
                       {&TToolMenus::RestoreDesktop1, 80},
                       {&TToolMenus::AutorunCD1, 84},
                       {&TToolMenus::AutorunCD2, 84},
                       {&TToolMenus::HideDesktopIcons1, 85},
                       {&TToolMenus::HideDesktopIcons2, 85}};
  for (const auto &picture : kMenuPictures)
    if (QAction *item = this->*picture.Item)
      item->setIcon(MainListIcon(picture.Image));
}

// Only the items that exist are connected; both items of a pair run the same window command.
void TToolMenus::ConnectAutorunAndDesktopIconItems() {
  for (QAction *item : {AutorunCD1, AutorunCD2})
    if (item)
      ConnectGuarded(item, &QAction::triggered, &Form, &TForm1::AutorunMenuClick);
  for (QAction *item : {HideDesktopIcons1, HideDesktopIcons2})
    if (item)
      ConnectGuarded(item, &QAction::triggered, &Form, &TForm1::HideDesktopIconsInMenuClick);
}

void TToolMenus::ShowAutorunCaption(const QString &caption) {
  for (QAction *item : {AutorunCD1, AutorunCD2})
    if (item)
      item->setText(caption);
}

// Unlike its neighbours this has no null check: both items have to exist before it is called.
void TToolMenus::ShowHideDesktopIconsCaption(const QString &caption) {
  HideDesktopIcons1->setText(caption);
  HideDesktopIcons2->setText(caption);
}

// Sets only the tray's item, and only if it has been made.
void TToolMenus::ShowTrayHideDesktopIconsCaption(const QString &caption) {
  if (HideDesktopIcons2)
    HideDesktopIcons2->setText(caption);
}

// Every item named here has to exist, since none is checked. Traced with code 7: the Scandisk
// group hides (7 > 3); System Restore, Backup, both volume items and the desktop saver hide (7 >
// 6, 7 < 11); Security Settings shows and Microsoft Configuration hides (7 < 11).
void TToolMenus::ShowItemsOfSystem(int code) {
  if (code > 3)
    for (QAction *item : {Scandisk1, Scandisk2, MicrosoftConfig321, MicrosoftConfig322})
      item->setVisible(false);
  if (code > 6) {
    SystemRestore1->setVisible(false);
    Backup1->setVisible(false);
    if (code < 11) {
      VolumeControl1->setVisible(false);
      Test2->setVisible(false);
    }
    SaveDesktop1->setVisible(false);
    RestoreDesktop1->setVisible(false);
  }
  // The only branch that can show items: below 6 both hide, from 6 up Security Settings shows, and
  // Microsoft Configuration shows only from 11 up.
  if (code < 6) {
    SecuritySettings1->setVisible(false);
    MicrosoftConfiguration1->setVisible(false);
  } else {
    SecuritySettings1->setVisible(true);
    MicrosoftConfiguration1->setVisible(code >= 11);
  }
  // The autorun items are hidden for every code; the caption below is still set so that the text
  // is right if they are shown later.
  AutorunCD1->setVisible(false);
  AutorunCD2->setVisible(false);
  // Code 0 hides the volume items as well, the same pair that codes 7 to 10 hide.
  if (code < 1) {
    VolumeControl1->setVisible(false);
    Test2->setVisible(false);
  }
  if (code < 3) {
    // The caption names the action that flips the current state: with autorun on, the item offers
    // to deactivate it.
    const QString caption = CdAutorunEnabled() ? QStringLiteral("Deactivate Autorun CD")
                                               : QStringLiteral("Activate Autorun CD");
    AutorunCD1->setText(caption);
    AutorunCD2->setText(caption);
  }
}

// No null check: the desktop saver's items have to be made before this runs.
void TToolMenus::ConnectDesktopSaver() {
  ConnectGuarded(SaveDesktop1, &QAction::triggered, &Form, [this] { SaveDesktop1Click(); });
  ConnectGuarded(RestoreDesktop1, &QAction::triggered, &Form, [this] { RestoreDesktop1Click(); });
}
