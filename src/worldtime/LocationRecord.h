#pragma once

#include <QString>
#include <QStringList>

#include <array>

// A place as the location files store it: fifteen text lines, each at most 255
// characters. The names below give each line (counted from 0) its meaning.
namespace LocationLine {
enum : int {
  City = 0,
  Country = 1,
  Latitude = 2,     // non-negative degrees, "." as separator
  NorthSouth = 3,   // exactly "S" makes the latitude negative
  Longitude = 4,    // non-negative degrees
  WestEast = 5,     // exactly "E" makes the longitude negative (west is positive)
  Zone = 6,         // 1-based line of Data\TimeZones.TXT
  Daylight = 7,     // "Yes" when the place keeps daylight saving
  StartOrdinal = 8, // 0 last, 1..31 n-th (or the day of the month with weekday 7)
  StartWeekday = 9, // 0 Monday .. 6 Sunday, 7 none
  StartMonth = 10,  // 1..12
  EndOrdinal = 11,
  EndWeekday = 12,
  EndMonth = 13,
  Marker = 14, // "8" home favourite, "1" the favourite Store replaces
};
} // namespace LocationLine

inline constexpr int LocationRecordLines = 15;

// Element 0 is the file's line 1; index with the LocationLine names.
using TLocationRecord = std::array<QString, LocationRecordLines>;

inline bool KeepsDaylightSaving(const TLocationRecord &record) {
  return record[LocationLine::Daylight] == QLatin1String("Yes");
}

// A number line of a record. A line that is not a decimal number (empty, text,
// out of range) reads as 0, so a damaged file never stops the program.
int LocationLineInt(const QString &line);
double LocationLineDouble(const QString &line);

// Latitude in degrees, north positive; longitude in degrees, west positive.
double RecordLatitude(const TLocationRecord &record);
double RecordLongitude(const TLocationRecord &record);

// The eleven place lists, by their position in the Location page's list of lists.
inline constexpr int RegionListCount = 9;
inline constexpr int UserDefinedList = 9;
inline constexpr int MemorisedList = 10;
inline constexpr int LocationListCount = 11;
inline constexpr int FavouriteCount = 8;

// "Data\UK.TXT" .. "Data\Memorised Locations.TXT"; empty outside 0..10.
QString LocationListFile(int listIndex);
// The list's entry in the Location page's list box: "United Kingdom" .. "MEMORISED".
QString LocationListCaption(int listIndex);
// Lines a record takes in the list: 15 in the region lists, 16 (a blank line
// after each record) in the user-defined and favourites lists.
int LocationRecordSpan(int listIndex);

// The count line of a list file: line 1 as a number, never below 0.
int LocationListDeclaredCount(const QStringList &lines);

// City names of the list in file order: the count, one ignored line, then the
// first line of each record. Reading stops at the end of the file, so a count
// larger than the records present gives the names that are there.
QStringList ReadLocationList(const QStringList &lines, int listIndex);

// Record k (from 0) of the list. Lines past the end of the file read as empty
// texts, as does every line of a negative k.
TLocationRecord ReadLocationRecord(const QStringList &lines, int listIndex, int k);

// True when record k starts inside the file (its first line exists).
bool LocationRecordPresent(const QStringList &lines, int listIndex, int k);

// The zoom (scale factor) the Location page's globe takes for a place of list
// `listIndex`; lists outside 0..10 take the nearest view's, that of the favourites.
double LocationListScaleFactor(int listIndex);
