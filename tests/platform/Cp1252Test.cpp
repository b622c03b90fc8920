#include "platform/Cp1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
  EXPECT_EQ(Cp1252Lines("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(Cp1252Lines("a\r\n\r\nb\r\n"), (QStringList{"a", "", "b"}));
  EXPECT_EQ(Cp1252Lines(""), QStringList());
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
