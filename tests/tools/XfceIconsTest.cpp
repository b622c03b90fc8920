// Icon positions where Xfce's desktop keeps them: its icon file, read, saved to
// the key store, and written back on restore.
#include "platform/Processes.h"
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

} // namespace
