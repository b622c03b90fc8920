// Feeds arbitrary bytes to the reader of the per-user copy's manifest: whatever it
// takes from them must come back the same once written and read again.
#include "platform/UserCopy.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const std::optional<TShippedManifest> read = ParseShippedManifest(bytes);
  if (!read)
    return 0;
  const std::optional<TShippedManifest> again = ParseShippedManifest(FormatShippedManifest(*read));
  if (!again || *again != *read)
    std::abort();
  return 0;
}
