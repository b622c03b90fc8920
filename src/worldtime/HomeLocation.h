#pragma once

#include <QString>

#include <array>

// The home location and how its clock runs: one state, held by the main window as
// TForm1::HomeLocation and read by the clocks, the astronomy, the day view and the
// globe. Start-up fills it from the settings and the favourites file; the Location
// page's "Use" replaces it. Plain values: every item is read and assigned directly.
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
  std::array<QString, 15> HomeRecord;

  double HomeLatitude = 0;  // degrees, north positive
  double HomeLongitude = 0; // degrees, WEST positive (the globe takes its negation)
  double HomeTimeZone = 0;  // hours east of Greenwich

  // 1 only on the day daylight saving starts, for a zone of exactly 0 hours at a
  // latitude strictly between 49 and 62 degrees; else 0. Passed to the astronomy
  // library.
  int HomeUkFlag = 0;
  // "Daylight Type: ": 0 automatic (a stored 1 reads as 0); 2 or more: never.
  int DaylightType = 0;
  // Daylight saving is in force at home now.
  bool HomeDstActive = false;

  // The home's daylight-saving rule, each half as {day choice (0 "Last", 1..31
  // "1st".."31st"), weekday (0 Monday .. 6 Sunday, 7 "N/A"), month 1..12}.
  std::array<int, 3> DstStartRule{};
  std::array<int, 3> DstEndRule{};
  // The window of the shown year, in days of the year.
  int DstStartDay = 0;
  int DstEndDay = 0;
  // The window of the current year, used by the main timer's clock.
  int ClockDstStartDay = 0;
  int ClockDstEndDay = 0;

  // "City, Country [lat, long], TZ: zone, DST: Active" and the same without the
  // daylight-saving part; each at most 255 characters.
  QString HomeLocationText;
  QString HomeLocationZoneText;
};
