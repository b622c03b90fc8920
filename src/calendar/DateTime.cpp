/*
 * Converts between civil dates, times and TDateTime values, a double counting days from 30
 * December 1899 whose fraction is the time of day. For negative values the whole part is the day
 * and the fraction's magnitude is the time, so Join and ComposeDateTime subtract the time there.
 * Decoders go through Split, which clamps the value to kMinDateTime..kMaxDateTime and rounds it to
 * whole milliseconds. Hinnant's day arithmetic or QDate's Julian day numbers then turn the day
 * count into a date. Encoders reject invalid fields and give 0 instead.
 */
#include "calendar/DateTime.h"

#include <cmath>
#include <cstdint>

namespace {

// Days from 30 December 1899 to 1 January 1970.
constexpr std::int64_t kUnixEpochDay = 25569;
// Julian day number of 30 December 1899 (QDate's numbering).
constexpr std::int64_t kQDateEpoch = 2415019;
// Integer form of a day's milliseconds, used for the exact carry and the clamp in Split;
// kMSecsPerDay serves the floating-point steps.
constexpr std::int64_t kMSecsPerDayInt = 86400000;

// Days between 1 January 1970 and a proleptic Gregorian date, after H. Hinnant,
// "chrono-Compatible Low-Level Date Algorithms" (days_from_civil / civil_from_days).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so the leap day falls last and January and February belong to
  // the previous year.
  y -= m <= 2 ? 1 : 0;
  // Floor division by 400 for negative years; each era is a 400-year cycle of 146097 days.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year counted from 1 March: (153 * month index + 2) / 5 gives the days before each
  // month, 0 for March and 31 for April.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the day count from 1 March of year 0 to 1 January 1970. Example: 2000-03-01 has era
  // 5, yoe 0 and doy 0, so the result is 730485 - 719468 = 11017.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int &Year, int &Month, int &Day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Year within the era, correcting for the leap days of the 4-, 100- and 400-year cycles inside
  // it.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February were counted in the previous March-based year, so one year is added back.
  Year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0));
  Month = static_cast<int>(m);
  Day = static_cast<int>(d);
}

// A value split into its day number and its time of day in milliseconds, with the
// sign convention of the header and a whole-day rounding carried into the date.
struct TSplit {
  std::int64_t Day = 0;
  std::int64_t MSec = 0;
};

TSplit Split(TDateTime Value) {
  // NaN reads as day 0 at midnight, and the infinities as the last or the first day.
  if (!std::isfinite(Value))
    return std::isnan(Value)
               ? TSplit{}
               : TSplit{Value > 0 ? std::int64_t(kMaxDateTime) : std::int64_t(kMinDateTime), 0};
  // Clamping before the cast keeps the conversion to int64 in range; the day of slack leaves the
  // final decision to the range checks below.
  if (Value > kMaxDateTime + 1.0)
    Value = kMaxDateTime + 1.0;
  if (Value < kMinDateTime - 1.0)
    Value = kMinDateTime - 1.0;
  const double whole = std::trunc(Value);
  TSplit s;
  s.Day = static_cast<std::int64_t>(whole);
  // The time is the magnitude of the fraction, so -1.25 splits into day -1 and 21600000 ms, which
  // is 06:00.
  s.MSec = std::llround(std::fabs(Value - whole) * kMSecsPerDay);
  if (s.MSec >= kMSecsPerDayInt) {
    s.MSec -= kMSecsPerDayInt;
    ++s.Day; // 23:59:59.9996 reads as 00:00 of the next calendar day
  }
  // Below the range the result is the first day at midnight; above it, the last millisecond of the
  // last day.
  if (s.Day < std::int64_t(kMinDateTime)) {
    s.Day = std::int64_t(kMinDateTime);
    s.MSec = 0;
  } else if (s.Day > std::int64_t(kMaxDateTime)) {
    s.Day = std::int64_t(kMaxDateTime);
    s.MSec = kMSecsPerDayInt - 1;
  }
  return s;
}

TDateTime Join(std::int64_t Day, std::int64_t MSec) {
  const double time = static_cast<double>(MSec) / kMSecsPerDay;
  // Undoes Split's sign rule: day -1 with 6 hours gives -1.25.
  return Day < 0 ? static_cast<double>(Day) - time : static_cast<double>(Day) + time;
}

int FloorMod7(std::int64_t Value) {
  // % truncates toward zero, so -1 % 7 is -1, and adding 7 gives 6.
  const std::int64_t r = Value % 7;
  return static_cast<int>(r < 0 ? r + 7 : r);
}

} // namespace

bool IsValidDate(int Year, int Month, int Day) {
  if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1)
    return false;
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian leap rule: 2000 is a leap year and 1900 is not.
  const bool leap = (Year % 400 == 0) || (Year % 4 == 0 && Year % 100 != 0);
  const int length = Month == 2 && leap ? 29 : kLengths[Month - 1];
  return Day <= length;
}

bool IsValidTime(int Hour, int Minute, int Second, int MSec) {
  return Hour >= 0 && Hour < 24 && Minute >= 0 && Minute < 60 && Second >= 0 && Second < 60 &&
         MSec >= 0 && MSec < 1000;
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime &Result) {
  if (!IsValidDate(Year, Month, Day))
    return false;
  // Days since 1 January 1970, shifted by 25569 to the 1899 origin, so 1 January 1970 encodes as
  // 25569.
  Result = static_cast<double>(
      DaysFromCivil(Year, static_cast<unsigned>(Month), static_cast<unsigned>(Day)) +
      kUnixEpochDay);
  return true;
}

bool TryEncodeTime(int Hour, int Minute, int Second, int MSec, TDateTime &Result) {
  if (!IsValidTime(Hour, Minute, Second, MSec))
    return false;
  const std::int64_t ms =
      ((static_cast<std::int64_t>(Hour) * 60 + Minute) * 60 + Second) * 1000 + MSec;
  Result = static_cast<double>(ms) / kMSecsPerDay;
  return true;
}

TDateTime EncodeDate(int Year, int Month, int Day) {
  TDateTime result = 0;
  // An invalid date leaves result at 0, which is 30 December 1899, and no error is reported.
  TryEncodeDate(Year, Month, Day, result);
  return result;
}

TDateTime EncodeTime(int Hour, int Minute, int Second, int MSec) {
  TDateTime result = 0;
  // An invalid time gives 0, which is midnight.
  TryEncodeTime(Hour, Minute, Second, MSec, result);
  return result;
}

TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Minute, int Second, int MSec) {
  return ComposeDateTime(EncodeDate(Year, Month, Day), EncodeTime(Hour, Minute, Second, MSec));
}

TDateTime ComposeDateTime(TDateTime Date, TDateTime Time) {
  const double day = std::trunc(Date);
  // Only the date's whole part and the time's fractional magnitude are used: Date -1 and Time 0.25
  // give -1.25.
  const double time = std::fabs(Time - std::trunc(Time));
  return day < 0 ? day - time : day + time;
}

void DecodeDate(TDateTime Value, int &Year, int &Month, int &Day) {
  CivilFromDays(Split(Value).Day - kUnixEpochDay, Year, Month, Day);
}

void DecodeTime(TDateTime Value, int &Hour, int &Minute, int &Second, int &MSec) {
  // Example: 0.5 gives 43200000 ms, which splits into 12:00:00.000.
  std::int64_t ms = Split(Value).MSec;
  MSec = static_cast<int>(ms % 1000);
  ms /= 1000;
  Second = static_cast<int>(ms % 60);
  ms /= 60;
  Minute = static_cast<int>(ms % 60);
  Hour = static_cast<int>(ms / 60);
}

void DecodeDateTime(TDateTime Value, int &Year, int &Month, int &Day, int &Hour, int &Minute,
                    int &Second, int &MSec) {
  DecodeDate(Value, Year, Month, Day);
  DecodeTime(Value, Hour, Minute, Second, MSec);
}

TDateTime DateOf(TDateTime Value) {
  return static_cast<double>(Split(Value).Day);
}

TDateTime TimeOf(TDateTime Value) {
  return static_cast<double>(Split(Value).MSec) / kMSecsPerDay;
}

TDateTime DateTimeAddDays(TDateTime Value, int Days) {
  const TSplit s = Split(Value);
  return Join(s.Day + Days, s.MSec);
}

// Gives 0 for Monday through 6 for Sunday, from the day number alone.
int DateTimeWeekday(TDateTime Value) {
  // 30 December 1899 was a Saturday (5).
  return FloorMod7(Split(Value).Day + 5);
}

int DayOfWeek(TDateTime Value) {
  // Maps to 1 Sunday through 7 Saturday: Sunday 6 gives 1, Monday 0 gives 2, Saturday 5 gives 7.
  return (DateTimeWeekday(Value) + 1) % 7 + 1;
}

QDate DateTimeToQDate(TDateTime Value) {
  // Day 0 maps to Julian day 2415019; the time of day is dropped.
  return QDate::fromJulianDay(Split(Value).Day + kQDateEpoch);
}

TDateTime QDateToDateTime(const QDate &Date) {
  if (!Date.isValid())
    return 0;
  // Valid dates are clamped to the range and carry no time of day.
  std::int64_t day = Date.toJulianDay() - kQDateEpoch;
  if (day < std::int64_t(kMinDateTime))
    day = std::int64_t(kMinDateTime);
  if (day > std::int64_t(kMaxDateTime))
    day = std::int64_t(kMaxDateTime);
  return static_cast<double>(day);
}

QTime DateTimeToQTime(TDateTime Value) {
  // Split keeps MSec below 86400000, so the value fits in an int.
  return QTime::fromMSecsSinceStartOfDay(static_cast<int>(Split(Value).MSec));
}

TDateTime QTimeToDateTime(const QTime &Time) {
  if (!Time.isValid())
    return 0;
  return static_cast<double>(Time.msecsSinceStartOfDay()) / kMSecsPerDay;
}

QDateTime DateTimeToQDateTime(TDateTime Value) {
  return QDateTime(DateTimeToQDate(Value), DateTimeToQTime(Value), Qt::LocalTime);
}

TDateTime QDateTimeToDateTime(const QDateTime &DateTime) {
  if (!DateTime.isValid())
    return 0;
  const TDateTime date = QDateToDateTime(DateTime.date());
  const TDateTime time = QTimeToDateTime(DateTime.time());
  return ComposeDateTime(date, time);
}

TDateTime DateTimeNow(const QDateTime &ClockReading) {
  // The reading is moved to local time first, so QDateTimeToDateTime takes the local date and time
  // fields.
  return QDateTimeToDateTime(ClockReading.toLocalTime());
}
