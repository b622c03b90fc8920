/*
 * Checks the settings catalogue and the ReadSettings and WriteSettings functions that use it. The
 * catalogue's helpers build numbered key names and choose the file and section for each key.
 * ReadSettings and WriteSettings take a program folder and a list of bindings, and each binding
 * pairs a catalogued key with a pointer to a variable. A test sets the variables, writes or reads
 * through the bindings, and then compares the variables or the file bytes. Each test works in its
 * own temporary program folder. Some folders get the shipped INI files; others are built with
 * false, and the test writes only the INI text it needs, with CRLF line ends.
 */
#include "app/SettingsCatalogue.h"
#include "platform/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The settings files as shipped.
struct TSettingsFolder : TempProgramFolder {
  // Lists the shipped files the folder gets. SCHEMES.INI keeps its Data subfolder, because the
  // schemes keys look for it there.
  TSettingsFolder()
      : TempProgramFolder({"QZ600.INI", "QZ2002.INI", "QZ2003.INI", "QZ2004.INI", "QZ2005.INI",
                           "QZ2006.INI", "QZ2003UP.INI", "CONTRAST.INI", "Data/SCHEMES.INI",
                           "QZCLOCK.INI", "news2008.ini"}) {}
};

} // namespace

// NumberedKey puts the number straight after the prefix, while ReportKey also adds a trailing
// colon. ReportSettingKey(4, 23) shows that its first argument chooses both the key stem and the
// file. AlarmKey slot 0 uses the bare "Alarm Clock" section; slot 4 adds its number to the section
// and uses QZ2004.INI.
TEST(SettingsCatalogue, NumberedKeys) {
  EXPECT_EQ(NumberedKey("Scheme Name: ", 3), "Scheme Name: 3");
  EXPECT_EQ(ReportKey("X Offset ", 10), "X Offset 10:");
  EXPECT_EQ(ReportSettingKey(4, 23).Key, "Italic 23:");
  EXPECT_STREQ(ReportSettingKey(4, 23).File, "QZ2006.INI");
  EXPECT_EQ(SchemeNameKey(SettingsFiles::Schemes, 1).Key, "Scheme Name: 1");
  EXPECT_EQ(ColourKey(3, 12).Key, "Bottom Back: 12");
  EXPECT_EQ(AlarmKey(0, 8).Key, "Note: ");
  EXPECT_STREQ(AlarmKey(0, 8).Section, "Alarm Clock");
  EXPECT_STREQ(AlarmKey(4, 0).Section, "Alarm Clock 4");
  EXPECT_STREQ(AlarmKey(4, 0).File, "QZ2004.INI");
}

// The shipped settings files and the catalogue must spell every key alike, or a
// start would silently read defaults.
TEST(SettingsCatalogue, EveryFixedKeyIsInTheShippedFiles) {
  // If the copy failed, every lookup below would fail too, so the test stops here instead.
  TSettingsFolder folder;
  ASSERT_TRUE(folder.IsValid());
  using namespace SettingsKeys;
  // Gathers every catalogued key as a TNamedKey holding file, section and key text, so that one
  // loop can check them all.
  std::vector<TNamedKey> keys;
  for (const auto &k : MainSettings)
    keys.emplace_back(k);
  for (const auto &k : Prefs2003)
    keys.emplace_back(k);
  for (const auto &k : SchemesLocation)
    keys.emplace_back(k);
  for (const auto &k : ContrastSection)
    keys.emplace_back(k);
  // These are keys that belong to no table, so they are listed one by one. A single key left out
  // of this list is not checked.
  for (const TSettingKey &k : {PicturesWallpapersBy,
                               EventsImage,
                               AstronomyImage,
                               MoonPhaseImage,
                               MSInfoPath,
                               StatsCurrentDate,
                               StatsChosenDate,
                               Chime,
                               ChimePath,
                               Starsign,
                               ShowSaints,
                               UpgradeStage,
                               PrintDpi,
                               ZoneMap,
                               CursorPosition,
                               CityLabels,
                               SundialBrightness,
                               Holiday,
                               AD1752,
                               Location3D,
                               LockedZoom,
                               ShowTimeZoneMap,
                               ZoneMapX,
                               ZoneMapY,
                               DMS,
                               Outlook,
                               Sundial3D,
                               ChosenMap,
                               UserImage,
                               UserImagePath,
                               Synchro,
                               AutomaticBackups,
                               CopyData,
                               ClockOpened,
                               ClockSize})
    keys.emplace_back(k);
  // Five alarm slots (0 to 4) with twelve keys each give 60 alarm keys.
  for (int slot = 0; slot <= 4; ++slot)
    for (int i = 0; i < 12; ++i)
      keys.push_back(AlarmKey(slot, i));
  for (const char *w : WebKeys)
    keys.push_back(WebKey(w));
  // Checks the required files on their own first, so a missing file is reported by name rather
  // than only through each of its keys.
  for (const char *file : RequiredSettingsFiles)
    EXPECT_TRUE(QFile::exists(SettingsFilePath(folder.Path(), file))) << file;
  for (const TNamedKey &k : keys) {
    // Opens the key's own file for each key. The failure message prints the file, section and key,
    // so a misspelling can be found in the INI text.
    const TSettingsFile ini(SettingsFilePath(folder.Path(), k.File));
    EXPECT_TRUE(ini.ValueExists(k.Section, k.Key))
        << k.File << " [" << k.Section << "] " << k.Key.toStdString();
  }
}

// Two bindings point at each variable, one for QZ600.INI and one for SCHEMES.INI. Where
// SCHEMES.INI has the key, its value is the one that ends up in the variable. Where it lacks the
// key, the QZ600.INI value stays, which is why continent ends at 4.
TEST(SettingsCatalogue, SchemesFileWinsOverQZ600) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(folder.IsValid());
  // SCHEMES.INI lives in Data, and this folder does not have that subfolder yet.
  QDir(folder.Path()).mkpath("Data");
  WriteAll(folder.FilePath("QZ600.INI"), "[Settings]\r\nMem Location: =3\r\nContinent: =4\r\n");
  WriteAll(folder.FilePath("Data/SCHEMES.INI"), "[Location]\r\nMem Location: =5\r\n");
  using namespace SettingsKeys;
  int memLocation = 0, continent = 0;
  const TSettingBinding bindings[] = {{MemLocation, &memLocation},
                                      {Continent, &continent},
                                      {SchemesMemLocation, &memLocation},
                                      {SchemesContinent, &continent}};
  ReadSettings(folder.Path(), bindings);
  EXPECT_EQ(memLocation, 5);
  EXPECT_EQ(continent, 4);

  // An empty [Location] section shows the fallback: with no SCHEMES.INI value, memLocation gets
  // the 3 from QZ600.INI.
  WriteAll(folder.FilePath("Data/SCHEMES.INI"), "[Location]\r\n");
  // Resets both variables so that the result below can only come from this second read.
  memLocation = continent = 0;
  ReadSettings(folder.Path(), bindings);
  EXPECT_EQ(memLocation, 3);
}

// Each bound type follows its own rule when its text is parsed. Text that fails to parse leaves
// the variable's start value in place.
TEST(SettingsCatalogue, ValueRulesThroughBindings) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(folder.IsValid());
  WriteAll(folder.FilePath("QZ600.INI"), "[Settings]\r\n"
                                         "Sunday Monday: =2\r\n"
                                         "Always On Top: =yes\r\n"
                                         "Distance Type: =0x10\r\n"
                                         "Page Index: =9\r\n"
                                         "[Statistics]\r\n"
                                         "Chosen Date =31/02/2009\r\n"
                                         "[Pictures]\r\n"
                                         "Events Image =\r\n"
                                         "Astronomy Image =" +
                                             QByteArray(300, 'x') + "\r\n");
  // 70000 does not fit in a qint16, so only its low 16 bits are kept: 70000 - 65536 = 4464.
  WriteAll(folder.FilePath("QZ2004.INI"), "[Alarm Clock 1]\r\nYear: =70000\r\n");
  using namespace SettingsKeys;
  // The start values differ from what a successful read would give, so a default that was kept can
  // be seen.
  bool sundayMonday = false, alwaysOnTop = true;
  int distance = 0, pageIndex = 0, brightness = 128;
  // The file holds 31/02/2009, which is not a real date, so this start value must survive the
  // read.
  QDate chosen(1899, 12, 30);
  QString eventsImage = "before", astronomyImage;
  qint16 year = 5;
  ReadSettings(folder.Path(), {{SundayMonday, &sundayMonday},
                               {AlwaysOnTop, &alwaysOnTop},
                               {DistanceType, &distance},
                               {PageIndex, &pageIndex},
                               {StatsChosenDate, &chosen},
                               {EventsImage, &eventsImage},
                               {AstronomyImage, &astronomyImage},
                               {SundialBrightness, &brightness},
                               {AlarmKey(1, 2), &year}});
  // A flag that reads as 2 counts as true, so any nonzero number is treated as set.
  EXPECT_TRUE(sundayMonday);
  EXPECT_TRUE(alwaysOnTop); // "yes" is not a number: the default stays
  // The hex text 0x10 is read as 16.
  EXPECT_EQ(distance, 16);
  EXPECT_EQ(pageIndex, 9);
  EXPECT_EQ(chosen, QDate(1899, 12, 30));
  // An empty value in the file overwrites "before" with an empty string; it is not treated as a
  // missing key.
  EXPECT_EQ(eventsImage, "");
  // The 300-character value is cut to 255 characters.
  EXPECT_EQ(astronomyImage.size(), 255);
  EXPECT_EQ(brightness, 128); // missing file and key keep the start value
  EXPECT_EQ(year, qint16(70000 & 0xFFFF));

  // A flag read as 2 is written back as 1.
  ASSERT_TRUE(WriteSettings(folder.Path(), {{SundayMonday, &sundayMonday}}));
  // The rewritten line keeps the key's colon-and-space spelling and the CRLF line end.
  EXPECT_TRUE(ReadAll(folder.FilePath("QZ600.INI")).contains("Sunday Monday: =1\r\n"));
}

// Writes every main setting and reads it back. Then it checks that the rest of QZ600.INI keeps its
// bytes.
TEST(SettingsCatalogue, MainSettingsRoundTripKeepsTheRestOfTheFile) {
  TSettingsFolder folder;
  ASSERT_TRUE(folder.IsValid());
  const QString path = folder.FilePath("QZ600.INI");
  const QByteArray before = ReadAll(path);
  // Each main setting gets its own value (100, 101, and so on), so a key read into the wrong
  // variable would show up.
  std::vector<int> values(std::size(SettingsKeys::MainSettings));
  std::vector<TSettingBinding> bindings;
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = int(i) + 100;
    bindings.push_back({SettingsKeys::MainSettings[i], &values[i]});
  }
  ASSERT_TRUE(WriteSettings(folder.Path(), bindings));
  std::vector<int> back(values.size());
  std::vector<TSettingBinding> readBack;
  for (size_t i = 0; i < back.size(); ++i)
    readBack.push_back({SettingsKeys::MainSettings[i], &back[i]});
  ReadSettings(folder.Path(), readBack);
  EXPECT_EQ(back, values);
  // Only [Settings] changed: everything from the next section on is as shipped.
  const QByteArray after = ReadAll(path);
  // Comparing from [Pictures] onward relies on that section coming after [Settings] in the shipped
  // QZ600.INI.
  EXPECT_EQ(after.mid(after.indexOf("[Pictures]")), before.mid(before.indexOf("[Pictures]")));
}

// When one file cannot be written, WriteSettings returns false and shows one error box, but it
// still writes the other files.
TEST(SettingsCatalogue, FailedWriteIsReportedAndTheProgramGoesOn) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(folder.IsValid());
  // Records every message box shown while it exists, so the test can count them and read their
  // text.
  TScriptedDialogs dialogs;
  int value = 3;
  using namespace SettingsKeys;
  // Data\ does not exist, so SCHEMES.INI cannot be written; QZ600.INI can.
  EXPECT_FALSE(WriteSettings(
      folder.Path(),
      {{SchemesMemLocation, &value}, {SchemesContinent, &value}, {MemLocation, &value}}));
  // Both SCHEMES.INI bindings fail, yet only one box appears for that file.
  ASSERT_EQ(dialogs.Shown.size(), 1);
  // The expected text simply adds "Data/SCHEMES.INI" to folder.Path(), so Path() must end in a
  // separator.
  EXPECT_EQ(dialogs.Shown[0].Text, "Unable to write to " + folder.Path() + "Data/SCHEMES.INI");
  EXPECT_EQ(dialogs.Shown[0].Kind, TMsgKind::Error);
  // The QZ600.INI value still lands even though the other file failed.
  EXPECT_EQ(
      TSettingsFile(folder.FilePath("QZ600.INI")).ReadInteger("Settings", "Mem Location: ", 0), 3);
}
