#pragma once

// MapInfo interchange files as layers: the graphic file (".MIF", text) with
// points, lines, polylines, regions and texts in longitude and latitude, and
// beside it an optional attribute file (".MID") giving each object's title.

#include "globe/readers/LYRReader.h"

#include <QStringList>

// Reads a mapped text file line by line. Lines end in CR, LF or CR LF; the
// bytes are Windows-1252.
class TGlobeTextReader : public TGlobeRoot {
public:
  // Raises "Unable to open file %s" when the file cannot be read.
  explicit TGlobeTextReader(const QString &fileName);
  ~TGlobeTextReader() override;
  QString ClassTypeName() const override { return QStringLiteral("TGlobeTextReader"); }
  // A new block size restarts reading at the start of the file.
  void SetBufferSize(int32_t size);
  int32_t BufferSize() const { return BlockSize; }
  void Seek(int32_t position);
  // The next line without its line end; at the end of the file "" with Eof set.
  QString ReadLine();
  TGlobeMemoryStream &DataStream();

  bool Eof = false;
  int32_t Position = 0;
  int32_t LineStart = 0;

private:
  std::unique_ptr<TMemoryMapStream> Map;
  TGlobeMemoryStream Empty;
  int32_t BlockSize = 0;
};

class TGlobeMIFReader : public TGlobeFileReader {
public:
  explicit TGlobeMIFReader(TCustomGlobe4 *globe) : TGlobeFileReader(globe) {}
  ~TGlobeMIFReader() override;
  QString ClassTypeName() const override { return QStringLiteral("TGlobeMIFReader"); }
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;
  TGlobeObject *ReadObject(int index, bool noMetaData) override;
  bool Open() override;
  bool Close() override;
  void SaveMetaData() override;
  void LoadMetaData() override;
  bool ReadHeader(TGlobeMemoryStream &stream) override;
  bool ReadIndexEntry(TGlobeMemoryStream &stream, int index) override;
  QByteArray MetaDataBytes();
  // Raises on a damaged file; nothing is kept then.
  void ReadMetaDataBytes(const QByteArray &bytes);
  int32_t Version() const { return FileVersion; }
  bool HeaderWasRead() const { return HeaderRead; }

  int32_t TitleColumn = 0;
  QString MIFCoordSys;
  QString MIDDelimiter = QStringLiteral("\t");
  QStringList MIDColumnNames;

private:
  struct TEntry {
    int32_t MIDPosition = 0, MIFPosition = 0;
  };
  QString Token(int n) const;
  bool NextLine();
  bool NextRecord();
  GlobePoint TokenPoint(int a, int b) const;
  void ReadPenClause();
  void ReadBrushClause();
  void ReadFontClause();
  int32_t PolyPresenter(bool polygon);
  int32_t PointPresenter(bool withTitleFont);

  std::unique_ptr<TGlobeTextReader> MIF, MID;
  std::vector<TEntry> Index;
  int32_t FileVersion = 0;
  QString CurrentLine, CurrentRecord;
  std::unique_ptr<TGlobePen> Pen;
  std::unique_ptr<TGlobeBrush> Brush;
  std::unique_ptr<TGlobeFont> PointFont, TitleFont;
  // The members of a collection share its attribute line.
  int32_t CollectionMembers = 0, CollectionRecord = 0;
  bool IndexLoaded = false, HeaderRead = false, IndexComplete = false;
};

// Helpers of the reader, open for the tests.
TColor MapInfoColor(int64_t value);
TPenStyle MapInfoPenStyle(int pattern);
TGlobeBrushStyle MapInfoBrushStyle(int pattern);
// Pieces between separators; an empty last piece is dropped.
QStringList SplitAtSeparator(const QString &text, QChar separator);

void RegisterMapInfoClasses();
