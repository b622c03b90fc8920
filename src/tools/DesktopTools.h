#pragma once

#include <QString>
#include <QStringList>

class TProcessStarter;

// The desktop's own counterparts of the tools the menus start, found at the
// moment of use: first among the installed desktop entries (the applications
// folders of the XDG data folders), by the user's default for a file type, a
// short list of known entries or a category, then among the programs on PATH.

// A tool as the menus know it.
enum class TDesktopTool {
  Calculator,
  Notepad,
  Wordpad,
  Paintbrush,
  Solitaire,
  FreeCell,
  ControlPanel,
  MediaPlayer,
  Terminal,
  DisplaySettings,
  VolumeControl,
  AddRemovePrograms,
  SystemProperties,
  PhoneDialer, // the desktop's handler of tel: addresses
  RunDialog    // the desktop's run dialog, else a terminal
};

// What would be started: a program (full path) with its arguments.
struct TToolCommand {
  QString Program;
  QStringList Arguments;
  bool Found() const { return !Program.isEmpty(); }
};

// The command for `tool`, or an empty one when this desktop has none. PATH is
// searched through `starter`, so tests decide what is installed.
TToolCommand FindDesktopTool(TDesktopTool tool, TProcessStarter &starter);

// Names of programs that would serve, for the message when none is installed
// ("GNOME Calculator, KCalc, Galculator or xcalc").
QString DesktopToolSuggestions(TDesktopTool tool);

// A desktop entry's Exec line as program and arguments: the field codes (%f, %U
// ...) dropped, quoted arguments kept whole, "%%" a percent sign.
QStringList SplitExecLine(const QString &exec);

// Whether an installed application takes addresses of `scheme` ("tel"): the
// user's default for it, or any entry that names it.
bool HasSchemeHandler(const QString &scheme);
