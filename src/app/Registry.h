#pragma once

#include <QString>

// The registry values of the shell and the small routines that read and write
// them. Each routine opens its key (creating it when missing), does its one
// operation and closes it. Status: 0 done, 1 the value is missing, 2 the key could
// not be opened (the key store cannot be written). Out texts change only with
// status 0. No routine raises.

namespace RegistryKeys {
inline constexpr char Veltrano[] = "Software\\Veltrano";
inline constexpr char Run[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr char RunOnce[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
inline constexpr char Layers[] =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
inline constexpr char WindowsPrograms[] = "Software\\Windows Programs"; // "CRCW": the run log
inline constexpr char RunValueName[] = "Veltrano 2001";
} // namespace RegistryKeys

// Under the local machine.
void RegReadMachineString(const QString &key, const QString &name, QString &text, int &status);
void RegWriteMachineString(const QString &key, const QString &name, const QString &text,
                           int &status);
// Under the current user.
void RegReadUserString(const QString &key, const QString &name, QString &text, int &status);
void RegWriteUserString(const QString &key, const QString &name, const QString &text, int &status);
// A DWORD under the current user as decimal text; text unchanged when missing.
void RegReadUserDWordText(const QString &key, const QString &name, QString &text);

// The "Veltrano 2001" value under the machine's Run or RunOnce key. The desktop
// session starts programs from autostart entries, so the value is mirrored there:
// an empty text removes the entry, a path writes one (the RunOnce entry removes
// itself when it runs). False when either could not be written.
bool WriteStartWithSession(const char *runKey, const QString &executable);
// Deletes the value and its entry.
bool DeleteStartWithSession(const char *runKey);
