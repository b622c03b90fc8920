#include "platform/Cp1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b)
    all += char(b);
  EXPECT_EQ(Cp1252Encode(Cp1252Decode(all)), all);
}

TEST(Cp1252, TableEntries) {
  struct Row {
    unsigned char byte;
    char16_t ch;
  } rows[] = {{0x41, u'A'},      {0x80, u'\u20AC'}, {0x85, u'\u2026'},
              {0x92, u'\u2019'}, {0x96, u'\u2013'}, {0x9F, u'\u0178'},
              {0xA3, u'\u00A3'}, {0xE9, u'\u00E9'}, {0x81, u'\u0081'}};
  for (const Row &r : rows) {
    EXPECT_EQ(Cp1252Decode(QByteArray(1, char(r.byte))), QString(QChar(r.ch))) << int(r.byte);
    EXPECT_EQ(Cp1252Encode(QString(QChar(r.ch))), QByteArray(1, char(r.byte))) << int(r.byte);
  }
  EXPECT_EQ(Cp1252Encode(QString::fromUtf8("日")), "?");
}

TEST(Cp1252, LinesSplitAtEveryKindOfBreak) {
  EXPECT_EQ(TextFileLines("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(TextFileLines("a\r\n\r\nb\r\n"), (QStringList{"a", "", "b"}));
  EXPECT_EQ(TextFileLines(""), QStringList());
}

TEST(Cp1252, WrittenLinesEndInCrLfAndReadBack) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/out.txt";
  ASSERT_TRUE(WriteTextLines(path, {QString::fromUtf8("Café"), "", "x"}));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "Caf\xE9\r\n\r\nx\r\n");
  QStringList lines;
  ASSERT_TRUE(ReadTextLines(path, lines));
  EXPECT_EQ(lines, (QStringList{QString::fromUtf8("Café"), "", "x"}));
  EXPECT_FALSE(ReadTextLines(dir.path() + "/missing.txt", lines));
  EXPECT_TRUE(lines.isEmpty());
  EXPECT_FALSE(WriteTextLines(dir.path() + "/no/such/folder.txt", {"x"}));
}

namespace {
QByteArray FileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// A text Windows-1252 holds is written as it always was; one it cannot hold is
// written whole as UTF-8 behind the mark and read back as typed.
TEST(Cp1252, TextFileIsWindows1252WhenItFitsElseUtf8WithTheMark) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/out.txt";
  ASSERT_TRUE(WriteTextLines(path, {QString::fromUtf8("café €"), "x"}));
  EXPECT_EQ(FileBytes(path), "caf\xE9 \x80\r\nx\r\n");

  const QStringList typed = {QString::fromUtf8("café €"), QString::fromUtf8("Łódź ř α Ж ğ 😀 →"),
                             ""};
  ASSERT_TRUE(WriteTextLines(path, typed));
  EXPECT_EQ(FileBytes(path), QByteArray("\xEF\xBB\xBF") +
                                 QString::fromUtf8("café €\r\nŁódź ř α Ж ğ 😀 →\r\n\r\n").toUtf8());
  QStringList lines;
  ASSERT_TRUE(ReadTextLines(path, lines));
  EXPECT_EQ(lines, typed);
  EXPECT_EQ(TextFileLines(FileBytes(path), 1), QStringList{typed[0]});
}

// Every file written before: bytes 0x80..0xFF read as Windows-1252, as before.
TEST(Cp1252, AFileOfWindows1252BytesReadsAsBefore) {
  QByteArray old;
  for (int b = 0x80; b <= 0xFF; ++b)
    old += char(b);
  QStringList lines;
  QTemporaryDir dir;
  const QString path = dir.path() + "/old.txt";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(old + "\r\n" + "\xEF\xBB\xBF\r\n");
  f.close();
  ASSERT_TRUE(ReadTextLines(path, lines));
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], Cp1252Decode(old));
  EXPECT_EQ(lines[1], QString::fromUtf8("ï»¿")); // a mark after the start is text
  // Written back unchanged, it is the same bytes.
  ASSERT_TRUE(WriteTextLines(path, lines));
  EXPECT_EQ(FileBytes(path), old + "\r\n" + "\xEF\xBB\xBF\r\n");
}

TEST(Cp1252, WhatWindows1252Holds) {
  EXPECT_TRUE(Cp1252HoldsText(QString::fromUtf8("café € Šebek Ödön \u0081")));
  EXPECT_EQ(FirstCharacterNotInCp1252(QString::fromUtf8("ab😀α")), QString::fromUtf8("😀"));
  EXPECT_EQ(FirstCharacterNotInCp1252(QString::fromUtf8("Łódź")), QString::fromUtf8("Ł"));
  EXPECT_EQ(FirstCharacterNotInCp1252(QString(QChar(0xD83D))), QString(QChar(0xD83D)));
}

TEST(Cp1252, NamesSortByTheirWindows1252BytesAndOthersAfter) {
  QStringList names = {QString::fromUtf8("Šebek"),  QString::fromUtf8("€uro"), "Zeman",
                       QString::fromUtf8("Łukasz"), QString::fromUtf8("Ödön"), "adams"};
  std::stable_sort(names.begin(), names.end(), NameLess);
  EXPECT_EQ(names,
            (QStringList{"Zeman", "adams", QString::fromUtf8("€uro"), QString::fromUtf8("Šebek"),
                         QString::fromUtf8("Ödön"), QString::fromUtf8("Łukasz")}));
  // Past U+FFFF too, by code point: an emoji after a character of the BMP.
  EXPECT_TRUE(NameLess(QString::fromUtf8("a→"), QString::fromUtf8("a😀")));
  EXPECT_TRUE(NameLess("a", QString::fromUtf8("aŁ")));
}

// A limit counts and cuts characters as the user sees them: an emoji, a flag,
// a letter with its combining accent are one each and never cut in two.
TEST(Cp1252, ALimitInCharactersKeepsWhatTheUserSeesAsOneCharacterWhole) {
  struct Row {
    const char *What;
    QString One; // one character as the user sees it
  } rows[] = {
      {"emoji", QString::fromUtf8("😀")},
      {"flag", QString::fromUtf8("🇵🇱")},
      {"combining accent", QString::fromUtf8("e\u0301")},
      {"two accents", QString::fromUtf8("a\u0301\u0323")},
      {"joined emoji", QString::fromUtf8("👩\u200D💻")},
      {"CR LF", QStringLiteral("\r\n")},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.What);
    const QString text = QString(254, 'a') + r.One + "b";
    EXPECT_EQ(CharacterCount(r.One), 1);
    EXPECT_EQ(CharacterCount(text), 256);
    EXPECT_EQ(LeftCharacters(text, 255), QString(254, 'a') + r.One);
    EXPECT_EQ(LeftCharacters(text, 254), QString(254, 'a'));
    EXPECT_EQ(LeftCharacters(r.One, 0), QString());
    EXPECT_EQ(Characters("x" + r.One + r.One), (QStringList{"x", r.One, r.One}));
  }
  // Two flags side by side are two characters, each cut whole.
  const QString flags = QString::fromUtf8("🇵🇱🇩🇪");
  EXPECT_EQ(CharacterCount(flags), 2);
  EXPECT_EQ(LeftCharacters(flags, 1), QString::fromUtf8("🇵🇱"));
  EXPECT_EQ(LeftCharacters("abc", 10), "abc");
  EXPECT_EQ(CharacterCount(QString()), 0);
}

// Every character of a text is read back as written, whatever it begins with:
// the three Windows-1252 characters of the mark, a zero-width no-break space,
// a no-break space.
TEST(Cp1252, ATextReadsBackAsWrittenWhateverItBeginsWith) {
  struct Row {
    const char *What;
    QStringList Lines;
  } rows[] = {
      {"the mark's characters", {QString::fromUtf8("ï»¿ then"), QString::fromUtf8("é")}},
      {"the mark's characters alone", {QString::fromUtf8("ï»¿")}},
      {"a zero-width no-break space", {QString::fromUtf8("Ж"), QString::fromUtf8("\uFEFFx")}},
      {"a no-break space", {QString::fromUtf8("\u00A0é\u00A0")}},
  };
  QTemporaryDir dir;
  for (const Row &r : rows) {
    SCOPED_TRACE(r.What);
    const QString path = dir.path() + "/out.txt";
    ASSERT_TRUE(WriteTextLines(path, r.Lines));
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(path, lines));
    EXPECT_EQ(lines, r.Lines);

    // Appended line by line to a new file: the same.
    const QString log = dir.path() + "/log.txt";
    QFile::remove(log);
    for (const QString &line : r.Lines)
      ASSERT_TRUE(AppendTextLine(log, line));
    ASSERT_TRUE(ReadTextLines(log, lines));
    EXPECT_EQ(lines, r.Lines);
  }
  // A file whose text fits Windows-1252 and does not begin so stays byte for byte.
  ASSERT_TRUE(WriteTextLines(dir.path() + "/b.txt", {QString::fromUtf8("a ï»¿")}));
  EXPECT_EQ(FileBytes(dir.path() + "/b.txt"), "a \xEF\xBB\xBF\r\n");
}

// A file that starts with the mark but holds bytes that are no UTF-8 (an outside
// editor's) keeps those bytes through a save of another line: nothing becomes a
// replacement character.
TEST(Cp1252, InvalidUtf8AfterTheMarkIsKeptThroughASave) {
  const QByteArray mark("\xEF\xBB\xBF");
  const QByteArray rows[] = {
      "caf\xE9",           // a Windows-1252 byte
      "\xC3",              // a sequence cut short at the end of the line
      "\xC0\x80 overlong", // a NUL written long
      "\xED\xA0\x80 half", // half of a surrogate pair
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\xFF\xFE\x80",
      "\xE2\x82 \xE2\x82\xAC", // a cut euro sign, then a whole one
      "\xEF\xBB\xBF\xC3 mark", // a zero-width no-break space before a cut letter
  };
  QTemporaryDir dir;
  const QString path = dir.path() + "/OUTSIDE.TXT";
  for (const QByteArray &row : rows) {
    SCOPED_TRACE(row.toHex().toStdString());
    const QByteArray before = mark + QString::fromUtf8("Żółw\r\n").toUtf8() + row + "\r\nlast\r\n";
    QStringList lines = TextFileLines(before);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_FALSE(lines[1].contains(QChar::ReplacementCharacter));
    // Another line changes; the damaged one is written back byte for byte.
    lines[2] = QString::fromUtf8("última");
    ASSERT_TRUE(WriteTextLines(path, lines));
    const QByteArray after = mark + QString::fromUtf8("Żółw\r\n").toUtf8() + row + "\r\n" +
                             QString::fromUtf8("última\r\n").toUtf8();
    EXPECT_EQ(FileBytes(path).toHex().toStdString(), after.toHex().toStdString());
    EXPECT_EQ(TextFileBytesOfLines(TextFileLines(after)), after);
    EXPECT_EQ(TextFileBytes(DecodeTextFile(after)), after);
    // A line appended keeps them too.
    ASSERT_TRUE(AppendTextLine(path, "more"));
    EXPECT_EQ(FileBytes(path), after + "more\r\n");
  }
}

// An appended file stays Windows-1252 while its lines fit; the first line that
// does not turns the whole file to UTF-8, and later lines are UTF-8.
TEST(Cp1252, AnAppendedFileTurnsWholeToUtf8AtTheFirstLineThatNeedsIt) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/LOG.TXT";
  ASSERT_TRUE(AppendTextLine(path, QString::fromUtf8("café €")));
  ASSERT_TRUE(AppendTextLine(path, "second"));
  EXPECT_EQ(FileBytes(path), "caf\xE9 \x80\r\nsecond\r\n");
  ASSERT_TRUE(AppendTextLine(path, QString::fromUtf8("Ж 😀")));
  ASSERT_TRUE(AppendTextLine(path, QString::fromUtf8("Ödön")));
  EXPECT_EQ(FileBytes(path), QByteArray("\xEF\xBB\xBF") +
                                 QString::fromUtf8("café €\r\nsecond\r\nЖ 😀\r\nÖdön\r\n").toUtf8());
  EXPECT_FALSE(AppendTextLine(dir.path() + "/no/such/LOG.TXT", QString::fromUtf8("Ж")));
  EXPECT_FALSE(AppendTextLine(dir.path() + "/no/such/LOG.TXT", "x"));
}
