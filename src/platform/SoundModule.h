#pragma once

// The sound device lives in a small module of the program, "veltrano-sound.so"
// beside the executable, loaded on the first sound: the multimedia library and
// the sound server's client with its codecs are then not loaded at every start,
// only when something is to be heard. These are its entry points, looked up by
// name; a path or text is passed as UTF-16 with its length.
extern "C" {
// Starts the wave file, `loops` times (-2: until stopped), replacing what plays.
using TVeltranoSoundPlay = void (*)(const char16_t *file, int length, int loops);
// Stops what plays.
using TVeltranoSoundStop = void (*)();
// The number of sound outputs the system offers.
using TVeltranoSoundOutputCount = int (*)();
}

inline constexpr char kSoundModuleName[] = "veltrano-sound.so";
inline constexpr char kSoundPlayEntry[] = "VeltranoSoundPlay";
inline constexpr char kSoundStopEntry[] = "VeltranoSoundStop";
inline constexpr char kSoundOutputCountEntry[] = "VeltranoSoundOutputCount";
// The loop count that plays until stopped.
inline constexpr int kSoundLoopForever = -2;
