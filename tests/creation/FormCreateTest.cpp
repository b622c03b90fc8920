#include "CreationFixture.h"
#include "app/AboutPage.h"
#include "app/HelpPage.h"
#include "ui/PageTabBar.h"

#include "app/AstroLibrary.h"
#include "app/FileOperations.h"
#include "app/Logs.h"
#include "app/PagesOnFirstVisit.h"
#include "app/WindowEventFilter.h"
#include "calendar/OnThisDayFiles.h"
#include "globe/Globe4.h"
#include "globe/SundialPage.h"
#include "globe/objects/Layers.h"
#include "platform/BulkWriter.h"
#include "platform/UserCopy.h"
#include "printing/ReportsPage.h"
#include "support/CalendarPageControls.h"
#include "support/MiniViewControls.h"
#include "support/OptionsPageControls.h"
#include "support/PageControls.h"
#include "support/TestFiles.h"
#include "worldtime/LocationPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

using namespace CalendarControls;
using namespace OptionsControls;

namespace {

struct MissingCase {
  const char *File; // relative to the program folder, the program's way
  // The check names the file as found on disk ('/' separators), not the
  // program's way (the locations' reader).
  bool NamedOnDisk = false;
  // A folder the program filled before puts a lost main settings file back from
  // the factory backup: gone from there too, nothing can.
  bool AlsoFromTheBackup = false;
};

// One file of every check of the creation, in the order they are checked.
const MissingCase kMissing[] = {
    {"Data\\TGWorld_Green.lyr"},
    {"Data\\Mx_Caps4.lyr"},
    {"Data\\QUOTES.DAT"},
    {"Backgrounds\\00 - Anniversary.bmp"},
    {"Backgrounds\\19 - Wedding.bmp"},
    {"Moons\\Leftmoon.bmp"},
    {"Moons\\Dark_Blue_Moon_Dark.bmp"},
    {"QZ600.INI", false, true},
    {"QZ2002.INI"},
    {"QZ2003.INI"},
    {"QZ2004.INI"},
    {"QZ2005.INI"},
    {"QZ2006.INI"},
    {"QZ2003UP.INI"},
    {"Data\\SCHEMES.INI"},
    {"CONTRAST.INI"},
    {"QZCLOCK.INI"},
    {"news2008.ini"},
    {"OLDNEWS8.INI"},
    {"TIMEMEMO.INI"},
    {"TIMESERVER.TXT"},
    {"Sounds\\CHIME.WAV"},
    {"Sounds\\CUCKOO.WAV"},
    {"Sounds\\DRUM.WAV"},
    {"Sounds\\NOTIFY.WAV"},
    {"Sounds\\SNAP.WAV"},
    {"EURORATE2.INI"},
    {"Backgrounds\\MOON1.BMP"},
    {"Backgrounds\\MOON5.BMP"},
    {"Backgrounds\\NM3.BMP"},
    {"Backgrounds\\LQ3.BMP"},
    {"Backgrounds\\Type-01.bmp"},
    {"Backgrounds\\On This Day 2.jpg"},
    {"Backgrounds\\Clouds.jpg"},
    {"Backgrounds\\Planets.jpg"},
    {"Seasons_Nature_01\\November.jpg"},
    {"Seasons_Nature_01\\March.JPG"}, // the month picture of the fixed clock
    {"Seasons_Nature_01\\Template.jpg"},
    {"Backgrounds\\QZ 2001 About.JPG"},
    {"Data\\TimeZones.TXT", true},
    {"Data\\Memorised Locations.TXT", true},
    {"Data\\Scheme601.TXT"},
};

class MissingFile : public CreationTest, public ::testing::WithParamInterface<MissingCase> {};

} // namespace

TEST_P(MissingFile, EndsWithItsOwnMessageAndLogLine) {
  const QString relative = QString::fromLatin1(GetParam().File);
  Remove(relative);
  if (GetParam().AlsoFromTheBackup) {
    // Only a folder that holds QZ600.INI or the program's manifest is taken.
    QFile manifest(Folder.FilePath(kUserCopyManifest));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write(FormatShippedManifest({}));
    manifest.close();
    Remove("Backups\\INI\\" + relative);
  }
  EXPECT_EQ(Create(), 1);
  // The message names the file as it lies on this system, whichever way the
  // program named it.
  const QString name = ResolvePath(Folder.Path() + relative);
  EXPECT_FALSE(name.contains('\\')) << name.toStdString();
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(), MissingFileMessage(name).toStdString());
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Error);
  EXPECT_TRUE(ErrorLog().endsWith(MissingFileLogLine(Clock.Now(), name) + "\r\n"))
      << ErrorLog().toStdString();
  EXPECT_TRUE(Form->ShuttingDown);
}

INSTANTIATE_TEST_SUITE_P(EveryCheck, MissingFile, ::testing::ValuesIn(kMissing),
                         [](const ::testing::TestParamInfo<MissingCase> &info) {
                           QString name = QString::fromLatin1(info.param.File);
                           name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                           return name.toStdString();
                         });

TEST_F(CreationTest, ShippedProgramFolderCreatesTheWholeWindow) {
  EXPECT_EQ(Create(), -1);
  // The shipped folder has never been started: the one message is the first
  // start's, and it widened the window.
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TMsgKind::Information);
  EXPECT_FALSE(Form->StartingUp);
  EXPECT_EQ(Form->ProgramFolder.toStdString(), Folder.Path().toStdString());
  EXPECT_TRUE(Form->AstroLibLoaded);
  EXPECT_TRUE(AstroLibHandle().IsLoaded());
  // The date state and today's On This Day stem of the fixed clock.
  EXPECT_EQ(Form->ShownYear, 2024);
  EXPECT_EQ(Form->ShownMonth, 3);
  EXPECT_EQ(Form->ShownDay, 2);
  EXPECT_EQ(Form->OnThisDayStem.toStdString(), "061 - 091 March\\062MAR02");
  EXPECT_FALSE(LeapImage(*Form)->isHidden());
  // The pictures, the globes and the page pictures are in place.
  for (const QImage &picture : Form->CategoryPictures)
    EXPECT_FALSE(picture.isNull());
  EXPECT_EQ(Form->MoonWorkPictures[0].size(), QSize(103, 103));
  EXPECT_EQ(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")->Layers().Count(),
            10); // the marker layer and nine map files
  EXPECT_EQ(PageControl<TGlobe4>(*Form, TForm1::LocationPage, "Globe42")->Layers().Count(), 2);
  EXPECT_NE(PageControl<TGlobe4>(*Form, TForm1::SunDialPage, "Globe41")
                ->Layers()
                .GlobalPresenters.Find(99, false),
            nullptr);
  EXPECT_FALSE(StarSignImage(*Form)->pixmap().isNull());
  EnsurePageBuilt(*Form, TForm1::AboutPage);
  EXPECT_FALSE(PageControl<QLabel>(*Form, TForm1::AboutPage, "AboutImg")->pixmap().isNull());
  EXPECT_EQ(Form->PictureMonth, 3);
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox4")->count(), 22);
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox4")->currentIndex(), 4);
  EXPECT_EQ(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox5")->currentIndex(), 11);
  EXPECT_FALSE(PageControl<QComboBox>(*Form, TForm1::ReportsPage, "ComboBox5")->isEnabled());
  EXPECT_EQ(Form->size(), QSize(576, PageClientHeightFor(Form->PageControl1, 576, 454)));
  EXPECT_GT(Form->PageControl1->tabBar()->height(), 30) << "the tabs stand on several rows";
  EnsurePageBuilt(*Form, TForm1::HelpPage);
  EXPECT_TRUE(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help526")
                  ->text()
                  .endsWith("Last Backup: Not Known"));
  // The fonts of the Windows folder are the program's, under the names it uses.
  EXPECT_TRUE(QFontDatabase::families().contains("League Spartan", Qt::CaseInsensitive));
  EXPECT_TRUE(QFont::substitutes("ZE Vaziv Over 8").contains("DejaVu Sans", Qt::CaseInsensitive));
  EXPECT_TRUE(QFont::substitutes("Broadway").contains("League Spartan", Qt::CaseInsensitive));
}

TEST_F(CreationTest, ClockBefore2000IsRefusedAfterTheLibraryWasLoaded) {
  Clock.Set(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 0)));
  EXPECT_EQ(Create(), 1);
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(),
            "Your PC System date is before 2000 AD! \rPlease change your system date to the "
            "correct year!\r\rVeltrano will now close down.");
  EXPECT_TRUE(Form->ShuttingDown);
  EXPECT_TRUE(Form->AstroLibLoaded);
  // The end of the process freed the library.
  EXPECT_FALSE(AstroLibHandle().IsLoaded());
  // Nothing after the date check ran.
  EXPECT_TRUE(Form->OnThisDayStem.isEmpty());
}

// The library is the program's, not the user's: it is looked for beside the
// executable, a copy in the program folder is no stand-in, and a file beside it
// that will not load counts as missing.
TEST_F(CreationTest, ALibraryThatIsMissingOrWillNotLoadEndsTheStart) {
  const QString name = Folder.ShippedPath() + "LUNAR_DX_32B.so";
  const QByteArray library = ReadAll(name);
  ASSERT_FALSE(library.isEmpty());
  struct TCase {
    const char *What;
    std::function<void()> Spoil;
  };
  const TCase cases[] = {
      {"damaged", [&] { ASSERT_TRUE(WriteAll(name, "this is no shared library")); }},
      {"only in the program folder",
       [&] {
         ASSERT_TRUE(WriteAll(Folder.FilePath("LUNAR_DX_32B.so"), library));
         ASSERT_TRUE(QFile::remove(name));
       }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.What);
    Dialogs.Shown.clear();
    c.Spoil();
    EXPECT_EQ(Create(), 1);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown[0].Text.toStdString(), MissingFileMessage(name).toStdString());
    EXPECT_TRUE(ErrorLog().endsWith(MissingFileLogLine(Clock.Now(), name) + "\r\n"));
    EXPECT_FALSE(Form->AstroLibLoaded);
    Form.reset();
    ASSERT_TRUE(WriteAll(name, library));
  }
}

TEST_F(CreationTest, MissingFontEndsWithTheFontsMessage) {
  for (const char *font : {"QZ5FONT.fon", "BROADWAY.TTF"}) {
    SCOPED_TRACE(font);
    Dialogs.Shown.clear();
    // The Windows folder is the per-user one, seeded from the program folder.
    const QString windows = WindowsFolder(Folder.Path());
    ASSERT_TRUE(QFile::exists(windows + "FONTS/QZ5FONT.fon"));
    const QString path = windows + "FONTS\\" + font;
    const QString backup = ResolvePath(path) + ".away";
    ASSERT_TRUE(QFile::rename(ResolvePath(path), backup));
    EXPECT_EQ(Create(), 1);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(
        Dialogs.Shown[0].Text.toStdString(),
        ("Veltrano fonts missing! \r\r" + path + "\r\rPlease re-install Veltrano.").toStdString());
    EXPECT_TRUE(ErrorLog().endsWith("Last Program Termination: " + LogDateTimeText(Clock.Now()) +
                                    ", " + path + "\r\n"));
    ASSERT_TRUE(QFile::rename(backup, ResolvePath(path)));
  }
}

// The factory backup used to copy the program folder's own files, which at a
// first start may be the user's (put back from another machine): "Factory
// Settings" would later have brought those back. It is taken from the shipped
// folder.
TEST_F(CreationTest, FirstStartWritesTheRegistryAndTheFactoryBackup) {
  ASSERT_TRUE(Folder.ShipData());
  ASSERT_TRUE(QDir(Real("Backups")).removeRecursively());
  SetKey("QZ2002.INI", "Horoscope", "Starsign: ", "7");
  SetKey("Data\\SCHEMES.INI", "Location", "Mem Location: ", "4");
  EXPECT_EQ(Create(), -1);
  EXPECT_EQ(Form->StartCount, 1);
  const QString shipped = Folder.ShippedPath();
  for (const char *file : {"QZ2002.INI", "QZ600.INI", "EURORATE2.INI"})
    EXPECT_EQ(ReadAll(Real(QString("BACKUPS\\INI\\") + file)), ReadAll(shipped + file)) << file;
  for (const char *file : {"SCHEMES.INI", "CONTACTS.TXT", "Memorised Locations.TXT"})
    EXPECT_EQ(ReadAll(Real(QString("BACKUPS\\Data\\") + file)), ReadAll(shipped + "Data/" + file))
        << file;
  // The user's own files stay as they were.
  EXPECT_EQ(TSettingsFile(Real("QZ2002.INI")).ReadInteger("Horoscope", "Starsign: ", -1), 7);
  EXPECT_TRUE(TBulkWriter::Complete(FileOps::FactoryBackupMarker(Folder.Path())));
  EXPECT_TRUE(TBulkWriter::Complete(OnThisDaySplitMarker(Folder.Path())));
  const TKeyStore machine(TRegRoot::LocalMachine);
  EXPECT_EQ(machine.ReadString("Software\\Veltrano", "Path").value_or("").toStdString(),
            ProgramPathValue(Folder.Path()).toStdString());
  EXPECT_EQ(machine.ReadString("Software\\Veltrano", "Product").value_or("").toStdString(), "2008");
  EXPECT_EQ(machine.ReadString("Software\\Veltrano", "Version").value_or("").toStdString(),
            "v1.02");
  EXPECT_EQ(machine.ReadString("Software\\Veltrano", "Build").value_or("").toStdString(), "1");
  EXPECT_EQ(machine.ReadString("Software\\Veltrano", "Date").value_or("").toStdString(),
            "15th September 2008");
  EXPECT_EQ(machine
                .ReadString("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veltrano",
                            "DisplayName")
                .value_or("")
                .toStdString(),
            "Veltrano 2005");
}

TEST_F(CreationTest, LaterStartCountsOnAndLeavesTheBackupAlone) {
  SetKey("QZ600.INI", "Settings", "Times QZ Used: ", "20");
  SetKey("QZ2002.INI", "Horoscope", "Starsign: ", "7");
  EXPECT_EQ(Create(), -1);
  EXPECT_EQ(Form->StartCount, 21);
  const TSettingsFile iniCopy(Folder.Path() + "BACKUPS\\INI\\QZ2002.INI");
  EXPECT_NE(iniCopy.ReadInteger("Horoscope", "Starsign: ", -1), 7);
  EXPECT_FALSE(TKeyStore(TRegRoot::LocalMachine).ReadString("Software\\Veltrano", "Product"));
}

// Every settings read of a start used to read the whole file from disk again
// (hundreds of times for the main settings file): now once.
TEST_F(CreationTest, AStartReadsItsMainSettingsFileFromDiskOnce) {
  // A later start, on the file as the last run left it some time ago.
  const QString ini = Real("QZ600.INI");
  TSettingsFile edited = TSettingsFile::FromBytes([&] {
    QFile in(ini);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }());
  ASSERT_TRUE(edited.WriteString("Settings", "Times QZ Used: ", "20"));
  {
    QFile out(ini);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(out.write(edited.Bytes()), edited.Bytes().size());
  }
  // A file changed moments ago is read again at each use, as its times may not
  // yet tell a later change apart.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  const int before = TSettingsFile::DiskReadsOf(ini);
  EXPECT_EQ(Create(), -1);
  EXPECT_EQ(Form->StartCount, 21);
  EXPECT_EQ(TSettingsFile::DiskReadsOf(ini) - before, 1);
}

TEST_F(CreationTest, LaterStartRedoesASplitAndABackupThatWereInterrupted) {
  ASSERT_TRUE(Folder.ShipData());
  SetKey("QZ600.INI", "Settings", "Times QZ Used: ", "20");
  SetKey("QZ2002.INI", "Horoscope", "Starsign: ", "7");
  // The first start was ended while it wrote both sets: half a split, no backup
  // of the settings.
  const QString dayFile =
      ResolvePath(Folder.Path() + OnThisDayRelativeBaseOfNumber(100) + QStringLiteral(".TXT"));
  QFile::remove(dayFile);
  for (const QString &marker :
       {OnThisDaySplitMarker(Folder.Path()), FileOps::FactoryBackupMarker(Folder.Path())}) {
    TBulkWriter set(marker);
    ASSERT_TRUE(set.Begin());
  }
  EXPECT_EQ(Create(), -1);
  EXPECT_EQ(Form->StartCount, 21);
  EXPECT_TRUE(QFile::exists(dayFile));
  EXPECT_TRUE(TBulkWriter::Complete(OnThisDaySplitMarker(Folder.Path())));
  EXPECT_EQ(ReadAll(Real("BACKUPS\\INI\\QZ2002.INI")),
            ReadAll(Folder.ShippedPath() + "QZ2002.INI"));
  EXPECT_TRUE(TBulkWriter::Complete(FileOps::FactoryBackupMarker(Folder.Path())));
}

TEST_F(CreationTest, RunLogRecordsTheCheckpointsWhenSwitchedOn) {
  ASSERT_TRUE(
      TKeyStore(TRegRoot::LocalMachine).WriteString("Software\\Windows Programs", "CRCW", "1"));
  // Started from another folder that has a log folder of its own: the first
  // checkpoints come before the program folder is known, yet they go to the
  // program folder's log with the rest, and the working folder is left alone.
  QTemporaryDir working;
  ASSERT_TRUE(working.isValid());
  ASSERT_TRUE(QDir(working.path()).mkpath("Diagnostics"));
  const QString before = QDir::currentPath();
  QDir::setCurrent(working.path());
  EXPECT_EQ(Create(), -1);
  QDir::setCurrent(before);
  EXPECT_TRUE(QDir(working.path() + "/Diagnostics").isEmpty());
  EXPECT_EQ(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"Diagnostics"});
  QFile log(ResolvePath(Folder.Path() + "Diagnostics\\QZRUNLOG.TXT"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromLatin1(log.readAll()).split("\r\n");
  // The moment, an empty line, then the checkpoints in order.
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0].toStdString(), LogDateTimeText(Clock.Now()).toStdString());
  const QStringList expected = {"",      "0",     "18768", "18946", "19009", "19093",
                                "19103", "19113", "19123", "19133", "19786", "19799",
                                "19835", "19842", "19891", "19976"};
  EXPECT_EQ(lines.mid(1, expected.size()), expected);
  // The creation's later stages go on from 21533 to the last step's 23769, with
  // the two marks around the 2010 diary; the numbers rise but for those two.
  const QStringList later = lines.mid(1 + expected.size());
  ASSERT_FALSE(later.isEmpty());
  EXPECT_EQ(later.first().toStdString(), "21533");
  EXPECT_TRUE(later.contains("201002"));
  EXPECT_TRUE(later.contains("201007"));
  QStringList tail = later;
  tail.removeAll(QString());
  EXPECT_EQ(tail.last().toStdString(), "23769");
  int previous = 0;
  for (const QString &line : tail) {
    const int checkpoint = line.toInt();
    if (checkpoint == 201002 || checkpoint == 201007)
      continue;
    EXPECT_GT(checkpoint, previous);
    previous = checkpoint;
  }
}

// The window's event filters read its members. Its widgets still get events
// while they are taken down, after those members are gone, so every filter has
// to be gone before the first widget goes.
TEST_F(CreationTest, EventFiltersGoBeforeTheWindowsWidgets) {
  ASSERT_EQ(Create(), -1);
  Form->show();
  Form->PageControl1->setCurrentWidget(Form->LocationTabSheet);
  Settle();
  Form->PageControl1->setCurrentWidget(Form->SunDialTabSheet);
  Settle();
  QList<QPointer<QObject>> filters;
  for (QObject *child : Form->findChildren<QObject *>(Qt::FindDirectChildrenOnly))
    if (dynamic_cast<TWindowEventFilter *>(child))
      filters.append(child);
  // The Location and Sundial maps' filters among them.
  ASSERT_GE(filters.size(), 2);
  QStringList goneWhileFiltered;
  for (QWidget *widget : Form->findChildren<QWidget *>())
    QObject::connect(widget, &QObject::destroyed, [&filters, &goneWhileFiltered, widget] {
      for (const QPointer<QObject> &filter : filters)
        if (filter) {
          goneWhileFiltered.append(widget->objectName());
          return;
        }
    });
  Form.reset();
  EXPECT_TRUE(goneWhileFiltered.isEmpty()) << goneWhileFiltered.join(", ").toStdString();
}

// A chosen picture that is gone, or is there but no longer decodes, used to stop
// every start; it gives the month picture and the choice is dropped.
TEST_F(CreationTest, UserPictureThatIsGoneOrUndecodableGivesTheMonthPictureAndDropsTheChoice) {
  QFile jpeg(Real("Backgrounds\\Clouds.jpg"));
  ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
  const QByteArray whole = jpeg.readAll();
  struct TCase {
    const char *Name;
    QByteArray Bytes; // null: no file at all
  };
  const TCase cases[] = {{"gone", QByteArray()},
                         {"empty", QByteArray("")},
                         {"cut inside its header", whole.left(200)},
                         {"random bytes", QByteArray(5000, '\x5A')},
                         {"a folder", QByteArray()}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString picture =
        Folder.Path() + "Backgrounds/mine-" + QString::number(&c - cases) + ".jpg";
    if (QByteArray(c.Name) == "a folder") {
      ASSERT_TRUE(QDir().mkpath(picture));
    } else if (!c.Bytes.isNull()) {
      QFile f(picture);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.Bytes);
    }
    NotTheFirstStart();
    SetKey("QZ2005.INI", "Image", "User:", "1");
    SetKey("QZ2005.INI", "Image", "Report Path:", picture);
    EXPECT_EQ(Create(), -1);
    EXPECT_EQ(Dialogs.Shown.size(), 0);
    EXPECT_FALSE(Form->UserCalendarImage);
    EXPECT_TRUE(Form->UserCalendarImageFile.isEmpty());
    EXPECT_FALSE(UserImageCheckBox(*Form)->isChecked());
    EXPECT_FALSE(StarSignImage(*Form)->pixmap().isNull());
    Form.reset();
  }
}

TEST_F(CreationTest, UserPictureThatExistsIsShown) {
  SetKey("QZ2005.INI", "Image", "User:", "1");
  SetKey("QZ2005.INI", "Image", "Report Path:", Real("Backgrounds\\Clouds.jpg"));
  EXPECT_EQ(Create(), -1);
  EXPECT_TRUE(Form->UserCalendarImage);
  EXPECT_TRUE(UserImageCheckBox(*Form)->isChecked());
  EXPECT_EQ(StarSignImage(*Form)->pixmap().size(), QImage(Real("Backgrounds\\Clouds.jpg")).size());
}

TEST_F(CreationTest, EmptyPanePicturesTakeTheirFallbacks) {
  EXPECT_EQ(Create(), -1);
  EXPECT_EQ(Form->MoonPhasePictureFile.toStdString(),
            (Folder.Path() + "Backgrounds\\Lunar Surface.JPG").toStdString());
  EXPECT_EQ(Form->SunMoonPictureFile.toStdString(),
            (Folder.Path() + "Backgrounds\\Mars.JPG").toStdString());
  EXPECT_EQ(Form->EventsPictureFile.toStdString(),
            (Folder.Path() + "Backgrounds\\Seashore.JPG").toStdString());
  EXPECT_FALSE(Form->EventsBaseBitmap.isNull());
  EXPECT_FALSE(PageControl<QLabel>(*Form, TForm1::MoonPage, "MoonPhaseImage")->pixmap().isNull());
}

TEST_F(CreationTest, EveryPageHasItsControls) {
  EXPECT_EQ(Create(), -1);
  ASSERT_EQ(Form->PageControl1->count(), TForm1::PageCount);
  const QString shots = qEnvironmentVariable("VELTRANO_SCREENSHOT_DIR");
  Form->show();
  for (int page = 0; page < TForm1::PageCount; ++page) {
    SCOPED_TRACE(Form->PageControl1->tabText(page).toStdString());
    // Some pages are made on their first visit.
    Form->PageControl1->setCurrentIndex(page);
    EXPECT_FALSE(Form->Page(page)->findChildren<QWidget *>().isEmpty());
    if (!shots.isEmpty()) {
      Form->grab().save(QStringLiteral("%1/page%2.png").arg(shots).arg(page, 2, 10, QChar('0')));
    }
  }
}

TEST_F(CreationTest, SummerTimeShowsItsClocksAndTheMoonPageCaption) {
  NotTheFirstStart();
  Clock.Set(QDateTime(QDate(2024, 7, 2), QTime(10, 0, 0)));
  EXPECT_EQ(Create(), -1);
  EXPECT_TRUE(Form->HomeLocation.HomeLocationText.endsWith(", DST: Active"))
      << Form->HomeLocation.HomeLocationText.toStdString();
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::MoonPage, "MoonLabel353")->text(),
            Form->HomeLocation.HomeLocationText);
  EXPECT_FALSE(DSTClockImage(*Form)->isHidden());
  EXPECT_FALSE(MiniViewDaylightClock(*Form)->isHidden());

  // The tick follows the clock out of summer time.
  Clock.Set(QDateTime(QDate(2024, 11, 2), QTime(10, 0, 0)));
  Form->Timer1Timer();
  EXPECT_TRUE(DSTClockImage(*Form)->isHidden());
  EXPECT_TRUE(MiniViewDaylightClock(*Form)->isHidden());

  // The degrees-minutes switch writes the Moon page's caption too.
  PageControl<QLabel>(*Form, TForm1::MoonPage, "MoonLabel353")->clear();
  DMS_CheckBox(*Form)->setChecked(!DMS_CheckBox(*Form)->isChecked());
  Form->DMS_CheckBoxClick();
  EXPECT_EQ(PageControl<QLabel>(*Form, TForm1::MoonPage, "MoonLabel353")->text(),
            Form->HomeLocation.HomeLocationText);
  EXPECT_FALSE(PageControl<QLabel>(*Form, TForm1::MoonPage, "MoonLabel353")->text().isEmpty());
}

TEST_F(CreationTest, SchemeNamesOfQz600DecideOverThoseOfSchemesIni) {
  NotTheFirstStart();
  SetKey("QZ600.INI", "Events", "Scheme Name: 2", "My Own Events");
  SetKey("Data/SCHEMES.INI", "Events", "Scheme Name: 2", "From Schemes");
  SetKey("Data/SCHEMES.INI", "Events", "Scheme Name: 3", "Only In Schemes");
  SetKey("QZ600.INI", "Settings", "Scheme Count: ", "3");
  SetKey("Data/SCHEMES.INI", "Location", "Scheme Count: ", "3");
  ASSERT_EQ(Create(), -1);
  ASSERT_GE(Form->SchemeNames.size(), 3);
  EXPECT_EQ(Form->SchemeNames[1].toStdString(), "My Own Events");
  EXPECT_EQ(Form->SchemeNames[2].toStdString(), "Australasia");
}
