#include "organiser/EventScheme.h"

#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
const char *const kSeasonNames[4] = {"Spring Begins", "Summer Begins", "Autumn Begins",
                                     "Winter Begins"};
} // namespace

int EventFieldNumber(const QString &text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? value : 0;
}

namespace {
// Lines end at CR LF, LF or a lone CR; of each line the first kEventFieldLength
// characters are kept. Read in blocks and a line's bytes taken in one piece (every
// date change reads the scheme), and no further than the block that holds the last
// line wanted. A file that starts with the UTF-8 byte-order mark is UTF-8, any
// other Windows-1252; a byte after the mark that is no valid UTF-8 is kept as it
// is (Utf8Decode), so a save of another entry writes it back unchanged.
void ReadLines(QIODevice &device, int maxLines, QStringList &lines) {
  // A Windows-1252 character is one byte; a UTF-8 one at most kMaxCharacterBytes,
  // the bound every box puts on a character, so a line a box took is kept whole
  // (kEventLineMaxBytes).
  bool utf8 = false;
  qsizetype limit = kEventFieldLength; // bytes kept of a line
  QByteArray current;
  const auto decode = [&utf8](const QByteArray &bytes) {
    return utf8 ? LeftCharacters(Utf8Decode(bytes), kEventFieldLength) : Cp1252Decode(bytes);
  };
  bool first = true;
  bool inLine = false;  // bytes of an unfinished line were read
  bool afterCR = false; // the previous byte ended a line with CR
  char block[16 * 1024];
  while (lines.size() < maxLines) {
    const qint64 n = device.read(block, sizeof block);
    if (n <= 0)
      break;
    qint64 i = 0;
    if (first) {
      first = false;
      utf8 = StartsWithUtf8Mark(QByteArrayView(block, n));
      if (utf8) {
        i = 3;
        limit = kEventLineMaxBytes;
      }
    }
    while (i < n && lines.size() < maxLines) {
      if (afterCR) {
        afterCR = false;
        if (block[i] == '\n') {
          ++i;
          continue;
        }
      }
      qint64 end = i;
      while (end < n && block[end] != '\n' && block[end] != '\r')
        ++end;
      if (end > i) {
        inLine = true;
        const qint64 take = std::min<qint64>(end - i, limit - current.size());
        if (take > 0)
          current.append(block + i, take);
      }
      if (end == n)
        break; // the line goes on in the next block
      lines.append(decode(current));
      current.resize(0); // keeps its room for the next line
      inLine = false;
      afterCR = block[end] == '\r';
      i = end + 1;
    }
  }
  if (inLine && lines.size() < maxLines)
    lines.append(decode(current));
}

void SchemeFromLines(const QStringList &lines, TSchemeFileContent &content) {
  auto lineAt = [&lines](qsizetype i) { return i < lines.size() ? lines[i] : QString(); };
  content.Version = lineAt(0);
  bool isNumber = false;
  const int count = lineAt(1).trimmed().toInt(&isNumber, 10);
  if (isNumber) {
    content.CountBeyondTable = count > kMaxStoredEvents;
    content.Count = std::clamp(count, 0, kMaxStoredEvents);
  } else {
    content.CountNotNumber = true;
    // Every entry is 12 lines; the last one may lack its closing empty line.
    const qsizetype entryLines = std::max<qsizetype>(0, lines.size() - 3 + 1);
    content.Count = static_cast<int>(std::min<qsizetype>(entryLines / 12, kMaxStoredEvents));
  }
  qsizetype next = 3;
  for (int i = 1; i <= content.Count; ++i) {
    for (int f = 0; f < kEventFieldCount; ++f)
      content.Entries[i][f] = lineAt(next++);
    ++next; // the empty line after the entry
  }
}
} // namespace

bool ReadBoundedLines(const QString &path, int maxLines, QStringList &lines) {
  lines.clear();
  QFile file(ResolvePath(path));
  if (!file.open(QIODevice::ReadOnly))
    return false;
  ReadLines(file, maxLines, lines);
  return true;
}

QStringList BoundedLinesOf(const QByteArray &bytes, int maxLines) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QStringList lines;
  ReadLines(buffer, maxLines, lines);
  return lines;
}

void ParseEventScheme(const QByteArray &bytes, TSchemeFileContent &content) {
  content = TSchemeFileContent{};
  SchemeFromLines(BoundedLinesOf(bytes, kSchemeFileMaxLines), content);
}

TSchemeReadStatus ReadEventSchemeFile(const QString &path, TSchemeFileContent &content) {
  content = TSchemeFileContent{};
  QStringList lines;
  if (!ReadBoundedLines(path, kSchemeFileMaxLines, lines))
    return TSchemeReadStatus::Missing;
  SchemeFromLines(lines, content);
  return TSchemeReadStatus::Read;
}

TSchemeReadStatus TSchemeFileReader::Read(const QString &path) {
  // The most bytes a kept file may have: every line it is read for, at full length.
  constexpr qint64 kKeptBytes = qint64{kSchemeFileMaxLines} * (kEventFieldLength + 2);
  QFile file(ResolvePath(path));
  if (!file.open(QIODevice::ReadOnly)) {
    KeptValid = false;
    *Kept = TSchemeFileContent{};
    return TSchemeReadStatus::Missing;
  }
  const qint64 size = file.size();
  if (file.isSequential() || size > kKeptBytes) {
    KeptValid = false;
    return ReadEventSchemeFile(path, *Kept);
  }
  QByteArray bytes = file.read(size + 1);
  if (bytes.size() > size) { // grew since its size was asked
    KeptValid = false;
    return ReadEventSchemeFile(path, *Kept);
  }
  if (!KeptValid || path != KeptPath || bytes != KeptBytes) {
    ParseEventScheme(bytes, *Kept);
    KeptPath = path;
    KeptBytes = std::move(bytes);
    KeptValid = true;
  }
  return TSchemeReadStatus::Read;
}

QStringList EventSchemeLines(const TEventTable &table) {
  const int count = std::clamp(table.Count, 0, kMaxStoredEvents);
  QStringList lines;
  lines.reserve(3 + 12 * count);
  lines << QString::fromLatin1(kSchemeVersion) << QString::number(count) << QString();
  for (int i = 1; i <= count; ++i) {
    for (const QString &field : table.Slots[i].Fields)
      lines << field;
    lines << QString();
  }
  return lines;
}

bool WriteEventSchemeFile(const QString &path, const TEventTable &table) {
  return WriteTextLines(ResolvePath(path), EventSchemeLines(table));
}

void RestoreSeasonNames(TEventTable &table) {
  const int count = std::clamp(table.Count, 0, kMaxStoredEvents);
  for (int i = 1; i <= count; ++i) {
    TEventEntry &entry = table.Slots[i];
    const QString &code = entry[efDay];
    for (int s = 0; s < 4; ++s)
      if (code == QString::number(47 + s))
        entry[efName] = QString::fromLatin1(kSeasonNames[s]);
  }
}

void SortEventTable(TEventTable &table) {
  const int count = std::clamp(table.Count, 0, kMaxStoredEvents);
  if (count < 2)
    return;
  // Names compare as their Windows-1252 bytes, so the order does not depend on
  // how the characters above 127 are numbered in memory.
  std::vector<std::pair<std::u32string, TEventEntry>> keyed;
  keyed.reserve(count);
  for (int i = 1; i <= count; ++i)
    keyed.emplace_back(NameSortKey(table.Slots[i][efName]), table.Slots[i]);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  for (int i = 1; i <= count; ++i)
    table.Slots[i] = keyed[i - 1].second;
}

bool UpgradedSchemeLines(const QStringList &oldLines, const QStringList &extraLines,
                         int extraEntries, QStringList &newLines) {
  newLines.clear();
  if (oldLines.value(0) != QStringLiteral("3.00"))
    return false;
  newLines << QStringLiteral("6.00")
           << QString::number(EventFieldNumber(oldLines.value(1)) + extraEntries);
  newLines << oldLines.mid(2) << extraLines;
  return true;
}
