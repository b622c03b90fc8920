#pragma once

// The globe's own layer files (".lyr"): presenters and objects in one binary
// stream, mapped read-only into memory, indexed once and the index kept in a
// ".md" metadata file for later runs.

#include "globe/objects/ObjectSource.h"
#include "globe/readers/GlobeStream.h"

#include <QFile>

// A whole file mapped read-only; the stream reads from the mapping.
class TMemoryMapStream {
public:
  // Raises "Unable to open file %s", "Unable to create file mapping" (an empty
  // file included) or "Unable to map view of file".
  explicit TMemoryMapStream(const QString &fileName);
  ~TMemoryMapStream();
  TGlobeMemoryStream Stream;

private:
  QFile File;
  uchar *Mapped = nullptr;
};

class TGlobeLYRStreamReader : public TGlobeFileReader {
public:
  explicit TGlobeLYRStreamReader(TCustomGlobe4 *globe) : TGlobeFileReader(globe) {}
  ~TGlobeLYRStreamReader() override;
  QString ClassTypeName() const override { return QStringLiteral("TGlobeLYRStreamReader"); }
  TGlobeObject *ReadObject(int index, bool noMetaData) override;
  bool Open() override;
  bool Close() override;
  void SaveMetaData() override;
  void LoadMetaData() override;
  bool ReadHeader(TGlobeMemoryStream &stream) override;
  bool ReadIndexEntry(TGlobeMemoryStream &stream, int index) override;
  // Takes a data stream (not owned); nullptr lets go of it.
  void SetStream(TGlobeMemoryStream *stream);
  // The metadata file as bytes (what SaveMetaData writes).
  QByteArray MetaDataBytes();
  // Reads a metadata file's bytes; raises on a damaged one (nothing kept then).
  void ReadMetaDataBytes(const QByteArray &bytes);
  uint16_t FileVersion() const { return Version; }
  // Whether the last opening took its index from the metadata file (and so did
  // not write one).
  bool MetaDataWasRead() const { return IndexLoaded; }

protected:
  struct TIndexEntry {
    int32_t ClassIndex;
    int32_t Position;
  };
  std::vector<TIndexEntry> Index;
  TGlobeMemoryStream *Data = nullptr;
  QStringList ClassList;
  int32_t RunLeft = 0, RunClass = 0;
  std::unique_ptr<TGlobeStreamReader> Reader;
  uint16_t Version = 0x405;
  bool IndexLoaded = false;
};

class TGlobeLYRReader : public TGlobeLYRStreamReader {
public:
  explicit TGlobeLYRReader(TCustomGlobe4 *globe) : TGlobeLYRStreamReader(globe) {}
  ~TGlobeLYRReader() override;
  QString ClassTypeName() const override { return QStringLiteral("TGlobeLYRReader"); }
  bool Open() override;
  bool Close() override;

private:
  std::unique_ptr<TMemoryMapStream> Map;
};

void RegisterReaderClasses();
