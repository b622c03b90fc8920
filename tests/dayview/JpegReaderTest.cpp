// The JPEG reader of the month pictures: real pictures decode to the pixels other
// decoders give; empty, foreign, truncated and forged files give a reason, never a
// crash or a picture.
#include "ui/JpegReader.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageWriter>
#include <gtest/gtest.h>

#include "support/FuzzCorpus.h"

namespace {

// Returns the named file from the jpeg_reader fuzz corpus folder, or an empty array when it cannot
// be opened, so a missing corpus file shows up as a failed decode rather than a crash.
QByteArray CorpusFile(const char *name) {
  QFile file(QStringLiteral(VELTRANO_FUZZ_CORPUS "/jpeg_reader/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads January's month picture from the folder named by VELTRANO_DATA_DIR and returns an empty
// array if it cannot be opened, which is why callers assert the result is non-empty or larger than
// 1000 bytes.
QByteArray ShippedPicture() {
  QFile file(qEnvironmentVariable("VELTRANO_DATA_DIR") + "/Seasons_Nature_01/January.JPG");
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Encodes the image with Qt's own JPEG writer at quality 95, as a baseline or progressive file. A
// failed write is recorded as a non-fatal test failure, and whatever bytes were written are still
// returned.
QByteArray Encoded(const QImage &image, bool progressive) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(95);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(image));
  return bytes;
}

// Compares only every 7th pixel in each direction and returns the largest red, green or blue
// difference, ignoring alpha. For a 560 by 380 picture that is 80 columns by 55 rows of samples.
// The second image must be at least as large as the first.
int LargestDifference(const QImage &a, const QImage &b) {
  int largest = 0;
  for (int y = 0; y < a.height(); y += 7)
    for (int x = 0; x < a.width(); x += 7) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

} // namespace

// With no target format given, the reader returns 24-bit RGB888. Each sampled channel may differ
// from Qt's decoder by at most 3 levels.
TEST(JpegReader, ShippedPictureDecodesAsOtherDecodersSeeIt) {
  const QByteArray data = ShippedPicture();
  ASSERT_FALSE(data.isEmpty());
  QImage image;
  QString error;
  ASSERT_TRUE(ReadJpegData(data, image, error)) << error.toStdString();
  EXPECT_EQ(image.format(), QImage::Format_RGB888);
  EXPECT_EQ(image.size(), QSize(560, 380));
  const QImage reference = QImage::fromData(data, "JPEG");
  ASSERT_FALSE(reference.isNull());
  const int largest = LargestDifference(image, reference);
  std::cout << "largest channel difference from Qt's decoder: " << largest << "\n";
  EXPECT_LE(largest, 3);
}

// The grey source rises by 4 per column, from 0 to 252, and the colour one is a single flat
// colour. The tolerance of 6 covers the loss from encoding at quality 95, and grey is compared
// after its conversion to RGB32.
TEST(JpegReader, GreyAndProgressivePictures) {
  QImage grey(64, 48, QImage::Format_Grayscale8);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      grey.scanLine(y)[x] = static_cast<uchar>(x * 4);
  QImage colour(64, 48, QImage::Format_RGB32);
  colour.fill(QColor(200, 40, 90));
  struct {
    QImage Source;
    bool Progressive;
  } const cases[] = {{grey, false}, {colour, true}};
  for (const auto &c : cases) {
    QImage image;
    QString error;
    ASSERT_TRUE(ReadJpegData(Encoded(c.Source, c.Progressive), image, error))
        << error.toStdString();
    EXPECT_EQ(image.size(), c.Source.size());
    EXPECT_LE(LargestDifference(image, c.Source.convertToFormat(QImage::Format_RGB32)), 6);
  }
}

TEST(JpegReader, BadInputGivesAReasonAndNoPicture) {
  const QByteArray shipped = ShippedPicture();
  ASSERT_GT(shipped.size(), 1000);
  // The frame header (SOF0) carries height and width after its marker.
  QByteArray huge = shipped;
  const qsizetype sof = huge.indexOf("\xFF\xC0");
  ASSERT_GT(sof, 0);
  // After the two marker bytes come a two-byte length and a one-byte precision, so height starts
  // at sof + 5 and width at sof + 7, each big-endian: 0xEA60 is 60000.
  huge[sof + 5] = char(0xEA), huge[sof + 6] = char(0x60); // height 60000
  huge[sof + 7] = char(0xEA), huge[sof + 8] = char(0x60); // width 60000
  QByteArray noWidth = shipped;
  // A width of zero is a frame the reader must refuse.
  noWidth[sof + 7] = 0, noWidth[sof + 8] = 0;
  struct {
    const char *Name;
    QByteArray Data;
  } const cases[] = {
      {"empty", QByteArray()},
      {"not a JPEG", QByteArray("GIF89a this is no JPEG at all")},
      {"start marker only", QByteArray("\xFF\xD8", 2)},
      {"cut inside the headers", shipped.left(sof + 4)},
      {"forged huge frame", huge},
      {"frame without width", noWidth},
  };
  for (const auto &c : cases) {
    // The image starts out as a non-null 4 by 4 picture, so the null check below proves that a
    // failed read clears the output rather than merely leaving it untouched.
    QImage image(4, 4, QImage::Format_RGB888);
    QString error;
    EXPECT_FALSE(ReadJpegData(c.Data, image, error)) << c.Name;
    EXPECT_TRUE(image.isNull()) << c.Name;
    EXPECT_FALSE(error.isEmpty()) << c.Name;
  }
}

TEST(JpegReader, PictureCutInsideItsPixelsShowsAsFarAsItGoes) {
  const QByteArray shipped = ShippedPicture();
  QImage image;
  QString error;
  // Cutting the file in half loses only pixel data, not headers. The read still succeeds and the
  // picture keeps its full 560 by 380 size.
  ASSERT_TRUE(ReadJpegData(shipped.left(shipped.size() / 2), image, error));
  EXPECT_EQ(image.size(), QSize(560, 380));
}

TEST(JpegReader, MissingFile) {
  QImage image;
  QString error;
  EXPECT_FALSE(ReadJpegFile("/nonexistent/January.JPG", image, error));
  EXPECT_TRUE(image.isNull());
  EXPECT_FALSE(error.isEmpty());
}

TEST(JpegReader, CmykPictureTurnsIntoItsColours) {
  // A cyan-to-magenta gradient from top to bottom, stored as CMYK.
  QImage image;
  QString error;
  ASSERT_TRUE(ReadJpegData(CorpusFile("cmyk.jpg"), image, error)) << error.toStdString();
  ASSERT_EQ(image.size(), QSize(16, 12));
  // The middle column at the top row and at the bottom row holds the two ends of the gradient.
  const QRgb top = image.pixel(8, 0), bottom = image.pixel(8, 11);
  EXPECT_LT(qRed(top), 60);
  EXPECT_GT(qGreen(top), 190);
  EXPECT_GT(qBlue(top), 190);
  EXPECT_GT(qRed(bottom), 190);
  EXPECT_LT(qGreen(bottom), 60);
  EXPECT_GT(qBlue(bottom), 190);
}

TEST(JpegReader, ScreenFormatHasTheSamePixelsAsTheTwentyFourBitPicture) {
  // Pictures decoded straight into the screen's format must show exactly what the
  // 24-bit picture converted shows: every pixel, in every kind of file.
  QImage grey(40, 30, QImage::Format_Grayscale8);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      grey.scanLine(y)[x] = static_cast<uchar>(x * 6 + y);
  QImage colour(37, 23, QImage::Format_RGB32);
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 37; ++x)
      colour.setPixel(x, y, qRgb(x * 7, 255 - y * 11, (x * y) % 256));
  const QByteArray shipped = ShippedPicture();
  ASSERT_FALSE(shipped.isEmpty());
  struct {
    const char *Name;
    QByteArray Data;
  } const cases[] = {
      {"shipped month picture", shipped},
      {"cut inside its pixels", shipped.left(shipped.size() / 2)},
      {"grey", Encoded(grey, false)},
      {"progressive, odd size", Encoded(colour, true)},
      {"CMYK", CorpusFile("cmyk.jpg")},
  };
  for (const auto &c : cases) {
    QImage wide, screen;
    QString error;
    ASSERT_TRUE(ReadJpegData(c.Data, wide, error)) << c.Name << ": " << error.toStdString();
    ASSERT_TRUE(ReadJpegData(c.Data, screen, error, QImage::Format_RGB32))
        << c.Name << ": " << error.toStdString();
    EXPECT_EQ(screen.format(), QImage::Format_RGB32) << c.Name;
    // Equality here is exact, not within a tolerance: decoding straight into RGB32 must match
    // converting the 24-bit result.
    EXPECT_TRUE(screen == wide.convertToFormat(QImage::Format_RGB32)) << c.Name;
    // The painter copies these words as they are: the spare byte must be opaque.
    bool opaque = true;
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x)
        opaque =
            opaque && qAlpha(reinterpret_cast<const QRgb *>(screen.constScanLine(y))[x]) == 255;
    EXPECT_TRUE(opaque) << c.Name;
  }
  QImage image;
  QString error;
  // The first 100 bytes end inside the headers, so the read fails even when a screen format is
  // requested.
  EXPECT_FALSE(ReadJpegData(shipped.left(100), image, error, QImage::Format_RGB32));
  EXPECT_TRUE(image.isNull());
  EXPECT_FALSE(error.isEmpty());
}

// The fuzz target's corpus, replayed on every build.
TEST(JpegReader, FuzzCorpusReplays) {
  // Each file in the corpus is fed through the replay helper on every build.
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/jpeg_reader"));
}
