#include "platform/Cp1252.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <array>

namespace {
// 0x80..0x9F; the rest of the bytes are the Latin-1 characters of the same code.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The Windows-1252 byte of c, or -1 when it has none.
int ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c)
      return 0x80 + i;
  return -1;
}

char EncodeChar(char16_t c) {
  const int b = ByteOf(c);
  return b < 0 ? '?' : static_cast<char>(b);
}

// The code point at i and how many UTF-16 units it takes; a lone surrogate is
// itself, one unit.
char32_t CodePointAt(const QString &text, qsizetype i, qsizetype &units) {
  const QChar c = text.at(i);
  if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
    units = 2;
    return QChar::surrogateToUcs4(c, text.at(i + 1));
  }
  units = 1;
  return c.unicode();
}

// A byte that is no part of valid UTF-8 is kept as the lone low surrogate
// U+DC00 + byte (U+DC80..U+DCFF), which no valid UTF-8 decodes to, so a save
// writes that byte back as it was instead of a replacement character.
constexpr char16_t kKeptByteBase = 0xDC00;

bool IsKeptByte(char16_t c) {
  return c >= kKeptByteBase + 0x80 && c <= kKeptByteBase + 0xFF;
}

// The length of the valid UTF-8 sequence at bytes[i], or 0 when the byte there
// starts none (overlong forms, surrogates and code points past U+10FFFF are
// not valid).
qsizetype ValidSequenceAt(QByteArrayView bytes, qsizetype i) {
  const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char b = at(i);
  if (b < 0x80)
    return 1;
  qsizetype length = 0;
  unsigned char low = 0x80, high = 0xBF; // the range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    if (b == 0xE0)
      low = 0xA0;
    else if (b == 0xED)
      high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0)
      low = 0x90;
    else if (b == 0xF4)
      high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > bytes.size() || at(i + 1) < low || at(i + 1) > high)
    return 0;
  for (qsizetype k = 2; k < length; ++k)
    if (at(i + k) < 0x80 || at(i + k) > 0xBF)
      return 0;
  return length;
}

// Valid UTF-8 to text. A U+FEFF at the start is a character of the text (the
// file's own mark is dropped before), not a mark to skip.
QString FromValidUtf8(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}

} // namespace

QString Utf8Decode(QByteArrayView bytes) {
  QString text;
  qsizetype start = 0, i = 0;
  while (i < bytes.size()) {
    const qsizetype length = ValidSequenceAt(bytes, i);
    if (length > 0) {
      i += length;
      continue;
    }
    text += FromValidUtf8(bytes.sliced(start, i - start));
    text += QChar(char16_t(kKeptByteBase + static_cast<unsigned char>(bytes[i])));
    start = ++i;
  }
  return start == 0 ? FromValidUtf8(bytes) : text + FromValidUtf8(bytes.sliced(start));
}

QByteArray Utf8Encode(const QString &text) {
  qsizetype start = 0;
  QByteArray bytes;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // A kept byte is a lone low surrogate: never the second half of a pair.
    if (!IsKeptByte(c) || (i > 0 && text[i - 1].isHighSurrogate()))
      continue;
    bytes += QStringView(text).sliced(start, i - start).toUtf8();
    bytes += char(c - kKeptByteBase);
    start = i + 1;
  }
  if (start == 0)
    return text.toUtf8();
  return bytes + QStringView(text).sliced(start).toUtf8();
}

namespace {
// The UTF-16 offsets after each character as the user sees it (a grapheme: an
// emoji, a flag, a letter with its combining accents), in order.
template <typename Visit> void ForEachCharacterEnd(const QString &text, Visit visit) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary())
    if (!visit(end))
      return;
}
} // namespace

bool Cp1252Holds(char32_t c) {
  return ByteOf(c) >= 0 && !(c >= 0xD800 && c <= 0xDFFF);
}

bool Cp1252HoldsText(const QString &text) {
  return FirstCharacterNotInCp1252(text).isEmpty();
}

QString FirstCharacterNotInCp1252(const QString &text) {
  qsizetype units = 1;
  for (qsizetype i = 0; i < text.size(); i += units)
    if (!Cp1252Holds(CodePointAt(text, i, units)))
      return text.mid(i, units);
  return {};
}

bool StartsWithUtf8Mark(const QByteArrayView bytes) {
  return bytes.startsWith(QByteArrayView(kUtf8Mark, 3));
}

QByteArray TextFileBytes(const QString &text) {
  if (Cp1252HoldsText(text)) {
    QByteArray bytes = Cp1252Encode(text);
    // A text beginning with the mark's own three Windows-1252 characters would
    // read back as UTF-8: such a file carries the mark, so it reads as written.
    if (!StartsWithUtf8Mark(bytes))
      return bytes;
  }
  return QByteArray(kUtf8Mark, 3) + Utf8Encode(text);
}

QString DecodeTextFile(const QByteArray &bytes) {
  if (StartsWithUtf8Mark(bytes))
    return Utf8Decode(QByteArrayView(bytes).sliced(3));
  return Cp1252Decode(bytes);
}

std::u32string NameSortKey(const QString &name) {
  std::u32string key;
  key.reserve(static_cast<std::size_t>(name.size()));
  qsizetype units = 1;
  for (qsizetype i = 0; i < name.size(); i += units) {
    const char32_t c = CodePointAt(name, i, units);
    const int b = Cp1252Holds(c) ? ByteOf(c) : -1;
    key += b >= 0 ? char32_t(b) : char32_t(0x100) + c;
  }
  return key;
}

bool NameLess(const QString &a, const QString &b) {
  return NameSortKey(a) < NameSortKey(b);
}

qsizetype CharacterCount(const QString &text) {
  qsizetype count = 0;
  ForEachCharacterEnd(text, [&count](qsizetype) {
    ++count;
    return true;
  });
  return count;
}

QString LeftCharacters(const QString &text, qsizetype n) {
  qsizetype kept = 0, count = 0;
  if (n > 0)
    ForEachCharacterEnd(text, [&](qsizetype end) {
      kept = end;
      return ++count < n;
    });
  return kept >= text.size() ? text : text.left(kept);
}

QStringList Characters(const QString &text) {
  QStringList characters;
  qsizetype start = 0;
  ForEachCharacterEnd(text, [&](qsizetype end) {
    characters << text.mid(start, end - start);
    start = end;
    return true;
  });
  return characters;
}

qsizetype Utf8Length(QStringView text) {
  qsizetype bytes = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < 0x80 || IsKeptByte(c)) {
      bytes += 1;
    } else if (c < 0x800) {
      bytes += 2;
    } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      bytes += 4;
      ++i;
    } else {
      bytes += 3; // a lone surrogate takes at most the three of a replacement
    }
  }
  return bytes;
}

QString Cp1252Decode(const QByteArray &bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar *out = text.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    out[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
  }
  return text;
}

QByteArray Cp1252Encode(const QString &text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i)
    bytes[i] = EncodeChar(text[i].unicode());
  return bytes;
}

QStringList TextFileLines(const QByteArray &bytes, qsizetype maxLines) {
  QStringList lines;
  // CR and LF are the same bytes in both encodings, so the lines split alike.
  const bool utf8 = StartsWithUtf8Mark(bytes);
  const auto decode = [utf8](const QByteArray &line) {
    return utf8 ? Utf8Decode(line) : Cp1252Decode(line);
  };
  qsizetype start = utf8 ? 3 : 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = start; i < n; ++i) {
    if (maxLines >= 0 && lines.size() >= maxLines)
      return lines;
    const char c = bytes[i];
    if (c != '\r' && c != '\n')
      continue;
    lines << decode(bytes.mid(start, i - start));
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
      ++i;
    start = i + 1;
  }
  if (start < n && (maxLines < 0 || lines.size() < maxLines))
    lines << decode(bytes.mid(start));
  return lines;
}

bool ReadTextLines(const QString &path, QStringList &lines) {
  lines.clear();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return false;
  lines = TextFileLines(f.readAll());
  return true;
}

QByteArray TextFileBytesOfLines(const QStringList &lines) {
  QString text;
  for (const QString &line : lines) {
    text += line;
    text += QLatin1String("\r\n");
  }
  return TextFileBytes(text);
}

bool WriteTextLines(const QString &path, const QStringList &lines) {
  return WriteFileAtomically(path, TextFileBytesOfLines(lines));
}

bool AppendTextLine(const QString &path, const QString &line) {
  QFile f(path);
  QByteArray head;
  if (f.open(QIODevice::ReadOnly)) {
    head = f.read(3);
    f.close();
  }
  const bool utf8 = StartsWithUtf8Mark(head);
  // A short file that the line would make start with the mark's bytes would
  // read back as UTF-8: it is written whole, with the mark, as well.
  const bool wouldLookUtf8 =
      !utf8 && head.size() < 3 && StartsWithUtf8Mark(head + Cp1252Encode(line).left(3));
  if (!utf8 && (!Cp1252HoldsText(line) || wouldLookUtf8)) {
    QByteArray old;
    if (f.open(QIODevice::ReadOnly)) {
      old = f.readAll();
      f.close();
    }
    return WriteFileAtomically(path,
                               TextFileBytes(Cp1252Decode(old) + line + QLatin1String("\r\n")));
  }
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
    return false;
  const qint64 before = f.size();
  const QByteArray bytes = (utf8 ? Utf8Encode(line) : Cp1252Encode(line)) + "\r\n";
  if (f.write(bytes) != bytes.size()) {
    f.resize(before);
    return false;
  }
  return true;
}
