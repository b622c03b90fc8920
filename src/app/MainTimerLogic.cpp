/*
 * Stateless helpers for the main timer's tick. Each one turns plain values into a flag, a tray
 * phase or icon name, a set of optional menu flags or a display string, and touches no widgets.
 * Only ClockPatterns keeps anything: its two pattern sets are built once.
 */
#include "app/MainTimerLogic.h"

#include <cmath>

namespace {
// Rounds towards minus infinity. For -1 / 60, truncation gives 0 and the remainder -1 is non-zero
// with differing signs, so the result is -1 and second -1 lands in its own minute.
qint64 FloorDiv(qint64 a, qint64 b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
} // namespace

bool ClockJumped(int previousHour, int previousMinute, int hour, int minute) {
  const double before = (previousHour + previousMinute / 60.0) / 24.0;
  const double now = (hour + minute / 60.0) / 24.0;
  // One minute differs by 1/1440, about 0.00069, and passes; 10:00 to 10:02 differs by about
  // 0.00139 and counts as a jump.
  return std::fabs(now - before) > 0.0013;
}

bool MinuteWorkDue(bool forceRefresh, TClockSecond previous, TClockSecond now) {
  return forceRefresh || FloorDiv(previous, 60) != FloorDiv(now, 60);
}

int TrayDayPhase(double n, const TSunFractions &sun) {
  // The comparisons are strict, so a fraction exactly on a bound falls into the brighter phase;
  // for example, n equal to Sunrise is day.
  if (n < sun.TwilightStart || n > sun.TwilightEnd)
    return kTrayNight;
  if (n < sun.Sunrise || n > sun.Sunset)
    return kTrayTwilight;
  return kTrayDay;
}

QString TrayIconName(int phase, bool screenSaverOn, bool nightDayIcon) {
  if (!nightDayIcon)
    return QStringLiteral("NQZICON");
  switch (phase) {
  case kTrayDay:
    return screenSaverOn ? QStringLiteral("PQZDAY") : QStringLiteral("ZDAY");
  case kTrayTwilight:
    return screenSaverOn ? QStringLiteral("PQZTWI") : QStringLiteral("ZTWI");
  default:
    return screenSaverOn ? QStringLiteral("NQZICON") : QStringLiteral("ZNIGHT");
  }
}

// Active but marked, or inactive and unmarked, break the rule that a mark means off, so the mark
// flips and ScreenSaverOn takes the system's state.
TScreenSaverMirror MirrorScreenSaver(bool active, bool marked, bool screenSaverOn) {
  if (active && marked)
    return {true, false};
  if (!active && !marked)
    return {false, true};
  return {screenSaverOn, marked};
}

TToolMenuVisibility ToolMenuVisibility(int screenHeight, int code) {
  TToolMenuVisibility v;
  const bool xpFamily = code >= 3 && code <= 6;
  // A height of exactly 600 takes the short branch. For 768 with code 4, FreeCell, RunProgram and
  // SecurityAndConfig stay unset, while ScandiskAndConfig32 is set true because 4 is below 5.
  if (screenHeight > 600) {
    v.HibernateComputer = true;
    if (xpFamily)
      v.SystemRestoreAndBackup = true;
    v.Wordpad = v.Solitaire = v.DiskCleanup = v.InternetProperties = true;
    v.PhoneDialer = false;
    if (code >= 11)
      v.SecurityAndConfig = true;
    if (code < 5)
      v.ScandiskAndConfig32 = true;
    if (code <= 3) {
      v.DiskCleanup = true;
      v.FreeCell = false;
    }
  } else {
    v.HibernateComputer = false;
    if (xpFamily)
      v.SystemRestoreAndBackup = false;
    v.FreeCell = v.PhoneDialer = v.Solitaire = v.Wordpad = v.RunProgram = v.InternetProperties =
        false;
    if (code >= 11)
      v.SecurityAndConfig = false;
  }
  return v;
}

const TClockPatterns &ClockPatterns(bool use24HourClock) {
  // Built on the first call; the returned reference stays valid for the rest of the run.
  static const TClockPatterns h24{QStringLiteral("dddd, d mmmm yyyy \"at\" hh:mm:ss"),
                                  QStringLiteral("dddd, d mmmm yyyy \"at\" hh:mm"),
                                  QStringLiteral("dddd d mmmm yyyy \"at\" hh:mm:ss"),
                                  QStringLiteral("ddd, d mmm, yyyy \"at\" hh:mm:ss")};
  static const TClockPatterns h12{QStringLiteral("dddd, d mmmm yyyy \"at\" h:mm:ss am/pm"),
                                  QStringLiteral("dddd, d mmmm yyyy \"at\" h:mm am/pm"),
                                  QStringLiteral("dddd d mmmm yyyy \"at\" h:mm:ss am/pm"),
                                  QStringLiteral("ddd, d mmm, yyyy \"at\" h:mm:ss am/pm")};
  return use24HourClock ? h24 : h12;
}

QString JulianDateText(double julianDay) {
  return QStringLiteral("Julian Date: ") +
         QStringLiteral("%1").arg(julianDay, 7, 'f', 6, QLatin1Char(' '));
}

QString DayCountText(int dayOfYear, int daysLeft) {
  return QStringLiteral(", Day: ") + QString::number(dayOfYear) + QLatin1Char('-') +
         QString::number(daysLeft);
}

QString SystemLineText(const QString &osName, bool is64Bit, const QString &uptime) {
  return osName + (is64Bit ? QStringLiteral(" (64 bit)") : QStringLiteral(" (32 bit)")) +
         QLatin1Char(' ') + uptime;
}

QString CaptionClockText(const QString &shortTitle, const QString &clockText,
                         const QString &memoryText) {
  return shortTitle + QStringLiteral(" - ") + clockText + QStringLiteral(" - ") + memoryText +
         QStringLiteral(" MB");
}
