// What the RSS page waits for once a feed is downloaded: parsing a 40-item RSS
// 2.0 document into its 29 headline slots. The target is under 5 ms.
#include "tools/RssFeed.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray FortyItems() {
  QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
                   "<title>Forty</title><link>http://127.0.0.1/</link><description>d</description>";
  for (int i = 1; i <= 40; ++i)
    xml += QStringLiteral("<item><title>Headline %1 with a few more words in it</title>"
                          "<link>http://127.0.0.1/story/%1</link><description>The story %1 "
                          "told in a sentence or two, &amp; a little more.</description>"
                          "<pubDate>Sat, 02 Mar 2024 10:%2:00 GMT</pubDate>"
                          "<guid>http://127.0.0.1/story/%1</guid></item>")
               .arg(i)
               .arg(i % 60, 2, 10, QLatin1Char('0'))
               .toUtf8();
  return xml + "</channel></rss>";
}

void BM_ParseFortyItemFeed(benchmark::State &state) {
  const QByteArray feed = FortyItems();
  for (auto _ : state) {
    const TRssParse parsed = ParseRssHeadlines(feed);
    benchmark::DoNotOptimize(parsed.Items.size());
  }
}
BENCHMARK(BM_ParseFortyItemFeed)->Unit(benchmark::kMicrosecond);

} // namespace
