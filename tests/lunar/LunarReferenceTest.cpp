// The astronomy library against reference tables made with PyEphem (VSOP87 for
// the Sun, ELP 2000-82 for the Moon): see tests/data/lunar/README.md. Every
// comparison goes through the built library, loaded and entered by name.
//
// The library reports clock times in whole minutes, so an error here includes
// up to half a minute of rounding.

#include "LunarLibraryFixture.h"
#include "LunarTable.h"

#include "lunar/LunarTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

// The accuracy the library promises for latitudes up to 60 degrees, 1900-2100.
constexpr double kSunEventMinutes = 1.0;
constexpr double kMoonEventMinutes = 2.0;
constexpr double kPhaseMinutes = 1.0;
constexpr double kSeasonMinutes = 1.0;
constexpr double kAzimuthDegrees = 0.5;
constexpr double kFractionPercent = 1.0;
// The library's Sun is good to about 0.01 degree, its Moon to about 10".
constexpr double kSunPlaceDegrees = 0.02;
constexpr double kMoonPlaceDegrees = 0.01;
constexpr double kAltitudeDegrees = 0.5;

struct TWorst {
  TWorst(const char *what, const char *unit) : What(what), Unit(unit) {}
  TWorst(const TWorst &) = delete;
  TWorst &operator=(const TWorst &) = delete;
  const char *What;
  const char *Unit;
  double Error = 0;
  std::string Where;
  void Note(double error, const std::string &where) {
    if (std::fabs(error) > std::fabs(Error)) {
      Error = error;
      Where = where;
    }
  }
  ~TWorst() { std::printf("largest %s error: %+.3f %s (%s)\n", What, Error, Unit, Where.c_str()); }
};

double AngleDifference(double a, double b) {
  return std::remainder(a - b, 360.0);
}

int ClockSeconds(int hour, int minute) {
  return hour * 3600 + minute * 60;
}

// Future Delta T is an extrapolation: our model and the reference's differ by up
// to half a minute by 2100. Phase and season times are compared in the
// reference's dynamical time brought to universal time with our Delta T.
double WithOurDeltaT(double referenceSeconds, double referenceDeltaT, double jdUt) {
  const double ours = lunar::DeltaTSeconds(2000.0 + (jdUt - lunar::kJ2000) / 365.25);
  return referenceSeconds + referenceDeltaT - ours;
}

} // namespace

TEST(LunarReference, LibraryLoadsWithEveryEntry) {
  auto &library = TLunarLibrary::Instance();
  ASSERT_TRUE(library.Loaded()) << library.Error().toStdString();
  for (const char *name :
       {"FirstEquinox", "RiseAndSet", "GregToJul", "JulToGreg", "NowTimes", "CalcMoonsFraction",
        "CalcNextMoonPhases", "DateDifference", "EarthDistance", "AstroExtras", "AstroExtras2"})
    EXPECT_NE(library.Entry<void (*)()>(name), nullptr) << name;
}

TEST(LunarReference, SunRiseTransitSetAndAzimuths) {
  TLunarTable table("riseset.tsv");
  ASSERT_FALSE(table.Rows.empty());
  TWorst rise{"sunrise", "min"}, set{"sunset", "min"}, transit{"sun transit", "min"},
      azimuth{"sun azimuth", "deg"};
  int rows = 0;
  for (const auto &row : table.Rows) {
    if (row.Text("body") != "Sun")
      continue;
    ++rows;
    int y, m, d;
    SplitDate(row.Text("date"), y, m, d);
    const std::string where = row.Text("place") + " " + row.Text("date");
    const auto r = CallRiseAndSet(1, y, m, d, row.Number("latitude"), row.Number("longitude_west"),
                                  row.Number("zone"));
    ASSERT_EQ(r.Status, 0) << where;
    const struct {
      TWorst &Worst;
      int Hour, Minute;
      const char *Column;
    } events[] = {{rise, r.RiseHour(), r.RiseMinute(), "rise_s"},
                  {set, r.SetHour(), r.SetMinute(), "set_s"},
                  {transit, r.TransitHour(), r.TransitMinute(), "transit_s"}};
    for (const auto &e : events) {
      ASSERT_FALSE(row.Missing(e.Column)) << where;
      const double error = (ClockSeconds(e.Hour, e.Minute) - row.Number(e.Column)) / 60.0;
      e.Worst.Note(error, where);
      EXPECT_LE(std::fabs(error), kSunEventMinutes) << e.Column << " " << where;
    }
    const double riseAz = AngleDifference(r.D[0], row.Number("rise_az"));
    const double setAz = AngleDifference(r.D[1], row.Number("set_az"));
    azimuth.Note(riseAz, where);
    azimuth.Note(setAz, where);
    EXPECT_LE(std::fabs(riseAz), kAzimuthDegrees) << where;
    EXPECT_LE(std::fabs(setAz), kAzimuthDegrees) << where;
  }
  EXPECT_GT(rows, 100);
}

// The Moon's status follows the order of its events in the reference day: 0
// rise-transit-set, 2 set-rise-transit, 3 transit-rise-set, 4 transit-set-rise,
// 1 neither rise nor set; the first event is reported first and the second last.
TEST(LunarReference, MoonRiseTransitSetStatusAndAzimuths) {
  TLunarTable table("riseset.tsv");
  TWorst rise{"moonrise", "min"}, set{"moonset", "min"}, transit{"moon transit", "min"},
      azimuth{"moon azimuth", "deg"};
  std::map<int, int> statuses;
  for (const auto &row : table.Rows) {
    if (row.Text("body") != "Moon")
      continue;
    int y, m, d;
    SplitDate(row.Text("date"), y, m, d);
    const std::string where = row.Text("place") + " " + row.Text("date");
    const auto r = CallRiseAndSet(0, y, m, d, row.Number("latitude"), row.Number("longitude_west"),
                                  row.Number("zone"));
    const bool hasRise = !row.Missing("rise_s"), hasSet = !row.Missing("set_s"),
               hasTransit = !row.Missing("transit_s");
    const double riseS = row.Number("rise_s"), setS = row.Number("set_s"),
                 transitS = row.Number("transit_s");
    const bool riseFirst = hasRise && (!hasSet || riseS < setS);
    const double firstS = riseFirst ? riseS : setS;
    int expected = 1;
    if (hasRise || hasSet) {
      const bool transitFirst = hasTransit && transitS < firstS;
      expected = transitFirst ? (riseFirst ? 3 : 4) : (riseFirst ? 0 : 2);
    }
    ++statuses[r.Status];
    ASSERT_EQ(r.Status, expected) << where;
    if (expected == 1)
      continue;

    const bool firstIsRise = r.Status == 0 || r.Status == 3;
    const int riseHour = firstIsRise ? r.RiseHour() : r.SetHour();
    const int riseMinute = firstIsRise ? r.RiseMinute() : r.SetMinute();
    const int setHour = firstIsRise ? r.SetHour() : r.RiseHour();
    const int setMinute = firstIsRise ? r.SetMinute() : r.RiseMinute();
    const struct {
      TWorst &Worst;
      bool Happens;
      int Hour, Minute;
      double Seconds;
    } events[] = {{rise, hasRise, riseHour, riseMinute, riseS},
                  {set, hasSet, setHour, setMinute, setS},
                  {transit, hasTransit, r.TransitHour(), r.TransitMinute(), transitS}};
    for (const auto &e : events) {
      if (!e.Happens) {
        EXPECT_EQ(e.Hour, LunarNoEventHour) << where;
        continue;
      }
      ASSERT_NE(e.Hour, LunarNoEventHour) << where;
      const double error = (ClockSeconds(e.Hour, e.Minute) - e.Seconds) / 60.0;
      e.Worst.Note(error, where);
      EXPECT_LE(std::fabs(error), kMoonEventMinutes) << where;
    }
    if (hasRise) {
      const double error = AngleDifference(r.D[0], row.Number("rise_az"));
      azimuth.Note(error, where);
      EXPECT_LE(std::fabs(error), kAzimuthDegrees) << where;
    }
    if (hasSet) {
      const double error = AngleDifference(r.D[1], row.Number("set_az"));
      azimuth.Note(error, where);
      EXPECT_LE(std::fabs(error), kAzimuthDegrees) << where;
    }
  }
  // The sample holds the common orders, and days without one of the events.
  EXPECT_GT(statuses[0], 0);
  EXPECT_GT(statuses[2], 0);
  EXPECT_GT(statuses[4], 0);
}

// Beyond the polar circles: polar day is status 1 with the byte set, polar night
// status 2 without it, and never an invented time; other days keep their events.
TEST(LunarReference, PolarDayAndNight) {
  TLunarTable table("polar.tsv");
  ASSERT_FALSE(table.Rows.empty());
  std::map<std::string, int> seen;
  for (const auto &row : table.Rows) {
    int y, m, d;
    SplitDate(row.Text("date"), y, m, d);
    const std::string where = row.Text("place") + " " + row.Text("date");
    const auto r = CallRiseAndSet(1, y, m, d, row.Number("latitude"), row.Number("longitude_west"),
                                  row.Number("zone"));
    const std::string state = row.Text("state");
    ++seen[state];
    if (state == "up") {
      EXPECT_EQ(r.Status, 1) << where;
      EXPECT_NE(r.Above, 0) << where;
      EXPECT_DOUBLE_EQ(r.D[3], 180.0) << where;
    } else if (state == "down") {
      EXPECT_EQ(r.Status, 2) << where;
      EXPECT_EQ(r.Above, 0) << where;
      EXPECT_DOUBLE_EQ(r.D[3], 0.0) << where;
    } else {
      EXPECT_EQ(r.Status, 0) << where;
      for (const auto &[hour, minute, column] : {std::tuple{r.RiseHour(), r.RiseMinute(), "rise_s"},
                                                 std::tuple{r.SetHour(), r.SetMinute(), "set_s"}}) {
        if (row.Missing(column)) {
          EXPECT_EQ(hour, LunarNoEventHour) << where;
          continue;
        }
        ASSERT_NE(hour, LunarNoEventHour) << where;
        // Near the polar circles the Sun skims the horizon: a few minutes more.
        EXPECT_NEAR(ClockSeconds(hour, minute), row.Number(column), 5 * 60.0) << where;
      }
    }
    if (r.Status != 0) {
      // Rise and set read the transit, so twilight worked out from them is
      // centred on midday.
      EXPECT_EQ(r.RiseHour(), r.TransitHour()) << where;
      EXPECT_EQ(r.SetHour(), r.TransitHour()) << where;
      EXPECT_GE(r.TransitHour(), 10) << where;
      EXPECT_LE(r.TransitHour(), 13) << where;
    }
  }
  EXPECT_GT(seen["up"], 0);
  EXPECT_GT(seen["down"], 0);
  EXPECT_GT(seen["events"], 0);
}

TEST(LunarReference, MoonPhasesOfAMonth) {
  TLunarTable table("phases.tsv");
  ASSERT_FALSE(table.Rows.empty());
  std::map<std::string, std::vector<const TLunarTable::Row *>> months;
  for (const auto &row : table.Rows)
    months[row.Text("month")].push_back(&row);
  TWorst worst{"phase", "min"};
  for (const auto &[month, rows] : months) {
    int y, m, d;
    SplitDate(month, y, m, d);
    const auto r = CallMoonPhases(m, y, 0.0);
    ASSERT_EQ(r.Count, static_cast<int>(rows.size())) << month;
    const double monthStart = lunar::CalendarToJd(y, m, 1.0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto &row = *rows[i];
      EXPECT_EQ(r.Kinds[i], static_cast<int>(row.Number("kind"))) << month;
      const double seconds = row.Number("seconds_from_month_start");
      const double reference =
          WithOurDeltaT(seconds, row.Number("delta_t"), monthStart + seconds / 86400.0);
      const double got = (r.Days[i] - 1) * 86400.0 + ClockSeconds(r.Hours[i], r.Minutes[i]);
      const double error = (got - reference) / 60.0;
      worst.Note(error, month);
      EXPECT_LE(std::fabs(error), kPhaseMinutes) << month << " phase " << i;
    }
  }
}

TEST(LunarReference, EquinoxesAndSolstices) {
  TLunarTable table("seasons.tsv");
  ASSERT_GT(table.Rows.size(), 800u);
  auto fn = TLunarLibrary::Instance().Entry<TFirstEquinox>("FirstEquinox");
  ASSERT_NE(fn, nullptr);
  TWorst worst{"season", "min"};
  for (const auto &row : table.Rows) {
    const int year = static_cast<int>(row.Number("year"));
    const int season = static_cast<int>(row.Number("season"));
    int32_t day = 0, month = 0, yearOut = 0, hour = 0, minute = 0;
    fn(year, season, 0, 0.0, 0, 0, 0, &day, &month, &yearOut, &hour, &minute);
    const std::string where = std::to_string(year) + " season " + std::to_string(season);
    ASSERT_EQ(month, 3 + 3 * season) << where;
    ASSERT_EQ(yearOut, year) << where;
    const double yearStart = lunar::CalendarToJd(year, 1, 1.0);
    const double got =
        (lunar::CalendarToJd(year, month, day) - yearStart) * 86400.0 + ClockSeconds(hour, minute);
    const double seconds = row.Number("seconds_from_year_start");
    const double reference =
        WithOurDeltaT(seconds, row.Number("delta_t"), yearStart + seconds / 86400.0);
    const double error = (got - reference) / 60.0;
    worst.Note(error, where);
    EXPECT_LE(std::fabs(error), kSeasonMinutes) << where;
  }
}

// NowTimes: RA and D1 the Sun's right ascension and declination, D2 and D3 the
// Moon's (D3 is the declination plus one), D4/D5 the Sun's altitude and azimuth,
// D6/D7 the Moon's, D8 its lit percentage; and CalcMoonsFraction.
TEST(LunarReference, SunAndMoonInTheSky) {
  TLunarTable table("sky.tsv");
  ASSERT_FALSE(table.Rows.empty());
  auto fraction = TLunarLibrary::Instance().Entry<TCalcMoonsFraction>("CalcMoonsFraction");
  ASSERT_NE(fraction, nullptr);
  TWorst sunPlace{"sun place", "deg"}, moonPlace{"moon place", "deg"}, altitude{"altitude", "deg"},
      azimuth{"sky azimuth", "deg"}, lit{"lit fraction", "%"};
  for (const auto &row : table.Rows) {
    int y, m, d;
    SplitDate(row.Text("date"), y, m, d);
    const std::string where = row.Text("place") + " " + row.Text("date");
    const double zone = row.Number("zone");
    const double jdLocal = CallGregToJul(m, y, d + row.Number("local_hours") / 24.0);
    const auto r =
        CallNowTimes(jdLocal, row.Number("latitude"), row.Number("longitude_west"), zone);
    const double sunErrors[] = {AngleDifference(r.D[0], row.Number("sun_ra")),
                                r.D[1] - row.Number("sun_dec")};
    for (double e : sunErrors) {
      sunPlace.Note(e, where);
      EXPECT_LE(std::fabs(e), kSunPlaceDegrees) << where;
    }
    const double moonErrors[] = {AngleDifference(r.D[2], row.Number("moon_ra")),
                                 r.D[3] - 1.0 - row.Number("moon_dec")};
    for (double e : moonErrors) {
      moonPlace.Note(e, where);
      EXPECT_LE(std::fabs(e), kMoonPlaceDegrees) << where;
    }
    const double altErrors[] = {r.D[4] - row.Number("sun_alt"), r.D[6] - row.Number("moon_alt")};
    for (double e : altErrors) {
      altitude.Note(e, where);
      EXPECT_LE(std::fabs(e), kAltitudeDegrees) << where;
    }
    const double azErrors[] = {AngleDifference(r.D[5], row.Number("sun_az")),
                               AngleDifference(r.D[7], row.Number("moon_az"))};
    for (double e : azErrors) {
      azimuth.Note(e, where);
      EXPECT_LE(std::fabs(e), kAzimuthDegrees) << where;
    }
    const double percent = 100.0 * row.Number("moon_fraction");
    lit.Note(r.D[8] - percent, where);
    EXPECT_LE(std::fabs(r.D[8] - percent), kFractionPercent) << where;
    // CalcMoonsFraction takes a universal-time Julian day.
    double f = -1;
    fraction(&f, jdLocal - zone / 24.0);
    lit.Note(100.0 * f - percent, where);
    EXPECT_LE(std::fabs(100.0 * f - percent), kFractionPercent) << where;
  }
}

// D9, the tilt: the clockwise turn of the upright moon picture (a waxing Moon lit
// on the right, a waning one on the left) that points its lit side at the Sun as
// seen in the sky. The reference direction is the great circle from the Moon to
// the Sun on the observer's sky, worked out here from the reference altitudes and
// azimuths alone.
TEST(LunarReference, MoonTiltPointsTheLitSideAtTheSun) {
  TLunarTable table("sky.tsv");
  auto fraction = TLunarLibrary::Instance().Entry<TCalcMoonsFraction>("CalcMoonsFraction");
  ASSERT_NE(fraction, nullptr);
  TWorst worst{"tilt", "deg"};
  constexpr double deg = 3.14159265358979323846 / 180.0;
  int checked = 0;
  for (const auto &row : table.Rows) {
    int y, m, d;
    SplitDate(row.Text("date"), y, m, d);
    const std::string where = row.Text("place") + " " + row.Text("date");
    const double zone = row.Number("zone");
    const double jdLocal = CallGregToJul(m, y, d + row.Number("local_hours") / 24.0);
    const auto r =
        CallNowTimes(jdLocal, row.Number("latitude"), row.Number("longitude_west"), zone);
    const double a1 = row.Number("moon_alt") * deg, z1 = row.Number("moon_az") * deg;
    const double a2 = row.Number("sun_alt") * deg, z2 = row.Number("sun_az") * deg;
    const double elongation =
        std::acos(std::sin(a1) * std::sin(a2) + std::cos(a1) * std::cos(a2) * std::cos(z2 - z1)) /
        deg;
    // Near new and full moon the lit side has no clear direction.
    if (elongation < 20 || elongation > 160)
      continue;
    const double bearing =
        std::atan2(std::sin(z2 - z1) * std::cos(a2),
                   std::cos(a1) * std::sin(a2) - std::sin(a1) * std::cos(a2) * std::cos(z2 - z1)) /
        deg;
    double now = 0, later = 0;
    fraction(&now, jdLocal - zone / 24.0);
    fraction(&later, jdLocal - zone / 24.0 + 0.1);
    const bool waxing = later > now;
    const double expected = bearing + (waxing ? -90.0 : 90.0);
    const double error = AngleDifference(r.D[9], expected);
    worst.Note(error, where);
    EXPECT_LE(std::fabs(error), 2.0) << where;
    EXPECT_GE(r.D[9], 0.0);
    EXPECT_LT(r.D[9], 360.0);
    ++checked;
  }
  EXPECT_GT(checked, 50);
}
