/*
 * Exercises the logic behind the world-time program's new-city form, zone map, desk clock and
 * compare views through plain functions, with no window. A form input starts from a baseline that
 * passes every check and is changed one field at a time. In degrees-and-minutes mode,
 * ApplyDegreesMinutes must run before NewCityCheckMessage, because it rewrites the decimal texts
 * that the check reads. BuildNewCityRecord turns a checked input into a location record, which
 * AddUserPlace or EditUserPlace writes into the lines of an eight-place user file whose ranks
 * decide which place an addition replaces.
 */
#include "worldtime/DeskClockLogic.h"
#include "worldtime/NewCity.h"
#include "worldtime/ZoneMapLabels.h"
#include <functional>

#include <gtest/gtest.h>

namespace {
using namespace LocationLine;

// A place that passes every check, as the empty message for it shows. Zone 15 is written to the
// record as "16".
TNewCityInput Valid() {
  TNewCityInput in;
  in.City = "Ambridge";
  in.Country = "England";
  in.LatitudeText = "52.1";
  in.LongitudeText = "1.9";
  in.Zone = 15;
  return in;
}

// Each case breaks one field of the baseline, and the message is the first failing check. City and
// country both "Paris" pass the two emptiness checks and so reach the "differ" check.
TEST(NewCity, ChecksInTheirOrderWithTheirMessages) {
  struct Case {
    std::function<void(TNewCityInput &)> Change;
    const char *Message;
  };
  const Case cases[] = {
      {[](TNewCityInput &in) { in.City.clear(); }, "You must enter a city name!"},
      {[](TNewCityInput &in) { in.Country.clear(); }, "You must enter a country name!"},
      {[](TNewCityInput &in) { in.City = in.Country = "Paris"; },
       "Please ensure the name of your city and country differ!"},
      {[](TNewCityInput &in) { in.LatitudeText = "abc"; }, "Latitude must be between 0 and 90"},
      {[](TNewCityInput &in) { in.LatitudeText = "91"; }, "Latitude must be between 0 and 90"},
      {[](TNewCityInput &in) { in.LongitudeText = ""; }, "Longitude must be between 0 and 180"},
      {[](TNewCityInput &in) { in.LongitudeText = "-1"; }, "Longitude must be between 0 and 180"},
      {[](TNewCityInput &in) { in.NorthSouth = -1; }, "Latitude must be North or South!"},
      {[](TNewCityInput &in) { in.WestEast = -1; }, "Longitude must be West or East!"},
      {[](TNewCityInput &in) {
         // Minutes of 60 make a decimal of 11.00000, which is within range, so only the minutes
         // check refuses it.
         in.DegreesMinutes = true;
         in.LatitudeDegrees = "10";
         in.LatitudeMinutes = "60";
         ApplyDegreesMinutes(in);
       },
       "Latitude minutes must be in range 0 to 59!"},
      {[](TNewCityInput &in) {
         // The longitude minutes box stays empty here, yet the message is the decimal range one
         // rather than the empty-minutes one.
         in.DegreesMinutes = true;
         in.LongitudeDegrees = "200";
         ApplyDegreesMinutes(in);
       },
       // The decimal box is checked first and is out of range too.
       "Longitude must be between 0 and 180"},
      {[](TNewCityInput &in) {
         // Begin and End are ordinal, weekday and month, in the order the record's rule lines show
         // them: a start in month 12 and an end in month 9.
         in.Rule = true;
         in.Begin = {0, 6, 12};
         in.End = {0, 6, 9};
       },
       "You have not selected valid dates for Daylight Saving Time!"},
      {[](TNewCityInput &in) {
         in.Rule = true;
         // Only Begin is set; End keeps the input's default.
         in.Begin = {0, 6, 2};
       },
       "You have not selected valid dates for Daylight Saving Time!"},
  };
  // The baseline must pass, or every case below would report the wrong message.
  EXPECT_EQ(NewCityCheckMessage(Valid()).toStdString(), "");
  for (const Case &c : cases) {
    // Each case gets a fresh copy so that the changes do not build up.
    TNewCityInput in = Valid();
    c.Change(in);
    EXPECT_EQ(NewCityCheckMessage(in).toStdString(), c.Message);
  }
}

// 51° 30' is 51 + 30/60 = 51.5, written with five decimals. Degrees of "x" count as 0, so 15'
// gives 0.25.
TEST(NewCity, DegreesAndMinutesBecomeFiveDecimals) {
  TNewCityInput in = Valid();
  in.DegreesMinutes = true;
  in.LatitudeDegrees = "51";
  in.LatitudeMinutes = "30";
  in.LongitudeDegrees = "x";
  in.LongitudeMinutes = "15";
  ApplyDegreesMinutes(in);
  EXPECT_EQ(in.LatitudeText, "51.50000");
  EXPECT_EQ(in.LongitudeText, "0.25000") << "a box that is no number counts 0";
}

TEST(NewCity, RecordWithAndWithoutARule) {
  TNewCityInput in = Valid();
  // 1 means South and East; without a rule, Daylight is "No" and the rule lines hold "0".
  in.NorthSouth = 1;
  in.WestEast = 1;
  TLocationRecord r = BuildNewCityRecord(in);
  EXPECT_EQ(r[NorthSouth], "S");
  EXPECT_EQ(r[WestEast], "E");
  EXPECT_EQ(r[Zone], "16");
  EXPECT_EQ(r[Daylight], "No");
  EXPECT_EQ(r[EndMonth], "0");
  in.Rule = true;
  // Preset 1's begin and end land in the record as 2, 6, 3 and 1, 6, 11.
  in.Begin = DaylightPreset(1)[0];
  in.End = DaylightPreset(1)[1];
  r = BuildNewCityRecord(in);
  EXPECT_EQ(r[Daylight], "Yes");
  EXPECT_EQ((QStringList{r[StartOrdinal], r[StartWeekday], r[StartMonth], r[EndOrdinal],
                         r[EndWeekday], r[EndMonth]}),
            (QStringList{"2", "6", "3", "1", "6", "11"}));
}

// Builds a user file: a header "8" and a blank line, then 16 lines per place: city, country,
// latitude, N, longitude, W, zone, daylight, six rule lines, rank and a blank. The city is
// therefore at 2 + i*16 and the rank 14 lines after it.
QStringList UserFile(const QStringList &cities, const QStringList &ranks) {
  QStringList lines{"8", ""};
  for (int i = 0; i < cities.size(); ++i) {
    lines << cities[i] << "Land"
          << "1.00"
          << "N"
          << "2.00"
          << "W"
          << "16"
          << "No";
    for (int j = 0; j < 6; ++j)
      lines << "0";
    lines << ranks[i] << "";
  }
  return lines;
}

TEST(NewCity, AddingReplacesTheOldestAndRotatesTheRanks) {
  const QStringList file =
      UserFile({"A", "B", "C", "D", "E", "F", "G", "H"}, {"3", "1", "8", "2", "7", "4", "6", "5"});
  TNewCityInput in = Valid();
  in.City = "Bz";
  // The rank-1 place (B) is replaced, the new place takes rank 8, and every other rank drops by
  // one: A's 3 becomes 2, C's 8 becomes 7 and D's 2 becomes 1.
  const TUserPlacesResult added = AddUserPlace(file, BuildNewCityRecord(in));
  ASSERT_TRUE(added.Ok);
  QStringList cities, ranks;
  for (int i = 0; i < 8; ++i) {
    cities << added.Lines[2 + i * 16];
    ranks << added.Lines[2 + i * 16 + 14];
  }
  // B (rank 1) is replaced by "Bz" with rank 8; the others: 2, 7, 1, 6, 3, 5, 4.
  EXPECT_EQ(cities, (QStringList{"A", "Bz", "C", "D", "E", "F", "G", "H"}));
  EXPECT_EQ(ranks, (QStringList{"2", "8", "7", "1", "6", "3", "5", "4"}));
  EXPECT_EQ(added.NewPosition, 1);
  // The replacement is made in place: still 2 + 8*16 = 130 lines.
  EXPECT_EQ(added.Lines.size(), 2 + 8 * 16);

  // Sorted by city in byte order: a new "1st Town" goes before "A".
  in.City = "1st Town";
  // '1' sorts before 'A' in byte order. NewPosition is the place's index among the sorted places,
  // not a line number.
  const TUserPlacesResult sorted = AddUserPlace(file, BuildNewCityRecord(in));
  EXPECT_EQ(sorted.Lines[2], "1st Town");
  EXPECT_EQ(sorted.NewPosition, 0);
}

// A file whose ranks are not 1 to 8 once each is refused for an addition and an
// edit alike, with the ranks it holds in the message; writing it would leave a
// list whose next addition replaces the wrong place, or none.
TEST(NewCity, BrokenFilesAreRefusedNotGuessed) {
  TNewCityInput in = Valid();
  const QStringList eight = {"A", "B", "C", "D", "E", "F", "G", "H"};
  // Broken files: only two places; ranks with 8 twice and no 3; and a rank that is no number.
  const QStringList broken[] = {UserFile({"A", "B"}, {"2", "3"}),
                                UserFile(eight, {"1", "2", "8", "4", "5", "6", "7", "8"}),
                                UserFile(eight, {"1", "2", "3", "4", "5", "6", "7", "x"})};
  for (const QStringList &file : broken) {
    in.City = "Bz";
    const TUserPlacesResult added = AddUserPlace(file, BuildNewCityRecord(in));
    EXPECT_FALSE(added.Ok);
    EXPECT_TRUE(added.Error.startsWith("Your user defined locations must each hold a different "
                                       "age from 1 to 8, but they hold "))
        << added.Error.toStdString();
    // "B" is in every broken file, so the edit fails on the ranks and not on a missing city.
    in.City = "B";
    EXPECT_FALSE(EditUserPlace(file, BuildNewCityRecord(in)).Ok);
  }
  // The message lists the ranks in file order, joined by ", ".
  EXPECT_TRUE(
      AddUserPlace(broken[1], BuildNewCityRecord(in)).Error.contains("1, 2, 8, 4, 5, 6, 7, 8"));
}

// An edit replaces the place where it stands and keeps the rank the file gives it.
TEST(NewCity, EditKeepsThePlacesOwnRank) {
  const QStringList file =
      UserFile({"A", "B", "C", "D", "E", "F", "G", "H"}, {"3", "1", "8", "2", "7", "4", "6", "5"});
  TNewCityInput in = Valid();
  in.City = "C";
  TLocationRecord place = BuildNewCityRecord(in);
  // The output keeps C's rank of 8 from the file, whatever Marker holds.
  place[Marker] = "1"; // whatever the caller left there
  const TUserPlacesResult edited = EditUserPlace(file, place);
  ASSERT_TRUE(edited.Ok);
  EXPECT_EQ(edited.Lines[2 + 2 * 16], "C");
  EXPECT_EQ(edited.Lines[2 + 2 * 16 + 1], "England");
  EXPECT_EQ(edited.Lines[2 + 2 * 16 + 14], "8");
  // The header line is kept as it was.
  EXPECT_EQ(edited.Lines.first(), "8");
  in.City = "Nowhere";
  // An edit of a city the file does not hold is refused.
  EXPECT_FALSE(EditUserPlace(file, BuildNewCityRecord(in)).Ok);
}

TEST(NewCity, EmptyDegreesOrMinutesAreRefused) {
  struct Case {
    const char *LatD, *LatM, *LonD, *LonM, *Message;
  };
  // The conversion counts a box that is no number as 0, but the check still refuses such boxes, so
  // it must read the boxes themselves.
  const Case cases[] = {
      {"51", "30", "0", "07", ""},
      {"", "30", "0", "07", "Latitude must be in range 0 to 90!"},
      {"51", "", "0", "07", "Latitude minutes must be in range 0 to 59!"},
      {"51", "30", "x", "07", "Longitude minutes must be in the range 0 to 180!"},
      {"51", "30", "0", " ", "Longitude minutes must be in range 0 to 59!"},
  };
  for (const Case &c : cases) {
    TNewCityInput in = Valid();
    in.DegreesMinutes = true;
    in.LatitudeDegrees = c.LatD;
    in.LatitudeMinutes = c.LatM;
    in.LongitudeDegrees = c.LonD;
    in.LongitudeMinutes = c.LonM;
    ApplyDegreesMinutes(in);
    EXPECT_EQ(NewCityCheckMessage(in).toStdString(), c.Message)
        << c.LatD << "|" << c.LatM << "|" << c.LonD << "|" << c.LonM;
  }
}

// The boxes an edit fills bring the place back through Save's conversion.
TEST(NewCity, DegreesMinutesBoxesComeBackToTheSamePlace) {
  struct Case {
    const char *Decimal, *Degrees, *Minutes;
  };
  // Minutes are the fraction times 60, with two integer digits and trailing zeros dropped: 30.06
  // gives 0.06 * 60 = 3.6, shown as "03.6". For 10.9999999999 the minutes round to 60 and carry,
  // giving 11 and "00".
  const Case cases[] = {{"51.5", "51", "30"},
                        {"30.06", "30", "03.6"},
                        {"51.5074", "51", "30.444"},
                        {"0.12", "0", "07.2"},
                        {"180", "180", "00"},
                        {"12.34567", "12", "20.7402"},
                        {"10.99999999", "10", "59.999999"},
                        {"10.9999999999", "11", "00"}};
  for (const Case &c : cases) {
    QString degrees, minutes;
    ASSERT_TRUE(DegreesMinutesBoxes(c.Decimal, degrees, minutes)) << c.Decimal;
    EXPECT_EQ(degrees.toStdString(), c.Degrees) << c.Decimal;
    EXPECT_EQ(minutes.toStdString(), c.Minutes) << c.Decimal;
    TNewCityInput in = Valid();
    in.DegreesMinutes = true;
    in.LatitudeDegrees = degrees;
    in.LatitudeMinutes = minutes;
    in.LongitudeDegrees = "1";
    in.LongitudeMinutes = "0";
    ApplyDegreesMinutes(in);
    // The round trip is compared at the five decimals that ApplyDegreesMinutes writes.
    EXPECT_EQ(in.LatitudeText, QString::number(QString(c.Decimal).toDouble(), 'f', 5));
  }
  // A text that fails to parse returns false and leaves both boxes untouched.
  QString degrees = "keep", minutes = "keep";
  EXPECT_FALSE(DegreesMinutesBoxes("", degrees, minutes));
  EXPECT_FALSE(DegreesMinutesBoxes("abc", degrees, minutes));
  EXPECT_EQ(degrees, "keep");
}

TEST(ZoneMapLabels, PlacesOverTheLocationPicture) {
  struct Case {
    double Lat, Lon;
    int Top, Left;
  };
  // Longitude 180 puts the label at left 0 and -180 at 387; latitude -90 puts it lowest, at top
  // 403.
  const Case cases[] = {
      {0, 0, 259, 192}, {-0.5, -0.5, 265, 196}, {87, 180, 125, 0}, {-90, -180, 403, 387}};
  for (const Case &c : cases) {
    const TLabelPoint p = CalculateLabelXYZ(c.Lat, c.Lon);
    EXPECT_EQ(p.Top, c.Top) << c.Lat << "," << c.Lon;
    EXPECT_EQ(p.Left, c.Left) << c.Lat << "," << c.Lon;
  }
}

TEST(ZoneMapLabels, FavouriteLabelsOnTheSundialMap) {
  // The mark sits before the name for Paris and after it for Sydney.
  const TCityLabel paris = CalculateLabelXY("Paris", 48.87, -2.33);
  EXPECT_EQ(paris.Top, 135);
  EXPECT_EQ(paris.Left, 281);
  EXPECT_EQ(paris.Width, 45);
  EXPECT_EQ(paris.Caption, "' Paris");
  const TCityLabel sydney = CalculateLabelXY("Sydney", -33.87, -151.21);
  EXPECT_EQ(sydney.Top, 255);
  EXPECT_EQ(sydney.Left, 472);
  EXPECT_EQ(sydney.Width, 58);
  EXPECT_EQ(sydney.Caption, "Sydney'");
  // The width is 6 plus a width for each character: 5 for '*', 4 for a space, 14 for 'W', 9 for
  // 'm' and 3 for the quote.
  EXPECT_EQ(CityLabelWidth("* "), 6 + 5 + 4);
  EXPECT_EQ(CityLabelWidth("Wm'"), 6 + 14 + 9 + 3);
}

TEST(ZoneMapLabels, DragStaysInsideAndReleaseClamps) {
  TZoneMapDrag drag;
  // The map is larger than the panel, so the position may range from 0 down to 385-906 = -521 and
  // 278-416 = -138.
  drag.MapSize = QSize(906, 416);
  const QSize panel(385, 278);
  drag.Press(QPoint(100, 100), true);
  drag.Last = QPoint(101, 100);
  // The position moves by the offset from the pressed point: 50-100 = -50 and 90-100 = -10.
  EXPECT_TRUE(drag.Move(QPoint(50, 90), panel)); // 50 left, 10 up
  EXPECT_EQ(drag.Position, QPoint(-50, -10));
  // The whole step is dropped, y included, rather than clamped on each axis.
  drag.Move(QPoint(200, 100), panel); // to the right: never past 0
  EXPECT_EQ(drag.Position, QPoint(-50, -10));
  drag.Position = QPoint(-700, -300);
  // Release clamps (-700, -300) to (-521, -138) and ends the drag, after which Move returns false.
  drag.Release(QPoint(100, 100), panel);
  EXPECT_EQ(drag.Position, QPoint(385 - 906, 278 - 416));
  EXPECT_FALSE(drag.Dragging);
  EXPECT_FALSE(drag.Move(QPoint(0, 0), panel));
}

TEST(DeskClock, CompactSizesAndPlaces) {
  // The height follows the second argument: 24 gives 22, and 40 or 0 gives 28.
  EXPECT_EQ(CompactClientSize(0, 40), QSize(195, 28));
  EXPECT_EQ(CompactClientSize(0, 24), QSize(195, 22));
  EXPECT_EQ(CompactClientSize(3, 24), QSize(172, 22));
  EXPECT_EQ(CompactClientSize(0, 0), QSize(195, 28)) << "no task bar";
  EXPECT_EQ(CompactClientSize(5, 40), QSize(636, 26));
  EXPECT_EQ(CompactClientSize(2, 40), QSize(233, 49));
  const QSize screen(1280, 1000), window(195, 28);
  // x is (1280-195)/2 = 542 after truncation; y is 970 or 972 depending on the flag.
  EXPECT_EQ(CompactPosition(3, screen, window, true, {}, {}), QPoint(542, 970));
  EXPECT_EQ(CompactPosition(3, screen, window, false, {}, {}), QPoint(542, 972));
  EXPECT_EQ(CompactPosition(1, screen, window, false, {}, {}), QPoint(1086, 0));
  // Settings 6 and 9 take the points they are given.
  EXPECT_EQ(CompactPosition(6, screen, window, false, {7, 9}, {}), QPoint(7, 9));
  EXPECT_EQ(CompactPosition(9, screen, window, false, {}, {3, 4}), QPoint(3, 4));
}

TEST(DeskClock, WeekdaysAndColours) {
  // Sunday's text is padded and nudged 5 pixels left.
  EXPECT_EQ(WeekdayAbbreviation(7), "  Su");
  EXPECT_EQ(WeekdayNudge(7), -5);
  EXPECT_EQ(WeekdayAbbreviation(5), "Fri");
  EXPECT_EQ(WeekdayNudge(5), 1);
  EXPECT_EQ(MonthAbbreviation(9), "Sep");
  // Both colours are 0 by default, so the foreground turns white; two equal light colours turn it
  // black.
  TDeskClockSettings s; // nothing stored: black on black
  MakeDeskClockColoursVisible(s);
  EXPECT_EQ(s.Foreground, 0xFFFFFF);
  s.Foreground = s.Background = 0xF0F0F0;
  MakeDeskClockColoursVisible(s);
  EXPECT_EQ(s.Foreground, 0);
}
} // namespace

#include "worldtime/CompareLogic.h"

namespace {
TEST(Compare, PlacementInACentredBand) {
  const TComparePlacement wide = ComparePlacement(1280);
  EXPECT_TRUE(wide.Move);
  EXPECT_EQ(wide.MainLeft, 148);
  EXPECT_EQ(wide.CompareLeft, 732);
  EXPECT_EQ(wide.CompareTopBelowMain, 30);
  EXPECT_FALSE(ComparePlacement(800).Move);
  EXPECT_TRUE(ComparePlacement(1024).Move);
}

TEST(Compare, HourStrips) {
  // Five and a half hours ahead of a home clock reading 14:10 (the favourite reads 19:40).
  const TCompareStrips s = CompareStripTexts(5, 30, 14, 10, "40");
  EXPECT_EQ(s.AwayHours[0], "05");
  EXPECT_EQ(s.AwayHours[14], "19");
  EXPECT_EQ(s.AwayHours[23], "04");
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(s.AwayMinutes[k], k == 14 ? "40" : "30") << k;
    EXPECT_EQ(s.HomeMinutes[k], k == 14 ? "10" : "00") << k;
  }
  // One hour behind is 23 hours ahead, however it is given.
  EXPECT_EQ(CompareStripTexts(23, 0, 9, 0, "00").AwayHours[0], "23");
  // An offset of -1 is taken mod 24, giving 23.
  EXPECT_EQ(CompareStripTexts(-1, 0, 9, 0, "00").AwayHours[0], "23");
}

TEST(Compare, FaceColourTable) {
  // Indexes 0 to 21 give colours; 22 and -1 give an invalid QColor.
  EXPECT_EQ(ClockFaceTableColour(4), QColor(0, 0, 128));
  EXPECT_EQ(ClockFaceTableColour(19), QColor(255, 152, 0));
  EXPECT_EQ(ClockFaceTableColour(21), QColor(144, 200, 255));
  EXPECT_FALSE(ClockFaceTableColour(22).isValid());
  EXPECT_FALSE(ClockFaceTableColour(-1).isValid());
}
} // namespace
