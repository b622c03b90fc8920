#pragma once

#include "platform/Sound.h"

#include <QString>
#include <QStringList>

#include <functional>

// Records what the program would play instead of playing it: every call in order
// as "play <file>", "loop <file>" or "stop", and whether a loop still sounds.
// Installs itself for its lifetime and restores the previous seam afterwards.
// OnPlay, when set, runs inside every call, so a test can do what would happen
// while a sound starts.
class TRecordingSoundPlayer : public TSoundPlayer {
public:
  TRecordingSoundPlayer() : Previous(&CurrentSoundPlayer()) { SetSoundPlayer(this); }
  ~TRecordingSoundPlayer() override { SetSoundPlayer(Previous); }
  TRecordingSoundPlayer(const TRecordingSoundPlayer &) = delete;
  TRecordingSoundPlayer &operator=(const TRecordingSoundPlayer &) = delete;

  void Play(const QString &file) override {
    Calls << QStringLiteral("play ") + file;
    Looping = false;
    if (OnPlay)
      OnPlay();
  }
  void PlayLooped(const QString &file) override {
    Calls << QStringLiteral("loop ") + file;
    Looping = true;
    if (OnPlay)
      OnPlay();
  }
  void Stop() override {
    Calls << QStringLiteral("stop");
    Looping = false;
  }

  QStringList Calls;
  bool Looping = false;
  std::function<void()> OnPlay;

private:
  TSoundPlayer *Previous;
};
