/*
 * Reads the home's four key numbers and its daylight type from two INI files, in a fixed order
 * that lets Data\SCHEMES.INI override QZ600.INI.
 */
#include "worldtime/HomeSettings.h"

#include "platform/SettingsFile.h"

namespace {
const QString kLocationCode = QStringLiteral("Location Code: ");
const QString kContinent = QStringLiteral("Continent: ");
const QString kMemLocation = QStringLiteral("Mem Location: ");
const QString kMemContinent = QStringLiteral("Mem Continent: ");
const QString kDaylightType = QStringLiteral("Daylight Type: ");

// Each key is read with its present value as the default, so a key absent from the file leaves
// that value as it was.
void ReadFour(const TSettingsFile &file, const QString &section, THomeKeys &keys) {
  keys.LocationCode = file.ReadInteger(section, kLocationCode, keys.LocationCode);
  keys.Continent = file.ReadInteger(section, kContinent, keys.Continent);
  keys.MemLocation = file.ReadInteger(section, kMemLocation, keys.MemLocation);
  keys.MemContinent = file.ReadInteger(section, kMemContinent, keys.MemContinent);
}
} // namespace

void ReadHomeKeys(const TSettingsFile &qz600, const TSettingsFile &schemes, THomeKeys &keys) {
  ReadFour(qz600, HomeSettingsSection, keys);
  // DaylightType is read from QZ600.INI only; the later read of SCHEMES.INI does not touch it.
  keys.DaylightType = qz600.ReadInteger(HomeSettingsSection, kDaylightType, keys.DaylightType);
  // "Manual" has always behaved as "Automatic".
  if (keys.DaylightType == 1)
    keys.DaylightType = 0;
  // Read last, so any key present in both files takes SCHEMES.INI's value.
  ReadFour(schemes, LocationSettingsSection, keys);
}

void ReadHomeKeys(const QString &programFolder, THomeKeys &keys) {
  // The folder is joined to the file name as it is, so it must end in a separator.
  const TSettingsFile qz600(programFolder + HomeSettingsFile);
  const TSettingsFile schemes(programFolder + LocationSettingsFile);
  ReadHomeKeys(qz600, schemes, keys);
}
