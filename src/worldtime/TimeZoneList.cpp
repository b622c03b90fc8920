/*
 * Looks up zone lines by their 1-based number, where zone n is Lines[n-1], and derives a zone's
 * offset from characters 2 to 7 of its line.
 */
#include "worldtime/TimeZoneList.h"

#include "worldtime/LocationRecord.h"

QString ZoneOffsetTextOf(const QString &zoneLine) {
  return zoneLine.mid(1, 6);
}

double ZoneOffsetOf(const QString &zoneLine) {
  return LocationLineDouble(ZoneOffsetTextOf(zoneLine));
}

QString TTimeZoneList::ZoneLine(int zone) const {
  return Contains(zone) ? Lines[zone - 1] : QString();
}

QString TTimeZoneList::ZoneOffsetText(int zone) const {
  return ZoneOffsetTextOf(ZoneLine(zone));
}

double TTimeZoneList::ZoneOffset(int zone) const {
  return ZoneOffsetOf(ZoneLine(zone));
}
