/*
 * Checks ApplyHomeRecord, which turns a location record and the time zone list into the home's
 * coordinates, offset, daylight rule and window, captions and sundial marker. It also checks
 * HomeDaylightWindow, which works out that window for another year without touching the stored
 * one. The record's zone line picks a line of the zone list counting from 1, so "2" in kLondon
 * reads "(+00.00) London" and gives 0.0. Every case fixes the year at 2024 through At, and day
 * numbers are days of that year.
 */
#include "worldtime/HomeLocation.h"

#include <gtest/gtest.h>

namespace {
std::string Std(const QString &s) {
  return s.toStdString();
}

// Lines are filled in order from index 0; a shorter list leaves the remaining lines at the
// record's default.
TLocationRecord Record(std::initializer_list<const char *> lines) {
  TLocationRecord r;
  int i = 0;
  for (const char *line : lines)
    r[i++] = QString::fromUtf8(line);
  return r;
}

// The three lines after "Yes" are the start rule and the next three are the end rule; the last
// line is the marker.
const TLocationRecord kLondon = Record({"London", "United Kingdom", "51.51", "N", "0.13", "W", "2",
                                        "Yes", "0", "6", "3", "0", "6", "10", "8"});
const TLocationRecord kSydney = Record({"Sydney", "Australia", "33.87", "S", "151.21", "E", "3",
                                        "Yes", "1", "6", "10", "1", "6", "4", "0"});
const TLocationRecord kTokyo = Record(
    {"Tokyo", "Japan", "35.68", "N", "139.69", "E", "4", "No", "0", "0", "0", "0", "0", "0", "0"});

TTimeZoneList Zones() {
  TTimeZoneList zones;
  zones.Lines = {"(-05.00) Eastern", "(+00.00) London", "(+10.00) Sydney", "(+09.00) Tokyo"};
  return zones;
}

// Only the date, hour and caption form vary between cases; the year is always 2024.
THomeApplyInput At(int month, int day, int hour, bool dms = false) {
  THomeApplyInput in;
  in.Year = 2024;
  in.Month = month;
  in.Day = day;
  in.Hour = hour;
  in.ShowDegreesMinutes = dms;
  return in;
}

TEST(ApplyHomeRecord, NorthernHomeInSummer) {
  THomeLocation home;
  TSundialMarker marker;
  ApplyHomeRecord(kLondon, Zones(), At(7, 1, 12), home, marker);
  EXPECT_DOUBLE_EQ(home.HomeLatitude, 51.51);
  EXPECT_DOUBLE_EQ(home.HomeLongitude, 0.13);
  EXPECT_DOUBLE_EQ(home.HomeTimeZone, 0.0);
  EXPECT_EQ(home.DstStartRule, (std::array<int, 3>{0, 6, 3}));
  EXPECT_EQ(home.DstEndRule, (std::array<int, 3>{0, 6, 10}));
  // 91 is 31 March 2024 (31 + 29 + 31) and 301 is 27 October 2024 (274 + 27), with 2024's leap day
  // counted.
  EXPECT_EQ(home.ClockDstStartDay, 91);
  EXPECT_EQ(home.ClockDstEndDay, 301);
  EXPECT_TRUE(home.HomeDstActive);
  EXPECT_EQ(Std(home.HomeLocationZoneText),
            "London, United Kingdom [51.51° N, 0.13° W], TZ: +00.00");
  EXPECT_EQ(Std(home.HomeLocationText),
            "London, United Kingdom [51.51° N, 0.13° W], TZ: +00.00, DST: Active");
  EXPECT_DOUBLE_EQ(marker.Latitude, 51.51);
  EXPECT_DOUBLE_EQ(marker.Longitude, 0.13);
  EXPECT_EQ(Std(marker.Name), "London");
}

TEST(ApplyHomeRecord, DegreesMinutesCaption) {
  THomeLocation home;
  TSundialMarker marker;
  ApplyHomeRecord(kLondon, Zones(), At(1, 15, 12, true), home, marker);
  EXPECT_FALSE(home.HomeDstActive);
  // In mid-January London is outside its window of days 91 to 301; minutes are truncated, so
  // 51.51° gives 51°30' (30.6) and 0.13° gives 0°07' (7.8).
  EXPECT_EQ(Std(home.HomeLocationText),
            "London, United Kingdom [51°30' N, 0°07' W], TZ: +00.00, DST: Inactive");
}

TEST(ApplyHomeRecord, SouthAndEastAreNegative) {
  THomeLocation home;
  TSundialMarker marker;
  ApplyHomeRecord(kSydney, Zones(), At(1, 15, 12), home, marker);
  // South latitudes and east longitudes come out negative, while north and west stay positive.
  EXPECT_DOUBLE_EQ(home.HomeLatitude, -33.87);
  EXPECT_DOUBLE_EQ(home.HomeLongitude, -151.21);
  EXPECT_DOUBLE_EQ(home.HomeTimeZone, 10.0);
  // Sydney's window starts on day 280 (6 October) and ends on day 98 (7 April); because the start
  // lies after the end, the window wraps over New Year, so January is inside it and July outside.
  EXPECT_EQ(home.ClockDstStartDay, 280);
  EXPECT_EQ(home.ClockDstEndDay, 98);
  EXPECT_TRUE(home.HomeDstActive) << "January is summer in the south";
  // The caption shows the unsigned values with their letters.
  EXPECT_EQ(Std(home.HomeLocationZoneText), "Sydney, Australia [33.87° S, 151.21° E], TZ: +10.00");
  EXPECT_DOUBLE_EQ(marker.Longitude, -151.21) << "the globe negates it to positive east";

  ApplyHomeRecord(kSydney, Zones(), At(7, 1, 12), home, marker);
  EXPECT_FALSE(home.HomeDstActive);
}

TEST(ApplyHomeRecord, DaylightTypeNoneAndPlacesWithoutDaylightSaving) {
  THomeLocation home;
  TSundialMarker marker;
  // DaylightType 2 turns daylight saving off even though London's record says "Yes".
  home.DaylightType = 2;
  ApplyHomeRecord(kLondon, Zones(), At(7, 1, 12), home, marker);
  EXPECT_FALSE(home.HomeDstActive);
  EXPECT_EQ(home.ClockDstStartDay, 91) << "the window of the rule is still known";

  home = THomeLocation{};
  home.DstStartRule = {1, 2, 3};
  home.ClockDstStartDay = 50;
  // Tokyo's "No" clears the rule and the window left over from before.
  ApplyHomeRecord(kTokyo, Zones(), At(7, 1, 12), home, marker);
  EXPECT_FALSE(home.HomeDstActive);
  EXPECT_EQ(home.ClockDstStartDay, 0);
  EXPECT_EQ(home.ClockDstEndDay, 0);
  EXPECT_EQ(home.DstStartRule, (std::array<int, 3>{0, 0, 0}));
  EXPECT_TRUE(home.HomeLocationText.endsWith(", DST: Inactive"));
}

TEST(ApplyHomeRecord, DamagedRecordGivesSafeValues) {
  THomeLocation home;
  TSundialMarker marker;
  ApplyHomeRecord(Record({"Nowhere", "", "north", "N", "", "W", "77", "Yes", "9", "9", "99"}),
                  Zones(), At(7, 1, 12), home, marker);
  EXPECT_DOUBLE_EQ(home.HomeLatitude, 0.0);
  EXPECT_DOUBLE_EQ(home.HomeTimeZone, 0.0);
  EXPECT_EQ(home.ClockDstStartDay, 0);
  EXPECT_FALSE(home.HomeDstActive);
  EXPECT_EQ(Std(home.HomeLocationZoneText), "Nowhere,  [0.00° N, 0.00° W], TZ: ");

  // With no lines at all, the hemisphere letters are empty too, yet the caption keeps its shape.
  ApplyHomeRecord(TLocationRecord{}, TTimeZoneList{}, At(7, 1, 12), home, marker);
  EXPECT_EQ(Std(home.HomeLocationText), ",  [0.00° , 0.00° ], TZ: , DST: Inactive");
}

TEST(ApplyHomeRecord, CaptionsAreShortTexts) {
  TLocationRecord r = kTokyo;
  // A 250-letter city pushes both captions past 255 characters, and each is cut to exactly 255.
  r[LocationLine::City] = QString(250, QLatin1Char('x'));
  THomeLocation home;
  TSundialMarker marker;
  ApplyHomeRecord(r, Zones(), At(7, 1, 12), home, marker);
  EXPECT_EQ(home.HomeLocationText.size(), 255);
  EXPECT_EQ(home.HomeLocationZoneText.size(), 255);
}

TEST(ApplyHomeRecord, AfterUseCaptionComesFromTheFavourite) {
  TFavouriteEntry favourite;
  favourite.FavouriteLabel = "London, UK";
  favourite.DecimalText = "51.51° N, 0.13° W";
  favourite.DegreesMinutesText = "51°30' N, 0°07' W";
  favourite.ZoneOffsetText = "+00.00";
  THomeApplyInput in = At(7, 1, 12);
  // AfterUse takes the name, position and offset texts from the favourite entry instead of the
  // record, so "UK" replaces "United Kingdom".
  in.CaptionForm = THomeCaptionForm::AfterUse;
  in.HomeFavourite = &favourite;
  THomeLocation home;
  TSundialMarker marker;
  ApplyHomeRecord(kLondon, Zones(), in, home, marker);
  EXPECT_EQ(Std(home.HomeLocationText), "London, UK [51.51° N, 0.13° W], TZ: +00.00, DST: Active");
  in.ShowDegreesMinutes = true;
  ApplyHomeRecord(kLondon, Zones(), in, home, marker);
  EXPECT_EQ(Std(home.HomeLocationZoneText), "London, UK [51°30' N, 0°07' W], TZ: +00.00");
}

TEST(ApplyHomeRecord, WindowOfAnotherYear) {
  THomeLocation home;
  TSundialMarker marker;
  ApplyHomeRecord(kLondon, Zones(), At(7, 1, 12), home, marker);
  // For 2025 the same rule gives 30 March (day 89) and 26 October (day 299).
  EXPECT_EQ(HomeDaylightWindow(home, 2025), (TDaylightWindow{89, 299}));
  EXPECT_EQ(home.ClockDstStartDay, 91) << "the clock keeps the current year's window";
  home.DaylightType = 2;
  EXPECT_EQ(HomeDaylightWindow(home, 2025), TDaylightWindow{});

  // Tokyo keeps no daylight saving, so its window is empty even with DaylightType back at 0.
  ApplyHomeRecord(kTokyo, Zones(), At(7, 1, 12), home, marker);
  home.DaylightType = 0;
  EXPECT_EQ(HomeDaylightWindow(home, 2025), TDaylightWindow{});
}
} // namespace
