/*
 * Maps the power, screen-saver and CD commands onto the power service and the key store.
 * ShutdownWindows brackets its request by turning the shutdown privilege on and then off; here
 * SetPrivilege only checks the name. The three CD functions share one lookup with a fallback.
 */
#include "tools/PowerControls.h"

#include "platform/KeyStore.h"
#include "platform/OSVersion.h"
#include "platform/PowerService.h"
#include "tools/SystemServices.h"

namespace {

QString CdDrive(int index) {
  const QStringList drives = CurrentPowerService().CdDrives();
  if (drives.isEmpty())
    return {};
  // An index past the end falls back to the last drive: with one drive, index 2 gives that drive.
  return drives.value(index, drives.last());
}

} // namespace

bool ShutdownWindows(int Flags) {
  if (OSVersionCode() <= 3)
    return false;
  if (!SetPrivilege(QStringLiteral("SeShutdownPrivilege"), true))
    return false;
  // The force flag is added to every request.
  const int flags = Flags | kExitForce;
  bool accepted = false;
  // The reboot bit wins when both are set: flags 2|8 restart the computer.
  if (flags & kExitReboot)
    accepted = CurrentPowerService().Reboot();
  else if (flags & (kExitShutdown | kExitPowerOff))
    accepted = CurrentPowerService().PowerOff();
  // The result of turning the privilege off is not checked.
  SetPrivilege(QStringLiteral("SeShutdownPrivilege"), false);
  return accepted;
}

bool SetPrivilege(const QString &Name, bool) {
  return Name == QLatin1String("SeShutdownPrivilege");
}

bool SuspendMachine(bool Hibernate, bool, bool) {
  return Hibernate ? CurrentPowerService().Hibernate() : CurrentPowerService().Suspend();
}

bool WriteScreenSaveActive(bool Active) {
  return TKeyStore(TRegRoot::CurrentUser)
      .WriteString(QString::fromLatin1(kScreenSaverKey), QString::fromLatin1(kScreenSaverValue),
                   Active ? QStringLiteral("1") : QStringLiteral("0"));
}

QString FirstCdDrive() {
  return CdDrive(0);
}
QString SecondCdDrive() {
  return CdDrive(1);
}
QString ThirdCdDrive() {
  return CdDrive(2);
}

bool EjectCdDrive(const QString &Drive) {
  return !Drive.isEmpty() && CurrentPowerService().EjectCd(Drive);
}
