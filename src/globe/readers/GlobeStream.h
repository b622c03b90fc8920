#pragma once

// Typed values on a byte stream: the encodings every binary record of the
// globe library is built from (little-endian, booleans "T"/"F", short strings
// with a length byte, points compressed to arc-minutes or in globe units).

#include "globe/geometry/GlobeRoot.h"
#include "globe/geometry/GlobeUnits.h"

#include <QByteArray>

// A read-only view of bytes with a position. Every read is checked: a read past
// the end raises EGlobeException and leaves the position where it was.
class TGlobeMemoryStream {
public:
  TGlobeMemoryStream() = default;
  TGlobeMemoryStream(const uint8_t *data, int64_t size) : Data(data), Size(size) {}
  explicit TGlobeMemoryStream(const QByteArray &bytes)
      : Data(reinterpret_cast<const uint8_t *>(bytes.constData())), Size(bytes.size()) {}
  int64_t Position = 0;
  int64_t GetSize() const { return Size; }
  int64_t Left() const { return Size - Position; }
  const uint8_t *Memory() const { return Data; }
  void Read(void *buffer, int64_t count);

private:
  const uint8_t *Data = nullptr;
  int64_t Size = 0;
};

class TGlobeStreamReader : public TGlobeRoot {
public:
  explicit TGlobeStreamReader(TGlobeMemoryStream &stream) : Stream(&stream) {}
  QString ClassTypeName() const override { return QStringLiteral("TGlobeStreamReader"); }
  int64_t ReadBuffer(void *buffer, int64_t count);
  bool ReadBoolean();
  double ReadDouble();
  int16_t ReadSmallInt();
  uint8_t ReadByte();
  int8_t ReadShortInt() { return int8_t(ReadByte()); }
  uint16_t ReadWord();
  int32_t ReadInteger();
  uint32_t ReadColor() { return uint32_t(ReadInteger()); }
  QString ReadShortString();
  GlobePoint ReadPoint(bool withHeight, bool compressed);
  GRect ReadRect();
  GRect ReadMER() { return ReadRect(); }
  // Raises when fewer than count bytes are left (a count read from the file
  // checked before anything is allocated for it).
  void RequireBytes(int64_t count) const;
  TGlobeMemoryStream &Data() { return *Stream; }

  // The data-format version that presenter and attribute records consult.
  uint16_t Version = 0x0405;

private:
  TGlobeMemoryStream *Stream;
};

class TGlobeStreamWriter : public TGlobeRoot {
public:
  QString ClassTypeName() const override { return QStringLiteral("TGlobeStreamWriter"); }
  void WriteBuffer(const void *buffer, int64_t count) {
    Bytes.append(static_cast<const char *>(buffer), qsizetype(count));
  }
  void WriteBoolean(bool value) { WriteByte(value ? 0x54 : 0x46); }
  void WriteDouble(double value);
  void WriteSmallInt(int16_t value);
  void WriteByte(uint8_t value) { Bytes.append(char(value)); }
  void WriteWord(uint16_t value);
  void WriteInteger(int32_t value);
  void WriteColor(uint32_t value) { WriteInteger(int32_t(value)); }
  void WriteShortString(const QString &text);
  void WriteRect(const GRect &r);
  void WritePoint(const GlobePoint &p, bool withHeight, bool compressed);
  void WriteMER(const GRect &r) { WriteRect(r); }

  QByteArray Bytes;
  uint16_t Version = 0x0405;
};
