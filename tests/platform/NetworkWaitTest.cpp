// The one count of the waits the window is served through: a time query's wait
// and a download are both counted, and nothing that waits so starts inside
// another.
#include "platform/NetworkWait.h"
#include "platform/Download.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A downloader that only notes what the count said while it ran.
class TNotingDownloader : public TDownloader {
public:
  bool Fetch(const QString &, const QString &, qint64, QString *, bool *) override {
    ++Calls;
    WaitRunningInside = NetworkWaitRunning();
    return true;
  }
  int Calls = 0;
  std::optional<bool> WaitRunningInside;
};

class NetworkWaitTest : public ::testing::Test {
protected:
  NetworkWaitTest() { SetDownloader(&Downloader); }
  ~NetworkWaitTest() override { SetDownloader(nullptr); }
  TNotingDownloader Downloader;
};

} // namespace

TEST_F(NetworkWaitTest, EveryWaitCountsUntilTheLastEnds) {
  EXPECT_FALSE(NetworkWaitRunning());
  {
    const TNetworkWait outer;
    EXPECT_TRUE(NetworkWaitRunning());
    {
      const TNetworkWait inner;
      EXPECT_TRUE(NetworkWaitRunning());
    }
    EXPECT_TRUE(NetworkWaitRunning());
  }
  EXPECT_FALSE(NetworkWaitRunning());
}

TEST_F(NetworkWaitTest, ADownloadIsAWaitWhileItRuns) {
  ASSERT_TRUE(FetchUrlToFile("http://127.0.0.1:1/news2008.ini", "unused"));
  ASSERT_EQ(Downloader.Calls, 1);
  EXPECT_EQ(Downloader.WaitRunningInside, true);
  EXPECT_FALSE(NetworkWaitRunning());
}

TEST_F(NetworkWaitTest, ADownloadAskedForWhileATimeQueryWaitsFailsAtOnce) {
  {
    const TNetworkWait timeQuery;
    EXPECT_FALSE(DownloadUrlToFile("http://127.0.0.1:1/feed.xml", "unused"));
    EXPECT_EQ(LastDownloadError(), "a time query is running");
  }
  EXPECT_EQ(Downloader.Calls, 0);
  // Once the query has its answer, the download goes ahead.
  EXPECT_TRUE(DownloadUrlToFile("http://127.0.0.1:1/feed.xml", "unused"));
  EXPECT_EQ(Downloader.Calls, 1);
}
