// The real-time sun and moon texts of the main timer's tick on the real main
// window, through the built astronomy library, on a fixed clock at the shipped
// home (London). Reference times are published almanac values and the
// reference tables of tests/data/, to the minute or two.
#include "calendar/CalendarPage.h"
#include "timer/TimerFixture.h"

#include "app/AstroLibrary.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/RealTimeTexts.h"
#include "astronomy/moon.h"
#include "platform/HomeClock.h"
#include "platform/KeyState.h"
#include "support/CalendarPageControls.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "worldtime/LocationRecord.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimeZone>

#include <cmath>
#include <initializer_list>

using namespace CalendarControls;
using namespace EventsControls;

namespace {

QDateTime On(const QDate &date, int h, int m, int s = 0) {
  return QDateTime(date, QTime(h, m, s));
}

// Minutes of the first "hh:mm" after `after` in `text`; -1 when there is none.
int MinutesAfter(const QString &text, const QString &after) {
  const int at = text.indexOf(after);
  if (at < 0)
    return -1;
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("(\\d\\d):(\\d\\d)")).match(text, at + after.size());
  return m.hasMatch() ? m.captured(1).toInt() * 60 + m.captured(2).toInt() : -1;
}

// The first number of a text, with its thousands separators taken out.
double NumberIn(const QString &text) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("-?[\\d,]+(\\.\\d+)?")).match(text);
  return m.hasMatch() ? m.captured(0).remove(QLatin1Char(',')).toDouble() : std::nan("");
}

bool Matches(const QString &text, const char *pattern) {
  return QRegularExpression(QString::fromUtf8(pattern)).match(text).hasMatch();
}

// An apsis line as the Astronomy page shows it: its head up to the time, and
// the time on the home's clock in minutes after midnight, give or take the
// tolerance; the distance follows.
struct TApsis {
  QLabel *Label;
  const char *Head;
  int Minutes, Tolerance;
};

void ExpectApsides(std::initializer_list<TApsis> apsides) {
  for (const TApsis &a : apsides) {
    const QString text = a.Label->text();
    ASSERT_TRUE(text.startsWith(QString::fromLatin1(a.Head))) << text.toStdString();
    EXPECT_NEAR(MinutesAfter(text, " at "), a.Minutes, a.Tolerance) << text.toStdString();
    EXPECT_TRUE(text.contains(", Distance: ")) << text.toStdString();
  }
}

class RealTimeTest : public TimerTest {
protected:
  // A line of the Astronomy page, by its name on the page.
  QLabel *AstroLine(const char *name) const {
    return PageControl<QLabel>(*Form, TForm1::AstronomyPage, name);
  }
  // The window at that moment with the shipped home (London) read and today on
  // show, as the start-up leaves it; distances in miles.
  void CreateHomeAt(const QDateTime &when) {
    CreateAt(when);
    Form->LoadLocations();
    Form->Settings().SetDistanceUnit(0);
    DateTimePicker1(*Form)->setDate(when.date());
    Form->DateTimePicker1Change();
  }

  // A home of our own, with no summer time unless said.
  void Home(double latitude, double longitudeWest, double zone, int daylightType = 2) {
    THomeLocation home = Form->HomeLocation;
    home.HomeLatitude = latitude;
    home.HomeLongitude = longitudeWest;
    home.HomeTimeZone = zone;
    home.DaylightType = daylightType;
    Form->Home().Set(home);
  }

  // A tick with ForceRefresh set, as the creation, a jump or new options leave it.
  void ForcedTickAt(const QDateTime &when) {
    Form->ForceRefresh = true;
    TickAt(when);
  }

  qint64 MoonPicture() const { return Image1(*Form)->pixmap().cacheKey(); }

  // Picks an entry of one of the Location page's lists, as the user does.
  void Choose(const char *name, const QString &text) { ChooseOnLocationPage(*Form, name, text); }
  static int AfricaList() {
    int list = 0;
    while (list < RegionListCount && !LocationListFile(list).contains("Africa"))
      ++list;
    return list;
  }
};

const QDate kSaturday(2024, 3, 2);

} // namespace

// Today's sun, moon, distances, apsides, eclipses and count at London on
// 2 March 2024 at 10:00 (the standard almanac method: sunrise 06:42, sunset
// 17:43, civil twilight 06:09 to 18:16, equation of time -12.0 min, the Sun
// 31.6 degrees high at transit).
TEST_F(RealTimeTest, TheMinuteOfAForcedRefreshFillsEveryLine) {
  CreateHomeAt(On(kSaturday, 10, 0));
  ASSERT_NEAR(Form->HomeLocation.HomeLatitude, 51.5, 0.1) << "the shipped home is London";
  ForcedTickAt(On(kSaturday, 10, 0));

  const QString sun = AstroLine("AstroLabel6")->text();
  EXPECT_TRUE(Matches(sun, "^Sunrise: \\d\\d:\\d\\d, Transit: 12:1\\d .*, Sunset: \\d\\d:\\d\\d$"))
      << sun.toStdString();
  EXPECT_NEAR(MinutesAfter(sun, "Sunrise: "), 6 * 60 + 42, 2) << sun.toStdString();
  EXPECT_NEAR(MinutesAfter(sun, "Sunset: "), 17 * 60 + 43, 2) << sun.toStdString();
  EXPECT_EQ(Label493(*Form)->text(), sun);
  EXPECT_TRUE(Matches(PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label448")->text(),
                      "^Rise: 06:4\\d, Transit: 12:1\\d, Set: 17:4\\d$"))
      << PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label448")->text().toStdString();
  EXPECT_NEAR(Form->SunriseFraction * 24 * 60, 6 * 60 + 42, 2);
  EXPECT_NEAR(Form->SunsetFraction * 24 * 60, 17 * 60 + 43, 2);
  EXPECT_NEAR(Form->TwilightStartFraction * 24 * 60, 6 * 60 + 9, 2);
  EXPECT_NEAR(Form->TwilightEndFraction * 24 * 60, 18 * 60 + 16, 2);

  // The Sun at transit and the equation of time.
  const QString transit = AstroLine("AstroLabel8")->text();
  EXPECT_TRUE(Matches(transit, "^Sun's Altitude at Transit: 31\\.\\d° \\(180\\.0°\\), Time Eq: "
                               "-1[12] mins \\d+ secs?$"))
      << transit.toStdString();
  EXPECT_TRUE(Matches(AstroLine("AstroLabel10")->text(),
                      "^Azimuth at rise: 10\\d\\.\\d° E, Azimuth at set: 2[56]\\d\\.\\d° W$"))
      << AstroLine("AstroLabel10")->text().toStdString();
  const QString twilight = AstroLine("AstroLabel11")->text();
  EXPECT_TRUE(Matches(twilight, "^Twilight Start: 06:[01]\\d, Civil Twilight: \\(0h 3\\dm\\), "
                                "Twilight End: 18:1\\d$"))
      << twilight.toStdString();

  // The Sun climbs in the south-east in the morning; the Moon's lines.
  EXPECT_TRUE(Matches(AstroLine("AstroLabel23")->text(),
                      "^Sun's Azimuth: 1[34]\\d\\.\\d° SE, Sun's Altitude: 2\\d\\.\\d° \\(Up\\)$"))
      << AstroLine("AstroLabel23")->text().toStdString();
  EXPECT_TRUE(Matches(SAzText(*Form)->text(), "^1[34]\\d\\.\\d° SE$"));
  EXPECT_TRUE(Matches(SaltText(*Form)->text(), "^2\\d\\.\\d° Up$"));
  EXPECT_TRUE(Matches(AstroLine("AstroLabel9")->text(),
                      "^Moon's Azimuth: +\\d+\\.\\d° [NESW]+, Moon's Altitude: -?\\d+\\.\\d° "
                      "\\((Up|Down)\\)$"))
      << AstroLine("AstroLabel9")->text().toStdString();
  EXPECT_TRUE(AstroLine("AstroLabel9")->text().contains(MAzText(*Form)->text()));
  // Four days before the last quarter: about two thirds lit.
  EXPECT_NEAR(NumberIn(Label517(*Form)->text()), 68, 6) << Label517(*Form)->text().toStdString();
  EXPECT_TRUE(Label517(*Form)->text().endsWith("%"));
  EXPECT_TRUE(AstroLine("AstroLabel16")
                  ->text()
                  .startsWith("Moon's Illuminated Fraction: " + Label517(*Form)->text() +
                              ", Moon's Angle Of Tilt: "));
  EXPECT_FALSE(AstroLine("AstroLabel12")->text().isEmpty());
  EXPECT_TRUE(AstroLine("AstroLabel13")->text().startsWith("Azimuth at "));
  EXPECT_TRUE(Matches(AstroLine("AstroLabel18")->text(),
                      "^(Moon's Altitude at Transit: +\\d+\\.\\d° \\(180\\.0°\\)|Altitude at "
                      "Transit: N/A)$"));
  // Shown date is today: the Mini-View's line of both bodies.
  EXPECT_TRUE(Matches(PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label446")->text(),
                      "^Az: .*°, Alt: .*°, MAz: .*°, MAlt: .*°$"))
      << PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label446")->text().toStdString();

  // Distances in miles.
  EXPECT_TRUE(Matches(AstroLine("AstroLabel7")->text(),
                      "^Sun's Distance to Earth: 92,\\d\\d\\d,\\d\\d\\d\\.\\d\\d miles$"))
      << AstroLine("AstroLabel7")->text().toStdString();
  EXPECT_TRUE(AstroLine("AstroLabel565")->text().startsWith("Moon's Distance to Earth: "));

  // Apsides (tests/data/astronomy: perigee 10 March 07:13, apogee 23 March 15:57,
  // aphelion 5 July 05:07, perihelion 4 January 2025 13:29, all UT), on the home's
  // clock: the aphelion in summer time. The Moon's distance is flat near its
  // extremes, so the lunar theory's small errors move the minute found by up to
  // about half an hour.
  ExpectApsides({
      {AstroLine("AstroLabel528"), "Next Perigee: Sun, 10 March 2024 at ", 7 * 60 + 13, 30},
      {AstroLine("AstroLabel641"), "Next Apogee: Sat, 23 March 2024 at ", 15 * 60 + 57, 30},
      {AstroLine("AstroLabel643"), "Next Aphelion: Fri, 5 July 2024 at ", 6 * 60 + 7, 10},
      {AstroLine("AstroLabel642"), "Next Perihelion: Sat, 4 January 2025 at ", 13 * 60 + 29, 10},
  });

  // The total solar eclipse of 8 April 2024 (18:17 UT, in summer time at home)
  // and the penumbral lunar eclipse of 25 March 2024 (07:13 UT).
  const QString solar = AstroLine("SolarEclipseLabel")->text();
  EXPECT_TRUE(solar.startsWith("Total Solar Eclipse: Monday, 8 April 2024 at "))
      << solar.toStdString();
  EXPECT_NEAR(MinutesAfter(solar, " at "), 19 * 60 + 17, 5) << solar.toStdString();
  EXPECT_TRUE(solar.endsWith(" (37 days)")) << solar.toStdString();
  const QString lunar = AstroLine("LunarEclipseLabel")->text();
  EXPECT_TRUE(lunar.startsWith("Penumbral Lunar Eclipse: Monday, 25 March 2024 at "))
      << lunar.toStdString();
  EXPECT_NEAR(MinutesAfter(lunar, " at "), 7 * 60 + 13, 10) << lunar.toStdString();
  EXPECT_TRUE(lunar.endsWith(" (23 days)")) << lunar.toStdString();

  // Today's count on its four pages, the Moon's age and phases, the clocks.
  const QString count = "Week: 9, Days Gone: 62, Days Left: 304; Star Sign: Pisces";
  for (QLabel *label : {AstroLine("AstroLabel20"), Label490(*Form), EventLabel194(*Form),
                        PageControl<QLabel>(*Form, TForm1::MoonPage, "MoonLabel197")})
    EXPECT_EQ(label->text(), count) << label->objectName().toStdString();
  // New moon of 9 February 2024 at 22:59 UT.
  EXPECT_TRUE(
      Matches(AstroLine("AstroLabel644")->text(), "^Age of Moon: 21 days 11 hours [01] mins? $"))
      << AstroLine("AstroLabel644")->text().toStdString();
  EXPECT_TRUE(AstroLine("AstroLabel17")->text().startsWith("Current Phase: "));
  EXPECT_TRUE(AstroLine("VtAstroLabel22")->text().startsWith("Next Phase - Last Quarter"))
      << AstroLine("VtAstroLabel22")->text().toStdString();
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::MoonPage, "VtMoonLabel198")->text(),
            AstroLine("VtAstroLabel22")->text());
  EXPECT_EQ(AstroLine("AstroLabel4")->text(), "Saturday, 2 March 2024 at 10:00");
  EXPECT_EQ(AstroLine("AstroLabel5")->text(), "Julian Date: 2460371.916667");
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::PlanetsPage, "Label12")->text(),
            "Saturday, 2 March 2024 at 10:00");
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::PlanetsPage, "Label11")->text(),
            AstroLine("AstroLabel319")->text());
  EXPECT_EQ(PageControl<QDateEdit>(*Form, TForm1::PlanetsPage, "DateTimePicker6")->date(),
            kSaturday);
}

// The apsides of a home nine hours east of Greenwich read on its own clock, as its
// phase and eclipse lines do: the same moments as above, nine hours later.
TEST_F(RealTimeTest, ApsidesAreShownOnTheHomesClock) {
  CreateHomeAt(On(kSaturday, 10, 0));
  Home(35.7, -139.7, 9);
  ForcedTickAt(On(kSaturday, 10, 0));
  ExpectApsides({
      {AstroLine("AstroLabel528"), "Next Perigee: Sun, 10 March 2024 at ", 16 * 60 + 13, 30},
      {AstroLine("AstroLabel641"), "Next Apogee: Sun, 24 March 2024 at ", 0 * 60 + 57, 30},
      {AstroLine("AstroLabel643"), "Next Aphelion: Fri, 5 July 2024 at ", 14 * 60 + 7, 10},
      {AstroLine("AstroLabel642"), "Next Perihelion: Sat, 4 January 2025 at ", 22 * 60 + 29, 10},
  });
}

// The light and heavy parts on their cadences: ordinary seconds write nothing of
// these texts, the minute renews the positions, only a forced refresh renews the
// twilight and the Moon's rise and set, and the apsides wait until one passes.
TEST_F(RealTimeTest, StepsRunOnTheirCadences) {
  CreateHomeAt(On(kSaturday, 10, 0));
  ForcedTickAt(On(kSaturday, 10, 0, 30));
  QLabel *minutely[] = {AstroLine("AstroLabel23"),      AstroLine("AstroLabel9"),
                        AstroLine("AstroLabel6"),       AstroLine("AstroLabel20"),
                        AstroLine("SolarEclipseLabel"), AstroLine("AstroLabel644"),
                        AstroLine("AstroLabel7")};
  QLabel *forcedOnly[] = {AstroLine("AstroLabel8"),  AstroLine("AstroLabel10"),
                          AstroLine("AstroLabel11"), AstroLine("AstroLabel12"),
                          AstroLine("AstroLabel13"), AstroLine("AstroLabel18")};
  QLabel *apsides[] = {AstroLine("AstroLabel642"), AstroLine("AstroLabel643"),
                       AstroLine("AstroLabel528"), AstroLine("AstroLabel641")};
  const auto mark = [](QLabel *label) { label->setText(QStringLiteral("-")); };
  for (QLabel *l : minutely)
    mark(l);
  for (QLabel *l : forcedOnly)
    mark(l);
  for (QLabel *l : apsides)
    mark(l);

  TickAt(10, 0, 31);
  for (QLabel *l : minutely)
    EXPECT_EQ(l->text(), "-") << l->objectName().toStdString();

  TickAt(10, 1, 0);
  for (QLabel *l : minutely)
    EXPECT_NE(l->text(), "-") << l->objectName().toStdString();
  for (QLabel *l : forcedOnly)
    EXPECT_EQ(l->text(), "-") << l->objectName().toStdString();
  for (QLabel *l : apsides)
    EXPECT_EQ(l->text(), "-") << l->objectName().toStdString();

  // A perigee that has passed has all four found again at the next minute.
  Form->NextPerigeeTime = QDateTimeToDateTime(On(kSaturday, 10, 1, 30));
  TickAt(10, 1, 59);
  EXPECT_EQ(AstroLine("AstroLabel528")->text(), "-");
  TickAt(10, 2, 0);
  for (QLabel *l : apsides)
    EXPECT_TRUE(l->text().startsWith("Next ")) << l->objectName().toStdString();
  EXPECT_GT(Form->NextPerigeeTime, QDateTimeToDateTime(On(QDate(2024, 3, 10), 0, 0)));

  ForcedTickAt(On(kSaturday, 10, 2, 10));
  for (QLabel *l : forcedOnly)
    EXPECT_NE(l->text(), "-") << l->objectName().toStdString();
}

// The real-time line of the Calendar page follows every second while it is on
// show and real-time astronomy is on; on another page it waits for the minute.
TEST_F(RealTimeTest, RealTimeDistanceLineEverySecondOnlyWhileShown) {
  CreateHomeAt(On(kSaturday, 10, 0));
  Form->RealTimeAstronomy = true;
  Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);
  ForcedTickAt(On(kSaturday, 10, 0, 10));
  const QString first = Label492(*Form)->text();
  EXPECT_TRUE(Matches(first, "^JD: 2460371\\.91678\\d, Sun: 92,.* miles, Moon: .* miles$"))
      << first.toStdString();
  TickAt(10, 0, 11);
  EXPECT_NE(Label492(*Form)->text(), first);

  Form->PageControl1->setCurrentIndex(TForm1::EventsPage);
  const QString held = Label492(*Form)->text();
  TickAt(10, 0, 12);
  EXPECT_EQ(Label492(*Form)->text(), held);

  Form->RealTimeAstronomy = false;
  ForcedTickAt(On(kSaturday, 10, 0, 13));
  EXPECT_EQ(Label492(*Form)->text(), Form->HomeLocation.HomeLocationText);
}

// The moon picture is drawn again at minutes 0, 5, 10, ... and on a forced
// refresh, not at the other minutes.
TEST_F(RealTimeTest, MoonPictureEveryFifthMinuteAndOnAForcedRefresh) {
  CreateHomeAt(On(kSaturday, 10, 3, 50));
  ForcedTickAt(On(kSaturday, 10, 3, 50));
  qint64 picture = MoonPicture();
  struct Step {
    int minute, second;
    bool redrawn;
  } steps[] = {{3, 59, false}, {4, 0, false},  {4, 59, false}, {5, 0, true},
               {5, 1, false},  {5, 59, false}, {6, 0, false}};
  for (const Step &s : steps) {
    TickAt(10, s.minute, s.second);
    EXPECT_EQ(MoonPicture() != picture, s.redrawn) << s.minute << ":" << s.second;
    picture = MoonPicture();
  }
  ForcedTickAt(On(kSaturday, 10, 6, 20));
  EXPECT_NE(MoonPicture(), picture);
}

// A Casablanca home in Ramadan, when its clock runs an hour below its zone line,
// and in summer, on a PC in its zone and on a UTC PC: sunrise and sunset are
// the library's instants on the clock the zone database gives the place.
TEST_F(RealTimeTest, SunTimesOfAHomeOnItsZonesClock) {
  const QTimeZone casablanca("Africa/Casablanca");
  ASSERT_TRUE(casablanca.isValid());
  for (const char *pcZone : {"Africa/Casablanca", "UTC"})
    for (const QDate &day : {QDate(2027, 3, 1), QDate(2027, 7, 1)}) {
      SCOPED_TRACE(std::string(pcZone) + " " + day.toString(Qt::ISODate).toStdString());
      PcZone.Set(pcZone);
      Form.reset();
      const QDateTime noon = QDateTime(day, QTime(12, 0), Qt::UTC).toLocalTime();
      CreateHomeAt(noon);
      Choose("ContinentCombo", LocationListCaption(AfricaList()));
      Choose("CityCombo", QStringLiteral("Casablanca"));
      // A favourite first, in the place of one that is not the home, then the home.
      Form->FavouriteTable.ReplaceSlot = FavouriteCount;
      Form->MemoriseButtonClick();
      Form->UseButtonClick();
      ASSERT_EQ(Form->HomeLocation.HomeRecord[LocationLine::City], "Casablanca");
      DateTimePicker1(*Form)->setDate(day);
      Form->DateTimePicker1Change();
      ForcedTickAt(noon);
      const THomeLocation &home = Form->HomeLocation;
      const TLibraryAstroEntries lib(AstroLibHandle());
      TRiseSetQuery q;
      q.Body = 1;
      q.Weekday = day.dayOfWeek() - 1;
      q.Day = day.day();
      q.Month = day.month();
      q.Year = day.year();
      q.Latitude = home.HomeLatitude;
      q.Longitude = home.HomeLongitude;
      q.DaylightType = 2;
      const TRiseSetResult sun = lib.RiseAndSet(q);
      ASSERT_EQ(sun.Status, 0);
      const auto onItsClock = [&](int hour, int minute) {
        return QDateTime(day, QTime(hour, minute), Qt::UTC)
            .toTimeZone(casablanca)
            .toString("HH:mm");
      };
      const QString sunLine = AstroLine("AstroLabel6")->text();
      EXPECT_TRUE(sunLine.contains("Sunrise: " + onItsClock(sun.RiseHour, sun.RiseMinute)))
          << sunLine.toStdString() << " against "
          << onItsClock(sun.RiseHour, sun.RiseMinute).toStdString();
      EXPECT_TRUE(sunLine.contains("Sunset: " + onItsClock(sun.SetHour, sun.SetMinute)))
          << sunLine.toStdString() << " against "
          << onItsClock(sun.SetHour, sun.SetMinute).toStdString();
    }
}

// On the days London's clock changes, on a London PC and on a UTC PC: each rise
// and set of the Sun and the Moon is shown on the clock in force at its instant,
// and the azimuth at it and the Moon's altitude at its transit are the
// ephemeris's at that instant (the library asked in universal time).
TEST_F(RealTimeTest, AzimuthsAtRiseAndSetOnTheDaysTheClockChanges) {
  const QTimeZone london("Europe/London");
  ASSERT_TRUE(london.isValid());
  for (const char *pcZone : {"Europe/London", "UTC"})
    for (const QDate &day : {QDate(2027, 3, 28), QDate(2026, 10, 25), QDate(2027, 10, 31)}) {
      SCOPED_TRACE(std::string(pcZone) + " " + day.toString(Qt::ISODate).toStdString());
      PcZone.Set(pcZone);
      Form.reset();
      CreateHomeAt(QDateTime(day, QTime(12, 0), Qt::UTC).toLocalTime());
      ForcedTickAt(QDateTime(day, QTime(12, 0), Qt::UTC).toLocalTime());
      const THomeLocation &home = Form->HomeLocation;
      ASSERT_NEAR(home.HomeLatitude, 51.5, 0.1) << "the shipped home is London";
      const TLibraryAstroEntries lib(AstroLibHandle());
      // The day's events in universal time, and each one's instant.
      const auto eventsInUt = [&](int body) {
        TRiseSetQuery q;
        q.Body = body;
        q.Weekday = day.dayOfWeek() - 1;
        q.Day = day.day();
        q.Month = day.month();
        q.Year = day.year();
        q.Latitude = home.HomeLatitude;
        q.Longitude = home.HomeLongitude;
        q.DaylightType = 2;
        return lib.RiseAndSet(q);
      };
      const auto instant = [&](int hour, int minute) {
        return QDateTime(day, QTime(hour, minute), Qt::UTC);
      };
      const auto placesAt = [&](const QDateTime &utc) {
        const double jd = lib.GregToJul(day.month(), day.year(),
                                        day.day() + utc.time().msecsSinceStartOfDay() / 86400000.0);
        return lib.NowTimes(false, 1, jd, home.HomeLatitude, home.HomeLongitude, 0);
      };
      const auto onLondonClock = [&](const QDateTime &utc) {
        return utc.toTimeZone(london).toString("HH:mm");
      };
      const auto azimuthIn = [](const QString &text, const QString &after) {
        const int at = text.indexOf(after);
        return at < 0 ? std::nan("") : NumberIn(text.mid(at + after.size()));
      };

      // The Sun.
      const TRiseSetResult sun = eventsInUt(1);
      ASSERT_EQ(sun.Status, 0);
      const QString sunLine = AstroLine("AstroLabel6")->text();
      const QDateTime sunrise = instant(sun.RiseHour, sun.RiseMinute);
      const QDateTime sunset = instant(sun.SetHour, sun.SetMinute);
      EXPECT_TRUE(sunLine.contains("Sunrise: " + onLondonClock(sunrise))) << sunLine.toStdString();
      EXPECT_TRUE(sunLine.contains("Sunset: " + onLondonClock(sunset))) << sunLine.toStdString();
      const QString sunAzimuths = AstroLine("AstroLabel10")->text();
      EXPECT_NEAR(azimuthIn(sunAzimuths, "at rise: "), placesAt(sunrise).D[4], 0.25)
          << sunAzimuths.toStdString();
      EXPECT_NEAR(azimuthIn(sunAzimuths, "at set: "), placesAt(sunset).D[4], 0.25)
          << sunAzimuths.toStdString();

      // The Moon: its rise and set where it has them, and its transit.
      const TRiseSetResult moon = eventsInUt(0);
      const QString moonLine = AstroLine("AstroLabel12")->text();
      const QString moonAzimuths = AstroLine("AstroLabel13")->text();
      const bool setFirst = moon.Status == 2 || moon.Status == 4;
      const struct {
        const char *Event;
        int Hour, Minute;
      } moonEvents[] = {{setFirst ? "set" : "rise", moon.RiseHour, moon.RiseMinute},
                        {setFirst ? "rise" : "set", moon.SetHour, moon.SetMinute}};
      int checked = 0;
      for (const auto &e : moonEvents) {
        if (e.Hour == LunarNoEventHour)
          continue;
        const QDateTime at = instant(e.Hour, e.Minute);
        SCOPED_TRACE(std::string("moon") + e.Event + " " + at.toString(Qt::ISODate).toStdString());
        EXPECT_TRUE(moonLine.contains(onLondonClock(at))) << moonLine.toStdString();
        EXPECT_NEAR(azimuthIn(moonAzimuths, QString("at ") + e.Event + ": "), placesAt(at).D[6],
                    0.15)
            << moonAzimuths.toStdString();
        ++checked;
      }
      EXPECT_GT(checked, 0);
      if (moon.TransitHour != LunarNoEventHour) {
        const QString transit = AstroLine("AstroLabel18")->text();
        if (!transit.contains("N/A")) {
          EXPECT_NEAR(NumberIn(transit),
                      placesAt(instant(moon.TransitHour, moon.TransitMinute)).D[5], 0.15)
              << transit.toStdString();
        }
      }
    }
}

// Tromso at midsummer and Longyearbyen at midwinter: no rise and no set.
TEST_F(RealTimeTest, PolarDayAndPolarNight) {
  struct Case {
    QDate date;
    double latitude, longitudeWest;
    bool above;
    double sunrise, sunset;
  } cases[] = {{QDate(2024, 6, 21), 69.6492, -18.9553, true, 1.0, 0.0},
               {QDate(2024, 12, 21), 78.2232, -15.6267, false, 0.0, 1.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.date.toString().toStdString());
    CreateHomeAt(On(c.date, 12, 0));
    Home(c.latitude, c.longitudeWest, 1);
    ForcedTickAt(On(c.date, 12, 0));
    const QString word = c.above ? "above" : "below";
    EXPECT_EQ(AstroLine("AstroLabel6")->text(), "The Sun is constantly " + word + " the horizon!");
    EXPECT_EQ(Label493(*Form)->text(), "The Sun is constantly " + word + " the horizon!");
    EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::QZOriginalPage, "Label448")->text(),
              "Sun constantly " + word + " the horizon!");
    EXPECT_EQ(Label487(*Form)->text(), "Sun constantly " + word + " the horizon!");
    EXPECT_EQ(Form->SunriseFraction, c.sunrise);
    EXPECT_EQ(Form->SunsetFraction, c.sunset);
    EXPECT_EQ(AstroLine("AstroLabel10")->text(), "Azimuth at rise: N/A, Azimuth at set: N/A");
    // No transit: the line holds the equation of time alone.
    EXPECT_TRUE(AstroLine("AstroLabel8")->text().startsWith(", Time Eq: "))
        << AstroLine("AstroLabel8")->text().toStdString();
    Form.reset();
  }

  // With another date on show the day view's sun line keeps the shown date's text.
  // The PC keeps the zone of the home this part gives itself (an hour east, no
  // summer time), so its clock is the home's throughout.
  PcZone.Set("Etc/GMT-1");
  CreateHomeAt(On(QDate(2024, 6, 21), 12, 0));
  Home(69.6492, -18.9553, 1);
  DateTimePicker1(*Form)->setDate(QDate(2024, 3, 1));
  Label487(*Form)->setText(QStringLiteral("the shown date's line"));
  TickAt(12, 1, 0);
  EXPECT_EQ(Label487(*Form)->text(), "the shown date's line");
  EXPECT_EQ(AstroLine("AstroLabel6")->text(), "The Sun is constantly above the horizon!");
}

// A clock two hours ahead of the Sun at 58 degrees north at midsummer: civil
// twilight ends after midnight; two hours behind, it starts before midnight.
TEST_F(RealTimeTest, TwilightBeyondTheDayIsNotAvailable) {
  const QDate midsummer(2024, 6, 21);
  CreateHomeAt(On(midsummer, 12, 0));
  Form->TwilightStartFraction = Form->TwilightEndFraction = 0.5;
  Home(58, 0, 2);
  ForcedTickAt(On(midsummer, 12, 0));
  EXPECT_TRUE(
      Matches(AstroLine("AstroLabel11")->text(),
              "^Twilight Start: 03:\\d\\d, Civil Twilight: \\(1h \\d+m\\), Twilight End: N/A$"))
      << AstroLine("AstroLabel11")->text().toStdString();
  EXPECT_EQ(Form->TwilightEndFraction, 1.0);
  EXPECT_NEAR(Form->TwilightStartFraction * 24, 3.7, 0.2);

  Home(58, 0, -2);
  ForcedTickAt(On(midsummer, 12, 1));
  EXPECT_TRUE(AstroLine("AstroLabel11")->text().startsWith("Twilight Start: N/A, Civil Twilight: "))
      << AstroLine("AstroLabel11")->text().toStdString();
  EXPECT_EQ(Form->TwilightStartFraction, 0.0);
}

// The countdown on the day view's sun line while today is shown, before sunrise
// and after sunset (London, 2 March 2024: 06:44 and 17:46).
TEST_F(RealTimeTest, CountdownOnTheSunLine) {
  CreateHomeAt(On(kSaturday, 5, 0));
  Form->SolarEventCountdown = true;
  ForcedTickAt(On(kSaturday, 5, 0));
  const QString morning = Label487(*Form)->text();
  EXPECT_TRUE(Matches(morning, "^The sun will rise in 1 hr 4\\d mins time \\(06:4\\d\\)$"))
      << morning.toStdString();
  TickAt(12, 0, 0);
  EXPECT_TRUE(Matches(Label487(*Form)->text(),
                      "^The sun (is at Transit in 0 hrs 1\\d mins time \\(12:1\\d\\)|will set in)"))
      << Label487(*Form)->text().toStdString();
  TickAt(20, 0, 0);
  EXPECT_TRUE(Matches(Label487(*Form)->text(), "^The sun set 2 hrs 1\\d mins ago \\(17:4\\d\\)$"))
      << Label487(*Form)->text().toStdString();

  // Off, the tick leaves the line to the day view.
  Form->SolarEventCountdown = false;
  Label487(*Form)->setText(QStringLiteral("day view"));
  TickAt(20, 1, 0);
  EXPECT_EQ(Label487(*Form)->text(), "day view");
}

// The coming eclipse on its day and the day before (8 April 2024).
TEST_F(RealTimeTest, EclipseTodayAndTomorrow) {
  struct Case {
    QDate today;
    const char *ending;
  } cases[] = {{QDate(2024, 4, 8), " (Today)"}, {QDate(2024, 4, 7), " (1 day)"}};
  for (const Case &c : cases) {
    CreateHomeAt(On(c.today, 9, 0));
    ForcedTickAt(On(c.today, 9, 0));
    const QString text = AstroLine("SolarEclipseLabel")->text();
    EXPECT_TRUE(text.startsWith("Total Solar Eclipse: Monday, 8 April 2024 at "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.ending))) << text.toStdString();
    Form.reset();
  }
}

// The eclipse lines are kept while their inputs stay; across a day, a zone, a
// summer-time rule and a clock kind they read as found afresh.
TEST_F(RealTimeTest, KeptEclipseLinesFollowTheDayTheZoneAndTheClock) {
  CreateHomeAt(On(QDate(2024, 4, 7), 23, 58));
  struct TStep {
    const char *what;
    QDateTime at;
    double zone;
    int daylightType;
    bool use24Hour;
  };
  const TStep steps[] = {
      {"the day before", On(QDate(2024, 4, 7), 23, 59), 0, 0, true},
      {"the eclipse day", On(QDate(2024, 4, 8), 0, 0), 0, 0, true},
      {"a minute on", On(QDate(2024, 4, 8), 0, 1), 0, 0, true},
      {"home six hours west", On(QDate(2024, 4, 8), 0, 2), -6, 0, true},
      {"no summer time", On(QDate(2024, 4, 8), 0, 3), -6, 2, true},
      {"twelve-hour clock", On(QDate(2024, 4, 8), 0, 4), -6, 2, false},
      {"a lunar eclipse passed", On(QDate(2025, 3, 15), 0, 5), -6, 2, false},
  };
  for (const TStep &step : steps) {
    SCOPED_TRACE(step.what);
    THomeLocation home = Form->HomeLocation;
    home.HomeTimeZone = step.zone;
    home.DaylightType = step.daylightType;
    Form->Home().Set(home);
    Form->Settings().SetUse24HourClock(step.use24Hour);
    TickAt(step.at);
    // A home in another zone than the PC's has its own date at the PC's instant.
    const QDate homeDay = HomeTimeOf(step.at).date();
    const TDateTime today = EncodeDate(homeDay.year(), homeDay.month(), homeDay.day());
    for (const bool solar : {true, false}) {
      // Each eclipse on the home's clock in force at its moment.
      const QString expected = EclipseText(
          solar,
          FindComingEclipse(solar, today, &HomeClockTimeAt,
                            [](TDateTime &t, bool isSolar) { return NextEclipse(t, isSolar); }),
          step.use24Hour);
      EXPECT_EQ((solar ? AstroLine("SolarEclipseLabel") : AstroLine("LunarEclipseLabel"))
                    ->text()
                    .toStdString(),
                expected.toStdString());
    }
  }
}

// The distance unit chosen on the Options page: the Sun at about 23,500 Earth
// radii, the Moon at about 60.
TEST_F(RealTimeTest, DistancesInEarthRadii) {
  CreateHomeAt(On(kSaturday, 10, 0));
  Form->Settings().SetDistanceUnit(2);
  ForcedTickAt(On(kSaturday, 10, 0));
  const QString sun = AstroLine("AstroLabel7")->text();
  EXPECT_TRUE(sun.startsWith("Sun's Distance to Earth: 23")) << sun.toStdString();
  EXPECT_NEAR(NumberIn(sun), 23250, 50) << sun.toStdString(); // 0.9912 AU
  EXPECT_NEAR(NumberIn(AstroLine("AstroLabel565")->text()), 60, 5)
      << AstroLine("AstroLabel565")->text().toStdString();
}

// The day view's sun line for London on three dates against the reference
// tables (tests/data/lunar/riseset.tsv, standard time; summer time adds an hour).
TEST_F(RealTimeTest, DayViewSunLineAgainstTheReference) {
  CreateHomeAt(On(kSaturday, 10, 0));
  struct Case {
    QDate date;
    double riseSeconds, setSeconds;
    bool summerTime;
  } cases[] = {{QDate(2026, 7, 10), 14122.1, 72950.9, true},
               {QDate(1993, 12, 15), 28783.6, 57096.2, false},
               {QDate(2010, 9, 25), 21066.0, 64340.7, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
    DateTimePicker1(*Form)->setDate(c.date);
    Form->DateTimePicker1Change();
    const QString line = Label487(*Form)->text();
    ASSERT_TRUE(Matches(line, "^Rise: \\d\\d:\\d\\d, Set: \\d\\d:\\d\\d, Twilight: "))
        << line.toStdString();
    const int hour = c.summerTime ? 60 : 0;
    EXPECT_NEAR(MinutesAfter(line, "Rise: "), c.riseSeconds / 60 + hour, 1.5) << line.toStdString();
    EXPECT_NEAR(MinutesAfter(line, "Set: "), c.setSeconds / 60 + hour, 1.5) << line.toStdString();
  }
}

// The day view's final sun line by the key held when a date is picked, the
// countdown kept on today after a jump to today, and the clicks on the line.
TEST_F(RealTimeTest, DayViewSunLineFormsAndClicks) {
  CreateHomeAt(On(kSaturday, 10, 0));
  TFixedKeyState keys;
  SetKeyState(&keys);
  const QDate other(2024, 6, 21);
  struct Case {
    Qt::KeyboardModifiers held;
    const char *pattern;
  } cases[] = {
      {Qt::ShiftModifier, "^Sunrise: 04:4\\d, Transit: 13:0\\d, Sunset: 21:2\\d$"},
      {Qt::ControlModifier, "^Rise: 04:4\\d \\( 4\\d° NE\\), Set: 21:2\\d \\(31\\d° NW\\)$"},
      {Qt::AltModifier, "^Rise: 04:4\\d, .+, Set: 21:2\\d$"},
      {Qt::NoModifier, "^Rise: 04:4\\d, Set: 21:2\\d, Twilight: 03:5\\d, 22:[01]\\d$"},
  };
  for (const Case &c : cases) {
    keys.Held = c.held;
    DateTimePicker1(*Form)->setDate(other);
    Form->DateTimePicker1Change();
    EXPECT_TRUE(Matches(Label487(*Form)->text(), c.pattern))
        << c.held.toInt() << " " << Label487(*Form)->text().toStdString();
  }

  // Today after a jump to today, from today: the countdown stays whatever key.
  Form->SolarEventCountdown = true;
  Form->StatsFromToday = true;
  Form->ShowingToday = true;
  keys.Held = Qt::ShiftModifier;
  DateTimePicker1(*Form)->setDate(kSaturday);
  Form->DateTimePicker1Change();
  EXPECT_TRUE(Matches(Label487(*Form)->text(), "^The sun is at Transit in 2 hrs 1\\d mins time"))
      << Label487(*Form)->text().toStdString();
  SetKeyState(nullptr);

  // Left button: the next phase into the moon line; right: the Astronomy page.
  PageControl<QLabel>(*Form, TForm1::MoonPage, "VtMoonLabel198")
      ->setText(QStringLiteral("Next Phase - Last Quarter"));
  Form->Calendar().Label487MouseDown(Qt::LeftButton);
  EXPECT_EQ(Label3(*Form)->text(), "Next Phase - Last Quarter");
  Form->Calendar().Label487MouseDown(Qt::RightButton);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::AstronomyPage);
}
