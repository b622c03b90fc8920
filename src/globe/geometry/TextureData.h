#pragma once

// A 256-colour bitmap laid over the globe: the surface texture and the picture
// of a georeferenced bitmap object. The file's own bytes are kept; rows are
// stored bottom-up, one palette index per byte.

#include "globe/geometry/PointStore.h"

#include <QByteArray>
#include <QColor>

class TTextureData : public TGlobeRoot {
public:
  TTextureData();
  QString ClassTypeName() const override { return QStringLiteral("TTextureData"); }

  bool HasTexture() const { return !Data.isEmpty(); }
  // Raises "Globe texture must be a 256 color RGB encoded bitmap" for anything but
  // an uncompressed 8-bit BMP whose sizes fit the file; the texture is then empty.
  void LoadFromBytes(const QByteArray &bytes);
  // A missing file leaves the texture empty and FileName as it was.
  void LoadFromFile(const QString &fileName);
  void CopyFrom(const TTextureData &source) { LoadFromBytes(source.Data); }
  void Clear() { Data.clear(); }

  int RowBytes() const { return Height > 0 ? int(ImageSize / Height) : 0; }
  int ImageHeight() const { return Height; }
  int ImageWidth() const { return Width; }
  // The palette index at a column and a row counted from the bottom, or -1 when
  // outside the image.
  int TexelAt(int column, int rowFromBottom) const;
  const uint8_t *Bits() const {
    return reinterpret_cast<const uint8_t *>(Data.constData()) + BitsOffset;
  }
  const uint8_t *PaletteEntry(int index) const {
    return reinterpret_cast<const uint8_t *>(Data.constData()) + PaletteOffset + 4 * index;
  }

  TScreenPoint GlobeToTexel(const GlobePoint &point) const;
  GlobePoint TexelToGlobe(const TScreenPoint &texel) const;
  void SetTiePoint(int32_t longitude, int32_t latitude, int column, int row);
  // The first palette entry with the colour's red, green and blue; -1 when none.
  int PaletteIndex(QRgb colour) const;
  // Black outside 0..255 or without a texture.
  QRgb PaletteColor(int index) const;

  TPointStore Corners;
  QString FileName;
  QByteArray Data;
  int TransparentIndex = -1;

private:
  int Width = 0, Height = 0;
  int64_t ImageSize = 0;
  int PaletteOffset = 54, BitsOffset = 0;
};
