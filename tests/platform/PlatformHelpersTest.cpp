#include "platform/KeyState.h"
#include "platform/KeyStore.h"
#include "platform/OSVersion.h"
#include "platform/ProgramFolder.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>

TEST(OSVersion, ThisSystemIsCodeSixUnderItsOwnName) {
  EXPECT_EQ(OSVersionCode(), 6);
  EXPECT_EQ(OSVersionName(OSVersionCode()), QSysInfo::prettyProductName());
  EXPECT_FALSE(OSVersionName(OSVersionCode()).contains("Windows"));
  struct Row {
    int code;
    const char *name;
  } rows[] = {{-2, "Microsoft Windows (Unknown 16)"},   {0, "Microsoft Windows 95"},
              {2, "Microsoft Windows 98SE"},           {10, "Microsoft Windows NT 3.x"},
              {11, "Microsoft Vista"},                 {8, "Microsoft Windows (Unknown 32/64)"},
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

TEST(ProgramFolder, InstalledCopyMovesToTheDataFolderOnce) {
  TempProgramFolder home(false);
  const QString install = home.Path() + "install/";
  QDir().mkpath(install + "Data");
  QFile(install + "QZ600.INI").open(QIODevice::WriteOnly);
  QFile(install + "Data/SCHEMES.INI").open(QIODevice::WriteOnly);

  const QString folder = ComputeProgramFolder(install, false);
  EXPECT_EQ(folder, home.DataHome() + "/Veltrano/");
  EXPECT_TRUE(QFile::exists(folder + "QZ600.INI"));
  EXPECT_TRUE(QFile::exists(folder + "Data/SCHEMES.INI"));
  EXPECT_EQ(TKeyStore(TRegRoot::LocalMachine).ReadString("Software\\Veltrano", "Path"),
            ProgramPathValue(folder));
  // Later starts find it through "Path" and copy nothing again.
  QFile::remove(folder + "QZ600.INI");
  EXPECT_EQ(ComputeProgramFolder(install, false), folder);
  EXPECT_FALSE(QFile::exists(folder + "QZ600.INI"));
  // A writable executable folder with no "Path" is the program folder itself.
  TempProgramFolder fresh(false); // an empty key store
  EXPECT_EQ(ComputeProgramFolder(install, true), install);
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
