/*
 * Turns a clock reading into each favourite's local clock and its texts. FavouriteClock moves the
 * reading from home standard time into the favourite's zone and daylight, wraps it onto a calendar
 * date and formats the date and time. WorldClockRows does this for every favourite, then compares
 * each one with the home favourite to build the difference and zone texts. WorldClockRowsAt treats
 * the reading as UTC and measures each clock's offset against the home reading instead.
 */
#include "worldtime/WorldClocksLogic.h"

#include "calendar/CalendarArithmetic.h"
#include "calendar/DateTexts.h"

#include <QDate>

#include <cmath>

namespace {

// Whole hours and the nearest whole minutes of a non-negative number of hours,
// 60 minutes carried into the hour.
TClockOffset SplitHours(double hours) {
  TClockOffset split;
  // For example, 5.75 hours gives 5 and 45; 2.9999 gives 2 and 59.994, which rounds to 60 and
  // carries to 3 hours 0 minutes.
  split.Hours = static_cast<int>(std::trunc(hours));
  split.Minutes = static_cast<int>(std::nearbyint((hours - split.Hours) * 60.0));
  if (split.Minutes == 60) {
    split.Minutes = 0;
    ++split.Hours;
  }
  return split;
}

QString Digits2(int value) {
  QString text;
  TwoDigitText(value, text);
  return text;
}

} // namespace

TClockOffset ClockTimeDifference(int fromHour, int fromMinute, int toHour, int toMinute) {
  const double t1 = fromHour + fromMinute / 60.0;
  double t2 = toHour + toMinute / 60.0;
  // The target always counts as later, wrapping past midnight: 22:30 to 01:15 gives 25.25 − 22.5 =
  // 2.75, that is 2 h 45 min; equal times give 0, never 24.
  if (t2 < t1)
    t2 += 24;
  return SplitHours(t2 - t1);
}

QString ClockDifferenceText(const QString &favouriteHour, const QString &favouriteMinute,
                            const QString &homeHour, const QString &homeMinute, int favouriteYear,
                            int homeYear, int favouriteDayOfYear, int homeDayOfYear,
                            bool shortForm) {
  // Both times become fractions of a day; a hour or minute string that is not a number counts as 0
  // through toInt.
  const double f = (favouriteHour.toInt() + favouriteMinute.toInt() / 60.0) / 24.0;
  const double g = (homeHour.toInt() + homeMinute.toInt() / 60.0) / 24.0;
  QString sign;
  double d = 0;
  // On the same day the later clock sets the sign; equal times leave the sign empty and give "0
  // hrs 0 mins".
  if (favouriteYear == homeYear && favouriteDayOfYear == homeDayOfYear) {
    if (f > g) {
      sign = QStringLiteral("+");
      d = (f - g) * 24.0;
    } else if (f < g) {
      sign = QStringLiteral("-");
      d = (g - f) * 24.0;
    }
  } else {
    // On different days the later date sets the sign, and the gap is taken across one midnight:
    // favourite 01:00 on the next day against home 23:00 gives (1 − 23/24 + 1/24) × 24 = 2 hours.
    const bool ahead = favouriteYear > homeYear ||
                       (favouriteYear == homeYear && favouriteDayOfYear > homeDayOfYear);
    sign = ahead ? QStringLiteral("+") : QStringLiteral("-");
    d = ahead ? (1.0 - g + f) * 24.0 : (1.0 - f + g) * 24.0;
  }
  const TClockOffset split = SplitHours(d);
  if (shortForm)
    return sign + QString::number(split.Hours) + QStringLiteral(" hrs ") +
           QString::number(split.Minutes) + QStringLiteral(" mins");
  return sign + QString::number(split.Hours) + QStringLiteral(" hours, ") +
         QString::number(split.Minutes) + QStringLiteral(" mins");
}

TFavouriteClock FavouriteClock(const TPcClockReading &pc, const THomeClock &home, double zone,
                               bool daylightInEffect, bool use24Hour,
                               const TFormatSettings &settings) {
  // Home standard time, then the favourite's own clock.
  double t = pc.Hour + pc.Minute / 60.0;
  // Example: home zone +1 in daylight at 14:30 and a favourite at zone −5 without daylight give
  // 14.5 − 1 − 1 − 5 = 7.5, that is 07:30.
  if (home.DaylightInEffect)
    t -= 1;
  t = t - home.Zone + zone;
  if (daylightInEffect)
    t += 1;

  QDate date(pc.Year, pc.Month, pc.Day);
  if (!date.isValid())
    date = QDate(2000, 1, 1);
  // One day per 24 hours out of range: only places more than a day apart move the
  // date by more than one day.
  if (!std::isfinite(t))
    t = 0;
  // floor also moves negative times back: t = −3 gives days = −1 and 21:00 on the day before; t =
  // 27 gives 03:00 on the next day.
  const double days = std::floor(t / 24.0);
  if (days != 0) {
    t -= days * 24.0;
    date = date.addDays(static_cast<qint64>(days));
    if (t >= 24) { // a sum just below a whole day rounded up to it
      t -= 24;
      date = date.addDays(1);
    }
  }

  TFavouriteClock clock;
  TClockOffset reading = SplitHours(t);
  // Minute rounding can turn 23.995 hours into 23 h 60 min, carried to 24 h, which becomes 00:00
  // on the next day.
  if (reading.Hours >= 24) {
    reading.Hours -= 24;
    date = date.addDays(1);
  }
  // LocalTime keeps the unrounded hours, so it can differ from Hours and Minutes by under half a
  // minute, or stay just below 24 while they show 00:00.
  clock.LocalTime = t;
  clock.Year = date.year();
  clock.Month = date.month();
  clock.Day = date.day();
  clock.DayOfYear = CalDayOfYear(clock.Day, clock.Month, clock.Year);

  QString dayName, monthName;
  // QDate numbers Monday 1 to Sunday 7; modulo 7 turns Sunday into 0 for the Sunday-first day
  // names.
  ShortDayNameSun(date.dayOfWeek() % 7, dayName, settings);
  ShortMonthNameText(clock.Month, monthName, settings);
  clock.DateText =
      dayName + QStringLiteral(" ") + QString::number(clock.Day) + QStringLiteral(" ") + monthName;

  clock.Hours = reading.Hours;
  clock.Minutes = reading.Minutes;
  clock.HourText = Digits2(clock.Hours);
  clock.MinuteText = Digits2(clock.Minutes);
  clock.TimeText =
      ClockTimeTextFromStrings(clock.HourText, clock.MinuteText, use24Hour ? 1 : 0, settings);
  // This is the favourite's lead over the reading, 0 h 0 min to 23 h 59 min; WorldClockRowsAt
  // replaces it.
  clock.Offset = ClockTimeDifference(pc.Hour, pc.Minute, clock.Hours, clock.Minutes);
  return clock;
}

std::array<TWorldClockRow, FavouriteCount>
WorldClockRows(const TPcClockReading &pc, const THomeClock &home, const TFavouriteTable &table,
               int homeFavourite, bool use24Hour, const TFormatSettings &settings) {
  std::array<TWorldClockRow, FavouriteCount> rows;
  for (int n = 1; n <= FavouriteCount; ++n) {
    const TFavouriteEntry &entry = table.Entry(n);
    TWorldClockRow &row = rows[n - 1];
    row.Clock = FavouriteClock(pc, home, entry.ClockZone, entry.InEffect, use24Hour, settings);
    row.ClocksDateText = row.Clock.DateText + QStringLiteral(" ") + QString::number(row.Clock.Year);
    row.DateAndTimeText = row.Clock.DateText + QStringLiteral(", ") + row.Clock.TimeText;
  }
  // A home number outside 1..FavouriteCount falls back to favourite 1 as the reference.
  const int homeIndex = homeFavourite >= 1 && homeFavourite <= FavouriteCount ? homeFavourite : 1;
  const TFavouriteClock &homeClock = rows[homeIndex - 1].Clock;
  // Differences need the home row's finished clock, so they come in a second loop; the home row
  // itself gets "0 hrs 0 mins".
  for (int n = 1; n <= FavouriteCount; ++n) {
    TWorldClockRow &row = rows[n - 1];
    row.DifferenceText = ClockDifferenceText(
        row.Clock.HourText, row.Clock.MinuteText, homeClock.HourText, homeClock.MinuteText,
        row.Clock.Year, homeClock.Year, row.Clock.DayOfYear, homeClock.DayOfYear, true);
    row.ZoneText = QStringLiteral("TZ: ") + table.Entry(n).ZoneOffsetText + QStringLiteral("; ") +
                   row.DifferenceText;
  }
  return rows;
}

std::array<TWorldClockRow, FavouriteCount> WorldClockRowsAt(const TPcClockReading &utc,
                                                            const TPcClockReading &home,
                                                            const TFavouriteTable &table,
                                                            int homeFavourite, bool use24Hour,
                                                            const TFormatSettings &settings) {
  std::array<TWorldClockRow, FavouriteCount> rows =
      WorldClockRows(utc, THomeClock{0, false}, table, homeFavourite, use24Hour, settings);
  for (TWorldClockRow &row : rows)
    row.Clock.Offset =
        ClockTimeDifference(home.Hour, home.Minute, row.Clock.Hours, row.Clock.Minutes);
  return rows;
}
