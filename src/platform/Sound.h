#pragma once

#include <QString>

// Playing the program's wave files goes through this seam, so that tests record
// what would sound instead of needing a sound device. One sound plays at a time:
// a new one replaces the one playing, as the system call the program was written
// for does.
class TSoundPlayer {
public:
  virtual ~TSoundPlayer() = default;
  // Starts playing the wave file once and returns at once. A file that cannot be
  // played plays nothing.
  virtual void Play(const QString &file) = 0;
  // Starts playing the wave file over and over until Stop or another sound;
  // returns at once. (A player that cannot loop plays it once.)
  virtual void PlayLooped(const QString &file) { Play(file); }
  // Stops whatever plays; harmless when nothing does.
  virtual void Stop() {}
};

// The seam in use (the sound device unless a test set another), and the one to
// use from now on (nullptr: the sound device). The caller keeps ownership.
TSoundPlayer &CurrentSoundPlayer();
void SetSoundPlayer(TSoundPlayer *player);

// Plays the wave file (a real path) without waiting, through the current seam.
void PlaySoundFile(const QString &file);
// The same, looped until StopSound or another sound.
void PlaySoundLooped(const QString &file);
void StopSound();

// Whether the system offers a sound output (loads the sound module).
bool SoundOutputPresent();

// The sound module the device loads on its first sound: "veltrano-sound.so"
// beside the executable, or the file a test set (a test's executable lives
// elsewhere). Setting it forgets a module already looked for.
QString SoundModuleFile();
void SetSoundModuleFile(const QString &file);
// Whether the module has been loaded (by a sound or SoundOutputPresent).
bool SoundModuleLoaded();
