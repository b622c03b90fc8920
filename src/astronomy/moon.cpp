// Julian day numbers and calendar dates after Astronomical Algorithms (J. Meeus,
// 2nd ed.), chapter 7, with the calendar reform of 15 October 1582.

#include "astronomy/moon.h"

#include <cmath>

namespace {

// Far past the year 9999 of either calendar: larger JDs (and NaN) are refused
// before any truncation.
constexpr long double LargestJD = 1e8L;

// Every fourth year is a leap year in the Julian calendar, with no century rule.
bool JulianLeapYear(int y) {
  return y % 4 == 0;
}

// Century years are leap years only when divisible by 400: 1900 is not, 2000 is.
bool GregorianLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Throws EConvertError unless the year is 1..9999, the month is 1..12 and the day exists in that
// month of the chosen calendar.
void Validate(uint16_t year, uint16_t month, uint16_t day, bool gregorian) {
  if (year == 0 || year > 9999)
    throw EConvertError("Invalid year");
  // Months 0, 13 and 14 would be read as a month of the neighbouring year; no
  // caller means that, so they are refused.
  if (month < 1 || month > 12)
    throw EConvertError("Invalid month");
  int days = 31;
  switch (month) {
  case 4:
  case 6:
  case 9:
  case 11:
    days = 30;
    break;
  case 2:
    // 29 February 1900 passes in the Julian calendar but is refused in the Gregorian one.
    days = (gregorian ? GregorianLeapYear(year) : JulianLeapYear(year)) ? 29 : 28;
    break;
  default:
    break;
  }
  if (day < 1 || day > days)
    throw EConvertError("Invalid day");
}

long double Trunc(long double x) {
  return std::trunc(x);
}

// January and February become months 13 and 14 of the previous year, so the leap day ends the
// counted year. Example, Gregorian 1 January 2000: y=1999, m=13, a=19, b=−13, giving 2452653 + 428
// + 1 − 13 − 1524.5 = 2451544.5.
long double CalendarToJD(uint16_t year, uint16_t month, uint16_t day, bool gregorian) {
  Validate(year, month, day, gregorian);
  long double y = year;
  long double m = month;
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  long double b = 0;
  if (gregorian) {
    const long double a = Trunc(y / 100);
    b = 2 - a + Trunc(a / 4);
  }
  return Trunc(365.25L * (y + 4716)) + Trunc(30.6001L * (m + 1)) + day + b - 1524.5L;
}

TCalendarDate JDToCalendar(long double jd, bool gregorian) {
  if (jd < 0)
    throw EConvertError("Negative julian dates not supported");
  if (!(jd < LargestJD))
    throw EConvertError("Invalid year");
  // JD days begin at noon, so adding 0.5 before truncating gives the whole number of the civil
  // day.
  const long double z = Trunc(jd + 0.5L);
  long double b;
  if (gregorian) {
    const long double alpha = Trunc((z - 1867216.25L) / 36524.25L);
    b = z + 1525 + alpha - Trunc(alpha / 4);
  } else {
    b = z + 1524;
  }
  const long double c = Trunc((b - 122.1L) / 365.25L);
  const long double dd = Trunc(365.25L * c);
  const long double e = Trunc((b - dd) / 30.6001L);
  const long double day = b - dd - Trunc(30.6001L * e);
  long double year = c - 4716;
  long double month;
  // e of 14 or 15 stands for January or February, which belong to the year after c − 4716.
  if (e < 14) {
    month = e - 1;
  } else {
    month = e - 13;
    year += 1;
  }
  // Runs after the conversion because the year is only known here; the JD bounds above only keep
  // the truncations finite.
  if (year < 1 || year > 9999)
    throw EConvertError("Invalid year");
  return {static_cast<uint16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day)};
}

} // namespace

long double JulianCalendarToJD(uint16_t Year, uint16_t Month, uint16_t Day) {
  return CalendarToJD(Year, Month, Day, false);
}

long double GregorianCalendarToJD(uint16_t Year, uint16_t Month, uint16_t Day) {
  return CalendarToJD(Year, Month, Day, true);
}

// Julian calendar first; if that JD is on or after Reform, the Gregorian reading is used. Example:
// Julian 4 October 1582 gives 2299159.5 and is returned. For 10 October 1582 the Gregorian JD is
// 2299155.5, still before Reform, so it throws.
long double CalendarDateToJD(uint16_t Year, uint16_t Month, uint16_t Day, long double Reform) {
  const long double j = JulianCalendarToJD(Year, Month, Day);
  if (j < Reform)
    return j;
  const long double g = GregorianCalendarToJD(Year, Month, Day);
  if (g < Reform)
    throw EConvertError("Date invalid due to calendar change");
  return g;
}

TCalendarDate JDToJulianCalendar(long double JD) {
  return JDToCalendar(JD, false);
}

TCalendarDate JDToGregorianCalendar(long double JD) {
  return JDToCalendar(JD, true);
}

TCalendarDate JDToCalendarDate(long double JD, long double Reform) {
  if (JD < 0)
    throw EConvertError("Negative julian dates not supported");
  // A JD equal to Reform is read as Gregorian.
  return Reform > JD ? JDToJulianCalendar(JD) : JDToGregorianCalendar(JD);
}

TDateTime EncodeCalendarDate(uint16_t Year, uint16_t Month, uint16_t Day) {
  return static_cast<TDateTime>(CalendarDateToJD(Year, Month, Day, ReformJD) - JDOffset);
}

TCalendarDate DecodeCalendarDate(TDateTime Value) {
  return JDToCalendarDate(static_cast<long double>(Value) + JDOffset, ReformJD);
}

TDateTime JulianDayToDateTime(TDateTime Value) {
  const TCalendarDate d = DecodeCalendarDate(Value);
  // The platform counts days in the proleptic Gregorian calendar.
  const long double platformDate = GregorianCalendarToJD(d.Year, d.Month, d.Day) - JDOffset;
  // The time of day comes from Value's own signed fraction and is added to the re-encoded whole
  // day.
  long double r = platformDate + (Value - std::trunc(Value));
  // A negative r is rewritten from a signed fraction into the platform's absolute-fraction form:
  // −2.25 becomes −2 − 0.75 = −2.75.
  if (NegativeTimeRule && r < 0) {
    const long double whole = std::trunc(r);
    const long double fraction = r - whole;
    if (fraction != 0)
      r = whole - (1 - std::fabs(fraction));
  }
  return static_cast<TDateTime>(r);
}
