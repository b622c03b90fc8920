#include "worldtime/LocationTexts.h"

#include <gtest/gtest.h>

namespace {
std::string Std(const QString &s) {
  return s.toStdString();
}

TEST(DegreesMinutesText, KnownAngles) {
  struct Row {
    double angle;
    const char *text;
  };
  const Row rows[] = {
      {51.5, "51°30'"},
      {-0.5, "-0°30'"},
      {-33.25, "-33°15'"},
      {1.05, "1°03'"},
      {2.1666666, "2°10'"}, // seconds of 59.99 or more raise the minutes
      {0.0, "0°00'"},
      {-0.0, "0°00'"},
      {90.0, "90°00'"},
      {-179.99, "-179°59'"},
      {12.0 + 59.0 / 60.0 + 59.0 / 3600.0, "12°59'"}, // 59 seconds do not round
  };
  for (const Row &r : rows)
    EXPECT_EQ(Std(DegreesMinutesText(r.angle)), r.text) << r.angle;
}

TEST(DegreesMinutesText, MinutesNeverReadSixty) {
  // Less than a hundredth of a second short of a whole degree: the minutes round
  // up to a full degree, which must carry instead of showing 60.
  EXPECT_EQ(Std(DegreesMinutesText(51.0 - 1e-7)), "51°00'");
  EXPECT_EQ(Std(DegreesMinutesText(-1.0 + 1e-7)), "-1°00'");
  EXPECT_EQ(Std(DegreesMinutesText(-(1.0 - 1e-7))), "-1°00'");
  EXPECT_EQ(Std(DegreesMinutesText(-12.0 + 1e-7)), "-12°00'");
  EXPECT_EQ(Std(DegreesMinutesText(0.9999999)), "1°00'");
}

TEST(DegreesMinutesText, HostileNumbersGiveAText) {
  EXPECT_EQ(Std(DegreesMinutesText(std::numeric_limits<double>::quiet_NaN())), "0°00'");
  EXPECT_EQ(Std(DegreesMinutesText(std::numeric_limits<double>::infinity())), "0°00'");
  EXPECT_FALSE(DegreesMinutesText(1e300).isEmpty());
}

TEST(TwoDecimalText, AlwaysTwoDecimalsWithPoint) {
  EXPECT_EQ(Std(TwoDecimalText(5.5)), "5.50");
  EXPECT_EQ(Std(TwoDecimalText(51.5072)), "51.51");
  EXPECT_EQ(Std(TwoDecimalText(0.1275)), "0.13");
  EXPECT_EQ(Std(TwoDecimalText(123456.0)), "123456.00");
  EXPECT_EQ(Std(TwoDecimalText(0)), "0.00");
}

TEST(CoordinateText, DecimalOrDegreesMinutes) {
  EXPECT_EQ(Std(CoordinateText(51.5, false)), "51.50° ");
  EXPECT_EQ(Std(CoordinateText(51.5, true)), "51°30' ");
}

TEST(FavouriteLabelText, ShortenedCountries) {
  struct Row {
    const char *city, *country, *label;
  };
  const Row rows[] = {
      {"Paris", "France", "Paris, France"},
      {"Kuala Lumpur", "Malaysia", "Kuala Lumpur, Mal"},
      {"Wellington", "New Zealand", "Wellington, NZ"},
      {"Washington", "United States of America", "Washington, USoA"},
      // Only words starting within the first 20 characters of the country count.
      {"Xy", "Abcdefghij Klmnopqrs Tuv", "Xy, AK"},
      {"Xy", "Abcdefghij Klmnopq Tuv", "Xy, AKT"},
      // 19 characters stay whole; 20 are shortened.
      {"Abcdefghij", "Klmnopq", "Abcdefghij, Klmnopq"},
      {"Abcdefghij", "Klmnopqr", "Abcdefghij, Klm"},
      {"Reykjavík", "Ísland og Færeyjar", "Reykjavík, ÍoF"},
      {"Somewhere Long", "", "Somewhere Long, "},
      // A whole character as the user sees it is never cut in two: an emoji, a
      // flag, a letter with a combining accent.
      {"Łódź", "PΩ😀xyzabcdefghijk", "Łódź, PΩ😀"},
      {"Łódź", "P🇵🇱xyzabcdefghijk", "Łódź, P🇵🇱x"},
      {"Łódź", "\U0001F1F5\U0001F1F1 Polska Rzeczpospolita", "Łódź, \U0001F1F5\U0001F1F1PR"},
      {"Abcdefghij", "Kle\u0301mnopq", "Abcdefghij, Kle\u0301"},
      // Counted as the user counts: 19 characters with an emoji stay whole.
      {"Abcdefghij", "Klmnop😀", "Abcdefghij, Klmnop😀"},
  };
  for (const Row &r : rows)
    EXPECT_EQ(Std(FavouriteLabelText(QString::fromUtf8(r.city), QString::fromUtf8(r.country))),
              r.label)
        << r.city;
}
} // namespace
