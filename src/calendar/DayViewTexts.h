#pragma once

// The words the day view writes about the shown date: the date statistics under
// the day grid, the sun line's forms (countdown to the next solar event, rise and
// set with compass directions, the twilight times) and the day diary's length
// counter. Pure routines over numbers already computed: the window passes the
// library's answers and the clock's reading in.

#include <QString>

#include <array>

// ----------------------------------------------------------- date statistics

// DateStatsText's results: Counts[0..6] Monday .. Sunday over the days from the
// earlier of the two dates to the later one, both included; Work the Monday to
// Friday sum; Text at most 255 characters.
struct TDateStats {
  std::array<int, 7> Counts{};
  int Work = 0;
  QString Text;
};

// Days: the shown date minus the reference date R (negative when the shown date
// is earlier). ShownWeekday: 0 Monday .. 6 Sunday. The weekday of R is derived
// from the shown date's and Days. The text is "[d/m/y]" of R, the seven counts in
// the widest form they fit ("Mon: 1, ..." up to nine, "Mo: 12, ..." up to 99,
// "Mo: 123,..." up to 999, "Mo:1234,..." beyond), then "[d/m/y]" of the shown date.
TDateStats DateStatsText(int Days, int ShownWeekday, int RDay, int RMonth, int RYear, int ShownDay,
                         int ShownMonth, int ShownYear);

// The second statistics line: "Days: 6, Weekends: 1, Working Days: 5 (1 Week,
// 0 Days), Day: 39-326". Saturdays stands for the weekends (0 when the two dates
// are one Saturday); the weeks part is left out from 998 Saturdays on.
// DayOfYear and DaysLeft are the shown date's.
QString DateStatsSummaryText(int Days, int Saturdays, int Work, int DayOfYear, int DaysLeft);

// ----------------------------------------------------------- sun line

// A clock time as hour and minute (the library's numbers).
struct THourMinute {
  int Hour = 0, Minute = 0;
};

// The countdown to the next solar event of the day at Now (seconds are not
// used): "The sun will rise in 2 hrs 5 mins time (06:12)", "The sun is at
// Transit in ...", "The sun will set in ...", or after sunset "The sun set 1 hr
// 1 min ago (18:01)". The texts in brackets are the three times as shown.
QString SolarCountdownText(THourMinute Rise, THourMinute Transit, THourMinute Set, THourMinute Now,
                           const QString &RiseText, const QString &TransitText,
                           const QString &SetText);

// "Rise: 06:12 ( 87° E), Set: 18:01 (273° W)": azimuths rounded to whole degrees,
// right-aligned in three characters, with their compass names as given.
QString SunCompassLine(const QString &RiseText, double RiseAzimuth, const QString &RiseCompass,
                       const QString &SetText, double SetAzimuth, const QString &SetCompass);

// The modifier key held when the final sun line is written.
enum class TSunLineKey { None, Shift, Ctrl, Alt };

// The final sun line by the held key: Shift "Sunrise: r, Transit: t, Sunset: s";
// Ctrl the compass line; Alt "Rise: r, <library text>, Set: s"; none
// "Rise: r, Set: s, <twilight text>".
QString FinalSunLineText(TSunLineKey Key, const QString &RiseText, const QString &TransitText,
                         const QString &SetText, const QString &CompassLine,
                         const QString &LibraryText, const QString &TwilightText);

// The sun line of a day without rise or set.
QString SunConstantLine(bool Above); // "Sun constantly above horizon!" / "... below ..."

// ----------------------------------------------------------- diary counter

// "Monday 5 January 2009 (10/255)": the day title and the number of characters of
// the day box's text, counted as the box's limit counts them (CharacterCount: an
// emoji or a flag is one, a line break one).
QString DiaryLengthCounterText(const QString &Title, const QString &BoxText);
