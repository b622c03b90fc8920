/*
 * Checks the start-up keys. DecideStartKey maps the modifier keys held at start to one action.
 * RunStartKeyAction asks a yes/no question, carries out the action only on Yes, and reports the
 * result in a second box. The actions either change the Run and RunOnce start values in the key
 * store, together with the matching autostart files, or copy backup files over the live settings
 * and location lists. TStartFolder records a path inside its folder under "Path" in the key store,
 * so the restore actions can find the folder. Case-insensitive pattern copying and the
 * relaunch-marker reset are checked too.
 */
#include "app/StartUpLogic.h"
#include "app/Registry.h"
#include "platform/Autostart.h"
#include "platform/KeyStore.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// A program folder from data/ that the restores find through "Path".
struct TStartFolder : TempProgramFolder {
  TStartFolder()
      : TempProgramFolder({"Backups", "QZ600.INI", "Data/SCHEMES.INI",
                           "Data/Memorised Locations.TXT", "Data/User Defined.TXT"}) {
    // Stores a file path inside the temporary folder under "Path", the value the restore actions
    // read to find their files.
    TKeyStore(TRegRoot::LocalMachine)
        .WriteString("Software\\Veltrano", "Path", Path() + "veltrano");
  }
};
} // namespace

// The rows fix the order of precedence. Left shift beats every other key, right shift beats ctrl,
// the two ctrls together mean factory restore, right ctrl with alt means location restore, and alt
// alone means stop.
TEST(StartUpKeys, FirstHeldKeyInTheFixedOrderDecides) {
  using A = TStartKeyAction;
  struct Row {
    TStartKeys keys;
    A action;
  } rows[] = {
      {{}, A::None},
      {{.LeftShift = true}, A::DisableRunAtStartup},
      {{.LeftShift = true, .LeftCtrl = true}, A::DisableRunAtStartup},
      {{.LeftShift = true, .RightShift = true, .LeftCtrl = true, .RightCtrl = true, .Alt = true},
       A::DisableRunAtStartup},
      {{.RightShift = true, .LeftCtrl = true}, A::DiagnosticMode},
      {{.LeftCtrl = true, .RightCtrl = true}, A::RestoreFactory},
      {{.RightCtrl = true, .Alt = true}, A::RestoreLocations},
      {{.Alt = true}, A::Stop},
  };
  for (const Row &r : rows)
    EXPECT_EQ(DecideStartKey(r.keys), r.action);
}

TEST(StartUpKeys, LeftShiftYesSwitchesRunAtStartupOff) {
  TStartFolder folder;
  // Writes a Run value first, so the test can see it removed.
  ASSERT_TRUE(WriteStartWithSession(RegistryKeys::Run, "/opt/veltrano"));
  TScriptedDialogs dialogs;
  // Answers are used in order: Yes for the question, then Ok for the report.
  dialogs.Answer(TMsgResult::Yes);
  dialogs.Answer(TMsgResult::Ok);
  RunStartKeyAction(TStartKeyAction::DisableRunAtStartup, "/opt/veltrano");
  ASSERT_EQ(dialogs.Shown.size(), 2);
  EXPECT_EQ(dialogs.Shown[0].Text, StartUpTexts::LeftShiftQuestion);
  EXPECT_EQ(dialogs.Shown[0].Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(dialogs.Shown[1].Text, StartUpTexts::RunAtStartupDisabled);
  EXPECT_EQ(dialogs.Shown[1].Kind, TMsgKind::Warning);
  // After switching off, the Run value reads back empty and the Run autostart file is gone.
  EXPECT_EQ(TKeyStore(TRegRoot::LocalMachine).ReadString(RegistryKeys::Run, "Veltrano 2001"),
            QString(""));
  EXPECT_FALSE(QFile::exists(AutostartFile(TAutostartKind::Run)));
}

// On Yes, the program path given to RunStartKeyAction becomes the RunOnce value, and the RunOnce
// autostart file is created.
TEST(StartUpKeys, RightShiftYesSetsTheRunOnceStart) {
  TStartFolder folder;
  TScriptedDialogs dialogs;
  dialogs.Answer(TMsgResult::Yes);
  RunStartKeyAction(TStartKeyAction::DiagnosticMode, "/opt/veltrano");
  ASSERT_EQ(dialogs.Shown.size(), 2);
  EXPECT_EQ(dialogs.Shown[0].Text, StartUpTexts::DiagnosticQuestion);
  EXPECT_EQ(dialogs.Shown[1].Text, StartUpTexts::DiagnosticActivated);
  EXPECT_EQ(TKeyStore(TRegRoot::LocalMachine).ReadString(RegistryKeys::RunOnce, "Veltrano 2001"),
            QString("/opt/veltrano"));
  EXPECT_TRUE(QFile::exists(AutostartFile(TAutostartKind::RunOnce)));
}

// Each action gets a fresh folder. Answering No shows just the one box and leaves the lists, the
// settings, the key store file and the autostart files as they were.
TEST(StartUpKeys, DecliningChangesNothing) {
  for (TStartKeyAction action :
       {TStartKeyAction::DisableRunAtStartup, TStartKeyAction::DiagnosticMode,
        TStartKeyAction::RestoreFactory, TStartKeyAction::RestoreLocations}) {
    TStartFolder folder;
    ASSERT_TRUE(folder.IsValid());
    WriteAll(folder.FilePath("Data/Memorised Locations.TXT"), "mine");
    WriteAll(folder.FilePath("QZ600.INI"), "[Settings]\r\nMem Location: =7\r\n");
    // Saves the key store file's bytes, so any write to it during a declined action would show.
    const QByteArray store = ReadAll(TKeyStore(TRegRoot::LocalMachine).FileName());
    TScriptedDialogs dialogs;
    dialogs.Answer(TMsgResult::No);
    RunStartKeyAction(action, "/opt/veltrano");
    EXPECT_EQ(dialogs.Shown.size(), 1);
    EXPECT_EQ(ReadAll(folder.FilePath("Data/Memorised Locations.TXT")), "mine");
    EXPECT_EQ(ReadAll(folder.FilePath("QZ600.INI")), "[Settings]\r\nMem Location: =7\r\n");
    EXPECT_EQ(ReadAll(TKeyStore(TRegRoot::LocalMachine).FileName()), store);
    EXPECT_FALSE(QFile::exists(AutostartFile(TAutostartKind::RunOnce)));
  }
}

// Factory restore copies Backups/INI and Backups/Data over the live files. A live file with no
// backup, such as Mine.TXT, is left alone.
TEST(StartUpKeys, FactoryRestoreCopiesTheBackups) {
  TStartFolder folder;
  ASSERT_TRUE(folder.IsValid());
  const QByteArray factoryIni = ReadAll(folder.FilePath("Backups/INI/QZ600.INI"));
  const QByteArray factorySchemes = ReadAll(folder.FilePath("Backups/Data/SCHEMES.INI"));
  ASSERT_FALSE(factoryIni.isEmpty());
  ASSERT_FALSE(factorySchemes.isEmpty());
  WriteAll(folder.FilePath("QZ600.INI"), "changed");
  WriteAll(folder.FilePath("Data/SCHEMES.INI"), "changed");
  WriteAll(folder.FilePath("Data/Mine.TXT"), "not a factory file");
  TScriptedDialogs dialogs;
  dialogs.Answer(TMsgResult::Yes);
  RunStartKeyAction(TStartKeyAction::RestoreFactory, "/opt/veltrano");
  ASSERT_EQ(dialogs.Shown.size(), 2);
  EXPECT_EQ(dialogs.Shown[0].Caption, StartUpTexts::FactoryCaption);
  EXPECT_EQ(dialogs.Shown[0].Text, StartUpTexts::FactoryQuestion);
  EXPECT_EQ(dialogs.Shown[1].Text, StartUpTexts::FactoryRestored);
  EXPECT_EQ(ReadAll(folder.FilePath("QZ600.INI")), factoryIni);
  EXPECT_EQ(ReadAll(folder.FilePath("Data/SCHEMES.INI")), factorySchemes);
  EXPECT_EQ(ReadAll(folder.FilePath("Data/Mine.TXT")), "not a factory file");
}

// Location restore copies both location lists from Backups/Data. It then writes the home and
// memorised location keys into both QZ600.INI and SCHEMES.INI.
TEST(StartUpKeys, LocationRestoreCopiesTheListsAndSetsTheHomeKeys) {
  TStartFolder folder;
  ASSERT_TRUE(folder.IsValid());
  const QByteArray factory = ReadAll(folder.FilePath("Backups/Data/Memorised Locations.TXT"));
  ASSERT_FALSE(factory.isEmpty());
  WriteAll(folder.FilePath("Data/Memorised Locations.TXT"), "mine");
  WriteAll(folder.FilePath("Data/User Defined.TXT"), "mine");
  TScriptedDialogs dialogs;
  dialogs.Answer(TMsgResult::Yes);
  RunStartKeyAction(TStartKeyAction::RestoreLocations, "/opt/veltrano");
  ASSERT_EQ(dialogs.Shown.size(), 2);
  EXPECT_EQ(dialogs.Shown[0].Caption, StartUpTexts::LocationsCaption);
  EXPECT_EQ(dialogs.Shown[1].Text, StartUpTexts::LocationsRestored);
  EXPECT_EQ(ReadAll(folder.FilePath("Data/Memorised Locations.TXT")), factory);
  EXPECT_EQ(ReadAll(folder.FilePath("Data/User Defined.TXT")),
            ReadAll(folder.FilePath("Backups/Data/User Defined.TXT")));
  const TSettingsFile qz600(folder.FilePath("QZ600.INI"));
  // The backslash spelling still resolves to Data/SCHEMES.INI, since the checks below read values
  // from it.
  const TSettingsFile schemes(folder.FilePath("Data\\SCHEMES.INI"));
  struct Row {
    const TSettingsFile &file;
    const char *section, *key;
    int value;
  } rows[] = {
      {qz600, "Settings", "Location Code: ", 0},   {qz600, "Settings", "Continent: ", 10},
      {qz600, "Settings", "Mem Location: ", 1},    {qz600, "Settings", "Mem Continent: ", 10},
      {schemes, "Location", "Location Code: ", 1}, {schemes, "Location", "Continent: ", 10},
      {schemes, "Location", "Mem Location: ", 2},  {schemes, "Location", "Mem Continent: ", 10}};
  for (const Row &r : rows)
    EXPECT_EQ(r.file.ReadInteger(r.section, r.key, -1), r.value) << r.key;
}

// A file that cannot be replaced (here a folder stands in its place, which stops
// root as well) makes the restore say so instead of claiming success; the rest is
// still restored.
TEST(StartUpKeys, RestoreThatCannotCopyEverythingSaysSo) {
  struct Row {
    TStartKeyAction action;
    const char *blocked;  // made a folder so that the copy onto it fails
    const char *restored; // still copied from the backups
    const char *message;
  } rows[] = {{TStartKeyAction::RestoreFactory, "QZ600.INI", "Data/SCHEMES.INI",
               StartUpTexts::FactoryNotRestored},
              {TStartKeyAction::RestoreLocations, "Data/User Defined.TXT",
               "Data/Memorised Locations.TXT", StartUpTexts::LocationsNotRestored}};
  for (const Row &row : rows) {
    TStartFolder folder;
    ASSERT_TRUE(folder.IsValid());
    // Swaps the shipped file for a folder with the same name.
    ASSERT_TRUE(QFile::remove(folder.FilePath(row.blocked)));
    ASSERT_TRUE(QDir().mkpath(folder.FilePath(row.blocked)));
    WriteAll(folder.FilePath(row.restored), "changed");
    TScriptedDialogs dialogs;
    dialogs.Answer(TMsgResult::Yes);
    RunStartKeyAction(row.action, "/opt/veltrano");
    // Even when part of the restore fails, there are still two boxes: the question and a report
    // that says the restore failed.
    ASSERT_EQ(dialogs.Shown.size(), 2) << row.blocked;
    EXPECT_EQ(dialogs.Shown[1].Text, row.message);
    // The other file is still copied back even though one copy failed.
    EXPECT_NE(ReadAll(folder.FilePath(row.restored)), "changed") << row.restored;
  }
}

// Stop asks no question: it shows one box with only an Ok button.
TEST(StartUpKeys, AltShowsOneBoxWithOk) {
  TScriptedDialogs dialogs;
  RunStartKeyAction(TStartKeyAction::Stop, "/opt/veltrano");
  ASSERT_EQ(dialogs.Shown.size(), 1);
  EXPECT_EQ(dialogs.Shown[0].Text, StartUpTexts::AltStop);
  EXPECT_EQ(dialogs.Shown[0].Buttons, TMsgButtons::Ok);
}

// The pattern's folder names and extension match whatever their case. A.TXT is copied into the
// existing a.txt instead of adding a second spelling, and c.dat does not match *.txt.
TEST(StartUpKeys, CopyByPatternIgnoresCase) {
  TempProgramFolder folder(false);
  QDir(folder.Path()).mkpath("Backups/Data");
  QDir(folder.Path()).mkpath("Data");
  WriteAll(folder.FilePath("Backups/Data/A.TXT"), "a");
  WriteAll(folder.FilePath("Backups/Data/b.txt"), "b");
  WriteAll(folder.FilePath("Backups/Data/c.dat"), "c");
  WriteAll(folder.FilePath("Data/a.txt"), "old");
  // The call returns true because every matched file was copied.
  EXPECT_TRUE(CopyFilesByPattern(folder.Path() + "backups\\DATA\\*.txt", folder.Path() + "data\\"));
  EXPECT_EQ(ReadAll(folder.FilePath("Data/a.txt")), "a"); // the existing spelling is replaced
  EXPECT_FALSE(QFile::exists(folder.FilePath("Data/A.TXT")));
  EXPECT_EQ(ReadAll(folder.FilePath("Data/b.txt")), "b");
  EXPECT_FALSE(QFile::exists(folder.FilePath("Data/c.dat")));
}

// ResetRelaunchMarker writes "0" back to VISTA whatever value it held before.
TEST(StartUpKeys, RelaunchMarkerIsResetOnEveryStart) {
  TempProgramFolder folder(false);
  TKeyStore store(TRegRoot::LocalMachine);
  ASSERT_TRUE(store.WriteString("Software\\Veltrano", "VISTA", "1"));
  ResetRelaunchMarker();
  EXPECT_EQ(store.ReadString("Software\\Veltrano", "VISTA"), QString("0"));
}
