// The desktop's counterparts of the menus' tools, found among fake desktop entries
// in temporary applications folders and a PATH the test decides.
#include "tools/DesktopTools.h"
#include "platform/Processes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FakePath : public TProcessStarter {
public:
  bool StartDetached(const QString &, const QStringList &) override { return true; }
  QString FindExecutable(const QString &name) override {
    return Present.contains(name) ? "/usr/bin/" + name : QString();
  }
  QStringList Present;
};

// Points the XDG data and configuration folders at temporary ones for one test.
class DesktopTools : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Home.isValid() && System.isValid() && Config.isValid());
    for (const char *name :
         {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
      Saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    qputenv("XDG_DATA_HOME", Home.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", System.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Config.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (Config.path() + "/none").toLocal8Bit());
  }
  void TearDown() override {
    for (const auto &[name, value, set] : Saved)
      set ? qputenv(name, value) : qunsetenv(name);
  }

  void Entry(const QTemporaryDir &root, const QString &file, const QString &body) {
    const QString folder = root.path() + "/applications/" + QFileInfo(file).path();
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile out(root.path() + "/applications/" + file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(("[Desktop Entry]\nType=Application\nName=" + QFileInfo(file).baseName() + "\n" +
               body + "\n")
                  .toUtf8());
  }

  QString Found(TDesktopTool tool) {
    const TToolCommand command = FindDesktopTool(tool, Path);
    return (command.Program + ' ' + command.Arguments.join(' ')).trimmed();
  }

  QTemporaryDir Home, System, Config;
  FakePath Path;
  struct TSaved {
    const char *Name;
    QByteArray Value;
    bool Set;
  };
  std::vector<TSaved> Saved;
};

TEST_F(DesktopTools, NothingInstalledFindsNothing) {
  for (TDesktopTool tool :
       {TDesktopTool::Calculator, TDesktopTool::Notepad, TDesktopTool::Wordpad,
        TDesktopTool::Paintbrush, TDesktopTool::Solitaire, TDesktopTool::FreeCell,
        TDesktopTool::ControlPanel, TDesktopTool::MediaPlayer, TDesktopTool::Terminal}) {
    EXPECT_EQ(Found(tool), QString()) << int(tool);
    EXPECT_FALSE(DesktopToolSuggestions(tool).isEmpty()) << int(tool);
  }
}

// Each tool found through an entry of the system's folder, its Exec line's field
// codes dropped and the program looked up on PATH.
TEST_F(DesktopTools, KnownEntriesAreStartedByTheirExecLine) {
  Path.Present << "gnome-calculator"
               << "kolourpaint"
               << "sol"
               << "gnome-control-center"
               << "gnome-terminal";
  Entry(System, "org.gnome.Calculator.desktop", "Exec=gnome-calculator %U");
  Entry(System, "org.kde.kolourpaint.desktop", "Exec=kolourpaint %U\nCategories=Graphics;");
  Entry(System, "sol.desktop", "Exec=sol");
  Entry(System, "gnome-control-center.desktop", "Exec=gnome-control-center");
  Entry(System, "org.gnome.Terminal.desktop", "Exec=gnome-terminal --window");
  EXPECT_EQ(Found(TDesktopTool::Calculator), "/usr/bin/gnome-calculator");
  EXPECT_EQ(Found(TDesktopTool::Paintbrush), "/usr/bin/kolourpaint");
  EXPECT_EQ(Found(TDesktopTool::Solitaire), "/usr/bin/sol --variation klondike");
  EXPECT_EQ(Found(TDesktopTool::FreeCell), "/usr/bin/sol --variation freecell");
  EXPECT_EQ(Found(TDesktopTool::ControlPanel), "/usr/bin/gnome-control-center");
  EXPECT_EQ(Found(TDesktopTool::Terminal), "/usr/bin/gnome-terminal --window");
}

// Notepad and Wordpad are the user's defaults for plain text and rich text; an
// entry that names a program not installed, or that is hidden, does not serve.
TEST_F(DesktopTools, EditorsFollowTheUsersDefaults) {
  Path.Present << "mousepad"
               << "abiword"
               << "gedit";
  Entry(System, "org.gnome.gedit.desktop", "Exec=gedit %F\nMimeType=text/plain;");
  Entry(System, "mousepad.desktop", "Exec=mousepad %F\nMimeType=text/plain;");
  Entry(System, "abiword.desktop", "Exec=abiword %U\nMimeType=application/rtf;");
  Entry(System, "ghost.desktop", "Exec=ghostwriter %F\nMimeType=application/rtf;");
  QFile list(Config.path() + "/mimeapps.list");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("[Default Applications]\ntext/plain=mousepad.desktop\n"
             "application/rtf=ghost.desktop;abiword.desktop;\n");
  list.close();
  EXPECT_EQ(Found(TDesktopTool::Notepad), "/usr/bin/mousepad");
  EXPECT_EQ(Found(TDesktopTool::Wordpad), "/usr/bin/abiword");

  // The user's own folder hides the system's entry of the same name.
  Entry(Home, "mousepad.desktop", "Exec=mousepad\nHidden=true");
  EXPECT_EQ(Found(TDesktopTool::Notepad), "/usr/bin/gedit");
}

// An entry that runs in a terminal (an editor such as vim) shows nothing when
// started on its own: it is started in the desktop's terminal, and passed over
// when there is none.
TEST_F(DesktopTools, TerminalEntriesStartInTheDesktopsTerminal) {
  Path.Present << "vim"
               << "mousepad";
  Entry(System, "vim.desktop",
        "Exec=vim %F\nTerminal=true\nMimeType=text/plain;\nCategories=Utility;TextEditor;");
  Entry(System, "mousepad.desktop", "Exec=mousepad %F\nMimeType=text/plain;");
  QFile list(Config.path() + "/mimeapps.list");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("[Default Applications]\ntext/plain=vim.desktop;mousepad.desktop;\n");
  list.close();
  EXPECT_EQ(Found(TDesktopTool::Notepad), "/usr/bin/mousepad");
  Path.Present.removeAll("mousepad");
  EXPECT_EQ(Found(TDesktopTool::Notepad), QString());
  // The desktop's terminal, each with its own way of taking a command.
  Path.Present << "gnome-terminal";
  Entry(System, "org.gnome.Terminal.desktop",
        "Exec=gnome-terminal\nCategories=System;TerminalEmulator;");
  EXPECT_EQ(Found(TDesktopTool::Notepad), "/usr/bin/gnome-terminal -- /usr/bin/vim");
  Path.Present << "x-terminal-emulator";
  EXPECT_EQ(Found(TDesktopTool::Notepad), "/usr/bin/x-terminal-emulator -e /usr/bin/vim");
}

// By category when no known entry is installed; a picture viewer is no painter.
TEST_F(DesktopTools, CategoriesServeWhenNoKnownEntryIsInstalled) {
  Path.Present << "qalculate"
               << "viewer"
               << "mypaint";
  Entry(System, "vendor/qalculate.desktop", "Exec=qalculate\nCategories=Utility;Calculator;");
  Entry(System, "viewer.desktop", "Exec=viewer\nCategories=Graphics;RasterGraphics;Viewer;");
  EXPECT_EQ(Found(TDesktopTool::Calculator), "/usr/bin/qalculate");
  EXPECT_EQ(Found(TDesktopTool::Paintbrush), QString());
  Entry(System, "mypaint.desktop", "Exec=\"mypaint\" %f\nCategories=Graphics;RasterGraphics;");
  EXPECT_EQ(Found(TDesktopTool::Paintbrush), "/usr/bin/mypaint");
}

// With no entries at all the programs on PATH serve; the system's chosen
// terminal comes first.
TEST_F(DesktopTools, ProgramsOnPathServeWithoutEntries) {
  Path.Present << "xcalc"
               << "x-terminal-emulator"
               << "xterm";
  Entry(System, "xterm.desktop", "Exec=xterm\nCategories=System;TerminalEmulator;");
  EXPECT_EQ(Found(TDesktopTool::Calculator), "/usr/bin/xcalc");
  EXPECT_EQ(Found(TDesktopTool::Terminal), "/usr/bin/x-terminal-emulator");
}

// The settings panels: an installed entry opens its page, else a program on
// PATH with the arguments that open it, else nothing.
TEST_F(DesktopTools, SettingsPanelsOpenOnTheirPage) {
  struct Case {
    TDesktopTool Tool;
    const char *EntryFile, *EntryBody; // nullptr: no entry
    QStringList Present;               // on PATH
    const char *Expected;
  } const cases[] = {
      {TDesktopTool::DisplaySettings,
       "gnome-display-panel.desktop",
       "Exec=gnome-control-center display\nNoDisplay=true",
       {"gnome-control-center"},
       "/usr/bin/gnome-control-center display"},
      {TDesktopTool::DisplaySettings,
       nullptr,
       nullptr,
       {"gnome-control-center", "arandr"},
       "/usr/bin/gnome-control-center display"},
      {TDesktopTool::DisplaySettings,
       nullptr,
       nullptr,
       {"xfce4-display-settings", "arandr"},
       "/usr/bin/xfce4-display-settings"},
      {TDesktopTool::DisplaySettings, nullptr, nullptr, {"arandr"}, "/usr/bin/arandr"},
      {TDesktopTool::VolumeControl,
       "org.pulseaudio.pavucontrol.desktop",
       "Exec=pavucontrol",
       {"pavucontrol"},
       "/usr/bin/pavucontrol"},
      {TDesktopTool::VolumeControl,
       nullptr,
       nullptr,
       {"gnome-control-center"},
       "/usr/bin/gnome-control-center sound"},
      {TDesktopTool::AddRemovePrograms,
       "org.gnome.Software.desktop",
       "Exec=gnome-software %U",
       {"gnome-software"},
       "/usr/bin/gnome-software"},
      {TDesktopTool::AddRemovePrograms,
       "vendor-store.desktop",
       "Exec=store\nCategories=System;PackageManager;",
       {"store"},
       "/usr/bin/store"},
      {TDesktopTool::AddRemovePrograms,
       nullptr,
       nullptr,
       {"synaptic-pkexec"},
       "/usr/bin/synaptic-pkexec"},
      {TDesktopTool::SystemProperties,
       "gnome-info-overview-panel.desktop",
       "Exec=gnome-control-center info-overview",
       {"gnome-control-center"},
       "/usr/bin/gnome-control-center info-overview"},
      {TDesktopTool::SystemProperties, nullptr, nullptr, {"hardinfo"}, "/usr/bin/hardinfo"},
      // An entry whose program is not installed does not serve.
      {TDesktopTool::SystemProperties, "org.kde.kinfocenter.desktop", "Exec=kinfocenter", {}, ""},
      {TDesktopTool::VolumeControl, nullptr, nullptr, {"gnome-calculator"}, ""},
  };
  for (const Case &c : cases) {
    QTemporaryDir system;
    ASSERT_TRUE(system.isValid());
    qputenv("XDG_DATA_DIRS", system.path().toLocal8Bit());
    if (c.EntryFile)
      Entry(system, c.EntryFile, c.EntryBody);
    Path.Present = c.Present;
    EXPECT_EQ(Found(c.Tool), c.Expected) << int(c.Tool) << " " << c.Present.join(',').toStdString();
  }
  for (TDesktopTool tool : {TDesktopTool::DisplaySettings, TDesktopTool::VolumeControl,
                            TDesktopTool::AddRemovePrograms, TDesktopTool::SystemProperties})
    EXPECT_FALSE(DesktopToolSuggestions(tool).isEmpty()) << int(tool);
}

// The telephone program is the desktop's handler of tel: addresses: the user's
// default for them, else any entry that takes them, else a known program.
TEST_F(DesktopTools, ThePhoneDialerIsTheTelephoneHandler) {
  EXPECT_EQ(Found(TDesktopTool::PhoneDialer), QString());
  Path.Present << "gnome-calls"
               << "softphone"
               << "linphone";
  EXPECT_EQ(Found(TDesktopTool::PhoneDialer), "/usr/bin/gnome-calls");
  Entry(System, "softphone.desktop", "Exec=softphone %u\nMimeType=x-scheme-handler/tel;");
  EXPECT_EQ(Found(TDesktopTool::PhoneDialer), "/usr/bin/softphone");
  Entry(System, "linphone.desktop",
        "Exec=linphone --call %u\nMimeType=x-scheme-handler/sip;x-scheme-handler/tel;");
  QFile list(Config.path() + "/mimeapps.list");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("[Default Applications]\nx-scheme-handler/tel=linphone.desktop\n");
  list.close();
  EXPECT_EQ(Found(TDesktopTool::PhoneDialer), "/usr/bin/linphone --call");
  EXPECT_EQ(DesktopToolSuggestions(TDesktopTool::PhoneDialer), "GNOME Calls or KDE Connect");
}

// Run Program: the desktop's run dialog, else a terminal to type the command in.
TEST_F(DesktopTools, RunProgramIsTheRunDialogOrATerminal) {
  struct Case {
    const char *EntryFile, *EntryBody; // nullptr: no entry
    QStringList Present;               // on PATH
    const char *Expected;
  } const cases[] = {
      {nullptr, nullptr, {}, ""},
      {"org.kde.krunner.desktop",
       "Exec=krunner\nNoDisplay=true",
       {"krunner", "x-terminal-emulator"},
       "/usr/bin/krunner"},
      {"xfce4-run.desktop",
       "Exec=xfce4-appfinder --collapsed",
       {"xfce4-appfinder"},
       "/usr/bin/xfce4-appfinder --collapsed"},
      {nullptr, nullptr, {"xfce4-appfinder", "xterm"}, "/usr/bin/xfce4-appfinder --collapsed"},
      {nullptr, nullptr, {"gmrun"}, "/usr/bin/gmrun"},
      {nullptr, nullptr, {"x-terminal-emulator", "xterm"}, "/usr/bin/x-terminal-emulator"},
      {"org.gnome.Terminal.desktop",
       "Exec=gnome-terminal\nCategories=System;TerminalEmulator;",
       {"gnome-terminal"},
       "/usr/bin/gnome-terminal"},
      // An entry whose program is not installed does not serve.
      {"org.kde.krunner.desktop", "Exec=krunner", {"xterm"}, "/usr/bin/xterm"},
  };
  for (const Case &c : cases) {
    QTemporaryDir system;
    ASSERT_TRUE(system.isValid());
    qputenv("XDG_DATA_DIRS", system.path().toLocal8Bit());
    if (c.EntryFile)
      Entry(system, c.EntryFile, c.EntryBody);
    Path.Present = c.Present;
    EXPECT_EQ(Found(TDesktopTool::RunDialog), c.Expected) << c.Present.join(',').toStdString();
  }
}

TEST(DesktopToolsExec, FieldCodesAndQuotes) {
  struct Case {
    const char *Exec;
    QStringList Words;
  } const cases[] = {
      {"gedit %U", {"gedit"}},
      {"\"/opt/My Editor/edit\" --new %f", {"/opt/My Editor/edit", "--new"}},
      {"prog 100%% %i %c %k", {"prog", "100%"}},
      {"say \"a \\\"b\\\"\"", {"say", "a \"b\""}},
      {"  ", {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(SplitExecLine(c.Exec), c.Words) << c.Exec;
}

} // namespace
