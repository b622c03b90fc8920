#include "platform/Sound.h"

#include "platform/ElfCheck.h"
#include "platform/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

namespace {
// The sound module's entry points once it is loaded; all null when it could not
// be (then nothing sounds, as for a file that cannot be played).
struct TSoundModule {
  TVeltranoSoundPlay Play = nullptr;
  TVeltranoSoundStop Stop = nullptr;
  TVeltranoSoundOutputCount OutputCount = nullptr;
};

QString gModuleFile;
bool gTried = false;
// "No audio device detected" has been said for the module loaded.
bool gToldNoOutput = false;
TSoundModule gModule;

const TSoundModule &SoundModule() {
  if (gTried)
    return gModule;
  gTried = true;
  const QString file = SoundModuleFile();
  QString why;
  if (!QFileInfo(file).isFile())
    why = QStringLiteral("not found");
  else if (!IsCompleteSharedObjectFile(file, why))
    why = QStringLiteral("damaged: ") + why;
  if (why.isEmpty()) {
    // Kept loaded: its sound effect lives as long as the application object.
    auto *library = new QLibrary(file);
    library->setLoadHints(QLibrary::PreventUnloadHint);
    TSoundModule module;
    module.Play = reinterpret_cast<TVeltranoSoundPlay>(library->resolve(kSoundPlayEntry));
    module.Stop = reinterpret_cast<TVeltranoSoundStop>(library->resolve(kSoundStopEntry));
    module.OutputCount =
        reinterpret_cast<TVeltranoSoundOutputCount>(library->resolve(kSoundOutputCountEntry));
    if (module.Play && module.Stop && module.OutputCount)
      gModule = module;
    else
      why = library->errorString();
  }
  if (!why.isEmpty())
    std::fprintf(stderr, "No sound: %s %s\n", qPrintable(QDir::toNativeSeparators(file)),
                 qPrintable(why));
  return gModule;
}

class TDeviceSoundPlayer : public TSoundPlayer {
public:
  void Play(const QString &file) override { Start(file, 1); }
  void PlayLooped(const QString &file) override { Start(file, kSoundLoopForever); }
  void Stop() override {
    // Nothing can play before the module is loaded: stopping does not load it.
    if (gModule.Stop)
      gModule.Stop();
  }

private:
  static void Start(const QString &file, int loops) {
    if (!QCoreApplication::instance())
      return;
    const TSoundModule &module = SoundModule();
    if (!module.Play)
      return;
    // With no sound output nothing is played, and that is said once, not at
    // every chime: an output that comes later is used from then on.
    if (module.OutputCount() <= 0) {
      if (!gToldNoOutput)
        std::fprintf(stderr, "No audio device detected: the program's sounds stay silent.\n");
      gToldNoOutput = true;
      return;
    }
    gToldNoOutput = false;
    module.Play(reinterpret_cast<const char16_t *>(file.utf16()), int(file.size()), loops);
  }
};

TDeviceSoundPlayer gDevice;
TSoundPlayer *gCurrent = nullptr;
} // namespace

QString SoundModuleFile() {
  if (!gModuleFile.isEmpty())
    return gModuleFile;
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QString::fromLatin1(kSoundModuleName));
}

void SetSoundModuleFile(const QString &file) {
  gModuleFile = file;
  gTried = false;
  gToldNoOutput = false;
  gModule = {};
}

bool SoundModuleLoaded() {
  return gModule.Play != nullptr;
}

bool SoundOutputPresent() {
  const TSoundModule &module = SoundModule();
  return module.OutputCount && module.OutputCount() > 0;
}

TSoundPlayer &CurrentSoundPlayer() {
  return gCurrent ? *gCurrent : gDevice;
}

void SetSoundPlayer(TSoundPlayer *player) {
  gCurrent = player;
}

void PlaySoundFile(const QString &file) {
  CurrentSoundPlayer().Play(file);
}

void PlaySoundLooped(const QString &file) {
  CurrentSoundPlayer().PlayLooped(file);
}

void StopSound() {
  CurrentSoundPlayer().Stop();
}
