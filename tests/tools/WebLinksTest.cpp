/*
 * Checks the helpers that build web-link addresses and choose link keys: date-based On This Day
 * addresses, the country-dependent key, the market page picked by home time zone, horoscope
 * addresses by sign index, and the order of the weather and comics menu tables. Each test calls
 * the functions directly with fixed inputs and compares the result with literal strings or with
 * another helper's result, so no window or event loop is involved.
 */
#include "tools/WebLinks.h"

#include <gtest/gtest.h>

#include <set>

TEST(WebLinks, DateAddressesOfTheOnThisDayButtons) {
  const QDate date(2009, 3, 5);
  // Each format pads differently for 5 March: the birthdays form leaves the month unpadded and
  // pads the day ("mon=3&day=05"), the second chronicle form pads both, and the chronicle path
  // uses the month name given and an unpadded day ("March/5").
  EXPECT_EQ(BirthdaysAddress("H2?", date), "H2?mon=3&day=05");
  EXPECT_EQ(Chronicle2Address("C2?", date), "C2?month=03&day=05");
  EXPECT_EQ(ChronicleAddress("C/", "March", date), "C/March/5/default.stm");
  // Two-digit numbers stand as they are.
  EXPECT_EQ(BirthdaysAddress("", QDate(2009, 12, 25)), "mon=12&day=25");
  EXPECT_EQ(Chronicle2Address("", QDate(2009, 11, 10)), "month=11&day=10");
}

TEST(WebLinks, CountryVariants) {
  // In each row, a left-button press appends "US" only for the exact string "USA". "usa", "UK" and
  // an empty country keep the base key. A press that is not a left-button press always gets the
  // "US" key, whatever the country.
  struct Row {
    const char *country;
    bool left;
    const char *key;
  } const rows[] = {
      {"USA", true, "FinanceUS"}, {"UK", true, "Finance"},    {"", true, "Finance"},
      {"usa", true, "Finance"},   {"UK", false, "FinanceUS"}, {"USA", false, "FinanceUS"},
  };
  for (const Row &r : rows)
    EXPECT_EQ(CountryLinkKey("Finance", r.country, r.left), r.key) << r.country << r.left;
  // The same rule holds for other base keys: France with a left-button press keeps "Sports", and
  // France with another button gives "TVUS".
  EXPECT_EQ(CountryLinkKey("Sports", "France", true), "Sports");
  EXPECT_EQ(CountryLinkKey("TV", "France", false), "TVUS");
}

TEST(WebLinks, MarketPageByHomeZone) {
  // Zones 0 and 5.5 both give the share-index page, and -0.5 gives market movers. The check at 61
  // makes sure the two pages really differ, so these expectations can fail.
  EXPECT_EQ(MarketPageFor(0), FixedWebAddress(TFixedWebPage::ShareIndex));
  EXPECT_EQ(MarketPageFor(5.5), FixedWebAddress(TFixedWebPage::ShareIndex));
  EXPECT_EQ(MarketPageFor(-0.5), FixedWebAddress(TFixedWebPage::MarketMovers));
  EXPECT_NE(FixedWebAddress(TFixedWebPage::ShareIndex),
            FixedWebAddress(TFixedWebPage::MarketMovers));
}

TEST(WebLinks, HoroscopeBySign) {
  // Index 0 is Capricorn, 3 is Aries and 11 is Sagittarius. The out-of-range indexes 12 and -1
  // fall back to index 0.
  EXPECT_TRUE(HoroscopeAddress(0).contains("capricorn"));
  EXPECT_TRUE(HoroscopeAddress(11).contains("sagittarius"));
  EXPECT_TRUE(HoroscopeAddress(3).contains("aries"));
  // A stored index out of range does not read past the table.
  EXPECT_EQ(HoroscopeAddress(12), HoroscopeAddress(0));
  EXPECT_EQ(HoroscopeAddress(-1), HoroscopeAddress(0));
  for (int sign = 0; sign < 12; ++sign)
    EXPECT_TRUE(HoroscopeAddress(sign).startsWith("https://"));
}

TEST(WebLinks, TheTwelveWeatherKeysInMenuOrder) {
  const auto items = WeatherMenuItems();
  // The fourteen entries are the UK entry, the general entry, then twelve numbered keys. Entry i
  // from 2 to 13 must be Weather(i-1) padded to two digits, so entry 2 is "Weather01" and entry 13
  // is "Weather12". The set at 87 confirms that those twelve keys are distinct.
  ASSERT_EQ(items.size(), 14u);
  EXPECT_STREQ(items[0].Key, "WeatherUK");
  EXPECT_STREQ(items[1].Key, "Weather");
  std::set<std::string> keys;
  for (std::size_t i = 2; i < items.size(); ++i) {
    const QString expected = QStringLiteral("Weather%1").arg(int(i - 1), 2, 10, QLatin1Char('0'));
    EXPECT_EQ(QString::fromLatin1(items[i].Key), expected) << items[i].Caption;
    keys.insert(items[i].Key);
  }
  EXPECT_EQ(keys.size(), 12u);
  // Entry 7's caption and object name differ: its caption is "Central America" and its name is
  // "SouthAmerica2".
  EXPECT_STREQ(items[7].Caption, "Central America");
  EXPECT_STREQ(items[7].Name, "SouthAmerica2");
  const auto comics = ComicsMenuItems();
  ASSERT_EQ(comics.size(), 4u);
  EXPECT_STREQ(comics[0].Caption, "Andy Capp");
  EXPECT_STREQ(comics[3].Key, "Comic4");
}
