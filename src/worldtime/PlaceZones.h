#pragma once

#include "worldtime/LocationRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The zones of the shipped places, "Data\Place Zones.TXT": one line per place,
// its first fourteen lines as its record ships them (city, country, latitude,
// latitude letter, longitude, longitude letter, zone line, "Yes" or "No" for
// daylight saving and the six rule numbers), then the name of its zone in the
// system's zone database ("Europe/London"), separated by tabs. The records
// themselves say only a zone line and a yearly rule; a place listed here keeps its
// zone's clock instead while its record is the shipped one. A place the user made
// with a shipped place's name and coordinates, or a shipped one whose zone line or
// rule the user changed, is not listed and keeps its own.
// A line of the file that was taken, with the zone it names.
struct TPlaceZoneLine {
  QString Line;
  QByteArray Zone;

  friend bool operator==(const TPlaceZoneLine &, const TPlaceZoneLine &) = default;
};

struct TPlaceZones {
  // The lines taken, in the file's order. A place's whole key is worked out only
  // for the lines of its own city when its clock is made, so a start does not take
  // some fifteen hundred lines apart.
  QList<TPlaceZoneLine> Lines;

  qsizetype Count() const { return Lines.size(); }
  bool IsEmpty() const { return Lines.isEmpty(); }

  friend bool operator==(const TPlaceZones &, const TPlaceZones &) = default;
};

// What a read of the zone file found besides the zones: a text for the log when
// some or all of the places keep their rule (missing or damaged lines, zones this
// system lacks); empty when every line was taken.
struct TPlaceZonesRead {
  TPlaceZones Places;
  QString Problem;
};

// The key of a place: its first six lines, the coordinates as numbers with two
// decimals, so that "51.5" and "51.50" name the same place, then its zone line as a
// number and its rule: "Yes" with the six rule numbers, or "No" alone (a place
// without daylight saving has no rule, whatever its six rule lines hold).
QString PlaceZoneKey(const TLocationRecord &record);

// The zones of the file's lines. A line that does not hold fifteen fields, or whose
// zone the running system does not know, is left out and counted in Problem. The
// system's zones are told from its list of zones, so no zone is read here: each
// is read when a place's clock first needs it (PlaceClockOf).
TPlaceZonesRead ParsePlaceZones(const QStringList &lines);

// The path of the zone file in the program folder (ending in a separator).
QString PlaceZonesPath(const QString &programFolder);
// Reads the zone file; a file that is missing or cannot be read gives no zones and
// says so in Problem.
TPlaceZonesRead ReadPlaceZonesFile(const QString &programFolder);

// The zone of a record; empty when the file lists no such place (a place the user
// defined, or a shipped one the user changed).
QByteArray PlaceZoneId(const TPlaceZones &places, const TLocationRecord &record);
