#pragma once

#include "platform/KeyState.h"

#include <QString>

// The parts of the start-up that run before any window exists: the keys held at
// start, their branches, the two repair actions and the relaunch marker.

// The branch the held keys choose; the first held key in this order decides.
enum class TStartKeyAction {
  None,
  DisableRunAtStartup, // left Shift
  DiagnosticMode,      // right Shift
  RestoreFactory,      // left Ctrl
  RestoreLocations,    // right Ctrl
  Stop,                // either Alt
};
TStartKeyAction DecideStartKey(const TStartKeys &keys);

// Runs a branch: its dialog, and on Yes its action. The start stops after every
// branch but None; the caller ends the process with exit code 0.
void RunStartKeyAction(TStartKeyAction action, const QString &executable);

// Copies every file that matches the pattern's file part (wildcards * and ?, case
// ignored) from the pattern's folder into destFolder, replacing files of the same
// name (any case). Each copy goes through a temporary file, so a failed copy
// leaves the old file whole. True when every match was copied.
bool CopyFilesByPattern(const QString &sourcePattern, const QString &destFolder);

// The factory settings: Backups\Data\*.txt, *.ini, *.dat into Data\, then
// Backups\INI\*.ini into the program folder. False when any file failed to copy
// (the others are still copied; a failed one keeps its old content).
bool RestoreFactorySettings(const QString &programFolder);
// The locations: the memorised and user-defined lists from Backups\Data\, and the
// home keys of QZ600.INI [Settings] and Data\SCHEMES.INI [Location] set to the
// factory home. A settings file that cannot be written is reported. False when
// any copy or write failed.
bool RestoreLocationSettings(const QString &programFolder);

// Writes "VISTA" = "0" under Software\Veltrano. There is no relaunch on this
// system, so the marker is only reset, as on every start.
void ResetRelaunchMarker();

// The dialogs' texts.
namespace StartUpTexts {
inline constexpr char LeftShiftQuestion[] =
    "Veltrano has not been loaded as the left SHIFT key was depressed!\r\rClick the Yes button to "
    "prevent Run At Startup or No to return to the desktop!";
inline constexpr char RunAtStartupDisabled[] =
    "Run at Startup function now disabled!\r\rVeltrano will no longer start automatically each "
    "time you log in.";
inline constexpr char DiagnosticQuestion[] =
    "Are you sure you want to run Veltrano in diagnostic mode?\r\rN.B. The next time you reboot, "
    "Veltrano will load exclusively first!";
inline constexpr char DiagnosticActivated[] =
    "Diagnostic setting activated!\rClick Ok and then reboot your PC and Veltrano will load first.";
inline constexpr char FactoryCaption[] = "Veltrano Factory Settings";
inline constexpr char FactoryQuestion[] =
    "Are you sure you want to restore the default settings?\r\rPlease note - all settings default "
    "to the factory setting!";
inline constexpr char FactoryRestored[] =
    "All factory settings restored! Veltrano will now close down. \rClick Ok and then double-click "
    "the Veltrano icon on your desktop.";
inline constexpr char FactoryNotRestored[] =
    "Not every factory setting could be restored!\rThe files that could not be copied are "
    "unchanged. Veltrano will now close down.";
inline constexpr char LocationsCaption[] = "Veltrano Restore Locations";
inline constexpr char LocationsQuestion[] =
    "Are you sure you want to restore your locations?\r\rPlease note - all memorised and "
    "user-defined locations will return to the factory setting!";
inline constexpr char LocationsRestored[] =
    "All location settings restored! Veltrano will now close down. \rClick Ok and then "
    "double-click the Veltrano icon on your desktop.";
inline constexpr char LocationsNotRestored[] =
    "Not every location setting could be restored!\rThe files that could not be copied are "
    "unchanged. Veltrano will now close down.";
inline constexpr char AltStop[] =
    "Veltrano has not been loaded as the left ALT key was depressed!\r\rClick the OK button to "
    "return to the desktop!";
inline constexpr char AlreadyRunning[] =
    "Veltrano is already running in your TaskBar!\r\rClick the Veltrano icon in your TaskBar.";
// %1: the lock file's full name.
inline constexpr char CannotLock[] =
    "Veltrano could not make its lock file, which keeps a second copy from running:\r\r%1\r\r"
    "The program folder may be read-only or its disk full. Free some space or let your account "
    "write in the folder, and start Veltrano again.";
// %1: the other computer's name; %2: the lock file's full name.
inline constexpr char RunsOnOtherComputer[] =
    "Veltrano is already running on the computer \"%1\", which shares this program folder with "
    "you. Its lock file is:\r\r%2\r\rIf Veltrano no longer runs on that computer (it was "
    "switched off while Veltrano ran), delete that file and start Veltrano again.";
// %1: the other account's name (or number); %2: the program folder.
inline constexpr char RunsUnderOtherAccount[] =
    "Veltrano is already running on this program folder under the account \"%1\":\r\r%2\r\r"
    "Only one copy may use a program folder at a time. Start Veltrano again when it has "
    "ended there.";
// %1: the file's full name; %2: what it is ("a folder", "a named pipe", ...).
inline constexpr char NotALockFile[] =
    "Veltrano keeps its lock file, which keeps a second copy from running, at\r\r%1\r\rbut "
    "%2 lies there, which Veltrano may not move aside. Delete or rename it, and start Veltrano "
    "again.";
// %1: the file's full name; %2: what it is; %3: the account that left it, which
// alone (besides an administrator) may delete it in that folder.
inline constexpr char LeftByOtherAccount[] =
    "Veltrano keeps its lock file, which keeps a second copy from running, at\r\r%1\r\rbut %2 "
    "lies there, which your account may not delete in this folder. Start Veltrano once under "
    "the account \"%3\" (it clears the file), or ask that account or an administrator to delete "
    "it, and start Veltrano again.";
// %1: the account that owns the folder; %2: the folder.
inline constexpr char RootOnOtherAccountsFolders[] =
    "Veltrano was started as the administrator (root) on folders that belong to the account "
    "\"%1\":\r\r%2\r\rRun so, it would make that account's files the administrator's, and "
    "that account could no longer save its settings. Start Veltrano as \"%1\" (setting the "
    "clock asks for the password when it needs it), or as root with root's own folders "
    "(sudo -i, or su -).";
} // namespace StartUpTexts
