#pragma once

#include <QString>

// Shortcuts are desktop entries ("<name>.desktop") in the places the desktop
// looks for them. An executable target gives an application entry (Type=
// Application, Exec quoted); anything else a link entry (Type=Link, URL= the file).
//
// Locations: 0 the user's desktop folder (the XDG desktop directory, when it
// exists), 1 and 2 (Quick Launch, Send To) have no counterpart here, 3 the user's
// applications menu ($XDG_DATA_HOME/applications), 4 the given folder itself.
// A location without a folder makes nothing. An entry of the same name is
// replaced in place. Missing subfolders are not made here.

// The folder of a location number; "" when there is none.
QString ShortcutLocationFolder(int Location);

// Link name = the target's file name without its extension.
void ShellLinkCreate(const QString &Target, int Location, const QString &Subfolder);
// Link name = the file-name part of Name.
void ShellLinkCreateNamed(const QString &Target, int Location, const QString &Subfolder,
                          const QString &Name);
// With a comment, arguments and a working folder (the target's folder when
// empty); LinkPath receives the entry's full path ("" when nothing was made).
void ShellLinkCreateWithDetails(const QString &Target, int Location, const QString &Subfolder,
                                QString &LinkPath, const QString &Name, const QString &Description,
                                const QString &Arguments, const QString &WorkingFolder);

// The entry's text as it is written.
QByteArray DesktopEntryText(const QString &Target, const QString &Name, const QString &Description,
                            const QString &Arguments, const QString &WorkingFolder);

// The folders that hold the program's menu group and its desktop entry: the
// user's own applications menu and desktop folder (a per-user system has no
// common ones); "" when there is none.
void CommonProgramsFolder(QString &Folder);
void CommonDesktopFolder(QString &Folder);

// Moves the file or folder to the desktop's trash; true when it went.
bool DeleteToRecycleBin(const QString &Path);
