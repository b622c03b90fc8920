/*
 * Reads and writes the library's binary encodings over a byte buffer: TGlobeMemoryStream checks
 * every raw read against its size, TGlobeStreamReader builds typed little-endian values from those
 * reads, and TGlobeStreamWriter appends the matching encodings to Bytes. Nothing in the bytes
 * records whether a point has a height or is compressed, so ReadPoint must be called with the same
 * flags WritePoint used.
 */
#include "globe/readers/GlobeStream.h"

#include "platform/Cp1252.h"

#include <QtEndian>

#include <cstring>

void TGlobeMemoryStream::Read(void *buffer, int64_t count) {
  // Comparing count with Size - Position cannot overflow the way Position + count could, and the
  // throw comes before Position moves.
  if (count < 0 || Position < 0 || count > Size - Position)
    throw EGlobeException(QStringLiteral("Read beyond the end of the data at %1").arg(Position));
  // A zero count never touches Data, which may be null for an empty stream.
  if (count)
    std::memcpy(buffer, Data + Position, size_t(count));
  Position += count;
}

int64_t TGlobeStreamReader::ReadBuffer(void *buffer, int64_t count) {
  Stream->Read(buffer, count);
  return count;
}

void TGlobeStreamReader::RequireBytes(int64_t count) const {
  if (count < 0 || count > Stream->Left())
    throw EGlobeException(
        QStringLiteral("Count beyond the end of the data at %1").arg(Stream->Position));
}

bool TGlobeStreamReader::ReadBoolean() {
  // Only the byte WriteBoolean writes for true reads as true; every other byte reads as false.
  return ReadByte() == 0x54;
}

double TGlobeStreamReader::ReadDouble() {
  uchar b[8];
  Stream->Read(b, 8);
  return qFromLittleEndian<double>(b);
}

int16_t TGlobeStreamReader::ReadSmallInt() {
  uchar b[2];
  Stream->Read(b, 2);
  return qFromLittleEndian<qint16>(b);
}

uint8_t TGlobeStreamReader::ReadByte() {
  uint8_t b;
  Stream->Read(&b, 1);
  return b;
}

uint16_t TGlobeStreamReader::ReadWord() {
  uchar b[2];
  Stream->Read(b, 2);
  return qFromLittleEndian<quint16>(b);
}

int32_t TGlobeStreamReader::ReadInteger() {
  uchar b[4];
  Stream->Read(b, 4);
  return qFromLittleEndian<qint32>(b);
}

QString TGlobeStreamReader::ReadShortString() {
  const uint8_t n = ReadByte();
  QByteArray bytes(n, '\0');
  Stream->Read(bytes.data(), n);
  return Cp1252Decode(bytes);
}

GlobePoint TGlobeStreamReader::ReadPoint(bool withHeight, bool compressed) {
  int64_t lon, lat, height = 0;
  if (compressed) {
    // Compressed values are whole arc-minutes, widened to 64 bits before they are scaled back to
    // globe units.
    lon = int64_t(ReadSmallInt()) * GU_MINUTE;
    lat = int64_t(ReadSmallInt()) * GU_MINUTE;
    if (withHeight)
      height = int64_t(ReadSmallInt()) * GU_MINUTE;
  } else {
    lon = ReadInteger();
    lat = ReadInteger();
    if (withHeight)
      height = ReadInteger();
  }
  return MakeGlobePointH(WrapLongitude(lon), int32_t(lat), int32_t(height));
}

GRect TGlobeStreamReader::ReadRect() {
  GRect r;
  r.Left = ReadInteger();
  r.Top = ReadInteger();
  r.Width = ReadInteger();
  r.Height = ReadInteger();
  return r;
}

void TGlobeStreamWriter::WriteDouble(double value) {
  uchar b[8];
  qToLittleEndian(value, b);
  WriteBuffer(b, 8);
}

void TGlobeStreamWriter::WriteSmallInt(int16_t value) {
  uchar b[2];
  qToLittleEndian<qint16>(value, b);
  WriteBuffer(b, 2);
}

void TGlobeStreamWriter::WriteWord(uint16_t value) {
  uchar b[2];
  qToLittleEndian<quint16>(value, b);
  WriteBuffer(b, 2);
}

void TGlobeStreamWriter::WriteInteger(int32_t value) {
  uchar b[4];
  qToLittleEndian<qint32>(value, b);
  WriteBuffer(b, 4);
}

void TGlobeStreamWriter::WriteShortString(const QString &text) {
  // Cutting the text to 255 bytes keeps its length within one byte, the same limit as
  // ReadShortString's length byte.
  QByteArray bytes = Cp1252Encode(text).left(255);
  WriteByte(uint8_t(bytes.size()));
  Bytes.append(bytes);
}

void TGlobeStreamWriter::WriteRect(const GRect &r) {
  WriteInteger(r.Left);
  WriteInteger(r.Top);
  WriteInteger(r.Width);
  WriteInteger(r.Height);
}

void TGlobeStreamWriter::WritePoint(const GlobePoint &p, bool withHeight, bool compressed) {
  if (compressed) {
    // Division truncates toward zero, so a longitude of 90 minutes plus any fraction is written as
    // 90 and reads back as exactly 90 minutes.
    WriteSmallInt(int16_t(p.Longitude / GU_MINUTE));
    WriteSmallInt(int16_t(p.Latitude / GU_MINUTE));
    if (withHeight)
      WriteSmallInt(int16_t(p.Height / GU_MINUTE));
  } else {
    WriteInteger(p.Longitude);
    WriteInteger(p.Latitude);
    if (withHeight)
      WriteInteger(p.Height);
  }
}
