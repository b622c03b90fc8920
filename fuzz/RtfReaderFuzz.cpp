// Feeds arbitrary bytes to the newsletter's rich-text reader: it must give HTML
// for anything, in bounded size, without reading past its input.
#include "tools/RtfReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QString html = RtfToHtml(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
  // Each input byte gives at most one run with its style, or one escaped character.
  if (!html.startsWith(QStringLiteral("<html><body>")) || html.size() > 200 * qsizetype(size) + 64)
    std::abort();
  return 0;
}
