// The program's own loader (TAstroLibrary) on the built library: the entries it
// looks up by name reach the library's answers unchanged.

#include "app/AstroLibrary.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

QString LibraryPath() {
  QString dir = qEnvironmentVariable("VELTRANO_BIN_DIR");
  if (dir.isEmpty())
    dir = QStringLiteral(LUNAR_LIBRARY_DIR);
  return dir + QLatin1Char('/') + QLatin1String(kAstroLibraryFile);
}

} // namespace

TEST(LunarLoader, ProgramLoaderReachesTheLibrary) {
  TAstroLibrary library;
  ASSERT_TRUE(library.Load(LibraryPath())) << library.ErrorString().toStdString();

  double jd = 0;
  library.GregToJul(1, 2000, &jd, 1.5);
  EXPECT_DOUBLE_EQ(jd, 2451545.0);

  // London, 21 June 2024, summer time: sunrise 04:43:14, sunset 21:21:36.
  int32_t ints[6] = {}, status = -1;
  double d[9] = {};
  char text[256] = {};
  uint8_t above = 9;
  library.RiseAndSet(1, 0, 0, 21, 6, 2024, 51.5074, 0.1278, 0.0, 0, 0, 1, 0, 0, 0, &ints[0],
                     &ints[1], &ints[2], &ints[3], &ints[4], &ints[5], &d[0], &d[1], &d[2], &d[3],
                     &d[4], &d[5], &d[6], &d[7], &d[8], text, &status, &above);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ints[0] * 60 + ints[1], 4 * 60 + 43);
  EXPECT_EQ(ints[4] * 60 + ints[5], 21 * 60 + 22);

  int32_t days[6], kinds[6], hours[6], minutes[6], count = -1, nd, nm, ny;
  LunarShortText times[6];
  library.CalcNextMoonPhases(0, 12, 2024, 0, 0.0, 0, 0, 1, days, kinds, hours, minutes, &count, &nd,
                             &nm, &ny, times);
  EXPECT_EQ(count, 5);
  EXPECT_STREQ(times[2], "09:02");

  double fraction = -1;
  library.CalcMoonsFraction(&fraction, 2460660.0); // 15 December 2024 12:00, full moon
  EXPECT_GT(fraction, 0.99);
}
