// The home as a shared value: a write that changes it is told once, a write that
// leaves it as it was is told to no one, and a change made under a hold is told
// once when the last hold ends.
#include "worldtime/Home.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Case {
  const char *what;
  std::function<void(THome &)> write;
  int told;
};

TEST(Home, TellsEachChangeOnceAndNothingElse) {
  const auto lat = [](double v) { return [v](THomeLocation &h) { h.HomeLatitude = v; }; };
  // clang-format off
  const Case cases[] = {
      {"the same home set", [](THome &m) { m.Set(m.Location()); }, 0},
      {"a new latitude set", [](THome &m) { THomeLocation h = m.Location(); h.HomeLatitude = 51.5; m.Set(h); }, 1},
      {"an update that writes the same value", [](THome &m) { m.Update([](THomeLocation &h) { h.DaylightType = h.DaylightType; }); }, 0},
      {"an update of two items", [](THome &m) { m.Update([](THomeLocation &h) { h.HomeTimeZone = 9; h.MemLocation = 8; }); }, 1},
      {"an update of a record line", [](THome &m) { m.Update([](THomeLocation &h) { h.HomeRecord[0] = "Tokyo"; }); }, 1},
      {"two updates", [&](THome &m) { m.Update(lat(10)); m.Update(lat(20)); }, 2},
      {"two updates under a hold", [&](THome &m) { const THome::THold hold(m); m.Update(lat(10)); m.Update(lat(20)); }, 1},
      {"a change undone under a hold", [&](THome &m) { const THome::THold hold(m); m.Update(lat(10)); m.Update(lat(0)); }, 0},
      {"nested holds", [&](THome &m) { const THome::THold outer(m); { const THome::THold inner(m); m.Update(lat(10)); } m.Update(lat(20)); }, 1},
      {"a hold with no write", [](THome &m) { const THome::THold hold(m); }, 0},
  };
  // clang-format on
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    THome home;
    int told = 0;
    QObject::connect(&home, &THome::Changed, [&] { ++told; });
    c.write(home);
    EXPECT_EQ(told, c.told);
  }
}

TEST(Home, ReadersSeeAWriteUnderAHoldAtOnce) {
  THome home;
  int told = 0;
  QObject::connect(&home, &THome::Changed, [&] { ++told; });
  const THomeLocation &reader = home.Location();
  {
    const THome::THold hold(home);
    home.Update([](THomeLocation &h) { h.HomeTimeZone = 9; });
    EXPECT_DOUBLE_EQ(reader.HomeTimeZone, 9);
    EXPECT_EQ(told, 0);
  }
  EXPECT_EQ(told, 1);
  // A hold does not outlive itself: the next write is told at once.
  home.Update([](THomeLocation &h) { h.HomeTimeZone = 10; });
  EXPECT_EQ(told, 2);
}

} // namespace
