// The character limits of the boxes: a character may hold at most
// kMaxCharacterBytes, so a box of n characters bounds its bytes; a longer one
// typed or pasted is refused with a message and the box keeps what it held.
#include "ui/CharacterLimit.h"
#include "platform/Cp1252.h"
#include "support/ScriptedDialogs.h"
#include "support/TypedKeys.h"
#include "ui/BoxText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

const QChar kAcute(0x0301);

class CharacterLimitTest : public ::testing::Test {
protected:
  TScriptedDialogs Dialogs;
};

} // namespace

// Pasted into a 255-character box: a letter under 30,000 accents is one character
// as the user counts them, but far past what one may hold. The paste is refused
// with a message naming it; what the box held stays, and its bytes stay bounded.
TEST_F(CharacterLimitTest, AThirtyThousandAccentPasteIsRefusedWithAMessage) {
  QLineEdit edit;
  LimitCharacters(&edit, 255);
  edit.setText(QStringLiteral("Hello"));
  edit.setFocus();
  edit.end(false);
  edit.insert(QStringLiteral("a") + QString(30000, kAcute));
  EXPECT_LE(Utf8Length(edit.text()), 255 * kMaxCharacterBytes);
  EXPECT_TRUE(edit.text() == QStringLiteral("Hello")) << edit.text().size() << " units";
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains(QStringLiteral("\"a\" carries 30000 accents")))
      << Dialogs.Shown[0].Text.toStdString();
  // The box goes on taking what fits.
  Type(&edit, QStringLiteral("!"));
  EXPECT_EQ(edit.text().toStdString(), "Hello!");
  EXPECT_EQ(Dialogs.Shown.size(), 1);
}

// Accents typed one by one onto a letter: each is taken while the letter with its
// accents fits, the one past that is refused, and the letter keeps every accent it
// had; the box takes the next letter as before.
TEST_F(CharacterLimitTest, AccentsTypedOneByOneStopAtTheBoundWithTheLetterKept) {
  QLineEdit edit;
  LimitCharacters(&edit, 255);
  edit.setFocus();
  Type(&edit, QStringLiteral("xa"));
  const int fitting = int((kMaxCharacterBytes - 1) / 2); // each acute takes two bytes
  for (int i = 0; i < fitting + 3; ++i)
    Key(&edit, Qt::Key_unknown, QString(kAcute));
  EXPECT_TRUE(edit.text() == QStringLiteral("xa") + QString(fitting, kAcute))
      << edit.text().size() << " units";
  EXPECT_EQ(Dialogs.Shown.size(), 3);
  Type(&edit, QStringLiteral("b"));
  EXPECT_TRUE(edit.text() == QStringLiteral("xa") + QString(fitting, kAcute) + QStringLiteral("b"))
      << edit.text().size() << " units";
}

// What the limit takes, in characters as the user counts them, whatever their
// script; only the part pasted is cut, between whole characters.
TEST_F(CharacterLimitTest, LongCharactersInUseAreTakenUpToTheLimit) {
  const struct {
    const char *What;
    QString One;
  } rows[] = {
      {"joined family", QString::fromUtf8("👨‍👩‍👧‍👦")},
      {"kiss with skin tones", QString::fromUtf8("👩🏻‍❤️‍💋‍👨🏼")},
      {"Hindi", QString::fromUtf8("क्षि")},
      {"flag of England", QString::fromUtf8("🏴󠁧󠁢󠁥󠁮󠁧󠁿")},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.What);
    QLineEdit edit;
    LimitCharacters(&edit, 255);
    edit.setFocus();
    edit.insert(row.One.repeated(300));
    EXPECT_EQ(edit.text().toStdString(), LeftCharacters(row.One.repeated(300), 255).toStdString());
    EXPECT_EQ(CharacterCount(edit.text()), 255);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
  }
}

// A text the program shows from a file is kept as it is, even with a character
// longer than a box takes (written by an older version or another editor); the
// user still edits the rest of the box.
TEST_F(CharacterLimitTest, AStoredTextIsShownAsItIsAndStaysEditable) {
  const QString stored = QStringLiteral("a") + QString(100, kAcute) + QStringLiteral("z");
  QLineEdit edit;
  LimitCharacters(&edit, 255);
  edit.setText(stored);
  EXPECT_TRUE(edit.text() == stored);
  edit.setFocus();
  edit.end(false);
  Type(&edit, QStringLiteral("y"));
  EXPECT_TRUE(edit.text() == stored + QStringLiteral("y")) << edit.text().size() << " units";
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  QPlainTextEdit box;
  LimitCharacters(&box, 255);
  box.setReadOnly(true);
  box.setPlainText(stored);
  EXPECT_TRUE(BoxText(&box) == stored);
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// A multi-line box whose store keeps one field (a contact's comments): typed and
// pasted text stops at the limit with a line break counted as one, and a letter
// under more accents than a character may hold is refused with a message.
TEST_F(CharacterLimitTest, AMultiLineBoxKeepsItsLimitAndRefusesAnOverlongCharacter) {
  QPlainTextEdit box;
  LimitCharacters(&box, 255);
  box.setFocus();
  Type(&box, QStringLiteral("ab\rc"));
  EXPECT_EQ(BoxText(&box), QStringLiteral("ab\nc"));
  box.moveCursor(QTextCursor::End);
  box.insertPlainText(QString::fromUtf8("🇮🇳").repeated(300));
  EXPECT_EQ(CharacterCount(BoxText(&box)), 255);
  EXPECT_EQ(BoxText(&box).toStdString(),
            (QStringLiteral("ab\nc") + QString::fromUtf8("🇮🇳").repeated(251)).toStdString());
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  box.clear();
  Type(&box, QStringLiteral("Hi"));
  box.insertPlainText(QStringLiteral("e") + QString(30000, kAcute));
  EXPECT_TRUE(BoxText(&box) == QStringLiteral("Hi")) << BoxText(&box).size() << " units";
  EXPECT_EQ(Dialogs.Shown.size(), 1);
  Type(&box, QStringLiteral("!"));
  EXPECT_TRUE(BoxText(&box) == QStringLiteral("Hi!")) << BoxText(&box).size() << " units";
}

// A refused character is named as it looks, or by its code when it shows as
// nothing or a blank.
TEST(CharacterNameTextTest, BlankAndInvisibleCharactersAreNamedByTheirCode) {
  const struct {
    QString Character;
    const char *Named;
  } rows[] = {
      {QString::fromUtf8("α"), "\"α\""},  {QString::fromUtf8("😀"), "\"😀\""},
      {QString(QChar(0x202F)), "U+202F"}, // narrow no-break space
      {QString(QChar(0x2003)), "U+2003"}, // em space
      {QString(QChar(0x200B)), "U+200B"}, // zero-width space
      {QString(QChar(0x0301)), "U+0301"}, // an accent on its own
      {QString(QChar(0x2028)), "U+2028"}, // line separator
      {QString(QChar(0x0007)), "U+0007"}, // a control
  };
  for (const auto &row : rows)
    EXPECT_EQ(CharacterNameText(row.Character).toStdString(), row.Named);
  EXPECT_EQ(
      RefusedCharacterText(QString(QChar(0x202F)), QStringLiteral("QUOTES.DAT")).toStdString(),
      "The character U+202F cannot be stored in QUOTES.DAT, which holds only the characters "
      "of Windows-1252.");
}
