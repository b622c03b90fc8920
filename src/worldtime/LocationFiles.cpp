/*
 * Builds the paths of the numbered location lists and of the zone list from a program folder, and
 * reads their lines. Each reader empties its output before reading, and the list reader fails for
 * an index that has no file.
 */
#include "worldtime/LocationFiles.h"

#include "platform/Cp1252.h"
#include "platform/PathResolver.h"
#include "worldtime/LocationRecord.h"

namespace {
const QString kTimeZonesFile = QStringLiteral("Data\\TimeZones.TXT");
}

QString LocationListPath(const QString &programFolder, int listIndex) {
  const QString name = LocationListFile(listIndex);
  // An index with no file name gives an empty path, not the bare folder. ReadLocationListFile
  // treats that as a failure without opening anything.
  return name.isEmpty() ? QString() : ResolvePath(programFolder + name);
}

QString TimeZonesPath(const QString &programFolder) {
  return ResolvePath(programFolder + kTimeZonesFile);
}

bool ReadLocationListFile(const QString &programFolder, int listIndex, QStringList &lines) {
  lines.clear();
  const QString path = LocationListPath(programFolder, listIndex);
  return !path.isEmpty() && ReadTextLines(path, lines);
}

bool ReadTimeZonesFile(const QString &programFolder, TTimeZoneList &zones) {
  zones.Lines.clear();
  return ReadTextLines(TimeZonesPath(programFolder), zones.Lines);
}
