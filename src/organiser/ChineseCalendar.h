#pragma once

// The Chinese lunisolar calendar from the Sun's apparent longitude and the new
// moons, in China time. Date-time values are those of the astronomy unit
// (astronomy/moon.h). A China day number is the whole-day part (toward zero) of a
// date-time in China time: universal time + 8 h from 1929 on, + 7 h 45 min 40 s
// before (the year being that of the value converted).
//
// Every routine raises E_OutOfAlgorithmRange "Out of range of the algorithm" when a
// new moon or solar term it needs lies outside the astronomy unit's search range
// (years 1 to 9999), and passes the unit's EConvertError through.

#include "astronomy/moon.h"

#include <array>
#include <cstdint>

// The twelve animals of the year branches, 0 Rat .. 11 Pig.
inline constexpr std::array<const char *, 12> kChineseAnimalNames = {
    "Rat",   "Ox",   "Tiger",  "Rabbit",  "Dragon", "Snake",
    "Horse", "Goat", "Monkey", "Rooster", "Dog",    "Pig"};

struct TChineseDate {
  int32_t Cycle = 0; // number of the 60-year cycle, (N - 1) div 60 + 1
  int32_t Year = 0;  // 1..60 within the cycle
  int32_t N = 0;     // running year count (Gregorian year + 2637 once the year has begun)
  int32_t Month = 0; // 1..12
  bool LeapMonth = false;
  bool LeapYear = false;   // 13 months from winter solstice to winter solstice
  int32_t Day = 0;         // from 1
  uint8_t YearBranch = 0;  // (Year - 1) mod 12: the animal index
  uint8_t YearStem = 0;    // (Year - 1) mod 10
  uint8_t DayBranch = 0;   // day cycle number mod 12
  uint8_t DayStem = 0;     // day cycle number mod 10
  uint8_t MonthBranch = 0; // month cycle number mod 12
  uint8_t MonthStem = 0;   // month cycle number mod 10
};

// China time of a universal date-time, and back.
TDateTime UniversalToChinaTime(TDateTime t);
TDateTime ChinaToUniversalTime(TDateTime t);
// The whole-day part of a China-time value, toward zero.
int32_t ChinaDayNumber(TDateTime chinaTime);

// Universal date-time in Gregorian year Year when the Sun's apparent longitude
// equals 15 * Term degrees (Term 0..23; terms 19 to 23 are those of early January).
TDateTime SolarTermDate(int Year, int Term);

// The first major solar term (a multiple of 30 degrees) at or after t; the last one
// strictly before t.
TDateTime NextMajorTerm(TDateTime t);
TDateTime LastMajorTerm(TDateTime t);

// The same events as China day numbers, from a China day number.
int32_t ChinaLastNewMoon(int32_t day);
int32_t ChinaNextNewMoon(int32_t day);
int32_t ChinaNextMajorTerm(int32_t day);
int32_t ChinaLastMajorTerm(int32_t day);

// True when the month that begins on China day d holds no major term.
bool MonthWithoutMajorTerm(int32_t d);
// True when any month that begins from China day b up to China day a holds no major
// term (a is the later month start).
bool AnyMonthWithoutMajorTerm(int32_t a, int32_t b);

// China day number of the first day of the first month of Gregorian year Year.
int32_t ChineseNewYear(int Year);

// The Chinese date of the day that holds t.
TChineseDate ChineseDate(TDateTime t);
