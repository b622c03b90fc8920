// Feeds arbitrary bytes to the tips reader as TIPS.TXT and checks what must hold
// whatever the file held: at least one line, and both choices land on a line of
// the file for every draw.
#include "ui/TipsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList lines = TipLines(bytes);
  if (lines.isEmpty())
    std::abort();
  const int count = static_cast<int>(lines.size());
  for (int r : {0, 1, count / 2, count - 1}) {
    if (r >= count)
      continue;
    const int first = FirstTipLine(count, r), next = NextTipLine(r);
    if (first < 1 || first > count || next < 1 || next > count)
      std::abort();
    const auto draw = [r](int) { return r; };
    if (FirstTip(bytes, draw) != lines[first - 1] || NextTip(bytes, draw) != lines[next - 1])
      std::abort();
  }
  return 0;
}
