#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class TSettingsFile;

// The desk clock's settings in QZCLOCK.INI [Settings]. Colours are 24-bit RGB
// values with red in the low byte, as the file stores them.
struct TDeskClockSettings {
  int ClockSize = 0; // 0 Small, 1 Medium, 2 Large, 3 Date/Time, 4 2 Clocks, 5 8 Clocks
  int X = 0, Y = 0;  // the saved position
  bool OnTop = false;
  QString FontName;
  int FontSize = 0;
  int Position = 0; // 0 top left, 1 top right, 2 top centre, 3 bottom centre, 4 bottom left,
                    // 5 bottom right, 6 saved X, Y
  int Foreground = 0, Background = 0;
  bool Opened = false;
};

TDeskClockSettings ReadDeskClockSettings(const TSettingsFile &file);
// Writes the ten keys in one replacement of the file; false when it failed.
bool WriteDeskClockSettings(TSettingsFile &file, const TDeskClockSettings &settings);

// Missing or equal colours would draw black on black: the clock then shows white
// on black (or black on a light background) instead.
void MakeDeskClockColoursVisible(TDeskClockSettings &settings);

// Weekdays as Qt numbers them, 1 Monday .. 7 Sunday.
QString WeekdayAbbreviation(int dayOfWeek); // "  Su", "Mo", "Tue", "We", "Thu", "Fri", "Sat"
int WeekdayNudge(int dayOfWeek);            // Sunday -5 .. Friday +1
QString MonthAbbreviation(int month);       // "Jan" .. "Dec"

// The compact layout's client size for a style, given the height of the task bar
// (0 when the desktop has none, which counts as a tall one).
QSize CompactClientSize(int clockSize, int taskbarHeight);

// Where the compact window goes in the screen's free area: by position button, or
// `current` when none is pressed (position outside 0..6).
QPoint CompactPosition(int position, QSize screen, QSize window, bool taskbarAutoHides,
                       QPoint saved, QPoint current);
