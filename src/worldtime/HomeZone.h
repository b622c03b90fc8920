#pragma once

#include "platform/HomeClock.h"
#include "worldtime/HomeLocation.h"

#include <QDateTime>
#include <QString>

// How far the home's clock runs ahead of UTC at the instant `utc`, in seconds: a
// shipped home's zone's offset then; otherwise its zone offset, and one hour more
// while its rule puts daylight saving in force (changing at the hour its region's
// law sets).
int HomeUtcOffsetSeconds(const THomeLocation &home, const QDateTime &utc);
// The same with the home's standard offset (its zone line), as the home clock
// takes them.
THomeOffsets HomeUtcOffsets(const THomeLocation &home, const QDateTime &utc);

// The system time zone that runs like the home: its standard offset and whether it
// keeps daylight saving (its smaller and whether it has two noon offsets in January
// and July) agree with the home's in the year of `at`. The zone named after the
// home city comes first ("Europe/Paris" for Paris), then one of the home country,
// then a fixed offset ("Etc/GMT-3") for a home without daylight saving; "" when
// this system knows none.
QString HomeZoneId(const QString &city, const QString &country, double standardHours,
                   bool keepsDaylightSaving, const QDateTime &at);
