/*
 * Maps a chime choice to its list caption and sound file through one table whose row order is the
 * choice numbering, turns the random choice into a playable one, and decides on each clock tick
 * whether the hour sounds.
 */
#include "organiser/Chime.h"

#include <QRandomGenerator>

namespace {
struct TChimeRow {
  const char *Entry;
  const char *File; // relative to the program folder; nullptr: none of its own
};

constexpr TChimeRow kChimes[kChimeCount] = {{"Chime", "Sounds\\CHIME.WAV"},
                                            {"Cuckoo", "Sounds\\CUCKOO.WAV"},
                                            {"None", nullptr},
                                            {"User Sound", nullptr},
                                            {"Random Chime", nullptr},
                                            {"Grandfather", "Sounds\\GRANDFATHER.WAV"},
                                            {"Big Ben", "Sounds\\BIG BEN.WAV"},
                                            {"Chime No 2", "Sounds\\CHIME2.WAV"}};

// Rounds toward minus infinity: FloorDiv(-1, 3600) gives -1, not 0, so seconds before zero belong
// to the hour before it.
qint64 FloorDiv(qint64 a, qint64 b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
} // namespace

QString ChimeEntry(int choice) {
  if (choice < 0 || choice >= kChimeCount)
    return QString();
  return QString::fromLatin1(kChimes[choice].Entry);
}

int ChimeIndex(const QString &entry) {
  for (int i = 0; i < kChimeCount; ++i)
    if (entry == QLatin1String(kChimes[i].Entry))
      return i;
  return -1;
}

QString ChimeSoundFile(int choice, const QString &userSound) {
  if (choice == kChimeUser)
    return userSound;
  if (choice < 0 || choice >= kChimeCount || !kChimes[choice].File)
    return QString();
  return QString::fromLatin1(kChimes[choice].File);
}

int ResolveChimeChoice(int choice, const std::function<int()> &draw) {
  if (choice != kChimeRandom)
    return choice;
  int drawn;
  // Draws outside 0..7 are rejected as well as "None" and "Random Chime".
  do
    drawn = draw();
  while (drawn == kChimeNone || drawn == kChimeRandom || drawn < 0 || drawn >= kChimeCount);
  return drawn;
}

int ResolveChimeChoice(int choice) {
  return ResolveChimeChoice(choice,
                            [] { return int(QRandomGenerator::global()->bounded(kChimeCount)); });
}

bool ChimeDue(qint64 previous, qint64 now) {
  // Previous 7199 and now 7200 lie in hours 1 and 2, and now is 0 s into its hour, so the chime
  // sounds; previous 7200 and now 7230 share hour 2, so it does not.
  return FloorDiv(now, 3600) != FloorDiv(previous, 3600) && (now - FloorDiv(now, 3600) * 3600) < 60;
}
