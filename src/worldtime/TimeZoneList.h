#pragma once

#include "worldtime/PlaceZones.h"

#include <QString>
#include <QStringList>

// The lines of Data\TimeZones.TXT; zone number n is line n. Characters 2 to 7 of
// a line are its offset text, read as hours east of Greenwich in standard time;
// the whole line is the zone's display text. The zones of the shipped places
// travel with it, so that every reader of a record finds its clock.
struct TTimeZoneList {
  QStringList Lines;
  // The zone of each shipped place in the system's zone database (empty: every
  // place keeps its zone line and rule).
  TPlaceZones Places;

  int Count() const { return int(Lines.size()); }
  bool Contains(int zone) const { return zone >= 1 && zone <= Count(); }

  // The display text of zone number `zone`; empty for a number outside the list.
  QString ZoneLine(int zone) const;
  // Characters 2 to 7 of the zone line (fewer when the line is shorter); empty for
  // a number outside the list.
  QString ZoneOffsetText(int zone) const;
  // The offset text as a decimal number of hours; 0 when it is not a number or the
  // zone is outside the list.
  double ZoneOffset(int zone) const;
};

// The offset text of a zone line and its value.
QString ZoneOffsetTextOf(const QString &zoneLine);
double ZoneOffsetOf(const QString &zoneLine);
