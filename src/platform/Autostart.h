#pragma once

#include <QString>

// Starting the program with the desktop session: entries in
// $XDG_CONFIG_HOME/autostart/. The run-once entry removes itself before it starts
// the program, so it runs at the next session start only.
enum class TAutostartKind { Run, RunOnce };

// One argument of a desktop entry's Exec line: in double quotes with the quote,
// backquote, dollar and backslash escaped, then the backslashes doubled once more
// for the file's string escapes.
QString DesktopExecArgument(const QString &arg);

// The entry's file: ".../autostart/veltrano.desktop" or "veltrano-runonce.desktop".
QString AutostartFile(TAutostartKind kind);

// The entry's content for an executable (Exec quoted per the desktop-entry rules).
QByteArray AutostartEntry(TAutostartKind kind, const QString &executable);

// Writes the entry (through a temporary file). False when it could not be written.
bool WriteAutostart(TAutostartKind kind, const QString &executable);
// Removes the entry; true when it is gone.
bool RemoveAutostart(TAutostartKind kind);
