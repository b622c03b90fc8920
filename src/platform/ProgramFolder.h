#pragma once

#include <QString>

// Where the program and its per-user files live. Every folder returned ends in '/'.

// The running executable's full path and its folder.
QString ExecutablePath();
QString ExecutableFolder();

// $XDG_CONFIG_HOME/Veltrano/ (default ~/.config/Veltrano/): the key store.
QString ConfigFolder();
// $XDG_DATA_HOME/Veltrano/ (default ~/.local/share/Veltrano/): the program folder
// of an installed copy and the Windows folder.
QString DataHomeFolder();

// The program folder: the folder part of the key store's "Path" value under
// "Software\Veltrano" (local machine) when that value is present and not empty,
// else the executable's folder. When the executable's folder cannot be written
// (an installed copy), the shipped program folder is copied once to
// DataHomeFolder() and "Path" is set to that folder plus the executable's name,
// so later starts find it through "Path".
QString ComputeProgramFolder();
// The same rule for a given executable folder and whether it can be written.
QString ComputeProgramFolder(const QString &executableFolder, bool executableFolderWritable);

// The value that "Path" is written with: the program folder plus the executable's
// file name.
QString ProgramPathValue(const QString &programFolder);

// The per-user stand-in for the Windows folder (DataHomeFolder() + "Windows/"). On
// first need it is created and seeded from the program folder's "Windows" folder
// when that exists. Returns the folder even when it could not be created.
QString WindowsFolder(const QString &programFolder);
