// Feeds arbitrary bytes to the diary readers as a year file and as the ten-year
// file, and checks what must hold whatever the file held: every entry is at most
// 255 characters on one line, and what is written reads back the same.
#include "organiser/DiaryFiles.h"

#include <cstdint>
#include <cstdlib>

namespace {
void Check(bool ok) {
  if (!ok)
    std::abort();
}

void CheckEntry(const DiaryEntry &entry) {
  Check(entry.size() <= kDiaryEntryLength);
  Check(!entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  const DiaryYear year = ParseDiaryYear(bytes);
  for (const DiaryEntry &entry : year)
    CheckEntry(entry);
  const QByteArray yearFile = FormatDiaryYear(year);
  Check(yearFile.count("\r\n") == kDiarySlots);
  Check(ParseDiaryYear(yearFile) == year);

  TLegacyDiaryTable table;
  table.Read(bytes);
  table.FillMirrorSlots();
  for (int y = kLegacyDiaryFirstYear; y <= kLegacyDiaryLastYear; ++y)
    for (int e = 1; e <= kLegacyDiaryEntries; ++e)
      CheckEntry(table.At(y, e));
  const QByteArray legacyFile = table.Format();
  Check(legacyFile.count("\r\n") == kLegacyDiaryLines);
  TLegacyDiaryTable again;
  again.Read(legacyFile);
  again.FillMirrorSlots();
  Check(again.Format() == legacyFile);
  // The mirror slots are copies of the next year's first week.
  for (int y = kLegacyDiaryFirstYear; y < kLegacyDiaryLastYear; ++y)
    for (int k = 1; k <= 7; ++k)
      Check(again.At(y, DiaryYearLength(y) + k) == again.At(y + 1, k));
  return 0;
}
