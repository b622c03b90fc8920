// Feeds arbitrary bytes to the SNTP reply check as a datagram answering a request
// whose time is the input's first eight bytes, and checks that only a well-formed
// reply to that request is ever accepted.
#include "worldtime/SNTPsend.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
void Check(bool ok) {
  if (!ok)
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  std::uint32_t t1[2] = {0, 0};
  std::memcpy(t1, data, size < 8 ? size : 8);
  const QByteArray datagram(reinterpret_cast<const char *>(data), qsizetype(size));
  TSNTPSend client;
  if (client.AcceptReply(datagram, t1[0], t1[1])) {
    Check(size >= 48);
    Check((data[0] & 7) == 4 && (data[0] >> 6) != 3);
    Check(data[1] >= 1 && data[1] <= 15);
    Check(std::memcmp(data + 24, t1, 8) == 0);
  }
  return 0;
}
