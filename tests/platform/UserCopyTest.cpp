// The per-user copy of the shipped program folder: made whole once, then brought
// up to date file by file without ever overwriting what the user changed.
#include "platform/UserCopy.h"
#include "platform/BulkWriter.h"
#include "support/FuzzCorpus.h"
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Moves a file's modification time, as a rebuild that stages it again does.
bool Touch(const QString &path, int secondsLater) {
  QFile f(path);
  const QDateTime time = QFileInfo(path).lastModified().addSecs(secondsLater);
  return f.open(QIODevice::ReadWrite) && f.setFileTime(time, QFileDevice::FileModificationTime);
}

class UserCopy : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Root.isValid());
    Shipped = Root.path() + "/install/";
    Copy = Root.path() + "/share/Veltrano/";
    ASSERT_TRUE(WriteAll(Shipped + "QZ600.INI", "[Settings]\r\nTimes QZ Used: =0\r\n"));
    ASSERT_TRUE(WriteAll(Shipped + "TIMESERVER.TXT", "pool.ntp.org\r\n"));
    ASSERT_TRUE(WriteAll(Shipped + "Data/SCHEMES.INI", "[Location]\r\n"));
    ASSERT_TRUE(WriteAll(Shipped + "DIAGNOSTICS/.keep", ""));
    // The program itself: the executable and the astronomy library.
    for (const char *program : {"veltrano", "LUNAR_DX_32B.so"}) {
      ASSERT_TRUE(WriteAll(Shipped + program, "\x7f"
                                              "ELF"));
      QFile::setPermissions(Shipped + program,
                            QFile::permissions(Shipped + program) | QFileDevice::ExeOwner);
    }
  }

  QString Manifest() const { return Copy + kUserCopyManifest; }

  QTemporaryDir Root;
  QString Shipped, Copy;
};

TEST_F(UserCopy, FirstStartCopiesTheWholeFolderButNotTheProgram) {
  const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
  EXPECT_TRUE(r.Created);
  EXPECT_TRUE(r.Failed.isEmpty()) << r.Failed.join(", ").toStdString();
  EXPECT_EQ(r.Copied.size(), 4);
  EXPECT_EQ(ReadAll(Copy + "Data/SCHEMES.INI"), "[Location]\r\n");
  EXPECT_TRUE(QFileInfo(Copy + "DIAGNOSTICS").isDir()); // kept by its placeholder
  EXPECT_FALSE(QFile::exists(Copy + "veltrano"));
  EXPECT_FALSE(QFile::exists(Copy + "LUNAR_DX_32B.so"));
  const auto manifest = ParseShippedManifest(ReadAll(Manifest()));
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->size(), 4u);
  // Manifests written by earlier versions hold SHA-256 in hexadecimal: the same
  // digests, or every file of an older copy would count as the user's. An empty
  // file included.
  EXPECT_EQ(manifest->at("QZ600.INI").Hash,
            "d2c35239ff85255c64020675beb971c15cce09a90e215447456ed102d5ddd302");
  EXPECT_EQ(manifest->at("DIAGNOSTICS/.keep").Hash,
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // Made beside its place and moved in: nothing of the making is left.
  EXPECT_EQ(QDir(Root.path() + "/share")
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Veltrano"});
}

TEST_F(UserCopy, AStartWithNothingNewWritesNothing) {
  ASSERT_TRUE(UpdateUserCopy(Shipped, Copy).Created);
  ASSERT_TRUE(Touch(Manifest(), -3600));
  const QDateTime before = QFileInfo(Manifest()).lastModified();
  const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
  EXPECT_FALSE(r.Created);
  EXPECT_TRUE(r.Copied.isEmpty() && r.Replaced.isEmpty() && r.Kept.isEmpty() && r.Failed.isEmpty());
  EXPECT_EQ(QFileInfo(Manifest()).lastModified(), before);
}

enum class TShippedChange { Touched, NewContent };

struct UpdateCase {
  const char *Name;
  const char *UserContent; // nullptr: the user left the file alone
  TShippedChange Change;
  const char *Expected; // the copy's file afterwards
  bool Replaced, Kept;
};

class UserCopyUpdate : public UserCopy, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UserCopyUpdate, FollowsTheShippedFileOnlyWhereTheUserLeftItAlone) {
  const UpdateCase c = GetParam();
  ASSERT_TRUE(UpdateUserCopy(Shipped, Copy).Created);
  if (c.UserContent) {
    ASSERT_TRUE(WriteAll(Copy + "TIMESERVER.TXT", c.UserContent));
  }
  if (c.Change == TShippedChange::NewContent) {
    ASSERT_TRUE(WriteAll(Shipped + "TIMESERVER.TXT", "time.example\r\n"));
  }
  ASSERT_TRUE(Touch(Shipped + "TIMESERVER.TXT", 60));
  const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
  EXPECT_EQ(ReadAll(Copy + "TIMESERVER.TXT"), QByteArray(c.Expected));
  EXPECT_EQ(r.Replaced.contains("TIMESERVER.TXT"), c.Replaced);
  EXPECT_EQ(r.Kept.contains("TIMESERVER.TXT"), c.Kept);
  EXPECT_TRUE(r.Failed.isEmpty());
  // The shipped file's new size and time are recorded: the next start reads nothing.
  const TUserCopyResult next = UpdateUserCopy(Shipped, Copy);
  EXPECT_TRUE(next.Replaced.isEmpty() && next.Kept.isEmpty() && next.Copied.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserCopyUpdate,
    ::testing::Values(UpdateCase{"RebuiltUnchanged", nullptr, TShippedChange::Touched,
                                 "pool.ntp.org\r\n", false, false},
                      UpdateCase{"RebuiltUserChanged", "mine\r\n", TShippedChange::Touched,
                                 "mine\r\n", false, false},
                      UpdateCase{"NewVersionUserUnchanged", nullptr, TShippedChange::NewContent,
                                 "time.example\r\n", true, false},
                      UpdateCase{"NewVersionUserChanged", "mine\r\n", TShippedChange::NewContent,
                                 "mine\r\n", false, true},
                      UpdateCase{"UserAlreadyHasTheNewVersion", "time.example\r\n",
                                 TShippedChange::NewContent, "time.example\r\n", false, false}),
    [](const ::testing::TestParamInfo<UpdateCase> &info) { return std::string(info.param.Name); });

TEST_F(UserCopy, AFileTheUserChangedStaysTheirsThroughLaterVersions) {
  ASSERT_TRUE(UpdateUserCopy(Shipped, Copy).Created);
  ASSERT_TRUE(WriteAll(Copy + "QZ600.INI", "[Settings]\r\nTimes QZ Used: =7\r\n"));
  for (int version = 2; version <= 3; ++version) {
    ASSERT_TRUE(
        WriteAll(Shipped + "QZ600.INI", "[Settings]\r\nVersion=" + QByteArray::number(version)));
    ASSERT_TRUE(Touch(Shipped + "QZ600.INI", 60 * version));
    EXPECT_TRUE(UpdateUserCopy(Shipped, Copy).Kept.contains("QZ600.INI"));
    EXPECT_EQ(ReadAll(Copy + "QZ600.INI"), "[Settings]\r\nTimes QZ Used: =7\r\n");
  }
}

TEST_F(UserCopy, MissingFilesComeBackAndNewShippedFilesArrive) {
  ASSERT_TRUE(UpdateUserCopy(Shipped, Copy).Created);
  ASSERT_TRUE(QFile::remove(Copy + "Data/SCHEMES.INI"));
  ASSERT_TRUE(QDir(Copy + "Data").removeRecursively());
  ASSERT_TRUE(WriteAll(Shipped + "Sounds/NEW.WAV", "RIFF"));
  ASSERT_TRUE(WriteAll(Copy + "Data/DIARIES/DIARY_2024.TXT", "the user's own\r\n"));
  TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
  r.Copied.sort();
  EXPECT_EQ(r.Copied, (QStringList{"Data/SCHEMES.INI", "Sounds/NEW.WAV"}));
  EXPECT_EQ(ReadAll(Copy + "Sounds/NEW.WAV"), "RIFF");
  EXPECT_EQ(ReadAll(Copy + "Data/DIARIES/DIARY_2024.TXT"), "the user's own\r\n");
  // A file no longer shipped stays in the copy; only its entry goes.
  ASSERT_TRUE(QFile::remove(Shipped + "Sounds/NEW.WAV"));
  UpdateUserCopy(Shipped, Copy);
  EXPECT_TRUE(QFile::exists(Copy + "Sounds/NEW.WAV"));
  EXPECT_EQ(ParseShippedManifest(ReadAll(Manifest()))->count("Sounds/NEW.WAV"), 0u);
}

TEST_F(UserCopy, ACopyWithoutManifestKeepsEveryFileAsTheUsers) {
  // A copy made before it kept a manifest: one file as shipped, one changed, one
  // missing.
  ASSERT_TRUE(WriteAll(Copy + "QZ600.INI", ReadAll(Shipped + "QZ600.INI")));
  ASSERT_TRUE(WriteAll(Copy + "TIMESERVER.TXT", "mine\r\n"));
  const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
  EXPECT_FALSE(r.Created);
  EXPECT_TRUE(r.Copied.contains("Data/SCHEMES.INI"));
  EXPECT_EQ(ReadAll(Copy + "TIMESERVER.TXT"), "mine\r\n");
  const auto manifest = ParseShippedManifest(ReadAll(Manifest()));
  ASSERT_TRUE(manifest);
  EXPECT_TRUE(manifest->at("QZ600.INI").Hash.isEmpty());
  EXPECT_TRUE(manifest->at("TIMESERVER.TXT").Hash.isEmpty());
  // Even the file that was as shipped counts as the user's from now on.
  ASSERT_TRUE(WriteAll(Shipped + "QZ600.INI", "[Settings]\r\nVersion=2\r\n"));
  ASSERT_TRUE(Touch(Shipped + "QZ600.INI", 60));
  EXPECT_TRUE(UpdateUserCopy(Shipped, Copy).Kept.contains("QZ600.INI"));
  EXPECT_EQ(ReadAll(Copy + "QZ600.INI"), "[Settings]\r\nTimes QZ Used: =0\r\n");
}

TEST_F(UserCopy, ASpoiltManifestNeverLetsAFileBeOverwritten) {
  for (const QByteArray &spoilt : {QByteArray("\x00\x01garbage", 9),
                                   QByteArray("Veltrano shipped files 1\n012345"), QByteArray()}) {
    QDir(Copy).removeRecursively();
    ASSERT_TRUE(UpdateUserCopy(Shipped, Copy).Created);
    ASSERT_TRUE(WriteAll(Manifest(), spoilt));
    ASSERT_TRUE(WriteAll(Copy + "TIMESERVER.TXT", "mine\r\n"));
    ASSERT_TRUE(WriteAll(Shipped + "TIMESERVER.TXT", "time.example\r\n"));
    ASSERT_TRUE(Touch(Shipped + "TIMESERVER.TXT", 60));
    const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
    EXPECT_TRUE(r.Replaced.isEmpty());
    EXPECT_EQ(ReadAll(Copy + "TIMESERVER.TXT"), "mine\r\n");
    EXPECT_TRUE(ParseShippedManifest(ReadAll(Manifest()))); // a good one again
  }
}

TEST_F(UserCopy, AFileThatCannotBeWrittenIsNamedAndTheRestGoesOn) {
  ASSERT_TRUE(UpdateUserCopy(Shipped, Copy).Created);
  // "Data" is a file now, so nothing can be written into it (even by root), and
  // a settings file is missing.
  ASSERT_TRUE(QDir(Copy + "Data").removeRecursively());
  ASSERT_TRUE(WriteAll(Copy + "Data", "not a folder"));
  ASSERT_TRUE(QFile::remove(Copy + "QZ600.INI"));
  const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
  EXPECT_EQ(r.Failed, QStringList{Copy + "Data/SCHEMES.INI"});
  EXPECT_EQ(r.Copied, QStringList{"QZ600.INI"});
  EXPECT_EQ(ReadAll(Copy + "QZ600.INI", "<missing>"), ReadAll(Shipped + "QZ600.INI"));
}

TEST_F(UserCopy, ACopyThatCannotBeMadeSaysSo) {
  ASSERT_TRUE(WriteAll(Root.path() + "/share", "a file where the folder should be"));
  const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
  EXPECT_FALSE(r.Created);
  ASSERT_FALSE(r.Failed.isEmpty());
  EXPECT_TRUE(r.Failed.first().startsWith(Root.path() + "/share/Veltrano"));
}

namespace {

QByteArray Sha256(const QByteArray &bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The shipped folder's own list, as the build makes it.
TShippedManifest ListOf(const QString &shipped, const QStringList &files) {
  TShippedManifest list;
  for (const QString &file : files) {
    const QFileInfo info(shipped + file);
    list[file] = {info.size(), info.lastModified().toMSecsSinceEpoch(),
                  Sha256(ReadAll(shipped + file))};
  }
  return list;
}

const QStringList kShippedFiles{"QZ600.INI", "TIMESERVER.TXT", "Data/SCHEMES.INI",
                                "DIAGNOSTICS/.keep"};

} // namespace

// The copy takes a file's hash from the shipped list only while the list still
// describes the file; a list that is missing, does not read, or is out of date
// for a file (a broken or changed install) has that file hashed as copied. The
// copy always holds the shipped bytes.
TEST_F(UserCopy, TheShippedListSparesHashingOnlyWhereItStillDescribesTheFile) {
  const QByteArray bad(64, 'b'); // a hash no file here has
  const QString list = Shipped + kShippedDigests;
  struct Row {
    const char *Name;
    std::function<void()> Make; // writes the shipped list, or not
    bool TrustsTimeserver;      // the recorded hash of TIMESERVER.TXT is the list's
  } rows[] = {
      {"no list", [&] { QFile::remove(list); }, false},
      {"not a list", [&] { WriteAll(list, QByteArray("\x00\xff garbage", 11)); }, false},
      {"list with hostile lines",
       [&] { WriteAll(list, "Veltrano shipped files 1\n\t\t\t\nzz\t-1\tx\tTIMESERVER.TXT\n"); },
       false},
      {"right size, another time",
       [&] {
         TShippedManifest l = ListOf(Shipped, kShippedFiles);
         l["TIMESERVER.TXT"].Hash = bad;
         l["TIMESERVER.TXT"].Time -= 5000;
         WriteAll(list, FormatShippedManifest(l));
       },
       false},
      {"right time, another size",
       [&] {
         TShippedManifest l = ListOf(Shipped, kShippedFiles);
         l["TIMESERVER.TXT"].Hash = bad;
         l["TIMESERVER.TXT"].Size += 1;
         WriteAll(list, FormatShippedManifest(l));
       },
       false},
      // Taken at its word where size and time match: that is what spares the
      // hashing (a hash of its own for the one file shows where it came from).
      {"a list that describes every file",
       [&] {
         TShippedManifest l = ListOf(Shipped, kShippedFiles);
         l["TIMESERVER.TXT"].Hash = bad;
         WriteAll(list, FormatShippedManifest(l));
       },
       true},
  };
  for (const Row &row : rows) {
    QDir(Copy).removeRecursively();
    row.Make();
    const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
    ASSERT_TRUE(r.Created) << row.Name;
    EXPECT_EQ(r.Copied.size(), 4) << row.Name;
    EXPECT_FALSE(QFile::exists(Copy + kShippedDigests)) << row.Name; // not copied
    const auto manifest = ParseShippedManifest(ReadAll(Manifest()));
    ASSERT_TRUE(manifest) << row.Name;
    for (const QString &file : kShippedFiles) {
      EXPECT_EQ(ReadAll(Copy + file, "<missing>"), ReadAll(Shipped + file)) << row.Name;
      const bool listed = row.TrustsTimeserver && file == "TIMESERVER.TXT";
      EXPECT_EQ(manifest->at(file).Hash, listed ? bad : Sha256(ReadAll(Shipped + file)))
          << row.Name << " " << file.toStdString();
    }
  }
}

// A copy whose making was cut short (its set still "pending": the start was
// killed, or the power failed, before the sync that comes after the window shows)
// is made again over itself; files of the user's own that were never shipped stay.
TEST_F(UserCopy, ACopyWhoseMakingNeverFinishedIsMadeAgain) {
  {
    TStartCommits start;
    ASSERT_TRUE(UpdateUserCopy(Shipped, Copy).Created);
    // In place and usable before its sync, but not yet complete.
    EXPECT_EQ(ReadAll(Copy + "QZ600.INI", "<missing>"), ReadAll(Shipped + "QZ600.INI"));
    EXPECT_TRUE(TBulkWriter::Unfinished(Copy + ".veltrano-copy-set"));
    start.Finish();
    EXPECT_TRUE(TBulkWriter::Complete(Copy + ".veltrano-copy-set"));
  }
  // What a kill before the sync leaves: the marker "pending", files written or
  // not, a manifest that may not say what the files hold.
  ASSERT_TRUE(WriteAll(Copy + ".veltrano-copy-set", "pending\n"));
  ASSERT_TRUE(WriteAll(Copy + "QZ600.INI", ""));
  ASSERT_TRUE(QFile::remove(Copy + "Data/SCHEMES.INI"));
  ASSERT_TRUE(WriteAll(Manifest(), "Veltrano shipped files 1\n"));
  ASSERT_TRUE(WriteAll(Copy + "Data/DIARIES/mine.txt", "my own\r\n"));
  const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
  EXPECT_FALSE(r.Created);
  EXPECT_EQ(r.Copied.size(), 4);
  EXPECT_TRUE(r.Failed.isEmpty());
  for (const QString &file : kShippedFiles)
    EXPECT_EQ(ReadAll(Copy + file, "<missing>"), ReadAll(Shipped + file)) << file.toStdString();
  EXPECT_EQ(ReadAll(Copy + "Data/DIARIES/mine.txt"), "my own\r\n");
  EXPECT_TRUE(TBulkWriter::Complete(Copy + ".veltrano-copy-set"));
  const auto manifest = ParseShippedManifest(ReadAll(Manifest()));
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->size(), 4u);
  // From then on it is a copy like any other: a change of the user's is kept.
  ASSERT_TRUE(WriteAll(Copy + "TIMESERVER.TXT", "mine\r\n"));
  ASSERT_TRUE(WriteAll(Shipped + "TIMESERVER.TXT", "time.example\r\n"));
  ASSERT_TRUE(Touch(Shipped + "TIMESERVER.TXT", 60));
  EXPECT_TRUE(UpdateUserCopy(Shipped, Copy).Kept.contains("TIMESERVER.TXT"));
  EXPECT_EQ(ReadAll(Copy + "TIMESERVER.TXT"), "mine\r\n");
}

// A first start killed while it made the copy left its folder beside the copy's
// place for good (up to the whole program folder each time).
TEST_F(UserCopy, WhatAKilledFirstStartLeftIsSweptButNeverARunningStartsCopy) {
  const QString share = Root.path() + "/share/";
  const auto leftover = [&](const QString &name, int secondsAgo) {
    const QString folder = share + name;
    EXPECT_TRUE(WriteAll(folder + "/QZ600.INI", "half a copy"));
    // A folder's time is that of its last new entry.
    const QDateTime when = QDateTime::currentDateTime().addSecs(-secondsAgo);
    const QByteArray path = QFile::encodeName(folder);
    const struct timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    return folder;
  };
  // Another start making a copy right now holds the lock: nothing is touched.
  const QString killed = leftover(".Veltrano-new-Ab12Cd", 3600);
  {
    QLockFile running(share + ".Veltrano-new.lock");
    ASSERT_TRUE(running.tryLock(0));
    const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
    EXPECT_EQ(r.SweptUnfinished, 0);
    EXPECT_TRUE(QFileInfo(killed).isDir());
  }
  // Once none is: the killed start's folder goes, one begun after this process
  // started (another start's) and folders of other names stay.
  const QString later = leftover(".Veltrano-new-Ef34Gh", -60);
  const QString other = leftover(".Veltrano-new-notours", 3600);
  const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
  EXPECT_EQ(r.SweptUnfinished, 1);
  EXPECT_FALSE(QFileInfo::exists(killed));
  EXPECT_TRUE(QFileInfo(later).isDir());
  EXPECT_TRUE(QFileInfo(other).isDir());
  EXPECT_FALSE(QFileInfo::exists(share + ".Veltrano-new.lock")) << "the lock is let go";
}

// Whether the copy had been filled before tells a lost settings file from a
// first start.
TEST_F(UserCopy, SaysWhetherTheCopyHadBeenFilledBefore) {
  EXPECT_FALSE(UpdateUserCopy(Shipped, Copy).WasFilled);
  ASSERT_TRUE(QFile::remove(Copy + "QZ600.INI"));
  const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
  EXPECT_TRUE(r.WasFilled);
  EXPECT_TRUE(r.Copied.contains("QZ600.INI"));
  // A folder the program never filled (a copy of the shipped folder made by hand).
  ASSERT_TRUE(QFile::remove(Manifest()));
  EXPECT_FALSE(UpdateUserCopy(Shipped, Copy).WasFilled);
}

// What is left of a copy that lost both its manifest and QZ600.INI (copied
// without its hidden files, then the settings reset by deleting QZ600.INI) was
// taken for no program folder: the next start ran as the first.
TEST_F(UserCopy, ALostManifestAndSettingsFileInTheProgramsLayoutIsNoFirstStart) {
  const QString day = "On This Day/061 - 091 March/062MAR02.TXT";
  ASSERT_TRUE(WriteAll(Shipped + day, "1965 - SHIPPED\r\n"));
  ASSERT_TRUE(UpdateUserCopy(Shipped, Copy).Created);
  ASSERT_TRUE(WriteAll(Copy + day, "1965 - MY OWN NOTE\r\n"));
  ASSERT_TRUE(QFile::remove(Manifest()));
  ASSERT_TRUE(QFile::remove(Copy + "QZ600.INI"));
  const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
  EXPECT_TRUE(r.WasFilled);
  EXPECT_EQ(r.Copied, QStringList{"QZ600.INI"});
  EXPECT_EQ(ReadAll(Copy + day), "1965 - MY OWN NOTE\r\n");
  // The manifest is made again with every file there counted as the user's: a
  // later shipped version, of a file the user changed or not, goes over none.
  const auto manifest = ParseShippedManifest(ReadAll(Manifest()));
  ASSERT_TRUE(manifest);
  EXPECT_TRUE(manifest->at(day).Hash.isEmpty());
  EXPECT_TRUE(manifest->at("TIMESERVER.TXT").Hash.isEmpty());
  EXPECT_FALSE(manifest->at("QZ600.INI").Hash.isEmpty()); // given now
  ASSERT_TRUE(WriteAll(Shipped + day, "1965 - SHIPPED LATER\r\n"));
  ASSERT_TRUE(WriteAll(Shipped + "TIMESERVER.TXT", "time.example\r\n"));
  ASSERT_TRUE(Touch(Shipped + day, 60) && Touch(Shipped + "TIMESERVER.TXT", 60));
  const TUserCopyResult later = UpdateUserCopy(Shipped, Copy);
  EXPECT_TRUE(later.Replaced.isEmpty());
  EXPECT_EQ(ReadAll(Copy + day), "1965 - MY OWN NOTE\r\n");
  EXPECT_EQ(ReadAll(Copy + "TIMESERVER.TXT"), "pool.ntp.org\r\n");
}

TEST_F(UserCopy, TheProgramsLayoutNeedsItsOwnFilesInBothItsFolders) {
  const QString day = "On This Day/061 - 091 March/062MAR02.TXT";
  ASSERT_TRUE(WriteAll(Shipped + day, "1965\r\n"));
  struct Row {
    const char *Name;
    QStringList Files; // of the folder looked at
    bool Layout;
  } rows[] = {
      {"both folders with files of ours", {"Data/SCHEMES.INI", day}, true},
      {"spelt otherwise", {"data/schemes.ini", "ON THIS DAY/061 - 091 march/062mar02.txt"}, true},
      {"no On This Day", {"Data/SCHEMES.INI", "Other/062MAR02.TXT"}, false},
      {"no Data", {day}, false},
      {"both folders, other files", {"Data/mine.txt", "On This Day/notes.txt"}, false},
      {"files of ours beside the folders",
       {"SCHEMES.INI", "062MAR02.TXT", "Data/", "On This Day/"},
       false},
  };
  for (const Row &row : rows) {
    QTemporaryDir folder;
    for (const QString &file : row.Files) {
      if (file.endsWith('/')) {
        ASSERT_TRUE(QDir().mkpath(folder.path() + "/" + file));
      } else {
        ASSERT_TRUE(WriteAll(folder.path() + "/" + file, "x"));
      }
    }
    EXPECT_EQ(HoldsProgramLayout(Shipped, folder.path() + "/"), row.Layout) << row.Name;
  }
}

// A file the manifest had no entry for was read whole, the shipped one and the
// user's, before they were compared: a user's 100 MB list took seconds of every
// such start. One of another size is the user's unread; one of the same size is
// still compared, bytes and all.
TEST_F(UserCopy, AFileUnknownToTheManifestIsComparedBySizeFirst) {
  ASSERT_TRUE(UpdateUserCopy(Shipped, Copy).Created);
  const QByteArray shipped(256 * 1024, 's');
  struct Row {
    const char *Name;
    QByteArray Own;
    bool Users;
    bool Read;
  } rows[] = {
      {"another size", QByteArray(300 * 1024, 'u'), true, false},
      {"same size, other bytes", QByteArray(256 * 1024, 'u'), true, true},
      {"the shipped file itself", shipped, false, true},
  };
  for (const Row &row : rows) {
    // A file the copy got from elsewhere before the manifest listed it.
    ASSERT_TRUE(WriteAll(Shipped + "Data/TimeZones.TXT", shipped));
    ASSERT_TRUE(WriteAll(Copy + "Data/TimeZones.TXT", row.Own));
    TShippedManifest listed = *ParseShippedManifest(ReadAll(Manifest()));
    listed.erase("Data/TimeZones.TXT");
    ASSERT_TRUE(WriteAll(Manifest(), FormatShippedManifest(listed)));
    const TUserCopyResult r = UpdateUserCopy(Shipped, Copy);
    EXPECT_EQ(r.BytesRead == 0, !row.Read) << row.Name << ": " << r.BytesRead;
    EXPECT_LE(r.BytesRead, 2 * shipped.size()) << row.Name;
    const auto manifest = ParseShippedManifest(ReadAll(Manifest()));
    ASSERT_TRUE(manifest) << row.Name;
    EXPECT_EQ(manifest->at("Data/TimeZones.TXT").Hash.isEmpty(), row.Users) << row.Name;
    EXPECT_EQ(ReadAll(Copy + "Data/TimeZones.TXT"), row.Own) << row.Name;
  }
}

// A file the new copy cannot hold (here a path the copy's longer folder name
// takes past the system's limit) is named, and the copy is complete all the
// same: left "pending", every later start would make it again over the user's
// changes.
TEST_F(UserCopy, AFileTheNewCopyCannotHoldIsNamedAndTheCopyIsStillComplete) {
  // Folders of up to 250 characters, to about 4000 in all below the shipped
  // folder; the copy's folder name is 200 characters longer.
  QString relative;
  while ((Shipped + relative).size() < 3980)
    relative += QString(qMin<qsizetype>(250, 3990 - (Shipped + relative).size()), 'd') + "/";
  relative += "far.txt";
  ASSERT_TRUE(WriteAll(Shipped + relative, "far\r\n"));
  const QString longCopy = Root.path() + "/" + QString(200, 'c') + "/Veltrano/";
  ASSERT_GT((longCopy + relative).size(), 4096);
  const TUserCopyResult r = UpdateUserCopy(Shipped, longCopy);
  ASSERT_TRUE(r.Created);
  ASSERT_EQ(r.Failed.size(), 1);
  EXPECT_TRUE(r.Failed.first().endsWith("far.txt"));
  EXPECT_EQ(ReadAll(longCopy + "QZ600.INI", "<missing>"), ReadAll(Shipped + "QZ600.INI"));
  EXPECT_TRUE(TBulkWriter::Complete(longCopy + ".veltrano-copy-set"));
  // The next start keeps what the user changed meanwhile.
  ASSERT_TRUE(WriteAll(longCopy + "QZ600.INI", "mine\r\n"));
  UpdateUserCopy(Shipped, longCopy);
  EXPECT_EQ(ReadAll(longCopy + "QZ600.INI"), "mine\r\n");
}

TEST(ShippedManifest, ReadsWhatItWritesAndSkipsHostileLines) {
  const QByteArray hash(64, 'a');
  TShippedManifest written{{"QZ600.INI", {2171, 1700000000123, hash}},
                           {"Data/Memorised Locations.TXT", {5, 1, QByteArray()}},
                           {"name\twith tab", {0, 0, hash}}};
  EXPECT_EQ(ParseShippedManifest(FormatShippedManifest(written)), written);

  const QByteArray header = "Veltrano shipped files 1\n";
  struct Row {
    const char *Name;
    QByteArray Text;
    std::optional<std::size_t> Entries; // nullopt: not a manifest at all
  } rows[] = {
      {"empty", "", std::nullopt},
      {"other header", "Veltrano shipped files 2\n-\t1\t2\tx\n", std::nullopt},
      {"header only", header, 0},
      {"CR LF", "Veltrano shipped files 1\r\n-\t1\t2\tx\r\n", 1},
      {"short hash", header + "abc\t1\t2\tx\n", 0},
      {"hash not hex", header + QByteArray(64, 'g') + "\t1\t2\tx\n", 0},
      {"negative size", header + "-\t-1\t2\tx\n", 0},
      {"size too big", header + "-\t99999999999999999999999\t2\tx\n", 0},
      {"no path", header + "-\t1\t2\t\n", 0},
      {"truncated line", header + "-\t1", 0},
      {"line end in the name", header + "-\t1\t2\ta\rb\n", 0},
      {"binary", QByteArray("\xff\xfe\x00\x01", 4), std::nullopt},
  };
  for (const Row &row : rows) {
    const auto read = ParseShippedManifest(row.Text);
    ASSERT_EQ(read.has_value(), row.Entries.has_value()) << row.Name;
    if (read) {
      EXPECT_EQ(read->size(), *row.Entries) << row.Name;
    }
  }
}

TEST(ShippedManifest, FuzzCorpusReadsBackAsWritten) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/user_copy_manifest"));
}

} // namespace
