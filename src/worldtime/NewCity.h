#pragma once

#include "worldtime/LocationRecord.h"

#include <QString>
#include <QStringList>

#include <array>

// What the new-city dialog holds when Save is pressed.
struct TNewCityInput {
  QString City, Country;
  QString LatitudeText, LongitudeText; // the decimal boxes as typed
  int NorthSouth = 0;                  // 0 "N", 1 "S", -1 none chosen
  int WestEast = 0;                    // 0 "W", 1 "E", -1 none chosen
  bool DegreesMinutes = false;         // "D°M'" ticked: the four boxes below count
  QString LatitudeDegrees, LatitudeMinutes, LongitudeDegrees, LongitudeMinutes;
  int Zone = 0;      // index in the zone list, -1 none
  bool Rule = false; // "Daylight Saving As Per Rule"
  std::array<int, 3> Begin{
      -1, -1, -1}; // day (0 last, n n-th), weekday (0 Monday .. 7 "N/A"), month (0..11, 12 "N/A")
  std::array<int, 3> End{-1, -1, -1};
};

// The degrees-and-minutes step: with "D°M'" ticked, each decimal box becomes
// degrees + minutes / 60 with five decimals ("51.50000"). A degrees or minutes box
// that is not a number counts as 0. Every box is read as the user types it: the
// locale's decimal point or ".".
void ApplyDegreesMinutes(TNewCityInput &input);

// The checks in their order; the first failing one's message, or an empty text
// when all pass. The month "N/A" of a rule counts as no valid date. With "D°M'"
// ticked, a degrees or minutes box that is empty or not a number fails its range
// check rather than counting as 0.
QString NewCityCheckMessage(const TNewCityInput &input);

// The record Save builds (the marker line, 15, is left empty). The coordinates
// are stored as the numbers read, with "." and at most five decimals ("10" for a
// typed "1e1", "36.85" for "36,85").
TLocationRecord BuildNewCityRecord(const TNewCityInput &input);

struct TUserPlacesResult {
  bool Ok = false;
  QString Error;        // why nothing was written when not Ok
  QStringList Lines;    // the whole new file
  int NewPosition = -1; // 0-based position of the new place after the write
};

// Adding: the record of rank 1 (the oldest) is replaced by the new one with rank 8,
// every other rank r becomes r - 1, and the eight records are sorted by city.
// Editing: the record with the edited city (the last such) is replaced in place and
// keeps its own rank. The file is written as "8", an empty line, and eight records
// each followed by an empty line. Either is refused, with the reason in Error, when
// the file or the result does not hold each age rank 1 to 8 exactly once.
TUserPlacesResult AddUserPlace(const QStringList &file, const TLocationRecord &place);
TUserPlacesResult EditUserPlace(const QStringList &file, const TLocationRecord &place);

// The degrees and minutes boxes for a decimal text: whole degrees, and minutes with
// two digits before the point and as many decimals as bring the value back to five
// decimals ("51.5074" gives "51" and "30.444"). False, boxes untouched, for a
// text that is not a number.
bool DegreesMinutesBoxes(const QString &decimal, QString &degrees, QString &minutes);

// The presets' rules: 0 UK/EC, 1 US/CAN, 2 Australia, as {begin, end} each
// {day, weekday, month index}.
std::array<std::array<int, 3>, 2> DaylightPreset(int preset);
