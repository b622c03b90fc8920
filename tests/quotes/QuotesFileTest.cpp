// The quotations file: record layout byte for byte, the typed-file moves, the
// searches, Save / Insert / Delete on disk, Random and the export lines.
#include "calendar/QuotesFile.h"
#include "platform/AtomicFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// A record whose unused bytes carry a filler, so a test sees that a write keeps
// them.
QByteArray RecordBytes(const QByteArray &text, const QByteArray &author, const QByteArray &type,
                       char filler = '\x7E') {
  // A record is three fields of 256 bytes, 768 in all. Each field is a length byte followed by up
  // to 255 bytes of text, and the rest is filler. For example, "Wit" as the type puts 3 at byte
  // 512 and the letters at bytes 513 to 515.
  QByteArray bytes(768, filler);
  const QByteArray fields[3] = {text, author, type};
  for (int f = 0; f < 3; ++f) {
    bytes[256 * f] = char(fields[f].size());
    // replace with a span the same size as the text keeps the record at 768 bytes.
    bytes.replace(256 * f + 1, fields[f].size(), fields[f]);
  }
  return bytes;
}

// Quotes reads and writes through the QFile File. File is declared before Quotes, so it is built
// before the reference is taken and outlives Quotes.
class QuotesFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Path = Dir.path() + "/QUOTES.DAT";
  }

  // Writes the records (and any extra bytes) and opens the file on them.
  void Make(const QList<QByteArray> &records, const QByteArray &tail = QByteArray()) {
    // The old handle is closed first, so Make can be called again within a test, as the delete
    // cases do.
    Quotes.Close();
    QFile out(Path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray &r : records)
      out.write(r);
    out.write(tail);
    out.close();
    // File is pointed at the new path before Open, because Quotes works through that object.
    File.setFileName(Path);
    ASSERT_TRUE(Quotes.Open());
  }

  // Disk reads the bytes straight from the file and returns an empty array if the file cannot be
  // opened.
  QByteArray Disk() const {
    QFile in(Path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

  // Shown reads the record buffer, not the disk, which is the text an editor would be given.
  QString Shown() const { return Quotes.Buffer().Field(TQuotationRecord::QuoteText); }

  // The first and third records share an author and a type, so a search has two hits to choose
  // between.
  const QList<QByteArray> Three = {RecordBytes("One", "Mark Twain", "Wit"),
                                   RecordBytes("Two", "Plato", "Philosophy"),
                                   RecordBytes("Three", "Mark Twain", "Wit")};
  QTemporaryDir Dir;
  QString Path;
  QFile File;
  TQuotesFile Quotes{File};
};

// SetQuotationTexts turns each "\n" into CR LF before storing, and QuotationTextsOf turns it back.
TEST(QuotationRecord, FieldsSitAtTheirOffsetsWithLengthBytes) {
  TQuotationRecord record;
  ASSERT_TRUE(record.SetBytes(RecordBytes("Veni", "Caesar", "History")));
  EXPECT_EQ(record.Field(TQuotationRecord::QuoteText), "Veni");
  EXPECT_EQ(record.Field(TQuotationRecord::Author), "Caesar");
  EXPECT_EQ(record.Field(TQuotationRecord::Category), "History");

  TQuotationRecord written;
  SetQuotationTexts(written, {"Line one\nLine two", "Bierce", "Wit"});
  const QByteArray b = written.ToByteArray();
  ASSERT_EQ(b.size(), 768);
  // The 18 bytes are "Line one" (8), CR LF (2) and "Line two" (8).
  EXPECT_EQ(b[0], char(18));
  EXPECT_EQ(b.mid(1, 18), QByteArray("Line one\r\nLine two"));
  EXPECT_EQ(b[256], char(6));
  EXPECT_EQ(b.mid(257, 6), QByteArray("Bierce"));
  EXPECT_EQ(b[512], char(3));
  EXPECT_EQ(b.mid(513, 3), QByteArray("Wit"));
  // The editor sees the CR LF as its own line break again.
  EXPECT_EQ(QuotationTextsOf(written).Text, "Line one\nLine two");
}

// A field longer than 255 is cut to 255. Text is stored one byte per character, so é becomes the
// single byte E9. A shorter write changes only its own length byte and text, which is why bytes 5
// to 255 (255 - 4 = 251 of them) still hold the earlier 'a's.
TEST(QuotationRecord, LongFieldIsCutTo255AndShorterWriteKeepsTheBytesAfterIt) {
  TQuotationRecord record;
  ASSERT_TRUE(record.SetBytes(RecordBytes("", "", "", 'x')));
  record.SetField(TQuotationRecord::QuoteText, QString(300, QLatin1Char('a')));
  QByteArray b = record.ToByteArray();
  EXPECT_EQ(quint8(b[0]), 255);
  EXPECT_EQ(b.mid(1, 255), QByteArray(255, 'a'));
  // The record was loaded with empty fields, so the author's length byte was already 0, and
  // writing the text left it as it was.
  EXPECT_EQ(b[256], char(0)); // the author's length byte is untouched

  record.SetField(TQuotationRecord::QuoteText, QStringLiteral("Caf\u00e9"));
  b = record.ToByteArray();
  EXPECT_EQ(b[0], char(4));
  EXPECT_EQ(b.mid(1, 4), QByteArray("Caf\xe9"));
  EXPECT_EQ(b.mid(5, 251), QByteArray(251, 'a')); // what the buffer held before
}

// Only exactly 768 bytes are accepted. Both rejected inputs leave the default buffer in place,
// which is 768 zero bytes.
TEST(QuotationRecord, RejectsAnythingButAWholeRecord) {
  TQuotationRecord record;
  EXPECT_FALSE(record.SetBytes(QByteArray(767, 'a')));
  EXPECT_FALSE(record.SetBytes(QByteArray(769, 'a')));
  EXPECT_EQ(record.ToByteArray(), QByteArray(768, '\0'));
}

// A trailing 500 bytes make less than a record, so Count is 2. Seek(2), one past the last record,
// succeeds while Seek(3) fails. Reading at 2 fails and leaves both the buffer and the position as
// they were.
TEST_F(QuotesFileTest, TruncatedFileReadsOnlyItsWholeRecords) {
  Make({Three[0], Three[1]}, QByteArray(500, 'z'));
  EXPECT_EQ(Quotes.Count(), 2);
  ASSERT_TRUE(Quotes.Seek(1));
  ASSERT_TRUE(Quotes.ShowRecord());
  EXPECT_EQ(Shown(), "Two");
  EXPECT_FALSE(Quotes.Seek(3));
  ASSERT_TRUE(Quotes.Seek(2));
  EXPECT_FALSE(Quotes.Read()); // the cut record is never read
  EXPECT_EQ(Shown(), "Two");
  EXPECT_EQ(Quotes.Position(), 2);
}

// An empty file refuses every move and a random draw. The buffer stays empty and the position
// stays 0.
TEST_F(QuotesFileTest, EmptyFileReadsNothingAndDoesNotMove) {
  Make({});
  EXPECT_EQ(Quotes.Count(), 0);
  EXPECT_FALSE(Quotes.ShowRecord());
  for (TQuotationMove move : {TQuotationMove::First, TQuotationMove::Last, TQuotationMove::Next,
                              TQuotationMove::Previous})
    EXPECT_FALSE(Quotes.Move(move));
  EXPECT_FALSE(Quotes.ShowRandom(42));
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Quotes.Position(), 0);
}

// A move that cannot be made returns false and keeps the position. Previous from the first record
// and Next from the last both fail.
TEST_F(QuotesFileTest, MovesStopAtTheEnds) {
  Make(Three);
  struct {
    TQuotationMove Move;
    bool Moved;
    int Position;
  } steps[] = {
      {TQuotationMove::Previous, false, 0}, {TQuotationMove::Next, true, 1},
      {TQuotationMove::Last, true, 2},      {TQuotationMove::Next, false, 2},
      {TQuotationMove::Previous, true, 1},  {TQuotationMove::First, true, 0},
  };
  // ShowRecord loads record 0 so that Shown has a text before the first step.
  Quotes.ShowRecord();
  for (const auto &s : steps) {
    EXPECT_EQ(Quotes.Move(s.Move), s.Moved) << int(s.Move);
    EXPECT_EQ(Quotes.Position(), s.Position) << int(s.Move);
    EXPECT_EQ(Shown(), QString::fromLatin1(QByteArrayList{"One", "Two", "Three"}[s.Position]));
  }
}

// A search compares the whole field, case sensitively, so a case change, a partial name or a
// trailing space all miss. FromStart scans from record 0 whatever the current record is. Otherwise
// only the records after the current one are scanned, so starting at 0 finds 2, not 0.
TEST_F(QuotesFileTest, SearchComparesTheWholeFieldCaseSensitively) {
  Make(Three);
  struct {
    TQuotationRecord::TField Field;
    QString Text;
    bool FromStart;
    int StartAt;
    int Found;
  } cases[] = {
      {TQuotationRecord::Author, "Mark Twain", true, 2, 0},
      {TQuotationRecord::Author, "Mark Twain", false, 0, 2},  // "Next ..": the one after
      {TQuotationRecord::Author, "Mark Twain", false, 2, -1}, // the author's last
      {TQuotationRecord::Author, "mark twain", true, 1, -1},
      {TQuotationRecord::Author, "Mark", true, 1, -1},
      {TQuotationRecord::Author, "Mark Twain ", true, 1, -1},
      {TQuotationRecord::Category, "Philosophy", true, 0, 1},
      {TQuotationRecord::Category, "philosophy", true, 0, -1},
  };
  for (const auto &c : cases) {
    Quotes.Seek(c.StartAt);
    Quotes.ShowRecord();
    EXPECT_EQ(Quotes.Find(c.Field, c.Text, c.FromStart), c.Found) << c.Text.toStdString();
    // A miss leaves the position on the record the editor still shows.
    EXPECT_EQ(Quotes.Position(), c.Found >= 0 ? c.Found : c.StartAt) << c.Text.toStdString();
  }
}

// Save with false writes the editor's fields into the current record in place and keeps the
// position. Every byte outside the new text is left alone.
TEST_F(QuotesFileTest, SaveOverwritesOnlyTheFieldsOfTheCurrentRecord) {
  Make(Three);
  Quotes.Seek(1);
  Quotes.ShowRecord();
  ASSERT_TRUE(Quotes.Save({"2", "Plato", "Philosophy"}, false));
  EXPECT_EQ(Quotes.Position(), 1);
  QByteArray expected = Three[1];
  // The new text "2" is one byte long.
  expected[0] = char(1);
  expected[1] = '2'; // the rest of the old text ("wo") stays in the unused bytes
  EXPECT_EQ(Disk(), Three[0] + expected + Three[2]);
}

// Save with true appends the record and makes it current at position 3. A second Save with false
// therefore overwrites record 3 instead of adding a fifth, and the first three records stay as
// they were.
TEST_F(QuotesFileTest, SavedNewQuotationIsCurrentSoASecondSaveOverwritesIt) {
  Make(Three);
  Quotes.Seek(1);
  Quotes.ShowRecord();
  ASSERT_TRUE(Quotes.Save({"Four", "Aesop", "Fable"}, true));
  EXPECT_EQ(Quotes.Count(), 4);
  EXPECT_EQ(Quotes.Position(), 3);
  ASSERT_TRUE(Quotes.Save({"Four!", "Aesop", "Fable"}, false));
  EXPECT_EQ(Quotes.Count(), 4);
  Quotes.Seek(3);
  Quotes.ShowRecord();
  EXPECT_EQ(Shown(), "Four!");
  EXPECT_EQ(Disk().left(3 * 768), Three[0] + Three[1] + Three[2]);
}

// Appending takes the place of the 100 stray bytes, so the file ends up as exactly two records,
// with the new one at position 1.
TEST_F(QuotesFileTest, AppendToATruncatedFileReplacesTheCutRecord) {
  Make({Three[0]}, QByteArray(100, 'z'));
  ASSERT_TRUE(Quotes.Save({"Two", "Plato", "Philosophy"}, true));
  EXPECT_EQ(Disk().size(), 2 * 768);
  EXPECT_EQ(Quotes.Position(), 1);
}

// Overwriting a record drops the stray 500 bytes, so the file is left holding only whole records.
TEST_F(QuotesFileTest, SavingOverARecordOfATruncatedFileWritesAWellFormedFile) {
  Make(Three, QByteArray(500, 'z'));
  Quotes.Seek(1);
  Quotes.ShowRecord();
  ASSERT_TRUE(Quotes.Save({"Two!", "Plato", "Philosophy"}, false));
  EXPECT_EQ(Disk().size(), 3 * 768);
  EXPECT_EQ(Disk().left(768), Three[0]);
  EXPECT_EQ(Disk().mid(2 * 768), Three[2]);
}

// A full disk (the whole-file write's fault seam) under every kind of write: each
// reports failure and the file stays byte for byte; a torn record is never left.
TEST_F(QuotesFileTest, EveryWriteThatFailsLeavesTheOldFileByteForByte) {
  Make(Three);
  const QByteArray old = Disk();
  const std::function<bool()> writes[] = {
      [&] {
        return Quotes.Save({"x", "y", "z"}, false);
      },
      [&] {
        return Quotes.Save({"x", "y", "z"}, true);
      },
      [&] {
        return Quotes.Insert({"x", "y", "z"});
      },
      [&] { return Quotes.DeleteCurrent(); },
  };
  for (const auto &write : writes) {
    Quotes.Seek(1);
    // SetWriteFault(1) makes the whole-file write fail. It is set back to 0 right after the call,
    // so later writes in the loop and in other tests are not affected.
    SetWriteFault(1);
    EXPECT_FALSE(write());
    SetWriteFault(0);
    EXPECT_EQ(Disk(), old);
    // Count and Position must also be unchanged, so the in-memory state agrees with the old file.
    EXPECT_EQ(Quotes.Count(), 3);
    EXPECT_EQ(Quotes.Position(), 1);
  }
}

TEST_F(QuotesFileTest, WritesOnAFileOpenForReadingOnlyFailAndChangeNothing) {
  Make(Three);
  // The same QFile object is reopened read-only, so Quotes keeps using it but cannot write through
  // it.
  File.close();
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  Quotes.Seek(1);
  EXPECT_FALSE(Quotes.Save({"x", "y", "z"}, false));
  EXPECT_FALSE(Quotes.Save({"x", "y", "z"}, true));
  EXPECT_EQ(Quotes.Position(), 1);
  EXPECT_FALSE(Quotes.Insert({"x", "y", "z"}));
  EXPECT_FALSE(Quotes.DeleteCurrent());
  EXPECT_EQ(Disk(), Three[0] + Three[1] + Three[2]);
}

// Insert puts the new record before the current one and stays on its number. The old record 1
// moves to 2 and record 0 is untouched.
TEST_F(QuotesFileTest, InsertPutsTheQuotationBeforeTheCurrentOneAndShowsIt) {
  Make(Three);
  Quotes.Seek(1);
  ASSERT_TRUE(Quotes.Insert({"New", "Aesop", "Fable"}));
  EXPECT_EQ(Quotes.Count(), 4);
  EXPECT_EQ(Quotes.Position(), 1);
  EXPECT_EQ(Shown(), "New");
  const QByteArray disk = Disk();
  EXPECT_EQ(disk.left(768), Three[0]);
  EXPECT_EQ(disk.mid(2 * 768), Three[1] + Three[2]);
  // The inserted record is the buffer as it was (the record shown before) with
  // the editor's fields over it.
  TQuotationRecord inserted;
  inserted.SetBytes(disk.mid(768, 768));
  EXPECT_EQ(QuotationTextsOf(inserted).Author, "Aesop");
  // Still open and usable after the file was replaced.
  ASSERT_TRUE(Quotes.Save({"New!", "Aesop", "Fable"}, false));
  Quotes.Seek(1);
  Quotes.ShowRecord();
  EXPECT_EQ(Shown(), "New!");
}

// Inserting into an empty file gives a single record at position 0.
TEST_F(QuotesFileTest, InsertIntoAnEmptyFileMakesItsFirstRecord) {
  Make({});
  ASSERT_TRUE(Quotes.Insert({"Only", "Plato", "Philosophy"}));
  EXPECT_EQ(Quotes.Count(), 1);
  EXPECT_EQ(Quotes.Position(), 0);
  EXPECT_EQ(Disk().size(), 768);
}

// After a delete, the following record takes the deleted one's number. Deleting the last record
// makes the one before it current, as in the third row, where deleting 2 lands on 1 showing "Two".
TEST_F(QuotesFileTest, DeleteShowsTheFollowerOrAfterTheLastThePrevious) {
  struct {
    int Delete;
    QList<int> Left;
    int Current;
    const char *Shown;
  } cases[] = {
      {0, {1, 2}, 0, "Two"},
      {1, {0, 2}, 1, "Three"},
      {2, {0, 1}, 1, "Two"},
  };
  for (const auto &c : cases) {
    // Each case rebuilds the three records, because the previous delete changed the file.
    Make(Three);
    Quotes.Seek(c.Delete);
    ASSERT_TRUE(Quotes.DeleteCurrent());
    QByteArray expected;
    for (int i : c.Left)
      expected += Three[i];
    EXPECT_EQ(Disk(), expected) << c.Delete;
    EXPECT_EQ(Quotes.Position(), c.Current) << c.Delete;
    EXPECT_EQ(Shown(), c.Shown) << c.Delete;
  }
}

// A delete rewrites the file from whole records only, so the 10 stray bytes are gone.
TEST_F(QuotesFileTest, DeleteInATruncatedFileKeepsOnlyWholeRecords) {
  Make(Three, QByteArray(10, 'z'));
  Quotes.Seek(0);
  ASSERT_TRUE(Quotes.DeleteCurrent());
  EXPECT_EQ(Disk(), Three[1] + Three[2]);
}

// Across 200 different seeds every draw stays within 0 to 2, and all three records are drawn at
// least once.
TEST_F(QuotesFileTest, RandomCanDrawEveryRecord) {
  Make(Three);
  std::set<int> drawn;
  for (quint64 seed = 0; seed < 200; ++seed) {
    ASSERT_TRUE(Quotes.ShowRandom(seed * 7919));
    ASSERT_GE(Quotes.Position(), 0);
    ASSERT_LT(Quotes.Position(), 3);
    drawn.insert(Quotes.Position());
  }
  EXPECT_EQ(drawn.size(), 3u);
}

// Each quotation exports as four lines: its position, its text in quotes, its author and a blank
// line. Export walks the records from the first, so it ends on the last one exported, and asking
// for 0 gives no lines.
TEST_F(QuotesFileTest, ExportOfThreeQuotationsIsTwelveLines) {
  Make(Three);
  const QStringList lines = Quotes.ExportLines(3);
  const QStringList expected = {"1/3", "\"One\"",   "Mark Twain", "", "2/3", "\"Two\"", "Plato", "",
                                "3/3", "\"Three\"", "Mark Twain", ""};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(Quotes.Position(), 2); // on the last quotation exported
  EXPECT_EQ(Shown(), "Three");
  EXPECT_TRUE(Quotes.ExportLines(0).isEmpty());
}

// The position text counts from 1, so index 2 of 3 reads "3/3". An empty file reads "0/0", not
// "1/0".
TEST(QuotationPositionText, CountsFromOneAndEmptyIsZeroOverZero) {
  EXPECT_EQ(QuotationPositionText(0, 3), "1/3");
  EXPECT_EQ(QuotationPositionText(2, 3), "3/3");
  EXPECT_EQ(QuotationPositionText(0, 0), "0/0");
}

} // namespace
