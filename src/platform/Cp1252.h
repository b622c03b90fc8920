#pragma once

#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

// Text files of the program are Windows-1252. Qt 6 carries no codec for it
// without ICU, so the table lives here. A text that Windows-1252 cannot hold is
// not changed to fit: its file is written whole as UTF-8 behind a byte-order
// mark, and every reader takes a file that starts with the mark as UTF-8 and
// any other as Windows-1252, so the files written before read as they did.
// A byte after the mark that is no part of valid UTF-8 (an outside editor's) is
// read as the lone surrogate U+DC00 + byte and written back as that byte, so a
// save never puts replacement characters into such a file.

// Bytes to text. Every byte maps to one character; the five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control of the same number, as Windows does, so nothing is lost on a round trip.
QString Cp1252Decode(const QByteArray &bytes);

// Text to bytes. A character that Windows-1252 cannot hold becomes '?': only
// for bytes whose layout has no room for anything else (a fixed-length record,
// a check that compares with Windows-1252 bytes); text the user keeps goes
// through TextFileBytes.
QByteArray Cp1252Encode(const QString &text);

// Whether Windows-1252 holds the character (a code point) or every character
// of text. A lone half of a surrogate pair is not held.
bool Cp1252Holds(char32_t c);
bool Cp1252HoldsText(const QString &text);
// The first character of text that Windows-1252 cannot hold, whole (both
// halves of a surrogate pair), or an empty string when it holds them all.
QString FirstCharacterNotInCp1252(const QString &text);

// The UTF-8 byte-order mark, EF BB BF.
inline constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
bool StartsWithUtf8Mark(const QByteArrayView bytes);

// UTF-8 bytes (after the mark) to text and back: a byte that is no part of
// valid UTF-8 is read as U+DC00 + byte and written back as that byte; a U+FEFF
// at the start is a character, not a mark.
QString Utf8Decode(QByteArrayView bytes);
QByteArray Utf8Encode(const QString &text);

// The bytes of a whole text file: Windows-1252 when it holds every character,
// else the mark followed by UTF-8. The one place where that choice is made. A
// text beginning with the mark's own characters in Windows-1252 ("ï»¿") is
// written behind the mark as well, since without it the file would read as UTF-8.
QByteArray TextFileBytes(const QString &text);
// A whole text file's bytes to text: after the mark as UTF-8 (the mark
// dropped), any other as Windows-1252.
QString DecodeTextFile(const QByteArray &bytes);

// Splits a text file's bytes into lines at CR LF, LF or a lone CR; the breaks
// are dropped. Bytes that start with the mark are UTF-8, any other Windows-1252.
// A final line break does not add an empty last line. With maxLines (0 or more)
// at most that many lines are read and the rest of the bytes is not looked at.
QStringList TextFileLines(const QByteArray &bytes, qsizetype maxLines = -1);

// Reads a text file into lines (CR LF or LF; UTF-8 after a mark, else
// Windows-1252). Returns false, with lines empty, when the file cannot be opened.
bool ReadTextLines(const QString &path, QStringList &lines);

// Writes lines, each followed by CR LF, through the whole-file write
// (WriteFileAtomically), so the old file stays whole when the write fails.
// Returns false when the file could not be written.
bool WriteTextLines(const QString &path, const QStringList &lines);

// Appends line and CR LF to the text file at path (made when missing), in the
// file's own encoding. The first line that Windows-1252 cannot hold, in a file
// that is not UTF-8 yet, rewrites the whole file as UTF-8 with the mark
// through the whole-file write instead. A line that does not fit on the disk
// is taken back whole rather than left torn. False when nothing was written.
bool AppendTextLine(const QString &path, const QString &line);

// The bytes WriteTextLines writes: each line followed by CR LF, the whole as
// TextFileBytes encodes it.
QByteArray TextFileBytesOfLines(const QStringList &lines);

// Sorting by name: a character Windows-1252 holds sorts by its byte, any other
// after all of them by its code point, so Windows-1252 names keep the order
// their file bytes always gave them.
std::u32string NameSortKey(const QString &name);
bool NameLess(const QString &a, const QString &b);

// Characters as the user sees and counts them (graphemes): an emoji, a flag
// (two regional letters), a letter with its combining accents and a CR LF pair
// are one each.
qsizetype CharacterCount(const QString &text);
// The first n characters of text, cut only between whole characters.
QString LeftCharacters(const QString &text, qsizetype n);
// Text split into its characters as CharacterCount counts them.
QStringList Characters(const QString &text);

// The most bytes one character (as CharacterCount counts them) may take in UTF-8.
// Every emoji in use fits (a joined family with skin tones takes 41), and so does a
// letter with twenty and more accents; a box refuses a longer character, so a text
// of n characters never takes more than n * kMaxCharacterBytes bytes in a file,
// and a reader bounded by that keeps whatever a box of n characters took.
inline constexpr qsizetype kMaxCharacterBytes = 64;
// The bytes text takes as Utf8Encode writes it, counted without writing it.
qsizetype Utf8Length(QStringView text);
