#pragma once

#include <QString>

// Playing the program's wave files goes through this seam, so that tests record
// what would sound instead of needing a sound device.
class TSoundPlayer {
public:
  virtual ~TSoundPlayer() = default;
  // Starts playing the wave file and returns at once. A file that cannot be
  // played plays nothing.
  virtual void Play(const QString &file) = 0;
};

// The seam in use (the sound device unless a test set another), and the one to
// use from now on (nullptr: the sound device). The caller keeps ownership.
TSoundPlayer &CurrentSoundPlayer();
void SetSoundPlayer(TSoundPlayer *player);

// Plays the wave file (a real path) without waiting, through the current seam.
void PlaySoundFile(const QString &file);
