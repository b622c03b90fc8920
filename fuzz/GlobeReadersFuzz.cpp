// Feeds arbitrary bytes to the globe library's readers; the first byte picks
// the reader: 0 the 256-colour texture (load, texel and palette look-ups),
// 1 a layer file (header, index, every object), 2 a layer metadata file,
// 3 an environment file applied to a globe, 4 a shapefile, 5 a dBASE table,
// 6 a MapInfo file pair (graphic file, a NUL byte, attribute file), 7 a
// MapInfo metadata file beside a small graphic file.
// Every reader must either read or
// raise EGlobeException; nothing may crash, hang or read outside the data.
#include "globe/control/GlobeControl.h"
#include "globe/control/LayerFiles.h"
#include "globe/geometry/TextureData.h"
#include "globe/objects/Layers.h"
#include "globe/readers/LYRReader.h"
#include "globe/readers/MIFReader.h"
#include "globe/readers/SHPReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {
void ReadEveryObject(TCustomGlobe4 &globe, int index) {
  TGlobeObjectSource *source = globe.Layers().Layers(index)->Source();
  for (int i = 0; i < source->Count(); ++i) {
    try {
      source->GetObject(i)->GetMER();
    } catch (const EGlobeException &) {
    }
  }
}

void OpenAndReadEveryObject(const QString &path) {
  TCustomGlobe4 globe;
  globe.SaveMetaDataLocation = smdDiscard;
  // The layer's own failures end in AddLayerFromFile (-1); each object's in
  // ReadEveryObject.
  const int index = AddLayerFromFile(&globe, path);
  if (index >= 0)
    ReadEveryObject(globe, index);
}

// The input as a file; false when it cannot be written (nothing to read then).
bool WriteFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  f.write(bytes);
  return true;
}

void Texture(const QByteArray &bytes) {
  TTextureData t;
  try {
    t.LoadFromBytes(bytes);
  } catch (const EGlobeException &) {
    return;
  }
  for (int32_t lon = -GU_180DEGREE; lon < GU_180DEGREE; lon += 97 * GU_DEGREE)
    for (int32_t lat = -GU_90DEGREE; lat <= GU_90DEGREE; lat += 31 * GU_DEGREE) {
      const TScreenPoint texel = t.GlobeToTexel(MakeGlobePoint(lon, lat));
      t.TexelAt(texel.X, texel.Y);
      t.TexelToGlobe(texel);
    }
  t.PaletteIndex(qRgb(1, 2, 3));
  t.PaletteColor(255);
}

TGlobeLYRStreamReader *ReaderOn(TCustomGlobe4 &globe, TGlobeMemoryStream &stream) {
  globe.SaveMetaDataLocation = smdDiscard;
  auto *layer = new TGlobeLayer(&globe);
  auto *reader = new TGlobeLYRStreamReader(&globe);
  reader->NoCache = true;
  layer->SetSource(reader);
  reader->SetStream(&stream);
  return reader;
}

void LayerFile(const QByteArray &bytes) {
  TCustomGlobe4 globe;
  TGlobeMemoryStream stream(bytes);
  TGlobeLYRStreamReader *reader = ReaderOn(globe, stream);
  try {
    reader->SetActive(true);
  } catch (const EGlobeException &) {
    return;
  }
  for (int i = 0; i < reader->Count(); ++i) {
    try {
      reader->GetObject(i)->GetMER();
    } catch (const EGlobeException &) {
    }
  }
}

void MetaData(const QByteArray &bytes) {
  TCustomGlobe4 globe;
  TGlobeMemoryStream stream;
  TGlobeLYRStreamReader *reader = ReaderOn(globe, stream);
  try {
    reader->ReadMetaDataBytes(bytes);
  } catch (const EGlobeException &) {
  }
}

void Environment(const QByteArray &bytes) {
  static QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/tglobe.env");
  if (!WriteFile(path, bytes))
    return;
  TCustomGlobe4 globe;
  globe.SaveMetaDataLocation = smdDiscard;
  try {
    globe.SetEnvironmentFile(path);
  } catch (const EGlobeException &) {
  }
}
void Shapefile(const QByteArray &bytes) {
  static QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/shapes.shp");
  if (WriteFile(path, bytes))
    OpenAndReadEveryObject(path);
}

void MapInfoPair(const QByteArray &bytes) {
  static QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/objects.MIF");
  const qsizetype split = bytes.indexOf('\0');
  WriteFile(path, split < 0 ? bytes : bytes.left(split));
  QFile::remove(dir.path() + QStringLiteral("/objects.MID"));
  if (split >= 0)
    WriteFile(dir.path() + QStringLiteral("/objects.MID"), bytes.mid(split + 1));
  OpenAndReadEveryObject(path);
}

void MapInfoMetaData(const QByteArray &bytes) {
  static QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/objects.MIF");
  WriteFile(path, "Version 300\nCoordSys Earth Projection 1, 104\nData\nPoint 1 2\nRegion 1\n 3\n0 "
                  "0\n1 0\n1 1\n");
  WriteFile(path + QStringLiteral(".md"), bytes);
  OpenAndReadEveryObject(path);
}

void DBaseTable(const QByteArray &bytes) {
  static QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/table.dbf");
  if (!WriteFile(path, bytes))
    return;
  try {
    TGlobeDBFReader table(path);
    for (int n = 0; n <= 3; ++n) {
      table.GotoRecord(n);
      for (int c = -1; c <= table.FieldCount(); ++c)
        table.FieldText(c);
    }
  } catch (const EDBFException &) {
  }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
  switch (data[0] % 8) {
  case 0:
    Texture(bytes);
    break;
  case 1:
    LayerFile(bytes);
    break;
  case 2:
    MetaData(bytes);
    break;
  case 3:
    Environment(bytes);
    break;
  case 4:
    Shapefile(bytes);
    break;
  case 5:
    DBaseTable(bytes);
    break;
  case 6:
    MapInfoPair(bytes);
    break;
  default:
    MapInfoMetaData(bytes);
    break;
  }
  return 0;
}
