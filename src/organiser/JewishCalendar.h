#pragma once

// Passover and the Jewish date. Passover (15 Nisan) comes from Gauss's Passover
// formula; a Jewish date is counted from the Jewish New Year (1 Tishri), which lies
// 163 days after the Passover before it, through the month lengths of the year's
// type. Date-time values are those of the astronomy unit (astronomy/moon.h): days
// since 30 December 1899, Julian calendar before 15 October 1582.

#include "astronomy/moon.h"

#include <QString>

#include <array>
#include <cstdint>

// Months by index 1..13; index 7 (Tishri) begins the year, 13 is the second Adar of
// a leap year. Index 0 is empty.
inline constexpr std::array<const char *, 14> kJewishMonthNames = {
    "",       "Nisan",   "Iyar",   "Sivan", "Tammuz", "Av",   "Elul",
    "Tishri", "Heshvan", "Kislev", "Tevet", "Shevat", "Adar", "Adar 2"};

// The six year lengths, by year type 0..5: 353, 354, 355 days (common) and 383,
// 384, 385 (with the second Adar).
inline constexpr std::array<int, 6> kJewishYearLengths = {353, 354, 355, 383, 384, 385};

// Length of month 1..13 in a year of type 0..5; 0 for anything else (and for the
// second Adar of a common year).
int JewishMonthLength(int Month, int YearType);

// 15 Nisan of the Jewish year Year + 3760 as a date-time value at 00:00 (Gregorian
// from 1583, Julian before). Raises E_OutOfAlgorithmRange "Out of range of the
// algorithm" for Year < 359.
TDateTime PesachDate(int Year);

// Type 0..5 of the Jewish year JewishYear: the index of its length in
// kJewishYearLengths (0 when the length is none of them). Raises as PesachDate for
// JewishYear below 4120.
int JewishYearType(int JewishYear);

struct TJewishDate {
  int16_t Year = 0;
  int Month = 0; // 1..13, see kJewishMonthNames
  uint16_t Day = 0;
  friend bool operator==(const TJewishDate &, const TJewishDate &) = default;
};

// The Jewish date of the day that holds t (its time of day is ignored). Needs a
// date in the year 360 or later; raises as PesachDate otherwise, and EConvertError
// for a t outside the calendar's years.
TJewishDate JewishDate(TDateTime t);
