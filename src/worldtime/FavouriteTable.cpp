/*
 * Turns the lines of the favourites file into the eight-entry table the clocks show and keeps each
 * entry's daylight-saving state current. LoadFavouriteTable reads up to the declared count of
 * records and builds each entry through BuildEntry. It then settles the home number, the caller's
 * home index and the home's own record. A place on a zone's clock gets its in-effect flag and
 * ClockZone from SetZoneClockAt on every path; any other place uses its record's rule and window.
 * The two re-evaluation functions later refresh only those values, one from a local date and hour,
 * the other from a UTC instant.
 */
#include "worldtime/FavouriteTable.h"

#include "calendar/DaylightSaving.h"
#include "worldtime/LocationTexts.h"

#include <algorithm>
#include <cmath>

namespace {
const QLatin1String kHomeMarker("8");
const QLatin1String kReplaceMarker("1");

// The entry's offset at `utc`: InEffect while it lies above the zone line, and the
// rest as ClockZone.
void SetZoneClockAt(TFavouriteEntry &e, int daylightType, const QDateTime &utc) {
  // Offsets are in seconds. Example: 7200 against a standard 3600 gives InEffect true and
  // ClockZone (7200 - 3600) / 3600 = 1.0. By contrast, 19800 against 19800 gives false and 5.5.
  const int offset = PlaceUtcOffset(e.Clock, daylightType, utc);
  // Summer time against the standard offset of that day: a zone whose law moved
  // its standard time since (Almaty) kept no summer time then.
  e.InEffect = offset > PlaceStandardSecondsAt(e.Clock, utc);
  e.ClockZone = (offset - (e.InEffect ? 3600 : 0)) / 3600.0;
}

TFavouriteEntry BuildEntry(const TLocationRecord &r, const TTimeZoneList &zones,
                           const TFavouriteLoadInput &in) {
  using namespace LocationLine;
  TFavouriteEntry e;
  e.City = r[City];
  e.SearchKey = r[City] + r[Country];
  e.FavouriteLabel = FavouriteLabelText(r[City], r[Country]);
  const double v = LocationLineDouble(r[Latitude]);
  const double w = LocationLineDouble(r[Longitude]);
  e.DecimalText = CoordinateText(v, false) + r[NorthSouth] + QLatin1String(", ") +
                  CoordinateText(w, false) + r[WestEast];
  e.DegreesMinutesText = CoordinateText(v, true) + r[NorthSouth] + QLatin1String(", ") +
                         CoordinateText(w, true) + r[WestEast];
  e.Latitude = RecordLatitude(r);
  e.Longitude = RecordLongitude(r);
  const int zone = LocationLineInt(r[Zone]);
  e.ZoneOffsetText = zones.ZoneOffsetText(zone);
  e.ZoneOffset = zones.ZoneOffset(zone);
  // ClockZone starts at the standard offset, which a place without daylight saving keeps. The
  // zone-clock branch below overwrites it.
  e.ClockZone = e.ZoneOffset;
  e.Clock = PlaceClockOf(r, zones);
  if (e.Clock.OnZoneClock()) {
    // A zone-clock place takes its window from the zone even when its record keeps no daylight
    // saving. Only a record that keeps it supplies the rule and change hour.
    e.Window = PlaceDaylightWindow(e.Clock, kDaylightApplyWindow, in.Year);
    if (KeepsDaylightSaving(r)) {
      e.Rule = RuleFromRecord(r);
      e.ChangeHour = ChangeHourFor(e.Rule, r[Country]);
    }
    SetZoneClockAt(e, in.DaylightType,
                   ZoneReadingInstant(e.Clock.Zone, in.Year, in.Month, in.Day, in.Hour));
  } else if (KeepsDaylightSaving(r)) {
    e.Rule = RuleFromRecord(r);
    e.ChangeHour = ChangeHourFor(e.Rule, r[Country]);
    e.Window = DaylightWindowForYear(e.Rule, in.Year);
    e.InEffect = DaylightInEffect(e.Window, in.DaylightType, in.Year, in.Month, in.Day, in.Hour);
  }
  return e;
}
} // namespace

TFavouriteEntry &TFavouriteTable::Entry(int n) {
  return Entries[n >= 1 && n <= FavouriteCount ? n - 1 : 0];
}

const TFavouriteEntry &TFavouriteTable::Entry(int n) const {
  return Entries[n >= 1 && n <= FavouriteCount ? n - 1 : 0];
}

TFavouriteLoadResult LoadFavouriteTable(const QStringList &lines, const TTimeZoneList &zones,
                                        const TFavouriteLoadInput &input, TFavouriteTable &table,
                                        int &homeFavouriteIndex) {
  TFavouriteLoadResult result;
  // An empty file counts as zero favourites.
  table.Count = lines.isEmpty() ? 0 : LocationLineInt(lines.first());
  // The table has eight places whatever the count line claims, and a count beyond
  // the records in the file reads only those that are there.
  const int wanted = std::clamp(table.Count, 0, FavouriteCount);
  std::array<TLocationRecord, FavouriteCount> records;
  int homeMarked = 0;
  for (int i = 1; i <= wanted; ++i) {
    if (!LocationRecordPresent(lines, MemorisedList, i - 1))
      break;
    records[i - 1] = ReadLocationRecord(lines, MemorisedList, i - 1);
    result.RecordsRead = i;
    const TLocationRecord &r = records[i - 1];
    table.Entries[i - 1] = BuildEntry(r, zones, input);
    // Later records overwrite earlier ones, so the highest-numbered "8" becomes homeMarked, and
    // the highest "1" becomes the replace slot.
    if (r[LocationLine::Marker] == kHomeMarker)
      homeMarked = i;
    if (input.SetReplaceSlot && r[LocationLine::Marker] == kReplaceMarker)
      table.ReplaceSlot = i;
  }

  const int read = result.RecordsRead;
  // Example: MemLocation 5 with only three records read is ignored, so the marked record, or else
  // record 1, becomes home. With nothing read, the clamped MemLocation is kept; it then exceeds
  // read, so HomeRecordRead stays false.
  if (input.MemLocation >= 1 && input.MemLocation <= read)
    result.HomeNumber = input.MemLocation;
  else if (homeMarked > 0)
    result.HomeNumber = homeMarked;
  else if (read > 0)
    result.HomeNumber = 1;
  else
    result.HomeNumber = std::clamp(input.MemLocation, 1, FavouriteCount);

  // The marker always wins. A stored index is replaced only when it lies outside 1..8.
  if (homeMarked > 0)
    homeFavouriteIndex = homeMarked;
  else if (homeFavouriteIndex < 1 || homeFavouriteIndex > FavouriteCount)
    homeFavouriteIndex = result.HomeNumber;

  if (result.HomeNumber <= read) {
    // Only this copy is rounded; the table's entries keep full-precision coordinates.
    TLocationRecord home = records[result.HomeNumber - 1];
    home[LocationLine::Latitude] = TwoDecimalText(LocationLineDouble(home[LocationLine::Latitude]));
    home[LocationLine::Longitude] =
        TwoDecimalText(LocationLineDouble(home[LocationLine::Longitude]));
    result.HomeRecord = home;
    result.HomeRecordRead = true;
  }
  return result;
}

void ReevaluateFavouriteDaylight(TFavouriteTable &table, int daylightType, int year, int month,
                                 int day, int hour) {
  // Covers all eight entries, including any that the last load left with earlier contents.
  for (TFavouriteEntry &e : table.Entries) {
    if (e.Clock.OnZoneClock()) {
      SetZoneClockAt(e, daylightType, ZoneReadingInstant(e.Clock.Zone, year, month, day, hour));
      continue;
    }
    // A place without a window keeps no daylight saving, whatever the mode.
    e.InEffect = e.Window.StartDay != 0 && e.Window.EndDay != 0 &&
                 DaylightInEffect(e.Window, daylightType, year, month, day, hour);
  }
}

void ReevaluateFavouriteDaylightAt(TFavouriteTable &table, int daylightType, const QDateTime &utc) {
  for (TFavouriteEntry &e : table.Entries) {
    if (e.Clock.OnZoneClock()) {
      SetZoneClockAt(e, daylightType, utc);
      continue;
    }
    // ZoneOffset in hours becomes whole seconds for the rule test; 5.5 hours gives 19800.
    e.InEffect = e.Window.StartDay != 0 && e.Window.EndDay != 0 &&
                 SummerTimeAt(e.Rule, e.ChangeHour, daylightType,
                              int(std::lround(e.ZoneOffset * 3600)), utc);
  }
}
