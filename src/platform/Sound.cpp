#include "platform/Sound.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {
class TDeviceSoundPlayer : public TSoundPlayer {
public:
  void Play(const QString &file) override { Start(file, 1); }
  void PlayLooped(const QString &file) override { Start(file, QSoundEffect::Infinite); }
  void Stop() override {
    if (Effect)
      Effect->stop();
  }

private:
  void Start(const QString &file, int loops) {
    // The effect lives as long as the application object, which frees it.
    if (!Effect) {
      if (!QCoreApplication::instance())
        return;
      Effect = new QSoundEffect(QCoreApplication::instance());
    }
    Effect->stop();
    Effect->setLoopCount(loops);
    Effect->setSource(QUrl::fromLocalFile(file));
    Effect->play();
  }

  QPointer<QSoundEffect> Effect;
};

TDeviceSoundPlayer gDevice;
TSoundPlayer *gCurrent = nullptr;
} // namespace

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
