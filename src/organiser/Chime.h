#pragma once

// The hourly chime's decisions, without windows: which sound a choice plays, the
// random choice, and whether a tick is the one that sounds the full hour.

#include <QString>

#include <functional>

// The chime table, by choice: 0 "Chime", 1 "Cuckoo", 2 "None", 3 "User Sound",
// 4 "Random Chime", 5 "Grandfather", 6 "Big Ben", 7 "Chime No 2".
inline constexpr int kChimeCount = 8;
inline constexpr int kChimeNone = 2;
inline constexpr int kChimeUser = 3;
inline constexpr int kChimeRandom = 4;

// The entry's caption in the chime list; empty outside 0..7.
QString ChimeEntry(int choice);
// The index of a caption, -1 for none.
int ChimeIndex(const QString &entry);

// The file a choice plays: a name relative to the program folder
// ("Sounds\CUCKOO.WAV"), the user's file for "User Sound", empty for "None",
// "Random Chime" (resolve it first) and choices outside the table.
QString ChimeSoundFile(int choice, const QString &userSound);

// "Random Chime" becomes one of 0, 1, 3, 5, 6 and 7, each equally likely: draw
// (which returns a whole number 0..7) is asked again while it gives 2 or 4. Any
// other choice is returned as it is.
int ResolveChimeChoice(int choice, const std::function<int()> &draw);
// The same with the program's random generator.
int ResolveChimeChoice(int choice);

// Is this tick the one that sounds the full hour? The clock (WallClockSecond
// values) has entered a new hour since the previous tick and reads its first
// minute. So a full hour sounds exactly once: also when no tick fell on its second
// 0, never again from a second tick in the same second, and not when the program
// wakes up in the middle of an hour.
bool ChimeDue(qint64 previous, qint64 now);
