// The shipped pictures, map layers, sounds and fonts: each file the program
// loads exists with the size, colour key and format that its readers rely on.

#include "media/LyrFile.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// The shipped folder: VELTRANO_DATA_DIR when the runner sets it, else data/ of
// the source tree this test was built from.
QString DataDir() {
  const QString env = TempProgramFolder::ShippedData();
  return env.isEmpty() ? QStringLiteral(VELTRANO_SOURCE_DIR "/data") : env;
}

QString Shipped(const QString &relative) {
  return DataDir() + "/" + relative;
}

// A shipped file, by its name in the program folder.
QByteArray ReadShipped(const QString &relative) {
  return ReadAll(Shipped(relative));
}

QImage Load(const QString &relative) {
  return QImage(Shipped(relative));
}

// Bits per pixel of a BMP file, from its header.
int BmpBitCount(const QString &relative) {
  const QByteArray b = ReadShipped(relative);
  if (b.size() < 30 || !b.startsWith("BM"))
    return -1;
  return qFromLittleEndian<quint16>(b.constData() + 28);
}

int Luminance(QRgb c) {
  return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

bool IsPureRed(QRgb c) {
  return qRed(c) == 255 && qGreen(c) == 0 && qBlue(c) == 0;
}

const char *const Categories[20] = {
    "Anniversary",    "Astronomy", "Birthday", "Calculated", "Cinema",      "Coffee", "Concert",
    "Date",           "Day Out",   "Doctors",  "Drinks",     "Fixed Event", "Meal",   "Meeting",
    "Public Holiday", "Religious", "Sports",   "Travel",     "Vacation",    "Wedding"};

} // namespace

TEST(MediaFiles, DataFolderIsKnown) {
  ASSERT_TRUE(QFileInfo(DataDir()).isDir()) << DataDir().toStdString();
}

// The event lists draw the category pictures 2 pixels into 17-pixel rows with
// pure red transparent: each must have a red surround and a visible picture.
TEST(MediaFiles, CategoryPicturesAreSmallWithPureRedBackground) {
  for (int n = 0; n < 20; ++n) {
    const QString name =
        QString("Backgrounds/%1 - %2.bmp").arg(n, 2, 10, QChar('0')).arg(Categories[n]);
    SCOPED_TRACE(name.toStdString());
    const QImage img = Load(name);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(BmpBitCount(name), 24);
    EXPECT_LE(img.height(), 15);
    EXPECT_LE(img.width(), 16);
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        red += IsPureRed(img.pixel(x, y));
    const int all = img.width() * img.height();
    EXPECT_GE(red, all / 20) << "no transparent surround";
    EXPECT_GE(all - red, all / 4) << "hardly any picture";
  }
}

TEST(MediaFiles, MoonPicturesAre103Square24Bit) {
  for (const char *name : {"Moons/Leftmoon.bmp", "Moons/Rightmoon.bmp", "Moons/Dark_Blue_Moon.bmp",
                           "Moons/Dark_Blue_Moon_Dark.bmp"}) {
    SCOPED_TRACE(name);
    const QImage img = Load(name);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(103, 103));
    EXPECT_EQ(BmpBitCount(name), 24);
  }
}

// The moon picture darkens exactly the mask's pure black pixels: a waxing
// moon (left mask) is dark on the left, a waning one on the right, and the
// dividing ellipse is drawn over the middle.
TEST(MediaFiles, MoonMasksDarkenOppositeHalves) {
  const QImage left = Load("Moons/Leftmoon.bmp");
  const QImage right = Load("Moons/Rightmoon.bmp");
  ASSERT_FALSE(left.isNull());
  ASSERT_FALSE(right.isNull());
  for (int y : {0, 51, 102}) {
    EXPECT_EQ(left.pixel(10, y) & 0xFFFFFF, 0u);
    EXPECT_EQ(left.pixel(92, y) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(right.pixel(10, y) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(right.pixel(92, y) & 0xFFFFFF, 0u);
  }
}

TEST(MediaFiles, LitMoonIsBrighterThanDarkMoonOnTheSameBackground) {
  const QImage lit = Load("Moons/Dark_Blue_Moon.bmp");
  const QImage dark = Load("Moons/Dark_Blue_Moon_Dark.bmp");
  ASSERT_FALSE(lit.isNull());
  ASSERT_FALSE(dark.isNull());
  EXPECT_GT(Luminance(lit.pixel(51, 30)), Luminance(dark.pixel(51, 30)) + 60);
  EXPECT_EQ(lit.pixel(0, 0), dark.pixel(0, 0)); // the rotation's surround matches both
}

TEST(MediaFiles, PhasePicturesExistAndMatchInSize) {
  const QStringList slotPictures = {"MOON1.BMP", "MOON1b.BMP", "MOON2.BMP",  "MOON2b.BMP",
                                    "MOON3.BMP", "MOON4.BMP",  "MOON4b.BMP", "MOON5.BMP"};
  const QImage first = Load("Backgrounds/" + slotPictures[0]);
  ASSERT_FALSE(first.isNull());
  EXPECT_LE(first.height(), 20); // slotPictures stand 20 pixels apart
  for (const QString &name : slotPictures) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(Load("Backgrounds/" + name).size(), first.size());
  }
  // a full moon is lit, an empty slot is not
  const QImage full = Load("Backgrounds/MOON3.BMP"), empty = Load("Backgrounds/MOON5.BMP");
  EXPECT_GT(Luminance(full.pixel(full.width() / 2, full.height() / 2)), 100);
  EXPECT_LT(Luminance(empty.pixel(empty.width() / 2, empty.height() / 2)), 40);
  for (const char *mark : {"NM3.BMP", "FQ3.BMP", "FM3.BMP", "LQ3.BMP"}) {
    SCOPED_TRACE(mark);
    const QImage img = Load(QString("Backgrounds/") + mark);
    ASSERT_FALSE(img.isNull());
    EXPECT_LE(img.width(), 60); // printed one pixel to a tenth of a millimetre
  }
}

// Every picture the program loads by name, with the size its page lays it out
// at where the page fixes one (0 = any size).
TEST(MediaFiles, NamedPicturesLoad) {
  struct Case {
    const char *File;
    int Width, Height;
  };
  const Case cases[] = {
      {"Backgrounds/Planets.jpg", 568, 408},
      {"Backgrounds/On This Day 2.jpg", 571, 409},
      {"Backgrounds/Clouds.jpg", 0, 0},
      {"Backgrounds/Lunar Surface.JPG", 0, 0},
      {"Backgrounds/Mars.JPG", 0, 0},
      {"Backgrounds/Seashore.JPG", 0, 0},
      {"Backgrounds/Sea3.JPG", 0, 0},
      {"Backgrounds/NEBULA.JPG", 0, 0},
      {"Backgrounds/Apollo 11 Spaceman_580.JPG", 0, 0},
      {"Backgrounds/QZ 2001 About.JPG", 0, 0},
      {"Backgrounds/MyBrushBitmap.bmp", 8, 8},
      {"Backgrounds/MyBrushBitmap2.bmp", 8, 8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.File);
    const QImage img = Load(c.File);
    ASSERT_FALSE(img.isNull());
    if (c.Width) {
      EXPECT_EQ(img.size(), QSize(c.Width, c.Height));
    }
    EXPECT_LE(QFileInfo(Shipped(c.File)).size(), 150 * 1024) << "keep the pictures small";
  }
}

// A click on the Planets picture opens the planet whose rectangle holds the
// point: each planet is drawn inside its rectangle, on a dark sky.
TEST(MediaFiles, PlanetsLieInsideTheirClickRectangles) {
  const QImage img = Load("Backgrounds/Planets.jpg");
  ASSERT_FALSE(img.isNull());
  struct Area {
    int X0, X1, Y0, Y1;
  };
  const Area areas[] = {{0, 92, 9, 88},       {0, 92, 103, 182},   {0, 92, 199, 278},
                        {0, 92, 293, 372},    {285, 383, 9, 88},   {285, 383, 103, 182},
                        {285, 383, 199, 278}, {285, 383, 293, 372}};
  auto meanAlongColumn = [&](int x, int y0, int y1) {
    long sum = 0;
    for (int y = y0; y <= y1; ++y)
      sum += Luminance(img.pixel(x, y));
    return sum / (y1 - y0 + 1);
  };
  for (const Area &a : areas) {
    SCOPED_TRACE(a.Y0 * 1000 + a.X0);
    const int cx = (a.X0 + a.X1) / 2, cy = (a.Y0 + a.Y1) / 2;
    EXPECT_GT(Luminance(img.pixel(cx, cy)), 60) << "no planet at the centre of its rectangle";
    EXPECT_LT(meanAlongColumn(a.X1 + 3, a.Y0, a.Y1), 40) << "the planet spills out to the right";
    EXPECT_LT(meanAlongColumn(cx, a.Y0 - 6 >= 0 ? a.Y0 - 6 : a.Y1 + 6,
                              a.Y0 - 6 >= 0 ? a.Y0 - 4 : a.Y1 + 8),
              40);
  }
}

TEST(MediaFiles, ZoneMapIsLargerThanItsWindow) {
  const QImage img = Load("Backgrounds/NewWorldZone5.bmp");
  ASSERT_FALSE(img.isNull());
  EXPECT_GE(img.width(), 1032); // the "Large" width
  EXPECT_GE(img.height(), 278); // the window's height
}

TEST(MediaFiles, ReportSamplesForEveryReport) {
  const int numbers[] = {1,  2,  3,  4,  5,  6,  7,  10, 11, 13, 14,
                         16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
  QSize size;
  for (int n : numbers) {
    const QString name = QString("Backgrounds/Type-%1.bmp").arg(n, 2, 10, QChar('0'));
    SCOPED_TRACE(name.toStdString());
    const QImage img = Load(name);
    ASSERT_FALSE(img.isNull());
    if (size.isEmpty())
      size = img.size();
    EXPECT_EQ(img.size(), size);
  }
}

TEST(MediaFiles, NaturePacksHaveTwelveMonthsAndATemplate) {
  const char *months[] = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
  for (int pack = 1; pack <= 3; ++pack) {
    const QString folder = QString("Seasons_Nature_0%1/").arg(pack);
    for (const char *m : months) {
      SCOPED_TRACE((folder + m).toStdString());
      const QImage img = Load(folder + m + ".JPG");
      ASSERT_FALSE(img.isNull());
      EXPECT_GT(img.width(), img.height());
    }
    EXPECT_FALSE(Load(folder + "Template.jpg").isNull());
  }
}

namespace {

struct Wave {
  bool Valid = false;
  int Format = 0, Channels = 0, Rate = 0, Bits = 0;
  QByteArray Samples;
};

// RIFF chunks in order; the data chunk must be complete.
Wave ReadWave(const QByteArray &b) {
  Wave w;
  if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
    return w;
  if (qFromLittleEndian<quint32>(b.constData() + 4) != quint32(b.size() - 8))
    return w;
  qsizetype pos = 12;
  bool fmt = false;
  while (pos + 8 <= b.size()) {
    const QByteArray id = b.mid(pos, 4);
    const quint32 len = qFromLittleEndian<quint32>(b.constData() + pos + 4);
    if (pos + 8 + qsizetype(len) > b.size())
      return w;
    const char *d = b.constData() + pos + 8;
    if (id == "fmt " && len >= 16) {
      w.Format = qFromLittleEndian<quint16>(d);
      w.Channels = qFromLittleEndian<quint16>(d + 2);
      w.Rate = int(qFromLittleEndian<quint32>(d + 4));
      w.Bits = qFromLittleEndian<quint16>(d + 14);
      fmt = true;
    } else if (id == "data") {
      w.Samples = b.mid(pos + 8, len);
      w.Valid = fmt;
    }
    pos += 8 + len + (len & 1);
  }
  return w;
}

int Peak(const QByteArray &samples) {
  int peak = 0;
  for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
    peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(samples.constData() + i))));
  return peak;
}

} // namespace

TEST(MediaFiles, SoundsArePlayable16BitPcm) {
  for (const char *name : {"CHIME", "CUCKOO", "DRUM", "NOTIFY", "SNAP", "GRANDFATHER", "BIG BEN",
                           "CHIME2", "ALARM", "LASER", "HONK", "ROOSTER"}) {
    SCOPED_TRACE(name);
    const Wave w = ReadWave(ReadShipped(QString("Sounds/%1.WAV").arg(name)));
    ASSERT_TRUE(w.Valid);
    EXPECT_EQ(w.Format, 1); // PCM
    EXPECT_EQ(w.Bits, 16);
    EXPECT_EQ(w.Channels, 1);
    EXPECT_GE(w.Rate, 22050);
    const double seconds = double(w.Samples.size()) / (2.0 * w.Rate);
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 8.0) << "a chime or alarm should be short";
    EXPECT_GT(Peak(w.Samples), 8000) << "too quiet to hear";
    EXPECT_LT(Peak(w.Samples), 32767) << "clipped";
  }
}

// The silent file stops a looping alarm: it must play, and play nothing.
TEST(MediaFiles, NullSoundIsSilent) {
  const Wave w = ReadWave(ReadShipped("Sounds/NULL.WAV"));
  ASSERT_TRUE(w.Valid);
  EXPECT_EQ(w.Format, 1);
  EXPECT_EQ(w.Bits, 16);
  EXPECT_FALSE(w.Samples.isEmpty());
  EXPECT_EQ(Peak(w.Samples), 0);
}

// The start-up checks two font files by name and registers every font of the
// folder; the family table maps each family the program names to one of them.
TEST(MediaFiles, FontsLoadAndEveryFamilyHasAShippedSubstitute) {
  const QDir dir(Shipped("Windows/FONTS"));
  ASSERT_TRUE(dir.exists());
  QSet<QString> families;
  for (const QString &file : dir.entryList(QDir::Files)) {
    if (file.endsWith(".txt"))
      continue;
    const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
    EXPECT_GE(id, 0) << file.toStdString() << " is not a font Qt can load";
    for (const QString &family : QFontDatabase::applicationFontFamilies(id))
      families.insert(family.toLower());
  }
  for (const char *checked : {"QZ5FONT.fon", "BROADWAY.TTF"})
    EXPECT_GE(QFontDatabase::addApplicationFont(dir.filePath(checked)), 0) << checked;

  QFile table(dir.filePath("substitutions.txt"));
  ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
  QSet<QString> mapped;
  while (!table.atEnd()) {
    const QString line = QString::fromLatin1(table.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    const qsizetype eq = line.indexOf('=');
    ASSERT_GT(eq, 0) << line.toStdString();
    mapped.insert(line.left(eq).trimmed().toLower());
    EXPECT_TRUE(families.contains(line.mid(eq + 1).trimmed().toLower()))
        << line.toStdString() << ": the substitute is not shipped";
  }
  for (const char *family : {"ZE Vaziv Over 8", "PlazaDReg", "MS Sans Serif", "Arial",
                             "Times New Roman", "Courier New", "WingDings", "Broadway"})
    EXPECT_TRUE(mapped.contains(QString(family).toLower())) << family;
}

namespace {
// The shipped fonts registered as the program registers them: every font of the
// folder, then the family table's substitutions.
void RegisterShippedFonts() {
  static const bool done = [] {
    const QDir dir(Shipped("Windows/FONTS"));
    for (const QString &file : dir.entryList(QDir::Files))
      if (!file.endsWith(".txt"))
        QFontDatabase::addApplicationFont(dir.filePath(file));
    QFile table(dir.filePath("substitutions.txt"));
    if (table.open(QIODevice::ReadOnly | QIODevice::Text))
      while (!table.atEnd()) {
        const QString line = QString::fromLatin1(table.readLine()).trimmed();
        const qsizetype eq = line.indexOf('=');
        if (!line.startsWith('#') && eq > 0)
          QFont::insertSubstitution(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
      }
    return true;
  }();
  (void)done;
}

QImage Drawn(const QString &text, const QString &family) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font(family);
  font.setPixelSize(40);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, text);
  return image;
}

// The glyph that `family` shows for `text`, filled at a fixed origin, so that
// the same outline gives the same pixels whatever the fonts' side bearings.
QImage GlyphOf(const QString &text, const QString &family) {
  QFont font(family);
  font.setPixelSize(40);
  const QRawFont raw = QRawFont::fromFont(font);
  const QList<quint32> glyphs = raw.glyphIndexesForString(text);
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (glyphs.size() != 1 || glyphs[0] == 0)
    return image;
  QPainter painter(&image);
  painter.fillPath(raw.pathForGlyph(glyphs[0]).translated(8, 48), Qt::black);
  return image;
}

// Pixels that differ between two drawings of the same size.
int Differing(const QImage &a, const QImage &b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

int Inked(const QImage &image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += image.pixelColor(x, y) != Qt::white;
  return n;
}
} // namespace

// The symbol family draws each symbol at the character code the program and its
// map files use: "l" is the black circle of the symbol font, not a letter l.
TEST(MediaFiles, SymbolFamilyPutsItsSymbolsAtTheirCodes) {
  RegisterShippedFonts();
  struct Case {
    char Code;
    char32_t Symbol;
  } const cases[] = {
      {'l', U'\u25CF'},        {'n', U'\u25A0'},
      {'u', U'\u25C6'},        {'v', U'\u2756'},
      {'0', U'\U0001F5C0'},    {'1', U'\U0001F5C1'},
      {'6', U'\u231B'},        {'Q', U'\u2708'},
      {'T', U'\u2744'},        {'C', U'\U0001F44D'},
      {'(', U'\U0001F57F'},    {'*', U'\U0001F582'},
      {char(0xAB), U'\u2605'}, {char(0xFC), U'\U0001F5F8'},
  };
  for (const Case &c : cases) {
    const QString code(QChar(uchar(c.Code)));
    EXPECT_GT(Inked(Drawn(code, "WingDings")), 20) << c.Code;
    const QImage symbol = GlyphOf(code, "WingDings");
    EXPECT_GT(Inked(symbol), 20) << c.Code;
    // The same outline; where the font tools stored a glyph's contours anew, a
    // few edge pixels may fall the other way.
    EXPECT_LE(Differing(symbol, GlyphOf(QString::fromUcs4(&c.Symbol, 1), "Noto Sans Symbols2")),
              Inked(symbol) / 50)
        << "code " << int(uchar(c.Code));
  }
  // The faces and the religious signs come from DejaVu Sans: drawn, and not as
  // the letters of their codes.
  for (char code : {'J', 'L', 'Y', '[', 'a'}) {
    const QImage symbol = Drawn(QString(QChar(code)), "WingDings");
    EXPECT_GT(Inked(symbol), 20) << code;
    EXPECT_NE(symbol, Drawn(QString(QChar(code)), "Liberation Sans")) << code;
  }
}

// The environment file is read by the globe's own small XML reader: one line,
// no declaration (which would swallow the document), a blank before "/>",
// and no layers (the start-up adds the nine files itself).
TEST(MediaFiles, GlobeEnvironmentFile) {
  const QByteArray env = ReadShipped("tglobe.env");
  ASSERT_FALSE(env.isEmpty());
  EXPECT_FALSE(env.contains("<?xml"));
  EXPECT_TRUE(env.startsWith("<TGlobe "));
  EXPECT_TRUE(env.contains("DataDirectory=\"Data\""));
  EXPECT_TRUE(env.trimmed().endsWith(" />"));
  EXPECT_FALSE(env.contains("Layer"));
}

namespace {

bool InRange(const LyrPoint &p) {
  return p.Longitude >= -972000000 && p.Longitude <= 972000000 && p.Latitude >= -486000000 &&
         p.Latitude <= 486000000;
}

} // namespace

// Each layer file reads to its last byte, every object names one of the
// file's presenters and lies on the globe, and the file holds what its name says.
TEST(MediaFiles, LayerFilesReadCompletely) {
  struct Case {
    const char *File;
    const char *PresenterClass;
    bool Polygons;
    int MinObjects, MaxObjects;
  };
  const Case cases[] = {
      {"TGWorld_Green.lyr", "TPolygonPresenter", true, 200, 300},
      {"TGStates_Green.lyr", "TPolygonPresenter", true, 60, 120},
      {"TGCities_80G.lyr", "TPointPresenter", false, 80, 80},
      {"Statecap_Black_72.lyr", "TPointPresenter", false, 50, 50},
      {"Other_Capitals76.lyr", "TPointPresenter", false, 190, 240},
      {"Other_Cities64.lyr", "TPointPresenter", false, 100, 600},
      {"Australasia5.lyr", "TPointPresenter", false, 8, 100},
      {"Can_Caps3.lyr", "TPointPresenter", false, 10, 13},
      {"Mx_Caps4.lyr", "TPointPresenter", false, 30, 32},
  };
  qint64 total = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.File);
    const QByteArray bytes = ReadShipped(QString("Data/") + c.File);
    ASSERT_FALSE(bytes.isEmpty());
    total += bytes.size();
    const LyrFile f = ReadLyrFile(bytes);
    ASSERT_TRUE(f.Error.isEmpty()) << f.Error.toStdString();
    EXPECT_GE(int(f.Objects.size()), c.MinObjects);
    EXPECT_LE(int(f.Objects.size()), c.MaxObjects);
    ASSERT_FALSE(f.Presenters.empty());
    QSet<int> ids;
    for (const LyrPresenter &p : f.Presenters) {
      EXPECT_EQ(p.Class, c.PresenterClass);
      // the globes' own presenters are -1, -2 and 99; the file's must not hide them
      EXPECT_GT(p.Id, 0);
      EXPECT_NE(p.Id, 99);
      ids.insert(p.Id);
    }
    for (const LyrObject &o : f.Objects) {
      EXPECT_FALSE(o.Title.isEmpty());
      EXPECT_TRUE(ids.contains(o.PresenterId)) << o.Title.toStdString();
      if (c.Polygons) {
        EXPECT_TRUE(o.Mask & 0x0100) << o.Title.toStdString() << " is not closed";
        ASSERT_FALSE(o.Chains.empty());
        for (const auto &chain : o.Chains) {
          EXPECT_GE(chain.size(), 3u);
          for (const LyrPoint &p : chain)
            ASSERT_TRUE(InRange(p)) << o.Title.toStdString();
        }
      } else {
        EXPECT_TRUE(o.Mask & 0x0020) << o.Title.toStdString() << " is not a single point";
        EXPECT_TRUE(InRange(o.Centroid)) << o.Title.toStdString();
      }
    }
  }
  EXPECT_LT(total, 3 * 1024 * 1024) << "keep the layers to a few MB";
}

// The seven point layers are drawn on one globe: a place in two of them would
// be marked and titled twice.
TEST(MediaFiles, NoPlaceIsInTwoPointLayers) {
  QSet<QString> seen;
  for (const char *file :
       {"TGCities_80G.lyr", "Statecap_Black_72.lyr", "Other_Capitals76.lyr", "Other_Cities64.lyr",
        "Australasia5.lyr", "Can_Caps3.lyr", "Mx_Caps4.lyr"}) {
    const LyrFile f = ReadLyrFile(ReadShipped(QString("Data/") + file));
    ASSERT_TRUE(f.Error.isEmpty()) << file;
    for (const LyrObject &o : f.Objects) {
      // the same name within a few kilometres counts as the same place
      const QString key = QString("%1 %2 %3")
                              .arg(o.Title)
                              .arg(o.Centroid.Longitude / 200000)
                              .arg(o.Centroid.Latitude / 200000);
      EXPECT_FALSE(seen.contains(key))
          << file << ": " << o.Title.toStdString() << " is already on the globe";
      seen.insert(key);
    }
  }
}

// Known places land where they are: the reader and the writer agree on
// units, signs and delta coding, not only on the byte count.
TEST(MediaFiles, LayerPositionsAreGeographic) {
  const LyrFile caps = ReadLyrFile(ReadShipped("Data/Other_Capitals76.lyr"));
  ASSERT_TRUE(caps.Error.isEmpty());
  struct Place {
    const char *Title;
    double Lat, Lon;
  };
  // the town table spells the US capital otherwise and has a larger Washington in Utah
  const Place places[] = {{"London", 51.51, -0.13},
                          {"Canberra", -35.28, 149.13},
                          {"Lima", -12.04, -77.03},
                          {"Washington", 38.90, -77.04}};
  for (const Place &p : places) {
    SCOPED_TRACE(p.Title);
    const LyrObject *found = nullptr;
    for (const LyrObject &o : caps.Objects)
      if (o.Title == p.Title)
        found = &o;
    ASSERT_NE(found, nullptr);
    EXPECT_NEAR(found->Centroid.Latitude / 5400000.0, p.Lat, 0.2);
    EXPECT_NEAR(found->Centroid.Longitude / 5400000.0, p.Lon, 0.2);
  }

  const LyrFile world = ReadLyrFile(ReadShipped("Data/TGWorld_Green.lyr"));
  ASSERT_TRUE(world.Error.isEmpty());
  // the delta coding, its escape and multi-part countries all occur
  EXPECT_GT(world.DeltaChains, 0);
  EXPECT_GT(world.Escapes, 0);
  EXPECT_GT(world.MultiChainObjects, 0);
  const LyrObject *australia = nullptr;
  for (const LyrObject &o : world.Objects)
    if (o.Title == "Australia")
      australia = &o;
  ASSERT_NE(australia, nullptr);
  int32_t minLon = INT32_MAX, maxLon = INT32_MIN, minLat = INT32_MAX, maxLat = INT32_MIN;
  for (const auto &chain : australia->Chains)
    for (const LyrPoint &p : chain) {
      minLon = std::min(minLon, p.Longitude);
      maxLon = std::max(maxLon, p.Longitude);
      minLat = std::min(minLat, p.Latitude);
      maxLat = std::max(maxLat, p.Latitude);
    }
  EXPECT_NEAR(minLon / 5400000.0, 113.2, 0.5);
  EXPECT_NEAR(maxLon / 5400000.0, 159.1, 0.5); // Lord Howe Island
  EXPECT_NEAR(maxLat / 5400000.0, -9.2, 1.0);
  EXPECT_NEAR(minLat / 5400000.0, -54.8, 1.0); // Macquarie Island
}
