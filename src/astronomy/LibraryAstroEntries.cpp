/*
 * Adapts the library's out-parameter entries to the result structs of TAstroEntries. Each method
 * presets its outputs, passes their addresses to the TAstroLibrary call and copies them into the
 * value it returns, so a value the library leaves unwritten keeps its preset: 0 for numbers,
 * LunarNoEventHour for hours, -1 for phase kinds. Library texts become QStrings through
 * LibraryText.
 */
#include "astronomy/LibraryAstroEntries.h"

#include "app/AstroLibrary.h"

#include <cstring>

namespace {
// A library text: at most 255 characters, ended by its NUL even when the
// library forgot it.
QString LibraryText(const char *text) {
  // strnlen stops at the first NUL or at 255 bytes, whichever comes first; a buffer of 300 bytes
  // with no NUL gives 255 characters.
  return QString::fromLatin1(text, static_cast<int>(strnlen(text, 255)));
}
} // namespace

double TLibraryAstroEntries::GregToJul(int Month, int Year, double Day) const {
  // Stays 0 if the library does not write it.
  double jd = 0;
  Library.GregToJul(Month, Year, &jd, Day);
  return jd;
}

TRiseSetResult TLibraryAstroEntries::RiseAndSet(const TRiseSetQuery &Q) const {
  TRiseSetResult r;
  // Rise, transit and set read as no event unless the library writes their hours.
  int32_t h[3] = {LunarNoEventHour, LunarNoEventHour, LunarNoEventHour}, m[3] = {0, 0, 0};
  int32_t status = 1;
  uint8_t above = 0;
  LunarShortText text = {};
  auto &d = r.D;
  Library.RiseAndSet(Q.Body, Q.Weekday, Q.SpringChangeFlag, Q.Day, Q.Month, Q.Year, Q.Latitude,
                     Q.Longitude, Q.Zone, 0, static_cast<uint16_t>(Q.DaylightType),
                     Q.DstAtNoon ? 1 : 0, Q.DstStartDay ? 1 : 0, Q.DstEndDay ? 1 : 0, 0, &h[0],
                     &m[0], &h[1], &m[1], &h[2], &m[2], &d[0], &d[1], &d[2], &d[3], &d[4], &d[5],
                     &d[6], &d[7], &d[8], text, &status, &above);
  r.RiseHour = h[0];
  r.RiseMinute = m[0];
  r.TransitHour = h[1];
  r.TransitMinute = m[1];
  r.SetHour = h[2];
  r.SetMinute = m[2];
  // The text goes through LibraryText, so a text with no NUL is cut at 255 characters.
  r.Text = LibraryText(text);
  r.Status = status;
  r.Above = above != 0;
  return r;
}

TNowTimesResult TLibraryAstroEntries::NowTimes(bool DstNow, int Body, double JD, double Latitude,
                                               double Longitude, double Zone) const {
  TNowTimesResult r;
  auto &d = r.D;
  Library.NowTimes(DstNow ? 1 : 0, Body, &r.RA, JD, Latitude, Longitude, Zone, &d[0], &d[1], &d[2],
                   &d[3], &d[4], &d[5], &d[6], &d[7], &d[8]);
  return r;
}

TMoonPhaseList TLibraryAstroEntries::CalcNextMoonPhases(int SpringChangeFlag, int Month, int Year,
                                                        int Jan1Weekday, double Zone,
                                                        int DaylightType, bool Use24Hour) const {
  TMoonPhaseList list;
  int32_t days[6] = {}, kinds[6] = {-1, -1, -1, -1, -1, -1}, hours[6] = {}, minutes[6] = {};
  int32_t count = 0, nextDay = 0, nextMonth = 0, nextYear = 0;
  LunarShortText times[6] = {};
  Library.CalcNextMoonPhases(SpringChangeFlag, static_cast<uint16_t>(Month),
                             static_cast<uint16_t>(Year), Jan1Weekday, Zone, 0,
                             static_cast<uint16_t>(DaylightType), Use24Hour ? 1 : 0, days, kinds,
                             hours, minutes, &count, &nextDay, &nextMonth, &nextYear, times);
  // Count is clamped into 0..5: a count of 7 gives 5 and -2 gives 0. All six array entries are
  // still copied, whatever the count.
  list.Count = count < 0 ? 0 : count > 5 ? 5 : count;
  for (int i = 0; i < 6; ++i) {
    list.Days[i] = days[i];
    list.Kinds[i] = kinds[i];
    list.Hours[i] = hours[i];
    list.Minutes[i] = minutes[i];
    list.Times[i] = LibraryText(times[i]);
  }
  list.NextDay = nextDay;
  list.NextMonth = nextMonth;
  list.NextYear = nextYear;
  return list;
}

TEquinoxResult TLibraryAstroEntries::FirstEquinox(int Year, int Season, int Jan1Weekday,
                                                  double Zone, int DaylightType) const {
  // The hour reads as no event unless the library writes it.
  int32_t day = 0, month = 0, year = 0, hour = LunarNoEventHour, minute = 0;
  // The flag byte means nothing to the library.
  Library.FirstEquinox(Year, Season, Jan1Weekday, Zone, 0, 0, static_cast<uint16_t>(DaylightType),
                       &day, &month, &year, &hour, &minute);
  // Month and year are read from the library but not returned.
  return TEquinoxResult{day, hour, minute};
}

double TLibraryAstroEntries::CalcMoonsFraction(double JD) const {
  // 0 if the library does not write the fraction.
  double fraction = 0;
  Library.CalcMoonsFraction(&fraction, JD);
  return fraction;
}
