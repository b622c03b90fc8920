#pragma once

#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files of the program are Windows-1252. Qt 6 carries no codec for it
// without ICU, so the table lives here.

// Bytes to text. Every byte maps to one character; the five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control of the same number, as Windows does, so nothing is lost on a round trip.
QString Cp1252Decode(const QByteArray &bytes);

// Text to bytes. A character that Windows-1252 cannot hold becomes '?'.
QByteArray Cp1252Encode(const QString &text);

// Splits bytes into lines at CR LF, LF or a lone CR; the breaks are dropped.
// A final line break does not add an empty last line. With maxLines (0 or more)
// at most that many lines are read and the rest of the bytes is not looked at.
QStringList Cp1252Lines(const QByteArray &bytes, qsizetype maxLines = -1);

// Reads a Windows-1252 text file into lines (CR LF or LF). Returns false, with
// lines empty, when the file cannot be opened.
bool ReadTextLines(const QString &path, QStringList &lines);

// Writes lines, each followed by CR LF, through the whole-file write
// (WriteFileAtomically), so the old file stays whole when the write fails.
// Returns false when the file could not be written.
bool WriteTextLines(const QString &path, const QStringList &lines);

// The bytes WriteTextLines writes: each line encoded and followed by CR LF.
QByteArray Cp1252TextBytes(const QStringList &lines);
