#pragma once

#include "platform/KeyStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// What starts when the user logs in: the Run-type values of the key store, the
// desktop's autostart entries (the user's "Startup" folder and the system's
// "Common Startup" folders), and the old "Load" and "Run" values.

// One recorded start-up entry.
struct TAutorunEntry {
  QString Root;        // "HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE"; "" for a folder entry
  QString Key;         // the key path; "" for a folder entry
  QString Name;        // the value name, or the entry's resolved program or address
  QString Command;     // the value's text, or the entry file's full path
  QString DisplayName; // "" for a value, the entry's name for a folder entry
  bool IsRegistry = false;
  bool Enabled = true; // follows the row's check box when the user clicks it
};

// One row of the list. Rows beyond the table's 50 slots and the "Load" and "Run"
// values have no entry (Entry -1), no check box, and are never removed.
struct TAutorunRow {
  QString Caption, Path, Place; // the "Program", "Path" and "Entry" columns
  QString IconName;             // the desktop icon theme's name; "" for none
  int Entry = -1;               // index into TAutorunList::Entries
};

struct TAutorunList {
  std::vector<TAutorunRow> Rows;
  std::vector<TAutorunEntry> Entries; // at most kAutorunSlots
};

inline constexpr int kAutorunSlots = 50;

// A value's text as the list shows it: the quotes around a leading quoted path
// are removed and its arguments stay whole; a stray quote at the very end goes.
QString AutorunCommandText(const QString &Value);

// A desktop entry file as far as the list needs it.
struct TDesktopEntry {
  bool Valid = false; // a "[Desktop Entry]" group was found
  QString Type, Name, Exec, Url, Icon, TryExec;
  QStringList Categories, MimeTypes; // the ";"-separated lists
  bool Hidden = false;
  bool Terminal = false; // the program runs in a terminal ("Terminal=true")
};
// Reads the "[Desktop Entry]" group: escapes (\s \n \t \r \\), localised keys
// (Name[en_GB], then Name[en], then Name), comments, other groups ignored. Never
// reads past the bytes; a file without the group is not Valid.
TDesktopEntry ParseDesktopEntry(const QByteArray &Bytes, const QString &Locale);
// The program of an Exec line: its first argument, with the desktop-entry
// quoting undone.
QString ExecProgram(const QString &Exec);
// The program an entry file starts (its Exec program) or the address it opens;
// "????" when the file cannot be read or names neither.
QString ResolveShortcutTarget(const QString &File);

// The user's autostart folder ($XDG_CONFIG_HOME/autostart) and the system's
// ($XDG_CONFIG_DIRS, default /etc/xdg, each with "/autostart").
QString UserStartupFolder();
QStringList CommonStartupFolders();
// The first system folder: where "Add File to All Users Startup" writes.
QString CommonStartupFolder();

// Everything that starts at login, in the list's order: the ten Run-type keys,
// the system's folders, the user's folder, then the "Load" and "Run" values.
// An entry hidden by the user (Hidden=true) is not listed; a system entry that
// the user's folder overrides is listed only once, as the user's.
TAutorunList ReadAutorunEntries(const QString &Locale);

// The list's height for a number of rows: 278 beyond 15 rows, else 17 a row + 23.
int AutorunListHeight(int Rows);

// The key store root of a root name.
TRegRoot AutorunRoot(const QString &RootName);
// Deletes a Run-type value; true when it existed and is gone.
bool RemoveAutorunValue(const QString &RootName, const QString &Key, const QString &Name);
// Stops a folder entry: the user's own file is deleted; a system-wide one is
// hidden by a user entry of the same file name with "Hidden=true". True when done.
bool RemoveStartupEntry(const TAutorunEntry &Entry, const QString &UserFolder);
