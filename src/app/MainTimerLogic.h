#pragma once

// The main timer's decisions, without windows: when the clock has jumped, when a
// tick does the once-a-minute work, the tray picture by time of day, the
// screen-saver mirror, the tool menu items by screen height, and the texts the
// tick writes. The tick itself (MainTimer.cpp) reads the clock and the controls
// and calls these.

#include <QString>

#include <optional>

// A reading of the clock as the tick uses it: whole seconds on one wall-clock line
// (WallClockSecond in organiser/AlarmClock.h).
using TClockSecond = qint64;

// The tick's jump test: the clock jumped forwards or backwards, or the program
// slept: the times of day of the previous tick and of now, each as (hour + minute / 60) / 24,
// differ by more than 0.0013 of a day (about 1.9 minutes). Midnight always
// counts, because the fraction goes from about 1 back to 0.
bool ClockJumped(int previousHour, int previousMinute, int hour, int minute);

// The once-a-minute work runs when ForceRefresh is set or the clock shows another
// minute than at the previous tick. On a steady clock that is the tick of second
// 0; a tick that skips second 0 still does the work, and a second tick within
// second 0 does not do it again.
bool MinuteWorkDue(bool forceRefresh, TClockSecond previous, TClockSecond now);

// The tray picture's time of day: 0 night, 1 day, 2 twilight.
inline constexpr int kTrayNight = 0;
inline constexpr int kTrayDay = 1;
inline constexpr int kTrayTwilight = 2;

// Today's sun at home as fractions of a day (the real-time sun texts write them).
struct TSunFractions {
  double Sunrise = 0, Sunset = 0, TwilightStart = 0, TwilightEnd = 0;
};

// N = (hour + minute / 60) / 24: night before the start of morning twilight or
// after the end of evening twilight, twilight before sunrise or after sunset,
// else day.
int TrayDayPhase(double dayFraction, const TSunFractions &sun);

// The tray icon's picture name: "NQZICON", "PQZDAY", "PQZTWI" for night, day and
// twilight; "ZNIGHT", "ZDAY", "ZTWI" while the screen saver is prevented
// (screenSaverOn false); always "NQZICON" when the night/day icon is off.
QString TrayIconName(int phase, bool screenSaverOn, bool nightDayIcon);

// Each tick the two "Prevent Screen Saver" marks follow the system's setting (a mark
// means the screen saver is off), and ScreenSaverOn with them. Unchanged when the
// marks already agree.
struct TScreenSaverMirror {
  bool ScreenSaverOn = true;
  bool Marked = false;
};
TScreenSaverMirror MirrorScreenSaver(bool active, bool marked, bool screenSaverOn);

// The tick's first check: which tool menu items (each in the pop-up and the main menu) to show or
// hide on a screen of that height with that system code; an item the rule does
// not name is left as it is.
struct TToolMenuVisibility {
  std::optional<bool> HibernateComputer;
  std::optional<bool> SystemRestoreAndBackup; // "System Restore ..." and "Backup ..."
  std::optional<bool> Wordpad, Solitaire, FreeCell, PhoneDialer, RunProgram;
  std::optional<bool> DiskCleanup, InternetProperties;
  std::optional<bool> SecurityAndConfig;   // "Security Settings ..." and "Microsoft Config ..."
  std::optional<bool> ScandiskAndConfig32; // "Scandisk" and "Microsoft Config 32"
};
TToolMenuVisibility ToolMenuVisibility(int screenHeight, int osVersionCode);

// The clock texts' patterns for the 24-hour or the am/pm clock.
struct TClockPatterns {
  QString LongNow;   // LongNowText, with seconds
  QString MinuteNow; // MinuteNowText
  QString Sundial;   // the Sundial page's clock
  QString MiniView;  // the Mini-View's clock, before its day count
};
const TClockPatterns &ClockPatterns(bool use24HourClock);
// The Options page's date line, in both clock modes.
inline constexpr char kOptionsDatePattern[] = "dddd, d mmmm yyyy ";
// The caption clock, in both clock modes.
inline constexpr char kCaptionClockPattern[] = "ddd, d mmm yyyy \"at\" h:mm:ss am/pm";

// "Julian Date: " and the day written with at least 7 characters and 6 decimals.
QString JulianDateText(double julianDay);
// The Mini-View's day count: ", Day: " + day of year + "-" + the days left.
QString DayCountText(int dayOfYear, int daysLeft);
// The About page's system line: the system's name, " (64 bit)" or " (32 bit)", a
// blank and the up-time text.
QString SystemLineText(const QString &osName, bool is64Bit, const QString &uptime);
// The caption clock: title + " - " + clock text + " - " + memory text + " MB".
QString CaptionClockText(const QString &shortTitle, const QString &clockText,
                         const QString &memoryText);
