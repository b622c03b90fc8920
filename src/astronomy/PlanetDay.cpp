// The rise, transit and set times come from the rise-and-set method of the
// astronomy object (Duffett-Smith, "Practical Astronomy with your Calculator"), as
// local sidereal times turned into the clock of the date's start; from there each
// is an instant, read again on the clock in force at it.
#include "astronomy/PlanetDay.h"

#include "calendar/DateTime.h"

#include <cmath>

void SetAstronomyReading(TAstronomy &astronomy, const QDateTime &reading) {
  const QDate date = reading.date();
  astronomy.SetDate(EncodeDate(date.year(), date.month(), date.day()));
  astronomy.ZoneHours = reading.offsetFromUtc() / 3600.0;
  astronomy.DaylightHours = 0;
  astronomy.SetLCT(reading.time().msecsSinceStartOfDay() / 86400000.0);
}

TPlanetDay PlanetDayEvents(TAstronomy &astronomy, int planet, const QDateTime &dayStart,
                           const TClockAt &clockAt) {
  TPlanetDay day;
  if (!dayStart.isValid())
    return day;
  const QDate date = dayStart.date();
  const int startOffset = dayStart.offsetFromUtc();
  SetAstronomyReading(astronomy, dayStart);
  TPlanetLocRec rec;
  astronomy.CalcPlanetPosition(planet, rec);
  day.AzimuthRise = rec.AzimuthRise;
  day.AzimuthSet = rec.AzimuthSet;

  const QDateTime midnight(date, QTime(0, 0), Qt::UTC);
  const auto event = [&](long double siderealTime) {
    double clock = 0;
    astronomy.EventTimeText(3, 0, double(siderealTime), false, clock);
    const qint64 ms = std::llround((clock - std::floor(clock)) * 86400000.0) % 86400000;
    TPlanetDayEvent e;
    e.Instant = midnight.addMSecs(ms - qint64(startOffset) * 1000);
    const QDateTime reading = clockAt ? clockAt(e.Instant) : QDateTime();
    e.Shown = reading.isValid() ? reading.time() : QTime(0, 0).addMSecs(int(ms));
    e.OnDate = !reading.isValid() || reading.date() == date;
    return e;
  };
  day.Rise = event(rec.Rise);
  day.Transit = event(rec.Transit);
  day.Set = event(rec.Set);

  const QDateTime transit = clockAt ? clockAt(day.Transit.Instant) : QDateTime();
  SetAstronomyReading(
      astronomy, transit.isValid() ? transit : day.Transit.Instant.toOffsetFromUtc(startOffset));
  TPlanetLocRec atTransit;
  astronomy.CalcPlanetPosition(planet, atTransit);
  atTransit.Ecliptic.Kind = 2;
  day.TransitHorizon = astronomy.ConvertCoordinates(2, 1, atTransit.Ecliptic);
  return day;
}
