/*
 * Tests the wrapper that loads the astronomy shared library and forwards calls to its entries, and
 * the ELF check run before loading. Load takes a full path. When it fails, the wrapper stays
 * unloaded and ErrorString says why. Entry looks up a symbol by name, and typed calls such as
 * GregToJul go through addresses kept from the last load. Free, or any later Load, even a failed
 * one, drops those addresses. After that, every call writes its no-result values into the caller's
 * outputs. IsCompleteSharedObject refuses files that are cut short or built for another kind of
 * machine.
 */
#include "app/AstroLibrary.h"
#include "platform/ElfCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Joins the build folder named by VELTRANO_BIN_DIR with the library's file name.
QString BuiltLibrary() {
  return qEnvironmentVariable("VELTRANO_BIN_DIR") + "/" + QString::fromLatin1(kAstroLibraryFile);
}
} // namespace

TEST(AstroLibrary, LoadsByFullPathAndResolvesEveryEntryByName) {
  TAstroLibrary library;
  ASSERT_TRUE(library.Load(BuiltLibrary())) << library.ErrorString().toStdString();
  // Each name is looked up with a plain function-pointer type only to see that it resolves;
  // nothing is called through it.
  for (const char *entry : {"RiseAndSet", "GregToJul", "JulToGreg", "NowTimes", "CalcMoonsFraction",
                            "CalcNextMoonPhases", "DateDifference", "FirstEquinox", "EarthDistance",
                            "AstroExtras", "AstroExtras2"})
    EXPECT_NE(library.Entry<void (*)()>(entry), nullptr) << entry;
  EXPECT_EQ(library.Entry<TGregToJul>("NoSuchEntry"), nullptr);

  double jd = 0;
  // Day 1.5 is noon of the first, and Julian days begin at noon, so the result is the whole number
  // 2451545.
  library.GregToJul(1, 2000, &jd, 1.5); // 1 January 2000, 12:00
  EXPECT_DOUBLE_EQ(jd, 2451545.0);
  int32_t days = 0;
  // 2024 is a leap year, so 28 February to 1 March is two days, passing through the 29th.
  library.DateDifference(28, 2, 2024, 1, 3, 2024, &days);
  EXPECT_EQ(days, 2);

  library.Free();
  EXPECT_FALSE(library.IsLoaded());
  EXPECT_EQ(library.Entry<TGregToJul>("GregToJul"), nullptr);
}

// The calls keep each entry's address while the file stays loaded: freeing or
// loading again must drop them, so no call goes into a file that is gone.
TEST(AstroLibrary, CallsFollowTheLibraryThroughFreeAndLoad) {
  QTemporaryDir dir;
  const QString copy = dir.filePath(QString::fromLatin1(kAstroLibraryFile));
  // A second file holding the same library lets Load switch to another path.
  ASSERT_TRUE(QFile::copy(BuiltLibrary(), copy));
  QFile notALibrary(dir.filePath("broken.so"));
  ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
  notALibrary.write("not a shared library");
  notALibrary.close();

  TAstroLibrary library;
  const auto julianDay = [&library] {
    // Starts at -1 so that a call writing its no-result value can be told apart from one that
    // writes nothing.
    double jd = -1;
    library.GregToJul(1, 2000, &jd, 1.5);
    return jd;
  };
  ASSERT_TRUE(library.Load(BuiltLibrary()));
  EXPECT_DOUBLE_EQ(julianDay(), 2451545.0);
  EXPECT_DOUBLE_EQ(julianDay(), 2451545.0);
  library.Free();
  // While unloaded, the call writes 0 instead of jumping to the freed address.
  EXPECT_EQ(julianDay(), 0.0);
  ASSERT_TRUE(library.Load(copy));
  EXPECT_DOUBLE_EQ(julianDay(), 2451545.0);
  EXPECT_NE(library.Entry<TGregToJul>("GregToJul"), nullptr);
  // A failed Load still drops the library loaded before it, so the next call answers 0.
  EXPECT_FALSE(library.Load(notALibrary.fileName()));
  EXPECT_EQ(julianDay(), 0.0);
  ASSERT_TRUE(library.Load(BuiltLibrary()));
  EXPECT_DOUBLE_EQ(julianDay(), 2451545.0);
}

TEST(AstroLibrary, AFileThatIsNoLibraryStaysUnloaded) {
  QTemporaryDir dir;
  const QString fake = dir.filePath(QString::fromLatin1(kAstroLibraryFile));
  QFile file(fake);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a shared library");
  file.close();
  TAstroLibrary library;
  EXPECT_FALSE(library.Load(fake));
  EXPECT_FALSE(library.IsLoaded());
  EXPECT_FALSE(library.Load(dir.filePath("absent.so")));
}

TEST(AstroLibrary, WithoutTheLibraryEveryEntryAnswersNoResult) {
  const TAstroLibrary library; // never loaded
  // Every output starts at a value no unloaded call would leave, so each check proves it was
  // overwritten.
  int32_t h[3] = {1, 1, 1}, m[3] = {1, 1, 1}, status = 0;
  double d[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  char text[256] = "old";
  uint8_t above = 1;
  library.RiseAndSet(1, 0, 0, 2, 3, 2024, 51.5, 0.1, 0, 0, 0, 0, 0, 0, 0, &h[0], &m[0], &h[1],
                     &m[1], &h[2], &m[2], &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7],
                     &d[8], text, &status, &above);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(h[i], LunarNoEventHour);
    EXPECT_EQ(m[i], 0);
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(above, 0);
  EXPECT_STREQ(text, "");

  // count starts at 9 to show that the call resets it to 0.
  int32_t days[6], kinds[6], hours[6], minutes[6], count = 9, nd = 1, nm = 1, ny = 1;
  LunarShortText times[6];
  library.CalcNextMoonPhases(0, 3, 2024, 0, 0, 0, 0, 1, days, kinds, hours, minutes, &count, &nd,
                             &nm, &ny, times);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(hours[0], LunarNoEventHour);
  double distance = 5;
  library.EarthDistance(&distance, 51.5, 0.1, 48.9, -2.3, 1);
  EXPECT_EQ(distance, 0.0);
}

namespace {
// An unreadable library gives an empty array, which the cut test's size check rejects.
QByteArray BuiltLibraryBytes() {
  QFile f(BuiltLibrary());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // An ASSERT here returns only from this helper, and the calling test goes on.
  ASSERT_EQ(f.write(bytes), bytes.size());
}
} // namespace

// A library cut short used to end the start with a bus error inside the loader;
// every cut is now refused before loading, and says the file is damaged.
TEST(AstroLibrary, ALibraryCutShortAnywhereIsRefusedAsDamaged) {
  const QByteArray whole = BuiltLibraryBytes();
  // The file must be larger than 4096 bytes so that the cut 4096 short of the end is positive.
  ASSERT_GT(whole.size(), 4096);
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(kAstroLibraryFile));
  // The cuts fall at the empty file, inside the identity bytes, on either side of the 64-byte
  // header of a 64-bit ELF file, partway through, and just short of the end.
  const qsizetype cuts[] = {0,
                            4,
                            16,
                            63,
                            64,
                            200,
                            1000,
                            whole.size() / 4,
                            whole.size() / 2,
                            whole.size() - 4096,
                            whole.size() - 1};
  for (qsizetype cut : cuts) {
    WriteBytes(path, whole.left(cut));
    TAstroLibrary library;
    EXPECT_FALSE(library.Load(path)) << cut;
    EXPECT_FALSE(library.IsLoaded()) << cut;
    EXPECT_TRUE(library.ErrorString().contains("damaged")) << cut;
  }
  // The whole bytes at the same path load, so each refusal comes from the cut alone.
  WriteBytes(path, whole);
  TAstroLibrary library;
  EXPECT_TRUE(library.Load(path)) << library.ErrorString().toStdString();
}

TEST(AstroLibrary, TheCheckNamesWhatIsWrong) {
  const QByteArray whole = BuiltLibraryBytes();
  struct TCase {
    int Offset;
    char Byte;
    const char *Why;
  };
  // Offsets follow the ELF header: 0 is the magic, 4 the class, 5 the data encoding, 16 the object
  // type and 18 the machine; each case changes one byte of a good file.
  const TCase cases[] = {
      {0, 'X', "not an ELF file"},
      {4, 1, "word size"},            // 32-bit class
      {5, 2, "byte order"},           // big-endian
      {16, 2, "not a shared object"}, // an executable
      {18, 0x28, "another processor"},
  };
  for (const TCase &c : cases) {
    QByteArray bytes = whole;
    bytes[c.Offset] = c.Byte;
    QString why;
    EXPECT_FALSE(IsCompleteSharedObject(bytes, why)) << c.Why;
    EXPECT_TRUE(why.contains(c.Why)) << why.toStdString();
  }
  QString why;
  EXPECT_TRUE(IsCompleteSharedObject(whole, why)) << why.toStdString();
  // A path that cannot be read is refused as well.
  EXPECT_FALSE(IsCompleteSharedObjectFile(QStringLiteral("/no/such/file.so"), why));
}
