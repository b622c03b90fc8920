#include "worldtime/PlaceZones.h"

#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QSet>
#include <QTimeZone>

namespace {
const QString kPlaceZonesFile = QStringLiteral("Data\\Place Zones.TXT");
constexpr int kFields = 7;

QString Coordinate(const QString &line) {
  return QString::number(LocationLineDouble(line), 'f', 2);
}

QString KeyOf(const QString &city, const QString &country, const QString &latitude,
              const QString &northSouth, const QString &longitude, const QString &westEast) {
  const QChar tab(QLatin1Char('\t'));
  return city + tab + country + tab + Coordinate(latitude) + tab + northSouth + tab +
         Coordinate(longitude) + tab + westEast;
}
// A zone name as the database writes them ("America/Argentina/Buenos_Aires",
// "Etc/GMT+5"): letters, digits and "_+-" in parts split by "/", nothing that could
// lead out of the database's folder.
bool PlausibleZoneName(const QByteArray &zone) {
  if (zone.isEmpty() || zone.size() > 64 || zone.startsWith('/') || zone.endsWith('/') ||
      zone.contains("..") || zone.contains("//"))
    return false;
  for (const char c : zone) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '+' || c == '-' || c == '/';
    if (!plain)
      return false;
  }
  return true;
}
} // namespace

QString PlaceZoneKey(const TLocationRecord &record) {
  using namespace LocationLine;
  return KeyOf(record[City], record[Country], record[Latitude], record[NorthSouth],
               record[Longitude], record[WestEast]);
}

TPlaceZonesRead ParsePlaceZones(const QStringList &lines) {
  TPlaceZonesRead read;
  int damaged = 0;
  QStringList lacking;
  // Each zone is asked about once, however many places keep it.
  QHash<QByteArray, bool> known;
  for (const QString &line : lines) {
    if (line.isEmpty())
      continue;
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() != kFields || f[0].isEmpty() || f[6].isEmpty()) {
      ++damaged;
      continue;
    }
    const QByteArray zone = f[6].trimmed().toLatin1();
    if (!PlausibleZoneName(zone)) {
      ++damaged;
      continue;
    }
    auto it = known.find(zone);
    if (it == known.end())
      it = known.insert(zone, QTimeZone(zone).isValid());
    if (!*it) {
      if (!lacking.contains(QString::fromLatin1(zone)))
        lacking << QString::fromLatin1(zone);
      continue;
    }
    read.Places.Zones.insert(KeyOf(f[0], f[1], f[2], f[3], f[4], f[5]), zone);
  }
  QStringList parts;
  if (damaged > 0)
    parts << QString::number(damaged) + QStringLiteral(" damaged line(s)");
  if (!lacking.isEmpty()) {
    constexpr int kNamed = 5;
    parts << QStringLiteral("zone(s) this system lacks: ") + lacking.mid(0, kNamed).join(", ") +
                 (lacking.size() > kNamed ? QStringLiteral(" ...") : QString());
  }
  if (!parts.isEmpty())
    read.Problem = QStringLiteral("Place Zones.TXT: ") + parts.join(QStringLiteral("; ")) +
                   QStringLiteral("; those places keep their daylight-saving rule.");
  return read;
}

QString PlaceZonesPath(const QString &programFolder) {
  return ResolvePath(programFolder + kPlaceZonesFile);
}

TPlaceZonesRead ReadPlaceZonesFile(const QString &programFolder) {
  QStringList lines;
  const QString path = PlaceZonesPath(programFolder);
  if (!ReadTextLines(path, lines)) {
    TPlaceZonesRead read;
    read.Problem = QStringLiteral("Place Zones.TXT could not be read: every place keeps its "
                                  "daylight-saving rule.");
    return read;
  }
  return ParsePlaceZones(lines);
}

QByteArray PlaceZoneId(const TPlaceZones &places, const TLocationRecord &record) {
  if (places.Zones.isEmpty())
    return {};
  return places.Zones.value(PlaceZoneKey(record));
}
