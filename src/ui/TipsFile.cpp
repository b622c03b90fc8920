/*
 * Splits a tips file into lines and picks one by a 1-based line number drawn through the given
 * random source.
 */
#include "ui/TipsFile.h"

#include "platform/Cp1252.h"

QStringList TipLines(const QByteArray &bytes) {
  // The text is cut at the first Ctrl-Z, if there is one.
  const qsizetype end = bytes.indexOf('\x1a');
  const QByteArray text = end >= 0 ? bytes.left(end) : bytes;
  QStringList lines = TextFileLines(text);
  if (lines.isEmpty())
    lines.append(QString());
  return lines;
}

namespace {
QString Line(const QStringList &lines, int line) {
  return lines.value(line - 1);
}
} // namespace

QString FirstTip(const QByteArray &bytes, const TTipRandom &random) {
  const QStringList lines = TipLines(bytes);
  const int count = static_cast<int>(lines.size());
  return Line(lines, FirstTipLine(count, random(count)));
}

QString NextTip(const QByteArray &bytes, const TTipRandom &random) {
  const QStringList lines = TipLines(bytes);
  return Line(lines, NextTipLine(random(static_cast<int>(lines.size()))));
}
