// Entries of the astronomy library, exported with C linkage under the names the
// program resolves. The calendar conversions and the great-circle distance are
// exact arithmetic and answer fully; the sun and moon entries answer "no event"
// (hour 88, no rise or set, no phases) until the library's astronomy is written,
// so that no caller ever shows an invented time.
#define LUNAR_BUILDING_LIBRARY
#include "lunar/LunarApi.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

// Julian day of a calendar date (Meeus, Astronomical Algorithms, ch. 7): the
// Gregorian calendar from 15 October 1582, the Julian calendar before it.
double JulianDay(int year, int month, double day) {
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  int b = 0;
  const bool gregorian =
      year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
  if (gregorian) {
    const int a = static_cast<int>(std::floor(year / 100.0));
    b = 2 - a + static_cast<int>(std::floor(a / 4.0));
  }
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b -
         1524.5;
}

// Calendar date of a Julian day (Meeus, ch. 7).
void CalendarDate(double jd, int &year, int &month, double &day) {
  const double z = std::floor(jd + 0.5);
  const double f = jd + 0.5 - z;
  double a = z;
  if (z >= 2299161) {
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::floor(alpha / 4);
  }
  const double b = a + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);
  day = b - d - std::floor(30.6001 * e) + f;
  month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  year = static_cast<int>(month > 2 ? c - 4716 : c - 4715);
}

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

} // namespace

LUNAR_API void GregToJul(int32_t Month, int32_t Year, double *JD, double Day) {
  Put(JD, JulianDay(Year, Month, Day));
}

LUNAR_API void JulToGreg(double JD, int32_t *Month, int32_t *Year, double *Day) {
  int y = 0, m = 0;
  double d = 0;
  CalendarDate(JD, y, m, d);
  Put(Month, static_cast<int32_t>(m));
  Put(Year, static_cast<int32_t>(y));
  Put(Day, d);
}

LUNAR_API void FirstEquinox(int32_t, int32_t, int32_t, double, int32_t, uint8_t, uint16_t,
                            int32_t *Day, int32_t *Month, int32_t *YearOut, int32_t *Hour,
                            int32_t *Minute) {
  Put(Day, 0);
  Put(Month, 0);
  Put(YearOut, 0);
  Put(Hour, LunarNoEventHour);
  Put(Minute, 0);
}

LUNAR_API void RiseAndSet(int32_t, int32_t, int32_t, int32_t Day, int32_t Month,
                          int32_t Year, double, double, double Zone, int32_t, uint16_t,
                          uint8_t, uint8_t, uint8_t, int32_t, int32_t *RiseHour,
                          int32_t *RiseMinute, int32_t *TransitHour, int32_t *TransitMinute,
                          int32_t *SetHour, int32_t *SetMinute, double *D1, double *D2,
                          double *D3, double *D4, double *D5, double *D6, double *D7,
                          double *D8, double *D9, char *Text, int32_t *Status,
                          uint8_t *Above) {
  for (int32_t *hour : {RiseHour, TransitHour, SetHour})
    Put(hour, LunarNoEventHour);
  for (int32_t *minute : {RiseMinute, TransitMinute, SetMinute})
    Put(minute, 0);
  for (double *d : {D1, D2, D3, D4, D5, D6, D7, D8})
    Put(d, 0.0);
  // The Julian day of local midnight of the asked date: a date, not an event.
  Put(D9, JulianDay(Year, Month, Day) - Zone / 24.0);
  PutText(Text, "");
  Put(Status, 1);
  Put(Above, static_cast<uint8_t>(0));
}

LUNAR_API void NowTimes(uint8_t, int32_t, double *RA, double, double, double, double,
                        double *D1, double *D2, double *D3, double *D4, double *D5,
                        double *D6, double *D7, double *D8, double *D9) {
  for (double *d : {RA, D1, D2, D3, D4, D5, D6, D7, D8, D9})
    Put(d, 0.0);
}

LUNAR_API void CalcMoonsFraction(double *Fraction, double) { Put(Fraction, 0.0); }

LUNAR_API void CalcNextMoonPhases(int32_t, uint16_t, uint16_t, int32_t, double, uint8_t,
                                  uint16_t, uint8_t, int32_t *Days, int32_t *Kinds,
                                  int32_t *Hours, int32_t *Minutes, int32_t *Count,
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
}

LUNAR_API void EarthDistance(double *Distance, double Latitude1, double Longitude1,
                             double Latitude2, double Longitude2, double Unit) {
  // Mean Earth radius in each unit: miles, kilometres, Earth radii, AU.
  constexpr double kRadius[4] = {3958.7613, 6371.0088, 1.0, 6371.0088 / 149597870.7};
  const int unit = (Unit >= 0 && Unit <= 3) ? static_cast<int>(Unit) : 0;
  constexpr double rad = 3.14159265358979323846 / 180.0;
  const double p1 = Latitude1 * rad, p2 = Latitude2 * rad;
  const double dp = p2 - p1, dl = (Longitude2 - Longitude1) * rad;
  // Haversine form: well conditioned for short distances.
  const double h = std::sin(dp / 2) * std::sin(dp / 2) +
                   std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
  const double angle = 2 * std::atan2(std::sqrt(h), std::sqrt(1 - h));
  const double d = angle * kRadius[unit];
  // Miles and kilometres are whole numbers; the small units keep their decimals.
  Put(Distance, unit <= 1 ? std::round(d) : std::round(d * 10000.0) / 10000.0);
}

LUNAR_API void DateDifference(int32_t Day1, int32_t Month1, int32_t Year1, int32_t Day2,
                              int32_t Month2, int32_t Year2, int32_t *Days) {
  const double d =
      JulianDay(Year2, Month2, Day2) - JulianDay(Year1, Month1, Day1);
  Put(Days, static_cast<int32_t>(std::lround(d)));
}

LUNAR_API void AstroExtras2(double, double, double *Distance) { Put(Distance, 0.0); }

LUNAR_API void AstroExtras(double, double, double *Distance) { Put(Distance, 0.0); }
