// Feeds arbitrary bytes to the place-file readers as a place list, a favourites
// list, a zone list and the places' zone file at once, derives the favourites table and a home from
// them, and checks what must hold whatever the file says.
#include "platform/Cp1252.h"
#include "worldtime/FavouriteTable.h"
#include "worldtime/HomeLocation.h"
#include "worldtime/LocationTexts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
void Check(bool ok) {
  if (!ok)
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList lines = TextFileLines(bytes);
  TTimeZoneList zones;
  zones.Lines = lines;
  // The same bytes as the places' zone file: only zones this system knows are taken.
  zones.Places = ParsePlaceZones(lines).Places;
  for (const TPlaceZoneLine &place : zones.Places.Lines)
    Check(!place.Zone.contains("..") && !place.Zone.startsWith('/'));
  for (int z = -1; z <= zones.Count() + 1 && z < 200; ++z) {
    Check(zones.ZoneOffsetText(z).size() <= 6);
    zones.ZoneOffset(z);
  }

  for (int list : {0, UserDefinedList, MemorisedList}) {
    const QStringList names = ReadLocationList(lines, list);
    Check(names.size() <= LocationListDeclaredCount(lines));
    for (int k = -1; k <= int(std::min<qsizetype>(names.size(), 40)); ++k) {
      const TLocationRecord record = ReadLocationRecord(lines, list, k);
      for (const QString &line : record)
        Check(line.size() <= 255);
      const TDaylightWindow w = DaylightWindowForYear(RuleFromRecord(record), 2024);
      Check(w.StartDay >= 0 && w.EndDay >= 0);
      THomeLocation home;
      home.DaylightType = k & 3;
      TSundialMarker marker;
      THomeApplyInput in;
      in.Year = 2024;
      in.Month = 3;
      in.Day = 31;
      in.Hour = 23;
      in.ShowDegreesMinutes = k % 2 == 0;
      ApplyHomeRecord(record, zones, in, home, marker);
      Check(home.HomeLocationText.size() <= 255);
      Check(!DegreesMinutesText(RecordLatitude(record)).contains(QLatin1String("60'")));
      Check(!DegreesMinutesText(RecordLongitude(record)).contains(QLatin1String("60'")));
    }
  }

  TFavouriteTable table;
  TFavouriteLoadInput in;
  in.MemLocation = size > 0 ? int(data[0]) - 100 : 0;
  in.Year = 2024;
  in.Month = 10;
  in.Day = 27;
  in.Hour = 1;
  in.SetReplaceSlot = true;
  int homeFavourite = size > 1 ? int(data[1]) - 100 : 0;
  const TFavouriteLoadResult result = LoadFavouriteTable(lines, zones, in, table, homeFavourite);
  Check(result.HomeNumber >= 1 && result.HomeNumber <= FavouriteCount);
  Check(result.RecordsRead >= 0 && result.RecordsRead <= FavouriteCount);
  Check(homeFavourite >= 1 && homeFavourite <= FavouriteCount);
  Check(table.ReplaceSlot >= 0 && table.ReplaceSlot <= FavouriteCount);
  Check(result.HomeRecordRead == (result.RecordsRead > 0));
  return 0;
}
