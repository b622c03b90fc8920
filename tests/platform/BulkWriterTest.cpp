#include "platform/BulkWriter.h"
#include "platform/ProcessEnd.h"
#include "support/AsOrdinaryUser.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

void WriteRaw(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A write in place keeps the inode: a modification time put back by an hour
// tells whether the file was written to at all.
time_t PutBackAnHour(const QString &path) {
  struct stat info {};
  ::stat(QFile::encodeName(path).constData(), &info);
  struct timespec times[2] = {info.st_mtim, info.st_mtim};
  times[0].tv_sec -= 3600;
  times[1].tv_sec -= 3600;
  ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
  return times[1].tv_sec;
}

int OpenDescriptors() {
  return int(QDir(QStringLiteral("/proc/self/fd"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                 .size());
}

time_t ModificationTime(const QString &path) {
  struct stat info {};
  ::stat(QFile::encodeName(path).constData(), &info);
  return info.st_mtim.tv_sec;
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
  for (const QByteArray &content : {QByteArray(), QByteArray("pend"), QByteArray("\0\0\0\0", 4),
                                    QByteArray(100000, 'x'), QByteArray("COMPLETE\n")}) {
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

TEST_F(BulkWriterTest, AFileThatHoldsTheBytesAlreadyIsLeftAloneAndAnyOtherIsReplacedWhole) {
  QDir().mkpath(Dir.filePath("set"));
  struct Row {
    const char *Name;
    QByteArray Old, New;
    bool Written;
  } rows[] = {
      {"the same", "line one\r\nline two\r\n", "line one\r\nline two\r\n", false},
      {"empty, both", "", "", false},
      {"one byte differs", "line one\r\n", "line One\r\n", true},
      {"longer", "line", "line one", true},
      {"shorter", "line one", "line", true},
      {"far past a read block", QByteArray(200000, 'a'), QByteArray(199999, 'a') + 'b', true},
  };
  // Every file looked at is closed again: a set of a few hundred files must not
  // fill the process's descriptor table.
  const int descriptors = OpenDescriptors();
  for (const Row &row : rows) {
    for (const bool copy : {false, true}) {
      const QString target = Path("target.txt"), source = Path("source.txt");
      QFile::remove(target);
      WriteRaw(target, row.Old);
      WriteRaw(source, row.New);
      const time_t touched = PutBackAnHour(target);
      TBulkWriter set(Marker);
      ASSERT_TRUE(set.Begin());
      ASSERT_TRUE(copy ? set.Copy(source, target) : set.Write(target, row.New)) << row.Name;
      ASSERT_TRUE(set.Commit()) << row.Name;
      EXPECT_EQ(set.Written(), 1) << row.Name;
      EXPECT_EQ(ReadAll(target), row.New) << row.Name << (copy ? " (copy)" : "");
      EXPECT_EQ(ModificationTime(target) != touched, row.Written)
          << row.Name << (copy ? " (copy)" : "");
    }
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST_F(BulkWriterTest, ACopyFromAnOpenFileTakesItWholeFromItsStart) {
  QDir().mkpath(Dir.filePath("set"));
  QByteArray big;
  for (int i = 0; i < 100000; ++i)
    big += QByteArray::number(i) + '\n';
  WriteRaw(Path("big.txt"), big);
  const int fd = ::open(QFile::encodeName(Path("big.txt")).constData(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::lseek(fd, 1000, SEEK_SET), 1000); // where the caller left it
  TBulkWriter set(Marker);
  ASSERT_TRUE(set.Begin());
  qint64 bytes = 0;
  EXPECT_TRUE(set.CopyFrom(fd, Path("copy.txt"), &bytes));
  ::close(fd);
  EXPECT_EQ(bytes, big.size());
  ASSERT_TRUE(set.Commit());
  EXPECT_EQ(ReadAll(Path("copy.txt")), big);
}

// The sets of a start: committed, they stay "pending" until the start's one sync
// has run, so a start killed before it makes them again; then "complete".
TEST_F(BulkWriterTest, SetsHandedToTheStartAreCompleteOnlyAfterItsSync) {
  const QString second = Dir.filePath("other/.veltrano-set");
  const QString failing = Dir.filePath("third/.veltrano-set");
  TStartCommits commits;
  {
    TBulkWriter set(Marker);
    ASSERT_TRUE(set.Begin());
    set.Write(Path("set/a.txt"), "a");
    EXPECT_TRUE(set.Commit());
    TBulkWriter other(second);
    ASSERT_TRUE(other.Begin());
    other.Write(Dir.filePath("other/b.txt"), "b");
    EXPECT_TRUE(other.Commit());
    TBulkWriter broken(failing);
    ASSERT_TRUE(broken.Begin());
    broken.Write(Dir.filePath("third/no such folder/c.txt"), "c");
    EXPECT_FALSE(broken.Commit());
  }
  // Written, not yet synced: what a start killed now leaves behind.
  EXPECT_EQ(ReadAll(Path("set/a.txt")), "a");
  EXPECT_TRUE(TBulkWriter::Unfinished(Marker));
  EXPECT_TRUE(TBulkWriter::Unfinished(second));
  // The set's folder moved into place before the sync is marked where it lies.
  ASSERT_TRUE(QDir().rename(Dir.filePath("other"), Dir.filePath("moved")));
  commits.Start();
  EXPECT_FALSE(commits.Finish()); // one set failed
  EXPECT_TRUE(TBulkWriter::Complete(Marker));
  EXPECT_TRUE(TBulkWriter::Complete(Dir.filePath("moved/.veltrano-set")));
  EXPECT_FALSE(QFile::exists(second));
  EXPECT_TRUE(TBulkWriter::Unfinished(failing));
  // After the start, a set syncs on its own again.
  TBulkWriter late(Dir.filePath("late/.veltrano-set"));
  ASSERT_TRUE(late.Begin());
  ASSERT_TRUE(late.Commit());
  EXPECT_TRUE(TBulkWriter::Complete(Dir.filePath("late/.veltrano-set")));
}

TEST_F(BulkWriterTest, AProcessEndedByCodeSyncsAndMarksTheStartsSetsFirst) {
  TTestProcessEnd end;
  SetProcessEnd(&end);
  {
    TStartCommits commits;
    TBulkWriter set(Marker);
    ASSERT_TRUE(set.Begin());
    set.Write(Path("set/a.txt"), "a");
    ASSERT_TRUE(set.Commit());
    EXPECT_THROW(CurrentProcessEnd().End(1), EProcessEnded);
    EXPECT_TRUE(TBulkWriter::Complete(Marker));
  }
  SetProcessEnd(nullptr);
}

TEST_F(BulkWriterTest, ARebuildableFileIsReplacedWholeAndAFailureLeavesTheOldOne) {
  RUN_AS_AN_ORDINARY_USER();
  const QString target = Path("index.md");
  // A new file, then a replacement of another length: whole each time, and no
  // temporary file left beside it.
  ASSERT_TRUE(WriteRebuildableFile(target, "first content"));
  EXPECT_EQ(ReadAll(target), "first content");
  ASSERT_TRUE(WriteRebuildableFile(target, "2nd"));
  EXPECT_EQ(ReadAll(target), "2nd");
  ASSERT_TRUE(WriteRebuildableFile(target, QByteArray()));
  EXPECT_EQ(ReadAll(target), QByteArray());
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"index.md"});
  // A folder in the way, a missing folder, a folder that may not be written:
  // false, and nothing changed or left behind.
  ASSERT_TRUE(QDir().mkpath(Path("a folder")));
  EXPECT_FALSE(WriteRebuildableFile(Path("a folder"), "x"));
  EXPECT_TRUE(QFileInfo(Path("a folder")).isDir());
  EXPECT_FALSE(WriteRebuildableFile(Path("missing/index.md"), "x"));
  ASSERT_TRUE(QDir().mkpath(Path("locked")));
  ASSERT_TRUE(WriteRebuildableFile(Path("locked/index.md"), "old"));
  QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_FALSE(WriteRebuildableFile(Path("locked/index.md"), "new"));
  EXPECT_EQ(ReadAll(Path("locked/index.md")), "old");
  QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(QDir(Path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{"index.md"});
}

// A desktop entry made during a start goes whole into place like any single
// save; only its sync waits for the start's. Outside a start it is a plain save.
TEST_F(BulkWriterTest, AFileSyncedWithTheStartIsReplacedWholeInOrOutOfAStart) {
  for (const bool inStart : {false, true}) {
    std::optional<TStartCommits> start;
    if (inStart)
      start.emplace();
    const QString path = Path("entry.desktop");
    WriteRaw(path, "an older and longer entry than the new one");
    EXPECT_TRUE(WriteFileSyncedWithStart(path, "[Desktop Entry]\n")) << inStart;
    EXPECT_EQ(ReadAll(path), "[Desktop Entry]\n") << inStart;
    EXPECT_FALSE(WriteFileSyncedWithStart(Dir.filePath("no such folder/entry.desktop"), "x"))
        << inStart;
    EXPECT_TRUE(QDir(Dir.path()).entryList({".*vtsave*"}, QDir::Files | QDir::Hidden).isEmpty())
        << inStart;
    if (start) {
      EXPECT_TRUE(start->Finish());
    }
  }
}
