#pragma once

#include <QColor>
#include <QString>

#include <array>

// The 22 colours of the clock-face lists, by entry ("Black" .. "Pale Blue"); an
// index outside 0..21 gives an invalid colour, which the faces ignore.
QColor ClockFaceTableColour(int index);

// Where the main window and the compare-locations window go when a favourite is
// compared: side by side in a 1024-pixel band centred on a screen at least that
// wide, the compare window 30 pixels lower; on a narrower screen neither moves.
struct TComparePlacement {
  bool Move = false;
  int MainLeft = 0;
  int CompareLeft = 0;
  int CompareTopBelowMain = 30;
};
TComparePlacement ComparePlacement(int screenWidth);

// The two 24-hour strips of the compare window: cell k is hour k of the PC clock.
struct TCompareStrips {
  std::array<QString, 24> AwayHours;   // the favourite's hour in cell k
  std::array<QString, 24> AwayMinutes; // its minutes; the current cell its minute text
  std::array<QString, 24> HomeMinutes; // "00"; the current cell the PC minutes
};
TCompareStrips CompareStripTexts(int offsetHours, int offsetMinutes, int pcHour, int pcMinute,
                                 const QString &favouriteMinuteText);
