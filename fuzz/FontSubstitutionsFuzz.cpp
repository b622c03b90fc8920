// Feeds arbitrary bytes to the font substitutions reader as the file and checks
// that every pair it gives names two families, neither empty nor padded.
#include "app/CreationSteps.h"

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
  const auto pairs = Creation::ParseFontSubstitutions(bytes);
  Check(pairs.size() <= bytes.count('=') + 0);
  for (const auto &pair : pairs) {
    Check(!pair.first.isEmpty() && !pair.second.isEmpty());
    Check(pair.first == pair.first.trimmed() && pair.second == pair.second.trimmed());
    Check(!pair.first.contains(QLatin1Char('\n')) && !pair.second.contains(QLatin1Char('\n')));
  }
  return 0;
}
