// The world locations and clocks on the real main window: eight favourites north
// and south of the equator and on both sides of the date line, at a fixed instant,
// with distances and sun times from the built astronomy library.
#include "app/AstroLibrary.h"
#include "app/PagesF.h"
#include "globe/SundialPage.h"
#include "platform/Clock.h"
#include "support/AstroLibraryLoad.h"
#include "support/CalendarPageControls.h"
#include "support/OptionsPageControls.h"
#include "support/PageControls.h"
#include "support/PcZone.h"
#include "worldtime/AnalogClock.h"
#include "worldtime/LocationPage.h"
#include "worldtime/WorldClockControls.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace CalendarControls;
using namespace OptionsControls;

namespace {

// A control of the Clocks page, by its name on the page.
template <class T = QLabel> T *OnClocks(const TForm1 &form, const char *name) {
  // Looks the named control up on the Clocks page; most Clocks controls checked here are labels,
  // hence the QLabel default.
  return PageControl<T>(form, TForm1::ClockFacesPage, name);
}

// Converts a QString for comparison with C-string expectations and readable failure output.
std::string Std(const QString &s) {
  return s.toStdString();
}

// A favourite's fixed data: latitude is positive north (Sydney is -33.87), longitude follows the
// sign rule beside it, zone is in hours, zoneText is the form the labels show it in, and inEffect
// says whether daylight saving applies.
struct TPlace {
  const char *label;
  double latitude, longitude; // longitude WEST positive
  double zone;
  const char *zoneText;
  bool inEffect;
};

// Favourites 1..8; London is home. Mid-January: Sydney keeps summer time.
const TPlace kPlaces[FavouriteCount] = {
    {"London, UK", 51.5074, 0.1278, 0, "+00.00", false},
    {"Sydney, Australia", -33.8688, -151.2093, 10, "+10.00", true},
    {"New York, USA", 40.7128, 74.0060, -5, "-05.00", false},
    {"Tokyo, Japan", 35.6762, -139.6503, 9, "+09.00", false},
    {"Apia, Samoa", -13.8333, 171.7667, 13, "+13.00", false},
    {"Pago Pago, AS", -14.2756, 170.7020, -11, "-11.00", false},
    {"Reykjavik, Iceland", 64.1466, 21.9426, 0, "+00.00", false},
    {"Cape Town, SA", -33.9249, -18.4241, 2, "+02.00", false},
};

// The great-circle distance on the Earth's mean sphere, in kilometres.
double GreatCircleKm(const TPlace &a, const TPlace &b) {
  // Haversine formula in radians; only the latitude and longitude differences enter, so
  // west-positive longitudes give the same distance as east-positive ones would.
  const double rad = std::numbers::pi / 180;
  const double p1 = a.latitude * rad, p2 = b.latitude * rad;
  const double dl = (b.longitude - a.longitude) * rad;
  // h is the haversine of the central angle, 0 for the same point and 1 for antipodes.
  const double h = std::pow(std::sin((p2 - p1) / 2), 2) +
                   std::cos(p1) * std::cos(p2) * std::pow(std::sin(dl / 2), 2);
  // atan2 of sqrt(h) and sqrt(1 - h) is half the central angle; doubled and multiplied by the mean
  // Earth radius in kilometres it gives the arc length, 0 for London against itself.
  return 2 * std::atan2(std::sqrt(h), std::sqrt(1 - h)) * 6371.0088;
}

// The palette roles the window's colours are read from: WindowText for text and, below, Window for
// backgrounds.
QColor TextColour(const QWidget *w) {
  return w->palette().color(QPalette::WindowText);
}
QColor Background(const QWidget *w) {
  return w->palette().color(QPalette::Window);
}

class WorldClocksWindow : public ::testing::Test {
protected:
  // Every test reads sun times from the astronomy library, so the suite checks it loaded before
  // any test runs.
  static void SetUpTestSuite() { ASSERT_TRUE(AstroLibraryLoaded()); }

  // The fixed clock is installed before the form is built and, in TearDown, cleared only after the
  // form is destroyed, so the form never exists without it.
  void SetUp() override {
    SetClock(&Clock);
    Form = std::make_unique<TForm1>();
    SetUpFavourites(*Form);
  }

  // Static so the refresh test can give a second, freshly built form exactly the same favourites
  // and settings.
  static void SetUpFavourites(TForm1 &form) {
    form.Settings().SetUse24HourClock(true);
    form.Settings().SetDistanceUnit(0);
    form.Settings().SetShowDegreesMinutes(false);
    // Favourite numbers start at 1, so London is home.
    form.HomeFavouriteIndex = 1;
    for (int n = 1; n <= FavouriteCount; ++n) {
      const TPlace &p = kPlaces[n - 1];
      TFavouriteEntry &e = form.FavouriteTable.Entry(n);
      e.FavouriteLabel = QString::fromUtf8(p.label);
      // City is the label up to its first comma, so "London, UK" gives "London".
      e.City = e.FavouriteLabel.section(',', 0, 0);
      // Each favourite gets its own decimal and degrees-minutes texts, so a test can tell both
      // which favourite a label shows and which form the option picked.
      e.DecimalText = QStringLiteral("decimal %1").arg(n);
      e.DegreesMinutesText = QStringLiteral("dms %1").arg(n);
      e.Latitude = p.latitude;
      e.Longitude = p.longitude;
      e.ZoneOffset = e.ClockZone = p.zone;
      // On the offset the row gives, not on the shipped favourite's zone.
      e.Clock = {};
      e.ZoneOffsetText = QString::fromLatin1(p.zoneText);
      e.InEffect = p.inEffect;
    }
    // The home location is copied, matched to favourite 1 (London, UTC, no daylight saving) and
    // written back through Home().Set.
    THomeLocation home = form.HomeLocation;
    home.HomeLatitude = kPlaces[0].latitude;
    home.HomeLongitude = kPlaces[0].longitude;
    home.HomeTimeZone = 0;
    home.HomeDstActive = false;
    form.Home().Set(home);
  }

  // Reverse of SetUp: the form goes before the clock it reads.
  void TearDown() override {
    Form.reset();
    SetClock(nullptr);
  }

  // Order matters: UpdateWorldLocations fills the difference labels with sun times, and
  // UpdateWorldClocks then writes the differences over them, as NamesPositionsSunTimesAndMenu and
  // ClocksOfEveryFavourite expect.
  void Refresh() {
    Form->UpdateWorldLocations();
    Form->UpdateWorldClocks();
  }

  // The PC keeps UTC, the home's offset, whatever zone the runner is in; set
  // before the clock, whose reading is the PC's local time.
  TPcZone PcZone{"UTC"};
  // Monday 15 January 2024, noon in London.
  TFixedClock Clock{QDateTime(QDate(2024, 1, 15), QTime(12, 0))};
  // Held by pointer so TearDown can destroy the form before the clock is cleared.
  std::unique_ptr<TForm1> Form;
};

// At noon in London, each favourite's clock, date, zone line, date-and-time line and difference
// must agree across the Clocks, Sundial and Location pages.
TEST_F(WorldClocksWindow, ClocksOfEveryFavourite) {
  Refresh();
  struct Row {
    const char *clocksTime, *clocksDate, *difference_;
    // The analog face's offset from home: the forward difference round the 24-hour dial folded
    // onto 12 hours, so New York's -5 is 19 forward and 19 % 12 = 7, and Pago Pago's -11 is 13
    // forward, shown as 1.
    int difHour, difMinute;
  };
  // clang-format off
  const Row rows[] = {
      {"12:00", "Mon 15 Jan 2024", "0 hrs 0 mins", 0, 0},
      {"23:00", "Mon 15 Jan 2024", "+11 hrs 0 mins", 11, 0},
      {"07:00", "Mon 15 Jan 2024", "-5 hrs 0 mins", 19 % 12, 0},
      {"21:00", "Mon 15 Jan 2024", "+9 hrs 0 mins", 9, 0},
      // Apia and Pago Pago lie a few miles apart on either side of the date line:
      // the same clock time a day apart.
      {"01:00", "Tue 16 Jan 2024", "+13 hrs 0 mins", 13 % 12, 0},
      {"01:00", "Mon 15 Jan 2024", "-11 hrs 0 mins", 13 % 12, 0},
      {"12:00", "Mon 15 Jan 2024", "0 hrs 0 mins", 0, 0},
      {"14:00", "Mon 15 Jan 2024", "+2 hrs 0 mins", 2, 0},
  };
  // clang-format on
  TForm1 &f = *Form;
  // FavouriteControls fills %1 with each favourite number and returns the controls in favourite
  // order, so index i is favourite i + 1.
  const auto clocks = [&f](const char *pattern) {
    return FavouriteControls<QLabel>(f, TForm1::ClockFacesPage, pattern);
  };
  const auto sundial = [&f](const char *pattern) {
    return FavouriteControls<QLabel>(f, TForm1::SunDialPage, pattern);
  };
  // The Location page's labels follow no naming pattern, so they are listed by name in favourite
  // order.
  const auto location = [&f](std::initializer_list<const char *> names) {
    QList<QLabel *> labels;
    for (const char *name : names)
      labels << PageControl<QLabel>(f, TForm1::LocationPage, name);
    return labels;
  };
  const QList<QLabel *> times = clocks("TimeC%1"), dates = clocks("DateC%1"),
                        zones = clocks("TimeZoneC%1"), sundialTimes = sundial("TimeB%1B"),
                        sundialZones = sundial("TimeZoneB%1B");
  const QList<QLabel *> dateTimes = location({"Label499", "Label107", "Label108", "Label110",
                                              "Label203", "Label204", "Label205", "Label206"});
  const QList<QLabel *> differences = location({"Label364", "Label509", "Label510", "Label511",
                                                "Label512", "Label513", "Label514", "Label515"});
  const QList<TFenwelAnalogClock *> faces =
      FavouriteControls<TFenwelAnalogClock>(f, TForm1::ClockFacesPage, "Analog%1");
  for (int i = 0; i < FavouriteCount; ++i) {
    const Row &r = rows[i];
    SCOPED_TRACE(kPlaces[i].label);
    EXPECT_EQ(Std(times[i]->text()), r.clocksTime);
    EXPECT_EQ(Std(dates[i]->text()), r.clocksDate);
    // The Clocks and Sundial pages share the zone line: "TZ: ", the zone text, "; ", then the
    // difference.
    const std::string zone = "TZ: " + std::string(kPlaces[i].zoneText) + "; " + r.difference_;
    EXPECT_EQ(Std(zones[i]->text()), zone);
    EXPECT_EQ(Std(sundialZones[i]->text()), zone);
    // The first three words of the date plus the time: Apia gives "Tue 16 Jan, 01:00".
    const std::string dateTime =
        Std(dates[i]->text().section(' ', 0, 2)) + ", " + std::string(r.clocksTime);
    EXPECT_EQ(Std(dateTimes[i]->text()), dateTime);
    EXPECT_EQ(Std(sundialTimes[i]->text()), dateTime);
    EXPECT_EQ(Std(differences[i]->text()), r.difference_);
    // DifHour and DifMinute must equal the offset folded onto the 12-hour face.
    EXPECT_EQ(faces[i]->DifHour(), r.difHour);
    EXPECT_EQ(faces[i]->DifMinute(), r.difMinute);
  }
}

// 12-hour times drop the leading zero and add am or pm: Sydney's 23:00 reads "11:00 pm", New
// York's 07:00 "7:00 am".
TEST_F(WorldClocksWindow, TwelveHourTexts) {
  Form->Settings().SetUse24HourClock(false);
  Refresh();
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::ClockFacesPage, "TimeC2")->text()), "11:00 pm");
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::ClockFacesPage, "TimeC3")->text()), "7:00 am");
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::LocationPage, "Label203")->text()),
            "Tue 16 Jan, 1:00 am");
}

// Distance unit 0, set in SetUpFavourites, writes miles after the zone, as in "TZ: +00.00, 0
// miles" for home itself.
TEST_F(WorldClocksWindow, DistancesFromHomeInTheChosenUnit) {
  Refresh();
  const QList<QLabel *> zones = FavouriteControls<QLabel>(*Form, TForm1::LocationPage, "Time%1");
  for (int i = 0; i < FavouriteCount; ++i) {
    const QString text = zones[i]->text();
    SCOPED_TRACE(Std(text));
    ASSERT_TRUE(text.startsWith("TZ: " + QString::fromLatin1(kPlaces[i].zoneText) + ", "));
    ASSERT_TRUE(text.endsWith(" miles"));
    // Kilometres to miles at 1.609344 km per mile; the window's figure may differ from this
    // sphere's by up to a mile.
    const double miles = GreatCircleKm(kPlaces[0], kPlaces[i]) / 1.609344;
    // The third space-separated word is the number: "TZ:", the zone with its comma, then the
    // distance.
    EXPECT_NEAR(text.section(' ', 2, 2).toDouble(), miles, 1.0);
    // The Sundial panel's zone line was the same until the clocks replaced it.
  }
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::LocationPage, "Time1")->text()),
            "TZ: +00.00, 0 miles");

  // Earth radii and astronomical units on the Options page: the number is in the
  // unit chosen and the label names it.
  Form->Settings().SetDistanceUnit(2);
  // Only UpdateWorldLocations runs here, so the Sundial zone line still holds the distance text
  // rather than the clock difference.
  Form->UpdateWorldLocations();
  QString sydney = PageControl<QLabel>(*Form, TForm1::LocationPage, "Time2")->text();
  EXPECT_TRUE(sydney.endsWith(" Earth radii")) << Std(sydney);
  // The expected Earth radii: the distance divided by 6378.14 km, within 0.02.
  EXPECT_NEAR(sydney.section(' ', 2, 2).toDouble(), GreatCircleKm(kPlaces[0], kPlaces[1]) / 6378.14,
              0.02);
  // Sydney's Sundial zone line carries the same distance text as its Location page line.
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::SunDialPage, "TimeZoneB2B")->text()),
            Std(sydney));
  // Unit 3 names astronomical units; the expectation divides by 149597870.7 km per AU, within a
  // millionth of an AU.
  Form->Settings().SetDistanceUnit(3);
  Form->UpdateWorldLocations();
  sydney = PageControl<QLabel>(*Form, TForm1::LocationPage, "Time2")->text();
  EXPECT_TRUE(sydney.endsWith(" AU")) << Std(sydney);
  EXPECT_NEAR(sydney.section(' ', 2, 2).toDouble(),
              GreatCircleKm(kPlaces[0], kPlaces[1]) / 149597870.7, 0.000001);
}

// Without UpdateWorldClocks: the full label goes to all three pages, and the position line shows
// the decimal text because the degrees-minutes option is off.
TEST_F(WorldClocksWindow, NamesPositionsSunTimesAndMenu) {
  Form->UpdateWorldLocations();
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::LocationPage, "City5")->text()), "Apia, Samoa");
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::SunDialPage, "CityB5B")->text()), "Apia, Samoa");
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::ClockFacesPage, "CityC5")->text()),
            "Apia, Samoa");
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::LocationPage, "Location5")->text()),
            "decimal 5");
  // Until the clocks run, the difference line holds the sun times.
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::LocationPage, "Label364")->text(),
            PageControl<QLabel>(*Form, TForm1::SunDialPage, "RiseSetB1B")->text());
  // London's sun times for 15 January must be present, not an empty line.
  EXPECT_FALSE(PageControl<QLabel>(*Form, TForm1::SunDialPage, "RiseSetB1B")->text().isEmpty());
  // Sydney's second Sundial line begins with its twilight text.
  EXPECT_TRUE(PageControl<QLabel>(*Form, TForm1::SunDialPage, "LocationB2B")
                  ->text()
                  .startsWith("Twilight: "))
      << Std(PageControl<QLabel>(*Form, TForm1::SunDialPage, "LocationB2B")->text());
  // PopupMenu3 has one item per favourite, FavouriteItem1 to FavouriteItem8, each carrying that
  // favourite's label; only the home favourite's item is checked.
  for (int n = 1; n <= FavouriteCount; ++n) {
    const QByteArray name = "FavouriteItem" + QByteArray::number(n);
    QAction *item = MenuItemOf(*Form, "PopupMenu3", name.constData());
    EXPECT_EQ(Std(item->text()), kPlaces[n - 1].label);
    EXPECT_EQ(item->isChecked(), n == 1) << n;
  }
  // A new home favourite moves the check mark at the next refresh.
  Form->HomeFavouriteIndex = 4;
  Form->UpdateWorldLocations();
  EXPECT_FALSE(MenuItemOf(*Form, "PopupMenu3", "FavouriteItem1")->isChecked());
  EXPECT_TRUE(MenuItemOf(*Form, "PopupMenu3", "FavouriteItem4")->isChecked());
}

// Each favourite's day part sets one background on its Location shape, Clocks shape, Sundial panel
// and Sundial name, and one text colour on its names and clock time.
TEST_F(WorldClocksWindow, DayPartColours) {
  Refresh();
  const QColor black(0, 0, 0), white(255, 255, 255), grey(128, 128, 128), navy(0, 0, 128);
  struct Case {
    const char *what;
    QFrame *shape, *clocksShape, *panel;
    QLabel *name, *clocksTime, *sundialName;
    QColor background, text;
  };
  TForm1 &f = *Form;
  // Home at noon is grey with white text; night is black with white, morning twilight navy with
  // white, and day white with black.
  const Case cases[] = {
      {"home by day: grey, white text", PageControl<QFrame>(f, TForm1::LocationPage, "Shape27"),
       OnClocks<QFrame>(f, "ShapeC1A"), PageControl<QFrame>(f, TForm1::SunDialPage, "Panel26"),
       PageControl<QLabel>(f, TForm1::LocationPage, "City1"), OnClocks(f, "TimeC1"),
       PageControl<QLabel>(f, TForm1::SunDialPage, "CityB1B"), grey, white},
      {"Sydney at 23:00: night", PageControl<QFrame>(f, TForm1::LocationPage, "Shape11"),
       OnClocks<QFrame>(f, "ShapeC2A"), PageControl<QFrame>(f, TForm1::SunDialPage, "Panel27"),
       PageControl<QLabel>(f, TForm1::LocationPage, "City2"), OnClocks(f, "TimeC2"),
       PageControl<QLabel>(f, TForm1::SunDialPage, "CityB2B"), black, white},
      {"New York at 07:00, before its 07:19 sunrise: morning twilight",
       PageControl<QFrame>(f, TForm1::LocationPage, "Shape12"), OnClocks<QFrame>(f, "ShapeC3A"),
       PageControl<QFrame>(f, TForm1::SunDialPage, "Panel28"),
       PageControl<QLabel>(f, TForm1::LocationPage, "City3"), OnClocks(f, "TimeC3"),
       PageControl<QLabel>(f, TForm1::SunDialPage, "CityB3B"), navy, white},
      {"Tokyo at 21:00: night", PageControl<QFrame>(f, TForm1::LocationPage, "Shape14"),
       OnClocks<QFrame>(f, "ShapeC4A"), PageControl<QFrame>(f, TForm1::SunDialPage, "Panel29"),
       PageControl<QLabel>(f, TForm1::LocationPage, "City4"), OnClocks(f, "TimeC4"),
       PageControl<QLabel>(f, TForm1::SunDialPage, "CityB4B"), black, white},
      {"Apia at 01:00: night", PageControl<QFrame>(f, TForm1::LocationPage, "Shape15"),
       OnClocks<QFrame>(f, "ShapeC5A"), PageControl<QFrame>(f, TForm1::SunDialPage, "Panel25"),
       PageControl<QLabel>(f, TForm1::LocationPage, "City5"), OnClocks(f, "TimeC5"),
       PageControl<QLabel>(f, TForm1::SunDialPage, "CityB5B"), black, white},
      {"Reykjavik at noon in January: day", PageControl<QFrame>(f, TForm1::LocationPage, "Shape17"),
       OnClocks<QFrame>(f, "ShapeC7A"), PageControl<QFrame>(f, TForm1::SunDialPage, "Panel23"),
       PageControl<QLabel>(f, TForm1::LocationPage, "City7"), OnClocks(f, "TimeC7"),
       PageControl<QLabel>(f, TForm1::SunDialPage, "CityB7B"), white, black},
      {"Cape Town at 14:00 in summer: day", PageControl<QFrame>(f, TForm1::LocationPage, "Shape18"),
       OnClocks<QFrame>(f, "ShapeC8A"), PageControl<QFrame>(f, TForm1::SunDialPage, "Panel22"),
       PageControl<QLabel>(f, TForm1::LocationPage, "City8"), OnClocks(f, "TimeC8"),
       PageControl<QLabel>(f, TForm1::SunDialPage, "CityB8B"), white, black},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Background(c.shape), c.background);
    EXPECT_EQ(Background(c.clocksShape), c.background);
    EXPECT_EQ(Background(c.panel), c.background);
    // The Sundial name label takes the panel's background as well as the day part's text colour.
    EXPECT_EQ(Background(c.sundialName), c.background);
    EXPECT_EQ(TextColour(c.name), c.text);
    EXPECT_EQ(TextColour(c.clocksTime), c.text);
    EXPECT_EQ(TextColour(c.sundialName), c.text);
  }
  // The highlight's own code for the same favourites.
  EXPECT_EQ(Form->HighlightLocation(1, 12, 0), 1);
  EXPECT_EQ(Form->HighlightLocation(2, 23, 0), 0);
  EXPECT_EQ(Form->HighlightLocation(3, 7, 0), 2);
}

// A refresh keeps what has not changed since the minute before (the favourites'
// sun times, colours already set); that must never hide a change: after each
// step, a window that has refreshed all along shows what a new window shows.
TEST_F(WorldClocksWindow, KeptTextsAndColoursFollowEveryChange) {
  // One moment and configuration; defaults are Sydney's real latitude, the 24-hour clock, twilight
  // kind 0 and no daylight saving in Reykjavik, and later fields are given positionally after the
  // time.
  struct TStep {
    const char *what;
    QDateTime at;
    double sydneyLatitude = kPlaces[1].latitude;
    bool use24Hour = true;
    int twilightKind = 0;
    bool reykjavikDst = false;
  };
  const QDate day(2024, 1, 15);
  // Each later step repeats the earlier overrides, so from midsummer on each step moves the clock
  // one minute and changes one more setting.
  const TStep steps[] = {
      {"noon", QDateTime(day, QTime(12, 0))},
      {"a minute later", QDateTime(day, QTime(12, 1))},
      {"evening in London", QDateTime(day, QTime(17, 40))},
      {"midnight", QDateTime(day, QTime(23, 59))},
      {"the next day", QDateTime(day.addDays(1), QTime(0, 0))},
      {"midsummer", QDateTime(QDate(2024, 6, 21), QTime(21, 30))},
      {"Sydney moved south", QDateTime(QDate(2024, 6, 21), QTime(21, 31)), -43.0},
      {"twelve-hour clock", QDateTime(QDate(2024, 6, 21), QTime(21, 32)), -43.0, false},
      {"astronomical twilight", QDateTime(QDate(2024, 6, 21), QTime(21, 33)), -43.0, false, 2},
      {"summer time in Reykjavik", QDateTime(QDate(2024, 6, 21), QTime(21, 34)), -43.0, false, 2,
       true},
  };
  // Applied identically to the long-running form and the fresh one, so only their refresh
  // histories differ.
  const auto configure = [](TForm1 &form, const TStep &step) {
    form.FavouriteTable.Entry(2).Latitude = step.sydneyLatitude;
    form.Settings().SetUse24HourClock(step.use24Hour);
    form.TwilightKind = step.twilightKind;
    form.FavouriteTable.Entry(7).InEffect = step.reykjavikDst;
  };
  for (const TStep &step : steps) {
    SCOPED_TRACE(step.what);
    // Clock is the fixture's fixed clock, so moving it moves the time both forms read.
    Clock.Set(step.at);
    configure(*Form, step);
    Refresh();
    // A form built at this step's time with no earlier refreshes: what the kept window must match.
    auto fresh = std::make_unique<TForm1>();
    SetUpFavourites(*fresh);
    configure(*fresh, step);
    fresh->UpdateWorldLocations();
    fresh->UpdateWorldClocks();
    for (int n = 1; n <= FavouriteCount; ++n) {
      SCOPED_TRACE(n);
      // FavouriteControls(form, n) gathers favourite n's controls from every page.
      const TFavouriteControls kept = FavouriteControls(*Form, n);
      const TFavouriteControls made = FavouriteControls(*fresh, n);
      EXPECT_EQ(Std(kept.SundialRiseSet->text()), Std(made.SundialRiseSet->text()));
      EXPECT_EQ(Std(kept.SundialTwilight->text()), Std(made.SundialTwilight->text()));
      EXPECT_EQ(Std(kept.ClocksTime->text()), Std(made.ClocksTime->text()));
      EXPECT_EQ(Background(kept.LocationShape), Background(made.LocationShape));
      EXPECT_EQ(Background(kept.SundialPanel), Background(made.SundialPanel));
      EXPECT_EQ(Background(kept.ClocksShapeA), Background(made.ClocksShapeA));
      EXPECT_EQ(TextColour(kept.City), TextColour(made.City));
      EXPECT_EQ(TextColour(kept.SundialTime), TextColour(made.SundialTime));
      EXPECT_EQ(TextColour(kept.ClocksTime), TextColour(made.ClocksTime));
      // The underline follows daylight saving, so Reykjavik's switch in the last step must reach
      // the kept window too.
      EXPECT_EQ(kept.City->font().underline(), made.City->font().underline());
    }
  }
}

// Names are bold on all three pages; Sydney, with daylight saving in effect, is underlined, and
// New York, without it, is not.
TEST_F(WorldClocksWindow, NamesUnderlinedWhileDaylightSavingIsInEffect) {
  Refresh();
  for (QLabel *name : {PageControl<QLabel>(*Form, TForm1::LocationPage, "City2"),
                       PageControl<QLabel>(*Form, TForm1::SunDialPage, "CityB2B"),
                       PageControl<QLabel>(*Form, TForm1::ClockFacesPage, "CityC2")}) {
    EXPECT_TRUE(name->font().bold());
    EXPECT_TRUE(name->font().underline()) << Std(name->objectName());
  }
  for (QLabel *name : {PageControl<QLabel>(*Form, TForm1::LocationPage, "City3"),
                       PageControl<QLabel>(*Form, TForm1::SunDialPage, "CityB3B"),
                       PageControl<QLabel>(*Form, TForm1::ClockFacesPage, "CityC3")}) {
    EXPECT_TRUE(name->font().bold());
    EXPECT_FALSE(name->font().underline()) << Std(name->objectName());
  }
}

TEST_F(WorldClocksWindow, DegreesMinutesOptionSwitchesEveryPositionText) {
  Refresh();
  // setChecked alone does not refresh, as the next test shows, so the click handler is called
  // directly.
  DMS_CheckBox(*Form)->setChecked(true);
  Form->DMS_CheckBoxClick();
  EXPECT_TRUE(Form->Settings().ShowDegreesMinutes());
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::LocationPage, "Location1")->text()), "dms 1");
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::LocationPage, "Location8")->text()), "dms 8");
  // The home caption: label, position text in brackets, zone and daylight-saving state, the same
  // on the Location, Astronomy and Planets pages and in HomeLocation.
  const std::string caption = "London, UK [dms 1], TZ: +00.00, DST: Inactive";
  EXPECT_EQ(Std(Label492(*Form)->text()), caption);
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel319")->text()),
            caption);
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::PlanetsPage, "Label11")->text()), caption);
  EXPECT_EQ(Std(Form->HomeLocation.HomeLocationText), caption);
  EXPECT_EQ(Std(Form->HomeLocation.HomeLocationZoneText), "London, UK [dms 1], TZ: +00.00");
  // The edits show the home's own coordinates, not the favourite texts: 51.5074 is 51° and 0.5074
  // × 60 = 30.4 minutes, shown 30; 0.1278 × 60 = 7.67 is shown 07, so minutes are cut, not
  // rounded.
  EXPECT_EQ(Std(PageControl<QLineEdit>(*Form, TForm1::LocationPage, "LatitudeEdit")->text()),
            "51°30'");
  EXPECT_EQ(Std(PageControl<QLineEdit>(*Form, TForm1::LocationPage, "LongitudeEdit")->text()),
            "0°07'");

  DMS_CheckBox(*Form)->setChecked(false);
  Form->DMS_CheckBoxClick();
  // Back in decimal form with two rounded decimals: 51.5074 gives 51.51 and 0.1278 gives 0.13.
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::LocationPage, "Location1")->text()),
            "decimal 1");
  EXPECT_EQ(Std(PageControl<QLineEdit>(*Form, TForm1::LocationPage, "LatitudeEdit")->text()),
            "51.51");
  EXPECT_EQ(Std(PageControl<QLineEdit>(*Form, TForm1::LocationPage, "LongitudeEdit")->text()),
            "0.13");
}

TEST_F(WorldClocksWindow, ClickingTheOptionRefreshesButSettingItDoesNot) {
  Refresh(); // the first refresh wires the Options page's box
  // Marks the label so any refresh would show by replacing it.
  PageControl<QLabel>(*Form, TForm1::LocationPage, "Location1")
      ->setText(QStringLiteral("untouched"));
  DMS_CheckBox(*Form)->setChecked(true); // as the start-up sets it
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::LocationPage, "Location1")->text()),
            "untouched");
  // click() toggles the box to unchecked and emits the signal the first refresh connected, which
  // rewrites the position texts.
  DMS_CheckBox(*Form)->click(); // the user: off again, with a refresh
  EXPECT_FALSE(Form->Settings().ShowDegreesMinutes());
  EXPECT_EQ(Std(PageControl<QLabel>(*Form, TForm1::LocationPage, "Location1")->text()),
            "decimal 1");
}

} // namespace
