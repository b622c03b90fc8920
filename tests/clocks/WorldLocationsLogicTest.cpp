// The day part of a favourite's clock, its colours, and the distance texts.
#include "worldtime/WorldLocationsLogic.h"

#include <gtest/gtest.h>

namespace {

// Twilight 05:00, sunrise 06:00, sunset 18:00, twilight end 19:00.
const TSunFractions kSun{6.0 / 24, 18.0 / 24, 5.0 / 24, 19.0 / 24};

TEST(DayPart, EdgesBelongWhereTheyShould) {
  struct Case {
    int hours, minutes;
    TDayPart part;
  };
  const Case cases[] = {
      {0, 0, DayPartNight},
      {4, 59, DayPartNight},
      {5, 0, DayPartMorningTwilight}, // the twilight start itself
      {5, 59, DayPartMorningTwilight},
      {6, 0, DayPartDay}, // sunrise itself
      {12, 0, DayPartDay},
      {18, 0, DayPartDay}, // sunset itself
      {18, 1, DayPartEveningTwilight},
      {19, 0, DayPartEveningTwilight}, // the twilight end itself
      {19, 1, DayPartNight},
      {23, 59, DayPartNight},
  };
  for (const Case &c : cases)
    EXPECT_EQ(DayPartOf(c.hours, c.minutes, kSun), c.part) << c.hours << ":" << c.minutes;
}

TEST(DayPart, TwilightToTheDaysEdgesNeverReadsAsNight) {
  // A summer night at high latitude: the twilight has no start or end in the day.
  const TSunFractions bright{2.5 / 24, 21.5 / 24, 0.0, 1.0};
  EXPECT_EQ(DayPartOf(0, 0, bright), DayPartMorningTwilight);
  EXPECT_EQ(DayPartOf(1, 30, bright), DayPartMorningTwilight);
  EXPECT_EQ(DayPartOf(23, 59, bright), DayPartEveningTwilight);
  // Fractions all zero (nothing computed yet) give night all day but at midnight.
  const TSunFractions none{};
  EXPECT_EQ(DayPartOf(12, 0, none), DayPartNight);
}

TEST(DayPart, ColoursOfOtherFavouritesAndOfHome) {
  struct Case {
    TDayPart part;
    bool home;
    QColor background, text;
  };
  const QColor black(0, 0, 0), white(255, 255, 255), grey(128, 128, 128);
  const QColor navy(0, 0, 128), maroon(128, 0, 0);
  const Case cases[] = {
      {DayPartNight, false, black, white},
      {DayPartDay, false, white, black},
      {DayPartMorningTwilight, false, navy, white},
      {DayPartEveningTwilight, false, maroon, white},
      {DayPartNight, true, grey, black},
      {DayPartDay, true, grey, white},
      {DayPartMorningTwilight, true, grey, navy},
      {DayPartEveningTwilight, true, grey, maroon},
  };
  for (const Case &c : cases) {
    const TDayPartColours colours = DayPartColours(c.part, c.home);
    EXPECT_EQ(colours.Background, c.background) << c.part << " home " << c.home;
    EXPECT_EQ(colours.Text, c.text) << c.part << " home " << c.home;
  }
}

TEST(Distances, EveryTypeIsMeasuredAndNamedInItsOwnUnit) {
  struct Case {
    int type;
    double libraryUnit;
    const char *unit;
    double distance;
    const char *text;
  };
  // London to Sydney: 10,562 miles, 16,994 km, 2.67 Earth radii, 0.000114 AU.
  const Case cases[] = {
      {0, 0.0, " miles", 10562.4, "10562"},     {1, 1.0, " km", 16993.8, "16994"},
      {2, 2.0, " Earth radii", 2.6674, "2.67"}, {3, 3.0, " AU", 0.00011359, "0.000114"},
      {7, 1.0, " km", 16993.8, "16994"}, // an unknown type reads kilometres
  };
  for (const Case &c : cases) {
    EXPECT_EQ(LibraryDistanceUnit(c.type), c.libraryUnit) << c.type;
    EXPECT_EQ(DistanceUnitText(c.type).toStdString(), c.unit) << c.type;
    EXPECT_EQ(DistanceText(c.distance, c.type).toStdString(), c.text) << c.type;
  }
}

TEST(Distances, WholeNumbersWithTheZone) {
  EXPECT_EQ(DistanceText(3459.4).toStdString(), "3459");
  EXPECT_EQ(DistanceText(2.5).toStdString(), "2");
  EXPECT_EQ(DistanceText(3.5).toStdString(), "4");
  EXPECT_EQ(DistanceText(std::nan("")).toStdString(), "0");
  EXPECT_EQ(ZoneAndDistanceText("+05.50", "4168", " miles").toStdString(),
            "TZ: +05.50, 4168 miles");
}

TEST(Distances, PositionInTheChosenForm) {
  TFavouriteEntry entry;
  entry.DecimalText = "33.87° S, 151.21° E";
  entry.DegreesMinutesText = "33°52' S, 151°13' E";
  EXPECT_EQ(PositionText(entry, false), entry.DecimalText);
  EXPECT_EQ(PositionText(entry, true), entry.DegreesMinutesText);
}

} // namespace
