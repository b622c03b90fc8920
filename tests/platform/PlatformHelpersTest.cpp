#include "platform/KeyState.h"
#include "platform/KeyStore.h"
#include "platform/OSVersion.h"
#include "platform/ProgramFolder.h"
#include "platform/Screen.h"
#include "platform/UdpSocket.h"
#include "platform/UserCopy.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <gtest/gtest.h>
#include <optional>

TEST(OSVersion, ThisSystemIsCodeSixUnderItsOwnName) {
  EXPECT_EQ(OSVersionCode(), 6);
  EXPECT_EQ(OSVersionName(OSVersionCode()), QSysInfo::prettyProductName());
  EXPECT_FALSE(OSVersionName(OSVersionCode()).contains("Windows"));
  struct Row {
    int code;
    const char *name;
  } rows[] = {{-2, "Microsoft Windows (Unknown 16)"},
              {0, "Microsoft Windows 95"},
              {2, "Microsoft Windows 98SE"},
              {10, "Microsoft Windows NT 3.x"},
              {11, "Microsoft Vista"},
              {8, "Microsoft Windows (Unknown 32/64)"},
              {100, "Microsoft Windows (Unknown 32/64)"}};
  for (const Row &r : rows)
    EXPECT_EQ(OSVersionName(r.code), r.name) << r.code;
  EXPECT_EQ(IsWow64(), QSysInfo::currentCpuArchitecture().endsWith("64"));
  EXPECT_FALSE(GetLocaleText(4097).isEmpty());
  EXPECT_TRUE(GetLocaleText(12345).isEmpty());
}

TEST(KeyState, HelpersReadTheInstalledState) {
  TFixedKeyState fixed;
  fixed.Held = Qt::ShiftModifier | Qt::AltModifier;
  fixed.Keys.RightCtrl = true;
  SetKeyState(&fixed);
  EXPECT_TRUE(IsShiftDown());
  EXPECT_TRUE(IsAltDown());
  EXPECT_FALSE(IsCtrlDown());
  EXPECT_TRUE(CurrentKeyState().StartKeys().RightCtrl);
  SetKeyState(nullptr);
  EXPECT_FALSE(IsShiftDown()); // no window system in this test: nothing is held
}

TEST(ProgramFolder, PathNamesTheFolderUnlessItIsTheShippedOne) {
  TempProgramFolder home(false);
  const QString shipped = home.Path() + "install/";
  QDir().mkpath(shipped);
  SetShippedFolder(shipped);
  TKeyStore store(TRegRoot::LocalMachine);
  const QString copy = home.DataHome() + "/Veltrano/";
  struct Row {
    const char *Name;
    std::optional<QString> Path; // nullopt: no value
    QString Folder;
    bool PathIsSet;
  } rows[] = {
      {"no value", std::nullopt, copy, false},
      {"empty", QString(), copy, false},
      {"a moved folder", home.Path() + "moved/veltrano", home.Path() + "moved/", true},
      {"the shipped folder", shipped + "veltrano", copy, false},
      {"the shipped folder spelt otherwise", home.Path() + "./install//veltrano", copy, false},
  };
  for (const Row &row : rows) {
    store.DeleteValue("Software\\Veltrano", "Path");
    if (row.Path) {
      ASSERT_TRUE(store.WriteString("Software\\Veltrano", "Path", *row.Path));
    }
    EXPECT_EQ(ComputeProgramFolder(), row.Folder) << row.Name;
    EXPECT_EQ(ProgramPathIsSet(), row.PathIsSet) << row.Name;
  }
  SetShippedFolder(QString());
  EXPECT_EQ(ShippedFolder(), ExecutableFolder());
}

// A start locks its program folder before anything is copied into it: the
// lock's own files leave a "Path" folder empty, and it is filled whole, as a
// first start fills it. A file that only looks like one of them is no lock's.
TEST(ProgramFolder, TheLocksOwnFilesLeaveAFolderEmpty) {
  TempProgramFolder home(false);
  const QString shipped = home.Path() + "install/";
  QDir().mkpath(shipped + "Data");
  QFile(shipped + "QZ600.INI").open(QIODevice::WriteOnly);
  QFile(shipped + "Data/SCHEMES.INI").open(QIODevice::WriteOnly);
  SetShippedFolder(shipped);
  const QString locked = home.Path() + "locked/", other = home.Path() + "other/";
  QDir().mkpath(locked + ".veltrano.lock.set-aside-20260101000000000-1");
  QDir().mkpath(other);
  for (const QString &file :
       {locked + ".veltrano.lock", locked + ".veltrano.lock.rmlock", other + ".veltrano.lockish"})
    QFile(file).open(QIODevice::WriteOnly);
  TKeyStore store(TRegRoot::LocalMachine);
  struct Row {
    QString Folder, Expected;
  } rows[] = {{locked, locked}, {other, home.DataHome() + "/Veltrano/"}};
  for (const Row &row : rows) {
    ASSERT_TRUE(store.WriteString("Software\\Veltrano", "Path", row.Folder + "veltrano"));
    EXPECT_EQ(ComputeProgramFolder(), row.Expected) << row.Folder.toStdString();
  }
  ASSERT_TRUE(store.WriteString("Software\\Veltrano", "Path", locked + "veltrano"));
  TUserCopyResult copied;
  EXPECT_EQ(PrepareProgramFolder(nullptr, &copied), locked);
  EXPECT_TRUE(copied.Created);
  EXPECT_FALSE(copied.WasFilled) << "a first start, not a settings reset";
  EXPECT_TRUE(QFile::exists(locked + "Data/SCHEMES.INI"));
  EXPECT_TRUE(QFile::exists(locked + ".veltrano-manifest"));
  EXPECT_TRUE(QFile::exists(locked + ".veltrano.lock"));
  SetShippedFolder(QString());
}

TEST(ProgramFolder, PrepareMakesThePerUserCopyAndNamesWhatItCouldNotWrite) {
  TempProgramFolder home(false);
  const QString shipped = home.Path() + "install/";
  QDir().mkpath(shipped + "Data");
  QFile(shipped + "QZ600.INI").open(QIODevice::WriteOnly);
  QFile(shipped + "Data/SCHEMES.INI").open(QIODevice::WriteOnly);
  SetShippedFolder(shipped);
  QStringList unwritten{"stale"};
  const QString folder = PrepareProgramFolder(&unwritten);
  EXPECT_EQ(folder, home.DataHome() + "/Veltrano/");
  EXPECT_TRUE(unwritten.isEmpty());
  EXPECT_TRUE(QFile::exists(folder + "Data/SCHEMES.INI"));
  // Nothing is written into the key store: "Path" is the creation's to write.
  EXPECT_FALSE(TKeyStore(TRegRoot::LocalMachine).ReadString("Software\\Veltrano", "Path"));

  QFile::remove(folder + "Data/SCHEMES.INI");
  QDir(folder + "Data").removeRecursively();
  QFile(folder + "Data").open(QIODevice::WriteOnly); // a file in the folder's place
  PrepareProgramFolder(&unwritten);
  EXPECT_EQ(unwritten, QStringList{folder + "Data/SCHEMES.INI"});
  SetShippedFolder(QString());
}

// A start begins the copy while its window is built; the creation takes it over
// where it needs the folder, or makes the copy itself when the folder it would
// prepare is no longer the one the copy was begun for.
TEST(ProgramFolder, ACopyBegunEarlyIsTakenOverOnlyForTheSameFolders) {
  TempProgramFolder home(false);
  const QString shipped = home.Path() + "install/", other = home.Path() + "other/";
  for (const QString &folder : {shipped, other}) {
    QDir().mkpath(folder + "Data");
    QFile f(folder + "Data/SCHEMES.INI");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(folder.toUtf8());
  }
  const QString copy = home.DataHome() + "/Veltrano/";
  auto read = [&] {
    QFile f(copy + "Data/SCHEMES.INI");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  };
  SetShippedFolder(shipped);
  {
    const TEarlyProgramFolder early;
    QStringList unwritten{"stale"};
    EXPECT_EQ(PrepareProgramFolder(&unwritten), copy);
    EXPECT_TRUE(unwritten.isEmpty());
    EXPECT_EQ(read(), shipped);
  }
  QDir(copy).removeRecursively();
  {
    const TEarlyProgramFolder early; // begun from "install"
    SetShippedFolder(other);
    EXPECT_EQ(PrepareProgramFolder(), copy);
    // The early copy went to the same place; the folder was brought up to date
    // from the shipped folder in use, not taken as the early copy left it.
    EXPECT_EQ(read(), other);
  }
  QDir(copy).removeRecursively();
  {
    const TEarlyProgramFolder early;
    ASSERT_TRUE(TKeyStore(TRegRoot::LocalMachine)
                    .WriteString("Software\\Veltrano", "Path", home.Path() + "moved/veltrano"));
    QDir().mkpath(home.Path() + "moved");
    EXPECT_EQ(PrepareProgramFolder(), home.Path() + "moved/");
    EXPECT_TRUE(QFile::exists(home.Path() + "moved/Data/SCHEMES.INI"));
  }
  SetShippedFolder(QString());
}

TEST(ProgramFolder, WindowsFolderIsSeededFromTheProgramFolder) {
  TempProgramFolder home(false);
  QDir().mkpath(home.Path() + "Windows/FONTS");
  QFile(home.Path() + "Windows/FONTS/BROADWAY.TTF").open(QIODevice::WriteOnly);
  const QString windows = WindowsFolder(home.Path());
  EXPECT_EQ(windows, home.DataHome() + "/Veltrano/Windows/");
  EXPECT_TRUE(QFile::exists(windows + "FONTS/BROADWAY.TTF"));
  // Seeded once: what the user changes there stays.
  QFile::remove(windows + "FONTS/BROADWAY.TTF");
  WindowsFolder(home.Path());
  EXPECT_FALSE(QFile::exists(windows + "FONTS/BROADWAY.TTF"));
}

// The test binaries let datagrams go to this machine only, and look up no names.
TEST(UdpSocket, TestsReachOnlyThisMachine) {
  TUdpSocket socket;
  for (const char *host : {"192.0.2.1", "2001:db8::1", "time.example.org"})
    EXPECT_FALSE(socket.Connect(QString::fromLatin1(host), 123)) << host;
  for (const char *host : {"127.0.0.1", "::1", "localhost"})
    EXPECT_TRUE(socket.Connect(QString::fromLatin1(host), 123)) << host;
}

TEST(AreaClearOfTray, LeavesOutTheBandOfATrayInsideTheFreeArea) {
  const QRect screen(0, 0, 1024, 768), bottomBar(0, 0, 1024, 738);
  const struct {
    const char *Name;
    QRect Available, Tray, Free;
  } rows[] = {
      {"no tray", screen, QRect(), screen},
      {"top right corner", screen, QRect(904, 0, 120, 24), QRect(0, 24, 1024, 744)},
      {"bottom right corner", screen, QRect(924, 744, 100, 24), QRect(0, 0, 1024, 744)},
      {"upright at the left", screen, QRect(0, 300, 30, 200), QRect(30, 0, 994, 768)},
      {"upright at the right", screen, QRect(1000, 200, 24, 140), QRect(0, 0, 1000, 768)},
      // A panel that reserves its room is outside the free area already.
      {"in a reserved bottom bar", bottomBar, QRect(900, 740, 124, 28), bottomBar},
      // Partly over the free area: only the part inside counts.
      {"astride a bottom bar", bottomBar, QRect(900, 730, 124, 38), QRect(0, 0, 1024, 730)},
      // A tray standing in the middle of the screen has no band to leave out.
      {"floating", screen, QRect(400, 300, 100, 40), screen},
      // A second screen to the right: its own coordinates.
      {"second screen", QRect(1024, 0, 800, 600), QRect(1724, 0, 100, 20),
       QRect(1024, 20, 800, 580)},
  };
  for (const auto &row : rows)
    EXPECT_EQ(AreaClearOfTray(row.Available, row.Tray), row.Free) << row.Name;
}

TEST(TrayPanelRect, IsTheInstalledTrayWhenMetricsAreFixed) {
  const TScreenMetrics fixed{QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), QRect(700, 0, 100, 22)};
  SetScreenMetrics(&fixed);
  EXPECT_EQ(TrayPanelRect(), QRect(700, 0, 100, 22));
  SetScreenMetrics(nullptr);
  // Without a window system there is no tray to find.
  EXPECT_TRUE(TrayPanelRect().isEmpty());
}
