#pragma once

#include <QString>

class TSettingsFile;

// The four numbers that name the home, and how daylight saving is applied. Each
// lives in QZ600.INI [Settings] and again in Data\SCHEMES.INI [Location]; the
// latter is read second and wins.
struct THomeKeys {
  int LocationCode = 0; // record index (from 0) of the home in list Continent
  int Continent = 0;    // list index 0..10 (10: the home is a favourite)
  int MemLocation = 0;  // favourite number 1..8 of the home
  int MemContinent = 0; // Continent as it was when the home last changed
  int DaylightType = 0; // 0 automatic (a stored 1, "Manual", reads as 0), 2 none

  friend bool operator==(const THomeKeys &, const THomeKeys &) = default;
};

inline const QString HomeSettingsFile = QStringLiteral("QZ600.INI");
inline const QString HomeSettingsSection = QStringLiteral("Settings");
inline const QString LocationSettingsFile = QStringLiteral("Data\\SCHEMES.INI");
inline const QString LocationSettingsSection = QStringLiteral("Location");

// Reads the keys over `keys`: QZ600.INI first, each with the value held before as
// default, then Data\SCHEMES.INI with the values just read as defaults. A missing
// file or key leaves the value as it was. A stored daylight type of 1 becomes 0.
void ReadHomeKeys(const TSettingsFile &qz600, const TSettingsFile &schemes, THomeKeys &keys);

// The same from the two files of a program folder ("/path/to/folder/").
void ReadHomeKeys(const QString &programFolder, THomeKeys &keys);
