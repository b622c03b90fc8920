// The summer-time changes through the real main window, the clock stepped over
// each change minute by minute with the PC in its own zone: the home's clock,
// the world clocks and the alarms change at the hour the region's law sets.
#include "TimerFixture.h"
#include "app/AstroLibrary.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/MoonPhaseTexts.h"
#include "platform/HomeClock.h"
#include "printing/layouts/MoonPhaseYear.h"
#include "support/CalendarPageControls.h"
#include "support/PageControls.h"
#include "worldtime/LocationRecord.h"

#include <QFile>
#include <QLabel>
#include <QTimeZone>

#include <algorithm>

using namespace CalendarControls;

namespace {

QDateTime Utc(int y, int m, int d, int h, int min, int s = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
}

// The zone database this machine keeps: every table below reads it.
void ExpectZoneDatabase() {
  ASSERT_EQ(QTimeZone("Europe/London").offsetFromUtc(Utc(2026, 7, 1, 12, 0)), 3600);
  ASSERT_EQ(QTimeZone("Australia/Lord_Howe").offsetFromUtc(Utc(2027, 1, 1, 12, 0)), 11 * 3600);
}

// Favourites as shipped: 1 Hong Kong, 2 London, 3 Los Angeles, 4 Moscow, 5 New
// York, 6 Paris, 7 Sydney, 8 Tokyo. Favourite 4 becomes a user-defined Lord Howe
// Island (+10:30, the Australian rule) where a row asks for it.
constexpr int kLondon = 2, kNewYork = 5, kParis = 6, kSydney = 7, kHongKong = 1,
              kLordHowe = TimerTest::kMoscowFavourite;

class SummerTime : public TimerTest {
protected:
  void SetUp() override {
    TimerTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(ExpectZoneDatabase());
  }

  // The window made at `utc` on a PC in `pcZone`, its home favourite `favourite`.
  void StartAtHome(const char *pcZone, int favourite, const QDateTime &utc) {
    PcZone.Set(pcZone);
    if (favourite == kLordHowe) {
      ASSERT_NO_FATAL_FAILURE(PutLordHoweForMoscow());
    }
    SetKey("Data/SCHEMES.INI", "Location", "Location Code: ", QString::number(favourite - 1));
    SetKey("Data/SCHEMES.INI", "Location", "Mem Location: ", QString::number(favourite));
    CreateAt(utc.toLocalTime());
    Form->CaptionClock = true;
  }

  void TickAtUtc(const QDateTime &utc) { TickAt(utc.toLocalTime()); }
};

struct TChange {
  const char *Name;
  int Home;
  const char *PcZone;
  QDateTime Change;  // the instant the home's clock changes
  int Before, After; // the home's whole offset before and from it, in minutes
};

const TChange kChanges[] = {
    {"LondonSpringOnLondon", kLondon, "Europe/London", Utc(2027, 3, 28, 1, 0), 0, 60},
    {"LondonAutumnOnLondon", kLondon, "Europe/London", Utc(2026, 10, 25, 1, 0), 60, 0},
    {"LondonSpringOnUtc", kLondon, "UTC", Utc(2027, 3, 28, 1, 0), 0, 60},
    {"LondonAutumnOnUtc", kLondon, "UTC", Utc(2026, 10, 25, 1, 0), 60, 0},
    {"NewYorkSpringOnNewYork", kNewYork, "America/New_York", Utc(2027, 3, 14, 7, 0), -300, -240},
    {"NewYorkAutumnOnNewYork", kNewYork, "America/New_York", Utc(2026, 11, 1, 6, 0), -240, -300},
    {"NewYorkSpringOnUtc", kNewYork, "UTC", Utc(2027, 3, 14, 7, 0), -300, -240},
    {"NewYorkAutumnOnUtc", kNewYork, "UTC", Utc(2026, 11, 1, 6, 0), -240, -300},
    {"SydneySpringOnSydney", kSydney, "Australia/Sydney", Utc(2026, 10, 3, 16, 0), 600, 660},
    {"SydneyAutumnOnSydney", kSydney, "Australia/Sydney", Utc(2027, 4, 3, 16, 0), 660, 600},
    {"SydneySpringOnBrisbane", kSydney, "Australia/Brisbane", Utc(2026, 10, 3, 16, 0), 600, 660},
    {"SydneyAutumnOnBrisbane", kSydney, "Australia/Brisbane", Utc(2027, 4, 3, 16, 0), 660, 600},
    {"LordHoweSpringOnLordHowe", kLordHowe, "Australia/Lord_Howe", Utc(2026, 10, 3, 15, 30), 630,
     660},
    {"LordHoweAutumnOnLordHowe", kLordHowe, "Australia/Lord_Howe", Utc(2027, 4, 3, 15, 0), 660,
     630},
};

class HomeClockOverChanges : public SummerTime, public ::testing::WithParamInterface<TChange> {};

// Every minute from half an hour before the change to an hour and a half after
// it: the home's clock, the caption, the Calendar page's clock line and the
// home's summer-time state in its caption on the Astronomy page.
TEST_P(HomeClockOverChanges, ChangesAtTheRealHour) {
  const TChange &c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartAtHome(c.PcZone, c.Home, c.Change.addSecs(-31 * 60)));
  const QLabel *homeCaption = PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel319");
  for (int minute = -30; minute <= 90; ++minute) {
    const QDateTime utc = c.Change.addSecs(minute * 60);
    const int offset = minute < 0 ? c.Before : c.After;
    const QDateTime home = utc.addSecs(offset * 60);
    const QDateTime wall(home.date(), home.time());
    SCOPED_TRACE(utc.toString(Qt::ISODate).toStdString());
    TickAtUtc(utc);
    EXPECT_EQ(HomeNow().toString("yyyy-MM-dd HH:mm").toStdString(),
              wall.toString("yyyy-MM-dd HH:mm").toStdString());
    EXPECT_EQ(HomeNow().toUTC(), utc);
    EXPECT_EQ(Label489(*Form)->text().toStdString(),
              QLocale::c().toString(wall, "dddd, d MMMM yyyy 'at' HH:mm:ss").toStdString());
    EXPECT_TRUE(Form->windowTitle().startsWith(
        "Veltrano - " + QLocale::c().toString(wall, "ddd, d MMM yyyy 'at' h:mm:ss ap")))
        << Form->windowTitle().toStdString();
    const QString summer =
        offset > std::min(c.Before, c.After) ? ", DST: Active" : ", DST: Inactive";
    EXPECT_TRUE(Form->HomeLocation.HomeLocationText.endsWith(summer))
        << Form->HomeLocation.HomeLocationText.toStdString();
    EXPECT_EQ(homeCaption->text().toStdString(), Form->HomeLocation.HomeLocationText.toStdString());
  }
}

INSTANTIATE_TEST_SUITE_P(Homes, HomeClockOverChanges, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<TChange> &info) {
                           return std::string(info.param.Name);
                         });

// The world clocks: each place's own zone and rule applied to the PC's UTC
// instant, whatever the home and the PC. Stepped five minutes at a time, which
// lands on every change instant and five minutes before it.
struct TWorldSpan {
  const char *Name;
  int Home;
  const char *PcZone;
  QDateTime From, To;
};

const TWorldSpan kWorldSpans[] = {
    // Europe changes at 01:00 UTC on 28 March 2027 and 25 October 2026.
    {"EuropeSpringLondonHome", kLondon, "Europe/London", Utc(2027, 3, 28, 0, 30),
     Utc(2027, 3, 28, 3, 30)},
    {"EuropeAutumnLondonHome", kLondon, "Europe/London", Utc(2026, 10, 25, 0, 30),
     Utc(2026, 10, 25, 3, 30)},
    {"EuropeAutumnSydneyHome", kSydney, "UTC", Utc(2026, 10, 25, 0, 30), Utc(2026, 10, 25, 3, 30)},
    // New York at 07:00 UTC on 14 March 2027 and 06:00 UTC on 1 November 2026.
    {"NewYorkSpringLondonHome", kLondon, "Europe/London", Utc(2027, 3, 14, 5, 30),
     Utc(2027, 3, 14, 8, 30)},
    {"NewYorkAutumnLondonHome", kLondon, "Europe/London", Utc(2026, 11, 1, 5, 30),
     Utc(2026, 11, 1, 8, 30)},
    {"NewYorkAutumnSydneyHome", kSydney, "UTC", Utc(2026, 11, 1, 5, 30), Utc(2026, 11, 1, 8, 30)},
    // Sydney at 16:00 UTC on 3 October 2026 and 3 April 2027.
    {"SydneySpringLondonHome", kLondon, "Europe/London", Utc(2026, 10, 3, 15, 0),
     Utc(2026, 10, 3, 17, 0)},
    {"SydneySpringSydneyHome", kSydney, "UTC", Utc(2026, 10, 3, 15, 0), Utc(2026, 10, 3, 17, 0)},
    {"SydneyAutumnSydneyHome", kSydney, "UTC", Utc(2027, 4, 3, 15, 0), Utc(2027, 4, 3, 17, 0)},
};

class WorldClocksOverChanges : public SummerTime,
                               public ::testing::WithParamInterface<TWorldSpan> {};

TEST_P(WorldClocksOverChanges, EachClockKeepsItsOwnRulesHour) {
  const TWorldSpan &c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartAtHome(c.PcZone, c.Home, c.From.addSecs(-300)));
  const struct {
    int Favourite;
    const char *Zone;
  } places[] = {{kLondon, "Europe/London"},
                {kParis, "Europe/Paris"},
                {kNewYork, "America/New_York"},
                {kSydney, "Australia/Sydney"},
                {kHongKong, "Asia/Hong_Kong"}};
  for (QDateTime utc = c.From; utc <= c.To; utc = utc.addSecs(300)) {
    SCOPED_TRACE(utc.toString(Qt::ISODate).toStdString());
    TickAtUtc(utc);
    for (const auto &place : places) {
      const QDateTime there = utc.toTimeZone(QTimeZone(place.Zone));
      const QString name = QString::number(place.Favourite);
      EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::ClockFacesPage,
                                    ("TimeC" + name).toLatin1().constData())
                    ->text()
                    .toStdString(),
                there.toString("HH:mm").toStdString())
          << place.Zone;
      EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::ClockFacesPage,
                                    ("DateC" + name).toLatin1().constData())
                    ->text()
                    .toStdString(),
                QLocale::c().toString(there.date(), "ddd d MMM yyyy").toStdString())
          << place.Zone;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Spans, WorldClocksOverChanges, ::testing::ValuesIn(kWorldSpans),
                         [](const ::testing::TestParamInfo<TWorldSpan> &info) {
                           return std::string(info.param.Name);
                         });

// An alarm rings once for its date and time: at its first occurrence in the hour
// a summer time's end repeats, and at the jump when a start skips its time.
struct TAlarmRow {
  const char *Name;
  int Home;
  const char *PcZone;
  QDate Date;
  QTime Time;
  QDateTime From, To; // the clock stepped a minute at a time over this span
  QDateTime Rings;    // the one instant it rings at
};

const TAlarmRow kAlarmRows[] = {
    // London goes back at 01:00 UTC on 25 October 2026.
    {"London0130", kLondon, "Europe/London", QDate(2026, 10, 25), QTime(1, 30),
     Utc(2026, 10, 25, 0, 0), Utc(2026, 10, 25, 3, 0), Utc(2026, 10, 25, 0, 30)},
    {"London0230", kLondon, "Europe/London", QDate(2026, 10, 25), QTime(2, 30),
     Utc(2026, 10, 25, 0, 0), Utc(2026, 10, 25, 3, 0), Utc(2026, 10, 25, 2, 30)},
    // New York goes back at 06:00 UTC on 1 November 2026.
    {"NewYork0130", kNewYork, "America/New_York", QDate(2026, 11, 1), QTime(1, 30),
     Utc(2026, 11, 1, 5, 0), Utc(2026, 11, 1, 8, 0), Utc(2026, 11, 1, 5, 30)},
    {"NewYork0230", kNewYork, "America/New_York", QDate(2026, 11, 1), QTime(2, 30),
     Utc(2026, 11, 1, 5, 0), Utc(2026, 11, 1, 8, 0), Utc(2026, 11, 1, 7, 30)},
    // Sydney goes back at 16:00 UTC on 3 April 2027.
    {"Sydney0230", kSydney, "Australia/Sydney", QDate(2027, 4, 4), QTime(2, 30),
     Utc(2027, 4, 3, 15, 0), Utc(2027, 4, 3, 17, 0), Utc(2027, 4, 3, 15, 30)},
    // London goes forward at 01:00 UTC on 28 March 2027, over 01:30.
    {"London0130Spring", kLondon, "Europe/London", QDate(2027, 3, 28), QTime(1, 30),
     Utc(2027, 3, 28, 0, 0), Utc(2027, 3, 28, 2, 0), Utc(2027, 3, 28, 1, 0)},
};

class AlarmsOverChanges : public SummerTime, public ::testing::WithParamInterface<TAlarmRow> {};

TEST_P(AlarmsOverChanges, RingOnceAtTheFirstOccurrence) {
  const TAlarmRow &c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartAtHome(c.PcZone, c.Home, c.From.addSecs(-60)));
  SetSlot(1, true, true, c.Time, c.Date);
  for (int i = 0; i < 4; ++i)
    Captioned.Answer(ModalResult::Abort);
  QList<QDateTime> rang;
  for (QDateTime utc = c.From; utc <= c.To; utc = utc.addSecs(60)) {
    const qsizetype before = Captioned.Shown.size();
    TickAtUtc(utc);
    if (Captioned.Shown.size() != before)
      rang.push_back(utc);
  }
  ASSERT_EQ(rang.size(), 1);
  EXPECT_EQ(rang.front(), c.Rings);
}

INSTANTIATE_TEST_SUITE_P(Homes, AlarmsOverChanges, ::testing::ValuesIn(kAlarmRows),
                         [](const ::testing::TestParamInfo<TAlarmRow> &info) {
                           return std::string(info.param.Name);
                         });

// A time-only alarm that rang at 10:00 on 2 March: the clock put back from 10:05
// on 3 March to 09:55 on 2 March rings nothing at 10:00 again; put back to 1
// March, it rings at 10:00 there, a date it had not rung for.
TEST_F(SummerTime, ClockPutBackRingsOnlyDatesNotRungFor) {
  ASSERT_NO_FATAL_FAILURE(StartAtHome("Europe/London", kLondon, Utc(2027, 3, 2, 9, 59)));
  SetSlot(1, false, true, QTime(10, 0));
  for (int i = 0; i < 4; ++i)
    Captioned.Answer(ModalResult::Abort);
  const auto at = [this](int day, int h, int m) {
    TickAt(QDateTime(QDate(2027, 3, day), QTime(h, m)));
    return Captioned.Shown.size();
  };
  at(2, 9, 59);
  EXPECT_EQ(at(2, 10, 0), 1) << "the first ring on 2 March";
  // It does not ring on 3 March: the alarm was switched off that morning.
  Form->AlarmSlots[1].AlarmOn = false;
  at(3, 9, 59);
  at(3, 10, 0);
  Form->AlarmSlots[1].AlarmOn = true;
  at(3, 10, 5);
  EXPECT_EQ(Captioned.Shown.size(), 1);

  at(2, 9, 55);
  at(2, 9, 59);
  EXPECT_EQ(at(2, 10, 0), 1) << "rang again for 2 March";
  at(2, 10, 5);
  at(1, 9, 55);
  at(1, 9, 59);
  EXPECT_EQ(at(1, 10, 0), 2) << "no ring for 1 March";
}

// The hourly chime sounds once for each hour of the day: the repeated hour at
// London's autumn change does not chime twice, and the spring jump chimes the
// hour the clock then shows.
TEST_F(SummerTime, ChimeOncePerHourOfTheDay) {
  ASSERT_NO_FATAL_FAILURE(StartAtHome("Europe/London", kLondon, Utc(2026, 10, 24, 23, 59)));
  Form->ChimeChoice = 1; // "Cuckoo"
  QList<QDateTime> chimed;
  for (QDateTime utc = Utc(2026, 10, 25, 0, 0); utc <= Utc(2026, 10, 25, 2, 0);
       utc = utc.addSecs(60)) {
    const qsizetype before = Sound.Calls.size();
    TickAtUtc(utc);
    if (Sound.Calls.size() != before)
      chimed.push_back(utc);
  }
  // 01:00 BST at 00:00 UTC, 01:00 GMT again at 01:00 UTC (silent), 02:00 GMT.
  EXPECT_EQ(chimed, (QList<QDateTime>{Utc(2026, 10, 25, 0, 0), Utc(2026, 10, 25, 2, 0)}));
}

// London's spring change on 28 March 2027, at 00:59 GMT: the Moon rises at 01:15
// UTC, after the change, so at 02:15 on the home's clock; the sunrise (05:46 UTC,
// 06:46 BST) is 4 hours 47 minutes of real time away.
class SunAndMoonOnAChangeDay : public SummerTime,
                               public ::testing::WithParamInterface<const char *> {};

TEST_P(SunAndMoonOnAChangeDay, TimesOnTheHomesClockAndCountdownInRealTime) {
  ASSERT_NO_FATAL_FAILURE(StartAtHome(GetParam(), kLondon, Utc(2027, 3, 28, 0, 58)));
  Form->SolarEventCountdown = true;
  Form->ForceRefresh = true;
  TickAtUtc(Utc(2027, 3, 28, 0, 59));
  const QString astronomy =
      PageControl<QLabel>(*Form, TForm1::AstronomyPage, "AstroLabel12")->text();
  EXPECT_TRUE(astronomy.startsWith("R: 02:15 ")) << astronomy.toStdString();
  const QString calendar = PageControl<QLabel>(*Form, TForm1::CalendarPage, "Label3")->text();
  EXPECT_TRUE(calendar.contains("Rise: 02:15")) << calendar.toStdString();
  const QString sun = Label487(*Form)->text();
  EXPECT_TRUE(sun.startsWith("The sun will rise in 4 hrs 47 mins time (06:4")) << sun.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pcs, SunAndMoonOnAChangeDay, ::testing::Values("Europe/London", "UTC"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                           return std::string(info.param) == "UTC" ? "OnUtc" : "OnLondon";
                         });

// The Sun on Lord Howe Island (half an hour of summer time from 02:00 on 4
// October 2026): on the change day and the day after, each event is shown on the
// home's clock at its instant, by the zone database, in the live line and in the
// day view, not an hour after standard time.
TEST_F(SummerTime, SunOnTheHomesClockWithHalfAnHourOfSummerTime) {
  ASSERT_NO_FATAL_FAILURE(StartAtHome("Australia/Lord_Howe", kLordHowe, Utc(2026, 10, 3, 23, 58)));
  Form->SolarEventCountdown = false;
  const QTimeZone lordHowe("Australia/Lord_Howe");
  const struct {
    QDateTime Now, Rise, Set; // the Sun's rise and set of that day, in UTC
  } days[] = {
      {Utc(2026, 10, 4, 0, 0), Utc(2026, 10, 3, 18, 58), Utc(2026, 10, 4, 7, 27)},
      {Utc(2026, 10, 5, 0, 0), Utc(2026, 10, 4, 18, 57), Utc(2026, 10, 5, 7, 28)},
  };
  for (const auto &day : days) {
    SCOPED_TRACE(day.Now.toString(Qt::ISODate).toStdString());
    Form->ForceRefresh = true;
    TickAtUtc(day.Now);
    const QString rise = day.Rise.toTimeZone(lordHowe).toString("HH:mm");
    const QString set = day.Set.toTimeZone(lordHowe).toString("HH:mm");
    const QString live = PageControl<QLabel>(*Form, TForm1::CalendarPage, "Label493")->text();
    EXPECT_TRUE(live.startsWith("Sunrise: " + rise + ", ")) << live.toStdString();
    EXPECT_TRUE(live.endsWith(", Sunset: " + set)) << live.toStdString();
    const QString dayView = Label487(*Form)->text();
    EXPECT_TRUE(dayView.startsWith("Rise: " + rise + " (")) << dayView.toStdString();
    EXPECT_TRUE(dayView.contains("Set: " + set + " (")) << dayView.toStdString();
  }
}

// The Moon's phases for a Lord Howe Island home through October 2026, half an
// hour of summer time from 02:00 on the 4th: each on the home's clock at its
// instant and on the day it falls on, alike on the Calendar page's panel, in the
// next-phase line and in the year's printed list.
TEST_F(SummerTime, MoonPhasesOnTheHomesClockWithHalfAnHourOfSummerTime) {
  ASSERT_NO_FATAL_FAILURE(StartAtHome("Australia/Lord_Howe", kLordHowe, Utc(2026, 10, 19, 23, 59)));
  TickAtUtc(Utc(2026, 10, 20, 0, 0));
  const QTimeZone lordHowe("Australia/Lord_Howe");
  // The month's phases in UTC; the first comes before the change.
  const QDateTime phases[] = {Utc(2026, 10, 3, 13, 25), Utc(2026, 10, 10, 15, 50),
                              Utc(2026, 10, 18, 16, 13), Utc(2026, 10, 26, 4, 12)};
  ASSERT_EQ(Form->ShownMonth, 10);
  Form->MoonPhaseDisplayA();
  TReportContext report;
  report.Home = Form->AstroHome();
  report.Year = 2026;
  report.Use24HourClock = true;
  const TLibraryAstroEntries library(AstroLibHandle());
  QStringList printed;
  for (const TYearPhaseEntry &entry : BuildYearPhaseList(library, report))
    printed << entry.Time;
  for (int i = 0; i < 4; ++i) {
    const QDateTime there = phases[i].toTimeZone(lordHowe);
    SCOPED_TRACE(there.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(PanelDateLabel(*Form, i)->text().toStdString(),
              QLocale::c().toString(there, "dd'  'MMM' at  'HH:mm").toStdString());
    EXPECT_TRUE(printed.contains(" at " + there.toString("HH:mm")))
        << printed.join('|').toStdString();
  }
  const QString next = Form->NextMoonPhasesText(0, 20, 10, 2026, 11, 0).Text;
  EXPECT_TRUE(next.endsWith("26  Oct  at  15:12")) << next.toStdString();
}

// The second start's message asks about the zone when the PC's zone is not the
// home's: judged on the noon offsets of the coming year, so Dublin (whose winter
// the zone database calls its summer time) and Lord Howe Island (half an hour of
// summer time) on their own zones are not asked.
struct TZoneQuestion {
  const char *Name;
  QByteArray Home; // the home's record in place of favourite 4
  const char *PcZone;
  bool Asked;
};

const QByteArray kLondonRecord = "London\r\nUnited Kingdom\r\n51.51\r\nN\r\n0.13\r\nW\r\n16\r\n"
                                 "Yes\r\n0\r\n6\r\n3\r\n0\r\n6\r\n10\r\n";
const QByteArray kSydneyRecord = "Sydney\r\nAustralia\r\n33.87\r\nS\r\n151.21\r\nE\r\n39\r\n"
                                 "Yes\r\n1\r\n6\r\n10\r\n1\r\n6\r\n4\r\n";

const TZoneQuestion kZoneQuestions[] = {
    {"LondonOnLondon", kLondonRecord, "Europe/London", false},
    {"NewYorkOnNewYork",
     "New York\r\nUSA\r\n40.71\r\nN\r\n74.01\r\nW\r\n9\r\nYes\r\n2\r\n6\r\n3\r\n1\r\n6\r\n"
     "11\r\n",
     "America/New_York", false},
    {"DublinOnDublin",
     "Dublin\r\nIreland\r\n53.35\r\nN\r\n6.26\r\nW\r\n16\r\nYes\r\n0\r\n6\r\n3\r\n0\r\n6\r\n"
     "10\r\n",
     "Europe/Dublin", false},
    {"LordHoweOnLordHowe",
     "Lord Howe Island\r\nAustralia\r\n31.55\r\nS\r\n159.08\r\nE\r\n40\r\nYes\r\n1\r\n6\r\n10\r\n"
     "1\r\n6\r\n4\r\n",
     "Australia/Lord_Howe", false},
    {"BrisbaneOnBrisbane",
     "Brisbane\r\nAustralia\r\n27.47\r\nS\r\n153.03\r\nE\r\n39\r\nNo\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
     "0\r\n",
     "Australia/Brisbane", false},
    {"LondonOnUtc", kLondonRecord, "UTC", true},
    {"SydneyOnBrisbane", kSydneyRecord, "Australia/Brisbane", true},
};

class ZoneQuestion : public SummerTime, public ::testing::WithParamInterface<TZoneQuestion> {};

TEST_P(ZoneQuestion, AskedOnlyWhenThePcKeepsAnotherZone) {
  const TZoneQuestion &c = GetParam();
  ASSERT_NO_FATAL_FAILURE(PutForMoscow(c.Home));
  // The second start, in winter and in summer.
  for (const QDateTime &utc : {Utc(2026, 12, 14, 5, 47), Utc(2027, 6, 14, 5, 47)}) {
    SCOPED_TRACE(utc.toString(Qt::ISODate).toStdString());
    SetKey("QZ600.INI", "Settings", "Times QZ Used: ", "1");
    Dialogs.Shown.clear();
    Dialogs.Answer(TMsgResult::No);
    Form.reset();
    PcZone.Set(c.PcZone);
    SetKey("Data/SCHEMES.INI", "Location", "Location Code: ", "3");
    SetKey("Data/SCHEMES.INI", "Location", "Mem Location: ", "4");
    ASSERT_NO_FATAL_FAILURE(CreateAt(utc.toLocalTime()));
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown[0].Text.startsWith("Your computer's time zone does not match"), c.Asked)
        << Dialogs.Shown[0].Text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Homes, ZoneQuestion, ::testing::ValuesIn(kZoneQuestions),
                         [](const ::testing::TestParamInfo<TZoneQuestion> &info) {
                           return std::string(info.param.Name);
                         });

} // namespace
