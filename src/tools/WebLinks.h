#pragma once

// The program's web links: the few fixed public pages, the addresses built from a
// date, a sign or the home country, and the menus of weather and comic pages.
// Most link addresses are not here: they are the texts of the news file's "Web"
// section, looked up by key at the moment a button is pressed.

#include <QDate>
#include <QString>

#include <span>

// The fixed pages, each a public page of the kind its name says.
enum class TFixedWebPage {
  ShareIndex,   // a share index of the London market (home zone east of Greenwich)
  MarketMovers, // the day's movers of a New York index (home zone west of it)
  YearByYear,   // history, year by year
  SearchEngine, // a web search engine's home page
};
QString FixedWebAddress(TFixedWebPage page);

// The daily horoscope page of a sign, 0 Capricorn .. 11 Sagittarius (the
// Options page's order); an index outside 0..11 gives Capricorn's.
QString HoroscopeAddress(int signIndex);
// The sign's name as the horoscope address writes it ("capricorn" ..).
QString HoroscopeSignName(int signIndex);

// A number as two digits ("05"); numbers of 10 and more as they stand.
QString TwoDigitText(int number);

// "Birthdays": the "History2" text + "mon=" + month + "&day=" + two-digit day.
QString BirthdaysAddress(const QString &history2, const QDate &date);
// "Chronicle", left button: the "Chronicle" text + long month name + "/" + day
// + "/default.stm".
QString ChronicleAddress(const QString &chronicle, const QString &longMonthName, const QDate &date);
// "Chronicle", other buttons: the "Chronicle2" text + "month=" + two-digit month
// + "&day=" + two-digit day.
QString Chronicle2Address(const QString &chronicle2, const QDate &date);

// The key of a link that has a US variant ("Finance"/"FinanceUS", "TV", "News",
// "Sports"): the left button gives the variant when the home country is "USA",
// any other button always gives it.
QString CountryLinkKey(const QString &base, const QString &country, bool leftButton);

// The share-index page for a home zone offset of 0 or more hours, else the
// market-movers page.
QString MarketPageFor(double homeTimeZoneHours);

// A menu item that opens a link of the "Web" section.
struct TWebMenuItem {
  const char *Name;    // the item's component name
  const char *Caption; // as the menu shows it
  const char *Key;     // its key in the "Web" section
};
// The weather menu in its order ("Europe Infra Red" .. "Europe East").
std::span<const TWebMenuItem> WeatherMenuItems();
// The comics menu ("Andy Capp" .. "Peanuts").
std::span<const TWebMenuItem> ComicsMenuItems();
