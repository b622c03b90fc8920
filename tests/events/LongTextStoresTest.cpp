// The stores read line by line within a bound (contacts, events schemes and the
// files an upgrade reads) keep whatever a box of 255 characters takes: long texts
// in any script come back whole through the program's own writer and reader, and
// a damaged byte in a UTF-8 file survives the save of another entry.
#include "organiser/Contacts.h"
#include "organiser/EventScheme.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// piece repeated and cut to exactly n characters as a box counts them.
QString Characters(const QString &piece, int n) {
  return LeftCharacters(piece.repeated(n), n);
}

// The longest character a box takes: a letter with accents, kMaxCharacterBytes
// bytes in all.
QString LongestCharacter() {
  QString c = QStringLiteral("a");
  while (Utf8Length(c) + 2 <= kMaxCharacterBytes - 3)
    c += QChar(0x0301);
  c += QChar(0x20D0); // a three-byte combining mark
  while (Utf8Length(c) < kMaxCharacterBytes)
    c += QChar(0x0301);
  return c;
}

struct TLongText {
  const char *What;
  QString Text;
};

std::vector<TLongText> LongTexts() {
  return {
      {"Hindi", Characters(QString::fromUtf8("नमस्ते दुनिया, क्षत्रिय "), kEventFieldLength)},
      {"Thai", Characters(QString::fromUtf8("ที่นี่สวัสดี น้ำใจ "), kEventFieldLength)},
      {"flags", Characters(QString::fromUtf8("🇮🇳🇹🇭🇵🇱"), kEventFieldLength)},
      {"joined family",
       Characters(QString::fromUtf8("👨‍👩‍👧‍👦"), kEventFieldLength)},
      {"combining accents",
       Characters(QString::fromUtf8("e\u0301\u0302\u0323"), kEventFieldLength)},
      {"longest characters", Characters(LongestCharacter(), kEventFieldLength)},
  };
}

// What a field that did not come back whole read as.
QString FieldRead(int field, const QString &read) {
  return QStringLiteral("field %1 read as %2 characters%3")
      .arg(field)
      .arg(CharacterCount(read))
      .arg(read.contains(QChar::ReplacementCharacter) ? QStringLiteral(" with U+FFFD") : QString());
}

QByteArray FileBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WriteBytes(const QTemporaryDir &dir, const char *name, const QByteArray &bytes) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  return path;
}

} // namespace

TEST(LongTextStores, TextsAtTheBoxLimitComeBackWholeFromEveryStore) {
  static_assert(kContactFieldLength == kEventFieldLength);
  ASSERT_EQ(Utf8Length(LongestCharacter()), kMaxCharacterBytes);
  const QTemporaryDir dir;
  // Each store: write the text into every field it keeps, then read the file
  // anew as a start does and give back the fields that differ.
  const struct {
    const char *Store;
    std::function<QStringList(const QString &)> RoundTrip;
  } stores[] = {
      {"contacts",
       [&](const QString &text) {
         TContactTable table;
         TContactRecord record;
         for (QString &field : record.Fields)
           field = text;
         TContactRecord other;
         other[cfSurname] = QStringLiteral("Brown");
         table.Records = {record, other};
         const QString path = dir.filePath("CONTACTS.TXT");
         EXPECT_TRUE(WriteContactsFile(path, table));
         TContactTable back;
         EXPECT_TRUE(ReadContactsFile(path, back).Found);
         QStringList wrong;
         if (back.Records.size() != 2)
           return QStringList{QStringLiteral("count %1").arg(back.Records.size())};
         for (int f = 0; f < kContactFieldCount; ++f)
           if (back.Records[0][f] != text)
             wrong << FieldRead(f, back.Records[0][f]);
         if (back.Records[1] != other)
           wrong << QStringLiteral("the next contact");
         return wrong;
       }},
      {"events scheme",
       [&](const QString &text) {
         TEventTable table;
         table.Count = 2;
         for (QString &field : table.Slots[1].Fields)
           field = text;
         table.Slots[2][efName] = QStringLiteral("Next");
         const QString path = dir.filePath("Scheme601.TXT");
         EXPECT_TRUE(WriteEventSchemeFile(path, table));
         TSchemeFileContent read;
         EXPECT_EQ(ReadEventSchemeFile(path, read), TSchemeReadStatus::Read);
         TSchemeFileReader keeping;
         EXPECT_EQ(keeping.Read(path), TSchemeReadStatus::Read);
         QStringList wrong;
         for (const TSchemeFileContent *content :
              std::initializer_list<const TSchemeFileContent *>{&read, &keeping.Content()}) {
           for (int f = 0; f < kEventFieldCount; ++f)
             if (content->Entries[1][f] != text)
               wrong << FieldRead(f, content->Entries[1][f]);
           if (content->Entries[2][efName] != QStringLiteral("Next"))
             wrong << QStringLiteral("the next event");
         }
         return wrong;
       }},
      {"lines an upgrade reads",
       [&](const QString &text) {
         const QString path = dir.filePath("Scheme301.txt");
         EXPECT_TRUE(WriteTextLines(path, {text, QStringLiteral("next")}));
         QStringList lines;
         EXPECT_TRUE(ReadBoundedLines(path, 10, lines));
         return lines == QStringList{text, QStringLiteral("next")}
                    ? QStringList()
                    : QStringList{
                          QStringLiteral("%1 characters read").arg(CharacterCount(lines.value(0)))};
       }},
  };
  for (const TLongText &row : LongTexts()) {
    ASSERT_EQ(CharacterCount(row.Text), kEventFieldLength) << row.What;
    for (const auto &store : stores)
      EXPECT_EQ(store.RoundTrip(row.Text).join("; ").toStdString(), "")
          << row.What << " in " << store.Store << " (" << Utf8Length(row.Text) << " bytes)";
  }
}

// An outside editor's byte that is no valid UTF-8, after the mark, is read as it
// is and written back as that byte when another entry is saved, never as a
// replacement character.
TEST(LongTextStores, ADamagedByteIsKeptThroughTheSaveOfAnotherEntry) {
  const QTemporaryDir dir;
  const QByteArray damaged = "Ab\xFF"
                             "c\xE0\x80";
  const QByteArray mark(kUtf8Mark, 3);

  QByteArray contacts = mark + "1\r\n\r\n";
  for (int f = 0; f < kContactFieldCount; ++f)
    contacts += (f == cfSurname ? damaged : f == cfType ? QByteArray("0") : QByteArray()) + "\r\n";
  contacts += "\r\n";
  const QString contactsPath = WriteBytes(dir, "CONTACTS.TXT", contacts);
  TContactTable table;
  ASSERT_TRUE(ReadContactsFile(contactsPath, table).Found);
  ASSERT_EQ(table.Records.size(), 1u);
  TContactRecord other;
  other[cfSurname] = QString::fromUtf8("Łukasz");
  table.Records.push_back(other);
  ASSERT_TRUE(WriteContactsFile(contactsPath, table));
  const QByteArray contactsAfter = FileBytes(contactsPath);
  EXPECT_TRUE(contactsAfter.contains("\r\n" + damaged + "\r\n")) << contactsAfter.toHex().data();
  EXPECT_FALSE(contactsAfter.contains("\xEF\xBF\xBD"));

  QByteArray scheme = mark + "7.00\r\n1\r\n\r\n" + damaged + "\r\n";
  for (const char *field : {"1", "7", "0", "0", "0", "True", "False", "14", "False", "2002", ""})
    scheme += QByteArray(field) + "\r\n";
  const QString schemePath = WriteBytes(dir, "Scheme601.TXT", scheme);
  TSchemeFileContent content;
  ASSERT_EQ(ReadEventSchemeFile(schemePath, content), TSchemeReadStatus::Read);
  ASSERT_EQ(content.Count, 1);
  TEventTable events;
  events.Count = 2;
  events.Slots[1] = content.Entries[1];
  events.Slots[2][efName] = QString::fromUtf8("Łukasz");
  ASSERT_TRUE(WriteEventSchemeFile(schemePath, events));
  const QByteArray schemeAfter = FileBytes(schemePath);
  EXPECT_TRUE(schemeAfter.startsWith(mark + "7.00\r\n2\r\n\r\n" + damaged + "\r\n"))
      << schemeAfter.left(40).toHex().data();
  EXPECT_FALSE(schemeAfter.contains("\xEF\xBF\xBD"));
}

// Lines longer than any box writes (an outside editor's) are cut to their first
// 255 characters, or at the byte bound inside one overlong character; either way
// the bytes kept are the line's own, with no replacement character.
TEST(LongTextStores, LinesPastWhatABoxWritesAreCutToTheirOwnBytes) {
  const QTemporaryDir dir;
  const QString hindi = Characters(QString::fromUtf8("नमस्ते दुनिया, क्षत्रिय "), 300);
  const QString accents = QStringLiteral("a") + QString(20000, QChar(0x0301));
  const QByteArray bytes =
      QByteArray(kUtf8Mark, 3) + hindi.toUtf8() + "\r\n" + accents.toUtf8() + "\r\nnext\r\n";
  QStringList lines;
  ASSERT_TRUE(ReadBoundedLines(WriteBytes(dir, "long.txt", bytes), 10, lines));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0].toStdString(), LeftCharacters(hindi, kEventFieldLength).toStdString());
  EXPECT_FALSE(lines[1].contains(QChar::ReplacementCharacter));
  const QByteArray kept = Utf8Encode(lines[1]);
  EXPECT_EQ(kept.size(), kEventLineMaxBytes);
  EXPECT_TRUE(accents.toUtf8().startsWith(kept));
  EXPECT_EQ(lines[2], QStringLiteral("next"));
}
