#pragma once

#include <QString>

// The power, screen-saver and CD commands over the power service seam
// (platform/PowerService.h).

// Exit flags of ShutdownWindows.
inline constexpr int kExitLogOff = 0, kExitShutdown = 1, kExitReboot = 2, kExitForce = 4,
                     kExitPowerOff = 8;

// Ends the session as the flags ask: 1 or 8 (shut down, power off) turn the
// computer off, 2 restarts it; the force flag is added as the system's family
// asks and means nothing more here. True when the login manager accepted the
// request. Systems of the oldest family (version code 3 or below) always answer
// false.
bool ShutdownWindows(int Flags);
// The login manager's policy decides who may end the session, so the shutdown
// right is always granted here; any other privilege name is unknown (false).
bool SetPrivilege(const QString &Name, bool Enable);
// Hibernates (or suspends) the computer; true when accepted. Force and
// DisableWakeEvents have no counterpart here.
bool SuspendMachine(bool Hibernate, bool Force, bool DisableWakeEvents);

// Writes the screen saver's switch (kScreenSaverKey) as "1" or "0", making the
// key when it is missing; false when the key store could not be written.
bool WriteScreenSaveActive(bool Active);

// The CD drives: the first, second and third, the second and third falling back
// to the last one found; "" when there is none. Drives are named as the system
// names them ("sr0").
QString FirstCdDrive();
QString SecondCdDrive();
QString ThirdCdDrive();
// Opens the drive's tray; false when there is no such drive or it refused.
bool EjectCdDrive(const QString &Drive);
