#pragma once

#include "worldtime/DaylightSavingRule.h"
#include "worldtime/FavouriteTable.h"
#include "worldtime/LocationRecord.h"
#include "worldtime/PlaceClock.h"
#include "worldtime/TimeZoneList.h"

#include <QString>

#include <array>

// The home location and how its clock runs: one state, held by the main window's
// home model (worldtime/Home.h), read as TForm1::HomeLocation by the clocks, the
// astronomy, the day view and the globe. Start-up fills it from the settings and
// the favourites file; the Location page's "Use" replaces it. Plain values: a
// change is made on a copy, or through the model's Update, and stored whole.
struct THomeLocation {
  // Which place is home: the city (record index in its list) and region list
  // (0..10) chosen on the Location page, and the favourite (1..8) that is home
  // with the region it came from. Keys "Location Code: ", "Continent: ",
  // "Mem Location: ", "Mem Continent: ".
  int LocationCode = 0;
  int Continent = 0;
  int MemLocation = 0;
  int MemContinent = 0;

  // The home's own fifteen lines as the location files hold them (city, country,
  // latitude and its letter, longitude and its letter, zone line, daylight-saving
  // flag, the six rule numbers, the favourite marker); each at most 255 characters.
  TLocationRecord HomeRecord;

  double HomeLatitude = 0;  // degrees, north positive
  double HomeLongitude = 0; // degrees, WEST positive (the globe takes its negation)
  double HomeTimeZone = 0;  // hours east of Greenwich
  // A shipped home's zone in the system's zone database, whose clock it keeps;
  // invalid for a home that keeps its zone line and rule (PlaceClock.h).
  QTimeZone HomeZone;

  // 1 only on the day daylight saving starts, for a zone of exactly 0 hours at a
  // latitude strictly between 49 and 62 degrees; else 0. Passed to the astronomy
  // library.
  int HomeUkFlag = 0;
  // "Daylight Type: ": 0 automatic (a stored 1 reads as 0); 2 or more: never.
  int DaylightType = 0;
  // Daylight saving is in force at home now: the window moves the present hour on
  // and DaylightType is below 2. The main timer keeps it current.
  bool HomeDstActive = false;

  // The home's daylight-saving rule, each half as {day choice (0 "Last", 1..31
  // "1st".."31st"), weekday (0 Monday .. 6 Sunday, 7 "N/A"), month 1..12}.
  std::array<int, 3> DstStartRule{};
  std::array<int, 3> DstEndRule{};
  // The window of the current year, in days of the year, used by the main
  // timer's clock (the day view keeps the shown year's: HomeDaylightWindow).
  int ClockDstStartDay = 0;
  int ClockDstEndDay = 0;

  // "City, Country [lat, long], TZ: zone, DST: Active" and the same without the
  // daylight-saving part (the home caption); each at most 255 characters.
  QString HomeLocationText;
  QString HomeLocationZoneText;

  friend bool operator==(const THomeLocation &, const THomeLocation &) = default;
};

// Where the Sundial page's globe puts its marker and centres: the home at start-up
// and after Use, the Location page's place after its 2D/3D button.
struct TSundialMarker {
  double Latitude = 0;  // degrees, north positive
  double Longitude = 0; // degrees, WEST positive: the globe takes its negation
  QString Name;
};

// The home's daylight-saving rule as one value.
TDaylightSavingRule HomeRule(const THomeLocation &home);
// How the home's clock runs: its zone when it has one, else its zone offset and rule.
TPlaceClock HomePlaceClock(const THomeLocation &home);

// The form the home caption takes: start-up builds it from the home record's own
// lines; after Use it is built from the home favourite's label and texts.
enum class THomeCaptionForm { StartUp, AfterUse };

struct THomeApplyInput {
  int Year = 2000, Month = 1, Day = 1, Hour = 0; // the PC's local date and hour
  bool ShowDegreesMinutes = false;
  THomeCaptionForm CaptionForm = THomeCaptionForm::StartUp;
  // The home favourite's entry; read only for the after-Use caption.
  const TFavouriteEntry *HomeFavourite = nullptr;
};

// Derives the home's position, zone offset, zone, rule, the clock's daylight-saving
// window (for the current year), whether daylight saving is in force now and the two
// captions from `record`, and puts the marker on it. HomeRecord itself, the four
// home keys and DaylightType are left as they are (the favourites load and the
// settings set them).
void ApplyHomeRecord(const TLocationRecord &record, const TTimeZoneList &zones,
                     const THomeApplyInput &input, THomeLocation &home, TSundialMarker &marker);

// The start-up caption: "City, Country [51.51° N, 0.13° W], TZ: +00.00", with the
// coordinates in degrees and minutes ("51°30' N, 0°07' W") when that option is on.
QString StartUpHomeCaption(const TLocationRecord &record, const TTimeZoneList &zones,
                           bool showDegreesMinutes);
// The after-Use caption: the favourite's label, its coordinate text and its zone.
QString AfterUseHomeCaption(const TFavouriteEntry &favourite, bool showDegreesMinutes);
// The caption followed by ", DST: Active" or ", DST: Inactive".
QString CaptionWithDaylight(const QString &caption, bool inEffect);

// The home's daylight-saving window in `year` (the day view's for the year it
// shows): its zone's or its rule's for `year` (PlaceDaylightWindow), or 0 and 0
// when daylight saving is switched off (DaylightType 2 or more) or the home keeps
// none.
TDaylightWindow HomeDaylightWindow(const THomeLocation &home, int year);
