#include "worldtime/HomeZone.h"

#include "worldtime/DaylightSavingRule.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {
QString Simplified(QString text) {
  return text.replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
}

// The zone's offsets at noon in the middle of January and of July of the year of
// `at`: the smaller is its standard time, and two different ones mean it changes
// its clocks (a zone that kept daylight saving once and no longer does counts as
// one without). The database's own standard-time flag is not read: it calls
// Ireland's winter its summer time.
struct TZoneYear {
  int Standard = 0;
  bool ChangesClocks = false;
};
TZoneYear ZoneYear(const QTimeZone &zone, const QDateTime &at) {
  const int year = at.date().year();
  const int winter = zone.offsetFromUtc(QDateTime(QDate(year, 1, 15), QTime(12, 0), Qt::UTC));
  const int summer = zone.offsetFromUtc(QDateTime(QDate(year, 7, 15), QTime(12, 0), Qt::UTC));
  return {std::min(winter, summer), winter != summer};
}
} // namespace

int HomeUtcOffsetSeconds(const THomeLocation &home, const QDateTime &utc) {
  return PlaceUtcOffset(HomePlaceClock(home), home.DaylightType, utc);
}

THomeOffsets HomeUtcOffsets(const THomeLocation &home, const QDateTime &utc) {
  return {int(std::lround(home.HomeTimeZone * 3600)), HomeUtcOffsetSeconds(home, utc)};
}

QString HomeZoneId(const QString &city, const QString &country, double standardHours,
                   bool keepsDaylightSaving, const QDateTime &at) {
  const int standard = int(std::lround(standardHours * 3600));
  QString ofCountry;
  for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
    const QString name = QString::fromLatin1(id);
    if (!name.contains(QLatin1Char('/')) || name.startsWith(QLatin1String("Etc/")))
      continue;
    const QTimeZone zone(id);
    if (!zone.isValid())
      continue;
    const TZoneYear runs = ZoneYear(zone, at);
    if (runs.Standard != standard || runs.ChangesClocks != keepsDaylightSaving)
      continue;
    if (Simplified(name.section(QLatin1Char('/'), -1))
            .compare(Simplified(city), Qt::CaseInsensitive) == 0)
      return name;
    if (ofCountry.isEmpty() && !country.trimmed().isEmpty() &&
        QLocale::territoryToString(zone.territory())
                .compare(country.trimmed(), Qt::CaseInsensitive) == 0)
      ofCountry = name;
  }
  if (!ofCountry.isEmpty())
    return ofCountry;
  // The fixed zones count their hours west of Greenwich as positive.
  if (!keepsDaylightSaving && standard % 3600 == 0 && std::abs(standard) <= 14 * 3600) {
    const int hours = standard / 3600;
    const QByteArray id = hours == 0 ? QByteArray("Etc/UTC")
                                     : "Etc/GMT" + QByteArray(hours > 0 ? "-" : "+") +
                                           QByteArray::number(std::abs(hours));
    if (QTimeZone(id).isValid())
      return QString::fromLatin1(id);
  }
  return {};
}
