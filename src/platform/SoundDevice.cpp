// The sound module: the program's wave files played on the system's sound
// output. Built as "veltrano-sound.so" and loaded by Sound.cpp on first need.
#include "platform/SoundModule.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace {
// The effect lives as long as the application object, which frees it.
QPointer<QSoundEffect> Effect;
} // namespace

extern "C" {

__attribute__((visibility("default"))) void VeltranoSoundPlay(const char16_t *file, int length,
                                                              int loops) {
  if (!Effect) {
    if (!QCoreApplication::instance())
      return;
    Effect = new QSoundEffect(QCoreApplication::instance());
  }
  Effect->stop();
  Effect->setLoopCount(loops == kSoundLoopForever ? int(QSoundEffect::Infinite) : loops);
  Effect->setSource(QUrl::fromLocalFile(QString(reinterpret_cast<const QChar *>(file), length)));
  Effect->play();
}

__attribute__((visibility("default"))) void VeltranoSoundStop() {
  if (Effect)
    Effect->stop();
}

__attribute__((visibility("default"))) int VeltranoSoundOutputCount() {
  return int(QMediaDevices::audioOutputs().size());
}
}
