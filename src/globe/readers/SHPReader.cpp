/*
 * Reads shapefiles and their dBASE tables as globe layers. Open finds the table with the same base
 * name and either loads a saved index from the metadata file or builds one, so that each entry
 * holds a record's byte position in the mapped ".SHP" and its 1-based table row. ReadObject jumps
 * to an entry, decodes the geometry through PointOf's scaling and takes the title from the paired
 * table row. MetaDataBytes and ReadMetaDataBytes must write and read the same field order, under
 * the tag 259.
 */
#include "globe/readers/SHPReader.h"

#include "globe/control/GlobeControl.h"
#include "globe/control/LayerFiles.h"
#include "globe/readers/GlobeXML.h"
#include "platform/Cp1252.h"
#include "platform/PathResolver.h"

#include <QFileInfo>
#include <QtEndian>

#include <cmath>

// dBASE tables.

TGlobeDBFReader::TGlobeDBFReader(const QString &fileName) : File(fileName) {
  if (!File.open(QIODevice::ReadOnly))
    throw EDBFException(QStringLiteral("Unable to open file %1").arg(fileName));
  const QByteArray head = File.read(32);
  const uint8_t version = head.isEmpty() ? 0 : uint8_t(head[0]);
  // dBASE III files start with version byte 3, or 0x83 when a memo file goes with them; the record
  // count is at offset 4, the header length at 8 and the record length at 10, all little-endian.
  if (head.size() < 32 || (version != 3 && version != 0x83)) {
    File.close();
    throw EDBFException(QStringLiteral("Unsupported DBase III version in Stream"));
  }
  const auto *h = reinterpret_cast<const uchar *>(head.constData());
  Records = qFromLittleEndian<qint32>(h + 4);
  HeaderLength = qFromLittleEndian<quint16>(h + 8);
  RecordLength = qFromLittleEndian<quint16>(h + 10);
  if (HeaderLength < 33 || RecordLength < 1 || HeaderLength > File.size())
    throw EDBFException(QStringLiteral("Damaged DBase III header"));
  Buffer = QByteArray(RecordLength, ' ');
  const QByteArray descriptors = File.read(HeaderLength - 32);
  // Fields start at 1 because each record's first byte is the deletion flag. With field lengths 10
  // and 5, the positions are 1 and 11, and the record must be at least 16 bytes long.
  int position = 1;
  for (int at = 0; at + 32 <= descriptors.size(); at += 32) {
    const uint8_t first = uint8_t(descriptors[at]);
    // A zero byte or 0x0D ends the field descriptors before the header's end.
    if (first == 0 || first == 0x0D)
      break;
    const int length = uint8_t(descriptors[at + 16]);
    // A field reaching beyond the record is no field of it.
    if (position + length > RecordLength)
      throw EDBFException(QStringLiteral("DBase III field beyond its record"));
    Fields.push_back({position, length});
    position += length;
  }
  First();
}

bool TGlobeDBFReader::First() {
  Current = 1;
  return File.isOpen() && File.seek(HeaderLength);
}

QString TGlobeDBFReader::FieldText(int column) const {
  if (column < 0 || column >= FieldCount())
    return QString();
  const TField &f = Fields[size_t(column)];
  // Texts padded with NUL are cut at the first one before decoding, so padding never reaches the
  // title.
  QByteArray text = Buffer.mid(f.Position, f.Length);
  const int zero = int(text.indexOf('\0'));
  if (zero >= 0)
    text.truncate(zero);
  return Cp1252Decode(text).trimmed();
}

void TGlobeDBFReader::GotoRecord(int n) {
  if (n <= 0)
    return;
  // Record n lies after the header and n-1 earlier records: with a header of 97 bytes and records
  // of 16 bytes, record 3 starts at 97 + 2 * 16 = 129.
  const qint64 at = qint64(HeaderLength) + qint64(n - 1) * RecordLength;
  // Blanking the buffer first means a record beyond the file's end gives empty texts rather than
  // the previous record's.
  Buffer.fill(' ');
  if (at + RecordLength <= File.size() && File.seek(at)) {
    const QByteArray record = File.read(RecordLength);
    Buffer.replace(0, record.size(), record);
  }
  Current = n - 1;
}

// Shapefiles.

TGlobeSHPReader::~TGlobeSHPReader() {
  if (Active())
    SetActive(false);
}

GlobePoint TGlobeSHPReader::PointOf(double x, double y) const {
  // With x 123456, LongXDivisor 1000 and LongXShift 0, the longitude is 123.456. A latitude beyond
  // 90 (with a small allowance) or a longitude beyond 540 is taken as a wrong scale and raises.
  const double lon = x / LongXDivisor + LongXShift, lat = y / LatYDivisor + LatYShift;
  if (!std::isfinite(lon) || !std::isfinite(lat) || std::fabs(lat) > 90.0001 ||
      std::fabs(lon) > 540)
    throw EGlobeException(QStringLiteral("Point outside the globe in %1").arg(FileName));
  return MakeGlobePoint(DegreesToGlobeUnits(lon), DegreesToGlobeUnits(lat));
}

void TGlobeSHPReader::SetTitleColumn(int column) {
  if (column == Column)
    return;
  Column = column;
  // Cached objects carry titles from the old column, so they are dropped and read again.
  ReleaseCachedObjects();
  NotifyLayers(4, nullptr);
}

bool TGlobeSHPReader::ReadHeader(TGlobeMemoryStream &stream) {
  stream.Position = 0;
  uchar head[100];
  if (stream.GetSize() < 100)
    throw EGlobeException(QStringLiteral("Invalid SHP file "));
  stream.Read(head, 100);
  // In the shapefile format the file code 9994 is big-endian and the version 1000 at offset 28 is
  // little-endian.
  if (qFromBigEndian<qint32>(head) != 9994)
    throw EGlobeException(QStringLiteral("Invalid SHP file "));
  if (qFromLittleEndian<qint32>(head + 28) != 1000)
    throw EGlobeException(QStringLiteral("Invalid SHP file version "));
  Index.clear();
  return true;
}

bool TGlobeSHPReader::ReadIndexEntry(TGlobeMemoryStream &stream, int index) {
  if (stream.Position >= stream.GetSize())
    return false;
  if (int(Index.size()) <= index)
    Index.resize(size_t(index) + 128);
  // Table rows are 1-based, so shape index 0 pairs with row 1; with no table the row is 0, which
  // GotoRecord ignores.
  Index[size_t(index)] = {int32_t(stream.Position), Table ? index + 1 : 0};
  return true;
}

TGlobeObject *TGlobeSHPReader::ReadObject(int index, bool) {
  if (!Map || index < 0 || index >= int(Index.size()))
    return nullptr;
  TGlobeMemoryStream &s = Map->Stream;
  const TEntry entry = Index[size_t(index)];
  s.Position = entry.Position;
  if (Table)
    Table->GotoRecord(entry.Record);
  uchar b[8];
  auto int32le = [&] {
    s.Read(b, 4);
    return qFromLittleEndian<qint32>(b);
  };
  auto real = [&] {
    s.Read(b, 8);
    return qFromLittleEndian<double>(b);
  };
  s.Read(b, 8); // record number and content length
  // The content length counts 16-bit words from the end of this 8-byte header: 10 words cover 20
  // bytes, a 4-byte type and two 8-byte coordinates.
  const qint32 contentWords = qFromBigEndian<qint32>(b + 4);
  const int64_t recordEnd = s.Position + int64_t(contentWords) * 2;
  const qint32 type = int32le();
  auto object = std::make_unique<TGeoDataObject>(this);
  switch (type) {
  case 0:
    // A null shape keeps its place, so the table stays paired with the shapes.
    object->State |= osHidden;
    break;
  case 1: {
    const double x = real(), y = real();
    object->Centroid = PointOf(x, y);
    break;
  }
  case 3:
  case 5: {
    // This skips the 32-byte bounding box.
    s.Position += 32;
    const qint32 parts = int32le(), points = int32le();
    // Each part start takes 4 bytes and each point 16, so counts that the remaining bytes cannot
    // hold are refused before anything is allocated.
    if (parts < 0 || points < 0 || int64_t(parts) * 4 + int64_t(points) * 16 > s.Left())
      throw EGlobeException(QStringLiteral("Invalid part or point count in %1").arg(FileName));
    std::vector<qint32> starts(size_t(parts) + 1);
    for (qint32 k = 0; k < parts; ++k)
      starts[size_t(k)] = int32le();
    // The sentinel closes the last part: with 2 parts, 7 points and starts 0 and 4, the chains get
    // 4 and 3 points.
    starts[size_t(parts)] = points;
    for (qint32 k = 0; k < parts; ++k) {
      const qint32 from = std::clamp(starts[size_t(k)], 0, points);
      // Clamping keeps every count between 0 and the number of points, even when starts are out of
      // order.
      const qint32 to = std::clamp(starts[size_t(k) + 1], from, points);
      object->Chains.Chain(int(k))->SetCount(to - from);
    }
    // Point j belongs to the last part whose start is at or before it.
    qint32 part = 0;
    for (qint32 j = 0; j < points; ++j) {
      while (part + 1 < parts && starts[size_t(part) + 1] <= j)
        ++part;
      // Every point is read, even when it is not stored, so the stream stays in step with the
      // record.
      const double x = real(), y = real();
      const qint32 from = std::clamp(starts[size_t(part)], 0, points);
      if (parts > 0 && j >= from && j - from < object->Chains.Chain(int(part))->Count())
        object->Chains.Chain(int(part))->SetPoint(int(j - from), PointOf(x, y));
    }
    if (type == 5)
      object->State |= osClosed;
    break;
  }
  case 8: {
    s.Position += 32;
    const qint32 points = int32le();
    if (points < 0 || int64_t(points) * 16 > s.Left())
      throw EGlobeException(QStringLiteral("Invalid point count in %1").arg(FileName));
    TPointStore *chain = object->Chains.Chain(0);
    chain->SetCount(points);
    for (qint32 j = 0; j < points; ++j) {
      const double x = real(), y = real();
      chain->SetPoint(int(j), PointOf(x, y));
    }
    break;
  }
  default:
    throw EGlobeException(
        QStringLiteral("Shape type %1 is not read, in %2").arg(type).arg(FileName));
  }
  // The next record follows this one's content, whatever the shape read.
  if (recordEnd >= s.Position && recordEnd <= s.GetSize())
    s.Position = recordEnd;
  if (Table) {
    // A Column of -1 means that no title column has been chosen.
    object->Title = Column == -1 ? QStringLiteral("New Object") : Table->FieldText(Column);
    object->ID = entry.Record;
  }
  // The caller takes ownership of the object.
  return object.release();
}

bool TGlobeSHPReader::Open() {
  if (FileName.isEmpty() || !QFileInfo(FileName).isFile())
    return false;
  Name = QFileInfo(FileName).fileName();
  IndexLoaded = false;
  Index.clear();
  // Loading the metadata first lets a saved index replace the scan of the whole file.
  LoadMetaData();
  Map = std::make_unique<TMemoryMapStream>(FileName);
  const QString table =
      ResolvePath(QFileInfo(FileName).path() + QLatin1Char('/') +
                  QFileInfo(FileName).completeBaseName() + QStringLiteral(".DBF"));
  try {
    if (QFileInfo(table).isFile())
      Table = std::make_unique<TGlobeDBFReader>(table);
    if (!IndexLoaded) {
      Index.clear();
      BuildIndex(Map->Stream);
      Index.resize(size_t(Count()));
      if (Globe->SaveMetaDataLocation != smdDiscard)
        SaveMetaData();
    }
  } catch (...) {
    // A table or index that fails leaves nothing half open before the error goes on to the caller.
    Close();
    throw;
  }
  TGlobeObjectSource::Open();
  return true;
}

bool TGlobeSHPReader::Close() {
  // Teardown is the reverse of Open: the count and index go first, then the table and the mapping,
  // then the cached presenters.
  SetCount(0);
  Index.clear();
  Table.reset();
  Map.reset();
  Presenters.Clear();
  return TGlobeObjectSource::Close();
}

QByteArray TGlobeSHPReader::MetaDataBytes() {
  TGlobeStreamWriter w;
  w.WriteSmallInt(259);
  SaveMetaDataBody(w);
  w.WriteDouble(LongXDivisor);
  w.WriteDouble(LatYDivisor);
  w.WriteDouble(LongXShift);
  w.WriteDouble(LatYShift);
  w.WriteInteger(Column);
  // ReadMetaDataBytes refuses an index whose length differs from the object count.
  w.WriteInteger(int32_t(Index.size()));
  for (const TEntry &e : Index) {
    w.WriteInteger(e.Position);
    w.WriteInteger(e.Record);
  }
  return w.Bytes;
}

void TGlobeSHPReader::SaveMetaData() {
  WriteMetaDataFile(MetaDataBytes());
}

void TGlobeSHPReader::ReadMetaDataBytes(const QByteArray &bytes) {
  TGlobeMemoryStream stream(bytes);
  TGlobeStreamReader r(stream);
  try {
    if (r.ReadSmallInt() != 259)
      throw EGlobeException(QStringLiteral("Not a shapefile metadata file"));
    LoadMetaDataBody(r);
    const double lx = r.ReadDouble(), ly = r.ReadDouble(), sx = r.ReadDouble(), sy = r.ReadDouble();
    const int32_t column = r.ReadInteger();
    const int32_t n = r.ReadInteger();
    if (n < 0 || n != Count())
      throw EGlobeException(
          QStringLiteral("Index size %1 does not match %2 entries").arg(n).arg(Count()));
    // Each entry takes two 4-byte integers; the check comes before the vector is allocated.
    r.RequireBytes(int64_t(n) * 8);
    std::vector<TEntry> index(static_cast<size_t>(n));
    for (TEntry &e : index) {
      e.Position = r.ReadInteger();
      e.Record = r.ReadInteger();
    }
    // Values are kept only after the whole file has been read, so a damaged file changes no scale
    // or index.
    LongXDivisor = lx;
    LatYDivisor = ly;
    LongXShift = sx;
    LatYShift = sy;
    // A title column set beforehand, for example by LoadEnvironment, wins over the saved one.
    if (Column == -1)
      Column = column;
    Index = std::move(index);
  } catch (...) {
    // On failure the count, presenters and index are cleared, so Open builds the index again from
    // the shapefile.
    SetCount(0);
    Presenters.Clear();
    Index.clear();
    throw;
  }
}

void TGlobeSHPReader::LoadMetaData() {
  IndexLoaded = ReadMetaDataFile([this](const QByteArray &bytes) { ReadMetaDataBytes(bytes); });
}

void TGlobeSHPReader::LoadEnvironment(const TGXML_Element *e) {
  if (!e)
    return;
  // Current values are the defaults, so attributes that are missing change nothing.
  LongXDivisor = double(AttributeFloat(e, QStringLiteral("LongXDivisor"), LongXDivisor));
  LatYDivisor = double(AttributeFloat(e, QStringLiteral("LatYDivisor"), LatYDivisor));
  LongXShift = double(AttributeFloat(e, QStringLiteral("LongXShift"), LongXShift));
  LatYShift = double(AttributeFloat(e, QStringLiteral("LatYShift"), LatYShift));
  Column = AttributeInt(e, QStringLiteral("TitleColumn"), Column);
  TGlobeFileReader::LoadEnvironment(e);
}

std::unique_ptr<TGXML_Element> TGlobeSHPReader::SaveEnvironment() const {
  auto e = TGlobeFileReader::SaveEnvironment();
  // The attribute names must match those read in LoadEnvironment.
  e->AddFloatAttribute(QStringLiteral("LongXDivisor"), LongXDivisor);
  e->AddFloatAttribute(QStringLiteral("LatYDivisor"), LatYDivisor);
  e->AddFloatAttribute(QStringLiteral("LongXShift"), LongXShift);
  e->AddFloatAttribute(QStringLiteral("LatYShift"), LatYShift);
  e->AddIntAttribute(QStringLiteral("TitleColumn"), Column);
  return e;
}

namespace {
TGlobeRoot *MakeShapefileReader(void *owner, int) {
  // The owner passed to the factory is taken to be the globe; the int argument is not used.
  return new TGlobeSHPReader(static_cast<TCustomGlobe4 *>(owner));
}
} // namespace

void RegisterShapefileClasses() {
  RegisterGlobeClass("TGlobeSHPReader", TGlobeClassFamily::ObjectSource, &MakeShapefileReader);
  // Files ending in ".SHP" open through the class registered on the line above.
  RegisterLayerFileReader(QStringLiteral(".SHP"), QStringLiteral("TGlobeSHPReader"));
}
