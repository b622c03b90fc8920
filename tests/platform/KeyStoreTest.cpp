#include "platform/KeyStore.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace {
class KeyStoreTest : public ::testing::Test {
protected:
  QTemporaryDir Dir;
  QString File() const { return Dir.path() + "/Veltrano/HKLM.json"; }
  // A store one byte past the size any store of the program reaches.
  static constexpr qint64 kOversizedStore = 16 * 1024 * 1024 + 1;
  void MakeOversizedStore() const {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(File()).path()));
    QFile big(File());
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(kOversizedStore));
  }
};
} // namespace

TEST_F(KeyStoreTest, ValuesOfEveryTypeAndCaseInsensitiveNames) {
  TKeyStore store(File());
  ASSERT_TRUE(store.WriteString("Software\\Veltrano\\", "Path", "/opt/v/veltrano"));
  ASSERT_TRUE(store.WriteDWord("Software\\Veltrano", "Count", 0xFFFFFFFFu));
  ASSERT_TRUE(store.WriteBinary("Software\\Veltrano", "Blob", QByteArray("\0\1\2\xFF", 4)));

  const TKeyStore again(File());
  EXPECT_EQ(again.ReadString("\\SOFTWARE\\veltrano", "PATH"), QString("/opt/v/veltrano"));
  EXPECT_EQ(again.ReadDWord("Software\\Veltrano", "count"), 0xFFFFFFFFu);
  EXPECT_EQ(again.ReadValue("Software\\Veltrano", "Blob")->Data, QByteArray("\0\1\2\xFF", 4));
  EXPECT_FALSE(again.ReadString("Software\\Veltrano", "Count")); // not a string
  EXPECT_FALSE(again.ReadString("Software\\Veltrano", "Missing"));
  EXPECT_EQ(again.ValueNames("Software\\Veltrano"), (QStringList{"Blob", "Count", "Path"}));
  EXPECT_EQ(again.SubKeyNames("Software"), QStringList{"Veltrano"});
  EXPECT_EQ(again.SubKeyNames(""), QStringList{"Software"});

  // A write under another spelling replaces the value, keeping one entry.
  ASSERT_TRUE(store.WriteString("software\\VELTRANO", "path", "/x/veltrano"));
  EXPECT_EQ(store.ValueNames("Software\\Veltrano").size(), 3);
  EXPECT_EQ(store.ReadString("Software\\Veltrano", "Path"), QString("/x/veltrano"));
}

// A save replaces the file (a new inode): the inode tells whether it was saved.
TEST_F(KeyStoreTest, AValueStoredAsItIsLeavesTheFileAloneAndAnyChangeIsSaved) {
  TKeyStore store(File());
  ASSERT_TRUE(store.WriteString("Software\\Veltrano", "VISTA", "0"));
  const auto inode = [&] {
    struct stat info {};
    ::stat(QFile::encodeName(File()).constData(), &info);
    return info.st_ino;
  };
  const auto before = inode();
  ASSERT_TRUE(store.WriteString("SOFTWARE\\veltrano", "vista", "0"));
  EXPECT_EQ(inode(), before);
  struct Row {
    const char *Name;
    TRegValue Value;
  } rows[] = {
      {"another text", {TRegType::String, "1", {}, 0}},
      {"the same digits as a number", {TRegType::DWord, {}, {}, 1}},
      {"the number's bytes", {TRegType::Binary, {}, QByteArray("\1\0\0\0", 4), 0}},
  };
  for (const Row &row : rows) {
    const auto was = inode();
    ASSERT_TRUE(store.WriteValue("Software\\Veltrano", "VISTA", row.Value)) << row.Name;
    EXPECT_NE(inode(), was) << row.Name;
    const auto read = TKeyStore(File()).ReadValue("Software\\Veltrano", "VISTA");
    ASSERT_TRUE(read) << row.Name;
    EXPECT_EQ(read->Type, row.Value.Type) << row.Name;
  }
}

namespace {
void PutBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray StoreWithVersion(const char *version) {
  return QByteArray("{\"keys\": [{\"key\": \"Software\\\\Veltrano\", \"values\": "
                    "{\"Version\": {\"type\": \"string\", \"data\": \"") +
         version + "\"}}}]}\n";
}
} // namespace

// A file written a moment ago is read again at every read: a write in place
// within one tick of the file system's clock can leave its size and times as
// they were.
TEST_F(KeyStoreTest, AStoreChangedInPlaceJustNowIsReadAgain) {
  QDir().mkpath(QFileInfo(File()).path());
  PutBytes(File(), StoreWithVersion("v1.01"));
  const TKeyStore store(File());
  EXPECT_EQ(store.ReadString("Software\\Veltrano", "Version"), QString("v1.01"));
  PutBytes(File(), StoreWithVersion("v1.02")); // same size, same inode
  EXPECT_EQ(store.ReadString("Software\\Veltrano", "Version"), QString("v1.02"));
}

// A store kept between reads (here at once, as for a file left alone for a
// while) is read again after any change of its file.
TEST_F(KeyStoreTest, AKeptStoreIsReadAgainAfterAnyChangeOfItsFile) {
  SetKeyStoreSettleSeconds(-1000000);
  QDir().mkpath(QFileInfo(File()).path());
  PutBytes(File(), StoreWithVersion("v1"));
  TKeyStore store(File());
  EXPECT_EQ(store.ReadString("Software\\Veltrano", "Version"), QString("v1"));
  PutBytes(File(), StoreWithVersion("v22")); // another size
  EXPECT_EQ(store.ReadString("Software\\Veltrano", "Version"), QString("v22"));
  // Replaced whole by another file of the same size (a new inode).
  PutBytes(File() + ".new", StoreWithVersion("v33"));
  ASSERT_TRUE(QFile::remove(File()));
  ASSERT_TRUE(QFile::rename(File() + ".new", File()));
  EXPECT_EQ(store.ReadString("Software\\Veltrano", "Version"), QString("v33"));
  // Our own save.
  ASSERT_TRUE(store.WriteString("Software\\Veltrano", "Version", "v44"));
  EXPECT_EQ(TKeyStore(File()).ReadString("Software\\Veltrano", "Version"), QString("v44"));
  // Gone, and spoilt.
  ASSERT_TRUE(QFile::remove(File()));
  EXPECT_FALSE(store.ReadString("Software\\Veltrano", "Version"));
  PutBytes(File(), "{ not a store");
  EXPECT_FALSE(store.ReadString("Software\\Veltrano", "Version"));
  SetKeyStoreSettleSeconds(2);
}

TEST_F(KeyStoreTest, ABatchSavesEachStoreOnceAtItsEndAndReadsSeeItsWrites) {
  TKeyStore store(File());
  ASSERT_TRUE(store.WriteString("Software\\Veltrano", "Product", "2007"));
  const QString other = Dir.path() + "/Veltrano/HKCU.json";
  const auto inode = [](const QString &file) {
    struct stat info {};
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_ino : ino_t(0);
  };
  const auto before = inode(File());
  {
    TKeyStoreBatch outer;
    {
      TKeyStoreBatch inner; // ending inside another batch saves nothing yet
      ASSERT_TRUE(store.WriteString("Software\\Veltrano", "Product", "2008"));
    }
    ASSERT_TRUE(store.WriteString("Software\\Veltrano", "Version", "v1.02"));
    ASSERT_TRUE(store.CreateKey("Software\\Microsoft\\Uninstall\\Veltrano"));
    ASSERT_TRUE(TKeyStore(other).WriteDWord("Software\\Veltrano 2008", "Page", 3));
    // Seen by every reader of the process, not yet in the files.
    EXPECT_EQ(TKeyStore(File()).ReadString("Software\\Veltrano", "Product"), QString("2008"));
    EXPECT_TRUE(TKeyStore(File()).KeyExists("Software\\Microsoft\\Uninstall\\Veltrano"));
    EXPECT_EQ(inode(File()), before);
    EXPECT_EQ(inode(other), ino_t(0));
    EXPECT_TRUE(outer.Finish());
  }
  EXPECT_NE(inode(File()), before);
  // Read from the files as another process would.
  SetKeyStoreSettleSeconds(1000000);
  EXPECT_EQ(TKeyStore(File()).ReadString("Software\\Veltrano", "Product"), QString("2008"));
  EXPECT_EQ(TKeyStore(File()).ReadString("Software\\Veltrano", "Version"), QString("v1.02"));
  EXPECT_EQ(TKeyStore(other).ReadDWord("Software\\Veltrano 2008", "Page"), 3u);
  SetKeyStoreSettleSeconds(2);
}

TEST_F(KeyStoreTest, DeleteValueAndKeyWithItsSubKeys) {
  TKeyStore store(File());
  ASSERT_TRUE(store.WriteString("A\\B\\C", "v", "1"));
  ASSERT_TRUE(store.WriteString("A\\Bx", "v", "2"));
  ASSERT_TRUE(store.CreateKey("A\\Empty"));
  EXPECT_TRUE(store.KeyExists("a\\empty"));
  ASSERT_TRUE(store.DeleteValue("A\\B\\C", "V"));
  EXPECT_FALSE(store.ReadValue("A\\B\\C", "v"));
  EXPECT_TRUE(store.KeyExists("A\\B\\C"));
  ASSERT_TRUE(store.DeleteKey("a\\b"));
  EXPECT_FALSE(store.KeyExists("A\\B"));
  EXPECT_FALSE(store.KeyExists("A\\B\\C"));
  EXPECT_EQ(store.ReadString("A\\Bx", "v"), QString("2"));
  EXPECT_TRUE(store.DeleteKey("Never\\There"));
}

TEST_F(KeyStoreTest, CorruptStoreReadsAsEmptyAndIsKeptAside) {
  // Not JSON, and JSON of every shape the program never writes.
  const QByteArray cases[] = {
      "",
      "{",
      "not json at all",
      "[1,2,3]",
      "{}",
      "{\"keys\":{}}",
      "{\"keys\":[5]}",
      "{\"keys\":[{\"key\":5}]}",
      "{\"keys\":[{\"key\":\"K\",\"values\":[1]}]}",
      "{\"keys\":[{\"key\":\"K\",\"values\":{\"v\":5}}]}",
      "{\"keys\":[{\"key\":\"K\",\"values\":{\"v\":{\"type\":\"odd\"}}}]}",
      "{\"keys\":[{\"key\":\"K\",\"values\":{\"v\":{\"type\":\"dword\",\"data\":\"1\"}}}]}",
      QByteArray("\0\xFF\xFE", 3)};
  for (const QByteArray &bytes : cases) {
    QFile::remove(File() + ".corrupt");
    TKeyStore store(File());
    ASSERT_TRUE(store.WriteString("K", "v", "x"));
    {
      QFile f(File());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(bytes);
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.ReadString("K", "v"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("HKLM.json"), std::string::npos) << bytes.toStdString();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(store.WriteString("K", "w", "y"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.ReadString("K", "w"), QString("y"));
    QFile aside(File() + ".corrupt");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), bytes);
  }
}

// A store of 100 MB was read whole at every look-up of a start.
TEST_F(KeyStoreTest, AStoreFarPastAnyStoresSizeIsKeptAsideUnread) {
  ResetKeyStoreProblems();
  QStringList told;
  SetKeyStoreProblemHandler([&](const QString &text) { told << text; });
  const qint64 size = kOversizedStore;
  ASSERT_NO_FATAL_FAILURE(MakeOversizedStore());
  TKeyStore store(File());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.ReadString("K", "v"));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(QFileInfo(File() + ".corrupt").size(), size);
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains(File() + ".corrupt")) << told[0].toStdString();
  // The program goes on with an empty store, and saves into it.
  EXPECT_TRUE(store.WriteString("K", "v", "x"));
  EXPECT_EQ(store.ReadString("K", "v").value_or(""), "x");
  SetKeyStoreProblemHandler(nullptr);
  ResetKeyStoreProblems();
}

// An oversized store that cannot be renamed aside was read whole at every
// look-up, and the first write put an empty store over it: it is left as it is,
// unread, and told once.
TEST_F(KeyStoreTest, AnOversizedStoreThatCannotBeKeptAsideIsNeitherReadNorReplaced) {
  ResetKeyStoreProblems();
  QStringList told;
  SetKeyStoreProblemHandler([&](const QString &text) { told << text; });
  const qint64 size = kOversizedStore;
  ASSERT_NO_FATAL_FAILURE(MakeOversizedStore());
  SetKeyStoreRenameFault(true);
  TKeyStore store(File());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.ReadString("K", "v"));
  EXPECT_TRUE(store.SubKeyNames("").isEmpty());
  EXPECT_FALSE(store.WriteString("K", "v", "x"));
  EXPECT_FALSE(store.ReadString("K", "v"));
  const std::string err = testing::internal::GetCapturedStderr();
  SetKeyStoreRenameFault(false);
  SetKeyStoreProblemHandler(nullptr);
  ResetKeyStoreProblems();
  EXPECT_EQ(QFileInfo(File()).size(), size);
  EXPECT_FALSE(QFile::exists(File() + ".corrupt"));
  ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
  EXPECT_TRUE(told[0].contains(File()) && told[0].contains("16 MB")) << told[0].toStdString();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(KeyStoreTest, AStoreThatCannotBeReadIsNeverReplaced) {
  // A folder where the store file belongs: nothing can be kept aside, so nothing
  // is written over it.
  ASSERT_TRUE(QDir().mkpath(File()));
  TKeyStore store(File());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.ReadString("K", "v"));
  EXPECT_FALSE(store.WriteString("K", "v", "x"));
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(QFileInfo(File()).isDir());
  EXPECT_FALSE(QFile::exists(File() + ".corrupt"));
}

// The store's problems reached only standard error; each is told once, in
// plain words, to the handler the window sets (also those met before it was set).
TEST_F(KeyStoreTest, ProblemsAreToldOnceEachInPlainWords) {
  ResetKeyStoreProblems();
  QStringList told;
  ASSERT_TRUE(QDir().mkpath(File()));
  TKeyStore unreadable(File());
  testing::internal::CaptureStderr();
  unreadable.ReadString("K", "v");
  unreadable.ReadString("K", "v");
  testing::internal::GetCapturedStderr();
  SetKeyStoreProblemHandler([&](const QString &text) { told << text; });
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains(File()) && told[0].contains("cannot be opened"))
      << told[0].toStdString();
  // A full disk is named as such.
  const QString other = Dir.path() + "/Other/HKCU.json";
  TKeyStore store(other);
  SetWriteFault(1, true);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.WriteString("K", "v", "x"));
  EXPECT_FALSE(store.WriteString("K", "v", "y"));
  testing::internal::GetCapturedStderr();
  SetWriteFault(0);
  ASSERT_EQ(told.size(), 2);
  EXPECT_EQ(told[1], "The disk is full: the settings store cannot be written: " + other);
  SetKeyStoreProblemHandler(nullptr);
  ResetKeyStoreProblems();
}

TEST_F(KeyStoreTest, RootsLiveInTheConfigFolder) {
  const QByteArray old = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", Dir.path().toLocal8Bit());
  EXPECT_EQ(TKeyStore(TRegRoot::LocalMachine).FileName(), Dir.path() + "/Veltrano/HKLM.json");
  EXPECT_EQ(TKeyStore(TRegRoot::CurrentUser).FileName(), Dir.path() + "/Veltrano/HKCU.json");
  qputenv("XDG_CONFIG_HOME", old);
}
