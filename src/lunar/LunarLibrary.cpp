// Entry points of the astronomy library, exported with C linkage under the names
// the program resolves. Each entry checks its inputs and answers "no result"
// (event hours 88, no rise or set, no phases, zero values, empty texts) for a
// date outside the years 1..9999, an impossible date, a latitude beyond the
// poles or a value that is not a number; nothing here can crash on bad input.
#define LUNAR_BUILDING_LIBRARY
#include "lunar/LunarApi.h"

#include "lunar/LunarMoon.h"
#include "lunar/LunarPhases.h"
#include "lunar/LunarRiseSet.h"
#include "lunar/LunarSeasons.h"
#include "lunar/LunarSun.h"
#include "lunar/LunarTime.h"

#include "astronomy/moon.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>

using namespace lunar;

namespace {

template <typename T> void Put(T *out, T value) {
  if (out)
    *out = value;
}

void PutText(char *out, const char *text) {
  if (!out)
    return;
  std::strncpy(out, text, sizeof(LunarShortText) - 1);
  out[sizeof(LunarShortText) - 1] = '\0';
}

bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v))
      return false;
  return true;
}

bool ValidPlace(double latitude, double longitude, double zone) {
  return Finite({latitude, longitude, zone}) && std::fabs(latitude) <= 90.0 &&
         std::fabs(longitude) <= 360.0 && std::fabs(zone) <= 24.0;
}

// Julian days of the years 1..9999.
bool ValidJd(double jd) {
  return std::isfinite(jd) && jd >= 1721423.5 && jd < 5373484.5;
}

// A clock reading in hours 0..24 as hour and minute, rounded to the minute and
// kept inside the day.
void SplitClock(double hours, int32_t &hour, int32_t &minute) {
  long total = std::lround(hours * 60.0);
  if (total < 0)
    total = 0;
  if (total > 24 * 60 - 1)
    total = 24 * 60 - 1;
  hour = static_cast<int32_t>(total / 60);
  minute = static_cast<int32_t>(total % 60);
}

// Kilometres in the distance unit: 0 miles, 1 kilometres, 2 Earth radii, 3 AU.
// Any other unit counts as miles.
double FromKm(double km, double unit) {
  const int u = (unit >= 0 && unit <= 3) ? static_cast<int>(unit) : 0;
  switch (u) {
  case 1:
    return km;
  case 2:
    return km / kEarthRadiusKm;
  case 3:
    return km / kAuKm;
  default:
    return km / 1.609344;
  }
}

// "hh:mm", or "hh:mm am" / "hh:mm pm" with the hour 12, 01 .. 11.
void ClockText(char *out, int32_t hour, int32_t minute, bool use24Hour) {
  char text[16];
  if (use24Hour) {
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(hour), static_cast<int>(minute));
  } else {
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    std::snprintf(text, sizeof text, "%02d:%02d %s", h12, static_cast<int>(minute),
                  hour < 12 ? "am" : "pm");
  }
  PutText(out, text);
}

// A UT Julian day as whole minutes from the start of a local standard-time date.
long long MinutesFrom(double jdUt, double zone, double localMidnightJd) {
  return std::llround((jdUt + zone / 24.0 - localMidnightJd) * 1440.0);
}

} // namespace

LUNAR_API void GregToJul(int32_t Month, int32_t Year, double *JD, double Day) {
  Put(JD, CalendarToJd(Year, Month, Day));
}

LUNAR_API void JulToGreg(double JD, int32_t *Month, int32_t *Year, double *Day) {
  int32_t y = 0, m = 0;
  double d = 0;
  // Beyond a few million years the calendar fields would not fit their integers.
  if (std::isfinite(JD) && std::fabs(JD) < 1e9)
    JdToCalendar(JD, y, m, d);
  Put(Month, m);
  Put(Year, y);
  Put(Day, d);
}

LUNAR_API void FirstEquinox(int32_t Year, int32_t Season, int32_t, double Zone, int32_t, uint8_t,
                            uint16_t, int32_t *Day, int32_t *Month, int32_t *YearOut, int32_t *Hour,
                            int32_t *Minute) {
  Put(Day, 0);
  Put(Month, 0);
  Put(YearOut, 0);
  Put(Hour, LunarNoEventHour);
  Put(Minute, 0);
  if (Year < kFirstYear || Year > kLastYear || Season < 0 || Season > 3 || !Finite({Zone}) ||
      std::fabs(Zone) > 24.0)
    return;
  // Standard time of the zone: the library is given no daylight-saving window.
  double season = 0;
  try {
    season = SeasonJde(Year, Season);
  } catch (...) {
    // The program's own astronomy underneath: no exception leaves the library.
    return;
  }
  const double local = TtToUt(season) + Zone / 24.0;
  const double rounded = std::round(local * 1440.0) / 1440.0;
  int32_t y = 0, m = 0;
  double d = 0;
  JdToCalendar(rounded, y, m, d);
  const long minutes = std::lround((d - std::floor(d)) * 1440.0) % 1440;
  Put(Day, static_cast<int32_t>(std::floor(d)));
  Put(Month, m);
  Put(YearOut, y);
  Put(Hour, static_cast<int32_t>(minutes / 60));
  Put(Minute, static_cast<int32_t>(minutes % 60));
}

LUNAR_API void RiseAndSet(int32_t Body, int32_t, int32_t, int32_t Day, int32_t Month, int32_t Year,
                          double Latitude, double Longitude, double Zone, int32_t, uint16_t,
                          uint8_t DstAtNoon, uint8_t IsDstStartDay, uint8_t IsDstEndDay, int32_t,
                          int32_t *RiseHour, int32_t *RiseMinute, int32_t *TransitHour,
                          int32_t *TransitMinute, int32_t *SetHour, int32_t *SetMinute, double *D1,
                          double *D2, double *D3, double *D4, double *D5, double *D6, double *D7,
                          double *D8, double *D9, char *Text, int32_t *Status, uint8_t *Above) {
  for (int32_t *hour : {RiseHour, TransitHour, SetHour})
    Put(hour, LunarNoEventHour);
  for (int32_t *minute : {RiseMinute, TransitMinute, SetMinute})
    Put(minute, 0);
  for (double *d : {D1, D2, D3, D4, D5, D6, D7, D8, D9})
    Put(d, 0.0);
  PutText(Text, "");
  Put(Status, 1);
  Put(Above, static_cast<uint8_t>(0));
  if (!IsSupportedDate(Year, Month, Day) || !ValidPlace(Latitude, Longitude, Zone))
    return;

  ClockRule rule;
  rule.zone = Zone;
  rule.dstAtNoon = DstAtNoon != 0;
  rule.startDay = IsDstStartDay != 0;
  rule.endDay = IsDstEndDay != 0 && !rule.startDay;
  const lunar::Body body = Body == 1 ? lunar::Body::Sun : lunar::Body::Moon;
  const RiseSetDay r = ComputeRiseSet(body, Year, Month, Day, Latitude, Longitude, rule);

  int32_t h = 0, m = 0;
  auto put = [&](const Event &event, int32_t *hour, int32_t *minute) {
    if (!event.happens)
      return;
    SplitClock(event.clockHours, h, m);
    Put(hour, h);
    Put(minute, m);
  };
  put(r.transit, TransitHour, TransitMinute);
  Put(D1, r.rise.happens ? r.rise.azimuth : 0.0);
  Put(D2, r.set.happens ? r.set.azimuth : 0.0);
  Put(D3, r.declination);
  Put(D4, r.riseHourAngle);
  Put(D5, r.transitAltitude);
  Put(D6, r.distance);
  Put(D9, r.middayJdUt);
  const bool none = !r.rise.happens && !r.set.happens;

  if (body == lunar::Body::Sun) {
    if (none) {
      // Status 1 up all day, 2 down all day. Rise and set both read the transit
      // time, so that a caller who works out twilight from them and from D4 (180
      // or 0) gets twilight centred on midday.
      Put(Status, r.alwaysAbove ? 1 : 2);
      Put(Above, static_cast<uint8_t>(r.alwaysAbove ? 1 : 0));
      const Event &noon = r.transit;
      Event midday;
      midday.happens = true;
      midday.clockHours = 12.0;
      put(noon.happens ? noon : midday, RiseHour, RiseMinute);
      put(noon.happens ? noon : midday, SetHour, SetMinute);
      return;
    }
    Put(Status, 0);
    put(r.rise, RiseHour, RiseMinute);
    put(r.set, SetHour, SetMinute);
    if (r.rise.happens && r.set.happens && r.set.jdUt > r.rise.jdUt) {
      const long minutes = std::lround((r.set.jdUt - r.rise.jdUt) * 1440.0);
      // "(Daylight %ldh %02ldm)", written without printf: it is made for every day.
      char note[64] = "(Daylight ";
      char *end = note + std::strlen(note);
      end = std::to_chars(end, note + 40, minutes / 60).ptr;
      const long rest = minutes % 60;
      *end++ = 'h';
      *end++ = ' ';
      *end++ = static_cast<char>('0' + rest / 10);
      *end++ = static_cast<char>('0' + rest % 10);
      *end++ = 'm';
      *end++ = ')';
      *end = '\0';
      PutText(Text, note);
    }
    return;
  }

  // The Moon: first event, transit, second event, with the order as status.
  if (none) {
    Put(Status, 1);
    Put(Above, static_cast<uint8_t>(r.alwaysAbove ? 1 : 0));
    return;
  }
  const bool riseFirst = r.rise.happens && (!r.set.happens || r.rise.jdUt < r.set.jdUt);
  const Event &first = riseFirst ? r.rise : r.set;
  const Event &second = riseFirst ? r.set : r.rise;
  put(first, RiseHour, RiseMinute);
  put(second, SetHour, SetMinute);
  // The azimuths stay with their events: D1 at rise, D2 at set.
  const bool transitFirst = r.transit.happens && r.transit.jdUt < first.jdUt;
  if (transitFirst)
    Put(Status, riseFirst ? 3 : 4);
  else
    Put(Status, riseFirst ? 0 : 2);
}

LUNAR_API void NowTimes(uint8_t DstNow, int32_t, double *RA, double JD, double Latitude,
                        double Longitude, double Zone, double *D1, double *D2, double *D3,
                        double *D4, double *D5, double *D6, double *D7, double *D8, double *D9) {
  for (double *d : {RA, D1, D2, D3, D4, D5, D6, D7, D8, D9})
    Put(d, 0.0);
  if (!ValidJd(JD) || !ValidPlace(Latitude, Longitude, Zone))
    return;
  const double ut = JD - (Zone + (DstNow ? 1.0 : 0.0)) / 24.0;
  const double tt = UtToTt(ut);
  const SunPlace sun = SunAt(tt);
  const MoonPlace moon = MoonAt(tt);
  const double sidereal = ApparentSiderealTime(ut);

  const double sunH = sidereal - Longitude - sun.equatorial.rightAscension;
  const Horizontal sunSky = ToHorizontal(sunH, sun.equatorial.declination, Latitude);
  const double moonH = sidereal - Longitude - moon.equatorial.rightAscension;
  const Horizontal moonSky = ToHorizontal(moonH, moon.equatorial.declination, Latitude);

  Put(RA, sun.equatorial.rightAscension);
  Put(D1, sun.equatorial.declination);
  Put(D2, moon.equatorial.rightAscension);
  // The callers read the Moon's declination as D3 - 1.
  Put(D3, moon.equatorial.declination + 1.0);
  Put(D4, sunSky.altitude);
  Put(D5, sunSky.azimuth);
  Put(D6, TopocentricAltitude(moonSky.altitude, moon.distanceKm));
  Put(D7, moonSky.azimuth);
  Put(D8, 100.0 * IlluminatedFraction(moon, sun));

  // Tilt: the clockwise turn that brings the upright moon picture (a waxing Moon
  // lit on the right, a waning one on the left) to the Moon as seen, from the
  // bright limb's angle to the zenith (Meeus, Astronomical Algorithms, ch. 48 and
  // the parallactic angle of ch. 14).
  const double h = moonH * kDeg, d = moon.equatorial.declination * kDeg;
  const double lat = std::fmax(-89.9999, std::fmin(89.9999, Latitude)) * kDeg;
  const double q =
      std::atan2(std::sin(h), std::tan(lat) * std::cos(d) - std::sin(d) * std::cos(h)) / kDeg;
  const double limbFromZenith = BrightLimbAngle(moon, sun) - q;
  const bool waxing = Norm360(moon.ecliptic.longitude - sun.ecliptic.longitude) < 180.0;
  Put(D9, Norm360((waxing ? 270.0 : 90.0) - limbFromZenith));
}

LUNAR_API void CalcMoonsFraction(double *Fraction, double JD) {
  Put(Fraction, 0.0);
  if (ValidJd(JD))
    Put(Fraction, IlluminatedFractionAt(UtToTt(JD)));
}

LUNAR_API void CalcNextMoonPhases(int32_t, uint16_t Month, uint16_t Year, int32_t, double Zone,
                                  uint8_t, uint16_t, uint8_t Use24Hour, int32_t *Days,
                                  int32_t *Kinds, int32_t *Hours, int32_t *Minutes, int32_t *Count,
                                  int32_t *NextDay, int32_t *NextMonth, int32_t *NextYear,
                                  LunarShortText *Times) {
  for (int i = 0; i < 6; ++i) {
    if (Days)
      Days[i] = 0;
    if (Kinds)
      Kinds[i] = 0;
    if (Hours)
      Hours[i] = LunarNoEventHour;
    if (Minutes)
      Minutes[i] = 0;
    if (Times)
      PutText(Times[i], "");
  }
  Put(Count, 0);
  Put(NextDay, 0);
  Put(NextMonth, 0);
  Put(NextYear, 0);
  if (!IsSupportedDate(Year, Month, 1) || (Year == kLastYear && Month == 12) || !Finite({Zone}) ||
      std::fabs(Zone) > 24.0)
    return;

  // Phases in the zone's standard time; the callers add daylight saving.
  const double monthStart = CalendarToJd(Year, Month, 1.0);
  const int nextMonth = Month == 12 ? 1 : Month + 1;
  const int nextYear = Month == 12 ? Year + 1 : Year;
  const long long monthMinutes = static_cast<long long>(DaysInMonth(Year, Month)) * 1440;

  int count = 0;
  long k = LunationAtOrBefore(UtToTt(monthStart - Zone / 24.0)) - 1;
  for (int guard = 0; guard < 40; ++guard, ++k) {
    for (int kind = 0; kind < 4; ++kind) {
      const double jdUt = TtToUt(PhaseJde(k, static_cast<PhaseKind>(kind)));
      const long long minutes = MinutesFrom(jdUt, Zone, monthStart);
      if (minutes < 0)
        continue;
      const int32_t hour = static_cast<int32_t>((minutes % 1440) / 60);
      const int32_t minute = static_cast<int32_t>(minutes % 60);
      if (minutes < monthMinutes) {
        if (count < 6) {
          if (Days)
            Days[count] = static_cast<int32_t>(minutes / 1440 + 1);
          if (Kinds)
            Kinds[count] = kind;
          if (Hours)
            Hours[count] = hour;
          if (Minutes)
            Minutes[count] = minute;
          if (Times)
            ClockText(Times[count], hour, minute, Use24Hour != 0);
          ++count;
        }
        continue;
      }
      // The first phase after the month fills the remaining elements.
      Put(Count, static_cast<int32_t>(count));
      Put(NextDay, static_cast<int32_t>((minutes - monthMinutes) / 1440 + 1));
      Put(NextMonth, static_cast<int32_t>(nextMonth));
      Put(NextYear, static_cast<int32_t>(nextYear));
      for (int i = count; i < 6; ++i) {
        if (Kinds)
          Kinds[i] = kind;
        if (Hours)
          Hours[i] = hour;
        if (Minutes)
          Minutes[i] = minute;
        if (Times)
          ClockText(Times[i], hour, minute, Use24Hour != 0);
      }
      return;
    }
  }
}

LUNAR_API void EarthDistance(double *Distance, double Latitude1, double Longitude1,
                             double Latitude2, double Longitude2, double Unit) {
  constexpr double kMeanRadiusKm = 6371.0088;
  const double p1 = Latitude1 * kDeg, p2 = Latitude2 * kDeg;
  const double dp = p2 - p1, dl = (Longitude2 - Longitude1) * kDeg;
  // Haversine form: well conditioned for short distances.
  const double h = std::sin(dp / 2) * std::sin(dp / 2) +
                   std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
  const double angle = 2 * std::atan2(std::sqrt(h), std::sqrt(std::fmax(0.0, 1 - h)));
  const double d = FromKm(angle * kMeanRadiusKm, Unit);
  const bool wholeUnits = !(Unit >= 2 && Unit <= 3);
  // Miles and kilometres are whole numbers; the large units keep their decimals.
  Put(Distance, wholeUnits ? std::round(d) : d);
}

LUNAR_API void DateDifference(int32_t Day1, int32_t Month1, int32_t Year1, int32_t Day2,
                              int32_t Month2, int32_t Year2, int32_t *Days) {
  const int64_t days = DaysBetween(Year1, Month1, Day1, Year2, Month2, Day2);
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  Put(Days, static_cast<int32_t>(days < lo ? lo : days > hi ? hi : days));
}

// The distances are the program's own (the same series as its distance texts),
// taken at the universal-time Julian day.
LUNAR_API void AstroExtras2(double Unit, double MoonJD, double *Distance) {
  Put(Distance, 0.0);
  if (!ValidJd(MoonJD))
    return;
  try {
    const auto km = MoonDistanceKm(static_cast<TDateTime>(UtToTt(MoonJD) - JDOffset));
    Put(Distance, FromKm(static_cast<double>(km), Unit));
  } catch (...) {
  }
}

LUNAR_API void AstroExtras(double Unit, double JD, double *Distance) {
  Put(Distance, 0.0);
  if (!ValidJd(JD))
    return;
  try {
    const auto au = SunDistanceAU(static_cast<TDateTime>(UtToTt(JD) - JDOffset));
    Put(Distance, FromKm(static_cast<double>(au) * kAuKm, Unit));
  } catch (...) {
  }
}
