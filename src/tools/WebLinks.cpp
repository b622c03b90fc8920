/*
 * Holds the tables behind the web-link helpers and builds addresses from them. Fixed pages are
 * picked by the enum's position and horoscope pages by a sign index held within the twelve names.
 * Dated archive addresses append path or query parts to a base text the caller looked up, and
 * country variants of a key append "US". The menu tables are handed out as spans over arrays that
 * live for the whole program.
 */
#include "tools/WebLinks.h"

#include <array>

namespace {

// Public pages of the kinds the program's fixed links name.
constexpr const char *kFixedPages[] = {
    "https://www.londonstockexchange.com/indices/ftse-350",
    "https://www.wsj.com/market-data/stocks/us/movers",
    "https://en.wikipedia.org/wiki/List_of_years",
    "https://duckduckgo.com/",
};

// The horoscope page of a sign; %1 is the sign's name.
constexpr const char *kHoroscopePage = "https://www.astrology.com/horoscope/daily/%1.html";

constexpr std::array<const char *, 12> kSigns = {"capricorn", "aquarius", "pisces",  "aries",
                                                 "taurus",    "gemini",   "cancer",  "leo",
                                                 "virgo",     "libra",    "scorpio", "sagittarius"};

constexpr TWebMenuItem kWeather[] = {
    {"EuropeInfraRed1", "Europe Infra Red", "WeatherUK"},
    {"NorthAmericaInfraRed1", "North America Infra Red", "Weather"},
    {"Africa2", "Africa", "Weather01"},
    {"AsiaEast1", "Asia East", "Weather02"},
    {"AsiaSouth1", "Asia South", "Weather03"},
    {"AsiaSouthEast1", "Asia South East", "Weather04"},
    {"Australasia2", "Australasia", "Weather05"},
    {"SouthAmerica2", "Central America", "Weather06"},
    {"AmericaNorth1", "North America", "Weather07"},
    {"SouthAmerica3", "South America", "Weather08"},
    {"MiddleEast2", "Middle East", "Weather09"},
    {"EuropeNorth1", "Europe North", "Weather10"},
    {"EuropeWest1", "Europe West", "Weather11"},
    {"EuropeEast1", "Europe East", "Weather12"},
};

constexpr TWebMenuItem kComics[] = {
    {"AndyCapp1", "Andy Capp", "Comic1"},
    {"Dilbert1", "Dilbert", "Comic2"},
    {"Garfield1", "Garfield", "Comic3"},
    {"Peanuts1", "Peanuts", "Comic4"},
};

} // namespace

// The enum's value is the array index, so kFixedPages must stay in TFixedWebPage's order:
// ShareIndex 0, MarketMovers 1, YearByYear 2, SearchEngine 3.
QString FixedWebAddress(TFixedWebPage page) {
  return QString::fromLatin1(kFixedPages[static_cast<int>(page)]);
}

// Any index outside 0..11 falls back to 0, so both -1 and 12 give "capricorn".
QString HoroscopeSignName(int signIndex) {
  if (signIndex < 0 || signIndex >= int(kSigns.size()))
    signIndex = 0;
  return QString::fromLatin1(kSigns[std::size_t(signIndex)]);
}

QString HoroscopeAddress(int signIndex) {
  return QString::fromLatin1(kHoroscopePage).arg(HoroscopeSignName(signIndex));
}

// Only 0..9 get a leading zero: 7 gives "07", 12 gives "12" and -5 stays "-5".
QString TwoDigitText(int number) {
  return number < 10 && number >= 0 ? QLatin1Char('0') + QString::number(number)
                                    : QString::number(number);
}

// No separator is added before "mon=", so the base text must end with its own; month 3, day 7
// appends "mon=3&day=07".
QString BirthdaysAddress(const QString &history2, const QDate &date) {
  return history2 + QStringLiteral("mon=") + QString::number(date.month()) +
         QStringLiteral("&day=") + TwoDigitText(date.day());
}

QString ChronicleAddress(const QString &chronicle, const QString &longMonthName,
                         const QDate &date) {
  // Neither part is padded: "March" and day 7 append "March/7/default.stm".
  return chronicle + longMonthName + QLatin1Char('/') + QString::number(date.day()) +
         QStringLiteral("/default.stm");
}

QString Chronicle2Address(const QString &chronicle2, const QDate &date) {
  // Both parts are padded: month 3, day 7 append "month=03&day=07".
  return chronicle2 + QStringLiteral("month=") + TwoDigitText(date.month()) +
         QStringLiteral("&day=") + TwoDigitText(date.day());
}

QString CountryLinkKey(const QString &base, const QString &country, bool leftButton) {
  // The comparison is exact: a left click with "USA" gives base + "US", but "usa" or any other
  // country gives the plain base.
  if (leftButton && country != QStringLiteral("USA"))
    return base;
  return base + QStringLiteral("US");
}

QString MarketPageFor(double homeTimeZoneHours) {
  return FixedWebAddress(homeTimeZoneHours >= 0 ? TFixedWebPage::ShareIndex
                                                : TFixedWebPage::MarketMovers);
}

std::span<const TWebMenuItem> WeatherMenuItems() {
  return kWeather;
}
std::span<const TWebMenuItem> ComicsMenuItems() {
  return kComics;
}
