// Times of a day's events on the real main window, on the days a clock changes
// and in the hours a clock runs off its standard time: the favourites' panels
// and the Compare Locations window, and the home's moon line. Each time shown
// is checked against the project's own rise-and-set routine asked in standard
// time, the event's instant read on the zone database's clock.
#include "timer/TimerFixture.h"

#include "app/AstroLibrary.h"
#include "astronomy/AstroTexts.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/MoonPhaseTexts.h"
#include "astronomy/RealTimeTexts.h"
#include "astronomy/SunMoonTexts.h"
#include "astronomy/moon.h"
#include "calendar/CalendarArithmetic.h"
#include "calendar/CalendarPage.h"
#include "calendar/DateTime.h"
#include "organiser/ActiveEvents.h"
#include "platform/HomeClock.h"
#include "support/AstroLibraryLoad.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "worldtime/CompareLocations.h"
#include "worldtime/LocationRecord.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

using namespace CalendarControls;

namespace {

// "hh:mm" texts of a label, in order, as minutes after midnight.
std::vector<int> MinutesIn(const QString &text) {
  std::vector<int> minutes;
  static const QRegularExpression time(QStringLiteral("(\\d\\d):(\\d\\d)"));
  for (auto m = time.globalMatch(text); m.hasNext();) {
    const QRegularExpressionMatch t = m.next();
    minutes.push_back(t.captured(1).toInt() * 60 + t.captured(2).toInt());
  }
  return minutes;
}

// The minutes after `label` ("Set: 23:02"), or nullopt for "N/A" or no label.
std::optional<int> MinutesAfter(const QString &text, const QString &label) {
  const QRegularExpressionMatch m =
      QRegularExpression(QRegularExpression::escape(label) + QStringLiteral("(\\d\\d):(\\d\\d)"))
          .match(text);
  if (!m.hasMatch())
    return std::nullopt;
  return m.captured(1).toInt() * 60 + m.captured(2).toInt();
}

// A moment on a zone's clock, in minutes after that date's midnight.
int ClockMinutes(const QDateTime &utc, const QTimeZone &zone, const QDate &date) {
  const QDateTime wall = utc.toTimeZone(zone);
  return int(date.daysTo(wall.date())) * 1440 + wall.time().hour() * 60 + wall.time().minute();
}

class EventsOnTheirClockTest : public TimerTest {
protected:
  static void SetUpTestSuite() { ASSERT_TRUE(AstroLibraryLoaded()); }

  // The window made at `utc` on a PC in `pcZone`, with the shipped favourites
  // and London as home.
  void CreateOnPc(const char *pcZone, const QDateTime &utc) {
    PcZone.Set(pcZone);
    Form.reset();
    CreateAt(utc.toLocalTime());
    Form->LoadLocations();
  }

  // Picks an entry of one of the Location page's lists, as the user does.
  void Choose(const char *name, const QString &text) { ChooseOnLocationPage(*Form, name, text); }

  // A Casablanca home, made as the user makes it: chosen on the Location page,
  // stored as a favourite and used.
  void CasablancaHome() {
    int list = 0;
    while (list < RegionListCount && !LocationListFile(list).contains("Africa"))
      ++list;
    Choose("ContinentCombo", LocationListCaption(list));
    Choose("CityCombo", QStringLiteral("Casablanca"));
    Form->FavouriteTable.ReplaceSlot = FavouriteCount;
    Form->MemoriseButtonClick();
    Form->UseButtonClick();
    ASSERT_EQ(Form->HomeLocation.HomeRecord[LocationLine::City], "Casablanca");
  }

  // The favourite of that city, 0 when there is none.
  int FavouriteOf(const QString &city) const {
    for (int n = 1; n <= FavouriteCount; ++n)
      if (Form->FavouriteTable.Entry(n).City == city)
        return n;
    return 0;
  }
};

// The library's question for a body's day (0 the Moon, 1 the Sun) at a place,
// in the standard time `zoneHours` east, with no summer time.
TRiseSetQuery StandardTimeQuery(int body, const QDate &date, double latitude, double longitudeWest,
                                double zoneHours) {
  TRiseSetQuery q;
  q.Body = body;
  q.Day = date.day();
  q.Month = date.month();
  q.Year = date.year();
  q.Latitude = latitude;
  q.Longitude = longitudeWest;
  q.Zone = zoneHours;
  q.DaylightType = 2;
  return q;
}

// The Sun's day at a place by the project's routine: asked in the place's
// standard time, each event's instant on the zone's clock, in minutes after the
// date's midnight there, with the twilight's ends.
struct TSunOnClock {
  int Rise = 0, Transit = 0, Set = 0, TwilightStart = 0, TwilightEnd = 0;
};
TSunOnClock SunOnClock(const QDate &date, double latitude, double longitudeWest,
                       double standardHours, const QTimeZone &zone, int twilightKind) {
  const TLibraryAstroEntries lib(AstroLibHandle());
  const TRiseSetResult r =
      lib.RiseAndSet(StandardTimeQuery(1, date, latitude, longitudeWest, standardHours));
  EXPECT_EQ(r.Status, 0);
  const qint64 standard = std::llround(standardHours * 3600);
  const auto instant = [&](int hour, int minute) {
    return QDateTime(date, QTime(hour, minute), Qt::UTC).addSecs(-standard);
  };
  QString unused;
  const double length =
      DayLengthText(r.Status, twilightKind, latitude, r.D[2], r.D[3], 0, unused).TwilightLength;
  const QDateTime rise = instant(r.RiseHour, r.RiseMinute);
  const QDateTime set = instant(r.SetHour, r.SetMinute);
  const qint64 twilight = std::llround(length * 3600);
  return {ClockMinutes(rise, zone, date),
          ClockMinutes(instant(r.TransitHour, r.TransitMinute), zone, date),
          ClockMinutes(set, zone, date), ClockMinutes(rise.addSecs(-twilight), zone, date),
          ClockMinutes(set.addSecs(twilight), zone, date)};
}

// At 00:40 before each change of the table (the hour the home's clock repeats, on
// its first pass, in autumn), on the home's PC and on a UTC PC: the home's panel
// of the Compare Locations window, its twilight and the day and night colours of
// its tiles read each event on the clock in force at its instant, not an hour
// off until the clock changes; so does the compared favourite's column (Paris
// changes with London).
TEST_F(EventsOnTheirClockTest, CompareLocationsOnTheDaysTheClocksChange) {
  struct TCase {
    const char *City, *Zone;
    QDateTime At;
    const char *Compared, *ComparedZone;
  } const cases[] = {
      {"London", "Europe/London", QDateTime(QDate(2027, 3, 28), QTime(0, 40), Qt::UTC), "Paris",
       "Europe/Paris"},
      {"London", "Europe/London", QDateTime(QDate(2026, 10, 25), QTime(0, 40), Qt::UTC), "Paris",
       "Europe/Paris"},
      {"New York", "America/New_York", QDateTime(QDate(2027, 3, 14), QTime(5, 40), Qt::UTC),
       "London", "Europe/London"},
      {"Sydney", "Australia/Sydney", QDateTime(QDate(2027, 4, 3), QTime(13, 40), Qt::UTC), "Tokyo",
       "Asia/Tokyo"},
      {"Sydney", "Australia/Sydney", QDateTime(QDate(2026, 10, 3), QTime(14, 40), Qt::UTC), "Tokyo",
       "Asia/Tokyo"},
  };
  for (const TCase &c : cases) {
    const QTimeZone zone(c.Zone);
    ASSERT_TRUE(zone.isValid()) << c.Zone;
    for (const char *pcZone : {c.Zone, "UTC"}) {
      QString pc = QString::fromLatin1(pcZone);
      SCOPED_TRACE(std::string(c.City) + " at " + c.At.toString(Qt::ISODate).toStdString() +
                   " on a PC in " + pcZone);
      CreateOnPc(pcZone, c.At);
      const int home = FavouriteOf(QString::fromUtf8(c.City));
      ASSERT_GT(home, 0);
      Form->FavouriteMenuClick(home);
      ASSERT_EQ(Form->HomeLocation.HomeRecord[LocationLine::City], c.City);
      ASSERT_EQ(Form->HomeFavouriteIndex, home);
      TickAt(c.At.toLocalTime());
      const int compared = FavouriteOf(QString::fromUtf8(c.Compared));
      ASSERT_GT(compared, 0);
      Form->CompareFavourite(compared);
      ASSERT_NE(Form->Form4, nullptr);
      const TForm4 &window = *Form->Form4;
      const QDate date = c.At.toTimeZone(zone).date();
      ASSERT_EQ(HomeToday(), date);
      // Still before the change: the clock reads the offset it is leaving.
      ASSERT_NE(zone.offsetFromUtc(c.At), zone.offsetFromUtc(c.At.addDays(1)));

      struct TPanel {
        int Favourite;
        const QLabel *Sun, *Twilight;
        const char *Zone;
      } const panels[] = {{home, window.Label8, window.Label63, c.Zone},
                          {compared, window.Label11, window.Label64, c.ComparedZone}};
      for (const TPanel &p : panels) {
        const TFavouriteEntry &entry = Form->FavouriteTable.Entry(p.Favourite);
        SCOPED_TRACE(entry.City.toStdString() + ": " + p.Sun->text().toStdString() + " | " +
                     p.Twilight->text().toStdString());
        const QTimeZone placeZone(p.Zone);
        const TSunOnClock want = SunOnClock(date, entry.Latitude, entry.Longitude, entry.ZoneOffset,
                                            placeZone, Form->TwilightKind);
        const std::vector<int> sun = MinutesIn(p.Sun->text());
        ASSERT_EQ(sun.size(), 3u);
        EXPECT_EQ(sun[0], want.Rise);
        EXPECT_EQ(sun[1], want.Transit);
        EXPECT_EQ(sun[2], want.Set);
        const std::vector<int> twilight = MinutesIn(p.Twilight->text());
        ASSERT_EQ(twilight.size(), 2u);
        EXPECT_NEAR(twilight[0], want.TwilightStart, 1);
        EXPECT_NEAR(twilight[1], want.TwilightEnd, 1);
        // The tiles' day and night colours come from the same day.
        const auto &f = Form->LocationSunFractions;
        EXPECT_NEAR(f.Sunrise[p.Favourite] * 1440, want.Rise, 0.5);
        EXPECT_NEAR(f.Sunset[p.Favourite] * 1440, want.Set, 0.5);
        EXPECT_NEAR(f.TwilightStart[p.Favourite] * 1440, want.TwilightStart, 1.5);
        EXPECT_NEAR(f.TwilightEnd[p.Favourite] * 1440, want.TwilightEnd, 1.5);
      }
      const QString shots = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
      if (!shots.isEmpty())
        Form->Form4->grab().save(shots + "/compare-" + QString::fromUtf8(c.City).remove(' ') +
                                 c.At.toString("-yyyy-MM-dd-") + pc.remove('/') + ".png");
    }
  }
}

// The Moon's rise, transit and set of a date by the project's routine: asked in
// universal time over that date and the days either side, the first of each
// kind the zone's clock shows on the date, in minutes after its midnight.
struct TMoonOnClock {
  std::optional<int> Rise, Transit, Set;
};
TMoonOnClock MoonOnClock(const QDate &date, double latitude, double longitudeWest,
                         const QTimeZone &zone) {
  const TLibraryAstroEntries lib(AstroLibHandle());
  TMoonOnClock day;
  for (int days = -1; days <= 1; ++days) {
    const QDate asked = date.addDays(days);
    const TRiseSetResult r =
        lib.RiseAndSet(StandardTimeQuery(0, asked, latitude, longitudeWest, 0));
    const bool setFirst = r.Status == 2 || r.Status == 4;
    const auto take = [&](std::optional<int> &slot, int hour, int minute) {
      if (slot || hour < 0 || hour > 23)
        return;
      const QDateTime utc(asked, QTime(hour, minute), Qt::UTC);
      if (utc.toTimeZone(zone).date() == date)
        slot = ClockMinutes(utc, zone, date);
    };
    take(setFirst ? day.Set : day.Rise, r.RiseHour, r.RiseMinute);
    take(day.Transit, r.TransitHour, r.TransitMinute);
    take(setFirst ? day.Rise : day.Set, r.SetHour, r.SetMinute);
  }
  return day;
}

// A Casablanca home in Ramadan, when its clock runs an hour below its zone line,
// on a Casablanca PC and on a UTC PC: a moonset in the last hour of 12 March 2027
// is shown on that date at the time its clock reads, not as "N/A" there and an
// hour late on the next date; the same for the rises of late February.
TEST_F(EventsOnTheirClockTest, MoonEventsOfAMoroccanHomeInRamadanOnTheirOwnDate) {
  const QTimeZone casablanca("Africa/Casablanca");
  ASSERT_TRUE(casablanca.isValid());
  const QDate days[] = {QDate(2027, 3, 12), QDate(2027, 3, 13), QDate(2027, 2, 25),
                        QDate(2027, 2, 26)};
  for (const char *pc : {"Africa/Casablanca", "UTC"}) {
    SCOPED_TRACE(pc);
    const QDateTime noon(QDate(2027, 3, 1), QTime(12, 0), Qt::UTC);
    CreateOnPc(pc, noon);
    ASSERT_NO_FATAL_FAILURE(CasablancaHome());
    TickAt(noon.toLocalTime());
    // Ramadan's hour: the clock at UTC, below its zone line of +1.
    ASSERT_EQ(casablanca.offsetFromUtc(QDateTime(days[0], QTime(22, 0), Qt::UTC)), 0);
    const double latitude = Form->HomeLocation.HomeLatitude;
    const double longitude = Form->HomeLocation.HomeLongitude;
    bool lastHourSeen = false;
    for (const QDate &date : days) {
      const TMoonTexts moon =
          Form->MoonRiseSetText(date.dayOfWeek() - 1, date.day(), date.month(), date.year(), true);
      SCOPED_TRACE(date.toString(Qt::ISODate).toStdString() + ": " + moon.Medium.toStdString());
      const TMoonOnClock want = MoonOnClock(date, latitude, longitude, casablanca);
      EXPECT_EQ(MinutesAfter(moon.Medium, "Rise: "), want.Rise);
      EXPECT_EQ(MinutesAfter(moon.Medium, "Set: "), want.Set);
      for (const std::optional<int> &event : {want.Rise, want.Set})
        if (event && *event >= 23 * 60)
          lastHourSeen = true;
    }
    // The table holds an event of a day's last hour, which the fault put off.
    EXPECT_TRUE(lastHourSeen);
  }
}

// The coming perigee and apogee of a Casablanca home in Ramadan, on its PC and on
// a UTC PC: each moment on the clock in force then (an hour below its zone line),
// not by a yearly window of the shown year.
TEST_F(EventsOnTheirClockTest, ApsidesOfAMoroccanHomeInRamadanOnItsClock) {
  const QTimeZone casablanca("Africa/Casablanca");
  const QDateTime now(QDate(2027, 2, 10), QTime(12, 0), Qt::UTC);
  for (const char *pc : {"Africa/Casablanca", "UTC"}) {
    SCOPED_TRACE(pc);
    CreateOnPc(pc, now);
    ASSERT_NO_FATAL_FAILURE(CasablancaHome());
    Form->ForceRefresh = true;
    TickAt(now.toLocalTime());
    const TDateTime nowUt = QDateTimeToDateTime(QDateTime(now.date(), now.time()));
    const auto moonKm = [](TDateTime t) { return double(MoonDistanceKm(t)); };
    struct TApsis {
      const char *Label, *Head;
      std::optional<TDateTime> (*Predict)(TDateTime);
      bool Greatest;
    } const apsides[] = {{"AstroLabel528", "Next Perigee: ", &NextPerigee, false},
                         {"AstroLabel641", "Next Apogee: ", &NextApogee, true}};
    for (const TApsis &a : apsides) {
      const std::optional<TDateTime> predicted = a.Predict(nowUt);
      ASSERT_TRUE(predicted);
      const TDateTime found = RefineApsis(moonKm, *predicted, a.Greatest);
      const QDateTime utc(DateTimeToQDate(found), DateTimeToQTime(found), Qt::UTC);
      // Within Ramadan's hour: the clock at UTC.
      ASSERT_EQ(casablanca.offsetFromUtc(utc), 0) << utc.toString(Qt::ISODate).toStdString();
      const QDateTime wall = utc.toTimeZone(casablanca);
      const QString line = PageControl<QLabel>(*Form, TForm1::AstronomyPage, a.Label)->text();
      const QString want = QString::fromLatin1(a.Head) +
                           QLocale::c().toString(wall, "ddd, d MMMM yyyy 'at' HH:mm, ");
      EXPECT_TRUE(line.startsWith(want)) << line.toStdString() << " against " << want.toStdString();
    }
  }
}

// The season lines of the shown year as the Events page holds them: name to
// "day/month h:mm", each the date and the clock time in its name.
std::map<std::string, std::string> SeasonLines(const TForm1 &form) {
  std::map<std::string, std::string> lines;
  for (int r = 1; r <= std::min(form.ActiveEvents.ActiveCount, kMaxActiveEvents); ++r) {
    const TActiveEventRecord &record = form.ActiveEvents.Records[r];
    static const QRegularExpression season(QStringLiteral("^(\\w+ Begins) \\((\\d+:\\d\\d)\\)$"));
    const QRegularExpressionMatch m = season.match(record.Name);
    if (m.hasMatch())
      lines[m.captured(1).toStdString()] = QStringLiteral("%1/%2 %3")
                                               .arg(record.Day)
                                               .arg(record.Month)
                                               .arg(m.captured(2))
                                               .toStdString();
  }
  return lines;
}

// The four seasons of a year by the astronomy library asked in universal time,
// each moment on the zone's clock, named for a home north or south.
std::map<std::string, std::string> SeasonsOnClock(int year, const QTimeZone &zone, bool south) {
  static const char *const north[4] = {"Spring Begins", "Summer Begins", "Autumn Begins",
                                       "Winter Begins"};
  static const char *const southern[4] = {"Autumn Begins", "Winter Begins", "Spring Begins",
                                          "Summer Begins"};
  const TLibraryAstroEntries lib(AstroLibHandle());
  std::map<std::string, std::string> lines;
  for (int s = 0; s < 4; ++s) {
    const TEquinoxResult r = lib.FirstEquinox(year, s, CalJan1Weekday(year), 0, 2);
    EXPECT_GE(r.Day, 1);
    const QDateTime wall =
        QDateTime(QDate(year, 3 + 3 * s, r.Day), QTime(r.Hour, r.Minute), Qt::UTC).toTimeZone(zone);
    lines[south ? southern[s] : north[s]] = QStringLiteral("%1/%2 %3:%4")
                                                .arg(wall.date().day())
                                                .arg(wall.date().month())
                                                .arg(wall.time().hour())
                                                .arg(wall.time().minute(), 2, 10, QLatin1Char('0'))
                                                .toStdString();
  }
  return lines;
}

// The Events page's equinoxes and solstices read each moment on the home's clock
// at that instant: a Casablanca home whose March equinox of 2026 falls in
// Ramadan (its clock an hour below its zone line), on its PC and on a UTC PC,
// and a user's Lord Howe Island home on its PC, whose summer time is half an
// hour, not the rule's hour.
TEST_F(EventsOnTheirClockTest, SeasonMomentsOnTheHomesClock) {
  struct TCase {
    const char *Home, *Pc, *Zone;
    QDateTime At;
    int Year;
  } const cases[] = {
      // First, while the shipped favourites stand as they are.
      {"Lord Howe Island", "Australia/Lord_Howe", "Australia/Lord_Howe",
       QDateTime(QDate(2027, 1, 10), QTime(2, 0), Qt::UTC), 2027},
      {"Casablanca", "Africa/Casablanca", "Africa/Casablanca",
       QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC), 2026},
      {"Casablanca", "UTC", "Africa/Casablanca",
       QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC), 2026},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Home) + " on a PC in " + c.Pc);
    const QTimeZone zone(c.Zone);
    ASSERT_TRUE(zone.isValid());
    if (QByteArray(c.Home) == "Casablanca") {
      CreateOnPc(c.Pc, c.At);
      ASSERT_NO_FATAL_FAILURE(CasablancaHome());
    } else {
      PcZone.Set(c.Pc);
      Form.reset();
      ASSERT_NO_FATAL_FAILURE(PutLordHoweForMoscow());
      SetKey("Data/SCHEMES.INI", "Location",
             "Location Code: ", QString::number(kMoscowFavourite - 1));
      SetKey("Data/SCHEMES.INI", "Location", "Mem Location: ", QString::number(kMoscowFavourite));
      CreateAt(c.At.toLocalTime());
      ASSERT_EQ(Form->HomeLocation.HomeRecord[LocationLine::City], c.Home);
    }
    TickAt(c.At.toLocalTime());
    ASSERT_EQ(Form->EventsShownDate().year(), c.Year);
    Form->ReadEvents(true);
    const std::map<std::string, std::string> want =
        SeasonsOnClock(c.Year, zone, Form->HomeLocation.HomeLatitude < 0);
    EXPECT_EQ(SeasonLines(*Form), want);
  }
  // The table holds a moment the fault moved: the equinox in Ramadan's hour and
  // the Lord Howe equinox in its summer.
  ASSERT_EQ(QTimeZone("Africa/Casablanca")
                .offsetFromUtc(QDateTime(QDate(2026, 3, 20), QTime(15, 0), Qt::UTC)),
            0);
  ASSERT_EQ(QTimeZone("Australia/Lord_Howe")
                .offsetFromUtc(QDateTime(QDate(2027, 3, 20), QTime(20, 0), Qt::UTC)),
            11 * 3600);
}

// The Moon's age counts from the last new moon to the present instant, whatever
// the home's clock reads: a Casablanca home in Ramadan (an hour below its zone
// line) and in its summer, and London in summer time, on their PCs and on a UTC
// PC; the new moon by the project's own routine.
TEST_F(EventsOnTheirClockTest, TheMoonsAgeFromThePresentInstant) {
  struct TCase {
    bool Casablanca;
    const char *Pc;
    QDateTime At;
  } const cases[] = {
      {true, "Africa/Casablanca", QDateTime(QDate(2027, 3, 1), QTime(12, 0), Qt::UTC)},
      {true, "UTC", QDateTime(QDate(2027, 3, 1), QTime(12, 0), Qt::UTC)},
      {true, "Africa/Casablanca", QDateTime(QDate(2027, 7, 1), QTime(12, 0), Qt::UTC)},
      {false, "Europe/London", QDateTime(QDate(2027, 7, 1), QTime(12, 0), Qt::UTC)},
      {false, "UTC", QDateTime(QDate(2027, 7, 1), QTime(12, 0), Qt::UTC)},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Casablanca ? "Casablanca" : "London") + " on a PC in " + c.Pc +
                 " at " + c.At.toString(Qt::ISODate).toStdString());
    CreateOnPc(c.Pc, c.At);
    if (c.Casablanca) {
      ASSERT_NO_FATAL_FAILURE(CasablancaHome());
    }
    TickAt(c.At.toLocalTime());
    const QDate today = HomeToday();
    const TMoonAge age =
        Form->NextMoonPhaseDates(today.day(), today.month(), today.year(), HomeNow().time().hour(),
                                 HomeNow().time().minute());
    const TDateTime now = QDateTimeToDateTime(QDateTime(c.At.date(), c.At.time()));
    const std::optional<TDateTime> newMoon = LastNewMoon(now);
    ASSERT_TRUE(newMoon);
    const double wantMinutes = (now - *newMoon) * 1440.0;
    EXPECT_NEAR((age.Days * 24 + age.Hours) * 60 + age.Minutes, wantMinutes, 3);
  }
}

// A day clicked on the Mini-View shows the Sun's rise, transit and set on the
// home's clock at each instant, as the Moon's line beside it does: London in
// summer time, on its PC and on a UTC PC, and Casablanca in Ramadan.
TEST_F(EventsOnTheirClockTest, MiniViewSunLineOnTheHomesClock) {
  struct TCase {
    bool Casablanca;
    const char *Pc, *Zone;
    QDate Day;
  } const cases[] = {
      {false, "Europe/London", "Europe/London", QDate(2027, 7, 1)},
      {false, "UTC", "Europe/London", QDate(2027, 7, 1)},
      {true, "Africa/Casablanca", "Africa/Casablanca", QDate(2027, 2, 20)},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Zone) + " on a PC in " + c.Pc);
    const QDateTime at(QDate(2027, 1, 10), QTime(12, 0), Qt::UTC);
    CreateOnPc(c.Pc, at);
    if (c.Casablanca) {
      ASSERT_NO_FATAL_FAILURE(CasablancaHome());
    }
    TickAt(at.toLocalTime());
    Form->MiniViewMonth = c.Day.month();
    Form->MiniViewYear = c.Day.year();
    Form->JulianSunAstronomy(c.Day.day());
    const QString line = PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label448")->text();
    SCOPED_TRACE(line.toStdString());
    const TSunOnClock want =
        SunOnClock(c.Day, Form->HomeLocation.HomeLatitude, Form->HomeLocation.HomeLongitude,
                   Form->HomeLocation.HomeTimeZone, QTimeZone(c.Zone), 0);
    const std::vector<int> sun = MinutesIn(line);
    ASSERT_EQ(sun.size(), 3u);
    EXPECT_EQ(sun[0], want.Rise);
    EXPECT_EQ(sun[1], want.Transit);
    EXPECT_EQ(sun[2], want.Set);
  }
}

} // namespace
