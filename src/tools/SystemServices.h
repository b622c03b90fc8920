#pragma once

#include <QString>

// The system services of the tools that the main window's creation uses.

// One copy operation, as the shell's file copy does it: Source is a file pattern
// ("<folder>\*.ini", wildcards * and ?, matched ignoring case) or a folder, which
// is copied with its contents into Destination as a folder of the same name.
// Existing files are overwritten, each through a temporary file renamed into
// place, so a copy that fails leaves the old file whole. Paths may be
// Windows-style. True when every file was copied; false when the source or the
// destination is missing or any file failed. A pattern that matches nothing
// copies nothing and succeeds.
bool CopyFilesToFolder(const QString &Source, const QString &Destination);

// True when CD autorun is on: bit 0x20 of the current user's binary value
// "NoDriveTypeAutoRun" under the key
// "Software\Microsoft\Windows\CurrentVersion\Policies\Explorer" is clear (a missing
// value counts as 0).
bool CdAutorunEnabled();

// Switches the display to a mode of exactly this size and colour depth. No
// program may change the display mode of a Linux desktop session, so this always
// reports false and changes nothing.
bool ChangeDisplayMode(int Width, int Height, int BitsPerPixel);

// The Windows folder of this system (the per-user stand-in, seeded from the
// program folder's "Windows" folder on first need), ending in a separator.
QString WindowsDirectory(const QString &ProgramFolder);
