/*
 * Keeps the process's single scratch bitmap, which only ever grows and is refilled black each time
 * it is replaced. It also builds the two 13 x 13 font-type marks, each painted as rectangles and
 * lines on the key colour and then keyed out by its bottom-left pixel; the mark list is built
 * once, on first use. IsTrueTypeFont asks the installed test first and otherwise checks the family
 * the font actually resolves to.
 */
#include "ui/components/fxRes.h"

#include <QFontDatabase>
#include <QPainter>

QImage &TScratchBitmap::Grow(int width, int height) {
  const int w = std::max(width, FImage.width());
  const int h = std::max(height, FImage.height());
  // Nothing is copied into a new bitmap, so what was painted before is lost whenever either side
  // grows; asking 100 x 40 of an 80 x 60 bitmap gives a black 100 x 60 one.
  if (w != FImage.width() || h != FImage.height()) {
    // The floor of 1 keeps a first call with a zero size from leaving a null image.
    QImage bigger(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    bigger.fill(Qt::black);
    FImage = bigger;
  }
  return FImage;
}

TScratchBitmap &ScratchBitmap() {
  static TScratchBitmap bitmap;
  return bitmap;
}

namespace {

const QColor kKey(255, 0, 255);

QImage Blank() {
  QImage image(13, 13, QImage::Format_RGB32);
  image.fill(kKey);
  return image;
}

// Two block letters T: the stem and the bar as rectangles, so that the marks look
// the same in every font setup.
void DrawT(QPainter &p, int left, int top, const QColor &colour) {
  p.fillRect(left, top, 7, 2, colour);
  p.fillRect(left + 2, top, 3, 9, colour);
}

std::function<bool(const QFont &)> &TrueTypeTest() {
  static std::function<bool(const QFont &)> test;
  return test;
}

} // namespace

QImage TrueTypeFontBitmap() {
  QImage image = Blank();
  QPainter p(&image);
  DrawT(p, 0, 0, QColor(128, 128, 128));
  DrawT(p, 5, 3, Qt::black);
  return image;
}

QImage DeviceFontBitmap() {
  QImage image = Blank();
  QPainter p(&image);
  // Paper above, the printer's body with its slot, and a green power light.
  p.fillRect(4, 1, 5, 5, Qt::white);
  p.setPen(Qt::black);
  p.drawRect(4, 1, 4, 4);
  p.fillRect(1, 6, 11, 5, QColor(192, 192, 192));
  p.drawRect(1, 6, 10, 5);
  p.drawLine(3, 8, 9, 8);
  p.fillRect(9, 10, 1, 1, QColor(0, 160, 0));
  return image;
}

QImage WithBottomLeftTransparent(const QImage &picture) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  if (image.isNull())
    return image;
  // Every pixel equal to the key becomes fully transparent, inside the drawing as well as around
  // it.
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key)
        line[x] = qRgba(0, 0, 0, 0);
  }
  return image;
}

const TfxImageList &FontTypeImages() {
  static const TfxImageList list = [] {
    TfxImageList images;
    images.Width = 13;
    images.Height = 13;
    images.Images = {WithBottomLeftTransparent(TrueTypeFontBitmap()),
                     WithBottomLeftTransparent(DeviceFontBitmap())};
    return images;
  }();
  return list;
}

bool IsTrueTypeFont(const QFont &font) {
  // An empty std::function tests false, so clearing the test falls back to the font database.
  if (TrueTypeTest())
    return TrueTypeTest()(font);
  return QFontDatabase::isSmoothlyScalable(QFontInfo(font).family());
}

void SetTrueTypeTest(std::function<bool(const QFont &)> test) {
  TrueTypeTest() = std::move(test);
}
