#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// Keeps a one-line box at most limit characters, as the user sees and counts
// them (CharacterCount): an emoji, a flag or a letter with its combining accent
// is one and is never cut in two. What is typed or pasted beyond the limit is not
// taken; the text already there stays.
void LimitCharacters(QLineEdit *edit, int limit);

// For a box whose file stores Windows-1252 bytes in a fixed layout: an edit
// that brings in a character Windows-1252 cannot hold is taken back whole as it
// is typed or pasted, and a message names the character and fileName, so no
// character is changed without a word.
void RefuseCharactersNotInCp1252(QLineEdit *edit, const QString &fileName);
void RefuseCharactersNotInCp1252(QPlainTextEdit *edit, const QString &fileName);

// The message for a refused character.
QString RefusedCharacterText(const QString &character, const QString &fileName);
