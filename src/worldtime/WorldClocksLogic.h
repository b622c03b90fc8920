#pragma once

// The favourites' clocks worked out from the PC clock: each favourite's local time
// and date, its texts, the offset that turns an analog face from the PC time to
// the favourite's, and its difference from the home favourite's clock.
//
// The PC clock shows home local time, daylight saving included. A favourite's time
// is home standard time moved by the difference of the two zones and by the hour
// of the favourite's own daylight saving when that is in effect there now.

#include "calendar/FormatDateTime.h"
#include "worldtime/FavouriteTable.h"
#include "worldtime/WorldLocationsLogic.h"

#include <QString>

#include <array>

// A whole number of hours and minutes.
struct TClockOffset {
  int Hours = 0, Minutes = 0;
};

// The forward distance from one clock time to another: 0..23 hours and 0..59
// minutes, always forward (a clock one hour behind is 23 hours 0 minutes ahead).
TClockOffset ClockTimeDifference(int fromHour, int fromMinute, int toHour, int toMinute);

// A favourite's clock against home's as a signed text. The hour and minute texts
// hold whole numbers; the years and days of the year tell which clock is on the
// later date. Short form "+5 hrs 30 mins", long form "+5 hours, 30 mins"; equal
// clocks read "0 hrs 0 mins" with no sign.
QString ClockDifferenceText(const QString &favouriteHour, const QString &favouriteMinute,
                            const QString &homeHour, const QString &homeMinute, int favouriteYear,
                            int homeYear, int favouriteDayOfYear, int homeDayOfYear,
                            bool shortForm);

// The PC clock's local date and time (seconds play no part).
struct TPcClockReading {
  int Year = 2000, Month = 1, Day = 1;
  int Hour = 0, Minute = 0;
};

// How home's clock runs: its zone (hours east, standard time) and whether daylight
// saving is in effect there now.
struct THomeClock {
  double Zone = 0;
  bool DaylightInEffect = false;
};

// One favourite's clock at one moment.
struct TFavouriteClock {
  double LocalTime = 0;                // hours, 0 <= t < 24
  int Year = 2000, Month = 1, Day = 1; // the favourite's date
  int DayOfYear = 1;                   // 1..366
  QString DateText;                    // "Tue 1 Jan": short day, day, short month
  int Hours = 0, Minutes = 0;          // the clock reading, 0..23 and 0..59
  QString HourText, MinuteText;        // two digits each
  QString TimeText;                    // "21:05" or "9:05 pm"
  TClockOffset Offset;                 // from the PC clock to this clock
};

// The clock of a place in `zone` (hours east) with its daylight-saving hour in
// effect or not. A sum that lands more than a day away moves the date once per day
// crossed, so every clock reads 0..23 hours.
TFavouriteClock FavouriteClock(const TPcClockReading &pc, const THomeClock &home, double zone,
                               bool daylightInEffect, bool use24Hour,
                               const TFormatSettings &settings = ProgramFormatSettings());

// The texts of one favourite's world-clock displays.
struct TWorldClockRow {
  TFavouriteClock Clock;
  QString ClocksDateText;  // Clocks page: "Tue 1 Jan 2008"
  QString DateAndTimeText; // Location page and Sundial panel: "Tue 1 Jan, 21:05"
  QString DifferenceText;  // against the home favourite, short form
  QString ZoneText;        // Clocks page and Sundial panel: "TZ: +05.50; +5 hrs 30 mins"
};

// Favourites 1..8 at index 0..7. `homeFavourite` (1..8) is the favourite the
// differences are taken against; a number outside 1..8 takes favourite 1.
std::array<TWorldClockRow, FavouriteCount>
WorldClockRows(const TPcClockReading &pc, const THomeClock &home, const TFavouriteTable &table,
               int homeFavourite, bool use24Hour,
               const TFormatSettings &settings = ProgramFormatSettings());

// The same rows from the UTC instant: each favourite's clock is its own zone and
// its own summer hour applied to `utc`, never derived from the home's reading;
// each face's offset turns the home's clock (`home`, which the faces run from)
// into the favourite's.
std::array<TWorldClockRow, FavouriteCount>
WorldClockRowsAt(const TPcClockReading &utc, const TPcClockReading &home,
                 const TFavouriteTable &table, int homeFavourite, bool use24Hour,
                 const TFormatSettings &settings = ProgramFormatSettings());

// What one refresh of the world clocks works out; the compare-locations window
// reads it within the same refresh.
struct TWorldClocksRun {
  TPcClockReading Pc;
  std::array<TWorldClockRow, FavouriteCount> Rows; // favourite n at n - 1
  std::array<TDayPart, FavouriteCount> DayParts{}; // from the day-part highlight
};
