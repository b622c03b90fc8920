// The Planets page on the real main window: the live page follows the clock, a
// manual instant shows its own planets, and the picture links to each planet.
#include "astronomy/PlanetsPage.h"
#include "astronomy/U_Astronomy.h"
#include "calendar/DateTime.h"
#include "platform/HomeClock.h"
#include "platform/UrlOpener.h"
#include "support/PageControls.h"
#include "support/RecordingUrls.h"
#include "support/WindowFixture.h"
#include "worldtime/LocationRecord.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimeEdit>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <vector>

#include <functional>

namespace {
class PlanetsPageTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    NotTheFirstStart();
    SetUrlOpener(&Links);
  }
  void TearDown() override {
    SetUrlOpener(nullptr);
    WindowFixture::TearDown();
  }
  // The page's controls, by their names on the page.
  QLabel *Label12() const { return PageControl<QLabel>(*Form, TForm1::PlanetsPage, "Label12"); }
  QDateEdit *DateTimePicker6() const {
    return PageControl<QDateEdit>(*Form, TForm1::PlanetsPage, "DateTimePicker6");
  }
  QTimeEdit *DateTimePicker7() const {
    return PageControl<QTimeEdit>(*Form, TForm1::PlanetsPage, "DateTimePicker7");
  }
  QPushButton *Button2() const {
    return PageControl<QPushButton>(*Form, TForm1::PlanetsPage, "Button2");
  }
  TRecordingUrls Links;
};

TEST_F(PlanetsPageTest, LiveAndManualModes) {
  ASSERT_EQ(Create(), -1);
  // Live: the start-up's tick drew the page for the present, 2 March 2024 10:00 in London.
  EXPECT_TRUE(DateTimePicker6()->isHidden());
  EXPECT_TRUE(Label12()->text().startsWith("Saturday, 2 March 2024 at "))
      << Label12()->text().toStdString();
  const QString venusLive = Form->Planets().PlanetLine(1, 4);
  EXPECT_TRUE(venusLive.startsWith("Az: ")) << venusLive.toStdString();
  EXPECT_TRUE(Form->Planets().PlanetLine(3, 1).contains("Rise: ") &&
              Form->Planets().PlanetLine(3, 1).contains(", Set: "))
      << Form->Planets().PlanetLine(3, 1).toStdString();
  EXPECT_TRUE(Form->Planets().PlanetLine(0, 2).startsWith("AzRise: "));
  EXPECT_TRUE(Form->Planets().PlanetLine(4, 3).startsWith("Transit: "));
  // A minute later the tick moves the positions on.
  Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(10, 1, 0)));
  Form->Timer1Timer();
  EXPECT_NE(Form->Planets().PlanetLine(1, 4), venusLive);

  // Manual: the user picks midnight on 1 January 2030.
  Form->Planets().Label11Click();
  EXPECT_FALSE(DateTimePicker6()->isHidden());
  EXPECT_FALSE(Button2()->isHidden());
  DateTimePicker7()->setTime(QTime(0, 0));
  DateTimePicker6()->setDate(QDate(2030, 1, 1));
  EXPECT_TRUE(Label12()->text().startsWith("Tuesday, 1 January 2030 at "))
      << Label12()->text().toStdString();
  const QString manual = Form->Planets().PlanetLine(1, 4);
  EXPECT_NE(manual, venusLive);
  EXPECT_EQ(DateTimePicker7()->time(), QTime(0, 0)) << "the page gives its time back";
  // The tick leaves a manual instant alone.
  Clock.Set(QDateTime(QDate(2024, 3, 2), QTime(10, 2, 0)));
  Form->Timer1Timer();
  EXPECT_EQ(Form->Planets().PlanetLine(1, 4), manual);
  Form->PageControl1->setCurrentIndex(TForm1::PlanetsPage);
  const QString shots = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
  if (!shots.isEmpty()) {
    Form->show();
    Settle();
    Form->grab().save(shots + "/planets.png");
  }
  // Back to live.
  Form->Planets().Label11Click();
  EXPECT_TRUE(DateTimePicker6()->isHidden());
  EXPECT_TRUE(Label12()->text().startsWith("Saturday, 2 March 2024 at "));
}

// The rise, set, azimuth and transit lines are kept from one minute to the next;
// after each change they must read as when worked out afresh.
TEST_F(PlanetsPageTest, KeptDayLinesFollowTheDateTheHomeAndTheClock) {
  ASSERT_EQ(Create(), -1);
  struct TStep {
    const char *what;
    std::function<void(TForm1 &)> change;
    QDateTime at;
  };
  const QDate day(2024, 3, 2);
  const TStep steps[] = {
      {"a minute on", [](TForm1 &) {}, QDateTime(day, QTime(10, 1))},
      {"the next day", [](TForm1 &) {}, QDateTime(day.addDays(1), QTime(0, 0))},
      {"home far north",
       [](TForm1 &f) { f.Home().Update([](THomeLocation &h) { h.HomeLatitude = 69.65; }); },
       QDateTime(day.addDays(1), QTime(0, 1))},
      {"home further west",
       [](TForm1 &f) { f.Home().Update([](THomeLocation &h) { h.HomeLongitude = 20.5; }); },
       QDateTime(day.addDays(1), QTime(0, 2))},
      {"another zone",
       [](TForm1 &f) { f.Home().Update([](THomeLocation &h) { h.HomeTimeZone = -1; }); },
       QDateTime(day.addDays(1), QTime(0, 3))},
      {"no summer time",
       [](TForm1 &f) { f.Home().Update([](THomeLocation &h) { h.DaylightType = 2; }); },
       QDateTime(day.addDays(1), QTime(0, 4))},
      {"twelve-hour clock",
       [](TForm1 &f) { f.Settings().SetUse24HourClock(!f.Settings().Use24HourClock()); },
       QDateTime(day.addDays(1), QTime(0, 5))},
  };
  for (const TStep &step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*Form);
    Clock.Set(step.at);
    Form->Timer1Timer();
    QStringList kept;
    for (int planet = 0; planet < 8; ++planet)
      for (int line = 0; line < 5; ++line)
        kept << Form->Planets().PlanetLine(planet, line);
    Form->Planets().ForgetDayLines();
    Form->Planets().DisplayPlanetsClick();
    QStringList afresh;
    for (int planet = 0; planet < 8; ++planet)
      for (int line = 0; line < 5; ++line)
        afresh << Form->Planets().PlanetLine(planet, line);
    EXPECT_EQ(kept.join('\n').toStdString(), afresh.join('\n').toStdString());
    // The picker reads the home's clock, which runs in the home's zone once the
    // home lies in another zone than the PC.
    EXPECT_EQ(DateTimePicker7()->time(), HomeTimeOf(step.at).time());
  }
}

// The project's ephemeris: a planet's azimuth and altitude at a UTC instant, the
// astronomy object set in universal time.
TCoordinate PlanetSkyAt(int planet, const QDateTime &instant, double latitude,
                        double longitudeEast) {
  const QDateTime utc = instant.toUTC();
  TAstronomy astro;
  astro.SetLocation(longitudeEast, latitude);
  astro.SetDate(EncodeDate(utc.date().year(), utc.date().month(), utc.date().day()));
  astro.ZoneHours = 0;
  astro.DaylightHours = 0;
  astro.SetLCT(utc.time().msecsSinceStartOfDay() / 86400000.0);
  TPlanetLocRec rec;
  astro.CalcPlanetPosition(planet, rec);
  rec.Ecliptic.Kind = 2;
  return astro.ConvertCoordinates(2, 1, rec.Ecliptic);
}

// "d° m´" texts as the page writes them, in degrees.
std::vector<double> AnglesIn(const QString &text) {
  std::vector<double> angles;
  static const QRegularExpression angle(QStringLiteral("(-?) *(\\d+)\u00B0 *(\\d+)\u00B4"));
  for (auto m = angle.globalMatch(text); m.hasNext();) {
    const QRegularExpressionMatch a = m.next();
    const double value = a.captured(2).toDouble() + a.captured(3).toDouble() / 60;
    angles.push_back(a.captured(1).isEmpty() ? value : -value);
  }
  return angles;
}

// The instants a reading "hh:mm" after `label` names on the zone's clock on
// `date` (two in the hour the clock repeats).
std::vector<QDateTime> ZoneInstants(const QString &text, const QString &label, const QDate &date,
                                    const QTimeZone &zone) {
  const QRegularExpressionMatch m =
      QRegularExpression(label + QStringLiteral("(\\d\\d):(\\d\\d)")).match(text);
  std::vector<QDateTime> instants;
  if (!m.hasMatch())
    return instants;
  const QTime time(m.captured(1).toInt(), m.captured(2).toInt());
  const QDateTime wall(date, time, Qt::UTC);
  // The offsets the zone keeps either side of the reading.
  std::vector<int> offsets;
  for (const int side : {-1, 1}) {
    const int offset = zone.offsetFromUtc(wall.addDays(side));
    if (std::find(offsets.begin(), offsets.end(), offset) == offsets.end())
      offsets.push_back(offset);
  }
  for (const int offset : offsets) {
    const QDateTime utc = wall.addSecs(-offset);
    if (zone.offsetFromUtc(utc) == offset)
      instants.push_back(utc);
  }
  return instants;
}

// Whether the planet crosses the horizon (rising or setting) or the meridian
// (transit) at some instant the zone's clock shows on `date`, sampled each two
// minutes: a "N/A" is right only when it does not.
bool CrossesOnDate(int planet, const QString &label, const QDate &date, const QTimeZone &zone,
                   double latitude, double longitudeEast) {
  const QDateTime start = QDateTime(date, QTime(0, 0), zone).toUTC();
  const QDateTime end = QDateTime(date.addDays(1), QTime(0, 0), zone).toUTC();
  TCoordinate before = PlanetSkyAt(planet, start, latitude, longitudeEast);
  for (QDateTime at = start.addSecs(120); at <= end; at = at.addSecs(120)) {
    const TCoordinate sky = PlanetSkyAt(planet, at, latitude, longitudeEast);
    const double b0 = double(before.B), b1 = double(sky.B);
    const double a0 = double(before.A), a1 = double(sky.A);
    if (label == "Rise: " && b0 < 0 && b1 >= 0)
      return true;
    if (label == "Set: " && b0 >= 0 && b1 < 0)
      return true;
    if (label == "Transit: " && std::fabs(a1 - a0) < 90 && ((a0 < 180 && a1 >= 180)))
      return true;
    before = sky;
  }
  return false;
}

std::vector<QDateTime> LondonInstants(const QString &text, const QString &label,
                                      const QDate &date) {
  return ZoneInstants(text, label, date, QTimeZone("Europe/London"));
}

// On the days London's clock changes and in the hour it repeats, on a London PC
// and on a UTC PC: every planet's rise, transit and set are shown on the clock in
// force at their instants, which the ephemeris puts on the horizon and the
// meridian, and the live positions are those of the present instant.
TEST_F(PlanetsPageTest, EveryPlanetOnTheDaysTheClockChanges) {
  const QDateTime instants[] = {
      QDateTime(QDate(2027, 3, 28), QTime(12, 0), Qt::UTC),
      // 01:31 summer time, and 01:31 again an hour later on winter time.
      QDateTime(QDate(2026, 10, 25), QTime(0, 31), Qt::UTC),
      QDateTime(QDate(2026, 10, 25), QTime(1, 31), Qt::UTC),
      QDateTime(QDate(2027, 10, 31), QTime(12, 0), Qt::UTC),
  };
  for (const char *pcZone : {"Europe/London", "UTC"})
    for (const QDateTime &now : instants) {
      SCOPED_TRACE(std::string(pcZone) + " at " + now.toString(Qt::ISODate).toStdString());
      PcZone.Set(pcZone);
      Clock.Set(now.toLocalTime());
      Form.reset();
      ASSERT_EQ(Create(), -1);
      Form->Settings().SetUse24HourClock(true);
      Form->ForceRefresh = true;
      Form->Timer1Timer();
      const double latitude = Form->HomeLocation.HomeLatitude;
      const double longitudeEast = -Form->HomeLocation.HomeLongitude;
      ASSERT_NEAR(latitude, 51.5, 0.1) << "the shipped home is London";
      const QDate date = now.toTimeZone(QTimeZone("Europe/London")).date();
      const QString live = QLocale::c().toString(now.toTimeZone(QTimeZone("Europe/London")),
                                                 "dddd, d MMMM yyyy 'at' HH:mm");
      EXPECT_EQ(Label12()->text().toStdString(), live.toStdString());
      for (int planet = 0; planet < 8; ++planet) {
        const QString riseSet = Form->Planets().PlanetLine(planet, 1);
        const QString transit = Form->Planets().PlanetLine(planet, 3);
        const QString position = Form->Planets().PlanetLine(planet, 4);
        SCOPED_TRACE(riseSet.toStdString() + " | " + transit.toStdString() + " | " +
                     position.toStdString());
        // The reading names an instant at which the ephemeris shows the event;
        // an hour off, the planet stands degrees away.
        const QTimeZone london("Europe/London");
        const auto onTheHorizon = [&](const char *label) {
          // An event of a neighbouring date is shown there: none on this date.
          if (riseSet.contains(QString::fromLatin1(label) + "N/A"))
            return !CrossesOnDate(planet, QString::fromLatin1(label), date, london, latitude,
                                  longitudeEast);
          for (const QDateTime &at : LondonInstants(riseSet, label, date))
            if (std::fabs(double(PlanetSkyAt(planet, at, latitude, longitudeEast).B)) < 2.5)
              return true;
          return false;
        };
        EXPECT_TRUE(onTheHorizon("Rise: "));
        EXPECT_TRUE(onTheHorizon("Set: "));
        bool onTheMeridian = transit.contains("Transit: N/A") &&
                             !CrossesOnDate(planet, QStringLiteral("Transit: "), date, london,
                                            latitude, longitudeEast);
        for (const QDateTime &at : LondonInstants(transit, "Transit: ", date)) {
          const TCoordinate sky = PlanetSkyAt(planet, at, latitude, longitudeEast);
          const std::vector<double> altitude = AnglesIn(transit);
          if (std::fabs(double(sky.A) - 180) < 3 && altitude.size() == 1 &&
              std::fabs(altitude[0] - double(sky.B)) < 0.2)
            onTheMeridian = true;
        }
        EXPECT_TRUE(onTheMeridian);
        // Now: to the minute of arc, and a minute is 0.25 degree of the sky's turn.
        const TCoordinate sky = PlanetSkyAt(planet, now, latitude, longitudeEast);
        const std::vector<double> shown = AnglesIn(position);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_NEAR(shown[0], double(sky.A), 0.05);
        EXPECT_NEAR(shown[1], double(sky.B), 0.05);
      }
    }
}

// A home whose clock follows no yearly rule (Morocco puts its clock back for
// Ramadan, Egypt changes on the last Thursday of October), on a UTC PC and on
// one in its own zone: the page's date, every planet's rise, transit and set are
// on the clock the zone database gives the place at their instants.
TEST_F(PlanetsPageTest, AHomeOnItsZonesClock) {
  struct Case {
    const char *City, *ListFile, *Zone;
    QDateTime Now;
  } const cases[] = {
      {"Casablanca", "Africa", "Africa/Casablanca",
       QDateTime(QDate(2027, 3, 1), QTime(12, 0), Qt::UTC)},
      {"Casablanca", "Africa", "Africa/Casablanca",
       QDateTime(QDate(2027, 7, 1), QTime(12, 0), Qt::UTC)},
      {"Cairo", "Africa", "Africa/Cairo", QDateTime(QDate(2030, 10, 28), QTime(12, 0), Qt::UTC)},
  };
  for (const Case &c : cases) {
    const QTimeZone zone(c.Zone);
    ASSERT_TRUE(zone.isValid()) << c.Zone;
    for (const char *pcZone : {"UTC", c.Zone}) {
      SCOPED_TRACE(std::string(c.City) + " on a PC in " + pcZone + " at " +
                   c.Now.toString(Qt::ISODate).toStdString());
      PcZone.Set(pcZone);
      Clock.Set(c.Now.toLocalTime());
      Form.reset();
      ASSERT_EQ(Create(), -1);
      Form->Settings().SetUse24HourClock(true);
      int list = 0;
      while (list < RegionListCount && !LocationListFile(list).contains(c.ListFile))
        ++list;
      ASSERT_LT(list, RegionListCount);
      ChooseOnLocationPage(*Form, "ContinentCombo", LocationListCaption(list));
      ChooseOnLocationPage(*Form, "CityCombo", QString::fromUtf8(c.City));
      // A favourite first, in the place of one that is not the home, then the home.
      Form->FavouriteTable.ReplaceSlot = FavouriteCount;
      Form->MemoriseButtonClick();
      Form->UseButtonClick();
      ASSERT_EQ(Form->HomeLocation.HomeRecord[LocationLine::City], c.City);
      Form->ForceRefresh = true;
      Form->Timer1Timer();
      const double latitude = Form->HomeLocation.HomeLatitude;
      const double longitudeEast = -Form->HomeLocation.HomeLongitude;
      const QDateTime atHome = c.Now.toTimeZone(zone);
      EXPECT_EQ(Label12()->text().toStdString(),
                QLocale::c().toString(atHome, "dddd, d MMMM yyyy 'at' HH:mm").toStdString());
      for (int planet = 0; planet < 8; ++planet) {
        const QString riseSet = Form->Planets().PlanetLine(planet, 1);
        const QString transit = Form->Planets().PlanetLine(planet, 3);
        SCOPED_TRACE(riseSet.toStdString() + " | " + transit.toStdString());
        const auto near = [&](const QString &text, const char *label, auto fits) {
          if (text.contains(QString::fromLatin1(label) + "N/A"))
            return !CrossesOnDate(planet, QString::fromLatin1(label), atHome.date(), zone, latitude,
                                  longitudeEast);
          for (const QDateTime &at : ZoneInstants(text, label, atHome.date(), zone))
            if (fits(PlanetSkyAt(planet, at, latitude, longitudeEast)))
              return true;
          return false;
        };
        const auto onTheHorizon = [](const TCoordinate &sky) {
          return std::fabs(double(sky.B)) < 2.5;
        };
        EXPECT_TRUE(near(riseSet, "Rise: ", onTheHorizon));
        EXPECT_TRUE(near(riseSet, "Set: ", onTheHorizon));
        // High in this sky a planet crosses the meridian fast, so its azimuth
        // there says little of the minute; its altitude, the page's own, pins it.
        const std::vector<double> altitude = AnglesIn(transit);
        EXPECT_TRUE(near(transit, "Transit: ", [&](const TCoordinate &sky) {
          return std::fabs(double(sky.A) - 180) < 10 && altitude.size() == 1 &&
                 std::fabs(altitude[0] - double(sky.B)) < 0.2;
        }));
      }
    }
  }
}

// On the day London's clock goes forward Uranus sets at 00:35 summer time on the
// 29th, within the method's day of the 28th by its first offset: the 28th shows
// no set and the 29th shows it, one event on one date. A time picked in the
// hour the clock skips is shown as the moment the positions are those of, and
// one of the hour it repeats says which of the two it is.
TEST_F(PlanetsPageTest, AnEventOnItsOwnDateAndThePickedMomentAsUsed) {
  PcZone.Set("Europe/London");
  Clock.Set(QDateTime(QDate(2027, 3, 20), QTime(12, 0)));
  Form.reset();
  ASSERT_EQ(Create(), -1);
  Form->Settings().SetUse24HourClock(true);
  Form->Planets().Label11Click();
  ASSERT_FALSE(DateTimePicker6()->isHidden());
  DateTimePicker7()->setTime(QTime(12, 0));
  DateTimePicker6()->setDate(QDate(2027, 3, 28));
  const int uranus = 5;
  const QString day28 = Form->Planets().PlanetLine(uranus, 1);
  EXPECT_TRUE(QRegularExpression("^Rise: 08:4\\d, Set: N/A$").match(day28).hasMatch())
      << day28.toStdString();
  DateTimePicker6()->setDate(QDate(2027, 3, 29));
  const QString day29 = Form->Planets().PlanetLine(uranus, 1);
  EXPECT_TRUE(QRegularExpression("^Set: 00:3\\d, Rise: 08:\\d\\d$").match(day29).hasMatch())
      << day29.toStdString();

  struct TPick {
    QDate Date;
    QTime Time;
    const char *Header;
  } const picks[] = {
      {QDate(2027, 3, 28), QTime(1, 50), "Sunday, 28 March 2027 at 02:50"},
      {QDate(2026, 10, 25), QTime(1, 30), "Sunday, 25 October 2026 at 01:30 (summer time)"},
      {QDate(2026, 10, 25), QTime(2, 30), "Sunday, 25 October 2026 at 02:30"},
  };
  for (const TPick &pick : picks) {
    DateTimePicker6()->setDate(pick.Date);
    DateTimePicker7()->setTime(pick.Time);
    EXPECT_EQ(Label12()->text().toStdString(), pick.Header);
  }
  // The positions of a skipped reading are those of the moment the header names.
  DateTimePicker6()->setDate(QDate(2027, 3, 28));
  DateTimePicker7()->setTime(QTime(1, 50));
  const QString skipped = Form->Planets().PlanetLine(uranus, 4);
  DateTimePicker7()->setTime(QTime(2, 50));
  EXPECT_EQ(Form->Planets().PlanetLine(uranus, 4), skipped);
  // The second pass of the repeated hour, as the clock gives it live.
  Form->Planets().SetMomentQuietly(QDateTime(QDate(2026, 10, 25), QTime(1, 30), Qt::UTC));
  Form->Planets().DisplayPlanetsClick();
  EXPECT_EQ(Label12()->text().toStdString(), "Sunday, 25 October 2026 at 01:30 (standard time)");
  const QString shots = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
  if (!shots.isEmpty()) {
    Form->PageControl1->setCurrentIndex(TForm1::PlanetsPage);
    Form->show();
    Settle();
    Form->grab().save(shots + "/planets-repeated-hour.png");
  }
}

TEST_F(PlanetsPageTest, ThePictureLinksToEachPlanet) {
  ASSERT_EQ(Create(), -1);
  Form->Planets().PlanetsImgMouseDown(40, 50);
  Form->Planets().PlanetsImgMouseDown(300, 330);
  Form->Planets().PlanetsImgMouseDown(200, 200); // between the planets
  Form->Planets().PlanetsImgMouseDown(93, 50);   // just right of Mercury's area
  EXPECT_EQ(Links.Opened, (QStringList{"https://en.wikipedia.org/wiki/Mercury_%28planet%29",
                                       "https://en.wikipedia.org/wiki/Pluto"}));
}
} // namespace
