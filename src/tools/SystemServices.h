#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <array>
#include <vector>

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
// The screen saver's switch in the key store: the current user's value
// "ScreenSaveActive" under "\Control Panel\desktop", "1" allowed, "0" blocked.
// The desktop's own setting is private to it; the program keeps its switch here
// and holds the desktop's screen saver back while the switch reads "0".
inline constexpr char kScreenSaverKey[] = "\\Control Panel\\desktop";
inline constexpr char kScreenSaverValue[] = "ScreenSaveActive";
// The screen saver is enabled: the value is missing or not "0".
bool ScreenSaverActive();

// The machine's facts for the About page, the diagnostics report and the start-up,
// each read from Linux by one reader. Readers of system files take the file's
// text, so they can be tried on any machine's files; the forms without arguments
// read this machine's.

// Total memory in megabytes: (bytes + 655360) / 1048576 rounded to the nearest,
// half to even, from /proc/meminfo's "MemTotal:" (kB); "" when it is missing.
QString TotalPhysicalMemoryMB(const QString &Meminfo);
QString TotalPhysicalMemoryMB();

// Milliseconds since the system started, from /proc/uptime's first number; 0
// when it cannot be read. Linux's count does not wrap after 49.7 days.
qint64 UptimeMilliseconds(const QString &ProcUptime);
qint64 UptimeMilliseconds();
// Days since the system started as a fraction: days + (hours + minutes / 60) / 24.
double UptimeDays(qint64 Milliseconds);
double UptimeDays();

// The first processor's name ("model name" of /proc/cpuinfo); "" when the file
// does not give one.
QString ProcessorName(const QString &Cpuinfo);
QString ProcessorName();
// "<architecture> Family <f> Model <m> Stepping <s>" of the first processor:
// x86's "cpu family", "model" and "stepping", or ARM's "CPU architecture",
// "CPU part" and "CPU revision"; "" when the file gives none of them.
QString ProcessorIdentifier(const QString &Cpuinfo, const QString &Architecture);
QString ProcessorIdentifier();

// The system's temporary folder, ending in a separator.
QString TempDirectory();

// The standard (daylight saving not applied) offset of a time zone from UTC in
// hours at a moment, positive east: +5.5 for India.
double WindowsUtcOffsetHours(const QTimeZone &Zone, const QDateTime &At);
// The same for the system's zone now.
double WindowsUtcOffsetHours();

// At least one audio output device exists.
bool SoundCardPresent();
// A mouse or touchpad is connected.
bool MousePresent();
// There is no such browser here: always "" and false.
bool InternetExplorerVersion(QString &Version);

// Lock keys cannot be set by a program on this desktop: nothing happens.
void SetLockKeyState(int Key, int State);
// Desktops do not report a hidden panel to programs: always false, so the
// full-screen globe keeps room for the panel.
bool IsTaskbarAutoHide();

// A mounted file system of a real device, as the drive list shows it.
struct TFixedDrive {
  QString Root; // the mount path
  qint64 Free = 0, Total = 0;
};
// The real file systems mounted now (block devices; no pseudo, network or
// image file systems).
std::vector<TFixedDrive> FixedDrives();
// The drive list's lines, at most 26, and the used percentage of each in its slot
// (128 in the slots after the last drive): root + ", Free Space: " + free +
// ", Total Space: " + total + ",  Used: " + used + "%, Free: " + (100 - used) +
// "%", the sizes grouped with the locale's separators and right-aligned in 12.
QStringList FixedDriveLines(const std::vector<TFixedDrive> &Drives, std::array<int, 26> &Usage);
