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
// With a bulk set, each file is written straight into place as part of that set
// (one sync for the set at its Commit) instead of through its own synced
// temporary file.
class TBulkWriter;
bool CopyFilesToFolder(const QString &Source, const QString &Destination,
                       TBulkWriter *set = nullptr);

// True when CD autorun is on: bit 0x20 of the current user's binary value
// "NoDriveTypeAutoRun" under the key
// "Software\Microsoft\Windows\CurrentVersion\Policies\Explorer" is clear (a missing
// value counts as 0).
bool CdAutorunEnabled();
// Switches CD autorun on (clears bit 0x20 of that value) or off (sets it), keeping
// the value's other bits; the value is written as 4 bytes of binary data. False
// when the key store could not be written.
bool SetCdAutorun(bool on);

// Switches the display to a mode of exactly this size and colour depth. No
// program may change the display mode of a Linux desktop session, so this always
// reports false and changes nothing.
bool ChangeDisplayMode(int Width, int Height, int BitsPerPixel);

// The Windows folder of this system (the per-user stand-in, seeded from the
// program folder's "Windows" folder on first need), ending in a separator.
QString WindowsDirectory(const QString &ProgramFolder);

// The up-time line of the About page: "Uptime: " + days + hours + minutes, each
// part the number followed by " Day "/" Days ", " Hour "/" Hours ",
// " Min"/" Mins"; a day or hour count of 0 is left out, the minutes never are.
QString UptimeText(qint64 Milliseconds);
// The same for the time since the system started (0 when it cannot be read).
QString UptimeText();
// Free physical memory in megabytes (bytes / 1048576) with two decimals,
// right-aligned in at least 5 characters.
QString AvailablePhysicalMemoryText(qint64 Bytes);
// The same for the memory the system reports available now.
QString AvailablePhysicalMemoryMB();
// The screen saver is enabled. A Linux desktop keeps that setting in its own
// session services, which no program may rely on; this answers that it is.
bool ScreenSaverActive();
