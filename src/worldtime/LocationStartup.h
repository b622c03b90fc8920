#pragma once

#include "worldtime/FavouriteTable.h"
#include "worldtime/HomeLocation.h"
#include "worldtime/LocationRecord.h"
#include "worldtime/TimeZoneList.h"

#include <QString>
#include <QStringList>

#include <functional>

// What loading the locations at start-up needs of the Location page. The page's
// own code implements it; the loader only says what to show.
class TLocationStartupView {
public:
  virtual ~TLocationStartupView() = default;
  // Every line of the zone list, in order, into the page's hidden zone list.
  virtual void SetTimeZoneLines(const QStringList &lines) = 0;
  // The page's record becomes a copy of the home record.
  virtual void SetPageRecord(const TLocationRecord &record) = 0;
  // The list box shows list `listIndex` (0..10) with its buttons enabled as after
  // a list change, the city box holds `cities` with entry `cityIndex` chosen.
  virtual void ShowList(int listIndex, const QStringList &cities, int cityIndex) = 0;
  // The country, coordinate, zone and rule boxes show `record` as a city choice
  // shows it, without turning the page's globe.
  virtual void ShowCityRecord(const TLocationRecord &record) = 0;
  // The home captions and daylight-saving pictures of the other pages show `home`.
  virtual void ShowHome(const THomeLocation &home) = 0;
};

// A view that shows nothing (tests, and callers that fill the page later).
class TNullLocationStartupView : public TLocationStartupView {
public:
  void SetTimeZoneLines(const QStringList &) override {}
  void SetPageRecord(const TLocationRecord &) override {}
  void ShowList(int, const QStringList &, int) override {}
  void ShowCityRecord(const TLocationRecord &) override {}
  void ShowHome(const THomeLocation &) override {}
};

struct TLocationStartupInput {
  QString ProgramFolder;                         // ending in a separator
  int Year = 2000, Month = 1, Day = 1, Hour = 0; // the PC's local date and hour
  bool ShowDegreesMinutes = false;
  // Called with each file's full path right before it is read; ends the program
  // when the file is missing (the main window's FileError).
  std::function<void(const QString &)> FileError;
  // Called with a line for the log when the shipped places' zones are missing or
  // damaged in part (those places keep their rule).
  std::function<void(const QString &)> Log;
};

// Loads the time zones, the favourites and the home in the start-up order:
// 1. the home keys from QZ600.INI, then Data\SCHEMES.INI (which wins);
// 2. Data\TimeZones.TXT into the zone list, and the shipped places' zones
//    (Data\Place Zones.TXT, which may be missing) with it;
// 3. the favourites table and the home record;
// 4. the page's record becomes the home record;
// 5. the page shows list Continent with city LocationCode chosen;
// 6. that city's record fills the page's boxes and becomes the home.
// A Continent outside 0..10, or a LocationCode that names no record of its list,
// falls back to the home favourite in the favourites list, so the home is always
// a real place. A file that FileError let through but that cannot be read counts
// as empty; the return value is then false, true otherwise.
// `zones`, `favourites`, `homeFavouriteIndex` (the main window's
// HomeFavouriteIndex) and `marker` are the world-time state it fills besides the
// home itself.
bool LoadLocationsAtStartup(const TLocationStartupInput &input, THomeLocation &home,
                            TTimeZoneList &zones, TFavouriteTable &favourites,
                            int &homeFavouriteIndex, TSundialMarker &marker,
                            TLocationStartupView &view);
