// Icon positions where Xfce's desktop keeps them: its icon file, read, saved to
// the key store, and written back on restore.
#include "platform/AtomicFile.h"
#include "platform/KeyStore.h"
#include "platform/Processes.h"
#include "support/ScriptedDialogs.h"
#include "tools/DesktopIcons.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Recorder : public TProcessStarter {
public:
  bool StartDetached(const QString &program, const QStringList &arguments) override {
    Started << (program + ' ' + arguments.join(' '));
    return true;
  }
  QString FindExecutable(const QString &) override { return {}; }
  QStringList Started;
};

class XfceIcons : public ::testing::Test {
protected:
  void SetUp() override {
    Saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", Config.path().toLocal8Bit());
    SetProcessStarter(&Starts);
  }
  void TearDown() override {
    SetProcessStarter(nullptr);
    Saved.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", Saved);
  }
  QString IconFile() const { return Config.path() + "/xfce4/desktop/icons.screen0-1024x768.rc"; }
  void Write(const QByteArray &text) {
    ASSERT_TRUE(QDir().mkpath(Config.path() + "/xfce4/desktop"));
    QFile file(IconFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray Read() const {
    QFile file(IconFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir Config;
  QByteArray Saved;
  Recorder Starts;
};

const QByteArray kIcons = "[xfdesktop-version-4.10.3+-rcfile_format]\n4.10.3+=true\n\n"
                          "[Home]\nrow=0\ncol=0\n\n[Trash]\nrow=1\ncol=0\n\n"
                          "[Notes.txt]\ncol=3\nrow=2\nextra=kept\n";

TEST_F(XfceIcons, NoIconFileMeansNoList) {
  EXPECT_FALSE(FindDesktopIconList());
}

TEST_F(XfceIcons, SavedPlacesComeBackAfterTheIconsMoved) {
  Write(kIcons);
  {
    const auto list = FindDesktopIconList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Caption(2), "Notes.txt");
    EXPECT_EQ(list->Position(2), QPoint(3, 2));
    EXPECT_EQ(list->Find("Trash"), 1);
    EXPECT_EQ(SaveIconPositions(*list, 1024, 768), 3);
  }
  EXPECT_TRUE(Starts.Started.isEmpty()); // saving moves nothing

  // The user drags the icons about; the restore puts them back and asks the
  // desktop once to read its file again.
  Write("[Home]\nrow=5\ncol=5\n[Trash]\nrow=6\n[Notes.txt]\ncol=7\nrow=7\nextra=kept\n"
        "[New.pdf]\nrow=0\ncol=1\n");
  {
    const auto list = FindDesktopIconList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(RestoreIconPositions(*list, 1024, 768));
  }
  EXPECT_EQ(Read(), "[Home]\nrow=0\ncol=0\n[Trash]\ncol=0\nrow=1\n[Notes.txt]\ncol=3\nrow=2\n"
                    "extra=kept\n[New.pdf]\nrow=0\ncol=1\n");
  EXPECT_EQ(Starts.Started, QStringList{"xfdesktop --reload"});
}

// "Save Desktop" said "3 desktop icon positions saved!" at a screen size that has
// no key, where nothing was stored and Restore then found nothing.
TEST_F(XfceIcons, SaveDesktopSaysWhatWasStoredAndRestoreFindsIt) {
  TScriptedDialogs dialogs;
  Write(kIcons);
  const auto list = FindDesktopIconList();
  ASSERT_TRUE(list);
  const TSaveDesktopResult wide = SaveDesktopIcons(*list, 1920, 1080);
  EXPECT_FALSE(wide.Saved);
  EXPECT_TRUE(wide.Message.startsWith("No desktop icon positions were saved!"));
  EXPECT_TRUE(wide.Message.contains("this screen is 1920x1080")) << wide.Message.toStdString();
  EXPECT_TRUE(wide.Message.contains("1280x1024, 1440x900 and 1600x1200"))
      << wide.Message.toStdString();
  EXPECT_FALSE(TKeyStore(TRegRoot::CurrentUser)
                   .KeyExists("Software\\Dovrel\\Desktop Icon Position Saver 1920x1080"));

  const TSaveDesktopResult saved = SaveDesktopIcons(*list, 1280, 1024);
  EXPECT_TRUE(saved.Saved);
  EXPECT_EQ(saved.Message, "3 desktop icon positions saved!");
  Write("[Home]\nrow=9\ncol=9\n[Trash]\nrow=9\ncol=8\n[Notes.txt]\ncol=1\nrow=1\n");
  const auto moved = FindDesktopIconList();
  ASSERT_TRUE(moved);
  EXPECT_TRUE(RestoreIconPositions(*moved, 1280, 1024));
  EXPECT_EQ(Read(), "[Home]\nrow=0\ncol=0\n[Trash]\nrow=1\ncol=0\n[Notes.txt]\ncol=3\nrow=2\n");
  EXPECT_TRUE(dialogs.Shown.isEmpty());
}

// On a full disk a move rewrote Xfce's own icon file empty (the whole desktop's
// layout gone) and nothing was said; a save into a key store that could not be
// written was reported as saved.
TEST_F(XfceIcons, AFullDiskLeavesTheDesktopsFileAndTheSavedSetWhole) {
  TScriptedDialogs dialogs;
  Write(kIcons);
  {
    const auto list = FindDesktopIconList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(SaveDesktopIcons(*list, 1024, 768).Saved);
  }
  const QByteArray moved = "[Home]\nrow=5\ncol=5\n[Trash]\nrow=6\ncol=6\n";
  Write(moved);
  const auto list = FindDesktopIconList();
  ASSERT_TRUE(list);
  SetWriteFault(1, true);
  EXPECT_TRUE(RestoreIconPositions(*list, 1024, 768));
  const TSaveDesktopResult again = SaveDesktopIcons(*list, 1024, 768);
  SetWriteFault(0);
  EXPECT_EQ(Read(), moved) << "the desktop's file byte for byte";
  ASSERT_EQ(dialogs.Shown.size(), 1);
  EXPECT_EQ(dialogs.Shown[0].Caption, "Restore Desktop");
  EXPECT_TRUE(dialogs.Shown[0].Text.contains(IconFile() + " could not be saved: The disk is full."))
      << dialogs.Shown[0].Text.toStdString();
  EXPECT_TRUE(Starts.Started.isEmpty()) << "the desktop is not asked to read an unchanged file";
  EXPECT_FALSE(again.Saved);
  EXPECT_TRUE(again.Message.contains("could not be written")) << again.Message.toStdString();
  // The set saved before is whole: a restore once the disk has room puts the
  // icons where it says.
  const auto later = FindDesktopIconList();
  ASSERT_TRUE(RestoreIconPositions(*later, 1024, 768));
  EXPECT_EQ(later->Position(0), QPoint(0, 0));
  EXPECT_EQ(later->Position(1), QPoint(0, 1));
}

} // namespace
