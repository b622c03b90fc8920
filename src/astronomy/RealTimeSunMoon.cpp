// The real-time sun and moon texts of the main timer's tick, in the three runs
// the tick calls: the Sun's rise and set with the countdown and the twilight
// (A to C), the Sun's place, the Moon's rise and set and the astronomy clock (D to
// F), then the Moon's place and phase, the distances, the apsides, the coming
// eclipses and today's count (G to N). Everything runs on the minute's tick (or
// on a forced refresh); the costly searches only then. Only the Calendar page's
// real-time distance line is renewed every second, while it is on show.
#include "app/AstroLibrary.h"
#include "app/PagesF.h"
#include "astronomy/AstroTexts.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/MoonPage.h"
#include "astronomy/MoonPhasePanel.h"
#include "astronomy/MoonPhaseTexts.h"
#include "astronomy/PlanetsPage.h"
#include "astronomy/RealTimeTexts.h"
#include "astronomy/SunMoonTexts.h"
#include "astronomy/moon.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/CalendarPage.h"
#include "calendar/DateTexts.h"
#include "calendar/DateTime.h"
#include "calendar/DayViewTexts.h"
#include "calendar/DaylightSaving.h"
#include "calendar/FormatDateTime.h"
#include "calendar/MiniViewPage.h"
#include "organiser/EventsPage.h"
#include "platform/HomeClock.h"
#include "ui/components/fxLabel.h"

#include <QLabel>
#include <QTabWidget>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using TLine = TAstronomyPage::TLine;

QString ClockText(int hour, int minute, bool use24Hour) {
  QString text;
  ClockTimeText(hour, minute, use24Hour ? 1 : 0, text);
  return text;
}

double HoursOf(int hour, int minute) {
  return hour + minute / 60.0;
}

// An apsis that no search can reach any more is not looked for again until the
// next forced refresh.
constexpr double kNeverPassed = std::numeric_limits<double>::max();

constexpr double kKmPerAU = 149600000.0;
constexpr double kMilesPerKm = 0.6214;

} // namespace

double TForm1::SunDistanceWithinMinute(double MinuteStart, double Moment) {
  TSunDistanceMinute &m = SunDistanceMinute;
  if (m.Start != MinuteStart) {
    m.Start = MinuteStart;
    m.AtStart = double(SunDistanceAU(MinuteStart));
    m.AtEnd = double(SunDistanceAU(MinuteStart + 1.0 / 1440.0));
  }
  // Over a minute the distance is a straight line to far below the texts' last
  // decimal.
  return m.AtStart + (m.AtEnd - m.AtStart) * (Moment - MinuteStart) * 1440.0;
}

void TForm1::ShowJulianDateLine(const QString &text) {
  Astronomy().ShowLine(TLine::JulianDate, text);
}

namespace {
// The home clock's whole offset from UTC in hours now, summer time included, as
// the library takes it in place of a summer-time flag.
double HomeZoneHoursNow() {
  return HomeNow().offsetFromUtc() / 3600.0;
}

// Today's events of a body (0 the Moon, 1 the Sun) on the home's clock, each
// with its instant: the clock's own change days, not the rule's.
THomeRiseSet TodayOnHomeClock(const TAstroEntries &lib, int body, TAstroHome today,
                              const THomeLocation &home, int day, int month, int year) {
  today.DstStartDay = home.ClockDstStartDay;
  today.DstEndDay = home.ClockDstEndDay;
  int ukFlag = home.HomeUkFlag;
  return HomeRiseAndSetWithInstants(lib, body, today, ukFlag, CalJan1Weekday(year), day, month,
                                    year);
}

// The Sun's and the Moon's places at an event of a day's answer (the slot of
// its shown answer: 0 the first event, 1 the transit, 2 the second), taken at
// the event's instant in universal time, never from the home's clock read back.
// None for a slot without an event that day.
std::optional<TNowTimesResult> PlacesAtEvent(const TAstroEntries &lib, const THomeRiseSet &answer,
                                             int slot, double latitude, double longitudeWest) {
  const QDateTime &at = answer.Instants[size_t(slot)];
  if (!at.isValid())
    return std::nullopt;
  const QDate date = at.date();
  const double jd = lib.GregToJul(date.month(), date.year(),
                                  date.day() + at.time().msecsSinceStartOfDay() / 86400000.0);
  return lib.NowTimes(false, 1, jd, latitude, longitudeWest, 0);
}
} // namespace

// ----------------------------------------------------------- A to C

void TForm1::RealTimeSunMoonStepsAToC() {
  if (!Tick.EachMinute)
    return;
  const THomeLocation &home = HomeLocation;
  const TLibraryAstroEntries lib(AstroLibHandle());
  TRealTimeSun &sun = RealTimeSun;

  // Daylight saving today by the clock's window, and the spring flag.
  {
    int hour = 12, day = TodayDay, month = TodayMonth, year = TodayYear;
    bool dayChanged = false;
    ApplyDaylightSavingHour(home.ClockDstStartDay, home.ClockDstEndDay, home.DaylightType, hour,
                            day, month, year, dayChanged);
    sun.DstToday = hour != 12;
    sun.DstStartsToday = sun.DstEndsToday = false;
    if (sun.DstToday) {
      const int doy = CalDayOfYear(TodayDay, TodayMonth, TodayYear);
      sun.DstStartsToday = doy == home.ClockDstStartDay;
      if (!sun.DstStartsToday)
        sun.DstEndsToday = doy == home.ClockDstEndDay;
    }
    const int ukFlag = sun.DstStartsToday && home.HomeTimeZone == 0 && home.HomeLatitude > 49 &&
                               home.HomeLatitude < 62
                           ? 1
                           : 0;
    Home().Update([ukFlag](THomeLocation &h) { h.HomeUkFlag = ukFlag; });
  }

  // The Sun today, on the home's clock (on a change day each event at its own
  // instant).
  const THomeRiseSet sunDay =
      TodayOnHomeClock(lib, 1, AstroHome(), home, TodayDay, TodayMonth, TodayYear);
  const TRiseSetResult &r = sunDay.Shown;
  sun.TakeEvents(r);

  const bool showingToday =
      ShownYear == TodayYear && ShownMonth == TodayMonth && ShownDay == TodayDay;
  const bool noRiseOrSet = r.Status == 1 || r.Status == 2;
  if (noRiseOrSet) {
    // A4.
    SunriseFraction = r.Above ? 1.0 : 0.0;
    SunsetFraction = r.Above ? 0.0 : 1.0;
    Astronomy().ShowLine(TLine::SunRiseSet, SunConstantLongText(r.Above));
    Calendar().ShowSunRiseSetLine(SunConstantLongText(r.Above));
    MiniView().SetSunLine(SunConstantShortText(r.Above));
    // The day view's sun line describes the shown date: today's state goes there
    // only while today is shown.
    if (showingToday)
      Calendar().ShowSunLine(SunConstantShortText(r.Above));
  } else {
    // A5, A6.
    const QString rise = ClockText(r.RiseHour, r.RiseMinute, Settings().Use24HourClock());
    const QString transit = ClockText(r.TransitHour, r.TransitMinute, Settings().Use24HourClock());
    const QString set = ClockText(r.SetHour, r.SetMinute, Settings().Use24HourClock());
    SunriseFraction = HoursOf(r.RiseHour, r.RiseMinute) / 24.0;
    SunsetFraction = HoursOf(r.SetHour, r.SetMinute) / 24.0;
    if (showingToday && SolarEventCountdown) {
      // The countdown counts real time: each event is put on the clock in force
      // now, so a change of the clock between now and the event does not enter.
      const QDate today(TodayYear, TodayMonth, TodayDay);
      const QDateTime now = HomeNow();
      const auto onClockNow = [&](int hour, int minute) -> THourMinute {
        const QTime moved = OnClockInForceAt(today, QTime(hour, minute), now);
        return moved.isValid() ? THourMinute{moved.hour(), moved.minute()}
                               : THourMinute{hour, minute};
      };
      Calendar().ShowSunLine(SolarCountdownText(
          onClockNow(r.RiseHour, r.RiseMinute), onClockNow(r.TransitHour, r.TransitMinute),
          onClockNow(r.SetHour, r.SetMinute), {Tick.Hour, Tick.Minute}, rise, transit, set));
    }
    const QString line = SunRiseTransitSetText(rise, transit, set, r.Text);
    Calendar().ShowSunRiseSetLine(line);
    Astronomy().ShowLine(TLine::SunRiseSet, line);
    if (CalendarMode == 0)
      MiniView().SetSunLine(QStringLiteral("Rise: ") + rise + QStringLiteral(", Transit: ") +
                            transit + QStringLiteral(", Set: ") + set);
  }

  // B and C: the day length and the twilight, renewed on a forced refresh (B's
  // results are read by C alone).
  if (!ForceRefresh)
    return;
  QString lengthText;
  const TDayLength length =
      DayLengthText(r.Status, TwilightKind, home.HomeLatitude, sun.Declination, sun.RiseHourAngle,
                    Tick.UtcJD, lengthText);

  // C1, C2.
  std::optional<double> transitAltitude;
  if (!noRiseOrSet && r.TransitHour != LunarNoEventHour)
    if (const auto places = PlacesAtEvent(lib, sunDay, 1, home.HomeLatitude, home.HomeLongitude))
      transitAltitude = places->D[3];
  Astronomy().ShowLine(TLine::SunTransit, SunTransitAltitudeText(transitAltitude) +
                                              EquationOfTimeText(length.EquationOfTime));
  // C3.
  Astronomy().ShowLine(TLine::SunRiseSetAzimuths,
                       SunRiseSetAzimuthText(noRiseOrSet, sun.RiseAzimuth, sun.SetAzimuth));
  // C4.
  // Each end on the home's clock at its own instant.
  const TTwilightTimes twilight = TwilightTimesOnHomeClock(
      QDate(TodayYear, TodayMonth, TodayDay), sunDay.Instants[0], sunDay.Instants[2],
      HoursOf(r.RiseHour, r.RiseMinute), HoursOf(r.SetHour, r.SetMinute), length.TwilightLength,
      Settings().Use24HourClock());
  if (!twilight.None) {
    TwilightStartFraction = twilight.StartValid ? twilight.StartFraction : 0.0;
    TwilightEndFraction = twilight.EndValid ? twilight.EndFraction : 1.0;
  }
  Astronomy().ShowLine(TLine::Twilight, TwilightStartEndText(twilight, TwilightKind, lengthText));
}

// ----------------------------------------------------------- D to F

void TForm1::RealTimeSunMoonStepsDToF() {
  if (!Tick.EachMinute)
    return;
  const THomeLocation &home = HomeLocation;
  const TLibraryAstroEntries lib(AstroLibHandle());

  // Both bodies now and about 68 seconds later: rising or setting.
  {
    const TNowTimesResult now = lib.NowTimes(false, 3, Tick.NowJD, home.HomeLatitude,
                                             home.HomeLongitude, HomeZoneHoursNow());
    const TNowTimesResult later = lib.NowTimes(false, 3, Tick.NowJD + 0.000783, home.HomeLatitude,
                                               home.HomeLongitude, HomeZoneHoursNow());
    TRealTimeSky &sky = RealTimeSky;
    sky.SunAltitude = now.D[3];
    sky.SunAzimuth = now.D[4];
    sky.MoonAltitude = now.D[5];
    sky.MoonAzimuth = now.D[6];
    sky.MoonLitPercent = now.D[7];
    sky.MoonTilt = TiltBelow360(now.D[8]);
    sky.SunUp = later.D[3] > now.D[3];
    sky.MoonUp = later.D[5] > now.D[5];
    Calendar().MoonPhasePanel().ShowSunPlace(AzimuthCompassText(sky.SunAzimuth),
                                             AltitudeTrendText(sky.SunAltitude, sky.SunUp));
    Astronomy().ShowLine(TLine::SunPosition, SkyPositionText(QStringLiteral("Sun"), sky.SunAzimuth,
                                                             sky.SunAltitude, sky.SunUp));
  }

  // The Moon's rise and set today, with its azimuths at both events; the
  // transit altitude (in the third run) needs its transit.
  if (ForceRefresh) {
    const TMoonTexts moon =
        MoonRiseSetText(Tick.Weekday, TodayDay, TodayMonth, TodayYear, Settings().Use24HourClock());
    Astronomy().ShowLine(TLine::MoonRiseSet, moon.Short);
    // Today's events as the Moon's line shows them, each azimuth at its event's
    // instant.
    const THomeRiseSet moonDay =
        TodayOnHomeClock(lib, 0, AstroHome(), home, TodayDay, TodayMonth, TodayYear);
    const auto atEvent = [&](int slot) {
      return PlacesAtEvent(lib, moonDay, slot, home.HomeLatitude, home.HomeLongitude);
    };
    const auto azimuthAt = [&](int slot) -> std::optional<double> {
      if (const auto places = atEvent(slot))
        return places->D[6];
      return std::nullopt;
    };
    Astronomy().ShowLine(TLine::MoonRiseSetAzimuths,
                         MoonRiseSetAzimuthText(moonDay.Shown.Status, azimuthAt(0), azimuthAt(2)));

    // The Moon's altitude at today's transit.
    std::optional<double> transitAltitude;
    if (moon.Normal)
      if (const auto places = atEvent(1))
        transitAltitude = places->D[5];
    MoonTransitAltitudeLine = MoonTransitAltitudeText(transitAltitude);
  }

  // The Astronomy page's clock and the Planets page's present moment.
  Astronomy().ShowLine(TLine::Date, Tick.MinuteNowText);
  const TDateTime now =
      EncodeDateTime(TodayYear, TodayMonth, TodayDay, Tick.Hour, Tick.Minute, Tick.Second);
  TPlanetsPage &planets = Planets();
  const bool planetsFollowClock = planets.FollowsClock();
  // The present reaches the planets as the tick's instant, to the whole second:
  // a reading of the hour the clock repeats would name two moments.
  const QDateTime utcReading = DateTimeToQDateTime(Tick.UtcNow + 0.5 / 86400.0);
  const QTime utcTime = utcReading.time();
  const QDateTime instant(utcReading.date(),
                          QTime(utcTime.hour(), utcTime.minute(), utcTime.second()), Qt::UTC);
  if ((ForceRefresh || planetsFollowClock) && planets.SetMomentQuietly(instant))
    AfterFirstFrame({PlanetsPage}, [this] { Planets().DisplayPlanetsClick(); });
  if (planetsFollowClock)
    planets.ShowMomentLine(
        FormatDateTime(QStringLiteral("dddd, d mmmm yyyy"), now) + QStringLiteral(" at ") +
        FormatDateTime(Settings().Use24HourClock() ? QStringLiteral("hh:nn")
                                                   : QStringLiteral("h:nn am/pm"),
                       now));
  if (const std::optional<QString> caption = Astronomy().HomeCaption())
    planets.ShowHomeCaption(*caption);
}

// ----------------------------------------------------------- G to N

void TForm1::RealTimeSunMoonStepsGToN() {
  const THomeLocation &home = HomeLocation;
  const TDaylightWindow &dst = ShownYearDaylight; // the shown year's
  const int page = PageControl1 ? PageControl1->currentIndex() : -1;
  const bool distancesShown = page == AstronomyPage || page == CalendarPage;
  const TDateTime minuteStart =
      EncodeDateTime(TodayYear, TodayMonth, TodayDay, Tick.Hour, Tick.Minute, 0);
  const TDateTime now = minuteStart + Tick.Second / 86400.0;
  // The distances are those of the instant: universal time, whatever the home's
  // clock reads.
  const TDateTime nowUt = Tick.UtcNow;
  const TDateTime minuteStartUt = nowUt - Tick.Second / 86400.0;
  const auto sunText = [this](double au) {
    return FormatAstroDistance(SunDistanceInUnit(au, Settings().DistanceUnit()),
                               Settings().DistanceUnit());
  };
  const auto moonText = [this](double km) {
    return FormatDistanceWithUnit(MoonDistanceInUnit(km, Settings().DistanceUnit()),
                                  Settings().DistanceUnit());
  };

  if (!Tick.EachMinute) {
    // Between minutes the real-time line follows the clock while it is shown.
    if (RealTimeAstronomy && distancesShown)
      Calendar().ShowHomeLine(
          RealTimeDistanceText(Tick.UtcJD, sunText(SunDistanceWithinMinute(minuteStartUt, nowUt)),
                               moonText(double(MoonDistanceKm(nowUt)))));
    return;
  }
  const TLibraryAstroEntries lib(AstroLibHandle());
  const TRealTimeSky &sky = RealTimeSky;

  // The Moon's place (found above with the Sun's).
  const TNowTimesResult ahead =
      lib.NowTimes(false, 3, Tick.NowJD + (home.HomeLatitude >= 0 ? 0.09 : 0.01), home.HomeLatitude,
                   home.HomeLongitude, HomeZoneHoursNow());
  const double pictureTilt = TiltBelow360(ahead.D[8]);
  Calendar().MoonPhasePanel().ShowMoonPlace(AzimuthCompassText(sky.MoonAzimuth),
                                            AltitudeTrendText(sky.MoonAltitude, sky.MoonUp));
  Astronomy().ShowLine(TLine::MoonPosition, SkyPositionText(QStringLiteral("Moon"), sky.MoonAzimuth,
                                                            sky.MoonAltitude, sky.MoonUp));
  if (ShownYear == TodayYear && ShownMonth == TodayMonth && ShownDay == TodayDay &&
      CalendarMode == 0)
    MiniView().SetMoonLine(
        MiniViewPositionText(sky.SunAzimuth, sky.SunAltitude, sky.MoonAzimuth, sky.MoonAltitude));
  // Waxing or waning, the lit part and its tilt, the picture every
  // fifth minute.
  Astronomy().ShowLine(TLine::MoonIllumination, IlluminationText(sky.MoonLitPercent, sky.MoonTilt));
  Calendar().MoonPhasePanel().ShowMoonIllumination(FixedText(sky.MoonLitPercent, 3, 2) +
                                                   QStringLiteral("%"));
  if (ForceRefresh || Tick.Minute % 5 == 0)
    UpdateMoonImage(MoonWaxingAt(Tick.NowJD) ? 1 : 0, sky.MoonLitPercent, pictureTilt);

  // The Moon's altitude at transit, found with its rise and set above.
  if (ForceRefresh)
    Astronomy().ShowLine(TLine::MoonTransit, MoonTransitAltitudeLine);

  // Distances.
  if (ForceRefresh || distancesShown) {
    const QString sun = sunText(SunDistanceWithinMinute(minuteStartUt, nowUt)),
                  moon = moonText(double(MoonDistanceKm(nowUt)));
    Astronomy().ShowLine(TLine::SunDistance, QStringLiteral("Sun's Distance to Earth: ") + sun);
    Calendar().ShowHomeLine(RealTimeAstronomy ? RealTimeDistanceText(Tick.UtcJD, sun, moon)
                                              : home.HomeLocationText);
    Astronomy().ShowLine(TLine::MoonDistance, QStringLiteral("Moon's Distance to Earth: ") + moon);
  }

  // The coming perihelion, aphelion, perigee and apogee, found again when one
  // of them has passed. Only the Astronomy page shows them: the start finds them
  // after the window's first frame unless that page is on show.
  if (ForceRefresh)
    NextPerihelionTime = NextAphelionTime = NextPerigeeTime = NextApogeeTime = now;
  if (ForceRefresh || now > NextPerihelionTime || now > NextAphelionTime || now > NextPerigeeTime ||
      now > NextApogeeTime)
    AfterFirstFrame({AstronomyPage}, [this, now] { ShowComingApsides(now); });

  // The coming solar eclipse.
  const TDateTime today = EncodeDate(TodayYear, TodayMonth, TodayDay);
  const auto eclipseLine = [&](bool solar) -> const QString & {
    TKeptEclipseLine &kept = KeptEclipseLines[solar ? 0 : 1];
    if (!kept.Valid || kept.Today != today || kept.Zone != home.HomeTimeZone ||
        kept.DstStartDay != dst.StartDay || kept.DstEndDay != dst.EndDay ||
        kept.DaylightType != home.DaylightType || kept.Use24Hour != Settings().Use24HourClock())
      kept = {true,
              today,
              home.HomeTimeZone,
              dst.StartDay,
              dst.EndDay,
              home.DaylightType,
              Settings().Use24HourClock(),
              EclipseText(solar,
                          FindComingEclipse(
                              solar, today, &HomeClockTimeAt,
                              [](TDateTime &t, bool isSolar) { return NextEclipse(t, isSolar); }),
                          Settings().Use24HourClock())};
    return kept.Text;
  };
  Astronomy().ShowLine(TLine::SolarEclipse, eclipseLine(true));

  // Week, days gone and left, star sign.
  const QString count =
      WeekAndDayCountText(TodayDay, TodayMonth, TodayYear, Settings().WeekStartsSunday());
  Astronomy().ShowLine(TLine::DayCount, count);
  Calendar().ShowDayCountLine(count);
  Events().ShowDayCount(count);
  Moon().ShowDayCountLine(count);

  // The Moon's age and phases.
  Astronomy().ShowLine(
      TLine::MoonAge,
      MoonAgeText(NextMoonPhaseDates(TodayDay, TodayMonth, TodayYear, Tick.Hour, Tick.Minute)));
  const TNextPhase next =
      NextMoonPhasesText(0, TodayDay, TodayMonth, TodayYear, Tick.Hour, Tick.Minute);
  Astronomy().ShowLine(TLine::CurrentPhase, QStringLiteral("Current Phase: ") + next.QuarterName);
  Astronomy().ShowLine(TLine::NextPhaseBanner, next.Text);
  Moon().ShowNextPhaseBanner(next.Text);

  // The coming lunar eclipse.
  Astronomy().ShowLine(TLine::LunarEclipse, eclipseLine(false));
}

void TForm1::ShowComingApsides(TDateTime now) {
  const auto sunText = [this](double au) {
    return FormatAstroDistance(SunDistanceInUnit(au, Settings().DistanceUnit()),
                               Settings().DistanceUnit());
  };
  const auto moonText = [this](double km) {
    return FormatDistanceWithUnit(MoonDistanceInUnit(km, Settings().DistanceUnit()),
                                  Settings().DistanceUnit());
  };
  const auto sunMiles = [](TDateTime t) {
    return double(SunDistanceAU(t)) * kKmPerAU * kMilesPerKm;
  };
  const auto moonKm = [](TDateTime t) { return double(MoonDistanceKm(t)); };
  struct TApsis {
    const char *Name;
    std::optional<TDateTime> (*Predict)(TDateTime);
    bool Greatest, OfSun;
    double &Stored;
    TLine Line;
  };
  const TApsis apsides[4] = {
      {"Perihelion", &NextPerihelion, false, true, NextPerihelionTime, TLine::Perihelion},
      {"Aphelion", &NextAphelion, true, true, NextAphelionTime, TLine::Aphelion},
      {"Perigee", &NextPerigee, false, false, NextPerigeeTime, TLine::Perigee},
      {"Apogee", &NextApogee, true, false, NextApogeeTime, TLine::Apogee}};
  // The searches and the distances run in universal time; the texts and the
  // moments kept for the next search show the home's clock in force at each.
  const TDateTime nowUt = now - HomeZoneHoursNow() / 24.0;
  for (std::size_t i = 0; i < 4; ++i) {
    const TApsis &a = apsides[i];
    TApsisSearch &search = ApsisSearches[i];
    const std::optional<TDateTime> predicted = a.Predict(nowUt);
    std::optional<TDateTime> found;
    if (predicted && *predicted == search.Predicted) {
      found = search.Found;
    } else if (predicted) {
      found = a.OfSun ? RefineApsis(sunMiles, *predicted, a.Greatest)
                      : RefineApsis(moonKm, *predicted, a.Greatest);
      search = {*predicted, *found,
                a.OfSun ? double(SunDistanceAU(*found)) : double(MoonDistanceKm(*found))};
    }
    // On the clock in force at the moment itself.
    if (found)
      found = HomeClockTimeAt(*found);
    a.Stored = found ? *found : kNeverPassed;
    const QString distance = !found    ? QString()
                             : a.OfSun ? sunText(search.Distance)
                                       : moonText(search.Distance);
    Astronomy().ShowLine(a.Line, ApsisText(QString::fromLatin1(a.Name), found,
                                           Settings().Use24HourClock(), distance));
  }
}
