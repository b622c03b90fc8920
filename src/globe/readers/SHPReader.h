#pragma once

// Shapefiles (".SHP") as layers: points, polylines, polygons and multipoints
// with longitude and latitude in degrees (optionally scaled and shifted),
// titled from a dBASE table (".DBF") beside the shapefile.

#include "globe/readers/LYRReader.h"

#include <QFile>

#include <stdexcept>

class EDBFException : public std::runtime_error {
public:
  explicit EDBFException(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// A dBASE III table read record by record. Every field position and record is
// checked against the file: a table that does not fit raises EDBFException.
class TGlobeDBFReader {
public:
  explicit TGlobeDBFReader(const QString &fileName);
  bool First();
  // The column's text in the current record, blanks trimmed; "" beyond the fields.
  QString FieldText(int column) const;
  // Reads record n (1-based); nothing for n of 0 or less or beyond the file.
  void GotoRecord(int n);
  int FieldCount() const { return int(Fields.size()); }
  int RecordCount() const { return Records; }

private:
  struct TField {
    int Position, Length;
  };
  QFile File;
  int Current = 0;
  int HeaderLength = 0, RecordLength = 0, Records = 0;
  QByteArray Buffer;
  std::vector<TField> Fields;
};

class TGlobeSHPReader : public TGlobeFileReader {
public:
  explicit TGlobeSHPReader(TCustomGlobe4 *globe) : TGlobeFileReader(globe) {}
  ~TGlobeSHPReader() override;
  QString ClassTypeName() const override { return QStringLiteral("TGlobeSHPReader"); }
  void LoadEnvironment(const TGXML_Element *element) override;
  std::unique_ptr<TGXML_Element> SaveEnvironment() const override;
  TGlobeObject *ReadObject(int index, bool noMetaData) override;
  bool Open() override;
  bool Close() override;
  void SaveMetaData() override;
  void LoadMetaData() override;
  bool ReadHeader(TGlobeMemoryStream &stream) override;
  bool ReadIndexEntry(TGlobeMemoryStream &stream, int index) override;
  void SetTitleColumn(int column);
  int TitleColumn() const { return Column; }
  bool HasTable() const { return bool(Table); }
  QByteArray MetaDataBytes();
  void ReadMetaDataBytes(const QByteArray &bytes);

  double LongXDivisor = 1, LatYDivisor = 1, LongXShift = 0, LatYShift = 0;

private:
  struct TEntry {
    int32_t Position, Record;
  };
  GlobePoint PointOf(double x, double y) const;
  std::vector<TEntry> Index;
  std::unique_ptr<TGlobeDBFReader> Table;
  std::unique_ptr<TMemoryMapStream> Map;
  int Column = -1;
  bool IndexLoaded = false;
};

void RegisterShapefileClasses();
