#pragma once

// The astronomy library's entries as the sun and moon texts and the moon-phase
// displays call them, with their results gathered into plain values. The window
// passes the loaded library (astronomy/LibraryAstroEntries.h); tests pass a double
// that answers from a script, so every text rule can be checked on exact inputs.
//
// Units and conventions are the library's: degrees, latitude north-positive,
// longitude WEST-positive, Zone in hours east, clock hours 0..23 with 88 for an
// event that does not happen on the asked day.

#include "lunar/LunarApi.h"

#include <QString>

#include <array>
#include <cstdint>

// What RiseAndSet is asked: a body on one day at one place, with the clock's
// daylight-saving state of that day.
struct TRiseSetQuery {
  int Body = 1; // 1 Sun, 0 Moon
  int Weekday = 0;
  int SpringChangeFlag = 0;
  int Day = 1, Month = 1, Year = 2000;
  double Latitude = 0, Longitude = 0, Zone = 0;
  int DaylightType = 0;
  bool DstAtNoon = false, DstStartDay = false, DstEndDay = false;
};

// RiseAndSet's answer. Sun: rise, transit, set. Moon: first event, transit,
// second event, in the order Status says. D[0]..D[8] are the library's D1..D9.
struct TRiseSetResult {
  int RiseHour = LunarNoEventHour, RiseMinute = 0;
  int TransitHour = LunarNoEventHour, TransitMinute = 0;
  int SetHour = LunarNoEventHour, SetMinute = 0;
  std::array<double, 9> D{};
  QString Text;
  int Status = 1;
  bool Above = false;
};

// The Sun of one day as the library reports it, kept between the calls that read
// it: the status, the three events, and the rise and set azimuths, declination and
// rise hour angle (the answer's D[0]..D[3]).
struct TSunEvents {
  int Status = 1;     // the library's: 0 normal, 1 up all day, 2 down all day
  bool Above = false; // stays above the horizon (status 1 or 2)
  int RiseHour = 0, RiseMinute = 0, TransitHour = 0, TransitMinute = 0, SetHour = 0, SetMinute = 0;
  double RiseAzimuth = 0, SetAzimuth = 0, Declination = 0, RiseHourAngle = 0;

  void TakeEvents(const TRiseSetResult &r) {
    Status = r.Status;
    Above = r.Above;
    RiseHour = r.RiseHour;
    RiseMinute = r.RiseMinute;
    TransitHour = r.TransitHour;
    TransitMinute = r.TransitMinute;
    SetHour = r.SetHour;
    SetMinute = r.SetMinute;
    RiseAzimuth = r.D[0];
    SetAzimuth = r.D[1];
    Declination = r.D[2];
    RiseHourAngle = r.D[3];
  }
};

// NowTimes' answer: RA the Sun's right ascension, D[0]..D[8] the library's D1..D9
// (D[2] is the Moon's declination plus 1, D[6] its azimuth).
struct TNowTimesResult {
  double RA = 0;
  std::array<double, 9> D{};
};

// The principal phases of one month as CalcNextMoonPhases gives them. Elements
// 0..Count-1 are the month's phases; the first phase after the month has its
// date in Next*, its kind, hour and minute in element 5.
struct TMoonPhaseList {
  int Count = 0; // 0..5
  std::array<int, 6> Days{}, Kinds{}, Hours{}, Minutes{};
  std::array<QString, 6> Times;
  int NextDay = 0, NextMonth = 0, NextYear = 0;
};

// A season's moment from FirstEquinox, in the zone's standard time.
struct TEquinoxResult {
  int Day = 0, Hour = LunarNoEventHour, Minute = 0;
};

class TAstroEntries {
public:
  virtual ~TAstroEntries() = default;
  // The Julian day of Month/Year and Day (the day of the month with its fraction).
  virtual double GregToJul(int Month, int Year, double Day) const = 0;
  virtual TRiseSetResult RiseAndSet(const TRiseSetQuery &Query) const = 0;
  // Positions at a local-clock Julian day (DstNow: the clock reads summer time).
  virtual TNowTimesResult NowTimes(bool DstNow, int Body, double JD, double Latitude,
                                   double Longitude, double Zone) const = 0;
  virtual TMoonPhaseList CalcNextMoonPhases(int SpringChangeFlag, int Month, int Year,
                                            int Jan1Weekday, double Zone, int DaylightType,
                                            bool Use24Hour) const = 0;
  virtual TEquinoxResult FirstEquinox(int Year, int Season, int Jan1Weekday, double Zone,
                                      int DaylightType) const = 0;
  // The Moon's lit fraction 0..1 at a universal-time Julian day.
  virtual double CalcMoonsFraction(double JD) const = 0;
};
