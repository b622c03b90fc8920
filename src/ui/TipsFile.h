#pragma once

// The tips file: one tip per line, lines ending with CR, LF or both, a Ctrl-Z
// ending the file, lines of any length. Read only.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The lines as a line-by-line read sees them: at least one (an empty file reads
// one empty line); a final line break adds no line; a Ctrl-Z ends the text.
QStringList TipLines(const QByteArray &bytes);

// A whole number from 0 to count - 1 with equal chances.
using TTipRandom = std::function<int(int count)>;

// The 1-based line of the first tip for a draw r of 0..count - 1: line r - 1 for
// r of 2 or more, else the last line (so line count - 1 never comes first).
inline int FirstTipLine(int count, int r) {
  return r >= 2 ? r - 1 : count;
}
// The 1-based line of "Next Tip": every line with the same chance.
inline int NextTipLine(int r) {
  return r + 1;
}

// The tip of a file's bytes for the first window or for "Next Tip".
QString FirstTip(const QByteArray &bytes, const TTipRandom &random);
QString NextTip(const QByteArray &bytes, const TTipRandom &random);
