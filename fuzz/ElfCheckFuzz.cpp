// Feeds arbitrary bytes to the astronomy library's check as the library file: it
// never reads past the bytes, and says why whenever it refuses them.
#include "platform/ElfCheck.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  QString why;
  if (!IsCompleteSharedObject(bytes, why) && why.isEmpty())
    std::abort();
  return 0;
}
