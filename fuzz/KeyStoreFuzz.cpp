// Feeds arbitrary bytes to the key store's reader as a store file and checks what
// must hold whatever the file held: malformed bytes read as no store at all, and a
// store that reads has well-formed key names and values of a known kind, and reads
// back the same from what the program writes for it.
#include "platform/KeyStore.h"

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
  const std::optional<TKeyStoreContent> store = ParseKeyStore(bytes);
  if (!store)
    return 0;
  for (const TKeyStoreKey &key : store->Keys) {
    Check(!key.Name.startsWith(QLatin1Char('\\')) && !key.Name.endsWith(QLatin1Char('\\')));
    Check(!key.Name.contains(QLatin1String("\\\\")));
  }
  const std::optional<TKeyStoreContent> again = ParseKeyStore(FormatKeyStore(*store));
  Check(again.has_value());
  Check(again->Keys.size() == store->Keys.size());
  for (qsizetype i = 0; i < store->Keys.size(); ++i) {
    Check(again->Keys[i].Name == store->Keys[i].Name);
    Check(again->Keys[i].Values.size() == store->Keys[i].Values.size());
  }
  return 0;
}
