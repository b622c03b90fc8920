#pragma once

// The Moon's phases as the displays show them: the month's phases in the
// Calendar page's lower panel, three months or the full moons of a year on the
// Moon Phases page, the "Next Phase - " text and the Moon's age for the
// one-second tick. Every phase list is the library's CalcNextMoonPhases for the
// home location; times are moved onto the home clock (summer time) for display.

#include "astronomy/AstroEntries.h"
#include "astronomy/SunMoonTexts.h"

#include <QString>

#include <array>

// The eight phase pictures in the order the start-up loads them.
enum TMoonMark : int {
  kMoon1 = 0, // First Quarter
  kMoon1b,    // First Quarter, the panel's picture
  kMoon2,     // Last Quarter
  kMoon2b,
  kMoon3, // Full Moon (both)
  kMoon4, // New Moon
  kMoon4b,
  kMoon5, // an empty slot
  kMoonMarkCount
};

// Phase kinds of the library.
inline constexpr int kNewMoon = 0;
inline constexpr int kFirstQuarter = 1;
inline constexpr int kFullMoon = 2;
inline constexpr int kLastQuarter = 3;

// The picture of a phase kind in the Calendar page's panel and on the Moon
// Phases page; kMoon5 for anything else.
int PanelPictureOfKind(int Kind);
int PagePictureOfKind(int Kind);

// "New Moon: ", "First Quarter: ", "Full Moon: ", "Last Quarter: "; empty for
// anything else.
QString PhaseLabelText(int Kind);

// What the displays need of the home and the settings.
struct TPhaseSettings {
  TAstroHome Home;
  int SpringChangeFlag = 0;
  bool Use24Hour = false;
};

// The month's phases from the library (1 January weekday of Year computed here).
// Count is brought into 0..5 whatever the library says.
TMoonPhaseList MonthPhases(const TAstroEntries &Lib, const TPhaseSettings &Settings, int Month,
                           int Year);

// The time of a phase on the home clock: its standard-time moment on the home's
// clock by the summer time of its own date (StandardMomentOnHomeClock), then "hh:mm" or
// "hh:mm am". The panel and the page slots show a phase that this carries past
// midnight on the day it falls on.
QString PhaseTimeText(int Hour, int Minute, int Day, int Month, int Year,
                      const TPhaseSettings &Settings);
// The locale's short weekday name of Day/Month/Year.
QString PhaseWeekdayText(int Day, int Month, int Year, int Jan1Weekday);

// One slot of the Calendar page's moon-phase panel.
struct TPanelSlot {
  int Picture = kMoon5;
  QString Weekday, Date; // empty for an empty slot
};

// The five panel slots of a month: "Sun" and "05  Jan at  07:05 pm" for each
// phase on the home clock's date, empty slots after the last one.
std::array<TPanelSlot, 5> PhasePanelSlots(const TMoonPhaseList &Phases, int Month, int Year,
                                          const TPhaseSettings &Settings);

// A date the Moon Phases page jumps to; empty when Day or Month is 0.
struct TMoonWindowEntry {
  int Day = 0, Month = 0, Year = 0;
  bool IsEmpty() const { return Day == 0 || Month == 0; }
};

// One slot of the Moon Phases page (slot k at index k - 1).
struct TPageSlot {
  bool Filled = false;
  int Picture = kMoon5;
  QString Phase, Weekday, Date, YearTime;
  TMoonWindowEntry Entry;
};
using TPageSlots = std::array<TPageSlot, 15>;

// The phases of Month/Year and the next two months, a row of five slots each.
TPageSlots ThreeMonthSlots(const TAstroEntries &Lib, const TPhaseSettings &Settings, int Month,
                           int Year);
// The full moons of Year in date order at slots 1-4, 6-9 and 11-15; slots 5
// and 10 (and 15 in a year of 12 full moons) stay empty.
TPageSlots FullMoonSlots(const TAstroEntries &Lib, const TPhaseSettings &Settings, int Year);

// The coming phase at a moment of the home clock.
struct TNextPhase {
  QString Text;        // "Next Phase - Full Moon:  Sun,  7  Jan  at  7:05 pm"
  QString QuarterName; // the quarter in progress: "New Moon" .. "Last Quarter"
};
TNextPhase NextMoonPhasesText(const TAstroEntries &Lib, const TPhaseSettings &Settings, int Day,
                              int Month, int Year, int Hour, int Minute);

// The Moon's age: the time since the last new moon.
struct TMoonAge {
  int Days = 0, Hours = 0, Minutes = 0;
};
// NowJD: the Julian day of the present instant on the home's standard time (its
// zone line), whatever the clock reads then: the phase lists' time. The new
// moons of the month and the two before are searched; with none found the age is 0.
TMoonAge NextMoonPhaseDates(const TAstroEntries &Lib, const TPhaseSettings &Settings, int Month,
                            int Year, double NowJD);

// "Age of Moon: 12 days 3 hours 1 min " (singular where the number is 1).
QString MoonAgeText(const TMoonAge &Age);
