#include "platform/SettingsFile.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "support/AsOrdinaryUser.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {
class SettingsFileTest : public ::testing::Test {
protected:
  QTemporaryDir Dir;
  QString File(const QString &name = QStringLiteral("QZ600.INI")) {
    return Dir.path() + "/" + name;
  }
};
} // namespace

TEST_F(SettingsFileTest, ValueRules) {
  WriteAll(File(), "[Settings]\r\n"
                   "Distance Type: =2\r\n"
                   "Twilight Type:=1\n"
                   "  page index:   =  9  \r\n"
                   "Hex: =0x10\r\n"
                   "HexUpper: =0XfF\r\n"
                   "Negative: =-7\r\n"
                   "Junk: =12abc\r\n"
                   "Word: =yes\r\n"
                   "Two: =2\r\n"
                   "Huge: =99999999999\r\n"
                   "LongHex: =0x123456789\r\n"
                   "Empty: =\r\n"
                   "Quoted: =\"  a b \"\r\n"
                   "Float: =1.25\r\n"
                   "Comma: =1,25\r\n"
                   "Date: =28/02/2009\r\n"
                   "BadDate: =31/02/2009\r\n"
                   "; Comment: =5\r\n");
  const TSettingsFile ini(File());
  struct Row {
    const char *key;
    int def;
    int expected;
  } ints[] = {
      {"Distance Type: ", 0, 2}, {"Twilight Type: ", 0, 1}, {"Page Index: ", 0, 9},
      {"Hex: ", 0, 16},          {"HexUpper: ", 0, 255},    {"Negative: ", 0, -7},
      {"Junk: ", 5, 5},          {"Word: ", 3, 3},          {"Huge: ", 4, 4},
      {"LongHex: ", 6, 6},       {"Empty: ", 8, 8},         {"Missing: ", 11, 11},
      {"Comment: ", 1, 1},
  };
  for (const Row &r : ints)
    EXPECT_EQ(ini.ReadInteger("SETTINGS", r.key, r.def), r.expected) << r.key;

  EXPECT_TRUE(ini.ReadBool("Settings", "Two: ", false));
  EXPECT_FALSE(ini.ReadBool("Settings", "Word: ", false));
  EXPECT_TRUE(ini.ReadBool("Settings", "Word: ", true));
  EXPECT_EQ(ini.ReadString("Settings", "Empty: ", "default"), "");
  EXPECT_EQ(ini.ReadString("Settings", "Missing: ", "default"), "default");
  EXPECT_EQ(ini.ReadString("Settings", "Quoted: ", ""), "  a b ");
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Settings", "Float: ", 0), 1.25);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Settings", "Comma: ", 7), 7);
  EXPECT_EQ(ini.ReadDate("Settings", "Date: ", QDate()), QDate(2009, 2, 28));
  EXPECT_EQ(ini.ReadDate("Settings", "BadDate: ", QDate(1899, 12, 30)), QDate(1899, 12, 30));
  EXPECT_FALSE(ini.ValueExists("Settings", "Comment: "));
  EXPECT_EQ(ini.ReadString("Other", "Distance Type: ", "x"), "x");
}

TEST_F(SettingsFileTest, ShortTextIsCutAt255AndWindows1252IsDecoded) {
  QByteArray longValue(300, 'a');
  WriteAll(File(), "[Pictures]\nEvents Image =" + longValue + "\nName =Caf\xE9 \x80\n");
  const TSettingsFile ini(File());
  EXPECT_EQ(ini.ReadString("Pictures", "Events Image ", "").size(), 300);
  EXPECT_EQ(ini.ReadShortString("Pictures", "Events Image ", "").size(), 255);
  EXPECT_EQ(ini.ReadString("Pictures", "Name ", ""), QString::fromUtf8("Café €"));
}

TEST_F(SettingsFileTest, FirstOfDuplicateSectionsAndKeysWins) {
  WriteAll(File(), "[Location]\r\nMem Location: =3\r\nMem Location: =4\r\n[Other]\r\nA=1\r\n"
                   "[location]\r\nMem Location: =5\r\nContinent: =9\r\n");
  TSettingsFile ini(File());
  EXPECT_EQ(ini.ReadInteger("Location", "Mem Location: ", 0), 3);
  EXPECT_EQ(ini.ReadInteger("Location", "Continent: ", 0), 0); // only the first section counts
  EXPECT_EQ(ini.ReadSections(), (QStringList{"Location", "Other"}));
  ASSERT_TRUE(ini.WriteInteger("Location", "Continent: ", 7));
  const QByteArray after = ReadAll(File());
  EXPECT_EQ(after, "[Location]\r\nMem Location: =3\r\nMem Location: =4\r\nContinent: =7\r\n"
                   "[Other]\r\nA=1\r\n[location]\r\nMem Location: =5\r\nContinent: =9\r\n");
}

TEST_F(SettingsFileTest, WriteKeepsEveryOtherByte) {
  // Foreign sections, comments, odd spacing, LF and CR LF mixed, a blank line
  // before the next section and no line break at the end.
  const QByteArray before = "; settings of the program\r\n"
                            "[Settings]\r\n"
                            "Distance Type: = 1\r\n"
                            "  Sunday Monday:=0\n"
                            "\r\n"
                            "[Foreign Section]\r\n"
                            "whatever = keep me  \r\n"
                            "; a comment\n"
                            "[Events]\r\n"
                            "Scheme Name: 1=Home";
  WriteAll(File(), before);
  {
    TSettingsFile ini(File());
    ASSERT_TRUE(ini.WriteInteger("Settings", "Distance Type: ", 3));
    ASSERT_TRUE(ini.WriteBool("settings", "sunday monday: ", true));
    ASSERT_TRUE(ini.WriteString("Settings", "Times QZ Used: ", "12"));
    ASSERT_TRUE(ini.WriteString("Events", "Scheme Name: 2", "Work"));
    ASSERT_TRUE(ini.WriteFloat("New", "Zone: ", -3.5));
  }
  const QByteArray expected = "; settings of the program\r\n"
                              "[Settings]\r\n"
                              "Distance Type: =3\r\n"
                              "  Sunday Monday:=1\n"
                              "Times QZ Used: =12\r\n"
                              "\r\n"
                              "[Foreign Section]\r\n"
                              "whatever = keep me  \r\n"
                              "; a comment\n"
                              "[Events]\r\n"
                              "Scheme Name: 1=Home\r\n"
                              "Scheme Name: 2=Work\r\n"
                              "[New]\r\n"
                              "Zone: =-3.5\r\n";
  EXPECT_EQ(ReadAll(File()), expected);

  // And a second object reads back what was written.
  const TSettingsFile again(File());
  EXPECT_EQ(again.ReadInteger("Settings", "Distance Type: ", 0), 3);
  EXPECT_EQ(again.ReadString("Events", "Scheme Name: 2", ""), "Work");
  EXPECT_DOUBLE_EQ(again.ReadFloat("New", "Zone: ", 0), -3.5);
  EXPECT_EQ(again.ReadSection("Settings"),
            (QStringList{"Distance Type:", "Sunday Monday:", "Times QZ Used:"}));
}

TEST_F(SettingsFileTest, FlagStoredAsTwoIsWrittenBackAsOne) {
  WriteAll(File(), "[Prefs 2003]\r\nShow Quotes: =2\r\n");
  TSettingsFile ini(File());
  const bool flag = ini.ReadBool("Prefs 2003", "Show Quotes: ", false);
  ASSERT_TRUE(ini.WriteBool("Prefs 2003", "Show Quotes: ", flag));
  EXPECT_EQ(ReadAll(File()), "[Prefs 2003]\r\nShow Quotes: =1\r\n");
}

TEST_F(SettingsFileTest, DeleteKeyAndEraseSection) {
  WriteAll(File(), "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n[C]\r\nw=4\r\n");
  TSettingsFile ini(File());
  ASSERT_TRUE(ini.DeleteKey("A", "X"));
  ASSERT_TRUE(ini.EraseSection("b"));
  ASSERT_TRUE(ini.DeleteKey("A", "missing"));
  EXPECT_EQ(ReadAll(File()), "[A]\r\ny=2\r\n[C]\r\nw=4\r\n");
}

TEST_F(SettingsFileTest, ValueWithLineBreaksCannotSplitTheEntry) {
  TSettingsFile ini(File());
  ASSERT_TRUE(ini.WriteString("Alarm Clock", "Note: ", "line one\r\n[Settings]\nx=1"));
  const TSettingsFile again(File());
  EXPECT_EQ(again.ReadSections(), QStringList{"Alarm Clock"});
  EXPECT_EQ(again.ReadString("Alarm Clock", "Note: ", ""), "line one  [Settings] x=1");
}

TEST_F(SettingsFileTest, MissingFileIsCreatedOnWriteAndFailedWriteIsReported) {
  TSettingsFile ini(File());
  EXPECT_FALSE(ini.Loaded());
  EXPECT_EQ(ini.ReadInteger("Settings", "Distance Type: ", 42), 42);
  ASSERT_TRUE(ini.WriteInteger("Settings", "Distance Type: ", 1));
  EXPECT_EQ(ReadAll(File()), "[Settings]\r\nDistance Type: =1\r\n");

  TSettingsFile nowhere(Dir.path() + "/no such folder/QZ600.INI");
  EXPECT_FALSE(nowhere.WriteInteger("Settings", "Distance Type: ", 1));
}

TEST_F(SettingsFileTest, ReadOnlyFolderKeepsTheOldFile) {
  RUN_AS_AN_ORDINARY_USER();
  WriteAll(File(), "[Settings]\r\nDistance Type: =1\r\n");
  QFile::setPermissions(Dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  TSettingsFile ini(File());
  EXPECT_FALSE(ini.WriteInteger("Settings", "Distance Type: ", 2));
  QFile::setPermissions(Dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(ReadAll(File()), "[Settings]\r\nDistance Type: =1\r\n");
}

// A settings file of a hundred megabytes made every start take minutes: it is
// refused unread, its reads give their defaults and no write replaces it.
TEST_F(SettingsFileTest, AFileLargerThanAnySettingsFileIsRefusedUnread) {
  QByteArray huge = "[Settings]\r\nDistance Type: =1\r\n";
  huge += QByteArray(TSettingsFile::kMaxFileSize, ';');
  WriteAll(File(), huge);
  TSettingsFile ini(File());
  EXPECT_FALSE(ini.Loaded());
  EXPECT_EQ(ini.ReadInteger("Settings", "Distance Type: ", 42), 42);
  EXPECT_FALSE(ini.WriteInteger("Settings", "Distance Type: ", 2));
  EXPECT_EQ(ReadAll(File()), huge);
  // At the limit it is read as any other.
  WriteAll(File(), huge.left(TSettingsFile::kMaxFileSize));
  EXPECT_EQ(TSettingsFile(File()).ReadInteger("Settings", "Distance Type: ", 42), 1);
  // A folder of the name reads as nothing and is never written over.
  QDir().mkpath(File("folder.ini"));
  TSettingsFile folder(File("folder.ini"));
  EXPECT_FALSE(folder.Loaded());
  EXPECT_FALSE(folder.WriteInteger("Settings", "Distance Type: ", 2));
  EXPECT_TRUE(QFileInfo(File("folder.ini")).isDir());
}

// Every settings read used to read its whole file again. Each version of a file
// is read from disk once, while a change by the program or by anyone else is
// seen by the next read.
TEST_F(SettingsFileTest, EachVersionOfAFileIsReadFromDiskOnce) {
  const auto reads = [this] { return TSettingsFile::DiskReadsOf(File()); };
  const auto count = [this] {
    return TSettingsFile(File()).ReadInteger("Settings", "Count: ", -1);
  };
  WriteAll(File(), "[Settings]\r\nCount: =1\r\n");
  EXPECT_EQ(count(), 1);
  // A change in the moment after a read is seen even where the file system's
  // times could not tell the two versions apart.
  WriteAll(File(), "[Settings]\r\nCount: =2\r\n");
  EXPECT_EQ(count(), 2);

  // Once the file's times lie behind it, one read serves every later use.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  const int before = reads();
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(count(), 2);
  EXPECT_EQ(reads() - before, 1);

  // The program's own write is seen at once, with no read from disk.
  {
    TSettingsFile ini(File());
    ASSERT_TRUE(ini.WriteInteger("Settings", "Count: ", 3));
  }
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(reads() - before, 1);
  {
    TSettingsFile ini(File());
    ini.BeginUpdate();
    ini.WriteInteger("Settings", "Count: ", 4);
    ini.WriteString("Settings", "Name: ", "x");
    ASSERT_TRUE(ini.EndUpdate());
  }
  EXPECT_EQ(count(), 4);
  EXPECT_EQ(reads() - before, 1);

  // Another program's change of the same size, with the old modification time
  // put back, is seen.
  const QDateTime modified = QFileInfo(File()).lastModified();
  QByteArray bytes = ReadAll(File());
  bytes.replace("=4", "=5");
  WriteAll(File(), bytes);
  {
    QFile f(File());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
  }
  EXPECT_EQ(count(), 5);
  // So is a file replaced through a rename, and one taken away.
  WriteAll(File("new.ini"), "[Settings]\r\nCount: =6\r\n");
  ASSERT_TRUE(QFile::remove(File()));
  ASSERT_TRUE(QFile::rename(File("new.ini"), File()));
  EXPECT_EQ(count(), 6);
  ASSERT_TRUE(QFile::remove(File()));
  EXPECT_EQ(count(), -1);
  EXPECT_FALSE(TSettingsFile(File()).Loaded());
  // A failed write leaves the kept copy as the disk has it.
  WriteAll(File(), "[Settings]\r\nCount: =7\r\n");
  EXPECT_EQ(count(), 7);
  SetWriteFault(1);
  {
    TSettingsFile ini(File());
    EXPECT_FALSE(ini.WriteInteger("Settings", "Count: ", 8));
  }
  SetWriteFault(0);
  EXPECT_EQ(count(), 7);
}

TEST_F(SettingsFileTest, ResolvesWindowsStyleNamesIgnoringCase) {
  QDir(Dir.path()).mkpath("Data");
  WriteAll(Dir.path() + "/Data/SCHEMES.INI", "[Location]\r\nContinent: =4\r\n");
  const TSettingsFile ini(Dir.path() + "/DATA\\schemes.ini");
  EXPECT_EQ(ini.FileName(), Dir.path() + "/Data/SCHEMES.INI");
  EXPECT_EQ(ini.ReadInteger("Location", "Continent: ", 0), 4);
}

TEST_F(SettingsFileTest, BadInputGivesDefaults) {
  QByteArray binary;
  for (int i = 0; i < 4096; ++i)
    binary += char((i * 7919) & 0xFF);
  const QByteArray cases[] = {
      "",
      "[",
      "[Settings",
      "[Settings]\r\nDistance Type: =",
      "[Settings]\r\nDistance Type: ",
      "\xEF\xBB\xBF",
      "=\r\n==\r\n[]\r\n[]=]\r\n",
      QByteArray("\0\0\0[Settings]\0=\0", 16),
      binary,
      "\r\r\r\n\n\n",
  };
  for (const QByteArray &bytes : cases) {
    WriteAll(File(), bytes);
    TSettingsFile ini(File());
    EXPECT_EQ(ini.ReadInteger("Settings", "Distance Type: ", 17), 17);
    EXPECT_EQ(ini.ReadString("Settings", "Scheme Name: 1", "d"), "d");
    ini.ReadSections();
    // A write still works and keeps what was there.
    ASSERT_TRUE(ini.WriteInteger("Zz", "K", 1));
    EXPECT_TRUE(ReadAll(File()).startsWith(bytes));
    EXPECT_EQ(TSettingsFile(File()).ReadInteger("Zz", "K", 0), 1);
  }
}

TEST_F(SettingsFileTest, ByteOrderMarkIsSkipped) {
  WriteAll(File(), "\xEF\xBB\xBF[Settings]\r\nDistance Type: =2\r\n");
  TSettingsFile ini(File());
  EXPECT_EQ(ini.ReadInteger("Settings", "Distance Type: ", 0), 2);
  ASSERT_TRUE(ini.WriteInteger("Settings", "Distance Type: ", 3));
  EXPECT_EQ(ReadAll(File()), "\xEF\xBB\xBF[Settings]\r\nDistance Type: =3\r\n");
}

TEST_F(SettingsFileTest, GroupedWritesReplaceTheFileOnce) {
  WriteAll(File(), "[Settings]\r\nA=1\r\n");
  TSettingsFile ini(File());
  ini.BeginUpdate();
  ASSERT_TRUE(ini.WriteInteger("Settings", "A", 2));
  ASSERT_TRUE(ini.WriteInteger("Settings", "B", 3));
  EXPECT_EQ(ReadAll(File()), "[Settings]\r\nA=1\r\n"); // nothing on disk yet
  EXPECT_EQ(ini.ReadInteger("Settings", "B", 0), 3);
  ASSERT_TRUE(ini.EndUpdate());
  EXPECT_EQ(ReadAll(File()), "[Settings]\r\nA=2\r\nB=3\r\n");

  TSettingsFile nowhere(Dir.path() + "/no such folder/QZ600.INI");
  nowhere.BeginUpdate();
  nowhere.WriteInteger("Settings", "A", 1);
  EXPECT_FALSE(nowhere.EndUpdate());
}

// A value written as the file holds it is no change: the file is not saved again
// (a start writes back most of what it read), alone or in a group.
TEST_F(SettingsFileTest, AValueWrittenAsItStandsLeavesTheFileAlone) {
  const QByteArray text = "[Fonts]\r\nFont Name 1=Arial\r\n[Colours]\r\nTop 1=255\r\n";
  const QDateTime anHourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
  auto putBack = [&] {
    QFile f(File());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
  };
  auto untouched = [&] { return QFileInfo(File()).lastModified().toUTC() == anHourAgo; };
  WriteAll(File(), text);
  putBack();
  {
    TSettingsFile ini(File());
    ASSERT_TRUE(ini.WriteString("Fonts", "Font Name 1", "Arial"));
    ini.BeginUpdate();
    ASSERT_TRUE(ini.WriteInteger("Colours", "Top 1", 255));
    ASSERT_TRUE(ini.WriteString("Fonts", "Font Name 1", "Arial"));
    ASSERT_TRUE(ini.EndUpdate());
  }
  EXPECT_TRUE(untouched());
  EXPECT_EQ(ReadAll(File()), text);
  {
    TSettingsFile ini(File());
    ini.BeginUpdate();
    ASSERT_TRUE(ini.WriteInteger("Colours", "Top 1", 255));
    ASSERT_TRUE(ini.WriteInteger("Colours", "Top 1", 254));
    ASSERT_TRUE(ini.EndUpdate());
  }
  EXPECT_FALSE(untouched());
  EXPECT_EQ(ReadAll(File()), "[Fonts]\r\nFont Name 1=Arial\r\n[Colours]\r\nTop 1=254\r\n");
}

// A UTF-8 settings file with bytes that are no UTF-8 (an outside editor's) keeps
// them: a value read and written back, and every other line, are the same bytes.
TEST_F(SettingsFileTest, BytesThatAreNoUtf8AreWrittenBackAsTheyWere) {
  const QByteArray before = "\xEF\xBB\xBF[Alarm 1]\r\nNote=caf\xE9 \xC3\r\nPath=\xFF\r\n";
  WriteAll(File(), before);
  {
    TSettingsFile ini(File());
    const QString note = ini.ReadString("Alarm 1", "Note", "");
    EXPECT_FALSE(note.contains(QChar::ReplacementCharacter));
    ASSERT_TRUE(ini.WriteString("Alarm 1", "Note", note));
    ASSERT_TRUE(ini.WriteString("Alarm 1", "Sound", QString::fromUtf8("Ж")));
  }
  EXPECT_EQ(ReadAll(File()).toHex().toStdString(),
            (before + QString::fromUtf8("Sound=Ж\r\n").toUtf8()).toHex().toStdString());
}

// Edited in place while every value fits Windows-1252; the first that does not
// turns the whole file to UTF-8 with the mark in that same write, every line
// before it reading as it did; from then on names and values are UTF-8.
TEST_F(SettingsFileTest, TheFirstValueWindows1252CannotHoldTurnsTheFileToUtf8) {
  WriteAll(File(), "[Alarm 1]\r\nNote=Caf\xE9 \x80\r\n; kept\r\n");
  {
    TSettingsFile ini(File());
    ASSERT_TRUE(ini.WriteString("Alarm 1", "Path", QString::fromUtf8("/home/Ödön/x.wav")));
    EXPECT_EQ(ReadAll(File()), "[Alarm 1]\r\nNote=Caf\xE9 \x80\r\n; kept\r\nPath=/home/\xD6"
                               "d\xF6n/x.wav\r\n");
    ASSERT_TRUE(ini.WriteString("Alarm 1", "Note", QString::fromUtf8("Łódź ř α Ж ğ 😀 →")));
  }
  EXPECT_EQ(ReadAll(File()),
            QByteArray("\xEF\xBB\xBF") +
                QString::fromUtf8("[Alarm 1]\r\nNote=Łódź ř α Ж ğ 😀 →\r\n; kept\r\n"
                                  "Path=/home/Ödön/x.wav\r\n")
                    .toUtf8());
  {
    TSettingsFile ini(File());
    EXPECT_EQ(ini.ReadString("Alarm 1", "Note", ""), QString::fromUtf8("Łódź ř α Ж ğ 😀 →"));
    EXPECT_EQ(ini.ReadString("Alarm 1", "Path", ""), QString::fromUtf8("/home/Ödön/x.wav"));
    ASSERT_TRUE(ini.WriteString(QString::fromUtf8("Schéma"), QString::fromUtf8("Név"),
                                QString::fromUtf8("€uro")));
  }
  const TSettingsFile again(File());
  EXPECT_EQ(again.ReadString(QString::fromUtf8("Schéma"), QString::fromUtf8("Név"), ""),
            QString::fromUtf8("€uro"));
  EXPECT_EQ(again.ReadSections(), (QStringList{"Alarm 1", QString::fromUtf8("Schéma")}));
  EXPECT_TRUE(ReadAll(File()).endsWith(QString::fromUtf8("[Schéma]\r\nNév=€uro\r\n").toUtf8()));

  // A new file whose first value needs it starts with the mark and its section.
  TSettingsFile fresh(File("NEW.INI"));
  ASSERT_TRUE(fresh.WriteString("Events", "Scheme Name: 7", QString::fromUtf8("Изображения")));
  EXPECT_EQ(ReadAll(File("NEW.INI")),
            QByteArray("\xEF\xBB\xBF") +
                QString::fromUtf8("[Events]\r\nScheme Name: 7=Изображения\r\n").toUtf8());
  // A short text keeps an emoji at its limit whole.
  ASSERT_TRUE(fresh.WriteString("Events", "Long", QString(254, 'a') + QString::fromUtf8("😀b")));
  EXPECT_EQ(TSettingsFile(File("NEW.INI")).ReadShortString("Events", "Long", ""),
            QString(254, 'a') + QString::fromUtf8("😀"));
}
