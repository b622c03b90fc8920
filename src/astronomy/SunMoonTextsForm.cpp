// The main window's sun and moon texts: the home's rise, transit and set of a
// date, a favourite's sun and twilight times, the season dates and the
// Mini-View's lines, all through the loaded astronomy library.
#include "app/AstroLibrary.h"
#include "app/PagesF.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/SunMoonTexts.h"
#include "calendar/MiniViewPage.h"
#include "platform/Clock.h"
#include "platform/HomeClock.h"

#include <QDateEdit>
#include <QLabel>

#include <cmath>

namespace {
// The Julian day of a date and time as they read, to the second.
double JulianDayOfReading(const QDate &date, const QTime &time) {
  const TLibraryAstroEntries lib(AstroLibHandle());
  return lib.GregToJul(date.month(), date.year(),
                       date.day() +
                           (time.hour() + time.minute() / 60.0 + time.second() / 3600.0) / 24.0);
}
} // namespace

double TForm1::ClockJulianDay() const {
  const QDateTime now = HomeNow();
  return JulianDayOfReading(now.date(), now.time());
}

double TForm1::StandardJulianDay() const {
  const QDateTime standard =
      HomeNow().toUTC().addSecs(std::llround(HomeLocation.HomeTimeZone * 3600));
  return JulianDayOfReading(standard.date(), standard.time());
}

TAstroHome TForm1::AstroHome() const {
  TAstroHome home;
  home.Latitude = HomeLocation.HomeLatitude;
  home.Longitude = HomeLocation.HomeLongitude;
  home.Zone = HomeLocation.HomeTimeZone;
  home.DaylightType = HomeLocation.DaylightType;
  home.DstStartDay = ShownYearDaylight.StartDay;
  home.DstEndDay = ShownYearDaylight.EndDay;
  return home;
}

namespace {
// The rise-and-set texts judge the spring-change flag afresh for the date they
// were asked about, and the home keeps what they found.
void KeepSpringChangeFlag(THome &home, int flag) {
  home.Update([flag](THomeLocation &h) { h.HomeUkFlag = flag; });
}
} // namespace

TSunTexts TForm1::SunRiseSetText(int Weekday, int Day, int Month, int Year, int LayoutKind) {
  const TLibraryAstroEntries lib(AstroLibHandle());
  int ukFlag = HomeLocation.HomeUkFlag;
  TSunTexts texts =
      ::SunRiseSetText(lib, AstroHome(), ukFlag, Weekday, Day, Month, Year, LayoutKind,
                       Settings().Use24HourClock(), TCalendarMode{CalendarMode, Changeover1752});
  KeepSpringChangeFlag(Home(), ukFlag);
  return texts;
}

TMoonTexts TForm1::MoonRiseSetText(int Weekday, int Day, int Month, int Year, bool Use24Hour) {
  const TLibraryAstroEntries lib(AstroLibHandle());
  int ukFlag = HomeLocation.HomeUkFlag;
  TMoonTexts texts = ::MoonRiseSetText(lib, AstroHome(), ukFlag, Weekday, Day, Month, Year,
                                       Use24Hour, TCalendarMode{CalendarMode, Changeover1752});
  KeepSpringChangeFlag(Home(), ukFlag);
  return texts;
}

TLocationSunTexts
TForm1::LocationSunTimesOnClock(int Weekday, int Day, int Month, int Year, double Latitude,
                                double Longitude, double StandardZone,
                                const std::function<int(const QDateTime &utc)> &offsetAt,
                                int LayoutKind, int Favourite) {
  const TLibraryAstroEntries lib(AstroLibHandle());
  const TLocationSunTexts texts = ::LocationSunTimesOnClock(
      lib, HomeLocation.DaylightType, TwilightKind, Settings().Use24HourClock(), ClockJulianDay(),
      Weekday, Day, Month, Year, Latitude, Longitude, StandardZone, offsetAt, LayoutKind);
  if (Favourite >= 1 && Favourite <= 8)
    LocationSunFractions.Take(Favourite, texts);
  return texts;
}

void TForm1::JulianSunAstronomy(int Day) {
  int month = MiniViewMonth, year = MiniViewYear;
  if (month < 1 || month > 12 || year < 1) {
    const QDate picked = MiniView().PickedDate();
    const QDate shown = picked.isValid() ? picked : HomeNow().date();
    month = shown.month();
    year = shown.year();
  }
  const TCalendarMode mode{CalendarMode, Changeover1752};
  const int weekday = MiniViewWeekdayValue(Day, month, year, mode);

  // The Sun's events on the home's clock at each instant, as the Moon's line
  // and the day view show them.
  const TSunTexts sun = SunRiseSetText(weekday, Day, month, year, kSunTextFull);
  MiniView().SetSunLine(MiniViewSunText(sun.Raw, Settings().Use24HourClock()));
  const TMoonTexts moon = MoonRiseSetText(weekday, Day, month, year, Settings().Use24HourClock());
  MiniView().SetMoonLine(moon.Short);
}
