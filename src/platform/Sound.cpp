#include "platform/Sound.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {
class TDeviceSoundPlayer : public TSoundPlayer {
public:
  void Play(const QString &file) override {
    // The effect lives as long as the application object, which frees it.
    if (!Effect) {
      if (!QCoreApplication::instance())
        return;
      Effect = new QSoundEffect(QCoreApplication::instance());
    }
    // One sound at a time: a new one replaces the one playing, as the system
    // call the program was written for does.
    Effect->stop();
    Effect->setSource(QUrl::fromLocalFile(file));
    Effect->play();
  }

private:
  QPointer<QSoundEffect> Effect;
};

TDeviceSoundPlayer gDevice;
TSoundPlayer *gCurrent = nullptr;
} // namespace

TSoundPlayer &CurrentSoundPlayer() { return gCurrent ? *gCurrent : gDevice; }

void SetSoundPlayer(TSoundPlayer *player) { gCurrent = player; }

void PlaySoundFile(const QString &file) { CurrentSoundPlayer().Play(file); }
