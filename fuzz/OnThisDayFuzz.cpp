// Feeds arbitrary bytes to the On This Day readers: as the source file the first
// start splits into day files, and as one day file. Every day of the split has its
// ten lines, and what is written for a day reads back as those lines.
#include "calendar/OnThisDayFiles.h"
#include "platform/Cp1252.h"

#include <cstdint>
#include <cstdlib>

namespace {
void Check(bool ok) {
  if (!ok)
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList source = TextFileLines(bytes);
  for (const QString &line : source)
    Check(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
  Check(OnThisDayDayLines(source, 0).isEmpty() && OnThisDayDayLines(source, 367).isEmpty());
  for (int n = 1; n <= 366; ++n) {
    const QStringList day = OnThisDayDayLines(source, n);
    Check(day.size() == 10);
    const QByteArray file = TextFileBytesOfLines(day);
    Check(file.count("\r\n") == 10);
    Check(TextFileLines(file) == day);
    if (10 * qsizetype(n) >= source.size() + 10)
      break; // every later day is ten empty lines, as the last one checked
  }
  return 0;
}
