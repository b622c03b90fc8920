#pragma once

#include "worldtime/TimeZoneList.h"

#include <QString>
#include <QStringList>

// The location files of a program folder ("/path/to/folder/", ending in '/').
// Each reader returns false, with nothing read, when the file cannot be opened;
// the caller has already passed the file to the missing-file check.

// The path of list `listIndex` (0..10) or of the zone list in the folder.
QString LocationListPath(const QString &programFolder, int listIndex);
QString TimeZonesPath(const QString &programFolder);

// The lines of list `listIndex`, Windows-1252, CR LF or LF.
bool ReadLocationListFile(const QString &programFolder, int listIndex, QStringList &lines);

// Every line of Data\TimeZones.TXT, in order.
bool ReadTimeZonesFile(const QString &programFolder, TTimeZoneList &zones);
