// Feeds arbitrary bytes to the RSS reader, as a downloaded feed and as the feed
// list: at most 29 headlines, none from a document that is not read, and clean
// texts without control characters.
#include "tools/RssFeed.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const TRssParse parsed = ParseRssHeadlines(bytes);
  if (parsed.Items.size() > std::size_t(kRssSlots - 1))
    std::abort();
  if (parsed.Status != TRssParseStatus::Read && !parsed.Items.empty())
    std::abort();
  for (const TRssFeed &feed : parsed.Items)
    for (const QChar c : CleanFeedText(feed.Title) + CleanFeedText(feed.PubDate))
      if (c.unicode() < 32)
        std::abort();
  const TRssBlogList blogs = ReadRssBlogList(bytes);
  for (int i = kRssBlogEntries; i < kRssSlots; ++i)
    if (!blogs[std::size_t(i)].Name.isEmpty())
      std::abort();
  return 0;
}
