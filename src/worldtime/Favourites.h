#pragma once

#include "worldtime/LocationRecord.h"

#include <QString>
#include <QStringList>

#include <array>

// The favourites file (Data\Memorised Locations.TXT) as Store, Use and the replace
// dialog's Replace change it: its eight records read whole, changed, sorted by city
// and written back whole.
struct TFavouriteRecords {
  QString CountLine; // line 1 as read; written back unchanged
  // Record n (1..8) is element n - 1; records the file lacks are all empty lines.
  std::array<TLocationRecord, FavouriteCount> Records{};
  int Read = 0; // records actually read: the count, at most 8, cut short at the file's end

  TLocationRecord &Record(int n) { return Records[n >= 1 && n <= FavouriteCount ? n - 1 : 0]; }
  const TLocationRecord &Record(int n) const {
    return Records[n >= 1 && n <= FavouriteCount ? n - 1 : 0];
  }
  // The favourite (1..Read) whose city is `city`, or 0.
  int FindCity(const QString &city) const;
  // The favourite whose marker line reads as the number 8, or 0.
  int FindHomeMark() const;
};

// The count line, one skipped line, then up to eight records of fifteen lines each
// followed by an empty line.
TFavouriteRecords ReadFavouriteRecords(const QStringList &lines);

// Seven passes of neighbour swaps by city in Windows-1252 byte order; cities that
// compare equal keep their order.
void SortFavouriteRecords(TFavouriteRecords &records);

// The file's lines: the count line as read, an empty line, then all eight records
// each followed by an empty line.
QStringList FavouriteFileLines(const TFavouriteRecords &records);

// What storing the Location page's place over a favourite gives.
struct TStoreOverResult {
  bool AlreadyFavourite = false; // refused: nothing changes
  bool HomeSlot = false;         // refused: the slot holds the home favourite (marked "8")
  TFavouriteRecords Records;     // sorted, ready to be written
  int MemLocation = 0;           // the home's position after the sort (unchanged when not found)
  int LocationCode = 0;          // MemLocation - 1 when MemContinent equals Continent
};

struct TStoreOverInput {
  TLocationRecord PageRecord; // the place to store
  int ReplaceSlot = 0;        // 1..8; 0 rewrites the file sorted without replacing
  QString HomeCity;           // line 1 of the home record
  int MemLocation = 0, LocationCode = 0, Continent = 0, MemContinent = 0;
};

// The stored favourite takes the page's record but keeps the replaced record's
// marker; coordinates are rewritten with two decimals. The home favourite is never
// replaced: a slot marked "8" is refused. MemLocation follows the home city, or
// the record marked "8" when no record holds that city.
TStoreOverResult StoreOverFavourite(const TFavouriteRecords &read, const TStoreOverInput &input);

enum class TUseRefusal { None, AlreadyHome, NotAFavourite };

struct TUseResult {
  TUseRefusal Refusal = TUseRefusal::None;
  TFavouriteRecords Records; // sorted, with the home mark moved to the new home
  int MemLocation = 0;       // the new home's position after the sort
};

// Making the page's place, which must be a favourite, the home: the record marked
// "8" takes the chosen record's former mark and the chosen record becomes "8".
TUseResult UseFavourite(const TFavouriteRecords &read, const TLocationRecord &pageRecord,
                        const QString &homeCity);

// The texts the replace dialog shows for favourite n: its name line and its
// position line ("51.51° N, 0.13° W; TZ: +00.00"), from a record whose coordinate
// lines may be plain numbers.
struct TReplaceSlotTexts {
  QString Name;
  QString Position;
};
TReplaceSlotTexts ReplaceSlotTexts(const TLocationRecord &record, const QString &zoneOffsetText,
                                   bool degreesMinutes);
// The two lines for the place to be stored, which pad the degrees-minutes forms
// with two blanks after the latitude and one after the longitude.
TReplaceSlotTexts ReplacePlaceTexts(const TLocationRecord &record, const QString &zoneOffsetText,
                                    bool degreesMinutes);
