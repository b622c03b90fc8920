#pragma once

// The stored events of an events scheme and the scheme file that holds them.
//
// Scheme file (Windows-1252 text, lines ending in CR LF; LF or a lone CR is read
// too): line 1 the version ("7.00" when written; "3.00" and "6.00" are converted
// by the events reader), line 2 the number of entries N, line 3 empty, then N
// entries of eleven field lines and one empty line each, so 3 + 12N lines.

#include "platform/Cp1252.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

inline constexpr int kMaxStoredEvents = 200;
// Every field and line is a short text: longer lines are cut to this when read.
inline constexpr int kEventFieldLength = 255;
inline constexpr int kEventFieldCount = 11;
inline constexpr char kSchemeVersion[] = "7.00";

// The eleven fields of a stored event, in file order.
enum TEventField : int {
  efName = 0,     // any text; computed codes 47..53 get built names in memory
  efDay = 1,      // 0 Last, 1..31 day or occurrence, 33..54 computed-event code
  efWeekday = 2,  // 0 Monday .. 6 Sunday; 7 none (a fixed date)
  efMonth = 3,    // 0 January .. 11 December
  efWeekend = 4,  // fixed date on a weekend: 0 keep, 1 Friday before, 2 Monday after,
                  // 3 Tuesday after, 4 closest work day
  efSpare = 5,    // always "0"
  efActive = 6,   // "True" / "False"
  efComputed = 7, // "True" for the program's computed events
  efCategory = 8, // 0..19
  efOneOff = 9,   // "True": only in the year of efYear
  efYear = 10,    // the year of a one-off event ("2002" for perpetual ones)
};

struct TEventEntry {
  std::array<QString, kEventFieldCount> Fields;
  const QString &operator[](int field) const { return Fields[field]; }
  QString &operator[](int field) { return Fields[field]; }
  friend bool operator==(const TEventEntry &, const TEventEntry &) = default;
};

// The event table of the main window: slots 1..Count hold the stored events; slot 0
// is scratch space for exchanges; slots above Count hold no event.
struct TEventTable {
  std::array<TEventEntry, kMaxStoredEvents + 1> Slots;
  int Count = 0;
  // The full path of the current scheme file (Windows-style allowed), at most 255
  // characters.
  QString SchemeFile;
};

// A field's number, as the program reads the decimal texts of its files: the
// trimmed text as a whole decimal number, and 0 for anything that is not one (so a
// damaged field never stops the reading).
int EventFieldNumber(const QString &text);

// What a reading found.
enum class TSchemeReadStatus { Read, Missing };

struct TSchemeFileContent {
  QString Version;
  // The count line's number bounded to 0..kMaxStoredEvents (a larger count reads
  // the first kMaxStoredEvents entries). A count line that is no number counts the
  // whole entries the file holds, so that a damaged count loses no event when the
  // scheme is written back.
  int Count = 0;
  // The count line was above kMaxStoredEvents, or was no number.
  bool CountBeyondTable = false;
  bool CountNotNumber = false;
  // Count entries, each field cut to kEventFieldLength. Lines missing at the end of
  // the file read as empty texts, as a short file's lines do.
  std::array<TEventEntry, kMaxStoredEvents + 1> Entries; // 1..Count
};

// The most lines a scheme file is read for: version, count, a spare line and
// twelve lines for each stored event.
inline constexpr int kSchemeFileMaxLines = 3 + 12 * kMaxStoredEvents;
// The most bytes of a line the reader keeps: kEventFieldLength characters of the
// most bytes a box lets one take (a Windows-1252 character is one byte).
inline constexpr qint64 kEventLineMaxBytes = qint64{kEventFieldLength} * kMaxCharacterBytes;
// The largest scheme file the program writes: every line it is read for at full
// length, behind the UTF-8 mark. The start never sets such a file aside as oversized.
inline constexpr qint64 kSchemeFileMaxBytes =
    3 + qint64{kSchemeFileMaxLines} * (kEventLineMaxBytes + 2);

// Reads a scheme file. Missing when the file cannot be opened; the content is then
// empty. Never reads more than the lines it needs, whatever the file holds.
TSchemeReadStatus ReadEventSchemeFile(const QString &path, TSchemeFileContent &content);
// The same reading of a scheme file's bytes held in memory.
void ParseEventScheme(const QByteArray &bytes, TSchemeFileContent &content);

// Reads scheme files as ReadEventSchemeFile does, keeping the last file's bytes
// and what they read as: the events refresh re-reads the scheme on every date
// change, and the same bytes read as the same content, so they are parsed again
// only when they changed. A file too large to keep is read as it stands.
class TSchemeFileReader {
public:
  TSchemeReadStatus Read(const QString &path);
  // What the last Read found (empty after Missing).
  const TSchemeFileContent &Content() const { return *Kept; }

private:
  QString KeptPath;
  QByteArray KeptBytes;
  bool KeptValid = false;
  std::unique_ptr<TSchemeFileContent> Kept = std::make_unique<TSchemeFileContent>();
};

// Reads at most maxLines lines of a text file (UTF-8 after the byte-order mark,
// else Windows-1252), each cut to kEventFieldLength characters; a line of that many
// characters that a box took is read whole. False when the file cannot be opened.
bool ReadBoundedLines(const QString &path, int maxLines, QStringList &lines);
// The same reading of bytes held in memory.
QStringList BoundedLinesOf(const QByteArray &bytes, int maxLines);

// The lines of a scheme file holding entries 1..Count of table, version "7.00".
QStringList EventSchemeLines(const TEventTable &table);

// Writes table to path as a scheme file through a temporary file renamed into
// place; the old file stays whole when this fails. False when it could not be
// written.
bool WriteEventSchemeFile(const QString &path, const TEventTable &table);

// The entries of the four season codes (47 to 50) take their stored names again
// ("Spring Begins", "Summer Begins", "Autumn Begins", "Winter Begins"), as the
// events writer stores them.
void RestoreSeasonNames(TEventTable &table);

// Sorts stored events 1..Count by name: byte order of the names (capitals before
// small letters, a name that begins another before it), equal names keeping their
// order. Exchanges go through slot 0.
void SortEventTable(TEventTable &table);

// The upgrade of a previous-generation scheme: the lines of the new file ("6.00",
// the old count plus the extra entries, the old file from its third line, then the
// extra events' lines). False, with nothing built, when the old file's version is
// not "3.00".
bool UpgradedSchemeLines(const QStringList &oldLines, const QStringList &extraLines,
                         int extraEntries, QStringList &newLines);
