#pragma once

#include <QString>

// The program names its files the Windows way ("Data\SCHEMES.INI",
// "DIAGNOSTICS\QZERRLOG.TXT"), often appended to a real folder
// ("/home/u/Veltrano/" + "Data\SCHEMES.INI"). ResolvePath turns such a name into
// a real path: backslashes become slashes, and each component is matched against
// what exists in its folder, exactly first, then ignoring case. From the first
// component that does not exist on, the components keep the spelling given, so a
// file or folder created at the result gets that spelling.
// A trailing separator is kept. The result is never empty for a non-empty input.
QString ResolvePath(const QString &path);

// The folder part of a path, up to and including its last '/' or '\'; empty when
// the path has no separator.
QString FolderPart(const QString &path);
