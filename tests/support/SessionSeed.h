#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <string>
#include <vector>

// The seeds a randomised session test runs, one session each:
//   - by default a fixed list, so that every run (CI's too) plays the same
//     sessions and a failure is never a matter of luck;
//   - VELTRANO_SESSION_SEED=<n> replays that one seed alone;
//   - VELTRANO_SESSION_SEED=clock plays one new seed from the clock, for a long
//     search by hand.
// The test names the seed in its trace, so a failure says what to replay.
inline std::vector<unsigned> SessionSeeds(std::vector<unsigned> fixed = {1, 2, 3, 4, 5}) {
  const QByteArray given = qgetenv("VELTRANO_SESSION_SEED").trimmed();
  if (given.isEmpty())
    return fixed;
  if (given == "clock")
    return {unsigned(std::chrono::steady_clock::now().time_since_epoch().count() & 0xFFFFFFFF)};
  return {given.toUInt()};
}

// The trace line of one session's seed.
inline std::string SessionSeedTrace(unsigned seed) {
  return "VELTRANO_SESSION_SEED=" + std::to_string(seed);
}
