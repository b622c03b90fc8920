/*
 * Parses an in-memory 256-colour bitmap, keeps its bytes and records where the palette and pixel
 * rows start. It then maps between globe coordinates and texel positions through two corner
 * points. The corners default to the whole globe, and SetTiePoint moves them. Longitude spans that
 * cross 180° are measured eastward from the west corner.
 */
#include "globe/geometry/TextureData.h"

#include <QFile>
#include <QtEndian>

namespace {
const char *const kTextureError = "Globe texture must be a 256 color RGB encoded bitmap";
}

TTextureData::TTextureData() {
  // Corner 0 is the north-west tie point and corner 1 the south-east one. By default they span
  // 180° west to 180° east and 90° north to 90° south.
  Corners.SetCount(2);
  Corners.SetPoint(0, MakeGlobePoint(-GU_180DEGREE, GU_90DEGREE));
  Corners.SetPoint(1, MakeGlobePoint(GU_180DEGREE, -GU_90DEGREE));
}

void TTextureData::LoadFromBytes(const QByteArray &bytes) {
  // Everything is emptied first, so a throw below leaves HasTexture false.
  Data.clear();
  Width = Height = 0;
  ImageSize = 0;
  const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
  const int64_t size = bytes.size();
  auto fail = [] { throw EGlobeException(QString::fromLatin1(kTextureError)); };
  // The smallest file accepted holds the 14-byte file header, a 40-byte info header and 256
  // palette entries of 4 bytes each. Its first two bytes must be the bitmap signature.
  if (size < 14 + 40 + 1024 || qFromLittleEndian<quint16>(b) != 0x4D42)
    fail();
  const int64_t offBits = qFromLittleEndian<quint32>(b + 10);
  const int64_t headerSize = qFromLittleEndian<quint32>(b + 14);
  const int32_t width = qFromLittleEndian<qint32>(b + 18);
  const int32_t height = qFromLittleEndian<qint32>(b + 22);
  const int bitCount = qFromLittleEndian<quint16>(b + 28);
  const uint32_t compression = qFromLittleEndian<quint32>(b + 30);
  int64_t imageSize = qFromLittleEndian<quint32>(b + 34);
  if (bitCount != 8 || compression != 0)
    fail();
  // Sizes that do not fit the file would send the mapping past its end.
  if (width <= 0 || height <= 0 || headerSize < 40 || headerSize > size)
    fail();
  // Rows are padded to whole 4-byte words: a width of 10 gives ((80 + 31) / 32) * 4 = 12 bytes.
  const int64_t stride = ((int64_t(width) * 8 + 31) / 32) * 4;
  if (imageSize == 0)
    imageSize = int64_t(width) * height;
  // Bytes per row come from the image size, so row padding is included: 120 bytes over 10 rows
  // gives 12.
  const int64_t rowBytes = imageSize / height;
  if (rowBytes < width || rowBytes > stride * 4 || offBits < 14 + 40 || offBits > size ||
      offBits + imageSize > size || 14 + headerSize + 1024 > size)
    fail();
  Data = bytes;
  Width = width;
  Height = height;
  ImageSize = rowBytes * height;
  PaletteOffset = int(14 + headerSize);
  BitsOffset = int(offBits);
}

void TTextureData::LoadFromFile(const QString &fileName) {
  Data.clear();
  QFile f(fileName);
  if (!f.exists() || !f.open(QIODevice::ReadOnly))
    return;
  // FileName is cleared before parsing, so a throw from LoadFromBytes leaves it empty rather than
  // naming the previous file.
  FileName.clear();
  LoadFromBytes(f.readAll());
  FileName = fileName;
}

int TTextureData::TexelAt(int column, int rowFromBottom) const {
  if (!HasTexture() || column < 0 || column >= RowBytes() || rowFromBottom < 0 ||
      rowFromBottom >= Height)
    return -1;
  return Bits()[int64_t(rowFromBottom) * RowBytes() + column];
}

// A picture whose east edge lies beyond 180° has its east corner stored wrapped;
// longitudes are then counted eastward from the west corner across 180°.
namespace {
int64_t EastwardSpan(int32_t west, int32_t east) {
  const int64_t span = int64_t(east) - west;
  // A west corner at 170° and an east corner at -170° give -340° + 360° = 20°.
  return span < 0 ? span + GU_360DEGREE : span;
}
} // namespace

TScreenPoint TTextureData::GlobeToTexel(const GlobePoint &point) const {
  const GlobePoint tl = Corners.GetPoint(0), br = Corners.GetPoint(1);
  const bool crosses = br.Longitude < tl.Longitude;
  // On a crossing picture with a west corner at 170°, a point at -175° gives -345° + 360° = 15°,
  // three quarters of a 20° span.
  int64_t dLon = int64_t(point.Longitude) - tl.Longitude;
  if (crosses && dLon < 0)
    dLon += GU_360DEGREE;
  TScreenPoint t;
  t.X = MulDiv(dLon, RowBytes() - 1,
               crosses ? EastwardSpan(tl.Longitude, br.Longitude)
                       : int64_t(br.Longitude) - tl.Longitude);
  // The latitude span is negative (north minus south) and rows are stored bottom-up, so the result
  // is flipped and the north corner lands on row ImageHeight() - 1.
  t.Y = ImageHeight() -
        MulDiv(int64_t(point.Latitude) - tl.Latitude, ImageHeight(),
               int64_t(br.Latitude) - tl.Latitude) -
        1;
  return t;
}

GlobePoint TTextureData::TexelToGlobe(const TScreenPoint &texel) const {
  const GlobePoint tl = Corners.GetPoint(0), br = Corners.GetPoint(1);
  const int64_t span = br.Longitude < tl.Longitude ? EastwardSpan(tl.Longitude, br.Longitude)
                                                   : int64_t(br.Longitude) - tl.Longitude;
  return MakeGlobePoint(
      WrapLongitude(tl.Longitude + int64_t(MulDiv(texel.X, span, std::max(RowBytes(), 1)))),
      int32_t(tl.Latitude + int64_t(MulDiv(texel.Y, int64_t(br.Latitude) - tl.Latitude,
                                           std::max(ImageHeight(), 1)))));
}

void TTextureData::SetTiePoint(int32_t longitude, int32_t latitude, int column, int row) {
  // Only column 0, row 0 sets the north-west corner; any other pair sets the south-east one.
  Corners.SetPoint(column == 0 && row == 0 ? 0 : 1, MakeGlobePoint(longitude, latitude));
}

int TTextureData::PaletteIndex(QRgb colour) const {
  if (!HasTexture())
    return -1;
  for (int i = 0; i < 256; ++i) {
    // Palette entries are stored blue, green, red, so byte 2 is compared with red.
    const uint8_t *e = PaletteEntry(i);
    if (e[2] == qRed(colour) && e[1] == qGreen(colour) && e[0] == qBlue(colour))
      return i;
  }
  return -1;
}

QRgb TTextureData::PaletteColor(int index) const {
  if (!HasTexture() || index < 0 || index > 255)
    return qRgb(0, 0, 0);
  const uint8_t *e = PaletteEntry(index);
  return qRgb(e[2], e[1], e[0]);
}
