#pragma once

// The loaded astronomy library behind the texts' TAstroEntries: each call looks
// its entry up by name at that moment (TAstroLibrary), and a library that is not
// loaded answers "no result" instead of failing.

#include "astronomy/AstroEntries.h"

class TAstroLibrary;

class TLibraryAstroEntries : public TAstroEntries {
public:
  explicit TLibraryAstroEntries(const TAstroLibrary &Library) : Library(Library) {}

  double GregToJul(int Month, int Year, double Day) const override;
  TRiseSetResult RiseAndSet(const TRiseSetQuery &Query) const override;
  TNowTimesResult NowTimes(bool DstNow, int Body, double JD, double Latitude, double Longitude,
                           double Zone) const override;
  TMoonPhaseList CalcNextMoonPhases(int SpringChangeFlag, int Month, int Year, int Jan1Weekday,
                                    double Zone, int DaylightType, bool Use24Hour) const override;
  TEquinoxResult FirstEquinox(int Year, int Season, int Jan1Weekday, double Zone,
                              int DaylightType) const override;
  double CalcMoonsFraction(double JD) const override;

private:
  const TAstroLibrary &Library;
};
