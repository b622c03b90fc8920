// The main window on the per-user copy of the program folder: settings saved on
// one start are there on the next, whatever a rebuild does to the shipped folder,
// and a file lost from the copy comes back from the shipped original.
#include "app/OptionsPage.h"
#include "calendar/OnThisDayFiles.h"
#include "creation/CreationFixture.h"

#include "app/AppError.h"
#include "app/Logs.h"
#include "platform/BulkWriter.h"
#include "platform/UserCopy.h"
#include "support/OptionsPageControls.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDirIterator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>

using namespace OptionsControls;

namespace {

// What the build's staging step does to every shipped file: a new time.
void RestageEveryFile(const QString &folder, int secondsLater) {
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (f.open(QIODevice::ReadWrite))
      f.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater),
                    QFileDevice::FileModificationTime);
  }
}

bool IsFirstRunBox(const TMessage &m) {
  return m.Text.contains("successfully installed!");
}

// Starts on the default program folder: no "Path", a whole shipped folder of the
// test's own, the per-user copy in the test's data folder.
class PerUserCopy : public CreationTest {
protected:
  void SetUp() override {
    CreationTest::SetUp();
    ASSERT_TRUE(Folder.ShipData());
    TKeyStore(TRegRoot::LocalMachine).DeleteValue("Software\\Veltrano", "Path");
  }
  QString Copy() const { return Folder.DataHome() + "/Veltrano/"; }
  QString Shipped(const QString &relative) const { return Folder.ShippedPath() + relative; }
};

} // namespace

TEST_F(PerUserCopy, SettingsSurviveARebuildAndTheFirstStartRunsOnce) {
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(Form->ProgramFolder.toStdString(), Copy().toStdString());
  EXPECT_EQ(Form->StartCount, 1);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(IsFirstRunBox(Dialogs.Shown[0]));
  EXPECT_EQ(TKeyStore(TRegRoot::LocalMachine).ReadString("Software\\Veltrano", "Path"),
            ProgramPathValue(Copy()));
  EXPECT_TRUE(QFileInfo(ResolvePath(Copy() + "BACKUPS\\INI\\QZ600.INI")).isFile());
  EXPECT_TRUE(QFile::exists(Copy() + kUserCopyManifest));

  // The user saves a setting through the Options page.
  const bool hour24 = !Form->Settings().Use24HourClock();
  Hour24CheckBox(*Form)->setChecked(hour24);
  Form->Options().BitBtnApplyClick();
  const QByteArray savedSettings = ReadAll(Copy() + "QZ600.INI");
  Form.reset();

  // A rebuild stages the shipped folder again; this one also ships a new file,
  // a new version of the settings file the user saved and of a file the user
  // never touched; and a required file is lost from the copy.
  RestageEveryFile(Folder.ShippedPath(), 120);
  ASSERT_TRUE(WriteAll(Shipped("Sounds/NEWCHIME.WAV"), ReadAll(Shipped("Sounds/CHIME.WAV"))));
  ASSERT_TRUE(
      WriteAll(Shipped("QZ600.INI"), ReadAll(Shipped("QZ600.INI")) + "[Shipped Later]\r\n"));
  ASSERT_TRUE(WriteAll(Shipped("TIMESERVER.TXT"), "time.example.org\r\n"));
  ASSERT_TRUE(QFile::remove(ResolvePath(Copy() + "Data\\TimeZones.TXT")));

  Dialogs.Shown.clear();
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(Form->StartCount, 2);
  EXPECT_EQ(Form->Settings().Use24HourClock(), hour24);
  for (const TMessage &m : Dialogs.Shown)
    EXPECT_FALSE(IsFirstRunBox(m)) << m.Text.toStdString();
  EXPECT_EQ(ReadAll(Copy() + "Sounds/NEWCHIME.WAV"), ReadAll(Shipped("Sounds/CHIME.WAV")));
  EXPECT_EQ(ReadAll(Copy() + "TIMESERVER.TXT"), "time.example.org\r\n");
  EXPECT_FALSE(ReadAll(Copy() + "QZ600.INI").contains("[Shipped Later]"));
  EXPECT_EQ(TSettingsFile(Copy() + "QZ600.INI").ReadInteger("Settings", "Times QZ Used: ", -1), 2);
  EXPECT_FALSE(savedSettings.isEmpty());
  EXPECT_EQ(ReadAll(Copy() + "Data/TimeZones.TXT"), ReadAll(Shipped("Data/TimeZones.TXT")));
}

// Deleting QZ600.INI from the copy made the next start a first start: the copy
// took the shipped file back with its count of 0, and the first start's split
// wrote every On This Day day file over the user's own.
TEST_F(PerUserCopy, ADeletedSettingsFileComesBackWithoutAFirstStart) {
  ASSERT_EQ(Create(), -1);
  Form.reset();
  const QString dayFile = ResolvePath(Copy() + OnThisDayRelativeBase(2, 3, 2024) + ".TXT");
  ASSERT_TRUE(WriteAll(dayFile, "1965 - MY OWN NOTE\r\n"));
  ASSERT_TRUE(QFile::remove(Copy() + "QZ600.INI"));
  Dialogs.Shown.clear();
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(ReadAll(dayFile), "1965 - MY OWN NOTE\r\n");
  EXPECT_EQ(Form->StartCount, 3);
  int told = 0;
  for (const TMessage &m : Dialogs.Shown) {
    EXPECT_FALSE(IsFirstRunBox(m)) << m.Text.toStdString();
    told += m.Text.contains(QDir::toNativeSeparators(Copy() + "QZ600.INI")) &&
            m.Text.contains("was missing");
  }
  EXPECT_EQ(told, 1);
}

// The folder lost its manifest too (copied without its hidden files) before
// QZ600.INI was deleted to reset the settings. The start took the per-user copy
// for a first start (the installation box, the count at 1, the shipped day files
// split over the user's), and refused a "Path" folder as no program folder,
// moving the program to a fresh copy where the user's files seemed gone.
class LostManifestAndSettings : public CreationTest, public ::testing::WithParamInterface<bool> {
protected:
  void SetUp() override {
    CreationTest::SetUp();
    ASSERT_TRUE(Folder.ShipData());
    if (PerUser())
      TKeyStore(TRegRoot::LocalMachine).DeleteValue("Software\\Veltrano", "Path");
  }
  bool PerUser() const { return GetParam(); }
  QString Program() const { return PerUser() ? Folder.DataHome() + "/Veltrano/" : Folder.Path(); }
};

TEST_P(LostManifestAndSettings, IsASettingsResetThatKeepsTheUsersFiles) {
  ASSERT_EQ(Create(), -1);
  ASSERT_EQ(Form->ProgramFolder.toStdString(), Program().toStdString());
  Form.reset();
  const QString day = OnThisDayRelativeBase(2, 3, 2024) + ".TXT";
  const QString dayFile = ResolvePath(Program() + day);
  ASSERT_TRUE(WriteAll(dayFile, "1965 - MY OWN NOTE\r\n"));
  ASSERT_TRUE(QFile::remove(Program() + kUserCopyManifest));
  ASSERT_TRUE(QFile::remove(Program() + "QZ600.INI"));
  Dialogs.Shown.clear();

  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(Form->ProgramFolder.toStdString(), Program().toStdString());
  EXPECT_EQ(ReadAll(dayFile), "1965 - MY OWN NOTE\r\n");
  EXPECT_EQ(Form->StartCount, 3);
  EXPECT_EQ(ShownWith(Dialogs, "successfully installed!"), 0);
  EXPECT_EQ(ShownWith(Dialogs, "is not a Veltrano folder"), 0);
  EXPECT_EQ(ShownWith(Dialogs, QDir::toNativeSeparators(Program() + "QZ600.INI") + " was missing"),
            1);
  Form.reset();

  // The manifest made again counts the day file as the user's: a newer shipped
  // one does not go over it.
  const QString shipped = ResolvePath(Folder.ShippedPath() + day);
  ASSERT_TRUE(WriteAll(shipped, "1965 - SHIPPED LATER\r\n"));
  RestageEveryFile(Folder.ShippedPath(), 120);
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(ReadAll(dayFile), "1965 - MY OWN NOTE\r\n");
  EXPECT_EQ(Form->StartCount, 4);
}

INSTANTIATE_TEST_SUITE_P(Folders, LostManifestAndSettings, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                           return std::string(info.param ? "PerUserCopy" : "PathFolder");
                         });

// A per-user folder that is no program folder (only the user's On This Day texts,
// kept from another machine; or one whose "Data", QZ600.INI and manifest were
// deleted) starts as a first start. That start split the shipped texts over every
// user day file and took the user's settings and data files as the factory
// backup. The user's day files stay byte for byte, one cut short by a split that
// was ended is completed, and the factory backup holds the shipped files.
class FirstStartOverUserFiles : public CreationTest, public ::testing::WithParamInterface<bool> {
protected:
  void SetUp() override {
    CreationTest::SetUp();
    ASSERT_TRUE(Folder.ShipData());
    TKeyStore(TRegRoot::LocalMachine).DeleteValue("Software\\Veltrano", "Path");
  }
  bool DataDeleted() const { return GetParam(); }
  QString Copy() const { return Folder.DataHome() + "/Veltrano/"; }
};

TEST_P(FirstStartOverUserFiles, KeepsTheUsersDayFilesAndBacksUpTheShippedFiles) {
  if (DataDeleted()) {
    ASSERT_EQ(Create(), -1);
    Form.reset();
    ASSERT_TRUE(QDir(ResolvePath(Copy() + "Data")).removeRecursively());
    ASSERT_TRUE(QFile::remove(Copy() + "QZ600.INI"));
    ASSERT_TRUE(QFile::remove(Copy() + kUserCopyManifest));
    // The user's own settings, which no factory restore may bring back.
    TSettingsFile own(Copy() + "QZ2002.INI");
    ASSERT_TRUE(own.WriteString("Horoscope", "Starsign: ", "7"));
  }
  const auto day = [](int n) { return OnThisDayRelativeBaseOfNumber(n) + ".TXT"; };
  const auto shippedDay = [&](int n) {
    return ReadAll(ResolvePath(Folder.ShippedPath() + day(n)));
  };
  // The user's texts, and one day file cut short.
  std::map<int, QByteArray> own = {{1, "1965 - MY OWN NOTE\r\n"},
                                   {61, shippedDay(61) + "2024 - ADDED BY ME\r\n"},
                                   {366, QByteArray("\xe9t\xe9 \x80\r\n")}};
  const QByteArray whole = shippedDay(200);
  ASSERT_GT(whole.size(), 10);
  for (const auto &[n, bytes] : own)
    ASSERT_TRUE(WriteAll(ResolvePath(Copy() + day(n)), bytes));
  ASSERT_TRUE(WriteAll(ResolvePath(Copy() + day(200)), whole.left(whole.size() / 2)));
  if (!DataDeleted()) {
    ASSERT_EQ(QDir(Copy()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"On This Day"});
  }
  Dialogs.Shown.clear();

  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(Form->ProgramFolder.toStdString(), Copy().toStdString());
  for (const auto &[n, bytes] : own)
    EXPECT_EQ(ReadAll(ResolvePath(Copy() + day(n))), bytes) << n;
  EXPECT_EQ(ReadAll(ResolvePath(Copy() + day(200))), whole);
  EXPECT_EQ(ReadAll(ResolvePath(Copy() + day(2))), shippedDay(2));
  EXPECT_TRUE(TBulkWriter::Complete(OnThisDaySplitMarker(Copy())));
  for (const char *file : {"QZ2002.INI", "QZ2004.INI"})
    EXPECT_EQ(ReadAll(ResolvePath(Copy() + "Backups/INI/" + file)),
              ReadAll(Folder.ShippedPath() + file))
        << file;
  for (const char *file : {"Data/SCHEMES.INI", "Data/CONTACTS.TXT"})
    EXPECT_EQ(ReadAll(ResolvePath(Copy() + "Backups/" + file)),
              ReadAll(Folder.ShippedPath() + file))
        << file;
  if (DataDeleted()) {
    EXPECT_EQ(TSettingsFile(Copy() + "QZ2002.INI").ReadInteger("Horoscope", "Starsign: ", -1), 7);
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, FirstStartOverUserFiles, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                           return std::string(info.param ? "DataDeleted" : "OnlyOnThisDay");
                         });

// A first start killed while it made the copy left its folder in the user's
// data folder for good.
TEST_F(PerUserCopy, WhatAKilledFirstStartLeftIsGoneAfterTheNextStart) {
  const QString leftover = Folder.DataHome() + "/.Veltrano-new-Xy12Zw";
  ASSERT_TRUE(WriteAll(leftover + "/QZ600.INI", ReadAll(Shipped("QZ600.INI"))));
  ASSERT_TRUE(WriteAll(leftover + "/Data/TimeZones.TXT", "half"));
  // Older than this start, as a killed start's folder is.
  const qint64 then = QDateTime::currentDateTime().addSecs(-600).toSecsSinceEpoch();
  const struct timespec times[2] = {{then, 0}, {then, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(leftover).constData(), times, 0), 0);
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(Form->StartCount, 1);
  EXPECT_FALSE(QFileInfo::exists(leftover));
  EXPECT_TRUE(QDir(Folder.DataHome())
                  .entryList({".Veltrano-new*"}, QDir::AllEntries | QDir::Hidden)
                  .isEmpty());
}

TEST_F(PerUserCopy, AFileThatCannotBeWrittenIsNamedAndTheStartGoesOn) {
  ASSERT_EQ(Create(), -1);
  Form.reset();
  // The copy lost its factory backups, and a file stands in the folder's place:
  // nothing can be written there.
  ASSERT_TRUE(QDir(ResolvePath(Copy() + "Backups")).removeRecursively());
  ASSERT_TRUE(WriteAll(Copy() + "Backups", "not a folder"));
  Dialogs.Shown.clear();
  EXPECT_EQ(Create(), -1);
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  const QString warning = Dialogs.Shown[0].Text;
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Warning);
  EXPECT_TRUE(warning.contains(Copy() + "Backups/INI/QZ600.INI") || warning.contains("more"))
      << warning.toStdString();
  EXPECT_TRUE(warning.contains("goes on with the files it has"));
  EXPECT_EQ(Form->StartCount, 2);
}

// A first start on a full disk ends with a message that says so, not with the
// installation blamed for a missing file. On a small tmpfs in the user's data
// folder, filled to the last byte (mounting one needs root, as CI has).
TEST_F(PerUserCopy, AFullDiskAtTheFirstStartIsNamedInPlainWords) {
  const QByteArray where = QFile::encodeName(Folder.DataHome());
  ASSERT_TRUE(QDir().mkpath(Folder.DataHome()));
  if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=2m,mode=0700") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here (needs root): " << std::strerror(errno);
  struct TUnmount {
    QByteArray Where;
    ~TUnmount() { ::umount2(Where.constData(), MNT_DETACH); }
  } unmount{where};
  {
    QFile filler(Folder.DataHome() + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(64 * 1024, 'f'), byte(1, 'f');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write(byte) == 1) {
    }
  }
  EXPECT_EQ(Create(), 1);
  ASSERT_FALSE(Dialogs.Shown.isEmpty());
  const QString last = Dialogs.Shown.last().Text;
  EXPECT_EQ(Dialogs.Shown.last().Kind, TMsgKind::Error);
  EXPECT_TRUE(last.contains("The disk is full")) << last.toStdString();
  EXPECT_FALSE(last.contains("install", Qt::CaseInsensitive)) << last.toStdString();
}

// The program folder named by "Path" (a moved folder, as the tests' own) is kept
// complete from the shipped original too; only a file missing from both ends
// the start, with the missing-file report.
struct RequiredCase {
  const char *File;
};

class RequiredFileOfBoth : public CreationTest,
                           public ::testing::WithParamInterface<RequiredCase> {};

TEST_P(RequiredFileOfBoth, ComesBackFromTheOriginalAndEndsTheStartOnlyWhenGoneFromBoth) {
  ASSERT_TRUE(Folder.ShipData());
  const QString relative = QString::fromLatin1(GetParam().File);
  Remove(relative);
  ASSERT_EQ(Create(), -1);
  EXPECT_TRUE(QFile::exists(Real(relative)));
  Form.reset();

  Remove(relative);
  ASSERT_TRUE(QFile::remove(ResolvePath(Folder.ShippedPath() + relative)));
  Dialogs.Shown.clear();
  EXPECT_EQ(Create(), 1);
  // Named as it lies on this system.
  const QString name = ResolvePath(Folder.Path() + relative);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text, MissingFileMessage(name));
  EXPECT_TRUE(ErrorLog().endsWith(MissingFileLogLine(Clock.Now(), name) + "\r\n"))
      << ErrorLog().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Some, RequiredFileOfBoth,
                         ::testing::Values(RequiredCase{"Data\\TGWorld_Green.lyr"},
                                           RequiredCase{"QZ2006.INI"},
                                           RequiredCase{"Backgrounds\\MOON1.BMP"},
                                           RequiredCase{"Data\\Scheme601.TXT"}),
                         [](const ::testing::TestParamInfo<RequiredCase> &info) {
                           QString name = QString::fromLatin1(info.param.File);
                           name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                           return name.toStdString();
                         });
