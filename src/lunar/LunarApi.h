#pragma once

// The binary interface of the astronomy library "LUNAR_DX_32B.so". The library
// defines these entries with C linkage; the program never links them: it loads
// the library at start-up and looks every entry up by name before each call
// (app/AstroLibrary.h). The pointer types below are taken from these
// declarations, so the two sides cannot drift apart.
//
// Conventions shared by every entry:
// - Inputs come first, outputs follow as pointers the caller owns.
// - Latitude is north-positive, longitude WEST-positive, both in degrees; Zone
//   is the home zone's offset in hours east of Greenwich.
// - Weekdays run 0 Monday .. 6 Sunday; "Jan1Weekday" is that of 1 January.
// - SpringChangeFlag is the home "UK flag": 1 only on the day daylight saving
//   starts in a zone-0 place between 49 and 62 degrees north.
// - A short text is a NUL-terminated Windows-1252 string of at most 255
//   characters in a 256-byte buffer (LunarShortText).
// - Arrays that the callers number 1..6 are passed as six elements 0..5.
// - An event that does not happen on the asked day has the hour 88.

#include <cstdint>

#if defined(LUNAR_BUILDING_LIBRARY)
#define LUNAR_API extern "C" __attribute__((visibility("default")))
#else
#define LUNAR_API extern "C"
#endif

typedef char LunarShortText[256];

// The Julian day of a moment: Month 1..12, Year, Day = day of the month plus the
// fraction of the day. Gregorian dates from 15 October 1582, Julian before.
LUNAR_API void GregToJul(int32_t Month, int32_t Year, double *JD, double Day);

// The inverse of GregToJul: the calendar date of a Julian day, Day with the
// fraction of the day.
LUNAR_API void JulToGreg(double JD, int32_t *Month, int32_t *Year, double *Day);

// The moment of an equinox or solstice of Year in the home zone's standard time
// (the entry is given no daylight-saving window). Season: 0 March equinox, 1 June
// solstice, 2 September equinox, 3 December solstice. Zero is always 0; Flag and
// DaylightType are not interpreted. Without a result the hour is 88 and the date
// fields are 0.
LUNAR_API void FirstEquinox(int32_t Year, int32_t Season, int32_t Jan1Weekday, double Zone,
                            int32_t Zero, uint8_t Flag, uint16_t DaylightType, int32_t *Day,
                            int32_t *Month, int32_t *YearOut, int32_t *Hour, int32_t *Minute);

// Rise, transit and set of the Sun (Body 1) or the Moon (Body 0) on one day at
// one place, in clock time. The bytes say whether daylight saving is in force at
// noon and whether the day is the first or the last day of daylight saving.
// On the first day of daylight saving the clock reads standard time before 02:00
// and daylight time after; on the last day daylight time until 02:00 daylight
// time and standard time after.
// Outputs: the three events as hour and minute (the Moon's as first event,
// transit, second event); D1/D2 the rise and set azimuths from north, D3 the
// declination at transit, D4 the hour angle at rise (0..180; 180 when the body
// stays up, 0 when it stays down), D5 the altitude at transit (all degrees), D6
// the distance at noon (Sun AU, Moon km), D7 and D8 0, D9 the universal-time
// Julian day of the clock's noon; a note text (the Sun's length of daylight);
// Status: Sun 0 normal, 1 up all day, 2 down all day (its rise and set then read
// the transit time, so that twilight worked out from them and D4 centres on
// midday); Moon 0 rise-transit-set, 1 none, 2 set-rise-transit,
// 3 transit-rise-set, 4 transit-set-rise; Above non-zero when the body stays up.
LUNAR_API void RiseAndSet(int32_t Body, int32_t Weekday, int32_t SpringChangeFlag, int32_t Day,
                          int32_t Month, int32_t Year, double Latitude, double Longitude,
                          double Zone, int32_t Zero1, uint16_t DaylightType, uint8_t DstAtNoon,
                          uint8_t IsDstStartDay, uint8_t IsDstEndDay, int32_t Zero2,
                          int32_t *RiseHour, int32_t *RiseMinute, int32_t *TransitHour,
                          int32_t *TransitMinute, int32_t *SetHour, int32_t *SetMinute, double *D1,
                          double *D2, double *D3, double *D4, double *D5, double *D6, double *D7,
                          double *D8, double *D9, char *Text, int32_t *Status, uint8_t *Above);

// Positions at a Julian day of the local clock (the zone, plus one hour when
// DstNow is set, is taken off) for a place. Body 0 Sun, 1 Moon, 3 both: every
// output is filled whatever it says. Outputs in degrees: RA the Sun's right
// ascension, D1 its declination, D2 the Moon's right ascension, D3 the Moon's
// declination PLUS 1 (the callers subtract 1), D4/D5 the Sun's altitude and
// azimuth, D6/D7 the Moon's altitude (as seen from the place) and azimuth, D8 the
// Moon's lit percentage, D9 its tilt 0..360: the clockwise turn that brings the
// upright moon picture (a waxing Moon lit on the right, a waning one on the left)
// to the Moon as seen in the sky.
LUNAR_API void NowTimes(uint8_t DstNow, int32_t Body, double *RA, double JD, double Latitude,
                        double Longitude, double Zone, double *D1, double *D2, double *D3,
                        double *D4, double *D5, double *D6, double *D7, double *D8, double *D9);

// The Moon's illuminated fraction 0..1 at a (universal-time) Julian day.
LUNAR_API void CalcMoonsFraction(double *Fraction, double JD);

// The principal moon phases of one month in the home zone's standard time.
// Elements 0..Count-1 hold the month's phases in time order (day, kind 0 New
// Moon .. 3 Last Quarter, hour, minute, and the time as "hh:mm" or "hh:mm am");
// the first phase after the month is NextDay/NextMonth/NextYear, its kind, hour
// and minute in elements Count..5 of Kinds, Hours and Minutes, whose Days stay 0.
LUNAR_API void CalcNextMoonPhases(int32_t SpringChangeFlag, uint16_t Month, uint16_t Year,
                                  int32_t Jan1Weekday, double Zone, uint8_t Zero,
                                  uint16_t DaylightType, uint8_t Use24Hour, int32_t *Days,
                                  int32_t *Kinds, int32_t *Hours, int32_t *Minutes, int32_t *Count,
                                  int32_t *NextDay, int32_t *NextMonth, int32_t *NextYear,
                                  LunarShortText *Times);

// The great-circle distance between two places on a sphere of the Earth's mean
// radius, in the unit Unit (0 miles, 1 kilometres, 2 Earth radii, 3 astronomical
// units; any other value counts as miles); miles and kilometres are rounded to
// whole numbers.
LUNAR_API void EarthDistance(double *Distance, double Latitude1, double Longitude1,
                             double Latitude2, double Longitude2, double Unit);

// Days from the first date to the second (second minus first).
LUNAR_API void DateDifference(int32_t Day1, int32_t Month1, int32_t Year1, int32_t Day2,
                              int32_t Month2, int32_t Year2, int32_t *Days);

// The Earth-Moon distance at the Moon's RiseAndSet Julian day (D9), in the unit
// Unit (0 miles, 1 kilometres, 2 Earth radii, 3 astronomical units).
LUNAR_API void AstroExtras2(double Unit, double MoonJD, double *Distance);

// The Earth-Sun distance at a Julian day, in the unit Unit.
LUNAR_API void AstroExtras(double Unit, double JD, double *Distance);

// Pointer types of the entries, for the look-up by name.
using TGregToJul = decltype(&GregToJul);
using TJulToGreg = decltype(&JulToGreg);
using TFirstEquinox = decltype(&FirstEquinox);
using TRiseAndSet = decltype(&RiseAndSet);
using TNowTimes = decltype(&NowTimes);
using TCalcMoonsFraction = decltype(&CalcMoonsFraction);
using TCalcNextMoonPhases = decltype(&CalcNextMoonPhases);
using TEarthDistance = decltype(&EarthDistance);
using TDateDifference = decltype(&DateDifference);
using TAstroExtras2 = decltype(&AstroExtras2);
using TAstroExtras = decltype(&AstroExtras);

// The hour an event has when it does not happen on the asked day.
inline constexpr int32_t LunarNoEventHour = 88;
