#pragma once

#include "worldtime/DaylightSavingRule.h"
#include "worldtime/LocationRecord.h"
#include "worldtime/PlaceClock.h"
#include "worldtime/TimeZoneList.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

// One of the eight favourite places as the clocks, location panels, desk clock,
// replace dialog and zone-map labels show it.
struct TFavouriteEntry {
  QString City;               // line 1
  QString SearchKey;          // line 1 directly followed by line 2
  QString FavouriteLabel;     // FavouriteLabelText(city, country)
  QString DecimalText;        // "51.50° N, 0.12° W"
  QString DegreesMinutesText; // "51°30' N, 0°07' W"
  QString ZoneOffsetText;     // characters 2 to 7 of the zone line
  double ZoneOffset = 0.0;    // hours east of Greenwich, standard time
  double Latitude = 0.0;      // degrees, north positive
  double Longitude = 0.0;     // degrees, west positive
  TDaylightWindow Window;     // days of the current year; 0 and 0 without daylight saving
  bool InEffect = false;      // daylight saving is in force there now
  TDaylightSavingRule Rule;   // lines 9 to 14; all 0 without daylight saving
  TChangeHour ChangeHour = TChangeHour::StandardTwo; // the hour its clocks change at
  // How its clock runs: its zone for a shipped place, else ZoneOffset and Rule.
  TPlaceClock Clock;
  // Hours east of Greenwich that, with the hour InEffect adds, give the offset
  // its clock keeps now: ZoneOffset for a place on its rule; for one on its zone's
  // clock the zone's offset, less the hour while that lies above its zone line
  // (Morocco's Ramadan time, Lord Howe Island's half hour, Dublin's winter).
  double ClockZone = 0.0;
};

// The eight favourites numbered 1 to 8 in file order (by city).
struct TFavouriteTable {
  std::array<TFavouriteEntry, FavouriteCount> Entries;
  // 1..8: the favourite that Store overwrites; 0 replaces nothing. A start-up load
  // leaves it alone; the loads after Store and Use set it from marker "1".
  int ReplaceSlot = 0;
  // The number on the file's count line.
  int Count = 0;

  // Favourite n (1..8); n outside that range gives entry 1, so a damaged setting
  // can never index outside the table.
  TFavouriteEntry &Entry(int n);
  const TFavouriteEntry &Entry(int n) const;
};

// What a load of the favourites file needs besides its lines.
struct TFavouriteLoadInput {
  int MemLocation = 0;                           // favourite number of the home, 1..8
  int DaylightType = 0;                          // 0 automatic, 2 none
  int Year = 2000, Month = 1, Day = 1, Hour = 0; // the PC's local date and hour
  bool SetReplaceSlot = false;                   // false for the start-up load
};

struct TFavouriteLoadResult {
  // The home's record as loaded, with lines 3 and 5 rewritten to two decimals.
  // Set only when a home favourite was found among the records read.
  TLocationRecord HomeRecord;
  bool HomeRecordRead = false;
  // The favourite number the home record came from: MemLocation when that names a
  // record of the file, else the favourite marked "8", else 1. Callers keep it as
  // the new MemLocation.
  int HomeNumber = 0;
  // Records actually read: the count line, capped at eight, and cut short when the
  // file ends before a record starts.
  int RecordsRead = 0;
};

// Rebuilds `table` from the lines of Data\Memorised Locations.TXT. Entries beyond
// the records read keep their previous contents. `homeFavouriteIndex` (the main
// window's HomeFavouriteIndex) becomes the favourite whose marker line is "8"; with
// no such record it keeps a value of 1..8 and is otherwise set to the home's number.
TFavouriteLoadResult LoadFavouriteTable(const QStringList &lines, const TTimeZoneList &zones,
                                        const TFavouriteLoadInput &input, TFavouriteTable &table,
                                        int &homeFavouriteIndex);

// The daily re-evaluation: every entry's in-effect flag from its stored window at
// the given local date and hour.
void ReevaluateFavouriteDaylight(TFavouriteTable &table, int daylightType, int year, int month,
                                 int day, int hour);
// Every entry's in-effect flag at the instant `utc`, by its own rule and zone and
// the hour its region changes at.
void ReevaluateFavouriteDaylightAt(TFavouriteTable &table, int daylightType, const QDateTime &utc);
