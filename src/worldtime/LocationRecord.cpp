#include "worldtime/LocationRecord.h"

#include "platform/Cp1252.h"

#include <cmath>

namespace {
struct TListDef {
  const char *File;
  const char *Caption;
};

// Indexed by list number, so the order must match UserDefinedList (9), MemorisedList (10) and the
// page's list of lists.
constexpr TListDef kLists[LocationListCount] = {
    {"Data\\UK.TXT", "United Kingdom"},
    {"Data\\Europe.TXT", "Europe"},
    {"Data\\North America.TXT", "North America"},
    {"Data\\South America.TXT", "South America"},
    {"Data\\Africa.TXT", "Africa"},
    {"Data\\Middle East.TXT", "Middle East"},
    {"Data\\Asia.TXT", "Asia"},
    {"Data\\Australasia.TXT", "Australasia"},
    {"Data\\Caribbean.TXT", "Caribbean"},
    {"Data\\User Defined.TXT", "USER-DEFINED"},
    {"Data\\Memorised Locations.TXT", "MEMORISED"},
};

// The records of a list start after the count line and one ignored line.
constexpr qsizetype kFirstRecordLine = 2;

// Each line is a short text: anything past 255 characters is dropped, as the
// file format allows no more.
constexpr qsizetype kShortTextLength = 255;

// An index outside the file gives an empty text, which is how lines past the end of a short file
// read.
QString LineAt(const QStringList &lines, qsizetype index) {
  return index >= 0 && index < lines.size() ? LeftCharacters(lines[index], kShortTextLength)
                                            : QString();
}
} // namespace

int LocationLineInt(const QString &line) {
  bool ok = false;
  // A failed parse, such as an empty or text line, gives 0; trimming lets " 12 " read as 12.
  const int value = line.trimmed().toInt(&ok, 10);
  return ok ? value : 0;
}

double LocationLineDouble(const QString &line) {
  bool ok = false;
  const double value = line.trimmed().toDouble(&ok);
  // A parsed "inf" or "nan" is also turned into 0.
  return ok && std::isfinite(value) ? value : 0.0;
}

double RecordLatitude(const TLocationRecord &record) {
  const double v = LocationLineDouble(record[LocationLine::Latitude]);
  // Only the exact text "S" negates, so "s" or " S" leaves the latitude positive.
  return record[LocationLine::NorthSouth] == QLatin1String("S") ? -v : v;
}

double RecordLongitude(const TLocationRecord &record) {
  const double v = LocationLineDouble(record[LocationLine::Longitude]);
  return record[LocationLine::WestEast] == QLatin1String("E") ? -v : v;
}

QString LocationListFile(int listIndex) {
  if (listIndex < 0 || listIndex >= LocationListCount)
    return {};
  return QString::fromLatin1(kLists[listIndex].File);
}

QString LocationListCaption(int listIndex) {
  if (listIndex < 0 || listIndex >= LocationListCount)
    return {};
  return QString::fromLatin1(kLists[listIndex].Caption);
}

int LocationRecordSpan(int listIndex) {
  // In the user-defined list, record 2 starts at index 2 + 16×2 = 34; in a region list it starts
  // at 2 + 15×2 = 32.
  return listIndex == UserDefinedList || listIndex == MemorisedList ? LocationRecordLines + 1
                                                                    : LocationRecordLines;
}

int LocationListDeclaredCount(const QStringList &lines) {
  const int count = lines.isEmpty() ? 0 : LocationLineInt(lines.first());
  return count > 0 ? count : 0;
}

QStringList ReadLocationList(const QStringList &lines, int listIndex) {
  QStringList names;
  const int count = LocationListDeclaredCount(lines);
  const qsizetype span = LocationRecordSpan(listIndex);
  // A count that is larger than the file allows stops at the first record whose city line is
  // missing.
  for (int k = 0; k < count; ++k) {
    const qsizetype first = kFirstRecordLine + span * k;
    if (first >= lines.size())
      break;
    names.append(LineAt(lines, first));
  }
  return names;
}

bool LocationRecordPresent(const QStringList &lines, int listIndex, int k) {
  if (k < 0)
    return false;
  // Widening to qsizetype before the multiply keeps a large k from overflowing int.
  const qsizetype first = kFirstRecordLine + qsizetype(LocationRecordSpan(listIndex)) * k;
  return first < lines.size();
}

TLocationRecord ReadLocationRecord(const QStringList &lines, int listIndex, int k) {
  TLocationRecord record;
  if (k < 0)
    return record;
  const qsizetype first = kFirstRecordLine + qsizetype(LocationRecordSpan(listIndex)) * k;
  for (int i = 0; i < LocationRecordLines; ++i)
    record[i] = LineAt(lines, first + i);
  return record;
}

double LocationListScaleFactor(int listIndex) {
  // Lists 0, 1, 9 and 10, and any number outside 0..10, take the default factor.
  switch (listIndex) {
  case 2:
    return 1.73286e-06; // North America
  case 3:
    return 7.7889e-07; // South America
  case 4:
    return 7.1199e-07; // Africa
  case 5:
  case 7:
    return 1.11248e-06; // Middle East, Australasia
  case 6:
    return 1.3906e-06; // Asia
  case 8:
    return 1.38626e-06; // Caribbean
  default:
    return 4.2438e-06; // United Kingdom, Europe, user-defined, favourites
  }
}
