/*
 * Checks the euro currency family that RegisterEuroFamily adds to a conversion registry. It covers
 * the family's twenty-three types in order, conversions through the euro at rates taken from the
 * shared EuroRates table, rounding of halves at a decimal position, the wording of conversion
 * errors, and unregistering. The fixture gives each test its own registry and puts EuroRates back
 * afterwards, so rates set by one test never reach another.
 */
#include "tools/EuroConv.h"

#include <gtest/gtest.h>

namespace {

// A registry of the test's own with the euro family, and the rate table put back
// afterwards.
class CurrencyFamily : public ::testing::Test {
protected:
  void SetUp() override {
    // EuroRates is shared by every test in the process, and SetPerEuro writes into it, so the copy
    // taken here is what TearDown restores.
    Saved = EuroRates;
    Family = RegisterEuroFamily(Registry);
  }
  void TearDown() override { EuroRates = Saved; }
  int Type(const char *description) {
    return Registry.FindType(Family, QString::fromLatin1(description));
  }
  double Convert(double value, const char *from, const char *to) {
    return Registry.Convert(value, Type(from), Type(to));
  }
  void SetPerEuro(const char *code, double unitsPerEuro) {
    // The table holds euros per unit, the reciprocal of the quoted units per euro. For example,
    // 1.6 dollars per euro is stored as 0.625, so 100 dollars convert to 62.5 euros.
    EuroRates.Rate[std::size_t(EuroRateIndex(QString::fromLatin1(code)))] = 1.0 / unitsPerEuro;
  }
  TConversionRegistry Registry;
  TEuroRateTable Saved;
  int Family = -1;
};

TEST_F(CurrencyFamily, TwentyThreeTypesInOrder) {
  const char *order[] = {"EU Euro",
                         "US Dollars",
                         "British Pounds",
                         "Japanese Yen",
                         "Danish Krone",
                         "Canadian Dollars",
                         "Swiss Francs",
                         "Australian Dollars",
                         "Polish Zloty",
                         "Norwegian Krone",
                         "Czech Koruna",
                         "Swedish Krona",
                         "South African Rand",
                         "Hong Kong Dollars",
                         "Cyprus Pound",
                         "New Zealand Dollars",
                         "Russian Roubles",
                         "Maltese Lira",
                         "Singapore Dollars",
                         "Thai Baht",
                         "Hungarian Forint",
                         "Bulgarian Lev",
                         "Malaysian Ringitt"};
  const auto types = Registry.Types(Family);
  // ASSERT stops the test here, so the loop never reads past the 23 entries of order.
  ASSERT_EQ(types.size(), 23u);
  for (std::size_t i = 0; i < types.size(); ++i)
    EXPECT_EQ(Registry.Type(types[i])->Description.toStdString(), order[i]);
  EXPECT_EQ(Registry.Family(Family)->Description, "Euro");
}

TEST_F(CurrencyFamily, ConversionsThroughTheEuro) {
  SetPerEuro("USD", 1.6);
  SetPerEuro("JPY", 162.7);
  EXPECT_DOUBLE_EQ(Convert(100, "US Dollars", "EU Euro"), 62.5);
  EXPECT_DOUBLE_EQ(Convert(-100, "US Dollars", "EU Euro"), -62.5);
  EXPECT_DOUBLE_EQ(Convert(1, "EU Euro", "Japanese Yen"), 162.7);
  // Only the dollar and the yen are set above, so the Cyprus pound and the Maltese lira convert at
  // whatever rates the table already holds.
  EXPECT_DOUBLE_EQ(Convert(1, "Cyprus Pound", "EU Euro"), 1.7086);
  EXPECT_DOUBLE_EQ(Convert(1, "EU Euro", "Maltese Lira"), 0.4293);
  // To itself through the euro, rounded at the currency's own position.
  EXPECT_DOUBLE_EQ(Convert(1.234567, "US Dollars", "US Dollars"), 1.2346);
  // The dollar comes back rounded to four decimals but the koruna comes back unchanged, so the
  // rounding position is chosen per currency.
  EXPECT_DOUBLE_EQ(Convert(1.234567, "Czech Koruna", "Czech Koruna"), 1.234567);
  // A new rate counts from the next conversion on.
  SetPerEuro("USD", 2.0);
  EXPECT_DOUBLE_EQ(Convert(100, "US Dollars", "EU Euro"), 50);
}

TEST_F(CurrencyFamily, HalvesRoundUpwardsAtThePosition) {
  // Halves go toward positive infinity: 2.5 becomes 3 but -2.5 becomes -2. Position -1 rounds to
  // tenths and position 2 to hundreds, so 1234 becomes 1200. At position -4, 0.000049 is below
  // half a unit and gives 0.
  struct Row {
    long double value;
    int position;
    double expected;
  } const rows[] = {{2.5L, 0, 3},          {-2.5L, 0, -2},     {1.25L, -1, 1.3},
                    {-1.26L, -1, -1.3},    {1234.0L, 2, 1200}, {0.000049L, -4, 0},
                    {0.00005L, -4, 0.0001}};
  for (const Row &r : rows)
    EXPECT_NEAR(RoundAtPosition(r.value, r.position), r.expected, 1e-12)
        << double(r.value) << " at " << r.position;
}

TEST_F(CurrencyFamily, ErrorsNameTheTypes) {
  const int length = Registry.RegisterFamily(QStringLiteral("Distance"));
  const int meters = Registry.RegisterType(
      std::make_unique<TConvTypeFactor>(length, QStringLiteral("Meters"), 1.0));
  try {
    Registry.Convert(1, Type("US Dollars"), meters);
    // This line is reached only if Convert returns instead of throwing.
    FAIL() << "converted across families";
  } catch (const EConversionError &e) {
    EXPECT_EQ(e.Message(), "Incompatible conversion types [US Dollars, Meters]");
  }
  try {
    Registry.RegisterType(
        std::make_unique<TConvTypeFactor>(Family, QStringLiteral("US Dollars"), 1.0));
    FAIL() << "registered twice";
  } catch (const EConversionError &e) {
    EXPECT_EQ(e.Message(), "Conversion type (US Dollars) already registered in Euro");
  }
  // The refused duplicate must leave the family with its 23 types.
  EXPECT_EQ(Registry.Types(Family).size(), 23u);
}

TEST_F(CurrencyFamily, RemovedAtTheEnd) {
  UnregisterEuroFamily(Registry);
  EXPECT_EQ(Registry.FindFamily(QStringLiteral("Euro")), -1);
  // The old family index lists no types once the family is unregistered.
  EXPECT_TRUE(Registry.Types(Family).empty());
  // And it can be registered again, as the next run does.
  EXPECT_GE(RegisterEuroFamily(Registry), 0);
}

TEST(CurrencyRates, ShippedRatesHoldBeforeAnyRead) {
  const TEuroRateTable shipped = ShippedEuroRates();
  EXPECT_DOUBLE_EQ(shipped.Rate[std::size_t(EuroRateIndex("USD"))], 1 / 1.3917);
  EXPECT_DOUBLE_EQ(shipped.Rate[std::size_t(EuroRateIndex("GBP"))], 1 / 0.9525);
  for (double rate : shipped.Rate)
    EXPECT_GT(rate, 0);
  // A code with no slot in the table gives -1.
  EXPECT_EQ(EuroRateIndex("EEK"), -1);
}

} // namespace
