#pragma once

#include <QString>
#include <QStringList>

// The folders the program writes whole files into: the program folder and its
// data, diary, diagnostics, On This Day and backup folders, the key store's
// folder and the Windows folder's backup stamp folder. Real paths; some may not
// exist.
QStringList WrittenFolders(const QString &programFolder);

// Removes from those folders the temporary files that a save killed halfway
// left behind (only files of the whole-file write's own name pattern, nothing
// below the folders). Returns how many were removed.
int SweepWrittenFolders(const QString &programFolder);
