/*
 * Edits the favourites file as raw records: it reads up to eight, sorts them by city and turns
 * them back into file lines. StoreOverFavourite and UseFavourite take the records as read. Each
 * returns either a refusal or a new sorted set together with the home's new slot number. Sorting
 * moves records, so the home is found again afterwards, by city name or by the marker 8. The two
 * text functions format a record's name and position for display.
 */
#include "worldtime/Favourites.h"

#include "platform/Cp1252.h"
#include "worldtime/LocationTexts.h"

#include <algorithm>
#include <utility>

namespace {
const QLatin1String kHomeMarker("8");
const QLatin1String kSeparator(", ");
const QLatin1String kZone("; TZ: ");

bool CityGreater(const TLocationRecord &a, const TLocationRecord &b) {
  // Windows-1252 byte order, so accented names sort as they always have.
  return NameLess(b[LocationLine::City], a[LocationLine::City]);
}
} // namespace

int TFavouriteRecords::FindCity(const QString &city) const {
  // Searches only the records actually read and returns the first match, or 0.
  for (int n = 1; n <= Read; ++n)
    if (Records[n - 1][LocationLine::City] == city)
      return n;
  return 0;
}

int TFavouriteRecords::FindHomeMark() const {
  // Scans all eight slots, not only those read, and compares the marker as a number.
  for (int n = 1; n <= FavouriteCount; ++n)
    if (LocationLineInt(Records[n - 1][LocationLine::Marker]) == 8)
      return n;
  return 0;
}

TFavouriteRecords ReadFavouriteRecords(const QStringList &lines) {
  TFavouriteRecords result;
  result.CountLine = lines.isEmpty() ? QStringLiteral("0") : lines.first();
  const int wanted = std::clamp(LocationListDeclaredCount(lines), 0, FavouriteCount);
  // Reading stops at the first record missing from the lines, so Read can be below the declared
  // count.
  for (int i = 0; i < wanted && LocationRecordPresent(lines, MemorisedList, i); ++i) {
    result.Records[i] = ReadLocationRecord(lines, MemorisedList, i);
    result.Read = i + 1;
  }
  return result;
}

void SortFavouriteRecords(TFavouriteRecords &records) {
  // A bubble sort over all eight slots, unread ones included. Seven passes are enough to order
  // eight items.
  for (int pass = 0; pass < FavouriteCount - 1; ++pass)
    for (int j = 0; j < FavouriteCount - 1; ++j)
      if (CityGreater(records.Records[j], records.Records[j + 1]))
        std::swap(records.Records[j], records.Records[j + 1]);
}

QStringList FavouriteFileLines(const TFavouriteRecords &records) {
  QStringList lines;
  // The exact size: the count line and a blank, then each of the eight records followed by a blank
  // line. The count line is written back unchanged.
  lines.reserve(2 + FavouriteCount * (LocationRecordLines + 1));
  lines << records.CountLine << QString();
  for (const TLocationRecord &record : records.Records) {
    for (const QString &line : record)
      lines << line;
    lines << QString();
  }
  return lines;
}

TStoreOverResult StoreOverFavourite(const TFavouriteRecords &read, const TStoreOverInput &input) {
  using namespace LocationLine;
  TStoreOverResult result;
  result.MemLocation = input.MemLocation;
  result.LocationCode = input.LocationCode;
  // A refusal returns before Records is filled, so callers must check the flags first.
  if (read.FindCity(input.PageRecord[City]) != 0) {
    result.AlreadyFavourite = true;
    return result;
  }
  // Replacing the home would leave the file without it, and the next start would
  // take whatever sorted into its place as home.
  if (input.ReplaceSlot >= 1 && input.ReplaceSlot <= FavouriteCount &&
      (LocationLineInt(read.Record(input.ReplaceSlot)[Marker]) == 8 ||
       read.Record(input.ReplaceSlot)[City] == input.HomeCity)) {
    result.HomeSlot = true;
    return result;
  }
  result.Records = read;
  // The coordinates of every slot are rounded to two decimals, not only those of the replaced
  // slot.
  for (TLocationRecord &record : result.Records.Records) {
    record[Latitude] = TwoDecimalText(LocationLineDouble(record[Latitude]));
    record[Longitude] = TwoDecimalText(LocationLineDouble(record[Longitude]));
  }
  if (input.ReplaceSlot >= 1 && input.ReplaceSlot <= FavouriteCount) {
    TLocationRecord &slot = result.Records.Record(input.ReplaceSlot);
    // The slot keeps its own marker, so a "1" on the replace slot stays with the new place.
    const QString marker = slot[Marker];
    slot = input.PageRecord;
    slot[Marker] = marker;
  }
  SortFavouriteRecords(result.Records);
  int home = 0;
  // After the sort, the home is found again by city, with the last match winning, or else by its
  // marker. If neither is found, MemLocation and LocationCode pass through unchanged.
  for (int k = 1; k <= FavouriteCount; ++k)
    if (result.Records.Record(k)[City] == input.HomeCity)
      home = k;
  if (home == 0)
    home = result.Records.FindHomeMark();
  if (home != 0) {
    result.MemLocation = home;
    // LocationCode is zero-based, so home slot 3 gives code 2.
    if (input.MemContinent == input.Continent)
      result.LocationCode = home - 1;
  }
  return result;
}

TUseResult UseFavourite(const TFavouriteRecords &read, const TLocationRecord &pageRecord,
                        const QString &homeCity) {
  using namespace LocationLine;
  TUseResult result;
  if (homeCity == pageRecord[City]) {
    result.Refusal = TUseRefusal::AlreadyHome;
    return result;
  }
  const int chosen = read.FindCity(pageRecord[City]);
  if (chosen == 0) {
    result.Refusal = TUseRefusal::NotAFavourite;
    return result;
  }
  result.Records = read;
  const int marked = read.FindHomeMark();
  // The two markers swap. Example: if slot 3 is chosen with "1" and slot 6 holds "8", slot 6 gets
  // "1" and slot 3 gets "8". Choosing the already-marked record changes nothing.
  if (marked != chosen) {
    if (marked != 0)
      result.Records.Record(marked)[Marker] = read.Record(chosen)[Marker];
    result.Records.Record(chosen)[Marker] = kHomeMarker;
  }
  SortFavouriteRecords(result.Records);
  // Sorting moves the marked record, so its slot is looked up only afterwards.
  for (int k = 1; k <= FavouriteCount; ++k)
    if (result.Records.Record(k)[Marker] == kHomeMarker)
      result.MemLocation = k;
  return result;
}

TReplaceSlotTexts ReplaceSlotTexts(const TLocationRecord &record, const QString &zoneOffsetText,
                                   bool degreesMinutes) {
  using namespace LocationLine;
  TReplaceSlotTexts texts;
  texts.Name = record[City] + kSeparator + record[Country];
  texts.Position = CoordinateText(LocationLineDouble(record[Latitude]), degreesMinutes) +
                   record[NorthSouth] + kSeparator +
                   CoordinateText(LocationLineDouble(record[Longitude]), degreesMinutes) +
                   record[WestEast] + kZone + zoneOffsetText;
  return texts;
}

TReplaceSlotTexts ReplacePlaceTexts(const TLocationRecord &record, const QString &zoneOffsetText,
                                    bool degreesMinutes) {
  using namespace LocationLine;
  const double latitude = LocationLineDouble(record[Latitude]);
  const double longitude = LocationLineDouble(record[Longitude]);
  // Unlike ReplaceSlotTexts, the degrees-and-minutes form here comes from DegreesMinutesText,
  // padded with two spaces after the latitude and one after the longitude.
  const QString latitudeText = degreesMinutes ? DegreesMinutesText(latitude) + QLatin1String("  ")
                                              : CoordinateText(latitude, false);
  const QString longitudeText = degreesMinutes ? DegreesMinutesText(longitude) + QLatin1String(" ")
                                               : CoordinateText(longitude, false);
  TReplaceSlotTexts texts;
  texts.Name = record[City] + kSeparator + record[Country];
  texts.Position = latitudeText + record[NorthSouth] + kSeparator + longitudeText +
                   record[WestEast] + kZone + zoneOffsetText;
  return texts;
}
