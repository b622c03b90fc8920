/*
 * Tests how the program folder's place and time-zone files are read. ReadLocationListFile turns a
 * list number into a file's lines, ReadLocationList and ReadLocationRecord split those lines into
 * names and records, and ReadTimeZonesFile fills a TTimeZoneList. Each test makes its own
 * temporary program folder and writes the bytes itself, so the results depend only on the bytes
 * shown here.
 */
#include "worldtime/LocationFiles.h"
#include "support/TempProgramFolder.h"
#include "worldtime/LocationRecord.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
std::string Std(const QString &s) {
  return s.toStdString();
}

// Writes the bytes with no text conversion, so line ends and single-byte names reach the reader
// exactly as given. A failed open ends only this helper, because gtest's ASSERT returns from the
// function it is in.
void WriteBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A region list of two places with Windows-1252 names, once with CR LF line
// ends, once with LF, and once without a final line break.
TEST(LocationFiles, Windows1252NamesWithEitherLineEnd) {
  const QByteArray records[2][15] = {
      {"Z\xFCrich", "Schweiz", "47.37", "N", "8.54", "E", "23", "Yes", "0", "6", "3", "0", "6",
       "10", "0"},
      {"S\xE3o Paulo", "Brasil", "23.55", "S", "46.63", "W", "9", "No", "0", "0", "0", "0", "0",
       "0", "0"},
  };
  // The count line "2" and the empty line come first, then the 30 record lines, 15 for each of the
  // two records.
  QByteArrayList fileLines{"2", ""};
  for (const auto &r : records)
    for (const QByteArray &line : r)
      fileLines.append(line);
  struct Variant {
    const char *eol;
    bool finalBreak;
  };
  for (const Variant v : {Variant{"\r\n", true}, Variant{"\n", true}, Variant{"\r\n", false}}) {
    const char *eol = v.eol;
    TempProgramFolder folder(false);
    ASSERT_TRUE(folder.IsValid());
    QDir().mkpath(folder.FilePath("Data"));
    // join puts eol only between lines, so the third variant ends on the last marker "0" with no
    // line end after it.
    const QByteArray bytes = fileLines.join(eol) + (v.finalBreak ? eol : "");
    WriteBytes(folder.FilePath("Data/Europe.TXT"), bytes);

    QStringList lines;
    ASSERT_TRUE(ReadLocationListFile(folder.Path(), 1, lines)) << eol;
    EXPECT_EQ(ReadLocationList(lines, 1), (QStringList{"Zürich", "São Paulo"})) << eol;
    const TLocationRecord second = ReadLocationRecord(lines, 1, 1);
    EXPECT_EQ(Std(second[LocationLine::City]), "São Paulo");
    EXPECT_EQ(Std(second[LocationLine::Marker]), "0") << "no CR left on a line";
    // The "S" line makes the stored 23.55 read as negative.
    EXPECT_DOUBLE_EQ(RecordLatitude(second), -23.55);
  }
}

TEST(LocationFiles, NamesMatchIgnoringCase) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(folder.IsValid());
  // The folder and file are written in lower case. The read below succeeds only if the file lookup
  // ignores case, which the test's name states.
  QDir().mkpath(folder.FilePath("data"));
  WriteBytes(folder.FilePath("data/timezones.txt"), "(+00.00) GMT\r\n(+01.00) CET\r\n");
  TTimeZoneList zones;
  ASSERT_TRUE(ReadTimeZonesFile(folder.Path(), zones));
  EXPECT_EQ(zones.Count(), 2);
  // Zones are numbered from 1, so zone 2 is the "(+01.00)" line.
  EXPECT_DOUBLE_EQ(zones.ZoneOffset(2), 1.0);
}

TEST(LocationFiles, MissingFilesReadNothing) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(folder.IsValid());
  // The stale line shows that a failed read empties the list instead of leaving the old lines in
  // it.
  QStringList lines{"stale"};
  EXPECT_FALSE(ReadLocationListFile(folder.Path(), 10, lines));
  EXPECT_TRUE(lines.isEmpty());
  // List 11 has no file name at all (LocationListFile(11) is empty), so the read fails without
  // looking at the folder.
  EXPECT_FALSE(ReadLocationListFile(folder.Path(), 11, lines));
  TTimeZoneList zones;
  zones.Lines = {"stale"};
  EXPECT_FALSE(ReadTimeZonesFile(folder.Path(), zones));
  // A failed zone read also clears the lines that were already there.
  EXPECT_EQ(zones.Count(), 0);
}
} // namespace
