// A download whose file cannot be written is a disk's failure, not the server's:
// the old file stays byte for byte and the reason names the file and the disk.
#include "platform/AtomicFile.h"
#include "platform/Download.h"
#include "support/LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// On a full disk the writer's commit reported success and left an empty file,
// which counted as fetched: the Help page then blamed the server.
TEST(DownloadToDisk, AFullDiskKeepsTheOldFileAndSaysSo) {
  TLoopbackHttpServer server;
  ASSERT_TRUE(server.IsListening());
  TNetworkDownloader quick{TDownloadLimits{2000, 500, 8 * 1024 * 1024, 5}, true};
  TDownloader *saved = &CurrentDownloader();
  SetDownloader(&quick);
  QTemporaryDir dir;
  const QString target = dir.path() + QStringLiteral("/news2008.ini");
  {
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the news of yesterday");
  }
  server.Serve("/news.ini", {200, "the news of today", {}, {}});
  SetWriteFault(1, true);
  const bool fetched = FetchUrlToFile(server.Url("/news.ini"), target);
  SetWriteFault(0);
  SetDownloader(saved);
  EXPECT_FALSE(fetched);
  const QString why = LastDownloadError();
  EXPECT_TRUE(why.contains(target)) << why.toStdString();
  EXPECT_TRUE(why.contains("The disk is full")) << why.toStdString();
  EXPECT_FALSE(why.contains("server")) << why.toStdString();
  QFile kept(target);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "the news of yesterday");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"news2008.ini"});
}

} // namespace
