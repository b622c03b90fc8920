#include "platform/BulkWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteRaw(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class BulkWriterTest : public ::testing::Test {
protected:
  QString Path(const char *name) const { return Dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir Dir;
  QString Marker = Dir.filePath("set/.veltrano-set");
};

} // namespace

TEST_F(BulkWriterTest, CommittedSetHoldsEveryFileAndIsMarkedComplete) {
  WriteRaw(Path("b.txt"), "a much longer old content than the new one");
  TBulkWriter set(Marker);
  ASSERT_TRUE(set.Begin());
  EXPECT_TRUE(TBulkWriter::Unfinished(Marker));
  EXPECT_TRUE(set.Write(Path("a.txt"), "first"));
  EXPECT_TRUE(set.Write(Path("b.txt"), "second"));
  EXPECT_TRUE(set.Write(Path("empty.txt"), QByteArray()));
  EXPECT_TRUE(set.Copy(Path("a.txt"), Path("c.txt")));
  ASSERT_TRUE(set.Commit());
  EXPECT_EQ(set.Written(), 4);
  EXPECT_EQ(ReadAll(Path("a.txt")), "first");
  EXPECT_EQ(ReadAll(Path("b.txt")), "second"); // replaced whole, not overlaid
  EXPECT_TRUE(QFile::exists(Path("empty.txt")));
  EXPECT_EQ(ReadAll(Path("c.txt")), "first");
  EXPECT_TRUE(TBulkWriter::Complete(Marker));
  EXPECT_FALSE(TBulkWriter::Unfinished(Marker));
  EXPECT_FALSE(QFile::exists(Marker + ".tmp"));
}

TEST_F(BulkWriterTest, SetEndedBeforeCommitIsUnfinishedForTheNextStart) {
  {
    TBulkWriter set(Marker);
    ASSERT_TRUE(set.Begin());
    set.Write(Path("a.txt"), "half");
    // The run ends here, as a kill would end it.
  }
  EXPECT_TRUE(TBulkWriter::Unfinished(Marker));
  EXPECT_FALSE(TBulkWriter::Complete(Marker));
  // A complete set made over it again is marked complete.
  TBulkWriter again(Marker);
  ASSERT_TRUE(again.Begin());
  again.Write(Path("a.txt"), "whole");
  ASSERT_TRUE(again.Commit());
  EXPECT_TRUE(TBulkWriter::Complete(Marker));
}

TEST_F(BulkWriterTest, FailedWriteOrCopyLeavesTheSetUnfinished) {
  TBulkWriter set(Marker);
  ASSERT_TRUE(set.Begin());
  EXPECT_TRUE(set.Write(Path("a.txt"), "fine"));
  EXPECT_FALSE(set.Write(Path("no such folder/b.txt"), "lost"));
  EXPECT_FALSE(set.Copy(Path("missing.txt"), Path("c.txt")));
  EXPECT_EQ(set.Failures(), 2);
  EXPECT_FALSE(set.Commit());
  EXPECT_TRUE(TBulkWriter::Unfinished(Marker));
  EXPECT_EQ(ReadAll(Path("a.txt")), "fine");
}

TEST_F(BulkWriterTest, SetWithoutBeginIsNeverMarkedComplete) {
  TBulkWriter set(Marker);
  QDir().mkpath(Dir.filePath("set"));
  EXPECT_TRUE(set.Write(Path("a.txt"), "x"));
  EXPECT_FALSE(set.Commit());
  EXPECT_FALSE(TBulkWriter::Complete(Marker));
}

TEST_F(BulkWriterTest, MissingEmptyOrForeignMarkerIsNeitherUnfinishedNorComplete) {
  EXPECT_FALSE(TBulkWriter::Unfinished(Marker));
  EXPECT_FALSE(TBulkWriter::Complete(Marker));
  QDir().mkpath(Dir.filePath("set"));
  for (const QByteArray &content :
       {QByteArray(), QByteArray("pend"), QByteArray("\0\0\0\0", 4), QByteArray(100000, 'x'),
        QByteArray("COMPLETE\n")}) {
    WriteRaw(Marker, content);
    EXPECT_FALSE(TBulkWriter::Unfinished(Marker)) << content.left(20).toStdString();
    EXPECT_FALSE(TBulkWriter::Complete(Marker)) << content.left(20).toStdString();
  }
  // A folder where the marker should be cannot be begun.
  QFile::remove(Marker);
  QDir().mkpath(Marker);
  TBulkWriter set(Marker);
  EXPECT_FALSE(set.Begin());
}
