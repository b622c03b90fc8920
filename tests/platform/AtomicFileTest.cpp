#include "platform/AtomicFile.h"
#include "support/AsOrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {
class AtomicFileTest : public ::testing::Test {
protected:
  void TearDown() override { SetWriteFault(0); }

  QString Path(const QString &name) const { return Dir.path() + "/" + name; }

  static QByteArray Read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
  }

  // Every name in the folder, hidden ones included.
  QStringList Names() const {
    return QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir Dir;
};
} // namespace

TEST_F(AtomicFileTest, WritesAndReplacesWholeFilesLeavingNothingBehind) {
  const QString file = Path("QZ600.INI");
  ASSERT_TRUE(WriteFileAtomically(file, "first"));
  EXPECT_EQ(Read(file), "first");
  ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
  const QByteArray big(3 * 1024 * 1024 + 7, 'x'); // past every buffer size
  ASSERT_TRUE(WriteFileAtomically(file, big));
  EXPECT_EQ(Read(file), big);
  ASSERT_TRUE(WriteFileAtomically(file, QByteArray()));
  EXPECT_EQ(QFileInfo(file).size(), 0);
  // The permission bits of the replaced file carry over.
  EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
  EXPECT_EQ(Names(), QStringList{"QZ600.INI"});
  EXPECT_TRUE(LastWriteError().isEmpty());
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileByteForByteAndSaysWhy) {
  const QString file = Path("DIARY_2011.TXT");
  const QByteArray old("old content\r\n", 13);
  ASSERT_TRUE(WriteFileAtomically(file, old));

  SetWriteFault(2); // the second write from now
  EXPECT_TRUE(WriteFileAtomically(file, "one"));
  EXPECT_FALSE(WriteFileAtomically(file, "two, never seen"));
  EXPECT_FALSE(LastWriteError().isEmpty());
  EXPECT_EQ(Read(file), "one");
  EXPECT_TRUE(WriteFileAtomically(file, old)); // the fault was one write only
  EXPECT_EQ(Read(file), old);

  SetWriteFault(1, true); // a disk that stays full
  for (const QByteArray &attempt : {QByteArray("a"), QByteArray(100000, 'b')}) {
    EXPECT_FALSE(WriteFileAtomically(file, attempt));
    EXPECT_EQ(Read(file), old);
  }
  EXPECT_FALSE(WriteFileAtomically(Path("NEW.TXT"), "new"));
  EXPECT_FALSE(QFile::exists(Path("NEW.TXT")));
  EXPECT_EQ(Names(), QStringList{"DIARY_2011.TXT"});
}

TEST_F(AtomicFileTest, TargetsThatCannotBeWrittenAreLeftAlone) {
  RUN_AS_AN_ORDINARY_USER();
  // A folder of the file's name, and a folder that does not exist.
  ASSERT_TRUE(QDir().mkpath(Path("QZ2003.INI")));
  EXPECT_FALSE(WriteFileAtomically(Path("QZ2003.INI"), "x"));
  EXPECT_TRUE(QFileInfo(Path("QZ2003.INI")).isDir());
  EXPECT_FALSE(WriteFileAtomically(Path("Missing/QZ2003.INI"), "x"));

  // A read-only file.
  const QString file = Path("QZ2004.INI");
  ASSERT_TRUE(WriteFileAtomically(file, "kept"));
  ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner));
  EXPECT_FALSE(WriteFileAtomically(file, "lost"));
  EXPECT_EQ(Read(file), "kept");
  for (const QString &name : Names())
    EXPECT_FALSE(IsStrayTemporaryName(name)) << name.toStdString();
}

// The system reads a name up to its first NUL: "stray\0/QZ.INI" would write a
// file "stray" beside the intended folder. Such a name writes nothing.
TEST_F(AtomicFileTest, ANameHoldingANulWritesNothing) {
  for (const QString &name : {Path("stray") + QChar(0) + "/QZ2005.INI",
                              Path("QZ2005.INI") + QChar(0) + "x", QString(QChar(0))}) {
    EXPECT_FALSE(WriteFileAtomically(name, "x"));
    EXPECT_FALSE(LastWriteError().isEmpty());
  }
  EXPECT_TRUE(Names().isEmpty()) << Names().join(", ").toStdString();
}

TEST_F(AtomicFileTest, ALinkIsWrittenThroughAndStaysALink) {
  ASSERT_TRUE(QDir().mkpath(Path("real")));
  const QString real = Path("real/QZCLOCK.INI");
  ASSERT_TRUE(WriteFileAtomically(real, "old"));
  ASSERT_TRUE(QFile::link(real, Path("QZCLOCK.INI")));
  ASSERT_TRUE(WriteFileAtomically(Path("QZCLOCK.INI"), "new"));
  EXPECT_TRUE(QFileInfo(Path("QZCLOCK.INI")).isSymLink());
  EXPECT_EQ(Read(real), "new");
}

TEST_F(AtomicFileTest, TheSweepRemovesOnlyOurOwnTemporaryFiles) {
  struct TCase {
    const char *Name;
    bool Ours;
  };
  const TCase cases[] = {
      {".QZ600.INI.vtsave-a1B2c3", true},
      {".DIARY_2011.TXT.vtsave-ZZZZZZ", true},
      {"QZ600.INI.vtsave-a1B2c3", false},   // not hidden
      {".QZ600.INI.vtsave-a1B2c", false},   // five letters
      {".QZ600.INI.vtsave-a1B2c3d", false}, // seven
      {".QZ600.INI.vtsave-a1B2_3", false},
      {".vtsave-a1B2c3", false}, // no file name
      {"QZ600.INI", false},
      {".hidden", false},
  };
  for (const TCase &c : cases) {
    EXPECT_EQ(IsStrayTemporaryName(c.Name), c.Ours) << c.Name;
    ASSERT_TRUE(WriteFileAtomically(Path(c.Name), "x"));
  }
  // Below the folder nothing is touched.
  ASSERT_TRUE(QDir().mkpath(Path("Data")));
  ASSERT_TRUE(WriteFileAtomically(Path("Data/.SCHEMES.INI.vtsave-abcdef"), "x"));

  EXPECT_EQ(SweepStrayTemporaries(Dir.path()), 2);
  for (const TCase &c : cases)
    EXPECT_EQ(QFile::exists(Path(c.Name)), !c.Ours) << c.Name;
  EXPECT_TRUE(QFile::exists(Path("Data/.SCHEMES.INI.vtsave-abcdef")));
  EXPECT_EQ(SweepStrayTemporaries(Path("No such folder")), 0);
}

// A test rerun as another user writes its temporary files in a folder of that
// user's own, not in the caller's, which that user may not be able to write.
TEST(AsOrdinaryUser, TheOtherUserHasATemporaryFolderOfItsOwn) {
  RUN_AS_AN_ORDINARY_USER();
  if (::geteuid() != 65534)
    GTEST_SKIP() << "an ordinary user's own run uses its own temporary folder as it is";
  const QFileInfo folder(QDir::tempPath());
  EXPECT_EQ(folder.ownerId(), ::geteuid()) << folder.filePath().toStdString();
  QTemporaryDir made;
  EXPECT_TRUE(made.isValid()) << made.errorString().toStdString();
}
