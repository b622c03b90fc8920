// Damaged files of the program folder: a start goes on past every one of them,
// tells the user once, and loses none of the user's other files.
#include "creation/CreationFixture.h"

#include "app/Logs.h"
#include "calendar/OnThisDayFiles.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "globe/objects/Layers.h"
#include "organiser/Contacts.h"
#include "platform/UserCopy.h"
#include "printing/ReportTable.h"
#include "printing/ReportsPage.h"
#include "support/AsOrdinaryUser.h"
#include "support/PageControls.h"
#include "support/TestFiles.h"

#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>

#include <unistd.h>

// A settings file that cannot be read gave a start count of 0: the first
// start's tasks ran again and split the On This Day texts over the user's own.
TEST_F(CreationTest, ADamagedMainSettingsFileIsSetAsideAndNeverTakenForAFirstStart) {
  struct TCase {
    const char *Name;
    QByteArray Bytes; // the damaged file's content; null for a folder
  };
  const QByteArray settings = ReadAll(Real("QZ600.INI"));
  QByteArray huge;
  while (huge.size() <= TSettingsFile::kMaxFileSize)
    huge += settings;
  static const char garbled[] = "\x01\x7F\xFE garbage \xFF\x00 no settings";
  const TCase cases[] = {
      {"empty", QByteArray("")},
      {"garbled", QByteArray(garbled, sizeof garbled - 1)},
      {"cut before its start count", settings.left(settings.indexOf("Times QZ Used"))},
      {"absurdly large", huge},
      {"a folder", QByteArray()},
  };
  const QString dayFile = Real(OnThisDayRelativeBaseOfNumber(61) + ".TXT");
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    Dialogs.Shown.clear();
    ASSERT_TRUE(WriteAll(dayFile, "MY OWN NOTE\r\n"));
    const QString file = Real("QZ600.INI");
    QFile::remove(file + ".corrupt");
    QDir(file + ".corrupt").removeRecursively();
    QFile::remove(file);
    if (c.Bytes.isNull())
      ASSERT_TRUE(QDir().mkpath(file + "/inside"));
    else
      ASSERT_TRUE(WriteAll(file, c.Bytes));
    ASSERT_EQ(Create(), -1);
    EXPECT_EQ(ReadAll(dayFile), "MY OWN NOTE\r\n") << "the user's On This Day text is kept";
    EXPECT_FALSE(TKeyStore(TRegRoot::LocalMachine).ReadString("Software\\Veltrano", "Product"))
        << "no first-start tasks";
    EXPECT_EQ(Form->StartCount, 3);
    // The damaged file is kept aside whole, the shipped one is in its place.
    if (c.Bytes.isNull())
      EXPECT_TRUE(QFileInfo(file + ".corrupt/inside").isDir());
    else
      EXPECT_EQ(ReadAll(file + ".corrupt"), c.Bytes);
    EXPECT_EQ(TSettingsFile(file).ReadInteger("Settings", "Times QZ Used: ", -1), 3);
    EXPECT_EQ(ShownWith(Dialogs, QDir::toNativeSeparators(file) + ".corrupt"), 1);
    EXPECT_TRUE(ErrorLog().contains("Damaged settings file: "));
    Form.reset();
  }
}

TEST_F(CreationTest, ASecondDamagedCopyIsKeptBesideTheFirst) {
  NotTheFirstStart();
  const QString file = Real("QZ600.INI");
  ASSERT_TRUE(WriteAll(file + ".corrupt", "the first damaged copy"));
  ASSERT_TRUE(WriteAll(file, "the second"));
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(ReadAll(file + ".corrupt"), "the first damaged copy");
  EXPECT_EQ(ReadAll(file + ".corrupt2"), "the second");
}

TEST_F(CreationTest, AnUnreadableMainSettingsFileIsSetAside) {
  RUN_AS_AN_ORDINARY_USER();
  const QString file = Real("QZ600.INI");
  ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::Permissions()));
  ASSERT_EQ(Create(), -1);
  EXPECT_FALSE(TKeyStore(TRegRoot::LocalMachine).ReadString("Software\\Veltrano", "Product"));
  EXPECT_TRUE(QFileInfo::exists(file + ".corrupt"));
  EXPECT_EQ(TSettingsFile(file).ReadInteger("Settings", "Times QZ Used: ", -1), 3);
}

TEST_F(CreationTest, AnAbsurdOtherSettingsFileIsSetAsideAndItsDefaultsUsed) {
  NotTheFirstStart();
  const QString file = Real("QZ2004.INI");
  const QByteArray shipped = ReadAll(file);
  QByteArray huge = "[Contrast]\r\nSundial Brightness: =77\r\n";
  huge += QByteArray(TSettingsFile::kMaxFileSize, ';');
  ASSERT_TRUE(WriteAll(file, huge));
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(ReadAll(file + ".corrupt"), huge);
  EXPECT_EQ(ShownWith(Dialogs, "QZ2004.INI"), 1);
  EXPECT_EQ(Form->StartCount, 10) << "only the main settings file carries the count";
}

// A picture that is there but does not decode ended the program through the
// application's handler (the report samples only when their report was
// chosen); it is shown empty, at its size, and logged.
TEST_F(CreationTest, PicturesThatDoNotDecodeAreShownEmptyAndTheProgramGoesOn) {
  NotTheFirstStart();
  const QString sample = SampleFile(*ReportByNumber(3));
  const char *damaged[] = {"Backgrounds\\00 - Anniversary.bmp", "Moons\\Leftmoon.bmp",
                           "Backgrounds\\Type-01.bmp", "Backgrounds\\Clouds.jpg"};
  for (const char *file : damaged)
    ASSERT_TRUE(WriteAll(Real(file), QByteArray(3000, '\x5A'))) << file;
  // A bitmap header that names its size and then nothing: the empty picture
  // takes that size.
  QByteArray header = ReadAll(Real(sample)).left(54);
  ASSERT_EQ(header.size(), 54);
  ASSERT_TRUE(WriteAll(Real(sample), header));
  const QSize sampleSize = QImageReader(Real(sample)).size();
  ASSERT_EQ(Create(), -1);
  EXPECT_FALSE(Form->ShuttingDown);
  EXPECT_FALSE(Form->CategoryPictures[0].isNull());
  for (const TReportRow &row : ReportTable())
    EXPECT_NO_THROW(Form->Reports().SelectReport(row)) << row.Caption;
  Form->Reports().SelectReport(*ReportByNumber(3));
  EXPECT_FALSE(Form->ShuttingDown);
  if (sampleSize.isValid()) {
    EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::ReportsPage, "PreviewImg")->pixmap().size(),
              sampleSize);
  }
  EXPECT_TRUE(ErrorLog().contains("Damaged picture: ")) << ErrorLog().toStdString();
  EXPECT_TRUE(ErrorLog().contains("Type-03.bmp") ||
              ErrorLog().contains(QFileInfo(Real(sample)).fileName()));
}

// Start-up files of 100 MB held the start up for a minute or more (today's On
// This Day text for three): each file past its size limit is kept aside whole,
// a fresh copy takes its place and the start says so.
TEST_F(CreationTest, AFileFarPastItsSizeIsSetAsideAndTheStartGoesOn) {
  NotTheFirstStart();
  struct TCase {
    const char *File;
    qint64 Limit;
  };
  const TCase cases[] = {
      {"Data\\TimeZones.TXT", 1 << 20},
      {"Data\\Memorised Locations.TXT", 4 << 20},
      // As large as the largest file the program writes, and no smaller.
      {"Data\\CONTACTS.TXT", kContactsFileMaxBytes},
      {"tglobe.env", 4 << 20},
      {"TIMESERVER.TXT", 1 << 20},
      {"On This Day\\061 - 091 March\\062MAR02.TXT", 1 << 20}, // today's
  };
  for (const TCase &c : cases) {
    const QString path = Real(c.File);
    QByteArray line = "1999 - a line of text that is repeated over and over\r\n";
    QByteArray huge;
    huge.reserve(c.Limit + line.size());
    while (huge.size() <= c.Limit)
      huge += line;
    ASSERT_TRUE(WriteAll(path, huge)) << c.File;
  }
  ASSERT_EQ(Create(), -1);
  EXPECT_FALSE(Form->ShuttingDown);
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.File);
    const QString path = Real(c.File);
    EXPECT_GT(QFileInfo(path + ".corrupt").size(), c.Limit) << "kept whole";
    EXPECT_LE(QFileInfo(path).size(), c.Limit);
    // The factory copy where there is one (the Data files), else an empty file.
    const QString backup = Real(QString("Backups\\") + c.File);
    if (QString(c.File).startsWith("Data\\"))
      EXPECT_EQ(ReadAll(path), ReadAll(backup));
    else
      EXPECT_EQ(ReadAll(path), QByteArray());
    EXPECT_EQ(ShownWith(Dialogs, QDir::toNativeSeparators(path) + " ("), 1);
  }
  EXPECT_TRUE(ErrorLog().contains("Oversized file: "));
}

// A "Path" naming a folder of other files had about six hundred files copied
// into it without a question.
TEST_F(CreationTest, APathNamingAFolderOfOtherFilesIsRefusedAndNothingCopiedThere) {
  ASSERT_TRUE(Folder.ShipData());
  QTemporaryDir other;
  ASSERT_TRUE(WriteAll(other.path() + "/someone else's.txt", "theirs"));
  TKeyStore(TRegRoot::LocalMachine)
      .WriteString("Software\\Veltrano", "Path", other.path() + "/veltrano");
  EXPECT_EQ(RefusedProgramPath(), other.path() + "/");
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(QDir(other.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"someone else's.txt"});
  EXPECT_EQ(Form->ProgramFolder.toStdString(), (Folder.DataHome() + "/Veltrano/").toStdString());
  EXPECT_EQ(ShownWith(Dialogs, QDir::toNativeSeparators(other.path() + "/")), 1);
}

// A folder holding a file named like one of the other settings files (and no
// QZ600.INI) was taken for a program folder, and some six hundred files were
// copied into it.
TEST_F(CreationTest, AFileThatOnlySharesANameWithOursMakesNoProgramFolder) {
  // The program's layout counts only with files of ours in both its folders.
  ASSERT_TRUE(Folder.ShipData());
  for (const char *alone : {"qz2003.ini", "QZ2002.INI", "Data/SCHEMES.INI", "data/schemes.ini",
                            "On This Day/061 - 091 March/062MAR02.TXT"}) {
    SCOPED_TRACE(alone);
    QTemporaryDir other;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(other.path() + "/" + alone).path()));
    ASSERT_TRUE(WriteAll(other.path() + "/" + alone, "[Settings]\r\n"));
    TKeyStore(TRegRoot::LocalMachine)
        .WriteString("Software\\Veltrano", "Path", other.path() + "/veltrano");
    EXPECT_EQ(RefusedProgramPath(), other.path() + "/");
    EXPECT_EQ(ComputeProgramFolder(), DataHomeFolder());
  }
  {
    QTemporaryDir other;
    ASSERT_TRUE(WriteAll(other.path() + "/Data/mine.txt", "theirs"));
    ASSERT_TRUE(WriteAll(other.path() + "/On This Day/notes.txt", "theirs"));
    TKeyStore(TRegRoot::LocalMachine)
        .WriteString("Software\\Veltrano", "Path", other.path() + "/veltrano");
    EXPECT_EQ(RefusedProgramPath(), other.path() + "/");
  }
  // Its main settings file in any spelling, or the manifest of a copy the
  // program made, does.
  for (const char *mark : {"qz600.ini", kUserCopyManifest}) {
    SCOPED_TRACE(mark);
    QTemporaryDir ours;
    ASSERT_TRUE(WriteAll(ours.path() + "/" + mark, "x"));
    TKeyStore(TRegRoot::LocalMachine)
        .WriteString("Software\\Veltrano", "Path", ours.path() + "/veltrano");
    EXPECT_TRUE(RefusedProgramPath().isEmpty());
    EXPECT_EQ(ComputeProgramFolder(), ours.path() + "/");
  }
}

TEST_F(CreationTest, APathNamingAnEmptyFolderOrAProgramFolderIsTaken) {
  QTemporaryDir empty;
  TKeyStore(TRegRoot::LocalMachine)
      .WriteString("Software\\Veltrano", "Path", empty.path() + "/veltrano");
  EXPECT_TRUE(RefusedProgramPath().isEmpty());
  EXPECT_EQ(ComputeProgramFolder(), empty.path() + "/");
  // The tests' own folder holds a QZ600.INI.
  TKeyStore(TRegRoot::LocalMachine)
      .WriteString("Software\\Veltrano", "Path", Folder.Path() + "veltrano");
  EXPECT_EQ(ComputeProgramFolder(), Folder.Path());
  EXPECT_TRUE(RefusedProgramPath().isEmpty());
}

// An unreadable or damaged layer file was dropped with a line on standard error
// only; a damaged object of a loaded layer ended the program when clicked.
TEST_F(CreationTest, AnUnreadableLayerIsNamedToTheUserOnceAndTheGlobeGoesOn) {
  NotTheFirstStart();
  const QString layer = Real("Data\\Can_Caps3.lyr");
  ASSERT_TRUE(WriteAll(layer, QByteArray(400, '\x01')));
  QFile::remove(layer + ".md");
  ASSERT_EQ(Create(), -1);
  Settle();
  EXPECT_EQ(ShownWith(Dialogs, QDir::toNativeSeparators(layer)), 1);
  EXPECT_GT(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->Layers().Count(), 3)
      << "the other layers are there";
  EXPECT_TRUE(ErrorLog().contains("Damaged map file: "));
  Settle();
  EXPECT_EQ(ShownWith(Dialogs, QDir::toNativeSeparators(layer)), 1);
}
