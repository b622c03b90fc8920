#pragma once

// One cell of a 42-cell month grid (six rows of seven days), as the day view keeps
// it in DayGrid and hands it on to the print layouts in PrintDayGrid.

#include <QString>

#include <array>
#include <cstdint>

// Colours of day numbers, 24-bit with red in the low byte.
inline constexpr std::uint32_t kDayColourBlack = 0x000000;  // the month's weekdays
inline constexpr std::uint32_t kDayColourRed = 0x0000FF;    // its Saturdays and Sundays
inline constexpr std::uint32_t kDayColourSilver = 0xC0C0C0; // days of the months around it

struct TDayCell {
  QString DayText;                            // the day number as drawn
  std::uint32_t TextColour = kDayColourBlack; // 24-bit, red in the low byte
  QString MonthName;
  QString YearText;
};

using TDayGrid = std::array<TDayCell, 42>;
