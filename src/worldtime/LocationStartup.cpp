#include "worldtime/LocationStartup.h"

#include "worldtime/HomeSettings.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/PlaceZones.h"

#include <utility>

namespace {
void Check(const TLocationStartupInput &input, const QString &path) {
  if (input.FileError)
    input.FileError(path);
}
} // namespace

bool LoadLocationsAtStartup(const TLocationStartupInput &input, THomeLocation &home,
                            TTimeZoneList &zones, TFavouriteTable &favourites,
                            int &homeFavouriteIndex, TSundialMarker &marker,
                            TLocationStartupView &view) {
  bool allRead = true;
  const QString &folder = input.ProgramFolder;

  // The keys; Data\SCHEMES.INI is read second and wins.
  THomeKeys keys{home.LocationCode, home.Continent, home.MemLocation, home.MemContinent,
                 home.DaylightType};
  ReadHomeKeys(folder, keys);
  home.LocationCode = keys.LocationCode;
  home.Continent = keys.Continent;
  home.MemLocation = keys.MemLocation;
  home.MemContinent = keys.MemContinent;
  home.DaylightType = keys.DaylightType;

  // The zone list.
  Check(input, TimeZonesPath(folder));
  allRead = ReadTimeZonesFile(folder, zones) && allRead;
  // Without them every place keeps its rule, so the start goes on.
  TPlaceZonesRead placeZones = ReadPlaceZonesFile(folder);
  zones.Places = std::move(placeZones.Places);
  if (!placeZones.Problem.isEmpty() && input.Log)
    input.Log(placeZones.Problem);
  view.SetTimeZoneLines(zones.Lines);

  // The favourites and the home record.
  QStringList favouriteLines;
  Check(input, LocationListPath(folder, MemorisedList));
  allRead = ReadLocationListFile(folder, MemorisedList, favouriteLines) && allRead;
  TFavouriteLoadInput load;
  load.MemLocation = home.MemLocation;
  load.DaylightType = home.DaylightType;
  load.Year = input.Year;
  load.Month = input.Month;
  load.Day = input.Day;
  load.Hour = input.Hour;
  load.SetReplaceSlot = false;
  const TFavouriteLoadResult loaded =
      LoadFavouriteTable(favouriteLines, zones, load, favourites, homeFavouriteIndex);
  home.MemLocation = loaded.HomeNumber;
  if (loaded.HomeRecordRead)
    home.HomeRecord = loaded.HomeRecord;

  // The Location page starts on the home.
  view.SetPageRecord(home.HomeRecord);

  // The home's list. A list number or record number that names nothing falls
  // back to the home favourite.
  if (home.Continent < 0 || home.Continent >= LocationListCount) {
    home.Continent = MemorisedList;
    home.LocationCode = home.MemLocation - 1;
  }
  QStringList listLines;
  if (home.Continent == MemorisedList) {
    listLines = favouriteLines;
  } else {
    Check(input, LocationListPath(folder, home.Continent));
    allRead = ReadLocationListFile(folder, home.Continent, listLines) && allRead;
  }
  if (!LocationRecordPresent(listLines, home.Continent, home.LocationCode) &&
      loaded.RecordsRead > 0) {
    home.Continent = MemorisedList;
    home.LocationCode = home.MemLocation - 1;
    listLines = favouriteLines;
  }
  view.ShowList(home.Continent, ReadLocationList(listLines, home.Continent), home.LocationCode);

  // The home city's record fills the page and becomes the home.
  const TLocationRecord record = ReadLocationRecord(listLines, home.Continent, home.LocationCode);
  view.ShowCityRecord(record);
  THomeApplyInput apply;
  apply.Year = input.Year;
  apply.Month = input.Month;
  apply.Day = input.Day;
  apply.Hour = input.Hour;
  apply.ShowDegreesMinutes = input.ShowDegreesMinutes;
  apply.CaptionForm = THomeCaptionForm::StartUp;
  ApplyHomeRecord(record, zones, apply, home, marker);
  view.ShowHome(home);
  return allRead;
}
