/*
 * Builds the day view's line texts from plain numbers and strings: the weekday counts between two
 * dates and their summary, the sun countdown, the compass line, the key-chosen final sun line, the
 * constant-sun line and the diary counter. Each function only formats and returns its result; the
 * callers measure the dates and sun times and put the texts on labels. DateStatsText feeds
 * DateStatsSummaryText through its Counts and Work fields.
 */
#include "calendar/DayViewTexts.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// There is no zero padding: 5 March 2024 gives [5/3/2024].
QString DateInBrackets(int Day, int Month, int Year) {
  return QStringLiteral("[%1/%2/%3]").arg(Day).arg(Month).arg(Year);
}

// A Limit of -1 marks the last form, which takes any count.
struct TCountForm {
  int Limit; // every count at most this
  const char *Labels[7];
  const char *Separator;
};

// The widest form the counts fit, the first whose limit holds.
constexpr TCountForm kCountForms[] = {
    {9, {" Mon: ", "Tue: ", "Wed: ", "Thu: ", "Fri: ", "Sat: ", "Sun: "}, ", "},
    {99, {" Mo: ", "Tu: ", "We: ", "Th: ", "Fr: ", "Sa: ", "Su: "}, ", "},
    {999, {" Mo: ", "Tu: ", "We: ", "Th: ", "Fr: ", "Sa: ", "Su: "}, ","},
    {-1, {" Mo:", "Tu:", "We:", "Th:", "Fr:", "Sa:", "Su:"}, ","},
};

// Hours and rounded minutes of a span of Hours (not negative); 60 minutes carry.
void SplitSpan(double Hours, int &H, int &M) {
  // Truncation gives the whole hours; 1.999 hours rounds to 60 minutes, which carries to 2 hrs 0
  // mins.
  H = static_cast<int>(Hours);
  M = static_cast<int>(std::lround((Hours - H) * 60.0));
  if (M == 60) {
    M = 0;
    ++H;
  }
}

// The fraction of a day: 18:00 gives 0.75.
double DayFraction(THourMinute T) {
  return (T.Hour + T.Minute / 60.0) / 24.0;
}

} // namespace

// Counts each weekday, with Monday at index 0, over the |Days|+1 days from the earlier date to the
// later one, both ends included. With Days 9 and a Wednesday shown, the start is Monday: Monday to
// Wednesday count 2 each and Thursday to Sunday 1 each, 10 in all.
TDateStats DateStatsText(int Days, int ShownWeekday, int RDay, int RMonth, int RYear, int ShownDay,
                         int ShownMonth, int ShownYear) {
  TDateStats stats;
  const long long span = std::llabs(static_cast<long long>(Days));
  // The weekday of the earlier date: the shown date's when it comes first, else R's.
  const int shown = ((ShownWeekday % 7) + 7) % 7;
  const int start = Days >= 0 ? static_cast<int>(((shown - Days % 7) % 7 + 7) % 7) : shown;
  for (int i = 0; i < 7; ++i) {
    // The correction undoes C++ division truncating toward zero: span 2 and i 5 give -3/7 = 0, so
    // 1 - 1 = 0 for a weekday the span never reaches.
    long long count = (span - i) / 7 + 1;
    if (span < i)
      count -= 1;
    stats.Counts[(start + i) % 7] = static_cast<int>(count);
  }

  int widest = 0;
  for (int c : stats.Counts)
    widest = std::max(widest, c);
  // A widest count of 10 picks the second form; above 999 the last and tightest form is used.
  const TCountForm *form = &kCountForms[3];
  for (const TCountForm &f : kCountForms) {
    if (f.Limit >= 0 && widest <= f.Limit) {
      form = &f;
      break;
    }
  }

  QString text = DateInBrackets(RDay, RMonth, RYear);
  for (int i = 0; i < 7; ++i) {
    if (i > 0)
      text += QLatin1String(form->Separator);
    text += QLatin1String(form->Labels[i]) + QString::number(stats.Counts[i]);
  }
  text += QStringLiteral(" ") + DateInBrackets(ShownDay, ShownMonth, ShownYear);
  stats.Work =
      stats.Counts[0] + stats.Counts[1] + stats.Counts[2] + stats.Counts[3] + stats.Counts[4];
  stats.Text = text.left(255);
  return stats;
}

// Weekends is the Saturday count, except that a single shown day that is a Saturday (Days 0) gives
// 0. The week split follows for counts under 998, so Work 12 gives (2 Weeks, 2 Days); the tail is
// the day of the year and the days left, e.g. Day: 61-305.
QString DateStatsSummaryText(int Days, int Saturdays, int Work, int DayOfYear, int DaysLeft) {
  const int weekends = (Saturdays == 1 && Days == 0) ? 0 : Saturdays;
  QString text =
      QStringLiteral("Days: %1, Weekends: %2, Working Days: %3").arg(Days).arg(weekends).arg(Work);
  if (Saturdays < 998) {
    const int weeks = Work / 5, rest = Work % 5;
    text += QStringLiteral(" (") + QString::number(weeks) +
            (weeks == 1 ? QStringLiteral(" Week, ") : QStringLiteral(" Weeks, ")) +
            QString::number(rest) +
            (rest == 1 ? QStringLiteral(" Day)") : QStringLiteral(" Days)"));
  }
  return text + QStringLiteral(", Day: %1-%2").arg(DayOfYear).arg(DaysLeft);
}

// Reports the first of rise, transit and set not yet passed, counting an event at the current
// minute as coming; after sunset it reports the time since. Now 14:00 with set at 16:45 after
// transit gives 2.75 hours: The sun will set in 2 hrs 45 mins time.
QString SolarCountdownText(THourMinute Rise, THourMinute Transit, THourMinute Set, THourMinute Now,
                           const QString &RiseText, const QString &TransitText,
                           const QString &SetText) {
  const double now = DayFraction(Now);
  const double rise = DayFraction(Rise), transit = DayFraction(Transit), set = DayFraction(Set);
  QString words, time;
  double span = 0;
  bool coming = true;
  if (rise >= now) {
    words = QStringLiteral("The sun will rise in");
    span = (rise - now) * 24;
    time = RiseText;
  } else if (transit >= now) {
    words = QStringLiteral("The sun is at Transit in");
    span = (transit - now) * 24;
    time = TransitText;
  } else if (set >= now) {
    words = QStringLiteral("The sun will set in");
    span = (set - now) * 24;
    time = SetText;
  } else {
    words = QStringLiteral("The sun set");
    span = (now - set) * 24;
    time = SetText;
    coming = false;
  }
  int h = 0, m = 0;
  SplitSpan(span, h, m);
  return words + QStringLiteral(" ") + QString::number(h) +
         (h == 1 ? QStringLiteral(" hr ") : QStringLiteral(" hrs ")) + QString::number(m) +
         (m == 1 ? QStringLiteral(" min ") : QStringLiteral(" mins ")) +
         (coming ? QStringLiteral("time ") : QStringLiteral("ago ")) + QStringLiteral("(") + time +
         QStringLiteral(")");
}

QString SunCompassLine(const QString &RiseText, double RiseAzimuth, const QString &RiseCompass,
                       const QString &SetText, double SetAzimuth, const QString &SetCompass) {
  // Rounded to whole degrees and right-aligned in three places, so 87.6 gives " 88"; a non-finite
  // azimuth shows as 0.
  const auto degrees = [](double a) {
    return QStringLiteral("%1").arg(std::isfinite(a) ? std::lround(a) : 0L, 3);
  };
  return QStringLiteral("Rise: ") + RiseText + QStringLiteral(" (") + degrees(RiseAzimuth) +
         QStringLiteral("° ") + RiseCompass + QStringLiteral("), Set: ") + SetText +
         QStringLiteral(" (") + degrees(SetAzimuth) + QStringLiteral("° ") + SetCompass +
         QStringLiteral(")");
}

QString FinalSunLineText(TSunLineKey Key, const QString &RiseText, const QString &TransitText,
                         const QString &SetText, const QString &CompassLine,
                         const QString &LibraryText, const QString &TwilightText) {
  // Shift gives the three plain times, Ctrl the compass line, and Alt puts the library's text
  // between rise and set; with no key the switch falls through to rise, set and the twilight.
  switch (Key) {
  case TSunLineKey::Shift:
    return QStringLiteral("Sunrise: ") + RiseText + QStringLiteral(", Transit: ") + TransitText +
           QStringLiteral(", Sunset: ") + SetText;
  case TSunLineKey::Ctrl:
    return CompassLine;
  case TSunLineKey::Alt:
    return QStringLiteral("Rise: ") + RiseText + QStringLiteral(", ") + LibraryText +
           QStringLiteral(", Set: ") + SetText;
  case TSunLineKey::None:
    break;
  }
  return QStringLiteral("Rise: ") + RiseText + QStringLiteral(", Set: ") + SetText +
         QStringLiteral(", ") + TwilightText;
}

QString SunConstantLine(bool Above) {
  return Above ? QStringLiteral("Sun constantly above horizon!")
               : QStringLiteral("Sun constantly below horizon!");
}

QString DiaryLengthCounterText(const QString &Title, const QString &BoxText) {
  // Counted as the box's limit counts: characters as the user sees them (an
  // emoji, a flag, a letter with its accent), a line break one, as it is stored
  // as one blank.
  const qsizetype length = CharacterCount(BoxText);
  return Title + QStringLiteral(" (") + QString::number(length) + QStringLiteral("/255)");
}
