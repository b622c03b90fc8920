// The menus' power, screen-saver and CD commands: turning the computer off,
// restarting and hibernating it through the login manager, holding the screen
// saver back or starting it, and opening a CD drive's tray.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "tools/ToolMenus.h"

#include "app/Registry.h"
#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "platform/OSVersion.h"
#include "platform/PowerService.h"
#include "platform/ProgramFolder.h"
#include "tools/PowerControls.h"
#include "tools/SystemServices.h"

#include <QAction>
#include <QMenu>

using namespace PageBuild;

// Each command appears in both menus. Activate, Eject and Restart share one handler per pair,
// while the two Prevent items and the two Turn Off items each have their own.
void TToolMenus::BuildPowerMenus(QMenu *programMenu, QMenu *trayMenu) {
  PreventScreenSaver2 =
      MenuItem(programMenu, "PreventScreenSaver2", QStringLiteral("Prevent Screen Saver"));
  ActivateScreenSaver1 =
      MenuItem(programMenu, "ActivateScreenSaver1", QStringLiteral("Activate Screen Saver"));
  EjectCD1 = MenuItem(programMenu, "EjectCD1", QStringLiteral("Eject CD"));

  trayMenu->addSeparator();
  PreventScreenSaver1 =
      MenuItem(trayMenu, "PreventScreenSaver1", QStringLiteral("Prevent Screen Saver"));
  ActivateScreenSaver2 =
      MenuItem(trayMenu, "ActivateScreenSaver2", QStringLiteral("Activate Screen Saver"));
  EjectCD2 = MenuItem(trayMenu, "EjectCD2", QStringLiteral("Eject CD"));
  HibernateComputer1 =
      MenuItem(trayMenu, "HibernateComputer1", QStringLiteral("Hibernate Computer"));
  RestartWindows2 = MenuItem(trayMenu, "RestartWindows2", QStringLiteral("Restart Computer"));
  TurnOffComputer3 = MenuItem(trayMenu, "TurnOffComputer3", QStringLiteral("Turn Off Computer"));
  // Only the Prevent items carry a mark; the handlers set it through MarkPreventScreenSaver.
  for (QAction *item : {PreventScreenSaver1, PreventScreenSaver2})
    item->setCheckable(true);

  ConnectGuarded(TurnOffComputer1, &QAction::triggered, &Form, [this] { TurnOffComputer1Click(); });
  ConnectGuarded(TurnOffComputer3, &QAction::triggered, &Form, [this] { TurnOffComputer3Click(); });
  for (QAction *item : {RestartWindows1, RestartWindows2})
    ConnectGuarded(item, &QAction::triggered, &Form, [this] { RestartWindows3Click(); });
  ConnectGuarded(HibernateComputer1, &QAction::triggered, &Form,
                 [this] { HibernateComputer1Click(); });
  for (QAction *item : {ActivateScreenSaver1, ActivateScreenSaver2})
    ConnectGuarded(item, &QAction::triggered, &Form, [this] { ActivateScreenSaverClick(); });
  ConnectGuarded(PreventScreenSaver1, &QAction::triggered, &Form,
                 [this] { PreventScreenSaver1Click(); });
  ConnectGuarded(PreventScreenSaver2, &QAction::triggered, &Form,
                 [this] { PreventScreenSaver2Click(); });
  for (QAction *item : {EjectCD1, EjectCD2})
    ConnectGuarded(item, &QAction::triggered, &Form, [this] { EjectCDClick(); });
}

namespace {

// The text passed in completes the message, for example "turned off" gives "The computer could not
// be turned off: ...".
void SayRefused(const QString &what) {
  MessageDlg(QStringLiteral("The computer could not be ") + what +
                 QStringLiteral(": the system did not allow it."),
             TMsgKind::Warning, TMsgButtons::Ok);
}

} // namespace

void TToolMenus::TurnOffComputer1Click() {
  if (Form.PromptOnRestart &&
      MessageDlg(QStringLiteral("Are you sure you want to turn off your computer?"),
                 TMsgKind::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  // Systems with a version code above 3 ask for power-off (8), older ones for shutdown (1).
  // ShutdownWindows answers false for code 3 or below, so on those systems the refusal message
  // follows.
  if (!ShutdownWindows(OSVersionCode() > 3 ? kExitPowerOff : kExitShutdown))
    SayRefused(QStringLiteral("turned off"));
}

void TToolMenus::RestartWindows3Click() {
  // On the first start with run-at-startup set, the startup entry is written before the question,
  // so it stays written even when the answer is No.
  if (Form.StartCount == 1 && Form.RunAtStartup)
    WriteStartWithSession(RegistryKeys::Run, ExecutablePath());
  if (Form.PromptOnRestart &&
      MessageDlg(QStringLiteral("Are you sure you want to restart your computer?"),
                 TMsgKind::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  if (!ShutdownWindows(kExitReboot))
    SayRefused(QStringLiteral("restarted"));
}

void TToolMenus::HibernateComputer1Click() {
  // Only the first argument matters here: true selects hibernation, and the force and wake flags
  // have no effect.
  if (!SuspendMachine(true, false, false))
    SayRefused(QStringLiteral("hibernated"));
}

void TToolMenus::ActivateScreenSaverClick() {
  // When prevention is on, it is undone first (mark, stored switch, flag and inhibition) so that
  // the saver is allowed before it is started.
  if (PreventScreenSaver1->isChecked()) {
    MarkPreventScreenSaver(false);
    Form.ScreenSaverOn = true;
    WriteScreenSaveActive(true);
    CurrentPowerService().UninhibitScreenSaver();
  }
  if (!CurrentPowerService().ActivateScreenSaver())
    MessageDlg(QStringLiteral("The screen saver could not be started: this desktop did not "
                              "allow it."),
               TMsgKind::Warning, TMsgButtons::Ok);
}

void TToolMenus::PreventScreenSaver1Click() {
  // The choice follows Form.ScreenSaverOn, not the item's own checked state. The state a click
  // toggles is overwritten right away by MarkPreventScreenSaver.
  if (Form.ScreenSaverOn) {
    // The mark and the stored choice follow what the desktop granted.
    if (!CurrentPowerService().InhibitScreenSaver()) {
      // On refusal the stored switch and ScreenSaverOn stay as they were; only the mark is
      // cleared.
      MarkPreventScreenSaver(false);
      MessageDlg(QStringLiteral("The screen saver could not be prevented: this desktop does not "
                                "let programs hold it off."),
                 TMsgKind::Warning, TMsgButtons::Ok);
      return;
    }
    // Inhibition comes first; the mark, stored switch and flag change only once it has succeeded.
    MarkPreventScreenSaver(true);
    WriteScreenSaveActive(false);
    Form.ScreenSaverOn = false;
  } else {
    // Allowing the saver cannot be refused here, so all four steps always run.
    MarkPreventScreenSaver(false);
    WriteScreenSaveActive(true);
    CurrentPowerService().UninhibitScreenSaver();
    Form.ScreenSaverOn = true;
  }
}

// Nothing changes when ScreenSaverActive() is true or the inhibition succeeds; only a refused
// inhibition resets the switch, the flag and the mark.
void TToolMenus::ApplyStoredScreenSaver() {
  // A desktop that refuses to hold the screen saver off leaves it allowed, so the
  // menu's mark never claims what is not so.
  if (!ScreenSaverActive() && !CurrentPowerService().InhibitScreenSaver()) {
    WriteScreenSaveActive(true);
    Form.ScreenSaverOn = true;
    MarkPreventScreenSaver(false);
  }
}

void TToolMenus::EjectCDClick() {
  // Shift picks the second drive and Ctrl the third; Shift wins when both are held.
  const QString drive =
      IsShiftDown() ? SecondCdDrive() : (IsCtrlDown() ? ThirdCdDrive() : FirstCdDrive());
  // Empty only when no drive exists at all, since the second and third fall back to the last one.
  if (drive.isEmpty()) {
    MessageDlg(QStringLiteral("No CD drive was found."), TMsgKind::Information, TMsgButtons::Ok);
    return;
  }
  if (!EjectCdDrive(drive)) {
    // When the service gives a reason it follows a colon; otherwise the message ends with a full
    // stop.
    const QString reason = CurrentPowerService().EjectFailure();
    MessageDlg(QStringLiteral("The CD drive ") + drive + QStringLiteral(" could not be opened") +
                   (reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + reason),
               TMsgKind::Warning, TMsgButtons::Ok);
  }
}
