#include "platform/Cp1252.h"

#include <QFile>

#include <array>

namespace {
// 0x80..0x9F; the rest of the bytes are the Latin-1 characters of the same code.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char EncodeChar(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c)
      return static_cast<char>(0x80 + i);
  return '?';
}
} // namespace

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

QStringList Cp1252Lines(const QByteArray &bytes, qsizetype maxLines) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (maxLines >= 0 && lines.size() >= maxLines)
      return lines;
    const char c = bytes[i];
    if (c != '\r' && c != '\n')
      continue;
    lines << Cp1252Decode(bytes.mid(start, i - start));
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
      ++i;
    start = i + 1;
  }
  if (start < n && (maxLines < 0 || lines.size() < maxLines))
    lines << Cp1252Decode(bytes.mid(start));
  return lines;
}

bool ReadTextLines(const QString &path, QStringList &lines) {
  lines.clear();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return false;
  lines = Cp1252Lines(f.readAll());
  return true;
}

QByteArray Cp1252TextBytes(const QStringList &lines) {
  QByteArray bytes;
  for (const QString &line : lines) {
    bytes += Cp1252Encode(line);
    bytes += "\r\n";
  }
  return bytes;
}

bool WriteTextLines(const QString &path, const QStringList &lines) {
  return WriteFileAtomically(path, Cp1252TextBytes(lines));
}
