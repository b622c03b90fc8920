// The scheme file: reading (bounded, damaged files), writing through a temporary
// file, the season names the writer restores, the name sort and the upgrade lines.
#include "organiser/EventScheme.h"

#include "platform/Cp1252.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray Bytes(const QStringList &lines) {
  QByteArray b;
  for (const QString &l : lines)
    b += Cp1252Encode(l) + "\r\n";
  return b;
}

QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

QStringList Entry(const QString &name, const QString &day, const QString &weekday,
                  const QString &month, const QString &active = QStringLiteral("True"),
                  const QString &computed = QStringLiteral("False")) {
  return {name,
          day,
          weekday,
          month,
          QStringLiteral("0"),
          QStringLiteral("0"),
          active,
          computed,
          QStringLiteral("14"),
          QStringLiteral("False"),
          QStringLiteral("2002"),
          QString()};
}

TEventTable TableOf(std::initializer_list<QString> names) {
  TEventTable t;
  for (const QString &n : names) {
    ++t.Count;
    t.Slots[t.Count][efName] = n;
    t.Slots[t.Count][efDay] = QString::number(t.Count);
  }
  return t;
}
} // namespace

TEST(EventScheme, FieldNumbersReadNonNumbersAsZero) {
  const struct {
    const char *Text;
    int Value;
  } rows[] = {{"12", 12}, {" 7 ", 7}, {"-3", -3},        {"", 0},
              {"abc", 0}, {"4x", 0},  {"99999999999", 0}};
  for (const auto &r : rows)
    EXPECT_EQ(EventFieldNumber(QString::fromLatin1(r.Text)), r.Value) << r.Text;
}

TEST(EventScheme, ReadsEntriesInFileOrderAndCutsLongLines) {
  QTemporaryDir dir;
  const QString longName(300, QLatin1Char('x'));
  QStringList lines = {QStringLiteral("7.00"), QStringLiteral("2"), QString()};
  lines << Entry(longName, "1", "7", "0") << Entry(QStringLiteral("Caf\u00e9"), "2", "7", "1");
  const QString path = WriteFile(dir, "Scheme601.TXT", Bytes(lines));
  TSchemeFileContent content;
  ASSERT_EQ(ReadEventSchemeFile(path, content), TSchemeReadStatus::Read);
  EXPECT_EQ(content.Version, "7.00");
  ASSERT_EQ(content.Count, 2);
  EXPECT_EQ(content.Entries[1][efName], QString(255, QLatin1Char('x')));
  EXPECT_EQ(content.Entries[2][efName], QStringLiteral("Caf\u00e9"));
  EXPECT_EQ(content.Entries[2][efMonth], "1");
  EXPECT_EQ(content.Entries[2][efYear], "2002");
}

TEST(EventScheme, DamagedFilesReadWithoutFailing) {
  QTemporaryDir dir;
  TSchemeFileContent content;
  // A count larger than the entries: the missing lines read as empty fields.
  QStringList shortFile = {QStringLiteral("7.00"), QStringLiteral("3"), QString()};
  shortFile << Entry("One", "1", "7", "0");
  ASSERT_EQ(ReadEventSchemeFile(WriteFile(dir, "a.txt", Bytes(shortFile)), content),
            TSchemeReadStatus::Read);
  EXPECT_EQ(content.Count, 3);
  EXPECT_EQ(content.Entries[1][efName], "One");
  EXPECT_EQ(content.Entries[2][efName], "");
  EXPECT_EQ(content.Entries[3][efActive], "");

  // A count above the table's 200 reads 200 entries; a count that is no number
  // counts the whole entries there are, so writing the scheme back loses none.
  ASSERT_EQ(ReadEventSchemeFile(WriteFile(dir, "b.txt", "7.00\r\n5000\r\n\r\n"), content),
            TSchemeReadStatus::Read);
  EXPECT_EQ(content.Count, kMaxStoredEvents);
  EXPECT_TRUE(content.CountBeyondTable);
  ASSERT_EQ(ReadEventSchemeFile(WriteFile(dir, "c.txt", "7.00\r\nmany\r\n\r\n"), content),
            TSchemeReadStatus::Read);
  EXPECT_EQ(content.Count, 0);
  EXPECT_TRUE(content.CountNotNumber);
  QStringList twoEntries = {QStringLiteral("7.00"), QStringLiteral("two"), QString()};
  twoEntries << Entry("One", "1", "7", "0") << Entry("Two", "2", "7", "0");
  twoEntries.removeLast(); // the last entry's closing empty line is lost too
  ASSERT_EQ(ReadEventSchemeFile(WriteFile(dir, "c2.txt", Bytes(twoEntries)), content),
            TSchemeReadStatus::Read);
  EXPECT_EQ(content.Count, 2);
  EXPECT_EQ(content.Entries[2][efName], "Two");
  ASSERT_EQ(ReadEventSchemeFile(WriteFile(dir, "d.txt", "7.00\r\n-4\r\n"), content),
            TSchemeReadStatus::Read);
  EXPECT_EQ(content.Count, 0);
  // An empty file, and line ends of LF only or a lone CR.
  ASSERT_EQ(ReadEventSchemeFile(WriteFile(dir, "e.txt", ""), content), TSchemeReadStatus::Read);
  EXPECT_EQ(content.Count, 0);
  ASSERT_EQ(ReadEventSchemeFile(WriteFile(dir, "f.txt", "7.00\n1\n\nA\r2\n7\n"), content),
            TSchemeReadStatus::Read);
  EXPECT_EQ(content.Entries[1][efName], "A");
  EXPECT_EQ(content.Entries[1][efDay], "2");
  EXPECT_EQ(content.Entries[1][efWeekday], "7");
  EXPECT_EQ(ReadEventSchemeFile(dir.filePath("none.txt"), content), TSchemeReadStatus::Missing);
}

TEST(EventScheme, MissingLineShiftsTheFollowingFields) {
  // The format has no markers: a lost line moves every later field up by one, as
  // the file is read line by line. The reading stays inside the file.
  QTemporaryDir dir;
  QStringList lines = {QStringLiteral("7.00"), QStringLiteral("2"), QString()};
  QStringList first = Entry("First", "1", "7", "0");
  first.removeAt(efWeekend);
  lines << first << Entry("Second", "2", "7", "1");
  TSchemeFileContent content;
  ASSERT_EQ(ReadEventSchemeFile(WriteFile(dir, "s.txt", Bytes(lines)), content),
            TSchemeReadStatus::Read);
  EXPECT_EQ(content.Entries[1][efYear], ""); // the empty separator line
  // "Second" was taken for the separator; its day and weekday come next.
  EXPECT_EQ(content.Entries[2][efName], "2");
  EXPECT_EQ(content.Entries[2][efDay], "7");
}

TEST(EventScheme, EmptySchemeIsThreeLines) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Scheme610.TXT");
  TEventTable table;
  ASSERT_TRUE(WriteEventSchemeFile(path, table));
  EXPECT_EQ(ReadAll(path), QByteArray("7.00\r\n0\r\n\r\n"));
}

TEST(EventScheme, ShippedSchemesWriteBackByteForByte) {
  QTemporaryDir dir;
  const QDir data(TempProgramFolder::ShippedData() + QStringLiteral("/Data"));
  for (int slot = 1; slot <= 10; ++slot) {
    const QString name = QStringLiteral("Scheme6%1.TXT").arg(slot, 2, 10, QLatin1Char('0'));
    TSchemeFileContent content;
    ASSERT_EQ(ReadEventSchemeFile(data.filePath(name), content), TSchemeReadStatus::Read);
    TEventTable table;
    table.Count = content.Count;
    for (int i = 1; i <= content.Count; ++i)
      table.Slots[i] = content.Entries[i];
    ASSERT_TRUE(WriteEventSchemeFile(dir.filePath(name), table));
    EXPECT_EQ(ReadAll(dir.filePath(name)), ReadAll(data.filePath(name))) << name.toStdString();
  }
}

TEST(EventScheme, WriterRestoresTheSeasonNames) {
  TEventTable table;
  table.Count = 6;
  const char *rows[6][2] = {
      {"Autumn Begins (4:07)", "47"},      {"x", "48"},
      {"Winter Begins (9:00)", "49"},      {"y", "50"},
      {"Chinese New Year (Dragon)", "52"}, {"Passover (Pesach Date 5784)", "53"}};
  for (int i = 0; i < 6; ++i) {
    table.Slots[i + 1][efName] = QString::fromLatin1(rows[i][0]);
    table.Slots[i + 1][efDay] = QString::fromLatin1(rows[i][1]);
  }
  RestoreSeasonNames(table);
  EXPECT_EQ(table.Slots[1][efName], "Spring Begins");
  EXPECT_EQ(table.Slots[2][efName], "Summer Begins");
  EXPECT_EQ(table.Slots[3][efName], "Autumn Begins");
  EXPECT_EQ(table.Slots[4][efName], "Winter Begins");
  EXPECT_EQ(table.Slots[5][efName], "Chinese New Year (Dragon)");
  EXPECT_EQ(table.Slots[6][efName], "Passover (Pesach Date 5784)");
}

TEST(EventScheme, FailedWriteSaysSo) {
  QTemporaryDir dir;
  const TEventTable table = TableOf({"One"});
  // No such folder, and a folder where the file should be.
  EXPECT_FALSE(WriteEventSchemeFile(dir.filePath("missing/Scheme601.TXT"), table));
  ASSERT_TRUE(QDir(dir.path()).mkdir("Scheme602.TXT"));
  EXPECT_FALSE(WriteEventSchemeFile(dir.filePath("Scheme602.TXT"), table));
  EXPECT_TRUE(QFileInfo(dir.filePath("Scheme602.TXT")).isDir());
}

TEST(EventScheme, SortByNameInByteOrderAndStable) {
  TEventTable table = TableOf({"apple", "Zoo", "Art", "Artist", "Art", "\u00c9cole", "Bee"});
  SortEventTable(table);
  QStringList names, days;
  for (int i = 1; i <= table.Count; ++i) {
    names << table.Slots[i][efName];
    days << table.Slots[i][efDay];
  }
  EXPECT_EQ(names, QStringList({"Art", "Art", "Artist", "Bee", "Zoo", "apple", "\u00c9cole"}));
  EXPECT_EQ(days.mid(0, 2), QStringList({"3", "5"})); // equal names keep their order
  TEventTable one = TableOf({"Only"});
  SortEventTable(one);
  EXPECT_EQ(one.Slots[1][efName], "Only");
}

TEST(EventScheme, UpgradeLines) {
  const QStringList oldLines = {"3.00", "2", "", "a", "b"};
  const QStringList extra = {"x", "y"};
  QStringList lines;
  ASSERT_TRUE(UpgradedSchemeLines(oldLines, extra, 21, lines));
  EXPECT_EQ(lines, QStringList({"6.00", "23", "", "a", "b", "x", "y"}));
  EXPECT_FALSE(UpgradedSchemeLines({"6.00", "2"}, extra, 21, lines));
  EXPECT_TRUE(lines.isEmpty());
}

TEST(EventScheme, BoundedLinesSplitAtEveryBreakAndCutLongLines) {
  const QTemporaryDir dir;
  const QByteArray longLine(20000, 'x'); // longer than a read block
  const struct {
    const char *Name;
    QByteArray Bytes;
    int MaxLines;
    QStringList Expected;
  } rows[] = {
      {"breaks", "a\r\nb\nc\rd", 10, {"a", "b", "c", "d"}},
      {"empty lines", "\r\n\n\r\r\n", 10, {"", "", "", ""}},
      {"final break adds no line", "a\r\n", 10, {"a"}},
      {"empty file", "", 10, {}},
      {"bounded", "1\n2\n3\n4\n", 2, {"1", "2"}},
      {"long line cut", longLine + "\r\nnext", 10, {QString(255, 'x'), "next"}},
      // CR LF split across the end of a read block is one break.
      {"CR LF across a block", QByteArray(16383, 'y') + "\r\nz", 10, {QString(255, 'y'), "z"}},
      {"lone CR at a block's end", QByteArray(16383, 'y') + "\rz", 10, {QString(255, 'y'), "z"}},
      // A short line whose bytes come in two read blocks.
      {"line across a block", QByteArray(16382, '\n') + "abcd", 20000,
       QStringList(16382, QString()) << "abcd"},
      {"NUL bytes kept", QByteArray("a\0b\n", 4), 10, {QString::fromLatin1("a\0b", 3)}},
  };
  for (const auto &row : rows) {
    QStringList lines{"stale"};
    ASSERT_TRUE(ReadBoundedLines(WriteFile(dir, "f.txt", row.Bytes), row.MaxLines, lines))
        << row.Name;
    EXPECT_EQ(lines, row.Expected) << row.Name;
  }
  QStringList lines{"stale"};
  EXPECT_FALSE(ReadBoundedLines(dir.filePath("missing.txt"), 10, lines));
  EXPECT_TRUE(lines.isEmpty());
}

TEST(EventScheme, KeepingReaderReadsWhatTheFileHoldsNow) {
  // The reader parses again only bytes it has not seen; whatever happens to the
  // file between two readings, it must read as the plain reader reads it then.
  QTemporaryDir dir;
  const QString path = dir.filePath("Scheme601.TXT");
  const QString other = dir.filePath("Scheme602.TXT");
  const auto scheme = [](const QString &name) {
    return Bytes(QStringList{"7.00", "1", ""} + Entry(name, "5", "7", "2"));
  };
  // An entry with a line far longer than the reader keeps: read from the file.
  const QByteArray huge =
      Bytes(QStringList{"7.00", "1", ""} +
            Entry(QString(700 * 1024, QLatin1Char('x')) + "Tail", "6", "7", "3"));
  struct {
    const char *Step;
    QString Path;
    QByteArray Bytes; // empty: the file is removed
  } const steps[] = {
      {"first reading", path, scheme("Alpha")},
      {"same bytes again", path, scheme("Alpha")},
      {"rewritten in place, same size", path, scheme("Betas")},
      {"another scheme with the first one's bytes", other, scheme("Alpha")},
      {"back to the first scheme", path, scheme("Betas")},
      {"too large to keep", path, huge},
      {"small again", path, scheme("Gamma")},
      {"removed", path, QByteArray()},
      {"written again", path, scheme("Gamma")},
  };
  TSchemeFileReader reader;
  for (const auto &step : steps) {
    if (step.Bytes.isEmpty()) {
      QFile::remove(step.Path);
    } else {
      QFile f(step.Path);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite)); // in place: the same file, not a new one
      f.resize(0);
      f.write(step.Bytes);
    }
    TSchemeFileContent expected;
    const TSchemeReadStatus status = ReadEventSchemeFile(step.Path, expected);
    EXPECT_EQ(reader.Read(step.Path), status) << step.Step;
    const TSchemeFileContent &read = reader.Content();
    EXPECT_EQ(read.Version, expected.Version) << step.Step;
    EXPECT_EQ(read.Count, expected.Count) << step.Step;
    EXPECT_EQ(read.CountBeyondTable, expected.CountBeyondTable) << step.Step;
    EXPECT_EQ(read.CountNotNumber, expected.CountNotNumber) << step.Step;
    EXPECT_TRUE(read.Entries == expected.Entries) << step.Step;
  }
  EXPECT_EQ(reader.Content().Count, 1);
  EXPECT_EQ(reader.Content().Entries[1][efName], "Gamma");
}
