/*
 * Checks the system-information helpers on fixed inputs: uptime text and day count, uptime parsed
 * from the uptime file's text, total memory from meminfo text, processor name and identifier from
 * cpuinfo text, a zone's standard offset, folder separators, and per-drive lines with their usage
 * table. Each parser is fed strings instead of the live system, so truncated and malformed input
 * can be checked for its empty or zero result.
 */
#include "tools/SystemServices.h"

#include "platform/ProgramFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr qint64 kMinute = 60000, kHour = 60 * kMinute, kDay = 24 * kHour;

TEST(SystemFacts, UptimeTexts) {
  // Units are shown with a singular for 1, and a zero hour count is left out. Once hours are
  // shown, zero minutes still are. Minutes are truncated, so 59 min 59.999 s is "59 Mins", and the
  // expected day fraction counts whole minutes only. A negative count gives "0 Mins".
  struct Row {
    qint64 ms;
    const char *text;
    double days;
  } const rows[] = {
      {2 * kDay + kMinute, "Uptime: 2 Days 1 Min", 2 + 1.0 / 60 / 24},
      {kDay + kHour, "Uptime: 1 Day 1 Hour 0 Mins", 1 + 1.0 / 24},
      {59 * kMinute + 59999, "Uptime: 59 Mins", 59.0 / 60 / 24},
      {2 * kHour + 5 * kMinute, "Uptime: 2 Hours 5 Mins", (2 + 5.0 / 60) / 24},
      // Past the 49.7 days a 32-bit count would hold: no wrap here.
      {60 * kDay + 3 * kHour, "Uptime: 60 Days 3 Hours 0 Mins", 60 + 3.0 / 24},
      {-5, "Uptime: 0 Mins", 0},
  };
  for (const Row &r : rows) {
    EXPECT_EQ(UptimeText(r.ms), r.text) << r.ms;
    EXPECT_NEAR(UptimeDays(r.ms), r.days, 1e-12) << r.ms;
  }
}

TEST(SystemFacts, UptimeFromTheSystemFile) {
  // Only the first number counts: 4295000.25 s becomes 4295000250 ms, above the 4294967296 that a
  // 32-bit count holds. Empty text, a non-number, a negative value, a value too large for the
  // count and stray bytes all give 0.
  EXPECT_EQ(UptimeMilliseconds(QStringLiteral("4295000.25 8000000.00\n")), 4295000250);
  for (const char *bad : {"", "abc 1", "-5 3", "1e99 1", "\xff\xfe"})
    EXPECT_EQ(UptimeMilliseconds(QString::fromLatin1(bad)), 0) << bad;
  // With no argument the live system is read, so only a non-negative result can be checked.
  EXPECT_GE(UptimeMilliseconds(), 0);
}

// Expected rule: MemTotal in kB plus 640, divided by 1024 and rounded. For example, 16314924 + 640
// = 16315564, and / 1024 = 15933.2, giving 15933. MemTotal may come after other lines; when it is
// missing, empty or not a number, the result is an empty string.
TEST(SystemFacts, TotalMemoryFromMeminfo) {
  struct Row {
    const char *meminfo;
    const char *text;
  } const rows[] = {
      {"MemTotal:       16314924 kB\nMemFree:  1000 kB\n", "15933"},
      {"MemFree: 5 kB\nMemTotal: 1048576 kB\n", "1025"}, // (1 GiB + 640 KiB) / 1 MiB
      {"MemTotal: 0 kB\n", "1"},                         // 0.625 rounds to 1
      {"MemTotal: 384 kB\n", "1"},                       // exactly 1.0
      {"MemTotal: 1664 kB\n", "2"},                      // 2.25
      {"MemFree: 5 kB\n", ""},
      {"MemTotal:", ""},
      {"MemTotal: lots kB", ""},
      {"", ""},
  };
  for (const Row &r : rows)
    EXPECT_EQ(TotalPhysicalMemoryMB(QString::fromLatin1(r.meminfo)), r.text) << r.meminfo;
}

const char kX86Cpuinfo[] = "processor\t: 0\n"
                           "vendor_id\t: GenuineIntel\n"
                           "cpu family\t: 6\n"
                           "model\t\t: 158\n"
                           "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\n"
                           "stepping\t: 10\n"
                           "\n"
                           "processor\t: 1\n"
                           "cpu family\t: 7\n"
                           "model name\t: Another\n";

const char kArmCpuinfo[] = "processor\t: 0\n"
                           "BogoMIPS\t: 108.00\n"
                           "Features\t: fp asimd evtstrm crc32 cpuid\n"
                           "CPU implementer\t: 0x41\n"
                           "CPU architecture: 8\n"
                           "CPU variant\t: 0x0\n"
                           "CPU part\t: 0xd08\n"
                           "CPU revision\t: 3\n";

// Only the first processor block counts, so the second block's family 7 is ignored.
TEST(SystemFacts, ProcessorFromCpuinfo) {
  EXPECT_EQ(ProcessorName(QString::fromLatin1(kX86Cpuinfo)),
            "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
  EXPECT_EQ(ProcessorIdentifier(QString::fromLatin1(kX86Cpuinfo), "x86_64"),
            "x86_64 Family 6 Model 158 Stepping 10");
  EXPECT_EQ(ProcessorName(QString::fromLatin1(kArmCpuinfo)), "");
  // On ARM, family, model and stepping come from CPU architecture, CPU part and CPU revision; with
  // no model name line, the name above is empty.
  EXPECT_EQ(ProcessorIdentifier(QString::fromLatin1(kArmCpuinfo), "arm64"),
            "arm64 Family 8 Model 0xd08 Stepping 3");
  // Cut in the middle of the first processor.
  const QString truncated = QString::fromLatin1(kX86Cpuinfo).left(55);
  EXPECT_EQ(ProcessorName(truncated), "");
  EXPECT_EQ(ProcessorIdentifier(truncated, "x86_64"), "x86_64 Family 6 Model  Stepping ");
  // At 40 characters the family line is not reached, and with no family the whole identifier is
  // empty.
  EXPECT_EQ(ProcessorIdentifier(QString::fromLatin1(kX86Cpuinfo).left(40), "x86_64"), "");
  EXPECT_EQ(ProcessorIdentifier(QString(), "x86_64"), "");
  EXPECT_EQ(ProcessorIdentifier(QStringLiteral("\x01\x02:::\n:"), "x86_64"), "");
}

TEST(SystemFacts, StandardOffsetOfTheZone) {
  // On a July instant, London and New York are on daylight time, yet the expected values are their
  // standard offsets (0 and -5, not +1 and -4). An invalid zone gives 0.
  const QDateTime summer(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC);
  EXPECT_DOUBLE_EQ(WindowsUtcOffsetHours(QTimeZone("Asia/Kolkata"), summer), 5.5);
  EXPECT_DOUBLE_EQ(WindowsUtcOffsetHours(QTimeZone("Europe/London"), summer), 0.0);
  EXPECT_DOUBLE_EQ(WindowsUtcOffsetHours(QTimeZone("America/New_York"), summer), -5.0);
  EXPECT_DOUBLE_EQ(WindowsUtcOffsetHours(QTimeZone(), summer), 0.0);
}

TEST(SystemFacts, FoldersEndInOneSeparator) {
  // Exactly one trailing separator is required: the path must end with '/' but not with two.
  EXPECT_TRUE(TempDirectory().endsWith('/'));
  EXPECT_FALSE(TempDirectory().endsWith("//"));
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  QTemporaryDir program;
  // The argument already ends in '/', yet the result must still end in exactly one.
  const QString windows = WindowsDirectory(program.path() + '/');
  EXPECT_TRUE(windows.endsWith('/')) << windows.toStdString();
  EXPECT_FALSE(windows.endsWith("//")) << windows.toStdString();
}

TEST(SystemFacts, DriveLinesAndUsage) {
  std::array<int, 26> usage{};
  usage.fill(7);
  // A drive with a zero total is skipped, so two lines come back. Each usage slot holds a line's
  // used percentage: (1000 - 250) / 1000 = 75 and (4 - 3) / 4 = 25. Every slot past the last line
  // is set to 128, whatever it held before.
  const QStringList lines =
      FixedDriveLines({{"/", 250, 1000}, {"/home", 3, 4}, {"/empty", 0, 0}}, usage);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(usage[0], 75);
  EXPECT_EQ(usage[1], 25);
  for (std::size_t i = 2; i < usage.size(); ++i)
    EXPECT_EQ(usage[i], 128) << i;
  // The sizes are written in the system locale and right-aligned to 12 characters.
  const QString free = QLocale::system().toString(250).rightJustified(12, ' ');
  const QString total = QLocale::system().toString(1000).rightJustified(12, ' ');
  EXPECT_EQ(lines[0],
            "/, Free Space: " + free + ", Total Space: " + total + ",  Used: 75%, Free: 25%");
  std::vector<TFixedDrive> many(30, TFixedDrive{"/x", 1, 2});
  // At most 26 lines come from 30 drives, one per usage slot; each drive is 1 free of 2, so it is
  // 50% used.
  EXPECT_EQ(FixedDriveLines(many, usage).size(), 26);
  EXPECT_EQ(usage[25], 50);
  EXPECT_EQ(FixedDriveLines({}, usage).size(), 0);
  // An empty list still resets the table, and slot 0 goes from 50 to 128.
  EXPECT_EQ(usage[0], 128);
}

} // namespace
