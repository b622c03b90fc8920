#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// Keeps a one-line box at most limit characters, as the user sees and counts
// them (CharacterCount): an emoji, a flag or a letter with its combining accent
// is one and is never cut in two. What is typed or pasted beyond the limit is not
// taken; the text already there stays. A typed or pasted character longer than
// kMaxCharacterBytes (a letter under thousands of accents) is refused with a
// message and the box keeps what it held, so limit characters never take more
// than limit * kMaxCharacterBytes bytes; a text the program sets is kept as it is
// up to the limit. The work is linear in the box's text.
void LimitCharacters(QLineEdit *edit, int limit);
// The same for a multi-line box whose store keeps one line (a contact's
// comments): a line break counts as one character. The box is read-only while the
// program shows a stored text in it, and only changes made while it can be typed
// into are refused for a character that is too long.
void LimitCharacters(QPlainTextEdit *box, int limit);

// For a box whose file stores Windows-1252 bytes in a fixed layout: an edit
// that brings in a character Windows-1252 cannot hold is taken back whole as it
// is typed or pasted, and a message names the character and fileName, so no
// character is changed without a word.
void RefuseCharactersNotInCp1252(QLineEdit *edit, const QString &fileName);
void RefuseCharactersNotInCp1252(QPlainTextEdit *edit, const QString &fileName);

// The message for a refused character.
QString RefusedCharacterText(const QString &character, const QString &fileName);
// The message for a typed or pasted character longer than kMaxCharacterBytes.
QString OverlongCharacterText(const QString &character);
// A character (one code point) as a message names it: in quotes as it looks, or
// by its code (U+202F) when it shows as nothing or as a blank (a space other than
// the plain one, a control, a format character, a lone accent).
QString CharacterNameText(const QString &character);
