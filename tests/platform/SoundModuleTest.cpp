// The sound device is a module loaded on the first sound; these pin that it still
// plays through the multimedia library once loaded, and that a module that is
// missing or damaged leaves the program silent rather than ending it.
#include "platform/Sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {
QString BuiltModule() {
  return qEnvironmentVariable("VELTRANO_BIN_DIR") + "/veltrano-sound.so";
}
QString ShippedSound() {
  return qEnvironmentVariable("VELTRANO_BIN_DIR") + "/Sounds/CHIME.WAV";
}

class SoundModuleTest : public ::testing::Test {
protected:
  ~SoundModuleTest() override {
    StopSound();
    SetSoundModuleFile(QString());
  }
};
} // namespace

TEST_F(SoundModuleTest, FirstSoundLoadsTheModuleAndStoppingFirstDoesNot) {
  ASSERT_TRUE(QFile::exists(BuiltModule()));
  SetSoundModuleFile(BuiltModule());
  StopSound();
  EXPECT_FALSE(SoundModuleLoaded());
  PlaySoundFile(ShippedSound());
  EXPECT_TRUE(SoundModuleLoaded());
  PlaySoundLooped(ShippedSound());
  StopSound();
  // A file that cannot be played plays nothing and ends nothing.
  PlaySoundFile("/nonexistent/NOTHING.WAV");
}

TEST_F(SoundModuleTest, OutputPresenceIsTheMultimediaLibrarysAnswer) {
  SetSoundModuleFile(BuiltModule());
  EXPECT_EQ(SoundOutputPresent(), !QMediaDevices::audioOutputs().isEmpty());
}

// Without a sound output every chime would be a line on standard error; it is
// said once.
TEST_F(SoundModuleTest, NoOutputIsSaidOnceNotAtEverySound) {
  if (!QMediaDevices::audioOutputs().isEmpty())
    GTEST_SKIP() << "this machine has a sound output";
  SetSoundModuleFile(BuiltModule());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString log = dir.filePath("stderr.txt");
  std::fflush(stderr);
  const int saved = dup(fileno(stderr));
  ASSERT_TRUE(std::freopen(qPrintable(log), "w", stderr));
  for (int chime = 0; chime < 4; ++chime) {
    PlaySoundFile(ShippedSound());
    QCoreApplication::processEvents();
  }
  PlaySoundLooped(ShippedSound());
  QCoreApplication::processEvents();
  std::fflush(stderr);
  dup2(saved, fileno(stderr));
  close(saved);
  QFile written(log);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray text = written.readAll();
  EXPECT_EQ(text.count("No audio device detected"), 1) << text.toStdString();
}

TEST_F(SoundModuleTest, MissingOrDamagedModuleLeavesTheProgramSilent) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile built(BuiltModule());
  ASSERT_TRUE(built.open(QIODevice::ReadOnly));
  const QByteArray bytes = built.readAll();
  struct TCase {
    const char *Name;
    QByteArray Content; // empty: no file at all
  } cases[] = {
      {"missing", {}},
      {"cut short", bytes.left(bytes.size() / 2)},
      {"not a library", "RIFF....WAVEfmt "},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString file = dir.filePath(QString::fromLatin1(c.Name) + ".so");
    if (!c.Content.isEmpty()) {
      QFile out(file);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(c.Content);
    }
    SetSoundModuleFile(file);
    PlaySoundFile(ShippedSound());
    PlaySoundLooped(ShippedSound());
    StopSound();
    EXPECT_FALSE(SoundModuleLoaded());
    EXPECT_FALSE(SoundOutputPresent());
  }
}

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
