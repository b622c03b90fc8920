// A full disk under every kind of save: each one reports failure and leaves the
// file it would have replaced byte for byte, with no temporary file behind. On a
// small tmpfs mounted by the test where the system lets it mount one, and always
// through the whole-file write's fault seam, which fails the way a full disk does.
#include "SaveKinds.h"

#include "platform/AtomicFile.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include <sys/mount.h>

namespace {
// Every file of the folder with its bytes.
std::map<QString, QByteArray> Snapshot(const QString &folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[QDir(folder).relativeFilePath(path)] = ReadAll(path);
  }
  return files;
}

// Tries each kind of save on the program folder, whose disk is full (or made to
// fail), and checks that nothing changed.
void EverySaveFailsAndLosesNothing(const QString &folder, const QString &skipFile = QString()) {
  for (const TSaveKind &kind : SaveKinds()) {
    SCOPED_TRACE(kind.Name);
    const auto before = Snapshot(folder);
    ASSERT_TRUE(before.count(QString::fromLatin1(kind.File))) << "nothing to lose";
    EXPECT_FALSE(kind.Save(folder, 1)) << "a save on a full disk reported success";
    auto after = Snapshot(folder);
    after.erase(skipFile);
    auto expected = before;
    expected.erase(skipFile);
    EXPECT_TRUE(after == expected) << "a file changed, appeared or went";
  }
}

// A program folder holding one saved version of every kind, so every save below
// replaces a file the user already has.
void Prepare(const QString &folder) {
  for (const TSaveKind &kind : SaveKinds())
    ASSERT_TRUE(kind.Save(folder, 0)) << kind.Name;
}

// A tmpfs mounted for the test, always unmounted at its end.
struct TSmallDisk {
  explicit TSmallDisk(const QString &where) : Path(where) {
    Mounted = ::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0,
                      "size=8m,mode=0700") == 0;
  }
  ~TSmallDisk() {
    if (Mounted)
      ::umount2(QFile::encodeName(Path).constData(), MNT_DETACH);
  }
  QString Path;
  bool Mounted = false;
};
} // namespace

TEST(DiskFull, OnASmallTmpfsEverySaveReportsFailureAndLosesNothing) {
  TempProgramFolder env(false);
  QTemporaryDir dir;
  TSmallDisk disk(dir.path());
  if (!disk.Mounted)
    GTEST_SKIP() << "no tmpfs can be mounted here; the fault seam test stands in";
  const QString folder = dir.path() + "/program/";
  ASSERT_TRUE(CopySaveKindParts(folder));
  Prepare(folder);

  // The bytes of version 1 of every kind, saved where there is room.
  TempProgramFolder scratch(false);
  ASSERT_TRUE(CopySaveKindParts(scratch.Path()));
  std::map<QString, QByteArray> versionOne;
  for (const TSaveKind &kind : SaveKinds()) {
    ASSERT_TRUE(kind.Save(scratch.Path(), 1)) << kind.Name;
    versionOne[QString::fromLatin1(kind.Name)] =
        ReadAll(scratch.FilePath(QString::fromLatin1(kind.File)));
  }

  // Fill the disk to the last byte.
  const QString filler = dir.path() + "/filler";
  const auto fill = [&filler] {
    QFile f(filler);
    if (!f.open(QIODevice::Append | QIODevice::Unbuffered))
      return false;
    const QByteArray block(64 * 1024, 'f');
    while (f.write(block) == block.size()) {
    }
    const QByteArray byte(1, 'f');
    while (f.write(byte) == 1) {
    }
    return true;
  };
  ASSERT_TRUE(fill());
  EverySaveFailsAndLosesNothing(folder);
  EXPECT_EQ(SweepStrayTemporaries(folder), 0);

  // A little room left: a save whose new file fits beside the old one goes through
  // whole, one that does not reports failure and loses nothing. (The quotations
  // never fit.)
  for (const qint64 room : {4 * 1024, 64 * 1024}) {
    SCOPED_TRACE(testing::Message() << room << " bytes free");
    ASSERT_TRUE(fill());
    ASSERT_TRUE(QFile::resize(filler, QFileInfo(filler).size() - room));
    int failed = 0;
    for (const TSaveKind &kind : SaveKinds()) {
      SCOPED_TRACE(kind.Name);
      const QString file = QString::fromLatin1(kind.File);
      const auto before = Snapshot(folder);
      const bool saved = kind.Save(folder, 1);
      auto after = Snapshot(folder);
      auto expected = before;
      if (saved)
        expected[file] = versionOne[QString::fromLatin1(kind.Name)];
      else
        ++failed;
      EXPECT_TRUE(after == expected) << (saved ? "a save reported success but its file is not whole"
                                               : "a failed save changed, added or removed a file");
    }
    EXPECT_GT(failed, 0) << "every file fitted: the case proves nothing";
    EXPECT_EQ(SweepStrayTemporaries(folder), 0);
  }

  // Room again: every save goes through.
  ASSERT_TRUE(QFile::remove(filler));
  for (const TSaveKind &kind : SaveKinds())
    EXPECT_TRUE(kind.Save(folder, 2)) << kind.Name;
}

TEST(DiskFull, TheFaultSeamStandsInForAFullDisk) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(CopySaveKindParts(folder.Path()));
  Prepare(folder.Path());
  SetWriteFault(1, true);
  EverySaveFailsAndLosesNothing(folder.Path());
  SetWriteFault(0);
  for (const TSaveKind &kind : SaveKinds())
    EXPECT_TRUE(kind.Save(folder.Path(), 2)) << kind.Name;
}
