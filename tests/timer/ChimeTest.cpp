/*
 * Tests the chime helpers with no window: the sound file for each of the kChimeCount choices, the
 * rule by which the Random choice draws again, and ChimeDue, which decides from the previous and
 * current wall-clock second whether a full hour was crossed.
 */
#include "organiser/Chime.h"
#include "organiser/AlarmClock.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
// The wall-clock second of a time on a day of the fixed month, day 2 by default; the tests only
// compare these values.
qint64 At(int h, int mi, int s, int d = 2) {
  return WallClockSecond(QDate(2024, 3, d), QTime(h, mi, s));
}
} // namespace

TEST(Chime, SoundOfEachChoice) {
  const QString user = QStringLiteral("/home/me/bell.wav");
  // Entries with an empty name have no file of their own, and entry 3 takes the user's file.
  const char *files[kChimeCount] = {"Sounds\\CHIME.WAV",
                                    "Sounds\\CUCKOO.WAV",
                                    "",
                                    "/home/me/bell.wav",
                                    "",
                                    "Sounds\\GRANDFATHER.WAV",
                                    "Sounds\\BIG BEN.WAV",
                                    "Sounds\\CHIME2.WAV"};
  for (int i = 0; i < kChimeCount; ++i)
    EXPECT_EQ(ChimeSoundFile(i, user), QString::fromLatin1(files[i])) << i;
  // An index past the last choice gives an empty name.
  EXPECT_TRUE(ChimeSoundFile(8, user).isEmpty());
  EXPECT_EQ(ChimeIndex(QStringLiteral("Big Ben")), 6);
  EXPECT_EQ(ChimeEntry(4), QStringLiteral("Random Chime"));
}

TEST(Chime, RandomDrawsAgainPastNoneAndItself) {
  // Draws of 2 and 4 are rejected and drawn again, so only the fifth draw, 6, is taken and all
  // five scripted draws are used.
  std::vector<int> draws{2, 4, 2, 4, 6};
  size_t next = 0;
  EXPECT_EQ(ResolveChimeChoice(kChimeRandom, [&] { return draws[next++]; }), 6);
  EXPECT_EQ(next, draws.size());
  // Other choices are not drawn for.
  EXPECT_EQ(ResolveChimeChoice(1, [] { return 7; }), 1);

  std::set<int> seen;
  // Two thousand real draws should reach every playable choice, and never 2 or 4.
  for (int i = 0; i < 2000; ++i)
    seen.insert(ResolveChimeChoice(kChimeRandom));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 3, 5, 6, 7}));
}

TEST(Chime, ExactlyOnceAtTheFullHour) {
  struct Case {
    const char *name;
    qint64 previous, now;
    bool due;
  } cases[] = {
      {"14:00:00", At(13, 59, 59), At(14, 0, 0), true},
      {"14:00:01", At(14, 0, 0), At(14, 0, 1), false},
      {"second tick within 14:00:00", At(14, 0, 0), At(14, 0, 0), false},
      {"second 0 skipped", At(13, 59, 59), At(14, 0, 1), true},
      {"midnight", At(23, 59, 59), At(0, 0, 0, 3), true},
      {"woken in the middle of the hour", At(9, 10, 0), At(14, 20, 0), false},
      {"a half hour", At(14, 29, 59), At(14, 30, 0), false},
  };
  // Due once per crossing into a new hour, even across a skipped second 0 or midnight. Not due for
  // a repeat in the same second, a half hour, or a jump that lands mid-hour.
  for (const Case &c : cases)
    EXPECT_EQ(ChimeDue(c.previous, c.now), c.due) << c.name;
}
