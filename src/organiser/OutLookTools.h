#pragma once

#include <QString>

// The full name of Outlook's executable from the value "Path" under the local
// machine's "SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\OUTLOOK.EXE"
// followed by "OUTLOOK.EXE". True, with Path set, only when the value was read and
// the file exists; otherwise false and Path unchanged.
bool OutlookExePath(QString &Path);
