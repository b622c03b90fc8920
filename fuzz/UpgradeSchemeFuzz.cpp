// Feeds arbitrary bytes to the upgrade of a previous-generation events scheme: the
// bytes up to the first zero byte are the old scheme file, the rest the extra
// events file. Whatever they hold, the upgrade builds a file only from a "3.00"
// file, that file reads as a "6.00" scheme within the table's bounds, and its
// entries are the old file's followed by the extra ones.
#include "organiser/EventScheme.h"
#include "platform/Cp1252.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
void Check(bool ok) {
  if (!ok)
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const qsizetype split = bytes.indexOf('\0');
  const QByteArray oldFile = split < 0 ? bytes : bytes.left(split);
  const QByteArray extraFile = split < 0 ? QByteArray() : bytes.mid(split + 1);
  const QStringList oldLines = BoundedLinesOf(oldFile, kSchemeFileMaxLines);
  const QStringList extraLines = BoundedLinesOf(extraFile, 12 * kMaxStoredEvents);
  Check(oldLines.size() <= kSchemeFileMaxLines && extraLines.size() <= 12 * kMaxStoredEvents);
  for (const QString &line : oldLines + extraLines)
    Check(line.size() <= kEventFieldLength);

  for (int extraEntries : {0, 21}) {
    QStringList newLines;
    const bool upgraded = UpgradedSchemeLines(oldLines, extraLines, extraEntries, newLines);
    Check(upgraded == (oldLines.value(0) == QStringLiteral("3.00")));
    if (!upgraded) {
      Check(newLines.isEmpty());
      continue;
    }
    Check(newLines.size() ==
          2 + (oldLines.size() - 2 > 0 ? oldLines.size() - 2 : 0) + extraLines.size());
    auto content = std::make_unique<TSchemeFileContent>();
    ParseEventScheme(TextFileBytesOfLines(newLines), *content);
    Check(content->Version == QStringLiteral("6.00"));
    Check(content->Count >= 0 && content->Count <= kMaxStoredEvents);
    // The old file's entries come first, unchanged.
    for (int i = 1; i <= content->Count && 3 + 12 * i <= oldLines.size(); ++i)
      for (int f = 0; f < kEventFieldCount; ++f)
        Check(content->Entries[i][f] == oldLines.value(3 + 12 * (i - 1) + f));
  }
  return 0;
}
