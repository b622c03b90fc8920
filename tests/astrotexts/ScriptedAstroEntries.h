#pragma once

// An astronomy library that answers from a script and records what it was
// asked, so the text rules can be checked on exact library results.

#include "astronomy/AstroEntries.h"

#include <QDate>

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class TScriptedAstroEntries : public TAstroEntries {
public:
  // Gregorian dates as Julian days (noon = .0), the day's fraction added.
  double GregToJul(int Month, int Year, double Day) const override {
    const double whole = std::floor(Day);
    GregToJulCalls.push_back({Month, Year, Day});
    return static_cast<double>(QDate(Year, Month, static_cast<int>(whole)).toJulianDay()) - 0.5 +
           (Day - whole);
  }
  TRiseSetResult RiseAndSet(const TRiseSetQuery &Query) const override {
    Queries.push_back(Query);
    const auto on = RiseSetOn.find(QDate(Query.Year, Query.Month, Query.Day));
    return on == RiseSetOn.end() ? RiseSet : on->second;
  }
  TNowTimesResult NowTimes(bool DstNow, int Body, double JD, double, double,
                           double) const override {
    NowTimesCalls.push_back({DstNow, Body, JD});
    return Now;
  }
  TMoonPhaseList CalcNextMoonPhases(int, int Month, int Year, int Jan1Weekday, double, int,
                                    bool) const override {
    PhaseCalls.push_back({Month, Year, Jan1Weekday});
    const auto found = Phases.find({Year, Month});
    return found == Phases.end() ? TMoonPhaseList{} : found->second;
  }
  TEquinoxResult FirstEquinox(int Year, int Season, int, double, int) const override {
    EquinoxCalls.push_back({Year, Season});
    return Equinox;
  }
  double CalcMoonsFraction(double JD) const override { return Fraction ? Fraction(JD) : 0.0; }

  // The answers: RiseSetOn's for its dates, RiseSet for any other.
  TRiseSetResult RiseSet;
  std::map<QDate, TRiseSetResult> RiseSetOn;
  TNowTimesResult Now;
  std::map<std::pair<int, int>, TMoonPhaseList> Phases; // by {year, month}
  TEquinoxResult Equinox;
  std::function<double(double)> Fraction;

  // What was asked.
  struct TJulCall {
    int Month, Year;
    double Day;
  };
  struct TNowCall {
    bool DstNow;
    int Body;
    double JD;
  };
  struct TPhaseCall {
    int Month, Year, Jan1Weekday;
  };
  mutable std::vector<TJulCall> GregToJulCalls;
  mutable std::vector<TRiseSetQuery> Queries;
  mutable std::vector<TNowCall> NowTimesCalls;
  mutable std::vector<TPhaseCall> PhaseCalls;
  mutable std::vector<std::pair<int, int>> EquinoxCalls;
};

// A phase list from {day, kind, hour, minute} rows, with the next phase after
// the month; Times as the library writes them.
struct TPhaseRow {
  int Day, Kind, Hour, Minute;
};
TMoonPhaseList MakePhases(std::initializer_list<TPhaseRow> rows, TPhaseRow next, int nextMonth,
                          int nextYear, bool use24Hour = true);
