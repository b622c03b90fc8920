// Shapefiles with their dBASE tables as globe layers.
#include "GlobeTestSupport.h"

#include "globe/control/LayerFiles.h"
#include "globe/objects/Layers.h"
#include "globe/readers/SHPReader.h"
#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Globe units per degree; expected coordinates are built as degrees times this, since the reader
// yields integer globe units.
constexpr int32_t D = GU_DEGREE;

// A small shapefile writer for the tests (the ESRI layout).
struct TShapes {
  // Record bytes only, without the file header; File() puts the 100-byte header in front of them.
  QByteArray Records;
  int Count = 0;
  // Writes a record header: the record number and content length as big-endian, then the shape
  // type as little-endian. The length counts 16-bit words, and contentBytes includes the type
  // field. For example, a point is 4 + 8 + 8 = 20 bytes, which gives a length of 10.
  void Begin(int type, int contentBytes) {
    // Pre-incrementing makes record numbers start at 1.
    Put32BE(++Count);
    Put32BE(contentBytes / 2);
    Put32(type);
  }
  void Put32BE(int32_t v) {
    char b[4];
    qToBigEndian(v, b);
    Records.append(b, 4);
  }
  void Put32(int32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    Records.append(b, 4);
  }
  void PutD(double v) {
    char b[8];
    qToLittleEndian(v, b);
    Records.append(b, 8);
  }
  void Point(double x, double y) {
    Begin(1, 20);
    PutD(x);
    PutD(y);
  }
  void Null() { Begin(0, 4); }
  void Poly(int type, const std::vector<int> &starts,
            const std::vector<std::pair<double, double>> &points) {
    // The 44 is the type (4), the bounding box (32) and the two counts (8). For example, two
    // starts and nine points give 44 + 8 + 144 = 196 bytes.
    Begin(type, 44 + 4 * int(starts.size()) + 16 * int(points.size()));
    // The bounding box is left at zeros.
    for (int i = 0; i < 4; ++i)
      PutD(0);
    Put32(int(starts.size()));
    Put32(int(points.size()));
    for (int s : starts)
      Put32(s);
    for (auto [x, y] : points) {
      PutD(x);
      PutD(y);
    }
  }
  // Writes the file code 9994 at offset 0 and the length in words at 24 (both big-endian). The
  // version goes at 28 and the shape type 5 at 32, whatever the records hold.
  QByteArray File(int version = 1000) const {
    QByteArray head(100, '\0');
    auto *h = reinterpret_cast<uchar *>(head.data());
    qToBigEndian<qint32>(9994, h);
    // The length includes the header. For example, one point record of 8 + 20 bytes gives (100 +
    // 28) / 2 = 64.
    qToBigEndian<qint32>((100 + Records.size()) / 2, h + 24);
    qToLittleEndian<qint32>(version, h + 28);
    qToLittleEndian<qint32>(5, h + 32);
    return head + Records;
  }
};

// A dBASE III table of text columns.
QByteArray Table(const QStringList &columns, const std::vector<QStringList> &rows,
                 uint8_t version = 3) {
  const int width = 12;
  // The header is 32 bytes, then a 32-byte descriptor per column and one terminator byte. For
  // example, three columns give 32 + 96 + 1 = 129.
  const int headerLength = 32 + 32 * int(columns.size()) + 1;
  // The first byte of each record is the deletion flag; it stays a space because records are
  // filled with spaces.
  const int recordLength = 1 + width * int(columns.size());
  QByteArray b(headerLength, '\0');
  b[0] = char(version);
  qToLittleEndian<qint32>(int32_t(rows.size()), reinterpret_cast<uchar *>(b.data()) + 4);
  qToLittleEndian<quint16>(quint16(headerLength), reinterpret_cast<uchar *>(b.data()) + 8);
  qToLittleEndian<quint16>(quint16(recordLength), reinterpret_cast<uchar *>(b.data()) + 10);
  for (int c = 0; c < columns.size(); ++c) {
    // Names are cut to 10 bytes, so the zeroed rest of the field ends them.
    const QByteArray name = columns[c].toLatin1().left(10);
    b.replace(32 + 32 * c, name.size(), name);
    // Byte 11 of a descriptor is the field type, 'C' for text, and byte 16 is its width.
    b[32 + 32 * c + 11] = 'C';
    b[32 + 32 * c + 16] = char(width);
  }
  b[headerLength - 1] = 0x0D;
  for (const QStringList &row : rows) {
    QByteArray record(recordLength, ' ');
    for (int c = 0; c < row.size(); ++c) {
      const QByteArray text = row[c].toLatin1().left(width);
      record.replace(1 + width * c, text.size(), text);
    }
    b.append(record);
  }
  return b;
}

// Writes shapes.shp, and shapes.dbf beside it when a table is given, into a temporary directory
// that lives as long as the object.
struct TShapeLayer {
  TShapeLayer(const QByteArray &shp, const QByteArray &dbf = {}) : G(400, 300) {
    Path = Dir.path() + "/shapes.shp";
    Write(Path, shp);
    if (!dbf.isEmpty())
      Write(Dir.path() + "/shapes.dbf", dbf);
  }
  static void Write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  }
  // The layer is created and given the reader as its source before the file name is set and the
  // reader activated. This way the divisor and shift are in place when activation reads the file.
  TGlobeSHPReader *Open(double divisor = 1, double shift = 0) {
    auto *layer = new TGlobeLayer(&G.Globe);
    auto *reader = new TGlobeSHPReader(&G.Globe);
    layer->SetSource(reader);
    reader->LongXDivisor = divisor;
    reader->LongXShift = shift;
    reader->SetFileName(Path);
    reader->SetActive(true);
    return reader;
  }
  QTemporaryDir Dir;
  QString Path;
  // Declared after Dir, so the globe is destroyed before the directory and its files are removed.
  TTestGlobe G;
};

TEST(Shapefiles, PointsScaledAndShifted) {
  TShapes shapes;
  shapes.Point(18000, 45);
  TShapeLayer layer(shapes.File());
  // Only the x value is scaled and shifted: 18000 / 100 - 180 = 0 degrees of longitude, while the
  // latitude stays 45.
  TGlobeSHPReader *reader = layer.Open(100, -180);
  ASSERT_EQ(reader->Count(), 1);
  EXPECT_EQ(reader->GetObject(0)->GetCentroid(), MakeGlobePoint(0, 45 * D));
  EXPECT_TRUE(reader->GetObject(0)->Title.isEmpty()); // no table: no title
}

TEST(Shapefiles, PartsBecomeChains) {
  TShapes shapes;
  std::vector<std::pair<double, double>> pts;
  // Point i is (i, i % 3), so point 5, the start of the second part, is (5, 2).
  for (int i = 0; i < 9; ++i)
    pts.push_back({double(i), double(i % 3)});
  // Starts 0 and 5 over nine points give chains of 5 and 4 points.
  shapes.Poly(5, {0, 5}, pts);
  // Starts 0, 2 and 2 give chains of 2, 0 and 7 points.
  shapes.Poly(3, {0, 2, 2}, pts); // a repeated start: an empty chain
  TShapeLayer layer(shapes.File());
  TGlobeSHPReader *reader = layer.Open();
  ASSERT_EQ(reader->Count(), 2);
  auto *polygon = static_cast<TGeoDataObject *>(reader->GetObject(0));
  EXPECT_TRUE(polygon->Closed());
  ASSERT_EQ(polygon->Chains.Count(), 2);
  EXPECT_EQ(polygon->Chains.ChainAt(0)->Count(), 5);
  EXPECT_EQ(polygon->Chains.ChainAt(1)->Count(), 4);
  EXPECT_EQ(polygon->Chains.ChainAt(1)->GetPoint(0), MakeGlobePoint(5 * D, 2 * D));
  auto *line = static_cast<TGeoDataObject *>(reader->GetObject(1));
  EXPECT_FALSE(line->Closed());
  ASSERT_EQ(line->Chains.Count(), 3);
  EXPECT_EQ(line->Chains.ChainAt(1)->Count(), 0);
  EXPECT_EQ(line->Chains.ChainAt(2)->Count(), 7);
}

TEST(Shapefiles, TitlesComeFromTheTableAndNullShapesKeepThePairing) {
  TShapes shapes;
  shapes.Point(1, 1);
  shapes.Null();
  shapes.Point(3, 3);
  const QByteArray dbf =
      Table({"ID", "NAME", "CAPITAL"},
            {{"1", "Alpha", "A-town"}, {"2", "Beta", "B-town"}, {"3", "Gamma", "C-town"}});
  TShapeLayer layer(shapes.File(), dbf);
  TGlobeSHPReader *reader = layer.Open();
  ASSERT_EQ(reader->Count(), 3);
  EXPECT_EQ(reader->GetObject(0)->Title, "New Object");
  // The null record stays as a hidden object, so the third record still pairs with the third row,
  // as C-town below shows.
  EXPECT_TRUE(reader->GetObject(1)->Hidden());
  reader->SetTitleColumn(2);
  EXPECT_EQ(reader->GetObject(0)->Title, "A-town");
  EXPECT_EQ(reader->GetObject(2)->Title, "C-town");
  EXPECT_EQ(reader->GetObject(2)->ID, 3);
  // A column past the three in the table gives empty titles rather than an error.
  reader->SetTitleColumn(7);
  EXPECT_TRUE(reader->GetObject(0)->Title.isEmpty());
  // A table with memo fields (version 0x83) is read too; another version is refused.
  TShapeLayer memo(shapes.File(), Table({"NAME"}, {{"x"}, {"y"}, {"z"}}, 0x83));
  EXPECT_TRUE(memo.Open()->HasTable());
  QTemporaryDir dir;
  TShapeLayer::Write(dir.path() + "/bad.dbf", Table({"NAME"}, {{"x"}}, 4));
  EXPECT_THROW(TGlobeDBFReader(dir.path() + "/bad.dbf"), EDBFException);
}

TEST(Shapefiles, TheSecondOpeningReadsTheMetadata) {
  TShapes shapes;
  for (int i = 0; i < 5; ++i)
    shapes.Point(i, i);
  TShapeLayer layer(shapes.File(), Table({"NAME"}, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}));
  TGlobeSHPReader *first = layer.Open();
  first->SetTitleColumn(0);
  // Choosing a title column wrote the metadata file beside the shapefile.
  ASSERT_TRUE(QFile::exists(layer.Path + ".md"));
  TTestGlobe g;
  auto *layer2 = new TGlobeLayer(&g.Globe);
  auto *second = new TGlobeSHPReader(&g.Globe);
  layer2->SetSource(second);
  second->SetFileName(layer.Path);
  second->SetActive(true);
  ASSERT_EQ(second->Count(), 5);
  // The object came from the metadata, so its osNew bit is clear.
  EXPECT_EQ(second->ObjectState(3) & osNew, 0); // a placeholder from the metadata
  EXPECT_EQ(second->GetObject(3)->Title, "New Object");
}

// The index was written through a writer whose commit reports success on a full
// disk: the ".md" file could be left empty and still count as current.
TEST(Shapefiles, AnIndexThatCannotBeWrittenLeavesTheOldOneAndSaysWhy) {
  TShapes shapes;
  for (int i = 0; i < 3; ++i)
    shapes.Point(i, i);
  TShapeLayer layer(shapes.File(), Table({"NAME"}, {{"a"}, {"b"}, {"c"}}));
  layer.Open();
  const QString md = layer.Path + ".md";
  QFile index(md);
  ASSERT_TRUE(index.open(QIODevice::ReadWrite));
  const QByteArray before = index.readAll();
  ASSERT_FALSE(before.isEmpty());
  // Older than its data: the next opening builds the index again and saves it.
  ASSERT_TRUE(index.setFileTime(QFileInfo(layer.Path).lastModified().addDays(-1),
                                QFileDevice::FileModificationTime));
  index.close();
  TTestGlobe g;
  auto *layer2 = new TGlobeLayer(&g.Globe);
  auto *reader = new TGlobeSHPReader(&g.Globe);
  layer2->SetSource(reader);
  reader->SetFileName(layer.Path);
  // The write fault is armed only around the activation, so the rebuilt index's save fails; it is
  // cleared at once.
  SetWriteFault(1, true);
  reader->SetActive(true);
  SetWriteFault(0);
  EXPECT_EQ(reader->Count(), 3) << "the layer is read all the same";
  QFile after(md);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), before) << "the old index byte for byte";
  EXPECT_EQ(reader->MetaDataWriteFailure.toStdString(),
            (md + " could not be saved: The disk is full.").toStdString());
}

TEST(Shapefiles, HostileFilesRaiseCleanErrors) {
  TShapes shapes;
  shapes.Point(1, 1);
  shapes.Poly(5, {0}, {{0, 0}, {1, 0}, {1, 1}});
  const QByteArray good = shapes.File();
  // Cuts every 5 bytes. Below 100 bytes the header is incomplete and the layer is refused with -1.
  // Past that, a layer may load, but with no more than the file's two records.
  for (int cut = 0; cut < good.size(); cut += 5) {
    TShapeLayer layer(good.left(cut));
    // Discarding metadata keeps the cut files from leaving an index behind.
    layer.G.Globe.SaveMetaDataLocation = smdDiscard;
    const int index = AddLayerFromFile(&layer.G.Globe, layer.Path);
    if (cut < 100) {
      EXPECT_EQ(index, -1) << cut;
    } else if (index >= 0) {
      EXPECT_LE(layer.G.Globe.Layers().Layers(index)->Source()->Count(), 2) << cut;
    }
  }
  TShapeLayer wrongVersion(shapes.File(999));
  EXPECT_THROW(wrongVersion.Open(), EGlobeException);
  TShapes odd;
  odd.Begin(31, 4); // a multipatch: not read
  TShapeLayer unknown(odd.File());
  try {
    unknown.Open();
    FAIL() << "no exception";
  } catch (const EGlobeException &e) {
    // The error message must name the unread shape type.
    EXPECT_TRUE(QString::fromStdString(e.what()).contains("31"));
  }
  // A count larger than the file.
  TShapes huge;
  // A type 8 record: the bounding box, then a point count of 0x7FFFFFFF although the record holds
  // no points.
  huge.Begin(8, 40);
  for (int i = 0; i < 4; ++i)
    huge.PutD(0);
  huge.Put32(0x7FFFFFFF);
  TShapeLayer big(huge.File());
  EXPECT_THROW(big.Open(), EGlobeException);
}
} // namespace
