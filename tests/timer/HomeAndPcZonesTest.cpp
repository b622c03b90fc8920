// The home in one zone and the PC in another, through the real main window at a
// fixed instant: every reader of the present shows the home's clock and date,
// and an alarm set at home rings at that minute of the home's clock.
#include "TimerFixture.h"
#include "app/AstroLibrary.h"
#include "astronomy/AstroTexts.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/RealTimeTexts.h"
#include "astronomy/moon.h"
#include "calendar/CalendarPage.h"
#include "calendar/MiniViewPage.h"
#include "calendar/OnThisDayPage.h"
#include "organiser/EventsPage.h"
#include "platform/HomeClock.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "worldtime/LocationRecord.h"

#include <QDateEdit>
#include <QLabel>
#include <QRegularExpression>

#include <cmath>
#include <functional>

using namespace CalendarControls;

namespace {

struct THomeAndPc {
  const char *Name;
  int Favourite; // the home: one of the shipped favourites (1..8)
  const char *City;
  const char *PcZone; // the PC's own zone
  QDateTime Utc;      // the instant
  QDate HomeDate;     // the home's date and time at that instant
  QTime HomeTime;
  const char *Caption; // the calendar page's clock line
  const char *Title;   // the window caption's clock, 12-hour
  const char *NewYork; // the New York world clock (favourite 5): time, date
  const char *NewYorkDate;
  bool PcReading; // the PC's own local reading stands: only while it keeps the home's zone
};

QDateTime Utc(int y, int m, int d, int h, int min) {
  return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}

// Favourites as shipped: 2 London, 3 Los Angeles, 6 Paris, 7 Sydney, 8 Tokyo.
const THomeAndPc kCases[] = {
    // Sydney keeps summer time, Brisbane does not: an hour apart in January.
    {"SydneyOnBrisbaneInJanuary", 7, "Sydney", "Australia/Brisbane", Utc(2026, 1, 15, 5, 47),
     QDate(2026, 1, 15), QTime(16, 47), "Thursday, 15 January 2026 at 16:47:00",
     "Thu, 15 Jan 2026 at 4:47:00 pm", "00:47", "Thu 15 Jan 2026", false},
    {"SydneyOnBrisbaneInJuly", 7, "Sydney", "Australia/Brisbane", Utc(2026, 7, 15, 6, 47),
     QDate(2026, 7, 15), QTime(16, 47), "Wednesday, 15 July 2026 at 16:47:00",
     "Wed, 15 Jul 2026 at 4:47:00 pm", "02:47", "Wed 15 Jul 2026", false},
    // London's summer time on a PC that keeps UTC.
    {"LondonOnUtcInJuly", 2, "London", "UTC", Utc(2026, 7, 15, 15, 47), QDate(2026, 7, 15),
     QTime(16, 47), "Wednesday, 15 July 2026 at 16:47:00", "Wed, 15 Jul 2026 at 4:47:00 pm",
     "11:47", "Wed 15 Jul 2026", false},
    {"LondonOnUtcInJanuary", 2, "London", "UTC", Utc(2026, 1, 15, 16, 47), QDate(2026, 1, 15),
     QTime(16, 47), "Thursday, 15 January 2026 at 16:47:00", "Thu, 15 Jan 2026 at 4:47:00 pm",
     "11:47", "Thu 15 Jan 2026", false},
    // Still Sunday evening at home while the PC's date is Monday.
    {"LosAngelesOnUtc", 3, "Los Angeles", "UTC", Utc(2026, 12, 14, 5, 47), QDate(2026, 12, 13),
     QTime(21, 47), "Sunday, 13 December 2026 at 21:47:00", "Sun, 13 Dec 2026 at 9:47:00 pm",
     "00:47", "Mon 14 Dec 2026", false},
    // Already Monday at home while the PC's date is Sunday.
    {"TokyoOnLosAngeles", 8, "Tokyo", "America/Los_Angeles", Utc(2026, 12, 13, 16, 0),
     QDate(2026, 12, 14), QTime(1, 0), "Monday, 14 December 2026 at 01:00:00",
     "Mon, 14 Dec 2026 at 1:00:00 am", "11:00", "Sun 13 Dec 2026", false},
    // The PC keeps the home's own zone: its reading stands.
    {"ParisOnParis", 6, "Paris", "Europe/Paris", Utc(2026, 7, 15, 14, 47), QDate(2026, 7, 15),
     QTime(16, 47), "Wednesday, 15 July 2026 at 16:47:00", "Wed, 15 Jul 2026 at 4:47:00 pm",
     "10:47", "Wed 15 Jul 2026", true},
};

// The Julian day of an instant: counted in universal time, whatever the clocks
// read.
double JulianDay(const QDateTime &instant) {
  return instant.toMSecsSinceEpoch() / 86400000.0 + 2440587.5;
}

// Minutes from `from` to "hh:mm" forward through the day.
int MinutesFrom(const QTime &from, int hour, int minute) {
  const int to = hour * 60 + minute;
  return ((to - (from.hour() * 60 + from.minute())) % 1440 + 1440) % 1440;
}

// The window made two seconds before `utc` on a PC in `pcZone`, its home the
// shipped favourite `favourite`; the PC's clock reads its own local time.
class AtHome : public TimerTest {
protected:
  QDateTime StartAtHome(const char *pcZone, int favourite, const QDateTime &utc) {
    PcZone.Set(pcZone);
    SetKey("Data/SCHEMES.INI", "Location", "Location Code: ", QString::number(favourite - 1));
    SetKey("Data/SCHEMES.INI", "Location", "Mem Location: ", QString::number(favourite));
    const QDateTime reading = utc.toLocalTime();
    CreateAt(reading.addSecs(-2));
    return reading;
  }
};

class HomeAndPcZones : public AtHome, public ::testing::WithParamInterface<THomeAndPc> {};

TEST_P(HomeAndPcZones, EveryReaderOfThePresentTakesTheHomesClock) {
  const THomeAndPc &c = GetParam();
  const QDateTime reading = StartAtHome(c.PcZone, c.Favourite, c.Utc);
  ASSERT_EQ(Form->HomeLocation.HomeRecord[LocationLine::City].toStdString(), c.City);

  // The start shows the home's today: the date box and the today mark on it.
  EXPECT_EQ(DateTimePicker1(*Form)->date(), c.HomeDate);
  EXPECT_TRUE(Shape10(*Form)->isVisibleTo(Form->CalendarTabSheet));
  EXPECT_EQ(Shape10(*Form)->pos(), Shape9(*Form)->pos());

  Form->CaptionClock = true;
  Form->SolarEventCountdown = true;
  SetSlot(1, true, true, c.HomeTime, c.HomeDate);
  TickAt(reading.addSecs(-1));
  EXPECT_TRUE(Captioned.Shown.isEmpty()) << "rang a second early";
  Captioned.Answer(ModalResult::Abort);
  Form->ForceRefresh = true;
  TickAt(reading);

  // Which clock stands: the PC's own reading (its offset at that instant) or the
  // home's rule. The result carries its offset either way.
  EXPECT_EQ(PcZoneIsHome(), c.PcReading);
  if (c.PcReading) {
    EXPECT_EQ(HomeNow().offsetFromUtc(), HomeNow().toLocalTime().offsetFromUtc());
  }
  EXPECT_EQ(HomeToday(), c.HomeDate);
  EXPECT_EQ(Label489(*Form)->text().toStdString(), c.Caption);
  EXPECT_TRUE(Form->windowTitle().startsWith(QStringLiteral("Veltrano - ") + c.Title))
      << Form->windowTitle().toStdString();
  EXPECT_EQ(DateTimePicker1(*Form)->date(), c.HomeDate);
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::ClockFacesPage, "TimeC5")->text().toStdString(),
            c.NewYork);
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::ClockFacesPage, "DateC5")->text().toStdString(),
            c.NewYorkDate);
  // The live sky is that of the instant.
  const QString sky = Label492(*Form)->text();
  const QRegularExpressionMatch jd = QRegularExpression("^JD: (\\d+\\.\\d+)").match(sky);
  ASSERT_TRUE(jd.hasMatch()) << sky.toStdString();
  EXPECT_NEAR(jd.captured(1).toDouble(), JulianDay(c.Utc), 1.0 / 86400) << sky.toStdString();
  // The sun line counts from the home's clock to the home's time of the event.
  const QString sun = Label487(*Form)->text();
  const QRegularExpressionMatch line =
      QRegularExpression("^The sun (will rise in|is at Transit in|will set in|set) (\\d+) hrs? "
                         "(\\d+) mins? (time|ago) \\((\\d\\d):(\\d\\d)\\)$")
          .match(sun);
  ASSERT_TRUE(line.hasMatch()) << sun.toStdString();
  const int span = line.captured(2).toInt() * 60 + line.captured(3).toInt();
  const int toEvent = MinutesFrom(c.HomeTime, line.captured(5).toInt(), line.captured(6).toInt());
  EXPECT_NEAR(line.captured(4) == "ago" ? 1440 - toEvent : toEvent, span, 1) << sun.toStdString();
  // The alarm set for that minute at home rang at it.
  EXPECT_EQ(Captioned.Shown.size(), 1);
}

// Every way back to today goes to the home's today: Sunday evening in Los Angeles
// while the PC, on UTC, is already in Monday.
TEST_F(TimerTest, BackToTodayIsTheHomesToday) {
  PcZone.Set("UTC");
  SetKey("Data/SCHEMES.INI", "Location", "Location Code: ", "2");
  SetKey("Data/SCHEMES.INI", "Location", "Mem Location: ", "3");
  CreateAt(Utc(2026, 12, 14, 5, 47).toLocalTime());
  const QDate sunday(2026, 12, 13);
  EXPECT_EQ(Form->MiniView().PickedDate(), sunday);
  EXPECT_EQ(Form->OnThisDay().PickedDate(), sunday);
  struct Way {
    const char *Name;
    std::function<void(TForm1 &)> Go;
  } const ways[] = {
      {"right button on the window",
       [](TForm1 &f) { f.Calendar().FormMouseDown(Qt::RightButton); }},
      {"right button on the calendar page",
       [](TForm1 &f) { f.Calendar().CalendarTabSheetMouseDown(Qt::RightButton); }},
      {"the tick's return to today", [](TForm1 &f) { f.Calendar().RightButtonCal(); }},
      {"right button on the Mini-View",
       [](TForm1 &f) { f.MiniView().Panel8MouseDown(Qt::RightButton); }},
      {"On This Day's today", [](TForm1 &f) { f.OnThisDay().Button13Click(); }},
      {"right button on the events' year",
       [](TForm1 &f) { f.Events().UpDown5MouseDown(Qt::RightButton); }},
  };
  for (const Way &way : ways) {
    SCOPED_TRACE(way.Name);
    DateTimePicker1(*Form)->setDate(QDate(2026, 1, 1));
    Form->DateTimePicker1Change();
    way.Go(*Form);
    EXPECT_EQ(DateTimePicker1(*Form)->date(), sunday);
  }
}

// The live Julian day, the distances and the equation of time are those of the
// instant, in universal time, however far the home's clock runs from UTC and
// whether or not the PC keeps the home's zone: on the minute's tick and on the
// seconds between.
struct TLiveSky {
  const char *Name;
  int Favourite;
  const char *PcZone;
  QDateTime Utc;
};

const TLiveSky kLiveSkies[] = {
    {"TokyoOnTokyo", 8, "Asia/Tokyo", Utc(2026, 12, 13, 16, 0)},
    {"TokyoOnLosAngeles", 8, "America/Los_Angeles", Utc(2026, 12, 13, 16, 0)},
    {"LondonOnUtcInJuly", 2, "UTC", Utc(2026, 7, 15, 15, 47)},
    {"ParisOnParisInJuly", 6, "Europe/Paris", Utc(2026, 7, 15, 14, 47)},
};

// The first number of a text after `after`, with its thousands separators taken
// out; NaN when there is none.
double NumberAfter(const QString &text, const QString &after) {
  const int at = text.indexOf(after);
  if (at < 0)
    return std::nan("");
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("-?[\\d,]+(\\.\\d+)?")).match(text, at + after.size());
  return m.hasMatch() ? m.captured(0).remove(QLatin1Char(',')).toDouble() : std::nan("");
}

class LiveSky : public AtHome, public ::testing::WithParamInterface<TLiveSky> {};

TEST_P(LiveSky, LinesAreThoseOfTheInstant) {
  const TLiveSky &c = GetParam();
  const QDateTime reading = StartAtHome(c.PcZone, c.Favourite, c.Utc);
  Form->Settings().SetDistanceUnit(0); // miles
  Form->RealTimeAstronomy = true;
  Form->PageControl1->setCurrentIndex(TForm1::CalendarPage);

  const auto astro = [this](const char *name) {
    return PageControl<QLabel>(*Form, TForm1::AstronomyPage, name)->text();
  };
  const auto calendar = [this] { return Label492(*Form)->text(); };
  struct TLine {
    const char *Name;
    std::function<QString()> Text;
    QString After; // the number follows this
    double Expected;
    double Within;
  };
  const auto expected = [](const QDateTime &utc) {
    const TDateTime ut = utc.toMSecsSinceEpoch() / 86400000.0 + 2440587.5 - double(JDOffset);
    struct {
      double Jd, SunMiles, MoonMiles;
    } e{JulianDay(utc), double(SunDistanceAU(ut)) * 149600000.0 * 0.6214,
        double(MoonDistanceKm(ut)) * 0.6214};
    return e;
  };
  for (const int seconds : {0, 1}) {
    SCOPED_TRACE(seconds == 0 ? "the minute's tick" : "a second later");
    const QDateTime at = c.Utc.addSecs(seconds);
    if (seconds == 0) {
      TickAt(reading.addSecs(-1));
      Form->ForceRefresh = true;
    }
    TickAt(reading.addSecs(seconds));
    const auto e = expected(at);
    const TLine lines[] = {
        {"calendar JD", calendar, "JD: ", e.Jd, 0.5 / 86400},
        {"calendar Sun", calendar, "Sun: ", e.SunMiles, 2},
        {"calendar Moon", calendar, "Moon: ", e.MoonMiles, 0.01},
        {"Julian Date", [&] { return astro("AstroLabel5"); }, "Julian Date: ", expected(c.Utc).Jd,
         0.5 / 86400},
        {"Sun's distance", [&] { return astro("AstroLabel7"); },
         "Sun's Distance to Earth: ", expected(c.Utc).SunMiles, 2},
        {"Moon's distance", [&] { return astro("AstroLabel565"); },
         "Moon's Distance to Earth: ", expected(c.Utc).MoonMiles, 0.01},
    };
    for (const TLine &line : lines) {
      const QString text = line.Text();
      EXPECT_NEAR(NumberAfter(text, line.After), line.Expected, line.Within)
          << line.Name << ": " << text.toStdString();
    }
  }
  // The places of the Sun and the Moon: the library asked at the instant's own
  // Julian day with no zone gives the same sky as the window's clock with the
  // home's zone.
  const TNowTimesResult sky =
      TLibraryAstroEntries(AstroLibHandle())
          .NowTimes(false, 3, JulianDay(c.Utc), Form->HomeLocation.HomeLatitude,
                    Form->HomeLocation.HomeLongitude, 0);
  const struct {
    const char *Label, *After;
    double Expected, Within;
  } places[] = {
      {"AstroLabel23", "Sun's Azimuth: ", sky.D[4], 0.051},
      {"AstroLabel23", "Sun's Altitude: ", sky.D[3], 0.051},
      {"AstroLabel9", "Moon's Azimuth: ", sky.D[6], 0.051},
      {"AstroLabel9", "Moon's Altitude: ", sky.D[5], 0.051},
      {"AstroLabel16", "Moon's Illuminated Fraction: ", sky.D[7], 0.0051},
  };
  for (const auto &place : places) {
    const QString text = astro(place.Label);
    EXPECT_NEAR(NumberAfter(text, place.After), place.Expected, place.Within)
        << place.After << text.toStdString();
  }

  // The equation of time on the Sun's transit line, of the instant too.
  QString unused;
  const QString eot =
      EquationOfTimeText(DayLengthText(0, 0, 0, 0, 0, JulianDay(c.Utc), unused).EquationOfTime);
  EXPECT_TRUE(astro("AstroLabel8").endsWith(eot))
      << astro("AstroLabel8").toStdString() << " / " << eot.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Homes, LiveSky, ::testing::ValuesIn(kLiveSkies),
                         [](const ::testing::TestParamInfo<TLiveSky> &info) {
                           return std::string(info.param.Name);
                         });

INSTANTIATE_TEST_SUITE_P(Pairs, HomeAndPcZones, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<THomeAndPc> &info) {
                           return std::string(info.param.Name);
                         });

} // namespace
