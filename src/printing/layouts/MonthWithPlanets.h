#pragma once

// "1 Month + Planets": the month's grid with the phase marks, then one line a day
// with a planet's azimuth at rise, its rise, transit (with the altitude there)
// and set times, and its azimuth at set, for the home location.

#include "astronomy/AstroEntries.h"
#include "astronomy/PlanetDay.h"
#include "astronomy/U_Astronomy.h"
#include "printing/layouts/ReportFrame.h"

#include <QDate>
#include <QTime>

#include <functional>

// The report's planet list in its order (Uranus before Saturn): the entry at an
// index, and the astronomy object's planet number it names. An index outside the
// list is Mercury.
QString ReportPlanetName(int index);
int ReportPlanetNumber(int index);

// " 07° ": an azimuth rounded to whole degrees, with one "0" in front below 100,
// between blanks (rise) or after one (set).
QString PlanetAzimuthText(long double degrees, bool rise);

// Sets the Planets page's moment (its hidden date and time pickers) and reads it
// into the astronomy object, as the page's own base-data routine does.
using TPlanetMomentFn = std::function<void(const QDate &, const QTime &)>;

// One day's planet line: "<rise azimuth> R: hh:nn T: hh:nn Alt: [ d° m´ ] S: hh:nn
// <set azimuth>", times "hh:nn" or "hh:nn am". The day is the date of `dayStart`,
// its first reading on the home's clock; each event is shown as `clockAt` (the
// home's clock) reads its instant, as the Planets page shows it.
QString PlanetDayLine(TAstronomy &astronomy, int planet, const QDateTime &dayStart,
                      const TClockAt &clockAt, bool use24Hour, const TPlanetMomentFn &setMoment);

// The page. planetLine gives the table's line of a day of the month.
void DrawMonthWithPlanets(TPageCanvas &canvas, const TReportContext &context,
                          const TAstroEntries &library, const QString &planetName,
                          const std::function<QString(int day)> &planetLine);
