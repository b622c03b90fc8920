#include "worldtime/PlaceZones.h"

#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QHash>
#include <QTimeZone>

#include <algorithm>

namespace {
const QString kPlaceZonesFile = QStringLiteral("Data\\Place Zones.TXT");
constexpr int kFields = 15;

QString Coordinate(const QString &line) {
  return QString::number(LocationLineDouble(line), 'f', 2);
}

// Fields 0 to 13: a record's first fourteen lines, as the file or the record holds them.
template <typename Lines> QString KeyOf(const Lines &f) {
  using namespace LocationLine;
  const QChar tab(QLatin1Char('\t'));
  QString key = f[City] + tab + f[Country] + tab + Coordinate(f[Latitude]) + tab + f[NorthSouth] +
                tab + Coordinate(f[Longitude]) + tab + f[WestEast] + tab +
                QString::number(LocationLineInt(f[Zone]));
  if (f[Daylight] != QLatin1String("Yes"))
    return key + tab + QLatin1String("No");
  key += tab + QLatin1String("Yes");
  for (int line = StartOrdinal; line <= EndMonth; ++line)
    key += tab + QString::number(LocationLineInt(f[line]));
  return key;
}

// Whether the running system has the zone, from its list of zones, which is one
// small file: opening every zone named in the file would read some three hundred.
// A name the list leaves out (an old name the database keeps as a link) is asked
// about on its own.
class TSystemZones {
public:
  bool Has(const QByteArray &zone) {
    if (!ListRead) {
      Listed = QTimeZone::availableTimeZoneIds();
      std::sort(Listed.begin(), Listed.end());
      ListRead = true;
    }
    if (std::binary_search(Listed.cbegin(), Listed.cend(), zone))
      return true;
    auto it = Unlisted.find(zone);
    if (it == Unlisted.end())
      it = Unlisted.insert(zone, QTimeZone(zone).isValid());
    return *it;
  }

private:
  bool ListRead = false;
  QList<QByteArray> Listed;
  QHash<QByteArray, bool> Unlisted;
};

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
  return KeyOf(record);
}

TPlaceZonesRead ParsePlaceZones(const QStringList &lines) {
  TPlaceZonesRead read;
  int damaged = 0;
  QStringList lacking;
  TSystemZones system;
  read.Places.Lines.reserve(lines.size());
  for (const QString &line : lines) {
    if (line.isEmpty())
      continue;
    // Only the count of fields, the city and the zone are looked at here; the
    // rest when a place of that city is looked up.
    const qsizetype cityEnd = line.indexOf(QLatin1Char('\t'));
    const qsizetype zoneStart = line.lastIndexOf(QLatin1Char('\t')) + 1;
    if (line.count(QLatin1Char('\t')) != kFields - 1 || cityEnd <= 0) {
      ++damaged;
      continue;
    }
    const QByteArray zone = QStringView(line).mid(zoneStart).trimmed().toLatin1();
    if (!PlausibleZoneName(zone)) {
      ++damaged;
      continue;
    }
    if (!system.Has(zone)) {
      if (!lacking.contains(QString::fromLatin1(zone)))
        lacking << QString::fromLatin1(zone);
      continue;
    }
    read.Places.Lines.append({line, zone});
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
  if (places.IsEmpty())
    return {};
  const QString &city = record[LocationLine::City];
  if (city.isEmpty())
    return {};
  const QString key = PlaceZoneKey(record);
  for (const TPlaceZoneLine &place : places.Lines) {
    const QString &line = place.Line;
    if (line.size() > city.size() && line[city.size()] == QLatin1Char('\t') &&
        line.startsWith(city) && KeyOf(line.split(QLatin1Char('\t'))) == key)
      return place.Zone;
  }
  return {};
}
